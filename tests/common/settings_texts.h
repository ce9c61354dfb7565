#ifndef SETTINGS_TEXTS_H
#define SETTINGS_TEXTS_H

// Section texts of the windows' settings files (values joined with ","), changed value by value
// for the settings tests.

#include <QString>
#include <QStringList>

// `texts` with value `position` of section `section` replaced by `value`.
inline QStringList with_section_value(QStringList texts, int section, int position, const QString &value)
{
    QStringList values = texts.at(section).split(',');
    values[position] = value;
    texts[section] = values.join(',');
    return texts;
}

#endif
