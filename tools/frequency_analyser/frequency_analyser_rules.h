#ifndef FREQUENCY_ANALYSER_RULES_H
#define FREQUENCY_ANALYSER_RULES_H

#include "function_sampling.h"
#include "page_button_looks.h"

#include <qcustomplot.h>

#include <QPointF>
#include <QString>

#include <array>

// Pure rules of the frequency analyser: its sampling rates, the cursors' start points and the
// tool pages. The model families, length lists and sampling commands are foundation's
// function_sampling, the automatic axis ranges its fitted_graph_ranges. No widget is touched here.
namespace frequency_analyser {

// ---- Sampling --------------------------------------------------------------------------------

struct sampling_rate
{
    int interval;   // decimation 2^index, 1 .. 262144
    double rate;    // base rate / interval, in samples per second
};
// Item `index` of a rate list over `base_rate`; an index outside 0 .. 18 counts as 0.
sampling_rate sampling_rate_of_index(double base_rate, int index);

// The defaults the form starts with: rate item 1, 4096 points.
constexpr int default_rate_index = 1;
constexpr int default_sample_interval = 1 << default_rate_index;
constexpr int default_sample_length = 4096;
// 125 MHz (60M family and any other type) or 2 MHz (PXIe).
double default_sample_rate(sampling_family family);

// The run button: blocks are drawn while running, consumed unseen while stopped.
constexpr int run_state_running = 0;
constexpr int run_state_stopped = 2;
// "Run.png" while running, "Stop.png" while stopped; empty for any other state.
QString run_icon_path(int run_state);

// ---- Cursors -------------------------------------------------------------------------------

// Where the cursors stand first, by chart_cursor_number: the vertical ones at a quarter and
// three quarters of the key axis's upper end, the horizontal ones at a quarter and three
// quarters of the value axis's lower end (the unused coordinate as the chart tools expect it).
std::array<QPointF, 4> cursor_start_points(const QCPRange &key_range, const QCPRange &value_range);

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
