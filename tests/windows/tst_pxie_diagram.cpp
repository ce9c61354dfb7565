// The PXIe window's form, upper part: the frame, the channel selector and the block diagram with
// its pop-up panels (Process_widget and all it holds). The tool column, the display area, the texts
// and the end of the set-up are tested with the rest of the form.

#include "ui_Lockin_Amplifier_PXIE.h"

#include "pxie_form_support.h"

#include <QtTest>

#include <memory>

namespace {

using bare_form = built_pxie_form<QWidget>;

// Every widget of the drawing, from bottom to top.
const QStringList top_stacking = {
    "LockIn_Line_8", "Diff_Switch_Line", "InputA_To_Coupling_Line", "Line_Local_Oscillartor_4", "PLL_Button",
    "Range_A_ComboBox", "Range_ComboBox", "Sineout_Switch_Road", "Phase_Label", "Filter_ComboBox", "Gain_Line_1",
    "Phase_Button", "Rect_Line_3", "LockIn_Line_17", "LockIn_Line_18", "Arc_Line_3", "Channel_Button_Road_4",
    "Phase_Label_3", "Gain_Label_5", "Gain_Label_6", "ADC", "Gain_Label_8", "Rect_Line_8", "Rect_Line_7",
    "Gain_Label_9", "Gain_Label_10", "Sync_Button", "Channel_Button_Road_1", "Harm_Button", "Channel_Button",
    "Sync_ComboBox", "Amplitude_Line_11", "Phase_Label_4", "Sineout_Switch_Button", "Lowepass_Filter_Line_1",
    "Coupling_ComboBox", "Gain_Label", "LockIn_Line_14", "Coupling_Button", "Gain_Label_4", "TimeConstant_Value",
    "TimeConstant_Unit", "FixSineout_Value_Edit", "Sineout_Label", "FixSineout_Unit_Edit", "Self_Road_2",
    "Self_Point", "Frequency_Widget", "Self_Road", "Line_Local_Oscillartor_5", "Not_Self_Road", "Range_Button",
    "Input_Widget", "Self_Arc_Line_Mask", "Current_To_Coupling_Line", "Current_widget", "Ovld_State_label",
    "Sineout_Label_2", "Line_Local_Oscillartor_6", "TTL_Button", "PLL_State_label", "LockIn_Line_19",
    "Channel_Button_Road_7", "Arc_Line_Mask_2", "Output_offset1_Label", "Output_Wave_Button", "Gain_Label_11",
    "Sineout_Button", "CH_Out_SubWidget", "Demodulator_SubWidget", "Frequency_State_label",
    "Line_Local_Oscillartor_7", "Filter_Button", "LockIn", "Phase_SubWidget", "offset_sineout_value",
    "offset_sineout_unit", "sine_out_offset"};

// Names in the order child_widget_names must return them for the selector, and index k gives each
// button's row: y = 10 + 30 * k. For example, k = 3 (CH-3) sits at y 100, and k = 10 at y 310.
// Index 0 is the "All" button.
const QStringList channel_buttons = {
    "lock_in_channel_all_option_button", "lock_in_channel_1_option_button", "lock_in_channel_2_option_button",
    "lock_in_channel_3_option_button",   "lock_in_channel_4_option_button", "lock_in_channel_5_option_button",
    "lock_in_channel_6_option_button",   "lock_in_channel_7_option_button", "lock_in_channel_8_option_button",
    "lock_in_channel_9_option_button",   "lock_in_channel_10_option_button"};

// The eight rows of the phase pop-up: label, value, unit field and auto-phase button.
struct phase_row
{
    // Object name of the row's caption. phase_rows_layout expects it at x 5 and 100 wide, so it
    // spans x 5 to 104.
    const char *label;
    // Object name of the value field. Row 0 is expected at x 121 and 60 wide, every other row at x
    // 120 and 61 wide; both end at x 180.
    const char *value;
    // Object name of the unit field, looked up as a QLineEdit 15 wide at x 180. Its "_Unit_Tab"
    // suffix is what value_fields uses to expect right alignment.
    const char *unit;
    // Object name of the auto-phase QToolButton, 20 x 20 at x 95. It overlaps the label's last ten
    // pixels, so which one shows there depends on the order the two were made.
    const char *button;
};
// Array order is the row order from top to bottom: the loop counter gives y = 5 + 30 * row. For
// example, PhaseDemo3 is row 3 at y 95. block_buttons_data also adds one row per entry's button.
const phase_row phase_rows[] = {
    {"PhaseBase_Label_SubWidget", "PhaseBase_Value_SubWidget", "PhaseBase_Unit_Tab", "auto_phase_button"},
    {"PhaseDemo1_Label_SubWidget", "PhaseDemo1_Value_SubWidget", "PhaseDemo1_Unit_Tab", "auto_phase_button_1"},
    {"PhaseDemo2_Label_SubWidget", "PhaseDemo2_Value_SubWidget", "PhaseDemo2_Unit_Tab", "auto_phase_button_2"},
    {"PhaseDemo3_Label_SubWidget", "PhaseDemo3_Value_SubWidget", "PhaseDemo3_Unit_Tab", "auto_phase_button_3"},
    {"PhaseDemo4_Label_SubWidget", "PhaseDemo4_Value_SubWidget", "PhaseDemo4_Unit_Tab", "auto_phase_button_4"},
    {"PhaseDemo5_Label_SubWidget", "PhaseDemo5_Value_SubWidget", "PhaseDemo5_Unit_Tab", "auto_phase_button_5"},
    {"PhaseDemo6_Label_SubWidget", "PhaseDemo6_Value_SubWidget", "PhaseDemo6_Unit_Tab", "auto_phase_button_6"},
    {"PhaseDemo7_Label_SubWidget", "PhaseDemo7_Value_SubWidget", "PhaseDemo7_Unit_Tab", "auto_phase_button_7"},
};

// Kinds of font that fonts() expects. no_font means the widget has no font of its own; plain and
// bold differ only in boldness; pt10 and pt9 also fix the point size and are expected not bold.
enum font_kind { no_font, plain, bold, pt10, pt9 };

// Resource prefix that block_buttons_data joins with a file name to form the expected icon path.
const QString lock_in_icons = ":/LockIn/Icon/LockIn/";

// Every named widget under `root`.
QList<QWidget *> named_widgets(const QWidget *root)
{
    // findChildren searches the whole subtree, so pop-up rows and grandchildren of group widgets
    // are included.
    QList<QWidget *> named;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Unnamed widgets are skipped, and so are names with the qt_ prefix Qt gives its own
        // internal children, which the form never names.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            named << w;
    }
    // Order follows findChildren; callers only loop over the list and do not depend on its order.
    return named;
}

} // namespace

