#ifndef ENGINEERING_VALUE_READER_H
#define ENGINEERING_VALUE_READER_H

#include <QString>

#include <cstddef>
#include <optional>

// A typed value with an engineering unit, read by one rule with a table per kind of value: the
// number run ("[-+]?\d+(\.\d+)?", its first match) and the letter run ("[a-zA-Z]+", its first
// match) are searched apart, so the unit may stand before or after the number ("mV1.5",
// "1.5 mV"). Pure and reentrant.

struct engineering_unit
{
    const char *unit;  // compared whole and case-sensitively
    double factor;
};

struct engineering_unit_table
{
    const engineering_unit *units;
    std::size_t count;
    // True: any letter run is taken with the factor 1 (a kind without units, such as a phase).
    bool other_units_ignored;
};

template <std::size_t n>
constexpr engineering_unit_table unit_table_of(const engineering_unit (&units)[n], bool other_units_ignored = false)
{
    return {units, n, other_units_ignored};
}

// What an emptied entry (nothing but blanks) reads as: refused, or 0 in windows that take it.
enum class emptied_entry { refused, zero };

// The number (single precision, widened) times the factor of its unit; no letter run gives the
// factor 1. Nothing, so the entry is refused, when the text holds no digit (an emptied one reads
// as `emptied` says), when a digit stands outside the number run ("1,5", "1.5e3", "1e-3"), when a
// point stands right before the number run (".5", "-.5"), when the number is no finite
// single-precision number, or when the unit is not in the table (and the table does not ignore
// other units).
std::optional<double> read_engineering_value(const QString &text, const engineering_unit_table &table,
                                             emptied_entry emptied = emptied_entry::refused);

#endif
