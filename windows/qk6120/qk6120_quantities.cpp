/*
 * Maps the family's quantity codes to value blocks, to monitor list positions and to the names
 * used in the measure tree and the chart item lists, and reads codes back from those names. Each
 * of a demodulator's six quantities owns a run of codes starting at its first code and a run of
 * blocks starting at its first block, one entry per demodulator. The oscillators and the auxiliary
 * inputs each have short runs of their own. The tables are built once, on first use.
 * numeric_quantity_code_from_text parses measure_tree's labels, and chart_item_quantity parses the
 * wave class items.
 */
#include "qk6120_quantities.h"

#include "numeric_monitor_rules.h"
#include "qk6120_settings.h"

#include <QRegularExpression>

#include <algorithm>

namespace qk6120 {

namespace {

// The six quantities of a demodulator in list order, with their first code and first block.
constexpr std::array<int, 6> quantity_first_codes{0, 8, 16, 24, 32, 40};
// These blocks follow the same quantity order as the codes above; demodulator k's block is the
// first block plus k.
constexpr std::array<int, 6> quantity_first_blocks{0, 80, 160, 240, 340, 350};
constexpr int oscillator_first_code = 52;
constexpr int oscillator_first_block = 320;
constexpr int auxiliary_first_code = 95;
constexpr int auxiliary_first_block = 360;
constexpr int oscillator_count = 2;
constexpr int auxiliary_count = 4;
// The demodulators that also offer their noise: 1 and 5.
constexpr bool has_noise_items(int demodulator)
{
    return demodulator == 1 || demodulator == 5;
}

// The value block of a code with data.
std::optional<int> quantity_block(quint32 quantity)
{
    // For example, code 27 lies in the run that starts at 24, so it maps to block 240 + 3 = 243.
    // Codes 52 and 53 map to 320 and 321, and 95..98 map to 360..363. A code outside every run
    // gives nullopt.
    for (std::size_t q = 0; q < quantity_first_codes.size(); ++q) {
        const quint32 first = quint32(quantity_first_codes[q]);
        if (quantity >= first && quantity < first + demodulator_count)
            return quantity_first_blocks[q] + int(quantity - first);
    }
    if (quantity >= oscillator_first_code && quantity < oscillator_first_code + oscillator_count)
        return oscillator_first_block + int(quantity) - oscillator_first_code;
    if (quantity >= auxiliary_first_code && quantity < auxiliary_first_code + auxiliary_count)
        return auxiliary_first_block + int(quantity) - auxiliary_first_code;
    return std::nullopt;
}

QString icon(const char *name)
{
    return numeric_unit_icon(QLatin1String(name) + QLatin1String(".png"));
}

// The first run of digits in `text` as a number in 1..`last`.
std::optional<int> numbered(const QString &text, int last)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(text);
    bool number = false;
    // Text without digits, or a digit run too long for toInt, counts as no number. A number above
    // last also gives nothing, so "ADC 7" with last 4 gives nullopt.
    const int n = match.hasMatch() ? match.captured(0).toInt(&number) : 0;
    if (!number || n < 1 || n > last)
        return std::nullopt;
    return n;
}

// R, X, Y, Xita of demodulator n, with its noise where it has one: "<prefix>Demod_R n" ….
QStringList demodulator_items(const QString &prefix, int n)
{
    QStringList items;
    QStringList names{"Demod_R", "Demod_X", "Demod_Y", "Demod_Xita"};
    if (has_noise_items(n))
        names << "Demod_XNoise" << "Demod_YNoise";
    for (const QString &name : names)
        items << QStringLiteral("%1%2 %3").arg(prefix, name).arg(n);
    return items;
}

QStringList auxiliary_items()
{
    return {"ADC 1", "ADC 2", "ADC 3", "ADC 4"};
}

} // namespace

const std::array<int, entry_value_count> &monitor_list_blocks()
{
    static const std::array<int, entry_value_count> blocks = [] {
        std::array<int, entry_value_count> b{};
        std::size_t at = 0;
        // Position 6k + q holds quantity q of demodulator k. For example, k 1 takes blocks 1, 81,
        // 161, 241, 341 and 351 at positions 6..11. The oscillators and the auxiliary inputs
        // follow.
        for (int k = 0; k < demodulator_count; ++k) {
            for (int first : quantity_first_blocks)
                b[at++] = first + k;
        }
        for (int o = 0; o < oscillator_count; ++o)
            b[at++] = oscillator_first_block + o;
        for (int m = 0; m < auxiliary_count; ++m)
            b[at++] = auxiliary_first_block + m;
        return b;
    }();
    return blocks;
}

