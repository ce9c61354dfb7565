// Navigation of the QK6160 window: the tool bar's page buttons, the demodulator shown (four
// buttons on the block diagram, a list on the demodulator page) and the block-diagram buttons
// that open a list, focus a field or show the channel-output pop-up.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

#include "lock_in_panel_navigation.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Page indices 0 to 4 follow the order of both qk6160_page_buttons() and the button list in
// show_tool_page, so the three must stay in the same order.
enum tool_page : int { input_page, reference_page, output_page, demodulator_page, sample_page };

// Input, Frequency, Output, Demodulator and Sample: the QK6160's page buttons, each 30 pixels
// wide while another page shows and 130 while its own does.
const page_button_row &qk6160_page_buttons()
{
    // Built once, on the first call; the returned reference stays valid for the program's
    // lifetime.
    static const page_button_row row{
        {"&Input", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 30, 130},
        {"&Frequency", ":/LockIn/Icon/LockIn/Wave_on.png", ":/LockIn/Icon/LockIn/Wave_off.png", 30, 130},
        {"&Output", ":/LockIn/Icon/LockIn/Output_On.png", ":/LockIn/Icon/LockIn/Output_Off.png", 30, 130},
        {"&Demodulator", ":/LockIn/Icon/LockIn/Demodulator_On.png", ":/LockIn/Icon/LockIn/Demodulator_Off.png",
         30, 130},
        {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 30, 130},
    };
    return row;
}

// Values of remembered.reference_source that on_frequency_button_a_clicked tells apart; any other
// value makes that button do nothing.
constexpr quint16 reference_external = 0;
constexpr quint16 reference_internal = 1;

} // namespace

void lock_in_qk6160_window::show_tool_page(int page)
{
    // Five buttons with four separators between them, plus the content widget, go to the shared
    // page switcher together with the page index and the button descriptions.
    show_lock_in_page({{ui->lock_in_tool_button, ui->reference_tool_button, ui->output_tool_button,
                        ui->demodulator_tool_button, ui->sample_tool_button},
                       {ui->tool_bar_separator_1, ui->tool_bar_separator_2, ui->tool_bar_separator_3,
                        ui->tool_bar_separator_4},
                       ui->tool_bar_content_widget},
                      page, qk6160_page_buttons());
}

void lock_in_qk6160_window::on_lock_in_tool_button_clicked()
{
    show_tool_page(input_page);
}

void lock_in_qk6160_window::on_reference_tool_button_clicked()
{
    show_tool_page(reference_page);
}

void lock_in_qk6160_window::on_output_tool_button_clicked()
{
    show_tool_page(output_page);
}

void lock_in_qk6160_window::on_demodulator_tool_button_clicked()
{
    show_tool_page(demodulator_page);
}

void lock_in_qk6160_window::on_sample_tool_button_clicked()
{
    show_tool_page(sample_page);
}

QList<QAbstractButton *> lock_in_qk6160_window::demodulator_buttons() const
{
    return {ui->lock_in_channel_1_option_button, ui->lock_in_channel_2_option_button,
            ui->lock_in_channel_3_option_button, ui->lock_in_channel_4_option_button};
}

void lock_in_qk6160_window::connect_demodulator_buttons()
{
    // Demodulator 0 is marked before the buttons are connected, and marking does not call
    // select_demodulator.
    mark_demodulator(0);
    // All four buttons share one slot, which finds the demodulator from the sender's position in
    // demodulator_buttons().
    for (QAbstractButton *button : demodulator_buttons())
        connect(button, &QAbstractButton::clicked, this, &lock_in_qk6160_window::function_tab_button_handle_slot);
}

void lock_in_qk6160_window::mark_demodulator(int demodulator)
{
    // QList::value returns a null pointer for an index outside 0 to 3, so an out-of-range
    // demodulator passes no button to check.
    set_exclusive_button_checked(demodulator_buttons().value(demodulator), demodulator_buttons());
    // The demodulator page's list is set to the same index, so the block diagram and the list
    // agree.
    set_combobox_index_blocked(demodulator, ui->demodulator_channel_combox_tab_a);
}

