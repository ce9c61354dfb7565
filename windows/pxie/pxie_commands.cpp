/*
 * Builds the PXIe command texts: the query mnemonic of a reply code, a set-then-query string for a
 * channel and index, and the list of channels a command fans out to. The window pairs these by
 * passing a reply code's mnemonic, a target and a value to setting_text for each channel that
 * command_channels returns.
 */
#include "pxie_commands.h"

#include "pxie_parameters.h"

#include <QVector>

#include <iterator>

namespace pxie
{

QString reply_mnemonic(int code)
{
    // The table is indexed by code − 1, so its order must follow reply_code. Codes 7 to 14 all map
    // to PHAS, 15 and 16 to FMOD, and 18 and 19 to FREQ.
    static const char *const mnemonics[] = {
        "ISRC", "ICPL", "IRNG", "OFSL", "OFLT", "SYNC", "PHAS", "PHAS", "PHAS", "PHAS", "PHAS",
        "PHAS", "PHAS", "PHAS", "FMOD", "FMOD", "RSLP", "FREQ", "FREQ", "SWVT", "SLVL", "SOFF",
        "CAUX", "COUT", "COFP", "CEXP", "DMOD", "HARM", "DARB", "TRIM", "TRIG",
    };
    // Zero, negative codes and codes past the last entry give an empty mnemonic.
    if (code < 1 || code > int(std::size(mnemonics)))
        return {};
    return QLatin1String(mnemonics[code - 1]);
}

namespace {

QString channel_prefix(int channel)
{
    // Channel 3 gives "3,"; channel 0, the one-channel window, gives nothing.
    return channel > 0 ? QString::number(channel) + QLatin1Char(',') : QString();
}

} // namespace

QString query_argument(const command_target &target)
{
    // With an index, channel 3 and index 1 give "3,1", and channel 0 with index 0 gives "0".
    if (target.index >= 0)
        return channel_prefix(target.channel) + QString::number(target.index);
    return target.channel > 0 ? QString::number(target.channel) : QString();
}

QString setting_text(const QString &mnemonic, const command_target &target, const QString &value)
{
    QString setting = mnemonic + channel_prefix(target.channel);
    if (target.index >= 0)
        setting += QString::number(target.index) + QLatin1Char(',');
    return setting + value + QLatin1Char(';') + mnemonic + QLatin1Char('?') + query_argument(target);
}

QVector<int> command_channels(bool multi_channel, int selected_channel)
{
    if (!multi_channel)
        return {0};
    // All (0) expands to every hub channel in ascending order.
    if (selected_channel == 0) {
        QVector<int> all;
        for (int channel = 1; channel <= pxie_hub_channel_count; ++channel)
            all << channel;
        return all;
    }
    if (selected_channel >= 1 && selected_channel <= pxie_hub_channel_count)
        return {selected_channel};
    // A negative selection or one past the hub's count gives an empty list, so nothing goes out.
    return {};
}

} // namespace pxie
