#ifndef QK6160_SCOPE_TABLES_H
#define QK6160_SCOPE_TABLES_H

// The QK6160's scope acquisition: its sampling rate index (":SCOP:RATE", 0 .. 15) and record
// length index (":SCOP:LENG", 0 .. 3), shared by the scope and spectrum windows and the simulated
// instrument. Pure.

#include <QList>

#include <optional>

constexpr int qk6160_scope_rate_count = 16;
constexpr int qk6160_scope_length_count = 4;

// Samples per second of a rate index: the rounded figures of the rate list (1 GS/s halved per
// step, four significant digits: index 6 is 15630000); none outside 0 .. 15.
std::optional<double> qk6160_scope_sample_rate(int index);
// Samples per record of a length index: 65536 halved per step; none outside 0 .. 3.
std::optional<int> qk6160_scope_sample_length(int index);

// The [rate index, length index] pair the scope and spectrum windows keep in step.
struct qk6160_scope_acquisition
{
    int rate_index;
    int length_index;
};
// Both indices of a pair list, when it holds exactly two entries, both in range.
std::optional<qk6160_scope_acquisition> qk6160_scope_acquisition_of(const QList<quint32> &configure_list);

#endif
