#ifndef NUMBER_READING_H
#define NUMBER_READING_H

#include <QString>
#include <QStringList>

#include <optional>

// How a window reads a number from a text: an instrument's answer, a typed entry or a settings
// value.
enum class number_kind { unsigned_32, signed_32, unsigned_16, signed_16, single, double_precision };

// The number, or nothing for text that does not read as the kind (base 10 for integers) or is
// not finite.
std::optional<double> read_number(const QString &text, number_kind kind);

// The same number as the field's type `T` (one the kind fits in).
template <typename T>
std::optional<T> read_number_as(const QString &text, number_kind kind)
{
    const std::optional<double> value = read_number(text, kind);
    return value ? std::optional<T>(T(*value)) : std::nullopt;
}

// A list entry of a settings file: an integer (base 10) from `first` to `first + size - 1`;
// nothing for any other text.
std::optional<qint32> read_list_entry(const QString &text, int size, int first = 0);

// The values of a settings section text (joined with ","), or nothing when it holds fewer than
// `count`.
std::optional<QStringList> split_values(const QString &text, int count);

#endif
