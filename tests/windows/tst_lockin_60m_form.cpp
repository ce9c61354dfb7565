// The 60M window's form: widget tree and counts, fixed places and stacking of the signal-path
// diagram, its pop-up panels and the side pages, item lists, texts, sizes under resizing, focus and
// initial state, the by-name wiring, and the pictures of its buttons.
//
// Screenshots of the bare form go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_Lockin_Amplifier_60M.h"
#include "lockin_amplifier_60m_form.h"
#include "text_fit_check.h"

#include "form_checks.h"
#include "window_sim_fixture.h"

#include <QDir>
#include <QGridLayout>
#include <QMap>
#include <QPainter>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: every slot that the window has connected by name, each recording
// that it ran.
class window_slots : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // block diagram
    void on_Impedance_Button_clicked() { ran(__func__); }
    void on_Impedance_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Button_clicked() { ran(__func__); }
    void on_Coupling_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Gain_Button_clicked() { ran(__func__); }
    void on_Gain_ComboBox_currentIndexChanged(int) { ran(__func__); }
    // Diff_Swtich and Ground_Float_Swtich keep the form's own spelling: by-name connection matches
    // the part after on_ against objectName exactly, so any other spelling would find no widget.
    void on_Diff_Swtich_clicked() { ran(__func__); }
    void on_Ground_Float_Swtich_clicked() { ran(__func__); }
    void on_Filter_Button_clicked() { ran(__func__); }
    void on_TimeConstant_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Button_clicked() { ran(__func__); }
    void on_Sync_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_Button_clicked() { ran(__func__); }
    void on_Sensitivity_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Phase_Button_clicked() { ran(__func__); }
    void on_Harm_Button_clicked() { ran(__func__); }
    void on_Channel_Button_clicked() { ran(__func__); }
    void on_Output_Wave_Button_clicked() { ran(__func__); }
    void on_Sineout_Switch_Button_clicked() { ran(__func__); }
    void on_AddMode_Button_clicked() { ran(__func__); }
    // reference and sine output groups, pop-up panels
    void on_ReferenceSource_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Button_clicked() { ran(__func__); }
    void on_Frequency_Button_clicked() { ran(__func__); }
    void on_Sineout_Button_clicked() { ran(__func__); }
    void on_SineoutMode_Combox_currentIndexChanged(int) { ran(__func__); }
    // The _SubWidget boxes live inside the pop-up panels that sit on Top_widget.
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Speed_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Sweep_Type_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepRunMode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    // chart, numeric page, tool bar
    void on_Vertical_Button_clicked() { ran(__func__); }
    void on_Auto_Button_clicked() { ran(__func__); }
    void on_Chart_Display_Class_currentIndexChanged(int) { ran(__func__); }
    // The parameter matches QTreeView::doubleClicked, because a slot whose arguments do not fit
    // the signal would not be connected.
    void on_Unit_treeView_doubleClicked(const QModelIndex &) { ran(__func__); }
    void on_LockIn_Button_clicked() { ran(__func__); }
    void on_Reference_Button_clicked() { ran(__func__); }
    void on_Output_Button_clicked() { ran(__func__); }
    void on_Demodulator_Button_clicked() { ran(__func__); }
    void on_Sample_Button_clicked() { ran(__func__); }
    // side pages
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Grounding_ComBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Impedance_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Time_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Gain_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_SweepRunMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sweep_Type_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Speed_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_AddMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    // This lower-case name is the form's own name for the sample trigger box, and it has to be
    // matched exactly.
    void on_trigger_mode_combobox_tab_currentIndexChanged(int) { ran(__func__); }
    // This is the only editingFinished slot, and slots_connected_by_name counts exactly one of
    // them.
    void on_Sample_Rate_Value_editingFinished() { ran(__func__); }
    void on_SaveFile_Button_clicked() { ran(__func__); }
};

// What the by-name connection step says while a form is built ("No matching signal for on_...").
QStringList by_name_messages;

struct built_form
{
    window_slots window;
    Ui_Lockin_Amplifier_60M ui;

    explicit built_form(const QString &window_name = QString())
    {
        window.setObjectName(window_name);
        // Each build overwrites the shared by_name_messages, so the list always describes the most
        // recently built form.
        by_name_messages = set_up_form(ui, window);
    }
    // Looks a child up under window by object name. The type defaults to QWidget for geometry
    // checks, and QObject is passed where any kind of object will do.
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return required_child<T>(&window, name);
    }
    // Returns whether the window was exposed, and callers wrap the call in QVERIFY.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// Objects the form names, as opposed to the inner parts of the toolkit's own widgets.
bool named_by_form(const QObject *object)
{
    const QString name = object->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !qobject_cast<QTabBar *>(object->parent());
}

