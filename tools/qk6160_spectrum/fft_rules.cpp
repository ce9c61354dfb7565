/*
 * Holds the spectrum window's fixed pens and page buttons; each is built once as a function-local
 * static and returned by reference, so callers may keep the reference.
 */
#include "fft_rules.h"

namespace qk6160_spectrum {

const std::array<channel_graph_pen, channel_count> &channel_pens()
{
    static const QColor selected(79, 104, 211);
    // Every channel shares one selected colour, so a selected graph looks the same whatever its
    // channel; the entries run in channel order 1 to 4.
    static const std::array<channel_graph_pen, channel_count> pens{{
        {QColor(55, 192, 255), selected},
        {QColor(255, 20, 195), selected},
        {QColor(255, 153, 10), selected},
        {QColor(89, 255, 172), selected},
    }};
    return pens;
}

const page_button_row &page_buttons()
{
    static const page_button_row row{
        {"&Configure", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 30, 130},
        {"&Cursor", ":/LockIn/Icon/LockIn/Wave_on.png", ":/LockIn/Icon/LockIn/Wave_off.png", 30, 130},
    };
    return row;
}

} // namespace qk6160_spectrum
