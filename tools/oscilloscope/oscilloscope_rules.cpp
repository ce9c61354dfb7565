#include "oscilloscope_rules.h"

#include "instrument_types.h"

namespace oscilloscope {

namespace {

constexpr float lockin_60m_period = 4e-9f;
constexpr float pxie_period = 2.5e-7f;

} // namespace

run_state next_run_state(run_state state, run_event event)
{
    switch (event) {
    case run_event::run_pressed:
        return state == stopped ? running : stopped;
    case run_event::single_pressed:
        return single_armed;
    case run_event::block_finished:
        return state == single_armed ? stopped : state;
    }
    return state;
}

int chart_tools_run_state(run_state state)
{
    switch (state) {
    case running:
        return 1;
    case single_armed:
        return 2;
    case stopped:
        break;
    }
    return 0;
}

family_settings family_settings_of(int instrument_type)
{
    const int model = instrument_type & 0xFF;
    if (model >= instrument_qk6140 && model <= instrument_qk6151)
        return {true, false, double(lockin_60m_period)};
    if (model >= instrument_pxie && model <= instrument_qk5391)
        return {false, true, double(pxie_period)};
    return {true, true, double(lockin_60m_period)};
}

} // namespace oscilloscope
