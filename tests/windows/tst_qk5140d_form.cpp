// The QK5140D window's form: the frame with its tool column, sampling page, charts and numeric
// page, the shared style catalogue and fonts, and the end of the set-up with the window's
// by-name slots.
//
// Screenshots of the bare form go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "kelvara_chart.h"
#include "lock_in_form_sheets.h"
#include "lock_in_item_lists.h"
#include "qk5140d_form_support.h"
#include "text_fit_check.h"

#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// Builds the QK5140D lock-in form through its set-up code under Qt Test and checks it: object
// names, classes and containers, size limits, grid cells, style sheets and fonts, combo-box
// contents, stacking and overlap of the diagram widgets, by-name slot wiring and object totals.
// One form, built and shown in initTestCase, serves the read-only checks. A probe form records
// slot calls for the wiring rows. The tests that resize, run the text setter again or switch pages
// build their own bare form, so the shared one keeps its set-up state. Most tests are data-driven:
// each _data function adds rows tagged with a widget name, sometimes after a group word and a
// space, and the test body looks that widget up and hands it, with the row's values, to a checking
// helper. form_name is the object name the set-up gives a root that has none, and the catalogue
// below maps the form's style names to sheet keys and to the widgets that use them.
const QString form_name = "lockin_amplifier_qk5140d";

// The sheet of the catalogue called `name`: shared with the other lock-in forms, or the QK5140D's own.
QString catalogue_sheet(const QString &name)
{
    // Looks the key up in the shared lock-in sheets first; only when it is absent there does the
    // QK5140D's own map supply it. When neither holds it the result is an empty string, which
    // catalogue_sheets_data rejects. The fallback lookup runs on every call, even when the shared
    // map has the key.
    return lock_in_form_sheets().value(name, qk5140d_form_sheets().value(name));
}

// The form's named sheets, under the catalogue's names, each with one or two of its widgets.
struct catalogue_entry
{
    // Style name; catalogue_sheets_data joins it to each widget name, with one space between, to
    // make the row tag.
    const char *name;
    // Resolved through catalogue_sheet, so the QK5140D's own map can also supply it.
    const char *sheet; // key in the shared sheets
    // Object names of the widgets that must carry exactly this sheet; each one becomes a test row
    // of its own.
    QStringList users;
};

const QList<catalogue_entry> &catalogue()
{
    // Function-local static: built on the first call and returned by reference afterwards, so
    // every pass of the data function reads the same list. Some entries use one string as both
    // style name and sheet key, for example rounded_edit_style.
    static const QList<catalogue_entry> entries = {
        {"label_text_style", "sheet_label", {"Path_Label", "Coupling_label_B", "StepPercentV_Label_SubWidget"}},
        {"small_font_style", "sheet_font_12", {"Sample_tab", "Sensitivity_ComboBox", "Frequency_Channel_B"}},
        {"green_line_style", "sheet_line_green", {"Gain_Line_1", "Lowepass_Filter_Line_2_B"}},
        {"blue_line_style", "sheet_line_blue", {"LockIn_Line_17", "Not_Self_Road_B"}},
        {"green_marker_style", "sheet_section_mark_green", {"Sineout_Segarator_Tab_5", "Sineout_Segarator_Tab_B_2"}},
        {"blue_marker_style", "sheet_section_mark_blue", {"Filter_Segarator_Sign", "Output_Segarator_Sign_Tab_B"}},
        {"diagram_caption_style", "sheet_caption", {"Gain_Label_4", "Sineout_Label_4"}},
        {"alarm_text_style", "sheet_alarm", {"Chart_Range_Ovld_State_label_A", "Gain_Ovld_State_label_B"}},
        {"white_panel_style", "sheet_popup_row", {"Harmonic_SubWidget", "StepSineout_widget_SubWidget_B"}},
        {"cyan_green_gradient_style", "sheet_road_blue_to_green", {"InputA_To_Coupling_Line", "InputB_Line_B"}},
        {"blue_round_button_style", "sheet_blue_disc_30", {"Phase_Button", "TriggerMode_Button_B"}},
        {"unit_button_style", "sheet_unit_button_right_nohover", {"StepTime_Unit_Tab", "auxout_unit_subwidget_b"}},
        {"value_edit_style", "sheet_value_left_nohover", {"Phase_Value_Tab", "StopSineout_Value_SubWidget_B"}},
        {"rounded_edit_style", "rounded_edit_style", {"Sample_Rate_Value", "C2_Value_SubWidget_B"}},
        {"wide_popup_combo_style", "wide_popup_combo_style", {"Output_Source_Combox_Tab", "Output_Source_Combox_SubWidget_B"}},
        {"gain_button_style", "sheet_switch_gain", {"Sensitivity_Button", "Current_Gain_Button_B"}},
        {"panel_font_style", "sheet_popup_font_12", {"CH_Out_SubWidget", "Demodulator_SubWidget_B"}},
    };
    return entries;
}

} // namespace

// QtTest runs these private slots in the order they are declared, after initTestCase;
// no_slot_during_set_up relies on that order.
class tst_qk5140d_form : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other test; if one of its checks fails, QtTest runs none of the
    // tests.
    void initTestCase();

    // Each X_data function fills the table for the test of the same name, which QtTest then runs
    // once per row, with the row's tag available through QTest::currentDataTag().
    void objects_data();
    void objects();
    void size_limits_data();
    void size_limits();
    void root_name();
    void frame_grid();

    void catalogue_sheets_data();
    void catalogue_sheets();
    void fonts_data();
    void fonts();
    void separator_sheet();

    void state_after_set_up();
    void tool_bar_icons_data();
    void tool_bar_icons();

    void layout_data();
    void layout();

    // Must stay declared before first_changes_reach_slots: that test makes the probe record calls,
    // and this one requires that none were recorded.
    void no_slot_during_set_up();
    void first_changes_reach_slots_data();
    void first_changes_reach_slots();

    void diagram_order_data();
    void diagram_order();
    void diagram_objects_data();
    void diagram_objects();
    void diagram_geometry_data();
    void diagram_geometry();
    void combo_boxes_data();
    void combo_boxes();
    void diagram_overlaps_data();
    void diagram_overlaps();
    void diagram_state();

    void totals();
    void disabled_widgets();
    void captions_data();
    void captions();
    void channel_b_names();
    void page_stacking();
    void demodulator_groups_data();
    void demodulator_groups();

    void texts_fit();
    void screenshot();

private:
    std::unique_ptr<bare_qk5140d_form> form; // built and shown once; only read by the tests that use it
    // Kept apart from form so that the signals sent by the wiring rows never reach the form that
    // the read-only tests inspect.
    std::unique_ptr<probe_qk5140d_form> probe; // its widgets are worked one by one, its calls cleared
};

void tst_qk5140d_form::initTestCase()
{
    // Registers the resources before any form is built, so the resource paths checked in
    // tool_bar_icons_data exist when the form is set up.
    init_foundation_resources();
    form = std::make_unique<bare_qk5140d_form>();
    // show() reports success as a bool. The checks on visibility, on sizes after layout and on
    // grabs all depend on the form being on screen.
    QVERIFY(form->show());
    // Built after the shown form. Its set-up records by-name warnings and slot calls, which
    // no_slot_during_set_up and first_changes_reach_slots read.
    probe = std::make_unique<probe_qk5140d_form>();
}

void tst_qk5140d_form::objects_data()
{
    // Each row gives an object name, the class it must have and the object name of its container;
    // the name becomes the row tag. Some containers, such as Process_tabWidgetPage_B, Scope and
    // Numeric, are not rows themselves.
    static const form_object objects[] = {
        {"gridLayout_13", "QGridLayout", "lockin_amplifier_qk5140d"},
        {"Separate", "QWidget", "lockin_amplifier_qk5140d"},
        {"Process_tabWidget", "QTabWidget", "lockin_amplifier_qk5140d"},
        {"Process_tabWidgetPage_A", "QWidget", "Process_tabWidget"},
        {"Top_widget_A", "QWidget", "Process_tabWidgetPage_A"},
        {"gridLayout_10", "QGridLayout", "Process_tabWidgetPage_B"},
        {"Top_widget_B", "QWidget", "Process_tabWidgetPage_B"},
        // tool column
        {"ToolBar_widget", "QWidget", "lockin_amplifier_qk5140d"},
        {"gridLayout", "QGridLayout", "ToolBar_widget"},
        {"widget_4", "QWidget", "ToolBar_widget"},
        {"Demodulator_Button", "QPushButton", "ToolBar_widget"},
        {"Separator_4", "QFrame", "ToolBar_widget"},
        {"ToolWidget_Outside", "QWidget", "ToolBar_widget"},
        {"Separate_widget", "QWidget", "ToolWidget_Outside"},
        {"ToolWidget", "QTabWidget", "ToolWidget_Outside"},
        {"Demodulator_Tab", "QWidget", "ToolWidget"},
        {"Sample_tab", "QWidget", "ToolWidget"},
        {"Save_Path_textEdit", "QTextEdit", "Sample_tab"},
        {"Sineout_Segarator_line_Tab_5", "QFrame", "Sample_tab"},
        {"Sample_Rate_Value", "QLineEdit", "Sample_tab"},
        // charts and numeric page
        {"Display_Option", "QTabWidget", "lockin_amplifier_qk5140d"},
        {"gridLayout_14", "QGridLayout", "Scope"},
        {"Chart_A", "kelvara_chart", "Scope"},
        {"Separate_2", "QWidget", "Scope"},
        {"Chart_B", "kelvara_chart", "Scope"},
        {"gridLayout_6", "QGridLayout", "Chart_B"},
        {"Tips_Widget_A", "QWidget", "Chart_A"},
        {"Chart_Range_Ovld_State_label_B", "QLabel", "Tips_Widget_B"},
        {"Zoom_Widget_B", "QWidget", "Chart_B"},
        {"Chart_Display_Class_B", "QComboBox", "Zoom_Widget_B"},
        {"scrollArea", "QScrollArea", "Numeric"},
        {"Monitor_Widget", "QWidget", "scrollArea"},
        {"New", "QPushButton", "Monitor_Widget"},
        {"Display_Unit_widget", "QWidget", "Monitor_Widget"},
        {"Unit_treeView", "QTreeView", "Display_Unit_widget"},
    };
    add_form_object_rows(objects);
}

// The objects the window's logic reaches by name: their classes and where the form puts them.
void tst_qk5140d_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // Finds the tag's object in the shared window and compares its class and container with the
    // row.
    check_form_object(form->window, QTest::currentDataTag(), cls, container);
}

