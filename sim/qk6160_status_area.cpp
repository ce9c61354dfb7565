/*
 * Maps QK6160 setting lines onto the absolute frame offsets of their fields and writes them
 * through the base class's setters. apply sends "PID<c>:" lines to apply_pid and renames the
 * "DEM<n>:FILT:SYNC:ENAB" form to the SYNC entry. It then looks the mnemonic up in fields() and
 * turns the command's channel into an offset with field_offset. The PID path turns named loop
 * inputs and outputs into numbers with pid_source_number before storing them.
 */
#include "qk6160_status_area.h"

#include <QHash>
#include <QRegularExpression>

namespace {

using field_type = frame_status_area::field_type;

// Which entries a mnemonic's channel names: signal inputs, references and sine outputs
// ("D1", "D2"), demodulators ("D1" .. "D4") or channel outputs ("D0" for CH1 .. "D3" for CH4).
enum class entries { pair, demodulator, output };

// One table entry: how the value is stored, which kind of entry the channel selects, and the
// offset field_offset adds to that entry's base.
struct status_field
{
    field_type type;
    entries by;
    int offset;   // within the channel block, the demodulator block, or of CH1
};

// The bases of channel 1's and channel 2's blocks; pair fields, demodulators 1 and 2 and PID loops
// 0 and 1 all index into these.
constexpr int channel_blocks[2] = {8000, 8500};
// Demodulators 3 and 4: their second blocks, and the two bytes after the sequence byte.
constexpr int second_blocks[2] = {11900, 11950};
// Demodulators 3 and 4 keep FEMSD at 9017 and 9018 and FMODD at 9019 and 9020, outside their
// second blocks.
constexpr int reference_input_bytes = 9017;
constexpr int reference_source_bytes = 9019;
constexpr int second_block_shift = 90;   // a channel block's demodulator field less the second block's

const QHash<QString, status_field> &fields()
{
    // Keys are the mnemonics as parse_setting leaves them, so a channel mnemonic must match four
    // capitals and "D" to get its channel split into the selector; SYNC is reached only through
    // the renamed DEM form in apply, since a plain "SYNC" line has no numeric selector.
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
    // IRAGD2 gives 8500 + 4 = 8504, FREQD3 gives 11900 + 106 - 90 = 11916 and FEMSD4 gives 9018;
    // outputs count from 0, so COUTD0 (CH1) sits at 8240 itself.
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
        // These two tests key on the offsets in the table, so changing FEMSD's 31 or FMODD's 160
        // there would send demodulators 3 and 4 into the second block instead.
        if (field.offset == 31)
            return reference_input_bytes + channel - 3;
        if (field.offset == 160)
            return reference_source_bytes + channel - 3;
        return second_blocks[channel - 3] + field.offset - second_block_shift;
    }
    return -1;
}

// The PID loops' settings ("PID<c>:<keyword> <value>"), within channel c's block.
const QHash<QString, QPair<field_type, int>> &pid_fields()
{
    // Offsets are added to channel_blocks[loop]: PID0:COE:KP lands at 8000 + 392 = 8392,
    // PID1:COE:KP at 8892. INP and OUTP are written by apply_pid through set_int32 with the number
    // pid_source_number gives, not through set_field.
    static const QHash<QString, QPair<field_type, int>> table{
        {QStringLiteral("ENABLE"), {field_type::byte, 350}},     {QStringLiteral("RATE"), {field_type::byte, 351}},
        {QStringLiteral("INP"), {field_type::int32, 352}},       {QStringLiteral("OUTP"), {field_type::int32, 356}},
        {QStringLiteral("COE:KP"), {field_type::real64, 392}},   {QStringLiteral("COE:KI"), {field_type::real64, 428}},
        {QStringLiteral("COE:KD"), {field_type::real64, 436}},   {QStringLiteral("COE:DBW"), {field_type::real64, 444}},
        {QStringLiteral("COE:MAX"), {field_type::real64, 452}},  {QStringLiteral("COE:MIN"), {field_type::real64, 460}},
        {QStringLiteral("COE:SETP"), {field_type::real64, 468}}, {QStringLiteral("COE:OFFS"), {field_type::real64, 476}},
        {QStringLiteral("COE:IMAX"), {field_type::real64, 484}}, {QStringLiteral("COE:IMIN"), {field_type::real64, 492}},
    };
    return table;
}

