// The frequency analyser's cursors: the read-out of their positions and differences, dragging
// them over the chart, and how they follow a resize, a chart drag and a wheel zoom.

#include "chart_cursor_checks.h"
#include "frequency_analyser_test_support.h"
#include "ui_FrequencyAnalyser.h"

#include "unit_format.h"

#include <QLabel>
#include <QToolButton>

using namespace frequency_analyser;

namespace {

// Collects the labels' texts in readout_label order, hidden labels included, so two calls can be
// compared slice by slice around a change of cursor type.
QStringList readout_texts(const std::array<QLabel *, readout_label_count> &labels)
{
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts;
}

// The cursor type combobox indices, as the tests use them, are: 0 off, 1 level cursors only, 2
// frequency cursors only, 3 both.
void choose_cursor_type(FrequencyAnalyser &window, int type)
{
    choose(window.findChild<QComboBox *>("Cursor_Type_Value"), type);
}

void choose_line_mode(FrequencyAnalyser &window, int mode)
{
    choose(window.findChild<QComboBox *>("Cursor_Line_Value"), mode);
}

} // namespace

// Each test builds its own window through shown_frequency_analyser and drops it at the end, so no
// state passes from one test to the next and no cleanup slot is needed.
class tst_frequency_analyser_cursors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readout_data();
    void readout();
    void level_type_keeps_the_frequency_texts();
    void equal_frequencies_read_an_infinite_time();
    void type_off_hides_everything();

    void drags_data();
    void drags();
    void resize_places_cursors_from_their_values();
    void chart_drag_keeps_pixels_and_changes_values();
    void wheel_burst_refreshes_once_after_the_last_step();
};

void tst_frequency_analyser_cursors::initTestCase()
{
    init_frequency_analyser_test_resources();
}

void tst_frequency_analyser_cursors::readout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");   // by readout_label, "" for a hidden label
    QTest::addColumn<QList<QPoint>>("places");   // of the shown labels, in label order
    QTest::addColumn<QSize>("panel");
    const QString triangle = QStringLiteral("\u25B3");
    QTest::newRow("Voltage") << 1
                             << QStringList{triangle + "y: 150.000 dBm", "y1: -75.000 dBm", "y2: -225.000 dBm", "",
                                            "", "", ""}
                             << QList<QPoint>{{25, 5}, {25, 35}, {25, 65}} << QSize(130, 95);
    QTest::newRow("Frequency") << 2
                               << QStringList{"", "", "", triangle + "x: -31.250 MHz", "1/x: -32.000 ns",
                                              "x1: 15.625 MHz", "x2: 46.875 MHz"}
                               << QList<QPoint>{{25, 5}, {25, 35}, {25, 65}, {25, 95}} << QSize(130, 125);
    QTest::newRow("Both") << 3
                          << QStringList{triangle + "y: 150.000 dBm", "y1: -75.000 dBm", "y2: -225.000 dBm",
                                         triangle + "x: -31.250 MHz", "1/x: -32.000 ns", "x1: 15.625 MHz",
                                         "x2: 46.875 MHz"}
                          << QList<QPoint>{{25, 5}, {25, 35}, {25, 65}, {130, 5}, {130, 35}, {130, 65}, {130, 95}}
                          << QSize(235, 125);
}

// On the 60M defaults the cursors start at an eighth and three eighths of 125 MHz and at -75 and
// -225 dBm; each type shows its labels at their places in a panel of its size.
void tst_frequency_analyser_cursors::readout()
{
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    QFETCH(QList<QPoint>, places);
    QFETCH(QSize, panel);
    const auto window = shown_frequency_analyser(instrument_qk6151);
    chart_cursor_set &cursors = window->cursor_block.cursors;
    choose_cursor_type(*window, type);

    QWidget *readout_panel = window->cursor_block.readout_box();
    QVERIFY(readout_panel->isVisible());
    QCOMPARE(readout_panel->pos(), QPoint(80, 35));
    QCOMPARE(readout_panel->size(), panel);
    check_readout_labels(window->cursor_block, texts, places);
    // check_readout_labels fails inside the helper and returns only from there, so the test stops
    // here to avoid piling visibility failures on top of a label failure.
    if (QTest::currentTestFailed())
        return;

    // Vertical lines mark frequencies and horizontal lines mark levels, so type 1 hides the
    // vertical pair and type 2 hides the horizontal pair.
    const bool vertical = type != 1;
    const bool horizontal = type != 2;
    for (size_t i = 0; i < 2; ++i) {
        QCOMPARE(cursors.vertical_frames[i]->isVisible(), vertical);
        QCOMPARE(cursors.vertical_buttons[i]->isVisible(), vertical);
        QCOMPARE(cursors.horizontal_frames[i]->isVisible(), horizontal);
        QCOMPARE(cursors.horizontal_buttons[i]->isVisible(), horizontal);
    }
}

