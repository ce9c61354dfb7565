#ifndef QK6120_SETTINGS_H
#define QK6120_SETTINGS_H

// What the QK6120 window remembers of the instrument's settings: one record per demodulator
// group (A, B) and one of the channel outputs, with a fresh panel's values. The status pass
// compares the instrument's reports with them, the panel shows them and the configuration lines
// are built from them. The per-demodulator entries and the selected demodulator live in record
// A for all eight demodulators. Pure.

#include <QtGlobal>

#include <array>
#include <map>
#include <optional>

namespace qk6120 {

constexpr int group_count = 2;
constexpr int demodulator_count = 8;
// Demodulators of one group in a two-group window: A has 0..3, B 4..7.
constexpr int group_demodulators = 4;
constexpr int channel_output_count = 4;
// The output channels the selectors offer ("CH1", "CH2").
constexpr int selectable_output_channels = 2;

// The entries of a record the window has just sent: until the status pass takes a report of one
// (which clears its mark) its reports count as differing even when they agree, so the instrument's
// value comes back into both twins. By update code and entry (a demodulator or channel output; 0
// for a group's own settings).
class refresh_marks
{
public:
    void mark(int code, int entry = 0) { due[key(code, entry)] = true; }
    // The mark itself, for the report filter to read and clear.
    bool *of(int code, int entry = 0) { return &due[key(code, entry)]; }
    bool marked(int code, int entry = 0) const
    {
        const auto found = due.find(key(code, entry));
        return found != due.end() && found->second;
    }

private:
    static int key(int code, int entry) { return code * 8 + entry; }
    std::map<int, bool> due;
};

// One demodulator's reference equation: A * oscillator + B * frequency source, with f2 the
// arbitrary frequency that source 2 names.
struct equation_settings
{
    double value_a = 1.0;
    double value_b = 1.0;
    quint8 oscillator = 0;
    quint8 frequency_source = 0;
    double frequency_f2 = 1000.0;
};

struct group_settings
{
    quint16 input_source = 0;        // 0 A, 1 A-B, 2 I
    quint16 grounding = 1;           // 0 Float, 1 Ground
    quint16 coupling = 0;
    quint16 input_range = 0;
    float time_constant = 0.1f;
    quint16 sync = 0;
    quint16 filter_slope = 0;
    quint16 reference_source = 0;    // 0 External, 1 Internal
    float phase = 0.0f;
    quint16 reference_slope = 0;
    double reference_frequency = 1000.0;
    quint16 selected_demodulator = 0;   // record A: 0..7, 4..7 in group B
    std::array<quint16, demodulator_count> demodulator_mode{};
    std::array<quint16, demodulator_count> harmonic{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<double, demodulator_count> demodulator_frequency{1000.0, 1000.0, 1000.0, 1000.0,
                                                                1000.0, 1000.0, 1000.0, 1000.0};
    std::array<equation_settings, demodulator_count> equation{};
    quint16 sine_switch = 0;
    quint16 ttl_switch = 0;
    double sine_amplitude = 1.0;
    double sine_offset = 0.0;
    quint16 input_overload = 0;
    quint16 gain_overload = 0;
    // Nothing until the first status pass of the group reports it.
    std::optional<quint16> pll_lock;
    refresh_marks refresh_due;
};

struct channel_output_settings
{
    quint8 source = 0;        // 0 "DC OUT", 1.. the demodulators' X, Y, R, Xita, 33.. AUXIN
    quint8 sensitivity = 0;   // list index: 0 "5V" .. 29 "1nV"
    double offset = 0.0;
    double expand = 0.0;
    double dc_level = 0.0;
    quint8 mode = 0;          // always 0
};

struct output_settings
{
    quint16 selected_channel = 0;
    std::array<channel_output_settings, channel_output_count> outputs{};
    refresh_marks refresh_due;
};

// The output sensitivity list runs from "5V" (index 0) down to "1nV" (index 29); the instrument
// numbers its sensitivities up from 1 nV, in "SENSk,n" and in its status bytes.
constexpr quint8 last_sensitivity = 29;
constexpr quint32 sensitivity_items = last_sensitivity + 1;
constexpr int sensitivity_code(quint8 index)
{
    return last_sensitivity - (index < last_sensitivity ? index : last_sensitivity);
}
// The list index of a reported sensitivity; nothing for a number beyond the list.
constexpr std::optional<quint8> sensitivity_index(quint8 code)
{
    if (code > last_sensitivity)
        return std::nullopt;
    return quint8(last_sensitivity - code);
}

// The view buttons: "All" (0) lies under "CH-1" and can never be chosen; "CH-1" (1) shows group
// A, "CH-2" (2) group B.
enum view_choice : int { view_all = 0, view_group_a = 1, view_group_b = 2 };

// The group a view shows and addresses: 1 (B) for CH-2, 0 (A) for every other view.
constexpr int group_of_view(int view)
{
    return view == view_group_b ? 1 : 0;
}

// The demodulator a selector index stands for: items 0..3 name demodulators 4..7 while group B
// is shown in a two-group window (its selectors then hold four items); otherwise the index.
constexpr int demodulator_of_selector(int index, int view)
{
    return view == view_group_b ? index + group_demodulators : index;
}

// The selector index that shows demodulator `demodulator`.
constexpr int selector_of_demodulator(int demodulator, int view)
{
    return view == view_group_b && demodulator >= group_demodulators ? demodulator - group_demodulators
                                                                      : demodulator;
}

} // namespace qk6120

#endif
