// The PC-side PID window's form: the objects its window reaches by name in both channels'
// diagrams and lists (the names that break the pattern included), the places and texts that
// carry meaning, the by-name wiring (which runs no slot while the form is built), and how the
// frame gives out room when the window grows.
//
// The screenshots go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_PID_Control_Window.h"
#include "pid_control_window_form.h"

#include "form_checks.h"
#include "kelvara_chart.h"
#include "text_fit_check.h"
#include "tools_resources.h"

#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: one slot per by-name connection of the form.
class slot_recorder : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // Checks the PID window's form as it is built on a recording object that stands in for the
    // window: the named objects, their classes and containers for both channels, their geometries
    // and texts, the starting state, the by-name slot wiring and how the form resizes. The object
    // tables hold each channel-1 name beside its channel-2 name, because the channel-2 copies do
    // not all follow one naming pattern, and one entry in channel_slot_widgets with "N" in it
    // covers both channels. Most tests read one shared form built in initTestCase; tests that
    // switch pages, send signals or resize build their own built_form, so the shared form keeps
    // its starting state. slot_recorder has one slot per by-name connection, and each slot reports
    // its own name through ran, which lets a test see exactly which slots a signal or the building
    // of the form reached.
    void on_Sample_Rate_Value_editingFinished() { ran(__func__); }
    void on_SaveFile_Button_clicked() { ran(__func__); }
    void on_Configure_Button_clicked() { ran(__func__); }
    void on_Sample_Button_clicked() { ran(__func__); }
    void on_vertical_button_channel_1_input_clicked() { ran(__func__); }
    void on_vertical_button_channel_1_output_clicked() { ran(__func__); }
    void on_vertical_button_channel_2_input_clicked() { ran(__func__); }
    void on_vertical_button_channel_2_output_clicked() { ran(__func__); }
    void on_auto_button_channel_1_input_clicked() { ran(__func__); }
    void on_auto_button_channel_1_output_clicked() { ran(__func__); }
    void on_auto_button_channel_2_input_clicked() { ran(__func__); }
    void on_auto_button_channel_2_output_clicked() { ran(__func__); }
    void on_set_point_value_channel_1_editingFinished() { ran(__func__); }
    void on_p_value_channel_1_editingFinished() { ran(__func__); }
    void on_i_value_channel_1_editingFinished() { ran(__func__); }
    void on_d_value_channel_1_editingFinished() { ran(__func__); }
    void on_up_limit_value_channel_1_editingFinished() { ran(__func__); }
    void on_dn_limit_value_channel_1_editingFinished() { ran(__func__); }
    void on_pid_offset_value_channel_1_editingFinished() { ran(__func__); }
    void on_set_point_value_tab_channel_1_editingFinished() { ran(__func__); }
    void on_p_value_tab_channel_1_editingFinished() { ran(__func__); }
    void on_i_value_tab_channel_1_editingFinished() { ran(__func__); }
    void on_d_value_tab_channel_1_editingFinished() { ran(__func__); }
    void on_up_limit_value_tab_channel_1_editingFinished() { ran(__func__); }
    void on_dn_limit_value_tab_channel_1_editingFinished() { ran(__func__); }
    void on_pid_offset_value_tab_channel_1_editingFinished() { ran(__func__); }
    void on_set_point_value_channel_2_editingFinished() { ran(__func__); }
    void on_p_value_channel_2_editingFinished() { ran(__func__); }
    void on_i_value_channel_2_editingFinished() { ran(__func__); }
    void on_d_value_channel_2_editingFinished() { ran(__func__); }
    void on_up_limit_value_channel_2_editingFinished() { ran(__func__); }
    void on_dn_limit_value_channel_2_editingFinished() { ran(__func__); }
    void on_pid_offset_value_channel_2_editingFinished() { ran(__func__); }
    void on_set_point_value_tab_channel_2_editingFinished() { ran(__func__); }
    void on_p_value_tab_channel_2_editingFinished() { ran(__func__); }
    void on_i_value_tab_channel_2_editingFinished() { ran(__func__); }
    void on_d_value_tab_channel_2_editingFinished() { ran(__func__); }
    void on_up_limit_value_tab_channel_2_editingFinished() { ran(__func__); }
    void on_dn_limit_value_tab_channel_2_editingFinished() { ran(__func__); }
    void on_pid_offset_value_tab_channel_2_editingFinished() { ran(__func__); }
    // The combo boxes are wired through the currentIndexChanged overload that carries the item
    // text, so these slots take a QString.
    void on_pid_inputsource_combox_channel_1_input_currentIndexChanged(QString) { ran(__func__); }
    void on_pid_inputsource_combox_tab_channel_1_input_currentIndexChanged(QString) { ran(__func__); }
    void on_pid_inputsource_combox_channel_2_input_currentIndexChanged(QString) { ran(__func__); }
    void on_pid_inputsource_combox_tab_channel_2_input_currentIndexChanged(QString) { ran(__func__); }
    void on_select_combox_channel_1_output_currentIndexChanged(QString) { ran(__func__); }
    void on_select_combox_tab_channel_1_output_currentIndexChanged(QString) { ran(__func__); }
    void on_select_combox_channel_2_output_currentIndexChanged(QString) { ran(__func__); }
    void on_select_combox_tab_channel_2_output_currentIndexChanged(QString) { ran(__func__); }
    // The pid switch buttons in the diagram are QToolButtons and those in the lists are
    // QPushButtons; both reach their slot through clicked.
    void on_pid_switch_button_channel_1_output_clicked() { ran(__func__); }
    void on_pid_switch_button_tab_channel_1_output_clicked() { ran(__func__); }
    void on_pid_switch_button_channel_2_output_clicked() { ran(__func__); }
    void on_pid_switch_button_tab_channel_2_output_clicked() { ran(__func__); }
};

