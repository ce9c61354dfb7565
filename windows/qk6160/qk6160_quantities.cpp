/*
 * Maps quantity codes to data-store blocks and monitor-list positions, builds the Numeric page's
 * measure tree, and turns tree or chart-list texts back into codes. Text parsing goes through
 * demodulator_offset and auxiliary_input. plus carries their empty results through, so a missing
 * demodulator number or an input outside 1..4 yields no code. quantity_block and
 * monitor_list_blocks must stay in step: every block quantity_block returns appears in the list,
 * which keeps monitor_list_position within 0..29.
 */
#include "qk6160_quantities.h"

#include "numeric_monitor_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace qk6160 {

namespace {

// Demodulator n's offset: n - 1 for "Demod n" with n 1..4, 0 for a larger number, nothing
// without one.
std::optional<quint16> demodulator_offset(const QString &text)
{
    static const QRegularExpression demodulator(QStringLiteral("Demod\\s+(\\d+)"));
    const QRegularExpressionMatch match = demodulator.match(text);
    bool number = false;
    // "Demod 3" gives 2, and "Demod 7" gives 0 (demodulator 1). "Demod 0", no match, or digits too
    // many for a uint give nothing.
    const uint n = match.hasMatch() ? match.captured(1).toUInt(&number) : 0;
    if (!number || n == 0)
        return std::nullopt;
    return quint16(n < 5 ? n - 1 : 0);
}

// AUXIN m: the first run of digits in the text.
std::optional<quint16> auxiliary_input(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(text);
    bool number = false;
    const uint m = match.hasMatch() ? match.captured(0).toUInt(&number) : 0;
    if (!number || m < 1 || m > 4)
        return std::nullopt;
    // "AUXIN 2 ADC" gives 2 + 94 = 96.
    return quint16(m + 94);
}

std::optional<quint16> plus(std::optional<quint16> offset, quint16 base)
{
    if (!offset)
        return std::nullopt;
    return quint16(*offset + base);
}

QString icon_path(const char *name)
{
    return numeric_unit_icon(QLatin1String(name) + QLatin1String(".png"));
}

} // namespace

const std::array<quint16, 30> &data_quantities()
{
    static const std::array<quint16, 30> codes{0,  1,  2,  3,  8,  9,  10, 11, 16, 17, 18, 19, 24, 25, 26,
                                               27, 32, 33, 48, 49, 50, 51, 55, 56, 92, 93, 95, 96, 97, 98};
    return codes;
}

std::optional<int> quantity_block(quint32 quantity)
{
    const int c = int(quantity);
    // Each four-code range maps to four consecutive blocks: R 0..3 keeps its code, X 8..11 →
    // 80..83, Y → 160..163, Xita → 240..243, Basic Freq 48..51 → 320..323, AUXIN 95..98 →
    // 360..363.
    if (quantity <= 3)
        return c;
    if (quantity >= 8 && quantity <= 11)
        return c + 72;
    if (quantity >= 16 && quantity <= 19)
        return c + 144;
    if (quantity >= 24 && quantity <= 27)
        return c + 216;
    if (quantity >= 48 && quantity <= 51)
        return c + 272;
    if (quantity >= 95 && quantity <= 98)
        return c + 265;
    // The single codes: the two X Noise codes and the four SIGIN converters. Codes 4..7, 34, 35
    // and every other code fall through to nothing.
    switch (quantity) {
    case 32: return 330;
    case 33: return 331;
    case 55: return 364;
    case 56: return 366;
    case 92: return 365;
    case 93: return 367;
    default: return std::nullopt;
    }
}

const std::array<int, 30> &monitor_list_blocks()
{
    static const std::array<int, 30> blocks{0,   80,  160, 240, 320, 1,   81,  161, 241, 321,
                                            2,   82,  162, 242, 322, 3,   83,  163, 243, 323,
                                            360, 361, 362, 363, 330, 364, 366, 331, 365, 367};
    return blocks;
}

std::optional<int> monitor_list_position(quint32 quantity)
{
    const std::optional<int> block = quantity_block(quantity);
    if (!block)
        return std::nullopt;
    const std::array<int, 30> &blocks = monitor_list_blocks();
    // Code 9 (X of demodulator 2) gives block 81, which sits at position 6.
    return int(std::find(blocks.begin(), blocks.end(), *block) - blocks.begin());
}

