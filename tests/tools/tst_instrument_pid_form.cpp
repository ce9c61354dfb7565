// The instrument PID window's form: the two channel pages with their process diagrams and
// charts (page 2's irregular names, its few differences, the stacking of the drawing), the tool
// bar with its configuration pages and sample page, the initial texts, items and states, the
// focus that ends a field's editing, and the by-name wiring, which runs no slot while the form is
// built.
//
// The screenshots go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_new_pid_control_window.h"
#include "new_pid_control_window_form.h"

#include "form_checks.h"
#include "kelvara_chart.h"
#include "text_fit_check.h"
#include "tools_resources.h"

#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: one slot per by-name connection of the form.
class slot_recorder : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // Each slot hands ran its own unqualified name through __func__. The tests compare the
    // recorded calls with these names; click_beside_a_field_ends_its_editing, for one, expects
    // "on_" + field + "_editingFinished". So every slot name must stay exactly
    // on_<object>_<signal>.
    void on_set_point_value_editingFinished() { ran(__func__); }
    void on_p_value_editingFinished() { ran(__func__); }
    void on_i_value_editingFinished() { ran(__func__); }
    void on_d_value_editingFinished() { ran(__func__); }
    void on_pid_up_limit_integral_value_editingFinished() { ran(__func__); }
    void on_pid_down_limit_integral_value_editingFinished() { ran(__func__); }
    void on_pid_filter_value_editingFinished() { ran(__func__); }
    void on_pid_center_value_editingFinished() { ran(__func__); }
    void on_up_limit_range_value_editingFinished() { ran(__func__); }
    void on_down_limit_range_value_editingFinished() { ran(__func__); }
    // The const QString & parameter matches the QString overload of QComboBox::currentIndexChanged
    // in the by-name match. The sample-interval slots take int and so bind to the int overload. A
    // slot whose parameters match neither overload finds no signal.
    void on_pid_input_source_combox_currentIndexChanged(const QString &) { ran(__func__); }
    void on_output_source_combox_currentIndexChanged(const QString &) { ran(__func__); }
    void on_pid_sample_interval_value_combox_currentIndexChanged(int) { ran(__func__); }
    void on_pid_output_switch_button_clicked() { ran(__func__); }

    // Page 2 of the diagram: these names follow the second column of diagram_widgets, and every
    // one of them here ends in "_2".
    void on_set_point_value_2_editingFinished() { ran(__func__); }
    void on_p_value_2_editingFinished() { ran(__func__); }
    void on_i_value_2_editingFinished() { ran(__func__); }
    void on_d_value_2_editingFinished() { ran(__func__); }
    void on_pid_up_limit_integral_value_2_editingFinished() { ran(__func__); }
    void on_pid_down_limit_integral_value_2_editingFinished() { ran(__func__); }
    void on_pid_filter_value_2_editingFinished() { ran(__func__); }
    void on_pid_center_value_2_editingFinished() { ran(__func__); }
    void on_up_limit_range_value_2_editingFinished() { ran(__func__); }
    void on_down_limit_range_value_2_editingFinished() { ran(__func__); }
    void on_pid_input_source_combox_2_currentIndexChanged(const QString &) { ran(__func__); }
    void on_output_source_combox_2_currentIndexChanged(const QString &) { ran(__func__); }
    void on_pid_sample_interval_value_combox_2_currentIndexChanged(int) { ran(__func__); }
    void on_pid_output_switch_button_2_clicked() { ran(__func__); }

    // Channel 1's configuration page in the tool panel, whose objects configuration_objects lists.
    void on_set_point_value_tab_editingFinished() { ran(__func__); }
    void on_up_limit_range_value_tab_editingFinished() { ran(__func__); }
    void on_down_limit_range_value_tab_editingFinished() { ran(__func__); }
    void on_pid_center_value_tab_editingFinished() { ran(__func__); }
    void on_p_value_tab_editingFinished() { ran(__func__); }
    void on_i_value_tab_editingFinished() { ran(__func__); }
    void on_d_value_tab_editingFinished() { ran(__func__); }
    void on_pid_up_limit_integral_value_tab_editingFinished() { ran(__func__); }
    void on_pid_down_limit_integral_value_tab_editingFinished() { ran(__func__); }
    void on_pid_filter_value_tab_editingFinished() { ran(__func__); }
    void on_pid_input_source_combox_tab_currentIndexChanged(const QString &) { ran(__func__); }
    void on_output_source_combox_tab_currentIndexChanged(const QString &) { ran(__func__); }
    void on_pid_sample_interval_value_combox_tab_currentIndexChanged(int) { ran(__func__); }
    void on_pid_output_switch_button_tab_clicked() { ran(__func__); }

    // Channel 2's configuration page: each name is channel_2_name of its channel-1 name, here
    // always a plain "_2" suffix, since no field with a slot ends in "_Tab".
    void on_set_point_value_tab_2_editingFinished() { ran(__func__); }
    void on_up_limit_range_value_tab_2_editingFinished() { ran(__func__); }
    void on_down_limit_range_value_tab_2_editingFinished() { ran(__func__); }
    void on_pid_center_value_tab_2_editingFinished() { ran(__func__); }
    void on_p_value_tab_2_editingFinished() { ran(__func__); }
    void on_i_value_tab_2_editingFinished() { ran(__func__); }
    void on_d_value_tab_2_editingFinished() { ran(__func__); }
    void on_pid_up_limit_integral_value_tab_2_editingFinished() { ran(__func__); }
    void on_pid_down_limit_integral_value_tab_2_editingFinished() { ran(__func__); }
    void on_pid_filter_value_tab_2_editingFinished() { ran(__func__); }
    void on_pid_input_source_combox_tab_2_currentIndexChanged(const QString &) { ran(__func__); }
    void on_output_source_combox_tab_2_currentIndexChanged(const QString &) { ran(__func__); }
    void on_pid_sample_interval_value_combox_tab_2_currentIndexChanged(int) { ran(__func__); }
    void on_pid_output_switch_button_tab_2_clicked() { ran(__func__); }

    // The zoom buttons of the four charts, named from channel and side as objects_data builds
    // them.
    void on_vertical_button_channel_1_input_clicked() { ran(__func__); }
    void on_auto_button_channel_1_input_clicked() { ran(__func__); }
    void on_vertical_button_channel_1_output_clicked() { ran(__func__); }
    void on_auto_button_channel_1_output_clicked() { ran(__func__); }
    void on_vertical_button_channel_2_input_clicked() { ran(__func__); }
    void on_auto_button_channel_2_input_clicked() { ran(__func__); }
    void on_vertical_button_channel_2_output_clicked() { ran(__func__); }
    void on_auto_button_channel_2_output_clicked() { ran(__func__); }

    // The tool bar's two page buttons and the sample page's rate field and save button. With the
    // four blocks of 14 and the 8 chart buttons, these give the 68 slots that
    // slots_connected_by_name_data expects.
    void on_pid_configure_button_clicked() { ran(__func__); }
    void on_pid_sample_button_clicked() { ran(__func__); }
    void on_sample_rate_value_editingFinished() { ran(__func__); }
    void on_save_file_button_clicked() { ran(__func__); }
};

// One complete form: the recorder widget receives the generated children and the by-name
// connections. Tests that click, type, resize or switch pages make their own instance, so the
// shared one stays as built.
struct built_form
{
    // Declared before ui, so it is constructed first and destroyed last; ui holds only pointers to
    // children that window owns.
    slot_recorder window;
    Ui_new_pid_control_window ui;
    // What set_up_form returns while it wires the form; building_runs_no_slot requires this list
    // to be empty and prints it line by line when it is not.
    QStringList by_name_warnings;

    // set_up_form gets both ui and window, so the recorder's slots already exist when the by-name
    // connections are made.
    built_form() { by_name_warnings = set_up_form(ui, window); }

