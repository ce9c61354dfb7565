// The scope window's data entry and what acts on the drawn channels: scaling by source and the
// time keys, the run states and the overload pace, the channel check boxes, the measurement
// monitors, the cursors and zoom, and blocks handed over from a worker thread.

#include "scope_test_support.h"
#include "ui_scope.h"

#include "chart_checks.h"
#include "chart_cursor_checks.h"
#include "lock_in_data_packet_manager.h"
#include "timing_test_support.h"
#include "unit_format.h"
#include "window_entry_relay.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace qk6160_scope;

namespace {

// A block whose array a holds sample(a, i); scale factor k is factor(k).
scope_channel_buffers block_of(const std::function<double(int, int)> &sample)
{
    // Every array always holds 65536 samples, the longest length. The scaling test shows that a
    // shorter setting draws the leading part of it.
    scope_channel_buffers block;
    for (int array = 0; array < 4; ++array) {
        block.channels[array].resize(65536);
        for (int i = 0; i < 65536; ++i)
            block.channels[array][i] = sample(array, i);
    }
    return block;
}

// One factor per source index, 0 to 15.
scope_source_scale_row scales_of(const std::function<double(int)> &factor)
{
    scope_source_scale_row scales{};
    for (int k = 0; k < 16; ++k)
        scales[k] = factor(k);
    return scales;
}

// A factor of 1 for every source, so drawn values equal the samples.
const scope_source_scale_row unit_scales = scales_of([](int) { return 1.0; });

// Channel 1: a sine of `period` samples, half a sample off its zeros; the others a ramp.
scope_channel_buffers sine_block(int period, double amplitude = 1.0)
{
    // The other arrays ramp i % 100 / 100, from 0 to 0.99. For a period of 1000, sample 250 is
    // sin(2π·250.5/1000) = cos(π/1000) ≈ 0.999995 times the amplitude.
    return block_of([=](int array, int i) {
        return array == 0 ? amplitude * std::sin(2 * M_PI * (i + 0.5) / period) : double(i % 100) / 100;
    });
}

QString monitor_text(const measure_monitor_node *node)
{
    return node->value->text();
}

} // namespace

// Each test gets a fresh window. cleanup also puts back production timing, so timing installed
// during one test does not carry into the next.
class tst_scope_waveform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scaling_and_keys_data();
    void scaling_and_keys();
    void non_finite_factors_are_drawn();
    void stopped_drops_blocks();
    void single_draws_one_block();
    void overload_every_third_drawn_block();
    void check_boxes_move_the_selection_data();
    void check_boxes_move_the_selection();
    void cursors_follow_the_selected_graph();
    void measurements_newest_first();
    void head_alone_emits_nothing();
    void monitors_open_and_close();
    void cursor_readouts();
    void wheel_burst_refreshes_once();
    void background_click_changes_nothing();
    void zoom_buttons();
    void blocks_from_a_worker_thread();

private:
    Ui_scope &ui() { return *window->ui; }
    void add_monitor(measurement_mode_enum mode);
    QList<measure_monitor_node *> monitors_newest_first() const;

    std::unique_ptr<scope> window;
};

void tst_scope_waveform::initTestCase()
{
    init_scope_test_resources();
    // Lets the spy on the monitor signal store its list argument, and lets invokeMethod find the
    // type named in Q_ARG(QList<qreal>).
    qRegisterMetaType<QList<qreal>>("QList<qreal>");
}

void tst_scope_waveform::init()
{
    window = make_scope();
}

void tst_scope_waveform::cleanup()
{
    window.reset();
    install_production_timing();
}

void tst_scope_waveform::add_monitor(measurement_mode_enum mode)
{
    // Calls the slot by name, as a connected signal would. QVERIFY fails if no slot with that name
    // and argument type exists.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "new_create_measure_monitor_slot",
                                      Q_ARG(measurement_mode_enum, mode)));
}

