// The Oscilloscope window's form: the objects its logic reaches by name (the misspelt and the
// family-paired ones first), the item lists, the strips over the chart, the stacking of the
// trigger page and the by-name wiring, which runs no slot while the form is built.

#include "ui_Oscilloscope.h"
#include "oscilloscope_form.h"

#include "form_checks.h"
#include "kelvara_chart.h"
#include "text_fit_check.h"
#include "tools_resources.h"

#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: one slot per by-name connection of the form.
class slot_recorder : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // Each slot only records its own name through ran(__func__); the on_<object>_<signal> spelling
    // is what Qt's by-name connection matches, so renaming an object in the form or a slot here
    // breaks the pair and the by-name tests see no call.
    void on_Trigger_Button_clicked() { ran(__func__); }
    void on_Cursor_Button_clicked() { ran(__func__); }
    void on_Vertical_Button_clicked() { ran(__func__); }
    void on_Horizontal_Button_clicked() { ran(__func__); }
    void on_Auto_Button_clicked() { ran(__func__); }
    void on_Run_Button_clicked() { ran(__func__); }
    void on_Single_Button_clicked() { ran(__func__); }
    // Combo-box slots take the int so they match the currentIndexChanged(int) signal; without the
    // parameter the name would not be connected.
    void on_Sample_Rate_Value_60M_currentIndexChanged(int) { ran(__func__); }
    void on_Sample_Rate_Value_pxie_currentIndexChanged(int) { ran(__func__); }
    void on_Sample_Length_Value_ComboBox_60m_currentIndexChanged(int) { ran(__func__); }
    void on_Sample_Length_Value_ComboBox_pxie_currentIndexChanged(int) { ran(__func__); }
    // Line edits are matched on editingFinished, which carries no argument.
    void on_Sample_Length_Value_editingFinished() { ran(__func__); }
    void on_Edge_Value_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Level_Value_Tab_editingFinished() { ran(__func__); }
    void on_Cursor_Type_Value_currentIndexChanged(int) { ran(__func__); }
    void on_Cursor_Line_Value_currentIndexChanged(int) { ran(__func__); }
    void on_New_clicked() { ran(__func__); }
};

using built_form = form_on_window<Ui_Oscilloscope, slot_recorder>;

// The objects the window's logic reaches by name, with their class and the named widget that
// holds them.
const form_object form_objects[] = {
    {"TopChart", "kelvara_chart", "Oscilloscope"},
    {"Separate", "QWidget", "Oscilloscope"},
    {"scrollArea", "QScrollArea", "Oscilloscope"},
    {"ToolBar_widget", "QWidget", "Oscilloscope"},
    {"Tips_Widget", "QWidget", "TopChart"},
    {"Chart_Range_Ovld_State_label", "QLabel", "Tips_Widget"},
    {"Zoom_Widget", "QWidget", "TopChart"},
    {"Vertical_Button", "QPushButton", "Zoom_Widget"},
    {"Horizontal_Button", "QPushButton", "Zoom_Widget"},
    {"Auto_Button", "QPushButton", "Zoom_Widget"},
    {"Zoom_Widget_2", "QWidget", "TopChart"},
    {"Run_Button", "QPushButton", "Zoom_Widget_2"},
    {"Single_Button", "QPushButton", "Zoom_Widget_2"},
    {"Measure_Widget", "QWidget", "scrollArea"},
    {"New", "QPushButton", "Measure_Widget"},
    {"Trigger_Button", "QPushButton", "ToolBar_widget"},
    {"Cursor_Button", "QPushButton", "ToolBar_widget"},
    {"ToolWidget_Outside", "QWidget", "ToolBar_widget"},
    {"Separate_widget", "QWidget", "ToolWidget_Outside"},
    {"ToolWidget", "QTabWidget", "ToolWidget_Outside"},
    {"Trigger_tab", "QWidget", "ToolWidget"},
    {"Cursor_tab", "QWidget", "ToolWidget"},
    {"IntputSignal_Segarator_Sign", "QLabel", "Trigger_tab"},
    {"SamleConfigure_Separator_Sign", "QLabel", "Trigger_tab"},
    {"SamleConfigure_Separator_Line", "QFrame", "Trigger_tab"},
    {"Sample_Rate_Value_60M", "QComboBox", "Trigger_tab"},
    {"Sample_Rate_Value_pxie", "QComboBox", "Trigger_tab"},
    {"Sample_Length_Value_ComboBox_60m", "QComboBox", "Trigger_tab"},
    {"Sample_Length_Value_ComboBox_pxie", "QComboBox", "Trigger_tab"},
    {"Sample_Length_Value", "QLineEdit", "Trigger_tab"},
    {"Filter_Segarator_Sign", "QLabel", "Trigger_tab"},
    {"TRIGGER_Separator_Sign", "QLabel", "Trigger_tab"},
    {"Edge_Value_Tab", "QComboBox", "Trigger_tab"},
    {"Level_Value_Tab", "QLineEdit", "Trigger_tab"},
    {"Level_Unit_Tab", "QPushButton", "Trigger_tab"},
    {"IntputSignal_Segarator_Sign_2", "QLabel", "Cursor_tab"},
    {"Cursor_Segarator_label", "QLabel", "Cursor_tab"},
    {"Cursor_Segarator_line", "QFrame", "Cursor_tab"},
    {"Cursor_Type_Value", "QComboBox", "Cursor_tab"},
    {"Cursor_Line_Value", "QComboBox", "Cursor_tab"},
};

} // namespace

