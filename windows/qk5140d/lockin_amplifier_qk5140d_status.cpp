// The QK5140D window follows the instrument through the status record of its frames: a setting
// is taken into the panel on its third report that differs from what the panel shows, and shown
// through the panel setters without sending anything. A list setting also counts while one of
// its lists shows another item (a choice the instrument refused), so its lists are set back; a
// report the window's limits refuse is ignored. The counts exist once for the program.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_parameter_codes.h"
#include "qk5140d_setting_limits.h"

#include <QComboBox>

namespace {

using namespace qk5140d;
namespace items = qk5140d::list_size;

// Room in the counter keys for the counters of one setting: per output, per harmonic slot or per
// equation unit slot.
constexpr int counters_per_option = 4;

// The function-local static is built with keeps_count on first use. After that, every status_step
// of every window shares it until reset_status_counters clears it.
status_report_filter &status_counters()
{
    static status_report_filter counters(agreeing_report::keeps_count);
    return counters;
}

int flag(quint8 byte)
{
    // Any nonzero byte compares as 1. For example, a grounding byte of 2 is reported as 1, which
    // fits the two-item lists.
    return byte != 0 ? 1 : 0;
}

// A channel's code of a setting: channel B's follows A's by `b_offset`.
int code(display_change a_code, int channel, int b_offset)
{
    // Channel 0 gets a_code itself and channel 1 gets a_code + b_offset. This is only correct
    // while every B code of a group sits the same distance after its A code.
    return int(a_code) + channel * b_offset;
}

// Each group's offset is measured from one A/B pair. Every other pair in the same group must share
// that spacing, or channel B's reports land on a different setting.
constexpr int input_b_offset = change_input_source_b - change_input_source_a;
constexpr int reference_b_offset = change_reference_source_b - change_reference_source_a;
constexpr int sineout_b_offset = change_sineout_level_b - change_sineout_level_a;
constexpr int demodulator_b_offset = change_harmonic_b - change_harmonic_a;

// The lists of one channel's page that show its reported settings: a diagram list and its tool
// page twin, the diagram's first.
struct twin_lists
{
    const QComboBox *diagram;
    const QComboBox *tab;
};

// The pointers point into the window's ui. lists_of fills this struct by position, so the order of
// the fields and the order of its braced initializer must match.
struct channel_lists
{
    const QComboBox *input_source;  // the tool page's
    const QComboBox *input_mode;    // "Voltage", "Current"
    const QComboBox *current_gain;  // "1M", "100M"
    const QComboBox *grounding;     // the tool page's
    twin_lists coupling, filter_slope, time_constant, sync, reserve, notch;
    twin_lists sensitivity, current_sensitivity;
    twin_lists reference_source, trigger_mode, sweep_type, sweep_run_mode;
    const QComboBox *sineout_type;  // the tool page's three types
    const QComboBox *sineout_mode;  // the diagram's "Fix", "Sweep"
    const QComboBox *sweep_kind;    // the pop-up's "Linear", "Log"
    twin_lists sineout_run_mode;
    // Index 0 .. 2 is the equation's unit slot, the same slot number the demodulator reports pass
    // on.
    std::array<twin_lists, 3> equation_units;
};

channel_lists lists_of(const Ui_lockin_amplifier_qk5140d &ui, int channel)
{
    // Channel 0 picks the A widgets; any other channel picks the _B ones.
    const bool a = channel == 0;
    const auto pick = [a](const QComboBox *of_a, const QComboBox *of_b) { return a ? of_a : of_b; };
    const auto twin = [&pick](const QComboBox *diagram, const QComboBox *diagram_b, const QComboBox *tab,
                              const QComboBox *tab_b) {
        return twin_lists{pick(diagram, diagram_b), pick(tab, tab_b)};
    };
    return {pick(ui.IntputSource_Combobox_Tab, ui.IntputSource_Combobox_Tab_B),
            pick(ui.InputMode_ComboBox, ui.InputMode_ComboBox_B),
            pick(ui.Current_Gain_ComboBox, ui.Current_Gain_ComboBox_B),
            pick(ui.Grounding_ComBox_Tab, ui.Grounding_ComBox_Tab_B),
            twin(ui.Coupling_ComboBox, ui.Coupling_ComboBox_B, ui.Coupling_Combox_Tab, ui.Coupling_Combox_Tab_B),
            twin(ui.Filter_ComboBox, ui.Filter_ComboBox_B, ui.Filter_Combox_Tab, ui.Filter_Combox_Tab_B),
            twin(ui.TimeConstant_ComboBox, ui.TimeConstant_ComboBox_B, ui.TimeConstant_ComboBox_Tab,
                 ui.TimeConstant_ComboBox_Tab_B),
            twin(ui.Sync_ComboBox, ui.Sync_ComboBox_B, ui.Sync_Combox_Tab, ui.Sync_Combox_Tab_B),
            twin(ui.Reserve_ComboBox, ui.Reserve_ComboBox_B, ui.Reserve_Combox_Tab, ui.Reserve_Combox_Tab_B),
            twin(ui.Notch_ComboBox, ui.Notch_ComboBox_B, ui.Notch_Combox_Tab, ui.Notch_Combox_Tab_B),
            twin(ui.Sensitivity_ComboBox, ui.Sensitivity_ComboBox_B, ui.Sensitivity_Combox_Tab,
                 ui.Sensitivity_Combox_Tab_B),
            twin(ui.Sensitivity_A_ComboBox, ui.Sensitivity_A_ComboBox_B, ui.Sensitivity_A_Combox_Tab,
                 ui.Sensitivity_A_Combox_Tab_B),
            twin(ui.ReferenceSource_Combox, ui.ReferenceSource_Combox_B, ui.ReferenceSource_Combox_Tab,
                 ui.ReferenceSource_Combox_Tab_B),
            twin(ui.TriggerMode_Combox, ui.TriggerMode_Combox_B, ui.TriggerMode_Combox_Tab,
                 ui.TriggerMode_Combox_Tab_B),
            twin(ui.Sweep_Type_Combox_SubWidget, ui.Sweep_Type_Combox_SubWidget_B, ui.Sweep_Type_Combox_Tab,
                 ui.Sweep_Type_Combox_Tab_B),
            twin(ui.SweepRunMode_Combox_SubWidget, ui.SweepRunMode_Combox_SubWidget_B, ui.SweepRunMode_Combox_Tab,
                 ui.SweepRunMode_Combox_Tab_B),
            pick(ui.SweepSineout_Type_Combox_Tab, ui.SweepSineout_Type_Combox_Tab_B),
            pick(ui.SineoutMode_Combox, ui.SineoutMode_Combox_B),
            pick(ui.SweepVoltage_Type_Combox_SubWidget, ui.SweepVoltage_Type_Combox_SubWidget_B),
            twin(ui.SweepSineoutRunMode_Combox_SubWidget, ui.SweepSineoutRunMode_Combox_SubWidget_B,
                 ui.SweepSineoutRunMode_Combox_Tab, ui.SweepSineoutRunMode_Combox_Tab_B),
            {twin(ui.Equation_Unit1_Combox_SubWidget, ui.Equation_Unit1_Combox_SubWidget_B,
                  ui.Equation_Unit1_Combox_Tab, ui.Equation_Unit1_Combox_Tab_B),
             twin(ui.Equation_Unit2_Combox_SubWidget, ui.Equation_Unit2_Combox_SubWidget_B,
                  ui.Equation_Unit2_Combox_Tab, ui.Equation_Unit2_Combox_Tab_B),
             twin(ui.Equation_Unit3_Combox_SubWidget, ui.Equation_Unit3_Combox_SubWidget_B,
                  ui.Equation_Unit3_Combox_Tab, ui.Equation_Unit3_Combox_Tab_B)}};
}

using lists_t = const channel_lists &;

// Runs report(channel, index, record, lists) over a per-channel record, channel A, then B.
template <typename Record>
class each_channel
{
public:
    // Both channels' lists are built once, when the object is constructed. The records are held by
    // reference, so reports write into the window's own block.
    each_channel(std::array<Record, channel_count> &records, const Ui_lockin_amplifier_qk5140d &ui)
        : records(records), lists{lists_of(ui, 0), lists_of(ui, 1)}
    {
    }

