/*
 * Numbers the settings that a multi-demodulator lock-in window hands, with a value, to its
 * component display slot, and declares the type to Qt's meta-type system.
 */
#ifndef LOCK_IN_COMPONENT_UPDATE_TYPE_H
#define LOCK_IN_COMPONENT_UPDATE_TYPE_H

#include <QMetaType>

// The setting a reported or remembered value is for, as the multi-demodulator lock-in windows
// (QK6160, QK6120) hand it to their component display slot.
enum lock_in_component_update_type : int
{
    // Every value is written out, so each setting keeps its number whatever order the list is in.
    update_input_source = 0,
    update_grounding = 1,
    update_differential_input = 2,
    update_input_impedance = 3,
    update_coupling = 4,
    update_input_range = 5,
    update_adc = 6,
    update_time_constant = 7,
    update_sync_filter = 8,
    update_filter_slope = 9,
    update_reference_source = 10,
    update_phase = 11,
    update_reference_input = 12,
    update_reference_slope = 13,
    update_reference_range = 14,
    update_internal_frequency = 15,
    update_demodulator_mode = 16,
    update_harmonic = 17,
    update_demodulator_frequency = 18,
    update_equation_value_a = 19,
    update_equation_oscillator = 20,
    update_equation_value_b = 21,
    update_equation_frequency_source = 22,
    update_equation_frequency_f2 = 23,
    // Sits in the middle of the list rather than at its end; the values after it go on from 25.
    update_none = 24,
    update_demodulator_input = 25,
    update_sine_unit = 26,
    update_sine_impedance = 27,
    update_sine_switch = 28,
    update_ttl_switch = 29,
    update_sine_amplitude = 30,
    // A separate value from the plain sine offset that follows.
    update_sine_offset_qk6120 = 31,
    update_sine_offset = 32,
    update_output_source = 33,
    update_output_sensitivity = 34,
    update_output_aux_value = 35,
    update_output_offset = 36,
    update_output_expand = 37,
    update_output_mode = 38,
    update_input_overload = 39,
    update_gain_overload = 40,
    update_frequency_state = 41,
    update_pll_lock = 42,
};

// Lets a QVariant hold the type. Passing it through a queued connection also needs
// qRegisterMetaType at run time.
Q_DECLARE_METATYPE(lock_in_component_update_type)

#endif