// One form, built once in initTestCase, serves the tests that only read it; the tests that must
// show a window, count slot calls or read build warnings build their own built_form so nothing
// earlier leaks into their results.
class tst_oscilloscope_form : public QObject
{
    Q_OBJECT

private slots:
    // Registers the resources before the shared form exists, so anything the form loads from them
    // at build time is already there.
    void initTestCase();

    void objects_data();
    void objects();
    void lists_data();
    void lists();
    void family_pairs_share_their_places_data();
    void family_pairs_share_their_places();
    void start_texts();
    void chart_strips();
    void trigger_page_stacking();
    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();
    void texts_fit();

private:
    // Owned here and freed with the test object; every test that reads it sees the state left by
    // setupUi, since none of them changes it.
    std::unique_ptr<built_form> form;
};

void tst_oscilloscope_form::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
    form = std::make_unique<built_form>();
}

void tst_oscilloscope_form::objects_data()
{
    // One row per entry of form_objects; the row's tag is the object name, which objects() reads
    // back through currentDataTag().
    add_form_object_rows(form_objects);
}

void tst_oscilloscope_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // The tag is the object name; the check looks the object up on the window with its expected
    // class and holder.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

void tst_oscilloscope_form::lists_data()
{
    // Per list: item count, first and last item text, the index chosen at build, and
    // maxVisibleItems.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("visible");
    // 250 MHz / 2^18 is 953.67 Hz and 4 MHz / 2^18 is 15.26 Hz, so the ends of each rate list lie
    // 18 halvings apart, one per step if each step halves; only the ends and the count are checked
    // here.
    QTest::newRow("Sample_Rate_Value_60M") << 19 << "250 MHz" << "953.67 Hz" << 1 << 19;
    QTest::newRow("Sample_Rate_Value_pxie") << 19 << "4 MHz" << "15.26 Hz" << 1 << 19;
    // Start index 3 of four items is the last one, 4096, and index 1 of the pxie pair is also
    // 4096; start_texts relies on both.
    QTest::newRow("Sample_Length_Value_ComboBox_60m") << 4 << "32768" << "4096" << 3 << 4;
    QTest::newRow("Sample_Length_Value_ComboBox_pxie") << 2 << "8192" << "4096" << 1 << 2;
    // 10 is QComboBox's default maxVisibleItems, so these lists keep the default while the long
    // ones show all their items.
    QTest::newRow("Edge_Value_Tab") << 2 << "Rising" << "Falling" << 0 << 10;
    QTest::newRow("Cursor_Type_Value") << 4 << "OFF" << "Both" << 0 << 10;
    QTest::newRow("Cursor_Line_Value") << 2 << "Single" << "Both" << 0 << 10;
}

