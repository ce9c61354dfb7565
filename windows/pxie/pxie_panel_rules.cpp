/*
 * Derives input range full scales from mantissa and decade tables, and filters harmonic reports
 * through two counters that the caller keeps across reports, so a reported harmonic reaches the
 * record only after repeated differing reports.
 */
#include "pxie_panel_rules.h"

#include <array>

namespace pxie
{

namespace {

constexpr int reports_before_taking = 3;
constexpr double auxiliary_full_scale = 10;

} // namespace

std::optional<double> input_range_full_scale(int index, bool current_input)
{
    // Tested before the range check and before the current scaling, so index 30 reads 10 on both
    // inputs.
    if (index == last_input_range)
        return auxiliary_full_scale;
    if (index < 0 || index > last_input_range)
        return std::nullopt;
    static constexpr std::array<double, 3> mantissas{5, 2, 1};
    static constexpr std::array<double, 10> decades{1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9};
    // Index 7: mantissa 2 (7 % 3) times decade 1e-2 (7 / 3) is 0.02 V, or 2e-8 A on the current
    // input.
    const double volts = mantissas[std::size_t(index % 3)] * decades[std::size_t(index / 3)];
    return current_input ? volts * 1e-6 : volts;
}

harmonic_report_outcome take_reported_harmonics(const pxie_harmonic_states &reported,
                                                pxie_demodulator_settings &record,
                                                harmonic_report_counters &counters)
{
    harmonic_report_outcome outcome;
    for (int d = 0; d < pxie_demodulator_count; ++d) {
        const std::size_t i = std::size_t(d);
        if (reported[i] == record.harmonic[i] || !limits::harmonic.admits(reported[i]))
            continue;
        if (counters.change != reports_before_taking) {
            ++counters.change;
            // Returning here leaves later demodulators and the pending harmonic unchecked in this
            // report.
            return outcome;
        }
        record.harmonic[i] = reported[i];
        counters.change = 0;
        if (d == record.demodulator_channel)
            outcome.shown_taken = true;
    }
    if (!record.harmonic_pending)
        return outcome;
    if (counters.edit != reports_before_taking) {
        ++counters.edit;
        return outcome;
    }
    outcome.typed_replaced = true;
    record.harmonic_pending = false;
    counters.edit = 0;
    return outcome;
}

} // namespace pxie