void tst_qk5140d_form::size_limits_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // No maximum in either direction: QWIDGETSIZE_MAX is the limit Qt gives a widget that has no
    // maximum set.
    const QSize open(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Where minimum and maximum agree in one dimension, that dimension is held: Separate stays 4
    // pixels high and can grow wide from 1110.
    QTest::newRow("Separate") << QSize(1110, 4) << QSize(QWIDGETSIZE_MAX, 4);
    QTest::newRow("Process_tabWidget") << QSize(1100, 388) << open;
    QTest::newRow("Top_widget_A") << QSize(1050, 370) << QSize(QWIDGETSIZE_MAX, 370);
    QTest::newRow("Top_widget_B") << QSize(1050, 370) << QSize(QWIDGETSIZE_MAX, 370);
    QTest::newRow("ToolBar_widget") << QSize(240, 730) << QSize(240, QWIDGETSIZE_MAX);
    QTest::newRow("widget_4") << QSize(242, 1) << QSize(242, 1);
    QTest::newRow("Separator_1") << QSize(2, 16) << QSize(2, 16);
    // A minimum height of 0 with an open maximum height leaves only the width held, here at 20
    // pixels.
    QTest::newRow("Separate_widget") << QSize(20, 0) << QSize(20, QWIDGETSIZE_MAX);
    QTest::newRow("ToolWidget") << QSize(190, 0) << open;
    QTest::newRow("SaveFile_Button") << QSize(200, 25) << QSize(200, 25);
    QTest::newRow("Display_Option") << QSize(1110, 60) << open;
    QTest::newRow("Chart_A") << QSize(1110, 60) << open;
    QTest::newRow("Separate_2") << QSize(1110, 2) << QSize(QWIDGETSIZE_MAX, 2);
    QTest::newRow("Tips_Widget_A") << QSize(105, 35) << QSize(105, 35);
    QTest::newRow("Zoom_Widget_A") << QSize(200, 35) << QSize(200, 35);
    QTest::newRow("Tips_Widget_B") << QSize(105, 35) << QSize(105, 35);
    QTest::newRow("Zoom_Widget_B") << QSize(200, 35) << QSize(200, 35);
    QTest::newRow("Vertical_Button_B") << QSize(35, 35) << QSize(35, 35);
    QTest::newRow("Display_Unit_widget") << QSize(250, 0) << QSize(250, QWIDGETSIZE_MAX);
    QTest::newRow("Unit_treeView") << QSize(250, 0) << QSize(250, QWIDGETSIZE_MAX);
    QTest::newRow("widget_2") << QSize(250, 10) << QSize(250, 10);
    QTest::newRow("New") << QSize(200, 10) << QSize(200, 10);
}

void tst_qk5140d_form::size_limits()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    // The row tag names the widget; the helper compares its minimum and maximum sizes with the
    // row.
    check_size_limits(form->window, QTest::currentDataTag(), minimum, maximum);
}

// A root without a name is named after the form; one that has a name keeps it.
void tst_qk5140d_form::root_name()
{
    // The shared window was built on an unnamed widget, so the set-up named it after the form.
    QCOMPARE(form->window.objectName(), form_name);
    QCOMPARE(form->window.windowTitle(), QString("Form"));

    // A separate root that already has a name, so the shared window is not touched; the set-up
    // still resizes it to the 1350 by 730 design size.
    QWidget named;
    named.setObjectName("console_panel");
    Ui_lockin_amplifier_qk5140d ui;
    set_up_form(ui, named);
    QCOMPARE(named.objectName(), QString("console_panel"));
    QCOMPARE(named.size(), QSize(1350, 730));
}

// The four regions in the top grid, row 2 left empty; the tool bar's row of page buttons and
// separators; the numeric page's grid with the unit panel on the right.
void tst_qk5140d_form::frame_grid()
{
    const Ui_lockin_amplifier_qk5140d &ui = form->ui;
    // grid_cell returns QRect(column, row, column span, row span). Here the tab widget sits at
    // column 0 row 0, Separate and Display_Option span two columns in rows 1 and 3, and the tool
    // bar fills column 2 over all four rows.
    QGridLayout *top = ui.gridLayout_13;
    QCOMPARE(top->spacing(), 0);
    QCOMPARE(top->contentsMargins(), QMargins());
    // Four items means the grid holds these four widgets and nothing else, no spacer included.
    QCOMPARE(top->count(), 4);
    QCOMPARE(grid_cell(top, ui.Process_tabWidget), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(top, ui.Separate), QRect(0, 1, 2, 1));
    QCOMPARE(grid_cell(top, ui.Display_Option), QRect(0, 3, 2, 1));
    QCOMPARE(grid_cell(top, ui.ToolBar_widget), QRect(2, 0, 1, 4));
    // itemAtPosition takes (row, column), unlike grid_cell's rectangle, so this checks that the
    // cell at row 2, column 0 is empty.
    QVERIFY(!top->itemAtPosition(2, 0));

    QGridLayout *bar = ui.gridLayout;
    // Only a 2-pixel left margin; the other three sides are zero.
    QCOMPARE(bar->contentsMargins(), QMargins(2, 0, 0, 0));
    QCOMPARE(grid_cell(bar, ui.widget_4), QRect(0, 0, 9, 1));
    // Expected left-to-right order of the bar's row 1: the list index is the expected column, so
    // buttons and separators alternate over columns 0 to 8, with widget_4 above and
    // ToolWidget_Outside below, both spanning all nine.
    const QList<QWidget *> row = {ui.LockIn_Button, ui.Separator_1, ui.Reference_Button, ui.Separator_2,
                                  ui.Output_Button, ui.Separator_3, ui.Demodulator_Button, ui.Separator_4,
                                  ui.Sample_Button};
    for (int column = 0; column < row.size(); ++column)
        QCOMPARE(grid_cell(bar, row.at(column)), QRect(column, 1, 1, 1));
    QCOMPARE(grid_cell(bar, ui.ToolWidget_Outside), QRect(0, 2, 9, 1));
    // Inside ToolWidget_Outside, gridLayout_3 puts the 20-pixel Separate_widget in column 0, to
    // the left of the tool tab widget.
    QCOMPARE(grid_cell(ui.gridLayout_3, ui.Separate_widget), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_3, ui.ToolWidget), QRect(1, 0, 1, 1));
    // All four separators are sunken vertical lines.
    for (QFrame *separator : {ui.Separator_1, ui.Separator_2, ui.Separator_3, ui.Separator_4}) {
        QCOMPARE(separator->frameShape(), QFrame::VLine);
        QCOMPARE(separator->frameShadow(), QFrame::Sunken);
    }

    // Numeric page grid: New in column 0 of row 0; widget_2 above Display_Unit_widget in column 1.
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.New), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.widget_2), QRect(1, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.Display_Unit_widget), QRect(1, 1, 1, 1));
    QCOMPARE(ui.gridLayout_4->contentsMargins().left(), 0);
    // The scroll area holds the monitor widget and resizes it with itself.
    QCOMPARE(ui.scrollArea->widget(), ui.Monitor_Widget);
    QVERIFY(ui.scrollArea->widgetResizable());
    // The form sets no model, so the unit tree view starts empty.
    QVERIFY(!ui.Unit_treeView->model());
}

void tst_qk5140d_form::catalogue_sheets_data()
{
    QTest::addColumn<QString>("sheet");
    // Each entry first checks that its sheet key resolves to non-empty text; a failed QVERIFY2 in
    // a data function stops that test before any row runs. Then each user gets one row, tagged
    // "style widget" and carrying the sheet key.
    for (const catalogue_entry &entry : catalogue()) {
        QVERIFY2(!catalogue_sheet(entry.sheet).isEmpty(), entry.sheet);
        for (const QString &user : entry.users)
            QTest::newRow(qPrintable(QString(entry.name) + ' ' + user)) << entry.sheet;
    }
    // the window's own sheet, and the empty sheet set on purpose
    QTest::newRow("window lockin_amplifier_qk5140d") << "sheet_form_font";
    // A null QString in the sheet column marks a widget whose style sheet must be empty.
    QTest::newRow("empty Numeric") << QString();
    QTest::newRow("empty ToolWidget") << QString();
    QTest::newRow("empty TriggerMode_Combox_Tab_B") << QString();
    QTest::newRow("empty Internal_External_widget") << QString();
}

// Each named sheet on its widgets.
void tst_qk5140d_form::catalogue_sheets()
{
    QFETCH(QString, sheet);
    // section(' ', 1) takes the second space-separated field: "blue_line_style Not_Self_Road_B"
    // gives Not_Self_Road_B.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(' ', 1);
    // Only the window's own name is matched against form_name; every other name is searched for
    // among the window's descendants by form->find.
    const QWidget *widget = name == form_name ? &form->window : form->find(name);
    // Empty rows compare against a null string directly instead of resolving a key.
    check_style_sheet(widget, sheet.isEmpty() ? QString() : catalogue_sheet(sheet));
}

void tst_qk5140d_form::fonts_data()
{
    QTest::addColumn<int>("point_size"); // -1: left to the parent chain
    QTest::addColumn<int>("weight");     // -1: left to the parent chain

    // Each tag is a group word, a space and the widget name. Only the name is used, so several
    // rows can share a group word such as bold.
    QTest::newRow("plain Sample_Rate_Value") << -1 << -1;
    QTest::newRow("plain Path_Label") << -1 << -1;
    QTest::newRow("plain Chart_Display_Class_A") << -1 << -1;
    QTest::newRow("bold label") << -1 << int(QFont::Bold);
    QTest::newRow("bold Chart_Range_Ovld_State_label_B") << -1 << int(QFont::Bold);
    // Display_Option's own font must give 10 points and Bold, whatever its parent has.
    QTest::newRow("large_bold Display_Option") << 10 << int(QFont::Bold);
    QTest::newRow("large_bold Demodulator_Button") << 10 << int(QFont::Bold);
    QTest::newRow("small_bold Process_tabWidget") << 9 << int(QFont::Bold);
    QTest::newRow("large Filter_Button_B") << 10 << -1;
    QTest::newRow("large Current_Gain_Button") << 10 << -1;
    QTest::newRow("small Sensitivity_A_ComboBox_B") << 9 << -1;
    // Normal weight here is set explicitly, not inherited, because the test also requires
    // WA_SetFont.
    QTest::newRow("normal_weight LockIn_tab") << -1 << int(QFont::Normal);
    QTest::newRow("bold Output_Channel_tabWidget") << -1 << int(QFont::Bold);
    QTest::newRow("bold label_10") << -1 << int(QFont::Bold);
    QTest::newRow("plain Phase_Unit_Tab_B") << -1 << -1;
}

// The fonts of the form set the family and, as named, the size and weight; what they leave unset
// comes from the parent chain.
void tst_qk5140d_form::fonts()
{
    QFETCH(int, point_size);
    QFETCH(int, weight);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(' ', 1);
    // The widget is looked up by the name after the space, as in catalogue_sheets.
    const QWidget *widget = form->find(name);
    QVERIFY(widget);
    // WA_SetFont means a font was set on this widget itself; a widget that only inherits a font
    // would fail here even if its values matched.
    QVERIFY(widget->testAttribute(Qt::WA_SetFont));
    const QFont font = widget->font();
    // The parent's font is the reference for every -1 column, so only one level of the chain is
    // read. Every listed widget must have a parent widget.
    const QFont inherited = widget->parentWidget()->font();
    QCOMPARE(font.family(), QString("Microsoft New Tai Lue"));
    if (!widget->styleSheet().contains("font-size")) // a size in the sheet wins over the font's
        QCOMPARE(font.pointSize(), point_size == -1 ? inherited.pointSize() : point_size);
    // Weight is compared even when the sheet sets a size. For example, large Filter_Button_B must
    // have 10 points unless its sheet holds font-size, and its parent's weight.
    QCOMPARE(font.weight(), weight == -1 ? inherited.weight() : weight);
}

// The separators' sheet names no valid colour: Qt may warn, and the separators stay as they are.
void tst_qk5140d_form::separator_sheet()
{
    const Ui_lockin_amplifier_qk5140d &ui = form->ui;
    for (QFrame *separator : {ui.Separator_1, ui.Separator_2, ui.Separator_3, ui.Separator_4}) {
        // The sheet text is compared exactly as stored. The next checks show that each separator
        // is still shown, keeps its 2 by 16 size and grabs to a non-null pixmap.
        QCOMPARE(separator->styleSheet(), QString("background-color: rgb(8a, 8a, 8a);"));
        QVERIFY(separator->isVisible());
        QCOMPARE(separator->size(), QSize(2, 16));
        QVERIFY(!separator->grab().isNull());
    }
}

