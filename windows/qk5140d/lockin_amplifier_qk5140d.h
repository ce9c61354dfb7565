#ifndef LOCKIN_AMPLIFIER_QK5140D_H
#define LOCKIN_AMPLIFIER_QK5140D_H

#include "display_window_sinks.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_setup_source.h"
#include "lock_in_status_records.h"
#include "qk5140d_display_options.h"
#include "panel_field_values.h"
#include "qk5140d_live_data.h"
#include "qk5140d_parameters.h"
#include "record_file_control.h"
#include "status_report_step.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QCPGraph;
class QCustomPlot;
class QEvent;
class QLabel;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QToolButton;
class SaveFile;
class Ui_lockin_amplifier_qk5140d;
class numeric_monitor_panels;

// The page of a connected QK5140D, the dual-channel lock-in: every setting twice, for channel A
// and channel B, on a drawn signal-path page per channel and on the tool pages, plus the two
// analogue outputs; two charts and the numeric monitors below. It sends each change as a
// channel-suffixed command and reads no reply: the panels follow the settings the instrument
// reports in its frames. It hands the link its nine configuration lines when the lock-in
// function is first entered. GUI thread only.
class lockin_amplifier_qk5140d : public QWidget, public lock_in_setup_source, public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    explicit lockin_amplifier_qk5140d(QWidget *parent);
    // Saves the settings file first, while every widget still exists.
    ~lockin_amplifier_qk5140d() override;

    // ---- Configuration lines (lockin_amplifier_qk5140d_configuration.cpp) ----------------------
    // ";"-terminated items, no line end; they read the parameter block only. Channel 0 is A, 1 B.
    QString build_input_configuration_command(short channel) const;
    QString build_reference_configuration_command(short channel) const;
    QString build_sineout_configuration_command(short channel) const;
    // Both outputs in one line.
    QString build_output_configuration_command() const;
    QString build_demodulator_configuration_command(short channel) const;

    // lock_in_setup_source: input, reference, sine out and demodulator of channel 0 or 1, the
    // output line with no_channel; any other part or channel gives an empty text.
    QString configuration_command(lock_in_configuration_part part, int channel) const override;

    // ---- Data entry (lockin_amplifier_qk5140d_live_data.cpp) -----------------------------------
    // lock_in_data_sink, on the GUI thread: the data store's ring slots, oldest first.
    void update_display_from_packet(const QVector<int> &ring_entries) override;

    // ---- Data record (lockin_amplifier_qk5140d_recording.cpp) ------------------------------------
    // Seams of the record button: the file dialog and the failure notice (tests).
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

signals:
    void Send_Instrument_Command(QString command);
    void Send_Display_Change_State(int integer_parameter, double double_parameter, short channel_parameter,
                                   display_changeparameters_qk5140d_enum Option);
    void Send_Frequencystate_A_Display(double frequency);
    void Send_Frequencystate_B_Display(double frequency);
    void Send_Input_Overload_A_State(bool state);
    void Send_Input_Overload_B_State(bool state);
    void Send_Gain_Overload_A_State(bool state);
    void Send_Gain_Overload_B_State(bool state);
    void Send_PLL_A_State(bool state);
    void Send_PLL_B_State(bool state);
    void Send_Chart_Range_Check_Display(bool state, QLabel *label);
    void Send_Numericvalue_Flush(qk5140d_numeric_values values);
    void Send_Sweeper_Parameters_Update_Display(double set_value, uchar data_type);

public slots:
    // A value the sweeper or the PID window has set in the instrument.
    void function_callback_data_display_update(double set_value, uchar data_type);

