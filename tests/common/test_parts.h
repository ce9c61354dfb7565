#pragma once

// The share of a test's data rows this run takes. CTest runs a long test in parts
// (kelvara_add_tests PARTS), each with KELVARA_TEST_PART=<k>/<count>: part k takes the rows
// k, k + count, k + 2 count, ...; run without it, a test takes every row.

#include <QByteArray>
#include <QList>
#include <QtGlobal>

inline bool row_in_test_part(int row)
{
    const QByteArray setting = qgetenv("KELVARA_TEST_PART");
    if (setting.isEmpty())
        return true;
    const QList<QByteArray> fields = setting.split('/');
    bool part_ok = false;
    bool count_ok = false;
    const int part = fields.size() == 2 ? fields[0].toInt(&part_ok) : -1;
    const int count = fields.size() == 2 ? fields[1].toInt(&count_ok) : 0;
    if (!part_ok || !count_ok || count < 1 || part < 0 || part >= count)
        qFatal("KELVARA_TEST_PART=%s is not <part>/<count> with 0 <= part < count", setting.constData());
    return row % count == part;
}