    // T defaults to QWidget, which the geometry, size and focus checks use; callers that need a
    // QLineEdit, QComboBox, QToolButton, QPushButton or bare QObject name the type.
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        // The search starts at the window, the root of every object in the form, so one name
        // reaches a widget on either page or in the tool panel.
        return required_child<T>(&window, name);
    }
};

// The frame of the form: the channel pages' diagram containers, canvases, separators and
// charts, the tool bar and its panel, with the layouts the names reach.
const form_object frame_objects[] = {
    {"gridLayout", "QGridLayout", "new_pid_control_window"},
    {"pid_tab_widget", "QTabWidget", "new_pid_control_window"},
    {"pid_channel_1", "QWidget", "pid_tab_widget"},
    {"gridLayout_7", "QGridLayout", "pid_channel_1"},
    {"pid_process_widget", "QWidget", "pid_channel_1"},
    {"gridLayout_2", "QGridLayout", "pid_process_widget"},
    {"pid_process_top_widget", "QWidget", "pid_process_widget"},
    {"pid_separate_channel_1", "QWidget", "pid_channel_1"},
    {"chart_pid_channel_1_input", "kelvara_chart", "pid_channel_1"},
    {"pid_separate_2", "QWidget", "pid_channel_1"},
    {"chart_pid_channel_1_output", "kelvara_chart", "pid_channel_1"},
    {"pid_separate", "QWidget", "pid_channel_1"},
    {"pid_channel_2", "QWidget", "pid_tab_widget"},
    {"gridLayout_11", "QGridLayout", "pid_channel_2"},
    {"pid_process_widget_2", "QWidget", "pid_channel_2"},
    {"gridLayout_9", "QGridLayout", "pid_process_widget_2"},
    {"top_widget_2", "QWidget", "pid_process_widget_2"},
    {"pid_separate_channel_2", "QWidget", "pid_channel_2"},
    {"chart_pid_channel_2_input", "kelvara_chart", "pid_channel_2"},
    {"pid_separate_4", "QWidget", "pid_channel_2"},
    {"chart_pid_channel_2_output", "kelvara_chart", "pid_channel_2"},
    {"pid_separate_5", "QWidget", "pid_channel_2"},
    {"gridLayout_4", "QGridLayout", "chart_pid_channel_1_input"},
    {"gridLayout_6", "QGridLayout", "chart_pid_channel_1_output"},
    {"gridLayout_8", "QGridLayout", "chart_pid_channel_2_input"},
    {"gridLayout_10", "QGridLayout", "chart_pid_channel_2_output"},
    // the tool bar, its tool panel and the sample page
    {"pid_toolbar_widget", "QWidget", "new_pid_control_window"},
    {"gridLayout_5", "QGridLayout", "pid_toolbar_widget"},
    {"widget", "QWidget", "pid_toolbar_widget"},
    {"pid_configure_button", "QPushButton", "pid_toolbar_widget"},
    {"pid_sample_button", "QPushButton", "pid_toolbar_widget"},
    {"pid_tool_widget_outside", "QWidget", "pid_toolbar_widget"},
    {"gridLayout_3", "QGridLayout", "pid_tool_widget_outside"},
    {"pid_separate_widget", "QWidget", "pid_tool_widget_outside"},
    {"pid_tool_widget", "QTabWidget", "pid_tool_widget_outside"},
    {"pid_lockin_configure_tab", "QWidget", "pid_tool_widget"},
    {"gridLayout_12", "QGridLayout", "pid_lockin_configure_tab"},
    {"tabwidget", "QTabWidget", "pid_lockin_configure_tab"},
    {"pid_tab_channel_1", "QWidget", "tabwidget"},
    {"pid_tab_channel_2", "QWidget", "tabwidget"},
    {"sample_tab", "QWidget", "pid_tool_widget"},
    {"sineout_segarator_tab_5", "QLabel", "sample_tab"},
    {"sineout_segarator_label_tab_5", "QLabel", "sample_tab"},
    {"sineout_segarator_line_tab_5", "QFrame", "sample_tab"},
    {"sample_rate_label", "QLabel", "sample_tab"},
    {"sample_rate_value", "QLineEdit", "sample_tab"},
    {"path_label", "QLabel", "sample_tab"},
    {"save_path_textEdit", "QTextEdit", "sample_tab"},
    {"save_file_button", "QPushButton", "sample_tab"},
};

