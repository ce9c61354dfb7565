// The instrument PID window's settings in "PXIE.ini": both loops written when the window goes,
// read back at construction and shown through the reported-value displays; nothing is sent.

#include "new_pid_control_window.h"
#include "new_pid_control_window_view.h"

#include "instrument_pid_lists.h"
#include "instrument_pid_settings.h"
#include "lock_in_command_tools.h"
#include "lock_in_panel_pairs.h"
#include "settings_file.h"

#include <QFileInfo>
#include <QStringList>

using namespace instrument_pid;

namespace {

// The order the restored values are shown in: the sources first, so that each value is shown
// in the unit its loop's input or output gives it.
constexpr std::array<int, 13> display_order{key_input,  key_output, key_set_point, key_output_up_limit,
                                            key_output_down_limit, key_center, key_p, key_i, key_d,
                                            key_integral_up_limit, key_integral_down_limit, key_filter,
                                            key_rate};

// The defaults' field order.
constexpr std::array<int, 10> default_field_order{key_set_point, key_p, key_i, key_d, key_integral_up_limit,
                                                  key_integral_down_limit, key_filter, key_center,
                                                  key_output_up_limit, key_output_down_limit};

// A restored value as its display reads it: whole numbers in decimal, reals in full.
QString display_text(const channel_record &record, int key)
{
    switch (key) {
    case key_input: return integer_value_text(record.input_source);
    case key_output: return integer_value_text(record.output_source);
    case key_rate: return integer_value_text(record.sample_interval);
    default: return QString::number(record.*number_field(key), 'g', 17);
    }
}

QString settings_path()
{
    return SettingsFile::settings_file_path(settings_file_names::pxie);
}

} // namespace

// The file keeps the other windows' groups.
void new_pid_control_window::save_pid_settings()
{
    SettingsFile file(settings_path());
    file.write_new_pid_parameters({pid_settings_text()});
}

void new_pid_control_window::load_pid_settings()
{
    const QString path = settings_path();
    if (!QFileInfo(path).isFile()) {
        apply_pid_settings(QString());
        return;
    }
    QStringList texts;
    {
        const SettingsFile file(path);
        texts = file.read_new_pid_parameters();
    }
    apply_pid_settings(texts.value(0));
}

QString new_pid_control_window::pid_settings_text() const
{
    return settings_text(channel_records[0], channel_records[1]);
}

void new_pid_control_window::apply_pid_settings(const QString &text)
{
    const std::optional<std::array<channel_record, 2>> restored =
        text.isEmpty() ? std::nullopt : read_settings_text(text, instrument_type);
    if (!restored) {
        apply_default_pid_settings();
        return;
    }
    for (int key : display_order)
        for (uchar channel = 0; channel < 2; ++channel)
            component_display(key, display_text((*restored)[channel], key), channel);
}

// Field texts and rate boxes are set directly, so no slot runs.
void new_pid_control_window::apply_default_pid_settings()
{
    const channel_record defaults = default_channel_record();
    for (pid_channel_record &record : channel_records)
        record.input_source = defaults.input_source;
    for (uchar channel = 0; channel < 2; ++channel) {
        if (is_qk6160(instrument_type))
            channel_records[channel].output_source = defaults.output_source;
        else
            output_source_component_display(integer_value_text(defaults.output_source), channel);
    }
    for (int key : default_field_order) {
        const double value = defaults.*number_field(key);
        const QString text = format_engineering_value(value, default_value_kind(key));
        for (uchar channel = 0; channel < 2; ++channel) {
            channel_records[channel].*number_field(key) = value;
            const std::array<QLineEdit *, 2> fields = view_of(channel).fields[std::size_t(key)];
            set_text_pair(text, fields[0], fields[1]);
        }
    }
    for (uchar channel = 0; channel < 2; ++channel) {
        channel_records[channel].sample_interval = defaults.sample_interval;
        const channel_view v = view_of(channel);
        set_combo_pair_silently(defaults.sample_interval, v.rate, v.rate_tab);
    }
}
