#include "qk6160_status_area.h"

#include <QHash>
#include <QRegularExpression>

namespace {

using field_type = frame_status_area::field_type;

// Which entries a mnemonic's channel names: signal inputs, references and sine outputs
// ("D1", "D2"), demodulators ("D1" .. "D4") or channel outputs ("D0" for CH1 .. "D3" for CH4).
enum class entries { pair, demodulator, output };

struct status_field
{
    field_type type;
    entries by;
    int offset;   // within the channel block, the demodulator block, or of CH1
};

constexpr int channel_blocks[2] = {8000, 8500};
// Demodulators 3 and 4: their second blocks, and the two bytes after the sequence byte.
constexpr int second_blocks[2] = {11900, 11950};
constexpr int reference_input_bytes = 9017;
constexpr int reference_source_bytes = 9019;
constexpr int second_block_shift = 90;   // a channel block's demodulator field less the second block's

const QHash<QString, status_field> &fields()
{
    static const QHash<QString, status_field> table{
        {QStringLiteral("ISRCD"), {field_type::byte, entries::pair, 1}},
        {QStringLiteral("INHZD"), {field_type::byte, entries::pair, 2}},
        {QStringLiteral("ICPLD"), {field_type::byte, entries::pair, 3}},
        {QStringLiteral("IRAGD"), {field_type::byte, entries::pair, 4}},
        {QStringLiteral("ISAMD"), {field_type::byte, entries::pair, 11}},
        {QStringLiteral("RSLPD"), {field_type::byte, entries::pair, 20}},
        {QStringLiteral("RRAGD"), {field_type::byte, entries::pair, 21}},
        {QStringLiteral("SUITD"), {field_type::byte, entries::pair, 38}},
        {QStringLiteral("SNHZD"), {field_type::byte, entries::pair, 39}},
        {QStringLiteral("SWVTD"), {field_type::byte, entries::pair, 42}},
        {QStringLiteral("SOFFD"), {field_type::real32, entries::pair, 44}},
        {QStringLiteral("SLVLD"), {field_type::real64, entries::pair, 56}},
        {QStringLiteral("FEMSD"), {field_type::byte, entries::demodulator, 31}},
        {QStringLiteral("DSELD"), {field_type::byte, entries::demodulator, 90}},
        {QStringLiteral("HARMD"), {field_type::word16, entries::demodulator, 92}},
        {QStringLiteral("OFSLD"), {field_type::byte, entries::demodulator, 94}},
        {QStringLiteral("OFLTD"), {field_type::real64, entries::demodulator, 98}},
        {QStringLiteral("FREQD"), {field_type::real64, entries::demodulator, 106}},
        {QStringLiteral("PHASD"), {field_type::real64, entries::demodulator, 114}},
        {QStringLiteral("SYNC"), {field_type::byte, entries::demodulator, 130}},
        {QStringLiteral("FMODD"), {field_type::byte, entries::demodulator, 160}},
        {QStringLiteral("COUTD"), {field_type::byte, entries::output, 8240}},
        {QStringLiteral("SENSD"), {field_type::byte, entries::output, 8244}},
        {QStringLiteral("COFPD"), {field_type::real64, entries::output, 8248}},
        {QStringLiteral("CEXPD"), {field_type::real64, entries::output, 8280}},
        {QStringLiteral("CAUXD"), {field_type::real64, entries::output, 8312}},
        {QStringLiteral("CMODD"), {field_type::byte, entries::output, 8344}},
    };
    return table;
}

// The frame offset of a field for the command's channel; -1 when the channel names no entry.
int field_offset(const status_field &field, int channel)
{
    switch (field.by) {
    case entries::pair:
        return channel >= 1 && channel <= 2 ? channel_blocks[channel - 1] + field.offset : -1;
    case entries::output:
        return channel >= 0 && channel <= 3 ? field.offset + channel * frame_status_area::field_width(field.type) : -1;
    case entries::demodulator:
        if (channel < 1 || channel > 4)
            return -1;
        if (channel <= 2)
            return channel_blocks[channel - 1] + field.offset;
        if (field.offset == 31)
            return reference_input_bytes + channel - 3;
        if (field.offset == 160)
            return reference_source_bytes + channel - 3;
        return second_blocks[channel - 3] + field.offset - second_block_shift;
    }
    return -1;
}

} // namespace

qk6160_status_area::qk6160_status_area() : frame_status_area(frame_kind::qk6160, false)
{
}

// The sync choice names its demodulator from 0: "DEM0:FILT:SYNC:ENAB 1" is demodulator 1's. A
// setting with several values keeps its last one ("HARMD2,0,3": harmonic 3).
bool qk6160_status_area::apply(const sim_command_item &setting)
{
    if (setting.query || setting.value.isEmpty())
        return false;
    static const QRegularExpression sync_mnemonic(QStringLiteral("^DEM(\\d):FILT:SYNC:ENAB$"));
    QString mnemonic = setting.mnemonic;
    bool number = false;
    int channel = setting.selector.toInt(&number);
    if (const QRegularExpressionMatch sync = sync_mnemonic.match(mnemonic); sync.hasMatch()) {
        mnemonic = QStringLiteral("SYNC");
        channel = sync.captured(1).toInt(&number) + 1;
    }
    const auto field = fields().constFind(mnemonic);
    if (field == fields().constEnd() || !number)
        return false;
    const int offset = field_offset(*field, channel);
    const QString text = setting.value.section(QLatin1Char(','), -1).trimmed();
    if (offset < 0)
        return false;
    set_field(field->type, offset, text);
    return true;
}
