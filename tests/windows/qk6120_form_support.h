/*
 * Supplies the QK6120 form tests with a recording probe for the window's by-name slots, the form
 * type built on a chosen window, and a table saying which widgets carry which named style sheet.
 * The probe inherits ran from slot_call_recorder, and each slot passes its own name, so a test can
 * fire a widget's signal and see which slot ran. The sheet side works in two steps.
 * qk6120_sheet_table lists rows of a sheet name, the object names that carry it and an optional
 * fill-in. qk6120_sheet_text then turns one row into the expected text by looking the name up in
 * this form's catalogue first and the shared lock-in catalogue second.
 */
#pragma once

// What the QK6120 form tests share: a probe that stands in for the window while the form is
// built, the form built on a window of the test's choice, and who carries each named sheet.

#include "ui_lock_in_qk6120_window.h"
#include "lock_in_qk6120_window_form.h"

#include "form_checks.h"
#include "foundation_resources.h"
#include "lock_in_form_sheets.h"
#include "qk6120_form_sheets.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>

// Declares every slot that the window connects by name, each noting that it ran.
class qk6120_form_probe : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // block diagram: clicks
    void on_coupling_button_a_clicked() { ran(__func__); }
    // Almost every block-diagram widget name ends in _a, and only the chart buttons and chart
    // selectors below have _b twins. The equation widgets carry neither suffix.
    void on_gain_button_a_clicked() { ran(__func__); }
    void on_time_constant_button_a_clicked() { ran(__func__); }
    // sync_button_a, filter_button_a, coupling_button_a and time_constant_button_a are the four
    // that carry sheet_green_tile in the table below.
    void on_sync_button_a_clicked() { ran(__func__); }
    void on_filter_button_a_clicked() { ran(__func__); }
    void on_channel_button_a_clicked() { ran(__func__); }
    // The phase, harm, frequency and slope-mode buttons all carry sheet_blue_disc_30 in the table
    // below.
    void on_phase_button_a_clicked() { ran(__func__); }
    void on_harm_button_a_clicked() { ran(__func__); }
    // The sineout and ttl switch buttons each get a click slot, and in qk6120_sheet_table both
    // carry sheet_switch_sineout_off.
    void on_sineout_switch_button_a_clicked() { ran(__func__); }
    void on_sineout_button_a_clicked() { ran(__func__); }
    void on_sine_out_offset_a_clicked() { ran(__func__); }
    void on_ttl_switch_button_a_clicked() { ran(__func__); }
    void on_input_source_different_button_a_clicked() { ran(__func__); }
    // grounding_button_a is a click target here and carries switch_ground_on_style in the table, a
    // sheet taken from this form's own catalogue.
    void on_grounding_button_a_clicked() { ran(__func__); }
    void on_frequency_button_a_clicked() { ran(__func__); }
    void on_slope_mode_button_a_clicked() { ran(__func__); }
    // block diagram: lists
    void on_coupling_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_voltage_gain_combobox_a_currentIndexChanged(int) { ran(__func__); }
    // Voltage and current gain are separate lists, each with its own slot, while gain_button_a
    // above is a single click slot.
    void on_current_gain_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_sync_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_filter_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_input_source_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_reference_source_combox_a_currentIndexChanged(int) { ran(__func__); }
    void on_slope_mode_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_channel_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_source_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_sensitivity_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    void on_demo_channel_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    void on_demo_mode_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    // equation_osc and equation_freq have no channel suffix, and neither do their twins
    // equation_osc_tab and equation_freq_tab further down.
    void on_equation_osc_currentIndexChanged(int) { ran(__func__); }
    void on_equation_freq_currentIndexChanged(int) { ran(__func__); }
    // block diagram: value fields
    void on_time_constant_value_a_editingFinished() { ran(__func__); }
    // editingFinished passes nothing, so these slots take no parameters. Only the fact that
    // editing finished is recorded, not the entered value.
    void on_demo_phase_value_edit_a_editingFinished() { ran(__func__); }
    void on_fix_sineout_value_a_editingFinished() { ran(__func__); }
    void on_offset_sineout_value_a_editingFinished() { ran(__func__); }
    void on_internal_frequency_value_edit_a_editingFinished() { ran(__func__); }
    // The pop-up fields end in _sub_widget_a, and their labels and units in the table carry the
    // same ending.
    void on_auxout_value_sub_widget_a_editingFinished() { ran(__func__); }
    void on_offset_value_sub_widget_a_editingFinished() { ran(__func__); }
    void on_expand_value_sub_widget_a_editingFinished() { ran(__func__); }
    void on_demo_harm_value_edit_sub_widget_a_editingFinished() { ran(__func__); }
    void on_demo_frequency_value_sub_widget_a_editingFinished() { ran(__func__); }
    void on_equation_a_value_editingFinished() { ran(__func__); }
    void on_equation_b_value_editingFinished() { ran(__func__); }
    void on_equation_f2_value_editingFinished() { ran(__func__); }
    // tool bar, tool pages, charts and numeric area
    void on_lock_in_tool_button_clicked() { ran(__func__); }
    // The four tool buttons have no channel suffix. In the table, the lock-in one carries
    // tool_button_selected_style and the other three carry tool_button_style.
    void on_reference_tool_button_clicked() { ran(__func__); }
    void on_output_tool_button_clicked() { ran(__func__); }
    void on_sample_tool_button_clicked() { ran(__func__); }
    void on_save_file_button_tab_clicked() { ran(__func__); }
    // Each chart has its own vertical and auto buttons, so channel B's pair needs its own slots,
    // as does its wave-class selector below.
    void on_chart_vertical_button_a_clicked() { ran(__func__); }
    void on_chart_auto_button_a_clicked() { ran(__func__); }
    void on_chart_vertical_button_b_clicked() { ran(__func__); }
    void on_chart_auto_button_b_clicked() { ran(__func__); }
    // Tool-page widgets put tab before the channel suffix (…_tab_a), while the sampling and
    // equation widgets end in _tab with no channel suffix.
    void on_input_source_combobox_tab_a_currentIndexChanged(int) { ran(__func__); }
    // Both combox and combobox occur in these names. Each slot copies its widget's spelling, and a
    // slot spelt the other way would match nothing.
    void on_coupling_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_grounding_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_filter_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_sync_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_voltage_gain_combobox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_current_gain_combobox_tab_a_currentIndexChanged(int) { ran(__func__); }
    // The reference source selector is spelt combobox on the tool page but
    // reference_source_combox_a on the diagram, and each slot follows its own widget.
    void on_reference_source_combobox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_slope_mode_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_demo_channel_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_demo_mode_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_equation_osc_tab_currentIndexChanged(int) { ran(__func__); }
    void on_equation_freq_tab_currentIndexChanged(int) { ran(__func__); }
    void on_sineout_output_mode_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ttl_output_mode_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_channel_combobox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_source_combobox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_sensitivity_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    // The chart wave-class selectors take the item text, so they pair with the text form of
    // currentIndexChanged, unlike every other selector slot in this probe, which takes the int
    // index.
    void on_chart_display_wave_class_combobox_a_currentIndexChanged(const QString &) { ran(__func__); }
    void on_chart_display_wave_class_combobox_b_currentIndexChanged(const QString &) { ran(__func__); }
    void on_time_constant_value_tab_a_editingFinished() { ran(__func__); }
    void on_demo_phase_value_edit_tab_a_editingFinished() { ran(__func__); }
    // The tool page's internal reference field is internal_ref_value_edit_tab_a, while the
    // diagram's is internal_frequency_value_edit_a, and each gets its own editingFinished slot.
    void on_internal_ref_value_edit_tab_a_editingFinished() { ran(__func__); }
    void on_demo_harm_value_edit_tab_a_editingFinished() { ran(__func__); }
    void on_demo_frequency_value_tab_a_editingFinished() { ran(__func__); }
    void on_equation_a_value_tab_editingFinished() { ran(__func__); }
    void on_equation_b_value_tab_editingFinished() { ran(__func__); }
    void on_equation_f2_value_tab_editingFinished() { ran(__func__); }
    void on_fix_sineout_value_tab_a_editingFinished() { ran(__func__); }
    void on_offset_sineout_value_tab_a_editingFinished() { ran(__func__); }
    void on_offset_value_edit_tab_a_editingFinished() { ran(__func__); }
    void on_expand_value_edit_tab_a_editingFinished() { ran(__func__); }
    void on_auxout_value_tab_a_editingFinished() { ran(__func__); }
    // The sample-rate field appears only in its _tab form, and no other copy of it has a slot
    // here.
    void on_sample_rate_value_tab_editingFinished() { ran(__func__); }
    // The index passed by doubleClicked is dropped; only the slot's name is recorded.
    void on_numeric_unit_tree_view_doubleClicked(const QModelIndex &) { ran(__func__); }
};

