#ifndef LOCKIN_60M_CHART_RULES_H
#define LOCKIN_60M_CHART_RULES_H

#include "sample_interval.h"

// The 60M window's chart rules. Pure.

namespace lockin_60m {

// Records arrive 1 ms apart, so the sample interval keeps one record in `decimation`; the longest
// interval taken is the longest whose count still fits a 32-bit integer (2147483.5 s, one in
// 2147483500).
constexpr sample_interval_limits sample_limits{0.001, 2147483.5f};

// The interval before the operator types one: "0.100", one record in 100.
inline sample_interval initial_sample_interval()
{
    return {0.1f, 100, QStringLiteral("0.100")};
}

} // namespace lockin_60m

#endif
