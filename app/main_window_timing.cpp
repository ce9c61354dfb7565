/*
 * Holds one process-wide timing profile and makes scaled copies of it. scaled() passes each of the
 * six millisecond fields through scaled_milliseconds with the same factor. set_active() overwrites
 * the stored profile that active() returns by reference.
 */
#include "main_window_timing.h"

#include "timing_scale.h"

#include <initializer_list>

namespace {

// Default-constructed, so active() yields the member defaults until set_active() is first called.
main_window_timing active_profile;
} // namespace

main_window_timing main_window_timing::scaled(double factor) const
{
    // When is_timing_scale_factor rejects the factor, an unscaled copy is returned.
    if (!is_timing_scale_factor(factor))
        return *this;
    main_window_timing result = *this;
    for (int main_window_timing::*time : {&main_window_timing::logo_tick_ms, &main_window_timing::logo_edge_ms,
                                          &main_window_timing::panel_open_ms, &main_window_timing::panel_close_ms,
                                          &main_window_timing::page_slide_ms,
                                          &main_window_timing::window_set_delete_ms})
        result.*time = scaled_milliseconds(this->*time, factor);
    return result;
}

const main_window_timing &main_window_timing::active()
{
    return active_profile;
}

void main_window_timing::set_active(const main_window_timing &timing)
{
    active_profile = timing;
}
