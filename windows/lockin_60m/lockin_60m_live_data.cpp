/*
 * Reads one 60M record out of the data store and turns it into the monitors' 23 values, a
 * record-file row and the chart class table. read_record takes the values from a ring slot by the
 * blocks in value_blocks_of_record. record_row writes those values in the order record_columns
 * lists, so the file's column order differs from the blocks'. Chart axes come from chart_classes
 * plus a sensitivity-based axis.
 */
#include "lockin_60m_live_data.h"

#include "lock_in_data_store_layout.h"
#include "panel_value_texts.h"
#include "ring_slot_values.h"

#include <QStringList>

namespace lockin_60m {

namespace {

using namespace store_layout;

// The store block of each record value.
constexpr std::array<int, std::tuple_size<lockin_60m_numeric_values>::value> value_blocks_of_record = {
    block_r,     block_r + 1,     block_r + 2,     block_r + 3,
    block_x,     block_x + 1,     block_x + 2,     block_x + 3,
    block_y,     block_y + 1,     block_y + 2,     block_y + 3,
    block_theta, block_theta + 1, block_theta + 2, block_theta + 3,
    block_frequency, block_x_noise, block_y_noise,
    block_auxiliary, block_auxiliary + 1, block_auxiliary + 2, block_auxiliary + 3,
};

// The record values in the columns of the record file.
constexpr std::array<int, std::tuple_size<lockin_60m_numeric_values>::value> record_columns = {
    value_x,         value_y,         value_r,         value_theta,
    value_frequency, value_x_noise,   value_y_noise,
    value_x + 1,     value_y + 1,     value_r + 1,     value_theta + 1,
    value_x + 2,     value_y + 2,     value_r + 2,     value_theta + 2,
    value_x + 3,     value_y + 3,     value_r + 3,     value_theta + 3,
    value_auxiliary, value_auxiliary + 1, value_auxiliary + 2, value_auxiliary + 3,
};

// Sensitivity indices 0 to 27 are valid. Outside that range, sensitivity_axis falls back to a
// plain ±1 V axis.
constexpr int last_sensitivity_index = 27;

} // namespace

// ---- One record ----------------------------------------------------------------------------------

std::optional<lockin_60m_numeric_values> read_record(const double *value_blocks, int slot)
{
    return read_ring_slot_values(value_blocks, slot, value_blocks_of_record);
}

QString record_row(const lockin_60m_numeric_values &values)
{
    QStringList fields;
    fields.reserve(int(record_columns.size()));
    for (int column : record_columns)
        fields << QString::number(values[std::size_t(column)], 'e', 10);
    return fields.join(QLatin1Char(','));
}

// ---- Chart -----------------------------------------------------------------------------------

const chart_class_table &chart_classes()
{
    // Built once, on the first call. Per channel, R, X and Y come first, then θ, followed by X
    // noise, frequency and the four AUX inputs.
    static const chart_class_table classes = [] {
        const chart_axis_class angle{QStringLiteral("°"), QCPRange(-200, 200)};
        const chart_axis_class hertz{QStringLiteral("Hz"), QCPRange(1e-5, 6e7)};
        const chart_axis_class auxiliary{QStringLiteral("V"), QCPRange(-10, 10)};
        chart_class_table table;
        for (int channel = 0; channel < 4; ++channel) {
            for (int amplitude : {value_r, value_x, value_y})
                table.push_back({std::size_t(amplitude + channel), std::nullopt, true});
            table.push_back({std::size_t(value_theta + channel), angle, false});
        }
        table.push_back({std::size_t(value_x_noise), std::nullopt, false});
        table.push_back({std::size_t(value_frequency), hertz, false});
        for (int input = 0; input < 4; ++input)
            table.push_back({std::size_t(value_auxiliary + input), auxiliary, false});
        return table;
    }();
    return classes;
}

bool is_sensitivity_index(int index)
{
    return index >= 0 && index <= last_sensitivity_index;
}

chart_axis_class sensitivity_axis(int sensitivity_index)
{
    if (!is_sensitivity_index(sensitivity_index))
        return {QStringLiteral("V"), QCPRange(-1, 1)};
    return amplitude_chart_axis(sensitivity_index, false);
}

chart_axis_class chart_class_axis(int chart_class, int sensitivity_index)
{
    // The sensitivity axis is handed to the shared lookup alongside the class table.
    return ::chart_class_axis(chart_classes(), chart_class, sensitivity_axis(sensitivity_index));
}

bool chart_class_follows_sensitivity(int chart_class)
{
    return chart_class_follows_amplitude_range(chart_classes(), chart_class);
}

// ---- Countdowns of the data entry ------------------------------------------------------------

entry_countdowns &program_entry_countdowns()
{
    // One shared instance for the whole program, created on first use.
    static entry_countdowns countdowns;
    return countdowns;
}

} // namespace lockin_60m
