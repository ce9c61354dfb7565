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

// An instrument's answer naming an index of a list of `count` items: a plain unsigned decimal
// below `count`; nothing for any other text.
std::optional<quint16> read_index_answer(const QString &text, int count);

// A list entry of a settings file: an integer (base 10) from `first` to `first + size - 1`;
// nothing for any other text.
std::optional<qint32> read_list_entry(const QString &text, int size, int first = 0);

// The values of a settings section text (joined with ","), or nothing when it holds fewer than
// `count`, or with `exactly` any other number of them. An empty text holds none.
enum class value_count { at_least, exactly };
std::optional<QStringList> split_values(const QString &text, int count, value_count rule = value_count::at_least);

// The value when it is 0 or more (a frequency, an amplitude, a time), else nothing.
template <typename T>
std::optional<T> non_negative(std::optional<T> value)
{
    return value && *value >= T(0) ? value : std::nullopt;
}

// A saved amount (hertz, volts, seconds) kept as a number in the unit of its size and that unit's
// factor, number = amount / factor in the amount's precision; `factor_of` picks the unit. No
// amount gives the defaults.
template <typename T, typename FactorOf>
void keep_in_unit(std::optional<T> amount, FactorOf factor_of, T &number, T &factor, T default_number,
                  T default_factor)
{
    if (amount) {
        factor = T(factor_of(*amount));
        number = *amount / factor;
    } else {
        number = default_number;
        factor = default_factor;
    }
}

#endif
