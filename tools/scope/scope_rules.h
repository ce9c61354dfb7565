#ifndef SCOPE_RULES_H
#define SCOPE_RULES_H

// The scope window's pure rules: run states, the tool pages' buttons and the start settings.

#include "page_button_looks.h"

#include <QColor>

#include <array>

namespace qk6160_scope {

// The run state of the window, numbered as the shared run/single icons count: a single shot
// shows the next block and stops.
enum run_state : int { stopped = 0, running = 1, single = 2 };
enum class run_event { run_pressed, single_pressed, block_arrived };

run_state next_run_state(run_state state, run_event event);
// Whether a block that arrives in `state` is drawn (stopped drops it).
bool draws_block(run_state state);

// The tool pages: Trigger (its button reads "&Configure"), Cursor and Measure ("&Save").
enum tool_page : int { trigger_page = 0, cursor_page = 1, measure_page = 2 };
const page_button_row &page_buttons();

constexpr int channel_count = 4;
constexpr int samples_per_channel = 65536;

// The trace colour of each channel and its colour while selected.
struct channel_colours
{
    QColor pen;
    QColor selected;
};
const std::array<channel_colours, channel_count> &channel_pens();

// The start settings, as the form's start items show them.
constexpr quint16 default_trigger_source = 2;
constexpr quint16 default_trigger_slope = 0;
constexpr double default_trigger_level = 0.0;
constexpr double default_trigger_hysteresis = 0.05;
constexpr double default_trigger_position = 0.5;
constexpr std::array<quint16, channel_count> default_channel_sources{0, 1, 2, 3};

// The measurement list's head, above the first panel's place.
constexpr int monitor_head_x = 10;
constexpr int monitor_head_y = -25;

} // namespace qk6160_scope

#endif
