// The instrument PID window's source, output and rate boxes.

#include "new_pid_control_window.h"

#include "ui_new_pid_control_window.h"

#include "instrument_pid_lists.h"
#include "lock_in_component_tools.h"

#include <QComboBox>

// The six boxes of a channel take the type's lists with their signals blocked, so no slot runs
// and nothing is sent; the QK6160 gets its 16 rates in place of the form's 32.
void new_pid_control_window::fill_source_combos(int channel)
{
    const bool first = channel == 0;
    const std::array<QComboBox *, 2> inputs{first ? ui->pid_input_source_combox : ui->pid_input_source_combox_2,
                                            first ? ui->pid_input_source_combox_tab
                                                  : ui->pid_input_source_combox_tab_2};
    const std::array<QComboBox *, 2> outputs{first ? ui->output_source_combox : ui->output_source_combox_2,
                                             first ? ui->output_source_combox_tab : ui->output_source_combox_tab_2};
    const std::array<QComboBox *, 2> rates{
        first ? ui->pid_sample_interval_value_combox : ui->pid_sample_interval_value_combox_2,
        first ? ui->pid_sample_interval_value_combox_tab : ui->pid_sample_interval_value_combox_tab_2};
    lock_in_component_tools tools;
    for (QComboBox *box : inputs)
        tools.append_combobox_items_silently(instrument_pid::input_list(instrument_type), box);
    for (QComboBox *box : outputs)
        tools.append_combobox_items_silently(instrument_pid::output_list(instrument_type), box);
    if (!instrument_pid::is_qk6160(instrument_type))
        return;
    for (QComboBox *box : rates) {
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(instrument_pid::rate_list_type_12());
    }
}