    // The operator is const, yet it hands out a writable record, because records is a reference
    // member. The reference and sine-out reports rely on this to pass the addresses of their
    // resync flags.
    template <typename Report>
    void operator()(Report report) const
    {
        // One call covers a single setting for channel A, then for B. Several calls in a row
        // therefore give the setting-by-setting order that the report functions keep.
        for (int c = 0; c < channel_count; ++c) {
            const auto i = std::size_t(c);
            report(c, i, records[i], lists[i]);
        }
    }

private:
    std::array<Record, channel_count> &records;
    const std::array<channel_lists, channel_count> lists;
};

bool stray(qint64 kept, std::initializer_list<const QComboBox *> lists)
{
    // True when the given lists do not all show `kept`, the item the block holds.
    return status_report_filter::lists_stray_from(kept, lists);
}

// The source's lists: the tool page's list of sources, the diagram's voltage or current mode,
// and for a current its gain.
bool input_source_lists_stray(const channel_lists &l, qint32 source)
{
    // The block's own source decides which lists are checked, not the reported one. A source s
    // that is_current_input accepts expects gain item s - 2; for example, 3 expects item 1.
    const bool current = is_current_input(source);
    return stray(source, {l.input_source}) || stray(current ? 1 : 0, {l.input_mode})
           || (current && stray(source - 2, {l.current_gain}));
}

// The tool page's list of types, the diagram's "Fix"/"Sweep" and, for a sweep, its kind.
bool sineout_type_lists_stray(const channel_lists &l, qint32 type)
{
    // Worked cases: type 0 expects tool item 0 and "Fix", and the kind list is left unchecked.
    // Type 2 expects tool item 2, "Sweep" and kind item 1.
    if (stray(type, {l.sineout_type}))
        return true;
    if (type == 0)
        return stray(0, {l.sineout_mode});
    return stray(1, {l.sineout_mode}) || stray(type - 1, {l.sweep_kind});
}

} // namespace

