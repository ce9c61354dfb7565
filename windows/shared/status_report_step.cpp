#include "status_report_step.h"

#include <cmath>

void status_report_step::count(const status_report &report, bool differs) const
{
    const bool marked = report.entry_mark != nullptr && *report.entry_mark;
    if (!counts.count(report.option * counters_per_option + report.counter, differs || marked))
        return;
    if (report.entry_mark != nullptr)
        *report.entry_mark = false;
    taken(report);
}

void status_report_step::integer(const status_report &report, qint64 shown, qint64 bound, bool also_differs) const
{
    if (report.integer > bound)
        return;
    count(report, shown != report.integer || also_differs);
}

void status_report_step::real(const status_report &report, bool differs) const
{
    if (std::isfinite(report.real))
        count(report, differs);
}