// Pages, titles and the sampling page right after the set-up.
void tst_qk5140d_form::state_after_set_up()
{
    const Ui_lockin_amplifier_qk5140d &ui = form->ui;
    // The set-up leaves the numeric page in front of the display tabs, the lock-in page in front
    // of the tools, and channel A's diagram current.
    QCOMPARE(ui.Display_Option->currentWidget(), ui.Numeric);
    QCOMPARE(ui.ToolWidget->currentWidget(), ui.LockIn_tab);
    QCOMPARE(ui.Process_tabWidget->currentWidget(), ui.Process_tabWidgetPage_A);
    QCOMPARE(ui.Display_Option->tabText(0), QString("Wave"));
    QCOMPARE(ui.Display_Option->tabText(1), QString("Numeric"));
    QCOMPARE(ui.Process_tabWidget->tabText(0), QString("Channel A"));
    QCOMPARE(ui.Process_tabWidget->tabText(1), QString("Channel B"));
    // The tool pages in index order. The screenshot test relies on the first four being the
    // lock-in, frequency, output and demodulator pages, in this order.
    const QList<QWidget *> pages = {ui.LockIn_tab, ui.Frequency_tab, ui.Output_tab, ui.Demodulator_Tab, ui.Sample_tab};
    QCOMPARE(ui.ToolWidget->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(ui.ToolWidget->widget(i), pages.at(i));
        QCOMPARE(ui.ToolWidget->tabText(i), QString());
    }
    // isHidden, not isVisible: this checks that the tab bar was not hidden explicitly, apart from
    // whether its window is on screen.
    QVERIFY(!ui.ToolWidget->tabBar()->isHidden());

    // The save button starts disabled, and the sampling page's fields start with the texts below.
    QVERIFY(!ui.SaveFile_Button->isEnabled());
    QCOMPARE(ui.SaveFile_Button->text(), QString("Save Data"));
    QCOMPARE(ui.Sample_Rate_Value->text(), QString("0.100"));
    QCOMPARE(ui.Path_Label->text(), QString::fromUtf8("Save Path\uff1a"));
    QVERIFY(ui.Save_Path_textEdit->toPlainText().isEmpty());
    QCOMPARE(ui.LockIn_Button->text(), QString("Input"));
    for (QPushButton *button : {ui.Reference_Button, ui.Output_Button, ui.Demodulator_Button, ui.Sample_Button})
        QVERIFY(button->text().isEmpty());
    // Both chart boxes hold the 18 chart quantities built in combo_boxes_data: 4 plain waves, then
    // 8 demodulator waves at indexes 4 to 11, then Noise_Wave at 12 and the four Aux inputs,
    // ending at 17.
    for (QComboBox *box : {ui.Chart_Display_Class_A, ui.Chart_Display_Class_B}) {
        QCOMPARE(box->count(), 18);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemText(0), QString("R Wave"));
        QCOMPARE(box->itemText(12), QString("Noise_Wave"));
        QCOMPARE(box->itemText(17), QString("Aux IN 4"));
    }
    // qobject_cast succeeds only if the object really is a kelvara_chart, not a plain QWidget.
    QVERIFY(qobject_cast<kelvara_chart *>(ui.Chart_A));
    QVERIFY(qobject_cast<kelvara_chart *>(ui.Chart_B));
    QVERIFY(ui.Separate->isVisible());
    // The handle between diagram and display shows a vertical resize cursor.
    QCOMPARE(ui.Separate->cursor().shape(), Qt::SizeVerCursor);
}

void tst_qk5140d_form::tool_bar_icons_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("active"); // for the Active and Selected modes, when the form adds one
    QTest::addColumn<QSize>("icon_size");

    // Path prefixes; the leading colon makes Qt read these files from the registered resources.
    const QString lock_in = ":/LockIn/Icon/LockIn/";
    const QString chart = ":/Chart/Icon/Chart_Icon/";
    QTest::newRow("LockIn_Button") << lock_in + "Input_off.png" << QString() << QSize(16, 16);
    QTest::newRow("Reference_Button") << lock_in + "Wave_off.png" << QString() << QSize(13, 13);
    QTest::newRow("Output_Button") << lock_in + "Output_Off.png" << QString() << QSize(18, 18);
    // Only Demodulator_Button expects a second pixmap, for the Active and Selected modes.
    QTest::newRow("Demodulator_Button") << ":/Icon/Icon/Measure_Off.png" << ":/Icon/Icon/Measure_On.png"
                                        << QSize(13, 13);
    QTest::newRow("Sample_Button") << lock_in + "Set_off.png" << QString() << QSize(13, 13);
    QTest::newRow("Vertical_Button_A") << chart + "vertical_Zoom_On.png" << QString() << QSize(35, 35);
    QTest::newRow("Auto_Button_B") << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
}

void tst_qk5140d_form::tool_bar_icons()
{
    QFETCH(QString, normal);
    QFETCH(QString, active);
    QFETCH(QSize, icon_size);
    // find<QPushButton> returns the tag's widget as a push button; the helper gets the normal
    // file, the optional active file and the icon size.
    check_button_icon(form->find<QPushButton>(QTest::currentDataTag()), normal, active, icon_size);
}

void tst_qk5140d_form::layout_data()
{
    // Rows of requested and expected window sizes, which the helper derives from the 1350 by 730
    // design size.
    add_resize_rows(QSize(1350, 730));
}

// At any window size the tool column keeps 240 pixels down the right edge, the diagram, the 4-pixel
// handle and the display area share the rest without a gap, and the chart overlays keep their
// sizes: the tip panel at least 98 pixels from the chart's left edge, the zoom panel at its right.
void tst_qk5140d_form::layout()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    // A fresh form for each row, so resizing leaves the shared window's geometry as the other
    // tests expect it.
    bare_qk5140d_form built;
    const Ui_lockin_amplifier_qk5140d &ui = built.ui;
    // Brings the chart page to the front before resizing, so the chart and overlay geometry
    // checked below belongs to the current page.
    ui.Display_Option->setCurrentWidget(ui.Scope);
    check_resize(built.window, QSize(1350, 730), requested, expected);
    // Checks the frame for each size: tab widget, 4-pixel handle and display area down the left,
    // and the tool bar 240 pixels wide down the right.
    check_column_frame(built.window, ui.Process_tabWidget, ui.Separate, 4, ui.Display_Option, ui.ToolBar_widget, 240);

    for (QWidget *chart : {ui.Chart_A, ui.Chart_B}) {
        // right(1) takes the last character of the chart's name, A or B, to find that chart's
        // overlays.
        const QString channel = chart->objectName().right(1);
        const QWidget *tips = built.find("Tips_Widget_" + channel);
        const QWidget *zoom = built.find("Zoom_Widget_" + channel);
        QCOMPARE(tips->size(), QSize(105, 35));
        QCOMPARE(zoom->size(), QSize(200, 35));
        QVERIFY(tips->x() >= 98);
        // QRect::right() is x + width - 1, so equality with width - 1 puts the zoom panel flush
        // with the chart's right edge: a 1110-wide chart gives the zoom panel x = 910.
        QCOMPARE(zoom->geometry().right(), chart->width() - 1);
        QCOMPARE(tips->y(), zoom->y());
    }
    QCOMPARE(ui.Separate_2->height(), 2);
    // Chart_B starts on the pixel row right after Separate_2's last one, so there is no gap
    // between them.
    QCOMPARE(ui.Chart_B->y(), ui.Separate_2->geometry().bottom() + 1);
}

// No slot runs while the form is built, though items are inserted and indexes set.
void tst_qk5140d_form::no_slot_during_set_up()
{
    // The probe's set-up collects warnings about by-name slots; they are joined into the failure
    // message.
    QVERIFY2(probe->by_name_warnings.isEmpty(), qPrintable(probe->by_name_warnings.join('\n')));
    // The probe's window records each slot it runs; nothing may be recorded while the probe is set
    // up.
    QVERIFY(probe->window.calls.isEmpty());
}

void tst_qk5140d_form::first_changes_reach_slots_data()
{
    QTest::addColumn<QString>("slot"); // empty: the widget has no slot by name

    // Buttons whose clicked signal has a by-name slot: ten named directly and, for each of the 15
    // base names, the name and its _B twin, 40 in all.
    QStringList clicked = {"LockIn_Button", "Reference_Button", "Output_Button", "Demodulator_Button", "Sample_Button",
                           "SaveFile_Button", "Vertical_Button_A", "Auto_Button_A", "Vertical_Button_B", "Auto_Button_B"};
    for (const char *button : {"Diff_Swtich", "Ground_Float_Swtich", "Current_Gain_Button", "Coupling_Button",
                               "Sensitivity_Button", "Notch_Button", "Filter_Button", "Sync_Button", "Phase_Button",
                               "Harm_Button", "Frequency_Button", "TriggerMode_Button", "Sineout_Button", "Channel_Button",
                               "Output_Wave_Button"})
        clicked << button << QString(button) + "_B";
    int with_slot = 0;
    // Rows come from walking the shared window, but the test finds the same names in the probe
    // form, so both forms must hold the same objects.
    for (const QWidget *w : form->window.findChildren<QWidget *>()) {
        if (!is_form_object(w))
            continue;
        const QString name = w->objectName();
        QString slot;
        // Combo boxes are classified before buttons and line edits. Every combo box expects a
        // currentIndexChanged slot and every item view a doubleClicked one.
        if (qobject_cast<const QComboBox *>(w))
            slot = "on_" + name + "_currentIndexChanged";
        else if (qobject_cast<const QAbstractButton *>(w))
            slot = clicked.contains(name) ? "on_" + name + "_clicked" : QString();
        else if (qobject_cast<const QLineEdit *>(w))
            slot = name == "Sample_Rate_Value" ? "on_" + name + "_editingFinished" : QString();
        else if (qobject_cast<const QAbstractItemView *>(w))
            slot = "on_" + name + "_doubleClicked";
        else
            continue;
        QTest::newRow(qPrintable(name)) << slot;
        with_slot += slot.isEmpty() ? 0 : 1;
    }
    // 142 rows carry a slot name; a change in any class's wiring changes this count.
    QCOMPARE(with_slot, 142);
}

// After the set-up, one change of a widget calls its own slot exactly once; the widgets the
// window wires itself reach none by name.
void tst_qk5140d_form::first_changes_reach_slots()
{
    QFETCH(QString, slot);
    // Cleared first, so only the calls caused by this row's signal are compared.
    probe->window.calls.clear();
    QObject *widget = probe->find<QObject>(QTest::currentDataTag());
    QVERIFY(widget);
    // Emits the one signal that the data function's class rules chose for this widget.
    send_by_name_signal(widget);
    // Exactly one call to the named slot, or no call at all for an empty slot; a second call, or a
    // call to another slot, fails the row.
    QCOMPARE(probe->window.calls, slot.isEmpty() ? QStringList() : QStringList{slot});
}

