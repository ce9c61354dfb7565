#ifndef PANEL_GEOMETRY_H
#define PANEL_GEOMETRY_H

#include <QRect>
#include <QSize>

#include <optional>

// Pure geometry rules of the window tools: tool bar handles, the dragged panel height and the
// ADC range bar. No widget is touched here.

constexpr int tool_bar_expanded_width = 240;
constexpr int tool_bar_collapsed_width = 2;

// Collapse handle inside the tool bar, at its left edge: (0, T/2 - 66, 15, 60).
QRect tool_bar_collapse_button_rect(int tool_bar_height);
// Expand handle on the window, at its right edge: (W - 15 - gap, H/2 - offset, 15, 60), so
// (W - 17, ...) with the usual 2-pixel gap. The offset is 30 both right after collapsing and on
// every later resize, so the handle never jumps; a window may place it higher (a larger offset)
// right after collapsing, or nearer the edge (a smaller gap).
constexpr int tool_bar_expand_offset = 30;
constexpr int tool_bar_expand_right_gap = 2;
QRect tool_bar_expand_button_rect(const QSize &window_size,
                                  int offset_above_middle = tool_bar_expand_offset,
                                  int right_gap = tool_bar_expand_right_gap);

// The rule of a panel whose height the operator drags by the handle below it. Each window
// passes its own limits.
struct panel_drag_limits
{
    int room_kept_below;   // this much of the window stays below the panel
    bool room_may_equal;   // a move that leaves exactly that much room is taken (otherwise refused)
    int lowest_height;     // the panel never gets a lower minimum height
    bool ratio_floored;    // the stored ratio is the floored height's (never below lowest / window
                           // height) rather than the dragged height's

    // The same limits with the other ratio rule.
    constexpr panel_drag_limits with_ratio_floored(bool floored) const
    {
        return {room_kept_below, room_may_equal, lowest_height, floored};
    }
};

// At least 201 pixels stay below, the panel is never lower than 396 and the ratio is taken
// before the floor.
constexpr panel_drag_limits default_panel_drag_limits{201, true, 396, false};

// The lock-in windows' signal-path diagram: never lower than 363 pixels, more than 70 stay below
// it, and its share of the window height is never below that of the lowest height.
constexpr panel_drag_limits lock_in_diagram_drag_limits{70, false, 363, true};
// The same diagram whose share is the dragged height's, also below the floor, so the next resize
// applies it.
constexpr panel_drag_limits lock_in_diagram_drag_limits_dragged_ratio =
    lock_in_diagram_drag_limits.with_ratio_floored(false);
// The diagram's share of the window height to start with: 363 / 730 in single precision.
constexpr double lock_in_diagram_height_ratio = 0.49726027250289917;

struct panel_drag_step
{
    int minimum_height;  // new minimum height of the panel
    double ratio;        // its share of the window height, by the limits' ratio rule
};

// Pointer at `pointer_y` (panel coordinates) over a panel of `panel_height` in a window of
// `window_height`; nothing when the move is refused (too little room below, or no window height).
std::optional<panel_drag_step> drag_panel_height(int pointer_y, int panel_height, int window_height,
                                                 const panel_drag_limits &limits = default_panel_drag_limits);

// Integer part of ratio x window height, kept within the sizes a widget can take; nothing for a
// ratio that is not a finite number.
std::optional<int> panel_minimum_height(double ratio, int window_height);

// The ADC range -1 .. +1 over 46 pixels: x = trunc((1 + lower) x 23) + 2, y = 2,
// width = trunc((1 + upper) x 23) - trunc((1 + lower) x 23), height 16. Values are limited to
// -1 .. +1 and an upper value below the lower one gives width 0; nothing when either is NaN.
std::optional<QRect> adc_range_bar_rect(double lower, double upper);

#endif
