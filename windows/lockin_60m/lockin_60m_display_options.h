#ifndef LOCKIN_60M_DISPLAY_OPTIONS_H
#define LOCKIN_60M_DISPLAY_OPTIONS_H

#include <QMetaType>

#include <array>

// The code of one setting the 60M instrument has reported three times (carried by
// Send_Display_Change_State to dynamic_flush_display). 0 and codes above 42 name none.
enum display_changeparameters_60m_enum : qint32
{
    change_none = 0,
    change_input_source = 1,
    change_input_grounding,
    change_input_impedance,
    change_input_coupling,
    change_gain,
    change_filter_slope,
    change_time_constant,
    change_sync,
    change_sensitivity,
    change_reference_source,
    change_phase,
    change_internal_frequency,
    change_start_frequency,
    change_stop_frequency,
    change_step_frequency,
    change_step_percent,
    change_step_time,
    change_sweep_type,
    change_trigger_mode,
    change_sweep_run_mode,
    change_sineout_add_mode,
    change_fix_sineout,
    change_start_sineout,
    change_stop_sineout,
    change_step_sineout,
    change_sineout_step_percent,
    change_sineout_step_time,
    change_sineout_type,
    change_sineout_run_mode,
    change_auxout,
    change_offset,
    change_expand,
    change_output_speed,
    change_output_source,
    change_harmonic,
    change_arbitrary_frequency,
    change_equation_a,
    change_equation_b,
    change_equation_f1,
    change_equation_f2,
    change_demodulator_mode,
    change_trigger_sample_mode,
};

// The 23 values of one record that the numeric monitors show: R, X, Y and θ of the main output
// and the three demodulators (four each), the reference frequency, the X and Y noise and the four
// AUX inputs.
using lockin_60m_numeric_values = std::array<double, 23>;

Q_DECLARE_METATYPE(display_changeparameters_60m_enum)
Q_DECLARE_METATYPE(lockin_60m_numeric_values)

#endif