// The demodulator's reference input picks the reference and the sine output shown with it.
void lock_in_qk6160_window::select_demodulator(quint16 demodulator)
{
    // An out-of-range index leaves the selection unchanged and keeps the remembered arrays from
    // being indexed past their end.
    if (demodulator >= qk6160::demodulator_count)
        return;
    selected_demodulator = demodulator;
    // Example: if demodulator 2 has reference input 1, reference 1's settings and sine output 1
    // are shown.
    const quint16 reference = remembered.reference_input[demodulator];
    show_reference_settings(reference);
    show_demodulator_settings(demodulator);
    select_sine_output(reference);
}

void lock_in_qk6160_window::function_tab_button_handle_slot(bool)
{
    // indexOf gives -1 when the sender is not one of the four buttons, for example when the slot
    // is called directly.
    const int demodulator = demodulator_buttons().indexOf(qobject_cast<QAbstractButton *>(sender()));
    if (demodulator < 0)
        return;
    // A button click updates both views before selecting; the list path below only checks the
    // button, since the list already shows the index.
    mark_demodulator(demodulator);
    select_demodulator(quint16(demodulator));
}

void lock_in_qk6160_window::on_demodulator_channel_combox_tab_a_currentIndexChanged(int index)
{
    // The list reports -1 when it is cleared; that and any index past the last demodulator are
    // ignored.
    if (index < 0 || index >= qk6160::demodulator_count)
        return;
    set_exclusive_button_checked(demodulator_buttons().value(index), demodulator_buttons());
    select_demodulator(quint16(index));
}

// Read by the data entry; nothing is sent.
void lock_in_qk6160_window::on_unwrapp_combox_tab_a_currentIndexChanged(int index)
{
    // The unwrapper treats any nonzero index as on and 0 as off.
    phase_unwrapping = quint16(index);
}

// Each block-diagram button of a choice opens the matching list's pop-up.
void lock_in_qk6160_window::on_impedance_button_a_clicked()
{
    ui->impedance_combobox_a->showPopup();
}

void lock_in_qk6160_window::on_coupling_button_a_clicked()
{
    ui->coupling_combobox_a->showPopup();
}

void lock_in_qk6160_window::on_gain_button_a_clicked()
{
    ui->gain_combobox_a->showPopup();
}

void lock_in_qk6160_window::on_filter_button_a_clicked()
{
    ui->filter_combobox_a->showPopup();
}

void lock_in_qk6160_window::on_sync_button_a_clicked()
{
    ui->sync_combobox_a->showPopup();
}

void lock_in_qk6160_window::on_slope_mode_button_a_clicked()
{
    ui->slope_mode_combobox_a->showPopup();
}

void lock_in_qk6160_window::on_reference_range_button_a_clicked()
{
    ui->reference_range_combobox_a->showPopup();
}

// Each value button selects its field's text and focuses it, so typing replaces the whole value.
void lock_in_qk6160_window::on_phase_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->phase_value_a);
}

void lock_in_qk6160_window::on_time_constant_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->time_constant_value_a);
}

void lock_in_qk6160_window::on_harm_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->harm_value_a);
}

void lock_in_qk6160_window::on_sineout_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->fix_sineout_value_a);
}

void lock_in_qk6160_window::on_add_sineout_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->add_sineout_value_a);
}

// By the selected demodulator's reference source: the reference input list (external), the
// frequency field (internal), nothing for the PLL layout.
void lock_in_qk6160_window::on_frequency_button_a_clicked()
{
    // selected_demodulator is kept below demodulator_count by select_demodulator, so this index
    // stays in range.
    const quint16 source = remembered.reference_source[selected_demodulator];
    if (source == reference_external)
        ui->ref_in_select_combobox_a->showPopup();
    else if (source == reference_internal)
        select_line_edit_text_and_focus(ui->internal_frequency_value_a);
}

void lock_in_qk6160_window::on_channel_button_a_clicked()
{
    // Each click flips the pop-up between shown and hidden.
    toggle_widget_visible(ui->ch_out_sub_widget_a);
}

// Edges count as inside.
bool lock_in_qk6160_window::cursor_outside(QWidget *widget) const
{
    // The global cursor position is mapped into the widget's own coordinates, where rect() starts
    // at 0,0.
    return !widget->rect().contains(widget->mapFromGlobal(cursor_position()));
}
