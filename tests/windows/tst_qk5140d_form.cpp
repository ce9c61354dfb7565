// The QK5140D window's form: the frame with its tool column, sampling page, charts and numeric
// page, the shared style catalogue and fonts, and the end of the set-up with the window's
// by-name slots.
//
// Screenshots of the bare form go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "kelvara_chart.h"
#include "lock_in_form_sheets.h"
#include "qk5140d_form_support.h"
#include "text_fit_check.h"

#include <QtTest>

#include <memory>

namespace {

const QString form_name = "lockin_amplifier_qk5140d";

// The sheet of the catalogue called `name`: shared with the other lock-in forms, or the QK5140D's own.
QString catalogue_sheet(const QString &name)
{
    return lock_in_form_sheets().value(name, qk5140d_form_sheets().value(name));
}

// The form's named sheets, under the catalogue's names, each with one or two of its widgets.
struct catalogue_entry
{
    const char *name;
    const char *sheet; // key in the shared sheets
    QStringList users;
};

const QList<catalogue_entry> &catalogue()
{
    static const QList<catalogue_entry> entries = {
        {"label_text_style", "sheet_label", {"Path_Label", "Sample_Rate_Label"}},
        {"small_font_style", "sheet_font_12", {"Sample_tab"}},
        {"green_marker_style", "sheet_section_mark_green", {"Sineout_Segarator_Tab_5"}},
        {"alarm_text_style", "sheet_alarm", {"Chart_Range_Ovld_State_label_A", "Chart_Range_Ovld_State_label_B"}},
        {"rounded_edit_style", "rounded_edit_style", {"Sample_Rate_Value"}},
    };
    return entries;
}

} // namespace

class tst_qk5140d_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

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

    void no_slot_during_set_up();
    void first_changes_reach_slots_data();
    void first_changes_reach_slots();

    void texts_fit();
    void screenshot();

private:
    std::unique_ptr<bare_qk5140d_form> form; // built and shown once; only read by the tests that use it
};

void tst_qk5140d_form::initTestCase()
{
    init_foundation_resources();
    form = std::make_unique<bare_qk5140d_form>();
    QVERIFY(form->show());
}

void tst_qk5140d_form::objects_data()
{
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
    check_form_object(form->window, QTest::currentDataTag(), cls, container);
}

void tst_qk5140d_form::size_limits_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    const QSize open(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("Separate") << QSize(1110, 4) << QSize(QWIDGETSIZE_MAX, 4);
    QTest::newRow("Process_tabWidget") << QSize(1100, 388) << open;
    QTest::newRow("Top_widget_A") << QSize(1050, 370) << QSize(QWIDGETSIZE_MAX, 370);
    QTest::newRow("Top_widget_B") << QSize(1050, 370) << QSize(QWIDGETSIZE_MAX, 370);
    QTest::newRow("ToolBar_widget") << QSize(240, 730) << QSize(240, QWIDGETSIZE_MAX);
    QTest::newRow("widget_4") << QSize(242, 1) << QSize(242, 1);
    QTest::newRow("Separator_1") << QSize(2, 16) << QSize(2, 16);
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
    check_size_limits(form->window, QTest::currentDataTag(), minimum, maximum);
}

