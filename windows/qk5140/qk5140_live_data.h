#ifndef QK5140_LIVE_DATA_H
#define QK5140_LIVE_DATA_H

#include "lock_in_chart_tools.h"
#include "numeric_monitor_rules.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// Rules of the QK5140 window's live data: one reading taken from the data store, its thinning by
// the sample interval, the texts and bars of the numeric panels, the record line, the chart
// history with the value axis of each chart class, the overload lamps and the synchronous
// filter's switch-off. No widgets; the window applies the results on the GUI thread.
namespace qk5140 {

// ---- One reading -------------------------------------------------------------------------------

// The 18 quantities of a reading, in the column order of the record file.
enum quantity : int
{
    x, y, r, theta, frequency, noise,
    x_h1, y_h1, r_h1, theta_h1,
    x_h2, y_h2, r_h2, theta_h2,
    adc1, adc2, adc3, adc4,
};
constexpr int quantity_count = 18;

// A copy of one ring slot of the data store, so the slot may be overwritten afterwards.
struct reading
{
    std::array<double, quantity_count> values{};

    double operator[](quantity q) const { return values[std::size_t(q)]; }
};

// The reading in ring slot `slot` of the store's value blocks; nothing for a null store or a
// slot outside the ring.
std::optional<reading> read_reading(const double *value_blocks, int slot);

// Record line: every quantity in exponent notation with 10 decimals, joined with ",".
QString record_line(const reading &values);

// ---- Sample interval ---------------------------------------------------------------------------

// The instrument is polled every 0.1 s, so the interval keeps one reading in `decimation`.
constexpr double poll_period_seconds = 0.1;
// Longest interval taken: one reading a day. Longer texts are held to it.
constexpr float longest_sample_interval = 86400.0f;

struct sample_interval
{
    float seconds = 0.1f;
    qint32 decimation = 1;                  // always 1 or more
    QString text = QStringLiteral("0.100");  // for the field: three decimals
};

// The operator's text as an interval. A text that is no finite number, or below 0.1 s, gives
// 0.1 s; above the longest interval it is held there. Held in single precision, as the
// decimation follows from it: "0.7" keeps one reading in 6, "2.5" one in 25.
sample_interval parse_sample_interval(const QString &text);

// Keeps one reading in `decimation`; the first reading after a restart of the count is kept only
// `decimation` readings later, the very first one at once.
class sample_countdown
{
public:
    void restart(qint32 decimation);   // values below 1 count as 1
    bool keep_reading();               // counts one reading; true when it is kept

private:
    qint32 decimation = 1;
    qint32 remaining = 1;
};

// ---- Numeric panel texts and bars --------------------------------------------------------------

// Input sources 2 and 3 measure a current (amperes), every other one a voltage.
bool is_current_input(quint32 input_source);

// Full scale of sensitivity index `sensitivity`: 1 .. 28 are the 1-2-5 steps from 1 nV (1 fA on
// a current input) to 1 V (1 uA); 29 is the 10 V range of the auxiliary inputs. Nothing for
// other indexes.
std::optional<double> sensitivity_full_scale(quint32 sensitivity, quint32 input_source);

// The auxiliary (ADC) inputs are shown with this sensitivity index.
constexpr quint32 adc_sensitivity = 29;

// Sign, the value in the unit and with the decimals of the sensitivity's group, and the unit:
// "+3.2000 pA". A value that would print at or above the group's limit shows the clamp
// ("-9.9999 uV"); NaN shows "+" and the clamp. Other sensitivities give the sign alone.
QString scaled_value_text(double value, quint32 sensitivity, quint32 input_source);
// Sign, magnitude with two decimals and "°": "-179.90°".
QString angle_value_text(double degrees);
// Three decimals in mHz below 1 Hz, Hz below 1 kHz, kHz below 1 MHz, MHz above; the unit is
// chosen before rounding, so 999.9996 reads "1000.000 Hz".
QString frequency_value_text(double hertz);

// Panel bars: bar_a is the left bar, bar_b the right one; the bar not drawn gets
// collapsed_level_bar. Negative values grow leftwards from x 125, others rightwards, 120 pixels
// at full scale and never more. NaN draws nothing; infinities draw a full bar.
level_bar_rects value_bars(double value, quint32 sensitivity, quint32 input_source);
level_bar_rects angle_bars(double degrees);
// Fills from the left over both bars, full at 102 kHz.
level_bar_rects frequency_bars(double hertz);

// ---- Chart -------------------------------------------------------------------------------------

// Items of the chart class box: 0 "R Wave", 1 "X Wave", 2 "Y Wave", 3 "Xita Wave", 4 .. 7 the same
// of harmonic 1 (R, X, Y, θ), 8 .. 11 of harmonic 2, 12 "Noise_Wave", 13 "Freq_Wave",
// 14 .. 17 "Aux IN 1" .. "Aux IN 4".
constexpr int chart_class_count = 18;

// The quantity a chart class draws; nothing outside 0 .. 17.
std::optional<quantity> chart_class_quantity(int chart_class);

// Unit and range the value axis takes when a class is chosen: θ classes -200 .. 200 "°",
// frequency 0.001 .. 102000 "Hz", auxiliary inputs -10 .. 10 "V", the others by sensitivity.
// Nothing for a class outside 0 .. 17.
chart_axis_class chart_class_axis(int chart_class, quint32 sensitivity, quint32 input_source);
// ±full scale of the sensitivity (no range for an index without one) and "A" on a current
// input, "V" otherwise.
chart_axis_class sensitivity_axis(quint32 sensitivity, quint32 input_source);
// Classes that a new sensitivity or input source re-ranges: R, X and Y of all harmonics. The
// noise class takes its range from the sensitivity only when it is chosen.
bool chart_class_follows_sensitivity(int chart_class);

// What the chart does with one kept reading.
struct chart_point
{
    bool restart = false;          // the graph starts again empty before this point
    double key = 0;
    std::optional<double> value;   // nothing for a class outside 0 .. 17
};

// The last 1000 readings of every chart class and the keys they were drawn at, so that a class
// change shows the new quantity's history at once. Keys run from 0 up by one per reading; at
// key 1e7 the history starts again empty from key 0. The graph itself is fed with
// lock_in_chart_tools::append_chart_strip_point, which keeps it in step with these keys.
class chart_history
{
public:
    // Keys count from `first_key` until the first restart (0 except in tests).
    explicit chart_history(double first_key = 0) : point_key(first_key) {}

