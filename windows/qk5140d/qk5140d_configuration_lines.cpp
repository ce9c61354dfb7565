/*
 * Builds the QK5140D's configuration command lines from the parameter structs, one function per
 * settings group, each returning a string of ";"-terminated items. Channel items are the mnemonic,
 * "D", the channel number and then the values; output items are the mnemonic, the output number
 * and the values. Value texts come from shared formatters for integers, fixed decimals, hertz,
 * volts and general numbers. The functions keep no state and can be called in any order.
 */
#include "qk5140d_configuration_lines.h"

#include "lock_in_command_tools.h"

#include <QStringList>

namespace {

// "MNEMD<n>,v1,v2,...;"
QString channel_item(const char *mnemonic, int channel, const QStringList &values)
{
    // For example, "IGND" on channel index 0 with values {"1"} gives "IGNDD1,1;". An empty value
    // list still leaves the comma: "IGNDD1,;".
    return QLatin1String(mnemonic) + QLatin1Char('D') + integer_value_text(qk5140d::channel_number(channel))
           + QLatin1Char(',') + values.join(QLatin1Char(',')) + QLatin1Char(';');
}

// The outputs' items carry no "D": "MNEM<n>,v1,...;".
QString output_item(const char *mnemonic, int output, const QStringList &values)
{
    // The output index goes through channel_number too, so output 1 with speed 2 gives "SPED2,2;".
    return QLatin1String(mnemonic) + integer_value_text(qk5140d::channel_number(output)) + QLatin1Char(',')
           + values.join(QLatin1Char(',')) + QLatin1Char(';');
}

// Short form for the many integer values; it takes qint64, so int and ternary results convert
// without casts.
QString integer(qint64 value)
{
    return integer_value_text(value);
}

// The output source whose item in output_line is CAUX (an AUX voltage) instead of OEXP.
constexpr qint32 auxout_source = 34;

} // namespace

namespace qk5140d {

// No range check: any index gives index + 1.
int channel_number(int channel)
{
    return channel + 1;
}

// Used by output_line only for outputs whose source is auxout_source.
QString auxout_text(float value, float unit)
{
    return single_product_text(value, unit, 3);
}

QString input_line(const input_parameters &p, int channel)
{
    // The gain range is always sent as ISRC 3 (high) or 2 (low).
    QString line = channel_item("ISRC", channel, {integer(p.current_gain_high ? 3 : 2)});
    // A second ISRC is sent for sources 0 and 1 only, so it follows the gain item. Example: source
    // 1, low gain, channel 0 gives "ISRCD1,2;ISRCD1,1;IGNDD1,...". Sources 2 and 3 send only the
    // gain item.
    if (p.source <= 1)
        line += channel_item("ISRC", channel, {integer(p.source)});
    return line + channel_item("IGND", channel, {integer(p.grounding)})
           + channel_item("ICPL", channel, {integer(p.coupling)})
           + channel_item("OFLT", channel, {integer(p.time_constant)})
           + channel_item("OFSL", channel, {integer(p.filter_slope)})
           + channel_item("SYNC", channel, {integer(p.sync_filter)})
           + channel_item("SENS", channel, {integer(p.sensitivity)})
           + channel_item("RMOD", channel, {integer(p.reserve)})
           + channel_item("ILIN", channel, {integer(p.notch)});
}

QString reference_line(const reference_parameters &p, int channel)
{
    // Each frequency is written from its own value and unit pair; the phase and step percent use
    // two fixed decimals.
    return channel_item("PHAS", channel, {fixed_value_text(double(p.phase), 2)})
           + channel_item("FMOD", channel, {integer(p.source)})
           + channel_item("RSLP", channel, {integer(p.trigger_mode)})
           + channel_item("FREQ", channel, {hertz_text(p.frequency_value, p.frequency_unit)})
           + channel_item("SWPT", channel, {integer(p.sweep_type)})
           + channel_item("SLLM", channel, {hertz_text(p.sweep_start_value, p.sweep_start_unit)})
           + channel_item("SULM", channel, {hertz_text(p.sweep_stop_value, p.sweep_stop_unit)})
           + channel_item("SSLL", channel, {hertz_text(p.sweep_step_value, p.sweep_step_unit)})
           + channel_item("SSLG", channel, {fixed_value_text(p.sweep_step_percent, 2)})
           + channel_item("STLM", channel, {integer(p.sweep_step_time)})
           + channel_item("SWRM", channel, {integer(p.sweep_run_mode)});
}

QString sineout_line(const sineout_parameters &p, int channel)
{
    return channel_item("SWVT", channel, {integer(p.mode)})
           + channel_item("SLVL", channel, {volts_text(p.level_value, p.level_unit)})
           + channel_item("SVLL", channel, {volts_text(p.sweep_start_value, p.sweep_start_unit)})
           + channel_item("SVUL", channel, {volts_text(p.sweep_stop_value, p.sweep_stop_unit)})
           + channel_item("SVSL", channel, {volts_text(p.sweep_step_value, p.sweep_step_unit)})
           + channel_item("SVSG", channel, {fixed_value_text(double(p.sweep_step_percent), 2)})
           + channel_item("SVTM", channel, {integer(p.sweep_step_time)})
           + channel_item("SVRM", channel, {integer(p.sweep_run_mode)});
}

QString output_line(const output_parameters &p)
{
    QString line;
    // Three separate passes, so every FPOP item comes before any CAUX/OEXP item, and all SPED
    // items come last. Example with sources {34, 0}:
    // "FPOP1,34;FPOP2,0;CAUX1,...;OEXP2,q,offset,expand;SPED1,...;SPED2,...;".
    for (int k = 0; k < output_count; ++k)
        line += output_item("FPOP", k, {integer(p.source[k])});
    for (int k = 0; k < output_count; ++k) {
        if (p.source[k] == auxout_source)
            line += output_item("CAUX", k, {auxout_text(p.aux_value[k], p.aux_unit[k])});
        else
            line += output_item("OEXP", k, {integer(p.quantity[k]), general_value_text(double(p.offset[k])),
                                            integer(p.expand[k])});
    }
    for (int k = 0; k < output_count; ++k)
        line += output_item("SPED", k, {integer(p.speed[k])});
    return line;
}

QString demodulator_line(const demodulator_parameters &p, int channel)
{
    QString line;
    // Harmonic slots are numbered from 1 in the item: slot 0 of channel index 0 gives
    // "HARMD1,1,h;".
    for (int j = 0; j < harmonic_count; ++j)
        line += channel_item("HARM", channel, {integer(j + 1), integer(p.harmonic[j])});
    for (int e = 0; e < equation_count; ++e)
        line += channel_item("EQCD", channel, {integer(e + 1), integer(p.equation_unit1[e]),
                                               integer(p.equation_unit2[e]), integer(p.equation_unit3[e])});
    // Both constants share the EQCS mnemonic and are told apart by their first value, 1 or 2.
    return line + channel_item("EQCS", channel, {integer(1), general_value_text(double(p.coefficient_c1))})
           + channel_item("EQCS", channel, {integer(2), general_value_text(double(p.coefficient_c2))});
}

} // namespace qk5140d