// Type 1 writes only the level labels: the frequency labels keep their last texts while hidden.
void tst_frequency_analyser_cursors::level_type_keeps_the_frequency_texts()
{
    const auto window = shown_frequency_analyser();
    chart_cursor_set &cursors = window->cursor_block.cursors;
    choose_cursor_type(*window, 3);
    // Taken with type 3, so all seven labels hold texts here.
    const QStringList before = readout_texts(window->cursor_block.labels());
    // The order is vertical a, vertical b, horizontal a, horizontal b. Writing the positions
    // directly triggers no refresh, so the labels change only when the type is chosen next. Δy =
    // -10 - (-20) = 10 dBm.
    cursors.data_positions = {QPointF(1e6, 1), QPointF(2e6, 1), QPointF(0, -10), QPointF(0, -20)};
    choose_cursor_type(*window, 1);
    const QStringList after = readout_texts(window->cursor_block.labels());
    // Compares the four labels from Δx onward. Their texts must still describe the old
    // frequencies, not 1 and 2 MHz.
    QCOMPARE(after.mid(readout_delta_x), before.mid(readout_delta_x));
    QCOMPARE(after.mid(0, 3), (QStringList{QStringLiteral("\u25B3y: 10.000 dBm"), "y1: -10.000 dBm",
                                            "y2: -20.000 dBm"}));
}

// x1 = x2: 1/x is the time formatter's text of an infinite value (no undefined behaviour).
void tst_frequency_analyser_cursors::equal_frequencies_read_an_infinite_time()
{
    const auto window = shown_frequency_analyser();
    chart_cursor_set &cursors = window->cursor_block.cursors;
    // With x1 = x2, Δx is 0, and 1/x divides by zero.
    cursors.data_positions[chart_cursor_vertical_b] = cursors.data_positions[chart_cursor_vertical_a];
    choose_cursor_type(*window, 2);
    QCOMPARE(window->cursor_block.labels()[readout_delta_x]->text(), QStringLiteral("\u25B3x: 0.000 uHz"));
    QCOMPARE(window->cursor_block.labels()[readout_inverse_x]->text(), QString("1/x: inf ks"));
}

void tst_frequency_analyser_cursors::type_off_hides_everything()
{
    const auto window = shown_frequency_analyser();
    chart_cursor_set &cursors = window->cursor_block.cursors;
    choose_cursor_type(*window, 3);
    // The test passes through type 3 first, so it checks that shown labels and cursors are hidden
    // again, not merely never shown.
    choose_cursor_type(*window, 0);
    QVERIFY(window->cursor_block.readout_box()->isHidden());
    for (const QLabel *label : window->cursor_block.labels())
        QVERIFY(label->isHidden());
    for (size_t i = 0; i < 2; ++i) {
        QVERIFY(cursors.vertical_frames[i]->isHidden());
        QVERIFY(cursors.horizontal_buttons[i]->isHidden());
    }
}

// In each row the fourth and fifth numbers are the two start pixels, and the last two are the
// expected ends. A strip drag of 30 moves 200 to 230. A marker grip moves 600 by 30 - 8 to 622. A
// move that would leave the chart moves nothing: 1105 + 10 = 1115 stays at 1105, while 1105 + 4
// reaches 1109, the last pixel. When one cursor of a linked pair is blocked, the other stays put
// too.
void tst_frequency_analyser_cursors::drags_data()
{
    add_cursor_drag_columns();
    QTest::newRow("single, vertical a by its strip") << 0 << false << 0 << 200 << 600 << 30 << 230 << 600;
    QTest::newRow("single, vertical b by its marker") << 1 << true << 0 << 200 << 600 << 30 << 200 << 622;
    QTest::newRow("single, horizontal a by its strip") << 2 << false << 0 << 100 << 400 << -40 << 60 << 400;
    QTest::newRow("single, horizontal b by its marker") << 3 << true << 0 << 100 << 400 << 18 << 100 << 410;
    QTest::newRow("both, vertical pair by b") << 1 << false << 1 << 200 << 600 << -50 << 150 << 550;
    QTest::newRow("both, horizontal pair by a's marker") << 2 << true << 1 << 100 << 400 << 28 << 120 << 420;
    QTest::newRow("single, past the right edge") << 1 << false << 0 << 200 << 1105 << 10 << 200 << 1105;
    QTest::newRow("single, onto the last pixel") << 1 << false << 0 << 200 << 1105 << 4 << 200 << 1109;
    QTest::newRow("single, past the top") << 2 << false << 0 << 5 << 400 << -6 << 5 << 400;
    QTest::newRow("both, one at the edge") << 0 << false << 1 << 200 << 1105 << 10 << 200 << 1105;
    QTest::newRow("both, one at the left edge") << 1 << false << 1 << 0 << 600 << -1 << 0 << 600;
}

