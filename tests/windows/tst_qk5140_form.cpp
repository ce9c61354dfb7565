// The QK5140 window's form: its widget tree, item lists, initial state, geometry, styles and
// by-name wiring. The signal-path diagram inside Process_widget is tested with its own part.
//
// The screenshot of the bare form goes to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_lockin_amplifier_QK5140.h"
#include "lockin_amplifier_qk5140_form.h"

#include "kelvara_chart.h"
#include "qk5140_test_support.h"
#include "text_fit_check.h"

#include <QSet>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: one slot per by-name connection of this part of the form, each
// recording the object it came from.
class slot_recorder : public QWidget
{
    Q_OBJECT

public:
    // Names of the slots that ran, in order of arrival. The wiring tests expect it to be empty
    // after building and to hold exactly one entry after one signal, so a slot that ran twice, or
    // a wrong slot, shows up as an extra or different name.
    QStringList calls;

private slots:
    // Each slot name follows the on_<objectName>_<signal> pattern that Qt's by-name connection
    // matches. The part between on_ and the signal must equal the form's object name exactly; a
    // widget with another name leaves its slot unconnected and produces a warning instead.
    void on_LockIn_Button_clicked() { calls << "LockIn_Button"; }
    void on_Reference_Button_clicked() { calls << "Reference_Button"; }
    void on_Output_Button_clicked() { calls << "Output_Button"; }
    void on_Demodulator_Button_clicked() { calls << "Demodulator_Button"; }
    void on_Sample_Button_clicked() { calls << "Sample_Button"; }
    void on_Vertical_Button_clicked() { calls << "Vertical_Button"; }
    void on_Auto_Button_clicked() { calls << "Auto_Button"; }
    void on_SaveFile_Button_clicked() { calls << "SaveFile_Button"; }
    // The sample rate field is wired through editingFinished, which the wiring test emits directly
    // instead of typing.
    void on_Sample_Rate_Value_editingFinished() { calls << "Sample_Rate_Value"; }
    // The index argument is ignored; the wiring test emits doubleClicked with an invalid
    // QModelIndex, which is enough to show the connection exists.
    void on_Unit_treeView_doubleClicked(const QModelIndex &) { calls << "Unit_treeView"; }

    // IntputSource is the form's object name as written and must stay so here, or the by-name
    // match fails. The combo box slots take the int overload of currentIndexChanged.
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int) { calls << "IntputSource_Combobox_Tab"; }
    void on_Coupling_Combox_Tab_currentIndexChanged(int) { calls << "Coupling_Combox_Tab"; }
    void on_Grounding_ComBox_Tab_currentIndexChanged(int) { calls << "Grounding_ComBox_Tab"; }
    void on_TimeConstant_ComboBox_Tab_currentIndexChanged(int) { calls << "TimeConstant_ComboBox_Tab"; }
    void on_Filter_Combox_Tab_currentIndexChanged(int) { calls << "Filter_Combox_Tab"; }
    void on_Sync_Combox_Tab_currentIndexChanged(int) { calls << "Sync_Combox_Tab"; }
    void on_Notch_Combox_Tab_currentIndexChanged(int) { calls << "Notch_Combox_Tab"; }
    void on_Sensitivity_Combox_Tab_currentIndexChanged(int) { calls << "Sensitivity_Combox_Tab"; }
    void on_Sensitivity_A_Combox_Tab_currentIndexChanged(int) { calls << "Sensitivity_A_Combox_Tab"; }
    void on_Reserve_Combox_Tab_currentIndexChanged(int) { calls << "Reserve_Combox_Tab"; }
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int) { calls << "ReferenceSource_Combox_Tab"; }
    void on_Sweep_Type_Combox_Tab_currentIndexChanged(int) { calls << "Sweep_Type_Combox_Tab"; }
    void on_SweepRunMode_Combox_Tab_currentIndexChanged(int) { calls << "SweepRunMode_Combox_Tab"; }
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int) { calls << "TriggerMode_Combox_Tab"; }
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int) { calls << "SweepSineout_Type_Combox_Tab"; }
    void on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int) { calls << "SweepSineoutRunMode_Combox_Tab"; }
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int) { calls << "Output_Channel_Combox_Tab"; }
    void on_Output_Source_Combox_Tab_currentIndexChanged(int) { calls << "Output_Source_Combox_Tab"; }
    void on_Output_Offset_Source_Combox_Tab_currentIndexChanged(int) { calls << "Output_Offset_Source_Combox_Tab"; }
    void on_Output_Speed_Combox_Tab_currentIndexChanged(int) { calls << "Output_Speed_Combox_Tab"; }
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int) { calls << "Demodulator_Mode_Combox_Tab"; }
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int) { calls << "Demodulator_Channel_Combox_Tab"; }
    void on_Equation_Unit1_Combox_Tab_currentIndexChanged(int) { calls << "Equation_Unit1_Combox_Tab"; }
    void on_Equation_Unit2_Combox_Tab_currentIndexChanged(int) { calls << "Equation_Unit2_Combox_Tab"; }
    void on_Equation_Unit3_Combox_Tab_currentIndexChanged(int) { calls << "Equation_Unit3_Combox_Tab"; }
    // The chart selector sits in the display area rather than on a settings page and has no _Tab
    // suffix. It is still outside Process_widget, so it counts among the 26 boxes checked below.
    void on_Chart_Display_Class_currentIndexChanged(int) { calls << "Chart_Display_Class"; }
};

// Warnings of the by-name connection step ("No matching signal for on_...") while a form is built.
QStringList by_name_warnings;

// Builds one complete form on a fresh recorder. The window member is declared first, so it is
// constructed before ui and destroyed after it. The ui struct holds only pointers to widgets that
// the window owns as children, so destroying both members deletes each widget once.
struct built_form
{
    // The recorder is the form's root, and every other object of the form is its descendant.
    slot_recorder window;
    Ui_lockin_amplifier_QK5140 ui;

    // Overwrites the shared warning list on every build, so the list only describes the most
    // recent form. building_runs_no_slot reads it right after making its own.
    built_form()
    {
        by_name_warnings = set_up_form(ui, window);
    }
    // Looks the name up recursively among the window's descendants. It returns nullptr when no
    // object has that name or the object is not a T. With a repeated name it would return only one
    // of them, which object_names_unique rules out.
    template <typename T = QObject>
    T *find(const QString &name) const
    {
        return window.findChild<T *>(name);
    }
};

