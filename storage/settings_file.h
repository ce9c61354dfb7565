#ifndef SETTINGS_FILE_H
#define SETTINGS_FILE_H

#include "settings_key_lists.h"

#include <QSettings>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>

// Names of the per-model settings files, appended to the settings directory.
namespace settings_file_names {
inline const QString qk5230 = QStringLiteral("/QK5230.ini");
inline const QString qk5140 = QStringLiteral("/QK5140.ini");
inline const QString qk5140d = QStringLiteral("/QK5140D.ini");
inline const QString qk6151 = QStringLiteral("/QK6151.ini");
inline const QString pxie = QStringLiteral("/PXIE.ini");
inline const QString qk7210 = QStringLiteral("/QK7210.ini");
} // namespace settings_file_names

// One window's save or load of its INI settings file. Built on the stack, used for one writer
// or one reader, destroyed: the destruction writes what was set, merged into the file's
// current content (other windows' groups stay as they were). A failed write is logged.
//
// A window hands its settings over as section texts: one text per section, the section's
// values joined with "," (values never hold a comma). A key holding one value is stored as a
// plain string, a key holding several as a string list. Readers give back the same shape;
// they never validate values, the windows convert and range-check each one. A key that is
// absent or malformed (wrong number of items, an item with a comma) reads as empty values,
// as many as the key holds, so every later value keeps its position. A writer leaves a key
// that the section text does not reach (or a section not handed over) as it is in the file.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &file_name);
    ~SettingsFile();
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    // Full name of a settings file: the program's directory, or the per-user configuration
    // directory when the program's directory is not writable (logged once). GUI thread only.
    static QString settings_file_path(const QString &model_file_name);
    // Stands in for the program's directory (tests); an empty text restores the real one.
    static void set_program_directory(const QString &directory);
    // A section text: the section's values joined with ",".
    static QString section_text(const QStringList &values);
    // A section text of whole numbers, each in decimal digits.
    static QString integer_section_text(std::initializer_list<qint64> values);

    // A model's settings file `model_file_name` in the settings directory, read or written whole
    // by its key list. Loading gives the section texts, or nothing when there is no such file;
    // saving leaves the file's other groups as they are (a failed write is logged).
    static std::optional<QStringList> load_sections(const QString &model_file_name, const settings_key_list &list);
    static void save_sections(const QString &model_file_name, const settings_key_list &list,
                              const QStringList &sections);

    void set_string_value(const QString &key, const QString &value);
    void set_string_list_value(const QString &key, const QStringList &values);
    // The key's items joined with ","; empty for an absent key.
    QString read_joined_value(const QString &key) const;

    void write_qk5230_parameters(const QStringList &sections);
    QStringList read_qk5230_parameters() const;
    void write_qk5140_parameters(const QStringList &sections);
    QStringList read_qk5140_parameters() const;
    void write_qk5140d_parameters(const QStringList &sections);
    QStringList read_qk5140d_parameters() const;
    void write_lockin_60m_parameters(const QStringList &sections);
    QStringList read_lockin_60m_parameters() const;
    void write_pxie_parameters(const QStringList &sections);
    QStringList read_pxie_parameters() const;
    void write_chopper_parameters(const QStringList &sections);
    QStringList read_chopper_parameters() const;

    // The PID readers return one section text, or an empty list as soon as one key is absent
    // or holds only empty values: the window then keeps all its PID defaults.
    void write_pid_parameters(const QStringList &sections);
    QStringList read_pid_parameters() const;
    void write_new_pid_parameters(const QStringList &sections);
    QStringList read_new_pid_parameters() const;

private:
    void write_key_list(const settings_key_list &list, const QStringList &sections);
    QStringList read_key_list(const settings_key_list &list) const;
    QStringList read_pid_key_list(const settings_key_list &list) const;
    QStringList read_key_values(const settings_key &key) const;

    std::unique_ptr<QSettings> settings;
    QString file_name;
};

#endif
