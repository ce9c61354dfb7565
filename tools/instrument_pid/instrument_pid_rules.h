#ifndef INSTRUMENT_PID_RULES_H
#define INSTRUMENT_PID_RULES_H

// The instrument PID window's pure rules: a loop's record, the engineering value texts, the unit
// kind of each parameter, the two command dialects and the whole-channel configuration text.
// For any thread.

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

struct qk6160_status_record;

namespace instrument_pid {

// The parameter keys of a loop (4 addresses nothing). The numbered-field dialect's field is the
// key plus 1.
enum pid_key : int {
    key_enable = 0,
    key_input = 1,
    key_output = 2,
    key_rate = 3,
    key_p = 5,
    key_i = 6,
    key_d = 7,
    key_filter = 8,
    key_output_up_limit = 9,
    key_output_down_limit = 10,
    key_set_point = 11,
    key_center = 12,
    key_integral_up_limit = 13,
    key_integral_down_limit = 14,
};
constexpr int key_count = 15;

// The parameters of one loop as last known to the window: what the instrument or the settings
// file reported. A field whose edit was sent keeps its value and waits for the instrument's report
// of it (`report_pending`, by key).
struct channel_record
{
    qint32 input_source{};
    quint16 output_source{};
    double set_point{};
    double p_value{};
    double i_value{};
    double d_value{};
    double integral_up_limit{};
    double integral_down_limit{};
    double filter{};
    quint8 sample_interval{};
    double center{};
    double output_up_limit{};
    double output_down_limit{};
    quint8 enable{};
    std::array<bool, key_count> report_pending{};
};

// The record field of a numeric key (5 to 14); null for the others.
double channel_record::*number_field(int key);

enum engineering_unit_kind : int { voltage_kind = 0, frequency_kind = 1, phase_kind = 2, plain_kind = 3 };

// An entry as a number with an optional SI prefix and the kind's unit ("100m", "-5mV", "1 khz",
// "12 °"); phase takes any letter run as no unit. Nothing when the text is refused: a unit the
// kind does not take, no digit, a digit outside the number run, a point right before it, or no
// finite single-precision number; and for a kind outside 0 .. 3.
std::optional<double> parse_engineering_value(const QString &text, int kind);
// Three decimals with the prefix of the magnitude's range and the kind's unit ("-5.000 mV",
// "1.000 kHz", "2.500 M", "-12.500 °"); volts take no prefix above 1; only frequencies carry a
// number that would read 1000.000 into the next prefix. Zero is "0.000" with the unit; a kind
// outside 0 .. 3 gives an empty text.
QString format_engineering_value(double value, int kind);

// The set point's kind from the loop's input index: 34 frequency, a phase below 32, else voltage.
int input_value_kind(int input_index);
// The output limits' kind from the output's name in the type's list ("FREQ"/"Freq" frequency,
// "PHASE" phase); voltage for any other, also for a code outside the list.
int range_value_kind(quint16 output_code, int instrument_type);
// The kind a numeric key's entry is read in, from the loop's record.
int entry_kind(int key, const channel_record &record, int instrument_type);
// Whether an accepted edit of the key waits for the instrument's report of it (every numeric key
// but the set point).
bool edit_awaits_report(int key);

// The unit kind a value of an input index is shown in: phase for the demodulators' phases (0 to
// 31, index mod 4 = 3), voltage for the other demodulator values and 35 to 42, frequency for 34;
// nothing for 32, 33 and any other index.
std::optional<int> input_display_kind(int input_index);
// The list name of an input index (types 8 to 10: 0 to 31 and 34 to 36; type 12: 0 to 15 and
// 35 to 42) and of an output code; empty for any other, without a read past the list.
QString input_source_name(int input_index, int instrument_type);
QString output_source_name(quint16 output_code, int instrument_type);
// A live or limit value as shown for the input index or the output code; empty where the input
// has no display kind.
QString input_value_text(double value, int input_index);
QString output_value_text(double value, quint16 output_code, int instrument_type);

// The QK6160's setting: "PID<c>:<keyword> <value>;"; empty for a key without keyword.
QString keyword_command(int channel, int key, const QString &value);
// The numbered-field dialect's argument "<c>,<key + 1>".
QString field_argument(int channel, int key);
// The read-back id of a key's query: 2 x key + 1 on channel 0, + 2 on channel 1.
int readback_id(int channel, int key);

// The loop's whole configuration for types 8 to 10: "*PID<c>,<field>,<value>" for fields 1 to 4
// (whole numbers) and 6 to 15 (six significant digits), joined by ";", no query.
QString configuration_command(int channel, const channel_record &record);

// A data record line: per loop its input and output value ('g' with 6 digits, C notation) as
// "<in>,<out> , ", or " , , " for a loop that is off, whose values are not read.
QString build_record_line(double input_1, double output_1, double input_2, double output_2, bool enabled_1,
                          bool enabled_2);

// ---- Live values ----------------------------------------------------------------------------

// One loop's values of a sample: what it regulates and what it drives.
struct loop_values
{
    double input = 0.0;
    double output = 0.0;
};

// Types 8 to 10: the loop's input (by its input index) and the instrument loop's output (block
// 368 for channel 0, 369 for channel 1) at ring slot `slot` of the store's value blocks; 0.0 for
// what the store cannot give.
loop_values pxie_loop_values(const double *value_blocks, int slot, int channel, int input_index);
// Type 12: the loop's input and output values of the status record.
loop_values qk6160_loop_values(const qk6160_status_record &status, int channel);

// The loops a sample's record line writes: a loop whose values were taken on the sample and that
// is still on after the sample's change detection (a loop switched on by it has no values yet).
std::array<bool, 2> recorded_loops(const std::array<bool, 2> &sampled, const channel_record &loop_0,
                                   const channel_record &loop_1);

// ---- The QK6160's reported settings ---------------------------------------------------------

// A loop setting as the QK6160 reports it, converted for the comparison with the record's field
// of `key`: whole numbers for the switch, rate, input index and output code, reals for the rest.
struct reported_setting
{
    int key = 0;
    double value = 0.0;
};
constexpr int reported_setting_count = 14;
// The loop's reported settings in detection order: switch, rate, input, output, then the ten
// reals from the proportional coefficient to the integral lower limit.
std::array<reported_setting, reported_setting_count> reported_settings(const qk6160_status_record &status,
                                                                        int channel);
// The input index of a reported input number: 1 to 15 as they are, 16 to 23 as 35 to 42, any
// other 0.
int reported_input_index(qint32 number);
// The items of the list a reported setting names: the type's sampling rates or outputs; 0 for
// the others (the switch, whose every byte counts, the input number, which becomes an index of
// the list, and the reals).
int reported_list_items(int key, int instrument_type);
// Whether a report differs from the record's field: whole numbers compared as 16-bit numbers,
// reals only beyond 1e-9 (a NaN on either side agrees). A field awaiting the instrument's report
// is the caller's mark (report_pending), counted after the report is admitted.
bool report_differs(const channel_record &record, const reported_setting &report);
// The field taking the report: the switch as 1 or 0, the others as reported.
void take_report(channel_record &record, const reported_setting &report);

} // namespace instrument_pid

#endif
