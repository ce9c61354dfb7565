/*
 * Reads and writes the chopper's settings section through SettingsFile as one comma-joined text of
 * three values. read_settings_text checks each value on its own, so one bad value falls back only
 * that setting to its default.
 */
#include "qk7210_settings_store.h"

#include "lock_in_command_tools.h"
#include "number_reading.h"
#include "qk7210_commands.h"
#include "settings_file.h"

#include <optional>

namespace qk7210 {

namespace {

// Positions of the values in the section text; value_count_of_section is their count, 3.
enum value_position : int { reference_value, frequency_value, blade_value, value_count_of_section };

} // namespace

QString settings_file_path()
{
    return SettingsFile::settings_file_path(settings_file_names::qk7210);
}

QString settings_text(const chopper_parameters &p)
{
    // Saves hertz, not the shown number, so 2.5 kHz is stored as 2500.000.
    return SettingsFile::section_text({integer_value_text(p.reference_source),
                                       frequency_text(p.frequency_value * p.frequency_unit),
                                       integer_value_text(p.blade_index)});
}

double frequency_unit_of(double hertz)
{
    // 999 Hz gives 1, and 1000 Hz gives 1000.
    return hertz < 1000.0 ? 1.0 : 1000.0;
}

chopper_parameters read_settings_text(const QString &text, const chopper_parameters &defaults)
{
    chopper_parameters p = defaults;
    // A text with any count other than three is rejected whole, and every default is kept.
    const std::optional<QStringList> values = split_values(text, value_count_of_section, value_count::exactly);
    if (!values)
        return p;
    p.reference_source = read_list_entry(values->at(reference_value), reference_count).value_or(defaults.reference_source);
    // The read hertz is split back into a shown value and a unit by frequency_unit_of; the
    // defaults' value and unit are passed for a frequency that is missing or out of limits.
    keep_in_unit(read_setting(values->at(frequency_value), number_kind::double_precision, limits::frequency),
                 frequency_unit_of, p.frequency_value, p.frequency_unit, defaults.frequency_value,
                 defaults.frequency_unit);
    p.blade_index = read_list_entry(values->at(blade_value), blade_count).value_or(defaults.blade_index);
    return p;
}

void save_settings(const chopper_parameters &p)
{
    SettingsFile::save_sections(settings_file_names::qk7210, chopper_key_list(), {settings_text(p)});
}

chopper_parameters load_settings(const chopper_parameters &defaults)
{
    const std::optional<QStringList> texts = SettingsFile::load_sections(settings_file_names::qk7210, chopper_key_list());
    // value(0) gives an empty text when no section came back.
    return texts ? read_settings_text(texts->value(0), defaults) : defaults;
}

} // namespace qk7210
