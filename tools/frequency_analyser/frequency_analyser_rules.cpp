#include "frequency_analyser_rules.h"

#include "instrument_types.h"
#include "unit_format.h"

#include <algorithm>

namespace frequency_analyser {

model_family family_of_instrument(int instrument_type)
{
    if (instrument_type >= instrument_qk6140 && instrument_type <= instrument_qk6151)
        return model_family::lockin_60m;
    if (instrument_type >= instrument_pxie && instrument_type <= instrument_qk5391)
        return model_family::pxie;
    return model_family::none;
}

sampling_rate sampling_rate_of_index(double base_rate, int index)
{
    if (index < 0 || index >= rate_choice_count)
        index = 0;
    const int interval = 1 << index;
    return {interval, base_rate / interval};
}

int lockin_60m_sample_length(int index)
{
    constexpr int lengths[] = {32768, 16384, 8192, 4096};
    return index >= 0 && index < 4 ? lengths[index] : default_sample_length;
}

int pxie_sample_length(int index)
{
    return index == 0 ? 8192 : default_sample_length;
}

double default_sample_rate(model_family family)
{
    const double base = family == model_family::pxie ? pxie_base_rate : lockin_60m_base_rate;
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
        return QString();
    }
}

QString length_command(int sample_length)
{
    return QStringLiteral("SPLL") + QString::number(sample_length);
}

QString interval_command(int sample_interval)
{
    return QStringLiteral("INTV") + QString::number(sample_interval - 1);
}

QString sampling_configuration_command(int sample_length, int sample_interval)
{
    return length_command(sample_length) + QLatin1Char(';') + interval_command(sample_interval);
}

std::array<QPointF, 4> cursor_start_points(const QCPRange &key_range, const QCPRange &value_range)
{
    return {QPointF(0.25 * key_range.upper, 1.0), QPointF(0.75 * key_range.upper, 1.0),
            QPointF(key_range.lower, 0.25 * value_range.lower), QPointF(key_range.lower, 0.75 * value_range.lower)};
}

std::array<std::optional<QString>, readout_label_count> cursor_readout_texts(int cursor_type, double x1, double x2,
                                                                             double y1, double y2)
{
    std::array<std::optional<QString>, readout_label_count> texts;
    if (cursor_type != 2) {
        texts[readout_delta_y] = QStringLiteral("\u25B3y: ") + format_dbm_text(y1 - y2);
        texts[readout_y1] = QStringLiteral("y1: ") + format_dbm_text(y1);
        texts[readout_y2] = QStringLiteral("y2: ") + format_dbm_text(y2);
    }
    if (cursor_type != 1) {
        const double span = x1 - x2;
        texts[readout_delta_x] = QStringLiteral("\u25B3x: ") + format_frequency_text(span);
        texts[readout_inverse_x] = QStringLiteral("1/x: ") + format_time_text(1.0 / span);
        texts[readout_x1] = QStringLiteral("x1: ") + format_frequency_text(x1);
        texts[readout_x2] = QStringLiteral("x2: ") + format_frequency_text(x2);
    }
    return texts;
}

std::optional<spectrum_axis_ranges> spectrum_auto_ranges(const QCPGraphDataContainer &data)
{
    if (data.isEmpty())
        return std::nullopt;
    double smallest_value = data.constBegin()->value;
    double largest_value = smallest_value;
    double smallest_key = data.constBegin()->key;
    double largest_key = smallest_key;
    for (auto point = data.constBegin(); point != data.constEnd(); ++point) {
        smallest_value = std::min(smallest_value, point->value);
        largest_value = std::max(largest_value, point->value);
        smallest_key = std::min(smallest_key, point->key);
        largest_key = std::max(largest_key, point->key);
    }
    const double value_margin =
        largest_value == smallest_value ? 0.2 * largest_value : 0.2 * (largest_value - smallest_value);
    const double key_margin = largest_key == smallest_key ? 0.1 * largest_key : 0.1 * (largest_key - smallest_key);
    return spectrum_axis_ranges{QCPRange(smallest_key - key_margin, largest_key + key_margin),
                                QCPRange(smallest_value - value_margin, largest_value + value_margin)};
}

const page_button_row &tool_page_buttons()
{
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
