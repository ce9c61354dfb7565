#ifndef QK5140_LIVE_DATA_H
#define QK5140_LIVE_DATA_H

#include "lock_in_channel_reading.h"
#include "lock_in_overload_lamps.h"
#include "panel_style_texts.h"
#include "panel_value_texts.h"
#include "sample_interval.h"
#include "strip_chart_history.h"

#include <QString>

#include <array>
#include <optional>

// The QK5140's own rules of its live data: one reading taken from the data store and its record
// line, the parameters it gives the shared sample interval, panel texts and chart history, its
// sensitivity numbering, its chart classes and its two overload lamps. No widgets; the window
// applies the results on the GUI thread.
namespace qk5140 {

// ---- One reading -------------------------------------------------------------------------------

// The QK5140's reading is one channel of the family's (shared/lock_in_channel_reading.h): the 18
// quantities in record column order, `read_reading` and `record_line`.
using namespace lock_in_channel_reading;

// ---- Sample interval ---------------------------------------------------------------------------

// The instrument is polled every 0.1 s, so the interval keeps one reading in `decimation`; the
// longest interval taken is a day.
constexpr sample_interval_limits sample_limits{0.1, 86400.0f};

// ---- Texts, bars and the synchronous filter ------------------------------------------------------

// Three decimals in mHz below 1 Hz, Hz below 1 kHz, kHz below 1 MHz, MHz above; the unit is
// chosen before rounding, so 999.9996 reads "1000.000 Hz".
constexpr frequency_text_style frequency_text{3, false, false};
// The frequency bars are full at 102 kHz.
constexpr double frequency_bar_full_scale = frequency_full_scale;
// The synchronous filter is switched off above 200 Hz.
constexpr double sync_filter_frequency_limit = 200.0;

// Sensitivity index 1 .. 28 is amplitude step 0 .. 27 (1 nV or 1 fA to 1 V or 1 uA); 29 is the
// 10 V step of the auxiliary inputs. Other indexes have no step with a full scale.
amplitude_scale amplitude_scale_of(quint32 sensitivity, quint32 input_source);

// ---- Chart -------------------------------------------------------------------------------------

// The chart classes are the family's (`chart_classes()`, shared/lock_in_channel_reading.h).

// Unit and range the value axis takes when a class is chosen; nothing for a class outside
// 0 .. 17.
chart_axis_class chart_class_axis(int chart_class, quint32 sensitivity, quint32 input_source);
// ±full scale of the sensitivity (no range for an index without one) and "A" on a current
// input, "V" otherwise.
chart_axis_class sensitivity_axis(quint32 sensitivity, quint32 input_source);
bool chart_class_follows_sensitivity(int chart_class);

// ---- Status lamps ------------------------------------------------------------------------------

// The QK5140's blink of each overload lamp, kept for the program.
using ::overload_lamp;
overload_blink &overload_lamp_blink(overload_lamp lamp);

} // namespace qk5140

#endif
