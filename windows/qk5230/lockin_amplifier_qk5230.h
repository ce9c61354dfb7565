#ifndef LOCKIN_AMPLIFIER_QK5230_H
#define LOCKIN_AMPLIFIER_QK5230_H

#include "command_reply_matching.h"
#include "display_window_sinks.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_reply_table.h"
#include "lock_in_setup_source.h"
#include "lock_in_status_records.h"
#include "numeric_monitor_panels.h"
#include "qk5230_live_data.h"
#include "qk5230_parameters.h"
#include "qk5230_settings_store.h"
#include "record_file_control.h"
#include "tool_panel_handles.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QCPGraph;
class QEvent;
class QGraphicsDropShadowEffect;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;
class QToolButton;
class SaveFile;
class Ui_Lockin_amplifier_qk5230;

// The page of a connected QK5230: its signal-path diagram with the channel-output pop-up, the
// settings pages chosen from a row of page buttons, and the display area below a drag handle.
// It hands the link its five configuration lines when the lock-in function is first entered.
// GUI thread only.
class Lockin_amplifier_qk5230 : public QWidget, public lock_in_setup_source, public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    explicit Lockin_amplifier_qk5230(QWidget *parent);
    // Saves the settings file first, while every widget still exists.
    ~Lockin_amplifier_qk5230() override;

    // The configuration lines (items joined by ";", no line end); read the records only.
    QString build_prime_amplifier_configuration_command() const;
    QString build_frequency_configuration_command() const;
    QString build_sineout_configuration_command() const;
    QString build_channel_out_configuration_command() const;
    QString build_demodulator_configuration_command() const;

    // lock_in_setup_source: the line of a section; the QK5230 has no channels.
    QString configuration_command(lock_in_configuration_part part, int channel) const override;

    // lock_in_data_sink, on the GUI thread: each ring slot of the data store, oldest first,
    // becomes one reading of the chart, the monitors, the record file and the status lamps.
    void update_display_from_packet(const QVector<int> &ring_entries) override;

    // The record file's save dialog and failure notice (replaced by tests).
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

signals:
    void Send_Instrument_Command(QString command);
    void Send_Chart_Range_Check_Display(bool state);
    void Send_Frequencystate_Display(double frequency_value);
    void Send_Pll_State_Display(bool state);
    void Send_Gain_Overload_Display(bool state);
    void Send_Input_Overload_Display(bool state);
    void Send_Sweeper_Parameters_Update_Display(double set_value, uchar data_type);

public slots:
    // A command line as it was written, with the replies it drew: the answers to this window's
    // own queries in it are applied, each with the parameter its query asked for.
    void lcok_in_windows_object_update_slot_set(QString command_line, QString reply);
    // A parameter set by the sweeper or PID window.
    void function_callback_data_display_update(double set_value, uchar data_type);

    // Status lamps, fed by the data entry; the range hint follows the chart.
    void chart_range_overload_state_display(bool state);
    void input_overload_state_display(bool ok);
    void gain_overload_state_display(bool ok);
    void pll_state_display(bool locked);
    void frequency_state_display(double frequency_value);

