#ifndef LOCKIN_AMPLIFIER_PXIE_H
#define LOCKIN_AMPLIFIER_PXIE_H

#include "command_reply_matching.h"
#include "display_window_sinks.h"
#include "lock_in_component_tools.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_numeric_monitor_tools.h"
#include "lock_in_setup_source.h"
#include "number_reading.h"
#include "pxie_commands.h"
#include "pxie_live_data.h"
#include "pxie_panel_rules.h"
#include "pxie_parameters.h"
#include "record_file_control.h"
#include "sample_interval.h"
#include "tool_panel_handles.h"

#include <QMetaType>
#include <QString>
#include <QVarLengthArray>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class QAbstractButton;
class QAction;
class QComboBox;
class QCPGraph;
class QEvent;
class QGraphicsDropShadowEffect;
class QLineEdit;
class QMenu;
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

    // The record file's save dialog and failure notice (replaced by tests).
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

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
    // A command line as the link wrote it and the instrument's reply (one-channel models).
    void lcok_in_windows_object_update_slot_set(QString command_line, QString reply);
    // One answer of the hub's data stream with its entry's name and channel code (connected by
    // the program's plan); applied to this window's oldest query of that name and channel.
    void lcok_in_windows_object_update_slot_set(QString name, int channel, QString answer);
    // A value the sweeper or the instrument PID window set (lockin_parameters_update_type).
    void function_callback_data_display_update(double set_value, uchar data_type);

    // The hub's status queries, one per channel (all ten with All); answered with the data.
    void query_pll();
    void query_overload();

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
    // Operator changes (lockin_amplifier_pxie_commands.cpp): each sends its setting and query.
    void on_Diff_Swtich_clicked();
    void on_InputMode_ComboBox_currentIndexChanged(int index);
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int index);
    void on_Coupling_ComboBox_currentIndexChanged(int index);
    void on_Coupling_Combox_Tab_currentIndexChanged(int index);
    void on_Range_ComboBox_currentIndexChanged(int index);
    void on_Range_Combox_Tab_currentIndexChanged(int index);
    void on_Range_A_ComboBox_currentIndexChanged(int index);
    void on_Range_A_Combox_Tab_currentIndexChanged(int index);
    void on_Filter_ComboBox_currentIndexChanged(int index);
    void on_Filter_Combox_Tab_currentIndexChanged(int index);
    void on_Sync_ComboBox_currentIndexChanged(int index);
    void on_Sync_Combox_Tab_currentIndexChanged(int index);
    void on_ReferenceSource_Combox_currentIndexChanged(int index);
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int index);
    void on_TriggerMode_Combox_currentIndexChanged(int index);
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int index);
    void on_hub_reference_source_tab_currentIndexChanged(int index);
    void on_Sineout_Switch_Button_clicked();
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Source_Combox_Tab_currentIndexChanged(int index);
    void on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int index);
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int index);
    // The sixteen auto-phase buttons (connected during set-up).
    void auto_phase_button_clicked();

    // Value entry and unit menus (lockin_amplifier_pxie_value_entry.cpp): a finished entry goes
    // out once, in its field's unit and format; a unit choice relabels both buttons and sends the
    // value again in the new unit.
    void on_TimeConstant_Value_editingFinished();
    void on_TimeConstant_Value_Tab_editingFinished();
    void confime_inputfrequency_value();
    void Confime_InputSineout_Value();
    void confime_inputchannel_value();
    void confime_inputdemodulator_value();
    void TimeConstantUnit_Menu_Display(QAction *active);
    void frequencyunit_menu_display(QAction *active);
    void hub_frequency_unit_menu_display(QAction *active);
    void demodulator_menu_display(QAction *active);
    void sineoutunit_menu_display(QAction *active);
    void chauxoutunit_menu_display(QAction *active);
    // The sample page: window-wide trigger commands and the window's own sample interval.
    void on_trigger_source_combobox_tab_currentIndexChanged(int index);
    void on_trigger_mode_combobox_tab_currentIndexChanged(int index);
    void on_Sample_Rate_Value_editingFinished();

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

    // Panel navigation (lockin_amplifier_pxie_navigation.cpp): the diagram's buttons lead to
    // their setting or open their pop-up; the page buttons choose the tool page.
    void on_Coupling_Button_clicked();
    void on_Range_Button_clicked();
    void on_Filter_Button_clicked();
    void on_Sync_Button_clicked();
    void on_Frequency_Button_clicked();
    void on_TriggerMode_Button_clicked();
    void on_Sineout_Button_clicked();
    void on_Phase_Button_clicked();
    void on_Channel_Button_clicked();
    void on_Harm_Button_clicked();
    void on_LockIn_Button_clicked();
    void on_Reference_Button_clicked();
    void on_Output_Button_clicked();
    void on_Sample_Button_clicked();

    // Starts or stops recording (lockin_amplifier_pxie_recording.cpp).
    void on_SaveFile_Button_clicked();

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

    // Panel navigation (lockin_amplifier_pxie_navigation.cpp): the page buttons, the pop-ups, the
    // drag bar and the tool panel. The pop-ups in `popups`, and the pages of ToolWidget in the
    // order of their buttons.
    enum popup : int { phase_popup, channel_out_popup, demodulator_popup };
    enum tool_page : int { input_page, frequency_page, output_page, sample_page };
    void show_page(int page);
    diagram_window_frame diagram_frame();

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
    QVarLengthArray<int, pxie_record_count> written_records() const;
    template <typename Record, typename Change>
    void write_records(pxie_records<Record> &records, Change change);

    // ---- Commands (lockin_amplifier_pxie_commands.cpp) -------------------------------------------
    // What a query needs to apply its answer.
    struct pending_reply
    {
        int code = 0;
        int channel = 0;  // 0 in the one-channel window
        int index = -1;
    };
    // One setting with its read-back query, or the query alone; the query joins the pending list.
    void send_setting(int code, const QString &value, const pxie::command_target &target);
    void send_query(int code, const pxie::command_target &target);
    // The same setting for each channel the selection names.
    void send_to_channels(int code, const QString &value, int index = -1);
    void send_input_source(int source);
    void send_phase(int index, const QString &degrees);
    void send_frequency(const QString &hertz);
    void send_hub_frequency(const QString &hertz);
    // `button` 1 .. 8: the base phase, then demodulators 1 to 7.
    void send_auto_phase(int button);
    void connect_auto_phase_buttons();
    std::array<QToolButton *, 16> auto_phase_buttons() const;
    int shown_output_index() const;
    int shown_demodulator_index() const;

    // ---- Value entry (lockin_amplifier_pxie_value_entry.cpp) --------------------------------------
    void connect_value_entries();
    void create_demodulator_unit_menus();
    // The typed number of `edit` times `unit` in the field's precision (a whole number for an
    // integer kind); the edit shows its last good value again when the text is no number of that
    // kind or the setting's limits refuse it.
    std::optional<double> typed_number(QLineEdit *edit, number_kind kind, const setting_limits &limits,
                                       double unit = 1.0);
    // The internal, hub and arbitrary frequencies' limits: the model's range.
    setting_limits frequency_limits() const { return pxie::limits::frequency(minimum_frequency, maximum_frequency); }
    void send_time_constant(double seconds);
    sample_interval_limits sample_limits() const;

    // ---- Replies (lockin_amplifier_pxie_replies.cpp) ---------------------------------------------
    void apply_reply(const pending_reply &entry, const QString &answer);
    // True when the value was taken (a value outside its list or limits is not).
    bool apply_value(int code, double value, int channel);
    // A list choice whose answer was refused or lost: its views show the kept setting again.
    void show_kept_choice(const pending_reply &entry);
    bool show_kept_list_value(int code);
    // While an answer is applied: the channel and index of its query. The read-back displays then
    // write that channel's record (and record 0 while All is shown) and set the widgets only when
    // the panel shows that channel and that output or demodulator.
    int answer_channel = -1;
    int answer_index = -1;
    bool answer_shown() const;
    // The output or demodulator a read-back writes: the answer's, else the one the panel shows.
    size_t written_output() const;
    size_t written_demodulator() const;
    bool output_shown(size_t output) const;
    bool demodulator_shown(size_t demodulator) const;
    bool trigger_sample_mode_display(qint64 mode);
    void push_auxout(int output, double volts);

    // ---- Read-back displays (lockin_amplifier_pxie_displays.cpp) ---------------------------------
    // A value the instrument reported goes into the tables and onto both copies of its control
    // (combo boxes silently); a value outside its list changes nothing. Those that report to the
    // sweeper say whether the value was taken.
    bool input_source_display(qint64 source);
    void coupling_display(bool coupled);
    bool input_range_display(qint64 range);
    bool filter_slope_display(qint64 slope);
    bool sync_filter_display(bool on);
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
    bool harmonic_display(double harmonic);
    bool trigger_source_display(qint64 source);

    // Values with units, in base units: the unit is chosen again from the magnitude and every
    // written record keeps the number and the unit. A value the window's limits refuse changes
    // nothing (false).
    bool time_display(double seconds);
    bool frequency_display(double hertz);
    bool hub_frequency_display(double hertz);
    bool arbitrary_frequency_display(double hertz);
    bool sine_amplitude_display(double volts);
    bool sine_offset_display(double volts);
    bool auxout_display(double volts);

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
    void update_chart_from_packet(const double *value_blocks, int slot);
    void refresh_numeric_values(const double *value_blocks, int slot);
    // While recording, the line of each recorded channel goes to its file, written in blocks of
    // `batch_size` (lockin_amplifier_pxie_recording.cpp).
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
    pending_queries<pending_reply> pending_replies;

    // The phase, channel output and demodulator pop-ups, in that order.
    diagram_popups popups{{}};
    // The drop shadow set last on a pop-up; each shadow belongs to its widget.
    QGraphicsDropShadowEffect *popup_shadow = nullptr;
    // The expanded-state button (in the tool bar's gap) and the collapsed-state button (on the
    // window) of the tool panel.
    tool_panel_handles tool_panel;
    // Share of the window height that the diagram takes at least (363 / 730 in single precision),
    // and the drag of the bar below it.
    double process_height_ratio = lock_in_diagram_height_ratio;
    panel_split_drag split_drag;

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

    // Unit menus, built once at set-up.
    QMenu *time_constant_unit_menu = nullptr;
    QMenu *time_constant_unit_menu_tab = nullptr;
    QMenu *frequency_unit_menu = nullptr;
    QMenu *frequency_unit_menu_tab = nullptr;
    QMenu *hub_frequency_unit_menu = nullptr;
    QMenu *amplitude_unit_menu = nullptr;
    QMenu *amplitude_unit_menu_tab = nullptr;
    QMenu *offset_unit_menu = nullptr;
    QMenu *offset_unit_menu_tab = nullptr;
    QMenu *auxout_unit_menu = nullptr;
    QMenu *auxout_unit_menu_tab = nullptr;
    QMenu *arbitrary_unit_menu = nullptr;
    QMenu *arbitrary_unit_menu_tab = nullptr;

    // Sampling: seconds per data record, and the interval of kept records.
    float record_period = 0.1f;
    ::sample_interval sample_interval;
    ::sample_countdown sample_countdown;
    SaveFile *record_file = nullptr;
    std::unique_ptr<record_file_control> record_control;
    // The channels of the running or last recording, fixed when it starts; file i is channel i's.
    QVector<int> recorded_channels;

    friend class tst_pxie_window;
    friend class tst_pxie_settings;
    friend class tst_pxie_download;
    friend class tst_pxie_commands;
    friend class tst_pxie_command_road;
    friend class tst_pxie_value_entry;
    friend class tst_pxie_live_data;
    friend class tst_pxie_navigation;
    friend class tst_pxie_recording;
};

#endif
