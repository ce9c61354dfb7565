#ifndef PXIE_PANEL_RULES_H
#define PXIE_PANEL_RULES_H

#include "pxie_parameters.h"
#include "setting_limits.h"

#include <optional>

// Pure rules of the PXIe window's panels: which values each list and each value takes, the channel
// choice, the input range full scales and the filter that takes reported harmonics. No widgets.
namespace pxie
{

// The last item of each list a read-back or a settings value may choose; a value outside
// 0 .. last is ignored.
constexpr int last_input_source = 2;
constexpr int last_input_range = 30;
constexpr int last_filter_slope = 7;
constexpr int last_reference_source = 3;
constexpr int last_trigger_mode = 2;
constexpr int last_output_source = 37;
constexpr int last_demodulator_mode = 2;
constexpr int last_output_channel = pxie_output_count - 1;
constexpr int last_demodulator_channel = pxie_demodulator_count - 1;

// The window's one table of limits of its values: what its settings reader takes from
// "PXIE.ini" is what a typed entry may send and what an answer or a pushed value may store and
// show. Times, sine and AUX voltages stay below 1000 of their fields' largest unit (ks, V).
namespace limits {
constexpr setting_limits time_constant = numbers_below(0.0, below_thousand_of(1000.0));
constexpr setting_limits phase = single_precision_limits;
constexpr setting_limits sine_amplitude = numbers_below(0.0, below_thousand_of(1.0));
constexpr setting_limits sine_offset = magnitudes_below(below_thousand_of(1.0));
constexpr setting_limits auxout = magnitudes_below(below_thousand_of(1.0));
constexpr setting_limits output_offset = single_precision_limits;
constexpr setting_limits output_expand = single_precision_limits;
constexpr setting_limits harmonic = whole_number_limits(1.0, 65535.0);
// Internal, hub and arbitrary frequencies in hertz: the model's range.
constexpr setting_limits frequency(double minimum, double maximum)
{
    return number_limits(minimum, maximum);
}
} // namespace limits

constexpr bool is_in_list(qint64 value, int last)
{
    return value >= 0 && value <= last;
}

constexpr int current_input_source = 2;

// A channel the window can select: 1 .. channel_count, and 0 (All) only with more than one.
constexpr bool is_channel_choice(int index, int channel_count)
{
    return index >= (channel_count > 1 ? 0 : 1) && index <= channel_count && index < pxie_record_count;
}

// Full scale of input range `index`: 5, 2, 1, 0.5, ... down to 1e-9 at 29 in volts, the same
// numbers times 1e-6 in amperes on the current input; 10 at index 30 for both. Nothing for any
// other index.
std::optional<double> input_range_full_scale(int index, bool current_input);

// The chart classes whose value axis follows the input range: 0 .. 30 without the phase classes
// (3, 7, ..., 31).
constexpr bool chart_class_follows_input_range(int chart_class)
{
    return chart_class >= 0 && chart_class <= 30 && chart_class % 4 != 3;
}

// Reported harmonics are taken only after a run of differing reports. Both counters are shared
// by every demodulator and every PXIe window of the program.
struct harmonic_report_counters
{
    quint16 change = 0;  // differing reports since the last harmonic was taken
    quint16 edit = 0;    // reports since the operator sent a harmonic
};

struct harmonic_report_outcome
{
    bool shown_taken = false;    // the shown demodulator's harmonic was taken into the record
    bool typed_replaced = false; // the fields should show the reported harmonic again
};

// One report of the seven harmonics for `record` (the selected channel's): a harmonic that
// differs from the record's is taken on the fourth report that finds a difference (the run is
// not reset by agreeing reports) and the report ends at the first difference not taken; then a
// harmonic the operator sent is replaced on the fourth report that gets this far. A reported
// harmonic outside the harmonic's limits counts as no difference.
harmonic_report_outcome take_reported_harmonics(const pxie_harmonic_states &reported,
                                                pxie_demodulator_settings &record,
                                                harmonic_report_counters &counters);

} // namespace pxie

#endif
