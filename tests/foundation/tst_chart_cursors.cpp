/*
 * Widget tests for the chart cursor tools of lock_in_chart_tools. There are two vertical and two
 * horizontal cursors, each a strip frame holding a line, plus a labelled button; they are shown by
 * type, dragged with the mouse and kept at their axis readings when the chart is resized or
 * zoomed. cursor_window builds a chart with one graph, the value panel and the cursors, and routes
 * their events through its eventFilter, counting those the tools take. Each cursor position is
 * held twice, as a chart pixel and as an axis reading. Store and update calls convert between the
 * two through the selected graph's axes or through a named axis pair, and the resize call places
 * the widgets from the readings.
 */
#include "form_checks.h"
#include "foundation_resources.h"
#include "kelvara_chart.h"
#include "lock_in_chart_tools.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The chart's size inside the window; strips and lines are expected to span these lengths.
constexpr int chart_width = 600;
constexpr int chart_height = 400;

// A spectrum-like window: a chart laid out away from the window's origin, one selected graph,
// the value panel and the four cursors, with the event filter and resize slot a window has.
class cursor_window : public QWidget
{
public:
    lock_in_chart_tools tools;
    kelvara_chart *chart = nullptr;
    QCPGraph *graph = nullptr;
    // Holds the styled chart's graphs and the one that is selected.
    chart_context context;
    chart_cursor_set cursors;
    chart_value_tooltip tooltip;
    // Passed to every drag call; when true, the a and b cursors of a pair move together.
    bool pair_locked = false;
    chart_axis_pair axes;   // when set, the cursors go by these axes instead of the selected graph
    int consumed = 0;       // events the cursor tools took

