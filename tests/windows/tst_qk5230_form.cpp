// The QK5230 window's form, built on a bare stand-in window: the widgets its handlers reach by
// name and the places the panel fixes, stacking, item lists and start items, texts, the state as
// built, the frame under resizing, the pictures of its buttons, the by-name wiring and the fit of
// its texts.
//
// The screenshot of the bare form goes to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_Lockin_amplifier_qk5230.h"
#include "lockin_amplifier_qk5230_form.h"

#include "form_checks.h"
#include "text_fit_check.h"

#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: every slot it connects by name, each noting that it ran.
class window_slots : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // input and reference
    void on_Diff_Swtich_clicked() { ran(__func__); }
    // Each slot records its own unqualified function name through __func__. each_slot_reached
    // builds its expected entry as "on_" + object + "_" + signal, so the slot name and that tag
    // must match letter for letter. The unused int keeps the signature in the on_<object>_<signal>
    // shape that Qt's by-name wiring matches against currentIndexChanged(int).
    void on_InputMode_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Current_Gain_ComboBox_currentIndexChanged(int) { ran(__func__); }
    // The slot carries the object name exactly as the form spells it, Swtich included. A slot
    // spelled any other way would get no connection, and building_runs_no_slot would report it
    // through the by-name warnings.
    void on_Ground_Float_Swtich_clicked() { ran(__func__); }
    void on_Grounding_ComBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TimeConstant_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_TimeConstant_ComboBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_ComboBox_currentIndexChanged(int) { ran(__func__); }
    // The voltage and current sensitivity lists share one place on the diagram, yet each has its
    // own slot. The page copies below are handled the same way.
    void on_Sensitivity_A_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_A_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Reserve_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Reserve_ComboBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Notch_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Notch_ComboBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    // Button slots take no argument. Their rows in each_slot_reached send the clicked signal, and
    // the test expects only the matching name to be recorded.
    void on_Current_Gain_Button_clicked() { ran(__func__); }
    void on_Coupling_Button_clicked() { ran(__func__); }
    void on_Sensitivity_Button_clicked() { ran(__func__); }
    void on_Filter_Button_clicked() { ran(__func__); }
    void on_Sync_Button_clicked() { ran(__func__); }
    void on_Notch_Button_clicked() { ran(__func__); }
    void on_TriggerMode_Button_clicked() { ran(__func__); }
    void on_Frequency_Button_clicked() { ran(__func__); }
    void on_Phase_Button_clicked() { ran(__func__); }
    // outputs and demodulator
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    // The output source and channel lists exist twice: the SubWidget copy in the pop-up panel and
    // the Tab copy on the Output page. Each copy gets its own slot.
    void on_Output_Source_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Channel_Button_clicked() { ran(__func__); }
    void on_Sineout_Button_clicked() { ran(__func__); }
    void on_Harm_Button_clicked() { ran(__func__); }
    // pages, chart and recording
    void on_LockIn_Button_clicked() { ran(__func__); }
    void on_Reference_Button_clicked() { ran(__func__); }
    void on_Output_Button_clicked() { ran(__func__); }
    void on_Demodulator_Button_clicked() { ran(__func__); }
    void on_Sample_Button_clicked() { ran(__func__); }
    void on_Sample_Rate_Value_editingFinished() { ran(__func__); }
    void on_Vertical_Button_clicked() { ran(__func__); }
    void on_Auto_Button_clicked() { ran(__func__); }
    void on_Output_Wave_Button_clicked() { ran(__func__); }
    // This list sits in Zoom_Widget over the chart, and its five items are checked in item_lists.
    void on_Chart_Display_Class_currentIndexChanged(int) { ran(__func__); }
    void on_SaveFile_Button_clicked() { ran(__func__); }
    // numeric monitors
    void on_Unit_treeView_doubleClicked(const QModelIndex &) { ran(__func__); }
};

// Bundles one freshly built form with its window. A test that resizes or shows a window builds its
// own, so the shared form keeps its geometry as built.
struct built_form
{
    // This is the top-level widget the form is set up on. After setup its object name is
    // "Lockin_amplifier_qk5230", as state_as_built checks.
    window_slots window;
    Ui_Lockin_amplifier_qk5230 ui;
    QStringList by_name_warnings; // what the by-name connection step said

    // Setup runs in the constructor, so any test that receives a built_form gets the finished
    // form. The by-name warnings are captured once, at building time.
    built_form() { by_name_warnings = set_up_form(ui, window); }
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return required_child<T>(&window, name);
    }
    bool show()
    {
        // Shows the window at the size it has as built.
        window.show();
        // Returns false if the window is not exposed within QTest's default wait, and callers wrap
        // the call in QVERIFY. Screenshots and text fitting therefore only run on a window that is
        // actually on screen.
        return QTest::qWaitForWindowExposed(&window);
    }
};

