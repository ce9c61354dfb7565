/*
 * Maps each report to a single counter in the shared filter and passes the setting to `taken` only
 * when that counter says so.
 */
#include "status_report_step.h"

#include <limits>

void status_report_step::count(const status_report &report, bool differs) const
{
    // The counter index is option * counters_per_option + counter; option 2 with 4 counters per
    // option and counter 1 counts on counter 9.
    if (counts.count_marked(report.option * counters_per_option + report.counter, differs, report.entry_mark))
        taken(report);
}

void status_report_step::integer(const status_report &report, qint64 shown, const setting_limits &limits,
                                 bool also_differs) const
{
    if (limits.admits(report.integer))
        count(report, shown != report.integer || also_differs);
}

void status_report_step::list(const status_report &report, qint64 shown, int items,
                              std::initializer_list<const QComboBox *> views) const
{
    // The list's limits admit only item indices, and a view showing another item makes the report
    // count even when its value agrees.
    integer(report, shown, list_items_limits(items), status_report_filter::lists_stray_from(shown, views));
}

void status_report_step::real(const status_report &report, const setting_limits &limits, bool differs) const
{
    if (limits.admits(report.real))
        count(report, differs);
}

void status_report_step::real(const status_report &report, bool differs) const
{
    constexpr double largest = std::numeric_limits<double>::max();
    // Limits of ±DBL_MAX admit every finite real while still refusing infinities.
    real(report, number_limits(-largest, largest), differs);
}
