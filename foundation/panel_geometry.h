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
// Expand handle on the window, at its right edge: (W - 17, H/2 - 30, 15, 60). Used both right
// after collapsing and on every later resize, so the handle never jumps.
QRect tool_bar_expand_button_rect(const QSize &window_size);

// Panel whose height the operator drags: at least 201 pixels stay below it and it is never
// lower than 396 pixels.
constexpr int panel_space_kept_below = 201;
constexpr int panel_lowest_height = 396;

struct panel_drag_step
{
    int minimum_height;  // new minimum height of the panel
    double ratio;        // new height / window height, before the 396 floor
};

// Pointer at `pointer_y` (panel coordinates) over a panel of `panel_height` in a window of
// `window_height`; nothing when the move is refused (too little room below, or no window height).
std::optional<panel_drag_step> drag_panel_height(int pointer_y, int panel_height,
                                                 int window_height);

// Integer part of ratio x window height, kept within the sizes a widget can take; nothing for a
// ratio that is not a finite number.
std::optional<int> panel_minimum_height(double ratio, int window_height);

// The ADC range -1 .. +1 over 46 pixels: x = trunc((1 + lower) x 23) + 2, y = 2,
// width = trunc((1 + upper) x 23) - trunc((1 + lower) x 23), height 16. Values are limited to
// -1 .. +1 and an upper value below the lower one gives width 0; nothing when either is NaN.
std::optional<QRect> adc_range_bar_rect(double lower, double upper);

#endif
