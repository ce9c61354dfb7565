#ifndef QK5230_LIVE_DATA_H
#define QK5230_LIVE_DATA_H

#include "lock_in_overload_lamps.h"
#include "page_button_looks.h"
#include "panel_style_texts.h"
#include "panel_value_texts.h"
#include "sample_interval.h"
#include "strip_chart_history.h"

#include <QString>

#include <array>
#include <optional>

// The QK5230's own rules of its live data and its display area: the quantities of a reading, the
// parameters it gives the shared sample interval, chart history and page buttons, its
// sensitivity numbering and its chart classes. No widgets.
namespace qk5230 {

// The five quantities of a reading, in the column order of the record file.
enum quantity : int
{
    x, y, r, theta, frequency,
};
constexpr int quantity_count = 5;

// A copy of one ring slot of the data store, so the slot may be overwritten afterwards.
struct reading
{
    std::array<double, quantity_count> values{};

    double operator[](quantity q) const { return values[std::size_t(q)]; }
};

// The reading in ring slot `slot` of the store's value blocks; nothing for a null store or a
// slot outside the ring.
std::optional<reading> read_reading(const double *value_blocks, int slot);

// Record row: X, Y, R, θ and f in exponent notation with 10 decimals, joined with ",".
QString record_line(const reading &values);

// Three decimals in mHz below 1 Hz, Hz below 1 kHz, kHz below 1 MHz, MHz above.
constexpr frequency_text_style frequency_text{3, false, false};
// The frequency bars are full, and the frequency axis ends, at 102 kHz.
constexpr double frequency_bar_full_scale = 102000;
// The synchronous filter is switched off above 20.2 Hz.
constexpr double sync_filter_frequency_limit = 20.2;

// The QK5230's blink of each overload lamp, kept for the program.
using ::overload_lamp;
overload_blink &overload_lamp_blink(overload_lamp lamp);

// The instrument is polled every 0.1 s, so the interval keeps one reading in `decimation`; the
// longest interval taken is a day.
constexpr sample_interval_limits sample_limits{0.1, 86400.0f};

// Sensitivity index 0 .. 26 is amplitude step 1 .. 27 (2 nV or 2 fA to 1 V or 1 uA), 27 the 10 V
// step; input sources 2 and 3 measure a current.
amplitude_scale amplitude_scale_of(quint32 sensitivity, quint32 input_source);

// Items of the chart class box: 0 "R Wave", 1 "X Wave", 2 "Y Wave" on the sensitivity's range
// (re-ranged by a new sensitivity or input source), 3 "Xita Wave" -200 .. 200 "°", 4 "Freq_Wave"
// 0.001 .. 102000 "Hz".
constexpr int chart_class_count = 5;
const chart_class_table &chart_classes();
// Unit and range the value axis takes when a class is chosen; nothing for a class outside 0 .. 4.
chart_axis_class chart_class_axis(int chart_class, quint32 sensitivity, quint32 input_source);
// ±full scale of the sensitivity and "A" on a current input, "V" otherwise.
chart_axis_class sensitivity_axis(quint32 sensitivity, quint32 input_source);
bool chart_class_follows_sensitivity(int chart_class);

// The lock-in page button row with every unchosen button 40 pixels wide.
const page_button_row &page_buttons();

} // namespace qk5230

#endif
