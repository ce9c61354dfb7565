// The Oscilloscope window's cursors and zoom modes: the read-out of the time and voltage cursors,
// their start points, drags through the window, how they follow a resize, a chart drag and a wheel
// zoom, and what each zoom button gives the chart.

#include "chart_cursor_checks.h"
#include "oscilloscope_test_support.h"
#include "ui_Oscilloscope.h"

#include "lock_in_chart_tools.h"

#include "unit_format.h"

#include <QLabel>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Tests the Oscilloscope window's chart cursors and zoom modes. init builds and shows a window at
// window_size before every test function and data row, and cleanup destroys it, so each row starts
// from the default cursors and axis ranges. Cursor state is read through cursor_block.cursors,
// whose data_positions hold axis values and pixel_positions chart pixels; the readout labels show
// the values formatted with units. The cursor type and link are chosen through their combo boxes
// by object name, and the shared check helpers drive the drags, the chart drag and the wheel
// burst.
const QSize window_size(1350, 730);

void choose_cursor_type(Oscilloscope &window, int type)
{
    // Looked up by object name; a renamed box makes findChild return null.
    choose(window.findChild<QComboBox *>("Cursor_Type_Value"), type);
}

void choose_cursor_link(Oscilloscope &window, int link)
{
    choose(window.findChild<QComboBox *>("Cursor_Line_Value"), link);
}

// Catches the mouse presses that reach a widget.
class press_catcher : public QObject
{
public:
    // Positions in the coordinates of the filtered object, here the window.
    QList<QPoint> presses;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only a plain left press, with no other button and no modifier, is recorded, so the
        // posted press must be exactly that to be found.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::LeftButton && press->buttons() == Qt::LeftButton
                && press->modifiers() == Qt::NoModifier)
                presses << press->pos();
        }
        // Never consumes the event, so the window still handles every press.
        return false;
    }
};

} // namespace

class tst_oscilloscope_cursors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readout_data();
    void readout();
    void cursors_start_on_the_initial_ranges();
    void drags_data();
    void drags();
    void resize_keeps_the_axis_values();
    void chart_drag_keeps_pixels_and_changes_values();
    void wheel_burst_refreshes_once_after_the_last_step();
    void chart_press_posts_a_press_at_the_window_centre();
    void zoom_buttons_data();
    void zoom_buttons();
    void automatic_range_fits_the_next_block();

private:
    Ui_Oscilloscope &ui() { return *window->ui; }
    chart_cursor_set &cursors() { return window->cursor_block.cursors; }

    std::unique_ptr<Oscilloscope> window;
};

void tst_oscilloscope_cursors::initTestCase()
{
    init_oscilloscope_test_resources();
}

void tst_oscilloscope_cursors::init()
{
    // Runs before every test function and every data row, so each row starts with fresh cursors
    // and ranges.
    window = make_oscilloscope();
    show_at(*window, window_size);
}

void tst_oscilloscope_cursors::cleanup()
{
    window.reset();
}