// Widgets the window's handlers reach by name, where the diagram, its pop-up panel and the tool
// pages hold them; the misspellings are the names the handlers use.
const form_object reached_widgets[] = {
    {"Process_widget", "QWidget", "Lockin_amplifier_qk5230"},
    {"Top_widget", "QWidget", "Process_widget"},
    {"Separate", "QWidget", "Lockin_amplifier_qk5230"},
    {"Display_Option", "QTabWidget", "Lockin_amplifier_qk5230"},
    {"ToolBar_widget", "QWidget", "Lockin_amplifier_qk5230"},
    // diagram: input
    {"Input_Widget", "QWidget", "Top_widget"},
    {"Intput_A", "QToolButton", "Input_Widget"},
    {"Intput_B", "QToolButton", "Input_Widget"},
    {"Diff_Swtich", "QToolButton", "Input_Widget"},
    {"Ground_Float_Swtich", "QToolButton", "Input_Widget"},
    {"Ground_Label", "QLabel", "Input_Widget"},
    {"InputB_Line", "QLabel", "Input_Widget"},
    {"LockIn_Line_5", "QFrame", "Input_Widget"},
    {"Ground_Switch_Road", "QLabel", "Input_Widget"},
    {"InputMode_ComboBox", "QComboBox", "Input_Widget"},
    {"Current_widget", "QWidget", "Top_widget"},
    {"Current_Gain_Labe", "QLabel", "Current_widget"},
    {"Current_Gain_Button", "QToolButton", "Current_widget"},
    {"Current_Gain_ComboBox", "QComboBox", "Current_widget"},
    {"Diff_Switch_Line", "QLabel", "Top_widget"},
    {"InputA_To_Coupling_Line", "QLabel", "Top_widget"},
    {"Current_To_Coupling_Line", "QFrame", "Top_widget"},
    {"Input_Ovld_State_label", "QLabel", "Top_widget"},
    // diagram: amplifier, filter, outputs
    {"Coupling_Button", "QToolButton", "Top_widget"},
    {"Coupling_ComboBox", "QComboBox", "Top_widget"},
    {"Sensitivity_Button", "QToolButton", "Top_widget"},
    {"Sensitivity_ComboBox", "QComboBox", "Top_widget"},
    {"Sensitivity_A_ComboBox", "QComboBox", "Top_widget"},
    {"Reserve_ComboBox", "QComboBox", "Top_widget"},
    {"Notch_Button", "QToolButton", "Top_widget"},
    {"Notch_ComboBox", "QComboBox", "Top_widget"},
    {"Gain_Ovld_State_label", "QLabel", "Top_widget"},
    {"Phase_Button", "QToolButton", "Top_widget"},
    {"Phase_Value", "QLineEdit", "Top_widget"},
    {"Phase_Unit", "QPushButton", "Top_widget"},
    {"Harm_Button", "QToolButton", "Top_widget"},
    {"Harmonic_Value", "QLineEdit", "Top_widget"},
    {"Filter_Button", "QToolButton", "Top_widget"},
    {"TimeConstant_ComboBox", "QComboBox", "Top_widget"},
    {"Filter_ComboBox", "QComboBox", "Top_widget"},
    {"Sync_Button", "QToolButton", "Top_widget"},
    {"Sync_ComboBox", "QComboBox", "Top_widget"},
    {"Output_Wave_Button", "QToolButton", "Top_widget"},
    {"Channel_Button", "QToolButton", "Top_widget"},
    {"CH_Out_SubWidget", "QWidget", "Top_widget"},
    {"Output_Channel_Combox_SubWidget", "QComboBox", "CH_Out_SubWidget"},
    {"Output_Source_Combox_SubWidget", "QComboBox", "CH_Out_SubWidget"},
    {"Offset_Value_SubWidget", "QLineEdit", "CH_Out_SubWidget"},
    {"Offset_Unit_SubWidget", "QPushButton", "CH_Out_SubWidget"},
    {"Expand_Value_SubWidget", "QLineEdit", "CH_Out_SubWidget"},
    {"TTL_Button", "QToolButton", "Top_widget"},
    {"Sineout_Widget", "QWidget", "Top_widget"},
    {"Sineout_Button", "QToolButton", "Sineout_Widget"},
    {"FixSineout_Value_Edit", "QLineEdit", "Sineout_Widget"},
    {"FixSineout_Unit_Edit", "QPushButton", "Sineout_Widget"},
    // diagram: reference
    {"Frequency_Widget", "QWidget", "Top_widget"},
    {"ReferenceSource_Combox", "QComboBox", "Frequency_Widget"},
    {"Not_Self_Road", "QFrame", "Frequency_Widget"},
    {"Internal_External_widget", "QWidget", "Frequency_Widget"},
    {"Frequency_Button", "QToolButton", "Internal_External_widget"},
    {"Internal_Frequency_Value_Edit", "QLineEdit", "Internal_External_widget"},
    {"Internal_Frequency_Unit_Edit", "QPushButton", "Internal_External_widget"},
    {"Local_Oscillatorlabel", "QLabel", "Internal_External_widget"},
    {"REFIN_Label", "QLabel", "Internal_External_widget"},
    {"Slope_Oscillatorlabel", "QLabel", "Internal_External_widget"},
    {"TriggerMode_Button", "QToolButton", "Internal_External_widget"},
    {"TriggerMode_Combox", "QComboBox", "Internal_External_widget"},
    {"PLL_Label", "QLabel", "Frequency_Widget"},
    {"PLL_Button", "QToolButton", "Frequency_Widget"},
    {"PLL_State_label", "QLabel", "Frequency_Widget"},
    {"Frequency_State_label", "QLabel", "Frequency_Widget"},
    // tool column
    {"Separate_widget", "QWidget", "ToolWidget_Outside"},
    {"ToolWidget", "QTabWidget", "ToolWidget_Outside"},
    {"Separator_1", "QFrame", "ToolBar_widget"},
    {"Separator_4", "QFrame", "ToolBar_widget"},
    {"Sample_Button", "QPushButton", "ToolBar_widget"},
    {"IntputSource_Combobox_Tab", "QComboBox", "LockIn_tab"},
    {"Grounding_ComBox_Tab", "QComboBox", "LockIn_tab"},
    {"Coupling_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"TimeConstant_ComboBox_Tab", "QComboBox", "LockIn_tab"},
    {"Filter_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Sync_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Notch_ComboBox_Tab", "QComboBox", "LockIn_tab"},
    {"Sensitivity_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Sensitivity_A_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Reserve_ComboBox_Tab", "QComboBox", "LockIn_tab"},
    {"Phase_Value_Tab", "QLineEdit", "Frequency_tab"},
    {"Phase_Unit_Tab", "QLineEdit", "Frequency_tab"},
    {"ReferenceSource_Combox_Tab", "QComboBox", "Frequency_tab"},
    {"Internal_Frequency_widget_Tab", "QWidget", "Frequency_tab"},
    {"Internal_Frequency_Value_Tab", "QLineEdit", "Internal_Frequency_widget_Tab"},
    {"Internal_Frequency_Unit_Tab", "QPushButton", "Internal_Frequency_widget_Tab"},
    {"External_Frequency_widget_Tab", "QWidget", "Frequency_tab"},
    {"TriggerMode_Combox_Tab", "QComboBox", "External_Frequency_widget_Tab"},
    {"FixSineout_widget_Tab", "QWidget", "Output_tab"},
    {"FixSineout_Value_Tab", "QLineEdit", "FixSineout_widget_Tab"},
    {"FixFSineout_Unit_Tab", "QPushButton", "FixSineout_widget_Tab"},
    {"CHOUT_Bottomwidget_Tab", "QWidget", "Output_tab"},
    {"Output_Channel_Combox_Tab", "QComboBox", "CHOUT_Bottomwidget_Tab"},
    {"Output_Source_Combox_Tab", "QComboBox", "CHOUT_Bottomwidget_Tab"},
    {"Offset_Value_Tab", "QLineEdit", "CHOUT_Bottomwidget_Tab"},
    {"Offset_Unit_Tab", "QPushButton", "CHOUT_Bottomwidget_Tab"},
    {"Expand_Value_Tab", "QLineEdit", "CHOUT_Bottomwidget_Tab"},
    {"Harmonic_Value_Tab", "QLineEdit", "Demodulator_Tab"},
    {"Sample_Rate_Value", "QLineEdit", "Sample_tab"},
    {"Save_Path_textEdit", "QTextEdit", "Sample_tab"},
    {"SaveFile_Button", "QPushButton", "Sample_tab"},
    // display area
    {"Chart", "kelvara_chart", "Scope"},
    {"Tips_Widget", "QWidget", "Chart"},
    {"Chart_Range_Ovld_State_label", "QLabel", "Tips_Widget"},
    {"Zoom_Widget", "QWidget", "Chart"},
    {"Chart_Display_Class", "QComboBox", "Zoom_Widget"},
    {"scrollArea", "QScrollArea", "Numeric"},
    {"Monitor_Widget", "QWidget", "scrollArea"},
    {"New", "QPushButton", "Monitor_Widget"},
    {"Display_Unit_widget", "QWidget", "Monitor_Widget"},
    {"Unit_treeView", "QTreeView", "Display_Unit_widget"},
};

// The list has 27 ranges in 1-2-5 steps from 2nV to 1V. Index 23 is "100mV", the value
// state_as_built reads. The same index in current_ranges is "100nA", because both lists step
// alike.
const QStringList voltage_ranges = {"2nV",  "5nV",  "10nV",  "20nV",  "50nV",  "100nV", "200nV",
                                    "500nV", "1uV",  "2uV",   "5uV",   "10uV",  "20uV",  "50uV",
                                    "100uV", "200uV", "500uV", "1mV",   "2mV",   "5mV",   "10mV",
                                    "20mV", "50mV", "100mV", "200mV", "500mV", "1V"};
// This list has the same 27 steps and positions as voltage_ranges, but in amperes, from 2fA to
// 1uA.
const QStringList current_ranges = {"2fA",  "5fA",  "10fA",  "20fA",  "50fA",  "100fA", "200fA",
                                    "500fA", "1pA",  "2pA",   "5pA",   "10pA",  "20pA",  "50pA",
                                    "100pA", "200pA", "500pA", "1nA",   "2nA",   "5nA",   "10nA",
                                    "20nA", "50nA", "100nA", "200nA", "500nA", "1uA"};
// The list has 18 time constants in 1-3 steps from 10us to 3000s. The start index of 9 used in
// item_lists selects "300ms": 10us, 30us, 100us, 300us, 1ms, 3ms, 10ms, 30ms, 100ms, 300ms.
const QStringList time_constants = {"10us", "30us", "100us", "300us", "1ms",  "3ms",   "10ms",  "30ms",  "100ms",
                                    "300ms", "1s",  "3s",    "10s",   "30s",  "100s",  "300s",  "1000s", "3000s"};

} // namespace

