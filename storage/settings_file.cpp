#include "settings_file.h"

#include "lock_in_command_tools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

namespace {

QString &program_directory_stand_in()
{
    static QString directory;
    return directory;
}

QString program_directory()
{
    const QString &stand_in = program_directory_stand_in();
    return stand_in.isEmpty() ? QCoreApplication::applicationDirPath() : stand_in;
}

// Each distinct message once per run: every window asks for its path twice.
void warn_once(const QString &message)
{
    // Holds only the previous message, so a message is dropped only when it repeats the one just
    // logged; two messages that alternate are each logged every time.
    static QString last_message;
    if (message == last_message)
        return;
    last_message = message;
    qWarning().noquote() << message;
}

QString settings_directory()
{
    const QString program = program_directory();
    const QFileInfo program_info(program);
    if (program_info.isDir() && program_info.isWritable())
        return program;
    const QString per_user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (per_user.isEmpty() || !QDir().mkpath(per_user)) {
        warn_once(QStringLiteral("Settings directory %1 is not writable and there is no per-user "
                                 "configuration directory: settings will not be saved")
                      .arg(program));
        // The program's directory is returned anyway, so callers always get a path.
        return program;
    }
    warn_once(QStringLiteral("Settings directory %1 is not writable: settings files are kept in %2")
                  .arg(program, per_user));
    return per_user;
}

bool holds_comma(const QString &value)
{
    // Predicate for read_key_values: an item holding a comma would shift every later value once
    // the items are joined into a section text.
    return value.contains(QLatin1Char(','));
}

} // namespace

SettingsFile::SettingsFile(const QString &file_name)
    : settings(std::make_unique<QSettings>(file_name, QSettings::IniFormat))
    , file_name(file_name)
{
}

SettingsFile::~SettingsFile()
{
    // sync writes the set values and rereads the file; its status is checked only here, so a
    // failure is logged but never reaches the caller.
    settings->sync();
    switch (settings->status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        qWarning().noquote() << "Settings file" << file_name << "cannot be written or read";
        break;
    case QSettings::FormatError:
        qWarning().noquote() << "Settings file" << file_name << "is not a valid INI file";
        break;
    }
}

QString SettingsFile::settings_file_path(const QString &model_file_name)
{
    // Model file names begin with "/", so plain concatenation gives the full path.
    return settings_directory() + model_file_name;
}

void SettingsFile::set_program_directory(const QString &directory)
{
    program_directory_stand_in() = directory;
}

QString SettingsFile::section_text(const QStringList &values)
{
    return values.join(QLatin1Char(','));
}

QString SettingsFile::integer_section_text(std::initializer_list<qint64> values)
{
    QStringList texts;
    for (qint64 value : values)
        texts << integer_value_text(value);
    return section_text(texts);
}

std::optional<QStringList> SettingsFile::load_sections(const QString &model_file_name, const settings_key_list &list)
{
    const QString path = settings_file_path(model_file_name);
    // Checked first because QSettings reads an absent file as empty, which would give empty values
    // instead of nothing; a directory of that name also gives nothing.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const SettingsFile file(path);
    return file.read_key_list(list);
}

void SettingsFile::save_sections(const QString &model_file_name, const settings_key_list &list,
                                 const QStringList &sections)
{
    // The values reach the file when this object is destroyed at the end of the function.
    SettingsFile file(settings_file_path(model_file_name));
    file.write_key_list(list, sections);
}

void SettingsFile::set_string_value(const QString &key, const QString &value)
{
    settings->setValue(key, value);
}

void SettingsFile::set_string_list_value(const QString &key, const QStringList &values)
{
    settings->setValue(key, values);
}

QString SettingsFile::read_joined_value(const QString &key) const
{
    // A plain string reads as a one-item list, so a single-value key comes back unchanged.
    return settings->value(key).toStringList().join(QLatin1Char(','));
}

// Exactly `key.positions` values: the stored items, or empty values when the key is absent or
// does not hold that many comma-free items.
QStringList SettingsFile::read_key_values(const settings_key &key) const
{
    // A key of 2 positions stored as a single item gives {"", ""}, so the next key's values keep
    // their places.
    const QStringList items = settings->value(key.name).toStringList();
    if (items.size() == key.positions && std::none_of(items.begin(), items.end(), holds_comma))
        return items;
    QStringList empty_values;
    for (int i = 0; i < key.positions; ++i)
        empty_values.append(QString());
    return empty_values;
}

