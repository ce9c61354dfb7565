// The QK6120 window's "Numeric" page: the monitor panels and their layout in rows of the display
// area's width.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

namespace {

// R and phase of demodulator 1 and OSC 1's frequency; with two groups also those of
// demodulator 5 and OSC 2.
constexpr std::array<quint16, 3> group_a_monitors{0, 24, 52};
constexpr std::array<quint16, 3> group_b_monitors{4, 28, 53};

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
