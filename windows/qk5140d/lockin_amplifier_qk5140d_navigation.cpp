// Panel navigation and frame of the QK5140D window: the page button row, the pop-ups of both
// diagram pages with the buttons that open them and the press that closes them, the collapsible
// tool panel and the drag handle above the display area. Nothing here sends a command.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_component_tools.h"

#include <QLineEdit>
#include <QTabBar>

namespace {

// The page buttons, in row order; the index is the page of ToolWidget each one shows.
enum tool_page : int { input_page, reference_page, output_page, demodulator_page, sample_page };

constexpr qint32 reference_internal = 1;
constexpr qint32 reference_sweep = 2;
constexpr qint32 sineout_fix = 0;
constexpr qint32 sineout_log_sweep = 2;

const QColor popup_shadow_colour(140, 140, 140);

// Right after a collapse the expand handle sits this far above the window's middle.
constexpr int expand_offset_after_collapse = 66;

// At least 201 pixels stay below the diagram, which is never lower than 363; the share kept is
// the dragged height's, also when the floor applies.
constexpr panel_drag_limits diagram_drag_limits{201, true, 363, false};

} // namespace

lock_in_page_row lockin_amplifier_qk5140d::page_row() const
{
    return lock_in_page_row_of(*ui);
}

// The tab bar hidden for good; the input page as its own button shows it.
void lockin_amplifier_qk5140d::init_tool_bar()
{
    ui->ToolWidget->tabBar()->hide();
    show_page(input_page);
}

void lockin_amplifier_qk5140d::show_page(int page)
{
    show_lock_in_page(page_row(), page);
}

void lockin_amplifier_qk5140d::on_LockIn_Button_clicked()
{
    show_page(input_page);
}

void lockin_amplifier_qk5140d::on_Reference_Button_clicked()
{
    show_page(reference_page);
}

void lockin_amplifier_qk5140d::on_Output_Button_clicked()
{
    show_page(output_page);
}

void lockin_amplifier_qk5140d::on_Demodulator_Button_clicked()
{
    show_page(demodulator_page);
}

void lockin_amplifier_qk5140d::on_Sample_Button_clicked()
{
    show_page(sample_page);
}

// The channel's four pop-ups hidden, each with a shadow of its own.
void lockin_amplifier_qk5140d::attach_popup_shadows(int channel)
{
    diagram_popups &shown = popups[std::size_t(channel)];
    shown = diagram_popups({channel_view<QWidget>("Internal_SweeoFrequency_SubWidget", channel),
                            channel_view<QWidget>("Sineout_Sweep_SubWidget", channel),
                            channel_view<QWidget>("CH_Out_SubWidget", channel),
                            channel_view<QWidget>("Demodulator_SubWidget", channel)});
    shown.hide_with_shadows(popup_shadow_colour);
}

// Places within each page's diagram, the pop-ups' parent.
void lockin_amplifier_qk5140d::place_popups()
{
    diagram_popups &a = popups[0];
    diagram_popups &b = popups[1];
    a.place(demodulator_popup, {580, 220, 210, 64});
    b.place(demodulator_popup, {580, 160, 210, 65});
    for (diagram_popups *channel : {&a, &b})
        channel->place(frequency_sweep_popup, {0, 180, 200, 185});
    for (diagram_popups *channel : {&a, &b})
        channel->place(sineout_sweep_popup, {845, 180, 200, 185});
    for (diagram_popups *channel : {&a, &b})
        channel->place(channel_out_popup, {845, 10, 200, 155});
}

// Internal: its frequency to type; sweep: the sweep pop-up; external and channel A: nothing.
void lockin_amplifier_qk5140d::open_frequency_target(int channel)
{
    const qint32 source = parameters.reference[std::size_t(channel)].source;
    if (source == reference_internal)
        lock_in_component_tools().select_line_edit_text_and_focus(
            channel_view<QLineEdit>("Internal_Frequency_Value_Edit", channel));
    else if (source == reference_sweep)
        popups[std::size_t(channel)].show_panel(frequency_sweep_popup);
}

// Fix: its amplitude to type; a sweep: the sweep pop-up; anything else: nothing.
void lockin_amplifier_qk5140d::open_sineout_target(int channel)
{
    const qint32 mode = parameters.sineout[std::size_t(channel)].mode;
    if (mode == sineout_fix)
        lock_in_component_tools().select_line_edit_text_and_focus(
            channel_view<QLineEdit>("FixSineout_Value_Edit", channel));
    else if (mode > sineout_fix && mode <= sineout_log_sweep)
        popups[std::size_t(channel)].show_panel(sineout_sweep_popup);
}

void lockin_amplifier_qk5140d::on_Frequency_Button_clicked()
{
    open_frequency_target(0);
}

void lockin_amplifier_qk5140d::on_Frequency_Button_B_clicked()
{
    open_frequency_target(1);
}

void lockin_amplifier_qk5140d::on_Sineout_Button_clicked()
{
    open_sineout_target(0);
}

void lockin_amplifier_qk5140d::on_Sineout_Button_B_clicked()
{
    open_sineout_target(1);
}

void lockin_amplifier_qk5140d::on_Channel_Button_clicked()
{
    popups[0].show_panel(channel_out_popup);
}

void lockin_amplifier_qk5140d::on_Channel_Button_B_clicked()
{
    popups[1].show_panel(channel_out_popup);
}

void lockin_amplifier_qk5140d::on_Harm_Button_clicked()
{
    popups[0].show_panel(demodulator_popup);
}

void lockin_amplifier_qk5140d::on_Harm_Button_B_clicked()
{
    popups[1].show_panel(demodulator_popup);
}

diagram_popups &lockin_amplifier_qk5140d::shown_channel_popups()
{
    return popups[ui->Process_tabWidget->currentIndex() == 0 ? 0 : 1];
}

// The handle between the diagram pages and the display area drags the pages' height; a press
// elsewhere closes the pop-ups of the page shown.
diagram_window_frame lockin_amplifier_qk5140d::diagram_frame()
{
    return {this,         ui->Separate, ui->Process_tabWidget,    &separator_drag, &process_height_ratio,
            &tool_panel,  &shown_channel_popups(), diagram_drag_limits};
}

// The handles' style sheets write their hover selector with two colons.
void lockin_amplifier_qk5140d::create_tool_area_handles()
{
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget, expand_offset_after_collapse,
                      tool_bar_expand_right_gap, tool_panel_handles::handle_press::consumed,
                      handle_hover_selector::double_colon);
}
