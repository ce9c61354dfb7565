#pragma once

// Rule tables over the windows: a rule that several windows share is one data-driven test whose
// rows are the windows that have it, so that no window can miss the rule. Each row makes its
// window through the console's own factory, with the arguments of the connected model's plan.

#include "model_window_factory.h"
#include "model_window_plan.h"
#include "test_parts.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

// The window of `kind` that the console makes for a connected `instrument_type` (on TCP or on the
// serial link), built with the arguments of that model's plan; none when the plan has no such
// window.
inline std::unique_ptr<QWidget> factory_window(model_window_kind kind, int instrument_type, bool tcp = false)
{
    const model_window_plan plan = window_plan(instrument_type, tcp);
    for (const model_window_entry &entry : plan.windows) {
        if (entry.kind == kind)
            return std::unique_ptr<QWidget>(console_window_factory().create_window(kind, nullptr, entry.arguments));
    }
    return nullptr;
}

// The same, as the window's class; none when the plan has no such window or the factory made
// another class.
template <typename Window>
std::unique_ptr<Window> factory_window_as(model_window_kind kind, int instrument_type, bool tcp = false)
{
    std::unique_ptr<QWidget> made = factory_window(kind, instrument_type, tcp);
    if (!dynamic_cast<Window *>(made.get()))
        return nullptr;
    return std::unique_ptr<Window>(static_cast<Window *>(made.release()));
}

// One row of a rule table: "<window or model>: <case>", and its check (QVERIFY/QCOMPARE inside).
struct rule_case
{
    QString name;
    std::function<void()> check;
};
using rule_cases = std::vector<rule_case>;

// The rows as the test's data set (those of this run's part, when CTest runs the table in
// parts), and the current row's check.
inline void add_rule_rows(const rule_cases &cases)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(cases.size()); ++i) {
        if (row_in_test_part(i))
            QTest::newRow(qPrintable(cases[size_t(i)].name)) << i;
    }
}

inline void run_rule_row(const rule_cases &cases)
{
    QFETCH(int, row);
    QVERIFY(row >= 0 && row < int(cases.size()));
    cases[size_t(row)].check();
}