// The configuration page of channel 1, misspellings as they stand; channel 2 appends "_2".
const form_object configuration_objects[] = {
    {"pid_input_segarator_sign", "QLabel", "pid_tab_channel_1"},
    {"pid_input_segarator_label", "QLabel", "pid_tab_channel_1"},
    {"pid_input_segarator_line", "QFrame", "pid_tab_channel_1"},
    {"pid_input_surce_label", "QLabel", "pid_tab_channel_1"},
    {"pid_input_source_combox_tab", "QComboBox", "pid_tab_channel_1"},
    {"reference_source_label", "QLabel", "pid_tab_channel_1"},
    {"set_point_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"pid_output_segarator_sign", "QLabel", "pid_tab_channel_1"},
    {"pid_output_segarator_label", "QLabel", "pid_tab_channel_1"},
    {"pid_output_segarator_line", "QFrame", "pid_tab_channel_1"},
    {"up_limit_tab", "QLabel", "pid_tab_channel_1"},
    {"up_limit_range_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"down_limit_range_Tab", "QLabel", "pid_tab_channel_1"},
    {"down_limit_range_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"pid_center_label_tab", "QLabel", "pid_tab_channel_1"},
    {"pid_center_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"output_Select_label", "QLabel", "pid_tab_channel_1"},
    {"output_source_combox_tab", "QComboBox", "pid_tab_channel_1"},
    {"pid_setting_segarator_sign", "QLabel", "pid_tab_channel_1"},
    {"pid_setting_segarator_label", "QLabel", "pid_tab_channel_1"},
    {"pid_setting_segarator_line", "QFrame", "pid_tab_channel_1"},
    {"p_label_tab", "QLabel", "pid_tab_channel_1"},
    {"p_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"i_label_Tab", "QLabel", "pid_tab_channel_1"},
    {"i_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"d_label_tab", "QLabel", "pid_tab_channel_1"},
    {"d_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"pid_up_limit_integral_label_tab", "QLabel", "pid_tab_channel_1"},
    {"pid_up_limit_integral_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"pid_down_limit_integral_label_tab", "QLabel", "pid_tab_channel_1"},
    {"pid_down_limit_integral_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"pid_differential_filter_label_tab", "QLabel", "pid_tab_channel_1"},
    {"pid_filter_value_tab", "QLineEdit", "pid_tab_channel_1"},
    {"pid_sample_interval_label_tab", "QLabel", "pid_tab_channel_1"},
    {"pid_sample_interval_value_combox_tab", "QComboBox", "pid_tab_channel_1"},
    {"pid_output_switch_label_tab", "QLabel", "pid_tab_channel_1"},
    {"pid_output_switch_button_tab", "QPushButton", "pid_tab_channel_1"},
};

// The channel-2 name of a configuration widget: channel 1's with "_2", but for one lower-case "tab".
QString channel_2_name(const QString &name)
{
    // Example: "p_value_tab" becomes "p_value_tab_2", and "down_limit_range_Tab" becomes
    // "down_limit_range_tab_2", not "down_limit_range_Tab_2". Any other name simply gains "_2".
    return name == QLatin1String("down_limit_range_Tab") ? QStringLiteral("down_limit_range_tab_2") : name + "_2";
}

// Item i of every sampling-rate box stands for 4 MHz / 2^i.
const QStringList sampling_rates = {
    "4 MHz",    "2 MHz",    "1 MHz",     "500 KHz",   "250 KHz",   "125 KHz",   "62.5 KHz",  "31.25 KHz",
    "15.63 KHz", "7.81 KHz", "3.91 KHz",  "1.95 KHz",  "976.56 Hz", "488.28 Hz", "244.14 Hz", "122.07 Hz",
    "61.04 Hz", "30.52 Hz", "15.26 Hz",  "7.629 Hz",  "3.815 Hz",  "1.907 Hz",  "0.954 Hz",  "0.477 Hz",
    "0.238 Hz", "0.119 Hz", "0.0596 Hz", "0.0298 Hz", "0.0149 Hz", "0.0075 Hz", "0.0037 Hz", "0.0019 Hz"};

// The two sample-interval boxes on the canvases and the two on the configuration pages;
// combo_boxes_data gives each of them the whole sampling_rates list, item 0 current and 19 visible
// rows.
const char *const rate_boxes[] = {"pid_sample_interval_value_combox", "pid_sample_interval_value_combox_2",
                                  "pid_sample_interval_value_combox_tab", "pid_sample_interval_value_combox_tab_2"};

// The widgets of the diagram that the window reaches, by their page-1 and page-2 names: page 2
// does not simply append "_2".
struct diagram_widget
{
    // Name on channel 1's canvas, pid_process_top_widget.
    const char *page_1;
    // Name on channel 2's canvas, top_widget_2. It often ends in "_2" but sometimes in "_3" or
    // another number, as with pid_range_limit_button_3 and pid_range_limit_button_4.
    const char *page_2;
    // Class name, passed as the cls column of objects_data.
    const char *cls;
};

// 38 pairs; objects_data adds one row for each name, with the canvas of its page as the container.
const diagram_widget diagram_widgets[] = {
    {"pid_input_source_label", "pid_input_source_label_2", "QLabel"},
    {"pid_input_source_combox", "pid_input_source_combox_2", "QComboBox"},
    {"input_value", "input_value_2", "QLabel"},
    {"pid_range_limit_button_3", "pid_range_limit_button_4", "QToolButton"},
    {"pid_sample_interval_value_label", "pid_sample_interval_value_label_2", "QLabel"},
    {"pid_sample_interval_value_combox", "pid_sample_interval_value_combox_2", "QComboBox"},
    {"input_sigma_button", "input_sigma_button_2", "QToolButton"},
    {"set_point_value_label", "set_point_value_label_3", "QLabel"},
    {"set_point_value", "set_point_value_2", "QLineEdit"},
    {"p_value_label", "p_value_label_2", "QLabel"},
    {"p_value", "p_value_2", "QLineEdit"},
    {"i_value_label", "i_value_label_2", "QLabel"},
    {"i_value", "i_value_2", "QLineEdit"},
    {"d_value_label", "d_value_label_2", "QLabel"},
    {"d_value", "d_value_2", "QLineEdit"},
    {"pid_up_limit_integral_label", "pid_up_limit_integral_label_2", "QLabel"},
    {"pid_up_limit_integral_value", "pid_up_limit_integral_value_2", "QLineEdit"},
    {"pid_integral_limit_button", "pid_integral_limit_button_2", "QToolButton"},
    {"pid_down_limit_integral_label", "pid_down_limit_integral_label_2", "QLabel"},
    {"pid_down_limit_integral_value", "pid_down_limit_integral_value_2", "QLineEdit"},
    {"pid_filter_button", "pid_filter_button_2", "QToolButton"},
    {"pid_filter_label", "pid_filter_label_3", "QLabel"},
    {"pid_filter_value", "pid_filter_value_2", "QLineEdit"},
    {"pid_sigma_button", "pid_sigma_button_2", "QToolButton"},
    {"pid_offset_label", "pid_offset_label_2", "QLabel"},
    {"pid_center_value", "pid_center_value_2", "QLineEdit"},
    {"center_sigma_button", "center_sigma_button_2", "QToolButton"},
    {"up_limit_range_label", "up_limit_range_label_3", "QLabel"},
    {"up_limit_range_value", "up_limit_range_value_2", "QLineEdit"},
    {"pid_range_limit_button", "pid_range_limit_button_2", "QToolButton"},
    {"down_limit_range_label", "down_limit_range_label_3", "QLabel"},
    {"down_limit_range_value", "down_limit_range_value_2", "QLineEdit"},
    {"pid_output_switch_button", "pid_output_switch_button_2", "QToolButton"},
    {"output_source_label_1", "output_source_label_2", "QLabel"},
    {"output_source_combox", "output_source_combox_2", "QComboBox"},
    {"output_value", "output_value_2", "QLabel"},
    {"dut_widget", "dut_widget_2", "QWidget"},
    {"pid_out_switch_Line", "pid_out_switch_Line_2", "QLabel"},
};

// Index 0 is page 1's canvas and index 1 page 2's, so the tests index this array by the tab index
// of pid_tab_widget.
const char *const canvases[] = {"pid_process_top_widget", "top_widget_2"};

// Corners of the diagram's bends and the masks that cut each into a quarter ring, per page.
const char *const corner_masks[][2][2] = {
    {{"channel_button_road_7", "arc_line_mask_2"}, {"channel_button_road_10", "arc_line_mask_10"}},
    {{"channel_button_road_8", "arc_line_mask_3"}, {"channel_button_road_9", "arc_line_mask_9"}},
    {{"pid_line_8", "arc_line_mask_4"}, {"pid_line_18", "arc_line_mask_7"}},
    {{"pid_line_11", "arc_line_mask_5"}, {"pid_line_13", "arc_line_mask_11"}},
    {{"channel_button_road_13", "arc_line_mask_17"}, {"channel_button_road_14", "arc_line_mask_18"}},
    {{"dut_line_3", "arc_line_mask_6"}, {"dut_line_7", "arc_line_mask_8"}},
};

// The symbols of each page; all but the offset junction are disabled.
struct symbol_button
{
    // Object name, also the data tag of its symbols row.
    const char *name;
    // Resource path of the picture expected in both the Normal and the Disabled mode.
    const char *picture;
    // Expected iconSize, one of the two shared sizes below.
    QSize icon_size;
    // Expected isEnabled; it is true only for the two center_sigma_button entries.
    bool enabled;
};

// Size of the square symbols: the sample-rate, limit and filter pictures.
const QSize square_icon(65, 55);
// Size of the round Sigma pictures.
const QSize round_icon(60, 54);
// Fourteen rows, one per page for each of the seven symbols. The output switch is not among them;
// output_switches checks it, since it has no icon.
const symbol_button symbol_buttons[] = {
    {"pid_range_limit_button_3", ":/pid/Icon/pid/pid_sample_rate.png", square_icon, false},
    {"pid_range_limit_button_4", ":/pid/Icon/pid/pid_sample_rate.png", square_icon, false},
    {"input_sigma_button", ":/pid/Icon/pid/Sigma.png", round_icon, false},
    {"input_sigma_button_2", ":/pid/Icon/pid/Sigma.png", round_icon, false},
    {"pid_integral_limit_button", ":/pid/Icon/pid/Limit.png", square_icon, false},
    {"pid_integral_limit_button_2", ":/pid/Icon/pid/Limit.png", square_icon, false},
    {"pid_filter_button", ":/LockIn/Icon/LockIn/Filter.png", square_icon, false},
    {"pid_filter_button_2", ":/LockIn/Icon/LockIn/Filter.png", square_icon, false},
    {"pid_sigma_button", ":/pid/Icon/pid/Sigma.png", round_icon, false},
    {"pid_sigma_button_2", ":/pid/Icon/pid/Sigma.png", round_icon, false},
    {"center_sigma_button", ":/pid/Icon/pid/Sigma.png", round_icon, true},
    {"center_sigma_button_2", ":/pid/Icon/pid/Sigma.png", round_icon, true},
    {"pid_range_limit_button", ":/pid/Icon/pid/Limit.png", square_icon, false},
    {"pid_range_limit_button_2", ":/pid/Icon/pid/Limit.png", square_icon, false},
};

// The drawing's own pieces: empty labels, lines and the dashed path.
bool is_drawing_piece(const QWidget *widget)
{
    // A QLabel counts by its text alone, whatever its name: an empty one is drawing and one with
    // text is a field.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().isEmpty();
    // The exact metaObject comparison admits only plain QFrame lines, not QFrame subclasses such
    // as scroll areas. Any other widget counts as drawing only when its name starts with
    // dut_line_, whatever its class.
    return widget->metaObject() == &QFrame::staticMetaObject
           || widget->objectName().startsWith(QLatin1String("dut_line_"));
}

} // namespace

// QTest calls initTestCase before every other slot, so form exists when the read-only tests run;
// tests that change the form build a built_form of their own.
class tst_instrument_pid_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void objects_data();
    void objects();
    void canvas_pieces();
    void window_and_pages();
    void geometry_data();
    void geometry();
    void size_limits_data();
    void size_limits();
    void frame_follows_the_window_data();
    void frame_follows_the_window();
    void tool_bar_and_panel();
    void button_icons_data();
    void button_icons();

    void symbols_data();
    void symbols();
    void output_switches();
    void focus_by_click_only();
    void click_beside_a_field_ends_its_editing_data();
    void click_beside_a_field_ends_its_editing();
    void stacking();
    void texts_data();
    void texts();
    void save_path_document();
    void panel_fields_and_fonts();
    void combo_boxes_data();
    void combo_boxes();

    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();

    void screenshots();
    void texts_fit();

private:
    std::unique_ptr<built_form> form; // built once, only read by the tests that do not change it
};

void tst_instrument_pid_form::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
    // Built only after both resource sets are registered, so the ':/' pictures that the form and
    // the checks below refer to can resolve.
    form = std::make_unique<built_form>();
}

// Each row's tag is the object name, and its columns are the class name and the container's name.
// Configuration rows come in pairs, the second under pid_tab_channel_2, and diagram rows come once
// per canvas.
void tst_instrument_pid_form::objects_data()
{
    add_form_object_rows(frame_objects);
    for (const form_object &o : configuration_objects) {
        QTest::newRow(o.name) << QString(o.cls) << QString(o.container);
        QTest::newRow(qPrintable(channel_2_name(o.name))) << QString(o.cls) << QString("pid_tab_channel_2");
    }
    for (const diagram_widget &w : diagram_widgets) {
        QTest::newRow(w.page_1) << QString(w.cls) << QString(canvases[0]);
        QTest::newRow(w.page_2) << QString(w.cls) << QString(canvases[1]);
    }
    // The DUT captions lie inside the DUT boxes, not directly on the canvas; page 2's caption is
    // dut_label_3.
    QTest::newRow("dut_label") << "QLabel" << "dut_widget";
    QTest::newRow("dut_label_3") << "QLabel" << "dut_widget_2";
    // Four charts, each with a tips widget holding its overload label and a zoom widget holding
    // its two buttons: 4 x 5 = 20 rows.
    for (const char *channel : {"channel_1", "channel_2"}) {
        for (const char *side : {"input", "output"}) {
            const QString chart = QStringLiteral("chart_pid_%1_%2").arg(channel, side);
            const QString suffix = QStringLiteral("%1_%2").arg(channel, side);
            // The tips widget of an output chart is named without "in".
            const QString tips = (QString(side) == "input" ? "tips_in_widget_" : "tips_widget_") + suffix;
            // Example: channel_1 and input give tips_in_widget_channel_1_input and
            // zoom_widget_channel_1_input, while channel_2 and output give
            // tips_widget_channel_2_output.
            const QString zoom = "zoom_widget_" + suffix;
            QTest::newRow(qPrintable(tips)) << "QWidget" << chart;
            QTest::newRow(qPrintable("chart_range_ovld_state_label_" + suffix)) << "QLabel" << tips;
            QTest::newRow(qPrintable(zoom)) << "QWidget" << chart;
            QTest::newRow(qPrintable("vertical_button_" + suffix)) << "QPushButton" << zoom;
            QTest::newRow(qPrintable("auto_button_" + suffix)) << "QPushButton" << zoom;
        }
    }
}

void tst_instrument_pid_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // The data tag is the object's name, so each row checks exactly one object.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

// Each canvas holds its 37 working widgets (the "DUT" caption lies inside its box) and the 41
// pieces of the drawing, nothing more.
void tst_instrument_pid_form::canvas_pieces()
{
    // The counts are the same for both canvases, so one pair of expected maps serves both pages.
    for (const char *canvas : canvases) {
        QMap<QString, int> fields;
        QMap<QString, int> drawing;
        // Direct children only: the captions inside the DUT boxes and anything else nested in a
        // child are not counted, so moving a widget into a container changes these counts.
        for (const QWidget *w : form->find(canvas)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            ++(is_drawing_piece(w) ? drawing : fields)[QString::fromLatin1(w->metaObject()->className())];
        // 15 + 10 + 3 + 8 + 1 = 37 fields.
        const QMap<QString, int> expected_fields = {
            {"QLabel", 15}, {"QLineEdit", 10}, {"QComboBox", 3}, {"QToolButton", 8}, {"QWidget", 1}};
        // 27 + 10 + 4 = 41 drawing pieces.
        const QMap<QString, int> expected_drawing = {{"QLabel", 27}, {"QFrame", 10}, {"QWidget", 4}};
        // The QMap comparison fails on any extra class or any differing count, so a widget added
        // to either canvas must be counted here.
        QCOMPARE(fields, expected_fields);
        QCOMPARE(drawing, expected_drawing);
    }
}

void tst_instrument_pid_form::window_and_pages()
{
    const QWidget &window = form->window;
    QCOMPARE(window.objectName(), QString("new_pid_control_window"));
    // The designed size, which frame_follows_the_window also takes as its starting size.
    QCOMPARE(window.size(), QSize(1350, 730));
    QCOMPARE(window.windowTitle(), QString("Form"));
    QCOMPARE(window.styleSheet(), QString("font-family:\"Microsoft New Tai Lue\";"));

    const QTabWidget *pages = form->ui.pid_tab_widget;
    // The main grid holds the channel pages in column 0 and the tool bar to their right in column
    // 1.
    QCOMPARE(form->ui.gridLayout->itemAtPosition(0, 0)->widget(), pages);
    QCOMPARE(form->ui.gridLayout->itemAtPosition(0, 1)->widget(), form->ui.pid_toolbar_widget);
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->widget(0), form->ui.pid_channel_1);
    QCOMPARE(pages->widget(1), form->ui.pid_channel_2);
    QCOMPARE(pages->tabText(0), QString("PID 1"));
    QCOMPARE(pages->tabText(1), QString("PID 2"));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(pages->font().bold());

    // Top to bottom on each page: diagram, drag bar, input chart, rule, output chart, rule.
    const QList<QList<QWidget *>> columns = {
        {form->ui.pid_process_widget, form->ui.pid_separate_channel_1, form->ui.chart_pid_channel_1_input,
         form->ui.pid_separate_2, form->ui.chart_pid_channel_1_output, form->ui.pid_separate},
        {form->ui.pid_process_widget_2, form->ui.pid_separate_channel_2, form->ui.chart_pid_channel_2_input,
         form->ui.pid_separate_4, form->ui.chart_pid_channel_2_output, form->ui.pid_separate_5}};
    const QList<QGridLayout *> layouts = {form->ui.gridLayout_7, form->ui.gridLayout_11};
    for (int page = 0; page < 2; ++page) {
        // Six rows in one column, and the column lists above must match each layout cell by cell.
        QCOMPARE(layouts[page]->rowCount(), 6);
        QCOMPARE(layouts[page]->columnCount(), 1);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(layouts[page]->itemAtPosition(row, 0)->widget(), columns[page][row]);
        // Row 1 of each page, the drag bar, shows the vertical resize cursor and takes the focus
        // by Tab only.
        QCOMPARE(columns[page][1]->cursor().shape(), Qt::SizeVerCursor);
        QCOMPARE(columns[page][1]->focusPolicy(), Qt::TabFocus);
    }
    // The canvas sits between the two spacers: in column 2 on page 1, column 1 on page 2.
    QCOMPARE(form->ui.gridLayout_2->itemAtPosition(0, 2)->widget(), form->ui.pid_process_top_widget);
    // Page 1 has nothing in column 1, which is why its canvas sits one column further right than
    // page 2's.
    QVERIFY(!form->ui.gridLayout_2->itemAtPosition(0, 1));
    QVERIFY(form->ui.gridLayout_2->itemAtPosition(0, 3)->spacerItem());
    QCOMPARE(form->ui.gridLayout_9->itemAtPosition(0, 1)->widget(), form->ui.top_widget_2);
    QVERIFY(form->ui.gridLayout_9->itemAtPosition(0, 2)->spacerItem());
}

void tst_instrument_pid_form::geometry_data()
{
    // Each row is tagged with an object name; the rectangle is in its parent's coordinates.
    QTest::addColumn<QRect>("geometry");

    // These rectangles hold on both pages, so each is added with suffix "" and "_2".
    for (const char *suffix : {"", "_2"}) {
        QTest::newRow(qPrintable(QString("set_point_value") + suffix)) << QRect(237, 25, 80, 20);
        QTest::newRow(qPrintable(QString("pid_output_switch_button") + suffix)) << QRect(905, 90, 40, 40);
        QTest::newRow(qPrintable(QString("output_source_combox") + suffix)) << QRect(995, 108, 80, 25);
        QTest::newRow(qPrintable(QString("dut_widget") + suffix)) << QRect(560, 320, 120, 40);
    }
    // Where page 2 differs.
    QTest::newRow("rect_line_8") << QRect(375, 33, 20, 5);
    // Page 2's bars sit 3 pixels left of page 1's, with the same size; rect_line_9 and
    // rect_line_11 differ the same way.
    QTest::newRow("rect_line_10") << QRect(372, 33, 20, 5);
    QTest::newRow("rect_line_9") << QRect(375, 238, 30, 5);
    QTest::newRow("rect_line_11") << QRect(372, 238, 30, 5);
    QTest::newRow("pid_input_line") << QRect(305, 118, 50, 5);
    // Page 2's input line starts one pixel further right than page 1's.
    QTest::newRow("pid_input_line_2") << QRect(306, 118, 50, 5);
    // Overlays of the charts.
    QTest::newRow("chart_range_ovld_state_label_channel_2_output") << QRect(0, 10, 100, 16);
    // Positions inside the chart's tips or zoom widget: the vertical button at x 105, the auto
    // button at x 155, both 35 pixels square.
    QTest::newRow("vertical_button_channel_1_output") << QRect(105, 0, 35, 35);
    QTest::newRow("auto_button_channel_2_input") << QRect(155, 0, 35, 35);
}

void tst_instrument_pid_form::geometry()
{
    QFETCH(QRect, geometry);
    // geometry() is relative to the parent, the container that objects_data names.
    QCOMPARE(form->find(QTest::currentDataTag())->geometry(), geometry);
}

void tst_instrument_pid_form::size_limits_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // QWIDGETSIZE_MAX is Qt's unlimited size, so "open" marks a side with no maximum.
    const int open = QWIDGETSIZE_MAX;
    // Each canvas has its height fixed at 370 and may widen from 1080.
    for (const char *canvas : canvases)
        QTest::newRow(canvas) << QSize(1080, 370) << QSize(open, 370);
    for (const char *page : {"channel_1", "channel_2"}) {
        // The drag bars pid_separate_channel_1 and pid_separate_channel_2 are fixed at 4 pixels
        // high.
        QTest::newRow(qPrintable(QString("pid_separate_") + page)) << QSize(1110, 4) << QSize(open, 4);
        QTest::newRow(qPrintable(QString("chart_pid_%1_input").arg(page))) << QSize(1110, 60) << QSize(open, open);
        QTest::newRow(qPrintable(QString("chart_pid_%1_output").arg(page))) << QSize(1110, 60) << QSize(open, open);
        // Only the input zoom widgets are listed, fixed at 200 x 35.
        QTest::newRow(qPrintable(QString("zoom_widget_%1_input").arg(page))) << QSize(200, 35) << QSize(200, 35);
    }
    // The rules under the charts are fixed at 2 pixels high.
    for (const char *rule : {"pid_separate_2", "pid_separate", "pid_separate_4", "pid_separate_5"})
        QTest::newRow(rule) << QSize(1110, 2) << QSize(open, 2);
    QTest::newRow("pid_process_widget") << QSize(1100, 363) << QSize(open, open);
    QTest::newRow("tips_widget_channel_2_output") << QSize(105, 35) << QSize(105, 35);
    // The tool bar's width is fixed at 240, and its height starts at 730 with no maximum.
    QTest::newRow("pid_toolbar_widget") << QSize(240, 730) << QSize(240, open);
    // "widget" is the tool bar's top line, fixed at 242 x 1.
    QTest::newRow("widget") << QSize(242, 1) << QSize(242, 1);
    QTest::newRow("pid_configure_button") << QSize(0, 26) << QSize(open, open);
    QTest::newRow("pid_sample_button") << QSize(0, 26) << QSize(open, open);
    QTest::newRow("pid_separate_widget") << QSize(20, 0) << QSize(20, open);
    QTest::newRow("pid_tool_widget") << QSize(190, 0) << QSize(open, open);
    // Page 2's enable button may grow from 71 to 100 pixels wide at a fixed height of 25.
    QTest::newRow("pid_output_switch_button_tab_2") << QSize(71, 25) << QSize(100, 25);
    QTest::newRow("save_file_button") << QSize(200, 25) << QSize(200, 25);
}

void tst_instrument_pid_form::size_limits()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    // The data tag is passed as the object name.
    check_size_limits(form->window, QTest::currentDataTag(), minimum, maximum);
}

void tst_instrument_pid_form::frame_follows_the_window_data()
{
    // The resize rows are derived from the designed size of 1350 x 730.
    add_resize_rows(QSize(1350, 730));
}

// The window never shrinks below 1350 x 730; the tool bar keeps its 240 pixels down the right
// edge; the canvas keeps its height of 370 and at least its width of 1080, centred between the
// spacers as the window widens.
void tst_instrument_pid_form::frame_follows_the_window()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    // A form of its own, because resizing would change the shared form's geometry for the tests
    // that read it.
    built_form built;
    check_resize(built.window, QSize(1350, 730), requested, expected);
    // The tool bar's x. For an expected width of 1500 it is 1260, and the tab widget then fills
    // the 1260 pixels to its left; both take the full height.
    const int left = expected.width() - 240;
    QCOMPARE(built.ui.pid_toolbar_widget->geometry(), QRect(left, 0, 240, expected.height()));
    QCOMPARE(built.ui.pid_tab_widget->geometry(), QRect(0, 0, left, expected.height()));
    // The separator keeps its 20 pixels and the configure button its 26 at any window size.
    QCOMPARE(built.ui.pid_separate_widget->width(), 20);
    QCOMPARE(built.ui.pid_configure_button->height(), 26);
    for (int page = 0; page < 2; ++page) {
        // Only the current page of a QTabWidget is shown and laid out, so each page is made
        // current before its canvas is measured.
        built.ui.pid_tab_widget->setCurrentIndex(page);
        // Layout requests are posted events; sending them now lays out the newly shown page
        // without running the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget *canvas = built.find(canvases[page]);
        const QWidget *container = canvas->parentWidget();
        QCOMPARE(canvas->height(), 370);
        QVERIFY(canvas->width() >= 1080);
        const int left = canvas->x();
        // QRect::right() is x + width - 1, hence the extra 1. Example: a canvas at x 15, 1080
        // wide, in a 1110-wide container has right() 1094 and a right gap of 1110 - 1094 - 1 = 15.
        const int right = container->width() - canvas->geometry().right() - 1;
        // One pixel of difference is allowed, because an odd amount of spare width cannot be split
        // evenly.
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(QString("%1 left, %2 right").arg(left).arg(right)));
    }
}

// The tool bar: the white top line, the two page buttons side by side, the panel under them; the
// panel's pages carry no titles, the configuration pages "PID 1" and "PID 2"; every tab widget
// starts on its first page.
void tst_instrument_pid_form::tool_bar_and_panel()
{
    const Ui_new_pid_control_window &ui = form->ui;
    // Gives a cell as a QRect with the column as x, the row as y and the spans as width and
    // height, so QRect(0, 0, 2, 1) is row 0 across two columns.
    const auto cell = [](const QGridLayout *grid, const QWidget *widget) {
        int row, column, rows, columns;
        // indexOf takes a non-const pointer, hence the const_cast; the widget is only looked up,
        // not changed.
        grid->getItemPosition(grid->indexOf(const_cast<QWidget *>(widget)), &row, &column, &rows, &columns);
        return QRect(column, row, columns, rows);
    };
    // The top line spans both columns of row 0, the two buttons share row 1, and the panel spans
    // row 2.
    QCOMPARE(cell(ui.gridLayout_5, ui.widget), QRect(0, 0, 2, 1));
    QCOMPARE(cell(ui.gridLayout_5, ui.pid_configure_button), QRect(0, 1, 1, 1));
    QCOMPARE(cell(ui.gridLayout_5, ui.pid_sample_button), QRect(1, 1, 1, 1));
    QCOMPARE(cell(ui.gridLayout_5, ui.pid_tool_widget_outside), QRect(0, 2, 2, 1));
    // Only a 2-pixel left margin separates the tool bar's contents from the pages.
    QCOMPARE(ui.gridLayout_5->contentsMargins(), QMargins(2, 0, 0, 0));
    // Inside the panel, the 20-pixel separator takes column 0 and the tab widget column 1.
    QCOMPARE(cell(ui.gridLayout_3, ui.pid_separate_widget), QRect(0, 0, 1, 1));
    QCOMPARE(cell(ui.gridLayout_3, ui.pid_tool_widget), QRect(1, 0, 1, 1));
    QCOMPARE(ui.pid_toolbar_widget->focusPolicy(), Qt::ClickFocus);
    QVERIFY(!ui.pid_toolbar_widget->hasMouseTracking());

    const QTabWidget *panel = ui.pid_tool_widget;
    QCOMPARE(panel->count(), 2);
    QCOMPARE(panel->widget(0), ui.pid_lockin_configure_tab);
    QCOMPARE(panel->widget(1), ui.sample_tab);
    // The panel's pages have no titles; the tool bar's two buttons are the visible way to the
    // pages.
    QCOMPARE(panel->tabText(0), QString());
    QCOMPARE(panel->tabText(1), QString());
    QCOMPARE(panel->currentIndex(), 0);
    // With two pages, auto-hide would not hide the bar anyway; this checks the property itself.
    QVERIFY(!panel->tabBarAutoHide());
    QCOMPARE(panel->focusPolicy(), Qt::ClickFocus);

    const QTabWidget *channels = ui.tabwidget;
    QCOMPARE(channels->count(), 2);
    QCOMPARE(channels->widget(0), ui.pid_tab_channel_1);
    QCOMPARE(channels->widget(1), ui.pid_tab_channel_2);
    QCOMPARE(channels->tabText(0), QString("PID 1"));
    QCOMPARE(channels->tabText(1), QString("PID 2"));
    QCOMPARE(channels->currentIndex(), 0);
    QVERIFY(channels->font().bold());
}

void tst_instrument_pid_form::button_icons_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("active"); // for the Active and Selected modes; empty: none
    QTest::addColumn<QSize>("icon_size");

    // The page buttons show their Off picture normally and their On picture when active or
    // selected.
    QTest::newRow("pid_configure_button") << ":/Icon/Icon/Set_off.png" << ":/Icon/Icon/Set_on.png" << QSize(13, 13);
    QTest::newRow("pid_sample_button") << ":/Icon/Icon/Measure_Off.png" << ":/Icon/Icon/Measure_On.png"
                                       << QSize(11, 11);
    const QString chart = ":/Chart/Icon/Chart_Icon/";
    for (const char *channel : {"channel_1", "channel_2"}) {
        for (const char *side : {"input", "output"}) {
            const QString suffix = QStringLiteral("%1_%2").arg(channel, side);
            // The chart buttons have only a normal picture, so their active path is empty; all
            // four charts use 35 x 35.
            QTest::newRow(qPrintable("vertical_button_" + suffix)) << chart + "vertical_Zoom_On.png" << QString()
                                                                    << QSize(35, 35);
            QTest::newRow(qPrintable("auto_button_" + suffix)) << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
        }
    }
}

void tst_instrument_pid_form::button_icons()
{
    QFETCH(QString, normal);
    QFETCH(QString, active);
    QFETCH(QSize, icon_size);
    // Every row names a QPushButton, so find is asked for that type.
    check_button_icon(form->find<QPushButton>(QTest::currentDataTag()), normal, active, icon_size);
}

void tst_instrument_pid_form::symbols_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("icon_size");
    QTest::addColumn<bool>("enabled");
    // One row for each table entry, tagged with the button's name.
    for (const symbol_button &s : symbol_buttons)
        QTest::newRow(s.name) << QString(s.picture) << s.icon_size << s.enabled;
}

