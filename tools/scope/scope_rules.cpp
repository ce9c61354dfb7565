/*
 * Holds the scope window's lookup tables and text rules: the page button looks, the channel pens,
 * the mapping from a setting to its command type, the whole-configuration line, the parsing of
 * read-back answers and the measurement monitor kinds. None of these functions touches window
 * state. The static tables are built once, on the first call, and returned by reference.
 * command_type_of is the hub: setting_with_read_back, query_mnemonic and configuration_line all
 * turn a setting_kind into the numeric command type that the command builders take.
 */
#include "scope_rules.h"

#include "lock_in_command_tools.h"
#include "number_reading.h"
#include "qk6160_scope_tables.h"

#include <QStringList>

namespace qk6160_scope {

const page_button_row &page_buttons()
{
    // One entry per tool_page, in the enum's order, because select_tool_bar_page passes the page
    // index straight through; the third entry differs from the other two only in its second icon.
    static const page_button_row row{
        {"&Configure", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 30, 130},
        {"&Cursor", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 30, 130},
        {"&Save", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Wave_off.png", 30, 130},
    };
    return row;
}

const std::array<channel_graph_pen, channel_count> &channel_pens()
{
    // Indexed by channel 0 .. 3; each pair is the trace colour followed by a dimmer shade of the
    // same hue.
    static const std::array<channel_graph_pen, channel_count> pens{{
        {QColor(255, 255, 0), QColor(204, 204, 0)},
        {QColor(0, 255, 0), QColor(0, 153, 0)},
        {QColor(255, 0, 0), QColor(153, 0, 0)},
        {QColor(0, 0, 255), QColor(0, 0, 153)},
    }};
    return pens;
}

int command_type_of(setting_kind kind)
{
    // The command types do not follow the enum's order. Trigger position goes out as 8, after the
    // four channel sources (4 .. 7), although its enumerator comes right after hysteresis.
    switch (kind) {
    case setting_kind::trigger_source: return 0;
    case setting_kind::trigger_slope: return 1;
    case setting_kind::trigger_level: return 2;
    case setting_kind::trigger_hysteresis: return 3;
    case setting_kind::channel_1_source: return 4;
    case setting_kind::channel_2_source: return 5;
    case setting_kind::channel_3_source: return 6;
    case setting_kind::channel_4_source: return 7;
    case setting_kind::trigger_position: return 8;
    case setting_kind::sample_rate: return qk6160_scope_rate_command;
    case setting_kind::sample_length: return qk6160_scope_length_command;
    }
    // This is reached only by a value cast from an int outside the enumerators, since the switch
    // names every one of them.
    return -1;
}

setting_kind channel_source_kind(int channel)
{
    // This relies on the four channel-source enumerators being consecutive: channel 0 gives
    // channel_1_source (6) and channel 3 gives channel_4_source (9). The channel is not
    // range-checked.
    return setting_kind(int(setting_kind::channel_1_source) + channel);
}

QString setting_with_read_back(setting_kind kind, const QString &value)
{
    return qk6160_scope_setting_with_read_back(command_type_of(kind), value);
}

QString query_mnemonic(setting_kind kind)
{
    return qk6160_scope_query_mnemonic(command_type_of(kind));
}

const std::array<const char *, 3> &slope_texts()
{
    // A text's position here is the slope index that slope_answer stores and that show_setting
    // uses as the slope combobox index.
    static const std::array<const char *, 3> texts{"RISING", "FALLING", "BOTH"};
    return texts;
}

QString configuration_line(const configuration &settings)
{
    // The command tool is built once and captured by the lambda, so each item is built with the
    // same tool.
    const lock_in_command_tools tools;
    const auto set = [&tools](setting_kind kind, const QString &value) {
        return tools.scope_command_create(command_type_of(kind), value);
    };
    QStringList items{set(setting_kind::trigger_source, QString::number(settings.trigger_source)),
                      set(setting_kind::trigger_slope, settings.slope_text),
                      set(setting_kind::trigger_level, general_value_text(settings.trigger_level)),
                      set(setting_kind::trigger_hysteresis, general_value_text(settings.trigger_hysteresis)),
                      set(setting_kind::trigger_position, general_value_text(settings.trigger_position))};
    // The channel sources come in channel order, between the trigger position and the rate.
    for (int channel = 0; channel < channel_count; ++channel)
        items << set(channel_source_kind(channel), QString::number(settings.channel_sources[channel]));
    items << set(setting_kind::sample_rate, QString::number(settings.sample_rate_index))
          << set(setting_kind::sample_length, QString::number(settings.sample_length_index));
    return items.join(QLatin1Char(';'));
}

std::optional<quint16> slope_answer(const QString &answer)
{
    // This is a linear, exact comparison, so for example "rising" or "RISING " gives nothing.
    for (std::size_t i = 0; i < slope_texts().size(); ++i) {
        if (answer == QLatin1String(slope_texts()[i]))
            return quint16(i);
    }
    return std::nullopt;
}

std::optional<double> number_answer(const QString &answer)
{
    return read_number(answer, number_kind::double_precision);
}

int monitor_kind(int chosen)
{
    // For example, a chosen value of 3 stays 3, while 0, 9 and -1 all become 0.
    return chosen >= 1 && chosen <= 8 ? chosen : 0;
}

bool is_measurement_kind(int kind)
{
    // Kind 9, the chooser's "none", is excluded here; update_measure_monitors and
    // adc_numeric_display_slot skip such panels.
    return kind >= 0 && kind <= 8;
}

QString measurement_unit(int kind)
{
    // Kind 3 and kinds 5 .. 8 fall to the default, as does any value outside 0 .. 8.
    switch (kind) {
    case 0: return QStringLiteral("Hz");
    case 1:
    case 2: return QStringLiteral("s");
    case 4: return QStringLiteral("Vrms");
    default: return QStringLiteral("V");
    }
}

} // namespace qk6160_scope
