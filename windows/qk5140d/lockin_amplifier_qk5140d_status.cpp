// The QK5140D window follows the instrument through the status record of its frames: a setting
// is taken into the panel on its third report that differs from what the panel shows, and shown
// through the panel setters without sending anything. The counts exist once for the program.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_parameter_codes.h"

#include <QComboBox>

#include <limits>

namespace {

using namespace qk5140d;

// Room in the counter keys for the counters of one setting: per output, per harmonic slot or per
// equation unit slot.
constexpr int counters_per_option = 4;
constexpr setting_limits no_bound = whole_number_limits(double(std::numeric_limits<int>::min()),
                                                       double(std::numeric_limits<int>::max()));
// The reports each list takes: 0 up to its last item.
constexpr setting_limits last_input_source = list_items_limits(4);
constexpr setting_limits last_sensitivity = list_items_limits(28);
constexpr setting_limits last_reserve = list_items_limits(3);
constexpr setting_limits last_notch = list_items_limits(4);
constexpr setting_limits last_filter_slope = list_items_limits(4);
constexpr setting_limits last_time_constant = list_items_limits(18);
constexpr setting_limits last_run_mode = list_items_limits(3);
constexpr setting_limits last_trigger_mode = list_items_limits(3);
constexpr setting_limits last_sweep_type = list_items_limits(2);
constexpr setting_limits last_sineout_type = list_items_limits(3);
constexpr setting_limits last_output_source = list_items_limits(35);
constexpr setting_limits last_equation_unit = list_items_limits(20);

status_report_filter &status_counters()
{
    static status_report_filter counters(agreeing_report::keeps_count);
    return counters;
}

int flag(quint8 byte)
{
    return byte != 0 ? 1 : 0;
}

// A channel's code of a setting: channel B's follows A's by `b_offset`.
int code(display_change a_code, int channel, int b_offset)
{
    return int(a_code) + channel * b_offset;
}

constexpr int input_b_offset = change_input_source_b - change_input_source_a;
constexpr int reference_b_offset = change_reference_source_b - change_reference_source_a;
constexpr int sineout_b_offset = change_sineout_level_b - change_sineout_level_a;
constexpr int demodulator_b_offset = change_harmonic_b - change_harmonic_a;

} // namespace

void lockin_amplifier_qk5140d::reset_status_counters()
{
    status_counters().reset();
}

status_report_step lockin_amplifier_qk5140d::status_step()
{
    return {status_counters(), counters_per_option, [this](const status_report &report) {
                emit Send_Display_Change_State(report.integer, report.real, report.channel,
                                               display_changeparameters_qk5140d_enum(report.option));
            }};
}

