#ifndef QK7210_LIVE_DATA_H
#define QK7210_LIVE_DATA_H

#include "sample_interval.h"
#include "strip_chart_history.h"

#include <QString>

#include <optional>

// The chopper's own rules of its live data: the measured frequency taken from the data store, the
// digits and the bar it shows, how often they follow, the chart's one class and the record row.
// No widgets; the window applies the results on the GUI thread.
namespace qk7210 {

// The measured chopping frequency (hertz) of ring slot `slot`; nothing for a null store or a slot
// outside the ring.
std::optional<double> read_measured_frequency(const double *value_blocks, int slot);

// The chopper is polled every 0.1 s, so the interval keeps one entry in `decimation`; the longest
// interval taken is a day.
constexpr sample_interval_limits sample_limits{0.1, 86400.0f};

// The digits: " Hz" below 1000 Hz, else " kHz", three decimals. A frequency that is no finite
// number, or whose number would need more than four digits before the point, shows "--" and no
// unit (the unit shown stays).
struct frequency_digits
{
    QString value;
    QString unit;
};
frequency_digits frequency_digits_of(double hertz);

// The bar against the blade's full scale: p = f / full scale x 100, held to 0 .. 100; its value p
// truncated, its text p with two decimals and "%". No finite share: empty, "--".
struct frequency_bar
{
    int value;
    QString text;
};
frequency_bar frequency_bar_of(double hertz, double full_scale);

// The digits and the bar follow every fourth entry: `cycle` counts 0 .. 3 and is due at 3.
bool frequency_display_due(quint8 &cycle);

// The chart's one class, the measured frequency: equal readings take 0.2 Hz either side in the
// automatic range.
const chart_class_table &chart_classes();

// One record row: the frequency in exponent notation with 10 decimals.
QString record_row(double hertz);
// Rows go to the file 100 at a time; stopping writes the rest.
constexpr int record_block_rows = 100;

} // namespace qk7210

#endif