// Children of Top_widget from the bottom up.
const QStringList diagram_stacking = {
    "Line_Local_Oscillartor_3", "Line_Local_Oscillartor_7", "Self_Road", "Sineout_Widget", "Sineout_Switch_Road",
    "Phase_Value", "Phase_Label", "Filter_ComboBox", "Gain_Line_1", "Phase_Button", "Phase_Unit", "LockIn_Line_17",
    "LockIn_Line_18", "Arc_Line_3", "Gain_Line_5", "Line_Local_Oscillartor_4", "Phase_Label_3", "Gain_Label_5",
    "Gain_Label_6", "Gain_Label_7", "ADC", "Gain_Label_8", "Rect_Line_8", "Rect_Line_7", "Filter_Button",
    "Gain_Label_9", "Gain_Label_10", "Sync_Button", "TimeConstant_ComboBox", "Sensitivity_ComboBox", "Sync_ComboBox",
    "Amplitude_Line_11", "Sensitivity_Button", "Sineout_Switch_Button", "Gain_Label_11", "Channel_Button_Road_4",
    "Output_offset1_Label", "Channel_Button", "Output_Wave_Button", "Channel_Button_Road_1", "TTL_Button",
    "Sineout_Label_2", "LockIn_Line_19", "Channel_Button_Road_7", "Arc_Line_4", "Line_Local_Oscillartor_6",
    "Arc_Line_Mask_2", "Gain_Ovld_State_label", "Harm_Button", "Lowepass_Filter_Line_1", "Gain_ComboBox",
    "Gain_Label", "LockIn_16", "Diff_Switch_Line", "LockIn_Line_6", "LockIn_Line_15", "LockIn_Line_14",
    "Impedance_ComboBox", "Gain_Label_4", "Gain_Button", "LockIn_Line_7", "Coupling_ComboBox", "Intput_B",
    "Ground_Switch_Road", "Gain_Label_3", "LockIn_Line_8", "LockIn_Line_5", "Coupling_Button", "LockIn",
    "Self_Point", "Ground_Float_Swtich", "Intput_A", "Input_Ovld_State_label", "Channel_Button_Road_2",
    "AddMode_Button", "Output_offset1_Label_2", "Frequency_Widget", "Amplitude_Line_7", "Amplitude_Line_6",
    "Impedance_Button", "Diff_Swtich", "Sineout_Sweep_SubWidget", "CH_Out_SubWidget",
    "Internal_SweeoFrequency_SubWidget", "Demodulator_SubWidget"};

using item_rows = QMap<int, QString>;

// Maps every index to its text, so rows made with `all` check each item, while the hand-written
// rows check only sampled indexes.
item_rows all_rows(const QStringList &items)
{
    item_rows rows;
    for (int i = 0; i < items.size(); ++i)
        rows.insert(i, items[i]);
    return rows;
}

QString output_dir()
{
    // Falls back to the working directory when KELVARA_TEST_OUTPUT_DIR is unset.
    const QString directory = qEnvironmentVariable("KELVARA_TEST_OUTPUT_DIR", QDir::currentPath());
    // Creates any missing directories; if this fails, the QVERIFY2 around each image save reports
    // the path.
    QDir().mkpath(directory);
    return directory;
}

// Lets every text of the form through unchanged, noting how it was asked for, and turns
// `replaced` into `replacement`.
class noting_translator : public QTranslator
{
public:
    struct request
    {
        QString context;
        QString source;
        // True whenever a disambiguation pointer was passed at all, even one pointing at an empty
        // text.
        bool disambiguated;
    };
    QList<request> requests;
    QString replaced;
    QString replacement;

    // Always reports itself as holding translations, although no catalogue is loaded.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        // translate is const, so the cast is needed to append to the record.
        const_cast<noting_translator *>(this)->requests
            << request{QString::fromUtf8(context), QString::fromUtf8(source), disambiguation != nullptr};
        // A null result makes QCoreApplication::translate fall back to the source text, so only an
        // exact match on `replaced` changes what is shown.
        return QString::fromUtf8(source) == replaced ? replacement : QString();
    }
};

} // namespace

// Checks the 60M form on its own, with no window logic: its structure, its texts and its by-name
// wiring.
class tst_lockin_60m_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void key_widgets_data();
    void key_widgets();
    void object_counts();
    void diagram_stacking_order();
    void overlaps_data();
    void overlaps();

    void item_lists_data();
    void item_lists();
    void texts_data();
    void texts();
    void texts_translated_in_form_context();

    void resizing_data();
    void resizing();
    void window_keeps_its_name();
    void focus_and_state();
    void save_button_keeps_its_size();
    void icons_data();
    void icons();

    void slots_connected_by_name();
    void each_slot_reached_data();
    void each_slot_reached();

    void screenshots();
    void texts_fit();

private:
    std::unique_ptr<built_form> form; // built once, only read by the tests that do not change it
};

void tst_lockin_60m_form::initTestCase()
{
    init_window_test_resources();
    // The shared form is built after the resources are set up, because its icons and pictures load
    // from them.
    form = std::make_unique<built_form>();
}

