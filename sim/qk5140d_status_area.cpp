/*
 * Keeps the QK5140D frame's status area: two channel blocks of per-channel settings at 8200 and
 * 8500, plus per-output fields at fixed absolute offsets. The constructor first fills in power-on
 * values. After that, `apply` turns each non-query command item into field writes through the base
 * class setters. It picks the channel from the item's selector, or from the first value for the
 * four output mnemonics. Slotted commands (HARMD, EQCSD, EQCDD) and output commands have their own
 * branches. Any other mnemonic is looked up in the per-channel table, and only its first value is
 * written.
 */
#include "qk5140d_status_area.h"

#include "frame_layouts.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

using field_type = frame_status_area::field_type;

// A per-channel field: its type and offset within the channel's block.
struct channel_field
{
    field_type type;
    // Relative to the channel block: SENSD on channel 2 lands at 8500 + 190 = 8690.
    int offset;
};

// Built once on the first call and shared afterwards; a mnemonic missing from it, and not handled
// by a branch in `apply`, is refused.
const QHash<QString, channel_field> &channel_fields()
{
    static const QHash<QString, channel_field> table{
        {QStringLiteral("PHASD"), {field_type::real32, 0}},   {QStringLiteral("FMODD"), {field_type::byte, 4}},
        {QStringLiteral("FREQD"), {field_type::real64, 5}},   {QStringLiteral("RSLPD"), {field_type::byte, 21}},
        {QStringLiteral("SWPTD"), {field_type::byte, 46}},    {QStringLiteral("SLLMD"), {field_type::real64, 47}},
        {QStringLiteral("SULMD"), {field_type::real64, 55}},  {QStringLiteral("SSLLD"), {field_type::real64, 63}},
        {QStringLiteral("SSLGD"), {field_type::real32, 71}},  {QStringLiteral("STLMD"), {field_type::int32, 75}},
        {QStringLiteral("SWRMD"), {field_type::byte, 83}},    {QStringLiteral("SLVLD"), {field_type::real32, 92}},
        {QStringLiteral("SWVTD"), {field_type::byte, 96}},    {QStringLiteral("SVLLD"), {field_type::real32, 97}},
        {QStringLiteral("SVULD"), {field_type::real32, 101}}, {QStringLiteral("SVSLD"), {field_type::real32, 105}},
        {QStringLiteral("SVSGD"), {field_type::real32, 109}}, {QStringLiteral("SVTMD"), {field_type::int32, 113}},
        {QStringLiteral("SVRMD"), {field_type::byte, 121}},   {QStringLiteral("SENSD"), {field_type::byte, 190}},
        {QStringLiteral("RMODD"), {field_type::byte, 191}},   {QStringLiteral("ISRCD"), {field_type::byte, 192}},
        {QStringLiteral("IGNDD"), {field_type::byte, 193}},   {QStringLiteral("ICPLD"), {field_type::byte, 194}},
        {QStringLiteral("ILIND"), {field_type::byte, 195}},   {QStringLiteral("OFLTD"), {field_type::byte, 204}},
        {QStringLiteral("OFSLD"), {field_type::byte, 205}},   {QStringLiteral("SYNCD"), {field_type::byte, 206}},
    };
    return table;
}

// Harmonic slots, constants and the equations' three units within a channel block.
constexpr int harmonic_offsets[2] = {22, 30};
constexpr int constant_offsets[2] = {122, 130};
// Each unit has one byte per equation: EQCDD1,3,0,12,19 on channel 1 writes 0, 12 and 19 to 8348,
// 8352 and 8356 (slot 2 of each unit).
constexpr int equation_unit_offsets[3] = {146, 150, 154};
// Per output (CH1, CH2), absolute.
constexpr int output_sources[2] = {8415, 8416};
// Offsets and aux values are 4-byte real32 fields, 4 apart; expands are word16, 2 apart; sources
// and speeds are single bytes.
constexpr int output_offsets[2] = {8417, 8421};
constexpr int output_expands[2] = {8425, 8427};
constexpr int output_speeds[2] = {8429, 8430};
constexpr int output_aux[2] = {8431, 8435};

} // namespace

qk5140d_status_area::qk5140d_status_area()
    : frame_status_area(frame_kind::qk5140d_serial, false)
{
    // Runs once, so every field the console reads has its fresh-panel value before any setting
    // arrives.
    write_power_on_values();
}

