/*
 * Computes the tool bar handle rectangles, the outcome of dragging a panel's height, a minimum
 * height from a stored ratio, and the ADC range bar rectangle, all from plain numbers.
 */
#include "panel_geometry.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int handle_width = 15;
constexpr int handle_height = 60;

constexpr int adc_bar_pixels_per_unit = 23;
constexpr int adc_bar_full_width = 2 * adc_bar_pixels_per_unit;

int adc_bar_position(double value)
{
    // Maps -1 .. +1 onto 0 .. 46 pixels, truncating toward zero; e.g. -0.5 gives trunc(0.5 x 23) =
    // 11.
    return static_cast<int>((1.0 + std::clamp(value, -1.0, 1.0)) * adc_bar_pixels_per_unit);
}

} // namespace

QRect tool_bar_collapse_button_rect(int tool_bar_height)
{
    // E.g. a tool bar 400 high puts the handle at y 134.
    return QRect(0, tool_bar_height / 2 - 66, handle_width, handle_height);
}

QRect tool_bar_expand_button_rect(const QSize &window_size, int offset_above_middle, int right_gap)
{
    return QRect(window_size.width() - handle_width - right_gap, window_size.height() / 2 - offset_above_middle,
                 handle_width, handle_height);
}

std::optional<panel_drag_step> drag_panel_height(int pointer_y, int panel_height, int window_height,
                                                 const panel_drag_limits &limits)
{
    const int new_height = pointer_y + panel_height;
    const int room = window_height - new_height;
    // E.g. pointer 10, panel 400, window 800 with the default limits: new height 410, room 390 ≥
    // 201, minimum 410, ratio 410 / 800 = 0.5125. Testing window_height here keeps the division
    // below from seeing zero or a negative.
    if (window_height <= 0 || room < limits.room_kept_below
        || (room == limits.room_kept_below && !limits.room_may_equal))
        return std::nullopt;
    const int minimum_height = std::max(new_height, limits.lowest_height);
    // With ratio_floored, a drag below lowest_height stores the floor's share; e.g. height 300 in
    // window 800 with lowest 363 stores 363 / 800, not 300 / 800.
    const int ratio_height = limits.ratio_floored ? minimum_height : new_height;
    return panel_drag_step{minimum_height, static_cast<double>(ratio_height) / window_height};
}

std::optional<int> panel_minimum_height(double ratio, int window_height)
{
    const double height = ratio * window_height;
    if (!std::isfinite(height))
        return std::nullopt;
    // Clamping before the cast keeps a negative or oversized product inside the int range.
    return static_cast<int>(std::clamp(height, 0.0, double(QWIDGETSIZE_MAX)));
}

std::optional<QRect> adc_range_bar_rect(double lower, double upper)
{
    if (std::isnan(lower) || std::isnan(upper))
        return std::nullopt;
    const int left = adc_bar_position(lower);
    const int right = std::min(adc_bar_position(upper), adc_bar_full_width);
    // E.g. lower -1 and upper 0 give left 0 and right 23, so QRect(2, 2, 23, 16).
    return QRect(left + 2, 2, std::max(right - left, 0), 16);
}
