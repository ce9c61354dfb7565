/*
 * Supplies the QK5230's instrument-specific pieces to shared helpers: a reading copied out of a
 * ring slot of the data store and turned into a record row, a blink state per overload lamp, the
 * sensitivity's amplitude scale and chart axes, and the page button row. The tables are built in
 * function-local statics on the first call and returned by reference after that, so every caller
 * shares one copy.
 */
#include "qk5230_live_data.h"

#include "data_recording.h"
#include "ring_slot_values.h"

namespace qk5230 {

namespace {

// Index 0 is the second step (2 nV).
constexpr int sensitivity_step_offset = 1;
constexpr int unchosen_page_button_width = 40;

} // namespace

std::optional<reading> read_reading(const double *value_blocks, int slot)
{
    const auto values = read_ring_slot_values(value_blocks, slot, store_layout::qk5230_reply_blocks);
    // An empty result from the ring helper is passed on as is, so callers get no reading at all,
    // not a reading of zeros.
    if (!values)
        return std::nullopt;
    return reading{*values};
}

QString record_line(const reading &values)
{
    // Columns follow the enum order x, y, r, theta, frequency, whatever order the chart box uses.
    return exponent_record_row(values.values.data(), values.values.size());
}

overload_blink &overload_lamp_blink(overload_lamp lamp)
{
    // One blink state per lamp, kept for the whole program and shared by every caller; the lamp
    // value picks its entry.
    static overload_lamp_blinks blinks;
    return blinks[lamp];
}

amplitude_scale amplitude_scale_of(quint32 sensitivity, quint32 input_source)
{
    // With the offset of 1, sensitivity index 0 becomes amplitude step 1 and the default index 23
    // becomes step 24.
    return sensitivity_amplitude_scale(sensitivity, sensitivity_step_offset, input_source);
}

const chart_class_table &chart_classes()
{
    static const chart_class_table classes = [] {
        // Amplitude entries carry no fixed axis and a true flag, which
        // chart_class_follows_sensitivity reads so that R, X and Y re-range with the sensitivity.
        // Theta and frequency have fixed axes and false. Entries are in box order but store their
        // quantity, so class 0 shows column r (index 2).
        const auto amplitude = [](quantity shown) { return chart_class_entry{std::size_t(shown), std::nullopt, true}; };
        return chart_class_table{
            amplitude(r),
            amplitude(x),
            amplitude(y),
            chart_class_entry{std::size_t(theta), chart_axis_class{QStringLiteral("°"), QCPRange(-200, 200)}, false},
            chart_class_entry{std::size_t(frequency),
                              chart_axis_class{QStringLiteral("Hz"), QCPRange(0.001, frequency_bar_full_scale)}, false},
        };
    }();
    return classes;
}

chart_axis_class chart_class_axis(int chart_class, quint32 sensitivity, quint32 input_source)
{
    // The sensitivity axis is built for every class and handed to the shared lookup, which uses it
    // for the classes without a fixed axis.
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

const page_button_row &page_buttons()
{
    static const page_button_row row = [] {
        // Starts from the shared lock-in row and changes only the width of unchosen buttons.
        page_button_row made = lock_in_page_buttons();
        for (page_button &button : made)
            button.unchosen_width = unchosen_page_button_width;
        return made;
    }();
    return row;
}

} // namespace qk5230