// Walks the previous links from last_monitor back to the head, which is excluded, or to null, so
// index 0 is the newest panel.
QList<measure_monitor_node *> tst_scope_waveform::monitors_newest_first() const
{
    QList<measure_monitor_node *> nodes;
    for (measure_monitor_node *node = window->last_monitor; node && node != window->monitor_head.get();
         node = node->previous)
        nodes << node;
    return nodes;
}

// first_key works out to -position × length / rate. Position 0.5 with length index 3 at 1 GS/s
// gives -0.5 × 8192 × 1e-9 = -4.096e-6. Position 1 ends the keys one step before t = 0.
void tst_scope_waveform::scaling_and_keys_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("length_index");
    QTest::addColumn<int>("rate_index");
    QTest::addColumn<double>("first_key");
    QTest::addColumn<double>("step");
    QTest::newRow("channel 1, position 0.5") << 0 << 0 << 0.5 << 3 << 0 << -4.096e-6 << 1e-9;
    QTest::newRow("channel 2, source 3") << 1 << 3 << 0.5 << 3 << 0 << -4.096e-6 << 1e-9;
    QTest::newRow("channel 4, source 15") << 3 << 15 << 0.5 << 2 << 5 << -8192 / 31250000.0 << 1 / 31250000.0;
    QTest::newRow("position 0") << 0 << 0 << 0.0 << 3 << 0 << 0.0 << 1e-9;
    QTest::newRow("position 1") << 0 << 0 << 1.0 << 0 << 0 << -65536e-9 << 1e-9;
}

// A channel is multiplied by the factor of its source; t = 0 is the trigger point.
void tst_scope_waveform::scaling_and_keys()
{
    QFETCH(int, channel);
    QFETCH(int, source);
    QFETCH(double, position);
    QFETCH(int, length_index);
    QFETCH(int, rate_index);
    QFETCH(double, first_key);
    QFETCH(double, step);
    // Source and position are written straight into the fields. The sync slot then sets rate and
    // length without sending, just as the spectrum window would.
    window->channels[channel].source = quint16(source);
    window->trigger_position = position;
    window->scope_configure_sync_flush_slot({quint32(rate_index), quint32(length_index)});
    // Sample i of array a is (a+1)·1000 + i and source k scales by 0.5 + k. For example, channel 2
    // on source 3 starts at 2000 × 3.5 = 7000.
    const scope_channel_buffers block = block_of([](int array, int i) { return (array + 1) * 1000.0 + i; });
    window->display_waveform_data(block, scales_of([](int k) { return 0.5 + k; }));

    const int length = 65536 >> length_index;
    const QVector<double> keys = graph_keys(window->chart_state.graphs[channel]);
    const QVector<double> values = graph_values(window->chart_state.graphs[channel]);
    QCOMPARE(keys.size(), length);
    // The key tolerances scale with the step, so rows at 1 ns and at 32 ns steps are checked
    // alike.
    QVERIFY(std::fabs(keys.first() - first_key) <= 1e-9 * std::fabs(step));
    QVERIFY(std::fabs(keys[1] - keys[0] - step) <= 1e-6 * step);
    if (position == 1.0)
        QVERIFY(std::fabs(keys.last() + step) <= 1e-6 * step);
    const double factor = 0.5 + source;
    QCOMPARE(values[0], ((channel + 1) * 1000.0) * factor);
    QCOMPARE(values[length - 1], ((channel + 1) * 1000.0 + length - 1) * factor);
    // The channel keeps the scaled values it drew, not the raw samples.
    QCOMPARE(window->channels[channel].samples[length - 1], values[length - 1]);
}

