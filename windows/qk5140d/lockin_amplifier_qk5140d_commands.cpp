// The QK5140D window's five command senders: each change the operator makes goes out as one
// channel-suffixed item. The window reads no reply; its panels follow the instrument's status
// reports. Nothing here changes the parameter block.

#include "lockin_amplifier_qk5140d.h"

#include "lock_in_command_tools.h"
#include "qk5140d_configuration_lines.h"

#include <iterator>

namespace {

// Mnemonics of each sender, indexed by its type code.
const char *const input_mnemonics[] = {"ISRCD", "IGNDD", "ICPLD", "OFSLD", "OFLTD",
                                       "SYNCD", "SENSD", "RMODD", "ILIND"};
const char *const reference_mnemonics[] = {"PHASD", "RSLPD", "FMODD", "FREQD", "SWPTD", "SLLMD",
                                           "SULMD", "SSLLD", "SSLGD", "STLMD", "SWRMD"};
// Type 0 has no item.
const char *const sineout_mnemonics[] = {nullptr, "SWVTD", "SLVLD", "SVLLD", "SVULD",
                                         "SVSLD", "SVSGD", "SVTMD", "SVRMD"};
// Type 2 carries the quantity of the output's source as its second argument.
const char *const output_mnemonics[] = {"SPED", "FPOP", "OEXP", "CAUX"};
constexpr int output_with_second = 2;
// Every type carries the demodulator, equation or constant number as its second argument.
const char *const demodulator_mnemonics[] = {"HARMD", "EQCDD", "EQCSD"};

template <std::size_t count>
const char *mnemonic_of(const char *const (&mnemonics)[count], qint64 type)
{
    return type >= 0 && std::size_t(type) < count ? mnemonics[type] : nullptr;
}

QString channel_text(short channel)
{
    return integer_value_text(qk5140d::channel_number(channel));
}

} // namespace

// "MNEM<channel>,value"; nothing without a mnemonic or for a text that may not go into a
// command line.
void lockin_amplifier_qk5140d::send_item(const char *mnemonic, const QString &channel, const QString &value)
{
    if (!mnemonic || !is_command_value_allowed(channel) || !is_command_value_allowed(value))
        return;
    emit Send_Instrument_Command(QLatin1String(mnemonic) + channel + QLatin1Char(',') + value);
}

void lockin_amplifier_qk5140d::send_input_command(short channel, const QString &value, unsigned type)
{
    send_item(mnemonic_of(input_mnemonics, type), channel_text(channel), value);
}

void lockin_amplifier_qk5140d::send_reference_command(short channel, const QString &value, unsigned type)
{
    send_item(mnemonic_of(reference_mnemonics, type), channel_text(channel), value);
}

void lockin_amplifier_qk5140d::send_sineout_command(short channel, const QString &value, unsigned type)
{
    send_item(mnemonic_of(sineout_mnemonics, type), channel_text(channel), value);
}

void lockin_amplifier_qk5140d::send_output_command(short channel, const QString &value, const QString &second,
                                                   int type)
{
    QString arguments = channel_text(channel);
    if (type == output_with_second) {
        if (!is_command_value_allowed(second))
            return;
        arguments += QLatin1Char(',') + second;
    }
    send_item(mnemonic_of(output_mnemonics, type), arguments, value);
}

void lockin_amplifier_qk5140d::send_demodulator_command(short channel, const QString &value, const QString &second,
                                                        int type)
{
    if (!is_command_value_allowed(second))
        return;
    send_item(mnemonic_of(demodulator_mnemonics, type), channel_text(channel) + QLatin1Char(',') + second, value);
}
