#ifndef QK6160_COMMANDS_H
#define QK6160_COMMANDS_H

// What the QK6160 window's setting controls send: the channel each command addresses, the
// type code and number format of every choice and typed value, the remembered value a sent
// value resets, and the unit menus of the value fields. Pure.

#include "lock_in_component_update_type.h"
#include "qk6160_settings.h"
#include "setting_limits.h"
#include "typed_value_entry.h"

#include <QStringList>

#include <array>
#include <optional>

namespace qk6160 {

// Whose channel a command names.
enum class channel_rule
{
    input,         // the signal input of the shown demodulator
    demodulator,   // the shown demodulator
    reference,     // the reference input of the shown demodulator
    sine_output,   // the shown sine output
    output,        // the channel output chosen on the output page
};

// What a command is addressed by at the moment it is sent.
struct command_context
{
    const remembered_settings &remembered;
    quint16 demodulator;
    quint16 sine_output;
    int output;   // the output page's channel list index, 0 "CH1" .. 3 "CH4"
};

// The channel handed to the builder, which writes it plus 1: the input, reference, demodulator
// or sine output counted from 0 ("D1" …), or the output index minus 1 ("D0" for "CH1" .. "D3"
// for "CH4"). Nothing when the selection it comes from lies outside its list.
std::optional<qint8> command_channel(channel_rule rule, const command_context &context);

// The settings chosen from a list (or toggled by a diagram switch); the item index is the value.
enum class choice_setting
{
    demodulator_input, input_mode, impedance, coupling, gain, adc, sync, filter_slope,
    reference_source, reference_input, reference_slope, reference_range,
    sine_switch, sine_unit, sine_impedance,
    output_source, output_sensitivity, output_mode,
};

struct command_rule
{
    int code;   // lock_in_command_code
    channel_rule channel;
};

command_rule choice_command(choice_setting setting);

// The value a diagram switch sends: "1" while the remembered state is 0, else "0". The input
// mode of the shown input, or the switch of the shown sine output; nothing when the selection
// lies outside its list.
std::optional<QString> toggled_input_mode(const command_context &context);
std::optional<QString> toggled_sine_switch(const command_context &context);

// The typed values.
enum class value_setting
{
    time_constant, phase, internal_frequency, harmonic, sine_offset, sine_amplitude,
    aux_value, output_offset, output_expand,
};

struct value_rule
{
    command_rule command;
    number_kind kind;       // single, widened to double; the harmonic a whole number
    number_format format;
    // The panel's one table of limits: what an entry may send and what a status report may keep
    // and show (a value in base units: seconds, degrees, hertz, volts, percent).
    setting_limits limits;
};

value_rule value_command(value_setting setting);

// The typed value a component display code shows, for the codes of typed values.
std::optional<value_setting> value_setting_of(lock_in_component_update_type code);

// The values of the command: the number in the setting's format, the harmonic (a whole number)
// behind a fixed first value "0".
QStringList value_texts(value_setting setting, double value);

// After a value was sent, its remembered value at the index the command addressed (the shown
// demodulator or sine output, the chosen output) takes the value that no report keeps: +infinity
// (time constant, phase), the largest double (frequency and the output values), 0 (harmonic,
// sine amplitude and offset). An index outside its list changes nothing. Outside its limits, such
// a reset mark is never shown.
void reset_remembered_value(value_setting setting, remembered_settings &remembered,
                            const command_context &context);

// The unit menus, in the order the window keeps them: each twin pair (block diagram, then tool
// page) of a setting; a choice acts on the setting's block-diagram field.
struct unit_menu_rule
{
    value_setting setting;
    QStringList items;   // each with a leading blank
    qint8 width;         // pixels
};

constexpr int unit_menu_count = 10;
const std::array<unit_menu_rule, unit_menu_count> &unit_menus();

} // namespace qk6160

#endif