// Factors of 0, NaN and infinity make samples the chart draws as it draws them.
void tst_scope_waveform::non_finite_factors_are_drawn()
{
    // Shown and sized so that replot really paints. The clicks show channels 2 to 4, which start
    // hidden, and the monitors measure the odd values too.
    window->resize(1350, 730);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (QCheckBox *box : {ui().channel_2_checkbox, ui().channel_3_checkbox, ui().channel_4_checkbox})
        box->click();
    ui().chart_auto_zoom_button->click();
    add_monitor(Mode_Frequency);
    add_monitor(Mode_Mean);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // With the starting sources 0 to 3, channel 1 gets NaN, channel 2 zero, and channels 3 and 4
    // infinity. The test asks only that these values come through and that replot and the monitors
    // survive them.
    window->display_waveform_data(sine_block(1000), scales_of([=](int k) { return k == 0 ? nan : k == 1 ? 0.0 : inf; }));
    QVERIFY(std::isnan(graph_values(window->chart_state.graphs[0]).first()));
    QCOMPARE(graph_values(window->chart_state.graphs[1]).first(), 0.0);
    ui().chart->replot();
    QCoreApplication::processEvents();
    QVERIFY(!monitors_newest_first().isEmpty());
}

// A stopped window leaves its graphs, monitors and overload count as they are.
void tst_scope_waveform::stopped_drops_blocks()
{
    add_monitor(Mode_Mean);
    // One click on Run takes the starting running state to stopped.
    ui().chart_run_button->click();
    QCOMPARE(window->run, stopped);
    QSignalSpy overloads(window.get(), &scope::chart_range_overload_signal_send);
    QSignalSpy values(window.get(), &scope::monitor_numeric_display_signal_send);
    for (int block = 0; block < 4; ++block)
        window->display_waveform_data(sine_block(1000), unit_scales);
    // Still the single point the graph starts with: the four blocks were dropped before drawing.
    QCOMPARE(window->chart_state.graphs[0]->dataCount(), 1);
    QCOMPARE(overloads.count(), 0);
    QCOMPARE(values.count(), 0);
    QCOMPARE(monitor_text(monitors_newest_first().first()), QString());
}

void tst_scope_waveform::single_draws_one_block()
{
    // Single draws the next block, which is 8192 points at the starting length index 3, and
    // returns to stopped.
    ui().chart_single_button->click();
    window->display_waveform_data(sine_block(1000), unit_scales);
    QCOMPARE(window->run, stopped);
    QCOMPARE(window->chart_state.graphs[0]->dataCount(), 8192);
    QVERIFY(icon_shows(ui().chart_run_button->icon(), QIcon::Normal, QIcon::Off,
                       ":/Oscilloscope/Icon/Oscilloscope_Icon/Stop.png"));
    // Had this block been drawn, sample 250 would read about 2. Reading about 1 shows that the
    // first block is still on the chart.
    window->display_waveform_data(sine_block(1000, 2.0), unit_scales);
    QVERIFY(std::fabs(graph_values(window->chart_state.graphs[0])[250] - 1.0) < 1e-4);
}

// The count runs across the program: after one check the next comes three drawn blocks later, and
// stopped blocks do not count. The tip follows channel 1 against its value axis.
void tst_scope_waveform::overload_every_third_drawn_block()
{
    QSignalSpy overloads(window.get(), &scope::chart_range_overload_signal_send);
    int drawn = 0;
    // The count is shared across the program, so the first check may fall on any of the first
    // three drawn blocks; the loop draws until one signal arrives or three blocks have been drawn.
    while (overloads.isEmpty() && drawn < 3) {
        window->display_waveform_data(sine_block(1000, 2.0), unit_scales);
        ++drawn;
    }
    QCOMPARE(overloads.count(), 1);
    QVERIFY(overloads.first().at(0).toBool());
    QVERIFY(!ui().overload_tips_label->isHidden());
    // Stop, offer a block that is dropped and not counted, then run again. The next check should
    // then land on the third drawn block.
    ui().chart_run_button->click();
    window->display_waveform_data(sine_block(1000, 0.5), unit_scales);
    ui().chart_run_button->click();
    for (int block = 1; block <= 3; ++block) {
        window->display_waveform_data(sine_block(1000, 0.5), unit_scales);
        QCOMPARE(overloads.count(), block == 3 ? 2 : 1);
    }
    // Amplitude 0.5 reports false and hides the tip that amplitude 2 had shown.
    QVERIFY(!overloads.last().at(0).toBool());
    QVERIFY(ui().overload_tips_label->isHidden());
}

