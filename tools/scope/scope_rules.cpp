#include "scope_rules.h"

namespace qk6160_scope {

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

const page_button_row &page_buttons()
{
    static const page_button_row row{
        {"&Configure", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 30, 130},
        {"&Cursor", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 30, 130},
        {"&Save", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Wave_off.png", 30, 130},
    };
    return row;
}

const std::array<channel_colours, channel_count> &channel_pens()
{
    static const std::array<channel_colours, channel_count> pens{{
        {QColor(255, 255, 0), QColor(204, 204, 0)},
        {QColor(0, 255, 0), QColor(0, 153, 0)},
        {QColor(255, 0, 0), QColor(153, 0, 0)},
        {QColor(0, 0, 255), QColor(0, 0, 153)},
    }};
    return pens;
}

} // namespace qk6160_scope
