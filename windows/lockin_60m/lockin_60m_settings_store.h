#ifndef LOCKIN_60M_SETTINGS_STORE_H
#define LOCKIN_60M_SETTINGS_STORE_H

#include "lockin_60m_parameters.h"
#include "lockin_60m_setting_limits.h"

#include <QString>
#include <QStringList>

// The 60M window's settings file "QK6151.ini": its six settings records as the six group texts
// of the 60M key list, and back. Every frequency is kept in hertz and every voltage in volts;
// reading picks the unit again from the size. Pure record logic, apart from the file access; the
// window shows the records afterwards. GUI thread only (the file's directory is looked up there).
namespace lockin_60m {

// Values per group text, in group order.
enum group_value_count : int
{
    prime_amplifier_value_count = 9,
    frequency_value_count = 11,
    sineout_value_count = 9,
    channel_out_value_count = 18,
    demodulator_value_count = 22,
    trigger_sample_value_count = 1,
};

// Full name of the settings file (SettingsFile's settings directory).
QString settings_file_path();
// Writes the six group texts; the file's other groups (the PID window's) stay as they are. A
// failed write is logged by SettingsFile.
void save_settings_texts(const QStringList &texts);
// The six group texts of the file, or none when no regular file is there.
QStringList load_settings_texts();

// The group texts: values joined with ",". Frequencies in hertz with seven decimals, sine
// amplitudes in volts rms with six, AUX voltages with three, phase with three, percents and
// offsets with two, expand factors as whole numbers with three zero decimals.
QString prime_amplifier_settings_text(const lockin_60m_input_parameters &p);
QString frequency_settings_text(const lockin_60m_reference_parameters &p);
QString sineout_settings_text(const lockin_60m_sineout_parameters &p);
QString channel_out_settings_text(const lockin_60m_channel_out_parameters &p);
QString demodulator_settings_text(const lockin_60m_demodulator_parameters &p);
QString trigger_sample_settings_text(const lockin_60m_trigger_parameters &p);

// Reading a group text into its record. An empty text, or one whose value count is not the
// group's, leaves the record as it is. Otherwise every value is read at its own position: one
// that is empty, not a number of its kind or outside the setting's limits (its list, or the
// window's table of limits) gives that setting's default (that of a fresh record), never 0.
// Entry marks are left alone. The differential-input flag follows an input source of 0 or 1 and
// stays for 2.
void read_prime_amplifier_settings(lockin_60m_input_parameters &p, const QString &text);
void read_frequency_settings(lockin_60m_reference_parameters &p, const QString &text);
void read_sineout_settings(lockin_60m_sineout_parameters &p, const QString &text);
void read_channel_out_settings(lockin_60m_channel_out_parameters &p, const QString &text);
void read_demodulator_settings(lockin_60m_demodulator_parameters &p, const QString &text);
void read_trigger_sample_settings(lockin_60m_trigger_parameters &p, const QString &text);

} // namespace lockin_60m

#endif
