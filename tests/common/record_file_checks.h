#ifndef RECORD_FILE_CHECKS_H
#define RECORD_FILE_CHECKS_H

// Reading back the record files the lock-in windows write.

#include "frame_builder.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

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

#endif