void tst_qk5140d_form::diagram_order_data()
{
    QTest::addColumn<QStringList>("creation");
    QTest::addColumn<QStringList>("stacking"); // empty: as made

    // Tag is the container's name; the first list is the creation order and the second the
    // stacking order, bottom to top.
    const auto row = [](const char *container, const QStringList &creation, const QStringList &stacking) {
        QTest::newRow(container) << creation << stacking;
    };
    // Channel A's diagram: stacking moves many children away from their creation place.
    // Current_To_Coupling_Line, made 43rd, lies lowest.
    row("Top_widget_A",
        {"Filter_ComboBox", "Gain_Line_1", "Output_offset1_Label", "Filter_Button", "Phase_Button",
         "Output_Wave_Button", "Input_Widget", "LockIn", "Rect_Line_3", "LockIn_Line_17", "LockIn_Line_18",
         "Arc_Line_3", "Rect_Line_7", "Frequency_Widget", "Channel_Button_Road_4", "Gain_Label_5", "Gain_Label_6",
         "Gain_Label_8", "ADC", "Rect_Line_8", "Gain_Label_9", "Gain_Label_10", "Sync_Button",
         "Channel_Button_Road_1", "Harm_Button", "Channel_Button", "Gain_Label_11", "Sensitivity_ComboBox",
         "Sineout_Switch_Road", "Sync_ComboBox", "Amplitude_Line_11", "CH_Out_SubWidget", "Diff_Switch_Line",
         "Lowepass_Filter_Line_1", "Sensitivity_Button", "Coupling_ComboBox", "Sensitivity_Label",
         "InputA_To_Coupling_Line", "LockIn_Line_14", "Coupling_Button", "Gain_Label_4", "LockIn_Line_8",
         "Current_To_Coupling_Line", "Sensitivity_A_ComboBox", "Sineout_Label_2", "TTL_Button",
         "Line_Local_Oscillartor_6", "Arc_Line_4", "LockIn_Line_19", "Channel_Button_Road_7", "Arc_Line_Mask_2",
         "Phase_Unit", "Phase_Value", "Phase_Label", "Phase_Label_3", "Line_Local_Oscillartor_3",
         "Sineout_Sweep_SubWidget", "Sineout_Widget", "Line_Local_Oscillartor_7", "Input_Ovld_State_label",
         "Gain_Ovld_State_label", "Internal_SweeoFrequency_SubWidget", "Demodulator_SubWidget",
         "TimeConstant_ComboBox", "Current_widget", "Reserve_ComboBox", "Notch_ComboBox", "Notch_Button",
         "Gain_Label_18", "Lowepass_Filter_Line_7"},
        {"Current_To_Coupling_Line", "Input_Widget", "Channel_Button_Road_7", "Sensitivity_A_ComboBox",
         "Sensitivity_ComboBox", "Line_Local_Oscillartor_3", "Sineout_Switch_Road", "Filter_ComboBox", "Gain_Line_1",
         "Phase_Button", "Rect_Line_3", "LockIn_Line_17", "LockIn_Line_18", "Arc_Line_3", "Channel_Button_Road_4",
         "LockIn", "Gain_Label_5", "Gain_Label_6", "Rect_Line_8", "Rect_Line_7", "Filter_Button", "Gain_Label_9",
         "Gain_Label_10", "Sync_Button", "Channel_Button_Road_1", "Harm_Button", "Channel_Button", "Sync_ComboBox",
         "Amplitude_Line_11", "Diff_Switch_Line", "Lowepass_Filter_Line_1", "Coupling_ComboBox", "Sensitivity_Label",
         "LockIn_Line_14", "Gain_Label_4", "LockIn_Line_8", "Frequency_Widget", "Sensitivity_Button",
         "Sineout_Label_2", "Line_Local_Oscillartor_6", "TTL_Button", "Arc_Line_4", "LockIn_Line_19",
         "Arc_Line_Mask_2", "Output_offset1_Label", "Output_Wave_Button", "Gain_Label_11", "Phase_Unit",
         "Phase_Value", "Phase_Label", "Phase_Label_3", "Sineout_Widget", "Line_Local_Oscillartor_7",
         "Input_Ovld_State_label", "TimeConstant_ComboBox", "InputA_To_Coupling_Line", "Coupling_Button",
         "Sineout_Sweep_SubWidget", "CH_Out_SubWidget", "Internal_SweeoFrequency_SubWidget", "Current_widget",
         "Reserve_ComboBox", "Notch_ComboBox", "Gain_Label_18", "Lowepass_Filter_Line_7", "Notch_Button", "ADC",
         "Demodulator_SubWidget", "Gain_Label_8", "Gain_Ovld_State_label"});
    // Channel B's diagram is made in a parallel order but stacked differently;
    // Demodulator_SubWidget_B ends topmost.
    row("Top_widget_B",
        {"Filter_ComboBox_B", "Gain_Line_B", "Output_offset1_Label_2", "Filter_Button_B", "Phase_Button_B",
         "Output_Wave_Button_B", "Input_Widget_B", "LockIn_2", "Rect_Line_4", "LockIn_Line_20", "LockIn_Line_21",
         "Arc_Line_3_B", "Rect_Line_9", "Frequency_Widget_B", "Channel_Button_Road_1_B", "Gain_Label_7",
         "Gain_Label_12", "Gain_Label_13", "ADC_B", "Rect_Line_10", "Gain_Label_14", "Gain_Label_15",
         "Sync_Button_B", "Channel_Button_Road_7_B", "Harm_Button_B", "Channel_Button_B", "Gain_Label_16",
         "Sensitivity_ComboBox_B", "Sineout_Switch_Road_B", "Sync_ComboBox_B", "Amplitude_Line_11_B",
         "CH_Out_SubWidget_B", "Diff_Switch_Line_B", "Lowepass_Filter_Line_6", "Sensitivity_Button_B",
         "Coupling_ComboBox_B", "Sensitivity_Label_B", "InputA_To_Coupling_Line_B", "LockIn_Line_15",
         "Coupling_Button_B", "Gain_Label_17", "LockIn_Line_9", "Current_To_Coupling_Line_B",
         "Sensitivity_A_ComboBox_B", "Sineout_Label_3", "TTL_Button_B", "Line_Local_Oscillartor_6_B", "Arc_Line_4_B",
         "LockIn_Line_22", "Channel_Button_Road_4_B", "Arc_Line_Mask_2_B", "Phase_Unit_B", "Phase_Value_B",
         "Phase_Label_B", "Phase_Label_4", "Line_Local_Oscillartor_3_B", "Sineout_Widget_B",
         "Line_Local_Oscillartor_7_B", "Input_Ovld_State_label_B", "Gain_Ovld_State_label_B",
         "Internal_SweeoFrequency_SubWidget_B", "Demodulator_SubWidget_B", "TimeConstant_ComboBox_B",
         "Sineout_Sweep_SubWidget_B", "Current_widget_B", "Reserve_ComboBox_B", "Notch_ComboBox_B", "Notch_Button_B",
         "Gain_Label_19", "Lowepass_Filter_Line_8"},
        {"Current_To_Coupling_Line_B", "Sensitivity_A_ComboBox_B", "Input_Widget_B", "Filter_ComboBox_B",
         "Gain_Line_B", "Output_offset1_Label_2", "Phase_Button_B", "Output_Wave_Button_B", "LockIn_2",
         "Rect_Line_4", "LockIn_Line_20", "LockIn_Line_21", "Arc_Line_3_B", "Rect_Line_9", "Frequency_Widget_B",
         "Channel_Button_Road_1_B", "Gain_Label_7", "Gain_Label_12", "Rect_Line_10", "Gain_Label_14",
         "Gain_Label_15", "Sync_Button_B", "Channel_Button_Road_7_B", "Harm_Button_B", "Channel_Button_B",
         "Gain_Label_16", "Sensitivity_ComboBox_B", "Sineout_Switch_Road_B", "Sync_ComboBox_B",
         "Amplitude_Line_11_B", "Diff_Switch_Line_B", "Lowepass_Filter_Line_6", "Sensitivity_Button_B",
         "Coupling_ComboBox_B", "Sensitivity_Label_B", "InputA_To_Coupling_Line_B", "LockIn_Line_15",
         "Coupling_Button_B", "Gain_Label_17", "LockIn_Line_9", "Sineout_Label_3", "TTL_Button_B",
         "Line_Local_Oscillartor_6_B", "Arc_Line_4_B", "LockIn_Line_22", "Channel_Button_Road_4_B",
         "Arc_Line_Mask_2_B", "Phase_Unit_B", "Phase_Value_B", "Phase_Label_B", "Phase_Label_4",
         "Line_Local_Oscillartor_3_B", "Sineout_Widget_B", "Line_Local_Oscillartor_7_B", "Input_Ovld_State_label_B",
         "TimeConstant_ComboBox_B", "Filter_Button_B", "Internal_SweeoFrequency_SubWidget_B",
         "Sineout_Sweep_SubWidget_B", "Current_widget_B", "CH_Out_SubWidget_B", "Reserve_ComboBox_B",
         "Notch_ComboBox_B", "Gain_Label_19", "Lowepass_Filter_Line_8", "Notch_Button_B", "ADC_B",
         "Gain_Ovld_State_label_B", "Gain_Label_13", "Demodulator_SubWidget_B"});
    // Diff_Swtich is made first but stacked last, so it lies over every sibling it overlaps; its
    // rank is 9.
    row("Input_Widget",
        {"Diff_Swtich", "Intput_A", "Intput_B", "InputB_Line", "InputMode_ComboBox", "Ground_Switch_Road",
         "Ground_Float_Swtich", "LockIn_Line_5", "Ground_Label"},
        {"InputMode_ComboBox", "Intput_A", "Ground_Switch_Road", "LockIn_Line_5", "Ground_Label",
         "Ground_Float_Swtich", "Intput_B", "InputB_Line", "Diff_Swtich"});
    row("Input_Widget_B",
        {"Diff_Swtich_B", "Intput_A_B", "Intput_B_B", "InputB_Line_B", "InputMode_ComboBox_B",
         "Ground_Switch_Road_B", "Ground_Float_Swtich_B", "LockIn_Line_5_B", "Ground_Label_B"},
        {"Intput_A_B", "InputB_Line_B", "InputMode_ComboBox_B", "Ground_Switch_Road_B", "Ground_Float_Swtich_B",
         "LockIn_Line_5_B", "Ground_Label_B", "Diff_Swtich_B", "Intput_B_B"});
    // Stacked as made except that Current_Gain_Button moves from 14th to the top.
    row("Current_widget",
        {"Self__Point_2", "Current", "Lowepass_Filter_Line_3", "frame", "Lowepass_Filter_Line_2",
         "Channel_Button_Road_5", "Channel_Button_Road_6", "Lowepass_Filter_Line_4", "Lowepass_Filter_Line_5",
         "Self__Point_3", "InputA_To_Current_Line", "InputA_To_Current_Line_2", "IntputA_To_InputA_Line",
         "Current_Gain_Button", "Current_Gain_ComboBox", "Current_Gain_Labe"},
        {"Self__Point_2", "Current", "Lowepass_Filter_Line_3", "frame", "Lowepass_Filter_Line_2",
         "Channel_Button_Road_5", "Channel_Button_Road_6", "Lowepass_Filter_Line_4", "Lowepass_Filter_Line_5",
         "Self__Point_3", "InputA_To_Current_Line", "InputA_To_Current_Line_2", "IntputA_To_InputA_Line",
         "Current_Gain_ComboBox", "Current_Gain_Labe", "Current_Gain_Button"});
    row("Current_widget_B",
        {"Self__Point_2_B", "Current_B", "Lowepass_Filter_Line_4_B", "frame_B", "Lowepass_Filter_Line_3_B",
         "Channel_Button_Road_5_B", "Channel_Button_Road_6_B", "Lowepass_Filter_Line_5_B",
         "Lowepass_Filter_Line_2_B", "Self__Point_3_B", "InputA_To_Current_Line_B", "InputA_To_Current_Line_2_B",
         "IntputA_To_InputA_Line_B", "Current_Gain_Button_B", "Current_Gain_ComboBox_B", "Current_Gain_Labe_B"},
        {"Self__Point_2_B", "Current_B", "Lowepass_Filter_Line_4_B", "frame_B", "Lowepass_Filter_Line_3_B",
         "Channel_Button_Road_5_B", "Channel_Button_Road_6_B", "Lowepass_Filter_Line_5_B",
         "Lowepass_Filter_Line_2_B", "Self__Point_3_B", "InputA_To_Current_Line_B", "InputA_To_Current_Line_2_B",
         "IntputA_To_InputA_Line_B", "Current_Gain_ComboBox_B", "Current_Gain_Labe_B", "Current_Gain_Button_B"});
    // Frequency_Widget: PLL_Button is made third but stacked below the labels that follow it.
    row("Frequency_Widget",
        {"ReferenceSource_Combox", "Internal_External_widget", "PLL_Button", "Not_Self_Road",
         "Frequency_State_label", "PLL_Label", "PLL_State_label"},
        {"ReferenceSource_Combox", "Internal_External_widget", "Not_Self_Road", "Frequency_State_label",
         "PLL_State_label", "PLL_Button", "PLL_Label"});
    row("Frequency_Widget_B",
        {"ReferenceSource_Combox_B", "Internal_External_widget_B", "PLL_Button_B", "Not_Self_Road_B",
         "Frequency_State_label_B", "PLL_Label_B", "PLL_State_label_B"},
        {"ReferenceSource_Combox_B", "Internal_External_widget_B", "Not_Self_Road_B", "Frequency_State_label_B",
         "PLL_Label_B", "PLL_State_label_B", "PLL_Button_B"});
    // The trigger and frequency buttons are stacked after the value, line and unit edits they were
    // made among.
    row("Internal_External_widget",
        {"TriggerMode_Combox", "Slope_Oscillatorlabel", "Local_Oscillatorlabel", "TriggerMode_Button",
         "Internal_Frequency_Value_Edit", "Frequency_Button", "Line_Local_Oscillartor",
         "Internal_Frequency_Unit_Edit", "REFIN_Label"},
        {"TriggerMode_Combox", "Slope_Oscillatorlabel", "Local_Oscillatorlabel", "Internal_Frequency_Value_Edit",
         "Line_Local_Oscillartor", "Internal_Frequency_Unit_Edit", "TriggerMode_Button", "Frequency_Button",
         "REFIN_Label"});
    row("Internal_External_widget_B",
        {"TriggerMode_Combox_B", "Slope_Oscillatorlabel_B", "Local_Oscillatorlabel_B", "TriggerMode_Button_B",
         "Internal_Frequency_Value_Edit_B", "Frequency_Button_B", "Line_Local_Oscillartor_B",
         "Internal_Frequency_Unit_Edit_B", "REFIN_Label_B"},
        {"TriggerMode_Combox_B", "Slope_Oscillatorlabel_B", "Local_Oscillatorlabel_B",
         "Internal_Frequency_Value_Edit_B", "Frequency_Button_B", "Line_Local_Oscillartor_B",
         "Internal_Frequency_Unit_Edit_B", "REFIN_Label_B", "TriggerMode_Button_B"});
    row("Internal_SweeoFrequency_SubWidget",
        {"Sweep_Type_label__SubWidget", "Sweep_Type_Combox_SubWidget", "StopFrequency_Value_SubWidget",
         "StartFrequency_Label_SubWidget", "StartFrequency_Unit_SubWidget", "StepFrequency_Unit_SubWidget",
         "StopFrequency_Label_SubWidget", "StartFrequency_Value_SubWidget", "StepFrequency_Label_SubWidget",
         "StopFrequency_Unit_SubWidget", "StepFrequency_Value_SubWidget", "StepTime_Label_SubWidget",
         "StepTime_Unit_SubWidget", "StepTime_Value_SubWidget", "SweepRunMode_Label__SubWidget",
         "SweepRunMode_Combox_SubWidget", "StepPercent_Label_SubWidget", "StepPercent_Value_SubWidget",
         "StepPercent_Unit_SubWidget"},
        {"Sweep_Type_label__SubWidget", "Sweep_Type_Combox_SubWidget", "StartFrequency_Label_SubWidget",
         "StartFrequency_Unit_SubWidget", "StopFrequency_Label_SubWidget", "StartFrequency_Value_SubWidget",
         "StopFrequency_Value_SubWidget", "StopFrequency_Unit_SubWidget", "StepTime_Label_SubWidget",
         "StepTime_Unit_SubWidget", "SweepRunMode_Label__SubWidget", "SweepRunMode_Combox_SubWidget",
         "StepTime_Value_SubWidget", "StepPercent_Label_SubWidget", "StepPercent_Value_SubWidget",
         "StepPercent_Unit_SubWidget", "StepFrequency_Value_SubWidget", "StepFrequency_Unit_SubWidget",
         "StepFrequency_Label_SubWidget"});
    // Channel B's sweep panel lowers its three StepPercent widgets, made last, beneath all the
    // others, which keep their creation order.
    row("Internal_SweeoFrequency_SubWidget_B",
        {"Sweep_Type_label__SubWidget_B", "Sweep_Type_Combox_SubWidget_B", "StopFrequency_Value_SubWidget_B",
         "StartFrequency_Label_SubWidget_B", "StartFrequency_Unit_SubWidget_B", "StepFrequency_Unit_SubWidget_B",
         "StopFrequency_Label_SubWidget_B", "StartFrequency_Value_SubWidget_B", "StepFrequency_Label_SubWidget_B",
         "StopFrequency_Unit_SubWidget_B", "StepFrequency_Value_SubWidget_B", "StepTime_Label_SubWidget_B",
         "StepTime_Unit_SubWidget_B", "StepTime_Value_SubWidget_B", "SweepRunMode_Label__SubWidget_B",
         "SweepRunMode_Combox_SubWidget_B", "StepPercent_Label_SubWidget_B", "StepPercent_Value_SubWidget_B",
         "StepPercent_Unit_SubWidget_B"},
        {"StepPercent_Unit_SubWidget_B", "StepPercent_Value_SubWidget_B", "StepPercent_Label_SubWidget_B",
         "Sweep_Type_label__SubWidget_B", "Sweep_Type_Combox_SubWidget_B", "StopFrequency_Value_SubWidget_B",
         "StartFrequency_Label_SubWidget_B", "StartFrequency_Unit_SubWidget_B", "StepFrequency_Unit_SubWidget_B",
         "StopFrequency_Label_SubWidget_B", "StartFrequency_Value_SubWidget_B", "StepFrequency_Label_SubWidget_B",
         "StopFrequency_Unit_SubWidget_B", "StepFrequency_Value_SubWidget_B", "StepTime_Label_SubWidget_B",
         "StepTime_Unit_SubWidget_B", "StepTime_Value_SubWidget_B", "SweepRunMode_Label__SubWidget_B",
         "SweepRunMode_Combox_SubWidget_B"});
    // On channel A the AUXOUT panel, made last, lies lowest; on B it is stacked just below the
    // offset panel.
    row("CH_Out_SubWidget",
        {"Output_Channel_Label_SubWidget", "Output_Source_Label_SubWidget", "Output_Channel_Combox_SubWidget",
         "Output_Source_Combox_SubWidget", "Offset_Expand_Subwidget", "AUXOUT_Subwidget"},
        {"AUXOUT_Subwidget", "Output_Source_Label_SubWidget", "Output_Channel_Combox_SubWidget",
         "Output_Channel_Label_SubWidget", "Output_Source_Combox_SubWidget", "Offset_Expand_Subwidget"});
    row("CH_Out_SubWidget_B",
        {"Output_Channel_Label_SubWidget_B", "Output_Source_Label_SubWidget_B", "Output_Channel_Combox_SubWidget_B",
         "Output_Source_Combox_SubWidget_B", "Offset_Expand_Subwidget_b", "AUXOUT_Subwidget_b"},
        {"Output_Channel_Label_SubWidget_B", "Output_Source_Label_SubWidget_B", "Output_Channel_Combox_SubWidget_B",
         "Output_Source_Combox_SubWidget_B", "AUXOUT_Subwidget_b", "Offset_Expand_Subwidget_b"});
    row("Sineout_Sweep_SubWidget",
        {"StopSineout_Value_SubWidget", "StartVoltage_Label_SubWidget", "StartFSineout_Unit_SubWidget",
         "StopSineout_Label_SubWidget", "StartSineout_Value_SubWidget", "StopSineout_Unit_SubWidget",
         "StepSineoutTime_Label_SubWidget", "StepTimeSineout_Unit_SubWidget", "StepTimeSineout_Value_SubWidget",
         "SweepSineoutRunMode_Label_SubWidget", "SweepSineoutRunMode_Combox_SubWidget",
         "StepPercentV_widget_SubWidget", "StepSineout_widget_SubWidget", "SweepVoltage_Type_label__SubWidget",
         "SweepVoltage_Type_Combox_SubWidget"},
        {"StepPercentV_widget_SubWidget", "StepSineout_widget_SubWidget", "StopSineout_Value_SubWidget",
         "StartVoltage_Label_SubWidget", "StopSineout_Label_SubWidget", "StartSineout_Value_SubWidget",
         "StopSineout_Unit_SubWidget", "StepSineoutTime_Label_SubWidget", "StepTimeSineout_Unit_SubWidget",
         "StepTimeSineout_Value_SubWidget", "SweepSineoutRunMode_Label_SubWidget",
         "SweepSineoutRunMode_Combox_SubWidget", "StartFSineout_Unit_SubWidget",
         "SweepVoltage_Type_label__SubWidget", "SweepVoltage_Type_Combox_SubWidget"});
    // An empty stacking list means these children must be stacked exactly as made.
    row("Sineout_Sweep_SubWidget_B",
        {"StopSineout_Value_SubWidget_B", "StartVoltage_Label_SubWidget_B", "StartFSineout_Unit_SubWidget_B",
         "StopSineout_Label_SubWidget_B", "StartSineout_Value_SubWidget_B", "StopSineout_Unit_SubWidget_B",
         "StepSineoutTime_Label_SubWidget_B", "StepTimeSineout_Unit_SubWidget_B",
         "StepTimeSineout_Value_SubWidget_B", "SweepSineoutRunMode_Label_SubWidget_B",
         "SweepSineoutRunMode_Combox_SubWidget_B", "StepPercentV_widget_SubWidget_B",
         "StepSineout_widget_SubWidget_B", "SweepVoltage_Type_label__SubWidget_B",
         "SweepVoltage_Type_Combox_SubWidget_B"},
        {});
    // Sineout_Button, made second, ends up on top of channel A's sine-out panel.
    row("Sineout_Widget",
        {"Sineout_Label", "Sineout_Button", "SineoutMode_Combox", "FixSineout_Value_Edit", "FixSineout_Unit_Edit"},
        {"Sineout_Label", "SineoutMode_Combox", "FixSineout_Value_Edit", "FixSineout_Unit_Edit", "Sineout_Button"});
    row("Sineout_Widget_B",
        {"Sineout_Label_4", "Sineout_Button_B", "SineoutMode_Combox_B", "FixSineout_Value_Edit_B",
         "FixSineout_Unit_Edit_B"},
        {});
    row("Offset_Expand_Subwidget_b",
        {"expand_label_subwidget_b", "offset_label_subwidget_b", "offset_unit_subwidget_b",
         "offset_value_subwidget_b", "expand_value_subwidget_b", "output_speed_label_subwidget_b",
         "output_speed_combox_subwidget_b"},
        {});
    row("StepSineout_widget_SubWidget",
        {"StepSineout_Unit_SubWidget", "StepSineout_Label_SubWidget", "StepSineout_Value_SubWidget"},
        {});
}