void tst_oscilloscope_cursors::readout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<double>>("positions");   // x1, x2, y1, y2
    QTest::addColumn<QStringList>("texts");           // by chart_readout_label, "" for a hidden label
    QTest::addColumn<QList<QPoint>>("places");        // of the shown labels, in label order
    QTest::addColumn<QSize>("box");                   // empty: the box is hidden

    // The triangle prefixes the difference labels.
    const QString triangle = QStringLiteral("\u25B3");
    // Four labels in one column at x 25, 30 pixels apart.
    const QList<QPoint> time_places{{25, 5}, {25, 35}, {25, 65}, {25, 95}};
    // The difference is x1 - x2: 2 us - 1 us = 1 us, and its inverse 1 MHz; the box is 130 x 125
    // for four labels.
    QTest::newRow("Time") << 2 << QVector<double>{2e-6, 1e-6, 0.5, -0.5}
                          << QStringList{"", "", "", triangle + "x: 1.000 us", "1/x: 1.000 MHz", "x1: 2.000 us",
                                         "x2: 1.000 us"}
                          << time_places << QSize(130, 125);
    // Swapped, the difference is -1 us and its inverse -1 MHz.
    QTest::newRow("Time, swapped") << 2 << QVector<double>{1e-6, 2e-6, 0.5, -0.5}
                                   << QStringList{"", "", "", triangle + "x: -1.000 us", "1/x: -1.000 MHz",
                                                  "x1: 1.000 us", "x2: 2.000 us"}
                                   << time_places << QSize(130, 125);
    // Equal cursors give a zero difference and an inverse of inf.
    QTest::newRow("Time, x1 = x2") << 2 << QVector<double>{3e-6, 3e-6, 0.5, -0.5}
                                   << QStringList{"", "", "", triangle + "x: 0.000 ns", "1/x: inf MHz",
                                                  "x1: 3.000 us", "x2: 3.000 us"}
                                   << time_places << QSize(130, 125);
    // Three voltage labels: y = 0.5 - (-0.5) = 1 V, in a box 95 tall, one 30-pixel row less than
    // for time.
    QTest::newRow("Voltage") << 1 << QVector<double>{2e-6, 1e-6, 0.5, -0.5}
                             << QStringList{triangle + "y: 1.000 V", "y1: 500.000 mV", "y2: -500.000 mV", "", "",
                                            "", ""}
                             << QList<QPoint>{{25, 5}, {25, 35}, {25, 65}} << QSize(130, 95);
    // Both columns: voltage at x 25 and time at x 130, in a box 235 wide; y = 1500 - 2e-7 shows as
    // 1.500 kV and x = -4 ms - 2 ns as -4.000 ms, whose inverse is -250 Hz.
    QTest::newRow("Both") << 3 << QVector<double>{-4e-3, 2e-9, 1500, 2e-7}
                          << QStringList{triangle + "y: 1.500 kV", "y1: 1.500 kV", "y2: 200.000 nV",
                                         triangle + "x: -4.000 ms", "1/x: -250.000 Hz", "x1: -4.000 ms",
                                         "x2: 2.000 ns"}
                          << QList<QPoint>{{25, 5}, {25, 35}, {25, 65}, {130, 5}, {130, 35}, {130, 65}, {130, 95}}
                          << QSize(235, 125);
    // An invalid size stands for a hidden box; no label is shown.
    QTest::newRow("OFF") << 0 << QVector<double>{2e-6, 1e-6, 0.5, -0.5} << QStringList{"", "", "", "", "", "", ""}
                         << QList<QPoint>{} << QSize();
}

// Each type writes its texts into its labels, at their places in a box of its size; "OFF" hides
// the box, its labels and every cursor.
void tst_oscilloscope_cursors::readout()
{
    QFETCH(int, type);
    QFETCH(QVector<double>, positions);
    QFETCH(QStringList, texts);
    QFETCH(QList<QPoint>, places);
    QFETCH(QSize, box);
    // The positions are written straight into the cursor set, and choosing the row's type
    // afterwards is what refreshes the readout from them.
    choose_cursor_type(*window, chart_cursors_both);
    cursors().data_positions[chart_cursor_vertical_a].setX(positions[0]);
    cursors().data_positions[chart_cursor_vertical_b].setX(positions[1]);
    cursors().data_positions[chart_cursor_horizontal_a].setY(positions[2]);
    cursors().data_positions[chart_cursor_horizontal_b].setY(positions[3]);
    choose_cursor_type(*window, type);

    QWidget *readout_box = window->cursor_block.readout_box();
    QCOMPARE(readout_box->parentWidget(), window.get());
    QCOMPARE(readout_box->isVisible(), box.isValid());
    if (box.isValid()) {
        QCOMPARE(readout_box->pos(), QPoint(80, 35));
        QCOMPARE(readout_box->size(), box);
    }
    check_readout_labels(window->cursor_block, texts, places);
    // Failed checks inside check_readout_labels return only from the helper, so this stops the
    // test before the visibility checks.
    if (QTest::currentTestFailed())
        return;

    // Time cursors are the vertical lines; voltage cursors are the horizontal ones.
    const bool time = type == chart_cursors_vertical || type == chart_cursors_both;
    const bool voltage = type == chart_cursors_horizontal || type == chart_cursors_both;
    for (size_t i = 0; i < 2; ++i) {
        QCOMPARE(cursors().vertical_frames[i]->isVisible(), time);
        QCOMPARE(cursors().vertical_buttons[i]->isVisible(), time);
        QCOMPARE(cursors().horizontal_frames[i]->isVisible(), voltage);
        QCOMPARE(cursors().horizontal_buttons[i]->isVisible(), voltage);
    }
}