using built_form = form_on_window<Ui_PID_Control_Window, slot_recorder>;

// The frame and the tool area.
const form_object frame_objects[] = {
    {"pid_tab_widget", "QTabWidget", "PID_Control_Window"},
    {"pid_channel_1", "QWidget", "pid_tab_widget"},
    {"pid_channel_2", "QWidget", "pid_tab_widget"},
    {"ToolBar_widget", "QWidget", "PID_Control_Window"},
    {"widget", "QWidget", "ToolBar_widget"},
    {"Configure_Button", "QPushButton", "ToolBar_widget"},
    {"Sample_Button", "QPushButton", "ToolBar_widget"},
    {"ToolWidget_Outside", "QWidget", "ToolBar_widget"},
    {"Separate_widget", "QWidget", "ToolWidget_Outside"},
    {"ToolWidget", "QTabWidget", "ToolWidget_Outside"},
    {"LockIn_tab", "QWidget", "ToolWidget"},
    {"tabWidget", "QTabWidget", "LockIn_tab"},
    {"pid_tab_channel_1", "QWidget", "tabWidget"},
    {"pid_tab_channel_2", "QWidget", "tabWidget"},
    {"Sample_tab", "QWidget", "ToolWidget"},
    {"Sample_Rate_Label", "QLabel", "Sample_tab"},
    {"Sample_Rate_Value", "QLineEdit", "Sample_tab"},
    {"Path_Label", "QLabel", "Sample_tab"},
    {"Save_Path_textEdit", "QTextEdit", "Sample_tab"},
    {"SaveFile_Button", "QPushButton", "Sample_tab"},
};

// One object in each channel: its channel-1 and channel-2 names, its class and the named
// widgets that hold the two.
struct channel_object
{
    // The object's name on the channel-1 page.
    const char *channel_1;
    // The object's name on the channel-2 page, which is not always the channel-1 name with the
    // number changed.
    const char *channel_2;
    // The class name the object is expected to have.
    const char *cls;
    // Name of the object's parent on the channel-1 page.
    const char *container_1;
    // Name of the object's parent on the channel-2 page.
    const char *container_2;
};

