/*
 * Builds the instrument command and query texts for a sweep, choosing the spelling for each
 * instrument type and each sweep kind. A start command is mode_command, then set_command with the
 * start value formatted by start_value_text, then a frequency query. The remaining functions map
 * sweep kinds to parameter codes, reply kinds to channels and filter codes, and return the filter,
 * sync and output-limit query names. The last two work out an automatic time constant and step
 * time. All of them are pure functions of their arguments.
 */
#include "sweeper_commands.h"

#include "instrument_types.h"
#include "lock_in_command_tools.h"

#include <cmath>

namespace sweeper {

namespace {

bool seconds_time_constant(int instrument_type)
{
    // These instruments take a time constant as seconds text; the others take an index into their
    // list.
    return is_pxie_lock_in(instrument_type) || instrument_type == instrument_qk6160;
}

} // namespace

QString mode_command(int kind, int instrument_type)
{
    const bool qk6160 = instrument_type == instrument_qk6160;
    switch (kind) {
    case 0:
    case 11:
        // Kinds 0 and 11 share one mode. Kinds 8 and 13 below use a fixed channel-2 form whatever
        // the instrument is.
        return qk6160 ? QStringLiteral("FMODD1,1") : QStringLiteral("FMOD1");
    case 8:
        return QStringLiteral("FMODD2,1");
    case 12:
        if (instrument_type == instrument_qk5140)
            return QStringLiteral("SWVT0");
        if (instrument_type == instrument_qk5140d)
            return QStringLiteral("SWVTD1,0");
        return qk6160 ? QStringLiteral("SWVTD1,1") : QStringLiteral("SWVT1");
    case 13:
        return QStringLiteral("SWVTD2,0");
    default:
        break;
    }
    // For example, kind 3 gives "DMOD2,1". Kinds 9 and 10, and any kind outside 0 ..
    // sweep_kind_count - 1, give an empty string.
    if (kind >= 1 && kind <= 7)
        return QStringLiteral("DMOD%1,1").arg(kind - 1);
    if (kind >= 14 && kind < sweep_kind_count)
        return QStringLiteral("CSPE0");
    return {};
}

QString set_command(int kind, const QString &value, int instrument_type)
{
    const bool qk6160 = instrument_type == instrument_qk6160;
    switch (kind) {
    case 0:
    case 11:
        // The value is appended exactly as passed in; formatting is left to the caller.
        return (qk6160 ? QStringLiteral("FREQD1,") : QStringLiteral("FREQ")) + value;
    case 8:
        return QStringLiteral("FREQD2,") + value;
    case 12:
        return (qk6160 ? QStringLiteral("SLVLD1,") : QStringLiteral("SLVL")) + value;
    case 13:
        return QStringLiteral("SLVLD2,") + value;
    default:
        break;
    }
    if (kind >= 1 && kind <= 7)
        return QStringLiteral("DARB%1,").arg(kind - 1) + value;
    if (kind >= 14 && kind < sweep_kind_count)
        return QStringLiteral("COUT%1,0;CAUX%1,").arg(kind - 14) + value;
    return {};
}

QString start_value_text(int kind, double value)
{
    // Only kind 6 uses the general form; every other kind uses six fixed decimals.
    return kind == 6 ? general_value_text(value) : step_value_text(value);
}

QString step_value_text(double value)
{
    return fixed_value_text(value, 6);
}

QString start_command(int kind, double start, int instrument_type)
{
    // For example, kind 0 on the qk6160 gives "FMODD1,1;FREQD1,<start text>;FREQ?".
    return mode_command(kind, instrument_type) + QLatin1Char(';')
           + set_command(kind, start_value_text(kind, start), instrument_type) + QStringLiteral(";FREQ?");
}

std::optional<quint8> parameter_code_of_kind(int kind)
{
    // The mapping is 0 to 1, 1 .. 7 to 2 .. 8, 8 .. 10 to 10 .. 12, 12 to 0 and 13 to 9. Kind 11
    // and kinds from 14 up have no code.
    if (kind == 0)
        return 1;
    if (kind >= 1 && kind <= 7)
        return quint8(kind + 1);
    if (kind >= 8 && kind <= 10)
        return quint8(kind + 2);
    if (kind == 12)
        return 0;
    if (kind == 13)
        return 9;
    return std::nullopt;
}

sweep_channel channel_of_reply(int kind)
{
    // Reply kinds up to reply_sync_b alternate between channels by parity, odd kinds being channel
    // a; after them, only the two level kinds for channel a map to a.
    if (kind <= reply_sync_b)
        return kind % 2 == 1 ? channel_a : channel_b;
    return kind == reply_level_min_a || kind == reply_level_max_a ? channel_a : channel_b;
}

std::optional<quint8> filter_code_of_reply(int kind)
{
    // Only the filter reply kinds have a code, which is 16 above the kind.
    if (kind >= reply_time_constant_a && kind <= reply_sync_b)
        return quint8(16 + kind);
    return std::nullopt;
}

query_name filter_query(filter_kind kind, sweep_channel channel, int instrument_type)
{
    const bool time_constant = kind == filter_kind::time_constant;
    if (instrument_type == instrument_qk6160)
        return {time_constant ? QStringLiteral("OFLTD") : QStringLiteral("OFSLD"), QString::number(int(channel) + 1)};
    return {time_constant ? QStringLiteral("OFLT") : QStringLiteral("OFSL"), QString()};
}

int filter_reply_kind(filter_kind kind, sweep_channel channel)
{
    // This relies on each reply kind for channel a being followed by the same kind for the next
    // channel.
    return (kind == filter_kind::time_constant ? reply_time_constant_a : reply_slope_a) + int(channel);
}

QString sync_command(sweep_channel channel, const QString &value, int instrument_type)
{
    if (!is_command_value_allowed(value))
        return {};
    if (instrument_type == instrument_qk6160)
        return lock_in_command_tools().sync_filter_enable_command_create(command_sync_filter, 0, {value},
                                                                         qint8(channel))
               + QStringLiteral(";ENAB?");
    return (channel == channel_a ? QStringLiteral("SYNC") : QStringLiteral("SYNCD2,")) + value;
}

std::optional<query_name> sync_query(sweep_channel channel, int instrument_type)
{
    if (instrument_type == instrument_qk6160)
        return std::nullopt;
    if (channel == channel_a)
        return query_name{QStringLiteral("SYNC"), QString()};
    return query_name{QStringLiteral("SYNCD"), QStringLiteral("2")};
}

const std::array<limit_query, 4> &output_limit_queries()
{
    // Two channels each, first the maximum level queries and then the minimum ones, each paired
    // with the reply kind its answer fills.
    static const std::array<limit_query, 4> queries = {{
        {{QStringLiteral("SLVTD"), QStringLiteral("1")}, reply_level_max_a},
        {{QStringLiteral("SLVTD"), QStringLiteral("2")}, reply_level_max_b},
        {{QStringLiteral("SLVBD"), QStringLiteral("1")}, reply_level_min_a},
        {{QStringLiteral("SLVBD"), QStringLiteral("2")}, reply_level_min_b},
    }};
    return queries;
}

QString automatic_time_constant_text(double x, int instrument_type)
{
    // A non-finite, zero or negative x gives an empty text.
    if (!std::isfinite(x) || x <= 0)
        return {};
    if (seconds_time_constant(instrument_type))
        return fixed_value_text(10 / x, 6);
    const bool long_list = is_60m_lock_in(instrument_type);
    const double least = (long_list ? 10.0 : 3.2) / x;
    const int last = long_list ? 37 : 17;
    int index = 0;
    // This finds the first listed time constant at or above the least value. The search stops at
    // the last index even when none reaches it, so the index stays in range; the qk5140 counts its
    // list from 1.
    while (index < last && time_constant_by_index(index, instrument_type)->absolute() < least)
        ++index;
    return QString::number(instrument_type == instrument_qk5140 ? index + 1 : index);
}

double automatic_step_time(int kind, double x, double tau, int instrument_type)
{
    const bool pxie = is_pxie_lock_in(instrument_type);
    // Kind 11 gets a step time only on PXIe and 60M instruments, and 0 on the others.
    if (kind == 11)
        return pxie || is_60m_lock_in(instrument_type) ? 2500 * tau : 0;
    // For example, with tau = 0.1 on an instrument that is not PXIe, the step time is 5.4.
    return pxie ? 84 / x : 54 * tau;
}

} // namespace sweeper
