#ifndef PXIE_NUMBER_TEXTS_H
#define PXIE_NUMBER_TEXTS_H

#include <QString>

// Numbers as the PXIe window writes them into command lines and its settings file: always in the
// C locale ("." as decimal point, no group separators). Pure.
namespace pxie
{

inline QString integer_text(qint64 value)
{
    return QString::number(value);
}

inline QString flag_text(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Fixed-point with `decimals` decimals.
inline QString fixed_text(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// At most 6 significant digits, trailing zeros dropped.
inline QString general_text(double value)
{
    return QString::number(value, 'g', 6);
}

// A value kept as number and unit in single precision: the product is formed in single precision.
inline double single_product(float value, float unit)
{
    const float product = value * unit;
    return double(product);
}

} // namespace pxie

#endif
