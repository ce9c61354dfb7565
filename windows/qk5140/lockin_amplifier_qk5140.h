#ifndef LOCKIN_AMPLIFIER_QK5140_H
#define LOCKIN_AMPLIFIER_QK5140_H

#include "lock_in_numeric_monitor_tools.h"
#include "lock_in_setup_source.h"
#include "qk5140_parameters.h"

#include <QString>
#include <QWidget>

#include <memory>

class QEvent;
class QGraphicsDropShadowEffect;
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
class lockin_amplifier_QK5140 : public QWidget, public lock_in_setup_source
{
    Q_OBJECT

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

signals:
    void Send_Instrument_Command(QString command);
    void Send_Chart_Range_Check_Display(bool state);
    void Send_Frequencystate_Display(double frequency_value);
    void Send_Pll_State_Display(bool state);
    void Send_Gain_Overload_Display(bool state);
    void Send_Input_Overload_Display(bool state);
    void Send_Sweeper_Parameters_Update_Display(double set_value, uchar data_type);

public slots:
    // A reply text of the command exchange.
    void lcok_in_windows_object_update_slot_set(QString callback_state);
    // A command line as it was written, with the replies it drew.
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

    void on_Output_Wave_Button_clicked();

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
    void create_tool_panel_buttons();
    void create_save_file();
    void build_numeric_unit_tree();
    void load_settings_file();
    void save_settings_file();

    void toggle_wave_display();

    // Drag handle and tool panel.
    bool splitter_handle_event(QEvent *event);
    bool tool_panel_button_event(QEvent *event);
    void highlight_tool_panel_edge(bool on);
    void toggle_tool_panel();

    // Page buttons and pop-ups. The pop-ups are always taken in this order.
    enum popup_id : int { frequency_sweep_popup, sineout_sweep_popup, channel_out_popup, demodulator_popup,
                          popup_count };
    void show_page(int page);
    QWidget *popup(int which) const;
    void show_popup(int which);
    bool hide_popups_outside_cursor();
    void hide_popup_outside_cursor(int which);
    bool cursor_outside_popup(int which) const;

    std::unique_ptr<Ui_lockin_amplifier_QK5140> ui;

    qk5140_prime_amplifier_parameters prime_amplifier_parameters;
    qk5140_frequency_parameters frequency_parameters;
    qk5140_sineout_parameters sineout_parameters;
    qk5140_channel_out_parameters channel_out_parameters;
    qk5140_demodulator_parameters demodulator_parameters;

    // The drop shadow set last on a pop-up; each belongs to its pop-up.
    QGraphicsDropShadowEffect *popup_shadow = nullptr;

    QPushButton *tool_panel_collapse_button = nullptr;
    QPushButton *tool_panel_expand_button = nullptr;
    bool tool_panel_collapsed = false;
    // Share of the window height that the diagram panel takes (363 / 730 in single precision).
    double split_ratio = 0.49726027250289917;
    bool split_dragging = false;

    QToolButton *zero_marker_button = nullptr;
    bool wave_display_on = false;

    qint32 numeric_widget_min_height = 103;
    // The monitor list starts with its head, so the list is never empty.
    numeric_monitor_node numeric_monitor_head;
    numeric_monitor_node *numeric_monitor_tail = &numeric_monitor_head;

    SaveFile *save_file = nullptr;
    qint32 pending_reply_code = 0;

    friend class tst_qk5140_window;
};

#endif
