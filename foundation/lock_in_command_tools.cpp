/*
 * Builds the text commands sent to the instrument. Lock-in commands take a mnemonic from a table
 * indexed by code, an optional demodulator prefix and comma-joined values. Scope commands come
 * from set/query pairs indexed by type, plus a sync filter enable command and number-to-text
 * helpers. Any value holding ';' or a control character makes a builder return an empty string,
 * since ';' separates commands.
 */
#include "lock_in_command_tools.h"

#include <algorithm>

namespace {

// Indexed by command code; a code outside the table gives an empty mnemonic, and codes 24 and 25
// hold empty strings.
const char *const lock_in_mnemonics[] = {
    "ISRC", "IGND", "INHZ", "ISAM", "ICPL", "IRAG", "IRNG", "ARNG", "AOFS", "PHAS",   //  0.. 9
    "FMOD", "FEMS", "RSLP", "FREQ", "RRAG", "OFLT", "OFSL", "SYNC", "DMOD", "HARM",   // 10..19
    "DARF", "DEQU", "DEAF", "DSEL", "",     "",     "SUIT", "SNHZ", "SWVT", "STTL",   // 20..29
    "SIGO", "SLVL", "SOFF", "COUT", "SENS", "CAUX", "CHDC", "COFP", "CEXP", "CMOD",   // 30..39
};

struct scope_command
{
    const char *set_prefix;
    const char *query;
};

// Indexed by type. Each set prefix ends in a space so that the value follows it directly.
const scope_command scope_commands[] = {
    {":SCOP:TRIG:SOUR ", ":SCOP:TRIG:SOUR?"},
    {":SCOP:TRIG:SLOP ", ":SCOP:TRIG:SLOP?"},
    {":SCOP:TRIG:LEV ", ":SCOP:TRIG:LEV?"},
    {":SCOP:TRIG:HYST ", ":SCOP:TRIG:HYST?"},
    {":SCOP:SOUR0 ", ":SCOP:SOUR0?"},
    {":SCOP:SOUR1 ", ":SCOP:SOUR1?"},
    {":SCOP:SOUR2 ", ":SCOP:SOUR2?"},
    {":SCOP:SOUR3 ", ":SCOP:SOUR3?"},
    {":SCOP:TRIG:POS ", ":SCOP:TRIG:POS?"},
    {":SCOP:RATE ", ":SCOP:RATE?"},
    {":SCOP:LENG ", ":SCOP:LENG?"},
};

// N comes from the array's type, so the check follows the table's length; negative indexes fail.
template <typename T, size_t N>
bool is_table_index(int index, const T (&)[N])
{
    return index >= 0 && size_t(index) < N;
}

bool are_command_values_allowed(const QStringList &values)
{
    return std::all_of(values.begin(), values.end(), is_command_value_allowed);
}

} // namespace

// Rejects ';', which setting_with_query uses to join a setting to its query, and every character
// of category Cc.
bool is_command_value_allowed(const QString &value)
{
    return std::none_of(value.begin(), value.end(), [](QChar c) {
        return c == QLatin1Char(';') || c.category() == QChar::Other_Control;
    });
}

// Example: "FREQ", "1000" and no channel give "FREQ1000;FREQ?"; with channel "2" the result is
// "FREQ2,1000;FREQ?2".
QString setting_with_query(const QString &mnemonic, const QString &value, const QString &channel)
{
    if (!is_command_value_allowed(value) || !is_command_value_allowed(channel))
        return QString();
    const QString setting = channel.isEmpty() ? mnemonic + value : mnemonic + channel + QLatin1Char(',') + value;
    return setting + QLatin1Char(';') + mnemonic + QLatin1Char('?') + channel;
}

// Six significant digits, switching to exponent form for large values: 1234567 gives
// "1.23457e+06".
QString general_value_text(double value)
{
    return QString::number(value, 'g', 6);
}

// The product is formed in float precision before it is widened and printed.
QString single_product_text(float value, float unit, int decimals)
{
    const float product = value * unit;
    return QString::number(double(product), 'f', decimals);
}

QString integer_value_text(qint64 value)
{
    return QString::number(value);
}

QString fixed_value_text(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString hertz_text(double value, double unit)
{
    return fixed_value_text(value * unit, 3);
}

QString volts_text(float value, float unit)
{
    return single_product_text(value, unit, 6);
}

// Unless channel_flag is 1, a one-based demodulator prefix comes first. Example: code 13, flag 0,
// channel 0 and values {"1000"} give "FREQD1,1000".
QString lock_in_command_tools::lock_in_command_create(int code, int channel_flag, const QStringList &values,
                                                      qint8 channel) const
{
    if (!are_command_values_allowed(values))
        return {};
    QStringList parts;
    if (channel_flag != 1)
        parts << QStringLiteral("D%1").arg(int(channel) + 1);
    parts << values;
    const QString mnemonic = is_table_index(code, lock_in_mnemonics) ? QLatin1String(lock_in_mnemonics[code])
                                                                     : QString();
    return mnemonic + parts.join(QLatin1Char(','));
}

// A value of "?" selects the query form. Example: type 9 with "1000" gives ":SCOP:RATE 1000".
QString lock_in_command_tools::scope_command_create(int type, const QString &value) const
{
    if (!is_table_index(type, scope_commands) || !is_command_value_allowed(value))
        return {};
    const scope_command &command = scope_commands[type];
    if (value == QLatin1String("?"))
        return QLatin1String(command.query);
    return QLatin1String(command.set_prefix) + value;
}

// Here the demodulator number is used as given, not plus one: channel 1 gives "DEM1:FILT:SYNC:ENAB
// " and flag 1 gives "DEM:FILT:SYNC:ENAB ". Other codes return the joined values alone.
QString lock_in_command_tools::sync_filter_enable_command_create(int code, int channel_flag,
                                                                 const QStringList &values, qint8 channel) const
{
    if (!are_command_values_allowed(values))
        return {};
    QString command;
    if (code == command_sync_filter) {
        const QString demodulator = channel_flag != 1 ? QString::number(int(channel)) : QString();
        command = QStringLiteral("DEM%1:FILT:SYNC:ENAB ").arg(demodulator);
    }
    return command + values.join(QLatin1Char(','));
}