    // The chart sits at (40, 30) inside an 800 × 600 window, so chart pixels and window positions
    // differ and the tests can check that the offset is added.
    cursor_window()
    {
        resize(800, 600);
        chart = new kelvara_chart(this);
        chart->setGeometry(40, 30, chart_width, chart_height);
        context = tools.initialize_chart_style({Qt::white, Qt::lightGray}, chart);
        graph = tools.add_styled_chart_graph(1, {Qt::red, Qt::blue}, {"Hz", "V"}, chart);
        context.graphs << graph;
        graph->setData({0, 50, 100}, {-0.5, 0.5, 0});
        graph->keyAxis()->setRange(0, 100);
        graph->valueAxis()->setRange(-1, 1);
        // Selecting the graph gives the chart-only tool calls axes to read through.
        context.selected_graph = tools.select_chart_graph(graph, context.graphs, chart);
        tools.create_chart_value_tooltip(tooltip, 4, 4, this);
        tools.create_chart_cursor_frame(cursors, chart, this);
        // The chart's size signal re-places the cursors from their readings, as a window's resize
        // slot does.
        QObject::connect(chart, &kelvara_chart::chart_window_size_send, this,
                         [this] { tools.move_chart_cursor_on_resize(cursors, chart); });
        show();   // delivers the resize events, so the chart lays out at its size
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Uses the axis-pair overload when axes.key is set and the chart overload otherwise.
        const bool taken = axes.key ? tools.move_chart_cursor_items(pair_locked, watched, event, chart, axes, cursors)
                                    : tools.move_chart_cursor_items(pair_locked, watched, event, chart, cursors);
        // A taken event stops here and is counted; any other event goes on to QWidget.
        if (taken) {
            ++consumed;
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

    // Cursors 0 and 1 are the vertical pair, 2 and 3 the horizontal pair.
    static bool vertical(int cursor) { return cursor < 2; }
    QFrame *strip(int cursor) const
    {
        // The horizontal arrays hold cursors 2 and 3 at indices 0 and 1, hence cursor - 2.
        return vertical(cursor) ? cursors.vertical_frames[size_t(cursor)]
                                : cursors.horizontal_frames[size_t(cursor - 2)];
    }
    QToolButton *button(int cursor) const
    {
        return vertical(cursor) ? cursors.vertical_buttons[size_t(cursor)]
                                : cursors.horizontal_buttons[size_t(cursor - 2)];
    }
    // The cursor's pixel along its direction: x of a vertical cursor, y of a horizontal one.
    int along(int cursor) const
    {
        const QPoint p = cursors.pixel_positions[size_t(cursor)];
        return vertical(cursor) ? p.x() : p.y();
    }
    QPoint pixel_point(int cursor, int along) const
    {
        // A chart pixel carrying the given coordinate along the cursor's direction and zero across
        // it.
        return vertical(cursor) ? QPoint(along, 0) : QPoint(0, along);
    }
    // Puts the cursors near the given pixels through their readings, as a window set-up does.
    void place(const std::array<int, 4> &pixels)
    {
        // Each pixel is stored as a reading first, and the resize call then places the widgets
        // from those readings. After this round trip a cursor may land a pixel away from the one
        // asked for.
        for (int cursor = 0; cursor < 4; ++cursor)
            tools.store_chart_cursor_position(pixel_point(cursor, pixels[size_t(cursor)]), cursor,
                                              chart, cursors);
        tools.move_chart_cursor_on_resize(cursors, chart);
    }
    QPointF reading_at(QPoint pixel) const
    {
        // Reads a pixel back through the graph's axes, the conversion the cursors are expected to
        // use.
        return {graph->keyAxis()->pixelToCoord(pixel.x()), graph->valueAxis()->pixelToCoord(pixel.y())};
    }
    // Where the cursor's strip and button belong for a chart pixel, in the window.
    QPoint strip_place(int cursor, int along) const
    {
        return chart->pos() + pixel_point(cursor, along);
    }
    QPoint button_place(int cursor, int along) const
    {
        // A vertical cursor's button sits at its strip's origin. A horizontal cursor's button sits
        // at the chart's right edge, 20 pixels in, which is the button's width.
        return vertical(cursor) ? strip_place(cursor, along)
                                : chart->pos() + QPoint(chart->width() - 20, along);
    }
    void verify_placed(int cursor, int along) const
    {
        // On failure QCOMPARE returns only from this helper; the calling test keeps running.
        QCOMPARE(strip(cursor)->pos(), strip_place(cursor, along));
        QCOMPARE(button(cursor)->pos(), button_place(cursor, along));
    }
};

} // namespace

class tst_chart_cursors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cursors_are_created_hidden();
    void cursor_type_data();
    void cursor_type();
    void drag_data();
    void drag();
    void drag_reaches_the_last_pixel();
    void only_a_pressed_cursor_is_dragged();
    void without_selected_graph_nothing_is_read();
    void named_axes_read_without_selected_graph();
    void resize_places_cursors_in_the_window();
    void unmappable_readings_keep_the_cursor_in_range();
    void zooming_the_value_axis_keeps_the_lines_and_changes_the_readings();
};

void tst_chart_cursors::initTestCase()
{
    // Runs once before the first test, so every window below is built after
    // init_foundation_resources.
    init_foundation_resources();
}

