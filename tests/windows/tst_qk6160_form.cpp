// The QK6160 window's form: its widget tree (frame, tool pages, display area and block diagram),
// item lists, texts, initial state, geometry, stacking, colours, pictures and the by-name wiring
// of all the window's slots.
//
// Screenshots of the bare form go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_lock_in_qk6160_window.h"
#include "lock_in_qk6160_window_form.h"

#include "form_checks.h"
#include "kelvara_chart.h"
#include "lock_in_display_area_objects.h"
#include "text_fit_check.h"
#include "window_sim_fixture.h"

#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: one slot per by-name connection the window makes, each recording
// that it ran.
class slot_probe : public QWidget
{
    Q_OBJECT

public:
    // Names of the slots that ran, in the order they ran. Tests expect it to be empty after
    // building, or to hold exactly one name after one signal, so a slot that runs twice or a
    // second slot that runs shows up here.
    QStringList calls;

private:
    // Appends __func__, the name of the calling slot. slots_connected_by_name compares the list
    // against the row's tag, so each slot's __func__ has to read the same as the slot name used
    // for that row.
    void ran(const char *slot) { calls << QString::fromLatin1(slot); }

private slots:
    // tool bar, charts, recording, numeric monitors
    void on_lock_in_tool_button_clicked() { ran(__func__); }
    // The five tool buttons each have their own clicked slot. The tool pages they belong to are
    // listed in page order in initial_state.
    void on_reference_tool_button_clicked() { ran(__func__); }
    void on_output_tool_button_clicked() { ran(__func__); }
    void on_demodulator_tool_button_clicked() { ran(__func__); }
    void on_sample_tool_button_clicked() { ran(__func__); }
    // The chart buttons come in an a and a b copy. The two charts share one slot set, told apart
    // only by the suffix.
    void on_chart_vertical_button_a_clicked() { ran(__func__); }
    void on_chart_vertical_button_b_clicked() { ran(__func__); }
    void on_chart_auto_button_a_clicked() { ran(__func__); }
    void on_chart_auto_button_b_clicked() { ran(__func__); }
    // Connection by name needs the slot name to hold the object name exactly, so this one ends in
    // "_tab" like its button, save_file_button_tab.
    void on_save_file_button_tab_clicked() { ran(__func__); }
    // This slot takes the QString form of currentIndexChanged, while every other combo-box slot
    // takes the int form. The parameter list decides which of the same-named signals the slot is
    // matched with.
    void on_chart_display_wave_class_combobox_a_currentIndexChanged(const QString &) { ran(__func__); }
    void on_chart_display_wave_class_combobox_b_currentIndexChanged(const QString &) { ran(__func__); }
    // The sample-rate field reports through editingFinished, like every line-edit slot here. These
    // slots carry no value; the window has to read the text itself.
    void on_sample_rate_value_tab_editingFinished() { ran(__func__); }
    // The one slot fed by the tree view, on a double click. The form gives the view no model (see
    // initial_state), so it only has indexes to pass once the window supplies one.
    void on_numeric_unit_tree_view_doubleClicked(const QModelIndex &) { ran(__func__); }
    // tool pages
    void on_intput_combobox_tab_a_currentIndexChanged(int) { ran(__func__); }
    // The tool-page boxes are named "combox", apart from intput_combobox_tab_a. Each slot name
    // must repeat its object's spelling letter for letter, or the by-name step finds no widget.
    void on_impedance_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_coupling_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_gain_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_adc_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_reference_source_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ref_in_select_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_slope_mode_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_reference_range_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_sineout_output_mode_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_sineout_unit_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_sineout_impedance_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_channel_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_source_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_mode_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_sensitivity_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_demodulator_channel_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_demodulator_select_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_filter_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_sync_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    void on_unwrapp_combox_tab_a_currentIndexChanged(int) { ran(__func__); }
    // Tool-page value fields end in "_tab_a". The matching diagram fields further down end only in
    // "_a", so each pair of look-alike fields needs its own slot.
    void on_internal_frequency_value_tab_a_editingFinished() { ran(__func__); }
    void on_fix_sineout_value_tab_a_editingFinished() { ran(__func__); }
    void on_add_sineout_value_tab_a_editingFinished() { ran(__func__); }
    void on_auxout_value_tab_a_editingFinished() { ran(__func__); }
    void on_offset_value_tab_a_editingFinished() { ran(__func__); }
    void on_expand_value_tab_a_editingFinished() { ran(__func__); }
    void on_harmonic_value_tab_a_editingFinished() { ran(__func__); }
    void on_phase_value_tab_a_editingFinished() { ran(__func__); }
    void on_time_constant_value_tab_a_editingFinished() { ran(__func__); }
    // block diagram
    void on_different_swtich_button_a_clicked() { ran(__func__); }
    // Block-diagram buttons are QToolButtons and connect through clicked. Some blocks get no slot
    // at all: output_wave_button_a, pll_button_a and auto_range's neighbours on the paths have
    // none.
    void on_impedance_button_a_clicked() { ran(__func__); }
    void on_coupling_button_a_clicked() { ran(__func__); }
    void on_gain_button_a_clicked() { ran(__func__); }
    void on_auto_range_button_a_clicked() { ran(__func__); }
    void on_auto_offset_button_a_clicked() { ran(__func__); }
    void on_frequency_button_a_clicked() { ran(__func__); }
    void on_slope_mode_button_a_clicked() { ran(__func__); }
    void on_reference_range_button_a_clicked() { ran(__func__); }
    void on_phase_button_a_clicked() { ran(__func__); }
    void on_harm_button_a_clicked() { ran(__func__); }
    void on_time_constant_button_a_clicked() { ran(__func__); }
    void on_filter_button_a_clicked() { ran(__func__); }
    void on_sync_button_a_clicked() { ran(__func__); }
    void on_channel_button_a_clicked() { ran(__func__); }
    void on_sineout_switch_button_a_clicked() { ran(__func__); }
    void on_sineout_button_a_clicked() { ran(__func__); }
    void on_add_sineout_button_a_clicked() { ran(__func__); }
    // The diagram's boxes mostly end in "combobox_a". Two of them, reference_source_combox_a and
    // the channel-output panel's boxes, use "combox", and their slots follow that spelling.
    void on_impedance_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_coupling_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_gain_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_adc_combobox_a_currentIndexChanged(int) { ran(__func__); }
    // This slot follows the diagram object reference_source_combox_a. It is not the tool-page box
    // reference_source_combox_tab_a, whose slot is a separate one above.
    void on_reference_source_combox_a_currentIndexChanged(int) { ran(__func__); }
    void on_ref_in_select_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_slope_mode_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_reference_range_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_sineout_unit_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_sineout_impedance_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_demo_select_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_filter_combobox_a_currentIndexChanged(int) { ran(__func__); }
    void on_sync_combobox_a_currentIndexChanged(int) { ran(__func__); }
    // The diagram's value fields mirror the tool pages' fields. The form gives them different
    // first texts (see texts_data), so the window must keep each pair in step itself.
    void on_internal_frequency_value_a_editingFinished() { ran(__func__); }
    void on_fix_sineout_value_a_editingFinished() { ran(__func__); }
    void on_add_sineout_value_a_editingFinished() { ran(__func__); }
    void on_harm_value_a_editingFinished() { ran(__func__); }
    void on_phase_value_a_editingFinished() { ran(__func__); }
    void on_time_constant_value_a_editingFinished() { ran(__func__); }
    // channel-output panel of the diagram
    void on_ch_out_channel_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    // The channel-output panel repeats the Channel Out block of tool page 2 with its own widgets,
    // so each control here needs a slot apart from its "_tab_a" twin.
    void on_ch_out_source_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_mode_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    void on_ch_out_sensitivity_combox_sub_widget_a_currentIndexChanged(int) { ran(__func__); }
    // Three line-edit slots close the list, bringing the total to 88: 14 + 30 + 37 + 7.
    // slots_connected_by_name_data checks that count.
    void on_auxout_value_sub_widget_a_editingFinished() { ran(__func__); }
    void on_offset_value_sub_widget_a_editingFinished() { ran(__func__); }
    void on_expand_value_sub_widget_a_editingFinished() { ran(__func__); }
};

// What the by-name connection step said while the last form was built.
QStringList by_name_warnings;

// Owns one freshly built form. The probe is constructed first and the ui pointers are filled in by
// the set-up, which also stores that build's by-name warnings in the global list.
struct built_form
{
    // The probe is the top widget. Every object the form makes sits in its QObject tree, so
    // destroying a built_form removes the whole form.
    slot_probe window;
    // Declared after window, so it is constructed after the window and destroyed before it. Its
    // widget pointers are only meaningful while window lives.
    Ui_lock_in_qk6160_window ui;

    // Each construction overwrites by_name_warnings. A test that builds its own form and then
    // reads the list sees that form's warnings, not the shared form's.
    built_form() { by_name_warnings = set_up_form(ui, window); }

    // Defaults to QWidget, so a plain find(name) still refuses layouts and other non-widget
    // objects.
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        // Searches the whole tree, not just direct children. It returns null when no object of
        // type T carries the name, so a wrong class counts as missing; object_names_unique keeps
        // the name lookup unambiguous.
        return window.findChild<T *>(name);
    }
};

