/*
 * Implements the four measuring cursors of lock_in_chart_tools: two vertical and two horizontal,
 * each a thin strip frame holding a dashed line, plus a round captioned button, all made children
 * of the window that filters their events. chart_cursor_set keeps every cursor's position twice,
 * in chart pixels and in (key, value), and the selected graph's axes or an explicit axis pair
 * convert between them. A drag stores the new pixel, converts it to data and moves the widgets; a
 * resize maps data positions back to pixels; a pan or zoom keeps the pixels and recomputes the
 * data. create_chart_cursor_frame has to run first, because set_chart_cursor_type,
 * move_chart_cursor_items and move_chart_cursor_on_resize return without effect until every strip
 * and button exists.
 */
#include "lock_in_chart_tools.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <cmath>
#include <optional>

namespace {

// A strip is a 5-pixel grab area; its 2-pixel line is placed at offset 1, so it covers pixels 1
// and 2 of 0 to 4.
constexpr int strip_thickness = 5;
constexpr int line_thickness = 2;
constexpr int button_size = 20;
// Example: a pointer 15 pixels into a vertical button gives an offset of 15 - 8 = 7 rather than
// 15.
constexpr int button_grip = 8;   // a drag by the button puts the strip this far left of / above the pointer
// Far enough outside any chart to be out of view, well inside what a widget position can hold.
constexpr double pixel_limit = 1e6;

// The panel is 125 pixels high, which fits four label rows at y 5, 35, 65 and 95; 235 pixels wide
// holds column B at x 130, and 130 pixels holds column A alone.
constexpr int panel_height = 125;
constexpr int narrow_panel_width = 130;
constexpr int wide_panel_width = 235;
constexpr int label_column_a = 25;
constexpr int label_column_b = 130;

const QString strip_style = QStringLiteral(
    "QFrame                                    {"
    "                                      background-color: none;"
    "                                    }");
const QString line_style = QStringLiteral(
    "QFrame                                {"
    "                                  border:2px dashed ;"
    "                                  border-color: rgb(255, 132, 0);"
    "                                  background-color: none;"
    "                                }");
const QString button_style = QStringLiteral(
    "QToolButton{border-radius:10px;"
    "                                border-style:solid;"
    "                                border-width:2px;"
    "                                border-color:rgb(255, 132, 0);"
    "                                 background-color: none;"
    "                                color:rgb(255, 132, 0);"
    "                                 text-align : center;}");

bool is_vertical(int cursor)
{
    return cursor == chart_cursor_vertical_a || cursor == chart_cursor_vertical_b;
}

// Vertical cursors index their arrays directly and horizontal ones with cursor - 2, so the index
// arithmetic takes vertical cursors as 0 and 1 and horizontal cursors as 2 and 3.
QFrame *cursor_strip(const chart_cursor_set &cursors, int cursor)
{
    return is_vertical(cursor) ? cursors.vertical_frames[size_t(cursor)]
                               : cursors.horizontal_frames[size_t(cursor - 2)];
}

QToolButton *cursor_button(const chart_cursor_set &cursors, int cursor)
{
    return is_vertical(cursor) ? cursors.vertical_buttons[size_t(cursor)]
                               : cursors.horizontal_buttons[size_t(cursor - 2)];
}

// Every strip and every button has to be non-null; this is the guard that keeps the public
// operations away from null widgets before create_chart_cursor_frame has run.
bool cursors_created(const chart_cursor_set &cursors)
{
    for (int cursor = 0; cursor < chart_cursor_count; ++cursor) {
        if (!cursor_strip(cursors, cursor) || !cursor_button(cursors, cursor))
            return false;
    }
    return true;
}

struct cursor_hit
{
    int cursor;
    bool via_button;
};

// Each cursor's strip is tested before its button, and via_button records which of the two was
// hit, because a drag by the button subtracts button_grip.
std::optional<cursor_hit> cursor_of(const chart_cursor_set &cursors, const QObject *watched)
{
    for (int cursor = 0; cursor < chart_cursor_count; ++cursor) {
        if (watched == cursor_strip(cursors, cursor))
            return cursor_hit{cursor, false};
        if (watched == cursor_button(cursors, cursor))
            return cursor_hit{cursor, true};
    }
    return std::nullopt;
}

// The cursor widgets live in the window, the positions are chart pixels.
QPoint chart_to_parent(const QWidget *chart, const QWidget *parent, QPoint point)
{
    // The mapping goes through global coordinates, so it works whatever the parent chain between
    // the chart and the cursor's parent is; with no parent, or when the parent is the chart
    // itself, the point is already right.
    if (!parent || parent == chart)
        return point;
    return parent->mapFromGlobal(chart->mapToGlobal(point));
}

QPoint parent_to_chart(const QWidget *chart, const QWidget *parent, QPoint point)
{
    if (!parent || parent == chart)
        return point;
    return chart->mapFromGlobal(parent->mapToGlobal(point));
}

// A chart coordinate converted to a whole pixel, truncated toward zero; none for NaN or an
// infinity, and far-off positions are held at ±pixel_limit.
std::optional<int> whole_pixel(double pixel)
{
    // Examples: 1234.7 gives 1234, -0.5 gives 0 because the cast truncates, and 3e9 gives 1000000.
    if (!std::isfinite(pixel))
        return std::nullopt;
    return int(std::clamp(pixel, -pixel_limit, pixel_limit));
}

// The button of a vertical cursor sits at the top of its line, that of a horizontal cursor at
// the chart's right edge.
QPoint button_point(int cursor, QPoint pixel, const QWidget *chart)
{
    // Horizontal cursors always carry x = 0 here, so their button's x is chart width - 20, flush
    // with the right edge; for example, 780 on an 800-pixel chart.
    return is_vertical(cursor) ? pixel : QPoint(chart->width() - button_size + pixel.x(), pixel.y());
}

void place_cursor(const chart_cursor_set &cursors, int cursor, QPoint pixel, const QWidget *chart)
{
    QFrame *strip = cursor_strip(cursors, cursor);
    const QWidget *parent = strip->parentWidget();
    strip->move(chart_to_parent(chart, parent, pixel));
    cursor_button(cursors, cursor)
        ->move(chart_to_parent(chart, parent, button_point(cursor, pixel, chart)));
}

// Strip position in chart pixels, moved by `offset` along the cursor's direction.
QPoint dragged_point(const chart_cursor_set &cursors, int cursor, int offset, const QWidget *chart)
{
    const QFrame *strip = cursor_strip(cursors, cursor);
    // The strip's current position is read back into chart pixels and shifted by the offset along
    // one axis; the other coordinate is set to 0. Example: a vertical strip at chart x 200,
    // dragged by its button with the pointer 15 pixels in, moves to 200 + 15 - 8 = 207.
    const QPoint at = parent_to_chart(chart, strip->parentWidget(), strip->pos());
    return is_vertical(cursor) ? QPoint(at.x() + offset, 0) : QPoint(0, at.y() + offset);
}

bool inside_chart(int cursor, QPoint pixel, const QWidget *chart)
{
    // Only the cursor's own coordinate is checked, against the half-open range 0 .. width or 0 ..
    // height.
    return is_vertical(cursor) ? pixel.x() >= 0 && pixel.x() < chart->width()
                               : pixel.y() >= 0 && pixel.y() < chart->height();
}

QFrame *create_strip(QWidget *parent, Qt::CursorShape shape, QSize size)
{
    auto *strip = new QFrame(parent);
    strip->setCursor(shape);
    strip->resize(size);
    strip->setStyleSheet(strip_style);
    strip->hide();
    // The parent receives the strip's events in its eventFilter, which is where
    // move_chart_cursor_items is expected to run.
    strip->installEventFilter(parent);
    return strip;
}

QFrame *create_line(QFrame *strip, QFrame::Shape shape, QSize size, QPoint at)
{
    auto *line = new QFrame(strip);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->resize(size);
    line->setStyleSheet(line_style);
    line->move(at);
    // The line stays shown; whether it is seen depends only on its strip.
    line->show();
    return line;
}

QToolButton *create_button(QWidget *parent, const QString &caption)
{
    auto *button = new QToolButton(parent);
    button->setText(caption);
    QFont font(QStringLiteral("Microsoft New Tai Lue"));
    font.setPixelSize(12);
    font.setBold(true);
    button->setFont(font);
    button->resize(button_size, button_size);
    button->setStyleSheet(button_style);
    // Raised so that the button stays above the strips, which are created before it.
    button->raise();
    button->hide();
    button->installEventFilter(parent);
    return button;
}

void set_pair_visible(const chart_cursor_set &cursors, int first_cursor, bool visible)
{
    // Treats first_cursor and the cursor after it as a pair, so it is called with an "a" cursor.
    for (int cursor = first_cursor; cursor < first_cursor + 2; ++cursor) {
        cursor_strip(cursors, cursor)->setVisible(visible);
        cursor_button(cursors, cursor)->setVisible(visible);
    }
}

// The axes of the selected graph; none without one.
chart_axis_pair selected_graph_axes(const QCPGraph *graph)
{
    if (!graph)
        return {};
    return {graph->keyAxis(), graph->valueAxis()};
}

// Shows the first `shown` labels one under the other in a column at x, hides the rest.
void lay_out_labels(const QVector<QLabel *> &labels, int x, int shown)
{
    for (int i = 0; i < labels.size(); ++i) {
        QLabel *label = labels.at(i);
        if (!label)
            continue;
        // Only shown labels are moved, into rows 30 pixels apart starting at y 5; null entries are
        // skipped.
        if (i < shown)
            label->move(x, 5 + 30 * i);
        label->setVisible(i < shown);
    }
}

} // namespace