private slots:
    // Pages of the settings tab widget.
    void on_LockIn_Button_clicked();
    void on_Reference_Button_clicked();
    void on_Output_Button_clicked();
    void on_Demodulator_Button_clicked();
    void on_Sample_Button_clicked();

    // Sample interval, chart zoom, wave switch and class, record button.
    void on_Sample_Rate_Value_editingFinished();
    void on_Vertical_Button_clicked();
    void on_Auto_Button_clicked();
    void on_Output_Wave_Button_clicked();
    void on_Chart_Display_Class_currentIndexChanged(int index);
    void chart_mouse_press_handle(QMouseEvent *event);
    void on_SaveFile_Button_clicked();

    // ---- Input and reference controls (_input.cpp, _reference.cpp) ---------------------------
    // Each choice sends its setting with the read-back query; the record and the twin follow only
    // the answer. A tab-page twin, or the current list beside the voltage list, sends the same.
    void on_Diff_Swtich_clicked();
    void on_InputMode_ComboBox_currentIndexChanged(int index);
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int index);
    void on_Current_Gain_ComboBox_currentIndexChanged(int index);
    void on_Ground_Float_Swtich_clicked();
    void on_Grounding_ComBox_Tab_currentIndexChanged(int index);
    void on_Coupling_ComboBox_currentIndexChanged(int index);
    void on_Coupling_Combox_Tab_currentIndexChanged(int index);
    void on_Filter_ComboBox_currentIndexChanged(int index);
    void on_Filter_Combox_Tab_currentIndexChanged(int index);
    void on_TimeConstant_ComboBox_currentIndexChanged(int index);
    void on_TimeConstant_ComboBox_Tab_currentIndexChanged(int index);
    void on_Sync_ComboBox_currentIndexChanged(int index);
    void on_Sync_Combox_Tab_currentIndexChanged(int index);
    void on_Sensitivity_ComboBox_currentIndexChanged(int index);
    void on_Sensitivity_A_ComboBox_currentIndexChanged(int index);
    void on_Sensitivity_Combox_Tab_currentIndexChanged(int index);
    void on_Sensitivity_A_Combox_Tab_currentIndexChanged(int index);
    void on_Reserve_ComboBox_currentIndexChanged(int index);
    void on_Reserve_ComboBox_Tab_currentIndexChanged(int index);
    void on_Notch_ComboBox_currentIndexChanged(int index);
    void on_Notch_ComboBox_Tab_currentIndexChanged(int index);
    void on_ReferenceSource_Combox_currentIndexChanged(int index);
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int index);
    void on_TriggerMode_Combox_currentIndexChanged(int index);
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int index);
    // Diagram buttons that open a list or ready a field for typing; they send nothing.
    void on_Current_Gain_Button_clicked();
    void on_Coupling_Button_clicked();
    void on_Sensitivity_Button_clicked();
    void on_Filter_Button_clicked();
    void on_Sync_Button_clicked();
    void on_Notch_Button_clicked();
    void on_TriggerMode_Button_clicked();
    void on_Frequency_Button_clicked();
    void on_Phase_Button_clicked();

    // ---- Outputs (_outputs.cpp) -------------------------------------------------------------
    // The source of the channel shown is sent; choosing the channel only shows its stored values.
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Source_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int index);
    void on_Channel_Button_clicked();
    void on_Sineout_Button_clicked();
    void on_Harm_Button_clicked();

    // ---- Value entries and unit menus (_value_entry.cpp) --------------------------------------
    void confime_inputfrequency_value();
    void confime_inputsineout_value();
    void confime_inputchannel_value();
    void confime_inputdemodulator_value();
    // The chosen unit is kept and shown on both buttons, and the stored number goes out in it.
    void frequencyunit_menu_display(QAction *active);
    void sineoutunit_menu_display(QAction *active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Set-up, in the order the constructor runs it.
    void initialize_window();
    void load_window_style_sheet();
    void connect_panel_signals();
    void apply_button_shadows();
    void initialize_channel_popup();
    void initialize_displays();
    void setup_chart();
    void create_zero_marker_button();
    void create_save_file();
    void toggle_wave_display();
    // The labels that show a measured state read "--", the overload lamps stay dark, until the
    // first reading.
    void show_no_reading_yet();

    // ---- Live data and numeric monitors (_live_data.cpp, _monitors.cpp) -------------------------
    void take_reading(const qk5230::reading &reading, const qk5230_status_bytes &status);
    // Chart point of a kept reading: rolling 1000-key window, automatic range, queued replot.
    void append_chart_point(const qk5230::reading &reading);
    void append_record_row(const qk5230::reading &reading);
    bool chart_range_exceeded() const;
    // Above 20.2 Hz the synchronous filter is switched off in the window, without a command.
    void switch_sync_filter_off_above_limit(double reference_frequency);
    void create_default_numeric_monitors();
    void build_numeric_unit_tree();
    void update_numeric_monitors(const qk5230::reading &reading);
    // The range texts of the open numeric monitors follow sensitivity and input source.
    void numeric_monitor_ranges_display();
    amplitude_scale monitor_amplitude_scale() const;

    // Page buttons, drag handle, tool panel and the channel-output pop-up.
    lock_in_page_row page_row() const;
    void show_page(int page);
    diagram_window_frame diagram_frame();

    // Chart: the class's axis and stored history; R, X and Y follow the sensitivity.
    void set_chart_range_by_sensitivity(qint32 sensitivity, qint32 input_source);
    void refresh_chart_value_range();
    void set_zoom_mode(bool automatic);

    // ---- Commands (_commands.cpp) --------------------------------------------------------------
    // The parameter a read-back query asks for: its row of the reply table.
    enum class reply_code : int
    {
        input_source = 1, grounding, coupling, filter_slope, time_constant, sync_filter, sensitivity, reserve,
        notch, phase, reference_source, trigger_mode, frequency, sine_amplitude, output_source, offset_expand,
        harmonic,
    };
    // What the window keeps of a query until its answer comes: the parameter, and the output
    // channel (1 or 2) the query named, 0 when none.
    struct pending_reply
    {
        reply_code code = reply_code::input_source;
        int channel = 0;
    };
    // An answer converted by its table row: its fields in order, and as its context the channel its
    // query named.
    using reply_fields = reply_answer_fields<2>;
    using reply_row = reply_table_row<Lockin_amplifier_qk5230, 2>;
    static const reply_row *find_reply_row(reply_code code);
    void apply_reply(const pending_reply &entry, const QString &answer);
    // Reply handlers, one per row of the table (_replies.cpp).
    void apply_input_source_reply(const reply_fields &fields);
    void apply_grounding_reply(const reply_fields &fields);
    void apply_coupling_reply(const reply_fields &fields);
    void apply_filter_slope_reply(const reply_fields &fields);
    void apply_time_constant_reply(const reply_fields &fields);
    void apply_sync_filter_reply(const reply_fields &fields);
    void apply_sensitivity_reply(const reply_fields &fields);
    void apply_reserve_reply(const reply_fields &fields);
    void apply_notch_reply(const reply_fields &fields);
    void apply_phase_reply(const reply_fields &fields);
    void apply_reference_source_reply(const reply_fields &fields);
    void apply_trigger_mode_reply(const reply_fields &fields);
    void apply_frequency_reply(const reply_fields &fields);
    void apply_sine_amplitude_reply(const reply_fields &fields);
    void apply_output_source_reply(const reply_fields &fields);
    void apply_offset_expand_reply(const reply_fields &fields);
    void apply_harmonic_reply(const reply_fields &fields);
    // A reported or pushed value: stored, shown on every view, the monitors' ranges and the chart
    // of R, X or Y following a new input source or sensitivity. A frequency or amplitude is kept
    // in the unit of its size (never megahertz); one outside the window's limits changes nothing.
    void apply_reported_input_source(quint32 value);
    void apply_reported_sensitivity(quint32 value);
    void apply_reported_frequency(double hertz);
    void apply_reported_sine_amplitude(float volts);

    // ---- Settings file (_settings.cpp) --------------------------------------------------------
    qk5230::settings_records parameter_records();
    void load_settings_file();
    void save_settings_file();
    // Each group shows its record through the appliers (nothing is sent).
    void prime_amplifier_settings_display();
    void frequency_settings_display();
    void channel_out_settings_display();

    // Emits "MNEMv;MNEM?" ("MNEMc,v;MNEM?c" with a channel) and keeps the query as pending.
    // Sends nothing for a value that may not go into a command line; values are formatted by the
    // caller from numbers or list indexes.
    void send_setting(reply_code code, const QString &value, int channel = 0);
    // The choice `index` of a list of `item_count` items, sent as index + value_offset; an index
    // outside the list (a cleared box) sends nothing.
    void send_list_choice(reply_code code, int index, int item_count, int value_offset = 0);
    // The senders by type: input 0 ISRC, 1 IGND, 2 ICPL, 3 OFSL, 4 OFLT, 5 SYNC, 6 SENS, 7 RMOD,
    // 8 ILIN; reference 0 PHAS, 1 RSLP, 2 FMOD, 3 FREQ; sine output 2 SLVL; channel output 0 FPOP,
    // 1 OEXP; demodulator 0 HARM. Any other type sends nothing.
    void send_prime_amplifier_command(const QString &value, int type);
    void send_frequency_command(const QString &value, int type);
    void send_sineout_command(const QString &value, int type);
    void send_channel_out_command(const QString &value, int channel, int type);
    void send_demodulator_command(const QString &value, int type);

    pending_queries<pending_reply> pending_replies;

    // ---- Appliers and displays -------------------------------------------------------------
    // An applier stores a value and shows it on every copy of its control with the signals
    // blocked, so nothing is sent; a value outside its list or the window's limits changes
    // nothing. Those the sweeper hears of say whether they took the value.
    void apply_coupling(bool on);
    bool apply_filter_slope(quint32 value);
    bool apply_time_constant(quint32 value);
    void apply_sync(bool on);
    void apply_reserve(quint32 value);
    void apply_notch(quint32 value);
    void apply_grounding(bool on);
    void apply_reference_source(qint32 value);
    void apply_trigger_mode(qint32 value);
    void apply_phase(float degrees);
    void apply_output_source(qint32 value, int channel);
    void apply_output_offset_expand(float offset, qint32 expand, int channel);
    void apply_harmonic(quint16 value);
    // Displays only: no record changes.
    // Voltage input (0, 1: also the differential flag and look) or current input (2, 3).
    void show_input_source(qint32 source);
    void show_differential_switch(qint32 state);
    void show_grounding(qint32 state);
    // External (0) or internal (1) reference; any other source changes nothing.
    void show_reference_source(qint32 source);
    // "+" and two decimals, limited to -180 .. 180; returns the value shown.
    float show_phase(float degrees, QLineEdit *first, QLineEdit *second);
    // The frequency value x unit hertz in "mHz", "Hz" or "kHz" with three decimals (1 mHz at
    // least); the amplitude in "uVrms", "mVrms" or "Vrms" (10 uVrms .. 5 Vrms).
    void show_frequency_with_unit(double value, double unit);
    void show_sine_amplitude_with_unit(float value, float unit);
    // The stored source, offset and expand of the channel shown.
    void show_output_channel();
    void select_output_channel(int index);
    // Two decimals within -100 .. 100; 1 .. 256; 1 .. 65535. Each returns the value shown.
    float show_output_offset(float offset, QLineEdit *first, QLineEdit *second);
    qint32 show_output_expand(qint32 expand, QLineEdit *first, QLineEdit *second);
    quint16 show_harmonic(quint16 harmonic, QLineEdit *first, QLineEdit *second);

    // ---- Value entries and unit menus ------------------------------------------------------------
    struct typed_entry;
    // Sends the entry of `edit` among [first, last); refused text shows the stored value again.
    void send_typed_entry(QLineEdit *edit, const typed_entry *first, const typed_entry *last);
    void connect_value_entries();
    void create_unit_menus();
    // Diagram and tool page menus.
    std::array<QMenu *, 2> frequency_unit_menus{};
    std::array<QMenu *, 2> sineout_unit_menus{};

    std::unique_ptr<Ui_Lockin_amplifier_qk5230> ui;

    qk5230::prime_amplifier_parameters prime_amplifier_parameters;
    qk5230::frequency_parameters frequency_parameters;
    qk5230::sineout_parameters sineout_parameters;
    qk5230::channel_out_parameters channel_out_parameters;
    qk5230::demodulator_parameters demodulator_parameters;

    // The channel-output pop-up, the only one of the diagram.
    enum popup_id : int { channel_out_popup };
    diagram_popups popups{{}};
    QGraphicsDropShadowEffect *channel_popup_shadow = nullptr;

    tool_panel_handles tool_panel;
    // Share of the window height that the diagram takes: the dragged height's own.
    double process_height_ratio = lock_in_diagram_height_ratio;
    panel_split_drag split_drag;

    QToolButton *zero_marker_button = nullptr;
    bool chart_display_on = false;

    QCPGraph *chart_graph = nullptr;
    bool chart_auto_range = false;
    qint32 chart_quantity = 0;
    chart_history chart_series{qk5230::chart_classes()};

    ::sample_interval sample_interval = parse_sample_interval(QStringLiteral("0.100"), qk5230::sample_limits);
    ::sample_countdown sample_countdown;

    // The numeric monitor panels with their list (a child of the window).
    numeric_monitor_panels *numeric_monitors = nullptr;
    qint32 monitor_min_height = 103;

    SaveFile *save_file = nullptr;
    // The record button over the record file (each row written at once).
    std::unique_ptr<record_file_control> recording;

    friend struct single_channel_window;

    friend class tst_qk5230_window;
    friend class tst_qk5230_controls;
    friend class tst_qk5230_live_data;
    friend class tst_qk5230_replies;
    friend class tst_qk5230_settings;
    friend class tst_qk5230_road;
};

#endif
