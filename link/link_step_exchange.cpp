/*
 * Implements the exchange shared by the set-up and poll steps on top of paced_waits. Each
 * collection waits, then asks cut_short whether to go on, so a stop request or a lost link ends it
 * and a flood turns it into a time-out. Time-outs are counted per poll step in timeout_counts,
 * indexed by step number. The limit is read from the active profile through the member pointer
 * given at construction.
 */
#include "link_step_exchange.h"

namespace {

const QChar line_end = QLatin1Char('\r');

} // namespace

link_step_exchange::link_step_exchange(worker_sleeper &sleeper, int poll_step_count, int link_timing::*timeout_limit)
    : sleeper(sleeper)
    , waits(sleeper)
    , timeout_counts(std::size_t(poll_step_count), 0)
    , timeout_limit(timeout_limit)
{
}

void link_step_exchange::sleep_ms(int ms)
{
    waits.sleep_ms(ms);
}

void link_step_exchange::wait_for_ticks(int ticks)
{
    waits.wait_for_ticks(step_mark, ticks);
}

qint64 link_step_exchange::tick_count() const
{
    return waits.tick_count();
}

bool link_step_exchange::stopped() const
{
    return waits.interrupted() || link_device().link_lost();
}

std::optional<link_step_exchange::collection> link_step_exchange::cut_short()
{
    if (stopped())
        return collection::stopped;
    if (!link_device().link_flooded())
        return std::nullopt;
    // A clear that finds nothing after a wait ends the flood.
    const link_timing timing = timing_profile::active().link;
    // Even when the flood clears within these reads, the collection under way still counts as
    // timed out.
    for (int read = 0; read < timing.lock_in_empty_read_limit; ++read) {
        link_device().clear_port_buffers();
        if (!link_device().link_flooded())
            break;
        sleep_ms(timing.lock_in_read_interval_ms);
        if (stopped())
            return collection::stopped;
    }
    return collection::timed_out;
}

void link_step_exchange::download_configuration(const QStringList &lines, int pause_ms, int final_wait_ms)
{
    for (const QString &line : lines) {
        if (stopped())
            return;
        link_device().write_line(line);
        sleep_ms(pause_ms);
    }
    if (final_wait_ms > 0)
        sleep_ms(final_wait_ms);
}

link_step_exchange::collection link_step_exchange::collect_reply(QString &text, const reply_end &end)
{
    int empty_reads = 0;
    for (;;) {
        sleep_ms(end.read_interval_ms);
        if (const auto cut = cut_short())
            return *cut;
        const QString received = link_device().read_text();
        if (received.isEmpty()) {
            ++empty_reads;
        } else if (text.size() + received.size() > end.capacity) {
            return collection::timed_out;
        } else {
            text += received;
            empty_reads = 0;
        }
        // least_bytes above 0 replaces the line-end count: with line_ends 2, "A\rB" is not whole
        // and "A\rB\r" is.
        const bool whole = end.least_bytes > 0 ? text.size() >= end.least_bytes : text.count(line_end) >= end.line_ends;
        if (whole)
            return collection::answered;
        // The empty-read count restarts whenever bytes arrive, so only a run of empty reads in a
        // row ends the collection.
        if (empty_reads >= end.empty_read_limit)
            return end.quiet_is_answer ? collection::answered : collection::timed_out;
    }
}

void link_step_exchange::answered(int step, int step_ms)
{
    timeout_counts[std::size_t(step)] = 0;
    if (step_ms > 0)
        wait_for_ticks(step_ms);
}

bool link_step_exchange::count_timeout(int step)
{
    // Pre-increment: with a limit of 3, the third consecutive time-out of a step returns true.
    return ++timeout_counts[std::size_t(step)] >= timing_profile::active().link.*timeout_limit;
}

void link_step_exchange::finish_timed_out_pass(int step, bool lost, int step_ms, int wait_below_limit_ms)
{
    if (lost) {
        link_device().report_link_lost(link_loss::unanswered_polls);
        // The count restarts after the loss report, so another report needs a further full run of
        // time-outs.
        timeout_counts[std::size_t(step)] = 0;
        if (step_ms > 0)
            wait_for_ticks(step_ms);
    } else if (wait_below_limit_ms > 0) {
        sleep_ms(wait_below_limit_ms);
    }
}