// A root without a name is named after the form; one that has a name keeps it.
void tst_qk5140d_form::root_name()
{
    QCOMPARE(form->window.objectName(), form_name);
    QCOMPARE(form->window.windowTitle(), QString("Form"));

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
    QGridLayout *top = ui.gridLayout_13;
    QCOMPARE(top->spacing(), 0);
    QCOMPARE(top->contentsMargins(), QMargins());
    QCOMPARE(top->count(), 4);
    QCOMPARE(grid_cell(top, ui.Process_tabWidget), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(top, ui.Separate), QRect(0, 1, 2, 1));
    QCOMPARE(grid_cell(top, ui.Display_Option), QRect(0, 3, 2, 1));
    QCOMPARE(grid_cell(top, ui.ToolBar_widget), QRect(2, 0, 1, 4));
    QVERIFY(!top->itemAtPosition(2, 0));

    QGridLayout *bar = ui.gridLayout;
    QCOMPARE(bar->contentsMargins(), QMargins(2, 0, 0, 0));
    QCOMPARE(grid_cell(bar, ui.widget_4), QRect(0, 0, 9, 1));
    const QList<QWidget *> row = {ui.LockIn_Button, ui.Separator_1, ui.Reference_Button, ui.Separator_2,
                                  ui.Output_Button, ui.Separator_3, ui.Demodulator_Button, ui.Separator_4,
                                  ui.Sample_Button};
    for (int column = 0; column < row.size(); ++column)
        QCOMPARE(grid_cell(bar, row.at(column)), QRect(column, 1, 1, 1));
    QCOMPARE(grid_cell(bar, ui.ToolWidget_Outside), QRect(0, 2, 9, 1));
    QCOMPARE(grid_cell(ui.gridLayout_3, ui.Separate_widget), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_3, ui.ToolWidget), QRect(1, 0, 1, 1));
    for (QFrame *separator : {ui.Separator_1, ui.Separator_2, ui.Separator_3, ui.Separator_4}) {
        QCOMPARE(separator->frameShape(), QFrame::VLine);
        QCOMPARE(separator->frameShadow(), QFrame::Sunken);
    }

    QCOMPARE(grid_cell(ui.gridLayout_8, ui.New), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.widget_2), QRect(1, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.Display_Unit_widget), QRect(1, 1, 1, 1));
    QCOMPARE(ui.gridLayout_4->contentsMargins().left(), 0);
    QCOMPARE(ui.scrollArea->widget(), ui.Monitor_Widget);
    QVERIFY(ui.scrollArea->widgetResizable());
    QVERIFY(!ui.Unit_treeView->model());
}

void tst_qk5140d_form::catalogue_sheets_data()
{
    QTest::addColumn<QString>("sheet");
    for (const catalogue_entry &entry : catalogue()) {
        QVERIFY2(!catalogue_sheet(entry.sheet).isEmpty(), entry.sheet);
        for (const QString &user : entry.users)
            QTest::newRow(qPrintable(QString(entry.name) + ' ' + user)) << entry.sheet;
    }
    // the window's own sheet, and the empty sheet set on purpose
    QTest::newRow("window lockin_amplifier_qk5140d") << "sheet_form_font";
    QTest::newRow("empty Numeric") << QString();
    QTest::newRow("empty ToolWidget") << QString();
}

// Each named sheet on its widgets.
void tst_qk5140d_form::catalogue_sheets()
{
    QFETCH(QString, sheet);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(' ', 1);
    const QWidget *widget = name == form_name ? &form->window : form->find(name);
    check_style_sheet(widget, sheet.isEmpty() ? QString() : catalogue_sheet(sheet));
}

void tst_qk5140d_form::fonts_data()
{
    QTest::addColumn<int>("point_size"); // -1: left to the parent chain
    QTest::addColumn<int>("weight");     // -1: left to the parent chain

    QTest::newRow("plain Sample_Rate_Value") << -1 << -1;
    QTest::newRow("plain Path_Label") << -1 << -1;
    QTest::newRow("plain Chart_Display_Class_A") << -1 << -1;
    QTest::newRow("bold label") << -1 << int(QFont::Bold);
    QTest::newRow("bold Chart_Range_Ovld_State_label_B") << -1 << int(QFont::Bold);
    QTest::newRow("large_bold Display_Option") << 10 << int(QFont::Bold);
    QTest::newRow("large_bold Demodulator_Button") << 10 << int(QFont::Bold);
    QTest::newRow("small_bold Process_tabWidget") << 9 << int(QFont::Bold);
}