// Each canvas and panel makes its children in the order the drawing needs and stacks them by its
// own list (or as made): the later one lies over the earlier where they overlap.
void tst_qk5140d_form::diagram_order()
{
    QFETCH(QStringList, creation);
    QFETCH(QStringList, stacking);
    const QWidget *container = form->find(QTest::currentDataTag());
    QVERIFY(container);
    // The children must have been made in the listed order.
    QCOMPARE(creation_order(container), creation);
    const QStringList stacked = stacking.isEmpty() ? creation : stacking;
    // The stacking order, bottom to top, must match the second list, or the first when the second
    // is empty.
    QCOMPARE(child_widget_names(container), stacked);
    // stacking_rank counts from 1 at the bottom, so the top child's rank equals the list's length:
    // 9 for Diff_Swtich in Input_Widget.
    QCOMPARE(stacking_rank(form->find(stacked.last())), stacked.size());
}

void tst_qk5140d_form::diagram_objects_data()
{
    // Same row shape as objects_data. Similar names can differ in class between the channels:
    // Channel_Button_Road_1 is a QLabel, while Channel_Button_Road_1_B is a QFrame.
    static const form_object objects[] = {
        // channel B's names that break the rule
        {"Channel_Button_Road_1", "QLabel", "Top_widget_A"},
        {"Channel_Button_Road_1_B", "QFrame", "Top_widget_B"},
        {"Channel_Button_Road_4_B", "QLabel", "Top_widget_B"},
        {"Channel_Button_Road_7_B", "QLabel", "Top_widget_B"},
        {"Gain_Line_B", "QFrame", "Top_widget_B"},
        {"LockIn_2", "QLabel", "Top_widget_B"},
        {"Rect_Line_4", "QFrame", "Top_widget_B"},
        {"Lowepass_Filter_Line_6", "QFrame", "Top_widget_B"},
        {"Lowepass_Filter_Line_2_B", "QFrame", "Current_widget_B"},
        {"Sineout_Label_4", "QLabel", "Sineout_Widget_B"},
        {"Offset_Expand_Subwidget_b", "QWidget", "CH_Out_SubWidget_B"},
        {"output_speed_combox_subwidget_b", "QComboBox", "Offset_Expand_Subwidget_b"},
        {"auxout_unit_subwidget_b", "QPushButton", "AUXOUT_Subwidget_b"},
        {"Intput_A_B", "QToolButton", "Input_Widget_B"},
        {"Sweep_Type_label__SubWidget_B", "QLabel", "Internal_SweeoFrequency_SubWidget_B"},
        // the pop-ups and panels on the canvas
        {"Input_Widget", "QWidget", "Top_widget_A"},
        {"Current_widget", "QWidget", "Top_widget_A"},
        {"Frequency_Widget_B", "QWidget", "Top_widget_B"},
        {"Internal_External_widget", "QWidget", "Frequency_Widget"},
        {"Demodulator_SubWidget_B", "QWidget", "Top_widget_B"},
        {"StepPercentV_widget_SubWidget", "QWidget", "Sineout_Sweep_SubWidget"},
        {"frame", "QFrame", "Current_widget"},
        {"Phase_Unit_B", "QPushButton", "Top_widget_B"},
        {"Phase_Value", "QLineEdit", "Top_widget_A"},
    };
    // Each row's object name becomes its tag, as in objects_data.
    add_form_object_rows(objects);
}

