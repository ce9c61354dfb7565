#ifndef LOCKIN_AMPLIFIER_QK5140_H
#define LOCKIN_AMPLIFIER_QK5140_H

#include "command_reply_matching.h"
#include "data_recording.h"
#include "display_window_sinks.h"
#include "lock_in_setup_source.h"
#include "lock_in_status_records.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_reply_table.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "numeric_monitor_panels.h"
#include "qk5140_live_data.h"
#include "qk5140_parameters.h"
#include "qk5140_settings_store.h"
#include "record_file_control.h"
#include "tool_panel_handles.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QEvent;
class QGraphicsDropShadowEffect;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QToolButton;
class SaveFile;
class Ui_lockin_amplifier_QK5140;

// The page of a connected QK5140: its signal-path diagram with pop-up panels, the settings
// pages chosen from a row of page buttons, and the display area below a drag handle. It hands
// the link its five configuration lines when the lock-in function is first entered.
// GUI thread only.
class lockin_amplifier_QK5140 : public QWidget, public lock_in_setup_source, public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    explicit lockin_amplifier_QK5140(QWidget *parent);
    // Saves the settings file first, while every widget still exists.
    ~lockin_amplifier_QK5140() override;

    // The configuration lines (items joined by ";", no line end); read the records only.
    QString build_prime_amplifier_configuration_command() const;
    QString build_frequency_configuration_command() const;
    QString build_sineout_configuration_command() const;
    QString build_channel_out_configuration_command() const;
    QString build_demodulator_configuration_command() const;

    // lock_in_setup_source: the line of a section; the QK5140 has no channels.
    QString configuration_command(lock_in_configuration_part part, int channel) const override;

    // ---- Live data, chart and data recording --------------------------------------------------
    // (lockin_amplifier_qk5140_live_data.cpp, _charts.cpp, _recording.cpp)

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

    // Status lamps, fed by the data entry.
    void chart_range_overload_state_display(bool state);
    void input_overload_state_display(bool state);
    void gain_overload_state_display(bool state);
    void pll_state_display(bool state);
    void frequency_state_display(double frequency_value);

    // Highlights the tool panel's edge; nothing connects it.
    void spetaratespace_display_change();

