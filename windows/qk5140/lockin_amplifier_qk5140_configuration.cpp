// The five configuration lines the link writes when the lock-in function is first entered.
// Built on the GUI thread when the work mode switches; the link gets them with the mode.

#include "lockin_amplifier_qk5140.h"

#include "lock_in_configuration_parts.h"

#include "lock_in_command_tools.h"

#include <QStringList>

namespace {

// The mnemonic and the value are joined with no separator, so mnemonics that need a comma carry it
// themselves: item("SENS", "12") gives "SENS12", item("FPOP1,", "3") gives "FPOP1,3".
QString item(const char *mnemonic, const QString &value)
{
    return QLatin1String(mnemonic) + value;
}

} // namespace

QString qk5140_prime_amplifier_line(const qk5140_prime_amplifier_parameters &p)
{
    QStringList items;
    // The current input's gain range is always sent; the voltage input only when it is chosen.
    items << item("ISRC", integer_value_text(p.current_gain_high ? 3 : 2));
    // Sources other than 0 and 1 add no second ISRC item. For example, current_gain_high false and
    // input_source 1 start the line "ISRC2;ISRC1;IGND...", while input_source 3 starts it
    // "ISRC2;IGND...".
    if (p.input_source == 0 || p.input_source == 1)
        items << item("ISRC", integer_value_text(p.input_source));
    items << item("IGND", integer_value_text(p.grounding)) << item("ICPL", integer_value_text(p.coupling))
          << item("OFLT", integer_value_text(p.time_constant)) << item("OFSL", integer_value_text(p.filter_slope))
          << item("SYNC", integer_value_text(p.sync_filter)) << item("SENS", integer_value_text(p.sensitivity))
          << item("RMOD", integer_value_text(p.reserve_mode)) << item("ILIN", integer_value_text(p.notch_filter));
    // The nine or ten items are joined with ";" and get no trailing separator.
    return items.join(QLatin1Char(';'));
}

// Eleven items, always in this order. Phase and sweep step percent get two decimals, and each
// frequency is formatted from its value together with its own unit field.
QString qk5140_frequency_line(const qk5140_frequency_parameters &p)
{
    return QStringList{item("PHAS", fixed_value_text(double(p.phase), 2)),
                       item("FMOD", integer_value_text(p.reference_source)),
                       item("RSLP", integer_value_text(p.trigger_mode)),
                       item("FREQ", hertz_text(p.frequency_value, p.frequency_unit)),
                       item("SWPT", integer_value_text(p.sweep_type)),
                       item("SLLM", hertz_text(p.start_frequency_value, p.start_frequency_unit)),
                       item("SULM", hertz_text(p.stop_frequency_value, p.stop_frequency_unit)),
                       item("SSLL", hertz_text(p.step_frequency_value, p.step_frequency_unit)),
                       item("SSLG", fixed_value_text(p.sweep_step_percent, 2)),
                       item("STLM", integer_value_text(p.sweep_step_time)),
                       item("SWRM", integer_value_text(p.sweep_run_mode))}
        .join(QLatin1Char(';'));
}

// Eight items in fixed order. Each level is formatted from its value and its own unit, and the
// step percent gets two decimals.
QString qk5140_sineout_line(const qk5140_sineout_parameters &p)
{
    return QStringList{item("SWVT", integer_value_text(p.sineout_type)),
                       item("SLVL", volts_text(p.fix_sineout_value, p.fix_sineout_unit)),
                       item("SVLL", volts_text(p.start_sineout_value, p.start_sineout_unit)),
                       item("SVUL", volts_text(p.stop_sineout_value, p.stop_sineout_unit)),
                       item("SVSL", volts_text(p.step_sineout_value, p.step_sineout_unit)),
                       item("SVSG", fixed_value_text(double(p.sineout_step_percent), 2)),
                       item("SVTM", integer_value_text(p.sineout_step_time)),
                       item("SVRM", integer_value_text(p.sineout_run_mode))}
        .join(QLatin1Char(';'));
}

// OEXP carries three comma-separated fields (offset source, offset, expand). For example, offset
// source 1 and expand 2 give "OEXP1,<offset text>,2".
QString qk5140_channel_out_line(const qk5140_channel_out_parameters &p)
{
    return QStringList{item("FPOP1,", integer_value_text(p.output_source[0])),
                       item("FPOP2,", integer_value_text(p.output_source[1])),
                       item("OEXP", QStringLiteral("%1,%2,%3")
                                        .arg(integer_value_text(p.offset_source), qk5140::general_text(p.output_offset),
                                             integer_value_text(p.output_expand))),
                       item("SPED", integer_value_text(p.output_speed))}
        .join(QLatin1Char(';'));
}

// Both harmonics come first, then one EQCD item per equation, then the two constants.
QString qk5140_demodulator_line(const qk5140_demodulator_parameters &p)
{
    QString line = item("HARM1,", integer_value_text(p.harmonic1)) + QLatin1Char(';')
        + item("HARM2,", integer_value_text(p.harmonic2)) + QLatin1Char(';');
    // The count comes from equation_unit1 alone, and the same index reads equation_unit2 and
    // equation_unit3, so those two must hold at least as many entries. Channels are numbered from
    // 1: entry 0 holding 2, 5, 7 gives "EQCD1,2,5,7;".
    for (size_t i = 0; i < p.equation_unit1.size(); ++i) {
        line += QStringLiteral("EQCD%1,%2,%3,%4;")
                    .arg(integer_value_text(qint64(i) + 1), integer_value_text(p.equation_unit1[i]),
                         integer_value_text(p.equation_unit2[i]), integer_value_text(p.equation_unit3[i]));
    }
    // Unlike the other lines, this one ends with ";".
    return line + item("EQCS1,", qk5140::general_text(p.equation_c1)) + QLatin1Char(';')
           + item("EQCS2,", qk5140::general_text(p.equation_c2)) + QLatin1Char(';');
}

// Each builder formats the member record as it currently stands and changes nothing.
QString lockin_amplifier_QK5140::build_prime_amplifier_configuration_command() const
{
    return qk5140_prime_amplifier_line(prime_amplifier_parameters);
}

QString lockin_amplifier_QK5140::build_frequency_configuration_command() const
{
    return qk5140_frequency_line(frequency_parameters);
}

QString lockin_amplifier_QK5140::build_sineout_configuration_command() const
{
    return qk5140_sineout_line(sineout_parameters);
}

QString lockin_amplifier_QK5140::build_channel_out_configuration_command() const
{
    return qk5140_channel_out_line(channel_out_parameters);
}

QString lockin_amplifier_QK5140::build_demodulator_configuration_command() const
{
    return qk5140_demodulator_line(demodulator_parameters);
}

// The part is handed with this window to five_part_configuration_line; the int argument is
// ignored.
QString lockin_amplifier_QK5140::configuration_command(lock_in_configuration_part part, int) const
{
    return five_part_configuration_line(*this, part);
}