void tst_qk5140d_form::diagram_objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    check_form_object(form->window, QTest::currentDataTag(), cls, container);
}

void tst_qk5140d_form::diagram_geometry_data()
{
    QTest::addColumn<QRect>("geometry");
    // Geometry relative to each widget's parent. Lowepass_Filter_Line_1 and Lowepass_Filter_Line_6
    // start at the same point but are 40 and 30 pixels wide.
    QTest::newRow("Lowepass_Filter_Line_1") << QRect(455, 63, 40, 5);
    QTest::newRow("Lowepass_Filter_Line_6") << QRect(455, 63, 30, 5);
    QTest::newRow("Lowepass_Filter_Line_5") << QRect(68, 13, 25, 5);
    QTest::newRow("Lowepass_Filter_Line_2_B") << QRect(68, 13, 25, 5);
    // Three sensitivity boxes share one rectangle, so only stacking decides which one shows;
    // diagram_overlaps checks that.
    QTest::newRow("Sensitivity_ComboBox") << QRect(400, 100, 61, 20);
    QTest::newRow("Sensitivity_A_ComboBox") << QRect(400, 100, 61, 20);
    QTest::newRow("Sensitivity_A_ComboBox_B") << QRect(400, 100, 61, 20);
    QTest::newRow("Input_Widget") << QRect(0, 5, 281, 181);
    QTest::newRow("Current_widget_B") << QRect(30, 3, 241, 121);
    QTest::newRow("Frequency_Widget") << QRect(0, 211, 481, 155);
    // the pop-ups' starting rectangles, which the window replaces
    QTest::newRow("Internal_SweeoFrequency_SubWidget") << QRect(0, 180, 71, 31);
    QTest::newRow("Internal_SweeoFrequency_SubWidget_B") << QRect(0, 190, 71, 21);
    QTest::newRow("CH_Out_SubWidget") << QRect(980, 100, 51, 21);
    QTest::newRow("CH_Out_SubWidget_B") << QRect(970, 100, 61, 31);
    QTest::newRow("Sineout_Sweep_SubWidget") << QRect(897, 215, 81, 31);
    QTest::newRow("Sineout_Sweep_SubWidget_B") << QRect(890, 210, 81, 31);
    QTest::newRow("Demodulator_SubWidget") << QRect(560, 200, 91, 31);
    QTest::newRow("Demodulator_SubWidget_B") << QRect(580, 200, 71, 21);
    QTest::newRow("Sineout_Widget_B") << QRect(893, 245, 153, 108);
    // value and unit pairs share a column
    QTest::newRow("Internal_Frequency_Value_Edit") << QRect(0, 80, 51, 20);
    // Value and unit share one pixel column: the value covers x 0 to 50 (0 + 51 - 1) and the unit
    // starts at 50; likewise Phase_Value_B ends at 629, where Phase_Unit_B begins.
    QTest::newRow("Internal_Frequency_Unit_Edit") << QRect(50, 80, 45, 20);
    QTest::newRow("Phase_Value_B") << QRect(580, 150, 50, 20);
    QTest::newRow("Phase_Unit_B") << QRect(629, 150, 20, 20);
    QTest::newRow("StepFrequency_Label_SubWidget") << QRect(5, 95, 91, 25);
    QTest::newRow("StepTime_Label_SubWidget_B") << QRect(5, 125, 61, 25);
}

void tst_qk5140d_form::diagram_geometry()
{
    QFETCH(QRect, geometry);
    const QWidget *widget = form->find(QTest::currentDataTag());
    QVERIFY(widget);
    // Compared as set by the form, before the window moves any pop-up.
    QCOMPARE(widget->geometry(), geometry);
}

void tst_qk5140d_form::combo_boxes_data()
{
    // Adds the items, maximum and initial columns that combo_boxes fetches.
    add_combo_box_columns();
    const QStringList slopes = {"6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct"};
    const QStringList references = {"External", "Internal", "Sweep"};
    const QStringList sweep_types = {"Linear", "Log"};
    QStringList output_sources;
    // Output sources: 17 quantities for each of two channels make 34, and Auxout is the 35th,
    // matching the maximum of 35 given below.
    for (const char *channel : {"A-", "B-"}) {
        for (const char *quantity : {"R", "X", "Y", "Xita", "R H1", "X H1", "Y H1", "Xita H1", "R H2", "X H2", "Y H2",
                                     "Xita H2", "Noise", "E1", "E2", "E3", "E4"})
            output_sources << QString(channel) + quantity;
    }
    output_sources << "Auxout";
    // Chart quantities: 4 plain waves, 4 for each of two demodulators, then 6 more, 18 in all.
    QStringList chart_quantities = {"R Wave", "X Wave", "Y Wave", "Xita Wave"};
    for (const char *demodulator : {"D1", "D2"}) {
        for (const char *quantity : {"R", "X", "Y", "Xita"})
            chart_quantities << QString(quantity) + demodulator + " Wave";
    }
    chart_quantities << "Noise_Wave" << "Freq_Wave" << "Aux IN 1" << "Aux IN 2" << "Aux IN 3" << "Aux IN 4";

    // Each list with the boxes that carry it, channel A's name written; `twin` adds channel B's.
    const auto twin = [](const QString &box, const QStringList &items, int maximum, int initial, const char *b = "_B") {
        // Two rows with the same expectations: the name given, and that name with b appended, "_B"
        // by default or "_b" for the output speed boxes.
        QTest::newRow(qPrintable(box)) << items << maximum << initial;
        QTest::newRow(qPrintable(box + b)) << items << maximum << initial;
    };
    // The chart boxes need no twin: their names already end in _A and _B.
    QTest::newRow("Chart_Display_Class_A") << chart_quantities << no_maximum << 0;
    QTest::newRow("Chart_Display_Class_B") << chart_quantities << no_maximum << 0;
    twin("IntputSource_Combobox_Tab", {"A(Single-Ended)", "A-B(Differential Voltage)", "I_1M", "I_10M"}, 4, 0);
    twin("InputMode_ComboBox", {"Voltage", "Current"}, 2, 0);
    twin("Current_Gain_ComboBox", {"1M", "100M"}, 2, 0);
    for (const char *box : {"Sensitivity_Combox_Tab", "Sensitivity_ComboBox"})
        twin(box, voltage_sensitivities, 31, 24);
    for (const char *box : {"Sensitivity_A_Combox_Tab", "Sensitivity_A_ComboBox"})
        twin(box, current_sensitivities, 31, 24);
    for (const char *box : {"TimeConstant_ComboBox_Tab", "TimeConstant_ComboBox"})
        twin(box, time_constants, no_maximum, 9);
    for (const char *box : {"Filter_Combox_Tab", "Filter_ComboBox"})
        twin(box, slopes, 8, 1);
    for (const char *box : {"Coupling_Combox_Tab", "Coupling_ComboBox"})
        twin(box, {"AC", "DC"}, 2, 0);
    twin("Grounding_ComBox_Tab", {"Float", "Ground"}, no_maximum, 1);
    for (const char *box : {"Sync_Combox_Tab", "Sync_ComboBox"})
        twin(box, {"OFF", "ON"}, 2, 0);
    const QStringList reserves = {"Low Reserve", "Normal Reserve", "High Reserve"};
    // Reserve_Combox_Tab allows 31 items and holds 3, starting at 0; Reserve_ComboBox allows 3 and
    // starts at index 1.
    twin("Reserve_Combox_Tab", reserves, 31, 0);
    twin("Reserve_ComboBox", reserves, 3, 1);
    for (const char *box : {"Notch_Combox_Tab", "Notch_ComboBox"})
        twin(box, {"None", "Line", "Both", "2xLine"}, 4, 0);
    QTest::newRow("ReferenceSource_Combox_Tab") << references << no_maximum << 0;
    // Channel B's reference sources add Channel-A as a fourth item; on the diagram the maximum
    // follows, 3 for A and 4 for B.
    QTest::newRow("ReferenceSource_Combox_Tab_B") << references + QStringList{"Channel-A"} << no_maximum << 0;
    QTest::newRow("ReferenceSource_Combox") << references << 3 << 0;
    QTest::newRow("ReferenceSource_Combox_B") << references + QStringList{"Channel-A"} << 4 << 0;
    const QStringList trigger_modes = {"TTL Rising Edge", "TTL Falling Edge", "Sine"};
    twin("TriggerMode_Combox_Tab", trigger_modes, no_maximum, 0);
    twin("TriggerMode_Combox", trigger_modes, 3, 0);
    for (const char *box : {"Sweep_Type_Combox_Tab", "Sweep_Type_Combox_SubWidget", "SweepVoltage_Type_Combox_SubWidget"})
        twin(box, sweep_types, no_maximum, 0);
    for (const char *box : {"SweepRunMode_Combox_Tab", "SweepRunMode_Combox_SubWidget", "SweepSineoutRunMode_Combox_Tab",
                            "SweepSineoutRunMode_Combox_SubWidget"})
        twin(box, run_modes, no_maximum, 0);
    twin("SweepSineout_Type_Combox_Tab", {"Fix", "Sweep Linear", "Sweep Log"}, no_maximum, 0);
    twin("SineoutMode_Combox", {"Fix", "Sweep"}, no_maximum, 0);
    twin("Output_Channel_Combox_Tab", {"CH1", "CH2"}, no_maximum, 0);
    twin("Output_Channel_Combox_SubWidget", {"CH1", "CH2"}, 2, 0);
    for (const char *box : {"Output_Source_Combox_Tab", "Output_Source_Combox_SubWidget"})
        twin(box, output_sources, 35, 0);
    // Output speed boxes take a lower-case _b suffix on channel B.
    for (const char *box : {"output_speed_combox_tab", "output_speed_combox_subwidget"})
        twin(box, {"Slow", "Fast"}, no_maximum, 0, "_b");
    for (const char *box : {"Demodulator_Mode_Combox_Tab", "Demodulator_Mode_Combox_SubWidget"})
        twin(box, {"Harmonic", "Equation"}, no_maximum, 0);
    for (const char *box : {"Demodulator_Channel_Combox_Tab", "Demodulator_Channel_Combox_SubWidget"})
        twin(box, {"CH1", "CH2", "CH3", "CH4"}, no_maximum, 0);
    // Equation operand boxes for both views and both channels: the same list, starting at indexes
    // 0, 18 and 19.
    for (const char *view : {"Tab", "SubWidget"}) {
        twin(QString("Equation_Unit1_Combox_%1").arg(view), equation_operands, no_maximum, 0);
        twin(QString("Equation_Unit2_Combox_%1").arg(view), equation_operands, no_maximum, 18);
        twin(QString("Equation_Unit3_Combox_%1").arg(view), equation_operands, no_maximum, 19);
    }
}