// Registers the enum with the meta-type system so that QTest::addColumn<font_kind> and QFETCH can
// carry it in a QVariant. The macro has to be at global scope, after the enum is declared.
Q_DECLARE_METATYPE(font_kind)

class tst_pxie_diagram : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test slot and builds the form shared by the read-only tests.
    void initTestCase();

    // Each *_data slot fills the table for the slot of the same name just below it; QTest runs the
    // test once per row, with the row tag available as currentDataTag.
    void widgets_data();
    void widgets();
    void frame();
    void canvas_in_its_grid_data();
    void canvas_in_its_grid();
    void channel_selector();
    void phase_rows_layout();

    void stacking();
    void covering_data();
    void covering();
    void lines();
    void block_buttons_data();
    void block_buttons();
    void fonts_data();
    void fonts();
    void value_fields();

    // These two check the state the build leaves behind, not the layout.
    void state_after_set_up();
    void building_runs_no_slot();

private:
    // Tests that resize or show widgets at another size (canvas_in_its_grid, phase_rows_layout,
    // covering) build their own bare_form so this shared one stays as built.
    std::unique_ptr<bare_form> form; // built and shown once; only read by the tests that use it
};

void tst_pxie_diagram::initTestCase()
{
    // Resources are set up before any form is built, since the form's icons and block_buttons'
    // reference pictures are ":/" paths.
    init_pxie_form_resources();
    form = std::make_unique<bare_form>();
    // The build must leave by_name_warnings empty; building_runs_no_slot reads the same list again
    // at the end.
    QVERIFY(form->by_name_warnings.isEmpty());
    // The form must be shown: isVisible() is false for every widget of a window that was never
    // shown, and channel_selector and state_after_set_up test visibility.
    QVERIFY(form->show());
}