// Each entry makes two rows in objects_data, one per channel, so a name on either page that is
// lost or moved to another parent fails on its own row.
const channel_object channel_objects[] = {
    // The page frame and the charts with their overlays.
    {"Process_widget", "Process_widget_2", "QWidget", "pid_channel_1", "pid_channel_2"},
    {"Top_widget", "Top_widget_2", "QWidget", "Process_widget", "Process_widget_2"},
    {"pid_separate_channel_1", "pid_separate_channel_2", "QWidget", "pid_channel_1", "pid_channel_2"},
    {"chart_pid_channel_1_input", "chart_pid_channel_2_input", "kelvara_chart", "pid_channel_1", "pid_channel_2"},
    {"Separate_3", "Separate_4", "QWidget", "pid_channel_1", "pid_channel_2"},
    {"chart_pid_channel_1_output", "chart_pid_channel_2_output", "kelvara_chart", "pid_channel_1", "pid_channel_2"},
    {"Separate_2", "Separate_5", "QWidget", "pid_channel_1", "pid_channel_2"},
    {"tips_in_widget_channel_1_input", "tips_in_widget_channel_2_input", "QWidget", "chart_pid_channel_1_input",
     "chart_pid_channel_2_input"},
    {"chart_range_ovld_state_label_channel_1_input", "chart_range_ovld_state_label_channel_2_input", "QLabel",
     "tips_in_widget_channel_1_input", "tips_in_widget_channel_2_input"},
    {"zoom_widget_channel_1_input", "zoom_widget_channel_2_input", "QWidget", "chart_pid_channel_1_input",
     "chart_pid_channel_2_input"},
    {"vertical_button_channel_1_input", "vertical_button_channel_2_input", "QPushButton",
     "zoom_widget_channel_1_input", "zoom_widget_channel_2_input"},
    {"auto_button_channel_1_input", "auto_button_channel_2_input", "QPushButton", "zoom_widget_channel_1_input",
     "zoom_widget_channel_2_input"},
    {"tips_widget_channel_1_output", "tips_widget_channel_2_output", "QWidget", "chart_pid_channel_1_output",
     "chart_pid_channel_2_output"},
    {"chart_range_ovld_state_label_channel_1_output", "chart_range_ovld_state_label_channel_2_output", "QLabel",
     "tips_widget_channel_1_output", "tips_widget_channel_2_output"},
    {"zoom_widget_channel_1_output", "zoom_widget_channel_2_output", "QWidget", "chart_pid_channel_1_output",
     "chart_pid_channel_2_output"},
    {"vertical_button_channel_1_output", "vertical_button_channel_2_output", "QPushButton",
     "zoom_widget_channel_1_output", "zoom_widget_channel_2_output"},
    {"auto_button_channel_1_output", "auto_button_channel_2_output", "QPushButton", "zoom_widget_channel_1_output",
     "zoom_widget_channel_2_output"},
    // The diagram's fields, read-outs and captions.
    {"set_point_value_channel_1", "set_point_value_channel_2", "QLineEdit", "Top_widget", "Top_widget_2"},
    {"pid_inputsource_combox_channel_1_input", "pid_inputsource_combox_channel_2_input", "QComboBox", "Top_widget",
     "Top_widget_2"},
    {"p_value_channel_1", "p_value_channel_2", "QLineEdit", "Top_widget", "Top_widget_2"},
    {"i_value_channel_1", "i_value_channel_2", "QLineEdit", "Top_widget", "Top_widget_2"},
    {"d_value_channel_1", "d_value_channel_2", "QLineEdit", "Top_widget", "Top_widget_2"},
    {"up_limit_value_channel_1", "up_limit_value_channel_2", "QLineEdit", "Top_widget", "Top_widget_2"},
    {"dn_limit_value_channel_1", "dn_limit_value_channel_2", "QLineEdit", "Top_widget", "Top_widget_2"},
    {"pid_offset_value_channel_1", "pid_offset_value_channel_2", "QLineEdit", "Top_widget", "Top_widget_2"},
    {"pid_switch_button_channel_1_output", "pid_switch_button_channel_2_output", "QToolButton", "Top_widget",
     "Top_widget_2"},
    {"select_combox_channel_1_output", "select_combox_channel_2_output", "QComboBox", "Top_widget", "Top_widget_2"},
    {"input_value_channel_1", "input_value_channel_2", "QLabel", "Top_widget", "Top_widget_2"},
    {"output_value_channel_1", "output_value_channel_2", "QLabel", "Top_widget", "Top_widget_2"},
    {"current_error_value_1", "current_error_value_2", "QLabel", "Top_widget", "Top_widget_2"},
    {"sigma_error_value_1", "sigma_error_value_2", "QLabel", "Top_widget", "Top_widget_2"},
    {"last_error_value_1", "last_error_value_2", "QLabel", "Top_widget", "Top_widget_2"},
    {"Set_Point_Value_Label", "set_point_value_label_channel_2_input", "QLabel", "Top_widget", "Top_widget_2"},
    {"PID_Input_Source_Label", "PID_Input_Source_Label_3", "QLabel", "Top_widget", "Top_widget_2"},
    {"PID_Input_Source_Label_2", "PID_Input_Source_Label_4", "QLabel", "Top_widget", "Top_widget_2"},
    {"Dn_Limit_Label", "Dn_Limit_Label_2", "QLabel", "Top_widget", "Top_widget_2"},
    // Blocks and the drawing pieces the window or the stacking depends on.
    {"Input_Sigma_Button", "Input_Sigma_Button_2", "QToolButton", "Top_widget", "Top_widget_2"},
    {"Limit_Button", "Limit_Button_2", "QToolButton", "Top_widget", "Top_widget_2"},
    {"DUT_Widget", "DUT_Widget_2", "QWidget", "Top_widget", "Top_widget_2"},
    {"DUT_label", "DUT_label_2", "QLabel", "DUT_Widget", "DUT_Widget_2"},
    {"pid_out_switch_Line", "pid_out_switch_Line_2", "QLabel", "Top_widget", "Top_widget_2"},
    {"Rect_Line_8", "Rect_Line_10", "QFrame", "Top_widget", "Top_widget_2"},
    {"PID_Line_5", "PID_Line_14", "QFrame", "Top_widget", "Top_widget_2"},
    {"Channel_Button_Road_7", "Channel_Button_Road_9", "QLabel", "Top_widget", "Top_widget_2"},
    {"Arc_Line_Mask_2", "Arc_Line_Mask_7", "QLabel", "Top_widget", "Top_widget_2"},
    {"DUT_Line_1", "DUT_Line_6", "QWidget", "Top_widget", "Top_widget_2"},
    // The list copy.
    {"pid_inputsource_combox_tab_channel_1_input", "pid_inputsource_combox_tab_channel_2_input", "QComboBox",
     "pid_tab_channel_1", "pid_tab_channel_2"},
    {"ReferenceSource_label", "ReferenceSource_label_2", "QLabel", "pid_tab_channel_1", "pid_tab_channel_2"},
    {"set_point_value_tab_channel_1", "set_point_value_tab_channel_2", "QLineEdit", "pid_tab_channel_1",
     "pid_tab_channel_2"},
    {"p_value_tab_channel_1", "p_value_tab_channel_2", "QLineEdit", "pid_tab_channel_1", "pid_tab_channel_2"},
    {"I_label_Tab", "I_label_Tab_4", "QLabel", "pid_tab_channel_1", "pid_tab_channel_2"},
    {"i_value_tab_channel_1", "i_value_tab_channel_2", "QLineEdit", "pid_tab_channel_1", "pid_tab_channel_2"},
    {"I_label_Tab_2", "I_label_Tab_3", "QLabel", "pid_tab_channel_1", "pid_tab_channel_2"},
    {"d_value_tab_channel_1", "d_value_tab_channel_2", "QLineEdit", "pid_tab_channel_1", "pid_tab_channel_2"},
    {"up_limit_value_tab_channel_1", "up_limit_value_tab_channel_2", "QLineEdit", "pid_tab_channel_1",
     "pid_tab_channel_2"},
    {"dn_limit_value_tab_channel_1", "dn_limit_value_tab_channel_2", "QLineEdit", "pid_tab_channel_1",
     "pid_tab_channel_2"},
    {"pid_offset_value_tab_channel_1", "pid_offset_value_tab_channel_2", "QLineEdit", "pid_tab_channel_1",
     "pid_tab_channel_2"},
    {"Output_Select_label", "Output_Select_label_3", "QLabel", "pid_tab_channel_1", "pid_tab_channel_2"},
    {"select_combox_tab_channel_1_output", "select_combox_tab_channel_2_output", "QComboBox", "pid_tab_channel_1",
     "pid_tab_channel_2"},
    {"Output_Select_label_2", "Output_Select_label_4", "QLabel", "pid_tab_channel_1", "pid_tab_channel_2"},
    {"pid_switch_button_tab_channel_1_output", "pid_switch_button_tab_channel_2_output", "QPushButton",
     "pid_tab_channel_1", "pid_tab_channel_2"},
};

