/*
 * Builds the QK7210 chopper's command texts from the kept settings and reads its answers back into
 * numbers. Blade list items map to instrument codes through blade_codes. Command kinds and reply
 * codes both index the one mnemonics table, so the order REFE, FREQ, BLAD must match both enums.
 * configuration_line and chopper_command make texts to send; reply_code_of and answer_value turn a
 * query's mnemonic and its answer back into a setting.
 */
#include "qk7210_commands.h"

#include "lock_in_command_tools.h"
#include "number_reading.h"

#include <algorithm>
#include <cmath>

namespace qk7210 {

namespace {

// Indexed by the first three command kinds and by reply_code, so both enums must keep the order
// reference, frequency, blade.
constexpr const char *mnemonics[] = {"REFE", "FREQ", "BLAD"};

// A whole command text: its items are joined by ";", but no line end or other control character
// may end the line early.
bool is_plain_command_allowed(const QString &text)
{
    // Any character of category Other_Control, such as a carriage return or line feed, rejects the
    // whole text, so one text cannot end a line early.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

bool is_blade_index(qint64 index)
{
    return index >= 0 && index < blade_count;
}

std::optional<int> blade_code(qint64 blade_index)
{
    if (!is_blade_index(blade_index))
        return std::nullopt;
    // The range check above keeps the index within the eight entries of blade_codes.
    return blade_codes[std::size_t(blade_index)];
}

std::optional<double> blade_full_scale(qint64 blade_index)
{
    const std::optional<int> code = blade_code(blade_index);
    // Item 1 has code 12, so its full scale is 600; an item outside the list gives nothing.
    return code ? std::optional<double>(50.0 * *code) : std::nullopt;
}

std::optional<int> blade_index_of_code(qint64 code)
{
    // A linear search over the eight codes: code 200 gives item 6, and a code of no blade gives
    // nothing.
    const auto found = std::find(blade_codes.begin(), blade_codes.end(), code);
    if (found == blade_codes.end())
        return std::nullopt;
    return int(found - blade_codes.begin());
}

QString frequency_text(double hertz)
{
    return fixed_value_text(hertz, 3);
}

std::optional<double> frequency_to_send(double hertz)
{
    // NaN and infinities fail isfinite. A value below the lowest limit is refused, not raised,
    // while one above the highest is cut down, so 12000 goes out as 10000.
    if (!std::isfinite(hertz) || hertz < limits::frequency.lowest)
        return std::nullopt;
    return std::min(hertz, limits::frequency.highest);
}

QString configuration_line(const chopper_parameters &p)
{
    const std::optional<int> code = blade_code(p.blade_index);
    if (!code)
        return QString();
    // The frequency goes out in hertz as value times unit, so 2.5 with unit 1000 sends
    // FREQ=2500.000.
    return QStringLiteral("REFE=%1;FREQ=%2;BLAD=%3")
        .arg(integer_value_text(p.reference_source), frequency_text(p.frequency_value * p.frequency_unit),
             integer_value_text(*code));
}

QString chopper_command(const QString &value, int kind)
{
    switch (kind) {
    case reference_command:
    case frequency_command:
    case blade_command:
        // Only the three setting kinds reach this line, and each indexes its own mnemonic.
        return setting_with_query(QLatin1String(mnemonics[kind]), QLatin1Char('=') + value);
    case plain_command:
        return is_plain_command_allowed(value) ? value : QString();
    default:
        return QString();
    }
}

QString run_mode_command(int run_mode_index)
{
    // Item 0 stops and any other item starts.
    return run_mode_index == 0 ? QStringLiteral("*STOP;FREQ?") : QStringLiteral("*STAR;FREQ?");
}

std::optional<reply_code> reply_code_of(const QString &mnemonic)
{
    // Tries each mnemonic in turn; a query the window does not ask matches none.
    for (reply_code code : {reply_code::reference, reply_code::frequency, reply_code::blade}) {
        if (mnemonic == reply_mnemonic(code))
            return code;
    }
    return std::nullopt;
}

QString reply_mnemonic(reply_code code)
{
    return QLatin1String(mnemonics[int(code)]);
}

std::optional<double> answer_value(reply_code code, const QString &answer)
{
    const QString prefix = reply_mnemonic(code) + QLatin1Char('=');
    if (!answer.startsWith(prefix))
        return std::nullopt;
    const QString value = answer.mid(prefix.size());
    // Only the frequency is held to the limits here; reference and blade codes are read as
    // unsigned 32-bit whole numbers, with no list range checked.
    if (code == reply_code::frequency)
        return read_setting(value, number_kind::double_precision, limits::frequency);
    return read_number(value, number_kind::unsigned_32);
}

} // namespace qk7210