// Each row's tag is an object name; widgets() takes it from currentDataTag and looks the widget up
// by it.
void tst_pxie_diagram::widgets_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // null: placed by a layout
    QTest::addColumn<int>("items");      // -1: not a combo box
    // Expected QComboBox::maxCount; read only when items is 0 or more.
    QTest::addColumn<int>("maximum");
    // Expected currentIndex after the build; read only when items is 0 or more.
    QTest::addColumn<int>("index");

    // Parent name for everything drawn directly on the canvas.
    const QString top = "Top_widget";
    // Rows for widgets that are not combo boxes: -1 in the items column makes widgets() skip the
    // box checks, so the 0s after it are never read.
    const auto widget = [](const char *name, const char *cls, const QString &parent, const QRect &rect) {
        QTest::newRow(name) << QString(cls) << parent << rect << -1 << 0 << 0;
    };
    // Rows for combo boxes; the class is always QComboBox. For example, the range boxes hold 30
    // items with room for 31 and start at index 2.
    const auto combo = [](const char *name, const QString &parent, const QRect &rect, int items, int maximum,
                          int index) {
        QTest::newRow(name) << QString("QComboBox") << parent << rect << items << maximum << index;
    };

    // These three sit in grid layouts, so a null rect leaves their geometry to frame() and
    // canvas_in_its_grid.
    widget("Process_widget", "QWidget", "Lockin_Amplifier_PXIE", QRect());
    widget("mutiple_channel_option_widget", "QWidget", "Process_widget", QRect());
    widget("Top_widget", "QWidget", "Process_widget", QRect());
    // input group and current input
    widget("Input_Widget", "QWidget", top, QRect(20, 5, 221, 135));
    // Intput_A and Intput_I share the rect (2, 34, 44, 28); covering expects Intput_I on top.
    widget("Intput_A", "QToolButton", "Input_Widget", QRect(2, 34, 44, 28));
    widget("Intput_B", "QToolButton", "Input_Widget", QRect(3, 69, 44, 28));
    widget("Intput_I", "QToolButton", "Input_Widget", QRect(2, 34, 44, 28));
    widget("InputB_Line", "QLabel", "Input_Widget", QRect(46, 81, 73, 5));
    widget("Diff_Swtich", "QToolButton", "Input_Widget", QRect(110, 54, 40, 40));
    combo("InputMode_ComboBox", "Input_Widget", QRect(149, 113, 70, 20), 2, 2, 0);
    widget("Current_widget", "QWidget", top, QRect(40, 12, 201, 91));
    widget("Current", "QLabel", "Current_widget", QRect(80, 27, 61, 61));
    widget("frame", "QFrame", "Current_widget", QRect(91, 3, 41, 21));
    widget("Self__Point_2", "QLabel", "Current_widget", QRect(150, 50, 15, 15));
    widget("Self__Point_3", "QLabel", "Current_widget", QRect(55, 35, 15, 15));
    widget("Current_To_Coupling_Line", "QFrame", top, QRect(240, 67, 10, 5));
    // main chain
    widget("Coupling_Button", "QToolButton", top, QRect(250, 40, 61, 61));
    combo("Coupling_ComboBox", top, QRect(260, 105, 40, 20), 2, 2, 0);
    widget("Range_Button", "QToolButton", top, QRect(330, 40, 61, 61));
    // Both range boxes share one rect; covering expects Range_ComboBox on top at (360, 115).
    combo("Range_ComboBox", top, QRect(330, 105, 61, 20), 30, 31, 2);
    combo("Range_A_ComboBox", top, QRect(330, 105, 61, 20), 30, 31, 2);
    widget("Ovld_State_label", "QLabel", top, QRect(330, 125, 61, 16));
    widget("ADC", "QLabel", top, QRect(400, 41, 61, 61));
    widget("Gain_Label_8", "QLabel", top, QRect(400, 38, 61, 14));
    widget("Self_Point", "QLabel", top, QRect(490, 63, 15, 15));
    widget("LockIn", "QLabel", top, QRect(592, 40, 61, 61));
    widget("Filter_Button", "QToolButton", top, QRect(681, 40, 61, 61));
    widget("TimeConstant_Value", "QLineEdit", top, QRect(674, 105, 56, 20));
    widget("TimeConstant_Unit", "QPushButton", top, QRect(729, 105, 20, 20));
    combo("Filter_ComboBox", top, QRect(674, 130, 75, 20), 8, 8, 1);
    widget("Sync_Button", "QToolButton", top, QRect(772, 40, 61, 61));
    combo("Sync_ComboBox", top, QRect(780, 105, 45, 20), 2, 2, 0);
    widget("Output_Wave_Button", "QToolButton", top, QRect(861, 55, 30, 30));
    widget("Channel_Button", "QToolButton", top, QRect(910, 40, 61, 61));
    // demodulation column and reference row
    widget("Phase_Button", "QToolButton", top, QRect(592, 135, 60, 60));
    widget("Harm_Button", "QToolButton", top, QRect(592, 215, 61, 61));
    widget("Arc_Line_3", "QLabel", top, QRect(615, 295, 15, 15));
    widget("PLL_Button", "QToolButton", top, QRect(520, 272, 61, 61));
    widget("Frequency_State_label", "QLabel", top, QRect(500, 336, 100, 14));
    widget("PLL_State_label", "QLabel", top, QRect(520, 351, 61, 14));
    widget("Line_Local_Oscillartor_5", "QFrame", top, QRect(515, 300, 5, 5));
    widget("Not_Self_Road", "QFrame", top, QRect(380, 300, 140, 5));
    widget("Sineout_Switch_Button", "QToolButton", top, QRect(709, 273, 40, 40));
    // sine output and TTL branch
    widget("sine_out_offset", "QToolButton", top, QRect(805, 288, 30, 30));
    widget("offset_sineout_value", "QLineEdit", top, QRect(770, 320, 50, 20));
    widget("offset_sineout_unit", "QPushButton", top, QRect(819, 320, 50, 20));
    widget("Sineout_Button", "QToolButton", top, QRect(910, 272, 61, 61));
    widget("FixSineout_Value_Edit", "QLineEdit", top, QRect(890, 335, 51, 20));
    widget("FixSineout_Unit_Edit", "QPushButton", top, QRect(940, 335, 50, 20));
    widget("LockIn_Line_19", "QFrame", top, QRect(818, 200, 5, 100));
    widget("Channel_Button_Road_7", "QLabel", top, QRect(818, 187, 21, 21));
    widget("Arc_Line_Mask_2", "QLabel", top, QRect(823, 192, 21, 21));
    widget("TTL_Button", "QToolButton", top, QRect(909, 160, 61, 61));
    // reference group
    widget("Frequency_Widget", "QWidget", top, QRect(20, 211, 361, 155));
    combo("ReferenceSource_Combox", "Frequency_Widget", QRect(2, 2, 65, 25), 4, 4, 0);
    widget("Internal_External_widget", "QWidget", "Frequency_Widget", QRect(0, 44, 361, 100));
    widget("REFIN_Label", "QLabel", "Internal_External_widget", QRect(10, 1, 61, 14));
    widget("Local_Oscillatorlabel", "QLabel", "Internal_External_widget", QRect(0, 1, 105, 14));
    widget("Frequency_Button", "QToolButton", "Internal_External_widget", QRect(10, 17, 61, 61));
    widget("Internal_Frequency_Value_Edit", "QLineEdit", "Internal_External_widget", QRect(0, 80, 51, 20));
    widget("Internal_Frequency_Unit_Edit", "QPushButton", "Internal_External_widget", QRect(50, 80, 45, 20));
    widget("Line_Local_Oscillartor", "QFrame", "Internal_External_widget", QRect(68, 45, 300, 5));
    widget("TriggerMode_Button", "QToolButton", "Internal_External_widget", QRect(218, 17, 61, 61));
    combo("TriggerMode_Combox", "Internal_External_widget", QRect(193, 80, 111, 20), 3, 3, 0);
    // pop-up panels, at their small size until the window opens them
    widget("CH_Out_SubWidget", "QWidget", top, QRect(910, 100, 61, 31));
    combo("Output_Channel_Combox_SubWidget", "CH_Out_SubWidget", QRect(145, 5, 50, 25), 2, 2, 0);
    combo("Output_Source_Combox_SubWidget", "CH_Out_SubWidget", QRect(115, 35, 80, 25), 38, 38, 0);
    // AUXOUT_Subwidget and Offset_Expand_Subwidget share one rect; covering picks out
    // AUXOUT_Subwidget on top.
    widget("AUXOUT_Subwidget", "QWidget", "CH_Out_SubWidget", QRect(5, 65, 190, 55));
    widget("AUXOUT_Value_SubWidget", "QLineEdit", "AUXOUT_Subwidget", QRect(110, 0, 56, 25));
    widget("AUXOUT_Unit_SubWidget", "QPushButton", "AUXOUT_Subwidget", QRect(165, 0, 25, 25));
    widget("Offset_Expand_Subwidget", "QWidget", "CH_Out_SubWidget", QRect(5, 65, 190, 55));
    widget("Offset_Value_SubWidget", "QLineEdit", "Offset_Expand_Subwidget", QRect(125, 0, 45, 25));
    widget("Offset_Unit_SubWidget", "QPushButton", "Offset_Expand_Subwidget", QRect(169, 0, 21, 25));
    widget("Expand_Value_SubWidget", "QLineEdit", "Offset_Expand_Subwidget", QRect(125, 30, 65, 25));
    widget("Demodulator_SubWidget", "QWidget", top, QRect(658, 230, 71, 31));
    combo("Demodulator_Channel_Combox_SubWidget", "Demodulator_SubWidget", QRect(150, 5, 70, 25), 7, 7, 0);
    combo("Demodulator_Mode_Combox_SubWidget", "Demodulator_SubWidget", QRect(135, 35, 85, 25), 2, 2, 0);
    // Harmonic_SubWidget and Arbitrary_Frequency_SubWidget share one rect; covering expects the
    // harmonic row on top.
    widget("Harmonic_SubWidget", "QWidget", "Demodulator_SubWidget", QRect(5, 65, 215, 25));
    widget("Harmonic_Value_SubWidget", "QLineEdit", "Harmonic_SubWidget", QRect(165, 0, 50, 25));
    widget("Arbitrary_Frequency_SubWidget", "QWidget", "Demodulator_SubWidget", QRect(5, 65, 215, 25));
    widget("Arbitrary_Frequency_Value_SubWidget", "QLineEdit", "Arbitrary_Frequency_SubWidget", QRect(131, 0, 50, 25));
    widget("Arbitrary_Frequency_Unit_SubWidget", "QPushButton", "Arbitrary_Frequency_SubWidget", QRect(180, 0, 35, 25));
    widget("Phase_SubWidget", "QWidget", top, QRect(660, 160, 61, 21));
}