// QtTest runs private slots in declaration order. Each *_data function fills rows for the test of
// the same name, and most data tags are object names that the test passes to find. The shared form
// is never shown, resized or signalled, so every read-only test sees it exactly as built.
class tst_qk5230_form : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other test. It builds the two shared forms that the remaining tests
    // read or drive.
    void initTestCase();

    // One row per entry of reached_widgets. The tag is the widget's object name, and the columns
    // hold its class and the object it must sit in.
    void named_widgets_data();
    void named_widgets();
    // Exact rectangles relative to each widget's parent, as built. The window may move or size
    // some of them later.
    void places_data();
    void places();
    // Minimum and maximum sizes of the frame pieces that shape the layout under resizing.
    void size_limits_data();
    void size_limits();
    // Pairs of siblings whose drawing order decides which one is visible where they meet.
    void stacking_data();
    void stacking();

    // Item texts, their order and the start index of every combo box. The window relies on the
    // order because it acts on indices.
    void item_lists_data();
    void item_lists();
    void texts_data();
    void texts();
    // Single checks on the start state, before the window applies its own.
    void state_as_built();
    // Checks every line edit of the form for input restrictions.
    void value_entries_take_any_text();
    void icons_data();
    void icons();

    // Rows of requested and expected window sizes, which the frame test uses to resize a fresh
    // form.
    void frame_data();
    void frame();

    // Reads only the shared form, which never receives a signal. Its recorded calls therefore stay
    // empty no matter where this runs.
    void building_runs_no_slot();
    // Builds one row per by-name slot found in window_slots' meta-object. The rows are sent on
    // wired, not on form.
    void each_slot_reached_data();
    void each_slot_reached();

    // Both tests below build and show their own window under the console's look. Neither touches
    // the shared forms.
    void screenshot();
    void texts_fit();