void tst_scope_waveform::check_boxes_move_the_selection_data()
{
    // Row traces: in "3, 2 on, 2 off", channel 2 takes the selection and hands it, when switched
    // off, to channel 1, the first other shown. With nothing shown, the selection falls to channel
    // 4's graph. Switching off an unselected channel leaves the selection where it is.
    QTest::addColumn<QList<int>>("clicks");    // channels clicked, 1 .. 4, in order
    QTest::addColumn<int>("selected");         // channel of the selected graph
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("2 on: selected") << QList<int>{2} << 2 << QList<bool>{true, true, false, false};
    QTest::newRow("3, 2 on, 2 off: the first other shown") << QList<int>{3, 2, 2} << 1
                                                           << QList<bool>{true, false, true, false};
    QTest::newRow("3 on, 1 off") << QList<int>{3, 1} << 3 << QList<bool>{false, false, true, false};
    QTest::newRow("1 off: channel 4's graph") << QList<int>{1} << 4 << QList<bool>{false, false, false, false};
    QTest::newRow("2 on, 1 off, 3 on: 3 selected") << QList<int>{2, 1, 3} << 3
                                                   << QList<bool>{false, true, true, false};
    QTest::newRow("2 on, unselected 2 off") << QList<int>{2, 4, 2} << 4 << QList<bool>{true, false, false, true};
}

void tst_scope_waveform::check_boxes_move_the_selection()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, selected);
    QFETCH(QList<bool>, visible);
    QCheckBox *boxes[] = {ui().channel_1_checkbox, ui().channel_2_checkbox, ui().channel_3_checkbox,
                          ui().channel_4_checkbox};
    // Every channel is filled from the start; a click makes its check box the rule.
    QList<bool> enabled{true, true, true, true};
    for (int channel : clicks) {
        boxes[channel - 1]->click();
        enabled[channel - 1] = boxes[channel - 1]->isChecked();
    }
    // selected in the table counts channels from 1; selected_graph counts from 0.
    QCOMPARE(window->chart_state.selected_graph, selected - 1);
    QCPGraph *graph = window->chart_state.graphs[selected - 1];
    QVERIFY(graph->selected());
    QVERIFY(graph->valueAxis()->visible());
    for (int channel = 0; channel < 4; ++channel) {
        QCOMPARE(window->chart_state.graphs[channel]->visible(), visible[channel]);
        QCOMPARE(window->channels[channel].enabled, enabled[channel]);
        QCOMPARE(boxes[channel]->isChecked(), visible[channel]);
        // Only the selected graph's value axis is shown, and vertical dragging is bound to that
        // one axis.
        if (channel != selected - 1)
            QVERIFY(!window->chart_state.graphs[channel]->valueAxis()->visible());
    }
    QCOMPARE(ui().chart->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis *>{graph->valueAxis()});
}

// After a selection change the cursors read through the new graph's value axis.
void tst_scope_waveform::cursors_follow_the_selected_graph()
{
    window->resize(1350, 730);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Index 1 is the "V Line" cursor type, which reads the horizontal pair.
    choose(ui().cursor_type_value_combobox, 1);
    // Giving graph 2 a ±10 axis makes its pixel mapping differ from graph 1's, so the check proves
    // which axis converts the cursor.
    window->chart_state.graphs[1]->valueAxis()->setRange(-10, 10);
    ui().channel_2_checkbox->click();
    const chart_cursor_set &cursors = window->cursor_block.cursors;
    QCPAxis *axis = window->chart_state.graphs[1]->valueAxis();
    const double y1 = cursors.data_positions[chart_cursor_horizontal_a].y();
    QCOMPARE(y1, axis->pixelToCoord(cursors.pixel_positions[chart_cursor_horizontal_a].y()));
    QCOMPARE(window->cursor_block.labels()[readout_y1]->text(), QStringLiteral("y1: ") + format_voltage_text(y1));
}

