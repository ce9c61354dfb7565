#ifndef QK5140D_DISPLAY_OPTIONS_H
#define QK5140D_DISPLAY_OPTIONS_H

#include <QMetaType>

#include <array>

// The code of one setting the QK5140D has reported three times, carried by
// Send_Display_Change_State to dynamic_flush_display. The output settings have one code for both
// outputs and carry the output in the channel parameter, the harmonics their slot and the
// equation units theirs. 0, 3, 5, 14, 16, 45, 54 and 67 name none.
namespace qk5140d {

enum display_change : qint32
{
    change_none = 0,
    change_input_source_a = 1,
    change_grounding_a = 2,
    change_coupling_a = 4,
    change_filter_slope_a = 6,
    change_time_constant_a = 7,
    change_sync_filter_a = 8,
    change_sensitivity_a = 9,
    change_reserve_a = 10,
    change_notch_a = 11,
    change_input_source_b = 12,
    change_grounding_b = 13,
    change_coupling_b = 15,
    change_filter_slope_b = 17,
    change_time_constant_b = 18,
    change_sync_filter_b = 19,
    change_sensitivity_b = 20,
    change_reserve_b = 21,
    change_notch_b = 22,
    change_reference_source_a = 23,
    change_phase_a = 24,
    change_internal_frequency_a = 25,
    change_sweep_start_a = 26,
    change_sweep_stop_a = 27,
    change_sweep_step_a = 28,
    change_sweep_step_percent_a = 29,
    change_sweep_step_time_a = 30,
    change_sweep_type_a = 31,
    change_trigger_mode_a = 32,
    change_sweep_run_mode_a = 33,
    change_reference_source_b = 34,
    change_phase_b = 35,
    change_internal_frequency_b = 36,
    change_sweep_start_b = 37,
    change_sweep_stop_b = 38,
    change_sweep_step_b = 39,
    change_sweep_step_percent_b = 40,
    change_sweep_step_time_b = 41,
    change_sweep_type_b = 42,
    change_trigger_mode_b = 43,
    change_sweep_run_mode_b = 44,
    change_sineout_level_a = 46,
    change_sineout_start_a = 47,
    change_sineout_stop_a = 48,
    change_sineout_step_a = 49,
    change_sineout_step_percent_a = 50,
    change_sineout_step_time_a = 51,
    change_sineout_type_a = 52,
    change_sineout_run_mode_a = 53,
    change_sineout_level_b = 55,
    change_sineout_start_b = 56,
    change_sineout_stop_b = 57,
    change_sineout_step_b = 58,
    change_sineout_step_percent_b = 59,
    change_sineout_step_time_b = 60,
    change_sineout_type_b = 61,
    change_sineout_run_mode_b = 62,
    change_auxout = 63,
    change_output_offset = 64,
    change_output_expand = 65,
    change_output_speed = 66,
    change_output_source = 68,
    change_harmonic_a = 69,
    change_coefficient_c1_a = 70,
    change_coefficient_c2_a = 71,
    change_equation_unit_a = 72,
    change_harmonic_b = 73,
    change_coefficient_c1_b = 74,
    change_coefficient_c2_b = 75,
    change_equation_unit_b = 76,
};

} // namespace qk5140d

using display_changeparameters_qk5140d_enum = qk5140d::display_change;

// The 32 values of one reading that the numeric monitors show, handed over by value.
using qk5140d_numeric_values = std::array<double, 32>;

Q_DECLARE_METATYPE(display_changeparameters_qk5140d_enum)
Q_DECLARE_METATYPE(qk5140d_numeric_values)

#endif