// Each list's order carries meaning: the handlers take the index.
void tst_oscilloscope_form::lists()
{
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, start);
    QFETCH(int, visible);
    // The tag names the combo box; required_child finds it on the window by that name.
    const auto *box = required_child<QComboBox>(&form->window, QTest::currentDataTag());
    QCOMPARE(box->count(), count);
    QCOMPARE(box->itemText(0), first);
    // count - 1 indexes the last item; a wrong count has already failed on the line before.
    QCOMPARE(box->itemText(count - 1), last);
    QCOMPARE(box->currentIndex(), start);
    QCOMPARE(box->maxVisibleItems(), visible);
}

void tst_oscilloscope_form::family_pairs_share_their_places_data()
{
    QTest::addColumn<QString>("pxie");
    QTest::addColumn<QRect>("geometry");
    // Each 60M box and its pxie partner are checked against one rect, so moving only one of them
    // fails.
    QTest::newRow("Sample_Rate_Value_60M") << "Sample_Rate_Value_pxie" << QRect(115, 40, 85, 25);
    QTest::newRow("Sample_Length_Value_ComboBox_60m") << "Sample_Length_Value_ComboBox_pxie" << QRect(145, 75, 55, 25);
}

void tst_oscilloscope_form::family_pairs_share_their_places()
{
    QFETCH(QString, pxie);
    QFETCH(QRect, geometry);
    QCOMPARE(required_child<QWidget>(&form->window, QTest::currentDataTag())->geometry(), geometry);
    QCOMPARE(required_child<QWidget>(&form->window, pxie)->geometry(), geometry);
}

// The typed length lies left of the page and is never seen; the start texts match the lists.
void tst_oscilloscope_form::start_texts()
{
    const Ui_Oscilloscope &ui = form->ui;
    // x = -60 with width 50 puts the right edge at -11, wholly outside the page.
    QCOMPARE(ui.Sample_Length_Value->geometry(), QRect(-60, 75, 50, 25));
    // 4096 equals the start item of both length lists.
    QCOMPARE(ui.Sample_Length_Value->text(), QString("4096"));
    QCOMPARE(ui.Level_Value_Tab->text(), QString("0.000"));
    QCOMPARE(ui.Level_Unit_Tab->text(), QString("V"));
    QCOMPARE(ui.Sample_Length_Value_ComboBox_60m->currentText(), QString("4096"));
    QCOMPARE(ui.Sample_Length_Value_ComboBox_pxie->currentText(), QString("4096"));
    QCOMPARE(ui.Chart_Range_Ovld_State_label->text(), QString("Range Overload"));
    QCOMPARE(ui.New->text(), QString("New"));
    // Page 0 is Trigger_tab; QTabWidget hides the pages it does not show, which is why Cursor_tab
    // is the one allowed exception below.
    QCOMPARE(ui.ToolWidget->currentIndex(), 0);
    // Every control starts visible; only the page not shown is hidden.
    for (QWidget *widget : form->window.findChildren<QWidget *>()) {
        if (is_form_object(widget))
            QVERIFY2(!widget->isHidden() || widget == ui.Cursor_tab, qPrintable(widget->objectName()));
    }
}

// The zoom strip is 160 wide although its maximum is 120, so all three buttons show; the run
// strip keeps its first place empty.
void tst_oscilloscope_form::chart_strips()
{
    // A fresh form is shown so layouts give real sizes; the shared form is never shown.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    // Runs the pending layout requests so the geometries read below are final.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(built.ui.Zoom_Widget->width(), 160);
    // QRect::right() is x + width - 1, so 144 lies inside the 160-wide strip and the third button
    // is not cut off.
    QCOMPARE(built.ui.Auto_Button->geometry().right(), 144);
    QCOMPARE(built.ui.Zoom_Widget_2->size(), QSize(160, 35));
    // Run starts at x = 60, leaving 0..59 free; Single follows 50 pixels later.
    QCOMPARE(built.ui.Run_Button->geometry(), QRect(60, 0, 35, 35));
    QCOMPARE(built.ui.Single_Button->geometry(), QRect(110, 0, 35, 35));
    // The run strip lies below the zoom strip.
    QVERIFY(built.ui.Zoom_Widget_2->geometry().top() > built.ui.Zoom_Widget->geometry().top());
    QCOMPARE(built.ui.ToolBar_widget->width(), 240);
    // 1350 x 730 is the size the monitor tests show the window at.
    QCOMPARE(built.window.minimumSize(), QSize(1350, 730));
}

