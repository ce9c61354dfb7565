#ifndef FREQUENCY_ANALYSER_H
#define FREQUENCY_ANALYSER_H

#include "display_window_sinks.h"
#include "function_setup_source.h"
#include "frequency_analyser_rules.h"
#include "lock_in_chart_tools.h"
#include "tool_panel_handles.h"

#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>

class QAbstractButton;
class QCPGraph;
class QEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QTimer;
class QToolButton;
class Ui_FrequencyAnalyser;

// The spectrum page of the 60M lock-ins and, on the TCP link, of the PXIe lock-ins: blocks of
// input samples come in from the display thread, are windowed and transformed and drawn in
// decibels over frequency, with measuring cursors and three zoom modes. The sampling rate and
// length it sets go to the instrument as commands, and the whole configuration is the line the
// spectrum function's set-up step writes. GUI thread only.
class FrequencyAnalyser : public QWidget, public spectrum_data_sink, public function_setup_source
{
    Q_OBJECT
    Q_INTERFACES(spectrum_data_sink)

public:
    // `type` is the connected model's connect_instrument_type; it picks the rate and length lists.
    FrequencyAnalyser(QWidget *parent, int type);
    ~FrequencyAnalyser() override;

    // ---- Sampling settings (frequency_analyser_settings.cpp) -----------------------------------
    // "SPLL<length>;INTV<interval - 1>", without the line end.
    QString sample_configure_command() const;
    // function_setup_source: the sampling configuration (no channels).
    QString configuration_command(int channel) const override;

    // ---- Spectrum (frequency_analyser_spectrum.cpp) --------------------------------------------
    // spectrum_data_sink: one block of samples, drawn unless the window is stopped or the block
    // is not of the length set.
    void display_spectrum_data(const QVector<double> &samples) override;
    // spectrum_data_sink: shows "Range Overload" while a point lies outside the value axis.
    void check_range_overload() override;

signals:
    void Send_Instrument_Command(QString command);

private slots:
    void on_Trigger_Button_clicked();
    void on_Cursor_Button_clicked();
    void on_Cursor_Type_Value_currentIndexChanged(int index);
    void on_Cursor_Line_Value_currentIndexChanged(int index);
    void chart_mouseprress();
    void chart_mouserelease();
    void chart_mousemove();
    void chart_mousewheel();
    void on_Vertical_Button_clicked();
    void on_Horizontal_Button_clicked();
    void update_cursor_display(QSize size);
    void on_Auto_Button_clicked();
    void on_FFT_Window_Value_currentIndexChanged(int index);
    void on_Advanced_Button_clicked();
    void on_Run_Button_clicked();
    void on_Sample_Rate_Value_60M_currentIndexChanged(int index);
    void on_Sample_Rate_Value_pxie_currentIndexChanged(int index);
    void on_Sample_Length_Value_Combox_60m_currentIndexChanged(int index);
    void on_Sample_Length_Value_Combox_pxie_currentIndexChanged(int index);
    void chart_mouse_press_handle(QMouseEvent *event);

protected:
    // Hands the panel handles' events to the tool panel and every other to the cursors; consumes
    // nothing.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Re-places the tool panel's handle.
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Assembly, in the order the constructor runs it (frequency_analyser.cpp).
    void assemble_window(int type);
    void apply_style_sheet();
    void configure_model_panel(int type);
    void setup_chart();            // frequency_analyser_charts.cpp
    void create_zero_marker();
    void set_initial_zoom_icons();
    void connect_cursor_signals();  // frequency_analyser_cursors.cpp
    void init_tool_tabs();          // frequency_analyser_navigation.cpp
    void load_window_tables();      // frequency_analyser_spectrum.cpp

    // ---- Tool panel (frequency_analyser_navigation.cpp) ----------------------------------------
    void show_tool_page(int page);

    // ---- Chart and zoom modes (frequency_analyser_charts.cpp) ----------------------------------
    QList<QAbstractButton *> zoom_buttons() const;
    void set_zoom_mode(chart_range_mode mode);
    chart_axis_pair chart_axes() const;

    // ---- Cursors (frequency_analyser_cursors.cpp) ----------------------------------------------
    void create_cursor_lines();
    void create_cursor_readout_panel();
    // Shows the cursors of the type and lays out the read-out panel for it.
    void show_cursor_lines();
    void arrange_cursor_readout();
    void update_cursor_readout();
    // Readings under the cursors' pixels, after the chart's axes moved.
    void refresh_cursor_values();
    void cursor_drag_event(QObject *watched, QEvent *event);

    // ---- Sampling settings (frequency_analyser_settings.cpp) -----------------------------------
    void set_sampling_rate(double base_rate, int index);
    void set_sample_length(int length);
    void send_length_command();
    void send_interval_command();
    void show_run_icon();

    // ---- Spectrum (frequency_analyser_spectrum.cpp) --------------------------------------------
    void auto_range_axes();
    bool graph_out_of_range() const;
    void show_range_overload(bool over);

    std::unique_ptr<Ui_FrequencyAnalyser> ui;

    QToolButton *zero_marker = nullptr;
    tool_panel_handles tool_panel;

    QCPGraph *spectrum_graph = nullptr;
    bool auto_range = false;
    int run_state = frequency_analyser::run_state_running;
    bool chart_pressed = false;
    QTimer *wheel_timer = nullptr;

    // The cursors: type and line mode of the two combos, strips, lines, markers and positions,
    // and the read-out panel with its labels in readout_label order.
    int cursor_type = 0;
    int cursor_line_mode = 0;
    chart_cursor_set cursors;
    chart_value_tooltip readout;
    std::array<QLabel *, frequency_analyser::readout_label_count> readout_labels{};

    int sample_interval = frequency_analyser::default_sample_interval;
    int sample_length = frequency_analyser::default_sample_length;
    double sample_rate = 125000000.0;
    int fft_window_index = 1;

    friend class tst_frequency_analyser_window;
    friend class tst_frequency_analyser_cursors;
    friend class tst_frequency_analyser_spectrum;
};

#endif
