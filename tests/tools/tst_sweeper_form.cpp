// The sweeper's form: the objects its window reaches by name (the misspelt ones included), the
// places that carry meaning, the item lists with their first entries, and the by-name wiring,
// which runs no slot while the form is built.
//
// The screenshot goes to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_sweeper_window.h"
#include "sweeper_window_form.h"

#include "form_checks.h"
#include "kelvara_chart.h"
#include "text_fit_check.h"
#include "tools_resources.h"

#include <QListView>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: one slot per by-name connection of the form.
class slot_recorder : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // Each slot logs its own function name, so a test can tell which by-name connection fired.
    void on_sweeper_start_value_edit_editingFinished() { ran(__func__); }
    void on_sweeper_stop_value_edit_editingFinished() { ran(__func__); }
    void on_sweeper_step_value_edit_editingFinished() { ran(__func__); }
    void on_sweeper_step_time_value_edit_editingFinished() { ran(__func__); }
    void on_sweeper_step_percent_value_edit_editingFinished() { ran(__func__); }
    void on_sweeper_step_type_combox_currentIndexChanged(int) { ran(__func__); }
    // Takes the text-carrying overload of currentIndexChanged, so it is bound to that signal and
    // not the int one.
    void on_sweeper_parameters_combox_currentIndexChanged(QString) { ran(__func__); }
    void on_sweeper_chart_vertical_button_clicked() { ran(__func__); }
    void on_sweeper_chart_horizontal_button_clicked() { ran(__func__); }
    void on_sweeper_chart_auto_button_clicked() { ran(__func__); }
    void on_sweeper_chart_2_vertical_button_clicked() { ran(__func__); }
    void on_sweeper_chart_2_horizontal_button_clicked() { ran(__func__); }
    void on_sweeper_chart_2_auto_button_clicked() { ran(__func__); }
    void on_sweeper_chart_display_class_currentIndexChanged(QString) { ran(__func__); }
    void on_sweeper_chart_2_display_class_currentIndexChanged(QString) { ran(__func__); }
    void on_sweeper_save_tool_button_clicked() { ran(__func__); }
    void on_sweeper_configure_tool_button_clicked() { ran(__func__); }
    void on_sample_save_file_button_clicked() { ran(__func__); }
    void on_pxie_time_constant_value_editingFinished() { ran(__func__); }
    void on_high_freuqncy_filter_combox_currentIndexChanged(int) { ran(__func__); }
    void on_low_freuqncy_filter_combox_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_bw_mode_combox_currentIndexChanged(int) { ran(__func__); }
    void on_high_freuqncy_time_constant_combox_currentIndexChanged(int) { ran(__func__); }
    void on_low_freuqncy_time_constant_combox_currentIndexChanged(int) { ran(__func__); }
    void on_history_clear_all_button_clicked() { ran(__func__); }
    void on_history_clear_button_clicked() { ran(__func__); }
    // Takes the index that QListView's clicked signal carries.
    void on_history_list_clicked(QModelIndex) { ran(__func__); }
    void on_dual_chart_button_clicked() { ran(__func__); }
    void on_coordinate_mode_combox_currentIndexChanged(int) { ran(__func__); }
    void on_sweeper_singal_button_clicked() { ran(__func__); }
    void on_sweeper_loop_button_clicked() { ran(__func__); }
    void on_sweeper_stop_button_clicked() { ran(__func__); }
};

using built_form = form_on_window<Ui_sweeper_window, slot_recorder>;