// Objects the form names, as opposed to the inner parts of the toolkit's own widgets.
bool named_by_form(const QObject *object)
{
    // Empty names belong to objects the form did not name, and the qt_ prefix marks toolkit
    // internals. Objects whose parent is a tab bar belong to that bar rather than to the form. All
    // three kinds are skipped by the uniqueness and visibility checks.
    const QString name = object->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"))
           && !qobject_cast<QTabBar *>(object->parent());
}

bool inside_process_widget(const QWidget *widget)
{
    // Starts at the parent, so the widget itself is never tested. Any ancestor named
    // Process_widget puts the widget in the diagram, however deep it sits.
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("Process_widget"))
            return true;
    }
    return false;
}

// Renders the widget afresh on each call, so a colour read after a hover move reflects the new
// state. The point is in the widget's own coordinates.
QColor colour_at(QWidget *widget, const QPoint &point)
{
    return widget->grab().toImage().pixelColor(point);
}

// Every object of the frame, tool bar, settings pages and display area, with its class and the
// named widget that holds it.
const form_object form_objects[] = {
    {"gridLayout", "QGridLayout", "lockin_amplifier_QK5140"},
    {"Process_widget", "QWidget", "lockin_amplifier_QK5140"},
    {"ToolBar_widget", "QWidget", "lockin_amplifier_QK5140"},
    {"Separate", "QWidget", "lockin_amplifier_QK5140"},
    {"Display_Option", "QTabWidget", "lockin_amplifier_QK5140"},
    // tool bar
    {"gridLayout_5", "QGridLayout", "ToolBar_widget"},
    {"widget", "QWidget", "ToolBar_widget"},
    {"LockIn_Button", "QPushButton", "ToolBar_widget"},
    {"Reference_Button", "QPushButton", "ToolBar_widget"},
    {"Output_Button", "QPushButton", "ToolBar_widget"},
    {"Demodulator_Button", "QPushButton", "ToolBar_widget"},
    {"Sample_Button", "QPushButton", "ToolBar_widget"},
    {"Separator_1", "QFrame", "ToolBar_widget"},
    {"Separator_2", "QFrame", "ToolBar_widget"},
    {"Separator_3", "QFrame", "ToolBar_widget"},
    {"Separator_4", "QFrame", "ToolBar_widget"},
    {"ToolWidget_Outside", "QWidget", "ToolBar_widget"},
    {"gridLayout_3", "QGridLayout", "ToolWidget_Outside"},
    {"Separate_widget", "QWidget", "ToolWidget_Outside"},
    {"ToolWidget", "QTabWidget", "ToolWidget_Outside"},
    {"LockIn_tab", "QWidget", "ToolWidget"},
    {"Frequency_tab", "QWidget", "ToolWidget"},
    {"Output_tab", "QWidget", "ToolWidget"},
    {"Demodulator_Tab", "QWidget", "ToolWidget"},
    {"Sample_tab", "QWidget", "ToolWidget"},
    // LockIn_tab
    {"IntputSignal_Segarator_Sign", "QLabel", "LockIn_tab"},
    {"IntputSignal_Segarator_label", "QLabel", "LockIn_tab"},
    {"IntputSignal_Segarator_line", "QFrame", "LockIn_tab"},
    {"IntputSource_Label", "QLabel", "LockIn_tab"},
    {"IntputSource_Combobox_Tab", "QComboBox", "LockIn_tab"},
    {"Coupling_label", "QLabel", "LockIn_tab"},
    {"Coupling_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Grounding_Label", "QLabel", "LockIn_tab"},
    {"Grounding_ComBox_Tab", "QComboBox", "LockIn_tab"},
    {"Filter_Segarator_Sign", "QLabel", "LockIn_tab"},
    {"Filter_Segarator_label", "QLabel", "LockIn_tab"},
    {"Filter_Segarator_line", "QFrame", "LockIn_tab"},
    {"Time_label", "QLabel", "LockIn_tab"},
    {"TimeConstant_ComboBox_Tab", "QComboBox", "LockIn_tab"},
    {"Filter_label", "QLabel", "LockIn_tab"},
    {"Filter_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Sync_label", "QLabel", "LockIn_tab"},
    {"Sync_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Notch_label", "QLabel", "LockIn_tab"},
    {"Notch_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"INPUT1_Segarator_Sign_3", "QLabel", "LockIn_tab"},
    {"INPUT1_Segarator_label_3", "QLabel", "LockIn_tab"},
    {"INPUT1_Segarator_line_3", "QFrame", "LockIn_tab"},
    {"Sensitivity_label", "QLabel", "LockIn_tab"},
    {"Sensitivity_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Sensitivity_A_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Reserve_label", "QLabel", "LockIn_tab"},
    {"Reserve_Combox_Tab", "QComboBox", "LockIn_tab"},
    // Frequency_tab
    {"Reference_Segarator_Sign", "QLabel", "Frequency_tab"},
    {"Reference_Segarator_label", "QLabel", "Frequency_tab"},
    {"Reference_Segarator_line", "QFrame", "Frequency_tab"},
    {"Phase_label", "QLabel", "Frequency_tab"},
    {"Phase_Value_Tab", "QLineEdit", "Frequency_tab"},
    {"Phase_Unit_Tab", "QLineEdit", "Frequency_tab"},
    {"ReferenceSource_label", "QLabel", "Frequency_tab"},
    {"ReferenceSource_Combox_Tab", "QComboBox", "Frequency_tab"},
    {"Sweep_Frequency_widget_Tab", "QWidget", "Frequency_tab"},
    {"Internal_Frequency_widget_Tab", "QWidget", "Frequency_tab"},
    {"External_Frequency_widget_Tab", "QWidget", "Frequency_tab"},
    {"Sweep_Type_label", "QLabel", "Sweep_Frequency_widget_Tab"},
    {"Sweep_Type_Combox_Tab", "QComboBox", "Sweep_Frequency_widget_Tab"},
    {"StartFrequency_Label", "QLabel", "Sweep_Frequency_widget_Tab"},
    {"StartFrequency_Value_Tab", "QLineEdit", "Sweep_Frequency_widget_Tab"},
    {"StartFrequency_Unit_Tab", "QPushButton", "Sweep_Frequency_widget_Tab"},
    {"StopFrequency_Label", "QLabel", "Sweep_Frequency_widget_Tab"},
    {"StopFrequency_Value_Tab", "QLineEdit", "Sweep_Frequency_widget_Tab"},
    {"StopFrequency_Unit_Tab", "QPushButton", "Sweep_Frequency_widget_Tab"},
    {"StepFrequency_Label", "QLabel", "Sweep_Frequency_widget_Tab"},
    {"StepFrequency_Value_Tab", "QLineEdit", "Sweep_Frequency_widget_Tab"},
    {"StepFrequency_Unit_Tab", "QPushButton", "Sweep_Frequency_widget_Tab"},
    {"StepPercent_Label_Tab", "QLabel", "Sweep_Frequency_widget_Tab"},
    {"StepPercent_Value_Tab", "QLineEdit", "Sweep_Frequency_widget_Tab"},
    {"StepPercent_Unit_Tab", "QPushButton", "Sweep_Frequency_widget_Tab"},
    {"StepTime_Label", "QLabel", "Sweep_Frequency_widget_Tab"},
    {"StepTime_Value_Tab", "QLineEdit", "Sweep_Frequency_widget_Tab"},
    {"StepTime_Unit_Tab", "QPushButton", "Sweep_Frequency_widget_Tab"},
    {"SweepRunMode_Label", "QLabel", "Sweep_Frequency_widget_Tab"},
    {"SweepRunMode_Combox_Tab", "QComboBox", "Sweep_Frequency_widget_Tab"},
    {"Internal_Frequency_label_Tab", "QLabel", "Internal_Frequency_widget_Tab"},
    {"Internal_Frequency_Value_Tab", "QLineEdit", "Internal_Frequency_widget_Tab"},
    {"Internal_Frequency_Unit_Tab", "QPushButton", "Internal_Frequency_widget_Tab"},
    {"TriggerMode_label_Tab", "QLabel", "External_Frequency_widget_Tab"},
    {"TriggerMode_Combox_Tab", "QComboBox", "External_Frequency_widget_Tab"},
    // Output_tab
    {"Sineout_Segarator_Tab", "QLabel", "Output_tab"},
    {"Sineout_Segarator_label_Tab", "QLabel", "Output_tab"},
    {"Sineout_Segarator_line_Tab", "QFrame", "Output_tab"},
    {"SineoutSweep_Type_label_Tab", "QLabel", "Output_tab"},
    {"SweepSineout_Type_Combox_Tab", "QComboBox", "Output_tab"},
    {"FixSineout_widget_Tab", "QWidget", "Output_tab"},
    {"SweepSineout_widget_Tab", "QWidget", "Output_tab"},
    {"CHOUT_Bottomwidget_Tab", "QWidget", "Output_tab"},
    {"FixVoltage_Label_Tab", "QLabel", "FixSineout_widget_Tab"},
    {"FixSineout_Value_Tab", "QLineEdit", "FixSineout_widget_Tab"},
    {"FixFSineout_Unit_Tab", "QPushButton", "FixSineout_widget_Tab"},
    {"StartVoltage_Label_Tab", "QLabel", "SweepSineout_widget_Tab"},
    {"StartSineout_Value_Tab", "QLineEdit", "SweepSineout_widget_Tab"},
    {"StartSineout_Unit_Tab", "QPushButton", "SweepSineout_widget_Tab"},
    {"StopSineout_Label_Tab", "QLabel", "SweepSineout_widget_Tab"},
    {"StopSineout_Value_Tab", "QLineEdit", "SweepSineout_widget_Tab"},
    {"StopSineout_Unit_Tab", "QPushButton", "SweepSineout_widget_Tab"},
    {"StepPercentV_widget_Tab", "QWidget", "SweepSineout_widget_Tab"},
    {"StepSineout_widget_Tab", "QWidget", "SweepSineout_widget_Tab"},
    {"StepSineoutTime_Label_Tab", "QLabel", "SweepSineout_widget_Tab"},
    {"StepTimeSineout_Value_Tab", "QLineEdit", "SweepSineout_widget_Tab"},
    {"StepTimeSineout_Unit_Tab", "QPushButton", "SweepSineout_widget_Tab"},
    {"SweepSineoutRunMode_Label_Tab", "QLabel", "SweepSineout_widget_Tab"},
    {"SweepSineoutRunMode_Combox_Tab", "QComboBox", "SweepSineout_widget_Tab"},
    {"StepPercentV_Label_Tab", "QLabel", "StepPercentV_widget_Tab"},
    {"StepPercentV_Value_Tab", "QLineEdit", "StepPercentV_widget_Tab"},
    {"StepPercentV_Unit_Tab", "QPushButton", "StepPercentV_widget_Tab"},
    {"StepSineout_Label_Tab", "QLabel", "StepSineout_widget_Tab"},
    {"StepSineout_Value_Tab", "QLineEdit", "StepSineout_widget_Tab"},
    {"StepSineout_Unit_Tab", "QPushButton", "StepSineout_widget_Tab"},
    {"Output_Segarator_Sign_Tab", "QLabel", "CHOUT_Bottomwidget_Tab"},
    {"Output_Segarator_label_Tab", "QLabel", "CHOUT_Bottomwidget_Tab"},
    {"Output_Segarator_line_Tab", "QFrame", "CHOUT_Bottomwidget_Tab"},
    {"Output_Channel_Label_Tab", "QLabel", "CHOUT_Bottomwidget_Tab"},
    {"Output_Channel_Combox_Tab", "QComboBox", "CHOUT_Bottomwidget_Tab"},
    {"Output_Source_Label_Tab", "QLabel", "CHOUT_Bottomwidget_Tab"},
    {"Output_Source_Combox_Tab", "QComboBox", "CHOUT_Bottomwidget_Tab"},
    {"Output_Offset_Source_Label_Tab", "QLabel", "CHOUT_Bottomwidget_Tab"},
    {"Output_Offset_Source_Combox_Tab", "QComboBox", "CHOUT_Bottomwidget_Tab"},
    {"Offset_Label_Tab", "QLabel", "CHOUT_Bottomwidget_Tab"},
    {"Offset_Value_Tab", "QLineEdit", "CHOUT_Bottomwidget_Tab"},
    {"Offset_Unit_Tab", "QPushButton", "CHOUT_Bottomwidget_Tab"},
    {"Expand_Label_Tab", "QLabel", "CHOUT_Bottomwidget_Tab"},
    {"Expand_Value_Tab", "QLineEdit", "CHOUT_Bottomwidget_Tab"},
    {"Output_Speed_label_Tab", "QLabel", "CHOUT_Bottomwidget_Tab"},
    {"Output_Speed_Combox_Tab", "QComboBox", "CHOUT_Bottomwidget_Tab"},
    // Demodulator_Tab
    {"Sineout_Segarator_Tab_4", "QLabel", "Demodulator_Tab"},
    {"Demodulator_Segarator_label_Tab", "QLabel", "Demodulator_Tab"},
    {"Demodulator_Segarator_line_Tab", "QFrame", "Demodulator_Tab"},
    {"Demodulator_Mode_label_Tab", "QLabel", "Demodulator_Tab"},
    {"Demodulator_Mode_Combox_Tab", "QComboBox", "Demodulator_Tab"},
    {"Harmonic_widget_Tab", "QWidget", "Demodulator_Tab"},
    {"Equation_widget_Tab", "QWidget", "Demodulator_Tab"},
    {"Harmonic1_Label_Tab", "QLabel", "Harmonic_widget_Tab"},
    {"Harmonic1_Value_Tab", "QLineEdit", "Harmonic_widget_Tab"},
    {"Harmonic2_Label_Tab", "QLabel", "Harmonic_widget_Tab"},
    {"Harmonic2_Value_Tab", "QLineEdit", "Harmonic_widget_Tab"},
    {"Demodulator_Channel_label_Tab", "QLabel", "Equation_widget_Tab"},
    {"Demodulator_Channel_Combox_Tab", "QComboBox", "Equation_widget_Tab"},
    {"Equation_label", "QLabel", "Equation_widget_Tab"},
    {"Equation_Unit1_Combox_Tab", "QComboBox", "Equation_widget_Tab"},
    {"label_7", "QLabel", "Equation_widget_Tab"},
    {"Equation_Unit2_Combox_Tab", "QComboBox", "Equation_widget_Tab"},
    {"line", "QFrame", "Equation_widget_Tab"},
    {"Equation_Unit3_Combox_Tab", "QComboBox", "Equation_widget_Tab"},
    {"C1_Label_Tab", "QLabel", "Equation_widget_Tab"},
    {"C1_Value_Tab", "QLineEdit", "Equation_widget_Tab"},
    {"C2_Label_Tab", "QLabel", "Equation_widget_Tab"},
    {"C2_Value_Tab", "QLineEdit", "Equation_widget_Tab"},
    // Sample_tab
    {"Sineout_Segarator_Tab_5", "QLabel", "Sample_tab"},
    {"Sineout_Segarator_label_Tab_5", "QLabel", "Sample_tab"},
    {"Sineout_Segarator_line_Tab_5", "QFrame", "Sample_tab"},
    {"Sample_Rate_Label", "QLabel", "Sample_tab"},
    {"Sample_Rate_Value", "QLineEdit", "Sample_tab"},
    {"Path_Label", "QLabel", "Sample_tab"},
    {"Save_Path_textEdit", "QTextEdit", "Sample_tab"},
    {"SaveFile_Button", "QPushButton", "Sample_tab"},
    // display area
    {"Scope", "QWidget", "Display_Option"},
    {"gridLayout_6", "QGridLayout", "Scope"},
    {"Chart", "kelvara_chart", "Scope"},
    {"gridLayout_4", "QGridLayout", "Chart"},
    {"Tips_Widget", "QWidget", "Chart"},
    {"Chart_Range_Ovld_State_label", "QLabel", "Tips_Widget"},
    {"Zoom_Widget", "QWidget", "Chart"},
    {"Vertical_Button", "QPushButton", "Zoom_Widget"},
    {"Auto_Button", "QPushButton", "Zoom_Widget"},
    {"Chart_Display_Class", "QComboBox", "Zoom_Widget"},
    {"Numeric", "QWidget", "Display_Option"},
    {"gridLayout_7", "QGridLayout", "Numeric"},
    {"scrollArea", "QScrollArea", "Numeric"},
    {"Monitor_Widget", "QWidget", "scrollArea"},
    {"gridLayout_8", "QGridLayout", "Monitor_Widget"},
    {"New", "QPushButton", "Monitor_Widget"},
    {"widget_2", "QWidget", "Monitor_Widget"},
    {"Display_Unit_widget", "QWidget", "Monitor_Widget"},
    {"gridLayout_9", "QGridLayout", "Display_Unit_widget"},
    {"label", "QLabel", "Display_Unit_widget"},
    {"Unit_treeView", "QTreeView", "Display_Unit_widget"},
};

// The 18 expected entries of Chart_Display_Class, in order, as used by combo_boxes_data.
const QStringList chart_classes = {"R Wave",      "X Wave",   "Y Wave",     "Xita Wave", "RD1 Wave",
                                   "XD1 Wave",    "YD1 Wave", "XitaD1 Wave", "RD2 Wave", "XD2 Wave",
                                   "YD2 Wave",    "XitaD2 Wave", "Noise_Wave", "Freq_Wave", "Aux IN 1",
                                   "Aux IN 2",    "Aux IN 3", "Aux IN 4"};

} // namespace