void SettingsFile::write_key_list(const settings_key_list &list, const QStringList &sections)
{
    // Surplus sections on either side are ignored; the shorter of the two decides.
    const int section_count = std::min<int>(list.size(), sections.size());
    for (int s = 0; s < section_count; ++s) {
        // split keeps empty parts: "" gives one empty value and "1,,3" gives three.
        const QStringList values = sections.at(s).split(QLatin1Char(','));
        int position = 0;
        for (const settings_key &key : list.at(s)) {
            // Text "1,2,3" over keys A(1), B(2), C(1) sets A to "1" and B to {"2","3"}, then stops
            // at C and leaves it as stored.
            if (position + key.positions > values.size())
                break;
            if (key.positions == 1)
                set_string_value(key.name, values.at(position));
            else
                set_string_list_value(key.name, values.mid(position, key.positions));
            position += key.positions;
        }
    }
}

QStringList SettingsFile::read_key_list(const settings_key_list &list) const
{
    QStringList sections;
    for (const settings_section &section : list) {
        QStringList values;
        for (const settings_key &key : section)
            values += read_key_values(key);
        // Each key adds as many values as it has positions, so a section text has a fixed length
        // for a given key list.
        sections.append(values.join(QLatin1Char(',')));
    }
    return sections;
}

QStringList SettingsFile::read_pid_key_list(const settings_key_list &list) const
{
    QStringList values;
    // Only the first section is read; both PID lists hold exactly one.
    for (const settings_key &key : list.first()) {
        const QStringList key_values = read_key_values(key);
        // A key with only some values empty passes; a key that reads as all empty, absent or
        // malformed, aborts the whole read.
        if (std::all_of(key_values.begin(), key_values.end(), std::mem_fn(&QString::isEmpty)))
            return {};
        values += key_values;
    }
    return {values.join(QLatin1Char(','))};
}

void SettingsFile::write_qk5230_parameters(const QStringList &sections)
{
    write_key_list(qk5230_key_list(), sections);
}

QStringList SettingsFile::read_qk5230_parameters() const
{
    return read_key_list(qk5230_key_list());
}

void SettingsFile::write_qk5140_parameters(const QStringList &sections)
{
    write_key_list(qk5140_key_list(), sections);
}

QStringList SettingsFile::read_qk5140_parameters() const
{
    return read_key_list(qk5140_key_list());
}

void SettingsFile::write_qk5140d_parameters(const QStringList &sections)
{
    write_key_list(qk5140d_key_list(), sections);
}

QStringList SettingsFile::read_qk5140d_parameters() const
{
    return read_key_list(qk5140d_key_list());
}

void SettingsFile::write_lockin_60m_parameters(const QStringList &sections)
{
    write_key_list(lockin_60m_key_list(), sections);
}

QStringList SettingsFile::read_lockin_60m_parameters() const
{
    return read_key_list(lockin_60m_key_list());
}

void SettingsFile::write_pxie_parameters(const QStringList &sections)
{
    write_key_list(pxie_key_list(), sections);
}

QStringList SettingsFile::read_pxie_parameters() const
{
    return read_key_list(pxie_key_list());
}

void SettingsFile::write_chopper_parameters(const QStringList &sections)
{
    write_key_list(chopper_key_list(), sections);
}

QStringList SettingsFile::read_chopper_parameters() const
{
    return read_key_list(chopper_key_list());
}

void SettingsFile::write_pid_parameters(const QStringList &sections)
{
    write_key_list(pid_key_list(), sections);
}

QStringList SettingsFile::read_pid_parameters() const
{
    return read_pid_key_list(pid_key_list());
}

void SettingsFile::write_new_pid_parameters(const QStringList &sections)
{
    write_key_list(new_pid_key_list(), sections);
}

QStringList SettingsFile::read_new_pid_parameters() const
{
    return read_pid_key_list(new_pid_key_list());
}