// The by-name slots of one channel's widgets, "N" standing for the channel's number.
const char *const channel_slot_widgets[] = {
    "set_point_value_channel_N",          "p_value_channel_N",
    "i_value_channel_N",                  "d_value_channel_N",
    "up_limit_value_channel_N",           "dn_limit_value_channel_N",
    "pid_offset_value_channel_N",         "set_point_value_tab_channel_N",
    "p_value_tab_channel_N",              "i_value_tab_channel_N",
    "d_value_tab_channel_N",              "up_limit_value_tab_channel_N",
    "dn_limit_value_tab_channel_N",       "pid_offset_value_tab_channel_N",
    "pid_inputsource_combox_channel_N_input", "pid_inputsource_combox_tab_channel_N_input",
    "select_combox_channel_N_output",     "select_combox_tab_channel_N_output",
    "pid_switch_button_channel_N_output", "pid_switch_button_tab_channel_N_output",
    "vertical_button_channel_N_input",    "vertical_button_channel_N_output",
    "auto_button_channel_N_input",        "auto_button_channel_N_output",
};

// The signal a slot of this widget takes, by the widget's class.
QString signal_of(const QObject *widget)
{
    // Only combo boxes and line edits have a signal of their own here; every other wired widget is
    // a button.
    if (qobject_cast<const QComboBox *>(widget))
        return QStringLiteral("currentIndexChanged");
    if (qobject_cast<const QLineEdit *>(widget))
        return QStringLiteral("editingFinished");
    // Covers QPushButton and QToolButton alike, since both inherit clicked from QAbstractButton.
    return QStringLiteral("clicked");
}

} // namespace

