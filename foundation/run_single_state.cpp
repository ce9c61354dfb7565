/*
 * Applies button and block events to a chart window's run state, tells whether a block is drawn,
 * and paces the overload check.
 */
#include "run_single_state.h"

namespace run_single {

run_state next_run_state(run_state state, run_event event)
{
    switch (event) {
    case run_event::run_pressed:
        return state == running ? stopped : running;
    case run_event::single_pressed:
        return single;
    case run_event::block_arrived:
        return state == single ? stopped : state;
    }
    return state;
}

bool draws_block(run_state state)
{
    return state != stopped;
}

bool overload_check_due(quint16 &counter)
{
    // The counter goes 0, then 1, and the check falls due on the third call, back at 0.
    if (counter == overload_check_pace - 1) {
        counter = 0;
        return true;
    }
    ++counter;
    return false;
}

} // namespace run_single
