#ifndef REPLY_FIELD_CONVERSION_H
#define REPLY_FIELD_CONVERSION_H

// Reading the comma-separated fields of the instruments' text replies. Each conversion tells
// whether the field was a valid value of its kind.

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace reply_fields {

// A real field: a finite number, or nothing.
inline bool to_real(const QString &field, double &value)
{
    bool ok = false;
    value = field.toDouble(&ok);
    return ok && std::isfinite(value);
}

// A real field that may hold no number: a finite number is taken as it is; "nan", an infinity
// or a number too large for a double is NaN; a text that is no number gives nothing.
inline bool to_real_or_nan(const QString &field, double &value)
{
    bool ok = false;
    value = field.toDouble(&ok);
    if (ok && std::isfinite(value))
        return true;
    if (!ok && !std::isinf(value))
        return false;
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
}

// Reals of the first N fields, each read by convert.
template <std::size_t N>
bool to_reals(const QStringList &fields, std::array<double, N> &values,
              bool (*convert)(const QString &, double &) = to_real)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!convert(fields.at(int(i)), values[i]))
            return false;
    return true;
}

// A flag field read as a base-10 integer: 1 when non-zero.
inline bool to_int_flag(const QString &field, quint8 &flag)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    flag = value != 0 ? 1 : 0;
    return ok;
}

inline bool to_ushort(const QString &field, quint16 &value)
{
    bool ok = false;
    value = field.toUShort(&ok, 10);
    return ok;
}

} // namespace reply_fields

#endif