// The form set up on a `Window` (a bare QWidget or the probe).
template <typename Window>
using built_qk6120_form = form_on_window<Ui_lock_in_qk6120_window, Window>;

// Who carries a named sheet. A sheet whose text holds "%1" is written with `arg` in its place.
struct qk6120_sheet_users
{
    // The sheet's name as a Latin-1 C string. The table points it at string literals, so it stays
    // valid for the program's life. The same name may head several rows.
    const char *sheet;
    // Object names of the widgets that carry this sheet's text. A row may list one widget or
    // dozens.
    QStringList users;
    // Fill-in for "%1". It is left empty by default, which tells qk6120_sheet_text to return the
    // text unchanged.
    QString arg = QString();
};

// The named sheet's text, from this form's catalogue or the one it shares with the PXIe form.
inline QString qk6120_sheet_text(const qk6120_sheet_users &entry)
{
    // Converts the C-string name once so that it can key both QHash lookups below.
    const QString name = QString::fromLatin1(entry.sheet);
    // This form's catalogue wins. For example, "block_caption_style" is found in
    // qk6120_form_sheets, while "sheet_label" is not and falls through to lock_in_form_sheets(). A
    // name in neither comes back as an empty string, because QHash::value returns a
    // default-constructed value for a missing key.
    const QString text = qk6120_form_sheets().contains(name) ? qk6120_form_sheets().value(name)
                                                             : lock_in_form_sheets().value(name);
    // QString::arg replaces every %1 with entry.arg. For example, the row {"tool_page_style",
    // {"output_content_widget_tab"}, "output_menu"} yields "... #output_menu_a,#output_menu_b {
    // border:none ; ... }". A row with an empty arg gets the text untouched, so a "%1" text would
    // keep its placeholder.
    return entry.arg.isEmpty() ? text : text.arg(entry.arg);
}

