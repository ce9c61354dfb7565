#ifndef QK7210_FRAME_H
#define QK7210_FRAME_H

#include "page_button_looks.h"
#include "panel_geometry.h"

// The chopper window's frame: its two tool pages and the drag rule of the bar below its top
// panel. Pure.
namespace qk7210 {

enum tool_page : int { configure_page, sample_page };

// "&Configure" and "&Sample"; the layout shares the row out, so no widths.
inline const page_button_row &page_buttons()
{
    static const page_button_row row{
        {"&Configure", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 0, 0},
        {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 0, 0},
    };
    return row;
}

// More than 70 pixels stay below the top panel, which is never lower than 363; its share of the
// window height is the dragged height's, also below the floor, so the next resize applies it.
constexpr panel_drag_limits drag_limits = lock_in_diagram_drag_limits_dragged_ratio;

} // namespace qk7210

#endif