// Every box holds its list (an item's index is the value the window sends), accepts no more than
// its maximum and starts where the form sets it.
void tst_qk5140d_form::combo_boxes()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    // Checks the items in order, the maximum count and the starting index.
    check_combo_box(form->find<QComboBox>(QTest::currentDataTag()), items, maximum, initial);
}

void tst_qk5140d_form::diagram_overlaps_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QPoint>("point");

    // the current input panel over the voltage one, the voltage sensitivity over the current one
    QTest::newRow("Current_widget") << "Top_widget_A" << QPoint(100, 50);
    // (100, 50) lies inside Current_widget_B's rectangle (30, 3, 241, 121), and Current_widget_B
    // is stacked above Input_Widget_B, so it must be what is hit.
    QTest::newRow("Current_widget_B") << "Top_widget_B" << QPoint(100, 50);
    // Both sensitivity boxes sit at (400, 100, 61, 20); (430, 110) is inside both, and
    // Sensitivity_ComboBox comes later in Top_widget_A's stacking list.
    QTest::newRow("Sensitivity_ComboBox") << "Top_widget_A" << QPoint(430, 110);
    QTest::newRow("Sensitivity_ComboBox_B") << "Top_widget_B" << QPoint(430, 110);
    // the reference line: under the oscillator button's rim on A, over it on B
    QTest::newRow("Frequency_Button") << "Internal_External_widget" << QPoint(69, 47);
    // Same point on both channels, but the expected child differs, matching their reversed
    // stacking in diagram_order_data: the button on A, the line on B.
    QTest::newRow("Line_Local_Oscillartor_B") << "Internal_External_widget_B" << QPoint(69, 47);
    // the elbow's mask over its teal square; the caption over the converter picture
    QTest::newRow("Arc_Line_Mask_2") << "Top_widget_A" << QPoint(870, 192);
    QTest::newRow("Arc_Line_Mask_2_B") << "Top_widget_B" << QPoint(870, 192);
    QTest::newRow("Gain_Label_8") << "Top_widget_A" << QPoint(597, 40);
    QTest::newRow("Gain_Label_13") << "Top_widget_B" << QPoint(597, 40);
    // the output bars: under the wave button on A, over it on B
    QTest::newRow("Output_Wave_Button") << "Top_widget_A" << QPoint(922, 65);
    // On A, Output_Wave_Button is stacked far above Channel_Button_Road_7; on B,
    // Channel_Button_Road_7_B is above Output_Wave_Button_B.
    QTest::newRow("Channel_Button_Road_7_B") << "Top_widget_B" << QPoint(922, 65);
}

// Where children overlap, the one the drawing needs on top is there.
void tst_qk5140d_form::diagram_overlaps()
{
    QFETCH(QString, holder);
    QFETCH(QPoint, point);
    const QWidget *parent = form->find(holder);
    QVERIFY(parent);
    // direct_child_at returns the top direct child of the holder at the point, given in the
    // holder's coordinates, so a panel counts as one hit whatever it contains.
    const QWidget *hit = direct_child_at(parent, point);
    QVERIFY(hit);
    // The row tag names the child expected on top.
    QCOMPARE(hit->objectName(), QString::fromLatin1(QTest::currentDataTag()));
}

// The diagram as built: both canvases fixed at 370 high, the phase units disabled, every other
// widget enabled, the captions and values as the text setter gives them.
void tst_qk5140d_form::diagram_state()
{
    const Ui_lockin_amplifier_qk5140d &ui = form->ui;
    // Only channel A's canvas height is read here; size_limits gives both canvases a maximum
    // height of 370.
    QCOMPARE(ui.Top_widget_A->height(), 370);
    for (QPushButton *unit : {ui.Phase_Unit, ui.Phase_Unit_B}) {
        QVERIFY(!unit->isEnabled());
        QCOMPARE(unit->text(), QString::fromUtf8("\u00b0"));
    }
    for (QLineEdit *phase : {ui.Phase_Value, ui.Phase_Value_B}) {
        QCOMPARE(phase->text(), QString("0.00"));
        QCOMPARE(phase->alignment(), Qt::AlignCenter);
    }
    for (QWidget *canvas : {ui.Top_widget_A, ui.Top_widget_B}) {
        // findChildren searches recursively, so the contents of the pop-ups and panels are checked
        // as well.
        for (const QWidget *w : canvas->findChildren<QWidget *>()) {
            if (!is_form_object(w))
                continue;
            // isHidden reports an explicit hide, so no diagram widget may have been hidden by the
            // set-up.
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
            const bool phase_unit = w == ui.Phase_Unit || w == ui.Phase_Unit_B;
            // The inequality works as an exclusive or: a phase unit must be disabled, and every
            // other widget enabled.
            QVERIFY2(w->isEnabled() != phase_unit, qPrintable(w->objectName()));
        }
    }
    QCOMPARE(ui.Sensitivity_Label->text(), QString("Sensivity"));
    QCOMPARE(ui.Phase_Label_B->text(), QString("Phase "));
    QCOMPARE(ui.Internal_Frequency_Unit_Edit->text(), QString("kHz"));
    QCOMPARE(ui.StartFrequency_Unit_SubWidget->text(), QString("khz"));
    QCOMPARE(ui.FixSineout_Unit_Edit_B->text(), QString("Vrms"));
    QCOMPARE(ui.offset_value_subwidget_b->text(), QString("100.00"));
    QCOMPARE(ui.StepTime_Value_SubWidget->text(), QString("1000"));
    QCOMPARE(ui.StepTimeSineout_Value_SubWidget->text(), QString("1.000"));
    QCOMPARE(ui.Frequency_State_label->text(), QString("1.23565 kHz"));
    QCOMPARE(ui.PLL_State_label_B->text(), QString("Unlock"));
    QCOMPARE(ui.Intput_A_B->text(), QString("A"));
    QCOMPARE(ui.Current_Gain_Labe->text(), QString("Gain"));
    QCOMPARE(ui.TTL_Button->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ui.Frequency_Button_B->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui.Filter_Button->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(ui.Coupling_Button->focusPolicy(), Qt::TabFocus);
    // Channel B's offset panel is named with a lower-case _b, so the upper-case look-up must find
    // nothing.
    QVERIFY(!form->find("Offset_Expand_Subwidget_B"));

    // In the pop-ups, clipped to their starting size, the voltage step row lies over the percent
    // one and the offset panel over the AUXOUT one.
    QVERIFY(stacking_rank(ui.StepSineout_widget_SubWidget) > stacking_rank(ui.StepPercentV_widget_SubWidget));
    QVERIFY(stacking_rank(ui.StepSineout_widget_SubWidget_B) > stacking_rank(ui.StepPercentV_widget_SubWidget_B));
    // Channel A's offset panel is stacked above its AUXOUT panel, as is channel B's.
    QVERIFY(stacking_rank(ui.Offset_Expand_Subwidget) > stacking_rank(ui.AUXOUT_Subwidget));
    QVERIFY(stacking_rank(ui.Offset_Expand_Subwidget_b) > stacking_rank(ui.AUXOUT_Subwidget_b));
}

// The finished form: its objects by class, the spacers in the grids, the items over all boxes.
void tst_qk5140d_form::totals()
{
    // Counted by most-derived class name, so a QLabel counts only as QLabel, not as QFrame; 738
    // objects in all.
    QMap<QString, int> classes;
    for (const QObject *object : form->window.findChildren<QObject *>()) {
        if (is_form_object(object))
            ++classes[object->metaObject()->className()];
    }
    const QMap<QString, int> expected = {
        {"QLabel", 260},    {"QComboBox", 100}, {"QWidget", 86},    {"QLineEdit", 83},    {"QFrame", 75},
        {"QPushButton", 69}, {"QToolButton", 38}, {"QGridLayout", 15}, {"QTabWidget", 7}, {"kelvara_chart", 2},
        {"QScrollArea", 1}, {"QTreeView", 1},   {"QTextEdit", 1}};
    QCOMPARE(classes, expected);

    int spacers = 0;
    // Spacers are layout items, not objects, so they are counted by walking each grid's items.
    for (const QGridLayout *grid : form->window.findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i)
            spacers += grid->itemAt(i)->spacerItem() ? 1 : 0;
    }
    QCOMPARE(spacers, 11);

    int items = 0;
    // No is_form_object filter here: every combo box found under the window adds its items toward
    // the 904.
    for (const QComboBox *box : form->window.findChildren<QComboBox *>())
        items += box->count();
    QCOMPARE(items, 904);
    QCOMPARE(form->ui.ToolWidget->count(), 5);
    // The four channel tab widgets each hold an A and a B page, with A current.
    for (QTabWidget *tabs : {form->ui.LockIn_Channel_tabWidget, form->ui.Frequency_Channel_tabWidget,
                             form->ui.Output_Channel_tabWidget, form->ui.Demodulator_Channel_tabWidget}) {
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QString("A"));
        QCOMPARE(tabs->tabText(1), QString("B"));
    }
}

// Exactly the save button and the two phase units start disabled; texts again change nothing.
void tst_qk5140d_form::disabled_widgets()
{
    QStringList disabled;
    for (const QWidget *w : form->window.findChildren<QWidget *>()) {
        // WA_ForceDisabled is set only by setEnabled(false) on the widget itself, so widgets
        // disabled through a disabled parent are not collected.
        if (is_form_object(w) && w->testAttribute(Qt::WA_ForceDisabled))
            disabled << w->objectName();
    }
    // Sorted so the comparison does not depend on the order findChildren returns.
    disabled.sort();
    QCOMPARE(disabled, (QStringList{"Phase_Unit", "Phase_Unit_B", "SaveFile_Button"}));

    // A fresh form, so running the text setter a second time leaves the shared one as set up.
    bare_qk5140d_form built;
    const QStringList before = panel_state(&built.window);
    retranslate_ui(built.ui, &built.window);
    // The state after the second text pass must equal the state before it.
    QCOMPARE(panel_state(&built.window), before);
}

