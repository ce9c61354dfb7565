#ifndef LOCK_IN_MONITOR_SET_H
#define LOCK_IN_MONITOR_SET_H

#include "numeric_monitor_panels.h"

#include <QtGlobal>

#include <vector>

// The numeric monitor set of a single-channel lock-in window (QK5140, QK5230): its `kinds` in the
// tree's `tree_groups`, the panels of `default_modes` to start with, 32-pixel digits, angles with
// two decimals, frequencies in `frequency_text` with their bar full at `frequency_bar_full_scale`,
// and the phase panels' range texts "-180°"/"+180°". The window adds its other range rules.
numeric_monitor_set single_channel_monitor_set(std::vector<numeric_monitor_kind> kinds,
                                               std::vector<const char *> tree_groups, std::vector<qint32> default_modes,
                                               const frequency_text_style &frequency_text,
                                               double frequency_bar_full_scale);

#endif