// The widgets the window's logic reaches by name, where the form puts them and what the boxes hold.
void tst_pxie_diagram::widgets()
{
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(int, items);
    QFETCH(int, maximum);
    QFETCH(int, index);

    // The tag is the object name. findChildren with a name searches the whole window, so a count
    // of 1 also proves the name is unique outside the expected parent.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QList<QWidget *> found = form->window.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    const QWidget *widget = found.first();
    // className() gives the exact class, so a subclass of the expected class fails this check.
    QCOMPARE(QString(widget->metaObject()->className()), cls);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // A default QRect is null (zero width and height), which marks the rows placed by a layout.
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
    if (items >= 0) {
        // The cast is sound only because the exact-class check above has already passed with
        // "QComboBox" for every row with items >= 0; a failed QCOMPARE returns before this point.
        const auto *box = static_cast<const QComboBox *>(widget);
        QCOMPARE(box->count(), items);
        QCOMPARE(box->maxCount(), maximum);
        QCOMPARE(box->currentIndex(), index);
    }
}

// The window is at least 1350 x 730 and splits into the diagram, the divider and the display
// area on the left, with the tool bar beside all three.
void tst_pxie_diagram::frame()
{
    // Works on the shared form, which initTestCase showed at its built size.
    const Ui_Lockin_Amplifier_PXIE &ui = form->ui;
    QCOMPARE(form->window.objectName(), QString("Lockin_Amplifier_PXIE"));
    QCOMPARE(form->window.size(), QSize(1350, 730));
    QCOMPARE(form->window.minimumSize(), QSize(1350, 730));

    // The window's own layout is the outer grid, with no spacing or margins, so the four cells
    // take all of its area.
    QCOMPARE(form->window.layout(), ui.gridLayout);
    QCOMPARE(ui.gridLayout->spacing(), 0);
    QCOMPARE(ui.gridLayout->contentsMargins(), QMargins());
    // Four items: the diagram, the tool bar, the divider and the display area; nothing else is in
    // the grid.
    QCOMPARE(ui.gridLayout->count(), 4);
    // Packs a grid cell into a QRect as x = column, y = row, width = column span, height = row
    // span. For example, QRect(1, 0, 1, 3) is column 1 spanning rows 0 to 2.
    const auto cell = [](QGridLayout *grid, QWidget *widget) {
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        return QRect(column, row, columns, rows);
    };
    QCOMPARE(cell(ui.gridLayout, ui.Process_widget), QRect(0, 0, 1, 1));
    // The tool bar takes column 1 across all three rows, which is why it lies beside the diagram,
    // the divider and the display area alike.
    QCOMPARE(cell(ui.gridLayout, ui.ToolBar_widget), QRect(1, 0, 1, 3));
    QCOMPARE(cell(ui.gridLayout, ui.Separate), QRect(0, 1, 1, 1));
    QCOMPARE(cell(ui.gridLayout, ui.Display_Option), QRect(0, 2, 1, 1));

    QCOMPARE(ui.Process_widget->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(ui.Process_widget->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // The diagram's minimum of 1100 x 370 is what canvas_in_its_grid relies on to keep the canvas
    // 370 high.
    QCOMPARE(ui.Process_widget->minimumSize(), QSize(1100, 370));
    QCOMPARE(ui.Process_widget->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(ui.Process_widget->hasMouseTracking());
    QCOMPARE(ui.Process_widget->focusPolicy(), Qt::ClickFocus);

    // Upper area: column 0 empty, the selector and the canvas between two expanding spacers.
    QCOMPARE(ui.Process_widget->layout(), ui.gridLayout_2);
    QCOMPARE(ui.gridLayout_2->spacing(), 0);
    QCOMPARE(ui.gridLayout_2->contentsMargins(), QMargins(0, 0, 0, 8));
    // Four items, two spacers and two widgets, in columns 1 to 4. Column 0 holds nothing, which
    // itemAtPosition(0, 0) returning null confirms.
    QCOMPARE(ui.gridLayout_2->count(), 4);
    QVERIFY(!ui.gridLayout_2->itemAtPosition(0, 0));
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 1)->spacerItem(), ui.horizontalSpacer);
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 2)->widget(), ui.mutiple_channel_option_widget);
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 3)->widget(), ui.Top_widget);
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 3)->alignment(), Qt::AlignTop);
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 4)->spacerItem(), ui.horizontalSpacer_2);
    // The two hints differ by one pixel. Both spacers expand, so they share the free width;
    // canvas_in_its_grid allows a one-pixel difference between the sides.
    QCOMPARE(ui.horizontalSpacer->sizeHint(), QSize(67, 20));
    QCOMPARE(ui.horizontalSpacer_2->sizeHint(), QSize(66, 20));
    // Both spacers must expand sideways and stay minimal in height, or they would not share the
    // free width evenly.
    for (const QSpacerItem *spacer : {ui.horizontalSpacer, ui.horizontalSpacer_2}) {
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }

    // The canvas places every child itself; its minimum height (370) lies above its maximum (358).
    QVERIFY(!ui.Top_widget->layout());
    QCOMPARE(ui.Top_widget->minimumSize(), QSize(1000, 370));
    QCOMPARE(ui.Top_widget->maximumSize(), QSize(QWIDGETSIZE_MAX, 358));
    QCOMPARE(ui.Top_widget->focusPolicy(), Qt::ClickFocus);
    // An empty sheet means the canvas draws with inherited style only; the lines test relies on
    // each line's own sheet for colour.
    QVERIFY(ui.Top_widget->styleSheet().isEmpty());
    // The selector likewise has no layout; channel_selector checks its buttons' fixed places.
    QVERIFY(!ui.mutiple_channel_option_widget->layout());
    QCOMPARE(ui.mutiple_channel_option_widget->minimumSize(), QSize(50, 0));
}

// The rows come from add_window_size_rows and supply the QSize column "window" fetched below.
void tst_pxie_diagram::canvas_in_its_grid_data()
{
    add_window_size_rows();
}

