#ifndef LOCK_IN_CHART_TOOLS_CURSORS_H
#define LOCK_IN_CHART_TOOLS_CURSORS_H

#include <QPoint>
#include <QPointF>

#include <array>

class QFrame;
class QToolButton;

// Records of the measuring cursors (the cursor members of lock_in_chart_tools).

// The four cursors of a chart, by number.
enum chart_cursor_number : int
{
    chart_cursor_vertical_a = 0,
    chart_cursor_vertical_b = 1,
    chart_cursor_horizontal_a = 2,
    chart_cursor_horizontal_b = 3,
};
constexpr int chart_cursor_count = 4;

// What the window's cursor type selector shows.
enum chart_cursor_type : int
{
    chart_cursors_none = 0,
    chart_cursors_horizontal = 1,   // the horizontal pair
    chart_cursors_vertical = 2,     // the vertical pair
    chart_cursors_both = 3,
};

// Two vertical ("a", "b") and two horizontal cursors laid over a chart. The strips and buttons
// are children of the window (the parent given at creation), which is their event filter; each
// dashed line is a child of its strip. Pixel positions are in chart pixels: a vertical cursor's
// point is (x, 0), a horizontal cursor's (0, y); the widgets are placed at those points mapped
// into the parent. A vertical cursor uses only the key of its data position, a horizontal one
// only the value.
struct chart_cursor_set
{
    std::array<QFrame *, 2> vertical_frames{};      // 5 px wide strips the operator grabs
    std::array<QFrame *, 2> horizontal_frames{};    // 5 px high strips
    std::array<QFrame *, 2> vertical_lines{};       // dashed line inside each vertical strip
    std::array<QFrame *, 2> horizontal_lines{};
    std::array<QToolButton *, 2> vertical_buttons{};    // "a", "b" at the top of the lines
    std::array<QToolButton *, 2> horizontal_buttons{};  // "a", "b" at the right end
    std::array<QPointF, chart_cursor_count> data_positions{
        {{-50, 1}, {50, 1}, {-100, 0.5}, {-100, -0.5}}};   // (key, value) by cursor number
    std::array<QPoint, chart_cursor_count> pixel_positions{};
    std::array<bool, chart_cursor_count> pressed{};   // mouse down on the strip or button
};

#endif