    chart_point append(const reading &values, int chart_class);
    void clear();

    const QVector<double> &keys() const { return key_series; }
    // The stored readings of a class; empty for a class outside 0 .. 17.
    const QVector<double> &values(int chart_class) const;
    double next_key() const { return point_key; }

    // The automatic vertical range for the class's stored readings: 20 % of their span added
    // on both sides (20 % of the value when they are all equal), in ascending order. Nothing
    // when there is no finite reading or the range has no width (all readings 0).
    std::optional<QCPRange> auto_zoom_range(int chart_class) const;

private:
    std::array<QVector<double>, chart_class_count> class_series;
    QVector<double> key_series;
    double point_key = 0;
};

// ---- Status lamps ------------------------------------------------------------------------------

// The two overload lamps. Each pulses on its own, and its blink level lives as long as the
// program does, so a new window goes on where the last one stopped.
enum class overload_lamp
{
    input,
    gain,
};

// Style sheet for one entry of a lasting overload, then steps that lamp's level
// (rgb(227,0,0), rgb(227,20,20), ... rgb(227,200,200), rgb(227,180,180), ...). GUI thread only.
QString next_overload_lamp_style(overload_lamp lamp);

// The synchronous filter cannot work above 200 Hz: the window switches it off (without a
// command) when a reading's reference frequency exceeds that while it is on.
constexpr double sync_filter_frequency_limit = 200.0;
bool sync_filter_switches_off(double reference_frequency, bool sync_filter_on);

} // namespace qk5140

#endif
