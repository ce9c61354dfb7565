#ifndef NEW_PID_CONTROL_WINDOW_H
#define NEW_PID_CONTROL_WINDOW_H

#include "command_reply_matching.h"
#include "display_window_sinks.h"
#include "function_setup_source.h"
#include "instrument_pid_rules.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "pid_chart_pair.h"
#include "record_file_control.h"
#include "sample_interval.h"
#include "tool_panel_handles.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
#include <memory>

class QEvent;
class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;
class SaveFile;
class Ui_new_pid_control_window;
class status_report_filter;
struct qk6160_status_record;

// The loop parameter a value reported by the QK6160 belongs to (values 4 to 7 unused).
enum pid_component_update_type : qint32 {
    update_enable = 0,
    update_rate = 1,
    update_input = 2,
    update_output = 3,
    update_kp = 8,
    update_ki = 9,
    update_kd = 10,
    update_dbw = 11,
    update_max = 12,
    update_min = 13,
    update_setp = 14,
    update_offs = 15,
    update_imax = 16,
    update_imin = 17,
};
Q_DECLARE_METATYPE(pid_component_update_type)

// The page that configures the two PID loops inside a PXIe lock-in (types 8 to 10) or a QK6160
// (type 12): per loop a diagram page over its input and output charts, and a tool panel with a
// configuration page per loop and the sample page. The loops are channel 0 and 1 in commands
// and records, "PID 1" and "PID 2" on screen. GUI thread only: the workers never call it (the
// display thread's entries come through its relay).
class new_pid_control_window : public QWidget, public function_setup_source, public instrument_pid_data_sink
{
    Q_OBJECT
    Q_INTERFACES(instrument_pid_data_sink)

public:
    // The parameters of one loop as last known to the window.
    using pid_channel_record = instrument_pid::channel_record;

    // `instrument_type` is the connected model's (connect_instrument_type: 8, 9, 10 or 12).
    new_pid_control_window(QWidget *parent, int instrument_type);
    ~new_pid_control_window() override;

    int connected_instrument_type() const { return instrument_type; }

    // The loop's whole configuration (channel 0 or 1) for the PID start of types 8 to 10; empty for
    // the QK6160 and for any other channel. Reads the records only.
    QString build_pid_configuration_command(uchar channel) const;
    // function_setup_source: the same text.
    QString configuration_command(int channel) const override;

    // instrument_pid_data_sink (new_pid_control_window_live_data.cpp): on every sample interval's
    // call, each loop that is on shows and charts its values of ring slot `slot` (types 8 to 10)
    // or of the store's QK6160 status (type 12), the QK6160's reported settings are compared, and
    // the record takes the sample; the four overload checks run on every call.
    void update_display_from_packet(int slot) override;
    // Type 12: each loop setting the status reports is taken on its third differing report in a
    // row (per loop and setting, counted program-wide) and shown as a reply would be.
    void apply_instrument_status(const qk6160_status_record &status);
    // Tests: the report counts and the charts' key counters start again from 0.
    static void reset_report_counts();
    static void reset_chart_keys();

    // The data record (new_pid_control_window_recording.cpp). While recording, one line of the
    // values the display step has just shown, when at least one loop is on; nothing otherwise.
    void record_pid_line(double input_1, double output_1, double input_2, double output_2, bool enabled_1,
                         bool enabled_2);
    bool is_recording() const { return record_control->is_recording(); }
    // Seams for tests: the save dialog and the notice of a file that cannot be written.
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

signals:
    void Send_Instrument_Command(QString command);
    void Send_Chart_Range_Check_Display(bool state, QLabel *label);
    // Declared for the shell's connection to the PXIe window; never emitted.
    void Send_Lockin_Parameters_Update_Display(double set_value, uchar data_type);
    void send_compent_display_signal(QVariantList value_list, pid_component_update_type update_type,
                                     uchar channel);

public slots:
    // The answers to the window's queries, with the command line they answer.
    void pid_callback_display_process(QString command_line, QString reply);

private slots:
    void chart_range_overload_state_display(bool state, QLabel *label_obejct);
    void pid_component_display_slot(QVariantList value_list, pid_component_update_type update_type,
                                    uchar channel);

