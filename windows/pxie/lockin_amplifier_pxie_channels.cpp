// Channel selection of the PXIe window: the hub's eleven channel buttons and the panels that show
// the selected channel's record.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include <QPushButton>

#include <array>

namespace {

// All, then channels 1 to 10.
std::array<QPushButton *, pxie_record_count> channel_buttons(const Ui_Lockin_Amplifier_PXIE &ui)
{
    // The order is the record order: slot 0 is the All button (record 0) and slot i is channel i's
    // button. The click handler and the start-up code both use a slot number directly as the
    // record index, so reordering these buttons would select the wrong record.
    return {ui.lock_in_channel_all_option_button, ui.lock_in_channel_1_option_button,
            ui.lock_in_channel_2_option_button,   ui.lock_in_channel_3_option_button,
            ui.lock_in_channel_4_option_button,   ui.lock_in_channel_5_option_button,
            ui.lock_in_channel_6_option_button,   ui.lock_in_channel_7_option_button,
            ui.lock_in_channel_8_option_button,   ui.lock_in_channel_9_option_button,
            ui.lock_in_channel_10_option_button};
}

// Copies the same eleven pointers, in the same order, into the list type that
// set_exclusive_button_checked takes.
QList<QAbstractButton *> button_list(const std::array<QPushButton *, pxie_record_count> &buttons)
{
    QList<QAbstractButton *> list;
    for (QPushButton *button : buttons)
        list.append(button);
    return list;
}

} // namespace

void Lockin_Amplifier_PXIE::initialize_channel_options()
{
    const auto buttons = channel_buttons(*ui);
    // The hub widget, the hub reference source and the button connections exist only in
    // multi-channel mode. In single-channel mode the buttons stay unconnected, so clicking them
    // selects nothing.
    if (multi_channel) {
        ui->mutiple_channel_option_widget->show();
        hub_reference_display(tables.hub_reference.source);
        for (QPushButton *button : buttons)
            connect(button, &QPushButton::clicked, this, &Lockin_Amplifier_PXIE::function_tab_button_handle_slot);
    } else {
        ui->mutiple_channel_option_widget->hide();
    }
    // In both modes the window starts on record 1, and its button is checked to match.
    select_channel(1);
    set_exclusive_button_checked(buttons[1], button_list(buttons));
    const pxie_input_settings &channel_1 = tables.input_settings[1];
    // Sets the value axis from channel 1's range and source directly, whatever select_channel did.
    update_value_axis_for_range(channel_1.input_range, channel_1.input_source);
}

// A sender that is none of the channel buttons changes nothing.
void Lockin_Amplifier_PXIE::function_tab_button_handle_slot(bool)
{
    const auto buttons = channel_buttons(*ui);
    for (int i = 0; i < pxie_record_count; ++i) {
        // The loop index is both the button's slot and the record number. For example, the fourth
        // button (i = 3) selects record 3.
        if (sender() == buttons[size_t(i)]) {
            // A button for a channel that is not a valid choice for channel_count is ignored. Its
            // checked state and the selected channel stay as they were.
            if (!pxie::is_channel_choice(i, channel_count))
                return;
            // The button is checked first, then the panels are refilled from that channel's
            // records.
            set_exclusive_button_checked(buttons[size_t(i)], button_list(buttons));
            select_channel(i);
            return;
        }
    }
}

void Lockin_Amplifier_PXIE::select_channel(int index)
{
    // An invalid index leaves selected_channel and every panel unchanged.
    if (!pxie::is_channel_choice(index, channel_count))
        return;
    // selected_channel is stored before the displays run, so any of them that read it see the new
    // channel.
    selected_channel = index;
    const size_t i = size_t(index);
    input_panel_display(tables.input_settings[i]);
    reference_record_display(tables.reference_settings[i]);
    demodulator_panel_display(tables.demodulator_settings[i]);
    sineout_record_display(tables.sineout_settings[i]);
    // The output panel is refreshed from the index rather than from a record passed in.
    output_panel_refresh(index);
    trigger_sample_display();
}