private slots:
    // ---- Input panel (lockin_amplifier_qk5140d_input.cpp) ---------------------------------------
    // Each choice sends its one item and changes nothing else: the record and the twin view follow
    // the instrument's reports. The buttons beside the diagram's lists only open them.
    void on_InputMode_ComboBox_currentIndexChanged(int index);
    void on_Diff_Swtich_clicked();
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int index);
    void on_Current_Gain_ComboBox_currentIndexChanged(int index);
    void on_Current_Gain_Button_clicked();
    void on_Ground_Float_Swtich_clicked();
    void on_Grounding_ComBox_Tab_currentIndexChanged(int index);
    void on_Coupling_Button_clicked();
    void on_Coupling_ComboBox_currentIndexChanged(int index);
    void on_Coupling_Combox_Tab_currentIndexChanged(int index);
    void on_Sensitivity_Button_clicked();
    void on_Sensitivity_ComboBox_currentIndexChanged(int index);
    void on_Sensitivity_A_ComboBox_currentIndexChanged(int index);
    void on_Sensitivity_Combox_Tab_currentIndexChanged(int index);
    void on_Sensitivity_A_Combox_Tab_currentIndexChanged(int index);
    void on_Filter_Button_clicked();
    void on_Filter_ComboBox_currentIndexChanged(int index);
    void on_Filter_Combox_Tab_currentIndexChanged(int index);
    void on_TimeConstant_ComboBox_currentIndexChanged(int index);
    void on_TimeConstant_ComboBox_Tab_currentIndexChanged(int index);
    void on_Sync_Button_clicked();
    void on_Sync_ComboBox_currentIndexChanged(int index);
    void on_Sync_Combox_Tab_currentIndexChanged(int index);
    void on_Reserve_ComboBox_currentIndexChanged(int index);
    void on_Reserve_Combox_Tab_currentIndexChanged(int index);
    void on_Notch_Button_clicked();
    void on_Notch_ComboBox_currentIndexChanged(int index);
    void on_Notch_Combox_Tab_currentIndexChanged(int index);
    void on_InputMode_ComboBox_B_currentIndexChanged(int index);
    void on_Diff_Swtich_B_clicked();
    void on_IntputSource_Combobox_Tab_B_currentIndexChanged(int index);
    void on_Current_Gain_ComboBox_B_currentIndexChanged(int index);
    void on_Current_Gain_Button_B_clicked();
    void on_Ground_Float_Swtich_B_clicked();
    void on_Grounding_ComBox_Tab_B_currentIndexChanged(int index);
    void on_Coupling_Button_B_clicked();
    void on_Coupling_ComboBox_B_currentIndexChanged(int index);
    void on_Coupling_Combox_Tab_B_currentIndexChanged(int index);
    void on_Sensitivity_Button_B_clicked();
    void on_Sensitivity_ComboBox_B_currentIndexChanged(int index);
    void on_Sensitivity_A_ComboBox_B_currentIndexChanged(int index);
    void on_Sensitivity_Combox_Tab_B_currentIndexChanged(int index);
    void on_Sensitivity_A_Combox_Tab_B_currentIndexChanged(int index);
    void on_Filter_Button_B_clicked();
    void on_Filter_ComboBox_B_currentIndexChanged(int index);
    void on_Filter_Combox_Tab_B_currentIndexChanged(int index);
    void on_TimeConstant_ComboBox_B_currentIndexChanged(int index);
    void on_TimeConstant_ComboBox_Tab_B_currentIndexChanged(int index);
    void on_Sync_Button_B_clicked();
    void on_Sync_ComboBox_B_currentIndexChanged(int index);
    void on_Sync_Combox_Tab_B_currentIndexChanged(int index);
    void on_Reserve_ComboBox_B_currentIndexChanged(int index);
    void on_Reserve_Combox_Tab_B_currentIndexChanged(int index);
    void on_Notch_Button_B_clicked();
    void on_Notch_ComboBox_B_currentIndexChanged(int index);
    void on_Notch_Combox_Tab_B_currentIndexChanged(int index);

    // ---- Reference panel (lockin_amplifier_qk5140d_reference.cpp) -------------------------------
    // As the input panel: a choice sends its item and nothing else; the buttons open a list or
    // focus the phase.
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
    void on_ReferenceSource_Combox_B_currentIndexChanged(int index);
    void on_ReferenceSource_Combox_Tab_B_currentIndexChanged(int index);
    void on_TriggerMode_Combox_B_currentIndexChanged(int index);
    void on_TriggerMode_Combox_Tab_B_currentIndexChanged(int index);
    void on_Sweep_Type_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_Sweep_Type_Combox_Tab_B_currentIndexChanged(int index);
    void on_SweepRunMode_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_SweepRunMode_Combox_Tab_B_currentIndexChanged(int index);
    void on_TriggerMode_Button_B_clicked();
    void on_Phase_Button_B_clicked();

    // ---- Sine-out panel (lockin_amplifier_qk5140d_sineout.cpp) ----------------------------------
    // Each choice sends the channel's one sine-out type (0 fix, 1 linear, 2 log sweep) or run
    // mode and changes nothing else.
    void on_SineoutMode_Combox_currentIndexChanged(int index);
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int index);
    void on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int index);
    void on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int index);
    void on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int index);
    void on_SineoutMode_Combox_B_currentIndexChanged(int index);
    void on_SweepSineout_Type_Combox_Tab_B_currentIndexChanged(int index);
    void on_SweepVoltage_Type_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_SweepSineoutRunMode_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_SweepSineoutRunMode_Combox_Tab_B_currentIndexChanged(int index);

    // ---- Output panel (lockin_amplifier_qk5140d_output.cpp) -------------------------------------
    // Choosing the output only shows it in all four views; a source goes out as FPOP, then OEXP
    // with the source's quantity; a speed as SPED. Nothing is stored but the quantity.
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Channel_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_Output_Channel_Combox_Tab_B_currentIndexChanged(int index);
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int index);
    void on_Output_Source_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_Output_Source_Combox_Tab_currentIndexChanged(int index);
    void on_Output_Source_Combox_Tab_B_currentIndexChanged(int index);
    void on_output_speed_combox_subwidget_currentIndexChanged(int index);
    void on_output_speed_combox_subwidget_b_currentIndexChanged(int index);
    void on_output_speed_combox_tab_currentIndexChanged(int index);
    void on_output_speed_combox_tab_b_currentIndexChanged(int index);

    // ---- Demodulator panel (lockin_amplifier_qk5140d_demodulator.cpp) ---------------------------
    // The view and the equation shown are the window's own and send nothing; an operand goes out
    // with the shown equation's other two.
    void on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int index);
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int index);
    void on_Equation_Unit1_Combox_SubWidget_currentIndexChanged(int index);
    void on_Equation_Unit1_Combox_Tab_currentIndexChanged(int index);
    void on_Equation_Unit2_Combox_SubWidget_currentIndexChanged(int index);
    void on_Equation_Unit2_Combox_Tab_currentIndexChanged(int index);
    void on_Equation_Unit3_Combox_SubWidget_currentIndexChanged(int index);
    void on_Equation_Unit3_Combox_Tab_currentIndexChanged(int index);
    void on_Demodulator_Mode_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_Demodulator_Mode_Combox_Tab_B_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_Demodulator_Channel_Combox_Tab_B_currentIndexChanged(int index);
    void on_Equation_Unit1_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_Equation_Unit1_Combox_Tab_B_currentIndexChanged(int index);
    void on_Equation_Unit2_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_Equation_Unit2_Combox_Tab_B_currentIndexChanged(int index);
    void on_Equation_Unit3_Combox_SubWidget_B_currentIndexChanged(int index);
    void on_Equation_Unit3_Combox_Tab_B_currentIndexChanged(int index);

    // ---- Charts (lockin_amplifier_qk5140d_chart.cpp) --------------------------------------------
    void on_Sample_Rate_Value_editingFinished();
    void on_Vertical_Button_A_clicked();
    void on_Vertical_Button_B_clicked();
    void on_Auto_Button_A_clicked();
    void on_Auto_Button_B_clicked();
    void on_Output_Wave_Button_clicked();
    void on_Output_Wave_Button_B_clicked();
    void on_Chart_Display_Class_A_currentIndexChanged(int index);
    void on_Chart_Display_Class_B_currentIndexChanged(int index);
    void chart_mouse_press_handle(QMouseEvent *event);

    // ---- Data record (lockin_amplifier_qk5140d_recording.cpp) ------------------------------------
    // Idle: asks for the file and starts recording into it; recording: stops and writes the rest.
    void on_SaveFile_Button_clicked();

    // ---- Panel navigation (lockin_amplifier_qk5140d_navigation.cpp) -----------------------------
    // The page buttons show their tool page; the diagram buttons open their pop-up or focus
    // their value. Nothing here sends a command or changes a setting.
    void on_LockIn_Button_clicked();
    void on_Reference_Button_clicked();
    void on_Output_Button_clicked();
    void on_Demodulator_Button_clicked();
    void on_Sample_Button_clicked();
    void on_Frequency_Button_clicked();
    void on_Frequency_Button_B_clicked();
    void on_Sineout_Button_clicked();
    void on_Sineout_Button_B_clicked();
    void on_Channel_Button_clicked();
    void on_Channel_Button_B_clicked();
    void on_Harm_Button_clicked();
    void on_Harm_Button_B_clicked();

    // ---- Targets of the window's own signals -------------------------------------------------
    void dynamic_flush_display(int integer_parameter, double double_parameter, short channel_parameter,
                               display_changeparameters_qk5140d_enum option);
    void frequency_state_a_display(double frequency);
    void frequency_state_b_display(double frequency);
    void input_overload_state_a_display(bool state);
    void input_overload_state_b_display(bool state);
    void gain_overload_state_a_display(bool state);
    void gain_overload_state_b_display(bool state);
    void pll_state_a_display(bool state);
    void pll_state_b_display(bool state);
    void chart_range_overloadstate_display(bool state, QLabel *label);
    void dynamic_numericvalue_display(qk5140d_numeric_values values);

    // ---- Value fields (lockin_amplifier_qk5140d_value_entry.cpp) --------------------------------
    // A finished entry goes out once, in its field's unit and format, and sets the value's entry
    // mark; nothing is stored. Text that is no number of the field's kind is refused: nothing
    // goes out and the field shows its last good text again.
    void confime_inputfrequency_a_value();
    void confime_inputfrequency_b_value();
    void confime_inputsineout_a_value();
    void confime_inputsineout_b_value();
    void confime_inputchannel_a_value();
    void confime_inputchannel_b_value();
    void confime_inputdemodulator_a_value();
    void confime_inputdemodulator_b_value();

    // ---- Unit menus (lockin_amplifier_qk5140d_value_entry.cpp) ----------------------------------
    // A unit choice relabels the value's two unit buttons and sends the stored number in the new
    // unit, setting the value's entry mark; the fields keep their text. The AUX menus of both
    // pages act on the selected output and refresh the channel-A page's views.
    void FrequencyUnit_Menu_A_Display(QAction *Active);
    void FrequencyUnit_Menu_B_Display(QAction *Active);
    void sineoutunit_menu_a_display(QAction *active);
    void sineoutunit_menu_b_display(QAction *active);
    void chauxoutunit_menu_display(QAction *active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    using reading = lock_in_channel_reading::reading;

    // ---- Set-up, in the order the constructor runs it (lockin_amplifier_qk5140d.cpp) ------------
    void init_window();
    void load_window_style_sheet();
    void set_zoom_button_icons();
    void init_signal_path_pages();
    void connect_channel_a_fields();
    void connect_channel_b_fields();
    void connect_own_signals();
    void attach_button_shadows(int channel);
    void attach_popup_shadows(int channel);
    void build_unit_menus(int channel);
    void place_popups();
    void init_charts();
    void setup_chart(int chart);
    void create_zero_marker(int chart);
    void init_numeric_monitors();
    void init_tool_bar();
    void create_tool_area_handles();
    void create_record_writer();
    void build_numeric_unit_tree();
    // ---- Settings file (lockin_amplifier_qk5140d_settings.cpp) -----------------------------------
    // Reading sends nothing: each applier reads its section line into the block (an empty line
    // keeps it) and shows the block in every view of the section.
    void load_settings_file();
    void save_settings_file();
    void apply_input_settings_line(const QString &line);
    void apply_reference_settings_line(const QString &line);
    void apply_sineout_settings_line(const QString &line);
    void apply_output_settings_line(const QString &line);
    void apply_demodulator_settings_line(const QString &line);
    void toggle_chart(int chart);
    void show_initial_lamps();

    // ---- Data entry (lockin_amplifier_qk5140d_live_data.cpp) -----------------------------------
    // One ring slot, in ring order: the chart points and the record row every sample, the range
    // check and the numeric refresh every 100th entry while a chart is on, the lamps and the
    // status pass every 100th entry.
    void take_entry(const reading &a, const reading &b, const qk5140d_status_record &status);

    // ---- Instrument status (lockin_amplifier_qk5140d_status.cpp) --------------------------------
    // The instrument's settings as its frames report them, in a fixed order: a setting is taken
    // on its third report that differs from what the panel shows (or that comes while its entry
    // mark is set, or while one of its lists shows another item, so a refused choice is set
    // back); agreeing reports leave the count, and reports the window's limits refuse are
    // ignored. Nothing here sends a command.
    void apply_instrument_status(const qk5140d_status_record &status);
    void report_input_status(const qk5140d_status_record &status);
    void report_reference_status(const qk5140d_status_record &status);
    void report_sineout_status(const qk5140d_status_record &status);
    void report_output_status(const qk5140d_status_record &status);
    void report_demodulator_status(const qk5140d_status_record &status);
    // The report counters are the program's, shared by every window; tests start them over.
    static void reset_status_counters();
    status_report_step status_step();

    // ---- Input panel setters (lockin_amplifier_qk5140d_input.cpp) -------------------------------
    // Each stores the confirmed value and shows it in every view, lists set silently.
    void input_mode_display(int channel, int source);
    void diff_switch_display(int channel, int flag);
    void ground_switch_display(int channel, int flag);
    void apply_grounding(int channel, int flag);
    void apply_coupling(int channel, int flag);
    void apply_reserve(int channel, int value);
    void apply_notch(int channel, int value);
    void apply_filter_slope(int channel, int value);
    void apply_time_constant(int channel, int value);
    void apply_sync(int channel, int flag);
    void send_input_source(int channel, int value);

    // ---- Reference panel setters (lockin_amplifier_qk5140d_reference.cpp) -----------------------
    // The view `name` of a channel: channel B's carries "_B".
    template <typename T>
    T *channel_view(const char *name, int channel) const
    {
        return findChild<T *>(channel == 0 ? QString::fromLatin1(name) : QLatin1String(name) + QLatin1String("_B"));
    }
    void reference_source_display(int channel, int source);
    void sweep_type_display(int channel, int type);
    void apply_reference_source(int channel, int source);
    void apply_trigger_mode(int channel, int value);
    void apply_sweep_run_mode(int channel, int value);
    void apply_sweep_type(int channel, int type);
    void apply_phase(int channel, float degrees);
    void apply_step_percent(int channel, double percent);
    void apply_step_time(int channel, int time);

    // ---- Value fields (lockin_amplifier_qk5140d_value_entry.cpp) --------------------------------
    void connect_value_fields(int channel);
    void confirm_reference_entry(int channel);
    void confirm_sineout_entry(int channel);
    void confirm_output_entry(int page);
    void confirm_demodulator_entry(int channel);
    void frequency_unit_choice(int channel, const QAction *action);
    void sineout_unit_choice(int channel, const QAction *action);
    // A value's two fields and two unit buttons.
    struct value_views
    {
        QLineEdit *value;
        QLineEdit *tab_value;
        QPushButton *unit;
        QPushButton *tab_unit;
    };
    value_views channel_value_views(const char *value, const char *tab_value, const char *unit, const char *tab_unit,
                                    int channel);
    enum class frequency_value { internal, start, stop, step };
    enum class amplitude_value { level, start, stop, step };
    value_views frequency_views(frequency_value value, int channel);
    value_views amplitude_views(amplitude_value value, int channel);
    value_views auxout_views(int page);
    template <typename number_type>
    void show_value_with_unit(const shown_value<number_type> &shown, const value_views &views);
    // Show number x factor in the unit of its size within the panel's limits; return what shows.
    shown_value<double> frequency_value_unit_display(double number, double factor, const value_views &views);
    shown_value<float> sineout_value_unit_display(float number, float factor, const value_views &views);
    shown_value<float> auxout_value_unit_display(float number, float factor, const value_views &views);
    // Keep a confirmed or pushed value as the number and unit the fields show, and show it.
    void apply_frequency(frequency_value value, int channel, double hertz);
    void apply_amplitude(amplitude_value value, int channel, float volts);
    void apply_auxout(int output, float volts);
    // The sine output shown as Fix without a command.
    void switch_sineout_to_fix(int channel);
    void append_record_row(const reading &a, const reading &b);

    // ---- Panel navigation (lockin_amplifier_qk5140d_navigation.cpp) -----------------------------
    // A channel's pop-ups, in the order every closing pass takes them.
    enum popup : int { frequency_sweep_popup, sineout_sweep_popup, channel_out_popup, demodulator_popup };
    lock_in_page_row page_row() const;
    void show_page(int page);
    void open_frequency_target(int channel);
    void open_sineout_target(int channel);
    // The pop-ups of the channel whose page the diagram tab shows.
    diagram_popups &shown_channel_popups();
    diagram_window_frame diagram_frame();

    // ---- Sine-out panel setters (lockin_amplifier_qk5140d_sineout.cpp) --------------------------
    void send_sineout_mode(int channel, int index);
    // The widgets of a type in both views, and the diagram's boxes; stores nothing.
    void sineout_type_widgets_display(int channel, int type);
    void apply_sineout_type(int channel, int type);
    void apply_sineout_run_mode(int channel, int mode);
    void apply_sineout_step_percent(int channel, double percent);
    void apply_sineout_step_time(int channel, int time);

    // ---- Output panel (lockin_amplifier_qk5140d_output.cpp) -------------------------------------
    // The output panel's widgets of a kind in its four views.
    struct output_views
    {
        std::array<QComboBox *, 4> channel;
        std::array<QComboBox *, 4> source;
        std::array<QComboBox *, 4> speed;
        std::array<QWidget *, 4> offset_expand_group;
        std::array<QWidget *, 4> aux_group;
        std::array<QLineEdit *, 4> offset;
        std::array<QLineEdit *, 4> expand;
        std::array<QLineEdit *, 4> aux_value;
        std::array<QPushButton *, 4> aux_unit;
    };
    output_views output_view_set() const;
    void select_output(int index);
    void send_output_source(int index);
    void send_output_speed(int index);
    // The selected output in all four views.
    void output_panel_display();
    void output_source_items_display(quint8 speed);
    // Each keeps a confirmed setting for its output and shows it when that output is selected.
    void apply_output_speed(int output, bool fast);
    void apply_output_offset(int output, float offset);
    void apply_output_expand(int output, int expand);
    void apply_output_source(int output, int source);

    // ---- Demodulator panel (lockin_amplifier_qk5140d_demodulator.cpp) ---------------------------
    void choose_demodulator_mode(int channel, int index);
    void choose_equation_channel(int channel, int index);
    void send_operand(int channel, int slot, int index);
    void demodulator_mode_display(int channel);
    void equation_channel_display(int channel);
    void apply_harmonic(int channel, int slot, quint16 harmonic);
    // Constant 1 or 2.
    void apply_constant(int channel, int constant, float value);
    void apply_equation_operand(int channel, int slot, int operand);

    // ---- Charts (lockin_amplifier_qk5140d_chart.cpp) --------------------------------------------
    QCustomPlot *chart_widget(int chart) const;
    void update_chart(int chart, const reading &values);
    void set_zoom_mode(int chart, bool automatic);
    void change_chart_class(int chart, int index);
    // The value axis by the sensitivity and source of the chart's channel (algorithm of the
    // sensitivity steps), or by the chart's class.
    void set_value_range_by_sensitivity(int chart);
    void apply_display_class_axis(int chart);
    void enable_record_button();
    // A confirmed input source or sensitivity of a channel: the monitors' range texts, and the
    // chart's axis when it draws R, X or Y.
    void follow_input_range(int channel);
    void apply_input_source_a(int value);
    void apply_input_source_b(int value);
    void apply_sensitivity_a(int value);
    void apply_sensitivity_b(int value);
    void apply_input_source(int channel, int value);
    void apply_sensitivity(int channel, int value);
    // True when a point of the chart's graph lies beyond its value axis range.
    bool chart_out_of_range(int chart) const;

    // ---- Numeric monitors (lockin_amplifier_qk5140d_monitors.cpp) -------------------------------
    amplitude_scale channel_scale(int channel) const;
    void refresh_monitor_range_labels();

    // ---- Command senders (lockin_amplifier_qk5140d_commands.cpp) --------------------------------
    // Each emits one item: the mnemonic of its type with the channel number, the second text
    // where the item has one, and the value text as it is ("SENSD2,5"). Nothing for a type
    // outside the table, for sine-out type 0, or for a text that may not go into a command line.
    void send_input_command(short channel, const QString &value, unsigned type);
    void send_reference_command(short channel, const QString &value, unsigned type);
    void send_sineout_command(short channel, const QString &value, unsigned type);
    void send_output_command(short channel, const QString &value, const QString &second, int type);
    void send_demodulator_command(short channel, const QString &value, const QString &second, int type);
    void send_item(const char *mnemonic, const QString &channel_text, const QString &value);

    std::unique_ptr<Ui_lockin_amplifier_qk5140d> ui;

    // The settings the panels show, per channel (0 = A, 1 = B), and the two outputs.
    qk5140d::parameter_block parameters;

    // Per chart (0 = A, 1 = B, each drawing its own channel): its graph, the "OSC" marker beside
    // its value axis, whether it is on and whether its value axis follows the data.
    struct chart_state
    {
        QCPGraph *graph = nullptr;
        QToolButton *zero_marker = nullptr;
        bool shown = false;
        bool auto_scale = false;
    };
    std::array<chart_state, qk5140d::channel_count> chart{};
    std::array<int, qk5140d::channel_count> chart_display_class{};
    // The last 1000 readings of every class of each chart, with their keys.
    std::array<chart_history, qk5140d::channel_count> chart_series{
        chart_history(lock_in_channel_reading::chart_classes()), chart_history(lock_in_channel_reading::chart_classes())};
    // The sample interval of both charts and the record, and the count of entries to the next
    // sample.
    sample_interval sample_setting = parse_sample_interval(QStringLiteral("0.1"), qk5140d::sample_limits);
    sample_countdown chart_samples;

    // Per channel, its page's four pop-ups.
    std::array<diagram_popups, qk5140d::channel_count> popups{diagram_popups({}), diagram_popups({})};
    tool_panel_handles tool_panel;
    // The diagram's minimum height as a share of the window height, and its drag handle.
    double process_height_ratio = lock_in_diagram_height_ratio;
    panel_split_drag separator_drag;

    qint32 monitor_min_height = 103;
    // The numeric monitor panels with their list (a child of the window).
    numeric_monitor_panels *numeric_monitors = nullptr;

    // The unit menus, children of the window, per channel in button order (diagram, tool page
    // for each value); the AUX menus of the channel-A page, then the channel-B page's.
    std::array<std::array<QMenu *, 8>, qk5140d::channel_count> frequency_unit_menu{};
    std::array<std::array<QMenu *, 8>, qk5140d::channel_count> sineout_unit_menu{};
    std::array<QMenu *, 4> auxout_unit_menu{};

    // The data record writer, a child of the window, and the record button over it.
    SaveFile *record_writer = nullptr;
    std::unique_ptr<record_file_control> recording;

    friend class tst_qk5140d_window;
    friend class tst_qk5140d_live_data;
    friend class tst_qk5140d_status;
    friend class tst_qk5140d_reference;
    friend class tst_qk5140d_value_entry;
    friend class tst_qk5140d_panels;
    friend class tst_qk5140d_unit_menus;
    friend class tst_qk5140d_navigation;
    friend class tst_qk5140d_recording;
    friend class tst_qk5140d_settings;
    friend class tst_qk5140d_road;
    friend struct bench_qk5140d_window;
};

#endif