void lock_in_chart_tools::create_chart_cursor_frame(chart_cursor_set &cursors, QCustomPlot *chart,
                                                    QWidget *parent)
{
    // Without a chart there is nothing to size the strips from, and without a parent there is no
    // event filter.
    if (!chart || !parent)
        return;
    const QString captions[2] = {QStringLiteral("a"), QStringLiteral("b")};
    for (size_t i = 0; i < 2; ++i) {
        // Strips take the chart's size at creation; move_chart_cursor_on_resize resizes them
        // later.
        QFrame *vertical = create_strip(parent, Qt::SizeHorCursor,
                                        QSize(strip_thickness, chart->height()));
        QFrame *horizontal = create_strip(parent, Qt::SizeVerCursor,
                                          QSize(chart->width(), strip_thickness));
        cursors.vertical_frames[i] = vertical;
        cursors.horizontal_frames[i] = horizontal;
        cursors.vertical_lines[i] = create_line(
            vertical, QFrame::VLine, QSize(line_thickness, vertical->height()), QPoint(1, 0));
        cursors.horizontal_lines[i] = create_line(
            horizontal, QFrame::HLine, QSize(horizontal->width(), line_thickness), QPoint(0, 1));
        cursors.vertical_buttons[i] = create_button(parent, captions[i]);
        cursors.horizontal_buttons[i] = create_button(parent, captions[i]);
    }
    // Data positions go back to chart_cursor_set's defaults, while pixel positions keep whatever
    // they held, so nothing is placed until move_chart_cursor_on_resize.
    cursors.data_positions = chart_cursor_set().data_positions;
}