// Tests whose rows only read the form share one built form; the rest build their own so that page
// switches, signals and resizes do not change what other tests read.
class tst_pid_control_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void objects_data();
    void objects();
    void places_data();
    void places();
    void texts_data();
    void texts();
    void starting_state();
    void channel_tabs_are_independent();

    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();

    void size_limits_data();
    void size_limits();
    void sizes_data();
    void sizes();
    void texts_fit();

private:
    // Built once in initTestCase and kept for all the read-only tests.
    std::unique_ptr<built_form> form;
};

void tst_pid_control_form::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
    // Built after both resource sets are registered, so the form's style sheets and icons can find
    // their resources when it is built.
    form = std::make_unique<built_form>();
}

void tst_pid_control_form::objects_data()
{
    // The frame rows come from the shared helper; each channel object then adds one row per
    // channel, tagged with its name.
    add_form_object_rows(frame_objects);
    for (const channel_object &o : channel_objects) {
        // The row's tag is the object's name, which objects reads back through currentDataTag.
        QTest::newRow(o.channel_1) << QString(o.cls) << QString(o.container_1);
        QTest::newRow(o.channel_2) << QString(o.cls) << QString(o.container_2);
    }
}

void tst_pid_control_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // The data tag doubles as the object name, which is why every tag in objects_data has to be
    // unique.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

void tst_pid_control_form::places_data()
{
    QTest::addColumn<QRect>("rectangle");
    // The same pattern is checked on both channel pages, with the same rectangles on each.
    for (const char *channel : {"1", "2"}) {
        // Every 'N' in the pattern is replaced, so these patterns carry no other capital N.
        const auto name = [channel](const char *pattern) { return QByteArray(pattern).replace('N', channel); };
        // The rectangles are geometries relative to each widget's parent, as QWidget::geometry
        // gives them.
        QTest::newRow(name("set_point_value_channel_N").constData()) << QRect(70, 55, 80, 20);
        QTest::newRow(name("select_combox_channel_N_output").constData()) << QRect(910, 158, 80, 25);
        QTest::newRow(name("pid_switch_button_channel_N_output").constData()) << QRect(815, 140, 40, 40);
        QTest::newRow(name("vertical_button_channel_N_input").constData()) << QRect(105, 0, 35, 35);
        QTest::newRow(name("auto_button_channel_N_output").constData()) << QRect(155, 0, 35, 35);
        QTest::newRow(name("set_point_value_tab_channel_N").constData()) << QRect(129, 62, 71, 25);
        QTest::newRow(name("pid_switch_button_tab_channel_N_output").constData()) << QRect(100, 342, 100, 25);
    }
    // The DUT blocks sit at the same place on both pages.
    QTest::newRow("DUT_Widget") << QRect(330, 262, 120, 60);
    QTest::newRow("DUT_Widget_2") << QRect(330, 262, 120, 60);
    // Channel 2's two longer lines.
    QTest::newRow("Rect_Line_8") << QRect(200, 93, 20, 5);
    // Rect_Line_10 is 10 pixels wider than its channel-1 counterpart Rect_Line_8, and PID_Line_14
    // is 10 pixels wider than PID_Line_5.
    QTest::newRow("Rect_Line_10") << QRect(200, 93, 30, 5);
    QTest::newRow("PID_Line_5") << QRect(290, 168, 110, 5);
    QTest::newRow("PID_Line_14") << QRect(290, 168, 120, 5);
    QTest::newRow("SaveFile_Button") << QRect(0, 205, 200, 25);
}

void tst_pid_control_form::places()
{
    QFETCH(QRect, rectangle);
    // required_child fetches the widget by the tag's name, so a missing name fails this row.
    QCOMPARE(required_child<QWidget>(&form->window, QTest::currentDataTag())->geometry(), rectangle);
}