private:
    // The test class owns the form, and built_form in turn owns its window and all the form's
    // widgets.
    std::unique_ptr<built_form> form; // only read by the tests
    // Kept apart from form, so the signals sent by each_slot_reached leave form's list of recorded
    // calls empty.
    std::unique_ptr<built_form> wired; // operated on by each_slot_reached
};

void tst_qk5230_form::initTestCase()
{
    // Runs before either form is built.
    init_foundation_resources();
    // Both forms are built once here and live until the test object is destroyed, so every test
    // function shares them.
    form = std::make_unique<built_form>();
    wired = std::make_unique<built_form>();
}

void tst_qk5230_form::named_widgets_data()
{
    // Each entry of reached_widgets becomes one row, with the object name as its tag.
    add_form_object_rows(reached_widgets);
}

void tst_qk5230_form::named_widgets()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // Data tags are plain ASCII object names, so Latin-1 decoding gives them back unchanged.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

void tst_qk5230_form::places_data()
{
    QTest::addColumn<QRect>("geometry");

    // The tag is the widget's object name, which places passes to find.
    const auto row = [](const char *name, QRect geometry) { QTest::newRow(name) << geometry; };
    // the diagram's blocks and entries, in Top_widget or their panel
    row("Input_Widget", {0, 5, 281, 181});
    // Intput_A is a child of Input_Widget, so its rectangle is relative to that block, not to
    // Top_widget.
    row("Intput_A", {10, 26, 44, 28});
    row("Diff_Swtich", {145, 51, 40, 40});
    row("Ground_Float_Swtich", {18, 105, 40, 40});
    row("InputMode_ComboBox", {209, 159, 70, 20});
    row("Current_widget", {30, 3, 241, 121});
    row("Current_Gain_ComboBox", {175, 96, 60, 20});
    row("Coupling_Button", {302, 35, 61, 61});
    // the two sensitivity lists share one place, so does each page copy
    row("Sensitivity_ComboBox", {400, 100, 61, 20});
    row("Sensitivity_A_ComboBox", {400, 100, 61, 20});
    row("Sensitivity_Combox_Tab", {130, 355, 70, 25});
    row("Sensitivity_A_Combox_Tab", {130, 355, 70, 25});
    row("Reserve_ComboBox", {375, 125, 110, 20});
    row("Notch_Button", {490, 35, 61, 61});
    row("Notch_ComboBox", {490, 100, 61, 20});
    row("Phase_Value", {580, 150, 50, 20});
    row("Phase_Unit", {629, 150, 20, 20});
    row("Harmonic_Value", {588, 230, 61, 20});
    row("Filter_ComboBox", {735, 125, 75, 20});
    row("Sync_ComboBox", {841, 100, 45, 20});
    row("Output_Wave_Button", {921, 50, 30, 30});
    row("Channel_Button", {970, 35, 61, 61});
    // the pop-up panel as built: far smaller than its content until the window sizes it
    row("CH_Out_SubWidget", {970, 100, 61, 21});
    // This combo box's x of 145 already lies past the panel's built width of 61. Its place is
    // measured inside the panel, not against the panel's size as built.
    row("Output_Channel_Combox_SubWidget", {145, 5, 50, 25});
    row("Offset_Value_SubWidget", {130, 65, 45, 25});
    row("Expand_Value_SubWidget", {130, 95, 65, 25});
    row("Frequency_Widget", {0, 211, 481, 155});
    row("Internal_Frequency_Unit_Edit", {50, 80, 45, 20});
    row("TriggerMode_Combox", {210, 80, 50, 20});
    row("PLL_Button", {400, 56, 61, 61});
    row("Sineout_Widget", {893, 245, 153, 108});
    row("FixSineout_Unit_Edit", {101, 85, 50, 20});
    row("TTL_Button", {969, 155, 61, 61});
    row("Input_Ovld_State_label", {0, 15, 100, 16});
    row("Gain_Ovld_State_label", {560, 85, 90, 14});
    row("PLL_State_label", {400, 136, 61, 14});
    row("Frequency_State_label", {380, 121, 100, 14});
    // the tool pages: captions at x 0, controls ending at x 200
    row("IntputSource_Combobox_Tab", {90, 40, 110, 25});
    row("Notch_ComboBox_Tab", {140, 285, 60, 25});
    row("Reserve_ComboBox_Tab", {90, 390, 110, 25});
    // The internal- and external-frequency rows on the Frequency page share one rectangle, 200 by
    // 25 at y 110.
    row("Internal_Frequency_widget_Tab", {0, 110, 200, 25});
    row("External_Frequency_widget_Tab", {0, 110, 200, 25});
    // This rectangle is relative to External_Frequency_widget_Tab: x 150 plus width 50 ends at
    // 200, the common right edge of the page controls.
    row("TriggerMode_Combox_Tab", {150, 0, 50, 25});
    row("FixSineout_widget_Tab", {0, 40, 200, 25});
    row("CHOUT_Bottomwidget_Tab", {0, 80, 200, 171});
    // The rectangle ends at 179 + 21 = 200 on the common right edge. The next row ends there too,
    // at 160 + 40 = 200.
    row("Offset_Unit_Tab", {179, 100, 21, 25});
    row("Expand_Value_Tab", {160, 135, 40, 25});
    row("Harmonic_Value_Tab", {150, 40, 50, 25});
    // This edit is 201 wide, so it ends one pixel past the x-200 edge that the other controls
    // share.
    row("Save_Path_textEdit", {0, 100, 201, 101});
    row("SaveFile_Button", {0, 205, 200, 25});
    // over the chart
    row("Chart_Range_Ovld_State_label", {0, 10, 100, 15});
    row("Chart_Display_Class", {100, 5, 90, 25});
}

