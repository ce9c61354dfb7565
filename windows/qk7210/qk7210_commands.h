#ifndef QK7210_COMMANDS_H
#define QK7210_COMMANDS_H

#include "qk7210_parameters.h"
#include "qk7210_setting_limits.h"

#include <QString>

#include <array>
#include <optional>

// The QK7210 chopper's command texts and the reading of its answers. The chopper writes mnemonic,
// "=" and value ("REFE=1"), asks with the mnemonic and "?" and answers with mnemonic, "=" and
// value. Pure.
namespace qk7210 {

// ---- Blades ------------------------------------------------------------------------------------

// Items of the blade list, in list order, with the code the instrument knows each by; the full
// scale of a blade (the chart's range and the bar's 100 %) is 50 times its code.
constexpr std::array<int, blade_count> blade_codes{4, 12, 20, 30, 60, 120, 200, 14};

bool is_blade_index(qint64 index);
// Nothing for an index outside the list.
std::optional<int> blade_code(qint64 blade_index);
std::optional<double> blade_full_scale(qint64 blade_index);
// The item of a blade code; nothing for a code of no blade.
std::optional<int> blade_index_of_code(qint64 code);

// ---- Commands ----------------------------------------------------------------------------------

// The frequencies the window sends: hertz with three decimals.
QString frequency_text(double hertz);
// What a typed frequency sends: at most the highest frequency of the limits; nothing below the
// lowest, nor for a number that is no finite one.
std::optional<double> frequency_to_send(double hertz);

// "REFE=r;FREQ=f;BLAD=c": the reference source, the frequency in hertz and the blade's code.
// Empty for a blade outside the list.
QString configuration_line(const chopper_parameters &p);

// What send_chopper_command sends: a setting with its read-back query, or a text as it is.
enum command_kind : int { reference_command, frequency_command, blade_command, plain_command };
// "REFE=v;REFE?", "FREQ=v;FREQ?", "BLAD=v;BLAD?" or the text itself; empty for another kind, for
// a value that may not go into a command line, or for a text holding a control character.
QString chopper_command(const QString &value, int kind);
// The run mode's commands, each asking for the frequency the chopper runs at.
QString run_mode_command(int run_mode_index);

// ---- Answers -----------------------------------------------------------------------------------

// The settings an answer can confirm, by the mnemonic of the query.
enum class reply_code { reference, frequency, blade };
// The reply code of a query's mnemonic; nothing for a query the window does not ask.
std::optional<reply_code> reply_code_of(const QString &mnemonic);
QString reply_mnemonic(reply_code code);

// The value of an answer to the query of `code`: the text after "MNEM=", as a number of the
// setting's kind (a frequency within the limits; a reference or blade code: a whole number 0 or
// more). Nothing for an answer that carries another prefix or no such number.
std::optional<double> answer_value(reply_code code, const QString &answer);

} // namespace qk7210

#endif