// The canvas is 370 high whatever the window's size, at the top of its cell with at least the
// grid's 8 free pixels below it (exactly 8 at the window's minimum height); the spacers share the
// free width left and right of the selector and canvas.
void tst_pxie_diagram::canvas_in_its_grid()
{
    QFETCH(QSize, window);

    // A fresh form per row, shown at that row's size, so the shared form keeps its size.
    bare_form built;
    QVERIFY(built.show_at(window));

    const Ui_Lockin_Amplifier_PXIE &ui = built.ui;
    QCOMPARE(ui.Top_widget->height(), 370);
    QCOMPARE(ui.Top_widget->y(), 0);
    // geometry().bottom() is y + height - 1, so below = Process height - y - 370. For example, a
    // diagram 378 high gives bottom() 369 and below = 378 - 369 - 1 = 8, the grid's bottom margin.
    const int below = ui.Process_widget->height() - ui.Top_widget->geometry().bottom() - 1;
    QVERIFY2(window.height() == 730 ? below == 8 : below >= 8, qPrintable(QString("%1 below").arg(below)));
    // With no spacing or margins in the window grid, the tool column takes exactly the other 240
    // pixels of the width.
    QCOMPARE(ui.Process_widget->width(), window.width() - 240);

    // Column 0 is empty and the first spacer precedes the selector, so the selector's x equals the
    // free width on the left.
    const int left = ui.mutiple_channel_option_widget->x();
    const int right = ui.Process_widget->width() - ui.Top_widget->geometry().right() - 1;
    // The spacers split the free width between them; an odd total leaves one side a pixel wider,
    // hence the tolerance of one.
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QString("%1 / %2").arg(left).arg(right)));
    // The grid has zero spacing, so the canvas starts on the pixel right after the selector's last
    // column.
    QCOMPARE(ui.Top_widget->x(), ui.mutiple_channel_option_widget->geometry().right() + 1);
}

// Eleven checkable channel buttons, one below the other, none checked.
void tst_pxie_diagram::channel_selector()
{
    const QWidget *selector = form->ui.mutiple_channel_option_widget;
    // Only true because initTestCase showed the shared form.
    QVERIFY(selector->isVisible());
    // The names must match channel_buttons in full and in order, so the selector holds these
    // eleven children and nothing else.
    QCOMPARE(child_widget_names(selector), channel_buttons);
    for (int k = 0; k < channel_buttons.size(); ++k) {
        const auto *button = form->find<QPushButton>(channel_buttons.at(k));
        // The check guards the dereferences below if the name is missing or the widget is not a
        // QPushButton.
        QVERIFY(button);
        // Buttons are 25 high on a 30-pixel pitch, leaving 5 pixels between them; the last (k =
        // 10) spans y 310 to 334.
        QCOMPARE(button->geometry(), QRect(0, 10 + 30 * k, 50, 25));
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        // k = 0 reads "All"; the others read "CH-" and their index, so k = 10 reads "CH-10".
        QCOMPARE(button->text(), k == 0 ? QString("All") : QString("CH-%1").arg(k));
    }
}

// Eight rows 30 pixels apart; each auto-phase button was made after its label and lies over the
// label's right end.
void tst_pxie_diagram::phase_rows_layout()
{
    // Own form, because the pop-up is resized below.
    bare_form built;
    QWidget *popup = built.ui.Phase_SubWidget;
    // At 200 x 245 the last row, row 7 at y 215 and 25 high, ends at 240, and the unit fields end
    // at x 195. Everything lies inside, and the hit test below is not clipped.
    popup->resize(200, 245); // as the window opens it
    const QStringList order = child_widget_names(popup);
    // 32 is eight rows of four widgets, so the pop-up holds nothing but the rows.
    QCOMPARE(order.size(), 32);
    int row = 0;
    for (const phase_row &r : phase_rows) {
        const int y = 5 + 30 * row;
        QCOMPARE(built.find(r.label)->geometry(), QRect(5, y, 100, 25));
        // Row 0's value field is one pixel narrower and starts one pixel later; both variants end
        // at x 180.
        QCOMPARE(built.find(r.value)->geometry(), row == 0 ? QRect(121, y, 60, 25) : QRect(120, y, 61, 25));
        QCOMPARE(built.find<QLineEdit>(r.unit)->geometry(), QRect(180, y, 15, 25));
        // The button is 20 high at y + 2, so it sits inside the 25-high row, from y + 2 to y + 21.
        QCOMPARE(built.find<QToolButton>(r.button)->geometry(), QRect(95, y + 2, 20, 20));
        // A widget made later is stacked higher among its siblings; being after the label in the
        // order is what puts the button over it.
        QVERIFY(order.indexOf(r.button) > order.indexOf(r.label));
        // x 100 lies in both the label (5 to 104) and the button (95 to 114) but not the value
        // field (from 120), so whichever widget is returned is the one on top.
        const QWidget *hit = direct_child_at(popup, QPoint(100, y + 10));
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), QString(r.button));
        ++row;
    }
}

// The order of raising differs from the order of making: it is part of the look.
void tst_pxie_diagram::stacking()
{
    // Here the order from child_widget_names must equal top_stacking exactly, so adding, removing
    // or raising any canvas child needs the list updated.
    const Ui_Lockin_Amplifier_PXIE &ui = form->ui;
    QCOMPARE(child_widget_names(ui.Top_widget), top_stacking);
    QCOMPARE(child_widget_names(ui.Input_Widget),
             (QStringList{"Intput_B", "InputB_Line", "InputMode_ComboBox", "Diff_Swtich", "Intput_A", "Intput_I"}));
    QCOMPARE(child_widget_names(ui.Internal_External_widget),
             (QStringList{"TriggerMode_Combox", "Slope_Oscillatorlabel", "Local_Oscillatorlabel",
                          "Internal_Frequency_Value_Edit", "Line_Local_Oscillartor", "Internal_Frequency_Unit_Edit",
                          "TriggerMode_Button", "Frequency_Button", "REFIN_Label"}));
    QCOMPARE(child_widget_names(ui.Frequency_Widget),
             (QStringList{"ReferenceSource_Combox", "Internal_External_widget"}));
    QCOMPARE(child_widget_names(ui.CH_Out_SubWidget),
             (QStringList{"Offset_Expand_Subwidget", "AUXOUT_Subwidget", "Output_Channel_Label_SubWidget",
                          "Output_Source_Label_SubWidget", "Output_Channel_Combox_SubWidget",
                          "Output_Source_Combox_SubWidget"}));
    QCOMPARE(child_widget_names(ui.Demodulator_SubWidget),
             (QStringList{"Arbitrary_Frequency_SubWidget", "Harmonic_SubWidget", "Demodulator_Channel_label_SubWidget",
                          "Demodulator_Channel_Combox_SubWidget", "Demodulator_Mode_label_SubWidget",
                          "Demodulator_Mode_Combox_SubWidget"}));
    QCOMPARE(child_widget_names(ui.Current_widget),
             (QStringList{"IntputA_To_InputA_Line", "InputA_To_Current_Line_2", "InputA_To_Current_Line",
                          "Self__Point_3", "Lowepass_Filter_Line_3", "Current", "Channel_Button_Road_6",
                          "Lowepass_Filter_Line_5", "frame", "Lowepass_Filter_Line_4", "Channel_Button_Road_5",
                          "Self__Point_2", "Lowepass_Filter_Line_2"}));
}