// The settings in the dispatcher's fixed order, channel A before B within each setting.
void lockin_amplifier_qk5140d::apply_instrument_status(const qk5140d_status_record &status)
{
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
    const auto each = [&](auto report) {
        for (int c = 0; c < channel_count; ++c)
            report(c, parameters.input[std::size_t(c)]);
    };
    const auto c_ = [](int c) { return std::size_t(c); };
    each([&](int c, const input_parameters &in) {
        step.integer({code(change_input_source_a, c, input_b_offset), status.input_source[c_(c)]}, in.source,
                     last_input_source);
    });
    each([&](int c, const input_parameters &in) {
        step.integer({code(change_grounding_a, c, input_b_offset), flag(status.grounding[c_(c)])}, in.grounding,
                     no_bound);
    });
    each([&](int c, const input_parameters &in) {
        step.integer({code(change_coupling_a, c, input_b_offset), flag(status.coupling[c_(c)])}, in.coupling,
                     no_bound);
    });
    each([&](int c, const input_parameters &in) {
        step.integer({code(change_sensitivity_a, c, input_b_offset), status.sensitivity[c_(c)]}, in.sensitivity,
                     last_sensitivity);
    });
    each([&](int c, const input_parameters &in) {
        step.integer({code(change_reserve_a, c, input_b_offset), status.reserve[c_(c)]}, in.reserve, last_reserve);
    });
    each([&](int c, const input_parameters &in) {
        step.integer({code(change_notch_a, c, input_b_offset), status.notch[c_(c)]}, in.notch, last_notch);
    });
    each([&](int c, const input_parameters &in) {
        step.integer({code(change_filter_slope_a, c, input_b_offset), status.filter_slope[c_(c)]}, in.filter_slope,
                     last_filter_slope);
    });
    // Two lists that disagree count as differing until a confirmed value sets both.
    each([&](int c, const input_parameters &in) {
        const bool a = c == 0;
        const bool apart = (a ? ui->TimeConstant_ComboBox : ui->TimeConstant_ComboBox_B)->currentIndex()
            != (a ? ui->TimeConstant_ComboBox_Tab : ui->TimeConstant_ComboBox_Tab_B)->currentIndex();
        step.integer({code(change_time_constant_a, c, input_b_offset), status.time_constant[c_(c)]},
                     in.time_constant, last_time_constant, apart);
    });
    each([&](int c, const input_parameters &in) {
        const bool a = c == 0;
        const bool apart = (a ? ui->Sync_ComboBox : ui->Sync_ComboBox_B)->currentIndex()
            != (a ? ui->Sync_Combox_Tab : ui->Sync_Combox_Tab_B)->currentIndex();
        step.integer({code(change_sync_filter_a, c, input_b_offset), status.sync_filter[c_(c)]}, in.sync_filter,
                     no_bound, apart);
    });
}

// The reference settings of both channels, setting by setting; frequencies and amplitudes
// compare as the products the panel holds.
void lockin_amplifier_qk5140d::report_reference_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    const auto each = [&](auto report) {
        for (int c = 0; c < channel_count; ++c)
            report(c, std::size_t(c), parameters.reference[std::size_t(c)]);
    };
    const auto frequency = [&](display_change a_code, int c, double reported, double value, double unit, bool *mark) {
        step.real({code(a_code, c, reference_b_offset), 0, reported, 0, 0, mark}, report_differs(value * unit, reported));
    };
    each([&](int c, std::size_t i, reference_parameters &ref) {
        step.integer({code(change_reference_source_a, c, reference_b_offset), status.reference_source[i]}, ref.source,
                     list_items_limits(c == 0 ? 3 : 4));
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        step.real({code(change_phase_a, c, reference_b_offset), 0, double(status.phase[i]), 0, 0, &ref.phase_resync},
                  report_differs(ref.phase, status.phase[i]));
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        frequency(change_internal_frequency_a, c, status.internal_frequency[i], ref.frequency_value,
                  ref.frequency_unit, &ref.frequency_resync);
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        step.integer({code(change_trigger_mode_a, c, reference_b_offset), status.trigger_mode[i]}, ref.trigger_mode,
                     last_trigger_mode);
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        frequency(change_sweep_start_a, c, status.sweep_start_frequency[i], ref.sweep_start_value,
                  ref.sweep_start_unit, &ref.sweep_start_resync);
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        frequency(change_sweep_stop_a, c, status.sweep_stop_frequency[i], ref.sweep_stop_value, ref.sweep_stop_unit,
                  &ref.sweep_stop_resync);
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        frequency(change_sweep_step_a, c, status.sweep_step_frequency[i], ref.sweep_step_value, ref.sweep_step_unit,
                  &ref.sweep_step_resync);
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        step.real({code(change_sweep_step_percent_a, c, reference_b_offset), 0, double(status.sweep_step_percent[i]),
                   0, 0, &ref.sweep_step_percent_resync},
                  report_differs(ref.sweep_step_percent, double(status.sweep_step_percent[i])));
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        step.integer({code(change_sweep_step_time_a, c, reference_b_offset), status.sweep_step_time[i], 0.0, 0, 0,
                      &ref.sweep_step_time_resync},
                     ref.sweep_step_time, no_bound);
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        step.integer({code(change_sweep_type_a, c, reference_b_offset), status.sweep_type[i]}, ref.sweep_type,
                     last_sweep_type);
    });
    each([&](int c, std::size_t i, reference_parameters &ref) {
        step.integer({code(change_sweep_run_mode_a, c, reference_b_offset), status.sweep_run_mode[i]},
                     ref.sweep_run_mode, last_run_mode);
    });
}

