#ifndef NUMBER_READING_H
#define NUMBER_READING_H

#include <QString>

#include <optional>

// How a window reads a number from a text: an instrument's answer, a typed entry or a settings
// value.
enum class number_kind { unsigned_32, signed_32, unsigned_16, signed_16, single, double_precision };

// The number, or nothing for text that does not read as the kind (base 10 for integers) or is
// not finite.
std::optional<double> read_number(const QString &text, number_kind kind);

#endif