void tst_chart_cursors::cursors_are_created_hidden()
{
    cursor_window w;
    // Before any placement the readings hold these values: keys -50 and 50 for the vertical
    // cursors, values 0.5 and -0.5 for the horizontal ones.
    const QPointF initial[4] = {{-50, 1}, {50, 1}, {-100, 0.5}, {-100, -0.5}};
    for (int cursor = 0; cursor < 4; ++cursor) {
        QCOMPARE(w.cursors.data_positions[size_t(cursor)], initial[cursor]);
        QFrame *strip = w.strip(cursor);
        QToolButton *button = w.button(cursor);
        QCOMPARE(strip->parentWidget(), &w);
        QCOMPARE(button->parentWidget(), &w);
        QVERIFY(strip->isHidden());
        QVERIFY(button->isHidden());
        // Even cursors are labelled a and odd ones b, in both directions.
        QCOMPARE(button->text(), cursor % 2 ? QStringLiteral("b") : QStringLiteral("a"));
        QCOMPARE(button->size(), QSize(20, 20));
        QCOMPARE(button->font().pixelSize(), 12);
        QVERIFY(button->font().bold());
        const bool vertical = cursor_window::vertical(cursor);
        // A strip is 5 pixels thick and as long as the chart; the line inside it is 2 pixels thick
        // at offset 1.
        QCOMPARE(strip->size(), vertical ? QSize(5, chart_height) : QSize(chart_width, 5));
        QCOMPARE(strip->cursor().shape(), vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    }
    for (size_t i = 0; i < 2; ++i) {
        QFrame *vertical_line = w.cursors.vertical_lines[i];
        QFrame *horizontal_line = w.cursors.horizontal_lines[i];
        QCOMPARE(vertical_line->parentWidget(), w.cursors.vertical_frames[i]);
        QCOMPARE(horizontal_line->parentWidget(), w.cursors.horizontal_frames[i]);
        QCOMPARE(vertical_line->geometry(), QRect(1, 0, 2, chart_height));
        QCOMPARE(horizontal_line->geometry(), QRect(0, 1, chart_width, 2));
        QCOMPARE(vertical_line->frameShape(), QFrame::VLine);
        QCOMPARE(horizontal_line->frameShape(), QFrame::HLine);
        // The lines are shown inside their strips, while the strips themselves stay hidden.
        QVERIFY(!vertical_line->isHidden());
    }
}

void tst_chart_cursors::cursor_type_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("a_shown");   // labels of list A shown, from the first
    QTest::addColumn<int>("b_shown");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("panel_width");

    // Type 1 shows the horizontal cursors and three labels of list A, and type 2 shows the
    // vertical cursors and four. Type 3 shows both and puts list B in a second column at x 130,
    // which widens the panel from 130 to 235.
    QTest::newRow("1 horizontal") << 0 << 1 << false << true << 3 << 0 << true << 130;
    QTest::newRow("2 vertical") << 0 << 2 << true << false << 4 << 0 << true << 130;
    QTest::newRow("3 both") << 0 << 3 << true << true << 3 << 4 << true << 235;
    QTest::newRow("3 after 2") << 2 << 3 << true << true << 3 << 4 << true << 235;
    QTest::newRow("1 after 3") << 3 << 1 << false << true << 3 << 0 << true << 130;
    // Type 0 hides cursors and panel and leaves the labels as they were.
    QTest::newRow("0 after 3") << 3 << 0 << false << false << 3 << 4 << false << 235;
    // Types outside 0 to 3 leave whatever the earlier type set.
    QTest::newRow("4 changes nothing") << 2 << 4 << true << false << 4 << 0 << true << 130;
    QTest::newRow("-1 changes nothing") << 3 << -1 << true << true << 3 << 4 << true << 235;
}

void tst_chart_cursors::cursor_type()
{
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    QFETCH(int, a_shown);
    QFETCH(int, b_shown);
    QFETCH(bool, panel);
    QFETCH(int, panel_width);

    cursor_window w;
    // The earlier type is set first, so each row checks a change from one state to another.
    w.tools.set_chart_cursor_type(before, w.cursors, w.tooltip);
    w.tools.set_chart_cursor_type(type, w.cursors, w.tooltip);

    for (int cursor = 0; cursor < 4; ++cursor) {
        const bool shown = cursor_window::vertical(cursor) ? vertical : horizontal;
        QCOMPARE(!w.strip(cursor)->isHidden(), shown);
        QCOMPARE(!w.button(cursor)->isHidden(), shown);
    }
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(!w.tooltip.labels_a[i]->isHidden(), i < a_shown);
        QCOMPARE(!w.tooltip.labels_b[i]->isHidden(), i < b_shown);
        if (i < a_shown)
            QCOMPARE(w.tooltip.labels_a[i]->pos(), QPoint(25, 5 + 30 * i));
        if (i < b_shown)
            QCOMPARE(w.tooltip.labels_b[i]->pos(), QPoint(130, 5 + 30 * i));
    }
    QCOMPARE(!w.tooltip.panel->isHidden(), panel);
    QCOMPARE(w.tooltip.panel->size(), QSize(panel_width, 125));
}

