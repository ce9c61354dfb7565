#ifndef RECORD_FILE_CHECKS_H
#define RECORD_FILE_CHECKS_H

// Reading back the record files the lock-in windows write.

#include "frame_builder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

class QWidget;

// The file's lines (the last one is what follows the last line end); "<missing>" when it cannot be
// read.
inline QStringList file_lines(const QString &file_name)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return {"<missing>"};
    return QString::fromLatin1(file.readAll()).split('\n');
}

// The PXIe record line of record `record` of a TCP frame: its columns are the line's fields but
// for the frequency, which the frame carries after the two noises; θ of the base demodulator in
// "g" with 6 digits, the rest in exponent form with 10 decimals.
inline QString pxie_record_line(const frame_builder &frame, int record)
{
    constexpr int theta_column = 3;
    QVector<int> columns{0, 1, 2, theta_column, 6, 4, 5};
    for (int column = 7; column < 37; ++column)
        columns << column;
    QStringList fields;
    for (int column : columns) {
        const double value = frame.value(column, record);
        fields << (column == theta_column ? QString::number(value, 'g', 6) : QString::number(value, 'e', 10));
    }
    return fields.join(',');
}

// The save dialog and the failure notice of a window under test: the dialog hands out the queued
// answers (an empty name, a cancel, when none is left) and keeps the names it offered, but refuses
// a parent other than the window; the notices keep what the operator was told.
struct record_dialog_stand_in
{
    QStringList answers;
    QStringList offered_names;
    QStringList notices;

    template <typename Window>
    void install_on(Window &window)
    {
        answers.clear();
        offered_names.clear();
        notices.clear();
        window.set_record_file_chooser([this, &window](QWidget *parent, const QString &offered) {
            if (parent != &window)
                return QString("<wrong parent>");
            offered_names << offered;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        window.set_record_failure_notice([this](QWidget *, const QString &text) { notices << text; });
    }
};

// A temporary directory that is the current one while it lives (records go to relative names
// there); the former current directory comes back at the end.
class temporary_current_directory
{
public:
    temporary_current_directory() : former(QDir::currentPath())
    {
        made_current = directory.isValid() && QDir::setCurrent(directory.path());
    }
    ~temporary_current_directory() { QDir::setCurrent(former); }
    temporary_current_directory(const temporary_current_directory &) = delete;
    temporary_current_directory &operator=(const temporary_current_directory &) = delete;

    bool isValid() const { return made_current; }
    QString path() const { return directory.path(); }

private:
    QString former;
    QTemporaryDir directory;
    bool made_current = false;
};

#endif
