#include "number_reading.h"

#include <cmath>

std::optional<double> read_number(const QString &text, number_kind kind)
{
    bool ok = false;
    double value = 0.0;
    switch (kind) {
    case number_kind::unsigned_32: value = text.toUInt(&ok, 10); break;
    case number_kind::signed_32: value = text.toInt(&ok, 10); break;
    case number_kind::unsigned_16: value = text.toUShort(&ok, 10); break;
    case number_kind::signed_16: value = text.toShort(&ok, 10); break;
    case number_kind::single: value = double(text.toFloat(&ok)); break;
    case number_kind::double_precision: value = text.toDouble(&ok); break;
    }
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