void tst_chart_cursors::drag_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("by_button");
    QTest::addColumn<int>("start_a");   // of the dragged pair, in chart pixels
    QTest::addColumn<int>("start_b");
    QTest::addColumn<int>("local");     // pointer position in the grabbed widget, along the drag
    QTest::addColumn<int>("moved_a");
    QTest::addColumn<int>("moved_b");

    // A strip moves by the pointer's local coordinate along the drag, so 30 moves it 30. Unlocked,
    // the partner cursor stays.
    QTest::newRow("vertical a, free") << false << 0 << false << 100 << 300 << 30 << 30 << 0;
    QTest::newRow("vertical a, locked") << true << 0 << false << 100 << 300 << 30 << 30 << 30;
    QTest::newRow("vertical b, locked") << true << 1 << false << 100 << 300 << -40 << -40 << -40;
    // Grabbed by its button, the cursor moves 8 less than the local coordinate: 20 gives 12 here,
    // and 18 gives 10 in the horizontal button row.
    QTest::newRow("vertical a by its button") << false << 0 << true << 100 << 300 << 20 << 12 << 0;
    // When locked, a move goes through only if both cursors stay in the chart. Here b at 580 plus
    // 30 would pass column 599, so neither cursor moves.
    QTest::newRow("locked, b would leave") << true << 0 << false << 100 << 580 << 30 << 0 << 0;
    // 100 - 150 would be negative, so the move is refused.
    QTest::newRow("free, past the left edge") << false << 0 << false << 100 << 300 << -150 << 0 << 0;
    QTest::newRow("horizontal a, free") << false << 2 << false << 100 << 250 << 30 << 30 << 0;
    QTest::newRow("horizontal b by its button, locked") << true << 3 << true << 100 << 250 << 18
                                                        << 10 << 10;
    // Horizontal a at row 5 minus 10 would be -5, above the chart, so the locked pair stays.
    QTest::newRow("horizontal, locked, a would leave") << true << 3 << false << 5 << 250 << -10
                                                       << 0 << 0;
    // 250 + 150 = 400 lies past the last row, 399.
    QTest::newRow("horizontal b, past the bottom") << false << 3 << false << 100 << 250 << 150
                                                   << 0 << 0;
}

void tst_chart_cursors::drag()
{
    QFETCH(bool, locked);
    QFETCH(int, cursor);
    QFETCH(bool, by_button);
    QFETCH(int, start_a);
    QFETCH(int, start_b);
    QFETCH(int, local);
    QFETCH(int, moved_a);
    QFETCH(int, moved_b);

    cursor_window w;
    w.pair_locked = locked;
    w.place({start_a, start_b, start_a, start_b});
    // Clearing bit 0 gives the pair's a cursor: 1 becomes 0 and 3 becomes 2.
    const int a = cursor & ~1;
    const int b = a + 1;
    // Readings round-trip through the axes; take the pixels they landed on.
    const int placed_a = w.along(a);
    const int placed_b = w.along(b);
    QVERIFY(qAbs(placed_a - start_a) <= 1);
    w.verify_placed(a, placed_a);

    QWidget *grip = by_button ? static_cast<QWidget *>(w.button(cursor)) : w.strip(cursor);
    // The move position is in the grabbed widget's coordinates; only the coordinate along the drag
    // matters.
    const QPoint move_to = cursor_window::vertical(cursor) ? QPoint(local, 2) : QPoint(2, local);
    send_mouse(grip, QEvent::MouseButtonPress, QPoint(2, 2));
    // A press alone is not taken.
    QCOMPARE(w.consumed, 0);
    send_mouse(grip, QEvent::MouseMove, move_to);
    QCOMPARE(w.consumed, 1);   // a move of a pressed cursor is taken, moved or not
    send_mouse(grip, QEvent::MouseButtonRelease, move_to);
    QCOMPARE(w.consumed, 1);

    // Both cursors of the pair are checked, so an unlocked drag must leave the partner in place.
    QCOMPARE(w.along(a), placed_a + moved_a);
    QCOMPARE(w.along(b), placed_b + moved_b);
    w.verify_placed(a, placed_a + moved_a);
    w.verify_placed(b, placed_b + moved_b);
    // After a drag, each reading must equal the axes' reading of the new pixel.
    for (int c : {a, b}) {
        const QPoint pixel = w.cursors.pixel_positions[size_t(c)];
        QCOMPARE(w.cursors.data_positions[size_t(c)], w.reading_at(pixel));
    }
}