void tst_qk5230_form::places()
{
    QFETCH(QRect, geometry);
    // QRect comparison is exact, so moving a widget by one pixel in the form fails its row.
    QCOMPARE(form->find(QTest::currentDataTag())->geometry(), geometry);
}

void tst_qk5230_form::size_limits_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // QWIDGETSIZE_MAX is Qt's largest widget size, so a maximum of this value means the side is
    // not limited.
    const int unbounded = QWIDGETSIZE_MAX;
    QTest::newRow("Process_widget") << QSize(1100, 370) << QSize(unbounded, unbounded);
    // Top_widget's height is fixed at 370 while its width may grow. The frame test still expects
    // it to stay at 1050 x 370, centred by spacers.
    QTest::newRow("Top_widget") << QSize(1050, 370) << QSize(unbounded, 370);
    QTest::newRow("Separate") << QSize(1110, 4) << QSize(unbounded, 4);
    QTest::newRow("Display_Option") << QSize(1110, 60) << QSize(unbounded, unbounded);
    // The tool column has a fixed width of 240 and can only grow downward.
    QTest::newRow("ToolBar_widget") << QSize(240, 730) << QSize(240, unbounded);
    // Like "Separator_2" and "widget_2", this is not in reached_widgets. It is looked up by the
    // same name path, and its minimum and maximum are equal, so its size is fixed.
    QTest::newRow("widget") << QSize(242, 1) << QSize(242, 1);
    QTest::newRow("Separator_2") << QSize(2, 16) << QSize(2, 16);
    QTest::newRow("Separate_widget") << QSize(20, 0) << QSize(20, unbounded);
    QTest::newRow("ToolWidget") << QSize(190, 0) << QSize(unbounded, unbounded);
    QTest::newRow("SaveFile_Button") << QSize(200, 25) << QSize(200, 25);
    QTest::newRow("Chart") << QSize(1110, 60) << QSize(unbounded, unbounded);
    QTest::newRow("Tips_Widget") << QSize(105, 35) << QSize(105, 35);
    QTest::newRow("Zoom_Widget") << QSize(200, 35) << QSize(200, 35);
    QTest::newRow("Auto_Button") << QSize(35, 35) << QSize(35, 35);
    QTest::newRow("New") << QSize(200, 10) << QSize(200, 10);
    QTest::newRow("widget_2") << QSize(250, 10) << QSize(250, 10);
    QTest::newRow("Display_Unit_widget") << QSize(250, 0) << QSize(250, unbounded);
    QTest::newRow("Unit_treeView") << QSize(250, 0) << QSize(250, unbounded);
}

void tst_qk5230_form::size_limits()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    // The data tag is the object name that check_size_limits looks up in the window.
    check_size_limits(form->window, QTest::currentDataTag(), minimum, maximum);
}

void tst_qk5230_form::stacking_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    const auto row = [](const char *upper, const char *lower) {
        // Tags read like "CH_Out_SubWidget over Channel_Button". Since a tag is no longer a single
        // name, both names are also carried as columns.
        QTest::addRow("%s over %s", upper, lower) << QString(upper) << QString(lower);
    };
    // the current-input branch over the voltage inputs
    row("Current_widget", "Input_Widget");
    // the channel-output panel, at its place as built and at the one the window gives it
    row("CH_Out_SubWidget", "Channel_Button");
    // The built rectangle of 61 x 21 at (970, 100) does not reach Sync_Button. These rows only
    // overlap through the working rectangle that stacking substitutes.
    row("CH_Out_SubWidget", "Sync_Button");
    row("CH_Out_SubWidget", "Sync_ComboBox");
    row("CH_Out_SubWidget", "Output_Wave_Button");
    row("CH_Out_SubWidget", "Channel_Button_Road_4");
    row("CH_Out_SubWidget", "Gain_Label_11");
}

// Both are shown as built and share a parent; the upper one is drawn over the lower one where a
// panel of the window's working size (the channel-output panel: 200 x 125 at 845, 10) meets it.
void tst_qk5230_form::stacking()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);

    const QWidget *over = form->find(upper);
    const QWidget *under = form->find(lower);
    // Drawing order only decides overlap between siblings, so the pair must share a parent for the
    // rank comparison to mean anything.
    QCOMPARE(over->parentWidget(), under->parentWidget());
    // The panel is tested at its working rectangle, 845..1044 by 10..134. For example,
    // Sync_ComboBox spans 841..885 by 100..119 and meets that rectangle, while the built 61 x 21
    // rectangle at x 970 would miss it.
    const QRect place = upper == "CH_Out_SubWidget" ? QRect(845, 10, 200, 125) : over->geometry();
    QVERIFY(place.intersects(under->geometry()));
    // The upper widget must outrank the lower one in the helper's ordering for the pair.
    QVERIFY(stacking_rank(over) > stacking_rank(under));
    // Both widgets are required not to be hidden, because a hidden upper widget would reveal the
    // lower one whatever its rank.
    QVERIFY(!over->isHidden());
    QVERIFY(!under->isHidden());
}