    // The loops' settings (new_pid_control_window_commands.cpp): each finished entry is read in
    // the unit kind its record gives and sent at once; a refused entry shows the record's value
    // again and sends nothing. Return only takes the focus away; the focus loss sends, also for
    // an unchanged field.
    void on_set_point_value_editingFinished();
    void on_p_value_editingFinished();
    void on_i_value_editingFinished();
    void on_d_value_editingFinished();
    void on_pid_filter_value_editingFinished();
    void on_up_limit_range_value_editingFinished();
    void on_down_limit_range_value_editingFinished();
    void on_pid_center_value_editingFinished();
    void on_pid_up_limit_integral_value_editingFinished();
    void on_pid_down_limit_integral_value_editingFinished();
    void on_pid_input_source_combox_currentIndexChanged(const QString &text);
    void on_output_source_combox_currentIndexChanged(const QString &text);
    void on_pid_sample_interval_value_combox_currentIndexChanged(int index);
    void on_pid_output_switch_button_clicked();
    void on_set_point_value_tab_editingFinished();
    void on_p_value_tab_editingFinished();
    void on_i_value_tab_editingFinished();
    void on_d_value_tab_editingFinished();
    void on_pid_filter_value_tab_editingFinished();
    void on_up_limit_range_value_tab_editingFinished();
    void on_down_limit_range_value_tab_editingFinished();
    void on_pid_center_value_tab_editingFinished();
    void on_pid_up_limit_integral_value_tab_editingFinished();
    void on_pid_down_limit_integral_value_tab_editingFinished();
    void on_pid_input_source_combox_tab_currentIndexChanged(const QString &text);
    void on_output_source_combox_tab_currentIndexChanged(const QString &text);
    void on_pid_sample_interval_value_combox_tab_currentIndexChanged(int index);
    void on_pid_output_switch_button_tab_clicked();
    void on_set_point_value_2_editingFinished();
    void on_p_value_2_editingFinished();
    void on_i_value_2_editingFinished();
    void on_d_value_2_editingFinished();
    void on_pid_filter_value_2_editingFinished();
    void on_up_limit_range_value_2_editingFinished();
    void on_down_limit_range_value_2_editingFinished();
    void on_pid_center_value_2_editingFinished();
    void on_pid_up_limit_integral_value_2_editingFinished();
    void on_pid_down_limit_integral_value_2_editingFinished();
    void on_pid_input_source_combox_2_currentIndexChanged(const QString &text);
    void on_output_source_combox_2_currentIndexChanged(const QString &text);
    void on_pid_sample_interval_value_combox_2_currentIndexChanged(int index);
    void on_pid_output_switch_button_2_clicked();
    void on_set_point_value_tab_2_editingFinished();
    void on_p_value_tab_2_editingFinished();
    void on_i_value_tab_2_editingFinished();
    void on_d_value_tab_2_editingFinished();
    void on_pid_filter_value_tab_2_editingFinished();
    void on_up_limit_range_value_tab_2_editingFinished();
    void on_down_limit_range_value_tab_2_editingFinished();
    void on_pid_center_value_tab_2_editingFinished();
    void on_pid_up_limit_integral_value_tab_2_editingFinished();
    void on_pid_down_limit_integral_value_tab_2_editingFinished();
    void on_pid_input_source_combox_tab_2_currentIndexChanged(const QString &text);
    void on_output_source_combox_tab_2_currentIndexChanged(const QString &text);
    void on_pid_sample_interval_value_combox_tab_2_currentIndexChanged(int index);
    void on_pid_output_switch_button_tab_2_clicked();

    // Tool pages (new_pid_control_window_navigation.cpp).
    void on_pid_configure_button_clicked();
    void on_pid_sample_button_clicked();

    // Seconds per kept sample: Return only takes the focus away, the focus loss takes the text.
    void on_sample_rate_value_editingFinished();
    // Starts recording into a file the operator chooses, or stops.
    void on_save_file_button_clicked();