void tst_chart_cursors::drag_reaches_the_last_pixel()
{
    cursor_window w;
    w.place({100, 300, 100, 250});
    for (int cursor : {1, 3}) {
        // Cursors 1 and 3 are driven to the chart's last column, 599, and its last row, 399.
        const int last = cursor_window::vertical(cursor) ? chart_width - 1 : chart_height - 1;
        // The local coordinate equals the distance to move, as the drag rows show.
        const int to_last = last - w.along(cursor);
        const auto local = [cursor](int along) {
            return cursor_window::vertical(cursor) ? QPoint(along, 2) : QPoint(2, along);
        };
        send_mouse(w.strip(cursor), QEvent::MouseButtonPress, QPoint(2, 2));
        send_mouse(w.strip(cursor), QEvent::MouseMove, local(to_last));
        QCOMPARE(w.along(cursor), last);
        send_mouse(w.strip(cursor), QEvent::MouseMove, local(1));   // one past: refused
        QCOMPARE(w.along(cursor), last);
        w.verify_placed(cursor, last);
        send_mouse(w.strip(cursor), QEvent::MouseButtonRelease, QPoint(2, 2));
    }
    // Both moves of each cursor are taken, the refused one too, which gives 4.
    QCOMPARE(w.consumed, 4);
}

void tst_chart_cursors::only_a_pressed_cursor_is_dragged()
{
    cursor_window w;
    w.place({100, 300, 100, 250});
    const int before = w.along(0);

    send_mouse(w.strip(0), QEvent::MouseMove, QPoint(30, 2));   // never pressed
    send_mouse(w.strip(0), QEvent::MouseButtonPress, QPoint(2, 2));
    send_mouse(w.strip(0), QEvent::MouseButtonRelease, QPoint(2, 2));
    send_mouse(w.strip(0), QEvent::MouseMove, QPoint(30, 2));   // released
    send_mouse(w.button(1), QEvent::MouseButtonPress, QPoint(2, 2));
    send_mouse(w.strip(0), QEvent::MouseMove, QPoint(30, 2));   // another cursor is pressed
    // None of these moves, presses or releases is taken, so nothing is counted.
    QCOMPARE(w.consumed, 0);
    QCOMPARE(w.along(0), before);

    // Neither a strange object nor a strange event is taken.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 2), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // The chart itself is not a cursor widget, so the event is left alone.
    QVERIFY(!w.tools.move_chart_cursor_items(false, w.chart, &move, w.chart, w.cursors));
    QEvent enter(QEvent::Enter);
    QVERIFY(!w.tools.move_chart_cursor_items(false, w.button(1), &enter, w.chart, w.cursors));
    // A null event is refused as well.
    QVERIFY(!w.tools.move_chart_cursor_items(false, w.button(1), nullptr, w.chart, w.cursors));
    chart_cursor_set never_created;
    // A default chart_cursor_set has no widgets to match, so even a real strip is not recognised.
    QVERIFY(!w.tools.move_chart_cursor_items(false, w.strip(0), &move, w.chart, never_created));
}

void tst_chart_cursors::without_selected_graph_nothing_is_read()
{
    cursor_window w;
    w.place({100, 300, 100, 250});
    // A copy of the whole set, used to compare pixels and readings after the drag.
    const chart_cursor_set before = w.cursors;
    // Clearing the selection leaves the chart with no selected graph, which the next check
    // confirms.
    w.graph->setSelection(QCPDataSelection());
    QVERIFY(!w.tools.first_selected_graph(w.chart));

    send_mouse(w.strip(0), QEvent::MouseButtonPress, QPoint(2, 2));
    send_mouse(w.strip(0), QEvent::MouseMove, QPoint(30, 2));
    QCOMPARE(w.consumed, 1);
    const QPoint dragged_to = w.strip_place(0, before.pixel_positions[0].x() + 30);
    QCOMPARE(w.strip(0)->pos(), dragged_to);   // the widgets move
    // With no axes to read through, neither the stored pixels nor the readings change.
    QCOMPARE(w.cursors.pixel_positions, before.pixel_positions);
    QCOMPARE(w.cursors.data_positions, before.data_positions);

    // Without a selected graph, the resize call neither moves nor resizes the strip, and the
    // update call changes no reading.
    w.chart->resize(500, 300);
    w.tools.move_chart_cursor_on_resize(w.cursors, w.chart);
    w.tools.update_chart_cursor_position(w.cursors, w.chart);
    QCOMPARE(w.strip(0)->pos(), dragged_to);
    // The strip keeps the old chart_height even though the chart is now 300 tall.
    QCOMPARE(w.strip(0)->size(), QSize(5, chart_height));
    QCOMPARE(w.cursors.data_positions, before.data_positions);
}