void tst_qk5230_form::item_lists_data()
{
    // Sets up the items, maximum and initial columns that item_lists fetches.
    add_combo_box_columns();

    // Adds one row each for the diagram's copy and the page's copy, with identical items and start
    // index. The two copies therefore cannot drift apart without a failure.
    const auto twins = [](const char *diagram, const char *page, const QStringList &items, int start) {
        QTest::newRow(diagram) << items << no_maximum << start;
        QTest::newRow(page) << items << no_maximum << start;
    };
    const auto one = [](const char *name, const QStringList &items, int start) {
        QTest::newRow(name) << items << no_maximum << start;
    };
    one("InputMode_ComboBox", {"Voltage", "Current"}, 0);
    // The page's input-source list has four items while the diagram's mode list has two, so they
    // are checked as separate rows rather than as twins.
    one("IntputSource_Combobox_Tab", {"A(Single-Ended)", "A-B(Differential Voltage)", "I_1M", "I_10M"}, 0);
    one("Current_Gain_ComboBox", {"1M", "100M"}, 0);
    // Starts at index 1, "Ground". state_as_built reads the same value through currentText.
    one("Grounding_ComBox_Tab", {"Float", "Ground"}, 1);
    twins("Coupling_ComboBox", "Coupling_Combox_Tab", {"AC", "DC"}, 0);
    twins("Sensitivity_ComboBox", "Sensitivity_Combox_Tab", voltage_ranges, 0);
    twins("Sensitivity_A_ComboBox", "Sensitivity_A_Combox_Tab", current_ranges, 0);
    twins("Reserve_ComboBox", "Reserve_ComboBox_Tab", {"High Reserve", "Normal Reserve", "Low Reserve"}, 0);
    twins("Notch_ComboBox", "Notch_ComboBox_Tab", {"None", "Line", "2xLine", "Both"}, 0);
    // Index 9 of time_constants is "300ms". Both copies start there.
    twins("TimeConstant_ComboBox", "TimeConstant_ComboBox_Tab", time_constants, 9);
    // Index 1 of the four slopes is "12 dB/oct", which matches state_as_built.
    twins("Filter_ComboBox", "Filter_Combox_Tab", {"6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct"}, 1);
    twins("Sync_ComboBox", "Sync_Combox_Tab", {"OFF", "ON"}, 0);
    twins("ReferenceSource_Combox", "ReferenceSource_Combox_Tab", {"External", "Internal"}, 0);
    twins("TriggerMode_Combox", "TriggerMode_Combox_Tab", {"TTL", "Sine"}, 0);
    twins("Output_Channel_Combox_SubWidget", "Output_Channel_Combox_Tab", {"CH1", "CH2"}, 0);
    twins("Output_Source_Combox_SubWidget", "Output_Source_Combox_Tab", {"X", "Y", "R", "Xita"}, 0);
    one("Chart_Display_Class", {"R Wave", "X Wave", "Y Wave", "Xita Wave", "Freq_Wave"}, 0);
}

// Every list of the form has a row here; the index is what the window sends, so the order counts.
void tst_qk5230_form::item_lists()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    // The tag names the combo box, which is fetched as a QComboBox.
    check_combo_box(form->find<QComboBox>(QTest::currentDataTag()), items, maximum, initial);
}

void tst_qk5230_form::texts_data()
{
    QTest::addColumn<QString>("text");

    // spellings, blanks and characters as the panel shows them
    QTest::newRow("Sensitivity_Label") << "Sensivity";
    QTest::newRow("Grounding_Label") << "Shied Grounding";
    QTest::newRow("Internal_Frequency_Unit_Tab") << "khz";
    QTest::newRow("Internal_Frequency_Unit_Edit") << "kHz";
    QTest::newRow("Phase_Label") << "Phase ";
    QTest::newRow("IntputSignal_Segarator_label") << "Input Signal ";
    QTest::newRow("Reference_Segarator_label") << "Reference ";
    QTest::newRow("Path_Label") << QString::fromUtf8("Save Path\uff1a");
    QTest::newRow("Phase_Unit") << QString::fromUtf8("\u00b0");
    QTest::newRow("Phase_Unit_Tab") << QString::fromUtf8("\u00b0");
    QTest::newRow("Current_Gain_Labe") << "Gain";
    QTest::newRow("Gain_Label_11") << "Channel Output";
    QTest::newRow("Demodulator_Segarator_label_Tab") << "Harmonic";
    // start texts, where the diagram's copy and the page's differ
    QTest::newRow("FixSineout_Unit_Edit") << "Vrms";
    QTest::newRow("FixFSineout_Unit_Tab") << "mVrms";
    QTest::newRow("Offset_Value_SubWidget") << "100.00";
    QTest::newRow("Offset_Value_Tab") << "0.00";
    QTest::newRow("Frequency_State_label") << "1.23565 kHz";
    QTest::newRow("PLL_State_label") << "Unlock";
    QTest::newRow("Harmonic_Value") << "1";
    QTest::newRow("Sample_Rate_Value") << "0.100";
    QTest::newRow("SaveFile_Button") << "Save Data";
    QTest::newRow("LockIn_Button") << "Input";
    QTest::newRow("Intput_A") << "A";
    QTest::newRow("Chart_Range_Ovld_State_label") << "Range Overload";
    QTest::newRow("label") << "Measure Selection:";
    // looks drawn by pictures and style sheets alone
    QTest::newRow("Reference_Button") << QString();
    QTest::newRow("Filter_Button") << QString();
    QTest::newRow("New") << QString();
    QTest::newRow("Filter_Segarator_Sign") << QString();
}