QList<measure_tree_row> measure_tree()
{
    const QList<measure_tree_item> demodulator_items{{QStringLiteral("X"), icon_path("Unit_X")},
                                             {QStringLiteral("Y"), icon_path("Unit_Y")},
                                             {QStringLiteral("R"), icon_path("Unit_R")},
                                             {QStringLiteral("Xita"), icon_path("Unit_XITA")},
                                             {QStringLiteral("Basic Freq"), icon_path("Unit_Freq")}};
    QList<measure_tree_item> with_noise = demodulator_items;
    // Only demodulators 1 and 2 get an X Noise item, matching the data codes 32 and 33.
    with_noise << measure_tree_item{QStringLiteral("X Noise"), icon_path("Unit_Noise")};

    QList<measure_tree_item> converters;
    const char *const auxiliary_icons[4] = {"Unit_ADC1", "Unit_ADC2", "Unit_ADC3", "Unit_ADC4"};
    for (int m = 1; m <= 4; ++m)
        converters << measure_tree_item{QStringLiteral("%1 %2 ADC").arg(QStringLiteral("AUXIN")).arg(m),
                                icon_path(auxiliary_icons[m - 1])};
    converters << measure_tree_item{QStringLiteral("SIGIN 1 ADC"), icon_path("Unit_ADC1")}
               << measure_tree_item{QStringLiteral("SIGIN 1 LF ADC"), icon_path("Unit_ADC1")}
               << measure_tree_item{QStringLiteral("SIGIN 2 ADC"), icon_path("Unit_ADC2")}
               << measure_tree_item{QStringLiteral("SIGIN 2 LF ADC"), icon_path("Unit_ADC2")};

    return {{QStringLiteral("Demod 1"), with_noise},
            {QStringLiteral("Demod 2"), with_noise},
            {QStringLiteral("Demod 3"), demodulator_items},
            {QStringLiteral("Demod 4"), demodulator_items},
            {QStringLiteral("ADC"), converters}};
}

std::optional<quint16> tree_item_quantity(const QString &item, const QString &parent)
{
    // For a top-level row the parent is empty, so every demodulator item below returns nothing.
    // "Y" under "Demod 3" gives 2 + 16 = 18.
    const std::optional<quint16> d = demodulator_offset(parent);
    if (item == QLatin1String("R"))
        return plus(d, 0);
    if (item == QLatin1String("X"))
        return plus(d, 8);
    if (item == QLatin1String("Y"))
        return plus(d, 16);
    if (item == QLatin1String("Xita"))
        return plus(d, 24);
    if (item == QLatin1String("Basic Freq"))
        return plus(d, 48);
    // Demod 1 gives 32 and Demod 2 gives 33; the tree offers no X Noise under Demod 3 or 4.
    if (item == QLatin1String("X Noise"))
        return plus(d, 32);
    if (item == QLatin1String("SIGIN 1 ADC"))
        return 55;
    if (item == QLatin1String("SIGIN 1 LF ADC"))
        return 56;
    if (item == QLatin1String("SIGIN 2 ADC"))
        return 92;
    if (item == QLatin1String("SIGIN 2 LF ADC"))
        return 93;
    if (item.contains(QLatin1String("AUXIN")))
        return auxiliary_input(item);
    return std::nullopt;
}

std::optional<quint16> chart_item_quantity(const QString &item)
{
    // Substring tests in order, the first match wins; the converter names are tested before any
    // demodulator quantity.
    if (item.contains(QLatin1String("AUXIN")))
        return auxiliary_input(item);
    if (item.contains(QLatin1String("SIGIN 1 ADC")))
        return 55;
    if (item.contains(QLatin1String("SIGIN 1 LF ADC")))
        return 56;
    if (item.contains(QLatin1String("SIGIN 2 ADC")))
        return 92;
    if (item.contains(QLatin1String("SIGIN 2 LF ADC")))
        return 93;
    const std::optional<quint16> d = demodulator_offset(item);
    // X Noise and Xita both contain "X", so they are tested before the plain X. R comes before X,
    // so a text holding both counts as R.
    if (item.contains(QLatin1String("X Noise")))
        return plus(d, 32);
    if (item.contains(QLatin1String("Xita")))
        return plus(d, 24);
    if (item.contains(QLatin1String("R")))
        return plus(d, 0);
    if (item.contains(QLatin1String("X")))
        return plus(d, 8);
    if (item.contains(QLatin1String("Y")))
        return plus(d, 16);
    // The tests are case-sensitive, so a text like "Demod 2 Basic Freq" passes the R, X and Y
    // tests without matching and ends here, giving 1 + 48 = 49.
    if (item.contains(QLatin1String("Freq")))
        return plus(d, 48);
    return std::nullopt;
}

} // namespace qk6160
