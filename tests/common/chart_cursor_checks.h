#pragma once

// What the tests of windows with measuring cursors (chart_cursor_block) share: a drag on a cursor
// as the mouse makes it, and the checks that the cursors keep their pixels while the chart's
// value axis is dragged or wheel-zoomed under them and then read the values now there.

#include "chart_cursor_block.h"
#include "timing_profile.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

// Each readout label shows its text of `texts`, or is hidden for an empty one; the labels shown
// stand at `places`, in label order.
inline void check_readout_labels(const chart_cursor_block &block, const QStringList &texts,
                                 const QList<QPoint> &places)
{
    QList<QPoint> shown_places;
    for (int label = 0; label < readout_label_count; ++label) {
        const QLabel *shown = block.labels()[size_t(label)];
        QCOMPARE(shown->isVisible(), !texts[label].isEmpty());
        if (shown->isVisible()) {
            QCOMPARE(shown->text(), texts[label]);
            shown_places << shown->pos();
        }
    }
    QCOMPARE(shown_places, places);
}

// A press, one move to `offset` along the cursor's direction and a release on `grip` (a strip or
// a button), positions in the grip's own pixels.
inline void drag_cursor_grip(QWidget *grip, int offset, bool vertical_cursor)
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

// The strip (or, `by_button`, the "a"/"b" button) of a cursor by chart_cursor_number.
inline QWidget *cursor_grip(const chart_cursor_set &cursors, int cursor, bool by_button)
{
    const size_t in_pair = size_t(cursor % 2);
    if (cursor < chart_cursor_horizontal_a)
        return by_button ? static_cast<QWidget *>(cursors.vertical_buttons[in_pair]) : cursors.vertical_frames[in_pair];
    return by_button ? static_cast<QWidget *>(cursors.horizontal_buttons[in_pair]) : cursors.horizontal_frames[in_pair];
}

// One drag of a cursor: the pair's pixels before and after (along the cursor's direction).
struct cursor_drag_case
{
    int cursor;   // chart_cursor_number of the dragged cursor
    bool by_button;
    int link;     // 0 Single, 1 Both
    int start_a;
    int start_b;
    int offset;   // of the pointer in the grip
    int end_a;
    int end_b;
};

// The columns of a drag table, in cursor_drag_case order, and the row under test.
inline void add_cursor_drag_columns()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("by_button");
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("start_a");
    QTest::addColumn<int>("start_b");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("end_a");
    QTest::addColumn<int>("end_b");
}

inline cursor_drag_case fetched_cursor_drag()
{
    QFETCH(int, cursor);
    QFETCH(bool, by_button);
    QFETCH(int, link);
    QFETCH(int, start_a);
    QFETCH(int, start_b);
    QFETCH(int, offset);
    QFETCH(int, end_a);
    QFETCH(int, end_b);
    return {cursor, by_button, link, start_a, start_b, offset, end_a, end_b};
}

// With all four cursors shown and the window's link chosen: places the dragged cursor's pair at
// its start pixels through their values (mid-pixel, so no rounding moves them), as a resize does,
// drags the cursor and checks where the pair stands, what b reads and what its label shows
// (x2 through `key_text`, y2 through `value_text`); a horizontal b's button stays at the chart's
// right edge.
// The block reads through the chart's own axes, or through `value_axis` when one is given.
inline void check_cursor_drag(QCustomPlot *chart, chart_cursor_block &block, const cursor_drag_case &drag,
                              QString (*key_text)(double), QString (*value_text)(double),
                              QCPAxis *value_axis = nullptr)
{
    chart_cursor_set &cursors = block.cursors;
    const bool vertical = drag.cursor < chart_cursor_horizontal_a;
    const int a = vertical ? chart_cursor_vertical_a : chart_cursor_horizontal_a;
    QCPAxis *axis = vertical ? chart->xAxis : (value_axis ? value_axis : chart->yAxis);
    const auto pixel_point = [vertical](int pixel) { return vertical ? QPoint(pixel, 0) : QPoint(0, pixel); };
    for (int i = 0; i < 2; ++i) {
        const double coordinate = axis->pixelToCoord((i == 0 ? drag.start_a : drag.start_b) + 0.5);
        cursors.data_positions[size_t(a + i)] = vertical ? QPointF(coordinate, 1) : QPointF(0, coordinate);
    }
    block.follow_resize();
    block.update_readouts();
    QCOMPARE(cursors.pixel_positions[size_t(a)], pixel_point(drag.start_a));
    QCOMPARE(cursors.pixel_positions[size_t(a + 1)], pixel_point(drag.start_b));

    drag_cursor_grip(cursor_grip(cursors, drag.cursor, drag.by_button), drag.offset, vertical);

    QCOMPARE(cursors.pixel_positions[size_t(a)], pixel_point(drag.end_a));
    QCOMPARE(cursors.pixel_positions[size_t(a + 1)], pixel_point(drag.end_b));
    QCOMPARE(cursor_grip(cursors, a + 1, false)->pos(), pixel_point(drag.end_b));
    const double reading_b = vertical ? cursors.data_positions[size_t(a + 1)].x()
                                      : cursors.data_positions[size_t(a + 1)].y();
    QCOMPARE(reading_b, axis->pixelToCoord(drag.end_b == drag.start_b ? drag.start_b + 0.5 : drag.end_b));
    const QString label = vertical ? QStringLiteral("x2: ") + key_text(reading_b)
                                   : QStringLiteral("y2: ") + value_text(reading_b);
    QCOMPARE(block.labels()[vertical ? readout_x2 : readout_y2]->text(), label);
    if (!vertical)
        QCOMPARE(cursors.horizontal_buttons[1]->pos(), QPoint(chart->width() - 20, drag.end_b));
}