// QtTest runs initTestCase first, then every other private slot in declaration order. Each _data
// function runs right before its test, which then runs once per row, named by the row's tag.
class tst_qk5140_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void objects_data();
    void objects();
    void object_names_unique();

    void combo_boxes_data();
    void combo_boxes();
    void every_combo_box_listed();

    void initial_state();
    void texts_data();
    void texts();
    void value_fields();

    void geometry_data();
    void geometry();
    void fixed_sizes_data();
    void fixed_sizes();
    void stacking_data();
    void stacking();

    void tool_bar_icons_data();
    void tool_bar_icons();
    void tool_bar_hover_data();
    void tool_bar_hover();
    void invisible_new_button();

    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();

    void screenshot();
    void texts_fit();

private:
    // The _data functions read it too: slots_connected_by_name_data takes its combo box names from
    // this form.
    std::unique_ptr<built_form> form; // built once, only read by the tests that do not change it
};

// The resources are set up before the shared form exists. Every _data function and every read-only
// test works on the form built here.
void tst_qk5140_form::initTestCase()
{
    init_window_test_resources();
    form = std::make_unique<built_form>();
}

// Adds one row per entry of form_objects, tagged with the object name; objects() turns the tag
// back into the name to look up.
void tst_qk5140_form::objects_data()
{
    add_form_object_rows(form_objects);
}