const std::array<quint16, entry_value_count> &data_quantities()
{
    static const std::array<quint16, entry_value_count> codes = [] {
        std::array<quint16, entry_value_count> c{};
        std::size_t at = 0;
        // These codes run in code order, from 0 to the last Y noise code, and are not grouped by
        // demodulator as monitor_list_blocks is.
        for (quint16 code = 0; code < quantity_first_codes.back() + demodulator_count; ++code)
            c[at++] = code;
        for (int o = 0; o < oscillator_count; ++o)
            c[at++] = quint16(oscillator_first_code + o);
        for (int m = 0; m < auxiliary_count; ++m)
            c[at++] = quint16(auxiliary_first_code + m);
        return c;
    }();
    return codes;
}

std::optional<int> monitor_list_position(quint32 quantity)
{
    const std::optional<int> block = quantity_block(quantity);
    if (!block)
        return std::nullopt;
    const std::array<int, entry_value_count> &blocks = monitor_list_blocks();
    // Every block that quantity_block returns is in the table. For example, code 9 gives block 81,
    // which sits at position 7.
    return int(std::find(blocks.begin(), blocks.end(), *block) - blocks.begin());
}

QList<measure_tree_row> measure_tree(bool two_groups)
{
    QList<measure_tree_row> rows;
    for (int n = 1; n <= demodulator_count; ++n) {
        const bool group_b = n > group_demodulators;
        const QString row = !two_groups ? QStringLiteral("Demodulator %1")
                            : group_b   ? QStringLiteral("Demodulator B %1")
                                        : QStringLiteral("Demodulator A %1");
        const QString item = !two_groups ? QStringLiteral("CH %1 %2")
                             : group_b   ? QStringLiteral("B-CH %1 %2")
                                         : QStringLiteral("A-CH %1 %2");
        // The labels read "CH 3 X" with one group and "A-CH 3 X" or "B-CH 6 X" with two, the forms
        // that numeric_quantity_code_from_text parses.
        QList<measure_tree_item> items{{item.arg(n).arg(QStringLiteral("R")), icon("Unit_R")},
                               {item.arg(n).arg(QStringLiteral("X")), icon("Unit_X")},
                               {item.arg(n).arg(QStringLiteral("Y")), icon("Unit_Y")},
                               {item.arg(n).arg(QStringLiteral("Xita")), icon("Unit_XITA")}};
        if (has_noise_items(n)) {
            items << measure_tree_item{item.arg(n).arg(QStringLiteral("X Noise")), icon("Unit_Noise")}
                  << measure_tree_item{item.arg(n).arg(QStringLiteral("Y Noise")), icon("Unit_Noise")};
        }
        rows << measure_tree_row{row.arg(n), items};
    }
    QList<measure_tree_item> other;
    for (int o = 1; o <= oscillator_count; ++o)
        other << measure_tree_item{QStringLiteral("OSC%1 %2").arg(o).arg(QStringLiteral("Frequency")), icon("Unit_Freq")};
    const char *const auxiliary_icons[auxiliary_count] = {"Unit_ADC1", "Unit_ADC2", "Unit_ADC3", "Unit_ADC4"};
    for (int m = 1; m <= auxiliary_count; ++m)
        other << measure_tree_item{QStringLiteral("%1 %2").arg(QStringLiteral("AUXIN")).arg(m), icon(auxiliary_icons[m - 1])};
    rows << measure_tree_row{QStringLiteral("Other"), other};
    return rows;
}