private slots:
    // Value entries of the panels' line edits.
    void confime_inputfrequency_value();
    void confime_inputsineout_value();
    void confime_inputchannel_value();
    void confime_inputdemodulator_value();
    // Unit menus: the chosen unit relabels both buttons of the pair and the stored value is sent
    // again in it.
    void frequencyunit_menu_display(QAction *active);
    void sineoutunit_menu_display(QAction *active);

    void on_Output_Wave_Button_clicked();

    // Sample interval, chart zoom and class, record button.
    void on_Sample_Rate_Value_editingFinished();
    void on_Vertical_Button_clicked();
    void on_Auto_Button_clicked();
    void on_Chart_Display_Class_currentIndexChanged(int index);
    void chart_mouse_press_handle(QMouseEvent *event);
    void on_SaveFile_Button_clicked();

    // Pop-ups of the diagram.
    void on_Frequency_Button_clicked();
    void on_Sineout_Button_clicked();
    void on_Channel_Button_clicked();
    void on_Harm_Button_clicked();

    // Pages of the settings tab widget.
    void on_LockIn_Button_clicked();
    void on_Reference_Button_clicked();
    void on_Output_Button_clicked();
    void on_Demodulator_Button_clicked();
    void on_Sample_Button_clicked();

    // ---- Input panel (lockin_amplifier_qk5140_input.cpp) ----------------------------------------
    // Each choice sends its setting with the read-back query; the record and the widgets follow
    // only the answer. A tab-page twin passes its index on to the diagram's slot.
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
    void on_Reserve_Combox_Tab_currentIndexChanged(int index);
    void on_Notch_Combox_Tab_currentIndexChanged(int index);
    void on_Notch_ComboBox_currentIndexChanged(int index);
    // Diagram buttons that only open a list.
    void on_Current_Gain_Button_clicked();
    void on_Coupling_Button_clicked();
    void on_Sensitivity_Button_clicked();
    void on_Filter_Button_clicked();
    void on_Sync_Button_clicked();
    void on_Notch_Button_clicked();

    // ---- Reference, sine-out, channel output and demodulator panels ---------------------------
    // (lockin_amplifier_qk5140_reference.cpp, _sineout.cpp, _channel_output.cpp, _demodulator.cpp)
    // A list choice sends its setting with the read-back query; the record and the twin follow
    // only the answer. The selectors of the output channel, the offset quantity, the demodulator
    // view and the equation channel act at once and set no instrument value.
    void on_ReferenceSource_Combox_currentIndexChanged(int index);
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int index);
    void on_TriggerMode_Combox_currentIndexChanged(int index);
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int index);
    void on_Sweep_Type_Combox_SubWidget_currentIndexChanged(int index);
    void on_Sweep_Type_Combox_Tab_currentIndexChanged(int index);
    void on_SweepRunMode_Combox_SubWidget_currentIndexChanged(int index);
    void on_SweepRunMode_Combox_Tab_currentIndexChanged(int index);
    void on_TriggerMode_Button_clicked();
    void on_Phase_Button_clicked();

    void on_SineoutMode_Combox_currentIndexChanged(int index);
    void on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int index);
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int index);
    void on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int index);
    void on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int index);

    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Source_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Speed_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Speed_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Offset_Source_SubWidget_currentIndexChanged(int index);
    void on_Output_Offset_Source_Combox_Tab_currentIndexChanged(int index);

    void on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int index);
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int index);
    void on_Equation_Unit1_Combox_SubWidget_currentIndexChanged(int index);
    void on_Equation_Unit2_Combox_SubWidget_currentIndexChanged(int index);
    void on_Equation_Unit3_Combox_SubWidget_currentIndexChanged(int index);
    void on_Equation_Unit1_Combox_Tab_currentIndexChanged(int index);
    void on_Equation_Unit2_Combox_Tab_currentIndexChanged(int index);
    void on_Equation_Unit3_Combox_Tab_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Set-up, in the order the constructor runs it.
    void initialize_window();
    void load_window_style_sheet();
    void set_vertical_zoom_icon();
    void initialize_panels();
    void connect_panel_signals();
    void apply_button_shadows();
    void initialize_popups();
    void create_unit_menus();
    void place_popups();
    void initialize_displays();
    void setup_chart();
    void create_zero_marker_button();
    void create_default_numeric_monitors();
    void initialize_tool_bar();
    void create_save_file();
    void build_numeric_unit_tree();
    void load_settings_file();
    void save_settings_file();

    void toggle_wave_display();

    // Drag handle, tool panel and pop-ups.
    diagram_window_frame diagram_frame();

    // Page buttons and pop-ups. The pop-ups are always taken in this order.
    enum popup_id : int { frequency_sweep_popup, sineout_sweep_popup, channel_out_popup, demodulator_popup };
    lock_in_page_row page_row() const;
    void show_page(int page);

    std::unique_ptr<Ui_lockin_amplifier_QK5140> ui;

    qk5140_prime_amplifier_parameters prime_amplifier_parameters;
    qk5140_frequency_parameters frequency_parameters;
    qk5140_sineout_parameters sineout_parameters;
    qk5140_channel_out_parameters channel_out_parameters;
    qk5140_demodulator_parameters demodulator_parameters;

    // The diagram's pop-ups, made by the set-up.
    diagram_popups popups{{}};
    // The drop shadow set last on a pop-up; each belongs to its pop-up.
    QGraphicsDropShadowEffect *popup_shadow = nullptr;

    tool_panel_handles tool_panel;
    // Share of the window height that the diagram panel takes.
    double split_ratio = lock_in_diagram_height_ratio;
    panel_split_drag split_drag;

    QToolButton *zero_marker_button = nullptr;
    bool wave_display_on = false;

    qint32 numeric_widget_min_height = 103;
    // The numeric monitor panels with their list (a child of the window).
    numeric_monitor_panels *numeric_monitors = nullptr;

    SaveFile *save_file = nullptr;

    // ---- Command replies (lockin_amplifier_qk5140_replies.cpp) ----------------------------------

    // The parameter a query asks for: its row of the reply table.
    enum class reply_code : int
    {
        input_source = 1, grounding, coupling, filter_slope, time_constant, sync_filter, sensitivity,
        reserve_mode, notch_filter,
        phase, reference_source, trigger_mode, frequency, sweep_type, start_frequency, stop_frequency,
        step_frequency, sweep_step_percent, sweep_step_time, sweep_run_mode,
        sineout_type, fix_sineout, start_sineout, stop_sineout, step_sineout, sineout_step_percent,
        sineout_step_time, sineout_run_mode,
        output_source, offset_expand, output_speed, harmonic1, harmonic2, equation_units, equation_c1,
        equation_c2,
    };
    // What the window keeps of a query until its answer comes: the parameter, and the output
    // channel, offset quantity or equation channel that the query named (0 when none).
    struct pending_reply
    {
        reply_code code = reply_code::input_source;
        int context = 0;
    };
    // An answer converted by its table row: its fields in order, and the query's context.
    using reply_fields = reply_answer_fields<3>;
    using reply_row = reply_table_row<lockin_amplifier_QK5140, 3>;
    static const reply_row *find_reply_row(reply_code code);

    // Emits "MNEM<argument>,<value>;MNEM?<argument>" ("MNEM<value>;MNEM?" without an argument)
    // and keeps the query as pending. Sends nothing for a value or argument that may not go into
    // a command line. Values are formatted by the caller from numbers or list indexes.
    void send_setting(reply_code code, const QString &value, const QString &argument = {}, int context = 0);
    // Emits only the query "MNEM?<argument>" and keeps it as pending.
    void send_query(reply_code code, const QString &argument = {}, int context = 0);
    void apply_reply(const pending_reply &entry, const QString &answer);
    // The time constant reaches the sweeper as a list index (OFLT - 1).
    void send_sweeper_parameter(uchar parameter, quint32 value);

    // Reply handlers, one per row of the table: rows 1 to 9 in _replies.cpp, the others with
    // their panels.
    void apply_input_source_reply(const reply_fields &fields);
    void apply_grounding_reply(const reply_fields &fields);
    void apply_coupling_reply(const reply_fields &fields);
    void apply_filter_slope_reply(const reply_fields &fields);
    void apply_time_constant_reply(const reply_fields &fields);
    void apply_sync_filter_reply(const reply_fields &fields);
    void apply_sensitivity_reply(const reply_fields &fields);
    void apply_reserve_mode_reply(const reply_fields &fields);
    void apply_notch_filter_reply(const reply_fields &fields);
    void apply_phase_reply(const reply_fields &fields);
    void apply_reference_source_reply(const reply_fields &fields);
    void apply_trigger_mode_reply(const reply_fields &fields);
    void apply_frequency_reply(const reply_fields &fields);
    void apply_sweep_type_reply(const reply_fields &fields);
    void apply_start_frequency_reply(const reply_fields &fields);
    void apply_stop_frequency_reply(const reply_fields &fields);
    void apply_step_frequency_reply(const reply_fields &fields);
    void apply_sweep_step_percent_reply(const reply_fields &fields);
    void apply_sweep_step_time_reply(const reply_fields &fields);
    void apply_sweep_run_mode_reply(const reply_fields &fields);
    void apply_sineout_type_reply(const reply_fields &fields);
    void apply_fix_sineout_reply(const reply_fields &fields);
    void apply_start_sineout_reply(const reply_fields &fields);
    void apply_stop_sineout_reply(const reply_fields &fields);
    void apply_step_sineout_reply(const reply_fields &fields);
    void apply_sineout_step_percent_reply(const reply_fields &fields);
    void apply_sineout_step_time_reply(const reply_fields &fields);
    void apply_sineout_run_mode_reply(const reply_fields &fields);
    void apply_output_source_reply(const reply_fields &fields);
    void apply_offset_expand_reply(const reply_fields &fields);
    void apply_output_speed_reply(const reply_fields &fields);
    void apply_harmonic1_reply(const reply_fields &fields);
    void apply_harmonic2_reply(const reply_fields &fields);
    void apply_equation_units_reply(const reply_fields &fields);
    void apply_equation_c1_reply(const reply_fields &fields);
    void apply_equation_c2_reply(const reply_fields &fields);

    // Values the sweeper and PID windows have set themselves, shown by the sine-out and
    // reference panels.
    void push_sineout_amplitude(double volts);
    void push_reference_frequency(double hertz);

    pending_queries<pending_reply> pending_replies;

    // ---- Input panel (lockin_amplifier_qk5140_input.cpp) ----------------------------------------

    // Sends the choice `index` of a list of `item_count` items as index + value_offset; an index
    // outside the list (a cleared box) sends nothing.
    void send_list_choice(reply_code code, int index, int item_count, int value_offset = 0);

    // Refreshers: the setting goes into the record and onto the control and its twin with their
    // signals blocked, so nothing is sent. A value outside the setting's list changes nothing;
    // those that report to the sweeper say whether the value was taken.
    void input_source_display(quint32 value);
    void sensitivity_display(quint32 value);
    void grounding_display(quint32 value);
    void coupling_display(quint32 value);
    bool filter_slope_display(quint32 value);
    bool time_constant_display(quint32 value);
    bool sync_filter_display(quint32 value);
    void reserve_mode_display(quint32 value);
    void notch_filter_display(quint32 value);
    // Looks of the diagram: voltage or current input, the differential and the ground switch.
    void input_source_widgets_display(qint32 source);
    void diff_switch_style_display(qint32 differential);
    void grounding_switch_display(qint32 grounded);
    // The range texts of the open numeric monitors follow sensitivity and input source
    // (_panel_hooks.cpp until the monitors are built).
    void numeric_monitor_ranges_display();

    // ---- Live data, chart and data recording --------------------------------------------------
    void take_reading(const qk5140::reading &reading, const qk5140_status_bytes &status);
    // Chart point of a kept reading: rolling 1000-key window, automatic range, queued replot.
    void append_chart_point(const qk5140::reading &reading);
    // Numeric monitor values of a kept reading.
    void update_numeric_monitors(const qk5140::reading &reading);
    // The amplitude range of the sensitivity and input source shown.
    amplitude_scale monitor_amplitude_scale() const;
    void append_record_row(const qk5140::reading &reading);
    bool chart_range_exceeded() const;
    // Above 200 Hz the synchronous filter is switched off in the window, without a command.
    void switch_sync_filter_off_above_limit(double reference_frequency);
    // Range and unit of the value axis for a chosen class, and its stored history.
    void chart_class_range_display(int chart_class);
    void chart_series_display(int chart_class);
    void apply_chart_axis(const chart_axis_class &axis);
    // The sensitivity or input source changed: R, X and Y classes take the new range and unit.
    void refresh_chart_value_range();
    void set_zoom_mode(bool automatic);

    QCPGraph *chart_graph = nullptr;
    bool auto_zoom = false;
    qint32 chart_display_class = 0;
    chart_history chart_series{qk5140::chart_classes()};

    ::sample_interval sample_interval = parse_sample_interval(QStringLiteral("0.100"), qk5140::sample_limits);
    ::sample_countdown sample_countdown;

    // The record button over the record file (each row written at once).
    std::unique_ptr<record_file_control> recording;

    // ---- Reference, sine-out, channel output and demodulator panels ---------------------------
    // Refreshers of these panels: the value goes into the record and onto the control and its
    // twin with their signals blocked, so nothing is sent. A value outside its list changes
    // nothing. Displays are limited to what the panel can show; the record keeps the value.
    static bool is_list_entry(qint32 value, int item_count);

    void reference_source_display(qint32 source);
    // Icon and visible widgets of the external, internal or sweep reference.
    void reference_source_widgets_display(qint32 source);
    void trigger_mode_display(qint32 mode);
    // Shows the step-frequency (linear) or the step-percent (log) fields; the record is set by
    // the caller.
    void sweep_type_display(qint32 type);
    void sweep_run_mode_display(qint32 mode);
    // "+" and two decimals, limited to -180 .. 180.
    void phase_display(float degrees, QLineEdit *edit, QLineEdit *tab_edit);
    // A frequency in hertz is kept as a value and the unit its fields show (mHz, Hz, kHz), so a
    // number typed into a field means what the field's unit says.
    void frequency_display(double hertz);
    void start_frequency_display(double hertz);
    void stop_frequency_display(double hertz);
    void step_frequency_display(double hertz);
    // A frequency or amplitude field pair with its unit buttons, the record entries (value and
    // unit factor) it shows and the parameter it sets. Each panel has four, in the order of
    // `unit_pair`.
    template <typename number>
    struct unit_field_pair
    {
        reply_code code;
        number &value;
        number &unit;
        QLineEdit *edit;
        QLineEdit *tab_edit;
        QPushButton *unit_button;
        QPushButton *tab_unit_button;
    };
    using frequency_field_pair = unit_field_pair<double>;
    using amplitude_field_pair = unit_field_pair<float>;
    // The internal frequency (or fixed amplitude), then the sweep's start, stop and step.
    enum unit_pair : std::size_t { main_unit_pair, start_unit_pair, stop_unit_pair, step_unit_pair, unit_pair_count };
    std::array<frequency_field_pair, unit_pair_count> frequency_field_pairs();
    std::array<amplitude_field_pair, unit_pair_count> amplitude_field_pairs();
    // Keeps `hertz` in the pair's record entries and shows it.
    void keep_frequency(double hertz, const frequency_field_pair &fields);
    void show_frequency(const frequency_field_pair &fields);
    // value x unit hertz in "mHz", "Hz" or "kHz" with three decimals; below 1 mHz "1.000 mHz".
    void frequency_value_display(double value, double unit, QLineEdit *edit, QLineEdit *tab_edit,
                                 QPushButton *unit_button, QPushButton *tab_unit_button);
    // Three decimals, limited to 0 .. 100.
    void percent_value_display(double percent, QLineEdit *edit, QLineEdit *tab_edit);
    // Milliseconds, limited to 1 .. 100000.
    void step_time_display(qint32 milliseconds, QLineEdit *edit, QLineEdit *tab_edit);

    void sineout_type_display(qint32 type);
    // The fixed amplitude, or the sweep fields with the step amplitude (linear) or the step
    // percent (log).
    void sineout_type_widgets_display(qint32 type);
    void sineout_run_mode_display(qint32 mode);
    // An amplitude in volts is kept as a value and the unit V, mV or uV by its size.
    void fix_sineout_value_display(float volts);
    void start_sineout_value_display(float volts);
    void stop_sineout_value_display(float volts);
    void step_sineout_value_display(float volts);
    // Keeps `volts` in the pair's record entries and shows it.
    void keep_amplitude(float volts, const amplitude_field_pair &fields);
    void show_amplitude(const amplitude_field_pair &fields);
    // value x unit volts in "uVrms", "mVrms" or "Vrms" with three decimals, shown no lower than
    // 10 uVrms and no higher than 5 Vrms.
    void sineout_voltage_display(float value, float unit, QLineEdit *edit, QLineEdit *tab_edit,
                                 QPushButton *unit_button, QPushButton *tab_unit_button);

    void output_speed_display(qint32 speed);
    // At speed "Fast" the phase, noise and equation items of the tab's source list are greyed.
    void output_source_speed_limits_display(quint8 speed);
    // The source of output channel `channel`; the lists show it while that channel is selected.
    void output_source_display(qint32 source, int channel);
    void output_channel_source_display();
    void output_offset_expand_display(float offset, qint32 expand);
    // Two decimals, limited to -100 .. 100.
    void output_offset_display(float offset, QLineEdit *edit, QLineEdit *tab_edit);
    // Shown no lower than 1.
    void output_expand_display(qint32 expand, QLineEdit *edit, QLineEdit *tab_edit);
    void select_output_channel(int index);
    void select_offset_source(int index);

    void demodulator_mode_display();
    void equation_channel_display();
    // Operand `operand` (0..2) of equation channel `channel`; the lists show it while that
    // channel is selected.
    void equation_unit_display(qint32 operand_index, int operand, int channel);
    void harmonic_display(quint16 value, int which);
    // Shown no lower than 1.
    void harmonic_value_display(quint16 value, QLineEdit *edit, QLineEdit *tab_edit);
    // Three decimals, limited to -10 .. 10.
    void equation_constant_display(float value, QLineEdit *edit, QLineEdit *tab_edit);
    // The selected equation with operand `operand` replaced by `operand_index`.
    void send_equation_operand(int operand, int operand_index);

    // ---- Value entry, unit menus and the settings file -----------------------------------------
    // (lockin_amplifier_qk5140_value_entry.cpp, _settings.cpp)
    struct typed_entry;
    // Sends the entry of `edit` among [first, last); refused text puts the stored value back.
    void send_typed_entry(QLineEdit *edit, const typed_entry *first, const typed_entry *last);
    void create_frequency_unit_menus();
    void create_sineout_unit_menus();
    // Main and tab menu of the frequency (or fixed amplitude), sweep start, stop and step.
    std::array<QMenu *, 8> frequency_unit_menus{};
    std::array<QMenu *, 8> sineout_unit_menus{};
    // The unit buttons of the menus above, in the same order.
    template <typename number>
    static std::array<QPushButton *, 8>
    unit_menu_buttons(const std::array<unit_field_pair<number>, unit_pair_count> &pairs);
    // A unit menu's choice: the pair's unit takes `factor`, both buttons show `button_text`, and
    // the stored value goes out again in the new unit with `precision` decimals.
    template <typename number>
    void apply_unit_choice(const unit_field_pair<number> &fields, double factor, const QString &button_text,
                           int precision);

    qk5140::settings_records parameter_records();
    // Each panel shows its record after loading, through its refreshers (nothing is sent).
    void prime_amplifier_settings_display();
    void frequency_settings_display();
    void sineout_settings_display();
    void channel_out_settings_display();
    void demodulator_settings_display();

    friend struct single_channel_window;

    friend class tst_qk5140_value_entry;
    friend class tst_qk5140_settings_window;

    friend class tst_qk5140_panels;

    friend class tst_qk5140_window;
    friend class tst_qk5140_live_entry;
    friend class tst_qk5140_recording_window;
    friend class tst_qk5140_replies;
    friend class tst_qk5140_input_panel;
    friend class tst_qk5140_command_road;
    friend class tst_qk5140_download;
};

#endif