void tst_qk5140_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // check_form_object receives the object name, the expected class name and the named widget
    // that should hold it, for example LockIn_Button, QPushButton and ToolBar_widget.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

// Every form-named object in the tree must be seen once. With a repeated name, find would return
// only one of the pair, and every name-based check could then test the wrong widget. The failure
// message is the repeated name.
void tst_qk5140_form::object_names_unique()
{
    QCOMPARE(form->window.objectName(), QString("lockin_amplifier_QK5140"));
    QSet<QString> seen;
    for (const QObject *o : form->window.findChildren<QObject *>()) {
        if (!named_by_form(o))
            continue;
        const QString name = o->objectName();
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
    }
}

// Columns are the expected items, the maximum item count (no_maximum when the form sets none) and
// the initial index. For example, Filter_Combox_Tab lists four slopes, allows up to 8 and starts
// at index 1, 12 dB/oct; Reserve_Combox_Tab allows 31 with three items.
void tst_qk5140_form::combo_boxes_data()
{
    add_combo_box_columns();

    QTest::newRow("IntputSource_Combobox_Tab")
        << QStringList{"A(Single-Ended)", "A-B(Differential Voltage)", "I_1M", "I_10M"} << 4 << 0;
    QTest::newRow("Coupling_Combox_Tab") << QStringList{"AC", "DC"} << 2 << 0;
    QTest::newRow("Grounding_ComBox_Tab") << QStringList{"Float", "Ground"} << no_maximum << 1;
    QTest::newRow("TimeConstant_ComboBox_Tab") << time_constants << no_maximum << 9;
    QTest::newRow("Filter_Combox_Tab")
        << QStringList{"6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct"} << 8 << 1;
    QTest::newRow("Sync_Combox_Tab") << QStringList{"OFF", "ON"} << 2 << 0;
    QTest::newRow("Notch_Combox_Tab") << QStringList{"None", "Line", "Both", "2xLine"} << 4 << 0;
    QTest::newRow("Sensitivity_Combox_Tab") << voltage_sensitivities << 31 << 24;
    QTest::newRow("Sensitivity_A_Combox_Tab") << current_sensitivities << 31 << 24;
    QTest::newRow("Reserve_Combox_Tab")
        << QStringList{"Low Reserve", "Normal Reserve", "High Reserve"} << 31 << 0;
    QTest::newRow("ReferenceSource_Combox_Tab")
        << QStringList{"External", "Internal", "Sweep"} << no_maximum << 0;
    QTest::newRow("TriggerMode_Combox_Tab")
        << QStringList{"TTL Rising Edge", "TTL Falling Edge", "Sine"} << no_maximum << 0;
    QTest::newRow("Sweep_Type_Combox_Tab") << QStringList{"Linear", "Log"} << no_maximum << 0;
    QTest::newRow("SweepRunMode_Combox_Tab") << run_modes << no_maximum << 0;
    QTest::newRow("SweepSineout_Type_Combox_Tab")
        << QStringList{"Fix", "Sweep Linear", "Sweep Log"} << no_maximum << 0;
    QTest::newRow("SweepSineoutRunMode_Combox_Tab") << run_modes << no_maximum << 0;
    QTest::newRow("Output_Channel_Combox_Tab") << QStringList{"CH1", "CH2"} << no_maximum << 0;
    QTest::newRow("Output_Source_Combox_Tab") << output_sources << 33 << 0;
    QTest::newRow("Output_Offset_Source_Combox_Tab") << offset_sources << 33 << 0;
    QTest::newRow("Output_Speed_Combox_Tab") << QStringList{"Slow", "Fast"} << no_maximum << 0;
    QTest::newRow("Demodulator_Mode_Combox_Tab") << QStringList{"Harmonic", "Equation"} << no_maximum << 0;
    QTest::newRow("Demodulator_Channel_Combox_Tab")
        << QStringList{"CH1", "CH2", "CH3", "CH4"} << no_maximum << 0;
    QTest::newRow("Equation_Unit1_Combox_Tab") << equation_operands << no_maximum << 0;
    // The three equation boxes share one operand list but start at different indexes: 0, 18 and
    // 19.
    QTest::newRow("Equation_Unit2_Combox_Tab") << equation_operands << no_maximum << 18;
    QTest::newRow("Equation_Unit3_Combox_Tab") << equation_operands << no_maximum << 19;
    QTest::newRow("Chart_Display_Class") << chart_classes << no_maximum << 0;
}

