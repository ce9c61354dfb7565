#pragma once

#include "sweeper_dwell_state.h"

// What the sweeper window offers the main window: a place to publish its run mode and dwell
// into. The main window hands it the communication thread's state when it registers the window
// with the workers, and takes it back (null) before the window goes. GUI thread.
class sweeper_dwell_publisher
{
public:
    // From now on the window publishes into `state` (null: nowhere); a state handed over gets
    // the window's present run mode and dwell at once.
    virtual void set_sweeper_dwell_state(sweeper_dwell_state *state) = 0;

protected:
    ~sweeper_dwell_publisher() = default;
};
