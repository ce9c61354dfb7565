#ifndef LOCK_IN_INPUT_PANEL_H
#define LOCK_IN_INPUT_PANEL_H

#include "lock_in_component_tools.h"
#include "lock_in_diagram_looks.h"

#include <QComboBox>
#include <QtGlobal>

#include <optional>

// The input source rules of the single-channel windows (QK5140, QK5230), whose forms name the
// input lists alike: sources 0 (A) and 1 (A-B) are the voltage input, 2 and 3 the current input
// with its first or second gain; the record remembers the A-B choice while the current input is
// chosen and the gain while a voltage input is. GUI thread only.

constexpr int input_source_count = 4;
constexpr int first_current_source = 2;

// The source the mode list's item `index` asks for: the voltage input (0) as the A-B choice
// remembered, the current input (1) with the gain remembered; nothing for another item.
inline std::optional<int> input_mode_source(int index, bool differential, bool second_gain)
{
    if (index == 0)
        return differential ? 1 : 0;
    if (index == 1)
        return second_gain ? 3 : 2;
    return std::nullopt;
}

// A confirmed source: kept in `source` with the choice it makes remembered, the mode list, the
// gain list of a current input and the tool page's source list showing it, their signals blocked.
// A source outside the list changes nothing; false then.
template <typename Ui>
bool take_input_source(Ui &ui, quint32 value, qint32 &source, bool &differential, bool &second_gain)
{
    if (value >= quint32(input_source_count))
        return false;
    source = qint32(value);
    if (source < first_current_source) {
        differential = source == 1;
        set_combobox_index_silently(0, ui.InputMode_ComboBox);
    } else {
        second_gain = source == 3;
        set_combobox_index_silently(1, ui.InputMode_ComboBox);
        set_combobox_index_silently(second_gain ? 1 : 0, ui.Current_Gain_ComboBox);
    }
    set_combobox_index_silently(source, ui.IntputSource_Combobox_Tab);
    return true;
}

// The diagram's look of a source: the voltage or current input's widgets and, on a voltage input,
// the differential switch as the source says, remembered in `differential`. A source outside the
// list changes nothing.
template <typename Ui>
void show_input_source_look(Ui &ui, qint32 source, bool &differential)
{
    if (source < 0 || source >= input_source_count)
        return;
    const bool current = source >= first_current_source;
    show_diagram_input_widgets(ui, current);
    if (current)
        return;
    differential = source == 1;
    show_differential_switch_look(ui, differential);
}

#endif