void tst_qk5140_form::combo_boxes()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);

    // Looks the box up by the row's tag and hands it, possibly nullptr, to check_combo_box with
    // the three expected values.
    check_combo_box(form->find<QComboBox>(QTest::currentDataTag()), items, maximum, initial);
}

// The diagram's boxes are its own part's; all others of the form are in the table above.
void tst_qk5140_form::every_combo_box_listed()
{
    // Counts the boxes outside the diagram. The expected 26 equals the number of rows in
    // combo_boxes_data, so a box added to the form without a row fails here. Only the count is
    // compared, not the names.
    int outside_diagram = 0;
    for (const QComboBox *box : form->window.findChildren<QComboBox *>()) {
        if (!inside_process_widget(box))
            ++outside_diagram;
    }
    QCOMPARE(outside_diagram, 26);
}

void tst_qk5140_form::initial_state()
{
    // Checks what the form sets before any window code runs: the tool widget's five pages in order
    // with blank tab texts, starting on LockIn_tab. The display area opens on its second tab,
    // Numeric, although Wave is first.
    const Ui_lockin_amplifier_QK5140 &ui = form->ui;
    QCOMPARE(form->window.windowTitle(), QString("Form"));

    QCOMPARE(ui.ToolWidget->count(), 5);
    QCOMPARE(ui.ToolWidget->currentWidget(), ui.LockIn_tab);
    const QList<QWidget *> pages = {ui.LockIn_tab, ui.Frequency_tab, ui.Output_tab, ui.Demodulator_Tab,
                                    ui.Sample_tab};
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(ui.ToolWidget->widget(i), pages[i]);
        QVERIFY(ui.ToolWidget->tabText(i).isEmpty());
    }

    QCOMPARE(ui.Display_Option->count(), 2);
    QCOMPARE(ui.Display_Option->currentWidget(), ui.Numeric);
    QCOMPARE(ui.Display_Option->tabText(0), QString("Wave"));
    QCOMPARE(ui.Display_Option->tabText(1), QString("Numeric"));
    QCOMPARE(ui.scrollArea->widget(), ui.Monitor_Widget);
    // With widgetResizable set, the scroll area sizes Monitor_Widget to its viewport rather than
    // keeping the widget's own size.
    QVERIFY(ui.scrollArea->widgetResizable());

    // The form disables the save button (and, in the diagram, the phase unit) and hides nothing;
    // the tab widgets hide their own pages that are not current.
    QVERIFY(!ui.SaveFile_Button->isEnabled());
    // Walks every form-named widget of the whole window, including the diagram, which is why
    // Phase_Unit is allowed alongside the save button.
    for (const QWidget *w : form->window.findChildren<QWidget *>()) {
        if (!named_by_form(w))
            continue;
        const QString name = w->objectName();
        if (w->testAttribute(Qt::WA_Disabled))
            QVERIFY2(name == "SaveFile_Button" || name == "Phase_Unit", qPrintable(name));
        // Pages of a tab widget sit in its internal QStackedWidget and are hidden by it when not
        // current, so they are exempt. For the rest, ExplicitShowHide limits the check to hide
        // calls the form made, because the shared form has never been shown.
        const bool tab_page = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!tab_page)
            QVERIFY2(!(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden()), qPrintable(name));
    }
    QVERIFY(ui.Save_Path_textEdit->toPlainText().isEmpty());
}

