// Navigation of the QK6120 window: the tool bar's four page buttons, the view buttons of a
// two-group window, the block-diagram buttons that open a list, focus a field or show a pop-up,
// and the frame around the pages (divider, tool bar handles, pop-ups).

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

#include "page_button_looks.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

enum tool_page : int { input_page, frequency_page, output_page, sample_page };

// Input, Frequency, Output and Sample with the QK6160's looks: 30 pixels wide while another page
// shows, 130 while its own does.
const page_button_row &qk6120_page_buttons()
{
    static const page_button_row row{
        {"&Input", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 30, 130},
        {"&Frequency", ":/LockIn/Icon/LockIn/Wave_on.png", ":/LockIn/Icon/LockIn/Wave_off.png", 30, 130},
        {"&Output", ":/LockIn/Icon/LockIn/Output_On.png", ":/LockIn/Icon/LockIn/Output_Off.png", 30, 130},
        {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 30, 130},
    };
    return row;
}

constexpr quint16 current_input = 2;

} // namespace

void lock_in_qk6120_window::show_tool_page(int page)
{
    apply_page_button_looks(qk6120_page_buttons(),
                            {ui->lock_in_tool_button, ui->reference_tool_button, ui->output_tool_button,
                             ui->sample_tool_button},
                            {ui->tool_bar_separator_1, ui->tool_bar_separator_2, ui->tool_bar_separator_3}, page);
    ui->tool_bar_content_widget->setCurrentIndex(page);
}

void lock_in_qk6120_window::on_lock_in_tool_button_clicked()
{
    show_tool_page(input_page);
}

void lock_in_qk6120_window::on_reference_tool_button_clicked()
{
    show_tool_page(frequency_page);
}

void lock_in_qk6120_window::on_output_tool_button_clicked()
{
    show_tool_page(output_page);
}

void lock_in_qk6120_window::on_sample_tool_button_clicked()
{
    show_tool_page(sample_page);
}

// The divider keeps 201 pixels below and the diagram at least 396 high; a press elsewhere closes
// the demodulator pop-up when open (and the mouse is not over it), the channel-output pop-up only
// while the demodulator pop-up is hidden.
diagram_window_frame lock_in_qk6120_window::diagram_frame()
{
    return {this,
            ui->separate,
            ui->lock_in_process_widget_tab,
            &panel_layout.divider,
            &panel_layout.divider_ratio,
            &panel_layout.tool_bar,
            &popups,
            default_panel_drag_limits,
            diagram_popups::closing::first_open_other};
}

// "CH-1" (view 1) and "CH-2" (view 2). "All" lies beneath "CH-1": it is neither reached with
// the Tab key nor connected, so its view (which names no group) never comes.
QList<QAbstractButton *> lock_in_qk6120_window::view_buttons() const
{
    return {ui->lock_in_channel_1_option_button, ui->lock_in_channel_2_option_button};
}

void lock_in_qk6120_window::connect_view_buttons()
{
    ui->lock_in_channel_all_option_button->setFocusPolicy(Qt::NoFocus);
    ui->lock_in_channel_all_option_button->setChecked(false);
    ui->mutiple_channel_option_widget->setVisible(two_groups);
    if (two_groups) {
        set_exclusive_button_checked(ui->lock_in_channel_1_option_button, view_buttons());
        for (QAbstractButton *button : view_buttons())
            connect(button, &QAbstractButton::clicked, this, &lock_in_qk6120_window::function_tab_button_handle_slot);
    }
    select_group_view(qk6120::view_group_a);
    set_exclusive_button_checked(ui->lock_in_channel_1_option_button, view_buttons());
}

// Pressing the view already shown refreshes it again.
void lock_in_qk6120_window::function_tab_button_handle_slot(bool)
{
    const int button = view_buttons().indexOf(qobject_cast<QAbstractButton *>(sender()));
    if (button < 0)
        return;
    set_exclusive_button_checked(view_buttons().at(button), view_buttons());
    select_group_view(button == 0 ? qk6120::view_group_a : qk6120::view_group_b);
}

void lock_in_qk6120_window::on_coupling_button_a_clicked()
{
    ui->coupling_combobox_a->showPopup();
}

// The range list of the viewed group's input: current ranges for the current input, voltage
// ranges otherwise.
void lock_in_qk6120_window::on_gain_button_a_clicked()
{
    if (viewed_record().input_source >= current_input)
        ui->current_gain_combobox_a->showPopup();
    else
        ui->voltage_gain_combobox_a->showPopup();
}

void lock_in_qk6120_window::on_sync_button_a_clicked()
{
    ui->sync_combobox_a->showPopup();
}

void lock_in_qk6120_window::on_filter_button_a_clicked()
{
    ui->filter_combobox_a->showPopup();
}

void lock_in_qk6120_window::on_slope_mode_button_a_clicked()
{
    ui->slope_mode_combobox_a->showPopup();
}

void lock_in_qk6120_window::on_time_constant_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->time_constant_value_a);
}

void lock_in_qk6120_window::on_frequency_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->internal_frequency_value_edit_a);
}

void lock_in_qk6120_window::on_phase_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->demo_phase_value_edit_a);
}

void lock_in_qk6120_window::on_sineout_button_a_clicked()
{
    select_line_edit_text_and_focus(ui->fix_sineout_value_a);
}

void lock_in_qk6120_window::on_sine_out_offset_a_clicked()
{
    select_line_edit_text_and_focus(ui->offset_sineout_value_a);
}

void lock_in_qk6120_window::on_harm_button_a_clicked()
{
    toggle_widget_visible(ui->demodulator_sub_widget_a);
}

void lock_in_qk6120_window::on_channel_button_a_clicked()
{
    toggle_widget_visible(ui->ch_out_sub_widget_a);
}