// With the 60M defaults the key axis runs over +-16.384 us: the time cursors start at its halves,
// the voltage cursors at +-0.5 V, each on the pixel of its value once the chart is laid out.
void tst_oscilloscope_cursors::cursors_start_on_the_initial_ranges()
{
    QCustomPlot *chart = ui().TopChart;
    // The key axis half-span, 2048 * 2 * 4 ns = 16.384 us, computed with 4e-9 as a float so that
    // the exact comparison matches.
    const double k = 2048 * 2 * double(4e-9f);
    QCOMPARE(cursors().data_positions[chart_cursor_vertical_a], QPointF(-k / 2, 1.0));
    QCOMPARE(cursors().data_positions[chart_cursor_vertical_b], QPointF(k / 2, 1.0));
    // Both horizontal cursors start at the left end of the key axis, -16.384 us.
    QCOMPARE(cursors().data_positions[chart_cursor_horizontal_a], QPointF(-k, 0.5));
    QCOMPARE(cursors().data_positions[chart_cursor_horizontal_b], QPointF(-k, -0.5));
    // Pixels are the axis pixels truncated to int; vertical lines have y 0 and horizontal lines x
    // 0.
    QCOMPARE(cursors().pixel_positions[chart_cursor_vertical_b],
             QPoint(int(chart->xAxis->coordToPixel(k / 2)), 0));
    QCOMPARE(cursors().pixel_positions[chart_cursor_horizontal_a], QPoint(0, int(chart->yAxis->coordToPixel(0.5))));
    // With the type off at start, the readout box is hidden.
    QVERIFY(window->cursor_block.readout_box()->isHidden());

    choose_cursor_type(*window, chart_cursors_both);
    const auto label = [this](int which) { return window->cursor_block.labels()[size_t(which)]->text(); };
    // The halves of the key axis, +-8.192 us.
    QCOMPARE(label(readout_x1), QString("x1: -8.192 us"));
    QCOMPARE(label(readout_x2), QString("x2: 8.192 us"));
    QCOMPARE(label(readout_y1), QString("y1: 500.000 mV"));
    QCOMPARE(label(readout_y2), QString("y2: -500.000 mV"));
}

void tst_oscilloscope_cursors::drags_data()
{
    add_cursor_drag_columns();
    // The chart is 1110 x 619 at the window's size.
    QTest::newRow("Single: time a alone") << 0 << false << 0 << 300 << 700 << 10 << 310 << 700;
    QTest::newRow("Both: time b takes a along") << 1 << false << 1 << 300 << 700 << 10 << 310 << 710;
    QTest::newRow("Both: voltage a takes b along") << 2 << false << 1 << 100 << 400 << -10 << 90 << 390;
    // A move of 10 would put b at 1115, past the chart's 1110-pixel width, so neither line moves.
    QTest::newRow("Both: b would leave the chart") << 0 << false << 1 << 300 << 1105 << 10 << 300 << 1105;
    QTest::newRow("Both: a would leave the top") << 3 << false << 1 << 5 << 400 << -6 << 5 << 400;
    // Gripped by its button, the line moves 18 - 8 = 10 pixels, from 300 to 310.
    QTest::newRow("Single: time a by its button") << 0 << true << 0 << 300 << 700 << 18 << 310 << 700;
    QTest::newRow("Single: voltage b by its button") << 3 << true << 0 << 100 << 400 << 18 << 100 << 410;
    // Moving 4 from 614 reaches 618, the last pixel row of the 619-pixel-high chart.
    QTest::newRow("Single: onto the last row") << 3 << false << 0 << 100 << 614 << 4 << 100 << 618;
    // Moving 5 would reach 619, outside the chart, so the line stays at 614.
    QTest::newRow("Single: past the last row") << 3 << false << 0 << 100 << 614 << 5 << 100 << 614;
}

// Through the window's event filter and its link selector: a line follows the mouse (a button
// grips 8 pixels in), alone or with its partner, never leaving the chart; its value follows.
void tst_oscilloscope_cursors::drags()
{
    const cursor_drag_case drag = fetched_cursor_drag();
    QCustomPlot *chart = ui().TopChart;
    // The pixel numbers in the drag rows assume this chart size.
    QCOMPARE(chart->size(), QSize(1110, 619));
    choose_cursor_type(*window, chart_cursors_both);
    choose_cursor_link(*window, drag.link);
    check_cursor_drag(chart, window->cursor_block, drag, format_time_text, format_voltage_text);
}

