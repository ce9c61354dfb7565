#ifndef PID_CONTROL_WINDOW_H
#define PID_CONTROL_WINDOW_H

#include "display_window_sinks.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "panel_geometry.h"
#include "pid_chart_pair.h"
#include "pid_control_rules.h"
#include "record_file_control.h"
#include "sample_interval.h"
#include "tool_panel_handles.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class SaveFile;
class QCustomPlot;
class QEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QShowEvent;
class QResizeEvent;
class Ui_PID_Control_Window;

// The PC-side PID page of the lock-ins of types 1 to 3 and 5 to 7: two channels, each reading one
// measured quantity and driving one instrument output, every parameter typed in two copies (the
// channel's diagram and the tool area's list). GUI thread.
class PID_Control_Window : public QWidget, public pid_data_sink
{
    Q_OBJECT
    Q_INTERFACES(pid_data_sink)

public:
    // `instrument_type` is the connected model's (connect_instrument_type).
    PID_Control_Window(QWidget *parent, int instrument_type);
    ~PID_Control_Window() override;

    int connected_instrument_type() const { return instrument_type; }
    const pid_control::pid_channel_record &channel_record(int channel) const;

    // The value of `input` at ring slot `slot` of the data store (0.0 without a store, for a slot
    // outside the ring or an input outside 0 .. 53).
    static double read_input_value(int slot, int input);

    // pid_data_sink, called on the GUI thread by the display thread's relay: on every sample
    // period's call each channel that is on runs once on ring slot `slot`; the commands of one
    // call leave as one text ("FREQ?" appended on every call of types 5 to 10).
    void run_pid_step_from_packet(int slot) override;

    // The record file's dialog and failure notice (tests replace them).
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

    // The four values 'g' 6 joined by ",": channel 1 input and output, channel 2 input and output.
    static QString pid_record_line(double input_1, double output_1, double input_2, double output_2);

signals:
    void Send_Instrument_Command(QString command);
    void Send_Lockin_Parameters_Update_Display(double set_value, uchar data_type);
    void Send_Chart_Range_Check_Display(bool state, QLabel *text_label);
    void Send_PID_Error_Display(QString pid_last_error, QString pid_current_error, QString pid_sigma_error,
                                uchar pid_channel);

private slots:
    // Tool pages (pid_control_window_navigation.cpp).
    void on_Configure_Button_clicked();
    void on_Sample_Button_clicked();

    // The loop (pid_control_window_loop.cpp): a channel switched on clears its errors and sends
    // its output's mode command; switched off it sends nothing.
    void on_pid_switch_button_channel_1_output_clicked();
    void on_pid_switch_button_tab_channel_1_output_clicked();
    void on_pid_switch_button_channel_2_output_clicked();
    void on_pid_switch_button_tab_channel_2_output_clicked();
    // The sample period: one loop run in every (period / 0.1 s) calls, held to a day.
    void on_Sample_Rate_Value_editingFinished();
    // Starts recording into a chosen file (its header carries the sample period as shown) or
    // stops it.
    void on_SaveFile_Button_clicked();

    // Charts (pid_control_window_charts.cpp): manual zoom or automatic range per chart; a press
    // on a chart posts a press at the window's centre.
    void on_vertical_button_channel_1_input_clicked();
    void on_vertical_button_channel_1_output_clicked();
    void on_vertical_button_channel_2_input_clicked();
    void on_vertical_button_channel_2_output_clicked();
    void on_auto_button_channel_1_input_clicked();
    void on_auto_button_channel_1_output_clicked();
    void on_auto_button_channel_2_input_clicked();
    void on_auto_button_channel_2_output_clicked();
    void chart_mouse_press_handle(QMouseEvent *event);

    // Chart overload labels and the error read-outs.
    void chart_range_overload_state_display(bool state, QLabel *label_obejct);
    void pid_error_display(QString pid_last_error, QString pid_current_error, QString pid_sigma_error,
                           uchar pid_channel);

    // Parameter entry (pid_control_window_entry.cpp): Return only takes the focus away; the
    // focus loss reads the text, holds it to the channel's range and shows it in both copies.
    void on_set_point_value_channel_1_editingFinished();
    void on_set_point_value_tab_channel_1_editingFinished();
    void on_p_value_channel_1_editingFinished();
    void on_p_value_tab_channel_1_editingFinished();
    void on_i_value_channel_1_editingFinished();
    void on_i_value_tab_channel_1_editingFinished();
    void on_d_value_channel_1_editingFinished();
    void on_d_value_tab_channel_1_editingFinished();
    void on_up_limit_value_channel_1_editingFinished();
    void on_up_limit_value_tab_channel_1_editingFinished();
    void on_dn_limit_value_channel_1_editingFinished();
    void on_dn_limit_value_tab_channel_1_editingFinished();
    void on_pid_offset_value_channel_1_editingFinished();
    void on_pid_offset_value_tab_channel_1_editingFinished();
    void on_set_point_value_channel_2_editingFinished();
    void on_set_point_value_tab_channel_2_editingFinished();
    void on_p_value_channel_2_editingFinished();
    void on_p_value_tab_channel_2_editingFinished();
    void on_i_value_channel_2_editingFinished();
    void on_i_value_tab_channel_2_editingFinished();
    void on_d_value_channel_2_editingFinished();
    void on_d_value_tab_channel_2_editingFinished();
    void on_up_limit_value_channel_2_editingFinished();
    void on_up_limit_value_tab_channel_2_editingFinished();
    void on_dn_limit_value_channel_2_editingFinished();
    void on_dn_limit_value_tab_channel_2_editingFinished();
    void on_pid_offset_value_channel_2_editingFinished();
    void on_pid_offset_value_tab_channel_2_editingFinished();