void tst_qk5140d_form::captions_data()
{
    QTest::addColumn<QString>("text");
    // Tag is the object name; the column holds its exact expected text.
    const auto row = [](const char *name, const QString &text) { QTest::newRow(name) << text; };
    // trailing blanks and the form's own spellings
    row("IntputSignal_Segarator_label", "Input Signal ");
    row("IntputSignal_Segarator_label_B", "Input Signal ");
    row("Reference_Segarator_label_B", "Reference ");
    row("Equation_label", "Equation = ");
    row("Equation_label_SubWidget_B", "Equation = ");
    row("Demodulator_Channel_label_Tab", "Equation Channel ");
    row("Demodulator_Channel_label_SubWidget", "Demodulator Channel ");
    row("Phase_Label", "Phase ");
    row("Grounding_Label_B", "Shied Grounding");
    row("Sensitivity_Label_B", "Sensivity");
    row("INPUT1_Segarator_label_B", "Sensitivity");
    row("Path_Label", QString::fromUtf8("Save Path\uff1a"));
    // the same setting's two views
    row("Internal_Frequency_Unit_Tab", "khz");
    row("StepFrequency_Unit_SubWidget_B", "khz");
    row("Internal_Frequency_Unit_Edit", "kHz");
    row("offset_value_tab_b", "0.00");
    row("offset_value_subwidget", "100.00");
    row("Phase_Value_Tab", "+0.00");
    row("Phase_Value_B", "0.00");
    row("FixFSineout_Unit_Tab", "mVrms");
    row("FixSineout_Unit_Edit", "Vrms");
    row("StepTime_Value_Tab_B", "1000");
    row("StepTimeSineout_Value_Tab", "1.000");
    row("Phase_Unit_Tab_B", QString::fromUtf8("\u00b0"));
    row("expand_value_tab", "1");
    row("auxout_unit_tab_b", "V");
    // the multiplication signs: channel A's pop-up has one, channel B's none
    row("label_7", "*");
    row("label_10", "*");
    row("label_9", "*");
    row("Sineout_Segarator_label_Tab", "Sine Out");
    row("Output_Segarator_label_Tab_B", "Channel Out");
    row("Harmonic2_Label_SubWidget_B", "Harmonic 2");
    // An empty caption is checked too: this label's text must be empty.
    row("Sineout_Segarator_Tab_B_2", "");
}

// The texts the window shows as the text setter gives them, spellings and blanks included.
void tst_qk5140d_form::captions()
{
    QFETCH(QString, text);
    // check_text takes a QObject, so labels, buttons and edits all use one row shape.
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

// Channel B's names that do not follow the rule, and their look-ups by the rule that find nothing.
void tst_qk5140d_form::channel_b_names()
{
    // Names that must exist exactly as written.
    for (const char *name : {"Notch_label_2", "INPUT1_Segarator_Sign_B", "INPUT1_Segarator_label_B",
                             "INPUT1_Segarator_line_B", "output_speed_combox_tab_b", "Offset_Expand_Widget_Tab_b",
                             "auxout_value_tab_b", "Sineout_Segarator_Tab_B_2", "line_4", "line_5", "label_10"})
        QVERIFY2(form->find(name), name);
    // Names that the usual naming would give, which must find nothing; find returns null for an
    // unknown name.
    for (const char *name : {"Notch_label_B", "INPUT1_Segarator_Sign_3_B", "output_speed_combox_tab_B",
                             "Offset_Expand_Widget_Tab_B", "label_9_B", "label_7_B", "line_B"})
        QVERIFY2(!form->find(name), name);
    // channel B's equation pop-up has no multiplication sign
    for (const QLabel *label : form->ui.Equation_widget_SubWidget_B->findChildren<QLabel *>())
        QVERIFY2(label->text() != "*", qPrintable(label->objectName()));
    // The trigger mode labels differ in width between the channels: 81 on A, 91 on B.
    QCOMPARE(form->ui.TriggerMode_label_Tab->geometry(), QRect(0, 0, 81, 25));
    QCOMPARE(form->ui.TriggerMode_label_Tab_B->geometry(), QRect(0, 0, 91, 25));
    // The page's reserve box allows 31 items but holds 3.
    QCOMPARE(form->ui.Reserve_Combox_Tab->maxCount(), 31);
    QCOMPARE(form->ui.Reserve_Combox_Tab->count(), 3);
}

// On the pages, the voltage sensitivity lies over the current one, and the reference rows over
// each other: trigger mode over internal frequency, both over the sweep panel.
void tst_qk5140d_form::page_stacking()
{
    const Ui_lockin_amplifier_qk5140d &ui = form->ui;
    // The two sensitivity boxes share one rectangle on the page, so only stacking decides which
    // one shows.
    QCOMPARE(ui.Sensitivity_Combox_Tab->geometry(), ui.Sensitivity_A_Combox_Tab->geometry());
    QVERIFY(stacking_rank(ui.Sensitivity_Combox_Tab) > stacking_rank(ui.Sensitivity_A_Combox_Tab));
    QVERIFY(stacking_rank(ui.Sensitivity_Combox_Tab_B) > stacking_rank(ui.Sensitivity_A_Combox_Tab_B));
    // Each literal converts to a QString; the empty suffix stands for channel A.
    for (const QString channel : {"", "_B"}) {
        const QWidget *trigger = form->find("External_Frequency_widget_Tab" + channel);
        const QWidget *internal = form->find("Internal_Frequency_widget_Tab" + channel);
        const QWidget *sweep = form->find("Sweep_Frequency_widget_Tab" + channel);
        QVERIFY(stacking_rank(trigger) > stacking_rank(internal));
        QVERIFY(stacking_rank(internal) > stacking_rank(sweep));
        // The trigger and sweep rows both start at y 97, so the stacking checked above decides
        // which one shows where they overlap.
        QCOMPARE(trigger->y(), 97);
        QCOMPARE(sweep->y(), 97);
    }
    // On LockIn_Channel_B the coupling label is made first, and nothing is raised or lowered:
    // stacking equals creation order.
    QCOMPARE(creation_order(ui.LockIn_Channel_B).first(), QString("Coupling_label_B"));
    QCOMPARE(child_widget_names(ui.LockIn_Channel_B), creation_order(ui.LockIn_Channel_B));
    // FixSineout_widget_Tab_B is topmost on channel B's output page.
    QCOMPARE(child_widget_names(ui.Output_Channel_B).last(), QString("FixSineout_widget_Tab_B"));
    // On the pages, as in the pop-ups, the voltage step row lies over the percent row and the
    // offset panel over the AUXOUT panel.
    QVERIFY(stacking_rank(ui.StepSineout_widget_Tab) > stacking_rank(ui.StepPercentV_widget_Tab));
    QVERIFY(stacking_rank(ui.Offset_Expand_Widget_Tab_b) > stacking_rank(ui.AUXOUT_widget_Tab_b));
}

void tst_qk5140d_form::demodulator_groups_data()
{
    QTest::addColumn<QString>("harmonic");
    QTest::addColumn<int>("harmonic_y");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<int>("equation_y");
    // The tag names the container. The tool pages put the harmonic and equation groups at y 27 and
    // 62, the diagram pop-ups at 5 and 35.
    QTest::newRow("Demodulator_Channel_A") << "Harmonic_widget_Tab" << 27 << "Equation_widget_Tab" << 62;
    QTest::newRow("Demodulator_Channel_B") << "Harmonic_widget_Tab_B" << 27 << "Equation_widget_Tab_B" << 62;
    QTest::newRow("Demodulator_SubWidget") << "Harmonic_SubWidget" << 5 << "Equation_widget_SubWidget" << 35;
    QTest::newRow("Demodulator_SubWidget_B") << "Harmonic_SubWidget_B" << 5 << "Equation_widget_SubWidget_B" << 35;
}

// In all four places the harmonic group starts at the mode row's top and lies on top of it; the
// equation group starts below the mode row.
void tst_qk5140d_form::demodulator_groups()
{
    QFETCH(QString, harmonic);
    QFETCH(int, harmonic_y);
    QFETCH(QString, equation);
    QFETCH(int, equation_y);
    const QWidget *place = form->find(QTest::currentDataTag());
    QVERIFY(place);
    // Last in stacking order means topmost among the container's children.
    QCOMPARE(child_widget_names(place).last(), harmonic);
    QCOMPARE(form->find(harmonic)->y(), harmonic_y);
    QCOMPARE(form->find(equation)->y(), equation_y);
    // Rank 1 means the equation group is the lowest child of its container.
    QCOMPARE(stacking_rank(form->find(equation)), 1);
}

// With the console's fonts every text of the bare form fits, every settings page counted.
void tst_qk5140d_form::texts_fit()
{
    // Declared before the form, so it is constructed first and destroyed after it; the form is
    // built, shown and measured while it exists.
    const console_look look;
    bare_qk5140d_form bare;
    QVERIFY(bare.show());
    // Fails unless the form's texts are measured with the design font.
    check_design_font_in_use(bare.window);
    // Checks every text of the bare form against the space its widget gives it.
    check_texts_fit(bare.window);
}

// The form as built, and its chart page, for comparing by eye.
void tst_qk5140d_form::screenshot()
{
    // A local form, so switching pages and resizing pop-ups leaves the shared one as it was set
    // up.
    bare_qk5140d_form built;
    QVERIFY(built.show());
    // First shot with the pages as the set-up leaves them.
    save_screenshot(built.window, "qk5140d_form.png");
    // Chart page and sampling page in front for the second shot.
    built.ui.Display_Option->setCurrentWidget(built.ui.Scope);
    built.ui.ToolWidget->setCurrentWidget(built.ui.Sample_tab);
    save_screenshot(built.window, "qk5140d_form_charts.png");
    // Index 1 is channel B's diagram; only the tab widget is grabbed.
    built.ui.Process_tabWidget->setCurrentIndex(1);
    save_screenshot(*built.ui.Process_tabWidget, "qk5140d_form_diagram_b.png");

    // every settings page of both channels side by side
    const Ui_lockin_amplifier_qk5140d &ui = built.ui;
    const QList<QTabWidget *> channels = {ui.LockIn_Channel_tabWidget, ui.Frequency_Channel_tabWidget,
                                          ui.Output_Channel_tabWidget, ui.Demodulator_Channel_tabWidget};
    QTabWidget *pages = ui.ToolWidget;
    // Four page columns side by side and two channel rows stacked, plus a 200-pixel band below for
    // the pop-ups.
    QImage strip(pages->width() * channels.size(), pages->height() * 2 + 200, QImage::Format_ARGB32);
    // White background for any area that no grab covers.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    // The tool page index equals the channel tab widget's index in the list, because the first
    // four ToolWidget pages come in the same order, as state_after_set_up checks; the sampling
    // page, at index 4, is not drawn.
    for (int page = 0; page < channels.size(); ++page) {
        pages->setCurrentIndex(page);
        for (int channel = 0; channel < 2; ++channel) {
            channels.at(page)->setCurrentIndex(channel);
            // Grabbed after both tabs switch: the column is page times the page width, and channel
            // B's row starts one page height down.
            painter.drawPixmap(page * pages->width(), channel * pages->height(), pages->grab());
        }
    }
    // the demodulator pop-ups opened to show their whole contents
    for (QWidget *popup : {ui.Demodulator_SubWidget, ui.Demodulator_SubWidget_B}) {
        // Enlarged on this local form only; 195 pixels fits in the 200-pixel band, and the two
        // grabs sit 220 pixels apart.
        popup->resize(210, 195);
        painter.drawPixmap(popup == ui.Demodulator_SubWidget ? 0 : 220, pages->height() * 2, popup->grab());
    }
    // Painting on the image ends before it is saved.
    painter.end();
    // Falls back to the working directory when the variable is unset.
    const QString directory = qEnvironmentVariable("KELVARA_TEST_OUTPUT_DIR", QDir::currentPath());
    const QString path = QDir(directory).filePath("qk5140d_form_pages.png");
    // A failed save fails the test, with the path in the message.
    QVERIFY2(strip.save(path), qPrintable(path));
    qInfo("screenshot: %s", qPrintable(path));
}

// QTEST_MAIN creates the application object and runs the test slots; the moc include at the end is
// needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(tst_qk5140d_form)
#include "tst_qk5140d_form.moc"
