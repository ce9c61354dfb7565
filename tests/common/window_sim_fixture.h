#pragma once

// What window tests need to run a window against the pieces of the simulated instrument's road:
// the resources and served_instrument_road.h. A window's end-to-end test runs through the
// console instead: data_road.h.

#include "served_instrument_road.h"

#include "display_process_thread.h"
#include "foundation_resources.h"
#include "timing_test_support.h"
#include "windows_resources.h"

inline void init_window_test_resources()
{
    init_foundation_resources();
    init_windows_resources();
}