// A symbol shows its picture in the normal and the disabled mode alike, so a disabled one looks
// active; none takes the keyboard focus or shows a text.
void tst_instrument_pid_form::symbols()
{
    QFETCH(QString, picture);
    QFETCH(QSize, icon_size);
    QFETCH(bool, enabled);

    // Each tag names a QToolButton on one of the canvases.
    const auto *button = form->find<QToolButton>(QTest::currentDataTag());
    QCOMPARE(button->isEnabled(), enabled);
    QVERIFY(!button->isCheckable());
    QCOMPARE(button->iconSize(), icon_size);
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    const QIcon icon = button->icon();
    QVERIFY2(icon_shows(icon, QIcon::Normal, QIcon::Off, picture), qPrintable(picture));
    QVERIFY2(icon_shows(icon, QIcon::Disabled, QIcon::Off, picture), qPrintable(picture));
    // QIcon derives a greyed pixmap for the Disabled mode when it has none of its own, so equal
    // images show that the disabled symbol is drawn unchanged.
    const QImage unchanged = icon.pixmap(icon_size, QIcon::Normal).toImage();
    QCOMPARE(icon.pixmap(icon_size, QIcon::Disabled).toImage(), unchanged);
}

// The output switch shows the switched-off picture of its style sheet, without an icon.
void tst_instrument_pid_form::output_switches()
{
    for (const char *name : {"pid_output_switch_button", "pid_output_switch_button_2"}) {
        const auto *button = form->find<QToolButton>(name);
        // A null icon: the picture comes only from the style sheet's image property.
        QVERIFY(button->icon().isNull());
        QVERIFY(button->isEnabled());
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // The icon size is set even though the button has no icon.
        QCOMPARE(button->iconSize(), QSize(65, 70));
        const QString picture = ":/LockIn/Icon/LockIn/Switch_PID_OFF.png";
        // The sheet is checked by substring, so its other rules may change, but this exact "image:
        // url(...);" text must stay.
        QVERIFY(button->styleSheet().contains("image: url(" + picture + ");"));
        // Loading the picture shows that the path in the sheet names a resource that actually
        // loads.
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
    }
}