// Each row names a holder, a point in its coordinates where two siblings overlap, and the sibling
// expected on top.
void tst_pxie_diagram::covering_data()
{
    QTest::addColumn<QString>("holder");
    // An empty QSize means the holder keeps its built size; the pop-ups need their opened size, or
    // the point would fall outside them.
    QTest::addColumn<QSize>("holder_size"); // the size the window gives a pop-up, or none
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("on_top");

    const QSize none;
    // (20, 45) is inside both Intput_A and Intput_I, which span x 2 to 45 and y 34 to 61.
    QTest::newRow("current input over voltage input A") << "Input_Widget" << none << QPoint(20, 45) << "Intput_I";
    QTest::newRow("current schematic over the input group") << "Top_widget" << none << QPoint(130, 60) << "Current_widget";
    // (360, 115) is inside both range boxes, which span x 330 to 390 and y 105 to 124.
    QTest::newRow("voltage range over current range") << "Top_widget" << none << QPoint(360, 115) << "Range_ComboBox";
    QTest::newRow("REFIN caption over the oscillator's") << "Internal_External_widget" << none << QPoint(40, 7)
                                                          << "REFIN_Label";
    // (100, 80) is inside both rows at (5, 65, 190, 55), but only once the pop-up is 200 x 125; at
    // 61 x 31 the point lies outside it.
    QTest::newRow("AUXOUT row over offset and expand") << "CH_Out_SubWidget" << QSize(200, 125) << QPoint(100, 80)
                                                       << "AUXOUT_Subwidget";
    QTest::newRow("harmonic row over arbitrary frequency") << "Demodulator_SubWidget" << QSize(225, 95)
                                                           << QPoint(100, 77) << "Harmonic_SubWidget";
    // (830, 200) is inside both the mask (823 to 843, 192 to 212) and Channel_Button_Road_7 (818
    // to 838, 187 to 207); the mask comes later in top_stacking.
    QTest::newRow("arc mask over its corner") << "Top_widget" << none << QPoint(830, 200) << "Arc_Line_Mask_2";
    QTest::newRow("self-road mask over its corner") << "Top_widget" << none << QPoint(508, 290) << "Self_Arc_Line_Mask";
    // sine_out_offset spans x 805 to 834 and y 288 to 317 and is last in top_stacking, so nothing
    // on the canvas lies over it.
    QTest::newRow("adder over the sine-out road") << "Top_widget" << none << QPoint(820, 302) << "sine_out_offset";
}

// Widgets that share a place: the later raised one lies on top until the window hides it.
void tst_pxie_diagram::covering()
{
    QFETCH(QString, holder);
    QFETCH(QSize, holder_size);
    QFETCH(QPoint, point);
    QFETCH(QString, on_top);

    // A fresh form for each row, because check_child_on_top may resize the holder.
    bare_form built;
    check_child_on_top(built.find(holder), holder_size, point, on_top);
}

