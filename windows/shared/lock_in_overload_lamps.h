#ifndef LOCK_IN_OVERLOAD_LAMPS_H
#define LOCK_IN_OVERLOAD_LAMPS_H

#include "panel_style_texts.h"

// The two overload lamps of a single-channel lock-in window (QK5140, QK5230). Each pulses on its
// own, and its blink lives as long as the program does, so a new window goes on where the last
// one stopped: each model keeps one pair for the program. GUI thread only.
enum class overload_lamp
{
    input,
    gain,
};

struct overload_lamp_blinks
{
    overload_blink input;
    overload_blink gain;

    overload_blink &operator[](overload_lamp lamp) { return lamp == overload_lamp::input ? input : gain; }
};

#endif