// The number of a loop's input or output named as the instrument names them: inputs "DEMOD1X" ..
// "DEMOD4Z" 0 to 15, "AUXIN1" .. "AUXIN4" 16 to 19, "AUXOUT1" .. "AUXOUT4" 20 to 23; outputs
// "OSC1FREQ", "OSC2FREQ" 0, 1, "DEMOD1FREQ" .. 2 to 5, "DEMOD1PHASE" .. 6 to 9, "SIGOUT1AMP",
// "SIGOUT2AMP" 10, 11, "AUXOUT1" .. 12 to 15. A number stands for itself; any other text is -1.
int pid_source_number(const QString &keyword, const QString &name)
{
    // A numeric name is taken as it is, negative included; apply_pid then rejects anything below
    // 0.
    bool number = false;
    const int value = name.toInt(&number);
    if (number)
        return value;
    static const QRegularExpression named(QStringLiteral("^(DEMOD|AUXIN|AUXOUT|OSC|SIGOUT)(\\d)(X|Y|R|Z|FREQ|PHASE|AMP)?$"));
    const QRegularExpressionMatch match = named.match(name);
    if (!match.hasMatch())
        return -1;
    const QString group = match.captured(1);
    // The digit counts from 1: as inputs "AUXIN3" gives 16 + 2 = 18 and "DEMOD2R" gives 1 * 4 + 2
    // = 6; as an output "DEMOD3PHASE" gives 6 + 2 = 8.
    const int k = match.captured(2).toInt() - 1;
    const QString part = match.captured(3);
    if (keyword == QLatin1String("INP")) {
        if (group == QLatin1String("DEMOD") && part.size() == 1)
            return k * 4 + QStringLiteral("XYRZ").indexOf(part);
        if (group == QLatin1String("AUXIN") && part.isEmpty())
            return 16 + k;
        if (group == QLatin1String("AUXOUT") && part.isEmpty())
            return 20 + k;
        return -1;
    }
    if (group == QLatin1String("OSC") && part == QLatin1String("FREQ"))
        return k;
    if (group == QLatin1String("DEMOD") && part == QLatin1String("FREQ"))
        return 2 + k;
    if (group == QLatin1String("DEMOD") && part == QLatin1String("PHASE"))
        return 6 + k;
    if (group == QLatin1String("SIGOUT") && part == QLatin1String("AMP"))
        return 10 + k;
    if (group == QLatin1String("AUXOUT") && part.isEmpty())
        return 12 + k;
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
    // A setting with no value, such as "IRAGD2", whose parse leaves only the selector, writes
    // nothing.
    if (setting.query || setting.value.isEmpty())
        return false;
    static const QRegularExpression sync_mnemonic(QStringLiteral("^DEM(\\d):FILT:SYNC:ENAB$"));
    static const QRegularExpression pid_mnemonic(QStringLiteral("^PID([01]):(.+)$"));
    // PID lines are matched before any channel is read, since the loop is in the mnemonic; the
    // regex limits the loop to 0 or 1, which keeps channel_blocks[loop] in range.
    if (const QRegularExpressionMatch pid = pid_mnemonic.match(setting.mnemonic); pid.hasMatch())
        return apply_pid(pid.captured(1).toInt(), pid.captured(2), setting.value);
    QString mnemonic = setting.mnemonic;
    bool number = false;
    int channel = setting.selector.toInt(&number);
    // The sync form carries its demodulator in the mnemonic, counted from 0, and overrides the
    // selector: DEM2 becomes demodulator 3, written at 11900 + 130 - 90 = 11940.
    if (const QRegularExpressionMatch sync = sync_mnemonic.match(mnemonic); sync.hasMatch()) {
        mnemonic = QStringLiteral("SYNC");
        channel = sync.captured(1).toInt(&number) + 1;
    }
    const auto field = fields().constFind(mnemonic);
    // A missing or non-numeric selector fails here, so a channel mnemonic sent without its channel
    // writes nothing.
    if (field == fields().constEnd() || !number)
        return false;
    const int offset = field_offset(*field, channel);
    // Only the last comma-separated value is kept: "HARMD2,0,3" arrives as selector 2 and value
    // "0,3" and writes 3 as a word16 at 8500 + 92 = 8592.
    const QString text = setting.value.section(QLatin1Char(','), -1).trimmed();
    if (offset < 0)
        return false;
    set_field(field->type, offset, text);
    return true;
}

bool qk6160_status_area::apply_pid(int loop, const QString &keyword, const QString &value)
{
    const auto field = pid_fields().constFind(keyword);
    if (field == pid_fields().constEnd())
        return false;
    const int offset = channel_blocks[loop] + field->second;
    // Named sources are replaced by their number; an unknown name returns false and leaves the
    // field as it was.
    if (keyword == QLatin1String("INP") || keyword == QLatin1String("OUTP")) {
        const int number = pid_source_number(keyword, value.trimmed());
        if (number < 0)
            return false;
        set_int32(offset, number);
        return true;
    }
    set_field(field->first, offset, value.trimmed());
    return true;
}
