#ifndef LOCKIN_AMPLIFIER_60M_H
#define LOCKIN_AMPLIFIER_60M_H

#include "display_window_sinks.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_setup_source.h"
#include "lock_in_status_records.h"
#include "lockin_60m_chart_rules.h"
#include "lockin_60m_display_options.h"
#include "lockin_60m_live_data.h"
#include "lockin_60m_panel_rules.h"
#include "lockin_60m_parameters.h"
#include "lockin_60m_setting_limits.h"
#include "record_file_control.h"
#include "status_report_step.h"
#include "tool_panel_handles.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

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
class Ui_Lockin_Amplifier_60M;
class numeric_monitor_panels;

// The page of a connected QK6140, QK6150 or QK6151: the signal-path diagram with its pop-up
// panels, the settings pages chosen from a row of page buttons, the chart and numeric monitors
// below a drag handle. It hands the link its six configuration lines when the lock-in function is
// first entered. GUI thread only.
class Lockin_Amplifier_60M : public QWidget, public lock_in_setup_source, public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    explicit Lockin_Amplifier_60M(QWidget *parent);
    // Saves the settings file first, while every widget still exists.
    ~Lockin_Amplifier_60M() override;

    // ---- Configuration lines (lockin_amplifier_60m_configuration.cpp) ---------------------------
    // Items joined by ";", no line end; they read the settings records only.
    QString build_input_configuration_command() const;
    QString build_reference_configuration_command() const;
    QString build_sineout_configuration_command() const;
    QString build_output_configuration_command() const;
    QString build_demodulator_configuration_command() const;
    QString build_trigger_configuration_command() const;

    // lock_in_setup_source: the line of a section; the 60M lines carry their channels themselves.
    QString configuration_command(lock_in_configuration_part part, int channel) const override;

    // Closes every open pop-up panel the mouse is not over; always true.
    bool close_pop_up_panels_outside_cursor();

    // ---- Data entry, chart and record (lockin_amplifier_60m_live_data.cpp, _chart.cpp, _recording.cpp)
    // lock_in_data_sink, on the GUI thread: the records of the data store's ring slots, oldest
    // first, with the status snapshot the decoder wrote last.
    void update_display_from_packet(const QVector<int> &ring_entries) override;
    // Seams for tests: the save dialog and the warning of a failed record write.
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

signals:
    void Send_Instrument_Command(QString command);
    void Send_Frequencystate_Display(double frequency_value);
    void Send_Display_Change_State(int integer_parameter, double double_parameter, short channel_parameter,
                                   display_changeparameters_60m_enum Option);
    void Send_Input_Overload_State(bool state);
    void Send_Gain_Overload_State(bool state);
    void Send_PLL_State(bool state);
    void Send_Chart_Range_Check_Display(bool state);
    void Send_Numericvalue_Flush(lockin_60m_numeric_values values);
    void Send_Sweeper_Parameters_Update_Display(double set_value, uchar data_type);

public slots:
    // A parameter the sweeper or PID window has set in the instrument.
    void function_callback_data_display_update(double set_value, uchar data_type);