// Every widget of the form that carries a named sheet, by sheet.
inline const QList<qk6120_sheet_users> &qk6120_sheet_table()
{
    // Rows are not unique by sheet. tool_page_style heads three rows and chart_background_style
    // two, one per fill-in, and sheet_label, sheet_alarm, sheet_value_left and others head rows in
    // more than one section, so a check by sheet name must read every row. Names starting sheet_
    // are absent from qk6120_form_sheets and so resolve through lock_in_form_sheets(), while the
    // _style names resolve in this form's own catalogue. The list is built once, on the first
    // call.
    static const QList<qk6120_sheet_users> table = {
        // page and groups
        {"hidden_tab_bar_style", {"lock_in_process_widget_tab"}},
        {"diagram_page_style", {"lock_in_process_widget_tab_a"}},
        {"input_group_dashed_style", {"input_widget_a"}},
        {"frequency_group_dashed_style", {"frequency_widget_a"}},
        {"sheet_popup_font_12", {"ch_out_sub_widget_a", "demodulator_sub_widget_a"}},
        {"sheet_popup_row",
         {"auxout_sub_widget_a", "offset_expand_sub_widget_a", "demo_harmonic_sub_widget_a",
          "demo_frequency_sub_widget_a"}},
        {"sheet_box_green", {"input_source_frame_a"}},
        // captions
        {"block_caption_style",
         {"phase_label_a", "gain_label_7_a", "gain_label_12_a", "gain_label_13_a", "gain_label_14_a",
          "gain_label_15_a", "gain_label_16_a", "gain_label_17_a", "output_wave_label_a", "ttl_label_a",
          "gain_label_2_a", "gain_label_a", "harm_label_a", "sineout_label_a", "frequency_state_label_a",
          "slope_mode_label_a", "oscillator_label_a", "reference_in_label_a"}},
        {"sheet_alarm", {"gain_ovld_state_label_a", "input_overload_state_label_a"}},
        {"alarm_bold_caption_style", {"pll_state_label_a"}},
        {"sheet_label",
         {"ch_out_channel_label_sub_widget_a", "ch_out_source_label_sub_widget_a", "auxout_label_sub_widget_a",
          "expand_label_sub_widget_a", "offset_label_sub_widget_a", "ch_out_sensitivity_label_sub_widget_a",
          "demo_channel_label_sub_widget_a", "demo_mode_label_sub_widget_a", "demo_harm_label_sub_widget_a",
          "demo_frequency_label_sub_widget_a", "equation_label_2"}},
        // lists
        {"sheet_font_12",
         {"filter_combobox_a", "sync_combobox_a", "voltage_gain_combobox_a", "current_gain_combobox_a",
          "coupling_combobox_a", "input_source_combobox_a", "reference_source_combox_a", "slope_mode_combobox_a"}},
        {"panel_combo_style",
         {"ch_out_channel_combox_sub_widget_a", "ch_out_source_combox_sub_widget_a",
          "ch_out_sensitivity_combox_sub_widget_a"}},
        {"sheet_combo_list_110", {"demo_mode_combox_sub_widget_a", "equation_osc", "equation_freq"}},
        // value fields and unit buttons
        {"sheet_value_left_nohover", {"auxout_value_sub_widget_a", "offset_value_sub_widget_a", "equation_f2_value"}},
        {"sheet_value_left", {"demo_frequency_value_sub_widget_a"}},
        {"panel_round_edit_style", {"expand_value_sub_widget_a", "equation_a_value", "equation_b_value"}},
        {"sheet_value_round", {"demo_harm_value_edit_sub_widget_a"}},
        {"sheet_unit_button_right_nohover", {"auxout_unit_sub_widget_a", "offset_unit_sub_widget_a", "equation_f2_unit"}},
        {"sheet_unit_button_right", {"demo_frequency_unit_sub_widget_a"}},
        {"sheet_value_left_font", {"time_constant_value_a"}},
        {"sheet_unit_button_right_font", {"time_constant_unit_a"}},
        {"sheet_blue_value_left", {"internal_frequency_value_edit_a"}},
        {"sheet_blue_unit_right", {"internal_frequency_unit_button_a"}},
        {"phase_value_edit_style", {"demo_phase_value_edit_a"}},
        {"phase_unit_button_style", {"demo_phase_label_a"}},
        {"sheet_teal_value_left_plain", {"fix_sineout_value_a", "offset_sineout_value_a"}},
        {"sheet_teal_unit_right_plain", {"fix_sineout_unit_a", "offset_sineout_unit_a"}},
        // block buttons
        {"sheet_green_tile", {"coupling_button_a", "time_constant_button_a", "sync_button_a", "filter_button_a"}},
        {"sheet_magenta_tile", {"channel_button_a"}},
        {"sheet_blue_disc_30", {"phase_button_a", "harm_button_a", "frequency_button_a", "slope_mode_button_a"}},
        {"sheet_teal_disc_30", {"sineout_button_a"}},
        {"sheet_blue_disc_button", {"pll_button_a"}},
        {"sheet_teal_disc_button", {"ttl_button_a"}},
        {"sheet_magenta_disc_15", {"output_wave_button_a"}},
        {"sheet_teal_disc_15", {"sine_out_offset_a"}},
        {"sheet_input_disc_button", {"intput_plus_a", "intput_minus_a"}},
        // switches and pictures
        {"sheet_switch_sineout_off", {"sineout_switch_button_a", "ttl_switch_button_a"}},
        {"gain_switch_style", {"gain_button_a"}},
        {"sheet_switch_single", {"input_source_different_button_a"}},
        {"switch_ground_on_style", {"grounding_button_a"}},
        {"sheet_lock_in_image", {"lock_in_label_a"}},
        {"sheet_adc_image", {"adc_a"}},
        {"sheet_current_icon", {"input_source_current_label_a"}},
        {"ground_image_style", {"input_source_ground_label_a"}},
        // connectors
        {"sheet_line_green",
         {"gain_line_2_a", "gain_line_5_a", "lock_in_x_filter_line_a", "lock_in_y_filter_line_a",
          "lock_in_range_adc_line_a", "lock_in_coupling_range_line_a_3", "lock_in_coupling_range_line_a_4",
          "input_source_line_a_2", "input_source_line_a_3", "input_source_line_a_4", "input_source_line_a_5",
          "input_source_line_a_6", "input_source_line_a_10"}},
        {"sheet_line_blue",
         {"lock_in_phase_harm_line_a", "lock_in_harm_reference_line_a", "local_oscillartor_line_3_a",
          "not_self_line_a", "oscillartor_line_a"}},
        {"sheet_line_teal", {"lock_in_ttl_reference_line_a", "local_oscillartor_line_a", "lock_in_ttl_swtich_line_1_a"}},
        {"sheet_line_magenta", {"channel_button_road_3_a"}},
        {"line_light_blue_style", {"input_source_line_a_7"}},
        {"bar_green_orange_style", {"channel_button_road_2_a"}},
        {"sheet_road_green_to_magenta", {"channel_button_road_a_a"}},
        {"sheet_road_grey_to_teal", {"sineout_switch_line_a", "sineout_switch_line_a_2"}},
        {"sheet_road_grey_to_green", {"input_source_different_line_a"}},
        {"sheet_road_blue_to_green",
         {"input_source_line_a", "input_source_line_a_8", "input_source_current_line_a",
          "input_source_current_line_a_2"}},
        {"sheet_road_green_to_blue", {"amplitude_line_12_a", "lock_in_adc_pll_line_a"}},
        {"bar_grey_light_blue_vertical_style", {"input_source_grounding_line_a"}},
        {"sheet_road_light_blue", {"input_source_current_line_a_3"}},
        {"sheet_point_green", {"lock_in_adc_pll_round_a", "input_source_point_1_label_a", "input_source_point_2_label_a"}},
        {"sheet_point_blue", {"arc_line_5_a"}},
        {"dot_teal_style", {"sine_out_point"}},
        {"sheet_arc_teal", {"lock_in_ttl_reference_line_3_a"}},
        {"sheet_arc_mask_top_left", {"lock_in_ttl_reference_mask_a"}},
        {"sheet_arc_blue", {"not_self_point_label_a"}},
        {"sheet_arc_mask_bottom_left", {"not_self_mask_label_a"}},
        // channel selector and tool bar
        {"sheet_channel_option_buttons", {"mutiple_channel_option_widget"}},
        {"tool_bar_menu_style", {"tool_bar_menu"}},
        {"sheet_white", {"tab_gap_widget", "numeric_monitor"}},
        {"tool_button_selected_style", {"lock_in_tool_button"}},
        {"tool_button_style", {"reference_tool_button", "output_tool_button", "sample_tool_button"}},
        {"tool_bar_separator_style", {"tool_bar_separator_1", "tool_bar_separator_2", "tool_bar_separator_3"}},
        {"tool_bar_widget_style", {"tool_bar_widget"}},
        {"sheet_page_background", {"tool_bar_gap_widget"}},
        {"tool_page_style", {"lock_in_content_widget_tab"}, "lock_in_menu"},
        {"tool_page_style", {"frequency_content_widget_tab"}, "reference_menu"},
        {"tool_page_style", {"output_content_widget_tab"}, "output_menu"},
        {"zero_size_tab_style", {"lock_in_menu_tab_widget", "reference_menu_widget_tab", "output_menu_tab_widget"}},
        {"sample_page_style", {"sample_content_widget_tab"}},
        // tool pages
        {"sheet_section_mark_green",
         {"input_source_segarator_sign_tab_a", "reference_segarator_sign_tab_a", "sineout_segarator_tab_a",
          "sample_segarator_tab"}},
        {"sheet_section_mark_blue",
         {"filter_segarator_sign_tab_a", "demodulator_segarator_sign_tab_a", "ch_out_segarator_sign_tab_a"}},
        {"sheet_section_mark_red", {"range_segarator_sign_tab_a"}},
        {"sheet_section_title",
         {"input_source_segarator_label_tab_a", "range_segarator_label_tab_a", "reference_segarator_label_tab_a",
          "demodulator_segarator_label_tab_a", "ch_out_segarator_label_tab_a", "numeric_tree_view_label"}},
        {"sheet_label",
         {"filter_segarator_label_tab_a", "input_source_label_tab_a", "coupling_label_a", "grounding_label_a",
          "time_label_tab_a", "filter_label_tab_a", "sync_label_tab_a", "range_label_tab_a", "demo_phase_label_tab_a",
          "reference_source_label_tab_a", "internal_ref_label_tab_a", "slope_mode_label_tab_a",
          "demodulator_channel_label_tab_a", "demodulator_mode_label_tab_a", "harmonic_label_tab_a",
          "demo_frequency_label_tab_a", "equation_label", "sineout_segarator_label_tab_a",
          "ttl_output_mode_label_tab_a", "sineout_output_mode_label_tab_a", "fix_sineout_label_tab_a",
          "offset_sineout_label_tab_a", "ch_out_channel_label_tab_a", "ch_out_source_label_tab_a",
          "offset_label_tab_a", "expand_label_tab_a", "ch_out_sensitivity_label_tab_a", "auxout_label_tab_a",
          "sampe_segarator_label_tab", "sample_rate_label_tab", "save_path_label_tab"}},
        {"sheet_combo_list_140", {"input_source_combobox_tab_a"}},
        {"sheet_value_left",
         {"time_constant_value_tab_a", "demo_phase_value_edit_tab_a", "internal_ref_value_edit_tab_a",
          "demo_frequency_value_tab_a", "offset_value_edit_tab_a", "auxout_value_tab_a"}},
        {"sheet_unit_button_right",
         {"time_constant_unit_tab_a", "internal_ref_unit_button_tab_a", "demo_frequency_unit_tab_a",
          "auxout_unit_tab_a"}},
        {"sheet_unit_right", {"demo_phase_unit_label_tab_a"}},
        {"sheet_value_left_nohover", {"equation_f2_value_tab", "fix_sineout_value_tab_a", "offset_sineout_value_tab_a"}},
        {"sheet_unit_button_right_nohover",
         {"equation_f2_unit_tab", "fix_sineout_unit_tab_a", "offset_sineout_unit_tab_a", "offset_unit_button_tab_a"}},
        {"panel_round_edit_style", {"equation_a_value_tab", "equation_b_value_tab"}},
        {"sheet_value_round", {"demo_harm_value_edit_tab_a", "expand_value_edit_tab_a"}},
        {"sheet_combo_list_110", {"demo_mode_combox_tab_a", "equation_osc_tab", "equation_freq_tab"}},
        {"sheet_font_12", {"voltage_gain_combobox_tab_a", "current_gain_combobox_tab_a"}},
        {"panel_combo_style", {"ch_out_sensitivity_combox_tab_a"}},
        {"sheet_sample_rate_edit", {"sample_rate_value_tab"}},
        {"sheet_save_path_box", {"save_path_text_tab"}},
        {"sheet_save_button", {"save_file_button_tab"}},
        // display area
        {"sheet_divider_bar", {"separate", "chart_separate"}},
        {"display_option_style", {"display_option"}},
        {"chart_background_style", {"chart_a"}, "chart_a"},
        {"chart_background_style", {"chart_b"}, "chart_b"},
        {"sheet_transparent", {"chart_tips_widget_a", "chart_zoom_widget_a", "chart_tips_widget_b", "chart_zoom_widget_b"}},
        {"sheet_alarm", {"chart_range_overload_state_label_a", "chart_range_overload_state_label_b"}},
        {"sheet_corners_5",
         {"chart_vertical_button_a", "chart_auto_button_a", "chart_vertical_button_b", "chart_auto_button_b"}},
        {"chart_combo_style", {"chart_display_wave_class_combobox_a", "chart_display_wave_class_combobox_b"}},
        {"sheet_scroll_area_borderless", {"numeric_unit_option_scroll_area"}},
        {"sheet_bare_button", {"numeric_new"}},
        {"sheet_unit_panel", {"numeric_display_unit_widget"}},
        {"sheet_unit_tree", {"numeric_unit_tree_view"}},
    };
    // Returns the one static list by reference, with rows in the order written, grouped by form
    // area as the section comments show.
    return table;
}
