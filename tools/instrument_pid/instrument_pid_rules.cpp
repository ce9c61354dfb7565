#include "instrument_pid_rules.h"

#include "engineering_value_reader.h"
#include "instrument_pid_lists.h"
#include "lock_in_command_tools.h"
#include "unit_format.h"

#include <QStringList>

namespace instrument_pid {

namespace {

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

constexpr unit_rung voltage_ladder[] = {{1e-15, " fV"}, {1e-12, " pV"}, {1e-9, " nV"},
                                        {1e-6, " uV"},  {1e-3, " mV"},  {1.0, " V"}};
constexpr unit_rung frequency_ladder[] = {{1e-15, " fHz"}, {1e-12, " pHz"}, {1e-9, " nHz"}, {1e-6, " uHz"},
                                          {1e-3, " mHz"},  {1.0, " Hz"},    {1e3, " kHz"},  {1e6, " MHz"}};
constexpr unit_rung plain_ladder[] = {{1e-15, " f"}, {1e-12, " p"}, {1e-9, " n"}, {1e-6, " u"},
                                      {1e-3, " m"},  {1.0, ""},     {1e3, " k"},  {1e6, " M"}};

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
    return key >= 0 && key < key_count;
}

} // namespace

double channel_record::*number_field(int key)
{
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
        return fixed_value_text(value, 3) + QStringLiteral(" \u00b0");
    case voltage_kind:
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
    if (input_index < demodulator_inputs && input_index % phase_input_period == phase_input_remainder)
        return phase_kind;
    return voltage_kind;
}

int range_value_kind(quint16 output_code, int instrument_type)
{
    const QString name = output_source_name(output_code, instrument_type);
    if (name.contains(QLatin1String("FREQ")) || name.contains(QLatin1String("Freq")))
        return frequency_kind;
    if (name.contains(QLatin1String("PHASE")))
        return phase_kind;
    return voltage_kind;
}

std::optional<int> input_display_kind(int input_index)
{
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
        if (input_index >= 0 && input_index < 16)
            position = input_index;
        else if (input_index >= 35 && input_index <= 42)
            position = input_index - 19;
    } else if (input_index >= 0 && input_index < 32) {
        position = input_index;
    } else if (input_index >= 34 && input_index <= 36) {
        position = input_index - 2;
    }
    return position >= 0 && position < inputs.size() ? inputs.at(position) : QString();
}

QString output_source_name(quint16 output_code, int instrument_type)
{
    const QStringList &outputs = output_list(instrument_type);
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
    return number_field(key) && key != key_set_point;
}

QString keyword_command(int channel, int key, const QString &value)
{
    if (!is_key(key) || !keywords[key])
        return QString();
    return QStringLiteral("PID%1:%2 %3;").arg(channel).arg(QLatin1String(keywords[key]), value);
}

QString field_argument(int channel, int key)
{
    return QStringLiteral("%1,%2").arg(channel).arg(key + 1);
}

int readback_id(int channel, int key)
{
    return 2 * key + 1 + channel;
}

QString configuration_command(int channel, const channel_record &record)
{
    const auto setting = [channel](int key, const QString &value) {
        return QStringLiteral("*PID") + field_argument(channel, key) + QLatin1Char(',') + value;
    };
    QStringList settings{setting(key_enable, integer_value_text(record.enable)),
                         setting(key_input, integer_value_text(record.input_source)),
                         setting(key_output, integer_value_text(record.output_source)),
                         setting(key_rate, integer_value_text(record.sample_interval))};
    for (int key = key_p; key < key_count; ++key)
        settings << setting(key, general_value_text(record.*number_field(key)));
    return settings.join(QLatin1Char(';'));
}

QString build_record_line(double input_1, double output_1, double input_2, double output_2, bool enabled_1,
                          bool enabled_2)
{
    const auto part = [](double input, double output, bool enabled) {
        return enabled ? general_value_text(input) + QLatin1Char(',') + general_value_text(output) +
                             QLatin1String(" , ")
                       : QStringLiteral(" , , ");
    };
    return part(input_1, output_1, enabled_1) + part(input_2, output_2, enabled_2);
}

} // namespace instrument_pid