void lock_in_chart_tools::set_chart_cursor_type(int cursor_type, chart_cursor_set &cursors,
                                                chart_value_tooltip &tooltip)
{
    // The range test relies on the cursor types running from none to both.
    if (cursor_type < chart_cursors_none || cursor_type > chart_cursors_both
        || !cursors_created(cursors))
        return;
    const bool horizontal =
        cursor_type == chart_cursors_horizontal || cursor_type == chart_cursors_both;
    const bool vertical = cursor_type == chart_cursors_vertical || cursor_type == chart_cursors_both;
    set_pair_visible(cursors, chart_cursor_vertical_a, vertical);
    set_pair_visible(cursors, chart_cursor_horizontal_a, horizontal);
    if (cursor_type == chart_cursors_none) {
        if (tooltip.panel)
            tooltip.panel->hide();
        return;
    }

    // Column A reads the first pair shown (three lines for a horizontal pair, four for a
    // vertical one), column B the vertical pair beside it when both are shown.
    lay_out_labels(tooltip.labels_a, label_column_a, cursor_type == chart_cursors_vertical ? 4 : 3);
    lay_out_labels(tooltip.labels_b, label_column_b, cursor_type == chart_cursors_both ? 4 : 0);
    if (tooltip.panel) {
        tooltip.panel->resize(cursor_type == chart_cursors_both ? wide_panel_width
                                                                : narrow_panel_width,
                              panel_height);
        tooltip.panel->show();
    }
}

bool lock_in_chart_tools::move_chart_cursor_items(bool pair_locked, QObject *watched,
                                                  QEvent *event, QCustomPlot *chart,
                                                  chart_cursor_set &cursors)
{
    return move_chart_cursor_items(pair_locked, watched, event, chart,
                                   selected_graph_axes(first_selected_graph(chart)), cursors);
}

bool lock_in_chart_tools::move_chart_cursor_items(bool pair_locked, QObject *watched,
                                                  QEvent *event, QCustomPlot *chart,
                                                  const chart_axis_pair &axes,
                                                  chart_cursor_set &cursors)
{
    if (!event || !chart || !cursors_created(cursors))
        return false;
    const std::optional<cursor_hit> hit = cursor_of(cursors, watched);
    if (!hit)
        return false;
    // Press and release only update the cursor's pressed flag and return false, so the strip or
    // button still receives them.
    bool &pressed = cursors.pressed[size_t(hit->cursor)];
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed = true;
        return false;
    case QEvent::MouseButtonRelease:
        pressed = false;
        return false;
    case QEvent::MouseMove:
        if (!pressed)
            return false;
        break;
    default:
        return false;
    }

    const QPoint local = static_cast<QMouseEvent *>(event)->pos();
    // local is relative to the watched widget, strip or button, so it is taken as the displacement
    // of the strip's edge.
    const int offset =
        (is_vertical(hit->cursor) ? local.x() : local.y()) - (hit->via_button ? button_grip : 0);
    // "a" first: a locked pair moves together, and only when both stay on the chart.
    const int first = pair_locked ? hit->cursor & ~1 : hit->cursor;
    const int last = pair_locked ? first + 1 : first;
    QPoint targets[2];
    for (int cursor = first; cursor <= last; ++cursor) {
        // All targets are computed and checked first, so a locked pair never moves one cursor
        // without the other.
        targets[cursor - first] = dragged_point(cursors, cursor, offset, chart);
        if (!inside_chart(cursor, targets[cursor - first], chart))
            return true;
    }
    for (int cursor = first; cursor <= last; ++cursor) {
        // The data position is stored before the widgets move; without axes,
        // store_chart_cursor_position changes nothing, yet the widgets still move.
        store_chart_cursor_position(targets[cursor - first], cursor, axes, cursors);
        place_cursor(cursors, cursor, targets[cursor - first], chart);
    }
    return true;
}

