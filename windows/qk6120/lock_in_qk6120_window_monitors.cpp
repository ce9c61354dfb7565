// The QK6120 window's "Numeric" page: the monitor panels and their layout in rows of the display
// area's width.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

namespace {

// R and phase of demodulator 1 and OSC 1's frequency; with two groups also those of
// demodulator 5 and OSC 2.
constexpr std::array<quint16, 3> group_a_monitors{0, 24, 52};
constexpr std::array<quint16, 3> group_b_monitors{4, 28, 53};
constexpr quint16 current_input = 2;

} // namespace

void lock_in_qk6120_window::create_default_numeric_monitors()
{
    numeric_monitors = std::make_unique<numeric_monitor_list>(ui->numeric_monitor, ui->numeric_new,
                                                              ui->display_option);
    for (quint16 quantity : group_a_monitors)
        numeric_monitors->open(quantity, this, &lock_in_qk6120_window::lock_in_qk6120_numeric_monitor_delte_slot);
    if (!two_groups)
        return;
    for (quint16 quantity : group_b_monitors)
        numeric_monitors->open(quantity, this, &lock_in_qk6120_window::lock_in_qk6120_numeric_monitor_delte_slot);
}

void lock_in_qk6120_window::build_numeric_unit_tree()
{
    show_measure_tree(ui->numeric_unit_tree_view, qk6120::measure_tree(two_groups));
}

// An item names its quantity by its own text; a top-level row opens nothing. Duplicates are
// allowed.
void lock_in_qk6120_window::on_numeric_unit_tree_view_doubleClicked(const QModelIndex &index)
{
    const quint16 quantity = qk6120::numeric_quantity_code_from_text(index.data().toString()).quantity;
    if (quantity != qk6120::no_quantity)
        numeric_monitors->open(quantity, this, &lock_in_qk6120_window::lock_in_qk6120_numeric_monitor_delte_slot);
}

// Group A's input decides the unit of every panel, group B's included: amperes on the current
// input, volts otherwise.
void lock_in_qk6120_window::lock_in_qk6120_numeric_display_slot(QList<double> numeric_display_list)
{
    const bool current = record_a().input_source == current_input;
    for (numeric_monitor_node *node = numeric_monitors->tail(); node && node != numeric_monitors->anchor();
         node = node->previous) {
        const std::optional<int> position = qk6120::monitor_list_position(node->quantity);
        if (!position || *position >= numeric_display_list.size())
            continue;
        const double value = numeric_display_list.at(*position);
        numeric_value_unit_display(value, current, node);
        numeric_range_labels_display(value, current, instrument_type, node);
        numeric_level_bar_display(value, instrument_type, node);
    }
}

void lock_in_qk6120_window::lock_in_qk6120_numeric_monitor_delte_slot()
{
    numeric_monitors->close(sender());
}

void lock_in_qk6120_window::lay_out_numeric_monitors()
{
    if (numeric_monitors)
        numeric_monitors->lay_out();
}
