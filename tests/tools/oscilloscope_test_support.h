#pragma once

// What the Oscilloscope window tests share: the resources, a window of a model type, and its
// command signal.

#include "form_checks.h"
#include "window_commands.h"

#include "foundation_resources.h"
#include "oscilloscope.h"
#include "tools_resources.h"

#include <memory>

inline void init_oscilloscope_test_resources()
{
    init_foundation_resources();
    init_tools_resources();
}

inline constexpr auto oscilloscope_command_signal = &Oscilloscope::Send_Instrument_Command;

// A QK6151 unless told otherwise.
inline std::unique_ptr<Oscilloscope> make_oscilloscope(int instrument_type = 7)
{
    return std::make_unique<Oscilloscope>(nullptr, instrument_type);
}