void lockin_amplifier_qk5140d::reset_status_counters()
{
    status_counters().reset();
}

status_report_step lockin_amplifier_qk5140d::status_step()
{
    // Bundles the shared counters, the room per setting and a callback. When a report passes, the
    // callback emits the change signal with its integer, real, channel and option. The callback
    // captures this, so a step must not outlive the window.
    return {status_counters(), counters_per_option, [this](const status_report &report) {
                emit Send_Display_Change_State(report.integer, report.real, report.channel,
                                               display_changeparameters_qk5140d_enum(report.option));
            }};
}

// The settings in the dispatcher's fixed order, channel A before B within each setting.
void lockin_amplifier_qk5140d::apply_instrument_status(const qk5140d_status_record &status)
{
    // Each group calls status_step and fetches the same static counters, so every group's counts
    // carry over from one frame to the next.
    report_input_status(status);
    report_reference_status(status);
    report_sineout_status(status);
    report_output_status(status);
    report_demodulator_status(status);
}

// The input settings, setting by setting, channel A then B within each.
void lockin_amplifier_qk5140d::report_input_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    const each_channel<input_parameters> each(parameters.input, *ui);
    using in_t = const input_parameters &;
    // Input codes for channel B are found from channel A's by input_b_offset.
    const auto at = [](display_change a_code, int c) { return code(a_code, c, input_b_offset); };
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        // The source is reported as an integer bounded by the source list's item count, not
        // through step.list. Its stray flag comes from input_source_lists_stray, because the
        // meaning of an index differs across its three lists.
        step.integer({at(change_input_source_a, c), status.input_source[i]}, in.source,
                     list_items_limits(items::input_source), input_source_lists_stray(l, in.source));
    });
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        // Grounding and coupling bytes go through flag, so that any nonzero byte meets two_way's
        // two items.
        step.list({at(change_grounding_a, c), flag(status.grounding[i])}, in.grounding, items::two_way, {l.grounding});
    });
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        step.list({at(change_coupling_a, c), flag(status.coupling[i])}, in.coupling, items::two_way,
                  {l.coupling.diagram, l.coupling.tab});
    });
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        // One reported sensitivity is checked against four lists: the voltage and current
        // sensitivity twins, on both the diagram and the tool page.
        step.list({at(change_sensitivity_a, c), status.sensitivity[i]}, in.sensitivity, items::sensitivity,
                  {l.sensitivity.diagram, l.sensitivity.tab, l.current_sensitivity.diagram,
                   l.current_sensitivity.tab});
    });
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        step.list({at(change_reserve_a, c), status.reserve[i]}, in.reserve, items::reserve,
                  {l.reserve.diagram, l.reserve.tab});
    });
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        step.list({at(change_notch_a, c), status.notch[i]}, in.notch, items::notch, {l.notch.diagram, l.notch.tab});
    });
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        step.list({at(change_filter_slope_a, c), status.filter_slope[i]}, in.filter_slope, items::filter_slope,
                  {l.filter_slope.diagram, l.filter_slope.tab});
    });
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        step.list({at(change_time_constant_a, c), status.time_constant[i]}, in.time_constant, items::time_constant,
                  {l.time_constant.diagram, l.time_constant.tab});
    });
    each([&](int c, std::size_t i, in_t in, lists_t l) {
        step.list({at(change_sync_filter_a, c), status.sync_filter[i]}, in.sync_filter, items::two_way,
                  {l.sync.diagram, l.sync.tab});
    });
}

