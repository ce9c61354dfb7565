/*
 * Builds the 60M configuration lines from the window's parameter structs. Each item is a mnemonic
 * followed directly by its value text, formed by item or channel_item, and joined() glues items
 * with ";". The reference, sineout and output lines use the shared value texts of the lockin_60m
 * namespace. The output and demodulator lines choose their items by each channel's source or each
 * demodulator's mode.
 */
#include "lockin_60m_configuration_lines.h"

#include "lock_in_command_tools.h"

#include <QStringList>

namespace {

// No separator between mnemonic and value: "PHAS" with "-45.500" gives "PHAS-45.500".
QString item(const char *mnemonic, const QString &value)
{
    return QLatin1String(mnemonic) + value;
}

// The channel number follows the mnemonic, then a comma: channel 2 with value "1" gives "COUT2,1".
QString channel_item(const char *mnemonic, int channel, const QString &value)
{
    return QLatin1String(mnemonic) + QString::number(channel) + QLatin1Char(',') + value;
}

QString joined(const QStringList &items)
{
    return items.join(QLatin1Char(';'));
}

// The three demodulator modes with a value item. Any other mode emits only its DMOD item.
constexpr qint32 harmonic_mode = 0;
constexpr qint32 arbitrary_frequency_mode = 1;
constexpr qint32 equation_mode = 2;

} // namespace

namespace lockin_60m {

// Value and unit are multiplied in double before formatting: 1 with unit 1000 gives
// "1000.0000000".
QString frequency_text(double value, double unit)
{
    return fixed_value_text(value * unit, 7);
}

QString phase_text(float degrees)
{
    return fixed_value_text(double(degrees), 3);
}

QString amplitude_text(float value, float unit)
{
    return single_product_text(value, unit, 6);
}

QString auxout_text(float value, float unit)
{
    return single_product_text(value, unit, 3);
}

QString offset_text(float percent)
{
    return general_value_text(double(percent));
}

} // namespace lockin_60m

using namespace lockin_60m;

QString lockin_60m_input_line(const lockin_60m_input_parameters &p)
{
    return joined(
        {item("ISRC", integer_value_text(p.input_source)), item("IGND", integer_value_text(p.input_grounding)),
         item("INHZ", integer_value_text(p.input_impedance)), item("ICPL", integer_value_text(p.input_coupling)),
         item("OFLT", integer_value_text(p.time_constant)), item("OFSL", integer_value_text(p.filter_slope)),
         item("SYNC", integer_value_text(p.sync_filter)), item("SENS", integer_value_text(p.sensitivity_index)),
         item("GAIN", integer_value_text(p.gain))});
}

QString lockin_60m_reference_line(const lockin_60m_reference_parameters &p)
{
    return joined({item("PHAS", phase_text(p.phase)), item("FMOD", integer_value_text(p.reference_source)),
                   item("RSLP", integer_value_text(p.trigger_mode)),
                   item("FREQ", frequency_text(p.internal_frequency, p.internal_frequency_unit)),
                   item("SWPT", integer_value_text(p.sweep_type)),
                   item("SLLM", frequency_text(p.start_frequency, p.start_frequency_unit)),
                   item("SULM", frequency_text(p.stop_frequency, p.stop_frequency_unit)),
                   item("SSLL", frequency_text(p.step_frequency, p.step_frequency_unit)),
                   item("SSLG", fixed_value_text(p.step_percent, 2)), item("STLM", integer_value_text(p.step_time)),
                   item("SWRM", integer_value_text(p.sweep_run_mode))});
}

QString lockin_60m_sineout_line(const lockin_60m_sineout_parameters &p)
{
    return joined(
        {item("SADD", integer_value_text(p.sineout_add_mode)), item("SWVT", integer_value_text(p.sineout_type)),
         item("SLVL", amplitude_text(p.fix_sineout, p.fix_sineout_unit)),
         item("SVLL", amplitude_text(p.start_sineout, p.start_sineout_unit)),
         item("SVUL", amplitude_text(p.stop_sineout, p.stop_sineout_unit)),
         item("SVSL", amplitude_text(p.step_sineout, p.step_sineout_unit)),
         item("SVSG", fixed_value_text(double(p.sineout_step_percent), 2)),
         item("SVTM", integer_value_text(p.sineout_step_time)), item("SVRM", integer_value_text(p.sineout_run_mode))});
}

// All COUT items come first, one per channel. Then a channel with source 0 gets CAUX, and any
// other source gets COFP and CEXP instead.
QString lockin_60m_output_line(const lockin_60m_channel_out_parameters &p)
{
    QStringList items;
    for (int channel = 0; channel < lockin_60m_output_channels; ++channel)
        items << channel_item("COUT", channel, integer_value_text(p.output_source[std::size_t(channel)]));
    for (int channel = 0; channel < lockin_60m_output_channels; ++channel) {
        const auto c = std::size_t(channel);
        if (p.output_source[c] == 0) {
            items << channel_item("CAUX", channel, auxout_text(p.auxout[c], p.auxout_unit[c]));
        } else {
            items << channel_item("COFP", channel, offset_text(p.offset[c]))
                  << channel_item("CEXP", channel, integer_value_text(p.expand[c]));
        }
    }
    items << item("CSPE", integer_value_text(p.output_speed_mode));
    return joined(items);
}

QString lockin_60m_demodulator_line(const lockin_60m_demodulator_parameters &p)
{
    // Unlike the other lines, this one is built by appending with ";" after each item. It
    // therefore ends with ";", unlike the lines built with joined().
    QString line;
    for (int demodulator = 0; demodulator < lockin_60m_demodulators; ++demodulator) {
        const auto d = std::size_t(demodulator);
        const qint32 mode = p.demodulator_mode[d];
        line += channel_item("DMOD", demodulator, integer_value_text(mode)) + QLatin1Char(';');
        if (mode == harmonic_mode) {
            line += channel_item("HARM", demodulator, integer_value_text(p.harmonic[d])) + QLatin1Char(';');
        } else if (mode == arbitrary_frequency_mode) {
            line += channel_item("DARB", demodulator,
                                 frequency_text(p.arbitrary_frequency[d], p.arbitrary_frequency_unit[d]))
                    + QLatin1Char(';');
        } else if (mode == equation_mode) {
            // The equation items follow in the order a, f1, b, f2, comma-separated inside one DEQU
            // item.
            line += channel_item("DEQU", demodulator,
                                 QStringList{integer_value_text(p.equation_a[d]),
                                             frequency_text(p.equation_f1[d], p.equation_f1_unit[d]),
                                             integer_value_text(p.equation_b[d]),
                                             frequency_text(p.equation_f2[d], p.equation_f2_unit[d])}
                                     .join(QLatin1Char(',')))
                    + QLatin1Char(';');
        }
    }
    return line;
}

QString lockin_60m_trigger_line(const lockin_60m_trigger_parameters &p)
{
    // The trigger sample mode is narrowed to qint16 before it is formatted.
    return item("TRIG", integer_value_text(qint16(p.trigger_sample_mode)));
}
