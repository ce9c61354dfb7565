/*
 * Holds the PID window's rules for a loop's parameters. It parses and formats engineering values
 * by unit kind, using unit tables for reading and ladders for writing. It decides each entry's
 * kind from the loop's input index or the output's list name. It builds the QK6160 keyword
 * commands and the numbered-field commands of types 8 to 10. It reads live loop values from the
 * data store or the QK6160 status record. Finally, it converts the QK6160's reported settings and
 * compares them against, or writes them into, a channel_record. number_field's pointers to members
 * let the same code reach any real field by key.
 */
#include "instrument_pid_rules.h"

#include "engineering_value_reader.h"
#include "instrument_pid_lists.h"
#include "lock_in_command_tools.h"
#include "lock_in_data_store_layout.h"
#include "lock_in_status_records.h"
#include "ring_slot_values.h"
#include "unit_format.h"

#include <cmath>

#include <QStringList>

namespace instrument_pid {

namespace {

// Each entry pairs a suffix with its multiplier. Voltage stops at k, and only frequency also takes
// M. Bare prefixes let "5m" count as 5 mV.
constexpr engineering_unit voltage_units[] = {
    {"fV", 1e-15}, {"fv", 1e-15}, {"f", 1e-15}, {"pV", 1e-12}, {"pv", 1e-12}, {"p", 1e-12},
    {"nV", 1e-9},  {"nv", 1e-9},  {"n", 1e-9},  {"uV", 1e-6},  {"uv", 1e-6},  {"u", 1e-6},
    {"mV", 1e-3},  {"mv", 1e-3},  {"m", 1e-3},  {"V", 1.0},    {"v", 1.0},    {"kV", 1e3},
    {"kv", 1e3},   {"k", 1e3}};
constexpr engineering_unit frequency_units[] = {
    {"fHz", 1e-15}, {"fhz", 1e-15}, {"f", 1e-15}, {"pHz", 1e-12}, {"phz", 1e-12}, {"p", 1e-12},
    {"nHz", 1e-9},  {"nhz", 1e-9},  {"n", 1e-9},  {"uHz", 1e-6},  {"uhz", 1e-6},  {"u", 1e-6},
    {"mHz", 1e-3},  {"mhz", 1e-3},  {"m", 1e-3},  {"Hz", 1.0},    {"hz", 1.0},    {"kHz", 1e3},
    {"khz", 1e3},   {"k", 1e3},     {"MHz", 1e6}, {"Mhz", 1e6},   {"M", 1e6}};
constexpr engineering_unit plain_units[] = {{"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6},
                                            {"m", 1e-3},  {"k", 1e3},   {"M", 1e6}};

// These are the formatting rungs. The voltage ladder ends at V, so values above 1 V keep no
// prefix.
constexpr unit_rung voltage_ladder[] = {{1e-15, " fV"}, {1e-12, " pV"}, {1e-9, " nV"},
                                        {1e-6, " uV"},  {1e-3, " mV"},  {1.0, " V"}};
constexpr unit_rung frequency_ladder[] = {{1e-15, " fHz"}, {1e-12, " pHz"}, {1e-9, " nHz"}, {1e-6, " uHz"},
                                          {1e-3, " mHz"},  {1.0, " Hz"},    {1e3, " kHz"},  {1e6, " MHz"}};
constexpr unit_rung plain_ladder[] = {{1e-15, " f"}, {1e-12, " p"}, {1e-9, " n"}, {1e-6, " u"},
                                      {1e-3, " m"},  {1.0, ""},     {1e3, " k"},  {1e6, " M"}};

// Demodulator inputs whose index mod 4 is 3 are phases, matching the X, Y, R, phase order of the
// input list.
constexpr int phase_input_period = 4;
constexpr int phase_input_remainder = 3;
constexpr int demodulator_inputs = 32;
constexpr int frequency_input = 34;

// The QK6160's keywords by key; none for key 4.
constexpr const char *keywords[key_count] = {"ENABLE",  "INP",      "OUTP",     "RATE",     nullptr,
                                             "COE:KP",  "COE:KI",   "COE:KD",   "COE:DBW",  "COE:MAX",
                                             "COE:MIN", "COE:SETP", "COE:OFFS", "COE:IMAX", "COE:IMIN"};

bool is_key(int key)
{
    // Checked before keywords is indexed, so an out-of-range key gives an empty command rather
    // than a read outside the table.
    return key >= 0 && key < key_count;
}

} // namespace

double channel_record::*number_field(int key)
{
    // Only the ten real keys, 5 to 14, get a member. A null result is how callers tell the
    // whole-number keys (0 to 3) and key 4 apart from the reals.
    switch (key) {
    case key_p:
        return &channel_record::p_value;
    case key_i:
        return &channel_record::i_value;
    case key_d:
        return &channel_record::d_value;
    case key_filter:
        return &channel_record::filter;
    case key_output_up_limit:
        return &channel_record::output_up_limit;
    case key_output_down_limit:
        return &channel_record::output_down_limit;
    case key_set_point:
        return &channel_record::set_point;
    case key_center:
        return &channel_record::center;
    case key_integral_up_limit:
        return &channel_record::integral_up_limit;
    case key_integral_down_limit:
        return &channel_record::integral_down_limit;
    default:
        return nullptr;
    }
}

std::optional<double> parse_engineering_value(const QString &text, int kind)
{
    switch (kind) {
    case voltage_kind:
        return read_engineering_value(text, unit_table_of(voltage_units));
    case frequency_kind:
        return read_engineering_value(text, unit_table_of(frequency_units));
    case phase_kind:
        // Phase is read with no unit table at all.
        return read_engineering_value(text, engineering_unit_table{nullptr, 0, true});
    case plain_kind:
        return read_engineering_value(text, unit_table_of(plain_units));
    default:
        return std::nullopt;
    }
}

QString format_engineering_value(double value, int kind)
{
    switch (kind) {
    case phase_kind:
        // Phase has no zero case, so 0 reads "0.000 °".
        return fixed_value_text(value, 3) + QStringLiteral(" \u00b0");
    case voltage_kind:
        // Zero is written directly rather than passed to the ladder.
        return value == 0 ? QStringLiteral("0.000 V") : ladder_value_text(value, voltage_ladder);
    case frequency_kind:
        return value == 0 ? QStringLiteral("0.000 Hz")
                          : ladder_value_text(value, frequency_ladder, ladder_carry::above_1000);
    case plain_kind:
        return value == 0 ? QStringLiteral("0.000") : ladder_value_text(value, plain_ladder);
    default:
        return QString();
    }
}

int input_value_kind(int input_index)
{
    if (input_index == frequency_input)
        return frequency_kind;
    // Worked example: 7 ("Xita D1") gives phase, and 34 gives frequency. The indexes 32 and 33
    // fall through to voltage, as do negative indexes, because C++ gives their remainder as
    // negative, never 3.
    if (input_index < demodulator_inputs && input_index % phase_input_period == phase_input_remainder)
        return phase_kind;
    return voltage_kind;
}

int range_value_kind(quint16 output_code, int instrument_type)
{
    const QString name = output_source_name(output_code, instrument_type);
    // "Int_Frequency" matches "Freq" and "DEMOD2FREQ" matches "FREQ". "DEMOD1PHASE" gives phase.
    // "SIGOUT1AMP", "Sineout" and the empty name of an unknown code give voltage.
    if (name.contains(QLatin1String("FREQ")) || name.contains(QLatin1String("Freq")))
        return frequency_kind;
    if (name.contains(QLatin1String("PHASE")))
        return phase_kind;
    return voltage_kind;
}

std::optional<int> input_display_kind(int input_index)
{
    // Unlike input_value_kind, this gives nothing for 32, 33 and indexes outside 0 to 42.
    if (input_index >= 0 && input_index < 32)
        return input_index % 4 == 3 ? phase_kind : voltage_kind;
    if (input_index == 34)
        return frequency_kind;
    if (input_index >= 35 && input_index <= 42)
        return voltage_kind;
    return std::nullopt;
}

QString input_source_name(int input_index, int instrument_type)
{
    const QStringList &inputs = input_list(instrument_type);
    int position = -1;
    if (is_qk6160(instrument_type)) {
        // Type 12 indexes 35 to 42 map to positions 16 to 23: 35 gives "AUXIN1" and 42 gives
        // "AUXOUT4", the reverse of type_12_input_index.
        if (input_index >= 0 && input_index < 16)
            position = input_index;
        else if (input_index >= 35 && input_index <= 42)
            position = input_index - 19;
    } else if (input_index >= 0 && input_index < 32) {
        position = input_index;
    } else if (input_index >= 34 && input_index <= 36) {
        // Worked example: 34 gives position 32, "Frequency", and 36 gives 34, "Auxin 2".
        position = input_index - 2;
    }
    // The size check keeps the lookup within the list.
    return position >= 0 && position < inputs.size() ? inputs.at(position) : QString();
}

QString output_source_name(quint16 output_code, int instrument_type)
{
    const QStringList &outputs = output_list(instrument_type);
    // The type 12 list has 16 entries, so codes 0 to 15 have names there; types 8 to 10 have codes
    // 0 to 3.
    return output_code < outputs.size() ? outputs.at(output_code) : QString();
}

QString input_value_text(double value, int input_index)
{
    const std::optional<int> kind = input_display_kind(input_index);
    return kind ? format_engineering_value(value, *kind) : QString();
}

QString output_value_text(double value, quint16 output_code, int instrument_type)
{
    return format_engineering_value(value, range_value_kind(output_code, instrument_type));
}

int entry_kind(int key, const channel_record &record, int instrument_type)
{
    switch (key) {
    case key_set_point:
        // The set point follows the loop's input, the output limits follow the loop's output, and
        // every other key is plain.
        return input_value_kind(record.input_source);
    case key_output_up_limit:
    case key_output_down_limit:
        return range_value_kind(record.output_source, instrument_type);
    default:
        return plain_kind;
    }
}

bool edit_awaits_report(int key)
{
    // This is true for real keys only, so the whole-number keys and key 4 never wait.
    return number_field(key) && key != key_set_point;
}

QString keyword_command(int channel, int key, const QString &value)
{
    if (!is_key(key) || !keywords[key])
        return QString();
    // Worked example: channel 1, key_p, value "0.5" gives "PID1:COE:KP 0.5;". The second arg fills
    // %2 and %3 in one call.
    return QStringLiteral("PID%1:%2 %3;").arg(channel).arg(QLatin1String(keywords[key]), value);
}

QString field_argument(int channel, int key)
{
    // Worked example: channel 0 with key_p (5) gives "0,6".
    return QStringLiteral("%1,%2").arg(channel).arg(key + 1);
}

int readback_id(int channel, int key)
{
    // Channel 0 gets odd ids and channel 1 even ones. Worked example: key_p gives 11 and 12 and
    // key_d gives 15 and 16, so for channels 0 and 1 no two keys share an id.
    return 2 * key + 1 + channel;
}

QString configuration_command(int channel, const channel_record &record)
{
    const auto setting = [channel](int key, const QString &value) {
        return QStringLiteral("*PID") + field_argument(channel, key) + QLatin1Char(',') + value;
    };
    // The four whole-number settings come first, as fields 1 to 4.
    QStringList settings{setting(key_enable, integer_value_text(record.enable)),
                         setting(key_input, integer_value_text(record.input_source)),
                         setting(key_output, integer_value_text(record.output_source)),
                         setting(key_rate, integer_value_text(record.sample_interval))};
    // Keys 5 to 14 are exactly number_field's ten reals, so the dereference always has a member.
    // Key 4 is never sent.
    for (int key = key_p; key < key_count; ++key)
        settings << setting(key, general_value_text(record.*number_field(key)));
    return settings.join(QLatin1Char(';'));
}

loop_values pxie_loop_values(const double *value_blocks, int slot, int channel, int input_index)
{
    // Any channel other than 0 reads the second output block.
    const int output_block = channel == 0 ? store_layout::block_pid_output : store_layout::block_pid_output + 1;
    const auto output = read_ring_slot_values(value_blocks, slot, std::array<int, 1>{output_block});
    return {input_value_from_store(value_blocks, slot, input_index), output ? (*output)[0] : 0.0};
}

loop_values qk6160_loop_values(const qk6160_status_record &status, int channel)
{
    // Any channel other than 0 selects index 1, which keeps the read within the two-entry arrays.
    const std::size_t c = channel == 0 ? 0 : 1;
    return {status.pid_input_value[c], status.pid_output_value[c]};
}

std::array<bool, 2> recorded_loops(const std::array<bool, 2> &sampled, const channel_record &loop_0,
                                   const channel_record &loop_1)
{
    return {sampled[0] && loop_0.enable != 0, sampled[1] && loop_1.enable != 0};
}

std::array<reported_setting, reported_setting_count> reported_settings(const qk6160_status_record &status,
                                                                        int channel)
{
    const std::size_t c = channel == 0 ? 0 : 1;
    return {{{key_enable, double(status.pid_output_switch[c])},
             {key_rate, double(status.pid_sample_rate[c])},
             {key_input, double(reported_input_index(status.pid_input_source[c]))},
             {key_output, double(quint32(status.pid_output_code[c]) & 0xFFFFu)},
             {key_p, status.pid_proportional[c]},
             {key_i, status.pid_integral[c]},
             {key_d, status.pid_derivative[c]},
             {key_filter, status.pid_derivative_bandwidth[c]},
             {key_output_up_limit, status.pid_output_upper_limit[c]},
             {key_output_down_limit, status.pid_output_lower_limit[c]},
             {key_set_point, status.pid_set_point[c]},
             {key_center, status.pid_output_offset[c]},
             {key_integral_up_limit, status.pid_integral_upper_limit[c]},
             {key_integral_down_limit, status.pid_integral_lower_limit[c]}}};
}

int reported_input_index(qint32 number)
{
    constexpr qint32 last_demodulator = 15;
    constexpr qint32 first_auxiliary = 16;
    constexpr qint32 last_auxiliary = 23;
    constexpr qint32 auxiliary_shift = 19;
    // 0 and numbers outside both ranges all give 0, the first input.
    if (number >= 1 && number <= last_demodulator)
        return number;
    // Worked example: 18 gives 37, which input_source_name shows as "AUXIN3".
    if (number >= first_auxiliary && number <= last_auxiliary)
        return number + auxiliary_shift;
    return 0;
}

namespace {

// The record's whole-number field of a key, widened to 16 bits.
quint16 whole_field(const channel_record &record, int key)
{
    switch (key) {
    case key_enable: return record.enable;
    case key_rate: return record.sample_interval;
    case key_input: return quint16(record.input_source);
    // key_output and any other key reach this case.
    default: return record.output_source;
    }
}

constexpr double real_report_tolerance = 1e-9;

} // namespace

int reported_list_items(int key, int instrument_type)
{
    switch (key) {
    case key_rate: return rate_count(instrument_type);
    case key_output: return output_list(instrument_type).size();
    default: return 0;
    }
}

bool report_differs(const channel_record &record, const reported_setting &report)
{
    if (double channel_record::*field = number_field(report.key)) {
        // A NaN makes the comparison false: it agrees.
        return std::fabs(report.value - record.*field) > real_report_tolerance;
    }
    // Worked example: a reported 37.0 against input_source 37 agrees. A reported enable of 256
    // becomes 256 against a byte field of at most 255, so it differs.
    return quint16(qint64(report.value)) != whole_field(record, report.key);
}

void take_report(channel_record &record, const reported_setting &report)
{
    if (double channel_record::*field = number_field(report.key)) {
        record.*field = report.value;
        return;
    }
    switch (report.key) {
    // Any nonzero value, NaN included, sets the switch to 1.
    case key_enable: record.enable = report.value != 0.0 ? 1 : 0; break;
    // Truncated to a byte, so a reported rate is kept modulo 256.
    case key_rate: record.sample_interval = quint8(qint64(report.value)); break;
    case key_input: record.input_source = qint32(report.value); break;
    case key_output: record.output_source = quint16(qint64(report.value)); break;
    default: break;
    }
}

QString build_record_line(double input_1, double output_1, double input_2, double output_2, bool enabled_1,
                          bool enabled_2)
{
    const auto part = [](double input, double output, bool enabled) {
        // Worked example: loop 1 on with 1.5 and 0.2, loop 2 off gives "1.5,0.2 ,  , , ". Each
        // part ends in its own separator, so the two loops simply concatenate.
        return enabled ? general_value_text(input) + QLatin1Char(',') + general_value_text(output) +
                             QLatin1String(" , ")
                       : QStringLiteral(" , , ");
    };
    return part(input_1, output_1, enabled_1) + part(input_2, output_2, enabled_2);
}

} // namespace instrument_pid
