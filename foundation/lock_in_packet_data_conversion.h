#ifndef LOCK_IN_PACKET_DATA_CONVERSION_H
#define LOCK_IN_PACKET_DATA_CONVERSION_H

#include "user_data_types.h"

#include <QByteArray>
#include <QVector>

// Sample scalings, range checks, magnitude and phase on top of the byte decoders.
class lock_in_packet_data_conversion : private user_data_types
{
public:
    // Range classes: 0 signal (|v| <= 6), 1 phase (|v| <= 180), 2 frequency (v <= 1e9),
    // 3 auxiliary (|v| <= 20), others unbounded. NaN and infinities are always out of range.
    bool is_value_out_of_range(double value, int kind) const;

    double convert_14bit_sample(quint32 code) const;
    double convert_24bit_sample(quint32 code) const;
    double scale_int16_value(quint32 raw, double full_scale) const;
    double scale_int32_value(quint32 raw, double full_scale) const;

    // First 8 bytes as a big-endian double, missing bytes taken as 0.
    double array_to_double(const QByteArray &bytes) const;
    double compute_magnitude(double x, double y) const;
    double compute_phase_degrees(double x, double y) const;
    // Four low-byte-first int16 words scaled by 2^-16; missing bytes count as 0.
    QVector<double> convert_adc_range_values(const QByteArray &bytes) const;
    // The same for a whole group of 8 bytes, written into four doubles (no allocation).
    void convert_adc_range_values(const char *group, double *values) const;

protected:
    using user_data_types::bytes_to_double;
    using user_data_types::bytes_to_float;
    using user_data_types::bytes_to_int16;
    using user_data_types::bytes_to_int32;
};

#endif
