// The frequency analyser's cursors: the read-out of their positions and differences, dragging
// them over the chart, and how they follow a resize, a chart drag and a wheel zoom.

#include "frequency_analyser_test_support.h"
#include "ui_FrequencyAnalyser.h"

#include "unit_format.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using namespace frequency_analyser;

namespace {

QStringList readout_texts(const std::array<QLabel *, readout_label_count> &labels)
{
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts;
}

void choose_cursor_type(FrequencyAnalyser &window, int type)
{
    choose(window.findChild<QComboBox *>("Cursor_Type_Value"), type);
}

void choose_line_mode(FrequencyAnalyser &window, int mode)
{
    choose(window.findChild<QComboBox *>("Cursor_Line_Value"), mode);
}

// A press, one move to `offset` along the cursor's direction and a release, as the mouse makes
// them on `grip` (a strip or a marker), positions in the grip's own pixels.
void drag(QWidget *grip, int offset, bool vertical_cursor)
{
    const QPoint start(2, 2);
    const QPoint end = vertical_cursor ? QPoint(offset, 2) : QPoint(2, offset);
    QMouseEvent press(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &press);
    QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &release);
}

} // namespace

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
    choose_cursor_type(*window, type);

    QWidget *readout_panel = window->readout.panel;
    QVERIFY(readout_panel->isVisible());
    QCOMPARE(readout_panel->pos(), QPoint(80, 35));
    QCOMPARE(readout_panel->size(), panel);
    QList<QPoint> shown_places;
    for (int label = 0; label < readout_label_count; ++label) {
        const QLabel *shown = window->readout_labels[size_t(label)];
        QCOMPARE(shown->isVisible(), !texts[label].isEmpty());
        if (shown->isVisible()) {
            QCOMPARE(shown->text(), texts[label]);
            shown_places << shown->pos();
        }
    }
    QCOMPARE(shown_places, places);

    const bool vertical = type != 1;
    const bool horizontal = type != 2;
    for (size_t i = 0; i < 2; ++i) {
        QCOMPARE(window->cursors.vertical_frames[i]->isVisible(), vertical);
        QCOMPARE(window->cursors.vertical_buttons[i]->isVisible(), vertical);
        QCOMPARE(window->cursors.horizontal_frames[i]->isVisible(), horizontal);
        QCOMPARE(window->cursors.horizontal_buttons[i]->isVisible(), horizontal);
    }
}

// Type 1 writes only the level labels: the frequency labels keep their last texts while hidden.
void tst_frequency_analyser_cursors::level_type_keeps_the_frequency_texts()
{
    const auto window = shown_frequency_analyser();
    choose_cursor_type(*window, 3);
    const QStringList before = readout_texts(window->readout_labels);
    window->cursors.data_positions = {QPointF(1e6, 1), QPointF(2e6, 1), QPointF(0, -10), QPointF(0, -20)};
    choose_cursor_type(*window, 1);
    const QStringList after = readout_texts(window->readout_labels);
    QCOMPARE(after.mid(readout_delta_x), before.mid(readout_delta_x));
    QCOMPARE(after.mid(0, 3), (QStringList{QStringLiteral("\u25B3y: 10.000 dBm"), "y1: -10.000 dBm",
                                            "y2: -20.000 dBm"}));
}

// x1 = x2: 1/x is the time formatter's text of an infinite value (no undefined behaviour).
void tst_frequency_analyser_cursors::equal_frequencies_read_an_infinite_time()
{
    const auto window = shown_frequency_analyser();
    window->cursors.data_positions[chart_cursor_vertical_b] = window->cursors.data_positions[chart_cursor_vertical_a];
    choose_cursor_type(*window, 2);
    QCOMPARE(window->readout_labels[readout_delta_x]->text(), QStringLiteral("\u25B3x: 0.000 uHz"));
    QCOMPARE(window->readout_labels[readout_inverse_x]->text(), QString("1/x: inf ks"));
}

