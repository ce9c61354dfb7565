#ifndef QK5230_SETTINGS_STORE_H
#define QK5230_SETTINGS_STORE_H

#include "lock_in_section_records.h"
#include "qk5230_parameters.h"

#include <QString>
#include <QStringList>

// The QK5230 window's settings file "QK5230.ini": its five parameter records as the five section
// texts of the QK5230 key list, and back. Pure record logic; the window shows the records
// afterwards. GUI thread only (the file's directory is looked up there).
namespace qk5230 {

// The window's five records, in section order.
using settings_records = lock_in_section_records<prime_amplifier_parameters, frequency_parameters, sineout_parameters,
                                                 channel_out_parameters, demodulator_parameters>;

// Full name of the settings file (SettingsFile's settings directory).
QString settings_file_path();

// Writes the five sections into the settings file; the file's other groups stay as they are.
void save_settings(const settings_records &records);
// Reads the five sections from the settings file into the records. Without a file the records
// stay as they are.
void load_settings(settings_records records);

// The section texts, values joined with ",": the input group's nine values; phase (two
// decimals), reference, trigger mode and the internal frequency in hertz (three decimals); the
// amplitude in volts (six decimals); channel, both sources, both offsets (two decimals), both
// expands; the harmonic.
QString prime_amplifier_settings_text(const prime_amplifier_parameters &p);
QString frequency_settings_text(const frequency_parameters &p);
QString sineout_settings_text(const sineout_parameters &p);
QString channel_out_settings_text(const channel_out_parameters &p);
QString demodulator_settings_text(const demodulator_parameters &p);
QStringList settings_texts(const settings_records &records);

// Reading a section text into its record. A text with fewer values than the section holds is not
// read (the record keeps what it has). Otherwise every value is taken on its own: one that is not
// a number of its kind, outside the window's limits or outside its list gives that setting's
// default, never 0, and never moves another value. A frequency or amplitude is kept in
// the unit of its size. The input group's remembered A-B (source 0 or 1) or second gain (source 2
// or 3) follows the source read.
void apply_prime_amplifier_settings(prime_amplifier_parameters &p, const QString &text);
void apply_frequency_settings(frequency_parameters &p, const QString &text);
void apply_sineout_settings(sineout_parameters &p, const QString &text);
void apply_channel_out_settings(channel_out_parameters &p, const QString &text);
void apply_demodulator_settings(demodulator_parameters &p, const QString &text);
// The texts in section order; sections missing from the list are not read.
void apply_settings_texts(settings_records records, const QStringList &texts);

} // namespace qk5230

#endif