void tst_pid_control_form::texts_data()
{
    QTest::addColumn<QString>("text");
    for (const char *channel : {"1", "2"}) {
        const auto name = [channel](const char *pattern) { return QByteArray(pattern).replace('N', channel); };
        // The set point and both limits are shown with three decimals and a unit; the gains p, i
        // and d are shown without one.
        QTest::newRow(name("set_point_value_channel_N").constData()) << "1.000 V";
        QTest::newRow(name("p_value_channel_N").constData()) << "0.100";
        QTest::newRow(name("i_value_channel_N").constData()) << "0.010";
        QTest::newRow(name("d_value_channel_N").constData()) << "0.000";
        QTest::newRow(name("up_limit_value_channel_N").constData()) << "1.000 V";
        QTest::newRow(name("dn_limit_value_channel_N").constData()) << "0.000 V";
        QTest::newRow(name("pid_offset_value_channel_N").constData()) << "0.000 V";
        // The error read-outs open with their own captions, so the window's updates have to keep
        // that prefix.
        QTest::newRow(name("current_error_value_N").constData()) << "e(k)= 0.000";
        // fromUtf8 is needed because the sigma and delta captions are not plain ASCII.
        QTest::newRow(name("sigma_error_value_N").constData()) << QString::fromUtf8("Σe(k)= 0.000");
        QTest::newRow(name("last_error_value_N").constData()) << QString::fromUtf8("Δe(k)= 0.000");
        QTest::newRow(name("pid_switch_button_tab_channel_N_output").constData()) << "ENABLE";
    }
    // Captions whose names and texts disagree, and the two spellings of the output caption.
    QTest::newRow("PID_Input_Source_Label_2") << "Output Seleect";
    QTest::newRow("PID_Input_Source_Label_4") << "Output Seleect";
    QTest::newRow("Output_Select_label") << "Output Select";
    QTest::newRow("ReferenceSource_label") << "Set Point Value";
    QTest::newRow("ReferenceSource_label_2") << "Set Point Value";
    QTest::newRow("I_label_Tab_2") << "D Value";
    QTest::newRow("I_label_Tab_3") << "D Value";
    QTest::newRow("Output_Select_label_2") << "PID Enable";
    QTest::newRow("Output_Select_label_4") << "PID Enable";
    QTest::newRow("set_point_value_label_channel_2_input") << "Set Point Value";
    // The caption ends in a full-width colon, not an ASCII one.
    QTest::newRow("Path_Label") << QString::fromUtf8("Save Path：");
    QTest::newRow("Sample_Rate_Label") << "Sample Rate(S):";
    QTest::newRow("Sample_Rate_Value") << "0.100";
    QTest::newRow("SaveFile_Button") << "Save Data";
    QTest::newRow("Configure_Button") << "Configure";
    // The sample button carries no text of its own.
    QTest::newRow("Sample_Button") << "";
    QTest::newRow("DUT_label") << "DUT";
}

void tst_pid_control_form::texts()
{
    QFETCH(QString, text);
    check_text(required_child<QObject>(&form->window, QTest::currentDataTag()), text);
}

// A switched-off form: first pages shown, empty lists, nothing disabled, hidden or checkable,
// and the fields take any text the window may parse.
void tst_pid_control_form::starting_state()
{
    // Read from the shared form, which no other test switches or resizes.
    const Ui_PID_Control_Window &ui = form->ui;
    QCOMPARE(form->window.objectName(), QString("PID_Control_Window"));
    QCOMPARE(form->window.windowTitle(), QString("Form"));
    // The first channel page is current and the two tabs read "PID 1" and "PID 2".
    QCOMPARE(ui.pid_tab_widget->currentWidget(), ui.pid_channel_1);
    QCOMPARE(ui.pid_tab_widget->tabText(0), QString("PID 1"));
    QCOMPARE(ui.pid_tab_widget->tabText(1), QString("PID 2"));
    QCOMPARE(ui.ToolWidget->currentWidget(), ui.LockIn_tab);
    // The tool area's tabs have empty texts.
    QCOMPARE(ui.ToolWidget->tabText(0), QString());
    QCOMPARE(ui.ToolWidget->tabText(1), QString());
    QCOMPARE(ui.tabWidget->currentWidget(), ui.pid_tab_channel_1);
    // The lists' tab widget names only its second tab here.
    QCOMPARE(ui.tabWidget->tabText(1), QString("PID 2"));
    QCOMPARE(ui.Save_Path_textEdit->toPlainText(), QString());
    // The separator under the channel-1 diagram shows a vertical resize cursor.
    QCOMPARE(ui.pid_separate_channel_1->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(ui.pid_switch_button_channel_2_output->cursor().shape(), Qt::PointingHandCursor);
    // The switch's style sheet points at the PID-off image, matching the switched-off starting
    // state.
    QVERIFY(ui.pid_switch_button_channel_1_output->styleSheet().contains(":/LockIn/Icon/LockIn/Switch_PID_OFF.png"));
    // These are the pages of the three tab widgets that are not current, which QTabWidget keeps
    // hidden; no other form object may be hidden.
    const QList<QWidget *> pages{ui.pid_channel_2, ui.Sample_tab, ui.pid_tab_channel_2};
    for (QWidget *widget : form->window.findChildren<QWidget *>()) {
        // Only children that is_form_object counts are checked, so widgets a tab widget makes for
        // itself do not fail the loop.
        if (!is_form_object(widget))
            continue;
        // Each failure message names the widget, so the log shows which object broke the rule.
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        QVERIFY2(!widget->isHidden() || pages.contains(widget), qPrintable(widget->objectName()));
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            QVERIFY2(!button->isCheckable(), qPrintable(widget->objectName()));
        if (const auto *box = qobject_cast<const QComboBox *>(widget))
            QVERIFY2(box->count() == 0 && !box->isEditable(), qPrintable(widget->objectName()));
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            // 32767 is QLineEdit's default maximum length, so this checks that no field limits its
            // length, its characters or its mask.
            QVERIFY2(!edit->validator() && edit->inputMask().isEmpty() && edit->maxLength() == 32767,
                     qPrintable(widget->objectName()));
        }
    }
    // Fields, captions and blocks lie above the lines that run into them.
    QVERIFY(stacking_rank(ui.p_value_channel_1) > stacking_rank(ui.Rect_Line_8));
    QVERIFY(stacking_rank(ui.PID_Sigma_Button_2) > stacking_rank(ui.PID_Line_14));
    QVERIFY(stacking_rank(ui.Arc_Line_Mask_2) > stacking_rank(ui.Channel_Button_Road_7));
    QVERIFY(stacking_rank(ui.DUT_Widget) > stacking_rank(ui.DUT_Line_4));
    QVERIFY(stacking_rank(ui.select_combox_channel_1_output) > stacking_rank(ui.pid_out_switch_Line));
}

