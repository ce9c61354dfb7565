/*
 * Maps the display-class codes 0 to 49 and their names to a store value block, a record column, a
 * unit and a saved-file title, and lists the record columns each model's passes fill. Codes below
 * 44 are computed from a slot and a component, while codes 44 to 49 come from a fixed table that
 * special_of searches first. display_class_code generates every computed name with class_name and
 * compares it exactly; titles use a different spelling, a lower-case "h" and "-B". Every function
 * is pure and keeps no state.
 */
#include "sweeper_display_classes.h"

#include "instrument_types.h"

#include <QStringList>

namespace sweeper {

namespace {

// Codes 0 to 43: slot s = code / 4 (0 fundamental and 1..7 harmonics of channel A, 8..10
// fundamental, harmonic 1 and 2 of channel B), component q = code % 4 (R, X, Y, phase); block and
// column both s + 80 q. Codes 44 to 49 are the noise and frequency quantities.
constexpr int slot_count = 11;
// A component's block and column are slot + 80 × component, so code 13 (slot 3, component 1, X)
// gives 3 + 80 = 83.
constexpr int component_stride = 80;

// For the noise and frequency codes the block and column differ, so code 48 reads block 320 but
// records into column 350.
struct special_class
{
    int code;
    int block;
    int column;
    const char *title;
};
const special_class special_classes[] = {
    {44, 330, 320, "(Noise-A)"}, {45, 331, 321, "(Noise-B)"}, {46, 340, 330, "(Noise-X)"},
    {47, 350, 340, "(Noise-Y)"}, {48, 320, 350, "(Frequency)"}, {49, 321, 351, "(Frequency-B)"},
};

// Linear search over the six entries; codes below 44 or above 49 find nothing and fall back to the
// computed formula.
const special_class *special_of(int code)
{
    for (const special_class &special : special_classes) {
        if (special.code == code)
            return &special;
    }
    return nullptr;
}

// "R", "XH2", "Xita H1_B": the name of slot s, component q as the name tables spell it.
QString class_name(int slot, int component)
{
    static const char *const components[] = {"R", "X", "Y", "Xita"};
    const bool channel_b = slot >= 8;
    const int harmonic = channel_b ? slot - 8 : slot;
    QString name = QLatin1String(components[component]);
    // The phase component takes " H" with a space and the others take "H" without one, so slot 2
    // gives "Xita H2" but "RH2"; slot 9, component 0 gives "RH1_B".
    if (harmonic > 0)
        name += (component == 3 ? QStringLiteral(" H") : QStringLiteral("H")) + QString::number(harmonic);
    if (channel_b)
        name += QLatin1String("_B");
    return name;
}

} // namespace

std::optional<int> display_class_code(const QString &name)
{
    // Tries all 44 generated names in code order, so "XH2_A" matches at slot 2, component 1 and
    // returns 9.
    for (int slot = 0; slot < slot_count; ++slot) {
        for (int component = 0; component < 4; ++component) {
            const QString base = class_name(slot, component);
            // The fundamental and harmonics 1 and 2 of channel A also go by an "_A" name.
            if (name == base || (slot <= 2 && name == base + QLatin1String("_A")))
                return slot * 4 + component;
        }
    }
    // Aliases map several names to one code: "Noise" and "Noise_A" both give 44, and "Frequency"
    // and "Frequency_A" both give 48.
    static const struct
    {
        const char *name;
        int code;
    } others[] = {{"Noise", 44}, {"Noise_A", 44}, {"Noise_B", 45}, {"X Noise", 46},
                  {"Y Noise", 47}, {"Frequency", 48}, {"Frequency_A", 48}, {"Frequency_B", 49}};
    for (const auto &other : others) {
        if (name == QLatin1String(other.name))
            return other.code;
    }
    // A name matches nothing if it differs in case or spacing.
    return std::nullopt;
}

bool is_display_class(int code)
{
    return code >= 0 && code < display_class_count;
}

int display_class_block(int code)
{
    if (const special_class *special = special_of(code))
        return special->block;
    return code / 4 + component_stride * (code % 4);
}

int display_class_column(int code)
{
    if (const special_class *special = special_of(code))
        return special->column;
    return code / 4 + component_stride * (code % 4);
}

// Noise codes 44 to 47 count as volts; degrees apply only to the phase component of codes below
// 44.
measured_value_kind display_class_unit(int code)
{
    if (code == 48 || code == 49)
        return measured_value_kind::hertz;
    if (code < 44 && code % 4 == 3)
        return measured_value_kind::degrees;
    return measured_value_kind::volts;
}

QString display_class_title(int code)
{
    if (const special_class *special = special_of(code))
        return QLatin1String(special->title);
    // Code 38 is slot 9, component 2, which gives "(Yh1-B)".
    static const char *const components[] = {"R", "X", "Y", "Xita"};
    const int slot = code / 4;
    const bool channel_b = slot >= 8;
    const int harmonic = channel_b ? slot - 8 : slot;
    QString title = QLatin1String(components[code % 4]);
    if (harmonic > 0)
        title += QStringLiteral("h") + QString::number(harmonic);
    if (channel_b)
        title += QLatin1String("-B");
    return QLatin1Char('(') + title + QLatin1Char(')');
}

QString display_class_axis_unit(int code)
{
    switch (display_class_unit(code)) {
    case measured_value_kind::hertz:
        return QStringLiteral("Hz");
    case measured_value_kind::degrees:
        return QStringLiteral("°");
    case measured_value_kind::volts:
        break;
    }
    // Volts breaks out of the switch and takes this shared return.
    return QStringLiteral("V");
}

QString sweep_key_title(int kind)
{
    // Kind 11 shares the internal-frequency title, and kinds 9 and 10 are harmonics 1 and 2 of
    // channel B.
    if (kind == 0 || kind == 11)
        return QStringLiteral("(Int Frequency)");
    if (kind >= 1 && kind <= 7)
        return QStringLiteral("(Harm%1 Frequency)").arg(kind);
    if (kind == 8)
        return QStringLiteral("(Frequency)");
    if (kind == 9 || kind == 10)
        return QStringLiteral("(Harm%1 Frequency)").arg(kind - 8);
    if (kind == 12 || kind == 13)
        return QStringLiteral("(Sineout)");
    if (kind >= 14 && kind <= 17)
        return QStringLiteral("(Auxout %1)").arg(kind - 13);
    return {};
}

QVector<record_column> recorded_columns(int instrument_type)
{
    QVector<int> store_slots;
    QVector<record_column> extra;
    // Each model records the four components of its slots, plus extra column/block pairs for its
    // noise and frequency quantities.
    switch (instrument_type) {
    case instrument_qk5230:
        store_slots = {0};
        extra = {{320, 330}, {350, 320}};
        break;
    case instrument_qk5140:
        store_slots = {0, 1, 2};
        extra = {{320, 330}, {350, 320}};
        break;
    case instrument_qk5140d:
        store_slots = {0, 1, 2, 8, 9, 10};
        extra = {{320, 330}, {321, 331}, {350, 320}, {351, 321}};
        break;
    case instrument_qk6140:
    case instrument_qk6150:
    case instrument_qk6151:
        store_slots = {0, 1, 2, 3};
        extra = {{330, 340}, {340, 350}, {350, 320}};
        break;
    case instrument_pxie:
    case instrument_qk5371:
    case instrument_qk5391:
        store_slots = {0, 1, 2, 3, 4, 5, 6, 7};
        extra = {{330, 340}, {340, 350}, {350, 320}};
        break;
    case instrument_qk6160:
        store_slots = {0, 8};
        extra = {{350, 320}, {351, 321}};
        break;
    default:
        // An unknown type records nothing.
        return {};
    }
    QVector<record_column> columns;
    // Each slot adds four entries whose column equals their block, so slot 8 gives 8, 88, 168 and
    // 248; the extra pairs follow.
    for (int slot : store_slots) {
        for (int component = 0; component < 4; ++component)
            columns.append({slot + component_stride * component, slot + component_stride * component});
    }
    return columns + extra;
}

} // namespace sweeper
