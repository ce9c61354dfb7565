#ifndef MEASURED_VALUE_TEXT_H
#define MEASURED_VALUE_TEXT_H

#include <QString>

// The read-out of a measured quantity beside a chart, three decimals: volts in nV, uV, mV or V
// (never kV), degrees as they are with " °", hertz as frequency_value_text with the uHz band and
// the carry. A negative volt or hertz value reads "-" and its magnitude's text. Reentrant.
enum class measured_value_kind
{
    volts,
    degrees,
    hertz,
};
QString measured_value_text(double value, measured_value_kind kind);

#endif
