#ifndef SCOPE_H
#define SCOPE_H

#include "channel_graph_chart.h"
#include "command_reply_matching.h"
#include "converter_chart_window.h"
#include "display_window_sinks.h"
#include "function_setup_source.h"
#include "lock_in_chart_tools.h"
#include "lock_in_numeric_monitor_tools.h"
#include "measurement_window.h"
#include "qk6160_scope_tables.h"
#include "scope_rules.h"
#include "tool_panel_handles.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>

class QCPAbstractPlottable;
class QEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;
class QTimer;
class Ui_scope;

// The four-channel oscilloscope page of the QK6160: the instrument's converter blocks drawn as
// four channels against time, with the trigger, channel and acquisition settings, cursors and
// measurement monitors in a collapsible tool column. Its settings follow the instrument's
// answers and the spectrum window's rate and length; its whole configuration is the line the
// scope set-up step writes. GUI thread only.
class scope : public converter_chart_window, public function_setup_source, public scope_data_sink
{
    Q_OBJECT
    Q_INTERFACES(scope_data_sink)

public:
    explicit scope(QWidget *parent);
    ~scope() override;

    // The whole configuration: the eleven settings the window holds as one line of set forms,
    // the slope as its list shows it. Read on the GUI thread.
    QString configure_command() const;
    // function_setup_source: configure_command.
    QString configuration_command(int channel) const override;

    // scope_data_sink: one converter block, drawn unless the window is stopped.
    void display_waveform_data(const scope_channel_buffers &channels, const scope_source_scale_row &scales) override;

signals:
    void monitor_numeric_display_signal_send(QList<qreal> values);
    void scope_configure_sync_fft_signal_send(QList<quint32> configure_list);

public slots:
    // A reported command line and its reply: each of this window's own queries in it takes its
    // answer; one left unanswered is dropped and its control shows the held setting again.
    void config_status_update_set_slot(QString command_line, QString reply);
    // The spectrum window's [rate index, length index]: taken silently when both are in range.
    void scope_configure_sync_flush_slot(QList<quint32> configure_list);

private slots:
    void on_source_value_tab_combobox_currentIndexChanged(int index);
    void on_slope_value_tab_combobox_currentIndexChanged(QString arg1);
    void on_level_value_tab_edit_editingFinished();
    void on_hystersis_value_tab_edit_editingFinished();
    void on_channel_1_tab_combobox_currentIndexChanged(int index);
    void on_channel_2_tab_combobox_currentIndexChanged(int index);
    void on_channel_3_tab_combobox_currentIndexChanged(int index);
    void on_channel_4_tab_combobox_currentIndexChanged(int index);
    void on_position_value_tab_edit_editingFinished();
    void on_sample_rate_value_combobox_currentIndexChanged(int index);
    void on_sample_length_value_combobox_currentIndexChanged(int index);

    void on_chart_run_button_clicked();
    void on_chart_single_button_clicked();
    void on_chart_vertical_zoom_button_clicked();
    void on_chart_horizontal_zoom_button_clicked();
    void on_chart_auto_zoom_button_clicked();
    void on_trigger_tab_button_clicked();
    void on_cursor_tab_button_clicked();
    void on_measure_tab_button_clicked();

    void on_new_button_clicked();
    void new_create_measure_monitor_slot(measurement_mode_enum measure_mode);
    void measure_numeric_monitor_delte_slot();
    void adc_numeric_display_slot(QList<qreal> numeric_display_list);
    void scope_chart_graph_select_slot(QCPAbstractPlottable *plottable, int data_index, QMouseEvent *event);

    void on_channel_1_checkbox_clicked();
    void on_channel_2_checkbox_clicked();
    void on_channel_3_checkbox_clicked();
    void on_channel_4_checkbox_clicked();

protected:
    // Hands the tool column handles' events to the tool panel and every other to the cursors.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Set-up, in the order the constructor runs it (scope.cpp).
    void load_style_sheet();
    void initialize_parameters();
    void initialize_chart();
    void initialize_cursor_and_mouse();
    void initialize_tool_bar();
    void connect_internal_signals();

    // Settings, answers and sync (scope_settings.cpp).
    void send_setting(qk6160_scope::setting_kind kind, const QString &value);
    void send_typed_setting(qk6160_scope::setting_kind kind, QLineEdit *edit, double held);
    void apply_answer(qk6160_scope::setting_kind kind, const QString &answer);
    // The control of a setting shows the value the window holds, without sending.
    void show_setting(qk6160_scope::setting_kind kind);
    void apply_sample_rate_index(quint16 index);
    void apply_sample_length_index(quint16 index);

    // Data entry and channels (scope_waveform.cpp).
    // Returns the samples per channel taken from the block.
    int scale_channel_samples(const scope_channel_buffers &raw, const scope_source_scale_row &scales);
    void draw_channel_graphs(int count);
    void update_measure_monitors(int count);
    void channel_checkbox_clicked(int channel);

    // Graph selection, zoom and cursors (scope_cursors.cpp).
    // The chart, its zoom buttons and the cursors, which a selection moves together.
    channel_chart_controls chart_controls();
    void set_zoom_mode(chart_range_mode mode);

    // Measurement monitors (scope_monitors.cpp).
    void layout_measure_monitors();

    // Tool pages (scope_navigation.cpp).
    void select_tool_bar_page(int page);

    // Run state (scope_acquisition.cpp).
    void apply_run_event(qk6160_scope::run_event event);
    void show_run_state(int state);

    struct scope_channel
    {
        bool enabled = true;
        quint16 source = 0;
        QVector<double> samples;
    };

    std::unique_ptr<Ui_scope> ui;
    QWidget *parent_widget = nullptr;

    quint16 trigger_source = qk6160_scope::default_trigger_source;
    quint16 trigger_slope = qk6160_scope::default_trigger_slope;
    double trigger_level = qk6160_scope::default_trigger_level;
    double trigger_hysteresis = qk6160_scope::default_trigger_hysteresis;
    std::array<scope_channel, qk6160_scope::channel_count> channels;
    double trigger_position = qk6160_scope::default_trigger_position;
    qk6160_scope_sampling sampling;

    // This window's queries not yet seen in a reported line, oldest first.
    pending_queries<qk6160_scope::setting_kind> pending_replies;

    // The chart, its four graphs (channel order), the selected one and the zoom mode.
    chart_context chart_state;
    qk6160_scope::run_state run = qk6160_scope::running;

    // The cursors (converter_chart_window's) are two time cursors and two voltage cursors; the wheel
    // timer lets their read-out follow a wheel zoom once its steps have stopped.
    QTimer *wheel_refresh_timer = nullptr;

    tool_panel_handles tool_panel;

    // The measurement list: its head carries no panel; each other node dies with its panel.
    std::unique_ptr<measure_monitor_node> monitor_head;
    measure_monitor_node *last_monitor = nullptr;

    friend class tst_scope_window;
    friend class tst_scope_settings;
    friend class tst_scope_waveform;
    friend class tst_scope_road;
    friend class tst_fft_road;
};

#endif
