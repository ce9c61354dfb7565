#pragma once

#include <QString>
#include <QVector>

// A test wave the simulated instrument writes into its oscilloscope and spectrum sample blocks
// in place of the tagged ramp: a sine or a square wave of a frequency, amplitude and offset,
// sampled at the model's base rate divided by the sample spacing. The codes are those the
// console's decoder turns back into the wave's volts, with the block's scale factors.
struct sim_test_wave
{
    enum class shape { none, sine, square };

    shape form = shape::none;
    double frequency = 0;   // Hz
    double amplitude = 0;   // V, peak; a square wave sits at offset + amplitude, then offset - amplitude
    double offset = 0;      // V

    bool active() const { return form != shape::none; }
};

// "SHAPE:FREQUENCY:AMPLITUDE[:OFFSET]", SHAPE "sine" or "square", the numbers in Hz and V
// ("square:1250000:0.5:0.5" is a 1.25 MHz wave between 0 and 1 V); "none" for no wave. False
// for other text, a frequency that is not above 0 or numbers that are not finite.
bool parse_sim_test_wave(const QString &text, sim_test_wave *wave);

// Samples a second at sample spacing 1: 250 MHz for the QK6140, QK6150 and QK6151, 4 MHz for
// the PXIe lock-ins; 0 for a model without sample blocks.
double sim_base_sample_rate(int instrument_type);

// The wave's value at base sample `index` (time index / base rate).
double sim_test_wave_value(const sim_test_wave &wave, double base_rate, qint64 index);

// A block's codes and scale factors for the wave: sample i lies at base sample
// first_index + i x spacing. The scale factors give 1 V a whole code (4096 for the 14-bit
// samples, 2^21 for the 24-bit ones); volts beyond the codes' range are held at its ends.
struct sim_wave_block
{
    QVector<quint32> codes;
    double scale_factor_1;
    double scale_factor_2;
};
sim_wave_block sim_test_wave_block(int instrument_type, const sim_test_wave &wave, int sample_count, int spacing,
                                   qint64 first_index);
