#ifndef SWEEPER_COMMANDS_H
#define SWEEPER_COMMANDS_H

// The sweeper's command texts per sweep kind and model, the filter commands and queries with the
// answers each query is kept for, and the automatic bandwidth choice. Reentrant.

#include "sweeper_rules.h"

#include <QString>

#include <optional>

namespace sweeper {

// The text a sweep starts with on the kind ("FMOD1", "SWVT0", "DMOD5,1", ...); empty for the
// kinds without one.
QString mode_command(int kind, int instrument_type);
// The setting of the swept value ("FREQ2000.000000", "FREQD1,2000.000000", "SLVLD2,0.500000");
// empty for the kinds without one.
QString set_command(int kind, const QString &value, int instrument_type);
// The value text of a sweep's start: six significant digits on kind 6, six decimals elsewhere.
QString start_value_text(int kind, double value);
QString step_value_text(double value);
// The text a sweep starts with: mode command, set command of the start and "FREQ?".
QString start_command(int kind, double start, int instrument_type);
// The push code a step of the kind sends with its value; none for the noise and auxiliary kinds.
std::optional<quint8> parameter_code_of_kind(int kind);

// What an answer to one of the sweeper's queries sets: the time constant, slope and sync of
// channel A (odd) or B (even), the output limits of both channels.
enum reply_kind : int {
    reply_time_constant_a = 1,
    reply_time_constant_b = 2,
    reply_slope_a = 3,
    reply_slope_b = 4,
    reply_sync_a = 5,
    reply_sync_b = 6,
    reply_level_min_a = 7,
    reply_level_min_b = 8,
    reply_level_max_a = 9,
    reply_level_max_b = 10,
};
sweep_channel channel_of_reply(int kind);
// The push code a filter answer is passed on with (17..22); none for the limits.
std::optional<quint8> filter_code_of_reply(int kind);

// A query as it goes out: "OFLT?" is {"OFLT", ""}, "OFLTD?1" {"OFLTD", "1"}.
struct query_name
{
    QString mnemonic;
    QString argument;
};
enum class filter_kind { time_constant, slope };
// The filter setting of a channel and the query that reads it back.
query_name filter_query(filter_kind kind, sweep_channel channel, int instrument_type);
int filter_reply_kind(filter_kind kind, sweep_channel channel);
// The sync filter setting of a channel ("SYNC1", "SYNCD2,1", "DEM0:FILT:SYNC:ENAB 1;ENAB?").
QString sync_command(sweep_channel channel, const QString &value, int instrument_type);
// The sweeper's own sync query of a channel; none on the QK6160.
std::optional<query_name> sync_query(sweep_channel channel, int instrument_type);
// The QK6160's output limit queries, upper then lower, with the answers they are kept for.
struct limit_query
{
    query_name query;
    int reply;
};
const std::array<limit_query, 4> &output_limit_queries();

// The automatic time constant for a reference frequency x: seconds (10 / x, six decimals) on the
// PXIe models and the QK6160; else the first list index whose time constant reaches 10 / x
// (60M) or 3.2 / x (the others, the QK5140 counting from 1), held to the list. Empty for an x
// that is not finite and positive.
QString automatic_time_constant_text(double x, int instrument_type);
// The automatic step time in seconds for kind `kind` at x with the sweep's time constant tau.
double automatic_step_time(int kind, double x, double tau, int instrument_type);

} // namespace sweeper

#endif
