#ifndef LOCKIN_AMPLIFIER_PXIE_H
#define LOCKIN_AMPLIFIER_PXIE_H

#include "display_window_sinks.h"
#include "lock_in_component_tools.h"
#include "lock_in_numeric_monitor_tools.h"
#include "lock_in_setup_source.h"
#include "pxie_live_data.h"
#include "pxie_panel_rules.h"
#include "pxie_parameters.h"
#include "sample_interval.h"
#include "tool_panel_handles.h"

#include <QMetaType>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>
#include <utility>

class QAbstractButton;
class QComboBox;
class QCPGraph;
class QEvent;
class QGraphicsDropShadowEffect;
class QLineEdit;
class QModelIndex;
class QMouseEvent;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QToolButton;
class SaveFile;
class Ui_Lockin_Amplifier_PXIE;
class numeric_monitor_panels;
struct pxie_status_record;

Q_DECLARE_METATYPE(pxie_harmonic_states)

// The page of a connected PXIe lock-in: one channel (QK5361, QK5371, QK5391) or the ten-channel
// hub (QK5360). Every channel keeps its settings in a record of the window's tables; the panels
// show the selected channel's record (the hub's "All" shows record 0, and a read-back then writes
// every record). Every setting is shown twice, in the block diagram and on a tool page, and
// showing a value never sends a command. It hands the link its configuration lines when the
// lock-in function is first entered. GUI thread only.
class Lockin_Amplifier_PXIE : public QWidget, public lock_in_component_tools, public lock_in_setup_source,
                              public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    // `channel_count` 1 for the one-channel lock-ins, 10 for the hub; the frequency limits in hertz.
    Lockin_Amplifier_PXIE(QWidget *parent, int channel_count, double minimum_frequency, double maximum_frequency,
                          bool ethernet_link);
    ~Lockin_Amplifier_PXIE() override;

    int channels() const { return channel_count; }
    double lowest_frequency() const { return minimum_frequency; }
    double highest_frequency() const { return maximum_frequency; }
    bool on_ethernet_link() const { return ethernet_link; }

    // The configuration lines (items joined by ";", no line end) of the selected record (one
    // channel) or of every channel (the hub); read the tables only.
    QString build_input_configuration_command() const;
    QString build_reference_configuration_command() const;
    QString build_hub_reference_configuration_command() const;
    QString build_sineout_configuration_command() const;
    QString build_output_configuration_command() const;
    QString build_demodulator_configuration_command() const;
    QString build_trigger_configuration_command() const;

    // lock_in_setup_source: the line of a section; the channel argument is not used.
    QString configuration_command(lock_in_configuration_part part, int channel) const override;

    // lock_in_data_sink, on the GUI thread: ring slots of the data store, oldest first. The
    // single entry serves the hub and the serial link, the batch entry the TCP link.
    void update_display_from_packet(const QVector<int> &ring_entries) override;
    void update_display_from_packet_batch(const QVector<int> &ring_entries) override;

signals:
    void instrument_command_send(QString command);
    void close_sync_display_send();
    void numericvalue_flush_send(QVector<qreal> buffer);
    void harmonic_state_display_send(pxie_harmonic_states states);
    void frequency_state_display_send(double frequency_value);
    void pll_state_display_send(bool state);
    void overload_state_display_send(bool state);
    void chart_range_check_display_send(bool state);
    void sweeper_parameters_update_display_send(double set_value, uchar data_type);

public slots:
    // The hub's answers, one entry's text a call (connected by the program's plan).
    void lcok_in_windows_object_update_slot_set(QString reply);

    // The eleven channel buttons of the hub: All, then channels 1 to 10.
    void function_tab_button_handle_slot(bool checked);

    // Status lamps, fed by the data entry.
    void overload_state_display(bool state);
    void pll_state_display(bool state);
    void frequency_state_display(double frequency_value);
    // The reported harmonics of the selected channel's seven demodulators.
    void harmonic_state_vaule_display(pxie_harmonic_states states);
    void chart_range_overload_state_display(bool state);
    // Sets both sync filter lists to OFF without touching the tables; nothing emits its signal.
    void dynamic_close_sync_process_display();
    // The numeric value list of one record into every monitor.
    void numericvalue_display(QVector<qreal> buffer);