void tst_lockin_60m_form::key_widgets_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry"); // null where a layout places the widget
    QTest::addColumn<int>("z");          // 0 where the form does not restack it

    // The widget's name becomes the data tag, and key_widgets reads it back with currentDataTag.
    const auto row = [](const char *name, const char *cls, const char *container, QRect geometry, int z) {
        QTest::newRow(name) << QString(cls) << QString(container) << geometry << z;
    };
    // diagram
    row("Impedance_Button", "QToolButton", "Top_widget", {140, 35, 61, 61}, 80);
    row("Filter_Button", "QToolButton", "Top_widget", {669, 35, 61, 61}, 25);
    row("Harm_Button", "QToolButton", "Top_widget", {587, 210, 61, 61}, 49);
    row("Channel_Button", "QToolButton", "Top_widget", {970, 35, 61, 61}, 38);
    row("Input_Ovld_State_label", "QLabel", "Top_widget", {0, 15, 100, 16}, 73);
    row("Gain_Ovld_State_label", "QLabel", "Top_widget", {380, 85, 90, 14}, 48);
    row("Phase_Unit", "QPushButton", "Top_widget", {565, 155, 20, 20}, 11);
    row("Frequency_Widget", "QWidget", "Top_widget", {20, 211, 500, 155}, 77);
    row("Internal_External_widget", "QWidget", "Frequency_Widget", {0, 39, 361, 100}, 3);
    // A negative x is expected: the label starts two pixels left of its parent's edge.
    row("Local_Oscillatorlabel", "QLabel", "Internal_External_widget", {-2, 1, 105, 14}, 3);
    row("TriggerMode_Combox", "QComboBox", "Internal_External_widget", {223, 80, 50, 20}, 1);
    row("Sineout_Widget", "QWidget", "Top_widget", {893, 245, 153, 108}, 4);
    // pop-up panels, as built
    row("Internal_SweeoFrequency_SubWidget", "QWidget", "Top_widget", {70, 180, 61, 21}, 84);
    row("Sineout_Sweep_SubWidget", "QWidget", "Top_widget", {895, 215, 71, 31}, 82);
    row("CH_Out_SubWidget", "QWidget", "Top_widget", {975, 95, 61, 21}, 83);
    row("Demodulator_SubWidget", "QWidget", "Top_widget", {530, 205, 61, 21}, 85);
    row("Offset_Value_SubWidget", "QLineEdit", "Offset_Expand_Subwidget", {125, 0, 45, 25}, 0);
    // display area and tool bar
    row("Chart", "kelvara_chart", "wave", {}, 0);
    row("Chart_Range_Ovld_State_label", "QLabel", "Tips_Widget", {0, 10, 100, 15}, 0);
    row("Chart_Display_Class", "QComboBox", "Zoom_Widget", {100, 5, 95, 25}, 0);
    row("Monitor_Widget", "QWidget", "scrollArea", {}, 0);
    row("Unit_treeView", "QTreeView", "Display_Unit_widget", {}, 0);
    // Separate_widget ranks above ToolWidget in the same container.
    row("Separate_widget", "QWidget", "ToolWidget_Outside", {}, 2);
    row("ToolWidget", "QTabWidget", "ToolWidget_Outside", {}, 1);
    row("Sample_tab", "QWidget", "ToolWidget", {}, 0);
    // side pages
    row("Phase_Unit_Tab", "QLineEdit", "Frequency_tab", {185, 40, 15, 25}, 11);
    row("StepPercent_Value_Tab", "QLineEdit", "Sweep_Frequency_widget_Tab", {116, 105, 50, 25}, 1);
    row("CHOUT_Bottomwidget_Tab", "QWidget", "Output_tab", {0, 290, 200, 211}, 7);
    row("Arbitrary_Frequency_Label_Tab", "QLabel", "Arbitrary_Frequency_widget_Tab", {-1, 0, 105, 25}, 0);
    row("Sample_Rate_Value", "QLineEdit", "Sample_tab", {120, 75, 80, 25}, 4);
    row("Save_Path_textEdit", "QTextEdit", "Sample_tab", {0, 135, 201, 101}, 7);
    row("SaveFile_Button", "QPushButton", "Sample_tab", {0, 240, 200, 25}, 6);
    row("trigger_mode_combobox_tab", "QComboBox", "Sample_tab", {90, 40, 110, 25}, 10);
}

void tst_lockin_60m_form::key_widgets()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(int, z);

    // The data tag is the object name being checked.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    check_form_object(form->window, name, cls, container);
    const QWidget *widget = form->find(name);
    // A default QRect is null, which skips the geometry check; a rect such as {-1, 0, 105, 25} is
    // not null and is compared.
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
    // A z of 0 skips the rank check.
    if (z)
        QCOMPARE(stacking_rank(widget), z);
}

void tst_lockin_60m_form::object_counts()
{
    QMap<QString, int> counts;
    QSet<QString> names;
    // findChildren searches the whole tree, so nested widgets and named layouts are all counted,
    // which is why QGridLayout appears in the table.
    for (const QObject *object : form->window.findChildren<QObject *>()) {
        if (!named_by_form(object))
            continue;
        ++counts[QString::fromLatin1(object->metaObject()->className())];
        // Names must be unique, because both find and by-name connection would otherwise reach
        // only one of two objects that share a name.
        QVERIFY2(!names.contains(object->objectName()), qPrintable(object->objectName()));
        names.insert(object->objectName());
    }
    const QMap<QString, int> expected = {
        {"QLabel", 133},   {"QWidget", 46},     {"QLineEdit", 46},  {"QPushButton", 44},
        {"QComboBox", 42}, {"QFrame", 33},      {"QToolButton", 21}, {"QTabWidget", 2},
        {"kelvara_chart", 1}, {"QScrollArea", 1}, {"QTreeView", 1},  {"QTextEdit", 1},
        {"QGridLayout", 9}};
    QCOMPARE(counts, expected);

    int spacers = 0;
    // Spacers are counted in every grid layout, including unnamed ones, because this loop does not
    // filter by name.
    for (const QGridLayout *grid : form->window.findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i)
            spacers += grid->itemAt(i)->spacerItem() ? 1 : 0;
    }
    QCOMPARE(spacers, 6);
}

void tst_lockin_60m_form::diagram_stacking_order()
{
    QStringList order;
    // children() lists siblings in stacking order from the bottom up, and raise() moves a widget
    // to the end, so this order is the drawing order.
    for (const QObject *child : form->ui.Top_widget->children()) {
        if (child->isWidgetType())
            order << child->objectName();
    }
    // The size is checked first, so that a missing or extra child is reported before the long list
    // comparison.
    QCOMPARE(order.size(), 85);
    QCOMPARE(order, diagram_stacking);
}