void tst_qk5140_form::texts_data()
{
    // Rows are tagged with the object name. An empty QString expects no text at all, as on the
    // icon buttons and the separator sign label.
    QTest::addColumn<QString>("text");

    // Spellings, blanks and units exactly as the instrument's panels show them.
    QTest::newRow("LockIn_Button") << "Input";
    QTest::newRow("Reference_Button") << QString();
    QTest::newRow("Demodulator_Button") << QString();
    QTest::newRow("Grounding_Label") << "Shied Grounding";
    QTest::newRow("IntputSignal_Segarator_label") << "Input Signal ";
    QTest::newRow("Filter_Segarator_label") << "LP-Filter";
    QTest::newRow("Reference_Segarator_label") << "Reference ";
    QTest::newRow("Phase_Value_Tab") << "0.00";
    QTest::newRow("Phase_Unit_Tab") << QString::fromUtf8("\u00b0");
    QTest::newRow("Internal_Frequency_Unit_Tab") << "khz";
    QTest::newRow("StepFrequency_Unit_Tab") << "khz";
    QTest::newRow("StepPercent_Value_Tab") << "0.00";
    QTest::newRow("StepTime_Value_Tab") << "1000";
    QTest::newRow("FixFSineout_Unit_Tab") << "mVrms";
    QTest::newRow("StepTimeSineout_Value_Tab") << "1.000";
    QTest::newRow("StepTimeSineout_Unit_Tab") << "ms";
    QTest::newRow("Offset_Value_Tab") << "0.00";
    QTest::newRow("Expand_Value_Tab") << "1";
    QTest::newRow("Demodulator_Channel_label_Tab") << "Equation Channel ";
    QTest::newRow("Equation_label") << "Equation = ";
    QTest::newRow("label_7") << "*";
    QTest::newRow("C2_Value_Tab") << "1.000";
    QTest::newRow("Sample_Rate_Label") << "Sample Rate(S):";
    QTest::newRow("Sample_Rate_Value") << "0.100";
    QTest::newRow("Path_Label") << QString::fromUtf8("Save Path\uff1a");
    QTest::newRow("SaveFile_Button") << "Save Data";
    QTest::newRow("IntputSignal_Segarator_Sign") << QString();
    QTest::newRow("Chart_Range_Ovld_State_label") << "Range Overload";
    QTest::newRow("label") << "Measure Selection:";
    QTest::newRow("Vertical_Button") << QString();
    QTest::newRow("New") << QString();
}

void tst_qk5140_form::texts()
{
    QFETCH(QString, text);
    // find defaults to QObject, so the same row layout serves labels, line edits and buttons
    // alike.
    check_text(form->find(QTest::currentDataTag()), text);
}

// Values are typed into centred fields followed by a unit button that carries a drop-down menu;
// only the sample rate field and the phase sign are right-aligned.
void tst_qk5140_form::value_fields()
{
    int fields = 0;
    // Only line edits under ToolWidget are counted, which leaves the display area out. The
    // expected 21 matches the line edits of the five settings pages in form_objects, including
    // Phase_Unit_Tab, which is a line edit rather than a unit button.
    for (const QLineEdit *edit : form->ui.ToolWidget->findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        const Qt::Alignment expected = (name == "Sample_Rate_Value" || name == "Phase_Unit_Tab")
                                           ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignCenter;
        // Other alignment flags are masked away, so only the horizontal and vertical placement is
        // compared.
        QVERIFY2((edit->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) == expected,
                 qPrintable(name));
        // No validator, the default maximum length of 32767 and no read-only flag: the form itself
        // restricts nothing that is typed.
        QVERIFY(edit->validator() == nullptr);
        QCOMPARE(edit->maxLength(), 32767);
        QVERIFY(!edit->isReadOnly());
        ++fields;
    }
    QCOMPARE(fields, 21);

    int units = 0;
    // Unit buttons are picked by the _Unit_Tab part of their name. Phase_Unit_Tab also has that in
    // its name, but it is a line edit, so the QPushButton search leaves it out and the count is
    // 13.
    for (const QPushButton *button : form->ui.ToolWidget->findChildren<QPushButton *>()) {
        if (!button->objectName().contains(QLatin1String("_Unit_Tab")))
            continue;
        // WA_SetLayoutDirection shows the direction was set on the button itself rather than
        // inherited from its parent.
        QVERIFY(button->testAttribute(Qt::WA_SetLayoutDirection));
        QCOMPARE(button->layoutDirection(), Qt::LeftToRight);
        // The style sheet must style the drop-down arrow that the button's menu shows.
        QVERIFY(button->styleSheet().contains(QLatin1String("QPushButton::menu-indicator")));
        ++units;
    }
    QCOMPARE(units, 13);
}

void tst_qk5140_form::geometry_data()
{
    add_lock_in_window_size_rows();
}

void tst_qk5140_form::geometry()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    // Resizing changes the window, so each row builds its own form rather than using the shared
    // one.
    built_form built;
    const Ui_lockin_amplifier_QK5140 &ui = built.ui;
    show_lock_in_window_resized(built.window, requested, expected);
    // A failed comparison inside the helper only returns from the helper. The test therefore
    // checks for a failure and stops before measuring a frame that never reached the expected
    // size.
    if (QTest::currentTestFailed())
        return;

    check_lock_in_frame(ui, expected);
    // Beyond the frame check, the diagram keeps at least 370 pixels of height, its minimum height
    // in fixed_sizes_data.
    QVERIFY(ui.Process_widget->height() >= 370);
}

