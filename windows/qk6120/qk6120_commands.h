#ifndef QK6120_COMMANDS_H
#define QK6120_COMMANDS_H

// What the QK6120 window's setting controls send, in the plain command form: each command's
// leading value (the group, the selected demodulator or the output channel) or its fan-out over
// the demodulators of the viewed group, its type code and number format, what the records keep
// of a sent value (marked "refresh due"), and the unit menu table. Pure.

#include "lock_in_component_update_type.h"
#include "qk6120_settings.h"
#include "setting_limits.h"
#include "typed_value_entry.h"

#include <QStringList>

#include <array>
#include <limits>
#include <optional>

namespace qk6120 {

// What leads a command's values.
enum class addressing
{
    group_if_two,            // the group (0 CH-1, 1 CH-2) in a two-group window, nothing in one
    group_always,            // the group, "0" in a one-group window
    selected_demodulator,    // record A's selected demodulator, 0..7
    output_channel,          // the selected output channel
    group_set,               // one command per demodulator of the viewed group, each ended by ";"
};

// What a command is addressed by at the moment it is sent.
struct command_context
{
    bool two_groups;
    int group;                       // the viewed group, 0 or 1
    quint16 selected_demodulator;    // record A's
    quint16 output_channel;
};

// The demodulators a group-wide setting goes to: 0..7 with one group, 0..3 for CH-1, 4..7 for
// CH-2.
QList<int> group_set(const command_context &context);

// The command text of `values` (each already a text) under the code's mnemonic.
QString command_text(int code, addressing by, const command_context &context, const QStringList &values);

// The settings chosen from a list or toggled by a diagram switch.
enum class choice_setting
{
    input_kind,           // the diagram's "Voltage" / "Current": "0" or "2"
    input_source, grounding, coupling, input_range, reference_source, reference_slope,
    output_source, output_sensitivity, sine_switch, ttl_switch, sync, filter_slope, demodulator_mode,
};

struct command_rule
{
    int code;   // lock_in_command_code
    addressing by;
};

command_rule choice_command(choice_setting setting);
// The value a choice of list item `index` sends: the index, but "2" for any current input of the
// diagram's input kind and 29 less the index for the sensitivity.
int choice_value(choice_setting setting, int index);

// The typed values.
enum class value_setting
{
    time_constant, phase, harmonic, internal_frequency, demodulator_frequency, equation_f2,
    dc_level, output_offset, output_expand, sine_amplitude, sine_offset,
};

struct value_rule
{
    command_rule command;
    number_kind kind;   // single (widened to double), double, or the harmonic's unsigned 16-bit
    number_format format;
    // The window's one table of limits: what a typed entry or a unit menu may send and what a
    // status report may keep and show (in base units: seconds, degrees, hertz, volts, percent).
    setting_limits limits;
};

value_rule value_command(value_setting setting);

// The equation's coefficients A and B: any finite number.
constexpr setting_limits equation_operand_limits = number_limits(-std::numeric_limits<double>::max(),
                                                                 std::numeric_limits<double>::max());

// The limits of a reported number, by its component display code: a typed value's or an equation
// coefficient's; nothing for the codes of lists and lamps.
std::optional<setting_limits> report_limits(lock_in_component_update_type code);

// An equation of record A's selected demodulator: "DEQUn,A,oscillator,B,source".
QStringList equation_values(const equation_settings &equation);

// What the records keep of a sent value, marked "refresh due", in the record its command
// addressed: the viewed group's, record A's entry of the selected demodulator, or the selected
// output channel's. A choice keeps the index it chose (the input kind its source, 0 or 2).
void keep_sent_choice(choice_setting setting, int index, std::array<group_settings, group_count> &groups,
                      output_settings &output, const command_context &context);
void keep_sent_value(value_setting setting, double value, std::array<group_settings, group_count> &groups,
                     output_settings &output, const command_context &context);
// A sent equation, all of it, into record A's entry of the selected demodulator.
void keep_sent_equation(const equation_settings &equation, group_settings &record_a, const command_context &context);

// The unit menus, two a pair (the block diagram's, then the tool page's; the equation's tool page
// first), in the order the window keeps them. A choice in either menu of a pair sends the pair's
// setting again from its entry in the unit chosen.
struct unit_menu_pair_rule
{
    value_setting setting;
    QStringList items;   // each with a leading blank
    qint8 width;         // pixels
    bool reads_tool_page;   // the equation pair reads the tool page's entry
};

constexpr int unit_menu_pairs = 7;
constexpr int unit_menu_count = 2 * unit_menu_pairs;
const std::array<unit_menu_pair_rule, unit_menu_pairs> &unit_menus();

} // namespace qk6120

#endif