// Fields, canvases and charts take the focus on a click only: the Tab key does not walk the
// diagram.
void tst_instrument_pid_form::focus_by_click_only()
{
    // findChildren searches recursively, so any line edit nested in a canvas child counts too.
    // With 10 fields per canvas the total is 20, as in canvas_pieces.
    int fields = 0;
    for (const char *canvas : canvases) {
        for (const QLineEdit *edit : form->find(canvas)->findChildren<QLineEdit *>()) {
            QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
            // The fields take free text: there is no validator and no read-only mode.
            QVERIFY(!edit->validator());
            QVERIFY(!edit->isReadOnly());
            ++fields;
        }
        // The canvas and its container also take the focus on a click, which is how a click beside
        // a field can take the focus away from it.
        QCOMPARE(form->find(canvas)->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(form->find(canvas)->parentWidget()->focusPolicy(), Qt::ClickFocus);
    }
    QCOMPARE(fields, 20);
    // Every chart of the window on both pages; mouse tracking lets them receive moves with no
    // button pressed.
    for (const kelvara_chart *chart : form->window.findChildren<kelvara_chart *>()) {
        QCOMPARE(chart->focusPolicy(), Qt::ClickFocus);
        QVERIFY(chart->hasMouseTracking());
    }
}

void tst_instrument_pid_form::click_beside_a_field_ends_its_editing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QPoint>("beside"); // a free point of the canvas

    // Canvas-local points; the test itself checks that each point hits no child.
    QTest::newRow("set point") << 0 << "set_point_value" << QPoint(150, 30);
    QTest::newRow("D on page 2") << 1 << "d_value_2" << QPoint(300, 250);
}

