#ifndef SWEEPER_WINDOW_H
#define SWEEPER_WINDOW_H

#include "command_reply_matching.h"
#include "display_window_sinks.h"
#include "lock_in_chart_tools.h"
#include "record_file_control.h"
#include "sweeper_commands.h"
#include "sweeper_display_classes.h"
#include "sweeper_dwell_publisher.h"
#include "sweeper_rules.h"
#include "tool_panel_handles.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QResizeEvent;
class QCPGraph;
class QCustomPlot;
class QModelIndex;
class QMouseEvent;
class QStringListModel;
class SaveFile;
class QToolButton;
class Ui_sweeper_window;

// The sweeper page of the lock-ins with a sweeper (types 1 to 3, 5 to 10 and 12): the swept
// parameter with its start, stop and step, held to the model's limits, the step time, the filter
// panels of the model and two tool pages in a collapsible tool column. It publishes its run mode
// and dwell into the communication thread's dwell state. GUI thread.
class sweeper_window : public QWidget, public sweeper_data_sink, public sweeper_dwell_publisher
{
    Q_OBJECT
    Q_INTERFACES(sweeper_data_sink)

public:
    // `instrument_type` is the connected model's (connect_instrument_type); `flag` is kept and
    // read by nothing.
    sweeper_window(QWidget *parent, int instrument_type, quint8 flag);
    ~sweeper_window() override;

    int connected_instrument_type() const { return instrument_type; }
    quint8 sweeper_flag() const { return flag; }

    // sweeper_data_sink, called on the GUI thread by the display thread's relay.
    void poll_output_levels(quint8 input_overload) override;
    void update_input_state(quint8 input_overload) override;
    void check_chart_ranges() override;
    void sweep_data_arrival_step(int slot) override;

    // Adds the point of ring slot `slot` of the store's value blocks at swept value `x` to the
    // newest pass: a point on each chart for its display class, the model's columns in the
    // pass's record. Nothing for a slot outside the ring.
    void record_sweep_point(double x, const double *value_blocks, int slot);

    // The save dialog and the notice of a file that could not be written (tests replace them).
    void set_record_file_chooser(record_file_control::file_chooser chooser);
    void set_record_failure_notice(record_file_control::failure_notice notice);

    // The clock whose date and time a new pass's history row shows.
    void set_history_clock(std::function<QDateTime()> clock);

    // sweeper_dwell_publisher
    void set_sweeper_dwell_state(sweeper_dwell_state *state) override;

signals:
    void Send_Instrument_Command(QString command);
    void Send_Lockin_Parameters_Update_Display(double set_value, uchar data_type);
    void Send_Chart_Range_Check_Display(bool state, QLabel *text_label);
    void Send_Chart_Flush_Vale_Display(double intput_value, QCustomPlot *chart);
    void Send_Flush_Run_Mode_Display(int index);
    void Send_Flush_Step_Time_Display(double intput_value, double intput_unit);
    void Send_Sweeper_New_Chart_Create();
    void send_chart_intput_state_signal(bool state);
    void send_chart_display_signal();

private slots:
    // Range entry (sweeper_window_range_entry.cpp): the typed number is taken in the unit the
    // field's button shows, held to the model's limits and shown again in the unit it fits.
    // Return only takes the focus away; the focus loss applies the entry once.
    void on_sweeper_start_value_edit_editingFinished();
    void on_sweeper_stop_value_edit_editingFinished();
    void on_sweeper_step_value_edit_editingFinished();
    void on_sweeper_step_time_value_edit_editingFinished();
    void on_sweeper_step_percent_value_edit_editingFinished();
    void on_sweeper_step_type_combox_currentIndexChanged(int index);
    void on_sweeper_parameters_combox_currentIndexChanged(QString arg1);
    void sweeper_frequency_menu_configure_handle(QAction *active);
    void sweeper_voltage_menu_configure_handle(QAction *active);
    void sweeper_time_menu_configure_handle(QAction *active);
    // Shows a step time the engine has set.
    void sweeper_step_time_display(double intput_value, double intput_unit);
    void sweeper_run_mode_display_current_changed(int index);

    // Tool pages (sweeper_window_navigation.cpp).
    void on_sweeper_configure_tool_button_clicked();
    void on_sweeper_save_tool_button_clicked();

