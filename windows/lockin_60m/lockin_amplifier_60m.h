#ifndef LOCKIN_AMPLIFIER_60M_H
#define LOCKIN_AMPLIFIER_60M_H

#include "lock_in_panel_navigation.h"
#include "lock_in_setup_source.h"
#include "lockin_60m_display_options.h"
#include "lockin_60m_parameters.h"
#include "tool_panel_handles.h"

#include <QString>
#include <QWidget>

#include <memory>

class QEvent;
class QGraphicsDropShadowEffect;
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
class Lockin_Amplifier_60M : public QWidget, public lock_in_setup_source
{
    Q_OBJECT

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

    // Navigation: the pop-ups, always taken in this order.
    enum popup_id : int { frequency_sweep_popup, sineout_sweep_popup, channel_out_popup, demodulator_popup };
    lock_in_page_row page_row() const;
    void show_page(int page);
    bool separator_event(QEvent *event);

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

    qint32 numeric_area_height = 103;
    // The numeric monitor panels with their list (a child of the window).
    numeric_monitor_panels *numeric_monitors = nullptr;

    friend class tst_lockin_60m_window;
};

#endif
