#ifndef FFT_H
#define FFT_H

#include "channel_graph_chart.h"
#include "command_reply_matching.h"
#include "converter_chart_window.h"
#include "display_window_sinks.h"
#include "fft_rules.h"
#include "qk6160_scope_tables.h"
#include "run_single_state.h"
#include "tool_panel_handles.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QCPAbstractPlottable;
class QEvent;
class QLabel;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;
class QTimer;
class Ui_fft;

// The spectrum page of the QK6160: the spectra of up to four of the instrument's scope channels,
// each on a value axis of its own over the shared frequency axis, with the channel, rate, length
// and window settings, cursors and zoom in a collapsible tool column. It has no set-up line of
// its own: the spectrum function sets the instrument up with the scope window's. GUI thread only.
class fft : public converter_chart_window, public fft_data_sink
{
    Q_OBJECT
    Q_INTERFACES(fft_data_sink)

public:
    explicit fft(QWidget *parent);
    ~fft() override;

    // fft_data_sink: one converter block, drawn unless the window is stopped; a single shot
    // stops first.
    void display_spectrum_data(const scope_channel_buffers &channels) override;

signals:
    void scope_configure_sync_osci_signal_send(QList<quint32> configure_list);

public slots:
    // A reported command line and its reply: each of this window's own rate and length queries in
    // it takes its answer; one left unanswered is dropped and its list shows the held setting again.
    void config_status_update_set_slot(QString command_line, QString reply);
    // The scope window's [rate index, length index]: taken silently when both are in range.
    void scope_configure_sync_flush_slot(QList<quint32> configure_list);

private slots:
    void scope_chart_graph_select_slot(QCPAbstractPlottable *plottable, int data_index, QMouseEvent *event);

    void on_channel_1_tab_combobox_currentIndexChanged(int index);
    void on_channel_2_tab_combobox_currentIndexChanged(int index);
    void on_channel_3_tab_combobox_currentIndexChanged(int index);
    void on_channel_4_tab_combobox_currentIndexChanged(int index);
    void on_sample_rate_value_combobox_currentIndexChanged(int index);
    void on_sample_length_value_combobox_currentIndexChanged(int index);
    void on_fft_window_combobox_currentIndexChanged(int index);
    void on_chart_run_button_clicked();
    void on_chart_single_button_clicked();
    void on_chart_vertical_zoom_button_clicked();
    void on_chart_horizontal_zoom_button_clicked();
    void on_chart_auto_zoom_button_clicked();
    void on_trigger_tab_button_clicked();
    void on_cursor_tab_button_clicked();

protected:
    // Hands the tool column handles' events to the tool panel and every other to the cursors.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Set-up, in the order the constructor runs it (fft.cpp).
    void load_style_sheet();
    void initialize_parameters();
    void initialize_spectrum_chart();   // fft_charts.cpp
    void connect_chart_events();        // fft_cursors.cpp
    void initialize_tool_bar();         // fft_navigation.cpp
    void connect_range_overload();

    // Channels, selection and zoom (fft_charts.cpp).
    // The chart, its zoom buttons and the cursors, which a selection moves together.
    channel_chart_controls chart_controls();
    void channel_combobox_changed(int channel, int index);

    // Spectra and run state (fft_spectrum.cpp).
    void draw_channel_spectra(const scope_channel_buffers &channels);
    void set_run_buttons_state(int state);

    // Rate and length (fft_settings.cpp).
    enum class acquisition_setting { sample_rate, sample_length };
    void send_setting(acquisition_setting setting, int index);
    void apply_answer(acquisition_setting setting, const QString &answer);
    // The list of a setting shows the index the window holds, without sending.
    void show_setting(acquisition_setting setting);
    void set_sample_rate_index(quint16 index);
    void set_sample_length_index(quint16 index);

    // Tool pages (fft_navigation.cpp).
    void show_tool_bar_tab(int page);

    std::unique_ptr<Ui_fft> ui;
    QWidget *parent_widget = nullptr;

    std::array<quint16, qk6160_spectrum::channel_count> channel_enabled = qk6160_spectrum::default_channel_enabled;
    int fft_window_type = qk6160_spectrum::default_window_type;
    // Rate and length: 1 GS/s and 8192 samples until the instrument or the scope window says else.
    qk6160_scope_sampling sampling;

    // This window's rate and length queries not yet seen in a reported line, oldest first.
    pending_queries<acquisition_setting> pending_replies;

    // The chart, its four graphs (channel order), the selected one and the zoom mode.
    chart_context chart_state;
    run_single::run_state run_state = run_single::running;

    // The cursors (converter_chart_window's) are two frequency cursors and two level cursors; the
    // wheel timer lets their read-out follow a wheel zoom or a newly selected graph once the steps
    // have stopped.
    QTimer *wheel_timer = nullptr;

    tool_panel_handles tool_panel;

    friend class tst_fft_window;
    friend class tst_fft_spectrum;
    friend class tst_fft_settings;
    friend class tst_fft_reference;
    friend class tst_fft_road;
};

#endif