// A resize of the window resizes the chart, and each line goes back to the pixel of its value.
void tst_oscilloscope_cursors::resize_keeps_the_axis_values()
{
    choose_cursor_type(*window, chart_cursors_both);
    QCustomPlot *chart = ui().TopChart;
    // A copy, taken before the resize, to compare with afterwards.
    const auto values = cursors().data_positions;
    const QSize chart_before = chart->size();
    window->resize(1600, 900);
    // QTRY waits for the layout to grow the chart.
    QTRY_VERIFY(chart->width() > chart_before.width() && chart->height() > chart_before.height());
    // The cursor frames are relaid after the chart; this waits until they span its new width.
    QTRY_COMPARE(cursors().horizontal_frames[0]->width(), chart->width());

    QCOMPARE(cursors().data_positions, values);
    QCOMPARE(cursors().pixel_positions[chart_cursor_vertical_a],
             QPoint(int(chart->xAxis->coordToPixel(values[chart_cursor_vertical_a].x())), 0));
    QCOMPARE(cursors().pixel_positions[chart_cursor_horizontal_b],
             QPoint(0, int(chart->yAxis->coordToPixel(values[chart_cursor_horizontal_b].y()))));
    // A frame sits on its chart pixel mapped into window coordinates.
    QCOMPARE(cursors().vertical_frames[0]->pos(),
             window->mapFromGlobal(chart->mapToGlobal(cursors().pixel_positions[chart_cursor_vertical_a])));
    QCOMPARE(cursors().vertical_frames[0]->height(), chart->height());
    QCOMPARE(cursors().vertical_lines[0]->height(), chart->height());
    QCOMPARE(cursors().horizontal_lines[1]->width(), chart->width());
    // A horizontal cursor's button sits 20 pixels inside the chart's right edge.
    QCOMPARE(cursors().horizontal_buttons[1]->pos().x(),
             window->mapFromGlobal(chart->mapToGlobal(QPoint(chart->width() - 20, 0))).x());
    QCOMPARE(window->cursor_block.labels()[readout_x1]->text(),
             QStringLiteral("x1: ") + format_time_text(values[chart_cursor_vertical_a].x()));
}

void tst_oscilloscope_cursors::chart_drag_keeps_pixels_and_changes_values()
{
    choose_cursor_type(*window, chart_cursors_horizontal);
    // The chart drag moves the values under lines that keep their pixels; the voltage format reads
    // them.
    check_chart_drag_reads_under_fixed_cursors(ui().TopChart, window->cursor_block, format_voltage_text);
}

void tst_oscilloscope_cursors::wheel_burst_refreshes_once_after_the_last_step()
{
    choose_cursor_type(*window, chart_cursors_horizontal);
    // The window's wheel timer is passed in so the helper can check that the refresh runs once,
    // after the last wheel step.
    check_wheel_burst_refreshes_once(ui().TopChart, window->cursor_block, window->wheel_timer, format_voltage_text);
}

// A press on the chart posts the window a plain left press at its centre.
void tst_oscilloscope_cursors::chart_press_posts_a_press_at_the_window_centre()
{
    // Lives on the stack for this test only, so the window must not post presses to it afterwards.
    press_catcher catcher;
    window->installEventFilter(&catcher);
    QTest::mousePress(ui().TopChart, Qt::LeftButton, Qt::NoModifier, ui().TopChart->rect().center());
    QTest::mouseRelease(ui().TopChart, Qt::LeftButton, Qt::NoModifier, ui().TopChart->rect().center());
    // The press is posted, so QTRY lets the event loop deliver it; at 1350 x 730 the centre is
    // (674, 364).
    QTRY_VERIFY(catcher.presses.contains(QPoint((window->width() - 1) / 2, (window->height() - 1) / 2)));
}