void tst_qk5140_form::fixed_sizes_data()
{
    // Columns are the minimum and maximum sizes the form sets; a 0 means no minimum in that
    // direction.
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // QWIDGETSIZE_MAX is Qt's default maximum, so unbounded means the form leaves that direction
    // free. For example, ToolBar_widget is fixed at 240 wide but may grow from 730 high, while
    // Separator_1 is fixed at 2 by 16.
    const int unbounded = QWIDGETSIZE_MAX;
    QTest::newRow("Process_widget") << QSize(1100, 370) << QSize(unbounded, unbounded);
    QTest::newRow("ToolBar_widget") << QSize(240, 730) << QSize(240, unbounded);
    QTest::newRow("widget") << QSize(242, 1) << QSize(242, 1);
    QTest::newRow("Separator_1") << QSize(2, 16) << QSize(2, 16);
    QTest::newRow("Separator_4") << QSize(2, 16) << QSize(2, 16);
    QTest::newRow("Separate_widget") << QSize(20, 0) << QSize(20, unbounded);
    QTest::newRow("ToolWidget") << QSize(190, 0) << QSize(unbounded, unbounded);
    QTest::newRow("Separate") << QSize(1110, 4) << QSize(unbounded, 4);
    QTest::newRow("Display_Option") << QSize(1110, 60) << QSize(unbounded, unbounded);
    QTest::newRow("Chart") << QSize(1110, 60) << QSize(unbounded, unbounded);
    QTest::newRow("Tips_Widget") << QSize(105, 35) << QSize(105, 35);
    QTest::newRow("Zoom_Widget") << QSize(200, 35) << QSize(200, 35);
    QTest::newRow("Vertical_Button") << QSize(35, 35) << QSize(35, 35);
    QTest::newRow("SaveFile_Button") << QSize(200, 25) << QSize(200, 25);
    QTest::newRow("New") << QSize(200, 10) << QSize(200, 10);
    QTest::newRow("widget_2") << QSize(250, 10) << QSize(250, 10);
    QTest::newRow("Display_Unit_widget") << QSize(250, 0) << QSize(250, unbounded);
    QTest::newRow("Unit_treeView") << QSize(250, 0) << QSize(250, unbounded);
}

void tst_qk5140_form::fixed_sizes()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    // Sizes are read from the shared form without showing or laying it out, so they are the
    // constraints the form sets, not current sizes.
    const auto *widget = form->find<QWidget>(QTest::currentDataTag());
    QVERIFY(widget);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void tst_qk5140_form::stacking_data()
{
    // page is the settings page made current, and container is the widget whose direct child is
    // probed. point is a position in the container's coordinates, and on_top is the name of the
    // child expected there.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("on_top");

    // Alternatives sharing one place: the one on top covers the others until the window hides it.
    QTest::newRow("voltage sensitivity over current")
        << "LockIn_tab" << "LockIn_tab" << QPoint(165, 367) << "Sensitivity_Combox_Tab";
    QTest::newRow("external reference over internal and sweep")
        << "Frequency_tab" << "Frequency_tab" << QPoint(100, 122) << "External_Frequency_widget_Tab";
    QTest::newRow("sweep section below the external row")
        << "Frequency_tab" << "Frequency_tab" << QPoint(100, 160) << "Sweep_Frequency_widget_Tab";
    QTest::newRow("step frequency over step percent")
        << "Frequency_tab" << "Sweep_Frequency_widget_Tab" << QPoint(140, 117) << "StepFrequency_Value_Tab";
    QTest::newRow("fixed sine out over sweep")
        << "Output_tab" << "Output_tab" << QPoint(120, 87) << "FixSineout_widget_Tab";
    QTest::newRow("step voltage over step percent")
        << "Output_tab" << "SweepSineout_widget_Tab" << QPoint(120, 82) << "StepSineout_widget_Tab";
    QTest::newRow("harmonics over the demodulator mode row")
        << "Demodulator_Tab" << "Demodulator_Tab" << QPoint(160, 52) << "Harmonic_widget_Tab";
}

void tst_qk5140_form::stacking()
{
    QFETCH(QString, page);
    QFETCH(QString, container);
    QFETCH(QPoint, point);
    QFETCH(QString, on_top);

    // The hit test needs a shown window, and switching pages changes state, so each row builds its
    // own form.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    // The page is made current before probing, because the tab widget hides every page that is not
    // current.
    built.ui.ToolWidget->setCurrentWidget(built.find<QWidget>(page));
    auto *holder = built.find<QWidget>(container);
    QVERIFY(holder);

    // The expected names are direct children of the container, for example FixSineout_widget_Tab
    // of Output_tab or StepFrequency_Value_Tab of Sweep_Frequency_widget_Tab.
    const QWidget *hit = direct_child_at(holder, point);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), on_top);
}

void tst_qk5140_form::tool_bar_icons_data()
{
    // normal is the resource path of the Normal-mode pixmap. active stays empty for buttons whose
    // icon has no second pixmap, which here is every button except Demodulator_Button.
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("active"); // for the Active and Selected modes, when the form adds one
    QTest::addColumn<QSize>("icon_size");

    const QString lock_in = ":/LockIn/Icon/LockIn/";
    QTest::newRow("LockIn_Button") << lock_in + "Input_off.png" << QString() << QSize(16, 16);
    QTest::newRow("Reference_Button") << lock_in + "Wave_off.png" << QString() << QSize(13, 13);
    QTest::newRow("Output_Button") << lock_in + "Output_Off.png" << QString() << QSize(18, 18);
    QTest::newRow("Demodulator_Button")
        << ":/Icon/Icon/Measure_Off.png" << ":/Icon/Icon/Measure_On.png" << QSize(13, 13);
    QTest::newRow("Sample_Button") << lock_in + "Set_off.png" << QString() << QSize(13, 13);
    const QString chart = ":/Chart/Icon/Chart_Icon/";
    // The icon of Vertical_Button is the same 35 by 35 as the button's fixed size.
    QTest::newRow("Vertical_Button") << chart + "vertical_Zoom_On.png" << QString() << QSize(35, 35);
    QTest::newRow("Auto_Button") << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
}

void tst_qk5140_form::tool_bar_icons()
{
    QFETCH(QString, normal);
    QFETCH(QString, active);
    QFETCH(QSize, icon_size);

    // Looks the button up by the row's tag and checks its icon against both paths and the icon
    // size.
    check_button_icon(form->find<QPushButton>(QTest::currentDataTag()), normal, active, icon_size);
}