    // Sources (pid_control_window_sources.cpp): the channel takes the named source, its fields
    // are held to the new range, its errors cleared and the twin list follows silently. No
    // command is sent.
    void on_pid_inputsource_combox_channel_1_input_currentIndexChanged(QString text);
    void on_pid_inputsource_combox_tab_channel_1_input_currentIndexChanged(QString text);
    void on_pid_inputsource_combox_channel_2_input_currentIndexChanged(QString text);
    void on_pid_inputsource_combox_tab_channel_2_input_currentIndexChanged(QString text);
    void on_select_combox_channel_1_output_currentIndexChanged(QString text);
    void on_select_combox_tab_channel_1_output_currentIndexChanged(QString text);
    void on_select_combox_channel_2_output_currentIndexChanged(QString text);
    void on_select_combox_tab_channel_2_output_currentIndexChanged(QString text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum field : int { set_point_field, p_field, i_field, d_field, up_limit_field, dn_limit_field, offset_field };
    static constexpr int field_count = 7;
    // The widgets of one channel: each field and list in its diagram copy [0] and list copy [1].
    struct channel_view
    {
        std::array<std::array<QLineEdit *, 2>, field_count> fields;
        std::array<QComboBox *, 2> inputs;
        std::array<QComboBox *, 2> outputs;
        QCustomPlot *input_chart;
        QCustomPlot *output_chart;
    };

    // Assembly, in the order the constructor runs it (pid_control_window.cpp).
    void ui_init();
    void internal_connections_init();
    void style_init();
    void add_shadows();
    void charts_init();
    void tool_bar_init();
    void tool_area_handles_init();
    void drag_bar_filters_install();
    void record_writer_create();
    void pid_settings_load();
    void check_chart_ranges();
    void pid_settings_save();
    // Shows and stores a settings text's values (an empty or unusable text gives the defaults); no
    // command is sent.
    void pid_settings_restore(const QString &text);
    QString pid_settings_text() const;

    // Tool pages (pid_control_window_navigation.cpp).
    void show_tool_page(int page);

    // The loop (pid_control_window_loop.cpp).
    bool run_channel(int channel, int slot, QString &command);
    void toggle_channel(int channel);
    void show_output_switch_state(int channel, bool on);
    void pid_error_texts_send(int channel);

    // Charts (pid_control_window_charts.cpp).
    void chart_data_update(int channel, double x, double y);
    void set_chart_auto_range(int channel, pid_chart_pair::chart_side side, bool automatic);

    // Sources (pid_control_window_sources.cpp).
    void fill_channel_1_source_combos();
    void fill_channel_2_source_combos();
    void take_input_source(int channel, const QString &text, int copy);
    void take_output_source(int channel, const QString &text, int copy);
    void set_input_chart_axis(int input, QCustomPlot *chart);
    void set_output_chart_axis(int code, QCustomPlot *chart);

    // Entry (pid_control_window_entry.cpp).
    channel_view view_of(int channel) const;
    pid_control::pid_channel_record &record_of(int channel);
    pid_control::value_range field_range(int channel, field which) const;
    static double &field_value(pid_control::pid_channel_record &record, field which);
    // Holds `value` to the field's range, shows it in both copies and stores it.
    void apply_field(int channel, field which, double value);
    void finish_field_entry(int channel, field which, int copy);
    void apply_defaults();

    std::unique_ptr<Ui_PID_Control_Window> ui;
    int instrument_type;
    pid_control::pid_channel_record channel_record_1;
    pid_control::pid_channel_record channel_record_2;
    tool_panel_handles tool_panel;
    panel_split_drag split_drag;
    sample_interval sample_period{0.1f, 1, QStringLiteral("0.100")};
    sample_countdown step_countdown;
    // Each channel's charts and the key its next step's input point takes.
    std::array<pid_chart_pair, 2> chart_pairs;
    std::array<double, 2> key_counters{0, 0};
    // The record file; a step in which a channel ran adds one line, a channel that did not run
    // giving its last values (0 before its first run).
    SaveFile *record_writer = nullptr;
    std::unique_ptr<record_file_control> record_file;
    std::array<double, 2> last_inputs{0, 0};
    std::array<double, 2> last_outputs{0, 0};
    std::array<double, 2> panel_height_ratio{lock_in_diagram_height_ratio, lock_in_diagram_height_ratio};

    friend class tst_pid_control_window;
    friend class tst_pid_control_loop;
    friend class tst_pid_control_settings;
    friend class tst_pid_control_record;
    friend class tst_pid_control_road;
};

#endif