// The reference settings of both channels, setting by setting; frequencies compare as the
// products the panel holds.
void lockin_amplifier_qk5140d::report_reference_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    const each_channel<reference_parameters> each(parameters.reference, *ui);
    using ref_t = reference_parameters &;
    const auto at = [](display_change a_code, int c) { return code(a_code, c, reference_b_offset); };
    // A frequency compares as value times unit. For example, a value of 1.5 with a unit of 1000
    // holds 1500, so a report of 1500 does not differ. The mark points at the block's resync flag
    // for that frequency.
    const auto frequency = [&](display_change a_code, int c, double reported, double value, double unit, bool *mark) {
        step.real({at(a_code, c), 0, reported, 0, 0, mark}, limits::frequency, report_differs(value * unit, reported));
    };
    each([&](int c, std::size_t i, ref_t ref, lists_t l) {
        // Channel A and channel B have reference source lists of different sizes, so the item
        // limit is chosen per channel.
        step.list({at(change_reference_source_a, c), status.reference_source[i]}, ref.source,
                  c == 0 ? items::reference_source_a : items::reference_source_b,
                  {l.reference_source.diagram, l.reference_source.tab});
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t) {
        // The phase compares directly with the block's float, and its resync flag is passed
        // through the writable record.
        step.real({at(change_phase_a, c), 0, double(status.phase[i]), 0, 0, &ref.phase_resync}, limits::phase,
                  report_differs(ref.phase, status.phase[i]));
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t) {
        frequency(change_internal_frequency_a, c, status.internal_frequency[i], ref.frequency_value,
                  ref.frequency_unit, &ref.frequency_resync);
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t l) {
        step.list({at(change_trigger_mode_a, c), status.trigger_mode[i]}, ref.trigger_mode, items::trigger_mode,
                  {l.trigger_mode.diagram, l.trigger_mode.tab});
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t) {
        frequency(change_sweep_start_a, c, status.sweep_start_frequency[i], ref.sweep_start_value,
                  ref.sweep_start_unit, &ref.sweep_start_resync);
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t) {
        frequency(change_sweep_stop_a, c, status.sweep_stop_frequency[i], ref.sweep_stop_value, ref.sweep_stop_unit,
                  &ref.sweep_stop_resync);
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t) {
        frequency(change_sweep_step_a, c, status.sweep_step_frequency[i], ref.sweep_step_value, ref.sweep_step_unit,
                  &ref.sweep_step_resync);
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t) {
        step.real({at(change_sweep_step_percent_a, c), 0, double(status.sweep_step_percent[i]), 0, 0,
                   &ref.sweep_step_percent_resync},
                  limits::step_percent, report_differs(ref.sweep_step_percent, double(status.sweep_step_percent[i])));
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t) {
        // The step time passes only its limits; unlike the real values, no differs flag is
        // computed here.
        step.integer({at(change_sweep_step_time_a, c), status.sweep_step_time[i], 0.0, 0, 0,
                      &ref.sweep_step_time_resync},
                     ref.sweep_step_time, limits::step_time);
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t l) {
        step.list({at(change_sweep_type_a, c), status.sweep_type[i]}, ref.sweep_type, items::sweep_type,
                  {l.sweep_type.diagram, l.sweep_type.tab});
    });
    each([&](int c, std::size_t i, ref_t ref, lists_t l) {
        step.list({at(change_sweep_run_mode_a, c), status.sweep_run_mode[i]}, ref.sweep_run_mode, items::run_mode,
                  {l.sweep_run_mode.diagram, l.sweep_run_mode.tab});
    });
}

