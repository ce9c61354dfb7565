/*
 * Reads the data store, a flat array of value blocks each holding one double per ring slot, and
 * maps its blocks onto the chart history's series, the chart class items and the numeric monitor
 * list. A chart quantity is the position of its suffix in the one list that both the class box
 * texts and their parser use, so item text, quantity and series stay in step. The monitor kinds
 * point into the per-channel value order that numeric_values writes, which differs from the series
 * order. Amplitude monitors choose their range from the input range full scales of the panel
 * rules.
 */
#include "pxie_live_data.h"

#include "pxie_panel_rules.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace pxie
{

namespace {

// Value blocks of the store (block b of slot s at b × 1000 + s), channel c from 0; the
// demodulator values at demodulator_series.
constexpr int frequency_block = 320;  // + c
// Noise and frequency blocks lie elsewhere than their series: the X noise of channel index 2 is
// block 342 but series 322, and its frequency is block 322 but series 342.
constexpr int x_noise_block = 340;    // + c
constexpr int y_noise_block = 350;    // + c
constexpr int adc1_block = 360;
constexpr int adc2_block = 361;
constexpr int value_block_count = 370;

constexpr int last_monitor_range = 29;

// Rejects a null store and any slot outside 0 .. 999; every reader below checks this before
// calling block_value, which does no bounds check of its own.
bool is_ring_slot(const double *value_blocks, int slot)
{
    return value_blocks && slot >= 0 && slot < ring_slot_count;
}

double block_value(const double *value_blocks, int block, int slot)
{
    // Block b of slot s sits at b × 1000 + s: block 342, slot 7 is element 342007.
    return value_blocks[std::size_t(block) * ring_slot_count + std::size_t(slot)];
}

const QRegularExpression &channel_pattern()
{
    // Compiled once on first use; the pattern is unanchored, so the first "CH" followed by spaces,
    // digits and spaces supplies the channel.
    static const QRegularExpression pattern(QStringLiteral("CH\\s+(\\d+)\\s+.*"));
    return pattern;
}

const QRegularExpression &channel_prefix()
{
    static const QRegularExpression prefix(QStringLiteral("CH\\s+\\d+\\s+"));
    return prefix;
}

// Chart class suffixes in class order.
const QStringList &chart_class_suffixes()
{
    // A suffix's position in this list is its chart quantity: R, X, Y, Xita at 0 .. 3, the D1 ..
    // D7 groups at 4 .. 31, then X Noise 32, Y Noise 33, Frequency 34, Aux IN 1 35 and Aux IN 2
    // 36, 37 items in all.
    static const QStringList suffixes = [] {
        QStringList made{QStringLiteral("R"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Xita")};
        for (int j = 1; j < demodulators_per_channel; ++j)
            made << QStringLiteral("RD%1").arg(j) << QStringLiteral("XD%1").arg(j) << QStringLiteral("YD%1").arg(j)
                 << QStringLiteral("XitaD%1").arg(j);
        made << QStringLiteral("X Noise") << QStringLiteral("Y Noise") << QStringLiteral("Frequency")
             << QStringLiteral("Aux IN 1") << QStringLiteral("Aux IN 2");
        return made;
    }();
    return suffixes;
}

QString range_text(int range_index, bool current_input)
{
    static const char *const mantissas[] = {"5", "2", "1"};
    static const char *const decades[] = {"00", "0", ""};
    static const char *const voltage_units[] = {"V", "mV", "uV", "nV"};
    static const char *const current_units[] = {"uA", "nA", "pA", "fA"};
    // Index 0 .. 2 are 5, 2, 1 of a unit; then 500, 200, 100, 50, 20, 10, 5, 2, 1 of the next.
    const int group = range_index / 3;
    // Index 3 gives mantissa "5", group 1, unit (1 + 2) / 3 = 1 (mV) and decade "00", so "500mV";
    // index 29 gives "1", group 9, unit 3 (nV) and decade "", so "1nV". Callers keep the index in
    // 0 .. 29, which keeps unit within the four unit names.
    const int unit = (group + 2) / 3;
    const int in_unit = (group + 2) % 3;
    const char *const *units = current_input ? current_units : voltage_units;
    return QLatin1String(mantissas[range_index % 3]) + QLatin1String(decades[in_unit]) + QLatin1String(units[unit]);
}

} // namespace

std::optional<record_values> read_record(const double *value_blocks, int slot)
{
    if (!is_ring_slot(value_blocks, slot))
        return std::nullopt;
    record_values values{};
    for (int channel = 0; channel < pxie_hub_channel_count; ++channel) {
        for (int plane = 0; plane < 4; ++plane) {
            for (int d = 0; d < demodulators_per_channel; ++d) {
                const int block = demodulator_series(plane, channel, d);
                values[std::size_t(block)] = block_value(value_blocks, block, slot);
            }
        }
        values[std::size_t(x_noise_series + channel)] = block_value(value_blocks, x_noise_block + channel, slot);
        values[std::size_t(y_noise_series + channel)] = block_value(value_blocks, y_noise_block + channel, slot);
        values[std::size_t(frequency_series + channel)] = block_value(value_blocks, frequency_block + channel, slot);
    }
    values[adc1_series] = block_value(value_blocks, adc1_block, slot);
    values[adc2_series] = block_value(value_blocks, adc2_block, slot);
    static_assert(adc2_block < value_block_count);
    return values;
}

double record_frequency(const double *value_blocks, int slot, int channel)
{
    if (!is_ring_slot(value_blocks, slot) || channel < 1 || channel > pxie_hub_channel_count)
        return std::numeric_limits<double>::quiet_NaN();
    return block_value(value_blocks, frequency_block + channel - 1, slot);
}

chart_class_table history_series()
{
    chart_class_table series(value_series_count);
    for (std::size_t i = 0; i < series.size(); ++i)
        series[i].value_index = i;
    return series;
}

std::optional<int> chart_series(int quantity, int channel)
{
    if (quantity < 0 || quantity >= chart_quantity_count || channel < 1 || channel > pxie_hub_channel_count)
        return std::nullopt;
    const int c = channel - 1;
    // Quantity 13 of channel 2 is plane 13 % 4 = 1 (X) of demodulator 13 / 4 = 3, series 80 + 8 +
    // 3 = 91.
    if (quantity < 32)
        return demodulator_series(quantity % 4, c, quantity / 4);
    switch (quantity) {
    case 32:
        return x_noise_series + c;
    case 33:
        return y_noise_series + c;
    case 34:
        return frequency_series + c;
    case 35:
        return adc1_series;
    // Only quantity 36 reaches here, since 37 and above were turned away at the top.
    default:
        return adc2_series;
    }
}

QStringList chart_class_texts(int channel_count, bool auxiliary_inputs)
{
    QStringList texts;
    const QStringList &suffixes = chart_class_suffixes();
    for (int channel = 1; channel <= channel_count; ++channel) {
        const QString prefix = QStringLiteral("CH %1 ").arg(channel);
        // Each channel gets the first 35 suffixes, quantities 0 .. 34; the ADC items carry no
        // channel prefix, so parsing them gives channel 1.
        for (int quantity = 0; quantity < chart_classes_per_channel; ++quantity)
            texts << prefix + suffixes.at(quantity);
    }
    if (auxiliary_inputs)
        texts << suffixes.at(35) << suffixes.at(36);
    return texts;
}

channel_item parse_channel_item(const QString &text)
{
    channel_item item;
    if (!text.contains(QLatin1String("CH"))) {
        item.suffix = text;
        return item;
    }
    bool read = false;
    // A text holding "CH" without a match captures nothing, fails toUInt and so gets channel 0
    // with its text unchanged.
    const uint channel = channel_pattern().match(text).captured(1).toUInt(&read);
    item.channel = read && channel <= 0xffff ? int(channel) : 0;
    item.suffix = QString(text).remove(channel_prefix());
    return item;
}

chart_choice parse_chart_class(const QString &text)
{
    const channel_item item = parse_channel_item(text);
    const int quantity = chart_class_suffixes().indexOf(item.suffix);
    // "Aux IN 2" parses to channel 1, quantity 36; an unknown suffix becomes quantity 0 (R).
    return {item.channel, quantity < 0 ? 0 : quantity};
}

std::optional<chart_axis_class> fixed_chart_axis(int quantity, double minimum_frequency, double maximum_frequency)
{
    if (is_phase_class(quantity))
        return chart_axis_class{QStringLiteral("°"), QCPRange(-200, 200)};
    if (quantity == 34)
        return chart_axis_class{QStringLiteral("Hz"), QCPRange(minimum_frequency, maximum_frequency)};
    if (quantity == 35 || quantity == 36)
        return chart_axis_class{QStringLiteral("V"), QCPRange(-10, 10)};
    return std::nullopt;
}

QVector<qreal> numeric_values(const double *value_blocks, int slot, int channel_count, bool auxiliary_inputs)
{
    QVector<qreal> values;
    if (!is_ring_slot(value_blocks, slot))
        return values;
    // channel_count is capped at the 10 hub channels; the ADC pair follows the last channel's
    // block.
    for (int c = 0; c < channel_count && c < pxie_hub_channel_count; ++c) {
        // Planes go X, Y, R, θ here, unlike the series' R, X, Y, θ, so a channel's block holds X
        // at 0, Y at 8, R at 16, θ at 24, then noise at 32 and 33 and frequency at 34; the monitor
        // kinds rely on these offsets.
        for (int plane : {plane_x, plane_y, plane_r, plane_theta}) {
            for (int d = 0; d < demodulators_per_channel; ++d)
                values << block_value(value_blocks, demodulator_series(plane, c, d), slot);
        }
        values << block_value(value_blocks, x_noise_block + c, slot) << block_value(value_blocks, y_noise_block + c, slot)
               << block_value(value_blocks, frequency_block + c, slot);
    }
    if (auxiliary_inputs)
        values << block_value(value_blocks, adc1_block, slot) << block_value(value_blocks, adc2_block, slot);
    return values;
}

numeric_monitor_set numeric_monitor_kinds(double maximum_frequency)
{
    using k = monitor_value_kind;
    static const char *const demodulator_titles[] = {"CH %1 Base",    "CH %1 Demod 1", "CH %1 Demod 2", "CH %1 Demod 3",
                                                     "CH %1 Demod 4", "CH %1 Demod 5", "CH %1 Demod 6", "CH %1 Demod 7"};
    static const char *const tree_texts[4][demodulators_per_channel] = {
        {"R", "R Demodulator 1", "R Demodulator 2", "R Demodulator 3", "R Demodulator 4", "R Demodulator 5",
         "R Demodulator 6", "R Demodulator 7"},
        {"X", "X Demodulator 1", "X Demodulator 2", "X Demodulator 3", "X Demodulator 4", "X Demodulator 5",
         "X Demodulator 6", "X Demodulator 7"},
        {"Y", "Y Demodulator 1", "Y Demodulator 2", "Y Demodulator 3", "Y Demodulator 4", "Y Demodulator 5",
         "Y Demodulator 6", "Y Demodulator 7"},
        {"Xita", "Xita Demodulator 1", "Xita Demodulator 2", "Xita Demodulator 3", "Xita Demodulator 4",
         "Xita Demodulator 5", "Xita Demodulator 6", "Xita Demodulator 7"}};
    struct group
    {
        int tree_row;
        const char *symbol;
        std::size_t first_value;
        monitor_value_kind value;
    };
    // Kinds 0 R, 8 X, 16 Y, 24 θ onwards; values X 0, Y 8, R 16, θ 24 onwards in a channel's block.
    static const group groups[] = {{0, "R=", 16, k::amplitude},
                                   {1, "X=", 0, k::amplitude},
                                   {2, "Y=", 8, k::amplitude},
                                   {3, "\u03b8=", 24, k::phase}};

    numeric_monitor_set made;
    for (int g = 0; g < 4; ++g) {
        for (int d = 0; d < demodulators_per_channel; ++d) {
            // Kind 8 × g + d with g in R, X, Y, θ order: kind 10 is X of demodulator 2, tree text
            // "X Demodulator 2", title "CH %1 Demod 2", value 0 + 2 = 2 in the channel's block;
            // kind 19 is Y of demodulator 3, value 8 + 3 = 11.
            made.kinds.push_back({qint32(8 * g + d), "", tree_texts[groups[g].tree_row][d], demodulator_titles[d],
                                  groups[g].symbol, "", groups[g].first_value + std::size_t(d), groups[g].value});
        }
    }
    made.kinds.push_back({32, "", "X Noise", "CH %1 Noise", "X=", "", 32, k::amplitude});
    made.kinds.push_back({40, "", "Y Noise", "CH %1 Noise", "Y=", "", 33, k::amplitude});
    made.kinds.push_back({52, "", "Frequency", "CH %1 ", "F=", "", 34, k::frequency});
    made.kinds.push_back({adc1_kind, "", "ADC 1", "1", "ADC=", "", 35, k::auxiliary});
    made.kinds.push_back({adc1_kind + 1, "", "ADC 2", "2", "ADC=", "", 36, k::auxiliary});
    // Kinds 0 and 24: the base R and the base θ.
    made.default_modes = {0, 24};
    made.font_pixels = 32;
    made.angle_decimals = 4;
    made.frequency_text = three_decimal_frequency_text;
    made.frequency_bar_full_scale = maximum_frequency;
    made.phase_range = {QStringLiteral("-180°"), QStringLiteral("+180°")};
    made.frequency_range.lower = QStringLiteral("1uHz");
    // Exact comparisons: any other maximum leaves the upper text as numeric_monitor_set builds it.
    if (maximum_frequency == 1e6)
        made.frequency_range.upper = QStringLiteral("1MHz");
    else if (maximum_frequency == 1e5)
        made.frequency_range.upper = QStringLiteral("100kHz");
    else if (maximum_frequency == 5e5)
        made.frequency_range.upper = QStringLiteral("500kHz");
    made.auxiliary_range = {QStringLiteral("-5V"), QStringLiteral("+5V")};
    made.amplitude_range_follows_value = true;
    made.channel_block = numeric_values_per_channel;
    made.amplitude_range = [](const amplitude_scale &scale) {
        return monitor_range_texts(scale.step, scale.current_input);
    };
    made.amplitude_reading = [](double value, const amplitude_scale &scale) {
        return amplitude_monitor_reading(value, scale.current_input);
    };
    return made;
}

monitor_choice parse_monitor_item(const QString &text)
{
    // Built once with maximum 0; only the tree texts are looked up here, and they do not depend on
    // the maximum.
    static const numeric_monitor_set kinds = numeric_monitor_kinds(0);
    const channel_item item = parse_channel_item(text);
    return {item.channel, monitor_mode_of_tree_text(kinds, item.suffix)};
}

int monitor_range_index(double value, bool current_input)
{
    const double magnitude = std::fabs(value);
    // Walks up from 1 nV (29) and stops at the first full scale not below |value|: for 0.3 V, 0.2
    // V at 4 is too small and 0.5 V at 3 is returned. NaN passes the first test and returns 29;
    // above 5 V the loop ends and 0 is returned. Index 30 is never chosen.
    for (int index = last_monitor_range; index > 0; --index) {
        if (!(*input_range_full_scale(index, current_input) < magnitude))
            return index;
    }
    return 0;
}

std::optional<range_end_texts> monitor_range_texts(int range_index, bool current_input)
{
    if (range_index < 0 || range_index > last_monitor_range)
        return std::nullopt;
    const QString full_scale = range_text(range_index, current_input);
    return range_end_texts{QLatin1Char('-') + full_scale, QLatin1Char('+') + full_scale};
}

// The shared steps run from 1 nV (step 0) to 1 V (step 27); the 5 V and 2 V ranges write their
// values like the 1 V one.
monitor_reading_display amplitude_monitor_reading(double value, bool current_input)
{
    const int index = monitor_range_index(value, current_input);
    // For a 0.3 V value on index 3 (500 mV) the text step is 29 − 3 = 26 and the bar receives 0.3
    // / 0.5 = 0.6.
    const int text_step = std::min(last_monitor_range - index, amplitude_sensitivity_steps - 1);
    return {scaled_value_text(value, text_step, current_input),
            share_bars(value / *input_range_full_scale(index, current_input)),
            monitor_range_texts(index, current_input)};
}

entry_countdowns &shared_entry_countdowns()
{
    // A function-local static, built on the first call and returned as the same object to every
    // caller.
    static entry_countdowns countdowns;
    return countdowns;
}

} // namespace pxie