void tst_qk5140_form::tool_bar_hover_data()
{
    QTest::addColumn<QColor>("normal");

    // LockIn_Button is lighter because LockIn_tab is the page current when the form opens; the
    // other four share the bar's grey.
    QTest::newRow("LockIn_Button") << QColor(250, 250, 250);
    QTest::newRow("Reference_Button") << QColor(226, 226, 226);
    QTest::newRow("Output_Button") << QColor(226, 226, 226);
    QTest::newRow("Demodulator_Button") << QColor(226, 226, 226);
    QTest::newRow("Sample_Button") << QColor(226, 226, 226);
}

// The selected button wears the page colour, the others the bar's grey; under the mouse every
// one of them turns light blue.
void tst_qk5140_form::tool_bar_hover()
{
    QFETCH(QColor, normal);

    // Hover needs a shown, exposed window, so each row builds and shows its own form.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    auto *button = built.find<QPushButton>(QTest::currentDataTag());
    QVERIFY(button);
    QCOMPARE(button->height(), 26);
    QCOMPARE(button->font().pointSize(), 10);
    QVERIFY(button->font().bold());

    // A fixed point near the top left inside the button is read before and after the mouse moves
    // onto it.
    const QPoint corner(2, 2);
    QCOMPARE(colour_at(button, corner), normal);
    QTest::mouseMove(button, button->rect().center());
    // underMouse confirms the move reached the button before the second grab, so a failed hover is
    // reported as such rather than as a colour mismatch.
    QVERIFY(button->underMouse());
    QCOMPARE(colour_at(button, corner), QColor(216, 234, 249));
}

// The button over the numeric page shows nothing in any state: the page's white stays.
void tst_qk5140_form::invisible_new_button()
{
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    QPushButton *button = built.ui.New;
    // The form fixes New at 200 by 10, the size that the white check covers.
    QCOMPARE(button->size(), QSize(200, 10));

    const auto only_white = [&built, button] {
        // Grabs Monitor_Widget over the button's rectangle, which is in Monitor_Widget's
        // coordinates as the button's parent. The image therefore holds whatever the button paints
        // onto the page.
        const QImage image = built.ui.Monitor_Widget->grab(button->geometry()).toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return false;
            }
        }
        return true;
    };
    QVERIFY(only_white());
    QTest::mouseMove(button, button->rect().center());
    QVERIFY(button->underMouse());
    QVERIFY(only_white());
    // setDown paints the pressed state without a click, so no release or slot is involved.
    button->setDown(true);
    QVERIFY(only_white());
}

// The initial indexes are selected before the slots are connected, so no slot runs while the
// form is built; every slot name of this part of the form finds its signal.
void tst_qk5140_form::building_runs_no_slot()
{
    built_form built;
    // by_name_warnings was refilled by this build, so it lists only this form's unmatched slot
    // names.
    QVERIFY2(by_name_warnings.isEmpty(), qPrintable(by_name_warnings.join('\n')));
    QVERIFY(built.window.calls.isEmpty());
    // Setting the texts again must not trigger any slot either. Afterwards the sensitivity box
    // still shows 100mV, the item at its initial index 24.
    retranslate_ui(built.ui, &built.window);
    QVERIFY(built.window.calls.isEmpty());
    QCOMPARE(built.ui.Sensitivity_Combox_Tab->currentText(), QString("100mV"));
}

void tst_qk5140_form::slots_connected_by_name_data()
{
    // The column carries nothing; each row's tag is the object name. Ten objects are named here,
    // and the combo boxes outside the diagram are taken from the shared form, 36 rows in all.
    QTest::addColumn<int>("unused");
    for (const char *name :
         {"LockIn_Button", "Reference_Button", "Output_Button", "Demodulator_Button", "Sample_Button",
          "Vertical_Button", "Auto_Button", "SaveFile_Button", "Sample_Rate_Value", "Unit_treeView"})
        QTest::newRow(name) << 0;
    for (const QComboBox *box : form->window.findChildren<QComboBox *>()) {
        if (!inside_process_widget(box))
            QTest::newRow(qPrintable(box->objectName())) << 0;
    }
}

void tst_qk5140_form::slots_connected_by_name()
{
    built_form built;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QObject *object = built.find(name);
    QVERIFY(object);

    if (auto *box = qobject_cast<QComboBox *>(object)) {
        // Moving to the next index, and wrapping past the last, changes the index of any box with
        // two or more items, so currentIndexChanged is emitted. For example, Coupling_Combox_Tab
        // goes from 0 to 1.
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
    } else if (auto *button = qobject_cast<QPushButton *>(object)) {
        // Buttons the form disables, such as SaveFile_Button, are first clicked while disabled,
        // then enabled and clicked again.
        if (!button->isEnabled()) {
            button->click(); // a disabled button reaches no slot
            QVERIFY(built.window.calls.isEmpty());
            button->setEnabled(true);
        }
        button->click();
    } else if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        // Emitting editingFinished stands for typing and leaving the field; no text is changed.
        emit edit->editingFinished();
    } else if (auto *view = qobject_cast<QTreeView *>(object)) {
        // The tree view's double click is emitted directly with an invalid index, since the view
        // has no items to click.
        emit view->doubleClicked(QModelIndex());
    }
    // Exactly one call, carrying the tag's name: the signal reached its own slot once and no other
    // slot.
    QCOMPARE(built.window.calls, QStringList{name});
}

void tst_qk5140_form::screenshot()
{
    // A fresh form is shown, so the screenshot shows the bare form as built, untouched by other
    // tests.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));

    save_screenshot(built.window, QStringLiteral("qk5140_form.png"));
}

// With the console's fonts, every text of the bare form fits (every page and every alternative
// group, as built), but for the texts the form's sizes cannot hold.
void tst_qk5140_form::texts_fit()
{
    // The look object is created before the form and lives until the test ends, so the form is
    // built and shown under the console's fonts.
    const console_look look;
    built_form bare;
    bare.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare.window));
    // The font check comes first, so the fit is measured with the design font confirmed in use.
    check_design_font_in_use(bare.window);
    check_texts_fit(bare.window);
}

// QTEST_MAIN builds the application object the widgets need and runs the test slots. The moc
// include after it is needed because slot_recorder and the test class are both Q_OBJECT classes
// defined in this file.
QTEST_MAIN(tst_qk5140_form)
#include "tst_qk5140_form.moc"
