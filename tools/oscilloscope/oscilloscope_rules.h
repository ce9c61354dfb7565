#ifndef OSCILLOSCOPE_RULES_H
#define OSCILLOSCOPE_RULES_H

// Pure rules of the Oscilloscope window: its run state, what each model family shows and samples
// at, the sampling commands, the trigger level and search, the drawn trace and its automatic
// axis ranges, the cursors' start points. No widget is touched here.

#include <qcustomplot.h>

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace oscilloscope {

// The run state: blocks are drawn and measured while running; a single shot takes the next
// block and then stops.
enum run_state : int { running = 0, single_armed = 1, stopped = 2 };

enum class run_event {
    run_pressed,      // Run_Button: stops a running or armed scope, starts a stopped one
    single_pressed,   // Single_Button: arms the single shot from any state
    block_finished,   // a block was handed over: an armed single shot stops
};

run_state next_run_state(run_state state, run_event event);

// The same state as the shared run/single icons count it (0 stopped, 1 running, 2 single).
int chart_tools_run_state(run_state state);

// What a model family shows of the paired rate and length lists, and its base sample spacing.
struct family_settings
{
    bool lockin_60m_lists;   // Sample_Rate_Value_60M, Sample_Length_Value_ComboBox_60m
    bool pxie_lists;         // Sample_Rate_Value_pxie, Sample_Length_Value_ComboBox_pxie
    double sample_period;    // seconds between two samples at sample interval 1
    int longest_length;      // the longest length shown: its lists' first entry
};

// By the low byte of the instrument type: the QK6140, QK6150 and QK6151 (5 to 7) sample every
// 4 ns, the PXIe lock-ins (8 to 10) every 250 ns, each showing its own lists; any other type
// shows both families' lists at 4 ns. The periods are single-precision values widened. A PXIe
// block holds at most 32768 samples, twice its longest length of 8192.
family_settings family_settings_of(int instrument_type);

constexpr int default_sample_interval = 2;
constexpr int default_sample_length = 4096;

// ---- Sampling commands ---------------------------------------------------------------------

constexpr int shortest_sample_length = 4096;

// The lists' lengths, the rate lists' decimation F and the "INTV" command are foundation's
// function_sampling.

// The samples asked of the instrument for a shown length L: L plus the largest multiple of 4096
// not above L (twice L for the lengths of the lists).
int requested_sample_count(int sample_length);
// A typed length: a whole number held to 4096 .. `longest` (the family's longest_length); nothing
// for other text.
std::optional<int> typed_sample_length(const QString &text, int longest);

QString sample_length_command(int sample_length);   // "SPLL" + the requested count
// With the "INTV" command, joined by ";": "SPLL8192;INTV1" with the defaults.
QString sample_configure_command(int sample_length, int sample_interval);

// ---- Trigger level -------------------------------------------------------------------------

// A level as the window keeps and shows it: the number in its unit (1 V or 1 mV).
struct trigger_level
{
    float level;
    float unit;          // 1.0 or 0.001
    QString unit_text;   // "V" or "mV"
};

// `typed` (0 for text that does not read as a finite number) in volts by `unit`, held to
// +-10 V; below 1 V in mV, and a negative level closer to 0 than 1 mV becomes -1 mV.
trigger_level normalise_trigger_level(float typed, float unit);
// The edit's text of a level: three decimals.
QString trigger_level_text(float level);

// ---- Trigger search and the drawn trace -----------------------------------------------------

// The first and last 6 samples of a block are never shown or measured.
constexpr int block_margin = 6;

struct trigger_settings
{
    int sample_length;   // L, samples shown
    int edge;            // 0 rising, any other falling
    float level;
    float unit;
};

// The offset from `first` of the sample after the first confirmed crossing of the level, sought
// in the half-window after the centre of the n usable samples from `first` and then in the one
// before it; -1 when there is none, or the block has no room beyond L samples. A rising crossing
// (v[i] < T <= v[i+1]) is confirmed by v[i+1] <= v[i+2], a falling one (v[i] > T >= v[i+1]) by
// v[i+2] <= v[i+1].
int find_trigger_index(const QVector<double> &samples, int first, int n, const trigger_settings &settings);

// {-(L div 2), L div 2}: the first and last key of a trace of L samples, in samples.
QVector<int> x_span_for_length(int sample_length);

struct trace
{
    QVector<double> keys;     // seconds, ascending
    QVector<double> values;   // volts
    QVector<int> x_span;
};

// The L samples of a block shown around its trigger: the sample after the crossing at key 0,
// keys (x span[0] + j) x F x P formed without overflow. Untriggered, the trace starts at the
// first usable sample; it never reaches past the usable samples of the block.
trace trace_of_block(const QVector<double> &samples, const trigger_settings &settings, int sample_interval,
                     double sample_period);

// ---- Cursors ---------------------------------------------------------------------------------

// Where the cursors stand first, by chart_cursor_number, from the key axis range [k0, k1]: the
// time cursors at k0 / 2 and k1 / 2, the voltage cursors at 0.5 V and -0.5 V (the coordinate a
// cursor does not use: 1 for the time cursors, k0 for the voltage cursors).
std::array<QPointF, 4> cursor_start_points(const QCPRange &key_range);

// ---- Measurement monitors --------------------------------------------------------------------

// The head of the monitor list sits here, so the first monitor lands at (15, 10).
constexpr int monitor_head_x = -205;
constexpr int monitor_head_y = 10;

// Where a monitor goes after the one at `previous` in an area `available_width` wide (the
// scroll area's width + 2): beside it, 220 to the right, or at the start of a new row 35 below
// when a further monitor would not fit.
QPoint next_monitor_position(QPoint previous, int available_width);

// The New button after the last monitor at `last`: beside it, or at the start of the next row,
// where the area then needs `needed_height` (never lowered by the window).
struct new_button_place
{
    QPoint position;
    std::optional<int> needed_height;
};
new_button_place new_button_place_after(QPoint last, int available_width);

// Maximum, minimum and mean of the n usable samples from `first`, in single precision as the
// monitors show them (the sum adds each sample in double precision and keeps the result in single).
struct block_statistics
{
    float maximum;
    float minimum;
    float mean;
};
block_statistics statistics_of_block(const QVector<double> &samples, int first, int n);

// Frequency, period and pulse width of the second half of the n usable samples from `first`
// (data_arithmetic's level crossings from that half's first sample), at `rate` samples a second.
struct time_measurements
{
    double frequency;     // Hz, 0 without two like crossings
    double period;        // s
    double pulse_width;   // s
};
time_measurements time_measurements_of_block(const QVector<double> &samples, int first, int n, double level,
                                             double rate);

// The monitors' texts, three decimals and the unit: "1.250 MHz" … "0.000 mHz"; times from
// " Ms" down to " ns" (0 reads "0.000 ns"); volts with a leading "-" when negative, " V" down to
// " nV", `suffix` "rms" or "pp" appended to the unit. The scaled volts are printed in single
// precision. A value that is no finite number reads "--".
QString monitor_frequency_text(double hertz);
QString monitor_time_text(double seconds);
QString monitor_voltage_text(float volts, const char *suffix = "");

// The title of a monitor of mode 0 … 8 ("Frequency" … "MIN"); empty for any other mode.
QString monitor_title(int mode);
// The value text of mode 0 … 8 from a block's measurements; nothing for any other mode.
std::optional<QString> monitor_value_text(int mode, const block_statistics &statistics,
                                          const time_measurements &times);

} // namespace oscilloscope

#endif
