#ifndef KELVARA_CHART_TICK_LABELS_H
#define KELVARA_CHART_TICK_LABELS_H

#include <QString>
#include <QStringView>

// Pure text rules of the chart tick labels; no widgets, reentrant.

// A tick label with an engineering prefix and the axis's unit: 0.5 with "V" gives "500 mV",
// 1500 with "Hz" gives "1.5 kHz", 2e-11 with "A" gives "20 pA", 45 with "°" gives "45 °".
// The label is parsed in C number syntax; zero, text that is not a number, NaN and infinities
// come back unchanged. "A" takes the prefixes f, p, n, u, m, "°" none, every other unit (the
// empty one too) n, u, m, k, M. A magnitude at or above a ladder's last bound keeps the top
// row's prefix ("1500 A", "2000 MV").
QString format_tick_label_with_unit(const QString &label, const QString &unit);

// The first run of the characters '+' ',' '-' '.' and digits in a label ("500" of "500 mV",
// "-2" of "-2 u"); empty when there is none.
QStringView leading_number_text(QStringView label);

// A label counts as the zero tick when its leading number is exactly "0": "0" is zero;
// "0.0", "-0", "500 m" and "0.5 u" are not.
bool is_zero_tick_label(QStringView label);

#endif