// The fonts of the form set the family and, as named, the size and weight; what they leave unset
// comes from the parent chain.
void tst_qk5140d_form::fonts()
{
    QFETCH(int, point_size);
    QFETCH(int, weight);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(' ', 1);
    const QWidget *widget = form->find(name);
    QVERIFY(widget);
    QVERIFY(widget->testAttribute(Qt::WA_SetFont));
    const QFont font = widget->font();
    const QFont inherited = widget->parentWidget()->font();
    QCOMPARE(font.family(), QString("Microsoft New Tai Lue"));
    if (!widget->styleSheet().contains("font-size")) // a size in the sheet wins over the font's
        QCOMPARE(font.pointSize(), point_size == -1 ? inherited.pointSize() : point_size);
    QCOMPARE(font.weight(), weight == -1 ? inherited.weight() : weight);
}

// The separators' sheet names no valid colour: Qt may warn, and the separators stay as they are.
void tst_qk5140d_form::separator_sheet()
{
    const Ui_lockin_amplifier_qk5140d &ui = form->ui;
    for (QFrame *separator : {ui.Separator_1, ui.Separator_2, ui.Separator_3, ui.Separator_4}) {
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
    QCOMPARE(ui.Display_Option->currentWidget(), ui.Numeric);
    QCOMPARE(ui.ToolWidget->currentWidget(), ui.LockIn_tab);
    QCOMPARE(ui.Process_tabWidget->currentWidget(), ui.Process_tabWidgetPage_A);
    QCOMPARE(ui.Display_Option->tabText(0), QString("Wave"));
    QCOMPARE(ui.Display_Option->tabText(1), QString("Numeric"));
    QCOMPARE(ui.Process_tabWidget->tabText(0), QString("Channel A"));
    QCOMPARE(ui.Process_tabWidget->tabText(1), QString("Channel B"));
    const QList<QWidget *> pages = {ui.LockIn_tab, ui.Frequency_tab, ui.Output_tab, ui.Demodulator_Tab, ui.Sample_tab};
    QCOMPARE(ui.ToolWidget->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(ui.ToolWidget->widget(i), pages.at(i));
        QCOMPARE(ui.ToolWidget->tabText(i), QString());
    }
    QVERIFY(!ui.ToolWidget->tabBar()->isHidden());

    QVERIFY(!ui.SaveFile_Button->isEnabled());
    QCOMPARE(ui.SaveFile_Button->text(), QString("Save Data"));
    QCOMPARE(ui.Sample_Rate_Value->text(), QString("0.100"));
    QCOMPARE(ui.Path_Label->text(), QString::fromUtf8("Save Path\uff1a"));
    QVERIFY(ui.Save_Path_textEdit->toPlainText().isEmpty());
    QCOMPARE(ui.LockIn_Button->text(), QString("Input"));
    for (QPushButton *button : {ui.Reference_Button, ui.Output_Button, ui.Demodulator_Button, ui.Sample_Button})
        QVERIFY(button->text().isEmpty());
    for (QComboBox *box : {ui.Chart_Display_Class_A, ui.Chart_Display_Class_B}) {
        QCOMPARE(box->count(), 18);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemText(0), QString("R Wave"));
        QCOMPARE(box->itemText(12), QString("Noise_Wave"));
        QCOMPARE(box->itemText(17), QString("Aux IN 4"));
    }
    QVERIFY(qobject_cast<kelvara_chart *>(ui.Chart_A));
    QVERIFY(qobject_cast<kelvara_chart *>(ui.Chart_B));
    QVERIFY(ui.Separate->isVisible());
    QCOMPARE(ui.Separate->cursor().shape(), Qt::SizeVerCursor);
}

void tst_qk5140d_form::tool_bar_icons_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("active"); // for the Active and Selected modes, when the form adds one
    QTest::addColumn<QSize>("icon_size");

    const QString lock_in = ":/LockIn/Icon/LockIn/";
    const QString chart = ":/Chart/Icon/Chart_Icon/";
    QTest::newRow("LockIn_Button") << lock_in + "Input_off.png" << QString() << QSize(16, 16);
    QTest::newRow("Reference_Button") << lock_in + "Wave_off.png" << QString() << QSize(13, 13);
    QTest::newRow("Output_Button") << lock_in + "Output_Off.png" << QString() << QSize(18, 18);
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
    check_mode_icon(form->find<QPushButton>(QTest::currentDataTag()), normal, active, icon_size);
}