// Amplitudes compare as the products the panel holds, in single precision.
void lockin_amplifier_qk5140d::report_sineout_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    const each_channel<sineout_parameters> each(parameters.sineout, *ui);
    using sine_t = sineout_parameters &;
    const auto at = [](display_change a_code, int c) { return code(a_code, c, sineout_b_offset); };
    // Example: a level value of 2 with a unit of 0.001 makes 0.002 in float, and that product is
    // compared with the reported float.
    const auto amplitude = [&](display_change a_code, int c, float reported, float value, float unit, bool *mark) {
        step.real({at(a_code, c), 0, double(reported), 0, 0, mark}, limits::sine_amplitude,
                  report_differs(value * unit, reported));
    };
    each([&](int c, std::size_t i, sine_t sine, lists_t) {
        amplitude(change_sineout_level_a, c, status.sine_amplitude[i], sine.level_value, sine.level_unit,
                  &sine.level_resync);
    });
    each([&](int c, std::size_t i, sine_t sine, lists_t) {
        amplitude(change_sineout_start_a, c, status.sine_sweep_start[i], sine.sweep_start_value, sine.sweep_start_unit,
                  &sine.sweep_start_resync);
    });
    each([&](int c, std::size_t i, sine_t sine, lists_t) {
        amplitude(change_sineout_stop_a, c, status.sine_sweep_stop[i], sine.sweep_stop_value, sine.sweep_stop_unit,
                  &sine.sweep_stop_resync);
    });
    each([&](int c, std::size_t i, sine_t sine, lists_t) {
        amplitude(change_sineout_step_a, c, status.sine_sweep_step[i], sine.sweep_step_value, sine.sweep_step_unit,
                  &sine.sweep_step_resync);
    });
    each([&](int c, std::size_t i, sine_t sine, lists_t) {
        step.real({at(change_sineout_step_percent_a, c), 0, double(status.sine_step_percent[i]), 0, 0,
                   &sine.sweep_step_percent_resync},
                  limits::step_percent, report_differs(sine.sweep_step_percent, status.sine_step_percent[i]));
    });
    each([&](int c, std::size_t i, sine_t sine, lists_t) {
        step.integer({at(change_sineout_step_time_a, c), status.sine_step_time[i], 0.0, 0, 0,
                      &sine.sweep_step_time_resync},
                     sine.sweep_step_time, limits::step_time);
    });
    each([&](int c, std::size_t i, sine_t sine, lists_t l) {
        // The type, like the input source, is an integer bounded by the type list's item count.
        // Its stray flag comes from sineout_type_lists_stray, which reads the block's mode.
        step.integer({at(change_sineout_type_a, c), status.sine_type[i]}, sine.mode,
                     list_items_limits(items::sineout_type), sineout_type_lists_stray(l, sine.mode));
    });
    each([&](int c, std::size_t i, sine_t sine, lists_t l) {
        step.list({at(change_sineout_run_mode_a, c), status.sine_run_mode[i]}, sine.sweep_run_mode, items::run_mode,
                  {l.sineout_run_mode.diagram, l.sineout_run_mode.tab});
    });
}

