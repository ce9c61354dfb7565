// The QK6120 window's setting controls and unit menus.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

#include <QComboBox>

// A two-group window's demodulator selectors keep "Demod1" .. "Demod4": with CH-2 viewed they
// stand for demodulators 5 to 8.
void lock_in_qk6120_window::create_unit_menus()
{
    if (!two_groups)
        return;
    for (QComboBox *selector : {ui->demo_channel_combox_sub_widget_a, ui->demo_channel_combox_tab_a}) {
        while (selector->count() > qk6120::group_demodulators)
            selector->removeItem(qk6120::group_demodulators);
    }
}