void tst_oscilloscope_form::trigger_page_stacking()
{
    // The order is compared as well as the names, so reordering children in the form, which
    // changes which widget is drawn over which, fails here.
    QCOMPARE(child_widget_names(form->ui.Trigger_tab),
             (QStringList{"Sample_Length_Value_ComboBox_60m", "Sample_Length_Value_ComboBox_pxie", "Sample_Length_label",
                          "Sample_Length_Value", "Sample_Rate_label", "SamleConfigure_Separator_Line",
                          "SamleConfigure_Separator_Sign", "Edge_label_Tab", "Edge_Value_Tab", "TRIGGER_Separator_Sign",
                          "TRIGGER_Separator_Line", "Level_label_Tab", "Level_Value_Tab", "Level_Unit_Tab",
                          "IntputSignal_Segarator_Sign", "Filter_Segarator_Sign", "Sample_Rate_Value_60M",
                          "Sample_Rate_Value_pxie"}));
    // Horizontal comes before Vertical in this order.
    QCOMPARE(child_widget_names(form->ui.Zoom_Widget),
             (QStringList{"Horizontal_Button", "Vertical_Button", "Auto_Button"}));
}

// The start items are chosen before the slots are bound: building the form runs none.
void tst_oscilloscope_form::building_runs_no_slot()
{
    // A fresh form so the warnings and calls cover only this one build.
    built_form built;
    // On failure the collected by-name warnings are printed, one per line.
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    // setupUi sets the combo boxes' start indexes; had the slots been connected first, those
    // changes would have run currentIndexChanged slots and filled calls.
    QVERIFY(built.window.calls.isEmpty());
}

void tst_oscilloscope_form::slots_connected_by_name_data()
{
    QTest::addColumn<QString>("slot");
    // Three groups of rows, one per slot signature: clicked, currentIndexChanged and
    // editingFinished; each row's column holds the one slot name expected.
    for (const char *name :
         {"Trigger_Button", "Cursor_Button", "Vertical_Button", "Horizontal_Button", "Auto_Button", "Run_Button",
          "Single_Button", "New"})
        QTest::newRow(name) << QStringLiteral("on_%1_clicked").arg(name);
    // Combo boxes, whose slots take the new index.
    for (const char *name : {"Sample_Rate_Value_60M", "Sample_Rate_Value_pxie", "Sample_Length_Value_ComboBox_60m",
                             "Sample_Length_Value_ComboBox_pxie", "Edge_Value_Tab", "Cursor_Type_Value",
                             "Cursor_Line_Value"})
        QTest::newRow(name) << QStringLiteral("on_%1_currentIndexChanged").arg(name);
    // Line edits.
    for (const char *name : {"Sample_Length_Value", "Level_Value_Tab"})
        QTest::newRow(name) << QStringLiteral("on_%1_editingFinished").arg(name);
}

void tst_oscilloscope_form::slots_connected_by_name()
{
    QFETCH(QString, slot);
    // A fresh form per row, so calls holds only what this row's signal caused.
    built_form built;
    // The tag names the object whose signal is sent.
    send_by_name_signal(required_child<QObject>(&built.window, QTest::currentDataTag()));
    // Exactly one entry: a missing connection leaves calls empty and a doubled one records the
    // slot twice.
    QCOMPARE(built.window.calls, QStringList{slot});
}

// With the console's fonts every text of the bare form fits, both pages included.
void tst_oscilloscope_form::texts_fit()
{
    // Held for the whole test, so the form is shown and measured under the console's look.
    const console_look look;
    built_form bare;
    bare.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare.window));
    // The design font is checked first, so a text that does not fit is not put down to a fallback
    // font.
    check_design_font_in_use(bare.window);
    // Runs on the shown window, whose layout has sized every label and button.
    check_texts_fit(bare.window);
}

QTEST_MAIN(tst_oscilloscope_form)
#include "tst_oscilloscope_form.moc"