// The channel pages on the left and the lists on the tool area turn independently.
void tst_pid_control_form::channel_tabs_are_independent()
{
    // A form of its own, so switching its pages leaves the shared form on its first pages.
    built_form built;
    built.ui.pid_tab_widget->setCurrentIndex(1);
    // Turning the left-hand pages leaves the list tabs where they were.
    QCOMPARE(built.ui.tabWidget->currentIndex(), 0);
    built.ui.pid_tab_widget->setCurrentIndex(0);
    built.ui.tabWidget->setCurrentIndex(1);
    QCOMPARE(built.ui.pid_tab_widget->currentIndex(), 0);
    // Switching pages in either direction reaches no slot.
    QVERIFY(built.window.calls.isEmpty());
}

// The start pages are chosen before the slots are bound: building the form runs none, and
// every slot finds its widget and signal.
void tst_pid_control_form::building_runs_no_slot()
{
    built_form built;
    // by_name_warnings collects the warnings of the by-name wiring; an empty list means every slot
    // found a widget with a matching signal.
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    // The start pages were set before the slots were bound, so setting them ran no slot.
    QVERIFY(built.window.calls.isEmpty());
}

void tst_pid_control_form::slots_connected_by_name_data()
{
    QTest::addColumn<QString>("slot");
    // The four frame widgets first, then every channel pattern filled in for channel 1 and then
    // for channel 2.
    QStringList widgets{"Sample_Rate_Value", "SaveFile_Button", "Configure_Button", "Sample_Button"};
    for (const char *channel : {"1", "2"}) {
        for (const char *pattern : channel_slot_widgets)
            widgets << QString::fromLatin1(pattern).replace('N', channel);
    }
    // A form is built here only to look up each widget's class, because the expected slot name
    // depends on the class's signal.
    const built_form built;
    for (const QString &name : widgets) {
        const QObject *widget = required_child<QObject>(&built.window, name);
        // The slot name is on_, the widget name, an underscore and the signal, so Sample_Button
        // gives on_Sample_Button_clicked.
        QTest::newRow(qPrintable(name)) << QStringLiteral("on_%1_%2").arg(name, signal_of(widget));
    }
}

// Each widget's signal reaches its own slot and no other (the source lists' item-text slots
// included).
void tst_pid_control_form::slots_connected_by_name()
{
    QFETCH(QString, slot);
    // A fresh form per row, so the recorded calls hold only what this row's signal reached.
    built_form built;
    // The data tag is the widget's name; send_by_name_signal makes that widget emit its by-name
    // signal.
    send_by_name_signal(required_child<QObject>(&built.window, QTest::currentDataTag()));
    // Exactly one call, with this row's name: no signal reaches a second slot, and no slot runs
    // twice.
    QCOMPARE(built.window.calls, QStringList{slot});
}

