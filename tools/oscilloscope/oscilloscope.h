#ifndef OSCILLOSCOPE_H
#define OSCILLOSCOPE_H

#include "chart_cursor_block.h"
#include "display_window_sinks.h"
#include "function_setup_source.h"
#include "lock_in_numeric_monitor_tools.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "measurement_window.h"
#include "oscilloscope_rules.h"
#include "tool_panel_handles.h"

#include <QGraphicsDropShadowEffect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class QAction;
class QCPGraph;
class QEvent;
class QMenu;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;
class QTimer;
class QToolButton;
class Ui_Oscilloscope;

// The waveform page of the QK6140, QK6150 and QK6151 and of the PXIe lock-ins: a chart of the
// instrument's sample blocks, triggered in the window, with its sampling and trigger settings
// and cursors in a collapsible tool column and measurement monitors below a draggable divider.
// It hands the link its sampling set-up line when the oscilloscope function is entered, and
// takes the display thread's blocks on the GUI thread. GUI thread only.
class Oscilloscope : public QWidget, public function_setup_source, public oscilloscope_data_sink
{
    Q_OBJECT
    Q_INTERFACES(oscilloscope_data_sink)

public:
    // The instrument type is the connected model's (connect_instrument_type); its low byte
    // picks the model family.
    Oscilloscope(QWidget *parent, int instrument_type);
    ~Oscilloscope() override;

    // "SPLL<count>;INTV<F - 1>" from the sample length and interval: what the set-up step
    // writes each time the oscilloscope function is entered.
    QString sample_configure_command() const;
    // function_setup_source: the line of sample_configure_command.
    QString configuration_command(int channel) const override;

    // oscilloscope_data_sink, in this order for every block. The block's samples are its own:
    // its count is their number, whatever length the window shows now.
    void display_waveform_data(const QVector<double> &samples) override;
    void update_measurement_monitors(const QVector<double> &samples) override;
    // An armed single shot stops after the block it took.
    void finish_single_acquisition() override;
    void check_range_overload() override;

signals:
    void Send_Instrument_Command(QString command);
    void Send_Oscilloscope_Mean_Value(float mean);

public slots:
    // Lights the tool column's edge; nothing connects it.
    void spetaratespace_display_change();

private slots:
    void on_Trigger_Button_clicked();
    void on_Cursor_Button_clicked();
    void on_Run_Button_clicked();
    void on_Single_Button_clicked();

    // Trigger and sampling page (oscilloscope_sampling.cpp). Length and rate go to the
    // instrument at once; edge and level stay in the window.
    void on_Edge_Value_Tab_currentIndexChanged(int index);
    void on_Level_Value_Tab_editingFinished();
    void sampleconfigure_unit_menu_display(QAction *action);
    void on_Sample_Length_Value_editingFinished();
    void on_Sample_Length_Value_ComboBox_60m_currentIndexChanged(int index);
    void on_Sample_Length_Value_ComboBox_pxie_currentIndexChanged(int index);
    void on_Sample_Rate_Value_60M_currentIndexChanged(int index);
    void on_Sample_Rate_Value_pxie_currentIndexChanged(int index);

    // Cursors and zoom (oscilloscope_cursors.cpp). The cursors keep their pixels while the chart
    // is dragged or zoomed under them and show the values now there; a resize puts them back on
    // their values.
    void on_Cursor_Type_Value_currentIndexChanged(int index);
    void on_Cursor_Line_Value_currentIndexChanged(int index);
    void update_cursor_display(QSize size);
    void update_cursor_all_coordpostion();
    void chart_mouseprress();
    void chart_mouserelease();
    void chart_mousemove();
    void chart_mousewheel();
    // Posts a left press at the window's middle.
    void chart_mouse_press_handle(QMouseEvent *event);
    void on_Vertical_Button_clicked();
    void on_Horizontal_Button_clicked();
    void on_Auto_Button_clicked();

    // Measurement monitors (oscilloscope_monitors.cpp).
    void on_New_clicked();
    void new_create_measurement_monitor(measurement_mode_enum mode);
    void close_measurement_widget();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Set-up, in the order the constructor runs it.
    void load_window_style_sheet();
    void configure_for_instrument_type(int instrument_type);
    void create_level_unit_menu();
    void setup_chart();
    void create_zero_badge();
    void initialize_tool_pages();

    // Tool pages and the divider (oscilloscope_navigation.cpp).
    void show_tool_page(int page, bool first_showing);
    bool separator_event(QEvent *event);

    // Sampling and trigger (oscilloscope_sampling.cpp).
    oscilloscope::trigger_settings trigger_settings() const;
    void apply_trigger_level();
    void set_sample_length(int length);
    void set_sample_interval(int interval);

    // Trace (oscilloscope_waveform.cpp).
    void auto_scale_axes();

    // Cursors and zoom (oscilloscope_cursors.cpp).
    void create_cursors();
    chart_axis_pair chart_axes() const;
    void set_zoom_mode(chart_range_mode mode);

    // Measurement monitors (oscilloscope_monitors.cpp).
    int measure_area_width() const;
    void relayout_measurement_monitors();
    void place_new_button();
    bool has_measurement_monitors() const;

    // Run state (oscilloscope_acquisition.cpp).
    void apply_run_event(oscilloscope::run_event event);
    void update_run_buttons();

    std::unique_ptr<Ui_Oscilloscope> ui;
    QWidget *parent_widget = nullptr;
    QMenu *level_unit_menu = nullptr;
    // Constructed with the window and never attached.
    QGraphicsDropShadowEffect spare_shadow;

    tool_panel_handles tool_panel;
    // Share of the window height given to the chart (620 / 730 in single precision).
    double chart_height_ratio = double(0.8493150472640991f);
    panel_split_drag separator_drag;

    QCPGraph *graph = nullptr;
    QToolButton *zero_badge = nullptr;
    bool auto_range = false;
    oscilloscope::run_state run = oscilloscope::running;
    int measure_area_height = 103;
    // The monitor list: its head carries no panel; each other node dies with its panel.
    std::unique_ptr<measure_monitor_node> monitor_head;
    measure_monitor_node *last_monitor = nullptr;

    // Two time cursors, two voltage cursors and their read-out box over the chart; the wheel
    // timer lets the read-out follow a wheel zoom once its steps have stopped.
    chart_cursor_block cursor_block;
    QTimer *wheel_timer = nullptr;

    QVector<int> x_span{-2048, 2048};
    int sample_interval = oscilloscope::default_sample_interval;
    int sample_length = oscilloscope::default_sample_length;
    // The typed length is held to the longest the family's list offers, so the block asked for
    // fits what the link reads.
    int longest_typed_length = oscilloscope::default_sample_length;
    int trigger_edge = 0;
    float trigger_level = 0.0f;
    float level_unit = 1.0f;
    double sample_period = double(4e-9f);

    friend class tst_oscilloscope_window;
    friend class tst_oscilloscope_sampling;
    friend class tst_oscilloscope_trace;
    friend class tst_oscilloscope_monitors;
    friend class tst_oscilloscope_cursors;
    friend class tst_oscilloscope_road;
};

#endif
