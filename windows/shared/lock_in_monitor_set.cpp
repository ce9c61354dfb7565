/*
 * Fills a numeric monitor set for a single-channel window: the caller's kinds, tree groups,
 * default modes and frequency look, with a 32-pixel font, two angle decimals and a phase scale
 * from -180° to +180°.
 */
#include "lock_in_monitor_set.h"

#include <utility>

numeric_monitor_set single_channel_monitor_set(std::vector<numeric_monitor_kind> kinds,
                                               std::vector<const char *> tree_groups, std::vector<qint32> default_modes,
                                               const frequency_text_style &frequency_text,
                                               double frequency_bar_full_scale)
{
    numeric_monitor_set set;
    // The vectors are taken by value and moved, so a caller passing temporaries avoids a second
    // copy.
    set.kinds = std::move(kinds);
    set.tree_groups = std::move(tree_groups);
    set.default_modes = std::move(default_modes);
    set.font_pixels = 32;
    set.angle_decimals = 2;
    set.frequency_text = frequency_text;
    set.frequency_bar_full_scale = frequency_bar_full_scale;
    set.phase_range = {QStringLiteral("-180°"), QStringLiteral("+180°")};
    return set;
}