// "CH 3 X" is X of demodulator 3, "A-CH 1 X Noise" and "B-CH 6 Xita" name their group before
// it; the oscillators and auxiliary inputs are named whole. A demodulator number outside 1..8
// names nothing.
tree_quantity numeric_quantity_code_from_text(const QString &text)
{
    // The match is not anchored, so "A-CH 3 X" also yields 3. Text without "CH n " gives n 0.
    static const QRegularExpression numbered_channel(QStringLiteral("CH\\s+(\\d+)\\s+.*"));
    static const QRegularExpression channel(QStringLiteral("CH\\s+\\d+\\s+"));
    const QRegularExpressionMatch match = numbered_channel.match(text);
    const int n = match.hasMatch() ? match.captured(1).toInt() : 0;
    // Removing "CH n " leaves the word with any group prefix; for example, "B-CH 6 Xita" becomes
    // "B-Xita".
    const QString quantity = QString(text).remove(channel);
    static const std::array<QString, 6> words{QStringLiteral("R"),    QStringLiteral("X"),
                                              QStringLiteral("Y"),    QStringLiteral("Xita"),
                                              QStringLiteral("X Noise"), QStringLiteral("Y Noise")};
    for (std::size_t q = 0; q < words.size(); ++q) {
        const QString &word = words[q];
        if (quantity != word && quantity != QLatin1String("A-") + word && quantity != QLatin1String("B-") + word)
            continue;
        // A known word whose number falls outside 1..demodulator_count returns no_quantity at
        // once.
        if (n < 1 || n > demodulator_count)
            return {n, no_quantity};
        // For "B-CH 6 Xita", q is 3, so the code is 24 + 6 - 1 = 29.
        return {n, quint16(quantity_first_codes[q] + n - 1)};
    }
    for (int o = 1; o <= oscillator_count; ++o) {
        // The text must match whole: "OSC2 Frequency" gives 53, and "AUXIN 2" below gives 96.
        if (text == QStringLiteral("OSC%1 Frequency").arg(o))
            return {n, quint16(oscillator_first_code + o - 1)};
    }
    for (int m = 1; m <= auxiliary_count; ++m) {
        if (text == QStringLiteral("AUXIN %1").arg(m))
            return {n, quint16(auxiliary_first_code + m - 1)};
    }
    return {n, no_quantity};
}

QStringList wave_class_items_a(bool two_groups)
{
    QStringList items;
    // With two groups, list A takes the first group_demodulators demodulators with "A_" and OSC 1,
    // and list B takes the rest; both lists carry all four auxiliary inputs.
    if (two_groups) {
        for (int n = 1; n <= group_demodulators; ++n)
            items << demodulator_items(QStringLiteral("A_"), n);
        return items << "OSC 1" << auxiliary_items();
    }
    for (int n = 1; n <= demodulator_count; ++n)
        items << demodulator_items(QString(), n);
    return items << "OSC 1" << "OSC 2" << auxiliary_items();
}

QStringList wave_class_items_b(bool two_groups)
{
    QStringList items;
    // With one group everything is in list A, so list B stays empty.
    if (!two_groups)
        return items;
    for (int n = group_demodulators + 1; n <= demodulator_count; ++n)
        items << demodulator_items(QStringLiteral("B_"), n);
    return items << "OSC 2" << auxiliary_items();
}

// The noise and Xita names are tested before "Demod_X" and "Demod_Y", which they contain.
std::optional<quint16> chart_item_quantity(const QString &item)
{
    struct item_rule
    {
        const char *name;
        int first_code;
        int last;
    };
    // Names are tested by containment, so the first rule whose name occurs in the item wins.
    static const std::array<item_rule, 8> rules{{
        {"Demod_XNoise", 32, demodulator_count},
        {"Demod_YNoise", 40, demodulator_count},
        {"Demod_Xita", 24, demodulator_count},
        {"Demod_R", 0, demodulator_count},
        {"Demod_X", 8, demodulator_count},
        {"Demod_Y", 16, demodulator_count},
        {"OSC", oscillator_first_code, oscillator_count},
        {"ADC", auxiliary_first_code, auxiliary_count},
    }};
    for (const item_rule &rule : rules) {
        if (!item.contains(QLatin1String(rule.name)))
            continue;
        // The first digit run is taken. For example, "B_Demod_Y 6" gives 16 + 6 - 1 = 21, and "ADC
        // 3" gives 97. A number out of range ends the search with nothing.
        const std::optional<int> m = numbered(item, rule.last);
        if (!m)
            return std::nullopt;
        return quint16(rule.first_code + *m - 1);
    }
    return std::nullopt;
}

} // namespace qk6120
