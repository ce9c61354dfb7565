#ifndef FREQUENCY_ANALYSER_RULES_H
#define FREQUENCY_ANALYSER_RULES_H

#include "page_button_looks.h"

#include <qcustomplot.h>

#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// Pure rules of the frequency analyser: its model families, the sampling tables and commands,
// the cursor read-out and the automatic axis ranges. No widget is touched here.
namespace frequency_analyser {

// ---- Models and sampling --------------------------------------------------------------------

enum class model_family { none, lockin_60m, pxie };
// QK6140, QK6150, QK6151 (types 5 to 7) and the PXIe lock-ins (8 to 10); none for any other.
model_family family_of_instrument(int instrument_type);

// The instrument's undecimated rate; each family's rate list divides it by 2^index.
constexpr double lockin_60m_base_rate = 250000000.0;
constexpr double pxie_base_rate = 4000000.0;
constexpr int rate_choice_count = 19;

struct sampling_rate
{
    int interval;   // decimation 2^index, 1 .. 262144
    double rate;    // base rate / interval, in samples per second
};
// Item `index` of a rate list over `base_rate`; an index outside 0 .. 18 counts as 0.
sampling_rate sampling_rate_of_index(double base_rate, int index);

// Item `index` of the length lists: 60M 32768, 16384, 8192, 4096; PXIe 8192, 4096; any other
// index 4096.
int lockin_60m_sample_length(int index);
int pxie_sample_length(int index);

// The defaults the form starts with: rate item 1, 4096 points.
constexpr int default_rate_index = 1;
constexpr int default_sample_interval = 1 << default_rate_index;
constexpr int default_sample_length = 4096;
// 125 MHz (60M family and any other type) or 2 MHz (PXIe).
double default_sample_rate(model_family family);

// The run button: blocks are drawn while running, consumed unseen while stopped.
constexpr int run_state_running = 0;
constexpr int run_state_stopped = 2;
// "Run.png" while running, "Stop.png" while stopped; empty for any other state.
QString run_icon_path(int run_state);

// "SPLL" + length; "INTV" + (interval - 1); both joined by ";" for the set-up step.
QString length_command(int sample_length);
QString interval_command(int sample_interval);
QString sampling_configuration_command(int sample_length, int sample_interval);

// ---- Cursors and their read-out -------------------------------------------------------------

// The seven labels of the read-out panel.
enum readout_label : int { readout_delta_y, readout_y1, readout_y2, readout_delta_x, readout_inverse_x,
                           readout_x1, readout_x2, readout_label_count };

// Where the cursors stand first, by chart_cursor_number: the vertical ones at a quarter and
// three quarters of the key axis's upper end, the horizontal ones at a quarter and three
// quarters of the value axis's lower end (the unused coordinate as the chart tools expect it).
std::array<QPointF, 4> cursor_start_points(const QCPRange &key_range, const QCPRange &value_range);

// The texts of one read-out: type 1 (horizontal cursors) the three level labels, type 2
// (vertical cursors) the four frequency labels, types 0 and 3 all seven; labels without a text
// keep theirs. Levels in dBm, frequencies in Hz, 1/x in seconds; x1 = x2 gives the time
// formatter's text of an infinite value.
std::array<std::optional<QString>, readout_label_count> cursor_readout_texts(int cursor_type, double x1, double x2,
                                                                             double y1, double y2);

// The read-out of the horizontal pair is shorter than the panel the chart tools lay out.
constexpr QSize level_readout_panel_size(130, 95);

// ---- Spectrum chart -------------------------------------------------------------------------

// Automatic ranges of the spectrum graph: the values with 20 % of their span on each side (20 %
// of the largest value when they are all equal), the keys with 10 % (10 % of the largest key).
// Nothing for an empty graph.
struct spectrum_axis_ranges
{
    QCPRange key;
    QCPRange value;
};
std::optional<spectrum_axis_ranges> spectrum_auto_ranges(const QCPGraphDataContainer &data);

// ---- Tool panel -----------------------------------------------------------------------------

// Trigger, Cursor and Advanced, the pages of the tool panel (function_page_palette).
enum tool_page : int { trigger_page, cursor_page, advanced_page, tool_page_count };
const page_button_row &tool_page_buttons();

// The expand handle sits 66 above the window's middle right after a collapse (30 after a
// resize) and one pixel from the window's right edge.
constexpr int expand_offset_after_collapse = 66;
constexpr int expand_handle_gap = 1;

} // namespace frequency_analyser

#endif