void tst_frequency_analyser_cursors::type_off_hides_everything()
{
    const auto window = shown_frequency_analyser();
    choose_cursor_type(*window, 3);
    choose_cursor_type(*window, 0);
    QVERIFY(window->readout.panel->isHidden());
    for (const QLabel *label : window->readout_labels)
        QVERIFY(label->isHidden());
    for (size_t i = 0; i < 2; ++i) {
        QVERIFY(window->cursors.vertical_frames[i]->isHidden());
        QVERIFY(window->cursors.horizontal_buttons[i]->isHidden());
    }
}

void tst_frequency_analyser_cursors::drags_data()
{
    QTest::addColumn<int>("cursor");        // chart_cursor_number of the dragged cursor
    QTest::addColumn<bool>("by_marker");
    QTest::addColumn<int>("line_mode");     // 0 Single, 1 Both
    QTest::addColumn<int>("start_a");       // pixel of the pair's a, then b, before the drag
    QTest::addColumn<int>("start_b");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("end_a");
    QTest::addColumn<int>("end_b");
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
    QFETCH(int, cursor);
    QFETCH(bool, by_marker);
    QFETCH(int, line_mode);
    QFETCH(int, start_a);
    QFETCH(int, start_b);
    QFETCH(int, offset);
    QFETCH(int, end_a);
    QFETCH(int, end_b);
    const auto window = shown_frequency_analyser();
    QCustomPlot *chart = window->ui->Chart;
    QCOMPARE(chart->size(), QSize(1110, 730));
    choose_cursor_type(*window, 3);
    choose_line_mode(*window, line_mode);

    const bool vertical = cursor < 2;
    const int a = vertical ? chart_cursor_vertical_a : chart_cursor_horizontal_a;
    QCPAxis *axis = vertical ? chart->xAxis : chart->yAxis;
    const auto pixel_point = [vertical](int pixel) { return vertical ? QPoint(pixel, 0) : QPoint(0, pixel); };
    // Place the pair by its values (mid-pixel, so no rounding moves it), as a resize does.
    for (int i = 0; i < 2; ++i) {
        const double coordinate = axis->pixelToCoord((i == 0 ? start_a : start_b) + 0.5);
        window->cursors.data_positions[size_t(a + i)] = vertical ? QPointF(coordinate, 1) : QPointF(0, coordinate);
    }
    window->update_cursor_display(chart->size());
    window->update_cursor_readout();
    QCOMPARE(window->cursors.pixel_positions[size_t(a)], pixel_point(start_a));
    QCOMPARE(window->cursors.pixel_positions[size_t(a + 1)], pixel_point(start_b));

    const size_t pair_index = size_t(cursor - a);
    QWidget *grip = by_marker ? static_cast<QWidget *>(vertical ? window->cursors.vertical_buttons[pair_index]
                                                                : window->cursors.horizontal_buttons[pair_index])
                              : (vertical ? window->cursors.vertical_frames[pair_index]
                                          : window->cursors.horizontal_frames[pair_index]);
    drag(grip, offset, vertical);

    QCOMPARE(window->cursors.pixel_positions[size_t(a)], pixel_point(end_a));
    QCOMPARE(window->cursors.pixel_positions[size_t(a + 1)], pixel_point(end_b));
    QFrame *strip_b = vertical ? window->cursors.vertical_frames[1] : window->cursors.horizontal_frames[1];
    QCOMPARE(strip_b->pos(), pixel_point(end_b));
    const double reading_b = vertical ? window->cursors.data_positions[size_t(a + 1)].x()
                                      : window->cursors.data_positions[size_t(a + 1)].y();
    QCOMPARE(reading_b, axis->pixelToCoord(end_b == start_b ? start_b + 0.5 : end_b));
    const QString label = vertical ? QStringLiteral("x2: ") + format_frequency_text(reading_b)
                                   : QStringLiteral("y2: ") + format_dbm_text(reading_b);
    QCOMPARE(window->readout_labels[vertical ? readout_x2 : readout_y2]->text(), label);
    if (!vertical)
        QCOMPARE(window->cursors.horizontal_buttons[1]->pos(), QPoint(chart->width() - 20, end_b));
}