// A click on the canvas beside the field being edited takes the focus and so finishes the entry.
void tst_instrument_pid_form::click_beside_a_field_ends_its_editing()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QPoint, beside);

    // A form of its own, because typing changes the field's text and focus.
    built_form built;
    // Selects the field's page before working on its canvas.
    built.ui.pid_tab_widget->setCurrentIndex(page);
    QWidget *canvas = built.find(canvases[page]);
    // The click must land on the canvas itself; a child under the point would receive it instead.
    QVERIFY(!direct_child_at(canvas, beside));
    // Typing edits the field with the focus in it; no slot may run yet, since the entry is not
    // finished.
    type_with_focus(&built.window, built.find<QLineEdit>(field), "2");
    QVERIFY(built.window.calls.isEmpty());
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, beside);
    // QTRY_VERIFY retries while it processes events, since the focus change may arrive later.
    QTRY_VERIFY(canvas->hasFocus());
    // Exactly one call, the field's own editingFinished slot.
    QCOMPARE(built.window.calls, QStringList{"on_" + field + "_editingFinished"});
}

// Each mask lies over the corner it cuts, and the fields, lists and symbols over the lines and
// bars that run into them; only page 2's offset bar lies over its junction.
void tst_instrument_pid_form::stacking()
{
    // For each pair, on both pages, the mask must rank above the corner it cuts.
    for (const auto &pair : corner_masks) {
        for (const auto &page : pair)
            QVERIFY2(stacking_rank(form->find(page[1])) > stacking_rank(form->find(page[0])), page[1]);
    }
    // The offset junction's bar lies under center_sigma_button on page 1 but over
    // center_sigma_button_2 on page 2, so the overlap loop below skips self_road_10.
    QVERIFY(stacking_rank(form->find("self_road_8")) < stacking_rank(form->find("center_sigma_button")));
    QVERIFY(stacking_rank(form->find("self_road_10")) > stacking_rank(form->find("center_sigma_button_2")));

    int overlaps = 0;
    for (const char *canvas : canvases) {
        const QList<QWidget *> children = form->find(canvas)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget *control : children) {
            // Only fields, lists and tool buttons are compared; labels with text and other widgets
            // are left out.
            if (!qobject_cast<const QLineEdit *>(control) && !qobject_cast<const QComboBox *>(control)
                && !qobject_cast<const QToolButton *>(control))
                continue;
            for (const QWidget *piece : children) {
                // Skips anything that is not drawing, does not intersect the control, or is page
                // 2's offset bar.
                if (!is_drawing_piece(piece) || !piece->geometry().intersects(control->geometry())
                    || piece->objectName() == "self_road_10")
                    continue;
                ++overlaps;
                // A failure names both the control and the piece lying over it.
                QVERIFY2(stacking_rank(control) > stacking_rank(piece),
                         qPrintable(control->objectName() + " under " + piece->objectName()));
            }
        }
    }
    // The minimum count shows that overlaps were found at all; if nothing intersected, every check
    // in the loop would be skipped.
    QVERIFY(overlaps > 20);
}

