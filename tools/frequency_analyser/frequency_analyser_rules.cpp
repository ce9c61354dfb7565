/*
 * Turns a rate-list index into a decimation interval and a sample rate. It also gives the fixed
 * values the window reads: the default rate, run icons, cursor start points and the tool-page
 * button row. Its only state is that row's function-local static.
 */
#include "frequency_analyser_rules.h"

namespace frequency_analyser {

sampling_rate sampling_rate_of_index(double base_rate, int index)
{
    const int interval = sample_interval_of_rate(index);
    // Index 3 gives interval 8 and a rate of base_rate / 8, divided in double.
    return {interval, base_rate / interval};
}

double default_sample_rate(sampling_family family)
{
    const double base = family == sampling_family::pxie ? pxie_base_rate : lockin_60m_base_rate;
    // Only the rate is returned; the matching interval is the constant default_sample_interval.
    return sampling_rate_of_index(base, default_rate_index).rate;
}

QString run_icon_path(int run_state)
{
    switch (run_state) {
    case run_state_running:
        return QStringLiteral(":/Frequency_Analyser/Icon/Frequency_Analyser/Run.png");
    case run_state_stopped:
        return QStringLiteral(":/Frequency_Analyser/Icon/Frequency_Analyser/Stop.png");
    default:
        // show_run_icon leaves the button's icon unchanged on this empty path.
        return QString();
    }
}

std::array<QPointF, 4> cursor_start_points(const QCPRange &key_range, const QCPRange &value_range)
{
    // The initial ranges 0 .. 62.5 MHz and -300 .. 25 dBm give 15.625 MHz, 46.875 MHz, -75 dBm and
    // -225 dBm.
    return {QPointF(0.25 * key_range.upper, 1.0), QPointF(0.75 * key_range.upper, 1.0),
            QPointF(key_range.lower, 0.25 * value_range.lower), QPointF(key_range.lower, 0.75 * value_range.lower)};
}

const page_button_row &tool_page_buttons()
{
    // The row is built on the first call and returned by reference, so every caller shares it.
    static const page_button_row row{
        {"&Trigger", ":/Frequency_Analyser/Icon/Frequency_Analyser/Trigger_On.png",
         ":/Frequency_Analyser/Icon/Frequency_Analyser/Trigger_Off.png", 60, 120},
        {"&Cursor", ":/Frequency_Analyser/Icon/Frequency_Analyser/Cursor_On.png",
         ":/Frequency_Analyser/Icon/Frequency_Analyser/Cursor_Off.png", 60, 120},
        {"&Advanced", ":/Frequency_Analyser/Icon/Frequency_Analyser/Advanced_On.png",
         ":/Frequency_Analyser/Icon/Frequency_Analyser/Advanced_Off.png", 60, 120},
    };
    return row;
}

} // namespace frequency_analyser