void tst_pid_control_form::size_limits_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    // QWIDGETSIZE_MAX stands for no limit in that direction.
    constexpr int any = QWIDGETSIZE_MAX;
    // The tool area is 240 pixels wide at any height and asks for at least 730 of height.
    QTest::newRow("ToolBar_widget") << QSize(240, 730) << QSize(240, any);
    QTest::newRow("Separate_widget") << QSize(20, 0) << QSize(20, any);
    // A fixed 242 by 1 pixel widget inside the tool area.
    QTest::newRow("widget") << QSize(242, 1) << QSize(242, 1);
    // The channel-2 copies of these two widgets carry the suffix _2 rather than a channel number.
    for (const char *channel : {"", "_2"}) {
        QTest::addRow("Process_widget%s", channel) << QSize(1100, 363) << QSize(any, any);
        // The diagram's height is fixed at 370; only its width may grow past 1050.
        QTest::addRow("Top_widget%s", channel) << QSize(1050, 370) << QSize(any, 370);
    }
    for (const char *channel : {"1", "2"}) {
        // The separators between diagram and charts are always 4 pixels high.
        QTest::addRow("pid_separate_channel_%s", channel) << QSize(1110, 4) << QSize(any, 4);
        // The charts may grow in both directions from 1110 by 60.
        QTest::addRow("chart_pid_channel_%s_input", channel) << QSize(1110, 60) << QSize(any, any);
        QTest::addRow("chart_pid_channel_%s_output", channel) << QSize(1110, 60) << QSize(any, any);
        // The zoom and tips widgets keep a fixed size, so their buttons and labels never move.
        QTest::addRow("zoom_widget_channel_%s_input", channel) << QSize(200, 35) << QSize(200, 35);
        QTest::addRow("tips_widget_channel_%s_output", channel) << QSize(105, 35) << QSize(105, 35);
    }
    // The four dividers around the charts are 2 pixels high at any width.
    for (const char *divider : {"Separate_2", "Separate_3", "Separate_4", "Separate_5"})
        QTest::newRow(divider) << QSize(1110, 2) << QSize(any, 2);
}

void tst_pid_control_form::size_limits()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    // The tag names the widget whose minimum and maximum sizes are checked.
    check_size_limits(form->window, QTest::currentDataTag(), minimum, maximum);
}

void tst_pid_control_form::sizes_data()
{
    // Rows are built around the form's minimum of 1350 by 730.
    add_resize_rows(QSize(1350, 730));
}

// Never below 1350 x 730; beyond it the tool area keeps 240 pixels and each drawing its 370
// pixels of height, centred in its panel.
void tst_pid_control_form::sizes()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    // A form of its own, so resizing leaves the shared form at its starting size.
    built_form built;
    // Requested sizes below 1350 by 730 are expected to end at the larger minimum.
    check_resize(built.window, QSize(1350, 730), requested, expected);
    // The tool area stays on the right edge at 240 pixels wide, so a 1600 pixel wide window puts
    // it at x = 1360.
    QCOMPARE(built.ui.ToolBar_widget->geometry(), QRect(expected.width() - 240, 0, 240, expected.height()));
    for (int page : {0, 1}) {
        // Both pages are checked, since a page that was never shown has not been laid out at the
        // window's new size.
        built.ui.pid_tab_widget->setCurrentIndex(page);
        // The page switch posts layout requests; sending them now lays out the newly shown page
        // before its sizes are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget *drawing = page ? built.ui.Top_widget_2 : built.ui.Top_widget;
        const QWidget *panel = drawing->parentWidget();
        QCOMPARE(drawing->height(), 370);
        // The diagram keeps its 1050 pixels of width however much the window grows.
        QCOMPARE(drawing->width(), 1050);
        // QRect::right is x + width - 1, so the right gap is panel width - right - 1: in a 1110
        // pixel panel a centred drawing at x = 30 ends at 1079 and leaves 1110 - 1079 - 1 = 30 on
        // the right; one pixel of difference is allowed for odd gaps.
        QVERIFY(qAbs(drawing->x() - (panel->width() - drawing->geometry().right() - 1)) <= 1);
        // The channel panel takes all the width the tool area leaves, the window's width minus
        // 240.
        QCOMPARE(panel->width(), expected.width() - 240);
    }
}

// With the console's fonts every text of the bare form fits, on every page; the screenshots show
// both channels' loops.
void tst_pid_control_form::texts_fit()
{
    // Held for the whole test, so the form is built and shown with the console's fonts.
    const console_look look;
    // A form of its own, built and shown while the console's fonts are in place.
    built_form bare;
    bare.window.show();
    // The window must be exposed before texts are measured or grabbed, so that they come from a
    // real layout.
    QVERIFY(QTest::qWaitForWindowExposed(&bare.window));
    // Checks the design font is the one the shown form uses, so the fit checks that follow measure
    // with that font.
    check_design_font_in_use(bare.window);
    check_texts_fit(bare.window);
    save_screenshot(bare.window, QStringLiteral("pid_control_form_channel_1.png"));
    // Both tab widgets are turned to channel 2, so the second screenshot shows that channel's
    // diagram and its list together.
    bare.ui.pid_tab_widget->setCurrentIndex(1);
    bare.ui.tabWidget->setCurrentIndex(1);
    save_screenshot(bare.window, QStringLiteral("pid_control_form_channel_2.png"));
}

QTEST_MAIN(tst_pid_control_form)
#include "tst_pid_control_form.moc"