// Channel 1, a sine of 1000 samples a period at 1 GS/s, measured at level 0; the values come newest
// panel first.
void tst_scope_waveform::measurements_newest_first()
{
    // The list arrives newest panel first: Max, Pulse Width, Period, Frequency. A 1000-sample
    // period at 1 GS/s is 1 µs, so 1 MHz, with a 500 ns half period. The peak sample reads 999.995
    // mV, from cos(π/1000).
    add_monitor(Mode_Frequency);
    add_monitor(Mode_Period);
    add_monitor(Mode_Pulse_Width);
    add_monitor(Mode_Max);
    QSignalSpy values(window.get(), &scope::monitor_numeric_display_signal_send);
    window->display_waveform_data(sine_block(1000), unit_scales);
    QCOMPARE(values.count(), 1);
    const QList<qreal> list = values.first().at(0).value<QList<qreal>>();
    QCOMPARE(list.size(), 4);
    QVERIFY(std::fabs(list[0] - 1.0) < 1e-4);        // Max
    QVERIFY(std::fabs(list[3] - 1e6) < 1e-3);        // Frequency
    const QList<measure_monitor_node *> nodes = monitors_newest_first();
    QCOMPARE(monitor_text(nodes[3]), QString("1.000 MHz"));
    QCOMPARE(monitor_text(nodes[2]), QString("1.000 us"));
    QCOMPARE(monitor_text(nodes[1]), QString("500.000 ns"));
    QCOMPARE(monitor_text(nodes[0]), QString("999.995 mV"));

    add_monitor(Mode_Mean);
    add_monitor(Mode_Rms);
    // A constant -0.0025 V makes the mean -2.500 mV; only the unit of the RMS text is checked.
    window->display_waveform_data(block_of([](int, int) { return -0.0025; }), unit_scales);
    QCOMPARE(monitor_text(monitors_newest_first()[1]), QString("-2.500 mV"));
    QVERIFY(monitor_text(monitors_newest_first()[0]).endsWith("Vrms"));
}

void tst_scope_waveform::head_alone_emits_nothing()
{
    // Only the head exists and it has no panel, so a drawn block emits no values.
    QSignalSpy values(window.get(), &scope::monitor_numeric_display_signal_send);
    window->display_waveform_data(sine_block(1000), unit_scales);
    QCOMPARE(values.count(), 0);
    // A list longer or shorter than the panels is shown as far as both go.
    add_monitor(Mode_Mean);
    add_monitor(Mode_Max);
    // One value for two panels: the newest shows 500.000 mV and the older stays blank.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "adc_numeric_display_slot", Q_ARG(QList<qreal>, {0.5})));
    QCOMPARE(monitor_text(monitors_newest_first()[0]), QString("500.000 mV"));
    QCOMPARE(monitor_text(monitors_newest_first()[1]), QString());
}

// Kind 9 (nothing picked) makes a Frequency monitor; closing the newest of three keeps the
// other two in their order and places.
void tst_scope_waveform::monitors_open_and_close()
{
    add_monitor(Mode_None);
    add_monitor(Mode_Mean);
    add_monitor(Mode_Peak);
    QList<measure_monitor_node *> nodes = monitors_newest_first();
    QCOMPARE(nodes.size(), 3);
    QCOMPARE(nodes[2]->type, quint32(Mode_Frequency));
    QCOMPARE(nodes[2]->name->text(), QString("Frequency"));
    // Panels stack 35 px apart from y = 10, at 10, 45 and 80, with the new button below at 115.
    // Closing one moves the button up by 35.
    QCOMPARE(nodes[2]->panel->pos(), QPoint(0, 10));
    QCOMPARE(nodes[0]->panel->pos(), QPoint(0, 80));
    QCOMPARE(ui().new_button->pos(), QPoint(0, 115));
    QCOMPARE(nodes[0]->panel->parentWidget(), ui().measure_widget);

    nodes[0]->close->click();
    nodes = monitors_newest_first();
    QCOMPARE(nodes.size(), 2);
    QCOMPARE(nodes[0]->type, quint32(Mode_Mean));
    QCOMPARE(nodes[1]->type, quint32(Mode_Frequency));
    QCOMPARE(nodes[1]->panel->pos(), QPoint(0, 10));
    QCOMPARE(nodes[0]->panel->pos(), QPoint(0, 45));
    QCOMPARE(ui().new_button->pos(), QPoint(0, 80));
}

