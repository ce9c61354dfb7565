#ifndef PID_CONTROL_RULES_H
#define PID_CONTROL_RULES_H

// Pure rules of the PC-side PID window: the input sources and output targets with their names
// and store blocks, the value kinds, the typed-value reader and formatter, the clamp tables and
// the chart axis table. Reentrant; tested without widgets.

#include <QString>
#include <QStringList>

#include <optional>

namespace pid_control {

// Input sources 0 .. 53: 0 .. 31 are block s / 4's R, X, Y and phase; 32 .. 53 the table's.
constexpr int input_source_count = 54;
// The name matched by nothing, and the output code of any unknown name.
constexpr int unknown_input_source = 53;
constexpr int unknown_output_source = 16;

// Output codes.
enum output_code : int {
    output_sineout = 0,
    output_int_frequency = 1,
    output_sineout_b = 9,
    output_int_frequency_b = 10,
    output_auxout_1 = 13,
    output_auxout_4 = 16,
};

// The unit family of a value: parser and formatter share the numbering.
enum value_kind : int { voltage_value = 0, frequency_value = 1, phase_value = 2, number_value = 3 };

// The state of one channel.
struct pid_channel_record
{
    int input_source = 0;
    int output_source = 0;
    double set_point = 0;
    double previous_error = 0;
    double current_error = 0;
    double delta_error = 0;
    double sigma_error = 0;
    double p_value = 0;
    double i_value = 0;
    double d_value = 0;
    double pid_offset = 0;
    double up_limit = 0;
    double dn_limit = 0;
    bool output_enabled = false;
};

// e(k-1), e(k), the difference and the sum set to 0.
void clear_error_terms(pid_channel_record &record);

// The item text of an input (empty outside 0 .. 53) and the input of a text (exact; the first
// match; a text matching none of 0 .. 52 gives 53).
QString input_source_name(int input);
int input_source_from_name(const QString &name);
// The store value block an input reads (its base element / 1000); -1 outside 0 .. 53.
int input_source_block(int input);
// The item text of an output code (empty for any other) and the code of a text (any other text
// gives 16).
QString output_source_name(int code);
int output_source_from_name(const QString &name);

// The lists a model offers (empty for a type without them).
const QStringList &input_source_list(int instrument_type);
const QStringList &output_source_list(int instrument_type);

// The value of `input` at ring slot `slot` of the store's value blocks; 0.0 for an input outside
// 0 .. 53, a slot outside the ring or no store.
double read_input_value(const double *value_blocks, int slot, int input);

// 2 for the phase inputs, 1 for the two frequencies, 0 for every other (also beyond 53).
value_kind input_value_kind(int input);
bool is_frequency_output(int code);
// The kind of a limit or offset: frequency for codes 1 and 10, voltage otherwise.
value_kind output_value_kind(int code);

// The typed text in base units, or nothing when it is refused (see engineering_value_reader.h;
// voltage takes n/u/m/V in either case of the letters as listed, frequency u/m/k/M Hz, phase
// ignores any unit, a number takes the prefixes n u m k M); an emptied field reads as 0.
std::optional<double> parse_value_with_unit(const QString &text, value_kind kind);
// Three decimals in the kind's unit; 0 reads "0.000" for every kind.
QString format_value_with_unit(double value, value_kind kind);

// A clamp of an apply function: the range (when there is one) and the kind the value is shown
// in; `shown` false leaves both fields empty.
struct value_range
{
    bool clamped = false;
    double low = 0;
    double high = 0;
    value_kind kind = voltage_value;
    bool shown = true;
};
// Above the maximum gives the maximum, else below the minimum the minimum.
double clamp_to(double value, const value_range &range);
// The text both fields show for a clamped value ("" when not shown).
QString range_text(double clamped, const value_range &range);

value_range set_point_range(int input, int instrument_type);
value_range gain_range();           // P and D
value_range integral_gain_range();  // I
value_range output_limit_range(int code, int instrument_type);
value_range output_offset_range(int code, int instrument_type);

// A chart's value axis for a source: the range (unless it stays) and the unit (unless it stays).
struct chart_axis
{
    bool set_range = false;
    double low = 0;
    double high = 0;
    QString unit;  // empty: unchanged
};
chart_axis input_chart_axis(int input, int instrument_type);
chart_axis output_chart_axis(int code, int instrument_type);

// One run of the loop on measured value x: e = set point - x, the old e(k) becomes e(k-1), the
// sum and difference follow; y = D*de + (I*sum + P*e) + offset, held to the upper limit first,
// then the lower. No limit on the sum.
double compute_pid_output(double x, pid_channel_record &record);
// The set command of an output for its value text ("SLVL" + v, "COUT0,0;CAUX0," + v ...); empty
// for an unknown code.
QString build_output_command(const QString &value_text, int code);
// The command a channel sends when switched on; empty for an unknown code.
QString build_output_mode_command(int code, int instrument_type);
// Label texts of a measured and an output value; empty beyond the tables.
QString format_input_value(double x, int input);
QString format_output_value(double y, int code);
// The error read-outs: "Δe(k)= ", "e(k)= " and "Σe(k)= " before the number's text.
struct error_texts
{
    QString delta;
    QString current;
    QString sigma;
};
error_texts pid_error_texts(const pid_channel_record &record);

// The values a channel's fields take when there are no saved settings.
pid_channel_record default_channel_values(const pid_channel_record &record);

} // namespace pid_control

#endif
