#ifndef PXIE_LIVE_DATA_H
#define PXIE_LIVE_DATA_H

#include "entry_countdowns.h"
#include "numeric_monitor_panels.h"
#include "pxie_parameters.h"
#include "strip_chart_history.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

// Pure rules of the PXIe window's live data: what a data record holds, the chart's quantities
// and series, the chart class items, the numeric monitor kinds with their amplitude rules, and
// the pacing counters of the data entries. No widgets.
namespace pxie
{

// ---- One record of the data store ----------------------------------------------------------------

// Demodulators per channel: the base one (0) and demodulators 1 to 7.
constexpr int demodulators_per_channel = 8;
// The store's ring slots.
constexpr int ring_slot_count = 1000;

// The chart history's series: plane × 80 + (channel − 1) × 8 + d for R, X, Y, θ (planes 0 .. 3)
// of demodulator d; 320 + (channel − 1) X noise, 330 + Y noise, 340 + frequency; 350 ADC 1,
// 351 ADC 2. The keys are kept apart (series 352 of the window's history). The store's value
// blocks keep the demodulator values in the same places.
enum value_plane : int { plane_r, plane_x, plane_y, plane_theta };
constexpr int demodulator_series(int plane, int channel_index, int demodulator)
{
    return plane * 80 + channel_index * demodulators_per_channel + demodulator;
}
constexpr int value_series_count = 352;
constexpr int x_noise_series = 320;
constexpr int y_noise_series = 330;
constexpr int frequency_series = 340;
constexpr int adc1_series = 350;
constexpr int adc2_series = 351;
using record_values = std::array<double, value_series_count>;

// The values of ring slot `slot` in the store's value blocks, by series; nothing for a null store
// or a slot outside the ring.
std::optional<record_values> read_record(const double *value_blocks, int slot);

// The frequency of `channel` (1 .. 10) in ring slot `slot`; NaN for a null store, a slot outside
// the ring or another channel.
double record_frequency(const double *value_blocks, int slot, int channel);

// The history of every series (1000 records, restarting at key 1e7).
chart_class_table history_series();

// ---- Chart classes -------------------------------------------------------------------------------

// Chart quantities 0 .. 31 are 4 × d + plane (0 R, 1 X, 2 Y, 3 θ of demodulator d); 32 X noise,
// 33 Y noise, 34 frequency, 35 ADC 1, 36 ADC 2. 37 and above draw nothing.
constexpr int chart_quantity_count = 37;
constexpr int chart_classes_per_channel = 35;

constexpr bool is_phase_class(int quantity)
{
    return quantity >= 0 && quantity < 32 && quantity % 4 == 3;
}

// The history series a quantity of `channel` (1 .. 10) draws from; nothing for a quantity of 37 or
// more, a negative one or a channel outside 1 .. 10.
std::optional<int> chart_series(int quantity, int channel);

// Items of the chart class box: per channel "CH n R", "CH n X", "CH n Y", "CH n Xita", the same
// with "D1" .. "D7", "CH n X Noise", "CH n Y Noise", "CH n Frequency"; then "Aux IN 1" and
// "Aux IN 2" when `auxiliary_inputs`.
QStringList chart_class_texts(int channel_count, bool auxiliary_inputs);

// A box or tree item parted into its channel and the text after it: "CH 3 X Noise" is channel 3
// and "X Noise"; a text without "CH" is channel 1 and the whole text. A channel number that does
// not fit 16 bits reads as 0.
struct channel_item
{
    int channel = 1;
    QString suffix;
};
channel_item parse_channel_item(const QString &text);

struct chart_choice
{
    int channel = 1;
    int quantity = 0;
};
// The class an item selects; a suffix that names none is class 0.
chart_choice parse_chart_class(const QString &text);

// The fixed value axis of the phase (-200 .. 200 "°"), frequency (the window's limits, "Hz") and
// ADC (-10 .. 10 "V") classes; nothing for the classes that follow an input range.
std::optional<chart_axis_class> fixed_chart_axis(int quantity, double minimum_frequency, double maximum_frequency);

// ---- Numeric monitors ----------------------------------------------------------------------------

// Values per channel in the numeric value list: X, Y, R, θ of d = 0 .. 7, X noise, Y noise,
// frequency. The one-channel window adds ADC 1 and ADC 2 after its block.
constexpr int numeric_values_per_channel = 35;
// The list for slot `slot` of the store: `channel_count` blocks, then the ADC values when
// `auxiliary_inputs`. Empty for a null store or a slot outside the ring.
QVector<qreal> numeric_values(const double *value_blocks, int slot, int channel_count, bool auxiliary_inputs);

// Monitor kinds: 0 .. 7 R, 8 .. 15 X, 16 .. 23 Y, 24 .. 31 θ (base, demodulators 1 .. 7), 32 X
// noise, 40 Y noise, 52 frequency, 95 and 96 the ADC inputs; no_monitor_mode names none.
constexpr qint32 adc1_kind = 95;
// The monitors of the window: titles "CH n Base" .. "CH n Demod 7", "CH n Noise", "CH n " and
// "1"/"2" for the ADC; amplitudes on the range that holds each value (5 V .. 1 nV, amperes ×1e-6
// on the current input); angles with four decimals; frequencies with three, the bar full at
// `maximum_frequency`; range texts "-180°"/"+180°", "1uHz" with "1MHz", "100kHz" or "500kHz"
// (nothing else), "-5V"/"+5V" for the ADC. An amplitude scale's step is an input range index.
numeric_monitor_set numeric_monitor_kinds(double maximum_frequency);

// The monitor a tree item adds, with its channel; kind no_monitor_mode for group rows and any
// other text.
struct monitor_choice
{
    int channel = 1;
    qint32 kind = no_monitor_mode;
};
monitor_choice parse_monitor_item(const QString &text);

// The input range index 0 .. 29 whose full scale holds |value| (from 1 nV, or 1 fA on the current
// input, upwards; a value at a full scale keeps it); 0 above 5 V (5 uA), 29 for NaN.
int monitor_range_index(double value, bool current_input);
// "-500mV"/"+500mV", "-5uA"/"+5uA"; nothing outside 0 .. 29.
std::optional<range_end_texts> monitor_range_texts(int range_index, bool current_input);
// Sign, value and unit on the range holding the value, its bar and its range texts.
monitor_reading_display amplitude_monitor_reading(double value, bool current_input);

// ---- Pacing ------------------------------------------------------------------------------------

// The batch entry's counts (foundation's entry_countdowns), shared by every PXIe window of the
// program (GUI thread).
entry_countdowns &shared_entry_countdowns();

} // namespace pxie

#endif