// Per output, one counter each; the speed of both outputs shares one. The lists show the
// selected output's source and speed.
void lockin_amplifier_qk5140d::report_output_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    output_parameters &out = parameters.output;
    const output_views views = output_view_set();
    const std::array<QComboBox *, 4> &sources = views.source;
    const std::array<QComboBox *, 4> &speeds = views.speed;
    // Output 0 reads aux_out_1[0] and output 1 reads aux_out_2[0].
    const float aux_out[output_count] = {status.aux_out_1[0], status.aux_out_2[0]};
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        // k is passed both as the channel and as the counter slot, so each output's source counts
        // apart. dynamic_flush_display uses that channel as the output index.
        step.list({change_output_source, status.output_source[i], 0.0, short(k), k}, out.source[i],
                  items::output_source,
                  status_report_filter::lists_when_shown(k == out.selected_output,
                                                         {sources[0], sources[1], sources[2], sources[3]}));
    }
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        // The aux value also compares as value times unit, like frequencies and amplitudes.
        step.real({change_auxout, 0, double(aux_out[i]), short(k), k, &out.aux_resync[i]}, limits::auxout,
                  report_differs(out.aux_value[i] * out.aux_unit[i], aux_out[i]));
    }
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        step.real({change_output_offset, 0, double(status.output_offset[i]), short(k), k, &out.offset_resync[i]},
                  limits::offset, report_differs(out.offset[i], status.output_offset[i]));
    }
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        step.integer({change_output_expand, status.output_expand[i], 0.0, short(k), k, &out.expand_resync[i]},
                     out.expand[i], limits::expand);
    }
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        // The last field is 0 for both outputs, so their speed reports advance one shared counter.
        // The channel still carries k for the setter.
        step.list({change_output_speed, flag(status.output_speed[i]), 0.0, short(k), 0}, out.speed[i], items::two_way,
                  status_report_filter::lists_when_shown(k == out.selected_output,
                                                         {speeds[0], speeds[1], speeds[2], speeds[3]}));
    }
}

// Harmonics per slot, the constants, then the three units of the equation each channel shows.
void lockin_amplifier_qk5140d::report_demodulator_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    for (int c = 0; c < channel_count; ++c) {
        demodulator_parameters &dem = parameters.demodulator[std::size_t(c)];
        // Slot j of channel c takes harmonic1 or harmonic2. The slot is passed as both channel and
        // counter slot, and dynamic_flush_display uses it as the harmonic slot.
        const quint16 reported[harmonic_count] = {status.harmonic1[c], status.harmonic2[c]};
        for (int j = 0; j < harmonic_count; ++j) {
            const auto i = std::size_t(j);
            step.integer({code(change_harmonic_a, c, demodulator_b_offset), reported[i], 0.0, short(j), j,
                          &dem.harmonic_resync[i]},
                         dem.harmonic[i], limits::harmonic);
        }
    }
    for (int c = 0; c < channel_count; ++c) {
        demodulator_parameters &dem = parameters.demodulator[std::size_t(c)];
        // C1 and C2 each have one counter per channel; neither uses a slot.
        step.real({code(change_coefficient_c1_a, c, demodulator_b_offset), 0, double(status.coefficient_c1[c]), 0, 0,
                   &dem.coefficient_c1_resync},
                  limits::constant, report_differs(dem.coefficient_c1, status.coefficient_c1[c]));
    }
    for (int c = 0; c < channel_count; ++c) {
        demodulator_parameters &dem = parameters.demodulator[std::size_t(c)];
        step.real({code(change_coefficient_c2_a, c, demodulator_b_offset), 0, double(status.coefficient_c2[c]), 0, 0,
                   &dem.coefficient_c2_resync},
                  limits::constant, report_differs(dem.coefficient_c2, status.coefficient_c2[c]));
    }
    for (int c = 0; c < channel_count; ++c) {
        const demodulator_parameters &dem = parameters.demodulator[std::size_t(c)];
        // selected_channel picks which equation's units are reported. A value outside 0 ..
        // equation_count - 1 skips all three unit reports for that channel.
        const int d = dem.selected_channel;
        if (d < 0 || d >= equation_count)
            continue;
        const auto e = std::size_t(d);
        // These lists are built here, per channel, because this loop does not go through
        // each_channel.
        const channel_lists lists = lists_of(*ui, c);
        const quint8 reported[3] = {status.equation_unit1[c][e], status.equation_unit2[c][e],
                                    status.equation_unit3[c][e]};
        const quint8 shown[3] = {dem.equation_unit1[e], dem.equation_unit2[e], dem.equation_unit3[e]};
        for (int slot = 0; slot < 3; ++slot) {
            const twin_lists &unit = lists.equation_units[std::size_t(slot)];
            // The slot number (0 .. 2) is passed as channel and counter slot, and
            // dynamic_flush_display hands it to apply_equation_operand as the operand.
            step.list({code(change_equation_unit_a, c, demodulator_b_offset), reported[slot], 0.0, short(slot), slot},
                      shown[slot], items::equation_unit, {unit.diagram, unit.tab});
        }
    }
}