// What a fresh panel of the console holds, so the first frames report no zeros.
void qk5140d_status_area::write_power_on_values()
{
    for (int base : channel_blocks) {
        // FREQD at 5 and the three sweep limits at 47, 55 and 63 start at 1000. STLMD at 75 and
        // SVTMD at 113 start at 1. The real32 fields at 92, 97, 101 and 105 start at 1.0.
        set_real64(base + 5, 1000.0);
        for (int offset : {47, 55, 63})
            set_real64(base + offset, 1000.0);
        set_int32(base + 75, 1);
        for (int offset : {92, 97, 101, 105})
            set_real32(base + offset, 1.0f);
        set_int32(base + 113, 1);
        for (int offset : harmonic_offsets)
            set_word16(base + offset, 1);
        // SENSD 24, RMODD 1, IGNDD 1, OFLTD 9 and OFSLD 1. Fields not written here, such as ISRCD,
        // stay at whatever the base class starts them with.
        set_byte(base + 190, 24);
        set_byte(base + 191, 1);
        set_byte(base + 193, 1);
        set_byte(base + 204, 9);
        set_byte(base + 205, 1);
    }
    // Per output: OEXP's expand starts at 1 and CAUX at 1.0.
    for (int k = 0; k < 2; ++k) {
        set_word16(output_expands[k], 1);
        set_real32(output_aux[k], 1.0f);
    }
}

// The channel is the item's selector (1 or 2), the values follow it. The outputs' items carry
// no "D": their values start with the output ("FPOP" with "2,24").
bool qk5140d_status_area::apply(const sim_command_item &setting)
{
    // Queries and items without a value write nothing and report false.
    if (setting.query || setting.value.isEmpty())
        return false;
    // Compiled once and reused across calls.
    static const QRegularExpression output_mnemonic(QStringLiteral("^(FPOP|OEXP|CAUX|SPED)$"));
    const QString &m = setting.mnemonic;
    QString selector = setting.selector;
    QString value = setting.value;
    if (output_mnemonic.match(m).hasMatch()) {
        // Example: FPOP with value "2,24" becomes selector "2" and value "24"; `section` from item
        // 1 onward keeps every later item.
        selector = value.section(QLatin1Char(','), 0, 0);
        value = value.section(QLatin1Char(','), 1);
    }
    bool number = false;
    const int channel = selector.toInt(&number);
    // Only channels 1 and 2 are accepted, and that number also picks the output for the output
    // mnemonics.
    if (!number || channel < 1 || channel > 2 || value.isEmpty())
        return false;
    const int index = channel - 1;
    const int base = channel_blocks[index];
    const QStringList values = value.split(QLatin1Char(','));
    // Turns the one-based first value into a zero-based slot, giving -1 when it is not a number or
    // out of range. For "HARMD1,2,5", slot 1 gets 5 at 8200 + 30.
    const auto slot_of = [&values](int count) {
        bool ok = false;
        const int slot = values.value(0).toInt(&ok) - 1;
        return ok && slot >= 0 && slot < count ? slot : -1;
    };
    if (m == QLatin1String("HARMD") || m == QLatin1String("EQCSD")) {
        const int slot = slot_of(2);
        if (slot < 0 || values.size() < 2)
            return false;
        if (m == QLatin1String("HARMD"))
            set_word16(base + harmonic_offsets[slot], quint16(values[1].toUInt()));
        else
            set_real32(base + constant_offsets[slot], values[1].toFloat());
        return true;
    }
    if (m == QLatin1String("EQCDD")) {
        // The equation number is followed by its three unit bytes, so at least four values are
        // needed.
        const int equation = slot_of(4);
        if (equation < 0 || values.size() < 4)
            return false;
        for (int unit = 0; unit < 3; ++unit)
            set_byte(base + equation_unit_offsets[unit] + equation, quint8(values[unit + 1].toUInt()));
        return true;
    }
    if (m == QLatin1String("FPOP")) {
        // The value left after the output number is the source; its byte cast keeps the low 8
        // bits.
        set_byte(output_sources[index], quint8(values[0].toUInt()));
        return true;
    }
    if (m == QLatin1String("OEXP")) {
        // The offset and expand are the second and third items left after the output number; the
        // first one is not written.
        if (values.size() < 3)
            return false;
        set_real32(output_offsets[index], values[1].toFloat());
        set_word16(output_expands[index], quint16(values[2].toUInt()));
        return true;
    }
    if (m == QLatin1String("CAUX")) {
        set_real32(output_aux[index], values[0].toFloat());
        return true;
    }
    if (m == QLatin1String("SPED")) {
        set_byte(output_speeds[index], quint8(values[0].toUInt()));
        return true;
    }
    const auto field = channel_fields().constFind(m);
    if (field == channel_fields().constEnd())
        return false;
    // Only the first value is passed on; any further items are ignored.
    set_field(field->type, base + field->offset, values[0]);
    return true;
}