void tst_oscilloscope_cursors::zoom_buttons_data()
{
    QTest::addColumn<QString>("button");
    // Range drag and range zoom are both expected on or both off.
    QTest::addColumn<bool>("drags");        // range drag and zoom on
    QTest::addColumn<bool>("value_axis");   // on the value axis, else the key axis
    QTest::addColumn<QStringList>("icons"); // vertical, horizontal, automatic
    QTest::addColumn<bool>("auto_range");
    const QString icons = QStringLiteral(":/Chart/Icon/Chart_Icon/");
    QTest::newRow("vertical") << "Vertical_Button" << true << true
                              << QStringList{icons + "vertical_Zoom_On.png", icons + "Horizontal_Zoom_Off.png",
                                             icons + "ZOOM_Off.png"}
                              << false;
    QTest::newRow("horizontal") << "Horizontal_Button" << true << false
                                << QStringList{icons + "vertical_Zoom_Off.png", icons + "Horizontal_Zoom_On.png",
                                               icons + "ZOOM_Off.png"}
                                << false;
    QTest::newRow("automatic") << "Auto_Button" << false << false
                               << QStringList{icons + "vertical_Zoom_Off.png", icons + "Horizontal_Zoom_Off.png",
                                              icons + "Zoom_On.png"}
                               << true;
}

// Each button gives the mouse its axis (or none) and lights its own icon; from automatic the
// other two turn the automatic range off again.
void tst_oscilloscope_cursors::zoom_buttons()
{
    QFETCH(QString, button);
    QFETCH(bool, drags);
    QFETCH(bool, value_axis);
    QFETCH(QStringList, icons);
    QFETCH(bool, auto_range);
    QCustomPlot *chart = ui().TopChart;
    // Every row starts from the automatic mode, so the two other buttons are checked turning the
    // automatic range off, and a second Auto click keeps it on.
    ui().Auto_Button->click();
    window->findChild<QPushButton *>(button)->click();

    QCOMPARE(window->auto_range, auto_range);
    QCOMPARE(chart->interactions().testFlag(QCP::iRangeDrag), drags);
    QCOMPARE(chart->interactions().testFlag(QCP::iRangeZoom), drags);
    if (drags) {
        // The mouse reaches one axis only, in its direction.
        QCPAxis *axis = value_axis ? chart->yAxis : chart->xAxis;
        const Qt::Orientation along = value_axis ? Qt::Vertical : Qt::Horizontal;
        const Qt::Orientation across = value_axis ? Qt::Horizontal : Qt::Vertical;
        // The axis lists are compared whole, so an extra axis in either direction fails.
        QCOMPARE(chart->axisRect()->rangeDragAxes(along), QList<QCPAxis *>{axis});
        QCOMPARE(chart->axisRect()->rangeZoomAxes(along), QList<QCPAxis *>{axis});
        QVERIFY(chart->axisRect()->rangeDragAxes(across).isEmpty());
        QVERIFY(chart->axisRect()->rangeZoomAxes(across).isEmpty());
    }
    QVERIFY(button_shows_icon(ui().Vertical_Button, icons[0]));
    QVERIFY(button_shows_icon(ui().Horizontal_Button, icons[1]));
    QVERIFY(button_shows_icon(ui().Auto_Button, icons[2]));
}

// In the automatic mode the next block sets both ranges around the trace; in the vertical mode
// a block leaves them as they are.
void tst_oscilloscope_cursors::automatic_range_fits_the_next_block()
{
    QCustomPlot *chart = ui().TopChart;
    // 8192 samples of 3 + 2 sin, a period of 100 samples, spanning 1 to 5.
    QVector<double> block(8192);
    for (int i = 0; i < block.size(); ++i)
        block[i] = 3.0 + 2.0 * std::sin(2 * 3.14159265358979323846 * i / 100.0);
    const QCPRange keys = chart->xAxis->range();
    const QCPRange values = chart->yAxis->range();
    // Outside the automatic mode a block leaves both ranges as they were.
    window->display_waveform_data(block);
    QCOMPARE(chart->xAxis->range(), keys);
    QCOMPARE(chart->yAxis->range(), values);

    ui().Auto_Button->click();
    window->display_waveform_data(block);
    // The expected ranges are computed from the graph's data after the block was drawn.
    const graph_axis_fit fit = fitted_graph_ranges(*window->graph->data());
    QVERIFY(fit.keys && fit.values);
    QCOMPARE(chart->xAxis->range(), *fit.keys);
    QCOMPARE(chart->yAxis->range(), *fit.values);
    // The trace spans 1 to 5, so the fitted value range must stay above zero and reach past 5.
    QVERIFY(chart->yAxis->range().lower > 0.0 && chart->yAxis->range().upper > 5.0);
}

QTEST_MAIN(tst_oscilloscope_cursors)
#include "tst_oscilloscope_cursors.moc"
