/*
 * Keeps the QK6120 frame's status area as a table of mnemonics, each tied to a field kind, a first
 * offset and what its first value numbers: a group, a demodulator, a demodulator's group or an
 * output. The constructor writes fresh-panel values. `apply` then resolves each non-query item to
 * one entry offset and writes the item's last value there through the base class setters. DEQU is
 * the exception and fills all four parts of one demodulator's equation. With `two_groups` false,
 * only group entry 0 is ever written.
 */
#include "qk6120_status_area.h"

#include <QHash>

namespace {

using field_type = frame_status_area::field_type;

// What the first value of a setting names: a group (its number may be left out: group A), a
// demodulator, the group of a demodulator, or a channel output.
enum class entries { group, demodulator, demodulator_group, output };

// Entry n of a field sits at `offset + n * field_width(type)`.
struct status_field
{
    field_type type;
    entries by;
    int offset;   // of the first entry
};

constexpr int group_count = 2;
constexpr int demodulator_count = 8;
constexpr int output_count = 4;
constexpr int group_demodulators = 4;
// Marks IGND, which `apply` stores inverted.
constexpr int grounding_offset = 31324;

// Built once on the first call; a mnemonic not listed, other than DEQU, is refused.
const QHash<QString, status_field> &fields()
{
    static const QHash<QString, status_field> table{
        {QStringLiteral("ISRC"), {field_type::byte, entries::group, 31300}},
        {QStringLiteral("ICPL"), {field_type::byte, entries::group, 31302}},
        {QStringLiteral("IRNG"), {field_type::byte, entries::group, 31304}},
        {QStringLiteral("IGND"), {field_type::byte, entries::group, grounding_offset}},
        {QStringLiteral("FMOD"), {field_type::byte, entries::group, 31363}},
        {QStringLiteral("RSLP"), {field_type::byte, entries::group, 31365}},
        {QStringLiteral("FREQ"), {field_type::real64, entries::group, 31399}},
        {QStringLiteral("SIGO"), {field_type::byte, entries::group, 31592}},
        {QStringLiteral("STTL"), {field_type::byte, entries::group, 31594}},
        {QStringLiteral("SLVL"), {field_type::real64, entries::group, 31596}},
        {QStringLiteral("SOFF"), {field_type::real64, entries::group, 31612}},
        {QStringLiteral("OFLT"), {field_type::real64, entries::demodulator_group, 31306}},
        {QStringLiteral("OFSL"), {field_type::byte, entries::demodulator_group, 31322}},
        {QStringLiteral("SYNC"), {field_type::byte, entries::demodulator_group, 31326}},
        {QStringLiteral("PHAS"), {field_type::real32, entries::demodulator, 31367}},
        {QStringLiteral("DMOD"), {field_type::byte, entries::demodulator, 31443}},
        {QStringLiteral("HARM"), {field_type::word16, entries::demodulator, 31451}},
        {QStringLiteral("DARF"), {field_type::real64, entries::demodulator, 31465}},
        {QStringLiteral("DEAF"), {field_type::real64, entries::demodulator, 32007}},
        {QStringLiteral("COUT"), {field_type::byte, entries::output, 31639}},
        {QStringLiteral("CHDC"), {field_type::real64, entries::output, 31643}},
        {QStringLiteral("COFP"), {field_type::real64, entries::output, 31675}},
        {QStringLiteral("CEXP"), {field_type::real64, entries::output, 31707}},
        {QStringLiteral("SENS"), {field_type::byte, entries::output, 31739}},
    };
    return table;
}

// The equation of demodulator d.
constexpr int equation_value_a = 31863;
// Per demodulator d: A and B are real64 at base + 8 * d, while oscillator and source are bytes at
// base + d.
constexpr int equation_value_b = 31927;
constexpr int equation_oscillator = 31991;
constexpr int equation_source = 31999;

} // namespace