void tst_instrument_pid_form::texts_data()
{
    // Each row is tagged with an object name; its text column is the text expected.
    QTest::addColumn<QString>("text");

    // Each entry gives one row per page with the same text; an empty text means the object must
    // show none.
    const struct
    {
        const char *page_1;
        const char *page_2;
        const char *text;
    } texts[] = {
        {"set_point_value", "set_point_value_2", "1.000 V"},
        {"p_value", "p_value_2", "100.000 m"},
        {"i_value", "i_value_2", "10.000 m"},
        {"d_value", "d_value_2", "0.000 n"},
        {"pid_up_limit_integral_value", "pid_up_limit_integral_value_2", "0.000 n"},
        {"pid_down_limit_integral_value", "pid_down_limit_integral_value_2", "0.000 n"},
        {"pid_filter_value", "pid_filter_value_2", "0.000 n"},
        {"pid_center_value", "pid_center_value_2", "0.000 n"},
        {"up_limit_range_value", "up_limit_range_value_2", "1.000 V"},
        {"down_limit_range_value", "down_limit_range_value_2", "1.000 mV"},
        {"input_value", "input_value_2", "0.000 V"},
        {"output_value", "output_value_2", "0.000 V"},
        {"dut_label", "dut_label_3", "DUT"},
        {"set_point_value_label", "set_point_value_label_3", "Set Point Value"},
        {"pid_down_limit_integral_label", "pid_down_limit_integral_label_2", "Down Limit"},
        {"down_limit_range_label", "down_limit_range_label_3", "Down Limit"},
        {"output_source_label_1", "output_source_label_2", "Output Source"},
        {"chart_range_ovld_state_label_channel_1_input", "chart_range_ovld_state_label_channel_2_input",
         "Range Overload"},
        {"chart_range_ovld_state_label_channel_1_output", "chart_range_ovld_state_label_channel_2_output",
         "Range Overload"},
        {"pid_input_line_5", "pid_input_line_6", ""},
        {"pid_range_limit_button_3", "pid_range_limit_button_4", ""},
        {"vertical_button_channel_1_input", "vertical_button_channel_2_input", ""},
    };
    for (const auto &t : texts) {
        // Both names get the same expected text.
        QTest::newRow(t.page_1) << QString::fromUtf8(t.text);
        QTest::newRow(t.page_2) << QString::fromUtf8(t.text);
    }

    // The tool side; a configuration page words its limits apart from a channel page.
    const struct
    {
        const char *name;
        const char *text;
    } tool_texts[] = {
        {"pid_configure_button", "Configure"},
        {"pid_sample_button", ""},
        {"reference_source_label", "Set Point Value"},
        {"set_point_value_tab_2", "1.000 V"},
        {"down_limit_range_Tab", "Dn Limit"},
        {"down_limit_range_tab_2", "Dn Limit"},
        {"down_limit_range_value_tab", "1.000 mV"},
        {"pid_up_limit_integral_label_tab", "Integral Up Limit"},
        {"pid_down_limit_integral_label_tab_2", "Integral Down Limit"},
        {"p_value_tab", "100.000 m"},
        {"pid_output_switch_label_tab", "PID Enable"},
        {"pid_output_switch_button_tab", "ENABLE"},
        {"pid_output_switch_button_tab_2", "ENABLE"},
        {"pid_setting_segarator_sign_2", ""},
        {"sample_rate_label", "Sample Rate(S):"},
        {"sample_rate_value", "0.100"},
        {"path_label", "Save Path\uFF1A"}, // a full-width colon
        {"save_file_button", "Save Data"},
    };
    // The tool-side rows name one object each.
    for (const auto &t : tool_texts)
        QTest::newRow(t.name) << QString::fromUtf8(t.text);
}

