#pragma once

// What lock-in window tests need to run a window against the simulated instrument: the resources,
// the pieces of served_instrument_road.h, and the whole data road up to the window (data_road.h).

#include "data_road.h"

#include "foundation_resources.h"
#include "windows_resources.h"

inline void init_window_test_resources()
{
    init_foundation_resources();
    init_windows_resources();
}