void lock_in_chart_tools::store_chart_cursor_position(QPoint pixel, int cursor,
                                                      QCustomPlot *chart,
                                                      chart_cursor_set &cursors)
{
    store_chart_cursor_position(pixel, cursor, selected_graph_axes(first_selected_graph(chart)), cursors);
}

void lock_in_chart_tools::store_chart_cursor_position(QPoint pixel, int cursor,
                                                      const chart_axis_pair &axes,
                                                      chart_cursor_set &cursors)
{
    // Without both axes, neither the data position nor the pixel position is written.
    if (cursor < 0 || cursor >= chart_cursor_count || !axes.key || !axes.value)
        return;
    // The key axis converts x and the value axis converts y for every cursor, although only one of
    // the two coordinates is meaningful for each cursor.
    cursors.data_positions[size_t(cursor)] =
        QPointF(axes.key->pixelToCoord(pixel.x()), axes.value->pixelToCoord(pixel.y()));
    cursors.pixel_positions[size_t(cursor)] = pixel;
}

void lock_in_chart_tools::move_chart_cursor_on_resize(chart_cursor_set &cursors,
                                                      QCustomPlot *chart)
{
    move_chart_cursor_on_resize(cursors, chart, selected_graph_axes(first_selected_graph(chart)));
}

void lock_in_chart_tools::move_chart_cursor_on_resize(chart_cursor_set &cursors,
                                                      QCustomPlot *chart,
                                                      const chart_axis_pair &axes)
{
    if (!chart || !axes.key || !axes.value || !cursors_created(cursors))
        return;
    const int width = chart->width();
    const int height = chart->height();
    for (int cursor = 0; cursor < chart_cursor_count; ++cursor) {
        const QPointF data = cursors.data_positions[size_t(cursor)];
        QPoint &pixel = cursors.pixel_positions[size_t(cursor)];
        // A position that maps to no pixel keeps the cursor where it was.
        if (is_vertical(cursor)) {
            // Vertical cursors use only the key axis and horizontal cursors only the value axis; a
            // NaN or infinite mapping leaves the stored pixel unchanged.
            if (const std::optional<int> x = whole_pixel(axes.key->coordToPixel(data.x())))
                pixel = QPoint(*x, 0);
        } else if (const std::optional<int> y = whole_pixel(axes.value->coordToPixel(data.y()))) {
            pixel = QPoint(0, *y);
        }
        // Each cursor is placed again even when its pixel did not change, because the chart may
        // have moved within its parent.
        place_cursor(cursors, cursor, pixel, chart);
    }
    // The frames need no null test here because cursors_created passed; the lines are checked
    // because that guard does not cover them.
    for (size_t i = 0; i < 2; ++i) {
        cursors.vertical_frames[i]->resize(strip_thickness, height);
        cursors.horizontal_frames[i]->resize(width, strip_thickness);
        if (cursors.vertical_lines[i])
            cursors.vertical_lines[i]->resize(line_thickness, height);
        if (cursors.horizontal_lines[i])
            cursors.horizontal_lines[i]->resize(width, line_thickness);
    }
}

void lock_in_chart_tools::update_chart_cursor_position(chart_cursor_set &cursors,
                                                       QCustomPlot *chart)
{
    update_chart_cursor_position(cursors, selected_graph_axes(first_selected_graph(chart)));
}

void lock_in_chart_tools::update_chart_cursor_position(chart_cursor_set &cursors,
                                                       const chart_axis_pair &axes)
{
    if (!axes.key || !axes.value)
        return;
    // Pixels are kept and the data is recomputed, so after a pan or zoom a cursor stays on screen
    // where it was and reads the new value under it.
    for (int cursor = 0; cursor < chart_cursor_count; ++cursor) {
        const QPoint pixel = cursors.pixel_positions[size_t(cursor)];
        cursors.data_positions[size_t(cursor)] =
            QPointF(axes.key->pixelToCoord(pixel.x()), axes.value->pixelToCoord(pixel.y()));
    }
}
