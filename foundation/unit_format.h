#ifndef UNIT_FORMAT_H
#define UNIT_FORMAT_H

#include <QString>

// Pure text rules for values with engineering units. Every function here is reentrant: the
// windows call them from the GUI thread and from their data entries on the display thread.

// Scale of the first unit that occurs in `text` (case-sensitive, tested in a fixed order:
// "mHz" "kHz" "MHz" "Hz" "uVrms" "mVrms" "Vrms" "uV" "mV" "V" "us" "ms" "ks" "s"); 0 when none.
double unit_text_to_scale(const QString &text);

// Readouts: "-" for a negative value, the magnitude in the largest unit it reaches, three
// decimals, a blank and the unit. No carry: 0.9999996 V gives "1000.000 mV".
QString format_voltage_text(double volts);      // nV .. kV
QString format_time_text(double seconds);       // ns .. ks
QString format_frequency_text(double hertz);    // uHz .. MHz
QString format_dbm_text(double dbm);            // ndBm .. kdBm

// Number and unit of a read-back panel (number edit + unit button).
struct value_unit_text
{
    QString value;
    QString unit;
};

// "us", "ms", "s" or "ks"; no carry (0.9999999 s gives "1000.000" "ms").
value_unit_text time_constant_text(float seconds);

// Sine-out amplitude or offset as given: "uV", "mV", "V", with carry into the next unit when the
// number would print as 1000.000. `peak_units` false appends "rms" to the unit.
value_unit_text amplitude_voltage_text(float volts, bool peak_units);

// Auxiliary output and added sine-out amplitude: the sign is kept apart, the magnitude is shown
// in "mV" or "V" (with carry), then the sign is put back on the number.
value_unit_text signed_voltage_text(float volts, bool peak_units);

// "mHz", "Hz", "kHz" or "MHz", with carry.
value_unit_text frequency_unit_text(double hertz);
// The label form of frequency_unit_text: "2.500 kHz".
QString frequency_label_text(double hertz);

// Sign, number with three decimals, a blank, an SI prefix (f .. M, with carry) and `unit`:
// -0.0025 with "V" gives "-2.500 mV"; 1000 without unit gives "1.000 k".
QString si_prefixed_text(double value, const QString &unit);

// Phase limited to -180 .. +180, two decimals, "+" for values >= 0 ("+45.00", "-12.50").
QString phase_readback_text(float degrees);
// Channel output offset: "+" and two decimals for values >= 0, no limit.
QString output_offset_text(float value);
// Channel output expand: three decimals, no sign for positive values.
QString output_expand_text(float value);
// Harmonic number in decimal.
QString harmonic_readback_text(quint16 harmonic);

#endif
