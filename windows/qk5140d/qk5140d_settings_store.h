#ifndef QK5140D_SETTINGS_STORE_H
#define QK5140D_SETTINGS_STORE_H

#include "qk5140d_parameters.h"
#include "qk5140d_setting_limits.h"

#include <QString>
#include <QStringList>

// The QK5140D window's settings file "QK5140D.ini": its parameter block as the five section lines
// of the QK5140D key list, and back. Each key holds channel A's value and channel B's side by
// side (the outputs: CH1's and CH2's). Frequencies are kept in hertz, amplitudes in volts rms
// and the AUX voltages in volts; reading picks the unit again from the size. Pure record logic,
// apart from the file access; the window shows the block afterwards. GUI thread only (the file's
// directory is looked up there).
namespace qk5140d {

// Values per section line, in section order.
enum section_value_count : int
{
    input_value_count = 18,
    reference_value_count = 22,
    sineout_value_count = 16,
    output_value_count = 13,
    demodulator_value_count = 34,
};

// Full name of the settings file (SettingsFile's settings directory).
QString settings_file_path();
// Writes the five section lines; the file's other groups (the PID window's) stay as they are. A
// failed write is logged by SettingsFile.
void save_settings_lines(const QStringList &lines);
// The five section lines of the file, or none when no regular file is there.
QStringList load_settings_lines();

// The section lines: values joined with ",". Phases, percents and offsets with two decimals,
// frequencies in hertz with three, amplitudes in volts rms with six, AUX voltages in volts with
// three, the equations' constants in the shortest form with six significant digits.
QString input_settings_line(const parameter_block &p);
QString reference_settings_line(const parameter_block &p);
QString sineout_settings_line(const parameter_block &p);
QString output_settings_line(const parameter_block &p);
QString demodulator_settings_line(const parameter_block &p);
QStringList settings_lines(const parameter_block &p);

// Reading a section line into the block. An empty line, or one whose value count is not the
// section's, leaves the block as it is. Otherwise every value is read at its own position: one
// that is empty, not a number of its kind, or outside its list or the window's limits
// (qk5140d_setting_limits.h) gives that setting's default (that of a fresh block), never 0. Entry marks, the demodulator mode and the unit factors' choice are not read:
// a value with a unit takes the unit of its size. A channel's differential flag follows an input
// source of 0 or 1, its gain flag a source of 2 or 3; the other flag stays.
void read_input_settings(parameter_block &p, const QString &line);
void read_reference_settings(parameter_block &p, const QString &line);
void read_sineout_settings(parameter_block &p, const QString &line);
void read_output_settings(parameter_block &p, const QString &line);
void read_demodulator_settings(parameter_block &p, const QString &line);

} // namespace qk5140d

#endif
