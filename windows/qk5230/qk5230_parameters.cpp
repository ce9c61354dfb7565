/*
 * Turns the window's parameter records into the instrument's configuration lines. Each item is a
 * mnemonic with its value text right after it, and the items of a line are joined with ";". Fields
 * go out in the order each function lists them, which can differ from the order the settings file
 * stores them in.
 */
#include "qk5230_parameters.h"

#include "lock_in_command_tools.h"

#include <QStringList>

namespace qk5230 {

namespace {

QString item(const char *mnemonic, qint64 value)
{
    // There is no separator between mnemonic and value, and bool fields reach this qint64
    // parameter as 0 or 1.
    return QLatin1String(mnemonic) + integer_value_text(value);
}

QString joined(const QStringList &items)
{
    return items.join(QLatin1Char(';'));
}

} // namespace

QString prime_amplifier_line(const prime_amplifier_parameters &p)
{
    // The time constant comes before the slope, the sync filter after them.
    return joined({item("ISRC", p.input_source), item("IGND", p.grounding), item("ICPL", p.coupling),
                   item("OFLT", p.time_constant), item("OFSL", p.filter_slope), item("SYNC", p.sync_filter),
                   item("SENS", p.sensitivity), item("RMOD", p.reserve), item("ILIN", p.notch)});
}

QString frequency_line(const frequency_parameters &p)
{
    // The float phase is widened to double before it is given two decimals; the frequency item is
    // built from the value and its unit factor together.
    return joined({QStringLiteral("PHAS") + fixed_value_text(double(p.phase), 2), item("FMOD", p.reference_source),
                   item("RSLP", p.trigger_mode), QStringLiteral("FREQ") + hertz_text(p.frequency_value, p.frequency_unit)});
}

QString sineout_line(const sineout_parameters &p)
{
    return QStringLiteral("SLVL") + volts_text(p.sine_amplitude_value, p.sine_amplitude_unit);
}

// Sources go out counted from 1, offsets in their shortest form.
QString channel_out_line(const channel_out_parameters &p)
{
    QStringList items;
    // With the default sources {2, 2}, this loop adds FPOP1,3 and FPOP2,3.
    for (int channel = 1; channel <= 2; ++channel)
        items << QStringLiteral("FPOP%1,%2").arg(channel).arg(integer_value_text(p.output_source[channel - 1] + 1));
    // All OEXP items come after both FPOP items; c turns the 1-based channel number into the array
    // index.
    for (int channel = 1; channel <= 2; ++channel) {
        const std::size_t c = std::size_t(channel - 1);
        items << QStringLiteral("OEXP%1,%2,%3")
                     .arg(channel)
                     .arg(general_value_text(double(p.output_offset[c])), integer_value_text(p.output_expand[c]));
    }
    return joined(items);
}

QString demodulator_line(const demodulator_parameters &p)
{
    // The 1 after HARM is fixed text; only the harmonic after the comma changes.
    return QStringLiteral("HARM1,") + integer_value_text(p.harmonic);
}

} // namespace qk5230