// The frame, the tool-bar column and its five pages, with the class and holder of each object.
const form_object frame_objects[] = {
    {"gridLayout_2", "QGridLayout", "lock_in_qk6160_window"},
    {"lock_in_process_widget_tab", "QWidget", "lock_in_qk6160_window"},
    {"gridLayout_3", "QGridLayout", "lock_in_process_widget_tab"},
    {"lock_in_process_widget_top_a", "QWidget", "lock_in_process_widget_tab"},
    {"separate", "QWidget", "lock_in_qk6160_window"},
    {"display_option", "QTabWidget", "lock_in_qk6160_window"},
    {"gridLayout_6", "QGridLayout", "wave_a"},
    {"gridLayout_7", "QGridLayout", "chart_a"},
    {"gridLayout_5", "QGridLayout", "chart_b"},
    {"gridLayout_12", "QGridLayout", "numeric"},
    {"gridLayout_13", "QGridLayout", "numeric_monitor"},
    {"gridLayout_14", "QGridLayout", "numeric_display_unit_widget"},
    // tool-bar column
    {"tool_bar_menu", "QWidget", "lock_in_qk6160_window"},
    {"gridLayout_15", "QGridLayout", "tool_bar_menu"},
    {"tab_gap_widget", "QWidget", "tool_bar_menu"},
    {"lock_in_tool_button", "QPushButton", "tool_bar_menu"},
    {"reference_tool_button", "QPushButton", "tool_bar_menu"},
    {"output_tool_button", "QPushButton", "tool_bar_menu"},
    {"demodulator_tool_button", "QPushButton", "tool_bar_menu"},
    {"sample_tool_button", "QPushButton", "tool_bar_menu"},
    {"tool_bar_separator_1", "QFrame", "tool_bar_menu"},
    {"tool_bar_separator_2", "QFrame", "tool_bar_menu"},
    {"tool_bar_separator_3", "QFrame", "tool_bar_menu"},
    {"tool_bar_separator_4", "QFrame", "tool_bar_menu"},
    {"tool_bar_widget", "QWidget", "tool_bar_menu"},
    {"gridLayout_16", "QGridLayout", "tool_bar_widget"},
    {"tool_bar_gap_widget", "QWidget", "tool_bar_widget"},
    {"tool_bar_content_widget", "QTabWidget", "tool_bar_widget"},
    {"lock_in_content_widget_tab", "QWidget", "tool_bar_content_widget"},
    {"gridLayout", "QGridLayout", "lock_in_content_widget_tab"},
    {"lock_in_menu_tab_widget", "QWidget", "lock_in_content_widget_tab"},
    {"frequency_content_widget_tab", "QWidget", "tool_bar_content_widget"},
    {"gridLayout_20", "QGridLayout", "frequency_content_widget_tab"},
    {"reference_menu_widget_tab", "QWidget", "frequency_content_widget_tab"},
    {"output_content_widget_tab", "QWidget", "tool_bar_content_widget"},
    {"gridLayout_22", "QGridLayout", "output_content_widget_tab"},
    {"output_menu_tab_widget", "QWidget", "output_content_widget_tab"},
    {"demodulator_content_widget_tab", "QWidget", "tool_bar_content_widget"},
    {"gridLayout_23", "QGridLayout", "demodulator_content_widget_tab"},
    {"demodulator_menu_tab_widget", "QWidget", "demodulator_content_widget_tab"},
    {"sample_content_widget_tab", "QWidget", "tool_bar_content_widget"},
    // page 0: input signal and gain
    {"intput_segarator_sign_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"intput_segarator_label_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"intput_segarator_line_tab_a", "QFrame", "lock_in_menu_tab_widget"},
    {"intput_label_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"intput_combobox_tab_a", "QComboBox", "lock_in_menu_tab_widget"},
    {"impedance_label_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"impedance_combox_tab_a", "QComboBox", "lock_in_menu_tab_widget"},
    {"coupling_label_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"coupling_combox_tab_a", "QComboBox", "lock_in_menu_tab_widget"},
    {"gain_segarator_sign_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"gain_segarator_label_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"gain_segarator_line_tab_a", "QFrame", "lock_in_menu_tab_widget"},
    {"gain_label_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"gain_combox_tab_a", "QComboBox", "lock_in_menu_tab_widget"},
    {"adc_label_tab_a", "QLabel", "lock_in_menu_tab_widget"},
    {"adc_combox_tab_a", "QComboBox", "lock_in_menu_tab_widget"},
    // page 1: reference
    {"reference_segarator_sign_tab_a", "QLabel", "reference_menu_widget_tab"},
    {"reference_segarator_label_tab_a", "QLabel", "reference_menu_widget_tab"},
    {"reference_segarator_line_tab_a", "QFrame", "reference_menu_widget_tab"},
    {"reference_source_label_tab_a", "QLabel", "reference_menu_widget_tab"},
    {"reference_source_combox_tab_a", "QComboBox", "reference_menu_widget_tab"},
    {"external_frequency_widget_tab_a", "QWidget", "reference_menu_widget_tab"},
    {"ref_in_select_label_tab_a", "QLabel", "external_frequency_widget_tab_a"},
    {"ref_in_select_combox_tab_a", "QComboBox", "external_frequency_widget_tab_a"},
    {"slope_mode_label_tab_a", "QLabel", "external_frequency_widget_tab_a"},
    {"slope_mode_combox_tab_a", "QComboBox", "external_frequency_widget_tab_a"},
    {"reference_range_label_tab_a", "QLabel", "external_frequency_widget_tab_a"},
    {"reference_range_combox_tab_a", "QComboBox", "external_frequency_widget_tab_a"},
    {"internal_frequency_widget_tab_a", "QWidget", "reference_menu_widget_tab"},
    {"internal_frequency_label_tab_a", "QLabel", "internal_frequency_widget_tab_a"},
    {"internal_frequency_value_tab_a", "QLineEdit", "internal_frequency_widget_tab_a"},
    {"internal_frequency_unit_tab_a", "QPushButton", "internal_frequency_widget_tab_a"},
    // page 2: sine out and channel out
    {"sineout_segarator_tab_a", "QLabel", "output_menu_tab_widget"},
    {"sineout_segarator_label_tab_a", "QLabel", "output_menu_tab_widget"},
    {"sineout_segarator_line_tab_a", "QFrame", "output_menu_tab_widget"},
    {"sineout_output_mode_label_tab_a", "QLabel", "output_menu_tab_widget"},
    {"sineout_output_mode_combox_tab_a", "QComboBox", "output_menu_tab_widget"},
    {"fix_sineout_widget_tab_a", "QWidget", "output_menu_tab_widget"},
    {"fix_sineout_label_tab_a", "QLabel", "fix_sineout_widget_tab_a"},
    {"fix_sineout_value_tab_a", "QLineEdit", "fix_sineout_widget_tab_a"},
    {"fix_sineout_unit_tab_a", "QPushButton", "fix_sineout_widget_tab_a"},
    {"add_sineout_label_tab_a", "QLabel", "output_menu_tab_widget"},
    {"add_sineout_value_tab_a", "QLineEdit", "output_menu_tab_widget"},
    {"add_sineout_unit_tab_a", "QPushButton", "output_menu_tab_widget"},
    {"sineout_unit_label_tab_a", "QLabel", "output_menu_tab_widget"},
    {"sineout_unit_combox_tab_a", "QComboBox", "output_menu_tab_widget"},
    {"sineout_impedance_label_tab_a", "QLabel", "output_menu_tab_widget"},
    {"sineout_impedance_combox_tab_a", "QComboBox", "output_menu_tab_widget"},
    {"ch_out_widget_tab_a", "QWidget", "output_menu_tab_widget"},
    {"ch_out_segarator_sign_tab_a", "QLabel", "ch_out_widget_tab_a"},
    {"ch_out_segarator_label_tab_a", "QLabel", "ch_out_widget_tab_a"},
    {"ch_out_segarator_line_tab_a", "QFrame", "ch_out_widget_tab_a"},
    {"ch_out_channel_label_tab_a", "QLabel", "ch_out_widget_tab_a"},
    {"ch_out_channel_combox_tab_a", "QComboBox", "ch_out_widget_tab_a"},
    {"ch_out_source_label_tab_a", "QLabel", "ch_out_widget_tab_a"},
    {"ch_out_source_combox_tab_a", "QComboBox", "ch_out_widget_tab_a"},
    {"ch_out_mode_label_tab_a", "QLabel", "ch_out_widget_tab_a"},
    {"ch_out_mode_combox_tab_a", "QComboBox", "ch_out_widget_tab_a"},
    {"auxout_widget_tab_a", "QWidget", "ch_out_widget_tab_a"},
    {"auxout_label_tab_a", "QLabel", "auxout_widget_tab_a"},
    {"auxout_value_tab_a", "QLineEdit", "auxout_widget_tab_a"},
    {"auxout_unit_tab_a", "QPushButton", "auxout_widget_tab_a"},
    {"offset_expand_widget_tab_a", "QWidget", "ch_out_widget_tab_a"},
    {"offset_label_tab_a", "QLabel", "offset_expand_widget_tab_a"},
    {"offset_value_tab_a", "QLineEdit", "offset_expand_widget_tab_a"},
    {"offset_unit_tab_a", "QPushButton", "offset_expand_widget_tab_a"},
    {"expand_label_tab_a", "QLabel", "offset_expand_widget_tab_a"},
    {"expand_value_tab_a", "QLineEdit", "offset_expand_widget_tab_a"},
    {"ch_out_sensitivity_label_tab_a", "QLabel", "offset_expand_widget_tab_a"},
    {"ch_out_sensitivity_combox_tab_a", "QComboBox", "offset_expand_widget_tab_a"},
    // page 3: demodulator and low-pass filter
    {"demodulator_segarator_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"demodulator_segarator_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"demod_segarator_line_tab_a", "QFrame", "demodulator_menu_tab_widget"},
    {"demodulator_channel_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"demodulator_channel_combox_tab_a", "QComboBox", "demodulator_menu_tab_widget"},
    {"demodulator_select_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"demodulator_select_combox_tab_a", "QComboBox", "demodulator_menu_tab_widget"},
    {"demodulator_mode_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"demodulator_mode_combox_tab_a", "QComboBox", "demodulator_menu_tab_widget"},
    {"harmonic_widget_tab_a", "QWidget", "demodulator_menu_tab_widget"},
    {"harmonic_label_tab_a", "QLabel", "harmonic_widget_tab_a"},
    {"harmonic_value_tab_a", "QLineEdit", "harmonic_widget_tab_a"},
    {"phase_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"phase_value_tab_a", "QLineEdit", "demodulator_menu_tab_widget"},
    {"phase_unit_tab_a", "QLineEdit", "demodulator_menu_tab_widget"},
    {"filter_segarator_sign_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"filter_segarator_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"filter_segarator_line_tab_a", "QFrame", "demodulator_menu_tab_widget"},
    {"time_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"time_constant_value_tab_a", "QLineEdit", "demodulator_menu_tab_widget"},
    {"time_constant_unit_tab_a", "QPushButton", "demodulator_menu_tab_widget"},
    {"filter_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"filter_combox_tab_a", "QComboBox", "demodulator_menu_tab_widget"},
    {"sync_label_tab_a", "QLabel", "demodulator_menu_tab_widget"},
    {"sync_combox_tab_a", "QComboBox", "demodulator_menu_tab_widget"},
    // page 4: sample and record file
    {"sample_segarator_tab", "QLabel", "sample_content_widget_tab"},
    {"sampe_segarator_label_tab", "QLabel", "sample_content_widget_tab"},
    {"sampe_segarator_line_tab", "QFrame", "sample_content_widget_tab"},
    {"sample_rate_label_tab", "QLabel", "sample_content_widget_tab"},
    {"sample_rate_value_tab", "QLineEdit", "sample_content_widget_tab"},
    {"save_path_label_tab", "QLabel", "sample_content_widget_tab"},
    {"save_path_text_tab", "QTextEdit", "sample_content_widget_tab"},
    {"save_file_button_tab", "QPushButton", "sample_content_widget_tab"},
    {"unwrapp_label_tab_a", "QLabel", "sample_content_widget_tab"},
    {"unwrapp_combox_tab_a", "QComboBox", "sample_content_widget_tab"},
};

// The block diagram, with the class and holder of each object.
const form_object diagram_objects[] = {
    // input stage, mixer and filter chain
    {"intput_plus_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"intput_minus_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"different_swtich_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"impedance_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"gain_label_3_a", "QLabel", "lock_in_process_widget_top_a"},
    {"impedance_combobox_a", "QComboBox", "lock_in_process_widget_top_a"},
    {"coupling_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"gain_label_a", "QLabel", "lock_in_process_widget_top_a"},
    {"coupling_combobox_a", "QComboBox", "lock_in_process_widget_top_a"},
    {"gain_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"gain_label_2_a", "QLabel", "lock_in_process_widget_top_a"},
    {"gain_combobox_a", "QComboBox", "lock_in_process_widget_top_a"},
    {"adc_a", "QLabel", "lock_in_process_widget_top_a"},
    {"gain_label_14_a", "QLabel", "lock_in_process_widget_top_a"},
    {"adc_combobox_a", "QComboBox", "lock_in_process_widget_top_a"},
    {"input_overload_state_label_a", "QLabel", "lock_in_process_widget_top_a"},
    {"gain_ovld_state_label_a", "QLabel", "lock_in_process_widget_top_a"},
    {"auto_range_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"auto_offset_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"range_offset_frame_a", "QFrame", "lock_in_process_widget_top_a"},
    {"range_offset_process_a", "QFrame", "range_offset_frame_a"},
    {"lock_in_label_a", "QLabel", "lock_in_process_widget_top_a"},
    {"gain_label_15_a", "QLabel", "lock_in_process_widget_top_a"},
    {"gain_label_16_a", "QLabel", "lock_in_process_widget_top_a"},
    {"phase_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"phase_label_a", "QLabel", "lock_in_process_widget_top_a"},
    {"phase_value_a", "QLineEdit", "lock_in_process_widget_top_a"},
    {"phase_unit_a", "QPushButton", "lock_in_process_widget_top_a"},
    {"harm_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"harm_label_a", "QLabel", "lock_in_process_widget_top_a"},
    {"harm_value_a", "QLineEdit", "lock_in_process_widget_top_a"},
    {"time_constant_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"gain_label_7_a", "QLabel", "lock_in_process_widget_top_a"},
    {"time_constant_value_a", "QLineEdit", "lock_in_process_widget_top_a"},
    {"time_constant_unit_a", "QPushButton", "lock_in_process_widget_top_a"},
    {"filter_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"gain_label_13_a", "QLabel", "lock_in_process_widget_top_a"},
    {"filter_combobox_a", "QComboBox", "lock_in_process_widget_top_a"},
    {"sync_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"gain_label_12_a", "QLabel", "lock_in_process_widget_top_a"},
    {"sync_combobox_a", "QComboBox", "lock_in_process_widget_top_a"},
    {"output_wave_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"output_wave_label_a", "QLabel", "lock_in_process_widget_top_a"},
    {"channel_button_a", "QToolButton", "lock_in_process_widget_top_a"},
    {"gain_label_17_a", "QLabel", "lock_in_process_widget_top_a"},
    {"input_widget_a", "QWidget", "lock_in_process_widget_top_a"},
    {"demo_select_combobox_a", "QComboBox", "input_widget_a"},
    // reference
    {"frequency_widget_a", "QWidget", "lock_in_process_widget_top_a"},
    {"not_self_line_a", "QFrame", "frequency_widget_a"},
    {"reference_source_combox_a", "QComboBox", "frequency_widget_a"},
    {"pll_channel_label", "QLabel", "frequency_widget_a"},
    {"internal_external_widget_a", "QWidget", "frequency_widget_a"},
    {"oscillartor_line_a", "QFrame", "internal_external_widget_a"},
    {"frequency_button_a", "QToolButton", "internal_external_widget_a"},
    {"oscillator_label_a", "QLabel", "internal_external_widget_a"},
    {"reference_in_label_a", "QLabel", "internal_external_widget_a"},
    {"internal_frequency_value_a", "QLineEdit", "internal_external_widget_a"},
    {"internal_frequency_unit_a", "QPushButton", "internal_external_widget_a"},
    {"ref_in_select_combobox_a", "QComboBox", "internal_external_widget_a"},
    {"slope_mode_button_a", "QToolButton", "internal_external_widget_a"},
    {"slope_label_a", "QLabel", "internal_external_widget_a"},
    {"slope_mode_combobox_a", "QComboBox", "internal_external_widget_a"},
    {"reference_range_button_a", "QToolButton", "internal_external_widget_a"},
    {"reference_range_label_a", "QLabel", "internal_external_widget_a"},
    {"reference_range_combobox_a", "QComboBox", "internal_external_widget_a"},
    {"pll_label_a", "QLabel", "frequency_widget_a"},
    {"pll_button_a", "QToolButton", "frequency_widget_a"},
    {"frequency_state_label_a", "QLabel", "frequency_widget_a"},
    {"pll_state_label_a", "QLabel", "frequency_widget_a"},
    // sine output
    {"sineout_widget_a", "QWidget", "lock_in_process_widget_top_a"},
    {"lock_in_ttl_reference_line_3_a", "QLabel", "sineout_widget_a"},
    {"lock_in_ttl_reference_mask_a", "QLabel", "sineout_widget_a"},
    {"lock_in_ttl_reference_line_a", "QFrame", "sineout_widget_a"},
    {"lock_in_ttl_reference_line_2_a", "QFrame", "sineout_widget_a"},
    {"local_oscillartor_line_a", "QFrame", "sineout_widget_a"},
    {"sineout_switch_line_a", "QLabel", "sineout_widget_a"},
    {"sineout_switch_button_a", "QToolButton", "sineout_widget_a"},
    {"add_sineout_round_a", "QToolButton", "sineout_widget_a"},
    {"sineout_unit_combobox_a", "QComboBox", "sineout_widget_a"},
    {"sineout_impedance_combobox_a", "QComboBox", "sineout_widget_a"},
    {"add_sineout_label_a", "QLabel", "sineout_widget_a"},
    {"add_sineout_button_a", "QToolButton", "sineout_widget_a"},
    {"add_sineout_value_a", "QLineEdit", "sineout_widget_a"},
    {"add_sineout_unit_a", "QPushButton", "sineout_widget_a"},
    {"sineout_label_a", "QLabel", "sineout_widget_a"},
    {"sineout_button_a", "QToolButton", "sineout_widget_a"},
    {"fix_sineout_value_a", "QLineEdit", "sineout_widget_a"},
    {"fix_sineout_unit_a", "QPushButton", "sineout_widget_a"},
    {"sineout_channel_label", "QLabel", "sineout_widget_a"},
    // paths and junctions
    {"amplitude_line_6_a", "QLabel", "lock_in_process_widget_top_a"},
    {"amplitude_line_7_a", "QLabel", "lock_in_process_widget_top_a"},
    {"different_switch_line_a", "QLabel", "lock_in_process_widget_top_a"},
    {"lock_in_impedance_coupling_line_a", "QFrame", "lock_in_process_widget_top_a"},
    {"lock_in_impedance_coupling_line_2_a", "QFrame", "lock_in_process_widget_top_a"},
    {"lock_in_coupling_range_line_a_4", "QFrame", "lock_in_process_widget_top_a"},
    {"lock_in_coupling_range_line_a_3", "QFrame", "lock_in_process_widget_top_a"},
    {"lock_in_range_adc_line_a", "QFrame", "lock_in_process_widget_top_a"},
    {"channel_button_road_2_a", "QLabel", "lock_in_process_widget_top_a"},
    {"lock_in_adc_pll_line_a", "QLabel", "lock_in_process_widget_top_a"},
    {"lock_in_adc_pll_round_a", "QLabel", "lock_in_process_widget_top_a"},
    {"amplitude_line_12_a", "QLabel", "lock_in_process_widget_top_a"},
    {"lock_in_x_filter_line_a", "QFrame", "lock_in_process_widget_top_a"},
    {"lock_in_y_filter_line_a", "QFrame", "lock_in_process_widget_top_a"},
    {"gain_line_2_a", "QFrame", "lock_in_process_widget_top_a"},
    {"gain_line_5_a", "QFrame", "lock_in_process_widget_top_a"},
    {"channel_button_road_a_a", "QLabel", "lock_in_process_widget_top_a"},
    {"channel_button_road_3_a", "QFrame", "lock_in_process_widget_top_a"},
    {"lock_in_phase_harm_line_a", "QFrame", "lock_in_process_widget_top_a"},
    {"lock_in_harm_reference_line_a", "QFrame", "lock_in_process_widget_top_a"},
    {"local_oscillartor_line_2_a", "QFrame", "lock_in_process_widget_top_a"},
    {"local_oscillartor_line_3_a", "QFrame", "lock_in_process_widget_top_a"},
    {"arc_line_5_a", "QLabel", "lock_in_process_widget_top_a"},
    // demodulator choice
    {"mutiple_channel_option_widget", "QWidget", "lock_in_process_widget_top_a"},
    {"lock_in_channel_1_option_button", "QPushButton", "mutiple_channel_option_widget"},
    {"lock_in_channel_2_option_button", "QPushButton", "mutiple_channel_option_widget"},
    {"lock_in_channel_3_option_button", "QPushButton", "mutiple_channel_option_widget"},
    {"lock_in_channel_4_option_button", "QPushButton", "mutiple_channel_option_widget"},
    // channel-output panel
    {"ch_out_sub_widget_a", "QWidget", "lock_in_process_widget_top_a"},
    {"ch_out_channel_label_sub_widget_a", "QLabel", "ch_out_sub_widget_a"},
    {"ch_out_channel_combox_sub_widget_a", "QComboBox", "ch_out_sub_widget_a"},
    {"ch_out_source_label_sub_widget_a", "QLabel", "ch_out_sub_widget_a"},
    {"ch_out_source_combox_sub_widget_a", "QComboBox", "ch_out_sub_widget_a"},
    {"ch_out_mode_label_sub_widget_a", "QLabel", "ch_out_sub_widget_a"},
    {"ch_out_mode_combox_sub_widget_a", "QComboBox", "ch_out_sub_widget_a"},
    {"auxout_sub_widget_a", "QWidget", "ch_out_sub_widget_a"},
    {"auxout_label_sub_widget_a", "QLabel", "auxout_sub_widget_a"},
    {"auxout_value_sub_widget_a", "QLineEdit", "auxout_sub_widget_a"},
    {"auxout_unit_sub_widget_a", "QPushButton", "auxout_sub_widget_a"},
    {"offset_expand_sub_widget_a", "QWidget", "ch_out_sub_widget_a"},
    {"offset_label_sub_widget_a", "QLabel", "offset_expand_sub_widget_a"},
    {"offset_value_sub_widget_a", "QLineEdit", "offset_expand_sub_widget_a"},
    {"offset_unit_sub_widget_a", "QPushButton", "offset_expand_sub_widget_a"},
    {"expand_label_sub_widget_a", "QLabel", "offset_expand_sub_widget_a"},
    {"expand_value_sub_widget_a", "QLineEdit", "offset_expand_sub_widget_a"},
    {"ch_out_sensitivity_label_sub_widget_a", "QLabel", "offset_expand_sub_widget_a"},
    {"ch_out_sensitivity_combox_sub_widget_a", "QComboBox", "offset_expand_sub_widget_a"},
};

// Takes the table by array reference so that count is known at compile time, and one call serves
// tables of any length.
template <std::size_t count>
void add_object_rows(const form_object (&objects)[count])
{
    // One row per entry, tagged by object name, with the expected class and holder as the two
    // columns objects() fetches.
    for (const form_object &o : objects)
        QTest::newRow(o.name) << QString(o.cls) << QString(o.container);
}

// Item lists, by position: the window's commands and status address each choice by its index.
const QStringList off_on = {"OFF", "ON"};
// Seven input ranges, widest first. Index 0 is "1.3V" and index 6 is "100uV", and the tool page
// and the diagram gain box share this order.
const QStringList input_ranges = {"1.3V", "200mV", "50mV", "10mV", "2mV", "500uV", "100uV"};
// Six filter slopes in steps of 6 dB/oct, from 6 at index 0 to 36 at index 5.
const QStringList filter_slopes = {"6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct", "30 dB/oct", "36 dB/oct"};
// Four channels, CH1 to CH4, at indexes 0 to 3. Both channel-output panels use this list.
const QStringList output_channels = {"CH1", "CH2", "CH3", "CH4"};
// "Bypass" is index 2. initial_state checks item 2 of both mode boxes to see it is still enabled.
const QStringList output_modes = {"Normal", "Fast", "Bypass"};
// 23 sources: AUXOUT at 0, then X, Y, R and Xita for demodulators 1 and 2 with the two PLL entries
// after them. The four AUXIN inputs follow, then demodulators 3 and 4.
const QStringList output_sources = {"AUXOUT", "X1",     "Y1",     "R1",     "Xita1",     "X2",
                                    "Y2",     "R2",     "Xita2",  "PLL Freq1", "PLL Freq2", "AUXIN1",
                                    "AUXIN2", "AUXIN3", "AUXIN4", "X3",     "Y3",        "R3",
                                    "Xita3",  "X4",     "Y4",     "R4",     "Xita4"};
// 28 sensitivities in 1-2-5 steps, from "1nV" at index 0 to "1V" at index 27.
const QStringList sensitivities = {"1nV",  "2nV",   "5nV",   "10nV",  "20nV",  "50nV",  "100nV",
                                   "200nV", "500nV", "1uV",   "2uV",   "5uV",   "10uV",  "20uV",
                                   "50uV", "100uV", "200uV", "500uV", "1mV",   "2mV",   "5mV",
                                   "10mV", "20mV",  "50mV",  "100mV", "200mV", "500mV", "1V"};
// 30 traces. Index 2 is "Demod 1 R" and index 3 is "Demod 1 Xita", which are the initial choices
// of charts a and b in combo_boxes_data and building_runs_no_slot.
const QStringList chart_traces = {
    "Demod 1 X",      "Demod 1 Y",      "Demod 1 R",      "Demod 1 Xita",       "Demod 1 Basic Freq",
    "Demod 1 X Noise", "Demod 2 X",     "Demod 2 Y",      "Demod 2 R",          "Demod 2 Xita",
    "Demod 2 Basic Freq", "Demod 2 X Noise", "Demod 3 X", "Demod 3 Y",          "Demod 3 R",
    "Demod 3 Xita",   "Demod 3 Basic Freq", "Demod 4 X",  "Demod 4 Y",          "Demod 4 R",
    "Demod 4 Xita",   "Demod 4 Basic Freq", "AUXIN 1 ADC", "AUXIN 2 ADC",       "AUXIN 3 ADC",
    "AUXIN 4 ADC",    "SIGIN 1 ADC",    "SIGIN 2 ADC",    "SIGIN 1 LF ADC",     "SIGIN 2 LF ADC"};

} // namespace

// Each private slot is a QtTest function and each "_data" slot fills the table of the test with
// the same stem. Most tests read the one form built in initTestCase; those that show, resize, add
// items or fire signals build their own built_form.
class tst_qk6160_form : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before every test function, so the shared form exists for all of them.
    void initTestCase();

    void objects_data();
    void objects();
    void object_names_unique();
    void window_keeps_its_name();

    void combo_boxes_data();
    void combo_boxes();
    void every_combo_box_listed();

    void initial_state();
    void texts_data();
    void texts();
    void save_path_document();

    void frame_data();
    void frame();
    void fixed_sizes_data();
    void fixed_sizes();
    void stacking();

    void named_objects_by_class();
    void diagram_geometry_data();
    void diagram_geometry();
    void diagram_limits();
    void diagram_stacking();
    void chain_colours_data();
    void chain_colours();

    void tool_bar_icons_data();
    void tool_bar_icons();
    void diagram_icons_data();
    void diagram_icons();
    void diagram_pictures_data();
    void diagram_pictures();

    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();

    void screenshots();
    void texts_fit();

private:
    // Held through unique_ptr so the shared form is built in initTestCase, after the resource
    // set-up, rather than when the test object itself is made.
    std::unique_ptr<built_form> form; // built once, only read by the tests that do not change it
};

void tst_qk6160_form::initTestCase()
{
    // Comes before the form is built, so the form's set-up already finds whatever this call
    // prepares. The icon and picture tests load ":/..." paths that the form refers to.
    init_window_test_resources();
    // The shared form. Its probe is never shown or resized, so tests that need layout or exposure
    // build their own instead.
    form = std::make_unique<built_form>();
}

// Collects every named object of the window from three tables: the frame and tool pages, the
// display area from the included table, and the block diagram.
void tst_qk6160_form::objects_data()
{
    // Expected exact class name, as checked by the helper.
    QTest::addColumn<QString>("cls");
    // Object name of the expected holder, with the top window counted under its own name,
    // "lock_in_qk6160_window".
    QTest::addColumn<QString>("container");
    add_object_rows(frame_objects);
    add_object_rows(display_area_objects);
    add_object_rows(diagram_objects);
}

// One row per object. The data tag is the object name, so a failing row names the object directly.
void tst_qk6160_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // The tag is turned into a QString and passed as the name, with the shared window as the tree
    // to search.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

// Every name the form gives must be unique. Otherwise findChild, used throughout these tests,
// could return either of two objects with the same name.
void tst_qk6160_form::object_names_unique()
{
    // The probe has no name before set-up; after it, it carries the form's own name. Compare
    // window_keeps_its_name.
    QCOMPARE(form->window.objectName(), QString("lock_in_qk6160_window"));
    QSet<QString> seen;
    for (const QObject *o : form->window.findChildren<QObject *>()) {
        // Only objects that is_form_object accepts are checked, so objects outside that filter
        // cannot cause false duplicates.
        if (!is_form_object(o))
            continue;
        // The duplicated name is printed as the failure message.
        QVERIFY2(!seen.contains(o->objectName()), qPrintable(o->objectName()));
        seen.insert(o->objectName());
    }
}

// Uses its own probe and Ui object instead of built_form, so the global by_name_warnings is left
// as it was.
void tst_qk6160_form::window_keeps_its_name()
{
    slot_probe window;
    // A name given before set-up, which the set-up has to keep. Together with the check on the
    // shared form, this shows the form names its window only when the window has no name yet.
    window.setObjectName("qk6160_page");
    Ui_lock_in_qk6160_window ui;
    set_up_ui(ui, &window);
    QCOMPARE(window.objectName(), QString("qk6160_page"));
}

// The columns come from add_combo_box_columns; combo_boxes() fetches them as items, maximum and
// initial. The rows add up to 22 tool-page boxes, 17 diagram boxes and 2 chart boxes, which is 41,
// the count every_combo_box_listed expects.
void tst_qk6160_form::combo_boxes_data()
{
    add_combo_box_columns();

    // tool pages
    QTest::newRow("intput_combobox_tab_a")
        << QStringList{"A(Single-Ended)", "A-B(Differential Voltage)"} << no_maximum << 0;
    // The same item lists appear again on the diagram's twin boxes below. The window addresses
    // choices by index, so a twin pair must keep one order.
    QTest::newRow("impedance_combox_tab_a") << QStringList{"50Ohm", "10MOhm"} << no_maximum << 0;
    QTest::newRow("coupling_combox_tab_a") << QStringList{"AC", "DC"} << no_maximum << 0;
    QTest::newRow("gain_combox_tab_a") << input_ranges << no_maximum << 0;
    QTest::newRow("adc_combox_tab_a") << QStringList{"HF", "LF"} << no_maximum << 0;
    QTest::newRow("reference_source_combox_tab_a") << QStringList{"External", "Internal"} << no_maximum << 0;
    QTest::newRow("ref_in_select_combox_tab_a") << QStringList{"REFIN1", "REFIN2"} << no_maximum << 0;
    QTest::newRow("slope_mode_combox_tab_a") << QStringList{"SINEDC", "SINE", "TTL"} << no_maximum << 0;
    QTest::newRow("reference_range_combox_tab_a") << QStringList{"HIGH", "LOW"} << no_maximum << 0;
    QTest::newRow("sineout_output_mode_combox_tab_a") << off_on << no_maximum << 0;
    QTest::newRow("sineout_unit_combox_tab_a") << QStringList{"Vpp", "Vrms"} << no_maximum << 0;
    QTest::newRow("sineout_impedance_combox_tab_a") << QStringList{"50Ohm", "HIZ"} << no_maximum << 0;
    QTest::newRow("ch_out_channel_combox_tab_a") << output_channels << no_maximum << 0;
    QTest::newRow("ch_out_source_combox_tab_a") << output_sources << no_maximum << 0;
    QTest::newRow("ch_out_mode_combox_tab_a") << output_modes << no_maximum << 0;
    QTest::newRow("ch_out_sensitivity_combox_tab_a") << sensitivities << no_maximum << 0;
    QTest::newRow("demodulator_channel_combox_tab_a") << QStringList{"D1", "D2", "D3", "D4"} << no_maximum << 0;
    QTest::newRow("demodulator_select_combox_tab_a") << QStringList{"SIGIN1", "SIGIN2"} << no_maximum << 0;
    // A single choice: the mode box offers only "Harmonic", and no slot listens to it.
    QTest::newRow("demodulator_mode_combox_tab_a") << QStringList{"Harmonic"} << no_maximum << 0;
    QTest::newRow("filter_combox_tab_a") << filter_slopes << no_maximum << 0;
    QTest::newRow("sync_combox_tab_a") << off_on << no_maximum << 0;
    QTest::newRow("unwrapp_combox_tab_a") << off_on << no_maximum << 0;
    // block diagram and its channel-output panel; two reference boxes take at most three items
    QTest::newRow("impedance_combobox_a") << QStringList{"50Ohm", "10MOhm"} << no_maximum << 0;
    QTest::newRow("coupling_combobox_a") << QStringList{"AC", "DC"} << no_maximum << 0;
    QTest::newRow("gain_combobox_a") << input_ranges << no_maximum << 0;
    QTest::newRow("adc_combobox_a") << QStringList{"HF", "LF"} << no_maximum << 0;
    QTest::newRow("demo_select_combobox_a") << QStringList{"SIGIN1", "SIGIN2"} << no_maximum << 0;
    QTest::newRow("filter_combobox_a") << filter_slopes << no_maximum << 0;
    QTest::newRow("sync_combobox_a") << off_on << no_maximum << 0;
    QTest::newRow("reference_source_combox_a") << QStringList{"External", "Internal"} << no_maximum << 0;
    // Only two items, yet the limit is 3, so one more item still fits. diagram_limits adds two and
    // expects 3 in the end.
    QTest::newRow("ref_in_select_combobox_a") << QStringList{"REFIN1", "REFIN2"} << 3 << 0;
    // Three items and a limit of 3, so this box is already full. diagram_limits expects the count
    // to stay at 3 after two more are added.
    QTest::newRow("slope_mode_combobox_a") << QStringList{"SINEDC", "SINE", "TTL"} << 3 << 0;
    QTest::newRow("reference_range_combobox_a") << QStringList{"HIGH", "LOW"} << no_maximum << 0;
    QTest::newRow("sineout_unit_combobox_a") << QStringList{"Vpp", "Vrms"} << no_maximum << 0;
    QTest::newRow("sineout_impedance_combobox_a") << QStringList{"50Ohm", "HIZ"} << no_maximum << 0;
    QTest::newRow("ch_out_channel_combox_sub_widget_a") << output_channels << no_maximum << 0;
    QTest::newRow("ch_out_source_combox_sub_widget_a") << output_sources << no_maximum << 0;
    QTest::newRow("ch_out_mode_combox_sub_widget_a") << output_modes << no_maximum << 0;
    QTest::newRow("ch_out_sensitivity_combox_sub_widget_a") << sensitivities << no_maximum << 0;
    // charts: one list, two different first choices
    QTest::newRow("chart_display_wave_class_combobox_a") << chart_traces << no_maximum << 2;
    // Initial index 3, which is "Demod 1 Xita", so the two charts start on different traces of the
    // same list.
    QTest::newRow("chart_display_wave_class_combobox_b") << chart_traces << no_maximum << 3;
}

// Looks up the box by its tag and leaves the checks of items, limit and current index to
// check_combo_box.
void tst_qk6160_form::combo_boxes()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    check_combo_box(form->find<QComboBox>(QTest::currentDataTag()), items, maximum, initial);
}

// Counts every QComboBox in the tree, whether or not it is in the table. A box added to the form
// without a row in combo_boxes_data fails here.
void tst_qk6160_form::every_combo_box_listed()
{
    // 41 is the row count of combo_boxes_data, and the QComboBox entry in named_objects_by_class
    // has the same value.
    QCOMPARE(form->window.findChildren<QComboBox *>().size(), 41);
}

// Reads only the shared form: tab order and current pages, the empty tree-view model, enabled and
// checkable widgets.
void tst_qk6160_form::initial_state()
{
    const Ui_lock_in_qk6160_window &ui = form->ui;
    QCOMPARE(form->window.windowTitle(), QString("Form"));

    // The tool pages in index order. stacking sets index 3 to reach the demodulator page, and
    // screenshots walks indexes 1 to 4, so this order matters to both.
    const QList<QWidget *> pages = {ui.lock_in_content_widget_tab, ui.frequency_content_widget_tab,
                                    ui.output_content_widget_tab, ui.demodulator_content_widget_tab,
                                    ui.sample_content_widget_tab};
    QCOMPARE(ui.tool_bar_content_widget->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(ui.tool_bar_content_widget->widget(i), pages[i]);
        // The tool pages have no tab captions of their own.
        QVERIFY(ui.tool_bar_content_widget->tabText(i).isEmpty());
    }
    // Page 0, input signal and gain, is current when building ends.
    QCOMPARE(ui.tool_bar_content_widget->currentIndex(), 0);

    QCOMPARE(ui.display_option->count(), 2);
    // Only page 0 is compared by pointer. Page 1 is known just by its "Numeric" caption.
    QCOMPARE(ui.display_option->widget(0), ui.wave_a);
    QCOMPARE(ui.display_option->tabText(0), QString("Wave"));
    QCOMPARE(ui.display_option->tabText(1), QString("Numeric"));
    QCOMPARE(ui.display_option->currentIndex(), 0);
    QCOMPARE(ui.numeric_unit_option_scroll_area->widget(), ui.numeric_monitor);
    // The scroll area resizes its inner widget with itself, so the numeric monitor follows the
    // area's size.
    QVERIFY(ui.numeric_unit_option_scroll_area->widgetResizable());
    // No model comes from the form; the double-click slot sees no item until the window sets one.
    QVERIFY(ui.numeric_unit_tree_view->model() == nullptr);

    // "Bypass" stays selectable until the window is constructed.
    for (const QComboBox *box : {ui.ch_out_mode_combox_tab_a, ui.ch_out_mode_combox_sub_widget_a}) {
        // Reads the combo box's model as a QStandardItemModel, the model type a QComboBox builds
        // by default. Only that model type exposes per-item enabled flags here.
        const auto *modes = qobject_cast<QStandardItemModel *>(box->model());
        // If the cast gives null, the && stops before item(2) is read and QVERIFY fails instead of
        // crashing. Item 2 is "Bypass" in output_modes.
        QVERIFY(modes && modes->item(2)->isEnabled());
    }

    // These controls start enabled; only the three names listed below are disabled.
    QVERIFY(ui.save_file_button_tab->isEnabled());
    QVERIFY(ui.channel_button_a->isEnabled());
    QVERIFY(ui.ch_out_widget_tab_a->isEnabled());
    QVERIFY(ui.ch_out_channel_combox_tab_a->isEnabled());
    // Not editable and no duplicates, so the operator can only pick one of CH1 to CH4.
    QVERIFY(!ui.ch_out_channel_combox_tab_a->isEditable());
    QVERIFY(!ui.ch_out_channel_combox_tab_a->duplicatesEnabled());

    // Three diagram controls are disabled and only the demodulator buttons check; nothing is
    // hidden (the tab widgets hide their pages that are not current by themselves), so the
    // alternative panels all show until the window chooses.
    QStringList disabled;
    // Both lists are sorted before comparing, so the order findChildren returns does not matter.
    QStringList checkable;
    // Walks every widget that passes is_form_object, checking disabled state, explicit hiding and
    // checkability in one pass.
    for (const QWidget *w : form->window.findChildren<QWidget *>()) {
        if (!is_form_object(w))
            continue;
        // WA_Disabled is the flag isEnabled() reads, so this gathers every widget that reports
        // itself disabled.
        if (w->testAttribute(Qt::WA_Disabled))
            disabled << w->objectName();
        // Pages of a QStackedWidget, such as the pages inside each QTabWidget, are hidden by the
        // stack itself and are skipped.
        if (!qobject_cast<QStackedWidget *>(w->parentWidget()))
            QVERIFY2(!(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden()),
                     qPrintable(w->objectName()));
        // The const cast suits a const widget pointer; any checkable button, whatever its class,
        // is both recorded and required to be unchecked.
        const auto *button = qobject_cast<const QAbstractButton *>(w);
        if (button && button->isCheckable()) {
            checkable << w->objectName();
            QVERIFY(!button->isChecked());
        }
    }
    disabled.sort();
    // Exactly three: two diagram tool buttons, whose icons also serve the Disabled mode in
    // diagram_icons_data, and the phase unit push button.
    QCOMPARE(disabled, (QStringList{"add_sineout_round_a", "output_wave_button_a", "phase_unit_a"}));
    checkable.sort();
    // Only the four D1 to D4 buttons can be checked, and none starts checked, so the window picks
    // the first demodulator itself.
    QCOMPARE(checkable, (QStringList{"lock_in_channel_1_option_button", "lock_in_channel_2_option_button",
                                     "lock_in_channel_3_option_button", "lock_in_channel_4_option_button"}));
}

// One column of expected text, with the object name as the tag. Labels, line edits, buttons and
// other classes all go through the same check.
void tst_qk6160_form::texts_data()
{
    QTest::addColumn<QString>("text");

    // captions as the instrument's panels show them, trailing blanks and colons included
    QTest::newRow("intput_segarator_label_tab_a") << "Input Signal ";
    QTest::newRow("reference_segarator_label_tab_a") << "Reference ";
    QTest::newRow("sineout_output_mode_label_tab_a") << "Output Mode ";
    QTest::newRow("demodulator_channel_label_tab_a") << "Demodulator Channel ";
    QTest::newRow("demodulator_select_label_tab_a") << "Demodulator Select ";
    QTest::newRow("internal_frequency_label_tab_a") << "Internal Frequency";
    QTest::newRow("ch_out_segarator_label_tab_a") << "Channel Out";
    QTest::newRow("filter_segarator_label_tab_a") << "LP-Filter";
    QTest::newRow("sample_rate_label_tab") << "Sample Rate(S):";
    // The colon is a full-width one written as a Unicode escape, unlike the ASCII colon in the
    // sample-rate caption just above.
    QTest::newRow("save_path_label_tab") << QString::fromUtf8("Save Path\uff1a");
    QTest::newRow("unwrapp_label_tab_a") << "Phase Unwrapping";
    // An empty string means the object must carry no text at all, not merely some blank text.
    QTest::newRow("intput_segarator_sign_tab_a") << QString();
    // value fields and their units as the form leaves them
    QTest::newRow("internal_frequency_value_tab_a") << "999.9999999";
    QTest::newRow("internal_frequency_unit_tab_a") << "khz";
    QTest::newRow("fix_sineout_value_tab_a") << "1.000";
    QTest::newRow("fix_sineout_unit_tab_a") << "mV";
    QTest::newRow("add_sineout_value_tab_a") << "0.000";
    QTest::newRow("add_sineout_unit_tab_a") << "mV";
    QTest::newRow("auxout_value_tab_a") << "1.000";
    QTest::newRow("auxout_unit_tab_a") << "V";
    QTest::newRow("offset_value_tab_a") << "0.00";
    QTest::newRow("offset_unit_tab_a") << "%";
    QTest::newRow("expand_value_tab_a") << "1.000";
    QTest::newRow("harmonic_value_tab_a") << "1";
    // The tool page starts with "+999.999999" while the diagram's phase field starts with
    // "+180.00"; see the block-diagram rows below.
    QTest::newRow("phase_value_tab_a") << "+999.999999";
    // The unit is a degree sign written as a Unicode escape, on a line edit rather than a button
    // (see frame_objects).
    QTest::newRow("phase_unit_tab_a") << QString::fromUtf8("\u00b0");
    QTest::newRow("time_constant_value_tab_a") << "1.000";
    QTest::newRow("time_constant_unit_tab_a") << "s";
    QTest::newRow("sample_rate_value_tab") << "0.100";
    // buttons: only the first tool button has a caption of its own
    QTest::newRow("lock_in_tool_button") << "Lock-in";
    QTest::newRow("reference_tool_button") << QString();
    QTest::newRow("output_tool_button") << QString();
    QTest::newRow("demodulator_tool_button") << QString();
    QTest::newRow("sample_tool_button") << QString();
    QTest::newRow("save_file_button_tab") << "Save Data";
    // display area
    QTest::newRow("chart_range_overload_state_label_a") << "Range Overload";
    QTest::newRow("chart_range_overload_state_label_b") << "Range Overload";
    QTest::newRow("numeric_tree_view_label") << "Measure Selection:";
    QTest::newRow("chart_vertical_button_a") << QString();
    QTest::newRow("chart_auto_button_b") << QString();
    QTest::newRow("numeric_new") << QString();
    // block diagram: its own first values beside the tool pages' ("kHz" against "khz", "V"
    // against "mV", "100.00" against "0.00")
    QTest::newRow("internal_frequency_value_a") << "999.999";
    QTest::newRow("internal_frequency_unit_a") << "kHz";
    QTest::newRow("phase_value_a") << "+180.00";
    QTest::newRow("phase_unit_a") << QString::fromUtf8("\u00b0");
    QTest::newRow("harm_value_a") << "1";
    QTest::newRow("time_constant_value_a") << "1.000";
    QTest::newRow("time_constant_unit_a") << "s";
    QTest::newRow("add_sineout_value_a") << "0.000";
    QTest::newRow("add_sineout_unit_a") << "mV";
    QTest::newRow("fix_sineout_value_a") << "1.000";
    QTest::newRow("fix_sineout_unit_a") << "V";
    QTest::newRow("auxout_value_sub_widget_a") << "1.000";
    QTest::newRow("auxout_unit_sub_widget_a") << "V";
    QTest::newRow("offset_value_sub_widget_a") << "100.00";
    QTest::newRow("offset_unit_sub_widget_a") << "%";
    QTest::newRow("expand_value_sub_widget_a") << "1.000";
    // lamps and names the window rewrites
    QTest::newRow("input_overload_state_label_a") << "Input Overload";
    QTest::newRow("gain_ovld_state_label_a") << "Overload";
    // The state label starts with a frequency and unit in one string. The window replaces it as
    // the reference changes.
    QTest::newRow("frequency_state_label_a") << "999.9999999 kHz";
    QTest::newRow("pll_state_label_a") << "Unlock";
    QTest::newRow("pll_channel_label") << "OSC1";
    QTest::newRow("sineout_channel_label") << "SIGOUT1";
    // captions and buttons
    QTest::newRow("phase_label_a") << "Phase ";
    QTest::newRow("oscillator_label_a") << "Local oscillator";
    QTest::newRow("reference_in_label_a") << "REFIN";
    QTest::newRow("gain_label_17_a") << "Channel Output";
    QTest::newRow("ch_out_sensitivity_label_sub_widget_a") << "Sensitivity";
    QTest::newRow("intput_plus_a") << "A";
    QTest::newRow("intput_minus_a") << "B";
    QTest::newRow("lock_in_channel_1_option_button") << "D1";
    QTest::newRow("lock_in_channel_2_option_button") << "D2";
    QTest::newRow("lock_in_channel_3_option_button") << "D3";
    QTest::newRow("lock_in_channel_4_option_button") << "D4";
    QTest::newRow("impedance_button_a") << QString();
    QTest::newRow("adc_a") << QString();
    QTest::newRow("lock_in_adc_pll_line_a") << QString();
}

// Looks up a QObject rather than a QWidget because the rows cover several widget classes and
// check_text receives them all alike.
void tst_qk6160_form::texts()
{
    QFETCH(QString, text);
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

// The record path starts as one empty paragraph in "SimSun".
void tst_qk6160_form::save_path_document()
{
    // The record path is a QTextEdit, so its starting state is a document rather than a plain
    // string.
    const QTextDocument *document = form->ui.save_path_text_tab->document();
    QVERIFY(document->toPlainText().isEmpty());
    // Even an empty document holds one block. A count of 1 together with empty plain text means
    // one empty paragraph and nothing more.
    QCOMPARE(document->blockCount(), 1);
    // The paragraph's own character format, read from the first block.
    const QTextCharFormat paragraph = document->firstBlock().charFormat();
    QCOMPARE(paragraph.fontFamily(), QString("SimSun"));
    // The size is set in pixels. Read through the property, a font sized in points instead leaves
    // the property unset, toInt gives 0, and the comparison fails.
    QCOMPARE(paragraph.property(QTextFormat::FontPixelSize).toInt(), 12);
}

// The start size 1350 × 730 is passed to add_resize_rows, which adds the requested and expected
// size columns fetched by frame().
void tst_qk6160_form::frame_data()
{
    add_resize_rows(QSize(1350, 730));
}

// The tool-bar column keeps its width at the right over the full height; the diagram, the drag
// bar and the display area share the rest, and the window never gets smaller than its start.
void tst_qk6160_form::frame()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    // A fresh form, because this test resizes the window and must not change the shared one.
    built_form built;
    const Ui_lock_in_qk6160_window &ui = built.ui;
    // The same start size as frame_data, so each row's requested size is applied relative to the
    // size the form starts at.
    check_resize(built.window, QSize(1350, 730), requested, expected);
    // The drag bar is 4 pixels high and the tool-bar column 240 wide, the same numbers as the
    // separate and tool_bar_menu rows of fixed_sizes_data.
    check_column_frame(built.window, ui.lock_in_process_widget_tab, ui.separate, 4, ui.display_option,
                       ui.tool_bar_menu, 240);
    // The diagram area never drops below its minimum height of 396 from fixed_sizes_data, whatever
    // size is requested.
    QVERIFY(ui.lock_in_process_widget_tab->height() >= 396);
    // The bar between the two charts stays 2 pixels high and spans the charts' full width.
    QCOMPARE(ui.chart_separate->height(), 2);
    QCOMPARE(ui.chart_separate->width(), ui.chart_a->width());
    // Chart a fills the width of the Wave page that holds it.
    QCOMPARE(ui.chart_a->width(), ui.wave_a->width());
    // the diagram panel sits centred in its area
    const QRect top = ui.lock_in_process_widget_top_a->geometry();
    // The panel keeps its 1050 × 370 minimum from fixed_sizes_data.
    QVERIFY(top.width() >= 1050 && top.height() >= 370);
    // right() is left + width − 1, so width − right() − 1 is the gap on the right. With a
    // 1100-wide area and the panel at left 25 and 1050 wide, right() is 1074 and the right gap is
    // 1100 − 1074 − 1 = 25, equal to the left gap.
    QVERIFY(qAbs(top.left() - (ui.lock_in_process_widget_tab->width() - top.right() - 1)) <= 1);
}

// Minimum and maximum size per object. Equal pairs mean a fixed size in that direction.
void tst_qk6160_form::fixed_sizes_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // QWIDGETSIZE_MAX is Qt's "no limit" value for a widget's maximum size.
    const int unbounded = QWIDGETSIZE_MAX;
    QTest::newRow("lock_in_process_widget_tab") << QSize(1100, 396) << QSize(unbounded, unbounded);
    QTest::newRow("lock_in_process_widget_top_a") << QSize(1050, 370) << QSize(unbounded, unbounded);
    // The column is exactly 240 wide and at least 730 high; it can only grow downwards.
    QTest::newRow("tool_bar_menu") << QSize(240, 730) << QSize(240, unbounded);
    QTest::newRow("tab_gap_widget") << QSize(242, 1) << QSize(242, 1);
    QTest::newRow("tool_bar_separator_1") << QSize(2, 18) << QSize(2, 18);
    QTest::newRow("tool_bar_separator_4") << QSize(2, 18) << QSize(2, 18);
    // A fixed 20-pixel-wide gap beside the tool pages, free in height.
    QTest::newRow("tool_bar_gap_widget") << QSize(20, 0) << QSize(20, unbounded);
    QTest::newRow("tool_bar_content_widget") << QSize(190, 0) << QSize(unbounded, unbounded);
    QTest::newRow("separate") << QSize(1110, 4) << QSize(unbounded, 4);
    QTest::newRow("display_option") << QSize(1110, 60) << QSize(unbounded, unbounded);
    QTest::newRow("chart_a") << QSize(1110, 60) << QSize(unbounded, unbounded);
    QTest::newRow("chart_separate") << QSize(1110, 2) << QSize(unbounded, 2);
    QTest::newRow("chart_b") << QSize(1110, 60) << QSize(unbounded, unbounded);
    QTest::newRow("chart_tips_widget_a") << QSize(105, 35) << QSize(105, 35);
    QTest::newRow("chart_tips_widget_b") << QSize(105, 35) << QSize(105, 35);
    QTest::newRow("chart_zoom_widget_a") << QSize(240, 35) << QSize(240, 35);
    QTest::newRow("chart_zoom_widget_b") << QSize(240, 35) << QSize(240, 35);
    QTest::newRow("chart_vertical_button_a") << QSize(35, 35) << QSize(35, 35);
    QTest::newRow("chart_auto_button_b") << QSize(35, 35) << QSize(35, 35);
    QTest::newRow("save_file_button_tab") << QSize(200, 25) << QSize(200, 25);
    QTest::newRow("numeric_new") << QSize(250, 10) << QSize(250, 10);
    QTest::newRow("numeric_gap_widget") << QSize(250, 10) << QSize(250, 10);
    QTest::newRow("numeric_display_unit_widget") << QSize(250, 0) << QSize(250, unbounded);
    QTest::newRow("numeric_unit_tree_view") << QSize(250, 0) << QSize(250, unbounded);
}

// check_size_limits receives the shared window together with the tag as the object name and the
// expected pair.
void tst_qk6160_form::fixed_sizes()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    check_size_limits(form->window, QTest::currentDataTag(), minimum, maximum);
}

// The tool-bar column lies over the other areas; on the demodulator page the mode box lies over
// the harmonic panel that shares its row.
void tst_qk6160_form::stacking()
{
    // Direct children of the window only. Their order is the stacking order, and the last one is
    // drawn on top.
    const QList<QWidget *> areas = form->window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Four areas: the diagram area, the drag bar, the display tabs and the tool-bar column, the
    // only non-layout objects frame_objects places directly in the window.
    QCOMPARE(areas.size(), 4);
    // The column being last means it lies over the other three wherever they overlap.
    QCOMPARE(areas.last(), form->ui.tool_bar_menu);

    // A fresh, shown form, because hit tests need real geometry and this test changes the current
    // page.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    // Index 3 is the demodulator page in the page order checked by initial_state.
    built.ui.tool_bar_content_widget->setCurrentIndex(3);
    const QWidget *mode = built.ui.demodulator_mode_combox_tab_a;
    // At the mode box's centre, the topmost direct child of the page is the box itself.
    QCOMPARE(direct_child_at(built.ui.demodulator_menu_tab_widget, mode->geometry().center()), mode);
    const QWidget *harmonic = built.ui.harmonic_widget_tab_a;
    // 15 pixels below the harmonic panel's centre the panel itself must be topmost. This is the
    // point that shows the two share the row without the panel being fully covered.
    QCOMPARE(direct_child_at(built.ui.demodulator_menu_tab_widget, harmonic->geometry().center() + QPoint(0, 15)),
             harmonic);
}

// Every object the form names, by exact class: no widget of another kind can stand in for one
// that the window reaches by name.
void tst_qk6160_form::named_objects_by_class()
{
    QMap<QString, int> counted;
    for (const QObject *o : form->window.findChildren<QObject *>()) {
        if (is_form_object(o))
            ++counted[QString::fromLatin1(o->metaObject()->className())];
    }
    // Totals 306 objects. Every QGridLayout in frame_objects and both QTabWidgets (display_option
    // and tool_bar_content_widget) are among them, and two kelvara_chart objects come from the
    // display area.
    const QMap<QString, int> expected = {
        {"QLabel", 99},    {"QWidget", 41},   {"QComboBox", 41},    {"QFrame", 33},     {"QPushButton", 28},
        {"QToolButton", 23}, {"QLineEdit", 20}, {"QGridLayout", 14}, {"QTabWidget", 2}, {"kelvara_chart", 2},
        {"QTextEdit", 1},  {"QScrollArea", 1}, {"QTreeView", 1}};
    // A QMap comparison, so a mismatch shows exactly which class count differs.
    QCOMPARE(counted, expected);
}

void tst_qk6160_form::diagram_geometry_data()
{
    // Coordinates are in the holder's own system, the same one QWidget::geometry() reports.
    QTest::addColumn<QRect>("geometry"); // in the named holder

    QTest::newRow("impedance_button_a") << QRect(140, 60, 61, 61);
    QTest::newRow("channel_button_a") << QRect(970, 60, 61, 61);
    QTest::newRow("input_widget_a") << QRect(0, 25, 531, 161);
    QTest::newRow("frequency_widget_a") << QRect(0, 236, 531, 155);
    QTest::newRow("internal_external_widget_a") << QRect(0, 39, 361, 100);
    QTest::newRow("sineout_widget_a") << QRect(740, 159, 301, 231);
    QTest::newRow("mutiple_channel_option_widget") << QRect(580, 10, 181, 25);
    // The four D buttons are 40 wide at steps of 45, so there are 5-pixel gaps. The last one ends
    // at 135 + 40 = 175, inside its 181-wide holder.
    QTest::newRow("lock_in_channel_1_option_button") << QRect(0, 0, 40, 25);
    QTest::newRow("lock_in_channel_2_option_button") << QRect(45, 0, 40, 25);
    QTest::newRow("lock_in_channel_3_option_button") << QRect(90, 0, 40, 25);
    QTest::newRow("lock_in_channel_4_option_button") << QRect(135, 0, 40, 25);
    // built small: the window gives the panel its working size and place
    QTest::newRow("ch_out_sub_widget_a") << QRect(975, 120, 61, 21);
    QTest::newRow("auxout_sub_widget_a") << QRect(5, 95, 190, 55);
    QTest::newRow("offset_expand_sub_widget_a") << QRect(5, 95, 190, 91);
    // the ADC range bar: the window widens the level inside its frame
    QTest::newRow("range_offset_frame_a") << QRect(400, 150, 50, 20);
    // The level sits 2 pixels inside a 50 × 20 frame, so its height is 20 − 2 × 2 = 16. It starts
    // 1 pixel wide, for the window to widen.
    QTest::newRow("range_offset_process_a") << QRect(2, 2, 1, 16);
}

void tst_qk6160_form::diagram_geometry()
{
    QFETCH(QRect, geometry);
    // Found as a QWidget, so a layout or another non-widget object with this name counts as
    // missing.
    const auto *widget = form->find<QWidget>(QTest::currentDataTag());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

// Two reference boxes of the diagram refuse a fourth item.
void tst_qk6160_form::diagram_limits()
{
    // A fresh form, because adding items would change the shared one.
    built_form built;
    for (QComboBox *box : {built.ui.slope_mode_combobox_a, built.ui.ref_in_select_combobox_a}) {
        // Two more items each. A QComboBox ignores insertions once it holds maxCount items, so
        // both boxes end at 3: REFIN1, REFIN2 and "extra 1" for one, and the three original slopes
        // for the other.
        box->addItems({"extra 1", "extra 2"});
        QCOMPARE(box->count(), 3);
    }
    // The third reference box has no such limit.
    QCOMPARE(built.ui.reference_range_combobox_a->maxCount(), no_maximum);
}

// The dashed frames lie under the blocks they surround, so every block takes its clicks; the
// channel-output panel lies over the whole drawing.
void tst_qk6160_form::diagram_stacking()
{
    // Shown and exposed, because childAt works on laid-out, visible widgets.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    const QWidget *top = built.ui.lock_in_process_widget_top_a;
    for (const QWidget *block :
         {static_cast<QWidget *>(built.ui.impedance_button_a), static_cast<QWidget *>(built.ui.gain_button_a),
          static_cast<QWidget *>(built.ui.auto_offset_button_a), static_cast<QWidget *>(built.ui.frequency_button_a),
          static_cast<QWidget *>(built.ui.pll_button_a), static_cast<QWidget *>(built.ui.sineout_switch_button_a),
          static_cast<QWidget *>(built.ui.add_sineout_button_a)}) {
        // Each block's centre mapped from its own coordinates into the panel's, since some blocks
        // sit inside nested holders such as frequency_widget_a.
        const QPoint centre = block->mapTo(top, block->rect().center());
        // childAt returns the deepest widget at the point. Getting the block itself means no
        // dashed frame or other widget lies above its centre.
        QCOMPARE(top->childAt(centre), block);
    }
    // Direct children of the panel in stacking order; the last is topmost.
    const QList<QWidget *> layers = top->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The channel-output panel must be the panel's topmost child, so it covers the drawing
    // wherever it is placed.
    QCOMPARE(layers.last(), built.ui.ch_out_sub_widget_a);
}

// Expected colours at single points in each widget's own coordinates, with a tolerance passed on
// to check_colour_at.
void tst_qk6160_form::chain_colours_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");

    const QColor green(3, 183, 83);
    const QColor blue(108, 135, 253);
    const QColor teal(0, 169, 174);
    const QColor magenta(255, 103, 255);
    const QColor grey(171, 171, 171);
    const QColor light_blue(115, 201, 230);
    // blocks, at their rims, outside their pictures
    QTest::newRow("impedance_button_a") << QPoint(1, 1) << green << 25;
    QTest::newRow("filter_button_a") << QPoint(1, 1) << green << 25;
    QTest::newRow("channel_button_a") << QPoint(1, 1) << magenta << 25;
    QTest::newRow("harm_button_a") << QPoint(1, 1) << blue << 25;
    QTest::newRow("slope_mode_button_a") << QPoint(1, 1) << blue << 25;
    QTest::newRow("sineout_button_a") << QPoint(1, 1) << teal << 25;
    // A zero tolerance means an exact colour match, at a point inside the input's light-blue area.
    QTest::newRow("intput_plus_a") << QPoint(4, 14) << light_blue << 0;
    // paths
    QTest::newRow("lock_in_impedance_coupling_line_a") << QPoint(15, 2) << green << 0;
    QTest::newRow("local_oscillartor_line_2_a") << QPoint(60, 2) << blue << 0;
    QTest::newRow("oscillartor_line_a") << QPoint(150, 2) << blue << 0;
    QTest::newRow("local_oscillartor_line_a") << QPoint(45, 2) << teal << 0;
    QTest::newRow("channel_button_road_3_a") << QPoint(15, 2) << magenta << 0;
    // The tag is the widget name plus a word after a space, so one widget can get a row for each
    // end of a two-colour path.
    QTest::newRow("different_switch_line_a start") << QPoint(0, 2) << grey << 10;
    QTest::newRow("different_switch_line_a end") << QPoint(24, 2) << green << 10;
    QTest::newRow("sineout_switch_line_a start") << QPoint(0, 2) << grey << 5;
    QTest::newRow("sineout_switch_line_a end") << QPoint(69, 2) << teal << 5;
    // The path's top is green and its bottom, 204 pixels down, is blue, where the signal chain
    // meets the reference chain.
    QTest::newRow("lock_in_adc_pll_line_a top") << QPoint(2, 0) << green << 5;
    QTest::newRow("lock_in_adc_pll_line_a bottom") << QPoint(2, 204) << blue << 5;
    QTest::newRow("lock_in_adc_pll_round_a") << QPoint(7, 7) << green << 0;
    QTest::newRow("arc_line_5_a") << QPoint(7, 7) << blue << 0;
    // the range bar: a green frame around the blue level
    QTest::newRow("range_offset_frame_a") << QPoint(25, 0) << green << 0;
    QTest::newRow("range_offset_process_a") << QPoint(0, 8) << blue << 0;
}

// The colour code of the drawing: green signal chain, light-blue inputs, blue reference chain,
// magenta channel output, teal sine output, grey where a switch feeds a path.
void tst_qk6160_form::chain_colours()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);

    // Keeps the tag up to the first space: "different_switch_line_a start" gives
    // "different_switch_line_a". Tags without a space come through whole.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0);
    // find defaults to QWidget, which covers the labels, frames and tool buttons sampled here.
    check_colour_at(form->find(name), point, colour, tolerance);
}

void tst_qk6160_form::tool_bar_icons_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("active"); // for the Active and Selected modes; empty: none
    // The size the icon is drawn at, set on the button.
    QTest::addColumn<QSize>("icon_size");

    // Resource paths, which load only once the resources from initTestCase are available.
    const QString icons = ":/Icon/Icon/";
    QTest::newRow("lock_in_tool_button") << icons + "Set_off.png" << icons + "Set_on.png" << QSize(13, 13);
    QTest::newRow("reference_tool_button") << icons + "Wave_off.png" << icons + "Wave_on.png" << QSize(13, 13);
    QTest::newRow("output_tool_button") << icons + "Measure_Off.png" << icons + "Measure_On.png" << QSize(13, 13);
    QTest::newRow("demodulator_tool_button") << icons + "Measure_Off.png" << icons + "Measure_On.png" << QSize(13, 13);
    // The sample button's icon is drawn at 11 × 11 instead of 13 × 13, though it uses the same
    // pictures as the two buttons above.
    QTest::newRow("sample_tool_button") << icons + "Measure_Off.png" << icons + "Measure_On.png" << QSize(11, 11);
    const QString chart = ":/Chart/Icon/Chart_Icon/";
    // The chart buttons have a single picture and no Active or Selected one, so a pressed look has
    // to come from the window.
    QTest::newRow("chart_vertical_button_a") << chart + "vertical_Zoom_On.png" << QString() << QSize(35, 35);
    QTest::newRow("chart_auto_button_a") << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
    QTest::newRow("chart_vertical_button_b") << chart + "vertical_Zoom_On.png" << QString() << QSize(35, 35);
    QTest::newRow("chart_auto_button_b") << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
}

void tst_qk6160_form::tool_bar_icons()
{
    QFETCH(QString, normal);
    QFETCH(QString, active);
    QFETCH(QSize, icon_size);

    // Looked up as QPushButton, so the chart buttons from the display area must be QPushButtons
    // too; a change of their class fails here.
    check_button_icon(form->find<QPushButton>(QTest::currentDataTag()), normal, active, icon_size);
}

void tst_qk6160_form::diagram_icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("icon_size");
    // This flag tells whether the same picture is also used when the button is disabled.
    QTest::addColumn<bool>("when_disabled"); // the picture also serves the Disabled mode

    const QString lock_in = ":/LockIn/Icon/LockIn/";
    // Shared sizes: stage blocks draw at 65 × 55 and round blocks at 72 × 55.
    const QSize stage(65, 55);
    const QSize round(72, 55);
    QTest::newRow("intput_plus_a") << lock_in + "IN+_BUTTON.png" << QSize(38, 37) << false;
    QTest::newRow("intput_minus_a") << lock_in + "IN-_BUTTON.png" << QSize(38, 37) << false;
    QTest::newRow("impedance_button_a") << lock_in + "Impedance.png" << stage << false;
    QTest::newRow("coupling_button_a") << lock_in + "Coupling.png" << stage << false;
    QTest::newRow("time_constant_button_a") << lock_in + "Filter.png" << stage << false;
    QTest::newRow("filter_button_a") << lock_in + "Filter.png" << stage << false;
    QTest::newRow("sync_button_a") << lock_in + "Sync.png" << stage << false;
    QTest::newRow("channel_button_a") << lock_in + "Channel_Output.png" << stage << false;
    // This picture comes from the chart icon set rather than the lock-in set. The flag is true
    // here and for add_sineout_round_a, the two disabled tool buttons in initial_state.
    QTest::newRow("output_wave_button_a") << ":/Chart/Icon/Chart_Icon/Wave_on_Button_B.png" << QSize(25, 24) << true;
    QTest::newRow("auto_range_button_a") << lock_in + "auto_range.png" << QSize(16, 16) << false;
    QTest::newRow("auto_offset_button_a") << lock_in + "auto_offset.png" << QSize(16, 16) << false;
    QTest::newRow("phase_button_a") << lock_in + "Phase.png" << QSize(60, 54) << false;
    QTest::newRow("harm_button_a") << lock_in + "Harm.png" << round << false;
    QTest::newRow("frequency_button_a") << lock_in + "Oscillator.png" << round << false;
    QTest::newRow("slope_mode_button_a") << lock_in + "TriggerMode.png" << round << false;
    QTest::newRow("pll_button_a") << lock_in + "PLL.png" << round << false;
    QTest::newRow("add_sineout_round_a") << lock_in + "ADD.png" << QSize(25, 24) << true;
    QTest::newRow("add_sineout_button_a") << lock_in + "Oscillator.png" << round << false;
    QTest::newRow("sineout_button_a") << lock_in + "Oscillator.png" << round << false;
}

void tst_qk6160_form::diagram_icons()
{
    QFETCH(QString, path);
    QFETCH(QSize, icon_size);
    QFETCH(bool, when_disabled);

    // Looked up as QToolButton, so every row must name a tool button.
    check_block_icon(form->find<QToolButton>(QTest::currentDataTag()), path, icon_size, when_disabled);
}

void tst_qk6160_form::diagram_pictures_data()
{
    // The picture a block draws through its style sheet rather than through an icon.
    QTest::addColumn<QString>("path");

    // blocks whose picture comes from their style sheet
    const QString lock_in = ":/LockIn/Icon/LockIn/";
    QTest::newRow("different_swtich_button_a") << lock_in + "Switch_Single.png";
    QTest::newRow("gain_button_a") << lock_in + "Gain.png";
    QTest::newRow("adc_a") << lock_in + "ADC.png";
    QTest::newRow("lock_in_label_a") << lock_in + "LOCKIN2.png";
    QTest::newRow("reference_range_button_a") << lock_in + "range.png";
    QTest::newRow("sineout_switch_button_a") << lock_in + "Switch_Sineout_OFF.png";
}

void tst_qk6160_form::diagram_pictures()
{
    QFETCH(QString, path);

    // Found as a QWidget, because the rows mix tool buttons with plain labels such as adc_a and
    // lock_in_label_a.
    const QWidget *widget = form->find<QWidget>(QTest::currentDataTag());
    QVERIFY(widget);
    // The regular expression captures everything between "url(" and the first ")" after "image:".
    // Only the first such rule in the style sheet is examined.
    const QRegularExpressionMatch image =
        QRegularExpression(QStringLiteral("image:\\s*url\\(([^)]*)\\)")).match(widget->styleSheet());
    QVERIFY(image.hasMatch());
    QCOMPARE(image.captured(1), path);
    // Loading the path proves the resource really exists, not just that the style sheet names it.
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    // Tool buttons among these must carry no icon, so the style sheet picture is the only one
    // drawn. Labels skip this check.
    if (const auto *button = qobject_cast<const QToolButton *>(widget))
        QVERIFY(button->icon().isNull());
}

// The initial selections come before the by-name connections, so building runs no slot; every
// slot name finds its widget and signal.
void tst_qk6160_form::building_runs_no_slot()
{
    // A fresh build, which refreshes by_name_warnings for this form and starts with an empty call
    // list.
    built_form built;
    // The warnings from the by-name step are joined into the failure message, one per line.
    QVERIFY2(by_name_warnings.isEmpty(), qPrintable(by_name_warnings.join('\n')));
    QVERIFY(built.window.calls.isEmpty());
    // Re-applying the form's texts must not run any slot either.
    retranslate_ui(built.ui, &built.window);
    QVERIFY(built.window.calls.isEmpty());
    // After retranslation the chart boxes still sit at indexes 2 and 3 of chart_traces.
    QCOMPARE(built.ui.chart_display_wave_class_combobox_a->currentText(), QString("Demod 1 R"));
    QCOMPARE(built.ui.chart_display_wave_class_combobox_b->currentText(), QString("Demod 1 Xita"));
}

void tst_qk6160_form::slots_connected_by_name_data()
{
    // The helper adds the rows from the probe's meta-object and returns how many it added. 88 is
    // the number of slots declared in slot_probe, so none is skipped.
    QCOMPARE(add_by_name_slot_rows(slot_probe::staticMetaObject), 88);
}

// The operator's action on each widget runs its slot and no other.
void tst_qk6160_form::slots_connected_by_name()
{
    // The row's data tag is the slot name; this column names the widget whose signal should reach
    // that slot.
    QFETCH(QString, widget);

    // A fresh form per row, so the call list holds only what this row's signal causes.
    built_form built;
    QObject *object = built.find<QObject>(widget);
    QVERIFY(object);
    // Fires the by-name signal of the widget found above.
    send_by_name_signal(object);
    // Exactly one call, with the row's own slot name. A signal that reaches no slot, the wrong
    // slot or two slots fails here.
    QCOMPARE(built.window.calls, QStringList{QString::fromLatin1(QTest::currentDataTag())});
}

void tst_qk6160_form::screenshots()
{
    // A shown, exposed form, so the shots contain real painting.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    // Page 0 of the tool bar is in the whole-window shot.
    save_screenshot(built.window, "qk6160_form.png");
    // Pages 1 to count − 1: with five pages this writes tool pages 1 to 4, each showing only the
    // tool-bar column.
    for (int page = 1; page < built.ui.tool_bar_content_widget->count(); ++page) {
        built.ui.tool_bar_content_widget->setCurrentIndex(page);
        save_screenshot(*built.ui.tool_bar_menu, QString("qk6160_form_tool_page_%1.png").arg(page));
    }
}

// With the console's fonts, every text of the bare form fits (every page and every alternative
// panel, as built), but for the texts the form's sizes cannot hold. The "Numeric" page is laid
// out only once it has been shown, so it is shown once first.
void tst_qk6160_form::texts_fit()
{
    // Declared before the form is built, so it exists for the build and outlives every check in
    // this test.
    const console_look look;
    built_form bare;
    QWidget &window = bare.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bare.ui.display_option->setCurrentIndex(1);
    // QTRY_VERIFY keeps processing events and re-checking until the label is wider than 200 pixels
    // or the wait runs out, so the Numeric page really has been laid out.
    QTRY_VERIFY(bare.ui.numeric_tree_view_label->width() > 200);
    bare.ui.display_option->setCurrentIndex(0);
    // Runs after the tab switches and before any size checks, so everything after it measures text
    // in the design font.
    check_design_font_in_use(window);
    // The tool pages' controls take the 12-pixel text of their page, whatever the platform's
    // default size.
    QCOMPARE(QFontInfo(bare.ui.coupling_combox_tab_a->font()).pixelSize(), 12);
    QCOMPARE(QFontInfo(bare.ui.demodulator_mode_label_tab_a->font()).pixelSize(), 12);
    // Runs over the same bare window, now laid out, with every page and alternative panel as the
    // form built it.
    check_texts_fit(window);
}

// QTEST_MAIN supplies main(), creating the application object and running every test slot. The
// .moc include that follows is needed because both slot_probe and the test class declare Q_OBJECT
// in this file.
QTEST_MAIN(tst_qk6160_form)
#include "tst_qk6160_form.moc"
