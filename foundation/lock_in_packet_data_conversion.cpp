/*
 * Turns raw instrument codes and byte groups into doubles: two's-complement words scaled by fixed
 * factors, 14- and 24-bit codes read as a sign bit and a ones' complement, X/Y pairs into
 * magnitude and phase, and range checks by value class. Byte groups shorter than needed are padded
 * with zeros before the inherited decoders read them. No state is kept.
 */
#include "lock_in_packet_data_conversion.h"

#include <cmath>

namespace {
constexpr double phase_scale = 57.29578399658203; // single-precision 180/pi, as the instruments use

char byte_at(const QByteArray &bytes, int i)
{
    // An index past the end gives 0, so short arrays decode as if zero-padded.
    return i < bytes.size() ? bytes.at(i) : char(0);
}
} // namespace

bool lock_in_packet_data_conversion::is_value_out_of_range(double value, int kind) const
{
    // Checked first because NaN fails every comparison below and would otherwise count as in
    // range.
    if (!std::isfinite(value))
        return true;
    switch (kind) {
    case 0: return value > 6 || value < -6;
    case 1: return value > 180 || value < -180;
    case 2: return value > 1e9;
    case 3: return value > 20 || value < -20;
    default: return false;
    }
}

double lock_in_packet_data_conversion::convert_14bit_sample(quint32 code) const
{
    if (code & 0x2000u)
        return -double(~code & 0x3FFFu) * 0.875 * std::ldexp(1.0, -13);
    return double(code & 0x3FFFu) * 0.875 * std::ldexp(1.0, -13);
}

double lock_in_packet_data_conversion::convert_24bit_sample(quint32 code) const
{
    if (code & 0x800000u)
        return -double(~code & 0xFFFFFFu) * 3.0 / 8388607.0;
    return double(code & 0xFFFFFFu) * 3.0 / 8388607.0;
}

double lock_in_packet_data_conversion::scale_int16_value(quint32 raw, double full_scale) const
{
    // Only the low 16 bits count, read as signed: 0x4000 gives full_scale and 0xC000 gives
    // -full_scale.
    return double(qint16(quint16(raw))) * std::ldexp(1.0, -14) * full_scale;
}

double lock_in_packet_data_conversion::scale_int32_value(quint32 raw, double full_scale) const
{
    return double(qint32(raw)) * std::ldexp(1.0, -24) * full_scale;
}

double lock_in_packet_data_conversion::array_to_double(const QByteArray &bytes) const
{
    char buffer[8];
    for (int i = 0; i < 8; ++i)
        buffer[i] = byte_at(bytes, i);
    return bytes_to_double(buffer, true);
}

double lock_in_packet_data_conversion::compute_magnitude(double x, double y) const
{
    return std::sqrt(x * x + y * y);
}

double lock_in_packet_data_conversion::compute_phase_degrees(double x, double y) const
{
    // atan2 lies in [-pi, pi], and the scale is a little above 180/pi, so y = 0 with x < 0 gives
    // about 180.000014, which the wrap below turns into about -179.999986.
    const double d = std::atan2(y, x) * phase_scale;
    if (d > 180)
        return d - 360;
    if (d < -180)
        return d + 360;
    return d;
}

QVector<double> lock_in_packet_data_conversion::convert_adc_range_values(const QByteArray &bytes) const
{
    char group[8];
    for (int i = 0; i < 8; ++i)
        group[i] = byte_at(bytes, i);
    QVector<double> values(4);
    convert_adc_range_values(group, values.data());
    return values;
}

void lock_in_packet_data_conversion::convert_adc_range_values(const char *group, double *values) const
{
    for (int i = 0; i < 4; ++i)
        values[i] = double(bytes_to_int16(group + 2 * i, false)) * 1.52587890625e-05;
}