// After a resize the cursors stand at the pixels of their frequencies and levels again.
void tst_frequency_analyser_cursors::resize_places_cursors_from_their_values()
{
    const auto window = shown_frequency_analyser();
    choose_cursor_type(*window, 3);
    const auto values = window->cursors.data_positions;
    window->resize(1600, 900);
    QTRY_COMPARE(window->ui->Chart->size(), QSize(1360, 900));
    QCustomPlot *chart = window->ui->Chart;
    QCOMPARE(window->cursors.data_positions, values);
    QCOMPARE(window->cursors.pixel_positions[chart_cursor_vertical_b],
             QPoint(int(chart->xAxis->coordToPixel(values[chart_cursor_vertical_b].x())), 0));
    QCOMPARE(window->cursors.pixel_positions[chart_cursor_horizontal_a],
             QPoint(0, int(chart->yAxis->coordToPixel(values[chart_cursor_horizontal_a].y()))));
    QCOMPARE(window->cursors.vertical_frames[1]->pos(), window->cursors.pixel_positions[chart_cursor_vertical_b]);
    QCOMPARE(window->cursors.vertical_frames[1]->height(), 900);
    QCOMPARE(window->cursors.horizontal_frames[0]->width(), 1360);
    QCOMPARE(window->cursors.horizontal_buttons[0]->pos().x(), 1360 - 20);
}

// Dragging the chart moves its value axis under the cursors: they keep their pixels and, once the
// button is released, read the levels now under them.
void tst_frequency_analyser_cursors::chart_drag_keeps_pixels_and_changes_values()
{
    const auto window = shown_frequency_analyser();
    choose_cursor_type(*window, 1);
    QCustomPlot *chart = window->ui->Chart;
    const auto pixels = window->cursors.pixel_positions;
    const QString level_before = window->readout_labels[readout_y1]->text();

    const QPoint from = chart->axisRect()->center();
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(0, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 50));

    QCOMPARE(window->cursors.pixel_positions, pixels);
    const double y1 = window->cursors.data_positions[chart_cursor_horizontal_a].y();
    QCOMPARE(y1, chart->yAxis->pixelToCoord(pixels[chart_cursor_horizontal_a].y()));
    QVERIFY(window->readout_labels[readout_y1]->text() != level_before);
    QCOMPARE(window->readout_labels[readout_y1]->text(), QStringLiteral("y1: ") + format_dbm_text(y1));

    // Without a press, moving the mouse over the chart changes nothing.
    const QString level = window->readout_labels[readout_y1]->text();
    chart->yAxis->moveRange(10);
    QMouseEvent hover(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &hover);
    QCOMPARE(window->readout_labels[readout_y1]->text(), level);
}

// A burst of wheel steps zooms at once, but the read-out follows only once, a settling time after
// the last step.
void tst_frequency_analyser_cursors::wheel_burst_refreshes_once_after_the_last_step()
{
    const auto window = shown_frequency_analyser();
    choose_cursor_type(*window, 1);
    QCustomPlot *chart = window->ui->Chart;
    QSignalSpy refreshes(window->wheel_timer, &QTimer::timeout);
    const QString level_before = window->readout_labels[readout_y1]->text();
    const QCPRange range_before = chart->yAxis->range();

    const QPoint at = chart->axisRect()->center();
    for (int step = 0; step < 3; ++step) {
        QWheelEvent wheel(at, chart->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(chart, &wheel);
        QVERIFY(window->wheel_timer->isActive());
        QCOMPARE(window->wheel_timer->interval(), 100);
        QCOMPARE(window->readout_labels[readout_y1]->text(), level_before);
    }
    QVERIFY(chart->yAxis->range() != range_before);
    QVERIFY(refreshes.wait(5000));
    QCOMPARE(refreshes.size(), 1);
    QVERIFY(!window->wheel_timer->isActive());
    const double y1 = window->cursors.data_positions[chart_cursor_horizontal_a].y();
    QCOMPARE(window->readout_labels[readout_y1]->text(), QStringLiteral("y1: ") + format_dbm_text(y1));
    QVERIFY(window->readout_labels[readout_y1]->text() != level_before);
}

QTEST_MAIN(tst_frequency_analyser_cursors)
#include "tst_frequency_analyser_cursors.moc"
