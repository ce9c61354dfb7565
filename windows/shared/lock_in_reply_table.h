#ifndef LOCK_IN_REPLY_TABLE_H
#define LOCK_IN_REPLY_TABLE_H

#include "command_reply_matching.h"
#include "number_reading.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// The reply table of a window that sends each setting with its read-back query (QK5140, QK5230):
// one row per parameter a query can ask for, in the order of the window's reply codes from 1, each
// with the query's mnemonic, the field count and kinds of its answer, and the window's handler of
// the converted fields. GUI thread only.

// An answer converted by its row: its fields in order, and what the query named (an output or
// equation channel, an offset quantity; 0 when none).
template <std::size_t field_limit>
struct reply_answer_fields
{
    std::array<double, field_limit> values{};
    int context = 0;
};

template <typename Window, std::size_t field_limit>
struct reply_table_row
{
    const char *mnemonic;
    int field_count;
    std::array<number_kind, field_limit> kinds;
    void (Window::*handler)(const reply_answer_fields<field_limit> &fields);
};

// The row of `code` in a table indexed by code - 1; null for a code outside the table.
template <typename Row, std::size_t row_count, typename Code>
const Row *reply_row_of(const Row (&rows)[row_count], Code code)
{
    const int index = int(code) - 1;
    if (index < 0 || index >= int(row_count))
        return nullptr;
    return &rows[index];
}

// The setting `value` of the row's parameter with its read-back query, the query kept in
// `pending` with `entry` (pending_setting). Empty, and nothing kept, for no row or for a value or
// argument that may not go into a command line.
template <typename Row, typename Entry>
QString pending_row_setting(pending_queries<Entry> &pending, const Row *row, const QString &value,
                            const QString &argument, Entry entry)
{
    if (!row)
        return QString();
    return pending_setting(pending, QLatin1String(row->mnemonic), value, argument, std::move(entry));
}

// An answer to a query of the row's parameter, its fields split at "," and read by the row, handed
// with `context` to the row's handler of `window`. A field count other than the row's, or a field
// that does not read as its kind, leaves everything as it was; so does no row.
template <typename Window, std::size_t field_limit>
void apply_row_answer(Window &window, const reply_table_row<Window, field_limit> *row, const QString &answer,
                      int context)
{
    if (!row)
        return;
    if (const auto values = read_answer_fields(answer, row->field_count, row->kinds))
        (window.*row->handler)({*values, context});
}

// Field 0 of an answer whose row reads it as unsigned 32-bit.
template <std::size_t field_limit>
quint32 unsigned_answer_field(const reply_answer_fields<field_limit> &fields)
{
    return quint32(fields.values[0]);
}

// The value a list choice sends: the choice `index` of a list of `item_count` items as
// index + value_offset; nothing for an index outside the list (a cleared box).
inline std::optional<QString> list_choice_value(int index, int item_count, int value_offset = 0)
{
    if (index < 0 || index >= item_count)
        return std::nullopt;
    return QString::number(index + value_offset);
}

#endif
