#ifndef LOCKIN_AMPLIFIER_QK5230_H
#define LOCKIN_AMPLIFIER_QK5230_H

#include "display_window_sinks.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_setup_source.h"
#include "qk5230_live_data.h"
#include "qk5230_parameters.h"
#include "record_file_control.h"
#include "tool_panel_handles.h"

#include <QString>
#include <QWidget>

#include <memory>

class QCPGraph;
class QEvent;
class QGraphicsDropShadowEffect;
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

    // Page buttons, drag handle, tool panel and the channel-output pop-up.
    lock_in_page_row page_row() const;
    void show_page(int page);
    diagram_window_frame diagram_frame();

    // Chart: the class's axis and stored history; R, X and Y follow the sensitivity.
    void set_chart_range_by_sensitivity(qint32 sensitivity, qint32 input_source);
    void refresh_chart_value_range();
    void set_zoom_mode(bool automatic);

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

    SaveFile *save_file = nullptr;
    // The record button over the record file (each row written at once).
    std::unique_ptr<record_file_control> recording;

    friend class tst_qk5230_window;
};

#endif