void tst_lockin_60m_form::overlaps_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    const auto row = [](const char *upper, const char *lower) {
        // The data tag reads as "upper over lower", so a failure names both widgets.
        QTest::addRow("%s over %s", upper, lower) << QString(upper) << QString(lower);
    };
    // diagram
    row("Gain_Label_8", "ADC");
    row("Self_Point", "Self_Road");
    // The pop-up panel must cover the button it sits on.
    row("Demodulator_SubWidget", "Harm_Button");
    // pop-up panels: the alternatives that share a place
    row("Harmonic_SubWidget", "Arbitrary_Frequency_SubWidget");
    row("Harmonic_SubWidget", "Equation_widget_SubWidget");
    row("AUXOUT_Subwidget", "Offset_Expand_Subwidget");
    row("StepSineout_widget_SubWidget", "StepPercentV_widget_SubWidget");
    row("StepFrequency_Label_SubWidget", "StepPercent_Label_SubWidget");
    row("StepFrequency_Value_SubWidget", "StepPercent_Value_SubWidget");
    row("StepFrequency_Unit_SubWidget", "StepPercent_Unit_SubWidget");
    // side pages
    row("Internal_Frequency_widget_Tab", "Sweep_Frequency_widget_Tab");
    row("Sweep_Frequency_widget_Tab", "External_Frequency_widget_Tab");
    row("StepFrequency_Label", "StepPercent_Label_Tab");
    row("StepFrequency_Value_Tab", "StepPercent_Value_Tab");
    row("SweepSineout_widget_Tab", "FixSineout_widget_Tab");
    row("StepSineout_widget_Tab", "StepPercentV_widget_Tab");
    row("AUXOUT_widget_Tab", "Offset_Expand_Widget_Tab");
    row("Harmonic_widget_Tab", "Equation_widget_Tab");
    row("Harmonic_widget_Tab", "Arbitrary_Frequency_widget_Tab");
}

// Both stay visible as built; where they overlap the upper one is drawn.
void tst_lockin_60m_form::overlaps()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);

    const QWidget *over = form->find(upper);
    const QWidget *under = form->find(lower);
    // Stacking ranks only compare siblings, so both widgets must share a parent.
    QCOMPARE(over->parentWidget(), under->parentWidget());
    QVERIFY(over->geometry().intersects(under->geometry()));
    QVERIFY(stacking_rank(over) > stacking_rank(under));
    // isHidden reports an explicit hide, so these checks confirm the form itself hides neither of
    // the pair.
    QVERIFY(!over->isHidden());
    QVERIFY(!under->isHidden());
}

void tst_lockin_60m_form::item_lists_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("count");
    QTest::addColumn<item_rows>("rows");

    const auto all = [](const char *list, const QStringList &boxes, const QStringList &items) {
        QTest::newRow(list) << boxes << int(items.size()) << all_rows(items);
    };
    all("input source", {"IntputSource_Combobox_Tab"}, {"A(Single-Ended)", "A-B(Differential Voltage)"});
    all("shield grounding", {"Grounding_ComBox_Tab"}, {"Float", "Ground"});
    all("impedance", {"Impedance_ComboBox", "Impedance_Combox_Tab"}, {"50Ohm", "10MOhm"});
    all("coupling", {"Coupling_ComboBox", "Coupling_Combox_Tab"}, {"AC", "DC"});
    all("range", {"Gain_ComboBox", "Gain_Combox_Tab"}, {"1V", "200mV", "50mV", "10mV", "2mV", "400uV"});
    // Only sampled indexes are checked for the 38 time constants, from 30ns at 0 to 4400s at 37.
    QTest::newRow("time constant") << QStringList{"TimeConstant_ComboBox", "Time_Combox_Tab"} << 38
                                   << item_rows{{0, "30ns"}, {5, "1us"}, {13, "250us"}, {15, "1ms"}, {21, "65ms"},
                                                {25, "1s"}, {29, "17s"}, {30, "35s"}, {33, "275s"}, {37, "4400s"}};
    all("filter slope", {"Filter_ComboBox", "Filter_Combox_Tab"},
        {"6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct", "30 dB/oct", "36 dB/oct", "42 dB/oct", "48 dB/oct"});
    all("sync filter", {"Sync_ComboBox", "Sync_Combox_Tab"}, {"OFF", "ON"});
    QTest::newRow("sensitivity") << QStringList{"Sensitivity_ComboBox", "Sensitivity_Combox_Tab"} << 28
                                 << item_rows{{0, "1nV"}, {8, "500nV"}, {9, "1uV"}, {18, "1mV"}, {24, "100mV"},
                                              {26, "500mV"}, {27, "1V"}};
    all("reference source", {"ReferenceSource_Combox", "ReferenceSource_Combox_Tab"},
        {"External", "Internal", "Sweep", "Self"});
    all("reference trigger", {"TriggerMode_Combox", "TriggerMode_Combox_Tab"}, {"TTL", "Sine"});
    all("sweep type", {"Sweep_Type_Combox_SubWidget", "Sweep_Type_Combox_Tab", "SweepVoltage_Type_Combox_SubWidget"},
        {"Linear", "Log"});
    all("sweep run mode",
        {"SweepRunMode_Combox_SubWidget", "SweepRunMode_Combox_Tab", "SweepSineoutRunMode_Combox_SubWidget",
         "SweepSineoutRunMode_Combox_Tab"},
        {"Stop", "Single", "Loop"});
    all("sine-output type", {"SweepSineout_Type_Combox_Tab"}, {"Off", "Fix", "Sweep Linear", "Sweep Log"});
    all("sine-output mode", {"SineoutMode_Combox"}, {"Fix", "Sweep"});
    all("add mode", {"AddMode_Combox_Tab"}, {"Off", "On"});
    all("output channel", {"Output_Channel_Combox_SubWidget", "Output_Channel_Combox_Tab"}, {"CH1", "CH2", "CH3", "CH4"});
    // Sampled rows cover the ends of the 24 sources and the join between the derived quantities
    // and the auxiliary inputs at 16 to 20.
    QTest::newRow("output source") << QStringList{"Output_Source_Combox_SubWidget", "Output_Source_Combox_Tab"} << 24
                                   << item_rows{{0, "AUXOUT"}, {1, "X"}, {2, "Y"}, {3, "R"}, {4, "Xita"}, {5, "XD1"},
                                                {16, "XitaD3"}, {17, "XNoise"}, {18, "YNoise"}, {19, "Frequency"},
                                                {20, "AUXADC1"}, {23, "AUXADC4"}};
    all("output speed", {"Output_Speed_Combox_SubWidget", "Output_Speed_Combox_Tab"}, {"Slow", "Fast"});
    all("demodulator channel", {"Demodulator_Channel_Combox_SubWidget", "Demodulator_Channel_Combox_Tab"},
        {"CH1", "CH2", "CH3"});
    all("demodulator mode", {"Demodulator_Mode_Combox_SubWidget", "Demodulator_Mode_Combox_Tab"},
        {"Harmonic", "Arbitrary Frequency", "Equation"});
    all("chart quantity", {"Chart_Display_Class"},
        {"R Wave", "X Wave", "Y Wave", "Xita Wave", "Rh1 Wave", "Xh1 Wave", "Yh1 Wave", "Xitah1 Wave",
         "Rh2 Wave", "Xh2 Wave", "Yh2 Wave", "Xitah2 Wave", "Rh3 Wave", "Xh3 Wave", "Yh3 Wave", "Xitah3 Wave",
         "XNoise Wave", "Freq_Wave", "Aux IN 1", "Aux IN 2", "Aux IN 3", "Aux IN 4"});
    all("sample trigger", {"trigger_mode_combobox_tab"},
        {"Internal", "Ext_Rising_Edge", "Ext_Falling_Edge", "Ext_High_Level", "Ext_Low_Level"});
}

