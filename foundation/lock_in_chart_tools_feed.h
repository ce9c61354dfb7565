#ifndef LOCK_IN_CHART_TOOLS_FEED_H
#define LOCK_IN_CHART_TOOLS_FEED_H

#include <QMap>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

// Records and pure rules of the chart data feed (the feed members of lock_in_chart_tools).

// One sample per wave class code, as a data entry hands it to the strip-chart feed. A value
// type: the display thread gives the GUI thread its own copy.
using chart_sample_map = QMap<quint32, double>;

constexpr int chart_sample_slot_count = 97;
constexpr int chart_key_slot = 96;               // the sample keys
constexpr quint32 chart_key_wave_class = 99;     // the code that stores into the key slot
constexpr double chart_strip_window = 1000;      // keys a strip chart shows
constexpr double chart_strip_restart_key = 1e7;  // a strip chart starts empty again at this key

// The last samples of every wave class of a strip chart, kept by the window so that the chart
// can show another class's history at once. Slot 96 holds the keys; slots 84-87 stay unused.
struct chart_sample_store
{
    std::array<QVector<double>, chart_sample_slot_count> sample_slots;
};

// Slot of a wave class code: 0-7 -> 0-7, 8-15 -> 16-23, 16-23 -> 32-39, 24-31 -> 48-55,
// 32-47 -> 64-79, 48-51 -> 80-83, 52 -> 80, 53 -> 81, 54 -> 88, 55 -> 92, 56 -> 94,
// 57 + 4k + m (k 0-7, m 0-3) -> 8 + k + 16m, 89 -> 65, 90 -> 73, 91 -> 89, 92 -> 93, 93 -> 95,
// 94 -> 81, 95 -> 88, 96 -> 89, 97 -> 90, 98 -> 91, 99 -> 96 (the keys); none from 100 on.
std::optional<int> chart_sample_slot(quint32 wave_class);

// The largest, then the smallest finite sample; empty when there is none (an empty vector, or
// only NaN and infinities), so that nothing is fitted to it.
QVector<double> sample_max_min(const QVector<double> &samples);

// Range that fits an axis to extremes: `share` (20 %) of the span added on both sides, of the
// maximum when the span is zero. The bounds may come out reversed (flat negative data); the
// axis orders them, and ignores a range of zero width (flat data at zero).
struct chart_fit_bounds
{
    double lower;
    double upper;
};
chart_fit_bounds fitted_axis_bounds(double max, double min, double share = 0.2);

#endif
