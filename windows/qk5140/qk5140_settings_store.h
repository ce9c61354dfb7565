#ifndef QK5140_SETTINGS_STORE_H
#define QK5140_SETTINGS_STORE_H

#include "lock_in_section_records.h"
#include "qk5140_parameters.h"
#include "setting_limits.h"

#include <QString>
#include <QStringList>

// The QK5140 window's settings file "QK5140.ini": its five parameter records as the five
// section texts of the QK5140 key list, and back. Pure record logic; the window refreshes its
// widgets from the records afterwards. GUI thread only (the file's directory is looked up there).
namespace qk5140 {

// Item counts of the window's lists. A value read from the file or sent from a list is a valid
// index (or index + 1 where noted) only below these counts.
namespace list_size {
constexpr int input_source = 4;      // "A(Single-Ended)" .. "I_10M"
constexpr int grounding = 2;         // "Float", "Ground"
constexpr int coupling = 2;          // "AC", "DC"
constexpr int time_constant = 18;    // "10us" .. "3000s"; OFLT is index + 1
constexpr int filter_slope = 4;      // "6 dB/oct" .. "24 dB/oct"
constexpr int sync_filter = 2;       // "OFF", "ON"
constexpr int sensitivity = 28;      // "1nV" .. "1V" (or "1fA" .. "1uA"); SENS is index + 1
constexpr int reserve = 3;           // "Low Reserve" .. "High Reserve"
constexpr int notch = 4;             // "None" .. "2xLine"
constexpr int reference_source = 3;  // "External", "Internal", "Sweep"
constexpr int trigger_mode = 3;      // "TTL Rising Edge", "TTL Falling Edge", "Sine"
constexpr int sweep_type = 2;        // "Linear", "Log"
constexpr int run_mode = 3;          // "Stop", "Single", "Loop" (frequency and sine-out sweeps)
constexpr int sineout_type = 3;      // "Fix", "Sweep Linear", "Sweep Log"
constexpr int output_channel = 2;    // "CH1", "CH2"
constexpr int output_source = 17;    // "R" .. "E4"
constexpr int offset_source = 10;    // "R" .. "Noise"
constexpr int output_speed = 2;      // "Slow", "Fast"
constexpr int equation_channel = 4;  // "CH1" .. "CH4"
constexpr int equation_operand = 20; // "R" .. "C2"
} // namespace list_size

// Limits of the typed values: what the reader refuses, no typed entry sends and no answer or
// pushed value stores or shows.
namespace limits {
// Frequencies in hertz, sine amplitudes in volts rms and harmonic numbers, as every panel keeps
// them.
constexpr setting_limits frequency = panel_limits::frequency;
constexpr setting_limits sine_amplitude = panel_limits::sine_amplitude;
constexpr setting_limits harmonic = panel_limits::harmonic;
} // namespace limits

// The window's five records, in section order.
using settings_records =
    lock_in_section_records<qk5140_prime_amplifier_parameters, qk5140_frequency_parameters, qk5140_sineout_parameters,
                            qk5140_channel_out_parameters, qk5140_demodulator_parameters>;

// Full name of the settings file (SettingsFile's settings directory).
QString settings_file_path();

// Writes the five sections into the settings file; the file's other groups stay as they are.
// A failed write is logged by SettingsFile.
void save_settings(const settings_records &records);
// Reads the five sections from the settings file into the records referred to. Without a file
// the records stay as they are.
void load_settings(settings_records records);

// The section texts, in section order: values joined with ",". Frequencies are written in
// hertz with three decimals, amplitudes in volts with six.
QString build_prime_amplifier_settings_text(const qk5140_prime_amplifier_parameters &p);
QString build_frequency_settings_text(const qk5140_frequency_parameters &p);
QString build_sineout_settings_text(const qk5140_sineout_parameters &p);
QString build_channel_out_settings_text(const qk5140_channel_out_parameters &p);
QString build_demodulator_settings_text(const qk5140_demodulator_parameters &p);
QStringList build_settings_texts(const settings_records &records);

// Reading a section text into its record. A text with fewer values than the section holds is
// not read at all (the record keeps what it has). Otherwise every value is taken on its own:
// one that is not a number of its kind, not finite, or outside its list gives that setting's
// default (that of a fresh record), never 0, and never moves another value.
// The prime amplifier's `differential_input` (source 0 or 1) or `current_gain_high` (source 2
// or 3) follows the input source read; the other flag stays.
void apply_prime_amplifier_settings(qk5140_prime_amplifier_parameters &p, const QString &text);
void apply_frequency_settings(qk5140_frequency_parameters &p, const QString &text);
void apply_sineout_settings(qk5140_sineout_parameters &p, const QString &text);
void apply_channel_out_settings(qk5140_channel_out_parameters &p, const QString &text);
void apply_demodulator_settings(qk5140_demodulator_parameters &p, const QString &text);
// The texts in section order; sections missing from the list are not read.
void apply_settings_texts(settings_records records, const QStringList &texts);

// Number texts of the settings file and the configuration lines: the shortest form with six
// significant digits. Frequencies and amplitudes are foundation's `hertz_text` and `volts_text`.
QString general_text(float value);

} // namespace qk5140

#endif
