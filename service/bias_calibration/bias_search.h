#ifndef BIAS_SEARCH_H
#define BIAS_SEARCH_H

// The automatic bias search, entry by entry: the probe, decide, walk and finish steps that find
// the offset whose mean value lies closest to zero, the entries it searches and the gain and input
// commands between them. Pure; the window applies each step's command and edit text. The state is
// one record for the program, used on the GUI thread only.

#include <QString>
#include <QtGlobal>

#include <optional>

struct bias_search_state
{
    static constexpr float no_mean = 4294967296.0f;  // larger than any mean value

    bool probing = true;
    qint8 probe_countdown = 2;
    quint8 probe_high = 135;
    quint8 probe_low = 115;
    float probe_mean_high = 0;
    float probe_mean_low = 0;
    bool walk_up = false;
    quint8 current_bias = 0;
    quint8 best_bias = 0;
    float best_mean = no_mean;
    quint8 worse_count = 0;
    // The entry the state belongs to; none before the first search.
    std::optional<int> entry;
};

// The program's one search state.
bias_search_state &bias_search();
// The state as at program start, for tests.
void reset_bias_search();

// The state starts `entry` afresh: probe phase, countdown 2, probes 135/115, no best mean, no worse
// value, the best value the entry's value before the search.
void start_bias_entry(bias_search_state &state, int entry, quint8 value_before);

// What one step does: the offset it sends to the entry, whether the entry's edit then shows it,
// and whether the step finished the entry.
struct bias_step
{
    std::optional<quint8> sent;
    bool shown = false;
    bool finished = false;
};

// One step with the mean value `mean`, which belongs to the offset the step before sent.
// `shown_value` is the offset the entry's edit shows, the walk's position; none when it shows
// no offset (the walk then keeps its own).
bias_step next_bias_search_step(bias_search_state &state, float mean, std::optional<quint8> shown_value);

// Entries searched: gains x0.4 to x600 of rows 0 to 7, x0.4 to x200 of rows 8 and 9.
bool is_searched_bias_entry(int entry);

// The entry searched after `entry` (70 after the last one) and whether the row changes there.
struct bias_entry_move
{
    int next;
    bool new_row;
};
bias_entry_move next_searched_bias_entry(int entry);

// "GAIN0" .. "GAIN5" for gain columns 0 to 5; empty for any other column.
QString bias_gain_command(int gain);
// The input configuration of a row ("ISRC0;ICPL0;INHZ0;FMOD1;FREQ10000"); empty for any other row.
QString bias_input_preset(int row);

#endif
