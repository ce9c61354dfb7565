// The five configuration lines the link writes when the lock-in function is first entered.
// Built on the GUI thread when the work mode switches; the link gets them with the mode.

#include "lockin_amplifier_qk5140.h"

#include <QStringList>

namespace {

QString item(const char *mnemonic, const QString &value)
{
    return QLatin1String(mnemonic) + value;
}

QString integer(qint64 value)
{
    return QString::number(value);
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QString qk5140_prime_amplifier_line(const qk5140_prime_amplifier_parameters &p)
{
    QStringList items;
    // The current input's gain range is always sent; the voltage input only when it is chosen.
    items << item("ISRC", integer(p.current_gain_high ? 3 : 2));
    if (p.input_source == 0 || p.input_source == 1)
        items << item("ISRC", integer(p.input_source));
    items << item("IGND", integer(p.grounding)) << item("ICPL", integer(p.coupling))
          << item("OFLT", integer(p.time_constant)) << item("OFSL", integer(p.filter_slope))
          << item("SYNC", integer(p.sync_filter)) << item("SENS", integer(p.sensitivity))
          << item("RMOD", integer(p.reserve_mode)) << item("ILIN", integer(p.notch_filter));
    return items.join(QLatin1Char(';'));
}

QString qk5140_frequency_line(const qk5140_frequency_parameters &p)
{
    return QStringList{item("PHAS", fixed(double(p.phase), 2)),
                       item("FMOD", integer(p.reference_source)),
                       item("RSLP", integer(p.trigger_mode)),
                       item("FREQ", qk5140::hertz_text(p.frequency_value, p.frequency_unit)),
                       item("SWPT", integer(p.sweep_type)),
                       item("SLLM", qk5140::hertz_text(p.start_frequency_value, p.start_frequency_unit)),
                       item("SULM", qk5140::hertz_text(p.stop_frequency_value, p.stop_frequency_unit)),
                       item("SSLL", qk5140::hertz_text(p.step_frequency_value, p.step_frequency_unit)),
                       item("SSLG", fixed(p.sweep_step_percent, 2)),
                       item("STLM", integer(p.sweep_step_time)),
                       item("SWRM", integer(p.sweep_run_mode))}
        .join(QLatin1Char(';'));
}

QString qk5140_sineout_line(const qk5140_sineout_parameters &p)
{
    return QStringList{item("SWVT", integer(p.sineout_type)),
                       item("SLVL", qk5140::volts_text(p.fix_sineout_value, p.fix_sineout_unit)),
                       item("SVLL", qk5140::volts_text(p.start_sineout_value, p.start_sineout_unit)),
                       item("SVUL", qk5140::volts_text(p.stop_sineout_value, p.stop_sineout_unit)),
                       item("SVSL", qk5140::volts_text(p.step_sineout_value, p.step_sineout_unit)),
                       item("SVSG", fixed(double(p.sineout_step_percent), 2)),
                       item("SVTM", integer(p.sineout_step_time)),
                       item("SVRM", integer(p.sineout_run_mode))}
        .join(QLatin1Char(';'));
}

QString qk5140_channel_out_line(const qk5140_channel_out_parameters &p)
{
    return QStringList{item("FPOP1,", integer(p.output_source[0])),
                       item("FPOP2,", integer(p.output_source[1])),
                       item("OEXP", QStringLiteral("%1,%2,%3")
                                        .arg(integer(p.offset_source), qk5140::general_text(p.output_offset),
                                             integer(p.output_expand))),
                       item("SPED", integer(p.output_speed))}
        .join(QLatin1Char(';'));
}

QString qk5140_demodulator_line(const qk5140_demodulator_parameters &p)
{
    QString line = item("HARM1,", integer(p.harmonic1)) + QLatin1Char(';') + item("HARM2,", integer(p.harmonic2))
                   + QLatin1Char(';');
    for (size_t i = 0; i < p.equation_unit1.size(); ++i) {
        line += QStringLiteral("EQCD%1,%2,%3,%4;")
                    .arg(integer(qint64(i) + 1), integer(p.equation_unit1[i]), integer(p.equation_unit2[i]),
                         integer(p.equation_unit3[i]));
    }
    // Unlike the other lines, this one ends with ";".
    return line + item("EQCS1,", qk5140::general_text(p.equation_c1)) + QLatin1Char(';')
           + item("EQCS2,", qk5140::general_text(p.equation_c2)) + QLatin1Char(';');
}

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

QString lockin_amplifier_QK5140::configuration_command(lock_in_configuration_part part, int) const
{
    switch (part) {
    case lock_in_configuration_part::input:
        return build_prime_amplifier_configuration_command();
    case lock_in_configuration_part::reference:
        return build_frequency_configuration_command();
    case lock_in_configuration_part::sineout:
        return build_sineout_configuration_command();
    case lock_in_configuration_part::output:
        return build_channel_out_configuration_command();
    case lock_in_configuration_part::demodulator:
        return build_demodulator_configuration_command();
    default:
        return QString();
    }
}