// Lines are plain frames ten pixels thick, cut to five by their size, coloured by their sheet.
void tst_pxie_diagram::lines()
{
    // findChildren<QFrame *> also returns subclasses such as QLabel; the exact meta-object test
    // below keeps plain frames only, and "frame" is left out because it is a styled panel.
    int lines = 0;
    for (const QFrame *frame : form->ui.Top_widget->findChildren<QFrame *>()) {
        if (frame->metaObject() != &QFrame::staticMetaObject || frame->objectName() == QLatin1String("frame"))
            continue;
        const QString name = frame->objectName();
        // Orientation follows the shape: LockIn_Line_19 (5 x 100) must be VLine, and Not_Self_Road
        // (140 x 5) must be HLine.
        QCOMPARE(frame->frameShape(), frame->height() > frame->width() ? QFrame::VLine : QFrame::HLine);
        QCOMPARE(frame->frameShadow(), QFrame::Plain);
        QCOMPARE(frame->lineWidth(), 10);
        QCOMPARE(frame->midLineWidth(), 10);
        // The line width is 10 but the widget is 5 on its thin side, so the stroke is clipped to
        // the widget.
        QVERIFY2(qMin(frame->width(), frame->height()) == 5, qPrintable(name));
        QVERIFY2(frame->styleSheet().startsWith(QLatin1String("color: rgb(")), qPrintable(name));
        ++lines;
    }
    // The search is recursive, so lines inside group widgets such as Line_Local_Oscillartor count
    // toward the 24. A line added anywhere on the canvas changes this number.
    QCOMPARE(lines, 24);
    QCOMPARE(form->ui.frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(form->ui.frame->frameShadow(), QFrame::Raised);

    // The stroke fills the widget in the sheet's colour.
    const QImage teal = form->ui.LockIn_Line_19->grab().toImage();
    // (2, 50) is the middle of the 5 x 100 vertical line.
    QCOMPARE(teal.pixelColor(2, 50), QColor(0, 169, 174));
    const QImage green = form->ui.Rect_Line_3->grab().toImage();
    // Rows 0 and 4 are both edges of the 5-high line, so the colour must cover its full thickness.
    QCOMPARE(green.pixelColor(60, 0), QColor(3, 183, 83));
    QCOMPARE(green.pixelColor(60, 4), QColor(3, 183, 83));
}

// Row tags are button names; the cursor and focus policy are stored as plain ints so that one
// column can hold the Qt enum values.
void tst_pxie_diagram::block_buttons_data()
{
    QTest::addColumn<int>("cursor"); // -1: none of its own
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("icon"); // for the normal mode, off state; empty: none
    QTest::addColumn<QSize>("icon_size");

    const int hand = Qt::PointingHandCursor;
    const int tab = Qt::TabFocus;
    // Icon sizes shared by several rows; the others are given inline.
    const QSize tile(65, 55);
    const QSize disc(72, 55);
    QTest::newRow("Coupling_Button") << hand << tab << lock_in_icons + "Coupling.png" << tile;
    QTest::newRow("Range_Button") << hand << tab << QString() << QSize(65, 70);
    // Filter_Button and Sync_Button take focus only on click, while the other blocks take it by
    // tab.
    QTest::newRow("Filter_Button") << hand << int(Qt::ClickFocus) << lock_in_icons + "Filter.png" << tile;
    QTest::newRow("Sync_Button") << hand << int(Qt::ClickFocus) << lock_in_icons + "Sync.png" << tile;
    QTest::newRow("Output_Wave_Button") << hand << tab << ":/Chart/Icon/Chart_Icon/Wave_off_Button.png" << QSize(25, 24);
    QTest::newRow("Channel_Button") << hand << tab << lock_in_icons + "Channel_Output.png" << tile;
    QTest::newRow("Phase_Button") << hand << tab << lock_in_icons + "Phase.png" << QSize(60, 54);
    QTest::newRow("Harm_Button") << hand << tab << lock_in_icons + "Harm.png" << disc;
    QTest::newRow("PLL_Button") << int(Qt::ArrowCursor) << tab << lock_in_icons + "PLL.png" << disc;
    QTest::newRow("Sineout_Switch_Button") << hand << tab << QString() << QSize(65, 70);
    QTest::newRow("Frequency_Button") << hand << tab << lock_in_icons + "Oscillator.png" << disc;
    QTest::newRow("TriggerMode_Button") << hand << tab << lock_in_icons + "TriggerMode.png" << disc;
    QTest::newRow("Sineout_Button") << hand << tab << lock_in_icons + "Oscillator.png" << disc;
    QTest::newRow("TTL_Button") << int(Qt::ArrowCursor) << tab << lock_in_icons + "TTL.png" << disc;
    QTest::newRow("sine_out_offset") << hand << tab << lock_in_icons + "ADD.png" << QSize(25, 24);
    QTest::newRow("Diff_Swtich") << hand << tab << QString() << QSize(16, 16);
    // The three input buttons set no cursor of their own and show whatever their parent gives
    // them.
    QTest::newRow("Intput_A") << -1 << tab << lock_in_icons + "IN+_BUTTON.png" << QSize(38, 37);
    QTest::newRow("Intput_B") << -1 << tab << lock_in_icons + "IN-_BUTTON.png" << QSize(38, 37);
    QTest::newRow("Intput_I") << -1 << tab << lock_in_icons + "IN_I_BUTTON.png" << QSize(38, 37);
    // One row per auto-phase button, all with the same picture and size.
    for (const phase_row &r : phase_rows)
        QTest::newRow(r.button) << hand << tab << lock_in_icons + "auto_range.png" << QSize(16, 16);
}

// The blocks that react to a click show the pointing hand; the two lamps keep the arrow. Icons
// are added for the normal mode and the off state only (the adder also for the disabled mode).
void tst_pxie_diagram::block_buttons()
{
    QFETCH(int, cursor);
    QFETCH(int, focus);
    QFETCH(QString, icon);
    QFETCH(QSize, icon_size);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const auto *button = form->find<QToolButton>(name);
    QVERIFY(button);
    // WA_SetCursor is set only when a cursor was set on the widget itself, so -1 rows must not
    // have it.
    QCOMPARE(button->testAttribute(Qt::WA_SetCursor), cursor >= 0);
    if (cursor >= 0)
        QCOMPARE(int(button->cursor().shape()), cursor);
    QCOMPARE(int(button->focusPolicy()), focus);
    // The icon size is checked even for buttons without an icon.
    QCOMPARE(button->iconSize(), icon_size);

    const QIcon shown = button->icon();
    // An empty path means the form gives the button no icon at all, so a null icon is expected.
    if (icon.isEmpty()) {
        QVERIFY(shown.isNull());
        return;
    }
    // Loading the resource picture gives its pixel size; a null image means the path does not
    // resolve.
    const QImage image(icon);
    QVERIFY2(!image.isNull(), qPrintable("missing picture " + icon));
    // The Normal/Off mode must hold exactly one size, the picture's own, and the next lines check
    // that On and Active hold nothing.
    QCOMPARE(shown.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>{image.size()});
    QVERIFY(shown.availableSizes(QIcon::Normal, QIcon::On).isEmpty());
    QVERIFY(shown.availableSizes(QIcon::Active, QIcon::Off).isEmpty());
    const QList<QSize> disabled = shown.availableSizes(QIcon::Disabled, QIcon::Off);
    // Only sine_out_offset also has a Disabled/Off pixmap, of the same picture size.
    QCOMPARE(disabled, name == "sine_out_offset" ? QList<QSize>{image.size()} : QList<QSize>());
}

// One row per widget name with the font it should carry.
void tst_pxie_diagram::fonts_data()
{
    QTest::addColumn<font_kind>("kind");

    for (const char *name : {"Coupling_Button", "Filter_Button", "Sync_Button", "Channel_Button"})
        QTest::newRow(name) << pt10;
    for (const char *name : {"Gain_Label_4", "Gain_Label", "Gain_Label_8", "Gain_Label_9", "Gain_Label_11",
                             "Output_offset1_Label", "Phase_Label", "Phase_Label_4", "REFIN_Label",
                             "Local_Oscillatorlabel", "Slope_Oscillatorlabel", "Ovld_State_label", "PLL_State_label",
                             "Frequency_State_label", "Sineout_Label", "Sineout_Label_2"})
        QTest::newRow(name) << bold;
    for (const char *name : {"Coupling_ComboBox", "Range_ComboBox", "Filter_ComboBox", "Sync_ComboBox",
                             "InputMode_ComboBox", "ReferenceSource_Combox", "TriggerMode_Combox",
                             "Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit", "TimeConstant_Value",
                             "TimeConstant_Unit", "offset_sineout_value", "FixSineout_Unit_Edit",
                             "Output_Source_Combox_SubWidget", "Demodulator_Channel_Combox_SubWidget",
                             "Offset_Unit_SubWidget", "Arbitrary_Frequency_Label_SubWidget",
                             "PhaseDemo7_Label_SubWidget", "PhaseBase_Unit_Tab"})
        QTest::newRow(name) << plain;
    // Range_A_ComboBox is the only pt9 widget; Range_ComboBox has a plain font, with no size
    // check.
    QTest::newRow("Range_A_ComboBox") << pt9;
    // These set no font and inherit one, Top_widget included.
    for (const char *name : {"Range_Button", "Phase_Button", "PLL_Button", "Output_Wave_Button", "TTL_Button",
                             "Sineout_Button", "sine_out_offset", "Intput_A", "Diff_Swtich", "ADC", "Arc_Line_3",
                             "auto_phase_button_3", "Top_widget"})
        QTest::newRow(name) << no_font;
}

// Every font of the form has the family "Microsoft New Tai Lue"; a widget without a font of its
// own takes the form's.
void tst_pxie_diagram::fonts()
{
    QFETCH(font_kind, kind);

    const QWidget *widget = form->find(QTest::currentDataTag());
    QVERIFY(widget);
    // WA_SetFont is set only when the widget was given a font of its own, so no_font rows must not
    // have it.
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), kind != no_font);
    if (kind == no_font)
        return;
    const QFont font = widget->font();
    QCOMPARE(font.family(), QString("Microsoft New Tai Lue"));
    // plain, pt10 and pt9 rows all expect a non-bold font; only bold rows expect bold.
    QCOMPARE(font.bold(), kind == bold);
    // The point size is checked only for the two sized kinds; plain and bold sizes are left as the
    // form gives them.
    if (kind == pt10 || kind == pt9)
        QCOMPARE(font.pointSize(), kind == pt10 ? 10 : 9);
}

