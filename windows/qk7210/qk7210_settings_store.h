#ifndef QK7210_SETTINGS_STORE_H
#define QK7210_SETTINGS_STORE_H

#include "qk7210_parameters.h"

#include <QString>

// The chopper window's settings file "QK7210.ini", group Chopper_Parameters: the reference source,
// the internal frequency in hertz and the blade's list item, as one section text "1,4.000,0".
// Pure but for the file access (GUI thread: the file's directory is looked up there).
namespace qk7210 {

// Full name of the settings file (SettingsFile's settings directory).
QString settings_file_path();

// Reference, frequency (value x unit in hertz, three decimals) and blade item, joined with ",".
QString settings_text(const chopper_parameters &p);
// The settings of a section text holding exactly three values, each at its position and within
// its limits (qk7210_setting_limits.h): the reference 0 or 1, a frequency of 0 .. 10000 Hz (kept
// in kHz from 1000 Hz up, else in Hz), the blade item 0 .. 7. A missing or bad value keeps that setting of
// `defaults`; a text of another value count keeps them all.
chopper_parameters read_settings_text(const QString &text, const chopper_parameters &defaults = {});

// The frequency's unit by its size: 1000 from 1000 Hz up, else 1.
double frequency_unit_of(double hertz);

// Writes the section; the file's other groups stay as they are. A failed write is logged by
// SettingsFile.
void save_settings(const chopper_parameters &p);
// The settings the file holds, or `defaults` when there is no file.
chopper_parameters load_settings(const chopper_parameters &defaults = {});

} // namespace qk7210

#endif
