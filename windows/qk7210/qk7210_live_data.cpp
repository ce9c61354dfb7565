/*
 * Turns the measured chopper frequency in the data store into the window's digits, bar, chart
 * class and record row, and paces how often the digits and bar follow. The window calls these
 * functions and applies the results itself.
 */
#include "qk7210_live_data.h"

#include "panel_value_texts.h"
#include "ring_slot_values.h"

#include <algorithm>
#include <cmath>

namespace qk7210 {

std::optional<double> read_measured_frequency(const double *value_blocks, int slot)
{
    // Reads a single block, the chopper frequency, so front() is the only value.
    const auto values = read_ring_slot_values(value_blocks, slot, std::array<int, 1>{store_layout::qk7210_frequency_block});
    return values ? std::optional<double>(values->front()) : std::nullopt;
}

frequency_digits frequency_digits_of(double hertz)
{
    // 2500 Hz shows as 2.500 with " kHz", and 999.9 Hz stays in hertz.
    const bool kilohertz = hertz >= 1000.0;
    const std::optional<QString> number = frequency_number_text(kilohertz ? hertz / 1000.0 : hertz, 3);
    if (!number)
        return {QLatin1String(no_value_text), QString()};
    return {*number, kilohertz ? QStringLiteral(" kHz") : QStringLiteral(" Hz")};
}

frequency_bar frequency_bar_of(double hertz, double full_scale)
{
    // 300 Hz against a full scale of 600 gives 50.00%; a zero full scale makes a value that is not
    // finite, which the check below catches.
    const double share = hertz / full_scale * 100.0;
    if (!std::isfinite(share))
        return {0, QLatin1String(no_value_text)};
    const double shown = std::clamp(share, 0.0, 100.0);
    return {int(shown), QString::number(shown, 'f', 2) + QLatin1Char('%')};
}

bool frequency_display_due(quint8 &cycle)
{
    // The cycle counts 0, 1, 2, 3; the call at 3 resets it and is due, so one call in four is due.
    if (cycle >= 3) {
        cycle = 0;
        return true;
    }
    ++cycle;
    return false;
}

const chart_class_table &chart_classes()
{
    static const chart_class_table classes = [] {
        chart_class_entry frequency;
        frequency.equal_readings_margin = 0.2;
        return chart_class_table{frequency};
    }();
    return classes;
}

QString record_row(double hertz)
{
    return QString::number(hertz, 'e', 10);
}

} // namespace qk7210