// Each box holds its list, as plain texts, and stands at item 0; boxes sharing a list are equal
// item for item.
void tst_lockin_60m_form::item_lists()
{
    QFETCH(QStringList, boxes);
    QFETCH(int, count);
    QFETCH(item_rows, rows);

    QStringList first;
    for (const QString &name : boxes) {
        const auto *box = form->find<QComboBox>(name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // A failed QCOMPARE returns at once, so the at() calls below only run once the size
        // matches and every row key is under count.
        QCOMPARE(items.size(), count);
        for (auto row = rows.cbegin(); row != rows.cend(); ++row)
            QCOMPARE(items.at(row.key()), row.value());
        // The first box's list becomes the reference, so each later box sharing the list is
        // compared against it item by item.
        if (first.isEmpty())
            first = items;
        // TriggerMode_Combox alone gets 3 in place of no_maximum, and 0 is the item every box must
        // stand at.
        check_combo_box(box, first, name == "TriggerMode_Combox" ? 3 : no_maximum, 0);
    }
}

void tst_lockin_60m_form::texts_data()
{
    QTest::addColumn<QString>("text");

    // Blanks, spellings and characters as the panels show them.
    QTest::newRow("Phase_Label") << "Phase ";
    QTest::newRow("Demodulator_Channel_label_SubWidget") << "Demodulator Channel ";
    QTest::newRow("Demodulator_Channel_label_Tab") << "Demodulator Channel ";
    QTest::newRow("Equation_label_SubWidget") << "Equation = ";
    QTest::newRow("Equation_label") << "Equation = ";
    QTest::newRow("IntputSignal_Segarator_label") << "Input Signal ";
    QTest::newRow("Reference_Segarator_label") << "Reference ";
    QTest::newRow("AddMode_label_Tab") << "Add Mode ";
    // The colon is the full-width form, U+FF1A, not an ASCII colon.
    QTest::newRow("Path_Label") << QString::fromUtf8("Save Path\uff1a");
    QTest::newRow("Grounding_Label") << "Shied Grounding";
    QTest::newRow("Filter_Segarator_label") << "LP-Filter";
    QTest::newRow("Sample_Rate_Label") << "Sample Rate(S):";
    QTest::newRow("label_7") << "Measure Selection:";
    // The unit is the degree sign alone.
    QTest::newRow("Phase_Unit") << QString::fromUtf8("\u00b0");
    QTest::newRow("Phase_Unit_Tab") << QString::fromUtf8("\u00b0");
    // where the diagram's copy and the side page's differ
    QTest::newRow("Offset_Value_SubWidget") << "100.00";
    QTest::newRow("Offset_Value_Tab") << "0.00";
    QTest::newRow("Internal_Frequency_Unit_Edit") << "kHz";
    QTest::newRow("Internal_Frequency_Unit_Tab") << "khz";
    QTest::newRow("FixSineout_Unit_Edit") << "Vrms";
    QTest::newRow("FixFSineout_Unit_Tab") << "mVrms";
    QTest::newRow("StepTime_Value_SubWidget") << "1000";
    QTest::newRow("StepTime_Value_Tab") << "1000";
    QTest::newRow("StepTimeSineout_Value_SubWidget") << "1.000";
    QTest::newRow("StepTimeSineout_Value_Tab") << "1.000";
    QTest::newRow("StartFSineout_Unit_SubWidget") << "mVrms";
    QTest::newRow("label_6") << "*";
    QTest::newRow("label_3") << "+";
    // initial states
    QTest::newRow("Sample_Rate_Value") << "0.100";
    QTest::newRow("Frequency_State_label") << "1.23565 kHz";
    QTest::newRow("PLL_State_label") << "Unlock";
    QTest::newRow("LockIn_Button") << "Lock-in";
    // An empty QString means the button shows no text, only its picture.
    QTest::newRow("Reference_Button") << QString();
    QTest::newRow("SaveFile_Button") << "Save Data";
    QTest::newRow("Intput_A") << "A";
    QTest::newRow("Input_Ovld_State_label") << "Input Overload";
    QTest::newRow("Chart_Range_Ovld_State_label") << "Range Overload";
    QTest::newRow("Filter_Button") << QString();
    QTest::newRow("Reference_Segarator_Sign") << QString();
}

void tst_lockin_60m_form::texts()
{
    QFETCH(QString, text);
    // The data tag is the object name, and the object is looked up as a QObject so that labels,
    // buttons and edits all pass to check_text.
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

// Every text goes through the translation function in the form's own context and without
// disambiguation, so a catalogue would reach each of them.
void tst_lockin_60m_form::texts_translated_in_form_context()
{
    // The untranslated texts are read from the shared form, while translation runs on a separate
    // build so the shared form is left as it is.
    const Ui_Lockin_Amplifier_60M &ui = form->ui;
    QCOMPARE(form->window.windowTitle(), QString("Form"));
    QCOMPARE(ui.Display_Option->tabText(0), QString("Wave"));
    QCOMPARE(ui.Display_Option->tabText(1), QString("Numeric"));
    for (int i = 0; i < ui.ToolWidget->count(); ++i)
        QVERIFY(ui.ToolWidget->tabText(i).isEmpty());
    QVERIFY(ui.Save_Path_textEdit->toPlainText().isEmpty());
    // The form sets this font family on the text edit's document, and the check reads it back
    // unchanged.
    QCOMPARE(ui.Save_Path_textEdit->document()->defaultFont().family(), QString("Microsoft New Tai Lue"));

    built_form built;
    noting_translator translator;
    translator.replaced = "Shied Grounding";
    translator.replacement = "Shield";
    QVERIFY(QCoreApplication::installTranslator(&translator));
    translator.requests.clear(); // the application's own texts, asked for on installation
    retranslate_ui(built.ui, &built.window);
    // The translator is removed before any check, because a failing QCOMPARE returns early and
    // would otherwise leave the application pointing at this local translator.
    QCoreApplication::removeTranslator(&translator);

    QSet<QString> sources;
    for (const noting_translator::request &r : translator.requests) {
        // Every request has to use this context, or a catalogue made for the form would not be
        // consulted for that text.
        QCOMPARE(r.context, QString("Lockin_Amplifier_60M"));
        QVERIFY(!r.disambiguated);
        sources << r.source;
    }
    // The samples span the window title, a tab, the last item of several lists and a panel label,
    // so a whole group that was skipped would be noticed.
    for (const char *source : {"Form", "Wave", "4400s", "Aux IN 4", "Ext_Low_Level", "Internal", "Equation = "})
        QVERIFY2(sources.contains(source), source);
    // The replacement reaching the label shows that the returned translation is applied, not only
    // requested.
    QCOMPARE(built.ui.Grounding_Label->text(), QString("Shield"));
    // Retranslating rebuilds the items but leaves the box at index 0, and no slot runs, as the
    // next check confirms.
    QCOMPARE(built.ui.trigger_mode_combobox_tab->currentText(), QString("Internal"));
    QVERIFY(built.window.calls.isEmpty());
}

void tst_lockin_60m_form::resizing_data()
{
    add_lock_in_window_size_rows();
}

// The tool bar keeps its width, the diagram its size and the chart's floating tools theirs.
void tst_lockin_60m_form::resizing()
{
    // The requested and expected sizes come from the shared rows that add_lock_in_window_size_rows
    // adds.
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    built_form built;
    const Ui_Lockin_Amplifier_60M &ui = built.ui;
    // The chart page is made current so that the chart and its floating tools have real geometry.
    ui.Display_Option->setCurrentIndex(0);
    show_lock_in_window_resized(built.window, requested, expected);
    // A failure inside the helper does not return from this function, so the test stops here
    // instead of checking a window of the wrong size.
    if (QTest::currentTestFailed())
        return;

    check_lock_in_frame(ui, expected);
    QCOMPARE(ui.Top_widget->height(), 370);
    // the diagram keeps its width, centred by the two spacers
    QCOMPARE(ui.Top_widget->width(), 1050);
    // The left gap equals the right gap within one pixel. For example, with Process_widget 1200
    // wide and Top_widget at x 75, right() is 1124 and the right gap is 1200 - 1124 - 1 = 75.
    QVERIFY(qAbs(ui.Top_widget->x() - (ui.Process_widget->width() - ui.Top_widget->geometry().right() - 1)) <= 1);
    QCOMPARE(ui.Zoom_Widget->size(), QSize(205, 35));
    QCOMPARE(ui.Tips_Widget->size(), QSize(105, 35));
    // both ride on the chart's top edge: the tip 98 pixels in, the zoom tools at the right
    QCOMPARE(ui.Tips_Widget->x(), 98);
    // right() is x + width - 1, so this puts the zoom tools' last column level with the chart's
    // width less one.
    QCOMPARE(ui.Zoom_Widget->geometry().right(), ui.Chart->width() - 1);
    QCOMPARE(ui.Zoom_Widget->y(), ui.Tips_Widget->y());
}

void tst_lockin_60m_form::window_keeps_its_name()
{
    // The shared form was built with no name, so the form's setup gave the window its own name.
    QCOMPARE(form->window.objectName(), QString("Lockin_Amplifier_60M"));
    built_form named("panel_of_second_instrument");
    QCOMPARE(named.window.objectName(), QString("panel_of_second_instrument"));
    // by_name_messages now holds the messages from the named build, and renaming the window must
    // not break by-name connection.
    QVERIFY(by_name_messages.isEmpty());
}

void tst_lockin_60m_form::focus_and_state()
{
    const Ui_Lockin_Amplifier_60M &ui = form->ui;
    QCOMPARE(ui.Impedance_Button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui.Filter_Button->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(ui.Sync_Button->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(ui.Phase_Value->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(ui.Separate->focusPolicy(), Qt::TabFocus);
    // Separate has a vertical resize cursor and takes Tab focus.
    QCOMPARE(ui.Separate->cursor().shape(), Qt::SizeVerCursor);
    // The form opens on the numeric page and on the first side page.
    QCOMPARE(ui.Display_Option->currentWidget(), ui.Numeric);
    QCOMPARE(ui.ToolWidget->currentWidget(), ui.LockIn_tab);
    QVERIFY(!ui.ToolWidget->isMovable());

    // The form disables the phase unit and the save button and hides nothing; the tab widgets
    // hide their own pages that are not current.
    for (const QWidget *w : form->window.findChildren<QWidget *>()) {
        if (!named_by_form(w))
            continue;
        const QString name = w->objectName();
        // WA_Disabled is tested rather than isEnabled, with only these two names expected to be
        // disabled.
        QVERIFY2(w->testAttribute(Qt::WA_Disabled) == (name == "Phase_Unit" || name == "SaveFile_Button"),
                 qPrintable(name));
        // Pages under a stacked widget are hidden by that widget, not by the form, so they are
        // skipped; an explicit hide anywhere else fails.
        if (!qobject_cast<QStackedWidget *>(w->parentWidget()))
            QVERIFY2(!(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden()), qPrintable(name));
    }
}

void tst_lockin_60m_form::save_button_keeps_its_size()
{
    built_form built;
    QPushButton *button = built.ui.SaveFile_Button;
    button->setText("Saving... a much longer text than the button has room for");
    // adjustSize would grow a button to fit its text, so the unchanged 200 by 25 size shows the
    // form has fixed it.
    button->adjustSize();
    QCOMPARE(button->size(), QSize(200, 25));
}

void tst_lockin_60m_form::icons_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("active"); // the Active and Selected modes, both states, where the form sets one
    QTest::addColumn<QSize>("size");

    // These are resource paths, loaded from the resources that initTestCase set up.
    const QString icon = ":/Icon/Icon/";
    const QString lock_in = ":/LockIn/Icon/LockIn/";
    const QString chart = ":/Chart/Icon/Chart_Icon/";
    QTest::newRow("LockIn_Button") << icon + "Set_off.png" << icon + "Set_on.png" << QSize(13, 13);
    QTest::newRow("Reference_Button") << icon + "Wave_off.png" << icon + "Wave_on.png" << QSize(13, 13);
    QTest::newRow("Output_Button") << icon + "Measure_Off.png" << icon + "Measure_On.png" << QSize(13, 13);
    QTest::newRow("Demodulator_Button") << icon + "Measure_Off.png" << icon + "Measure_On.png" << QSize(13, 13);
    QTest::newRow("Sample_Button") << icon + "Measure_Off.png" << icon + "Measure_On.png" << QSize(11, 11);
    QTest::newRow("Vertical_Button") << chart + "vertical_Zoom_On.png" << QString() << QSize(35, 35);
    QTest::newRow("Auto_Button") << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
    QTest::newRow("Impedance_Button") << lock_in + "Impedance.png" << QString() << QSize(65, 55);
    QTest::newRow("Sensitivity_Button") << lock_in + "Sensitivity.png" << QString() << QSize(65, 55);
    QTest::newRow("Phase_Button") << lock_in + "Phase.png" << QString() << QSize(60, 54);
    QTest::newRow("Harm_Button") << lock_in + "Harm.png" << QString() << QSize(72, 55);
    QTest::newRow("Frequency_Button") << lock_in + "Oscillator.png" << QString() << QSize(72, 55);
    QTest::newRow("Sineout_Button") << lock_in + "Oscillator.png" << QString() << QSize(72, 55);
    QTest::newRow("AddMode_Button") << chart + "Wave_off_Button.png" << QString() << QSize(25, 24);
    QTest::newRow("Intput_B") << lock_in + "IN2_BUTTON.png" << QString() << QSize(38, 37);
}

void tst_lockin_60m_form::icons()
{
    QFETCH(QString, normal);
    QFETCH(QString, active);
    QFETCH(QSize, size);

    // The data tag names the button, and an empty active path means only the normal picture is
    // expected.
    check_button_icon(form->find<QAbstractButton>(QTest::currentDataTag()), normal, active, size);
}

// Every slot of the window finds its widget, and none runs while the form is built: the first
// items, texts and current indexes are all in place before the slots are connected.
void tst_lockin_60m_form::slots_connected_by_name()
{
    // A fresh build is used so that by_name_messages and calls describe this build alone.
    built_form built;
    QVERIFY2(by_name_messages.isEmpty(), qPrintable(by_name_messages.join('\n')));
    QVERIFY(built.window.calls.isEmpty());

    QMap<QString, int> by_signal;
    // by_name_slots yields pairs of object name and signal name, read from the slots of
    // window_slots.
    for (const auto &slot : by_name_slots(window_slots::staticMetaObject))
        ++by_signal[slot.second];
    const QMap<QString, int> expected = {
        {"currentIndexChanged", 42}, {"clicked", 25}, {"editingFinished", 1}, {"doubleClicked", 1}};
    QCOMPARE(by_signal, expected);
    // There are 42 combo boxes in the form and 42 currentIndexChanged slots, so every box has a
    // slot.
    QCOMPARE(built.window.findChildren<QComboBox *>().size(), 42);
}

void tst_lockin_60m_form::each_slot_reached_data()
{
    QTest::addColumn<QString>("signal");
    // The object name is the data tag and the signal name is the data, which each_slot_reached
    // joins back into the slot's name.
    for (const auto &slot : by_name_slots(window_slots::staticMetaObject))
        QTest::newRow(qPrintable(slot.first)) << slot.second;
}

void tst_lockin_60m_form::each_slot_reached()
{
    QFETCH(QString, signal);

    built_form built;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QObject *object = built.find<QObject>(name);

    if (auto *box = qobject_cast<QComboBox *>(object)) {
        // Index 1 differs from the starting index 0, so currentIndexChanged fires.
        choose(box, 1);
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        // click() does nothing on a disabled button, and SaveFile_Button is built disabled, so it
        // is enabled first.
        button->setEnabled(true);
        button->click();
    } else if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        emit edit->editingFinished();
    } else if (auto *view = qobject_cast<QTreeView *>(object)) {
        // The slot ignores its index, so an invalid one is enough to trigger it.
        emit view->doubleClicked(QModelIndex());
    }
    // Exactly one call is expected: the slot named after this object and signal, with no other
    // slot run on the way.
    QCOMPARE(built.window.calls, QStringList{"on_" + name + "_" + signal});
}

// The form as built, its chart page, the five side pages and the four pop-up panels opened to
// their contents, for comparison by eye.
void tst_lockin_60m_form::screenshots()
{
    built_form built;
    Ui_Lockin_Amplifier_60M &ui = built.ui;
    QVERIFY(built.show());
    const QDir dir(output_dir());
    const auto save = [&dir](const QImage &image, const QString &file) {
        const QString path = dir.filePath(file);
        QVERIFY2(image.save(path), qPrintable(path));
        qInfo("form screenshot: %s", qPrintable(path));
    };
    save(built.window.grab().toImage(), "lockin_60m_form.png");

    ui.Display_Option->setCurrentIndex(0);
    save(built.window.grab().toImage(), "lockin_60m_form_chart.png");

    // One 240-pixel column per side page, as tall as the tool widget.
    QImage pages(5 * 240, ui.ToolWidget->height(), QImage::Format_ARGB32);
    pages.fill(Qt::white);
    {
        QPainter painter(&pages);
        for (int i = 0; i < ui.ToolWidget->count(); ++i) {
            // Each page is made current before it is grabbed, since only the current page is
            // drawn.
            ui.ToolWidget->setCurrentIndex(i);
            painter.drawPixmap(i * 240, 0, ui.ToolWidget->grab());
        }
    }
    save(pages, "lockin_60m_side_pages.png");

    // The panels are small as built, so each one is given a fixed size large enough to show its
    // contents.
    const QList<QPair<QWidget *, QSize>> panels = {{ui.Internal_SweeoFrequency_SubWidget, {200, 185}},
                                                   {ui.Sineout_Sweep_SubWidget, {200, 185}},
                                                   {ui.CH_Out_SubWidget, {200, 161}},
                                                   {ui.Demodulator_SubWidget, {225, 160}}};
    // Each column is 230 pixels wide, which fits the widest panel at 225, and the 190-pixel height
    // fits the tallest at 185.
    QImage opened(4 * 230, 190, QImage::Format_ARGB32);
    opened.fill(Qt::white);
    {
        QPainter painter(&opened);
        for (int i = 0; i < panels.size(); ++i) {
            // Resizing affects only this build, so the shared form keeps its built panel sizes.
            panels[i].first->setFixedSize(panels[i].second);
            painter.drawPixmap(i * 230, 0, panels[i].first->grab());
        }
    }
    save(opened, "lockin_60m_panels.png");
}

// With the console's fonts, every text of the bare form fits (every page and every alternative
// group, as built), but for the texts the form's sizes cannot hold.
void tst_lockin_60m_form::texts_fit()
{
    // The console's look stays in place until the end of the test, across the font check and the
    // fit check.
    const console_look look;
    // A fresh form is shown, so no other test's changes affect what is measured.
    built_form bare;
    QWidget &window = bare.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    check_design_font_in_use(window);
    check_texts_fit(window);
}

QTEST_MAIN(tst_lockin_60m_form)
#include "tst_lockin_60m_form.moc"