void tst_qk5140d_form::layout_data()
{
    add_resize_rows(QSize(1350, 730));
}

// At any window size the tool column keeps 240 pixels down the right edge, the diagram, the 4-pixel
// handle and the display area share the rest without a gap, and the chart overlays keep their
// sizes: the tip panel at least 98 pixels from the chart's left edge, the zoom panel at its right.
void tst_qk5140d_form::layout()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    bare_qk5140d_form built;
    const Ui_lockin_amplifier_qk5140d &ui = built.ui;
    ui.Display_Option->setCurrentWidget(ui.Scope);
    check_resize(built.window, QSize(1350, 730), requested, expected);
    check_column_frame(built.window, ui.Process_tabWidget, ui.Separate, 4, ui.Display_Option, ui.ToolBar_widget, 240);

    for (QWidget *chart : {ui.Chart_A, ui.Chart_B}) {
        const QString channel = chart->objectName().right(1);
        const QWidget *tips = built.find("Tips_Widget_" + channel);
        const QWidget *zoom = built.find("Zoom_Widget_" + channel);
        QCOMPARE(tips->size(), QSize(105, 35));
        QCOMPARE(zoom->size(), QSize(200, 35));
        QVERIFY(tips->x() >= 98);
        QCOMPARE(zoom->geometry().right(), chart->width() - 1);
        QCOMPARE(tips->y(), zoom->y());
    }
    QCOMPARE(ui.Separate_2->height(), 2);
    QCOMPARE(ui.Chart_B->y(), ui.Separate_2->geometry().bottom() + 1);
}

// No slot runs while the form is built, though items are inserted and indexes set.
void tst_qk5140d_form::no_slot_during_set_up()
{
    probe_qk5140d_form probe;
    QVERIFY(probe.window.calls.isEmpty());
}

void tst_qk5140d_form::first_changes_reach_slots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::newRow("Chart_Display_Class_A") << "on_Chart_Display_Class_A_currentIndexChanged";
    QTest::newRow("Chart_Display_Class_B") << "on_Chart_Display_Class_B_currentIndexChanged";
    QTest::newRow("Vertical_Button_A") << "on_Vertical_Button_A_clicked";
    QTest::newRow("Auto_Button_B") << "on_Auto_Button_B_clicked";
    QTest::newRow("Demodulator_Button") << "on_Demodulator_Button_clicked";
    QTest::newRow("Sample_Rate_Value") << "on_Sample_Rate_Value_editingFinished";
    QTest::newRow("Unit_treeView") << "on_Unit_treeView_doubleClicked";
}

// After the set-up, one change of a widget calls its own slot exactly once.
void tst_qk5140d_form::first_changes_reach_slots()
{
    QFETCH(QString, slot);
    probe_qk5140d_form probe;
    send_by_name_signal(probe.find<QObject>(QTest::currentDataTag()));
    QCOMPARE(probe.window.calls, QStringList{slot});
}

// With the console's fonts every text of the bare form fits, every settings page counted.
void tst_qk5140d_form::texts_fit()
{
    const console_look look;
    bare_qk5140d_form bare;
    QVERIFY(bare.show());
    check_design_font_in_use(bare.window);
    check_texts_fit(bare.window);
}

// The form as built, and its chart page, for comparing by eye.
void tst_qk5140d_form::screenshot()
{
    bare_qk5140d_form built;
    QVERIFY(built.show());
    save_screenshot(built.window, "qk5140d_form.png");
    built.ui.Display_Option->setCurrentWidget(built.ui.Scope);
    built.ui.ToolWidget->setCurrentWidget(built.ui.Sample_tab);
    save_screenshot(built.window, "qk5140d_form_charts.png");
}

QTEST_MAIN(tst_qk5140d_form)
#include "tst_qk5140d_form.moc"