// A fresh panel's settings: grounded inputs, 0.1 s, 1 kHz, 1 Vrms, harmonic 1, equations
// 1 x Osc1 + 1 x Osc1 with f2 at 1 kHz, sensitivity 5 V; everything else 0.
qk6120_status_area::qk6120_status_area(bool two_groups)
    : frame_status_area(frame_kind::qk6120, true), two_groups(two_groups)
{
    // Byte 0 here means grounded, because `apply` stores 1 minus the IGND value: IGND 1 becomes
    // byte 0.
    for (int g = 0; g < group_count; ++g) {
        set_byte(grounding_offset + g, 0);
        set_real64(31306 + 8 * g, 0.1);
        set_real64(31399 + 8 * g, 1000.0);
        set_real64(31596 + 8 * g, 1.0);
    }
    // Harmonic 8's word lies in the first two bytes of demodulator 1's frequency: the frequency
    // keeps them, so harmonic 8 reads 0 until a setting writes it.
    for (int d = 0; d < demodulator_count; ++d)
        set_word16(31451 + 2 * d, 1);
    // Demodulator 7's harmonic lands at 31451 + 14 = 31465, which is exactly where this loop's
    // first real64 starts.
    for (int d = 0; d < demodulator_count; ++d) {
        set_real64(31465 + 8 * d, 1000.0);
        set_real64(equation_value_a + 8 * d, 1.0);
        set_real64(equation_value_b + 8 * d, 1.0);
        set_real64(32007 + 8 * d, 1000.0);
    }
    for (int k = 0; k < output_count; ++k)
        set_byte(31739 + k, 29);
}

bool qk6120_status_area::apply(const sim_command_item &setting)
{
    if (setting.query || setting.value.isEmpty())
        return false;
    const QStringList values = setting.value.split(QLatin1Char(','));
    bool number = false;
    // Parsed even when the group number is left out, in which case `numbered` decides that it is
    // not used.
    const int first = values.first().trimmed().toInt(&number);
    if (setting.mnemonic == QLatin1String("DEQU")) {
        // DEQU numbers demodulators from 0 to 7 and needs exactly five values; other counts write
        // nothing.
        if (!number || first < 0 || first >= demodulator_count || values.size() != 5)
            return false;
        set_equation(first, values);
        return true;
    }
    const auto field = fields().constFind(setting.mnemonic);
    if (field == fields().constEnd())
        return false;
    // A group setting without its group number is group A's.
    const bool numbered = field->by != entries::group || values.size() > 1;
    if (numbered && (values.size() < 2 || !number))
        return false;
    int entry = numbered ? first : 0;
    switch (field->by) {
    case entries::group:
        // A single-group instrument accepts only group 0.
        if (entry < 0 || entry >= (two_groups ? group_count : 1))
            return false;
        break;
    case entries::demodulator:
        if (entry < 0 || entry >= demodulator_count)
            return false;
        break;
    case entries::demodulator_group:
        if (entry < 0 || entry >= demodulator_count)
            return false;
        // With two groups, demodulators 0 to 3 share entry 0 and 4 to 7 share entry 1. "5,0.3" for
        // OFLT lands at 31306 + 8 = 31314, and on one group all eight use entry 0.
        entry = two_groups && entry >= group_demodulators ? 1 : 0;
        break;
    case entries::output:
        if (entry < 0 || entry >= output_count)
            return false;
        break;
    }
    // Example: HARM "3,2" writes word 2 at 31451 + 3 * 2 = 31457.
    const int offset = field->offset + entry * frame_status_area::field_width(field->type);
    // The last value is written, so any items between the number and it are ignored.
    const QString text = values.last().trimmed();
    if (field->offset == grounding_offset)
        set_byte(offset, quint8(1 - text.toInt()));
    else
        set_field(field->type, offset, text);
    return true;
}

// "DEQUn,A,oscillator,B,source".
void qk6120_status_area::set_equation(int demodulator, const QStringList &values)
{
    // `apply` has already checked for five values, so items 1 to 4 exist. Non-numeric items
    // convert to 0.
    set_real64(equation_value_a + 8 * demodulator, values.at(1).trimmed().toDouble());
    set_byte(equation_oscillator + demodulator, quint8(values.at(2).trimmed().toInt()));
    set_real64(equation_value_b + 8 * demodulator, values.at(3).trimmed().toDouble());
    set_byte(equation_source + demodulator, quint8(values.at(4).trimmed().toInt()));
}
