#ifndef QK6160_SCOPE_TABLES_H
#define QK6160_SCOPE_TABLES_H

// The QK6160's scope acquisition: its sampling rate index (":SCOP:RATE", 0 .. 15) and record
// length index (":SCOP:LENG", 0 .. 3), shared by the scope and spectrum windows and the simulated
// instrument. Pure.

#include <QList>
#include <QString>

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

// The rate and length a QK6160 scope or spectrum window holds, as indices and as values; both
// windows start at 1 GS/s (index 0) and 8192 samples (index 3).
struct qk6160_scope_sampling
{
    quint16 rate_index = 0;
    double rate = 1e9;
    quint16 length_index = 3;
    int length = 8192;

    // An index in range is taken with its value; any other leaves the setting. True when the
    // setting changed.
    bool take_rate_index(int index);
    bool take_length_index(int index);
    // Both indices of a [rate index, length index] list, when qk6160_scope_acquisition_of takes it.
    bool take_configure_list(const QList<quint32> &configure_list);
    // [rate index, length index].
    QList<quint32> configure_list() const { return {rate_index, length_index}; }
};

// The ":SCOP:" command types of the rate and length (lock_in_command_tools::scope_command_create).
constexpr int qk6160_scope_rate_command = 9;
constexpr int qk6160_scope_length_command = 10;

// A setting with its read-back query, "<set form>;<query form>" (":SCOP:RATE 5;:SCOP:RATE?"); empty
// when the value may not go into a command.
QString qk6160_scope_setting_with_read_back(int command_type, const QString &value);
// The query's mnemonic as a reported command line names it (":SCOP:RATE").
QString qk6160_scope_query_mnemonic(int command_type);

#endif
