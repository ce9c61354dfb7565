#include "qk5140_live_data.h"

#include "data_recording.h"
#include "lock_in_data_store_layout.h"
#include "ring_slot_values.h"

#include <QStringList>

namespace qk5140 {

namespace {

using namespace store_layout;

// Value block of each quantity, in record column order.
constexpr std::array<int, quantity_count> quantity_blocks = {
    block_x, block_y, block_r, block_theta, block_frequency, block_noise,
    block_x + 1, block_y + 1, block_r + 1, block_theta + 1,
    block_x + 2, block_y + 2, block_r + 2, block_theta + 2,
    block_auxiliary, block_auxiliary + 1, block_auxiliary + 2, block_auxiliary + 3,
};

constexpr quint32 first_sensitivity = 1;

} // namespace

// ---- One reading -------------------------------------------------------------------------------

std::optional<reading> read_reading(const double *value_blocks, int slot)
{
    const auto values = read_ring_slot_values(value_blocks, slot, quantity_blocks);
    if (!values)
        return std::nullopt;
    return reading{*values};
}

QString record_line(const reading &values)
{
    return exponent_record_row(values.values.data(), values.values.size());
}

// ---- Texts, bars and the synchronous filter ------------------------------------------------------

amplitude_scale amplitude_scale_of(quint32 sensitivity, quint32 input_source)
{
    return sensitivity_amplitude_scale(sensitivity, -int(first_sensitivity), input_source);
}

// ---- Chart -------------------------------------------------------------------------------------

const chart_class_table &chart_classes()
{
    static const chart_class_table classes = [] {
        const chart_axis_class angle{QStringLiteral("°"), QCPRange(-200, 200)};
        const chart_axis_class hertz{QStringLiteral("Hz"), QCPRange(0.001, frequency_bar_full_scale)};
        const chart_axis_class auxiliary{QStringLiteral("V"), QCPRange(-10, 10)};
        const auto amplitude = [](quantity shown) { return chart_class_entry{std::size_t(shown), std::nullopt, true}; };
        const auto fixed = [](quantity shown, const chart_axis_class &axis) {
            return chart_class_entry{std::size_t(shown), axis, false};
        };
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

chart_axis_class chart_class_axis(int chart_class, quint32 sensitivity, quint32 input_source)
{
    return ::chart_class_axis(chart_classes(), chart_class, sensitivity_axis(sensitivity, input_source));
}

chart_axis_class sensitivity_axis(quint32 sensitivity, quint32 input_source)
{
    const amplitude_scale scale = amplitude_scale_of(sensitivity, input_source);
    return amplitude_chart_axis(scale.step, scale.current_input);
}

bool chart_class_follows_sensitivity(int chart_class)
{
    return chart_class_follows_amplitude_range(chart_classes(), chart_class);
}

// ---- Status lamps ------------------------------------------------------------------------------

overload_blink &overload_lamp_blink(overload_lamp lamp)
{
    static overload_blink input_blink;
    static overload_blink gain_blink;
    return lamp == overload_lamp::input ? input_blink : gain_blink;
}

} // namespace qk5140
