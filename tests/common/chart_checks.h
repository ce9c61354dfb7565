#pragma once

// What chart tests read back from a QCustomPlot graph, and a range QCOMPARE can print.

#include <qcustomplot.h>

#include <QString>
#include <QVector>
#include <QtTest>

Q_DECLARE_METATYPE(QCPRange)

// Found by QCOMPARE for its failure message.
inline char *toString(const QCPRange &range)
{
    return QTest::toString(QString("%1 .. %2").arg(range.lower, 0, 'g', 17).arg(range.upper, 0, 'g', 17));
}

inline QVector<double> graph_keys(const QCPGraph *graph)
{
    QVector<double> keys;
    for (const QCPGraphData &point : *graph->data())
        keys << point.key;
    return keys;
}

inline QVector<double> graph_values(const QCPGraph *graph)
{
    QVector<double> values;
    for (const QCPGraphData &point : *graph->data())
        values << point.value;
    return values;
}