    // Charts (sweeper_window_charts.cpp).
    void sweeper_new_sweeper_graph_create();
    void sweeper_chart_display_slot();
    void sweeper_chart_class_value_display_handle(double intput_value, QCustomPlot *chart);
    void chart_range_overload_state_display(bool state, QLabel *text_label);
    void sweeper_chart_intput_state_display_slot(bool set_value);
    void on_sweeper_chart_display_class_currentIndexChanged(QString arg1);
    void on_sweeper_chart_2_display_class_currentIndexChanged(QString arg1);
    void on_coordinate_mode_combox_currentIndexChanged(int index);
    void on_sweeper_chart_vertical_button_clicked();
    void on_sweeper_chart_horizontal_button_clicked();
    void on_sweeper_chart_auto_button_clicked();
    void on_sweeper_chart_2_vertical_button_clicked();
    void on_sweeper_chart_2_horizontal_button_clicked();
    void on_sweeper_chart_2_auto_button_clicked();
    void on_dual_chart_button_clicked();
    // Posts a left press at the window's middle.
    void sweeper_chart_mouse_press_handle(QMouseEvent *event);

    // History (sweeper_window_history.cpp): one row per kept pass, oldest first.
    void on_history_list_clicked(QModelIndex index);
    void on_history_clear_button_clicked();
    void on_history_clear_all_button_clicked();

    // Saving (sweeper_window_saving.cpp): the chosen pass, or every pass, one file each.
    void on_sample_save_file_button_clicked();

    // Run buttons (sweeper_window_engine.cpp).
    void on_sweeper_singal_button_clicked();
    void on_sweeper_loop_button_clicked();
    void on_sweeper_stop_button_clicked();

    // The filter settings (sweeper_window_filters.cpp): each control sends its setting with the
    // query that reads it back; only the answer stores the setting.
    void on_bw_mode_combox_currentIndexChanged(int index);
    void on_high_freuqncy_time_constant_combox_currentIndexChanged(int index);
    void on_low_freuqncy_time_constant_combox_currentIndexChanged(int index);
    void on_high_freuqncy_filter_combox_currentIndexChanged(int index);
    void on_low_freuqncy_filter_combox_currentIndexChanged(int index);
    void on_Sync_Combox_Tab_currentIndexChanged(int index);
    void on_pxie_time_constant_value_editingFinished();
    // The time-constant unit menu of the PXIe models and the QK6160.
    void sweeper_time_constant_menu_configure_handle(QAction *active);

    // The model window's pushes and the answers to the window's queries.
    void function_callback_data_display_update(double set_value, uchar data_type);
    void sweeper_flush_configure_display_handle(QString command_line, QString reply);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum range_field : int { start_field = 0, stop_field = 1, step_field = 2 };
    struct filter_setting
    {
        sweeper::unit_value time_constant{100, 0.001};
        int time_constant_index = 22;
        int slope_index = 3;
        bool sync_filter = false;
    };

    // Set-up, in the order the constructor runs it.
    void load_window_style_sheet();
    void setup_range_menus();
    void setup_filter_panels();
    void setup_tool_bar();
    void apply_initial_settings();

    // Range entry (sweeper_window_range_entry.cpp).
    QLineEdit *range_edit(range_field field) const;
    QPushButton *range_unit_button(range_field field) const;
    sweeper::unit_value stored_range_value(range_field field) const;
    void store_range_value(range_field field, const sweeper::unit_value &value);
    sweeper::unit_value normalized_range_value(double mantissa, double unit) const;
    void show_range_field(range_field field);
    void enter_range_value(range_field field);
    void show_step_time();
    void set_step_time(const sweeper::unit_value &value);
    void show_step_type_widgets(int step_type);
    void attach_unit_menus(bool voltage);
    void set_chart_key_unit(const QString &unit);
    void refresh_parameter_kind();

    // Charts (sweeper_window_charts.cpp). Each chart draws every pass as one graph, the newest
    // in blue; each pass keeps its readings in a sample record for re-plotting and saving.
    struct chart_view_state
    {
        QCustomPlot *chart = nullptr;
        QLabel *overload_label = nullptr;
        QLabel *value_label = nullptr;
        QList<QAbstractButton *> zoom_buttons;
        QVector<QCPGraph *> graphs;  // one per pass, oldest first
        QToolButton *zero_marker = nullptr;
        bool auto_range = false;
        int display_class = 0;
        int log_scale = 0;
    };
    struct sweep_sample_record
    {
        std::array<QVector<double>, sweeper::record_column_count> columns;
        int point_count = 0;
    };
    void setup_chart(chart_view_state &state, const QColor &colour, const QColor &band);
    void connect_internal_signals();
    void apply_dual_chart();
    void apply_coordinate_mode(chart_view_state &state);
    void set_zoom_mode(chart_view_state &state, quint32 mode);
    void take_first_display_classes();
    void refresh_chart_for_class(chart_view_state &state);
    void auto_range_chart(chart_view_state &state);
    // The newest graph, or the one before it while the newest has no point.
    int range_start_graph(const chart_view_state &state) const;
    chart_view_state &state_of(const QCustomPlot *chart);