void lockin_amplifier_qk5140d::report_sineout_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    const auto each = [&](auto report) {
        for (int c = 0; c < channel_count; ++c)
            report(c, std::size_t(c), parameters.sineout[std::size_t(c)]);
    };
    const auto amplitude = [&](display_change a_code, int c, float reported, float value, float unit, bool *mark) {
        step.real({code(a_code, c, sineout_b_offset), 0, double(reported), 0, 0, mark},
                  report_differs(value * unit, reported));
    };
    each([&](int c, std::size_t i, sineout_parameters &sine) {
        amplitude(change_sineout_level_a, c, status.sine_amplitude[i], sine.level_value, sine.level_unit,
                  &sine.level_resync);
    });
    each([&](int c, std::size_t i, sineout_parameters &sine) {
        amplitude(change_sineout_start_a, c, status.sine_sweep_start[i], sine.sweep_start_value, sine.sweep_start_unit,
                  &sine.sweep_start_resync);
    });
    each([&](int c, std::size_t i, sineout_parameters &sine) {
        amplitude(change_sineout_stop_a, c, status.sine_sweep_stop[i], sine.sweep_stop_value, sine.sweep_stop_unit,
                  &sine.sweep_stop_resync);
    });
    each([&](int c, std::size_t i, sineout_parameters &sine) {
        amplitude(change_sineout_step_a, c, status.sine_sweep_step[i], sine.sweep_step_value, sine.sweep_step_unit,
                  &sine.sweep_step_resync);
    });
    each([&](int c, std::size_t i, sineout_parameters &sine) {
        step.real({code(change_sineout_step_percent_a, c, sineout_b_offset), 0, double(status.sine_step_percent[i]), 0,
                   0, &sine.sweep_step_percent_resync},
                  report_differs(sine.sweep_step_percent, status.sine_step_percent[i]));
    });
    each([&](int c, std::size_t i, sineout_parameters &sine) {
        step.integer({code(change_sineout_step_time_a, c, sineout_b_offset), status.sine_step_time[i], 0.0, 0, 0,
                      &sine.sweep_step_time_resync},
                     sine.sweep_step_time, no_bound);
    });
    each([&](int c, std::size_t i, sineout_parameters &sine) {
        step.integer({code(change_sineout_type_a, c, sineout_b_offset), status.sine_type[i]}, sine.mode,
                     last_sineout_type);
    });
    each([&](int c, std::size_t i, sineout_parameters &sine) {
        step.integer({code(change_sineout_run_mode_a, c, sineout_b_offset), status.sine_run_mode[i]},
                     sine.sweep_run_mode, last_run_mode);
    });
}

// Per output, one counter each; the speed of both outputs shares one.
void lockin_amplifier_qk5140d::report_output_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    output_parameters &out = parameters.output;
    const float aux_out[output_count] = {status.aux_out_1[0], status.aux_out_2[0]};
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        step.integer({change_output_source, status.output_source[i], 0.0, short(k), k}, out.source[i],
                     last_output_source);
    }
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        step.real({change_auxout, 0, double(aux_out[i]), short(k), k, &out.aux_resync[i]},
                  report_differs(out.aux_value[i] * out.aux_unit[i], aux_out[i]));
    }
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        step.real({change_output_offset, 0, double(status.output_offset[i]), short(k), k, &out.offset_resync[i]},
                  report_differs(out.offset[i], status.output_offset[i]));
    }
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        step.integer({change_output_expand, status.output_expand[i], 0.0, short(k), k, &out.expand_resync[i]},
                     out.expand[i], no_bound);
    }
    for (int k = 0; k < output_count; ++k) {
        const auto i = std::size_t(k);
        step.integer({change_output_speed, flag(status.output_speed[i]), 0.0, short(k), 0}, out.speed[i], no_bound);
    }
}