// The objects the window reaches by name, with their class and the named widget holding them.
const form_object form_objects[] = {
    {"sweeper_chart", "kelvara_chart", "sweeper_window"},
    {"sweeper_separate_channel", "QWidget", "sweeper_window"},
    {"sweeper_chart_2", "kelvara_chart", "sweeper_window"},
    {"sweeper_tool_bar_widget", "QWidget", "sweeper_window"},
    // The first chart's overlay.
    {"sweeper_chart_tips_widget", "QWidget", "sweeper_chart"},
    {"sweeper_chart_tips_text", "QLabel", "sweeper_chart_tips_widget"},
    {"sweeper_chart_tool_widget", "QWidget", "sweeper_chart"},
    {"sweeper_chart_vertical_button", "QPushButton", "sweeper_chart_tool_widget"},
    {"sweeper_chart_horizontal_button", "QPushButton", "sweeper_chart_tool_widget"},
    {"sweeper_chart_auto_button", "QPushButton", "sweeper_chart_tool_widget"},
    {"Zoom_Widget_4", "QWidget", "sweeper_chart"},
    {"sweeper_chart_display_class", "QComboBox", "Zoom_Widget_4"},
    {"sweeper_chart_1_intput_value_label", "QLabel", "Zoom_Widget_4"},
    {"sweeper_chart_1_intput_value", "QLabel", "Zoom_Widget_4"},
    {"sweeper_chart_1_intput_state_label", "QLabel", "Zoom_Widget_4"},
    {"sweeper_chart_1_intput_overload_label", "QLabel", "Zoom_Widget_4"},
    {"sweeper_chart_1_intput_none_label", "QLabel", "Zoom_Widget_4"},
    // The second chart's overlay.
    {"sweeper_chart_2_tips_widget", "QWidget", "sweeper_chart_2"},
    {"sweeper_chart_2_tips_text", "QLabel", "sweeper_chart_2_tips_widget"},
    {"sweeper_chart_2_tool_widget", "QWidget", "sweeper_chart_2"},
    {"sweeper_chart_2_vertical_button", "QPushButton", "sweeper_chart_2_tool_widget"},
    {"sweeper_chart_2_horizontal_button", "QPushButton", "sweeper_chart_2_tool_widget"},
    {"sweeper_chart_2_auto_button", "QPushButton", "sweeper_chart_2_tool_widget"},
    {"Zoom_Widget_5", "QWidget", "sweeper_chart_2"},
    {"sweeper_chart_2_display_class", "QComboBox", "Zoom_Widget_5"},
    {"sweeper_chart_2_intput_value_label", "QLabel", "Zoom_Widget_5"},
    {"sweeper_chart_2_intput_value", "QLabel", "Zoom_Widget_5"},
    {"sweeper_chart_2_intput_state_label", "QLabel", "Zoom_Widget_5"},
    {"sweeper_chart_2_intput_overload_label", "QLabel", "Zoom_Widget_5"},
    {"sweeper_chart_2_intput_none_label", "QLabel", "Zoom_Widget_5"},
    // The tool area.
    {"widget_2", "QWidget", "sweeper_tool_bar_widget"},
    {"sweeper_configure_tool_button", "QPushButton", "sweeper_tool_bar_widget"},
    {"sweeper_save_tool_button", "QPushButton", "sweeper_tool_bar_widget"},
    {"sweeper_tool_bar_widget_outside", "QWidget", "sweeper_tool_bar_widget"},
    {"sweeper_tool_bar_separate", "QWidget", "sweeper_tool_bar_widget_outside"},
    {"sweeper_tool_widget", "QTabWidget", "sweeper_tool_bar_widget_outside"},
    {"sweeper_configure_parameters_tab", "QWidget", "sweeper_tool_widget"},
    {"sweeper_sample_tab", "QWidget", "sweeper_tool_widget"},
    // The configuration page.
    {"sweeper_configure_sign", "QLabel", "sweeper_configure_parameters_tab"},
    {"sweeper_configure_sign_line", "QFrame", "sweeper_configure_parameters_tab"},
    {"sweeper_singal_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"sweeper_loop_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"sweeper_stop_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"sweeper_parameters_label", "QLabel", "sweeper_configure_parameters_tab"},
    {"sweeper_parameters_combox", "QComboBox", "sweeper_configure_parameters_tab"},
    {"sweeper_step_type_combox", "QComboBox", "sweeper_configure_parameters_tab"},
    {"sweeper_start_value_edit", "QLineEdit", "sweeper_configure_parameters_tab"},
    {"sweeper_start_unit_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"sweeper_stop_value_edit", "QLineEdit", "sweeper_configure_parameters_tab"},
    {"sweeper_stop_unit_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"sweeper_step_value_edit", "QLineEdit", "sweeper_configure_parameters_tab"},
    {"sweeper_step_unit_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"sweeper_step_percent_value_edit", "QLineEdit", "sweeper_configure_parameters_tab"},
    {"sweeper_step_percent_unit_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"sweeper_step_time_value_edit", "QLineEdit", "sweeper_configure_parameters_tab"},
    {"sweeper_step_time_unit_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"bw_model_abel", "QLabel", "sweeper_configure_parameters_tab"},
    {"bw_mode_combox", "QComboBox", "sweeper_configure_parameters_tab"},
    {"Filter_Segarator_Sign", "QLabel", "sweeper_configure_parameters_tab"},
    {"Filter_Segarator_label", "QLabel", "sweeper_configure_parameters_tab"},
    {"Filter_Segarator_line", "QFrame", "sweeper_configure_parameters_tab"},
    {"high_freuqncy_time_constant_widget", "QWidget", "sweeper_configure_parameters_tab"},
    {"high_freuqncy_time_constant_combox", "QComboBox", "high_freuqncy_time_constant_widget"},
    {"low_freuqncy_time_constant_widget", "QWidget", "sweeper_configure_parameters_tab"},
    {"low_freuqncy_time_constant_combox", "QComboBox", "low_freuqncy_time_constant_widget"},
    {"pxie_time_constant_widget", "QWidget", "sweeper_configure_parameters_tab"},
    {"pxie_time_constant_value", "QLineEdit", "pxie_time_constant_widget"},
    {"pxie_time_constant_unit", "QPushButton", "pxie_time_constant_widget"},
    {"high_freuqncy_filter_widget", "QWidget", "sweeper_configure_parameters_tab"},
    {"high_freuqncy_filter_combox", "QComboBox", "high_freuqncy_filter_widget"},
    {"low_freuqncy_filter_widget", "QWidget", "sweeper_configure_parameters_tab"},
    {"low_freuqncy_filter_combox", "QComboBox", "low_freuqncy_filter_widget"},
    {"Sync_Combox_Tab", "QComboBox", "sweeper_configure_parameters_tab"},
    {"Chart_Segarator_Sign", "QLabel", "sweeper_configure_parameters_tab"},
    {"dual_chart_button", "QPushButton", "sweeper_configure_parameters_tab"},
    {"coordinate_mode_abel", "QLabel", "sweeper_configure_parameters_tab"},
    {"coordinate_mode_combox", "QComboBox", "sweeper_configure_parameters_tab"},
    // The sample page.
    {"sample_segarator_tab", "QLabel", "sweeper_sample_tab"},
    {"sample_line_tab", "QFrame", "sweeper_sample_tab"},
    {"sample_path_label_2", "QLabel", "sweeper_sample_tab"},
    {"history_list", "QListView", "sweeper_sample_tab"},
    {"history_clear_all_button", "QPushButton", "sweeper_sample_tab"},
    {"history_clear_button", "QPushButton", "sweeper_sample_tab"},
    {"sample_path_label", "QLabel", "sweeper_sample_tab"},
    {"sweeper_save_mode_combox", "QComboBox", "sweeper_sample_tab"},
    {"sample_save_path_edit", "QTextEdit", "sweeper_sample_tab"},
    {"sample_save_file_button", "QPushButton", "sweeper_sample_tab"},
};

// The by-name slots, each with the widget that must send its signal.
const struct
{
    // Object name of the widget whose signal must reach the slot; it is also the data row's tag.
    const char *widget;
    const char *slot;
} slot_senders[] = {
    {"sweeper_singal_button", "on_sweeper_singal_button_clicked"},
    {"sweeper_loop_button", "on_sweeper_loop_button_clicked"},
    {"sweeper_stop_button", "on_sweeper_stop_button_clicked"},
    {"sweeper_parameters_combox", "on_sweeper_parameters_combox_currentIndexChanged"},
    {"sweeper_step_type_combox", "on_sweeper_step_type_combox_currentIndexChanged"},
    {"sweeper_start_value_edit", "on_sweeper_start_value_edit_editingFinished"},
    {"sweeper_stop_value_edit", "on_sweeper_stop_value_edit_editingFinished"},
    {"sweeper_step_value_edit", "on_sweeper_step_value_edit_editingFinished"},
    {"sweeper_step_percent_value_edit", "on_sweeper_step_percent_value_edit_editingFinished"},
    {"sweeper_step_time_value_edit", "on_sweeper_step_time_value_edit_editingFinished"},
    {"pxie_time_constant_value", "on_pxie_time_constant_value_editingFinished"},
    {"high_freuqncy_time_constant_combox", "on_high_freuqncy_time_constant_combox_currentIndexChanged"},
    {"low_freuqncy_time_constant_combox", "on_low_freuqncy_time_constant_combox_currentIndexChanged"},
    {"high_freuqncy_filter_combox", "on_high_freuqncy_filter_combox_currentIndexChanged"},
    {"low_freuqncy_filter_combox", "on_low_freuqncy_filter_combox_currentIndexChanged"},
    {"Sync_Combox_Tab", "on_Sync_Combox_Tab_currentIndexChanged"},
    {"bw_mode_combox", "on_bw_mode_combox_currentIndexChanged"},
    {"sweeper_chart_vertical_button", "on_sweeper_chart_vertical_button_clicked"},
    {"sweeper_chart_horizontal_button", "on_sweeper_chart_horizontal_button_clicked"},
    {"sweeper_chart_auto_button", "on_sweeper_chart_auto_button_clicked"},
    {"sweeper_chart_2_vertical_button", "on_sweeper_chart_2_vertical_button_clicked"},
    {"sweeper_chart_2_horizontal_button", "on_sweeper_chart_2_horizontal_button_clicked"},
    {"sweeper_chart_2_auto_button", "on_sweeper_chart_2_auto_button_clicked"},
    {"sweeper_chart_display_class", "on_sweeper_chart_display_class_currentIndexChanged"},
    {"sweeper_chart_2_display_class", "on_sweeper_chart_2_display_class_currentIndexChanged"},
    {"coordinate_mode_combox", "on_coordinate_mode_combox_currentIndexChanged"},
    {"dual_chart_button", "on_dual_chart_button_clicked"},
    {"sweeper_configure_tool_button", "on_sweeper_configure_tool_button_clicked"},
    {"sweeper_save_tool_button", "on_sweeper_save_tool_button_clicked"},
    {"history_list", "on_history_list_clicked"},
    {"history_clear_all_button", "on_history_clear_all_button_clicked"},
    {"history_clear_button", "on_history_clear_button_clicked"},
    {"sample_save_file_button", "on_sample_save_file_button_clicked"},
};

} // namespace

// Checks the generated form alone, with slot_recorder in place of the real window.
class tst_sweeper_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void objects_data();
    void objects();
    void window_and_pages();
    void places_data();
    void places();
    void combo_boxes_data();
    void combo_boxes();
    void overlay_texts();
    void everything_starts_visible();

    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();

    void texts_fit();

private:
    std::unique_ptr<built_form> form;
};

// One shared form serves the read-only checks. Tests that need a fresh build, or their own call
// log, build their own.
void tst_sweeper_form::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
    form = std::make_unique<built_form>();
}

void tst_sweeper_form::objects_data()
{
    add_form_object_rows(form_objects);
}

void tst_sweeper_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // The data tag is the object name to look up.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

// The tool bar's width is fixed at 240 by equal minimum and maximum, and its minimum height
// matches the window's 730. The label text is checked as the form spells it, and both page tabs
// have empty text.
void tst_sweeper_form::window_and_pages()
{
    const Ui_sweeper_window &ui = form->ui;
    QCOMPARE(form->window.objectName(), QString("sweeper_window"));
    QCOMPARE(form->window.size(), QSize(1350, 730));
    QCOMPARE(form->window.windowTitle(), QString("Form"));
    QCOMPARE(ui.sweeper_tool_widget->count(), 2);
    QCOMPARE(ui.sweeper_tool_widget->currentWidget(), ui.sweeper_configure_parameters_tab);
    QCOMPARE(ui.sweeper_tool_widget->tabText(0), QString());
    QCOMPARE(ui.sweeper_tool_widget->tabText(1), QString());
    QCOMPARE(ui.sweeper_tool_bar_widget->minimumSize(), QSize(240, 730));
    QCOMPARE(ui.sweeper_tool_bar_widget->maximumWidth(), 240);
    QCOMPARE(ui.sweeper_separate_channel->minimumHeight(), 4);
    QCOMPARE(ui.sweeper_separate_channel->maximumHeight(), 4);
    QCOMPARE(ui.sweeper_parameters_label->text(), QString("Sweep Paremeters"));
    QCOMPARE(ui.sweeper_configure_tool_button->text(), QString("Configure"));
    QCOMPARE(ui.sweeper_save_tool_button->text(), QString());
}

// Geometry is relative to each widget's parent. Widgets that share a rectangle are alternatives:
// the step value and percent edits, the three time-constant groups at (0, 355), the two filter
// groups at (0, 390), and the overload and None labels of each chart.
void tst_sweeper_form::places_data()
{
    QTest::addColumn<QRect>("rectangle");
    QTest::newRow("sweeper_singal_button") << QRect(0, 40, 60, 25);
    QTest::newRow("sweeper_loop_button") << QRect(70, 40, 60, 25);
    QTest::newRow("sweeper_stop_button") << QRect(140, 40, 60, 25);
    // The pairs and groups that share one place: the window shows one of each.
    QTest::newRow("sweeper_step_value_edit") << QRect(90, 215, 61, 25);
    QTest::newRow("sweeper_step_percent_value_edit") << QRect(90, 215, 61, 25);
    QTest::newRow("sweeper_step_unit_button") << QRect(150, 215, 50, 25);
    QTest::newRow("sweeper_step_percent_unit_button") << QRect(150, 215, 50, 25);
    QTest::newRow("high_freuqncy_time_constant_widget") << QRect(0, 355, 200, 25);
    QTest::newRow("low_freuqncy_time_constant_widget") << QRect(0, 355, 200, 25);
    QTest::newRow("pxie_time_constant_widget") << QRect(0, 355, 200, 25);
    QTest::newRow("high_freuqncy_filter_widget") << QRect(0, 390, 200, 25);
    QTest::newRow("low_freuqncy_filter_widget") << QRect(0, 390, 200, 25);
    QTest::newRow("sweeper_chart_1_intput_overload_label") << QRect(85, 70, 61, 25);
    QTest::newRow("sweeper_chart_1_intput_none_label") << QRect(85, 70, 61, 25);
    QTest::newRow("sweeper_chart_2_intput_overload_label") << QRect(85, 70, 61, 25);
    QTest::newRow("sweeper_chart_2_intput_none_label") << QRect(85, 70, 61, 25);
    QTest::newRow("history_list") << QRect(0, 65, 200, 200);
    QTest::newRow("sample_save_path_edit") << QRect(0, 335, 200, 101);
    QTest::newRow("sample_save_file_button") << QRect(0, 440, 200, 25);
}

void tst_sweeper_form::places()
{
    QFETCH(QRect, rectangle);
    QCOMPARE(required_child<QWidget>(&form->window, QTest::currentDataTag())->geometry(), rectangle);
}

// Items, maximum count and initial index. The high list has 38 entries, starting at index 25
// ("1s"), and the low list 18, starting at "10us". The low filter offers only the first four
// slopes, up to 24 dB/oct. Bandwidth starts on Manual (index 1).
void tst_sweeper_form::combo_boxes_data()
{
    add_combo_box_columns();
    const QStringList slopes{"6 dB/oct",  "12 dB/oct", "18 dB/oct", "24 dB/oct",
                             "30 dB/oct", "36 dB/oct", "42 dB/oct", "48 dB/oct"};
    QTest::newRow("sweeper_step_type_combox") << QStringList{"Linear", "Log"} << no_maximum << 0;
    QTest::newRow("bw_mode_combox") << QStringList{"Auto", "Manual"} << no_maximum << 1;
    QTest::newRow("high_freuqncy_time_constant_combox")
        << QStringList{"30ns",  "60ns",  "125ns", "250ns", "500ns", "1us",   "2us",   "4us",   "8us",   "16us",
                       "32us",  "65us",  "125us", "250us", "500us", "1ms",   "2ms",   "4ms",   "8ms",   "16ms",
                       "32ms",  "65ms",  "125ms", "250ms", "500ms", "1s",    "2s",    "4s",    "8s",    "17s",
                       "35s",   "70s",   "140s",  "275s",  "550s",  "1100s", "2200s", "4400s"}
        << 38 << 25;
    QTest::newRow("low_freuqncy_time_constant_combox")
        << QStringList{"10us", "30us", "100us", "300us", "1ms", "3ms",  "10ms", "30ms",  "100ms",
                       "300ms", "1s",  "3s",    "10s",   "30s", "100s", "300s", "1000s", "3000s"}
        << 18 << 0;
    QTest::newRow("high_freuqncy_filter_combox") << slopes << no_maximum << 0;
    QTest::newRow("low_freuqncy_filter_combox") << QStringList(slopes.mid(0, 4)) << no_maximum << 0;
    QTest::newRow("Sync_Combox_Tab") << QStringList{"OFF", "ON"} << no_maximum << 0;
    QTest::newRow("coordinate_mode_combox") << QStringList{"Linear", "Log"} << no_maximum << 0;
    QTest::newRow("sweeper_save_mode_combox") << QStringList{"Select Option", "Select All"} << no_maximum << 0;
    // Filled by the window from the name tables.
    QTest::newRow("sweeper_parameters_combox") << QStringList{} << no_maximum << -1;
    QTest::newRow("sweeper_chart_display_class") << QStringList{} << no_maximum << -1;
    QTest::newRow("sweeper_chart_2_display_class") << QStringList{} << no_maximum << -1;
}

// The handlers work with the indexes, so the order and the first entries carry meaning.
void tst_sweeper_form::combo_boxes()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    check_combo_box(required_child<QComboBox>(&form->window, QTest::currentDataTag()), items, maximum, initial);
}

// The read-outs over the charts, with the full-width colons the form writes.
void tst_sweeper_form::overlay_texts()
{
    // The first chart's read-outs are named with "sweeper_chart_1" even though the chart itself is
    // "sweeper_chart".
    for (const char *chart : {"sweeper_chart_1", "sweeper_chart_2"}) {
        const QString prefix = QString::fromLatin1(chart);
        check_text(form->window.findChild<QLabel *>(prefix + "_intput_value_label"), QString::fromUtf8("Value："));
        check_text(form->window.findChild<QLabel *>(prefix + "_intput_value"), "100.000 mV");
        check_text(form->window.findChild<QLabel *>(prefix + "_intput_state_label"),
                   QString::fromUtf8("Input State："));
        check_text(form->window.findChild<QLabel *>(prefix + "_intput_overload_label"), "Overload");
        check_text(form->window.findChild<QLabel *>(prefix + "_intput_none_label"), "None");
    }
    check_text(form->ui.sweeper_chart_tips_text, "Range Overload");
    check_text(form->ui.sweeper_chart_2_tips_text, "Range Overload");
    check_text(form->ui.sample_path_label, QString::fromUtf8("Save Path："));
    // The history label uses an ASCII colon, unlike the full-width ones above.
    check_text(form->ui.sample_path_label_2, "History:");
}

// The form hides nothing: only the page not shown is hidden until the window picks per model.
void tst_sweeper_form::everything_starts_visible()
{
    // Every widget that is_form_object accepts must be shown, except the sample page.
    for (QWidget *widget : form->window.findChildren<QWidget *>()) {
        if (is_form_object(widget) && widget != form->ui.sweeper_sample_tab)
            QVERIFY2(!widget->isHidden(), qPrintable(widget->objectName()));
    }
}

// The current entries are set before the slots are bound: building the form runs none, and
// every slot finds its widget and signal.
void tst_sweeper_form::building_runs_no_slot()
{
    // A fresh form, so its warnings and calls come from this build alone.
    built_form built;
    // Any by-name slot without a matching widget and signal would show up here as a warning.
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    QVERIFY(built.window.calls.isEmpty());
}

void tst_sweeper_form::slots_connected_by_name_data()
{
    QTest::addColumn<QString>("slot");
    // The widget name is the row tag, and the slot it must reach is the data.
    for (const auto &row : slot_senders)
        QTest::newRow(row.widget) << QString::fromLatin1(row.slot);
}

void tst_sweeper_form::slots_connected_by_name()
{
    QFETCH(QString, slot);
    // A new form per row, so calls holds only what this row's signal set off.
    built_form built;
    QObject *widget = required_child<QObject>(&built.window, QTest::currentDataTag());
    // The list view's clicked needs an index argument, so it is emitted directly with an empty
    // QModelIndex.
    if (auto *list = qobject_cast<QListView *>(widget))
        emit list->clicked(QModelIndex());
    else
        send_by_name_signal(widget);
    // Exactly one call, to the expected slot: no other slot shares the signal.
    QCOMPARE(built.window.calls, QStringList{slot});
}

// With the console's fonts every text of the bare form fits; the screenshot shows the form as
// built, every group visible and the groups of one place overlapping.
void tst_sweeper_form::texts_fit()
{
    // The console_look object stays alive for the whole check.
    const console_look look;
    built_form bare;
    bare.window.show();
    // Waits until the window is exposed, so fonts and sizes are real before the texts are measured
    // and the screenshot is taken.
    QVERIFY(QTest::qWaitForWindowExposed(&bare.window));
    check_design_font_in_use(bare.window);
    check_texts_fit(bare.window);
    save_screenshot(bare.window, QStringLiteral("sweeper_form.png"));
}

QTEST_MAIN(tst_sweeper_form)
#include "tst_sweeper_form.moc"
