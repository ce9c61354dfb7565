/*
 * A pure step machine for the bias search, fed one mean per call. Probing sends probe_high, then
 * probe_low twice, and records the means that come back; the decision sets the direction and
 * restarts at 125. Walking then moves one offset per step and keeps the best one. When the walk
 * reaches its marker, the search sends best_bias and ends the entry.
 */
#include "bias_search.h"

#include "bias_table_entries.h"

#include <cmath>

namespace {

// The single program-wide record; bias_search hands out a reference to it, and reset_bias_search
// replaces it with a fresh one.
bias_search_state program_search;

// The last gain column a row searches.
int last_searched_gain(int row)
{
    // Rows 0 to 7 search gain columns 0 to 5; rows 8 and up stop at column 4.
    return row < 8 ? 5 : 4;
}

bias_step send(quint8 value, bool shown, bool finished = false)
{
    bias_step step;
    step.sent = value;
    step.shown = shown;
    step.finished = finished;
    return step;
}

bias_step probe_step(bias_search_state &s, float mean)
{
    // Each mean belongs to the previous send. At 2 the incoming mean is ignored. At 1 it is
    // probe_high's mean, at 0 probe_low's. probe_low is sent a second time so the next call
    // arrives for the decision.
    switch (s.probe_countdown) {
    case 2:
        s.probe_countdown = 1;
        return send(s.probe_high, false);
    case 1:
        s.probe_mean_high = mean;
        s.probe_countdown = 0;
        return send(s.probe_low, false);
    case 0:
        s.probe_mean_low = mean;
        s.probe_countdown = -1;
        return send(s.probe_low, false);
    default:
        break;
    }
    // A tie, or a probe mean that is no number, widens the pair and probes again.
    const float low = std::fabs(s.probe_mean_low);
    const float high = std::fabs(s.probe_mean_high);
    // A larger mean at the low probe means the search should walk upward. With a NaN, both
    // comparisons are false, which takes the tie branch.
    if (low > high) {
        s.walk_up = true;
    } else if (high > low) {
        s.walk_up = false;
    } else {
        // Widened by quint8 arithmetic, so after enough ties the values wrap around the byte. The
        // empty step sends nothing.
        s.probe_high = quint8(s.probe_high + 5);
        s.probe_low = quint8(s.probe_low - 5);
        s.probe_countdown = 2;
        return bias_step{};
    }
    s.current_bias = 125;
    s.probe_high = 135;
    s.probe_low = 115;
    s.probe_countdown = 2;
    s.worse_count = 0;
    s.probing = false;
    return send(125, true);
}

// The walk ends at its marker (255 downward, 0 upward): by 15 worse values, or by stepping past
// the byte's end. A mean that is no number neither improves nor counts as worse.
bias_step walk_step(bias_search_state &s, float mean, std::optional<quint8> shown_value)
{
    const quint8 marker = s.walk_up ? 0 : 255;
    // Reaching the marker finishes the entry. If no mean ever improved, best_bias is still the
    // value from before the search.
    if (s.current_bias == marker) {
        s.best_mean = bias_search_state::no_mean;
        s.probing = true;
        return send(s.best_bias, true, true);
    }
    if (shown_value)
        s.current_bias = *shown_value;
    const quint8 moved = quint8(s.walk_up ? s.current_bias + 1 : s.current_bias - 1);
    // Example: walking down from 125 with mean 3.0, no_mean is larger, so best becomes 125 and 124
    // is sent next. A NaN mean fails both tests and simply moves on.
    if (std::fabs(s.best_mean) > std::fabs(mean)) {
        s.best_mean = mean;
        s.worse_count = 0;
        s.best_bias = s.current_bias;
        s.current_bias = moved;
    } else {
        if (std::fabs(mean) > std::fabs(s.best_mean))
            s.worse_count = quint8(s.worse_count + 1);
        // worse_count is reset only on an improvement, so equal means do not reset it. The
        // fifteenth worse value since the last improvement sends the marker, and the next call
        // finishes.
        s.current_bias = s.worse_count == 15 ? marker : moved;
    }
    return send(s.current_bias, true);
}

} // namespace

bias_search_state &bias_search()
{
    return program_search;
}

void reset_bias_search()
{
    program_search = bias_search_state{};
}

void start_bias_entry(bias_search_state &state, int entry, quint8 value_before)
{
    state = bias_search_state{};
    state.best_bias = value_before;
    state.entry = entry;
}

bias_step next_bias_search_step(bias_search_state &state, float mean, std::optional<quint8> shown_value)
{
    return state.probing ? probe_step(state, mean) : walk_step(state, mean, shown_value);
}

bool is_searched_bias_entry(int entry)
{
    if (entry < 0 || entry >= bias_entry_count)
        return false;
    return bias_gain_of(entry) <= last_searched_gain(bias_row_of(entry));
}

bias_entry_move next_searched_bias_entry(int entry)
{
    const int row = bias_row_of(entry);
    // This assumes the next gain of the same row is the next entry number; the last searched gain
    // jumps to gain 0 of the next row.
    if (bias_gain_of(entry) < last_searched_gain(row))
        return {entry + 1, false};
    return {bias_entry(row + 1, 0), true};
}

QString bias_gain_command(int gain)
{
    if (gain < 0 || gain > 5)
        return QString();
    return QStringLiteral("GAIN%1").arg(gain);
}

QString bias_input_preset(int row)
{
    static const char *const presets[bias_rows] = {
        "ISRC0;ICPL0;INHZ0;FMOD1;FREQ10000",    "ISRC1;ICPL0;INHZ0;FMOD1;FREQ10000",
        "ISRC0;ICPL0;INHZ0;FMOD1;FREQ10000000", "ISRC1;ICPL0;INHZ0;FMOD1;FREQ10000000",
        "ISRC0;ICPL0;INHZ1;FMOD1;FREQ10000",    "ISRC1;ICPL0;INHZ1;FMOD1;FREQ10000",
        "ISRC0;ICPL1;INHZ0;FMOD1;FREQ10000",    "ISRC1;ICPL1;INHZ0;FMOD1;FREQ10000",
        "ISRC0;ICPL1;INHZ1;FMOD1;FREQ10000",    "ISRC1;ICPL1;INHZ1;FMOD1;FREQ10000",
    };
    if (row < 0 || row >= bias_rows)
        return QString();
    return QLatin1String(presets[row]);
}