    // History (sweeper_window_history.cpp).
    void setup_history();
    void append_history_entry(const QString &text);
    // Removes pass `pass` (row, graphs and record); the passes after it move up one.
    void remove_pass(int pass);
    bool is_running_pass(int pass) const;
    void hide_range_overload_tips();

    // Saving (sweeper_window_saving.cpp).
    // Begins a save by asking for the file (false when the operator cancels), or ends it.
    bool set_saving_state(bool saving);
    // One pass: its history text, the title line and a line per point; false when the file did
    // not take every line.
    bool write_sweep_file(const QString &history_text, int pass, const QString &file_name);

    // The dwell state follows the run mode and dwell_ms.
    void publish_dwell();

    // Engine (sweeper_window_engine.cpp).
    void sweeper_run_mode_handle();
    void start_run_mode(int mode, quint32 least_dwell_ms);
    // The step rule: the next value, or the restart of a loop, its setting appended to
    // `pending` with ";"; false when a single sweep has ended.
    bool advance_sweep_step(QString &pending);
    void emit_parameter_update(double value, int kind);
    // The time constant and step time for reference frequency x; the time-constant command when
    // the choice changed, else empty.
    QString automatic_bandwidth(double x);
    void set_engine_step_time(double seconds);
    void send_command(const QString &command);
    void send_step_setting(const QString &command);

    // Filter commands and answers (sweeper_window_filters.cpp).
    sweeper::sweep_channel sweep_channel() const;
    // The setting with its read-back query, the query kept for its answer.
    QString filter_setting_command(sweeper::filter_kind kind, sweeper::sweep_channel channel, const QString &value);
    void send_time_constant_seconds(const sweeper::unit_value &time_constant);
    // The sweep channel's sync query, kept for its answer; empty on the QK6160.
    QString sync_query_text();
    void apply_reply(int reply, const QString &answer);
    // A time constant, slope or sync answer, stored and passed on as `code`; false when refused.
    bool apply_filter_reply(int reply, sweeper::sweep_channel channel, quint8 code, const QString &answer);
    // Stores a time constant (seconds on the PXIe models and the QK6160, else a list index),
    // slope or sync of `channel`; false when the value is refused.
    bool store_time_constant(sweeper::sweep_channel channel, double value);
    bool store_slope(sweeper::sweep_channel channel, double value);
    void store_sync(sweeper::sweep_channel channel, bool on);
    // The stored filter settings of `channel` in the filter controls, silently.
    void show_filter_settings(sweeper::sweep_channel channel);
    void set_manual_widgets_enabled(bool enabled);

    // Tool pages (sweeper_window_navigation.cpp).
    void show_tool_page(int page, const page_button_row &row, const page_button_palette &palette);

    std::unique_ptr<Ui_sweeper_window> ui;
    int instrument_type;
    quint8 flag;

    sweeper::sweep_range range;
    sweeper::unit_value step_time = sweeper::initial_step_time;
    quint32 dwell_ms = sweeper::dwell_milliseconds(sweeper::initial_step_time);
    int run_mode = 0;
    int sweep_kind = 0;
    int percent_step = 0;
    int bandwidth_mode = 1;
    std::array<filter_setting, 2> filter_settings;
    std::array<double, 2> output_level_min{sweeper::default_output_level_min, sweeper::default_output_level_min};
    std::array<double, 2> output_level_max{sweeper::default_output_level_max, sweeper::default_output_level_max};

    std::array<QMenu *, 3> frequency_menus{};
    std::array<QMenu *, 3> voltage_menus{};
    QMenu *step_time_menu = nullptr;
    QMenu *time_constant_menu = nullptr;

    std::array<chart_view_state, 2> chart_states;
    std::vector<std::unique_ptr<sweep_sample_record>> sample_records;  // one per pass, oldest first
    bool dual_chart = false;
    int sweep_counter = 0;
    QStringListModel *history_model = nullptr;
    QString save_path = QStringLiteral("KVA_Data_Record");
    bool sample_saving = false;
    SaveFile *record_file = nullptr;
    record_file_control::file_chooser choose_file;
    record_file_control::failure_notice notify_failure;
    std::function<QDateTime()> history_clock = [] { return QDateTime::currentDateTime(); };

    tool_panel_handles tool_panel;
    sweeper_dwell_state *dwell_state = nullptr;

    // The answers the window waits for, each kept with its query.
    pending_queries<int> expected_replies;
    QString last_automatic_time_constant;
    quint16 limit_poll_countdown = 10;
    // Nothing before the first display pass.
    std::optional<quint8> last_input_state;

    friend class tst_sweeper_window;
    friend class tst_sweeper_charts;
    friend class tst_sweeper_history;
    friend class tst_sweeper_saving;
    friend class tst_sweeper_engine;
    friend class tst_sweeper_road;
    friend class tst_sweeper_stress;
};

#endif