// With the horizontal cursors shown and the mouse dragging the value axis: dragging the chart moves
// the axis under the cursors, which keep their pixels and, once the button is released, read the
// values now under them (y1 through `value_text`). Moving the mouse without a press changes nothing.
inline void check_chart_drag_reads_under_fixed_cursors(QCustomPlot *chart, chart_cursor_block &block,
                                                       QString (*value_text)(double), QCPAxis *value_axis = nullptr)
{
    QCPAxis *axis = value_axis ? value_axis : chart->yAxis;
    const chart_cursor_set &cursors = block.cursors;
    QLabel *y1_label = block.labels()[readout_y1];
    const auto pixels = cursors.pixel_positions;
    const QString before = y1_label->text();

    const QPoint from = chart->axisRect()->center();
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(0, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 50));

    QCOMPARE(cursors.pixel_positions, pixels);
    const double y1 = cursors.data_positions[chart_cursor_horizontal_a].y();
    QCOMPARE(y1, axis->pixelToCoord(pixels[chart_cursor_horizontal_a].y()));
    QVERIFY(y1_label->text() != before);
    QCOMPARE(y1_label->text(), QStringLiteral("y1: ") + value_text(y1));

    const QString held = y1_label->text();
    axis->moveRange(10);
    QMouseEvent hover(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &hover);
    QCOMPARE(y1_label->text(), held);
}

// With the horizontal cursors shown and the mouse zooming the value axis (the chart's own, or
// `value_axis`): a burst of wheel steps zooms at once, but the read-out follows only once, the
// profile's settling time after the last step.
inline void check_wheel_burst_refreshes_once(QCustomPlot *chart, chart_cursor_block &block, QTimer *wheel_timer,
                                             QString (*value_text)(double), QCPAxis *value_axis = nullptr)
{
    QLabel *y1_label = block.labels()[readout_y1];
    const int settle_ms = timing_profile::active().windows.cursor_wheel_settle_ms;
    QSignalSpy refreshes(wheel_timer, &QTimer::timeout);
    const QString before = y1_label->text();
    QCPAxis *axis = value_axis ? value_axis : chart->yAxis;
    const QCPRange range_before = axis->range();

    const QPoint at = chart->axisRect()->center();
    for (int step = 0; step < 3; ++step) {
        QWheelEvent wheel(at, chart->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(chart, &wheel);
        QVERIFY(wheel_timer->isActive());
        QCOMPARE(wheel_timer->interval(), settle_ms);
        QCOMPARE(y1_label->text(), before);
    }
    QVERIFY(axis->range() != range_before);
    QVERIFY(refreshes.wait(50 * settle_ms));
    QCOMPARE(refreshes.size(), 1);
    QVERIFY(!wheel_timer->isActive());
    const double y1 = block.cursors.data_positions[chart_cursor_horizontal_a].y();
    QCOMPARE(y1_label->text(), QStringLiteral("y1: ") + value_text(y1));
    QVERIFY(y1_label->text() != before);
}