private slots:
    // ---- Panels and page navigation (lockin_amplifier_60m_navigation.cpp) ------------------------
    void on_LockIn_Button_clicked();
    void on_Reference_Button_clicked();
    void on_Output_Button_clicked();
    void on_Demodulator_Button_clicked();
    void on_Sample_Button_clicked();
    // Diagram buttons that open their block's list.
    void on_Impedance_Button_clicked();
    void on_Coupling_Button_clicked();
    void on_Gain_Button_clicked();
    void on_Filter_Button_clicked();
    void on_Sync_Button_clicked();
    void on_Sensitivity_Button_clicked();
    void on_TriggerMode_Button_clicked();
    // Diagram buttons that focus a value or open a pop-up.
    void on_Phase_Button_clicked();
    void on_Frequency_Button_clicked();
    void on_Sineout_Button_clicked();
    void on_Channel_Button_clicked();
    void on_Harm_Button_clicked();

    // ---- Parameter commands (lockin_amplifier_60m_commands.cpp) ---------------------------------
    // A list choice or a button sends its setting with the read-back query; the records and the
    // twin views follow the instrument's reports. The toggles ask for the opposite of what the
    // panel shows.
    void on_Diff_Swtich_clicked();
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int index);
    void on_Ground_Float_Swtich_clicked();
    void on_Grounding_ComBox_Tab_currentIndexChanged(int index);
    void on_Impedance_ComboBox_currentIndexChanged(int index);
    void on_Impedance_Combox_Tab_currentIndexChanged(int index);
    void on_Coupling_ComboBox_currentIndexChanged(int index);
    void on_Coupling_Combox_Tab_currentIndexChanged(int index);
    void on_Gain_ComboBox_currentIndexChanged(int index);
    void on_Gain_Combox_Tab_currentIndexChanged(int index);
    void on_TimeConstant_ComboBox_currentIndexChanged(int index);
    void on_Filter_ComboBox_currentIndexChanged(int index);
    void on_Time_Combox_Tab_currentIndexChanged(int index);
    void on_Filter_Combox_Tab_currentIndexChanged(int index);
    void on_Sync_ComboBox_currentIndexChanged(int index);
    void on_Sync_Combox_Tab_currentIndexChanged(int index);
    void on_Sensitivity_ComboBox_currentIndexChanged(int index);
    void on_Sensitivity_Combox_Tab_currentIndexChanged(int index);
    void on_ReferenceSource_Combox_currentIndexChanged(int index);
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int index);
    void on_Sweep_Type_Combox_SubWidget_currentIndexChanged(int index);
    void on_Sweep_Type_Combox_Tab_currentIndexChanged(int index);
    void on_TriggerMode_Combox_currentIndexChanged(int index);
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int index);
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int index);
    void on_SineoutMode_Combox_currentIndexChanged(int index);
    void on_Output_Speed_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Source_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Speed_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int index);
    void on_Sineout_Switch_Button_clicked();
    void on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int index);
    void on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int index);
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int index);
    void on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int index);
    void on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int index);
    void on_SweepRunMode_Combox_SubWidget_currentIndexChanged(int index);
    void on_SweepRunMode_Combox_Tab_currentIndexChanged(int index);
    void on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int index);
    void on_AddMode_Combox_Tab_currentIndexChanged(int index);
    void on_AddMode_Button_clicked();
    void on_trigger_mode_combobox_tab_currentIndexChanged(int index);

    // ---- The output channel the panels show (lockin_amplifier_60m_layouts.cpp) -------------------
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index);

    // ---- Chart controls (lockin_amplifier_60m_chart.cpp) -------------------------------------------
    void on_Sample_Rate_Value_editingFinished();
    void on_Chart_Display_Class_currentIndexChanged(int index);
    void on_Vertical_Button_clicked();
    void on_Auto_Button_clicked();
    void on_Output_Wave_Button_clicked();
    void chart_mouse_press_handle(QMouseEvent *event);
    // ---- Data record (lockin_amplifier_60m_recording.cpp) -----------------------------------------
    void on_SaveFile_Button_clicked();

    // ---- Value entry and unit menus (lockin_amplifier_60m_value_entry.cpp) ------------------------
    // A finished entry goes out once, in its field's unit and format, and sets the value's entry
    // mark; the field keeps what was typed. Text that is no number of the field's kind is
    // refused: nothing goes out and the field shows the panel's value again.
    void Confime_Inputfrequency_value();
    void Confime_InputSineout_Value();
    void confime_inputchannel_value();
    void confime_inputdemodulator_value();
    // A unit choice relabels both unit buttons of the value and sends its stored number in the
    // new unit; an item of no unit still sends it.
    void FrequencyUnit_Menu_Display(QAction *action);
    void sineoutunit_menu_display(QAction *action);
    // The AUX voltage of the shown output in the chosen unit, shown in the unit of its size within
    // -10 V .. 10 V, stored and sent.
    void chauxoutunit_menu_display(QAction *action);
    void demodulator_menu_display(QAction *action);

    // ---- Targets of the window's own signals ----------------------------------------------------
    void frequency_state_display(double frequency_value);
    void input_overload_state_display(bool state);
    void gain_overload_state_display(bool state);
    void pll_state_display(bool state);
    void chart_range_overloadstate_display(bool state);
    void dynamic_numericvalue_display(lockin_60m_numeric_values values);
    void dynamic_flush_display(int integer_parameter, double double_parameter, short channel_parameter,
                               display_changeparameters_60m_enum option);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Set-up, in the order the constructor runs it.
    void initialize_window();
    void load_window_style_sheet();
    void initialize_panels();
    void show_start_up_layouts();
    void install_panel_event_filters();
    void connect_value_entries();
    void connect_own_signals();
    void apply_button_shadows();
    void initialize_popups();
    void create_unit_menus();
    void place_popups();
    void initialize_displays();
    void setup_chart();
    void create_chart_marker_button();
    void create_numeric_monitors();
    void initialize_tool_bar();
    void create_tool_panel_buttons();
    void create_save_file();
    void build_numeric_unit_tree();
    void load_settings_file();
    void save_settings_file();
    void toggle_chart_display();
    void show_initial_lamps();

    // ---- Data entry (lockin_amplifier_60m_live_data.cpp) ------------------------------------------
    // One record, in ring order: the chart point, the numeric refresh with the range check and the
    // record row while the chart runs, the lamps and the status every 100th record.
    void take_record(const lockin_60m_numeric_values &values, bool trigger_flag,
                     const lockin_60m_status_record &status);
    bool sample_record(bool trigger_flag);
    void refresh_numeric_values(const lockin_60m_numeric_values &values);
    // True when a point of the graph lies beyond the value axis range (the bounds are inside).
    bool chart_range_exceeded() const;
    void report_status(double frequency, const lockin_60m_status_record &status);

    // ---- Chart (lockin_amplifier_60m_chart.cpp) --------------------------------------------------
    void add_chart_point(const lockin_60m_numeric_values &values, int chart_class);
    void set_value_range_for_sensitivity(int index);
    void set_value_axis_for_class(int chart_class, int sensitivity_index);
    void reload_chart_from_history(int chart_class);
    void set_zoom_mode(bool automatic);
    // The sensitivity the instrument confirmed: both lists show it without a command, and the
    // shown R, X or Y takes its range.
    void apply_sensitivity_index(int index);

    // ---- Data record (lockin_amplifier_60m_recording.cpp) -----------------------------------------
    void create_record_file_control();
    void append_record_row(const lockin_60m_numeric_values &values);

    // ---- Instrument status and pushed values (lockin_amplifier_60m_status.cpp) -------------------
    // The instrument's settings as its status reports give them: a setting is taken on its third
    // report that differs from what the panel shows (or that comes while its entry mark is set);
    // agreeing reports in between change nothing. Called by the data entry every 100th record.
    void apply_instrument_status(const lockin_60m_status_record &status);
    // The report counters are the program's, shared by every window; tests start them over.
    static void reset_status_counters();
    // The shared status step over the program's counters, taking a setting into
    // dynamic_flush_display.
    status_report_step status_step();
    void count_status_report(const status_report &report, bool differs);
    // A code or count: ignored when its limits refuse it; `also_differs` counts it even when it
    // agrees.
    void report_integer(status_report report, qint64 shown, const setting_limits &limits, bool also_differs = false);
    // A list code of a list of `items`: it also counts while one of `views` shows another item
    // than the kept setting.
    void report_list(status_report report, qint64 kept, int items, std::initializer_list<const QComboBox *> views);
    bool sineout_lists_stray() const;
    // A real: ignored when its limits refuse it.
    void report_real(const status_report &report, const setting_limits &limits, bool differs);
    // A frequency compared as the 6-decimal texts of the shown number and of the report in the
    // shown unit; ignored outside the frequencies' limits.
    void report_frequency(status_report report, double number, double factor);
    void report_arbitrary_frequency(double hertz, int demodulator);
    // A confirmed sync choice is also the one the settings file and the download keep.
    void apply_confirmed_sync(int on);

    // Navigation: the pop-ups, always taken in this order.
    enum popup_id : int { frequency_sweep_popup, sineout_sweep_popup, channel_out_popup, demodulator_popup };
    lock_in_page_row page_row() const;
    void show_page(int page);
    diagram_window_frame diagram_frame();

    // ---- Parameter commands (lockin_amplifier_60m_commands.cpp) ---------------------------------
    // The senders take the value already formatted and a code that picks the mnemonic of their
    // block; a code outside the block sends nothing.
    enum input_command : int { input_source_code, input_grounding_code, input_impedance_code, input_coupling_code,
                               gain_code, filter_slope_code, time_constant_code, sync_code, sensitivity_code };
    enum reference_command : int { phase_code, trigger_mode_code, reference_source_code, frequency_code,
                                   sweep_type_code, start_frequency_code, stop_frequency_code, step_frequency_code,
                                   step_percent_code, step_time_code, sweep_run_mode_code };
    enum output_command : int { output_speed_code, output_source_code, auxout_code, offset_code, expand_code };
    enum sineout_command : int { add_mode_code, sineout_type_code, fix_sineout_code, start_sineout_code,
                                 stop_sineout_code, step_sineout_code, sineout_step_percent_code,
                                 sineout_step_time_code, sineout_run_mode_code };
    enum demodulator_command : int { demodulator_mode_code, harmonic_code, arbitrary_frequency_code,
                                     equation_code };
    void send_input_command(const QString &value, int code);
    void send_reference_command(const QString &value, int code);
    // The speed goes out without a channel.
    void send_output_command(const QString &value, const QString &channel, int code);
    void send_sineout_command(const QString &value, int code);
    void send_demodulator_command(const QString &value, const QString &demodulator, int code);
    // "MNEMv;MNEM?" or "MNEMc,v;MNEM?c"; nothing without a mnemonic or for a value that may not go
    // into a command line.
    void send_setting(const char *mnemonic, const QString &value, const QString &channel = QString());
    // Another demodulator chosen in one of the two lists; `twin` is the other list.
    void choose_demodulator(int index, QComboBox *twin);

    // ---- Panel state setters (lockin_amplifier_60m_setters.cpp, _layouts.cpp) --------------------
    static bool is_output_channel(int channel);
    static bool is_demodulator(int demodulator);

    void apply_input_impedance(int value);
    void apply_input_coupling(int value);
    void apply_gain(int value);
    void apply_time_constant(int value);
    void apply_filter_slope(int value);
    void apply_sync(int value);
    void apply_trigger_mode(int value);
    void apply_sweep_run_mode(int value);
    void apply_sineout_run_mode(int value);
    void apply_reference_source(int value);
    void apply_output_speed(int value);
    void apply_trigger_sample_mode(int value);

    void show_differential_look(bool on);
    void show_input_source_switch(int code);
    void apply_differential_switch(int value);
    void apply_input_source(int value);
    void show_grounding(int value);
    void apply_grounding(int value);
    void show_add_mode(int value);
    void apply_sineout_add_mode(int value);
    void show_sineout_switch(bool on);
    void apply_sineout_type(int value);

    void show_reference_source_layout(int source);
    void show_sweep_type(int type);
    void apply_sweep_type(int type);
    void show_sineout_type_layout(int type);
    void show_output_channel();
    void choose_output_channel(int index, QComboBox *twin);
    void show_output_source(int source);
    void apply_output_source(int source, int channel);
    void show_demodulator();
    void show_demodulator_mode(int mode);
    void apply_demodulator_mode(int mode, int demodulator);

    void show_phase(float degrees);
    void apply_phase(float degrees);
    void apply_step_percent(double percent);
    void apply_sineout_step_percent(float percent);
    void apply_step_time(int milliseconds);
    void apply_sineout_step_time(int milliseconds);
    void show_offset(float percent);
    void show_expand(int expand);
    void apply_offset(float percent, int channel);
    void apply_expand(int expand, int channel);
    void apply_harmonic(int value, int demodulator);
    void apply_equation_a(int value, int demodulator);
    void apply_equation_b(int value, int demodulator);
    void apply_demodulator_integer(quint16 value, int demodulator,
                                   lockin_60m_demodulator_parameters::per_demodulator_word &member, QLineEdit *edit,
                                   QLineEdit *tab_edit);

    // A value's fields: the number and the unit button, in the diagram and on the tool page.
    struct value_unit_fields
    {
        QLineEdit *value;
        QLineEdit *tab_value;
        QPushButton *unit;
        QPushButton *tab_unit;
    };
    using frequency_fields = value_unit_fields;
    using amplitude_fields = value_unit_fields;
    frequency_fields internal_frequency_fields() const;
    amplitude_fields auxout_fields() const;
    // Show number x factor in the unit of its size and return what they show.
    shown_value<double> normalise_frequency_display(double number, double factor,
                                                                const frequency_fields &fields);
    shown_value<float> normalise_sineout_display(float number, float factor,
                                                             const amplitude_fields &fields);
    shown_value<float> normalise_auxout_display(float number, float factor,
                                                            const amplitude_fields &fields);
    shown_value<float> show_amplitude(const shown_value<float> &shown,
                                                  const amplitude_fields &fields);
    void show_demodulator_frequency(double number, double factor, const frequency_fields &fields);
    // Keeps `hertz` (or `volts`) as the number and unit the fields show.
    void keep_frequency(double hertz, double &number, double &factor, const frequency_fields &fields);
    void keep_sineout(float volts, float &number, float &factor, const amplitude_fields &fields);
    using per_demodulator_double = lockin_60m_demodulator_parameters::per_demodulator_double;
    void apply_demodulator_frequency(double hertz, int demodulator, per_demodulator_double &number,
                                     per_demodulator_double &factor, const frequency_fields &fields);
    void apply_internal_frequency(double hertz);
    void apply_start_frequency(double hertz);
    void apply_stop_frequency(double hertz);
    void apply_step_frequency(double hertz);
    void apply_arbitrary_frequency(double hertz, int demodulator);
    void apply_equation_f1(double hertz, int demodulator);
    void apply_equation_f2(double hertz, int demodulator);
    void apply_fix_sineout(float volts);
    void apply_start_sineout(float volts);
    void apply_stop_sineout(float volts);
    void apply_step_sineout(float volts);
    void apply_auxout(float volts, int channel);

    // ---- Value entry and unit menus (lockin_amplifier_60m_value_entry.cpp) ------------------------
    // DEQU's four values of a demodulator, A, F1, B and F2, as the stored members give them.
    QStringList equation_items(std::size_t demodulator) const;
    void send_equation(const QStringList &items, int demodulator);
    void build_frequency_unit_menus();
    void build_sineout_unit_menus();
    void build_auxout_unit_menus();
    void build_demodulator_unit_menus();
    QMenu *build_unit_menu(QPushButton *button, const QStringList &items, int width, const QString &border_colour,
                           void (Lockin_Amplifier_60M::*slot)(QAction *));

    // In the order of their buttons: each value's diagram (or pop-up) button, then its tool page
    // button. Frequencies: internal, sweep start, stop, step; amplitudes: fixed, sweep start, stop,
    // step; the AUX voltage; demodulator frequencies: arbitrary, F1, F2.
    std::array<QMenu *, 8> frequency_unit_menu{};
    std::array<QMenu *, 8> sineout_unit_menu{};
    std::array<QMenu *, 2> auxout_unit_menu{};
    std::array<QMenu *, 6> demodulator_unit_menu{};

    // ---- Settings file (lockin_amplifier_60m_settings.cpp) -----------------------------------------
    // The group texts of "QK6151.ini", one per settings record, in the file's group order.
    QString build_prime_amplifier_settings_text() const;
    QString build_frequency_settings_text() const;
    QString build_sineout_settings_text() const;
    QString build_channel_out_settings_text() const;
    QString build_demodulator_settings_text() const;
    QString build_trigger_sample_settings_text() const;
    // Each reads its group text into its record (an empty or malformed text leaves the record as
    // it is) and then shows the record in both views, with no command.
    void apply_prime_amplifier_settings_text(const QString &text);
    void apply_frequency_settings_text(const QString &text);
    void apply_sineout_settings_text(const QString &text);
    void apply_channel_out_settings_text(const QString &text);
    void apply_demodulator_settings_text(const QString &text);
    void apply_trigger_sample_settings_text(const QString &text);

    std::unique_ptr<Ui_Lockin_Amplifier_60M> ui;

    lockin_60m_input_parameters input_parameters;
    lockin_60m_reference_parameters reference_parameters;
    lockin_60m_sineout_parameters sineout_parameters;
    lockin_60m_channel_out_parameters channel_out_parameters;
    lockin_60m_demodulator_parameters demodulator_parameters;
    lockin_60m_trigger_parameters trigger_parameters;

    SaveFile *save_file = nullptr;

    diagram_popups popups{{}};
    tool_panel_handles tool_panel;
    // Share of the window height that the diagram takes.
    double process_height_ratio = lock_in_diagram_height_ratio;
    panel_split_drag separator_drag;

    // The "OSC" marker beside the chart's value axis.
    QToolButton *chart_marker_button = nullptr;
    bool chart_running = false;
    // The sample interval as typed, and the count of records to the next chart sample.
    sample_interval sample_setting = lockin_60m::initial_sample_interval();
    sample_countdown chart_samples;
    // ---- Chart and record --------------------------------------------------------------------------
    QCPGraph *chart_graph = nullptr;
    int chart_display_class = 0;
    bool chart_auto_range = false;
    // The last 1000 points of every chart class, with their keys.
    chart_history chart_series{lockin_60m::chart_classes()};
    // After the record writer, which it writes through.
    std::unique_ptr<record_file_control> recording;

    qint32 numeric_area_height = 103;
    // The numeric monitor panels with their list (a child of the window).
    numeric_monitor_panels *numeric_monitors = nullptr;

    friend class tst_lockin_60m_window;
    friend class tst_lockin_60m_panels;
    friend class tst_lockin_60m_lamps;
    friend class tst_lockin_60m_chart;
    friend class tst_lockin_60m_status;
    friend class tst_lockin_60m_status_fields;
    friend class lockin_60m_status_fixture;
    friend struct bench_lockin_60m_status;
    friend class tst_lockin_60m_live_data;
    friend class tst_lockin_60m_record;
    friend class tst_lockin_60m_stress;
    friend class tst_lockin_60m_monitors;
    friend class tst_lockin_60m_value_entry;
    friend class tst_lockin_60m_settings;
    friend class tst_lockin_60m_road;
};

#endif