// A confirmed setting, shown without sending anything. The time constant, slope and sync are
// also told to the sweeper.
void lockin_amplifier_qk5140d::dynamic_flush_display(int integer_parameter, double double_parameter,
                                                     short channel_parameter,
                                                     display_changeparameters_qk5140d_enum option)
{
    const int value = integer_parameter;
    const double real = double_parameter;
    // On/off settings (grounding, coupling, sync and speed) treat any nonzero integer as 1.
    const int on = value != 0 ? 1 : 0;
    switch (option) {
    // The input source and sensitivity have per-channel setters; the other input settings share
    // one setter that takes the channel.
    case change_input_source_a: apply_input_source_a(value); break;
    case change_input_source_b: apply_input_source_b(value); break;
    case change_grounding_a: apply_grounding(0, on); break;
    case change_grounding_b: apply_grounding(1, on); break;
    case change_coupling_a: apply_coupling(0, on); break;
    case change_coupling_b: apply_coupling(1, on); break;
    case change_sensitivity_a: apply_sensitivity_a(value); break;
    case change_sensitivity_b: apply_sensitivity_b(value); break;
    case change_reserve_a: apply_reserve(0, value); break;
    case change_reserve_b: apply_reserve(1, value); break;
    case change_notch_a: apply_notch(0, value); break;
    case change_notch_b: apply_notch(1, value); break;
    case change_filter_slope_a:
        apply_filter_slope(0, value);
        // After the panel shows the slope, the sweeper receives the same value under channel A's
        // or channel B's parameter.
        emit Send_Sweeper_Parameters_Update_Display(double(value), parameter_filter_slope);
        break;
    case change_filter_slope_b:
        apply_filter_slope(1, value);
        emit Send_Sweeper_Parameters_Update_Display(double(value), parameter_filter_slope_2);
        break;
    case change_time_constant_a:
        apply_time_constant(0, value);
        emit Send_Sweeper_Parameters_Update_Display(double(value), parameter_time_constant);
        break;
    case change_time_constant_b:
        apply_time_constant(1, value);
        emit Send_Sweeper_Parameters_Update_Display(double(value), parameter_time_constant_2);
        break;
    case change_sync_filter_a:
        apply_sync(0, on);
        // The sweeper gets the normalised on value, not the raw integer.
        emit Send_Sweeper_Parameters_Update_Display(double(on), parameter_sync_filter);
        break;
    case change_sync_filter_b:
        apply_sync(1, on);
        emit Send_Sweeper_Parameters_Update_Display(double(on), parameter_sync_filter_2);
        break;
    case change_reference_source_a: apply_reference_source(0, value); break;
    case change_reference_source_b: apply_reference_source(1, value); break;
    case change_phase_a: apply_phase(0, float(real)); break;
    case change_phase_b: apply_phase(1, float(real)); break;
    case change_trigger_mode_a: apply_trigger_mode(0, value); break;
    case change_trigger_mode_b: apply_trigger_mode(1, value); break;
    case change_sweep_step_percent_a: apply_step_percent(0, real); break;
    case change_sweep_step_percent_b: apply_step_percent(1, real); break;
    case change_sweep_step_time_a: apply_step_time(0, value); break;
    case change_sweep_step_time_b: apply_step_time(1, value); break;
    case change_sweep_type_a: apply_sweep_type(0, value); break;
    case change_sweep_type_b: apply_sweep_type(1, value); break;
    case change_sweep_run_mode_a: apply_sweep_run_mode(0, value); break;
    case change_sweep_run_mode_b: apply_sweep_run_mode(1, value); break;
    case change_internal_frequency_a: apply_frequency(frequency_value::internal, 0, real); break;
    case change_internal_frequency_b: apply_frequency(frequency_value::internal, 1, real); break;
    case change_sweep_start_a: apply_frequency(frequency_value::start, 0, real); break;
    case change_sweep_start_b: apply_frequency(frequency_value::start, 1, real); break;
    case change_sweep_stop_a: apply_frequency(frequency_value::stop, 0, real); break;
    case change_sweep_stop_b: apply_frequency(frequency_value::stop, 1, real); break;
    case change_sweep_step_a: apply_frequency(frequency_value::step, 0, real); break;
    case change_sweep_step_b: apply_frequency(frequency_value::step, 1, real); break;
    case change_sineout_level_a: apply_amplitude(amplitude_value::level, 0, float(real)); break;
    case change_sineout_level_b: apply_amplitude(amplitude_value::level, 1, float(real)); break;
    case change_sineout_start_a: apply_amplitude(amplitude_value::start, 0, float(real)); break;
    case change_sineout_start_b: apply_amplitude(amplitude_value::start, 1, float(real)); break;
    case change_sineout_stop_a: apply_amplitude(amplitude_value::stop, 0, float(real)); break;
    case change_sineout_stop_b: apply_amplitude(amplitude_value::stop, 1, float(real)); break;
    case change_sineout_step_a: apply_amplitude(amplitude_value::step, 0, float(real)); break;
    case change_sineout_step_b: apply_amplitude(amplitude_value::step, 1, float(real)); break;
    case change_sineout_step_percent_a: apply_sineout_step_percent(0, real); break;
    case change_sineout_step_percent_b: apply_sineout_step_percent(1, real); break;
    case change_sineout_step_time_a: apply_sineout_step_time(0, value); break;
    case change_sineout_step_time_b: apply_sineout_step_time(1, value); break;
    case change_sineout_type_a: apply_sineout_type(0, value); break;
    case change_sineout_type_b: apply_sineout_type(1, value); break;
    case change_sineout_run_mode_a: apply_sineout_run_mode(0, value); break;
    case change_sineout_run_mode_b: apply_sineout_run_mode(1, value); break;
    // For output settings, channel_parameter is the output index the report carried.
    case change_auxout: apply_auxout(quint8(channel_parameter), float(real)); break;
    case change_output_offset: apply_output_offset(channel_parameter, float(real)); break;
    case change_output_expand: apply_output_expand(channel_parameter, value); break;
    case change_output_speed: apply_output_speed(channel_parameter, on != 0); break;
    case change_output_source: apply_output_source(channel_parameter, value); break;
    // For harmonics, channel_parameter is the harmonic slot; for equation units (801) it is the
    // unit slot.
    case change_harmonic_a: apply_harmonic(0, channel_parameter, quint16(value)); break;
    case change_harmonic_b: apply_harmonic(1, channel_parameter, quint16(value)); break;
    case change_coefficient_c1_a: apply_constant(0, 1, float(real)); break;
    case change_coefficient_c1_b: apply_constant(1, 1, float(real)); break;
    case change_coefficient_c2_a: apply_constant(0, 2, float(real)); break;
    case change_coefficient_c2_b: apply_constant(1, 2, float(real)); break;
    case change_equation_unit_a: apply_equation_operand(0, channel_parameter, value); break;
    case change_equation_unit_b: apply_equation_operand(1, channel_parameter, value); break;
    // Options not listed here leave the panel unchanged.
    default: break;
    }
}