// The oscilloscope and spectrum windows name their chart's axes: the cursors read, move and
// follow a zoom with no graph selected.
void tst_chart_cursors::named_axes_read_without_selected_graph()
{
    cursor_window w;
    w.graph->setSelection(QCPDataSelection());
    // Naming the axes makes eventFilter use the axis-pair overload.
    w.axes = {w.graph->keyAxis(), w.graph->valueAxis()};
    const auto verify_readings = [&w] {
        for (int cursor = 0; cursor < 4; ++cursor)
            QCOMPARE(w.cursors.data_positions[size_t(cursor)],
                     w.reading_at(w.cursors.pixel_positions[size_t(cursor)]));
    };

    for (int cursor = 0; cursor < 4; ++cursor)
        w.tools.store_chart_cursor_position(w.pixel_point(cursor, 100 + 50 * cursor), cursor, w.axes, w.cursors);
    w.tools.move_chart_cursor_on_resize(w.cursors, w.chart, w.axes);
    for (int cursor = 0; cursor < 4; ++cursor)
        w.verify_placed(cursor, w.along(cursor));
    QCOMPARE(w.along(3), 250);
    verify_readings();

    send_mouse(w.strip(0), QEvent::MouseButtonPress, QPoint(2, 2));
    send_mouse(w.strip(0), QEvent::MouseMove, QPoint(30, 2));
    QCOMPARE(w.consumed, 1);
    // Dragging strip 0 by local 30 takes it from 100 to 130.
    QCOMPARE(w.along(0), 130);
    verify_readings();

    // After the value axis widens, the update re-reads every cursor at its unchanged pixel.
    w.graph->valueAxis()->setRange(-2, 2);
    w.tools.update_chart_cursor_position(w.cursors, w.axes);
    verify_readings();

    // Without both axes nothing is read.
    const chart_cursor_set before = w.cursors;
    // A pair with a null value axis, or an empty pair, makes update and store do nothing.
    w.tools.update_chart_cursor_position(w.cursors, chart_axis_pair{w.graph->keyAxis(), nullptr});
    w.tools.store_chart_cursor_position(QPoint(7, 7), 0, chart_axis_pair{}, w.cursors);
    QCOMPARE(w.cursors.data_positions, before.data_positions);
    QCOMPARE(w.cursors.pixel_positions, before.pixel_positions);
}

void tst_chart_cursors::resize_places_cursors_in_the_window()
{
    cursor_window w;
    // Sets readings directly, without pixels; the resize below must place the widgets from these
    // alone.
    w.cursors.data_positions = {QPointF(20, 0), QPointF(70, 0), QPointF(0, 0.5), QPointF(0, -0.25)};

    // The spy shows that one resize emits the chart's size signal once, and the connected slot
    // re-places the cursors.
    QSignalSpy resized(w.chart, &kelvara_chart::chart_window_size_send);
    // The window positions must then follow the chart's new origin at (60, 50).
    w.chart->move(60, 50);
    w.chart->resize(500, 300);
    QCOMPARE(resized.count(), 1);

    for (int cursor = 0; cursor < 4; ++cursor) {
        const QPointF data = w.cursors.data_positions[size_t(cursor)];
        // The expected pixels truncate the axis coordinate with int, and the tools must match that
        // exactly.
        const int expected = cursor_window::vertical(cursor)
                                 ? int(w.graph->keyAxis()->coordToPixel(data.x()))
                                 : int(w.graph->valueAxis()->coordToPixel(data.y()));
        QCOMPARE(w.along(cursor), expected);
        w.verify_placed(cursor, expected);
    }
    // The new width and height, and the horizontal buttons at the new right edge.
    QCOMPARE(w.button(2)->pos().x(), 60 + 500 - 20);
    for (size_t i = 0; i < 2; ++i) {
        QCOMPARE(w.cursors.vertical_frames[i]->size(), QSize(5, 300));
        QCOMPARE(w.cursors.horizontal_frames[i]->size(), QSize(500, 5));
        QCOMPARE(w.cursors.vertical_lines[i]->size(), QSize(2, 300));
        QCOMPARE(w.cursors.horizontal_lines[i]->size(), QSize(500, 2));
    }
    // Key 20 of 0 .. 100 lies a fifth of the way across the plot.
    QVERIFY(w.along(0) > 500 / 5 - 20 && w.along(0) < 500 / 5 + 20);
}