// "V Line" reads the horizontal pair; "OFF" hides the box and still writes its labels.
void tst_scope_waveform::cursor_readouts()
{
    window->resize(1350, 730);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    chart_cursor_set &cursors = window->cursor_block.cursors;
    cursors.data_positions[chart_cursor_horizontal_a].setY(0.5);
    cursors.data_positions[chart_cursor_horizontal_b].setY(-0.5);
    choose(ui().cursor_type_value_combobox, 1);
    QCOMPARE(ui().cursor_type_value_combobox->currentText(), QString("V Line"));
    // Δy is 0.5 - (-0.5) = 1.000 V. Three labels are placed 30 px apart and the other four stay
    // empty.
    check_readout_labels(window->cursor_block,
                         {"\u25B3y: 1.000 V", "y1: 500.000 mV", "y2: -500.000 mV", "", "", "", ""},
                         {QPoint(25, 5), QPoint(25, 35), QPoint(25, 65)});

    // Index 0 is "OFF". update_readouts still writes the labels while the box is hidden.
    choose(ui().cursor_type_value_combobox, 0);
    QVERIFY(window->cursor_block.readout_box()->isHidden());
    cursors.data_positions[chart_cursor_horizontal_a].setY(0.25);
    window->cursor_block.update_readouts();
    QCOMPARE(window->cursor_block.labels()[readout_y1]->text(), QString("y1: 250.000 mV"));
    QCOMPARE(window->cursor_block.labels()[readout_x1]->text().left(4), QString("x1: "));
}

void tst_scope_waveform::wheel_burst_refreshes_once()
{
    window->resize(1350, 730);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    choose(ui().cursor_type_value_combobox, 1);
    // Lays the cursors out for the chart's current size before the shared wheel check runs.
    window->cursor_position_flush_event_slot(ui().chart->size());
    check_wheel_burst_refreshes_once(ui().chart, window->cursor_block, window->wheel_refresh_timer,
                                     format_voltage_text, window->chart_state.graphs[0]->valueAxis());
}

// A click on the chart's background selects nothing and leaves the zoom as it is; a click on a
// graph selects it.
void tst_scope_waveform::background_click_changes_nothing()
{
    // Channel 2 is shown and takes the selection; horizontal zoom puts the chart in key-axis range
    // mode.
    ui().channel_2_checkbox->click();
    ui().chart_horizontal_zoom_button->click();
    QCPGraph *selected = window->chart_state.graphs[1];
    // A null graph stands for a click on the background.
    window->scope_chart_graph_select_slot(nullptr, 0, nullptr);
    QCOMPARE(window->chart_state.selected_graph, 1);
    QCOMPARE(window->chart_state.range_mode, quint32(chart_range_key_axis));
    QVERIFY(selected->selected());

    // Selecting a graph starts the wheel refresh timer. The horizontal drag stays on the x axis
    // and the horizontal zoom icon keeps its path for true.
    window->scope_chart_graph_select_slot(window->chart_state.graphs[0], 0, nullptr);
    QCOMPARE(window->chart_state.selected_graph, 0);
    QVERIFY(window->wheel_refresh_timer->isActive());
    QCOMPARE(ui().chart->axisRect()->rangeDragAxes(Qt::Horizontal), QList<QCPAxis *>{ui().chart->xAxis});
    QVERIFY(icon_shows(ui().chart_horizontal_zoom_button->icon(), QIcon::Normal, QIcon::Off,
                       horizontal_zoom_icon_path(true)));
}