// Harmonics per slot, the constants, then the three units of the equation each channel shows.
void lockin_amplifier_qk5140d::report_demodulator_status(const qk5140d_status_record &status)
{
    const status_report_step step = status_step();
    for (int c = 0; c < channel_count; ++c) {
        demodulator_parameters &dem = parameters.demodulator[std::size_t(c)];
        const quint16 reported[harmonic_count] = {status.harmonic1[c], status.harmonic2[c]};
        for (int j = 0; j < harmonic_count; ++j) {
            const auto i = std::size_t(j);
            step.integer({code(change_harmonic_a, c, demodulator_b_offset), reported[i], 0.0, short(j), j,
                          &dem.harmonic_resync[i]},
                         dem.harmonic[i], no_bound);
        }
    }
    for (int c = 0; c < channel_count; ++c) {
        demodulator_parameters &dem = parameters.demodulator[std::size_t(c)];
        step.real({code(change_coefficient_c1_a, c, demodulator_b_offset), 0, double(status.coefficient_c1[c]), 0, 0,
                   &dem.coefficient_c1_resync},
                  report_differs(dem.coefficient_c1, status.coefficient_c1[c]));
    }
    for (int c = 0; c < channel_count; ++c) {
        demodulator_parameters &dem = parameters.demodulator[std::size_t(c)];
        step.real({code(change_coefficient_c2_a, c, demodulator_b_offset), 0, double(status.coefficient_c2[c]), 0, 0,
                   &dem.coefficient_c2_resync},
                  report_differs(dem.coefficient_c2, status.coefficient_c2[c]));
    }
    for (int c = 0; c < channel_count; ++c) {
        const demodulator_parameters &dem = parameters.demodulator[std::size_t(c)];
        const int d = dem.selected_channel;
        if (d < 0 || d >= equation_count)
            continue;
        const auto e = std::size_t(d);
        const quint8 reported[3] = {status.equation_unit1[c][e], status.equation_unit2[c][e],
                                    status.equation_unit3[c][e]};
        const quint8 shown[3] = {dem.equation_unit1[e], dem.equation_unit2[e], dem.equation_unit3[e]};
        for (int slot = 0; slot < 3; ++slot)
            step.integer({code(change_equation_unit_a, c, demodulator_b_offset), reported[slot], 0.0, short(slot), slot},
                         shown[slot], last_equation_unit);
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
    const int on = value != 0 ? 1 : 0;
    switch (option) {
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
    case change_auxout: apply_auxout(quint8(channel_parameter), float(real)); break;
    case change_output_offset: apply_output_offset(channel_parameter, float(real)); break;
    case change_output_expand: apply_output_expand(channel_parameter, value); break;
    case change_output_speed: apply_output_speed(channel_parameter, on != 0); break;
    case change_output_source: apply_output_source(channel_parameter, value); break;
    case change_harmonic_a: apply_harmonic(0, channel_parameter, quint16(value)); break;
    case change_harmonic_b: apply_harmonic(1, channel_parameter, quint16(value)); break;
    case change_coefficient_c1_a: apply_constant(0, 1, float(real)); break;
    case change_coefficient_c1_b: apply_constant(1, 1, float(real)); break;
    case change_coefficient_c2_a: apply_constant(0, 2, float(real)); break;
    case change_coefficient_c2_b: apply_constant(1, 2, float(real)); break;
    case change_equation_unit_a: apply_equation_operand(0, channel_parameter, value); break;
    case change_equation_unit_b: apply_equation_operand(1, channel_parameter, value); break;
    default: break;
    }
}