// Value fields are free text for the window to check: no validator, mask or length limit from the
// form. Values are centred; the phase unit fields are right-aligned.
void tst_pxie_diagram::value_fields()
{
    // Recursive, so it counts the fields in every pop-up too. The total must match exactly, so any
    // line edit added under the diagram needs the count below updated.
    int fields = 0;
    for (const QLineEdit *edit : form->ui.Process_widget->findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        // The "_Unit_Tab" suffix marks the phase pop-up's unit fields (PhaseBase_Unit_Tab and the
        // seven PhaseDemo ones). Every other field expects AlignCenter, which is horizontal plus
        // vertical centring.
        const Qt::Alignment expected = name.endsWith(QLatin1String("_Unit_Tab")) ? Qt::AlignRight | Qt::AlignVCenter
                                                                                  : Qt::AlignCenter;
        // The masks drop any flags outside the horizontal and vertical groups before the
        // comparison.
        QVERIFY2((edit->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) == expected,
                 qPrintable(name));
        QVERIFY(!edit->validator());
        QVERIFY(edit->inputMask().isEmpty());
        // 32767 is QLineEdit's default maxLength, so this means the form sets no limit.
        QCOMPARE(edit->maxLength(), 32767);
        QVERIFY(!edit->isReadOnly());
        ++fields;
    }
    QCOMPARE(fields, 25);

    // Unit buttons carry no text alignment of their own; their menu indicator is hidden.
    for (const char *name : {"Internal_Frequency_Unit_Edit", "TimeConstant_Unit", "offset_sineout_unit",
                             "FixSineout_Unit_Edit", "AUXOUT_Unit_SubWidget", "Offset_Unit_SubWidget",
                             "Arbitrary_Frequency_Unit_SubWidget"}) {
        const auto *button = form->find<QPushButton>(name);
        QVERIFY(button);
        QVERIFY2(button->styleSheet().contains(QLatin1String("QPushButton::menu-indicator")), name);
        QVERIFY(!button->menu());
    }
    // These three set their layout direction themselves rather than inheriting it.
    for (const char *name : {"TimeConstant_Unit", "offset_sineout_unit", "FixSineout_Unit_Edit"}) {
        const auto *button = form->find<QPushButton>(name);
        // WA_SetLayoutDirection is set only when the direction was set on the widget itself.
        QVERIFY(button->testAttribute(Qt::WA_SetLayoutDirection));
        QCOMPARE(button->layoutDirection(), Qt::LeftToRight);
    }
}

// When the set-up ends everything of the upper area is shown and enabled, the alternatives that
// share a place included; the boxes stand at their first item but for the filter and the ranges.
void tst_pxie_diagram::state_after_set_up()
{
    // Reads the shared, shown form; isVisible() would be false throughout if it had not been
    // shown.
    const Ui_Lockin_Amplifier_PXIE &ui = form->ui;
    // Widgets that share a place, such as Intput_A and Intput_I or the two range boxes, must all
    // be visible and enabled; only stacking separates them.
    for (const QWidget *w : named_widgets(ui.Process_widget)) {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
    for (const QComboBox *box : ui.Process_widget->findChildren<QComboBox *>()) {
        const QString name = box->objectName();
        // Filter_ComboBox expects index 1; names starting "Range_" (both range boxes) expect 2;
        // every other box, for example Sync_ComboBox, expects 0.
        const int expected = name == "Filter_ComboBox" ? 1 : name.startsWith(QLatin1String("Range_")) ? 2 : 0;
        QVERIFY2(box->currentIndex() == expected, qPrintable(name));
    }
    QCOMPARE(ui.Filter_ComboBox->currentText(), QString("12 dB/oct"));
    QCOMPARE(ui.Range_ComboBox->currentText(), QString("1V"));
    QCOMPARE(ui.Range_A_ComboBox->currentText(), QString("1uA"));
    // The sync box shows at most 2 rows in its list, the same as its item count.
    QCOMPARE(ui.Sync_ComboBox->maxVisibleItems(), 2);

    // The pop-ups keep their small size: they clip their rows until the window sizes them.
    QCOMPARE(ui.CH_Out_SubWidget->size(), QSize(61, 31));
    QCOMPARE(ui.Demodulator_SubWidget->size(), QSize(71, 31));
    QCOMPARE(ui.Phase_SubWidget->size(), QSize(61, 21));
    // For example, PhaseBase_Unit_Tab ends at x 195 while the pop-up is 61 wide, so the children's
    // bounding rect is wider.
    QVERIFY(ui.Phase_SubWidget->childrenRect().width() > ui.Phase_SubWidget->width());
}

// The window's slots are connected last: neither the texts nor the initial indexes run one, and
// every slot name finds its widget and signal.
void tst_pxie_diagram::building_runs_no_slot()
{
    // Built with pxie_form_probe as the window class; its calls list must still be empty once the
    // build returns.
    built_pxie_form<pxie_form_probe> built;
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    QVERIFY(built.window.calls.isEmpty());
    // The filter box has been moved off its first item, yet calls stayed empty above.
    QCOMPARE(built.ui.Filter_ComboBox->currentIndex(), 1);

    // The same holds for a plain widget, which declares no slot at all.
    QVERIFY(form->by_name_warnings.isEmpty());
}

QTEST_MAIN(tst_pxie_diagram)
#include "tst_pxie_diagram.moc"
