#ifndef UNIT_FORMAT_H
#define UNIT_FORMAT_H

#include <QString>

#include <cstddef>

// Pure text rules for values with engineering units. Every function here is reentrant: the
// windows call them from the GUI thread and from their data entries on the display thread.

// What a value text shows in place of a number its field cannot hold: a NaN, an infinity or a
// value beyond the text's range (hostile replies such as 1.7976931348623157e308). A label or lamp
// of a measured state also shows it until the first reading that carries the state.
constexpr char no_value_text[] = "--";

// Scale of the first unit that occurs in `text` (case-sensitive, tested in a fixed order:
// "mHz" "kHz" "MHz" "Hz" "uVrms" "mVrms" "Vrms" "uV" "mV" "V" "us" "ms" "ks" "s"); 0 when none.
double unit_text_to_scale(const QString &text);

// Readouts: "-" for a negative value, the magnitude in the largest unit it reaches, three
// decimals, a blank and the unit. No carry: 0.9999996 V gives "1000.000 mV".
QString format_voltage_text(double volts);      // nV .. kV
QString format_time_text(double seconds);       // ns .. ks
QString format_frequency_text(double hertz);    // uHz .. MHz
QString format_dbm_text(double dbm);            // ndBm .. kdBm

// One rung of a unit ladder: the unit's multiplier and its text (with any blank before it).
struct unit_rung
{
    double multiplier;
    const char *unit;
};
// Whether a shown number that would print as 1000.000 goes up a rung: never, or when the number
// plus half the last decimal (0.0005) exceeds 1000 (never past the last rung).
enum class ladder_carry { none, above_1000 };
// "-" for a negative value, then its magnitude in the largest rung of `ladder` (smallest first)
// that it reaches, the smallest one below that (also for NaN), with three decimals and the rung's
// text.
QString ladder_value_text(double value, const unit_rung *ladder, std::size_t rungs, ladder_carry carry);
template <std::size_t n>
QString ladder_value_text(double value, const unit_rung (&ladder)[n], ladder_carry carry = ladder_carry::none)
{
    return ladder_value_text(value, ladder, n, carry);
}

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

// The unit ladders of the panels that keep a value as a number and the multiplier of its unit
// (number x multiplier = the quantity in s, Hz or V).
enum class unit_ladder_kind
{
    time_constant,   // us, ms, s, ks
    frequency,       // mHz, Hz, kHz, MHz
    amplitude,       // uV, mV, V
    signed_voltage,  // mV, V
};
struct value_in_unit
{
    double number;
    double multiplier;
    QString unit;
};
// The largest unit of the ladder that the value (or its magnitude) reaches, the smallest one
// below that (also for NaN). With `carry` a number that would print as 1000 with `decimals`
// decimals (1000.000 by default) becomes 1 of the next unit.
value_in_unit value_in_unit_of(double value, unit_ladder_kind ladder, bool by_magnitude, bool carry,
                               int decimals = 3);
// The unit text of one of the ladder's multipliers (exactly); empty for any other number.
QString unit_text_of(double multiplier, unit_ladder_kind ladder);

// Sign, number with three decimals, a blank, an SI prefix (f .. M, with carry) and `unit`:
// -0.0025 with "V" gives "-2.500 mV"; 1000 without unit gives "1.000 k".
QString si_prefixed_text(double value, const QString &unit);
// A measured value or chart reading so: no_value_text for NaN or an infinity (an empty graph has
// no value).
QString si_prefixed_reading(double value, const QString &unit);

// Numeric monitor texts. A multiplier is the value of an SI prefix, 1e-15 (f) .. 1e6 (M). A value
// that is no finite number reads no_value_text.

// Multiplier of the largest prefix that |value| reaches, 1e-15 below that (also for NaN). Values
// of 1e9 and more stay in mega.
double si_prefix_multiplier(double value);
// " f", " p", " n", " u", " m", " " (no prefix), " k" or " M" for a multiplier of that ladder;
// " f" for 0 and " " for any other number.
QString si_prefix_suffix(double multiplier);

enum class value_text_mode
{
    plain,     // two decimals, a blank and the unit: "+45.00 °"
    prefixed,  // 4, 3 or 2 decimals and the prefix with the unit: "+12.346 mV"
};

// Sign ("+" for values >= 0, also 0), then |value| / multiplier. Prefixed: 4 decimals up to 10,
// 2 above 100, 3 between, no carry ("+500.00 mV", "+2.0000 V", "+0.0000 fV").
QString monitor_value_text(double value, double multiplier, value_text_mode mode,
                           const QString &unit);

// value / multiplier, nudged up by 1e-5 below 10, 1e-4 below 100, 0.001 otherwise; a number
// that then reaches 1000 is carried as 1 into the next prefix, but never past mega. 4 decimals
// below 10, 2 from 100, 3 between, then the prefix and "Hz": 1.2345e4 reads "12.345 kHz",
// 999.9999 reads "1.0000 kHz". No sign handling.
QString monitor_frequency_text(double hertz, double multiplier);

struct range_end_texts
{
    QString lower;
    QString upper;
};

// Scale ends of a monitor. Plain: -range and +range with two decimals, a blank and the unit
// ("-10.00 V"). Prefixed: range is a multiplier and the ends read "-999.00" and "+999.00" with
// its prefix and the unit ("-999.00 mV"); the unit "NULL" gives two empty texts.
range_end_texts monitor_range_texts(double range, value_text_mode mode, const QString &unit);

// Frequency scale end: three decimals in " nHz" .. " MHz" by size; 0 reads "0.000 fHz".
QString monitor_frequency_scale_text(double hertz);

// Phase limited to -180 .. +180, two decimals, "+" for values >= 0 ("+45.00", "-12.50").
QString phase_readback_text(float degrees);
// Channel output offset: "+" and two decimals for values >= 0, no limit.
QString output_offset_text(float value);
// Channel output expand: three decimals, no sign for positive values.
QString output_expand_text(float value);
// Harmonic number in decimal.
QString harmonic_readback_text(quint16 harmonic);

// Value field texts, clamped to what the field can show (the setting keeps its value):
QString percent_field_text(double percent);            // 0 .. 100, three decimals
QString step_time_field_text(qint64 milliseconds);     // 1 .. 100000
QString offset_field_text(float percent);              // -100 .. 100, two decimals
QString expand_field_text(qint64 expand);              // 1 .. 256
QString demodulator_integer_field_text(qint64 value);  // 1 .. 65535: harmonics, equation constants
QString constant_field_text(float value);              // -10 .. 10, three decimals: equation constants

#endif
