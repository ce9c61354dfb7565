/*
 * Builds once, and then returns, the static table of the QK5140D's numeric monitor kinds.
 * add_channel appends 14 kinds per channel, and four ADC kinds follow. Each kind links a mode code
 * to its tree group, tree text, title, symbol, icon, index into qk5140d_numeric_values, value kind
 * and channel number. The table also holds the tree groups, the default modes and the display
 * settings.
 */
#include "qk5140d_numeric_monitors.h"

#include "qk5140d_live_data.h"

namespace qk5140d {

namespace {

// These are stored in each kind. add_channel compares with channel_a, so any other value takes B's
// texts and slots.
constexpr quint16 channel_a = 1;
constexpr quint16 channel_b = 2;

// The 14 quantities of one channel, its values `first` on (`frequency` and `noise` its own).
void add_channel(std::vector<numeric_monitor_kind> &kinds, quint16 channel, const std::array<qint32, 14> &modes)
{
    using k = monitor_value_kind;
    const bool a = channel == channel_a;
    // first selects the channel's block of 12 polar values, and own selects its frequency and
    // noise slot. Example: B's X of the first harmonic reads slot 12 + 5 = 17, and B's noise reads
    // 26 + 1 = 27.
    const std::size_t first = a ? 0 : numeric_channel_b;
    const std::size_t own = a ? 0 : 1;
    const char *const base = a ? "Channel A Base" : "Channel B Base";
    const char *const harmonic = a ? "Channel A Harmonic" : "Channel B Harmonic";
    // Holds both channels' texts, so one table serves A and B, and the loop picks one side.
    struct row
    {
        const char *group;
        const char *tree_a;
        const char *tree_b;
        const char *title_a;
        const char *title_b;
        const char *symbol;
        const char *icon;
        std::size_t value;
        k kind;
    };
    // The row order must match the order of the modes the caller passes, because modes[i] is
    // paired with rows[i]. That order is R, X, Y, θ, noise, frequency, then the harmonics.
    const row rows[] = {
        {base, "A-R", "B-R", "A-Base", "B-Base", "R=", "Unit_R.png", first + 0, k::amplitude},
        {base, "A-X", "B-X", "A-Base", "B-Base", "X=", "Unit_X.png", first + 1, k::amplitude},
        {base, "A-Y", "B-Y", "A-Base", "B-Base", "Y=", "Unit_Y.png", first + 2, k::amplitude},
        {base, "A-Xita", "B-Xita", "A-Base", "B-Base", "\u03b8=", "Unit_XITA.png", first + 3, k::phase},
        {base, "A-Noise", "B-Noise", "A-Noise", "B-Noise", "X=", "Unit_Noise.png", numeric_noise + own, k::amplitude},
        {base, "A-Frequency", "B-Frequency", "A", "B", "F=", "Unit_Freq.png", numeric_frequency + own, k::frequency},
        {harmonic, "A-R Harmonic 1", "B-R Harmonic 1", "A-Harm 1", "B-Harm 1", "R=", "Unit_RD1.png", first + 4,
         k::amplitude},
        {harmonic, "A-X Harmonic 1", "B-X Harmonic 1", "A-Harm 1", "B-Harm 1", "X=", "Unit_XD1.png", first + 5,
         k::amplitude},
        {harmonic, "A-Y Harmonic 1", "B-Y Harmonic 1", "A-Harm 1", "B-Harm 1", "Y=", "Unit_YD1.png", first + 6,
         k::amplitude},
        {harmonic, "A-Xita Harmonic 1", "B-Xita Harmonic 1", "A-Harm 1", "B-Harm 1", "\u03b8=", "Unit_XITA_D1.png",
         first + 7, k::phase},
        {harmonic, "A-R Harmonic 2", "B-R Harmonic 2", "A-Harm 2", "B-Harm 2", "R=", "Unit_RD2.png", first + 8,
         k::amplitude},
        {harmonic, "A-X Harmonic 2", "B-X Harmonic 2", "A-Harm 2", "B-Harm 2", "X=", "Unit_XD2.png", first + 9,
         k::amplitude},
        {harmonic, "A-Y Harmonic 2", "B-Y Harmonic 2", "A-Harm 2", "B-Harm 2", "Y=", "Unit_YD2.png", first + 10,
         k::amplitude},
        {harmonic, "A-Xita Harmonic 2", "B-Xita Harmonic 2", "A-Harm 2", "B-Harm 2", "\u03b8=", "Unit_XITA_D2.png",
         first + 11, k::phase},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const row &r = rows[i];
        // Each kind carries the channel, which ties its panel to that channel's sensitivity.
        kinds.push_back({modes[i], r.group, a ? r.tree_a : r.tree_b, a ? r.title_a : r.title_b, r.symbol, r.icon,
                         r.value, r.kind, channel});
    }
}

} // namespace

const numeric_monitor_set &numeric_monitor_kinds()
{
    using k = monitor_value_kind;
    static const numeric_monitor_set set = [] {
        numeric_monitor_set made;
        // The modes follow the rows' order. Noise and frequency are fifth and sixth, though their
        // values lie outside the channel's block.
        add_channel(made.kinds, channel_a,
                    {a_r, a_x, a_y, a_theta, a_noise, a_frequency, a_r_harmonic1, a_x_harmonic1, a_y_harmonic1,
                     a_theta_harmonic1, a_r_harmonic2, a_x_harmonic2, a_y_harmonic2, a_theta_harmonic2});
        add_channel(made.kinds, channel_b,
                    {b_r, b_x, b_y, b_theta, b_noise, b_frequency, b_r_harmonic1, b_x_harmonic1, b_y_harmonic1,
                     b_theta_harmonic1, b_r_harmonic2, b_x_harmonic2, b_y_harmonic2, b_theta_harmonic2});
        const qint32 adc_modes[] = {adc_input1, adc_input2, adc_input3, adc_input4};
        const char *const adc_texts[][3] = {{"ADC 1", "AUX 1", "Unit_ADC1.png"},
                                            {"ADC 2", "AUX 2", "Unit_ADC2.png"},
                                            {"ADC 3", "AUX 3", "Unit_ADC3.png"},
                                            {"ADC 4", "AUX 4", "Unit_ADC4.png"}};
        // The ADC kinds read slots 28 .. 31 and all carry channel A.
        for (std::size_t i = 0; i < 4; ++i)
            made.kinds.push_back({adc_modes[i], "ADC", adc_texts[i][0], adc_texts[i][1], "ADC=", adc_texts[i][2],
                                  numeric_auxiliary + i, k::auxiliary, channel_a});
        // Each name must equal a group string used above, "ADC" included, to collect its kinds.
        made.tree_groups = {"Channel A Base", "Channel A Harmonic", "Channel B Base", "Channel B Harmonic", "ADC"};
        // A-R, A-θ, B-R and B-θ.
        made.default_modes = {a_r, a_theta, b_r, b_theta};
        made.font_pixels = 32;
        made.angle_decimals = 2;
        made.frequency_text = tile_frequency_text;
        // The bar's full scale comes from the family's shared reading constant.
        made.frequency_bar_full_scale = lock_in_channel_reading::frequency_full_scale;
        made.phase_range = {QStringLiteral("-180°"), QStringLiteral("+180°")};
        made.frequency_range = {QStringLiteral("1mHz"), QStringLiteral("102kHz")};
        made.auxiliary_range = {QStringLiteral("-5V"), QStringLiteral("+5V")};
        made.channel_block = 0;
        return made;
    }();
    return set;
}

} // namespace qk5140d
