/*
 * Maps the 70 bias table entries to the object names of their edits, reads offsets typed or
 * answered as bytes, and formats the commands that set them. The name table is ordered entry by
 * entry, so its index is the entry number and both lookups agree; the readers and formatters keep
 * no state.
 */
#include "bias_table_entries.h"

#include "number_reading.h"

#include <QLatin1String>

namespace {

// Row by row, gain by gain. Six names of the DC 50 Ohm rows carry a doubled underscore.
const char *const edit_names[bias_entry_count] = {
    "x0_4_50AC_lineEdit", "x2_50AC_lineEdit", "x8_50AC_lineEdit", "x40_50AC_lineEdit",
    "x200_50AC_lineEdit", "x600_50AC_lineEdit", "x1000_50AC_lineEdit",
    "x0_4_10MAC_lineEdit", "x2_10MAC_lineEdit", "x8_10MAC_lineEdit", "x40_10MAC_lineEdit",
    "x200_10MAC_lineEdit", "x600_10MAC_lineEdit", "x1000_10MAC_lineEdit",
    "x0_4_50DC_lineEdit", "x2_50DC_lineEdit", "x8_50DC_lineEdit", "x40_50DC_lineEdit",
    "x200_50DC_lineEdit", "x600_50DC_lineEdit", "x1000_50DC_lineEdit",
    "x0_4_10MDC_lineEdit", "x2_10MDC_lineEdit", "x8_10MDC_lineEdit", "x40_10MDC_lineEdit",
    "x200_10MDC_lineEdit", "x600_10MDC_lineEdit", "x1000_10MDC_lineEdit",
    "x0_4_AC_10M_A_lineEdit", "x2_AC_10M_A_lineEdit", "x8_AC_10M_A_lineEdit", "x40_AC_10M_A_lineEdit",
    "x200_AC_10M_A_lineEdit", "x600_AC_10M_A_lineEdit", "x1000_AC_10M_A_lineEdit",
    "x0_4_AC_10M_AB_lineEdit", "x2_AC_10M_AB_lineEdit", "x8_AC_10M_AB_lineEdit", "x40_AC_10M_AB_lineEdit",
    "x200_AC_10M_AB_lineEdit", "x600_AC_10M_AB_lineEdit", "x1000_AC_10M_AB_lineEdit",
    "x0_4_DC_50R_A_lineEdit", "x2_DC_50R_A__lineEdit", "x8_DC_50R_A__lineEdit", "x40_DC_50R_A_lineEdit",
    "x200_DC_50R_A__lineEdit", "x600_DC_50R_A__lineEdit", "x1000_DC_50R_A__lineEdit",
    "x0_4_DC_50R_AB_lineEdit", "x2_DC_50R_AB_lineEdit", "x8_DC_50R_AB_lineEdit", "x40_DC_50R_AB_lineEdit",
    "x200_DC_50R_AB_lineEdit", "x600_DC_50R_AB_lineEdit", "x1000_DC_50R_AB__lineEdit",
    "x0_4_DC_10M_A_lineEdit", "x2_DC_10M_A_lineEdit", "x8_DC_10M_A_lineEdit", "x40_DC_10M_A_lineEdit",
    "x200_DC_10M_A_lineEdit", "x600_DC_10M_A_lineEdit", "x1000_DC_10M_A_lineEdit",
    "x0_4_DC_10M_AB_lineEdit", "x2_DC_10M_AB_lineEdit", "x8_DC_10M_AB_lineEdit", "x40_DC_10M_AB_lineEdit",
    "x200_DC_10M_AB_lineEdit", "x600_DC_10M_AB_lineEdit", "x1000_DC_10M_AB_lineEdit",
};

} // namespace

const char *bias_entry_edit_name(int entry)
{
    // Any entry outside 0..69 gives null rather than reading past the table.
    return entry >= 0 && entry < bias_entry_count ? edit_names[entry] : nullptr;
}

std::optional<int> bias_entry_of_edit(const QString &name)
{
    // A linear search compares the whole name exactly, doubled underscores included:
    // "x8_10MAC_lineEdit" gives entry 9, row 1 × 7 + gain 2.
    for (int entry = 0; entry < bias_entry_count; ++entry) {
        if (name == QLatin1String(edit_names[entry]))
            return entry;
    }
    return std::nullopt;
}

std::optional<quint8> read_bias_value(const QString &text)
{
    // The limit 256 is passed on to read_list_entry; the narrowing to quint8 below relies on the
    // value it returns lying under that limit.
    const std::optional<qint32> value = read_list_entry(text, 256);
    if (!value)
        return std::nullopt;
    return quint8(*value);
}

QString bias_entry_command(int entry, quint8 value)
{
    // The entry and the value fill %1 and %2 in turn: entry 0 with value 5 gives "BIAS0,5".
    return QStringLiteral("BIAS%1,%2").arg(entry).arg(value);
}

QString single_bias_command(quint8 value)
{
    // One line carries the setting followed by the query that reads it back.
    return QStringLiteral("BIAS%1;BIAS?").arg(value);
}
