#ifndef LOCK_IN_CHANNEL_READING_H
#define LOCK_IN_CHANNEL_READING_H

#include "strip_chart_history.h"

#include <QString>

#include <array>
#include <optional>

// One channel's reading of the QK5140 family (the QK5140, and each channel of the QK5140D): the
// 18 quantities of a ring slot of the data store, its record line and the chart classes drawn
// from it. Pure.
namespace lock_in_channel_reading {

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

// Where a channel's quantities lie in the store: channel 0 at the blocks' bases, channel c's R,
// X, Y and θ 8c blocks further, its frequency and noise c blocks further; the auxiliary inputs
// are the same for every channel.
constexpr int channel_count = 2;

// The reading of `channel` in ring slot `slot` of the store's value blocks; nothing for a null
// store, a slot outside the ring or a channel outside 0 .. 1.
std::optional<reading> read_reading(const double *value_blocks, int slot, int channel = 0);

// Record line: every quantity in exponent notation with 10 decimals, joined with ",".
QString record_line(const reading &values);

// Items of the chart class box: 0 "R Wave", 1 "X Wave", 2 "Y Wave", 3 "Xita Wave", 4 .. 7 the same
// of harmonic 1 (R, X, Y, θ), 8 .. 11 of harmonic 2, 12 "Noise_Wave", 13 "Freq_Wave",
// 14 .. 17 "Aux IN 1" .. "Aux IN 4". θ classes take -200 .. 200 "°", frequency
// 0.001 .. 102000 "Hz", auxiliary inputs -10 .. 10 "V", the others the sensitivity's range; a new
// sensitivity or input source re-ranges R, X and Y of all harmonics (the noise class takes its
// range only when it is chosen).
constexpr int chart_class_count = 18;
const chart_class_table &chart_classes();

// The frequency axis and bars end at 102 kHz.
constexpr double frequency_full_scale = 102000;

} // namespace lock_in_channel_reading

#endif
