#ifndef SCOPE_RULES_H
#define SCOPE_RULES_H

// The scope window's pure rules: run states, the tool pages' buttons and the start settings.

#include "channel_graph_chart.h"
#include "page_button_looks.h"
#include "run_single_state.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace qk6160_scope {

// The run state of the window: the shared run/single rule.
using run_single::run_state;
using run_single::stopped;
using run_single::running;
using run_single::single;
using run_single::run_event;
using run_single::next_run_state;
using run_single::draws_block;

// The tool pages: Trigger (its button reads "&Configure"), Cursor and Measure ("&Save").
enum tool_page : int { trigger_page = 0, cursor_page = 1, measure_page = 2 };
const page_button_row &page_buttons();

constexpr int channel_count = 4;
constexpr int samples_per_channel = 65536;

// The trace colour of each channel and its colour while selected.
const std::array<channel_graph_pen, channel_count> &channel_pens();

// The start settings, as the form's start items show them.
constexpr quint16 default_trigger_source = 2;
constexpr quint16 default_trigger_slope = 0;
constexpr double default_trigger_level = 0.0;
constexpr double default_trigger_hysteresis = 0.05;
constexpr double default_trigger_position = 0.5;
constexpr std::array<quint16, channel_count> default_channel_sources{0, 1, 2, 3};

// The settings the window sends, each with the ":SCOP:" command type it goes out as and the
// kind of read-back its query asks for.
enum class setting_kind : int {
    trigger_source = 1,
    trigger_slope,
    trigger_level,
    trigger_hysteresis,
    trigger_position,
    channel_1_source,
    channel_2_source,
    channel_3_source,
    channel_4_source,
    sample_rate,
    sample_length,
};
int command_type_of(setting_kind kind);
setting_kind channel_source_kind(int channel);   // channel 0 .. 3

// "<set form>;<query form>" of a setting; empty when the value may not go into a command.
QString setting_with_read_back(setting_kind kind, const QString &value);
// The query's mnemonic as the reported line names it (":SCOP:RATE").
QString query_mnemonic(setting_kind kind);

constexpr int trigger_source_count = 18;
constexpr int channel_source_count = 16;
const std::array<const char *, 3> &slope_texts();

// What the window keeps of the instrument's settings, as the whole configuration sends them.
struct configuration
{
    quint16 trigger_source;
    QString slope_text;
    double trigger_level;
    double trigger_hysteresis;
    double trigger_position;
    std::array<quint16, channel_count> channel_sources;
    quint16 sample_rate_index;
    quint16 sample_length_index;
};
// The eleven set forms joined by ";": trigger source, slope, level, hysteresis, position, the four
// channel sources, rate and length; numbers in the "g" form with six significant digits.
QString configuration_line(const configuration &settings);

// An answer taken for its setting: an index below `count` (read_index_answer), a slope text
// exactly (case counting), a finite number. Nothing for anything else.
std::optional<quint16> slope_answer(const QString &answer);
std::optional<double> number_answer(const QString &answer);

// Measurement kinds 0 .. 8 (measurement_mode_enum); the chooser's "none" (9) and anything else
// make a Frequency monitor.
int monitor_kind(int chosen);
bool is_measurement_kind(int kind);
// The unit a kind's value is shown in: "Hz", "s", "V" or "Vrms".
QString measurement_unit(int kind);

// The measurement list's head, above the first panel's place.
constexpr int monitor_head_x = 10;
constexpr int monitor_head_y = -25;

} // namespace qk6160_scope

#endif