void tst_instrument_pid_form::texts()
{
    QFETCH(QString, text);
    // Found as a QObject, because the rows mix labels, fields and buttons.
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

// The record path starts as one empty rich-text paragraph in the form's family at 12 pixels; the
// box sets no font of its own.
void tst_instrument_pid_form::save_path_document()
{
    const QTextEdit *box = form->ui.save_path_textEdit;
    QVERIFY(box->toPlainText().isEmpty());
    // WA_SetFont is set only when a font was set on the widget itself, so the box keeps the font
    // it inherits.
    QVERIFY(!box->testAttribute(Qt::WA_SetFont));
    // The document's HTML must hold this exact style text, with the family, the 12-pixel size,
    // weight 400 and normal style.
    QVERIFY(box->toHtml().contains(
        "font-family:'Microsoft New Tai Lue'; font-size:12px; font-weight:400; font-style:normal;"));
    // One block: the single empty paragraph.
    QCOMPARE(box->document()->blockCount(), 1);
}

// The panel's fields are free text aligned right; its labels, fields, lists and buttons take the
// form's family alone, its dots, lines and the path box no font.
void tst_instrument_pid_form::panel_fields_and_fonts()
{
    // 21 = the 10 fields on each configuration page plus sample_rate_value.
    int fields = 0;
    for (const QLineEdit *edit : form->ui.pid_tool_widget->findChildren<QLineEdit *>()) {
        QCOMPARE(edit->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        QVERIFY(!edit->validator());
        QVERIFY(!edit->isReadOnly());
        ++fields;
    }
    QCOMPARE(fields, 21);
    for (const QWidget *w : form->ui.pid_tool_widget->findChildren<QWidget *>()) {
        // Skips objects that is_form_object rejects and those whose parent has no object name.
        if (!is_form_object(w) || w->parentWidget()->objectName().isEmpty())
            continue;
        // The dots are the segarator_sign labels and sineout_segarator_tab_5.
        const bool dot = w->objectName().contains(QLatin1String("segarator_sign"))
                         || w->objectName() == QLatin1String("sineout_segarator_tab_5");
        // Every label, field, list or button that is not a dot must set its own font; every other
        // widget must not.
        const bool plain_font = !dot && (qobject_cast<const QLabel *>(w) || qobject_cast<const QLineEdit *>(w)
                                         || qobject_cast<const QComboBox *>(w) || qobject_cast<const QPushButton *>(w));
        // Tab widgets pass either way; any other mismatch fails with the widget's name.
        QVERIFY2(w->testAttribute(Qt::WA_SetFont) == plain_font || qobject_cast<const QTabWidget *>(w),
                 qPrintable(w->objectName()));
        if (plain_font) {
            // A widget with its own font takes the family, and not bold.
            QCOMPARE(w->font().family(), QString("Microsoft New Tai Lue"));
            QVERIFY(!w->font().bold());
        }
    }
}

void tst_instrument_pid_form::combo_boxes_data()
{
    // add_combo_box_columns supplies the items, maximum and initial columns that combo_boxes
    // fetches.
    add_combo_box_columns();
    QTest::addColumn<int>("visible");
    for (const char *box : rate_boxes)
        QTest::newRow(box) << sampling_rates << no_maximum << 0 << 19;
    for (const char *box : {"pid_input_source_combox", "pid_input_source_combox_2", "output_source_combox",
                            "output_source_combox_2", "pid_input_source_combox_tab", "pid_input_source_combox_tab_2",
                            "output_source_combox_tab", "output_source_combox_tab_2"})
        QTest::newRow(box) << QStringList() << no_maximum << -1 << 10;
}

// The sampling-rate boxes hold their 32 items on item 0; the source boxes stay empty, with no
// current item, for the window to fill.
void tst_instrument_pid_form::combo_boxes()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    QFETCH(int, visible);
    // Each tag names one of the twelve boxes.
    const auto *box = form->find<QComboBox>(QTest::currentDataTag());
    check_combo_box(box, items, maximum, initial);
    QCOMPARE(box->maxVisibleItems(), visible);
}

// The start items are chosen before the slots are bound: building the form runs none, and every
// slot of the stand-in finds its widget and signal.
void tst_instrument_pid_form::building_runs_no_slot()
{
    // A form of its own, so that the recorded calls are those of building it alone.
    built_form built;
    // The warnings joined one per line become the failure message.
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    // A start item chosen after the connections would have run a currentIndexChanged slot and
    // would show up here.
    QVERIFY(built.window.calls.isEmpty());
}

void tst_instrument_pid_form::slots_connected_by_name_data()
{
    // 68 rows: four blocks of 14 for the two canvases and the two configuration pages, 8 for the
    // chart buttons and 4 on the tool side; a slot added to the recorder changes this count.
    QCOMPARE(add_by_name_slot_rows(slot_recorder::staticMetaObject), 68);
}

// The operator's action on each widget runs its slot and no other.
void tst_instrument_pid_form::slots_connected_by_name()
{
    QFETCH(QString, widget);
    // A fresh form for each row, so the calls start empty.
    built_form built;
    // The row's widget emits the signal that its slot is bound to.
    send_by_name_signal(built.find<QObject>(widget));
    // Only the slot named by the tag may have run, and only once.
    QCOMPARE(built.window.calls, QStringList{QString::fromLatin1(QTest::currentDataTag())});
}

// Both pages as the console shows them, to compare by eye with the diagram's description.
void tst_instrument_pid_form::screenshots()
{
    // look stays alive for the whole test, so every screenshot is taken while it exists.
    const console_look look;
    built_form built;
    built.window.show();
    // The window must be exposed before it can be grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    save_screenshot(built.window, "instrument_pid_form_page_1.png");
    // Page 2 is made current, and its layout requests are flushed, so it is laid out before the
    // capture.
    built.ui.pid_tab_widget->setCurrentIndex(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    save_screenshot(built.window, "instrument_pid_form_page_2.png");
    // Channel 2's configuration tab and then the panel's sample page are selected; only the tool
    // bar is grabbed for this picture.
    built.ui.tabwidget->setCurrentIndex(1);
    built.ui.pid_tool_widget->setCurrentIndex(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    save_screenshot(*built.ui.pid_toolbar_widget, "instrument_pid_form_sample_page.png");
}

// With the console's fonts every text of the bare form fits: both channel pages and every page
// of the tool panel.
void tst_instrument_pid_form::texts_fit()
{
    const console_look look;
    // A fresh, shown form with none of the other tests' changes.
    built_form bare;
    bare.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare.window));
    // Checks the console's font before any text is measured.
    check_design_font_in_use(bare.window);
    // Each channel page is made current and laid out before its texts are checked.
    for (int page = 0; page < 2; ++page) {
        bare.ui.pid_tab_widget->setCurrentIndex(page);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        check_texts_fit(bare.window);
    }
}

// QTEST_MAIN supplies main, which creates the application object the widgets need and then runs
// the test slots.
QTEST_MAIN(tst_instrument_pid_form)
#include "tst_instrument_pid_form.moc"
