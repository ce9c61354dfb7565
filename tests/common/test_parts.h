#pragma once

// The share of a test this run takes. CTest runs a long test in parts (kelvara_add_tests PARTS),
// each with KELVARA_TEST_PART=<k>/<count>; run without it, a test takes everything.
// - row_in_test_part(row) in a data function: part k takes the rows k, k + count, k + 2 count, ...
//   Suits a test whose time lies in one long list of rows.
// - SKIP_CASE_OF_ANOTHER_TEST_PART() first in init(): every data row and every function without
//   data is one case, counted in the order they run, and part k runs the cases k, k + count, ...
//   and skips the others before anything is set up. Suits a test whose every case costs alike
//   (each builds a window), spread over many short functions.

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <QtTest/qtestcase.h>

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

inline bool next_case_in_test_part()
{
    static int next_case = 0;
    return row_in_test_part(next_case++);
}

#define SKIP_CASE_OF_ANOTHER_TEST_PART()                       \
    do {                                                       \
        if (!next_case_in_test_part())                         \
            QSKIP("run by another part of this test");         \
    } while (false)
