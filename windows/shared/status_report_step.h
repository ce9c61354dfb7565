#ifndef STATUS_REPORT_STEP_H
#define STATUS_REPORT_STEP_H

#include "setting_limits.h"
#include "status_report_filter.h"

#include <functional>
#include <initializer_list>

class QComboBox;

// The step a lock-in window's status pass takes for each reported setting, over the program's
// status_report_filter (agreeing reports keeping the count): a setting is taken on its third
// report that differs from what the panel shows, or that comes while its entry mark is set (a
// typed value the instrument may report exactly), or while one of the lists that show it shows
// another item; the mark is cleared when the setting is taken. A value the setting's limits
// refuse is ignored uncounted, and so is a real that is no finite number. GUI thread.

// One report: the values the window's confirmation signal carries, which of the setting's
// counters it counts on, and its entry mark.
struct status_report
{
    int option = 0;
    int integer = 0;
    double real = 0.0;
    short channel = 0;
    int counter = 0;
    bool *entry_mark = nullptr;
};

class status_report_step
{
public:
    using take = std::function<void(const status_report &report)>;

    // Each option has `counters_per_option` counters of its own in `counts`; `taken` carries a
    // setting to the window's applier.
    status_report_step(status_report_filter &counts, int counters_per_option, take taken)
        : counts(counts), counters_per_option(counters_per_option), taken(std::move(taken))
    {
    }

    void count(const status_report &report, bool differs) const;
    // A code or count: ignored when its limits refuse it; `also_differs` counts it even when it
    // agrees (two views of the setting that disagree, say).
    void integer(const status_report &report, qint64 shown, const setting_limits &limits,
                 bool also_differs = false) const;
    // A setting of a list of `items` items shown in the lists `views`: ignored when it names no
    // item; it also counts while one of the views shows another item than `shown`, so a choice
    // the instrument refused is set back (status_report_filter::lists_stray_from).
    void list(const status_report &report, qint64 shown, int items,
              std::initializer_list<const QComboBox *> views) const;
    // A real: ignored when its limits refuse it.
    void real(const status_report &report, const setting_limits &limits, bool differs) const;
    // A real any finite number of which is taken.
    void real(const status_report &report, bool differs) const;

private:
    status_report_filter &counts;
    int counters_per_option;
    take taken;
};

#endif
