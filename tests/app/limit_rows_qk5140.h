#pragma once

// The qk5140 window's rows of the setting-limits table (tst_rule_setting_limits.cpp).

#include "window_rule_support.h"

inline void add_qk5140_limit_rows(rule_cases &rows)
{
    Q_UNUSED(rows)
}
