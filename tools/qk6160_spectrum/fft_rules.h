#ifndef FFT_RULES_H
#define FFT_RULES_H

// The QK6160 spectrum window's pure rules: its channels' pens and start settings and the tool
// pages' buttons.

#include "channel_graph_chart.h"
#include "page_button_looks.h"

#include <QtGlobal>

#include <array>

namespace qk6160_spectrum {

constexpr int channel_count = 4;

// Each channel's spectrum colour; the selected graph is drawn in the one selected colour.
const std::array<channel_graph_pen, channel_count> &channel_pens();

// The start settings, as the form's start items show them: channel 1 on, the others off;
// Hanning. The rate and length start as the scope window's (qk6160_scope_sampling).
constexpr std::array<quint16, channel_count> default_channel_enabled{1, 0, 0, 0};
constexpr int default_window_type = 1;

// The tool pages: Configure (the trigger button) and Cursor.
enum tool_page : int { configure_page = 0, cursor_page = 1 };
const page_button_row &page_buttons();

} // namespace qk6160_spectrum

#endif