// A cursor follows the mouse (a marker grips 8 pixels in), alone or with its pair, and never
// leaves the chart; its reading follows its pixel.
void tst_frequency_analyser_cursors::drags()
{
    const cursor_drag_case drag = fetched_cursor_drag();
    const auto window = shown_frequency_analyser();
    QCustomPlot *chart = window->ui->Chart;
    // The edge rows rely on this width: pixel 1109 is the last column of a 1110-pixel chart.
    QCOMPARE(chart->size(), QSize(1110, 730));
    choose_cursor_type(*window, 3);
    choose_line_mode(*window, drag.link);
    check_cursor_drag(chart, window->cursor_block, drag, format_frequency_text, format_dbm_text);
}

// After a resize the cursors stand at the pixels of their frequencies and levels again.
void tst_frequency_analyser_cursors::resize_places_cursors_from_their_values()
{
    const auto window = shown_frequency_analyser();
    chart_cursor_set &cursors = window->cursor_block.cursors;
    choose_cursor_type(*window, 3);
    // Copied before the resize so the values can be compared afterwards.
    const auto values = cursors.data_positions;
    window->resize(1600, 900);
    // The layout resizes the chart through queued events, so the check retries until the chart
    // reaches 1360 by 900.
    QTRY_COMPARE(window->ui->Chart->size(), QSize(1360, 900));
    QCustomPlot *chart = window->ui->Chart;
    QCOMPARE(cursors.data_positions, values);
    QCOMPARE(cursors.pixel_positions[chart_cursor_vertical_b],
             QPoint(int(chart->xAxis->coordToPixel(values[chart_cursor_vertical_b].x())), 0));
    QCOMPARE(cursors.pixel_positions[chart_cursor_horizontal_a],
             QPoint(0, int(chart->yAxis->coordToPixel(values[chart_cursor_horizontal_a].y()))));
    // The frames span the new chart: the vertical frame is 900 pixels high, the horizontal one
    // 1360 wide, and its button sits 20 pixels in from the right edge, at 1340.
    QCOMPARE(cursors.vertical_frames[1]->pos(), cursors.pixel_positions[chart_cursor_vertical_b]);
    QCOMPARE(cursors.vertical_frames[1]->height(), 900);
    QCOMPARE(cursors.horizontal_frames[0]->width(), 1360);
    QCOMPARE(cursors.horizontal_buttons[0]->pos().x(), 1360 - 20);
}

// Dragging the chart moves its value axis under the cursors: they keep their pixels and, once the
// button is released, read the levels now under them.
void tst_frequency_analyser_cursors::chart_drag_keeps_pixels_and_changes_values()
{
    const auto window = shown_frequency_analyser();
    choose_cursor_type(*window, 1);
    // Type 1 shows only the level cursors, which are the readings a vertical chart drag changes.
    check_chart_drag_reads_under_fixed_cursors(window->ui->Chart, window->cursor_block, format_dbm_text);
}

void tst_frequency_analyser_cursors::wheel_burst_refreshes_once_after_the_last_step()
{
    const auto window = shown_frequency_analyser();
    choose_cursor_type(*window, 1);
    // The wheel timer is passed in so the helper can wait for it to settle and count a single
    // read-out refresh after the last wheel step.
    check_wheel_burst_refreshes_once(window->ui->Chart, window->cursor_block, window->wheel_timer, format_dbm_text);
}

QTEST_MAIN(tst_frequency_analyser_cursors)
#include "tst_frequency_analyser_cursors.moc"
