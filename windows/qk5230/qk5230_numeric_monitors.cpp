/*
 * Builds, on the first call, the QK5230's table of numeric monitor panels from five entries. Each
 * entry pairs a mode value with its tree group, captions, icon, reading quantity and value kind.
 * The same table is returned by reference after that.
 */
#include "qk5230_numeric_monitors.h"

#include "lock_in_monitor_set.h"
#include "qk5230_live_data.h"

namespace qk5230 {

const numeric_monitor_set &numeric_monitor_kinds()
{
    using k = monitor_value_kind;
    static const numeric_monitor_set set = [] {
        numeric_monitor_set made = single_channel_monitor_set(
            {
                {r_base, "Base", "R", "Base", "R=", "Unit_R.png", r, k::amplitude},
                {x_base, "Base", "X", "Base", "X=", "Unit_X.png", x, k::amplitude},
                {y_base, "Base", "Y", "Base", "Y=", "Unit_Y.png", y, k::amplitude},
                {theta_base, "Base", "Xita", "Base", "\u03b8=", "Unit_XITA.png", theta, k::phase},
                {reference_frequency, "Base", "Frequency", "", "", "Unit_Freq.png", frequency, k::frequency},
            },
            {"Base"}, {r_base, theta_base}, frequency_text, frequency_bar_full_scale);
        // Set after the shared builder returns, so the frequency panel's range text follows the
        // sensitivity as the amplitude panels' texts do.
        made.frequency_range_follows_amplitude = true;
        return made;
    }();
    return set;
}

} // namespace qk5230
