#ifndef LOCK_IN_OVERLOAD_LAMPS_H
#define LOCK_IN_OVERLOAD_LAMPS_H

#include "panel_style_texts.h"

// The two overload lamps of a single-channel lock-in window (QK5140, QK5230). Each pulses on its
// own, and its blink lives as long as the program does, so a new window goes on where the last
// one stopped; each model (named by a tag type of its own) has a pair of its own. GUI thread only.
enum class overload_lamp
{
    input,
    gain,
};

template <typename Model>
overload_blink &model_overload_blink(overload_lamp lamp)
{
    static overload_blink input_blink;
    static overload_blink gain_blink;
    return lamp == overload_lamp::input ? input_blink : gain_blink;
}

#endif