// Automatic range fits the drawn channel's axes on each block.
void tst_scope_waveform::zoom_buttons()
{
    ui().chart_auto_zoom_button->click();
    QCOMPARE(window->chart_state.range_mode, quint32(chart_range_automatic));
    QVERIFY(icon_shows(ui().chart_auto_zoom_button->icon(), QIcon::Normal, QIcon::Off, automatic_range_icon_path(true)));
    // Amplitude 3 must fit strictly inside the fitted axis, so that it lies outside both ±3.
    window->display_waveform_data(sine_block(1000, 3.0), unit_scales);
    const QCPRange range = window->chart_state.graphs[0]->valueAxis()->range();
    QVERIFY(range.upper > 3.0 && range.lower < -3.0);
    // Vertical zoom switches the range mode and binds vertical zoom to the selected graph's value
    // axis.
    ui().chart_vertical_zoom_button->click();
    QCOMPARE(window->chart_state.range_mode, quint32(chart_range_value_axis));
    QCOMPARE(ui().chart->axisRect()->rangeZoomAxes(Qt::Vertical),
             QList<QCPAxis *>{window->chart_state.graphs[0]->valueAxis()});
}

// Blocks handed over at 10 Hz from a worker thread through the display relay while monitors come
// and go and channels are switched: each runs whole on the GUI thread.
void tst_scope_waveform::blocks_from_a_worker_thread()
{
    lock_in_data_packet_manager store;
    window_entry_relay relay(store);
    // Hand-overs addressed to the scope role now reach this window.
    relay.set_window(display_window_role::scope, window.get());
    window->resize(1350, 730);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ui().chart_auto_zoom_button->click();

    constexpr int blocks = 20;
    std::atomic<int> handed{0};
    // The worker builds twenty blocks with periods from 500 to 1450 samples. Each call captures
    // its block by value, so the block outlives the loop pass that made it, and handed counts
    // finished hand-overs for the GUI loop.
    QThread *worker = QThread::create([&] {
        for (int block = 0; block < blocks; ++block) {
            const scope_channel_buffers data = sine_block(500 + 50 * block);
            relay.hand_over<scope_data_sink>(display_window_role::scope, store.ring_reset_generation(),
                                             [data](scope_data_sink &sink) { sink.display_waveform_data(data, unit_scales); });
            ++handed;
            QThread::msleep(100);
        }
    });
    worker->start();
    QSignalSpy drawn(window.get(), &scope::monitor_numeric_display_signal_send);
    QCheckBox *boxes[] = {ui().channel_2_checkbox, ui().channel_3_checkbox, ui().channel_4_checkbox};
    // The loop keeps the GUI busy until the worker has finished and all blocks are handed. It adds
    // a monitor of kind 0 to 8 each step, toggles channels 2 to 4 in turn, and closes the middle
    // panel on odd steps, when at least one exists since each step adds one. qWait lets
    // handed-over calls run in between.
    for (int step = 0; !worker->isFinished() || handed < blocks; ++step) {
        add_monitor(measurement_mode_enum(step % 9));
        boxes[step % 3]->click();
        if (step % 2 == 1) {
            const QList<measure_monitor_node *> nodes = monitors_newest_first();
            nodes[nodes.size() / 2]->close->click();
        }
        QTest::qWait(37);
    }
    // QThread::create gives an unowned thread, so it is joined and then deleted here.
    QVERIFY(worker->wait(60000));
    delete worker;
    // At least one block must have been drawn with monitors present for values to be emitted.
    QTRY_VERIFY(drawn.count() >= 1);
    QCoreApplication::processEvents();
}

QTEST_MAIN(tst_scope_waveform)
#include "tst_scope_waveform.moc"
