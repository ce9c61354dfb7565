// The PXIe window's numeric monitors: the panels of the "Numeric" page, added from the tree of
// every channel's quantities, fed with the numeric values of kept records and laid out in rows.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "lock_in_window_frame.h"
#include "numeric_monitor_panels.h"

#include <QModelIndex>

// The list starts empty; the window shows the R and θ panels of channel 1.
void Lockin_Amplifier_PXIE::create_numeric_monitor_list()
{
    numeric_monitors = new numeric_monitor_panels(pxie::numeric_monitor_kinds(maximum_frequency),
                                                  numeric_page_widgets(*ui), monitor_creation_scale(1), this);
    connect(this, &Lockin_Amplifier_PXIE::numericvalue_flush_send, this, &Lockin_Amplifier_PXIE::numericvalue_display);
    create_default_numeric_monitors();
}

void Lockin_Amplifier_PXIE::create_default_numeric_monitors()
{
    numeric_monitors->create_default_numeric_monitors();
}

// Group rows and channels the window does not have add nothing; the same quantity may be
// watched twice.
void Lockin_Amplifier_PXIE::on_Unit_treeView_doubleClicked(const QModelIndex &index)
{
    const pxie::monitor_choice choice = pxie::parse_monitor_item(index.data().toString());
    if (choice.kind == no_monitor_mode || choice.channel < 1 || choice.channel > channel_count)
        return;
    numeric_monitors->new_create_numeric_monitor(choice.kind, quint16(choice.channel),
                                                 monitor_creation_scale(choice.channel));
}

// Each panel reads its channel's block, amperes on a channel measuring a current.
void Lockin_Amplifier_PXIE::numericvalue_display(QVector<qreal> buffer)
{
    numeric_monitors->update_values(buffer.constData(), std::size_t(buffer.size()), [this](quint16 channel) {
        return amplitude_scale{0, is_current_input(channel)};
    });
}

amplitude_scale Lockin_Amplifier_PXIE::monitor_creation_scale(int channel) const
{
    return {tables.input_settings[std::size_t(channel)].input_range, is_current_input(selected_record())};
}

bool Lockin_Amplifier_PXIE::is_current_input(int channel) const
{
    return channel >= 0 && channel < pxie_record_count
           && tables.input_settings[std::size_t(channel)].input_source == pxie::current_input_source;
}

void Lockin_Amplifier_PXIE::relayout_monitors()
{
    if (numeric_monitors)
        numeric_monitors->layout_numeric_monitor_nodes();
}
