#include "sim_test_wave.h"

#include "function_frames.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// The console's decoder: a 14-bit code is +-(magnitude x 0.875 / 2^13), a 24-bit one
// +-(magnitude x 3 / 8388607), each then divided by scale factor 2 and by scale factor 1.
struct code_format
{
    quint32 mask;
    quint32 largest_magnitude;
    double volts_per_code;   // before the scale factors
    double unit_code;        // the code of 1 V after them
};

code_format code_format_of(int instrument_type)
{
    if (sample_word_bytes(instrument_type) == 4)
        return {0xFFFFFFu, 0x7FFFFFu, 3.0 / 8388607.0, 2097152.0};
    return {0x3FFFu, 0x1FFFu, 0.875 * std::ldexp(1.0, -13), 4096.0};
}

quint32 code_of(double volts, const code_format &format)
{
    const double magnitude = std::min(std::round(std::abs(volts) * format.unit_code), double(format.largest_magnitude));
    const quint32 m = quint32(magnitude);
    return volts < 0 && m != 0 ? ~m & format.mask : m;
}

} // namespace

bool parse_sim_test_wave(const QString &text, sim_test_wave *wave)
{
    if (text == QLatin1String("none")) {
        *wave = sim_test_wave();
        return true;
    }
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 3 || parts.size() > 4)
        return false;
    sim_test_wave parsed;
    if (parts[0] == QLatin1String("sine"))
        parsed.form = sim_test_wave::shape::sine;
    else if (parts[0] == QLatin1String("square"))
        parsed.form = sim_test_wave::shape::square;
    else
        return false;
    double numbers[3] = {0, 0, 0};
    for (int i = 1; i < parts.size(); ++i) {
        bool number = false;
        numbers[i - 1] = parts[i].toDouble(&number);
        if (!number || !std::isfinite(numbers[i - 1]))
            return false;
    }
    if (numbers[0] <= 0)
        return false;
    parsed.frequency = numbers[0];
    parsed.amplitude = numbers[1];
    parsed.offset = numbers[2];
    *wave = parsed;
    return true;
}

double sim_base_sample_rate(int instrument_type)
{
    switch (sample_word_bytes(instrument_type)) {
    case 2:
        return 250e6;
    case 4:
        return 4e6;
    default:
        return 0;
    }
}

// The phase is taken as (index x f) mod rate, exact for whole frequencies, so a square wave's
// edges fall on the same samples in every period.
double sim_test_wave_value(const sim_test_wave &wave, double base_rate, qint64 index)
{
    if (!wave.active() || base_rate <= 0)
        return 0;
    const double phase = std::fmod(double(index) * wave.frequency, base_rate) / base_rate;
    if (wave.form == sim_test_wave::shape::square)
        return wave.offset + (phase < 0.5 ? wave.amplitude : -wave.amplitude);
    return wave.offset + wave.amplitude * std::sin(2 * pi * phase);
}

sim_wave_block sim_test_wave_block(int instrument_type, const sim_test_wave &wave, int sample_count, int spacing,
                                   qint64 first_index)
{
    const code_format format = code_format_of(instrument_type);
    const double rate = sim_base_sample_rate(instrument_type);
    sim_wave_block block;
    // Scale factor 2 is computed as the decoder computes a code's volts, so 1 V decodes exactly.
    block.scale_factor_1 = 1.0;
    block.scale_factor_2 = format.unit_code * format.volts_per_code;
    block.codes.resize(std::max(sample_count, 0));
    for (int i = 0; i < block.codes.size(); ++i)
        block.codes[i] = code_of(sim_test_wave_value(wave, rate, first_index + qint64(i) * spacing), format);
    return block;
}