void tst_qk5230_form::texts()
{
    QFETCH(QString, text);
    // Rows name labels, buttons, line edits and other kinds of widget, so the lookup asks only for
    // a QObject.
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

// As built, before the window sets its own start state: two controls disabled, nothing hidden
// (both of each pair that shares a place shown), the input page and the numeric page current.
void tst_qk5230_form::state_as_built()
{
    const Ui_Lockin_amplifier_qk5230 &ui = form->ui;
    QCOMPARE(form->window.objectName(), QString("Lockin_amplifier_qk5230"));
    QCOMPARE(form->window.windowTitle(), QString("Form"));
    // The tool column opens on the input page, and the display area opens on its second tab,
    // "Numeric", not on the first tab, "Wave".
    QCOMPARE(ui.ToolWidget->currentWidget(), ui.LockIn_tab);
    QCOMPARE(ui.Display_Option->currentWidget(), ui.Numeric);
    QCOMPARE(ui.Display_Option->tabText(0), QString("Wave"));
    QCOMPARE(ui.Display_Option->tabText(1), QString("Numeric"));
    const QList<QWidget *> pages = {ui.LockIn_tab, ui.Frequency_tab, ui.Output_tab, ui.Demodulator_Tab, ui.Sample_tab};
    // The five tool pages must sit in this order, and each has an empty tab text.
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(ui.ToolWidget->widget(i), pages[i]);
        QVERIFY(ui.ToolWidget->tabText(i).isEmpty());
    }
    QVERIFY(!ui.ToolWidget->isMovable());
    QCOMPARE(ui.TimeConstant_ComboBox->currentText(), QString("300ms"));
    QCOMPARE(ui.Filter_ComboBox->currentText(), QString("12 dB/oct"));
    QCOMPARE(ui.Grounding_ComBox_Tab->currentText(), QString("Ground"));
    // Index 23 gives "100mV" in one list and "100nA" in the other, so the same index means the
    // same step in both sensitivity lists.
    QCOMPARE(ui.Sensitivity_ComboBox->itemText(23), QString("100mV"));
    QCOMPARE(ui.Sensitivity_A_ComboBox->itemText(23), QString("100nA"));
    QVERIFY(ui.Save_Path_textEdit->toPlainText().isEmpty());
    QCOMPARE(ui.Save_Path_textEdit->document()->defaultFont().family(), QString("Microsoft New Tai Lue"));

    // Goes through every descendant widget, skipping those that is_form_object does not accept.
    for (const QWidget *w : form->window.findChildren<QWidget *>()) {
        if (!is_form_object(w))
            continue;
        const QString name = w->objectName();
        // WA_Disabled must be set on Phase_Unit and SaveFile_Button and on no other widget. An
        // extra disabled widget and a missing one both fail, with the widget's name in the
        // message.
        QVERIFY2(w->testAttribute(Qt::WA_Disabled) == (name == "Phase_Unit" || name == "SaveFile_Button"),
                 qPrintable(name));
        // Pages inside a QStackedWidget are skipped, because the stack hides every page except the
        // current one.
        if (!qobject_cast<QStackedWidget *>(w->parentWidget()))
            QVERIFY2(!(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden()), qPrintable(name));
    }
    // Separate shows a vertical-resize cursor and Diff_Swtich a pointing hand, while PLL_Button
    // keeps the plain arrow.
    QCOMPARE(ui.Separate->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(ui.Diff_Swtich->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui.PLL_Button->cursor().shape(), Qt::ArrowCursor);
}

// What an entry's text means is the window's to decide when it is confirmed: the form limits none.
void tst_qk5230_form::value_entries_take_any_text()
{
    const QList<QLineEdit *> entries = form->window.findChildren<QLineEdit *>();
    // Guards the loop below, which would otherwise pass without checking anything if the form had
    // no line edits.
    QVERIFY(!entries.isEmpty());
    for (const QLineEdit *entry : entries) {
        if (!is_form_object(entry))
            continue;
        QVERIFY2(!entry->validator(), qPrintable(entry->objectName()));
        QVERIFY2(entry->inputMask().isEmpty(), qPrintable(entry->objectName()));
        // 32767 is QLineEdit's default maximum length, so this fails on any limit the form sets.
        QCOMPARE(entry->maxLength(), 32767);
        // Every entry must accept typing, including the ones that only show values.
        QVERIFY(!entry->isReadOnly());
    }
}

void tst_qk5230_form::icons_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("active"); // the Active and Selected modes, where the form sets one
    QTest::addColumn<QSize>("size");

    // Resource prefixes shared by most rows. Only Demodulator_Button's pictures come from another
    // folder.
    const QString lock_in = ":/LockIn/Icon/LockIn/";
    const QString chart = ":/Chart/Icon/Chart_Icon/";
    // An empty active path means the form sets no picture for the Active and Selected modes.
    // icon_shows is then asked to confirm that for those modes.
    QTest::newRow("LockIn_Button") << lock_in + "Input_off.png" << QString() << QSize(16, 16);
    QTest::newRow("Reference_Button") << lock_in + "Wave_off.png" << QString() << QSize(13, 13);
    QTest::newRow("Output_Button") << lock_in + "Output_Off.png" << QString() << QSize(18, 18);
    // This is the only button with its own picture, Measure_On, for the Active and Selected modes.
    QTest::newRow("Demodulator_Button") << ":/Icon/Icon/Measure_Off.png" << ":/Icon/Icon/Measure_On.png"
                                        << QSize(13, 13);
    QTest::newRow("Sample_Button") << lock_in + "Set_off.png" << QString() << QSize(13, 13);
    QTest::newRow("Vertical_Button") << chart + "vertical_Zoom_On.png" << QString() << QSize(35, 35);
    QTest::newRow("Auto_Button") << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
    QTest::newRow("Intput_B") << lock_in + "IN2_BUTTON.png" << QString() << QSize(38, 37);
    QTest::newRow("Notch_Button") << lock_in + "Notch.png" << QString() << QSize(65, 55);
    QTest::newRow("Harm_Button") << lock_in + "Harm.png" << QString() << QSize(72, 55);
    QTest::newRow("Output_Wave_Button") << chart + "Wave_off_Button.png" << QString() << QSize(25, 24);
    QTest::newRow("Frequency_Button") << lock_in + "Oscillator.png" << QString() << QSize(72, 55);
    QTest::newRow("TTL_Button") << lock_in + "TTL.png" << QString() << QSize(72, 55);
}