    // Charts (new_pid_control_window_charts.cpp): manual zoom or automatic range per chart; a
    // press on a chart posts a press at the window's centre.
    void on_vertical_button_channel_1_input_clicked();
    void on_vertical_button_channel_1_output_clicked();
    void on_vertical_button_channel_2_input_clicked();
    void on_vertical_button_channel_2_output_clicked();
    void on_auto_button_channel_1_input_clicked();
    void on_auto_button_channel_1_output_clicked();
    void on_auto_button_channel_2_input_clicked();
    void on_auto_button_channel_2_output_clicked();
    void pid_chart_mouse_press_handle(QMouseEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum tool_page : int { configure_page = 0, sample_page = 1 };

    // Construction, in order.
    void setup_window();
    void connect_window_signals();
    void apply_window_style();
    void add_symbol_shadows(int channel);
    void fill_source_combos(int channel);
    void setup_pid_charts();
    void setup_tool_buttons();
    void watch_separators();
    void create_record_file();
    void check_chart_ranges();

    // Settings (new_pid_control_window_settings.cpp): both loops in the "PID" group of
    // "PXIE.ini", read at construction and written when the window goes; nothing is sent.
    void load_pid_settings();
    void save_pid_settings();
    QString pid_settings_text() const;
    // A restored settings text into the records and both pages; an empty or unusable text gives
    // the defaults.
    void apply_pid_settings(const QString &text);
    void apply_default_pid_settings();

    // Navigation (new_pid_control_window_navigation.cpp).
    void show_tool_page(int page);
    // The separator below a page's diagram: true when the event is the drag's.
    bool drag_diagram_separator(QEvent *event, QWidget *container, int page);
    void apply_diagram_heights();

    // Commands (new_pid_control_window_commands.cpp).
    void finish_all_entries_on_leaving();
    void take_field_entry(QLineEdit *field, int channel, int key);
    void send_input_source(const QString &name, int channel);
    void send_output_source(const QString &name, int channel);
    void send_output_switch(int channel);
    void send_pid_command(const QString &value, int channel, int key);
    void send_pid_keyword_command(const QString &value, int channel, int key);
    void send_pid_field_command(const QString &value, int channel, int key);

    // Reported values (new_pid_control_window_replies.cpp): each display stores the value in the
    // loop's record, ends its wait for a report and shows it on both pages without sending.
    struct channel_view;
    channel_view view_of(int channel) const;
    void show_reported_value(int readback, const QString &text);
    // The display of a key's reported value; nothing for a key without one.
    void component_display(int key, const QString &text, uchar channel);
    void enable_component_display(const QString &text, uchar channel);
    void input_source_component_display(const QString &text, uchar channel);
    void output_source_component_display(const QString &text, uchar channel);
    void sample_interval_component_display(const QString &text, uchar channel);
    // A reported real of a numeric key (5 to 14), stored and shown in the key's own kind.
    void number_component_display(const QString &text, uchar channel, int key);
    void output_switch_state_display(bool on, QLabel *connector, QToolButton *switch_button,
                                     QPushButton *page_button);
    void set_point_text_display(double value, pid_channel_record &record, QLineEdit *channel_field,
                                QLineEdit *page_field);
    void input_value_display(double value, int input_index, uchar channel);
    void output_value_display(double value, quint16 output_code, uchar channel);
    void input_chart_axis_display(int input_index, int type, QCustomPlot *chart);
    void output_chart_axis_display(quint16 output_code, int type, QCustomPlot *chart);

    // Live data (new_pid_control_window_live_data.cpp).
    void take_sample(int slot);
    instrument_pid::loop_values loop_values_of(int channel, int slot, const qk6160_status_record *status) const;
    void record_sample(const std::array<instrument_pid::loop_values, 2> &values, const std::array<bool, 2> &sampled);
    static status_report_filter &report_filter();

    // Charts (new_pid_control_window_charts.cpp). The keys of a channel's points run on across
    // windows: one counter per channel for the program.
    static std::array<double, 2> &chart_next_key();
    void append_chart_point(int channel, const instrument_pid::loop_values &values);
    void set_chart_auto_range(int channel, pid_chart_pair::chart_side side, bool automatic);

    std::unique_ptr<Ui_new_pid_control_window> ui;
    int instrument_type;
    std::array<pid_channel_record, 2> channel_records{};
    tool_panel_handles tool_panel;
    panel_split_drag separator_drag;
    std::array<double, 2> diagram_height_ratio{lock_in_diagram_height_ratio, lock_in_diagram_height_ratio};
    sample_interval sample_setting;
    sample_countdown sample_pacing;
    SaveFile *record_file = nullptr;
    // The record button, the chosen file and the lines not yet written.
    std::unique_ptr<record_file_control> record_control;
    // The read-back ids of the "*PID?" queries sent and not yet answered (types 8 to 10).
    pending_queries<int> pid_readback_queue;
    // Each channel's input and output charts.
    std::array<pid_chart_pair, 2> chart_pairs;

    friend class tst_instrument_pid_window;
    friend class tst_instrument_pid_commands;
    friend class tst_instrument_pid_replies;
    friend class tst_instrument_pid_live_data;
    friend class tst_instrument_pid_road;
    friend class tst_instrument_pid_settings;
    friend class tst_instrument_pid_record;
};

#endif
