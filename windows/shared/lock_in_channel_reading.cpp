/*
 * Copies one lock-in channel's eighteen quantities out of a ring slot of the data store, formats
 * them as a record line and describes the chart classes. quantity_blocks maps each quantity, in
 * record column order, to its value block for one channel. channel_blocks holds that map for both
 * channels, computed at compile time, and read_reading passes the chosen channel's row to
 * read_ring_slot_values.
 */
#include "lock_in_channel_reading.h"

#include "data_recording.h"
#include "lock_in_data_store_layout.h"
#include "ring_slot_values.h"


namespace lock_in_channel_reading {

namespace {

using namespace store_layout;

// Value block of each quantity of `channel`, in record column order.
constexpr std::array<int, quantity_count> quantity_blocks(int channel)
{
    // Each channel's R, X, Y and θ lie 8 blocks after the previous channel's, and harmonic h sits
    // h blocks after the base: channel 1's X of harmonic 2 is block_x + 10.
    const int polar = 8 * channel;
    return {
        block_x + polar, block_y + polar, block_r + polar, block_theta + polar,
        block_frequency + channel, block_noise + channel,
        block_x + polar + 1, block_y + polar + 1, block_r + polar + 1, block_theta + polar + 1,
        block_x + polar + 2, block_y + polar + 2, block_r + polar + 2, block_theta + polar + 2,
        block_auxiliary, block_auxiliary + 1, block_auxiliary + 2, block_auxiliary + 3,
    };
}

// Built at compile time, so a reading only picks a row.
constexpr std::array<std::array<int, quantity_count>, channel_count> channel_blocks = {quantity_blocks(0),
                                                                                       quantity_blocks(1)};

} // namespace

std::optional<reading> read_reading(const double *value_blocks, int slot, int channel)
{
    // Checked before channel_blocks is indexed.
    if (channel < 0 || channel >= channel_count)
        return std::nullopt;
    const auto values = read_ring_slot_values(value_blocks, slot, channel_blocks[std::size_t(channel)]);
    if (!values)
        return std::nullopt;
    return reading{*values};
}

QString record_line(const reading &values)
{
    // Passes all 18 values in column order.
    return exponent_record_row(values.values.data(), values.values.size());
}

const chart_class_table &chart_classes()
{
    static const chart_class_table classes = [] {
        const chart_axis_class angle{QStringLiteral("°"), QCPRange(-200, 200)};
        const chart_axis_class hertz{QStringLiteral("Hz"), QCPRange(0.001, frequency_full_scale)};
        const chart_axis_class auxiliary{QStringLiteral("V"), QCPRange(-10, 10)};
        // The third field is true only for the R, X and Y classes, which carry no fixed axis.
        // Noise also has no fixed axis but is false.
        const auto amplitude = [](quantity shown) { return chart_class_entry{std::size_t(shown), std::nullopt, true}; };
        const auto fixed = [](quantity shown, const chart_axis_class &axis) {
            return chart_class_entry{std::size_t(shown), axis, false};
        };
        // Entries follow the class box order, which puts R before X, Y and θ and noise before
        // frequency, unlike the quantity order; each entry names the quantity it draws.
        return chart_class_table{
            amplitude(r),     amplitude(x),     amplitude(y),     fixed(theta, angle),
            amplitude(r_h1),  amplitude(x_h1),  amplitude(y_h1),  fixed(theta_h1, angle),
            amplitude(r_h2),  amplitude(x_h2),  amplitude(y_h2),  fixed(theta_h2, angle),
            chart_class_entry{std::size_t(noise), std::nullopt, false},
            fixed(frequency, hertz),
            fixed(adc1, auxiliary), fixed(adc2, auxiliary), fixed(adc3, auxiliary), fixed(adc4, auxiliary),
        };
    }();
    return classes;
}

} // namespace lock_in_channel_reading