void tst_chart_cursors::unmappable_readings_keep_the_cursor_in_range()
{
    cursor_window w;
    w.place({100, 300, 100, 250});
    // Cursor 0's pixel and cursor 3's row are kept for comparison after the readings are spoiled.
    const QPoint kept = w.cursors.pixel_positions[0];
    const int kept_b = w.along(3);
    w.cursors.data_positions[0].setX(std::numeric_limits<double>::quiet_NaN());
    // A reading of 1e300 has no int pixel; the expected result is -1000000.
    w.cursors.data_positions[2].setY(1e300);
    w.cursors.data_positions[3].setY(-std::numeric_limits<double>::infinity());

    w.tools.move_chart_cursor_on_resize(w.cursors, w.chart);
    // A NaN key leaves both the pixel and the strip where they were.
    QCOMPARE(w.cursors.pixel_positions[0], kept);
    w.verify_placed(0, kept.x());
    QCOMPARE(w.along(2), -1000000);   // far above the chart, out of view
    QCOMPARE(w.along(3), kept_b);     // kept where it was
}

void tst_chart_cursors::zooming_the_value_axis_keeps_the_lines_and_changes_the_readings()
{
    cursor_window w;
    QToolButton vertical_zoom, automatic;
    // Zoom is set to act on the value axis only, which the unchanged key range confirms below.
    w.tools.set_chart_zoom_buttons(chart_range_value_axis, w.graph, w.chart,
                                   {&vertical_zoom, &automatic});
    // Horizontal cursors at rows 80 and 320, on either side of row 200 where the wheel acts.
    w.place({100, 300, 80, 320});
    const chart_cursor_set before = w.cursors;
    const QCPRange range_before = w.graph->valueAxis()->range();

    const QPoint at(300, 200);
    // An angle delta of 240 is two wheel steps of 120; it zooms in and shrinks the value range.
    QWheelEvent wheel(at, w.chart->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.chart, &wheel);
    QVERIFY(w.graph->valueAxis()->range().size() < range_before.size());
    QCOMPARE(w.graph->keyAxis()->range(), QCPRange(0, 100));

    // Horizontal lines keep their pixels while their readings are taken afresh from the zoomed
    // axis.
    w.tools.update_chart_cursor_position(w.cursors, w.chart);
    for (int cursor : {2, 3}) {
        QCOMPARE(w.cursors.pixel_positions[size_t(cursor)], before.pixel_positions[size_t(cursor)]);
        w.verify_placed(cursor, w.along(cursor));
        const QPointF reading = w.cursors.data_positions[size_t(cursor)];
        QCOMPARE(reading, w.reading_at(w.cursors.pixel_positions[size_t(cursor)]));
        // The wheel sits near the value 0 at mid-height, so zooming in there pulls both readings
        // closer to zero.
        QVERIFY(qAbs(reading.y()) < qAbs(before.data_positions[size_t(cursor)].y()));
    }
    // The key axis did not move, so neither did the vertical readings.
    QCOMPARE(w.cursors.data_positions[0].x(), before.data_positions[0].x());
}

// QTEST_MAIN creates the full application object that these widgets need.
QTEST_MAIN(tst_chart_cursors)
#include "tst_chart_cursors.moc"
