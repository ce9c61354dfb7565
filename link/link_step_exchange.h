#pragma once

#include "device_connect_window.h"
#include "paced_waits.h"
#include "timing_profile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class worker_sleeper;

// What the communication thread's set-up and poll steps share in their exchange with the
// instrument: the waits and step pacing of their processor, configuration downloads, the
// collection of reply text, and the count of each poll step's consecutive time-outs up to the
// link-loss report.
//
// Pacing counts the milliseconds the processor has spent in waits that serve events (its ticks):
// a paced step ends at least its step length after the previous paced step ended.
class link_step_exchange
{
public:
    // Longest reply text; a longer one is dropped as a time-out.
    static constexpr int reply_text_capacity = 65536;

    void sleep_ms(int ms);
    // Waits until at least ticks have passed since the last paced step ended.
    void wait_for_ticks(int ticks);
    // Milliseconds this processor has spent in waits that serve events.
    qint64 tick_count() const;

protected:
    // How a collection ended: a whole answer, a time-out, or a stop (a stop request of the
    // thread, or a link that has ended from the other side).
    enum class collection { answered, timed_out, stopped };

    // When a reply collection ends: at line_ends "\r" (or, with least_bytes above 0, at that many
    // characters), or after empty_read_limit reads in a row brought nothing, which counts as an
    // answer when quiet_is_answer (the caller then checks its fields) and as a time-out otherwise.
    struct reply_end
    {
        int line_ends = 1;
        int least_bytes = 0;
        int read_interval_ms = 10;
        int empty_read_limit = 100;
        bool quiet_is_answer = false;
        int capacity = reply_text_capacity;
    };

    // poll_step_count: the poll steps that count time-outs; timeout_limit: the profile's count of
    // consecutive time-outs that means the link is lost.
    link_step_exchange(worker_sleeper &sleeper, int poll_step_count, int link_timing::*timeout_limit);

    // A stop request, or the link ended from the other side: a step then ends at once, without
    // counting a time-out or emitting; the thread reports a lost link.
    bool stopped() const;
    // After a wait, whether the collection under way ends: stopped (as stopped() says), or
    // timed out when the link is flooded (it has dropped received bytes beyond its bound, so no
    // answer can be whole). A flooded link is then read out until it goes quiet, for at most as
    // long as a silent pass waits, so that the answers to the queries of a flood's passes do not
    // keep it flooded once the flood is over.
    std::optional<collection> cut_short();
    // Writes each line, pausing pause_ms after each, then waits final_wait_ms (when above 0); a
    // stop request ends it before the next line.
    void download_configuration(const QStringList &lines, int pause_ms, int final_wait_ms = 0);
    // Reads into text, at least once, until the end says so.
    collection collect_reply(QString &text, const reply_end &end);

    // A good pass clears the step's count and paces by step_ms (when above 0).
    void answered(int step, int step_ms);
    // Below the limit the step returns (after wait_below_limit_ms, when above 0); at the limit
    // Except is raised and caught, the link is reported lost and the step paces as after a good
    // pass.
    template <typename Except>
    void timed_out(int step, int step_ms, int wait_below_limit_ms = 0)
    {
        bool lost = false;
        try {
            if (count_timeout(step))
                throw Except{0};
        } catch (const Except &) {
            lost = true;
        }
        finish_timed_out_pass(step, lost, step_ms, wait_below_limit_ms);
    }

    worker_sleeper &sleeper;

private:
    // Counts a time-out; true when the count reaches the limit.
    bool count_timeout(int step);
    void finish_timed_out_pass(int step, bool lost, int step_ms, int wait_below_limit_ms);

    paced_waits waits;
    qint64 step_mark = 0;
    std::vector<quint16> timeout_counts;
    int link_timing::*timeout_limit;
};
