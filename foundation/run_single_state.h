#ifndef RUN_SINGLE_STATE_H
#define RUN_SINGLE_STATE_H

// The run and single buttons of a chart window whose blocks are drawn as they come, numbered as
// the shared run/single icons count them (lock_in_chart_tools::set_run_single_button_icons).
// Run toggles running and stopped and leaves a single shot into running; Single arms one shot,
// which draws the next block and stops first. Pure.

#include <QtGlobal>

namespace run_single {

enum run_state : int { stopped = 0, running = 1, single = 2 };
enum class run_event { run_pressed, single_pressed, block_arrived };

run_state next_run_state(run_state state, run_event event);
// Whether a block that arrives in `state` is drawn (stopped drops it).
bool draws_block(run_state state);

// A range check made on every third drawn block, counted by the caller's counter (one for the
// whole program per kind of window): true on the call it is due, which starts the count again.
constexpr int overload_check_pace = 3;
bool overload_check_due(quint16 &counter);

} // namespace run_single

#endif