private slots:
    // The output and demodulator the panels show: the window's own choice, nothing is sent.
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int index);

    // A press on the chart reaches the window as a left press at its centre.
    void chart_mouse_press_handle(QMouseEvent *event);

    // Chart class, zoom and the wave display switch (lockin_amplifier_pxie_charts.cpp).
    void on_Chart_Display_Class_currentIndexChanged(const QString &text);
    void on_Vertical_Button_clicked();
    void on_Auto_Button_clicked();
    void on_Output_Wave_Button_clicked();
    // A quantity of the tree becomes a monitor (lockin_amplifier_pxie_monitors.cpp).
    void on_Unit_treeView_doubleClicked(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // ---- Set-up, in the order the constructor runs it (lockin_amplifier_pxie.cpp, _widgets.cpp)
    void initialize_window();
    void load_window_style_sheet();
    void set_vertical_zoom_icon();
    void connect_own_signals();
    void apply_button_shadows();
    void initialize_popups();
    void create_unit_menus();
    void place_popups();
    void restrict_single_channel();
    // "PXIE.ini" (lockin_amplifier_pxie_settings.cpp): loaded before the panels are first shown,
    // saved first in the destructor.
    void load_settings_file();
    void save_settings_file();
    void setup_chart();
    void create_zero_marker_button();
    void fill_chart_class_list();
    void create_numeric_monitor_list();
    void create_default_numeric_monitors();
    void initialize_tool_bar();
    void create_tool_panel_buttons();
    void create_record_file();
    void build_numeric_unit_tree();
    void initialize_channel_options();
    // The wave display switch: starts or stops the chart, the numeric refresh and recording.
    void toggle_wave_display();

    // Panel navigation: the page buttons, the pop-ups, the drag bar and the tool panel.
    void show_page(int page);
    bool split_bar_event(QEvent *event);
    bool tool_panel_button_event(QEvent *event);
    void close_popups_outside_cursor();
    void hide_phase_popup();
    void hide_channel_output_popup();
    void hide_demodulator_popup();

    // ---- Channel selection (lockin_amplifier_pxie_channels.cpp) ---------------------------------
    // Selects channel `index` (0 = All on the hub) and shows its record in every panel; an index
    // the window cannot select changes nothing.
    void select_channel(int index);
    void input_panel_display(const pxie_input_settings &record);
    void reference_record_display(const pxie_reference_settings &record);
    void sineout_record_display(const pxie_sineout_settings &record);

    // The record of the selected channel, and the records a read-back writes: all eleven while
    // All is selected, else the selected one.
    int selected_record() const { return selected_channel; }
    std::pair<int, int> written_records() const;
    template <typename Record, typename Change>
    void write_records(pxie_records<Record> &records, Change change);

    // ---- Read-back displays (lockin_amplifier_pxie_displays.cpp) ---------------------------------
    // A value the instrument reported goes into the tables and onto both copies of its control
    // (combo boxes silently); a value outside its list changes nothing. Those that report to the
    // sweeper say whether the value was taken.
    bool input_source_display(qint64 source);
    void coupling_display(bool coupled);
    bool input_range_display(qint64 range);
    bool filter_slope_display(qint64 slope);
    void sync_filter_display(bool on);
    // Index 0 the base phase, 1 to 7 demodulators 1 to 7; returns the number the tab edit shows.
    float phase_display(float degrees, int index);
    bool reference_source_display(qint64 source);
    void hub_reference_display(qint64 source);
    bool trigger_mode_display(qint64 mode);
    void sineout_type_display(qint64 type);
    bool output_source_display(qint64 source);
    float output_offset_display(float percent);
    float output_expand_display(float expand);
    bool demodulator_mode_display(qint64 mode);
    void harmonic_display(quint16 harmonic);
    void trigger_source_display(qint64 source);

    // Values with units, in base units: the unit is chosen again from the magnitude and every
    // written record keeps the number and the unit.
    void time_display(double seconds);
    void frequency_display(double hertz);
    void hub_frequency_display(double hertz);
    void arbitrary_frequency_display(double hertz);
    void sine_amplitude_display(double volts);
    void sine_offset_display(double volts);
    void auxout_display(double volts);

    // Panel displays: the variants of each panel for a value or a record.
    void input_mode_display(qint64 source);
    void reference_panel_display(qint64 source);
    void sineout_switch_display(bool on);
    void output_panel_display(const pxie_channel_out_settings &record);
    void output_panel_refresh(int record);
    void demodulator_panel_display(const pxie_demodulator_settings &record);
    void trigger_sample_display();
    void trigger_source_widgets_display(qint64 source);
    void set_output_channel(int index);
    void set_demodulator_channel(int index);

    // The diagram's and the tool page's edit of phase `index` (0 .. 7).
    std::pair<QLineEdit *, QLineEdit *> phase_edits(int index) const;

    // Number-and-unit pairs of the block diagram and the tool page.
    void show_time_constant(double value, double unit);
    void show_frequency(double value, double unit);
    void show_sine_amplitude(float value, float unit);
    void show_sine_offset(float value, float unit);
    void show_hub_frequency(double value, double unit);

    // ---- Data entry (lockin_amplifier_pxie_live_data.cpp) -------------------------------------------
    void take_single_record(const double *value_blocks, const pxie_status_record &status, int slot);
    void take_batch_record(const double *value_blocks, const pxie_status_record &status, quint8 trigger_flag,
                           int slot);
    // The harmonic states the link fills: the frame's over TCP, the reply's copy on serial.
    pxie_harmonic_states reported_harmonics(const pxie_status_record &status) const;
    void emit_lamps(const double *value_blocks, const pxie_status_record &status, int channel, int slot);
    // The hub's "*PLL?" and "OVLD?" of the selected channel (every channel while All is chosen).
    void send_hub_status_queries();
    void update_chart_from_packet(const double *value_blocks, int slot);
    void refresh_numeric_values(const double *value_blocks, int slot);
    // The record file takes the lines of a kept record here.
    void append_record_lines(const double *value_blocks, int slot, int batch_size);
    bool is_chart_out_of_range() const;

    // ---- Chart class and zoom (lockin_amplifier_pxie_charts.cpp) -------------------------------------
    void set_zoom_mode(bool automatic);
    void apply_chart_axis(const chart_axis_class &axis);
    void chart_series_display();

    // ---- Numeric monitors (lockin_amplifier_pxie_monitors.cpp) ---------------------------------------
    // Range of the monitor labels: a channel's input range with the selected channel's source.
    amplitude_scale monitor_creation_scale(int channel) const;
    bool is_current_input(int channel) const;
    void relayout_monitors();

    // ---- Chart value axis -----------------------------------------------------------------------
    // The amplitude classes' axis: minus to plus the range's full scale, in V or A.
    void set_value_axis_for_range(qint64 range, qint64 source);
    // The same, only while an amplitude class other than noise is charted.
    void update_value_axis_for_range(qint64 range, qint64 source);

    std::unique_ptr<Ui_Lockin_Amplifier_PXIE> ui;

    const int channel_count;
    const bool multi_channel;
    int selected_channel = 1;
    const double minimum_frequency;
    const double maximum_frequency;
    const bool ethernet_link;

    pxie_settings_tables tables;

    // The drop shadow set last on a pop-up; each shadow belongs to its widget.
    QGraphicsDropShadowEffect *popup_shadow = nullptr;
    // The expanded-state button (in the tool bar's gap) and the collapsed-state button (on the
    // window) of the tool panel.
    tool_panel_handles tool_panel;
    // Share of the window height that the diagram takes at least (363 / 730 in single precision).
    double process_height_ratio = 0.49726027250289917;

    // Chart.
    QCPGraph *chart_graph = nullptr;
    QToolButton *zero_marker_button = nullptr;
    bool chart_running = false;
    bool chart_auto_range = false;
    quint16 chart_channel = 1;
    qint32 chart_quantity = 0;

    // The last 1000 records of every series and their keys.
    chart_history chart_records{pxie::history_series()};

    // Numeric monitors: the panels of the "Numeric" page.
    numeric_monitor_panels *numeric_monitors = nullptr;

    // Sampling: seconds per data record, and the interval of kept records.
    float record_period = 0.1f;
    ::sample_interval sample_interval;
    ::sample_countdown sample_countdown;
    SaveFile *record_file = nullptr;
    bool recording = false;

    friend class tst_pxie_window;
    friend class tst_pxie_settings;
    friend class tst_pxie_download;
    friend class tst_pxie_live_data;
};

#endif