// An answer writes its own channel's record, and record 0 while All is shown.
QVarLengthArray<int, pxie_record_count> Lockin_Amplifier_PXIE::written_records() const
{
    QVarLengthArray<int, pxie_record_count> records;
    // A hub answer tagged with a channel from 1 to pxie_hub_channel_count writes only that
    // channel's record. For example, with All selected and an answer for channel 3, the result is
    // {0, 3}. With channel 5 selected, the same answer gives {3}.
    if (multi_channel && answer_channel >= 1 && answer_channel <= pxie_hub_channel_count) {
        if (selected_channel == 0)
            records.append(0);
        records.append(answer_channel);
    } else if (selected_channel == 0) {
        for (int r = 0; r < pxie_record_count; ++r)
            records.append(r);
    } else {
        records.append(selected_channel);
    }
    return records;
}

void Lockin_Amplifier_PXIE::input_panel_display(const pxie_input_settings &record)
{
    // Sources 0 and 1 both show mode index 0, and any higher source shows index 1. For example,
    // source 2 gives index 1.
    set_combobox_index_silently(record.input_source > 1 ? 1 : 0, ui->InputMode_ComboBox);
    input_mode_display(record.input_source);
    // The tab's source box holds the raw source number, the same value its handler sends back.
    set_combobox_index_silently(record.input_source, ui->IntputSource_Combobox_Tab);
    set_combobox_index_silently(record.coupling ? 1 : 0, ui->Coupling_ComboBox);
    set_combobox_index_silently(record.coupling ? 1 : 0, ui->Coupling_Combox_Tab);
    // All four range boxes show the same range index, matching their handlers, which all send one
    // range command.
    for (QComboBox *range : {ui->Range_ComboBox, ui->Range_Combox_Tab, ui->Range_A_ComboBox, ui->Range_A_Combox_Tab})
        set_combobox_index_silently(record.input_range, range);
    update_value_axis_for_range(record.input_range, record.input_source);
    set_combobox_index_silently(record.filter_slope, ui->Filter_ComboBox);
    set_combobox_index_silently(record.filter_slope, ui->Filter_Combox_Tab);
    show_time_constant(record.time_constant_value, record.time_constant_unit);
    set_combobox_index_silently(record.sync ? 1 : 0, ui->Sync_ComboBox);
    set_combobox_index_silently(record.sync ? 1 : 0, ui->Sync_Combox_Tab);
}

void Lockin_Amplifier_PXIE::reference_record_display(const pxie_reference_settings &record)
{
    // Each phase, from 0 to pxie_phase_count - 1, is shown in the pair of edits that phase_edits
    // returns for that index.
    for (int index = 0; index < pxie_phase_count; ++index)
        phase_component_display(record.phase[size_t(index)], phase_edits(index).first, phase_edits(index).second);
    set_combobox_index_silently(record.reference_source, ui->ReferenceSource_Combox);
    set_combobox_index_silently(record.reference_source, ui->ReferenceSource_Combox_Tab);
    reference_panel_display(record.reference_source);
    set_combobox_index_silently(record.trigger_mode, ui->TriggerMode_Combox);
    set_combobox_index_silently(record.trigger_mode, ui->TriggerMode_Combox_Tab);
    show_frequency(record.frequency_value, record.frequency_unit);
}

void Lockin_Amplifier_PXIE::sineout_record_display(const pxie_sineout_settings &record)
{
    // The sweep box's index is the sine output switch: 0 is off and 1 is on. Its handler sends
    // that index as the sine_on setting.
    set_combobox_index_silently(record.sine_on ? 1 : 0, ui->SweepSineout_Type_Combox_Tab);
    sineout_switch_display(record.sine_on);
    show_sine_amplitude(record.amplitude_value, record.amplitude_unit);
    show_sine_offset(record.offset_value, record.offset_unit);
}
