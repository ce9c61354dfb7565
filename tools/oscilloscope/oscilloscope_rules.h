#ifndef OSCILLOSCOPE_RULES_H
#define OSCILLOSCOPE_RULES_H

// Pure rules of the Oscilloscope window: its run state, what each model family shows and samples
// at. No widget is touched here.

namespace oscilloscope {

// The run state: blocks are drawn and measured while running; a single shot takes the next
// block and then stops.
enum run_state : int { running = 0, single_armed = 1, stopped = 2 };

enum class run_event {
    run_pressed,      // Run_Button: stops a running or armed scope, starts a stopped one
    single_pressed,   // Single_Button: arms the single shot from any state
    block_finished,   // a block was handed over: an armed single shot stops
};

run_state next_run_state(run_state state, run_event event);

// The same state as the shared run/single icons count it (0 stopped, 1 running, 2 single).
int chart_tools_run_state(run_state state);

// What a model family shows of the paired rate and length lists, and its base sample spacing.
struct family_settings
{
    bool lockin_60m_lists;   // Sample_Rate_Value_60M, Sample_Length_Value_ComboBox_60m
    bool pxie_lists;         // Sample_Rate_Value_pxie, Sample_Length_Value_ComboBox_pxie
    double sample_period;    // seconds between two samples at sample interval 1
};

// By the low byte of the instrument type: the QK6140, QK6150 and QK6151 (5 to 7) sample every
// 4 ns, the PXIe lock-ins (8 to 10) every 250 ns, each showing its own lists; any other type
// shows both families' lists at 4 ns. The periods are single-precision values widened.
family_settings family_settings_of(int instrument_type);

constexpr int default_sample_interval = 2;
constexpr int default_sample_length = 4096;

} // namespace oscilloscope

#endif