void tst_qk5230_form::icons()
{
    QFETCH(QString, normal);
    QFETCH(QString, active);
    QFETCH(QSize, size);

    const auto *button = form->find<QAbstractButton>(QTest::currentDataTag());
    // The icon size is compared exactly, and it need not be square: Intput_B uses 38 x 37.
    QCOMPARE(button->iconSize(), size);
    const QIcon icon = button->icon();
    QVERIFY2(icon_shows(icon, QIcon::Normal, QIcon::Off, normal), qPrintable(normal));
    // The loops check all four combinations of Active or Selected mode and Off or On state against
    // the same active path.
    for (QIcon::Mode mode : {QIcon::Active, QIcon::Selected}) {
        for (QIcon::State state : {QIcon::Off, QIcon::On})
            QVERIFY2(icon_shows(icon, mode, state, active), qPrintable(active));
    }
}

void tst_qk5230_form::frame_data()
{
    // Rows pair a size requested for the window with the size it is expected to end up at.
    add_lock_in_window_size_rows();
}

// The tool column keeps its width down the right edge; the diagram keeps its size, centred by the
// two spacers; the chart's tip and zoom tools ride on its top edge.
void tst_qk5230_form::frame()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    // A private form, so resizing and showing leave the shared form at its built geometry, which
    // places and stacking rely on.
    built_form built;
    const Ui_Lockin_amplifier_qk5230 &ui = built.ui;
    // Switches from the Numeric page it starts on to index 0, the Wave page, before the window is
    // shown. The chart checks below then run on the current page.
    ui.Display_Option->setCurrentIndex(0);
    show_lock_in_window_resized(built.window, requested, expected);
    // The helper reports failures through QtTest's macros, which cannot leave this function. The
    // check stops the test here instead of measuring a window of the wrong size.
    if (QTest::currentTestFailed())
        return;

    check_lock_in_frame(ui, expected);
    QCOMPARE(ui.Top_widget->size(), QSize(1050, 370));
    const int left = ui.Top_widget->x();
    // QRect::right() is x + width - 1. For example, with Process_widget 1111 wide and Top_widget
    // at x 30 and 1050 wide, right is 1111 - 1079 - 1 = 31 against a left of 30, which passes
    // within one pixel.
    const int right = ui.Process_widget->width() - ui.Top_widget->geometry().right() - 1;
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QString("%1 left, %2 right").arg(left).arg(right)));
    // The tip widget and the zoom widget share a top edge, with the tips to the left.
    QCOMPARE(ui.Tips_Widget->y(), ui.Zoom_Widget->y());
    QVERIFY(ui.Tips_Widget->x() < ui.Zoom_Widget->x());
    // The zoom widget's right edge lies on the chart's last column, so it stays flush with the
    // right edge under every resize.
    QCOMPARE(ui.Zoom_Widget->geometry().right(), ui.Chart->width() - 1);
}

// The start items are chosen before the slots are connected, so building runs none; every slot
// name finds its object and signal.
void tst_qk5230_form::building_runs_no_slot()
{
    // Joining the warnings puts all of them into the failure message, not just the first.
    QVERIFY2(form->by_name_warnings.isEmpty(), qPrintable(form->by_name_warnings.join('\n')));
    // form only ever receives signals during building. Any recorded call would mean a signal fired
    // from setup reached a slot.
    QVERIFY(form->window.calls.isEmpty());
}

void tst_qk5230_form::each_slot_reached_data()
{
    QTest::addColumn<QString>("object");
    // Each row's tag is the full slot name rebuilt from the object and signal pair the helper
    // returns, and the object name is its only column.
    for (const auto &slot : by_name_slots(window_slots::staticMetaObject))
        QTest::newRow(qPrintable("on_" + slot.first + "_" + slot.second)) << slot.first;
}

// The operator's action on each object runs its own slot and no other: a name that is off by a
// letter would reach nothing.
void tst_qk5230_form::each_slot_reached()
{
    QFETCH(QString, object);

    // wired is shared across all rows, so the calls recorded by earlier rows are cleared before
    // each send.
    wired->window.calls.clear();
    send_by_name_signal(wired->find<QObject>(object));
    // The list must hold exactly one entry, the slot named by the tag. A second slot answering, or
    // none answering, fails the row.
    QCOMPARE(wired->window.calls, QStringList{QString::fromLatin1(QTest::currentDataTag())});
}

// The bare form in the console's look, for comparing by eye.
void tst_qk5230_form::screenshot()
{
    // The look object is held for the whole function, so it is in place both when the form is
    // built and when it is shown.
    const console_look look;
    built_form built;
    // The screenshot is only taken once the window is exposed, and QVERIFY stops the test before
    // that otherwise.
    QVERIFY(built.show());
    // Only the file name is given here; the destination follows the output directory described at
    // the top of the file.
    save_screenshot(built.window, QStringLiteral("qk5230_form.png"));
}

// With the console's fonts, every text of the bare form fits (every page and both members of each
// pair, as built), but for the texts whose room the form fixes too small.
void tst_qk5230_form::texts_fit()
{
    const console_look look;
    built_form bare;
    QVERIFY(bare.show());
    // Fit results depend on the font in use, so it is checked before any text is measured.
    check_design_font_in_use(bare.window);
    check_texts_fit(bare.window);
}

// QTEST_MAIN supplies main and the application object for the test class. The .moc include below
// is needed because this file defines classes with Q_OBJECT.
QTEST_MAIN(tst_qk5230_form)
#include "tst_qk5230_form.moc"
