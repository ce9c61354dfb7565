// The QK6160 window's "Numeric" page: the measure tree, the monitor panels it opens and their
// layout in rows of the display area's width.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

namespace {

// R, phase and frequency of demodulators 1 and 2.
constexpr std::array<quint16, 6> default_monitors{0, 24, 48, 1, 25, 49};

} // namespace

void lock_in_qk6160_window::create_default_numeric_monitors()
{
    numeric_monitors = std::make_unique<numeric_monitor_list>(ui->numeric_monitor, ui->numeric_new,
                                                              ui->display_option);
    for (quint16 quantity : default_monitors)
        numeric_monitors->open(quantity, this, &lock_in_qk6160_window::lock_in_qk6160_numeric_monitor_delte_slot);
}

void lock_in_qk6160_window::build_numeric_unit_tree()
{
    show_measure_tree(ui->numeric_unit_tree_view, qk6160::measure_tree());
}

// An item under a demodulator or the converters opens a panel of its quantity; a top-level row
// opens nothing.
void lock_in_qk6160_window::on_numeric_unit_tree_view_doubleClicked(const QModelIndex &index)
{
    const std::optional<quint16> quantity =
        qk6160::tree_item_quantity(index.data().toString(), index.parent().data().toString());
    if (quantity)
        numeric_monitors->open(*quantity, this, &lock_in_qk6160_window::lock_in_qk6160_numeric_monitor_delte_slot);
}

void lock_in_qk6160_window::lock_in_qk6160_numeric_monitor_delte_slot()
{
    numeric_monitors->close(sender());
}

void lock_in_qk6160_window::lay_out_numeric_monitors()
{
    if (numeric_monitors)
        numeric_monitors->lay_out();
}
