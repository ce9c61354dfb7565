// The chopper window's form: the widgets its handlers reach by name, its lists and texts as built,
// the by-name wiring on a stand-in window and the fit of its texts.
//
// The screenshot of the bare form goes to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_Chopper_QK7210.h"
#include "chopper_qk7210_form.h"

#include "form_checks.h"
#include "text_fit_check.h"

#include <QProgressBar>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: every slot it connects by name, each noting that it ran.
class window_slots : public slot_call_recorder
{
    Q_OBJECT

private slots:
    void on_Configure_Button_clicked() { ran(__func__); }
    void on_Sample_Button_clicked() { ran(__func__); }
    void on_Sample_Rate_Value_editingFinished() { ran(__func__); }
    void on_Vertical_Button_clicked() { ran(__func__); }
    void on_Auto_Button_clicked() { ran(__func__); }
    void on_SaveFile_Button_clicked() { ran(__func__); }
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_BladeType_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_RunMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Frequency_Value_Tab_editingFinished() { ran(__func__); }
};

using bare_form = form_on_window<Ui_Chopper_QK7210, QWidget>;
using wired_form = form_on_window<Ui_Chopper_QK7210, window_slots>;

// Widgets the window reaches by name, where the form holds them; the misspellings are the names
// the window uses.
const form_object reached_widgets[] = {
    {"Process_widget", "QWidget", "Chopper_QK7210"},
    {"Top_widget", "QWidget", "Process_widget"},
    {"widget_2", "QWidget", "Top_widget"},
    {"Frequency_Value", "QLineEdit", "Top_widget"},
    {"Frequency_Unit", "QPushButton", "Top_widget"},
    {"Frequency_progressBar", "QProgressBar", "Top_widget"},
    {"Separate", "QWidget", "Chopper_QK7210"},
    {"Chart", "kelvara_chart", "Chopper_QK7210"},
    {"Tips_Widget", "QWidget", "Chart"},
    {"Chart_Range_Ovld_State_label", "QLabel", "Tips_Widget"},
    {"Zoom_Widget", "QWidget", "Chart"},
    {"Vertical_Button", "QPushButton", "Zoom_Widget"},
    {"Auto_Button", "QPushButton", "Zoom_Widget"},
    {"Separate_2", "QWidget", "Chopper_QK7210"},
    {"ToolBar_widget", "QWidget", "Chopper_QK7210"},
    {"Configure_Button", "QPushButton", "ToolBar_widget"},
    {"Sample_Button", "QPushButton", "ToolBar_widget"},
    {"ToolWidget_Outside", "QWidget", "ToolBar_widget"},
    {"Separate_widget", "QWidget", "ToolWidget_Outside"},
    {"ToolWidget", "QTabWidget", "ToolWidget_Outside"},
    {"LockIn_tab", "QWidget", "ToolWidget"},
    {"ReferenceSource_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Frequency_Value_Tab", "QLineEdit", "LockIn_tab"},
    {"Frequency_Unit_Tab", "QPushButton", "LockIn_tab"},
    {"BladeSet_Segarator_line", "QFrame", "LockIn_tab"},
    {"BladeType_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"RunMode_Combox_Tab", "QComboBox", "LockIn_tab"},
    {"Sample_tab", "QWidget", "ToolWidget"},
    {"Sineout_Segarator_Tab_5", "QLabel", "Sample_tab"},
    {"Sample_Rate_Value", "QLineEdit", "Sample_tab"},
    {"Save_Path_textEdit", "QTextEdit", "Sample_tab"},
    {"SaveFile_Button", "QPushButton", "Sample_tab"},
};

} // namespace

class tst_qk7210_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void named_widgets_data();
    void named_widgets();
    void item_lists_data();
    void item_lists();
    void texts_data();
    void texts();
    void state_as_built();

    void building_runs_no_slot();
    void each_slot_reached_data();
    void each_slot_reached();

    void texts_fit();

private:
    std::unique_ptr<bare_form> form;     // only read by the tests
    std::unique_ptr<wired_form> wired;   // operated on by each_slot_reached
};

void tst_qk7210_form::initTestCase()
{
    init_foundation_resources();
    form = std::make_unique<bare_form>();
    wired = std::make_unique<wired_form>();
}

void tst_qk7210_form::named_widgets_data()
{
    add_form_object_rows(reached_widgets);
}

void tst_qk7210_form::named_widgets()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

void tst_qk7210_form::item_lists_data()
{
    add_combo_box_columns();
    // The index is what the window sends (or looks the blade code up by), so the order counts;
    // building the form chooses no item, so every list starts at its first.
    QTest::newRow("ReferenceSource_Combox_Tab") << QStringList{"Internal", "External"} << no_maximum << 0;
    QTest::newRow("BladeType_Combox_Tab") << QStringList{"QKWA02", "QKWA06", "QKWA10", "QKWA15", "QKWA30", "QKWA60",
                                                         "QKWA100", "QKWB57"}
                                          << no_maximum << 0;
    QTest::newRow("RunMode_Combox_Tab") << QStringList{"Stop", "Run"} << no_maximum << 0;
}

void tst_qk7210_form::item_lists()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);
    check_combo_box(form->find<QComboBox>(QTest::currentDataTag()), items, maximum, initial);
}

void tst_qk7210_form::texts_data()
{
    QTest::addColumn<QString>("text");

    // spellings, blanks and characters as the panel shows them
    QTest::newRow("BladeType_label") << "Blade Ttype";
    QTest::newRow("Reference_Segarator_label") << "Reference ";
    QTest::newRow("Path_Label") << QString::fromUtf8("Save Path\uff1a");
    QTest::newRow("ReferenceSource_label") << "Reference Source";
    QTest::newRow("BladeSet_Segarator_label") << "Blade Set";
    QTest::newRow("Sample_Rate_Label") << "Sample Rate(S):";
    // start texts
    QTest::newRow("Frequency_Value") << "0.000";
    QTest::newRow("Frequency_Unit") << "hz";
    QTest::newRow("Frequency_Unit_Tab") << "hz";
    QTest::newRow("Frequency_Value_Tab") << "20.000";
    QTest::newRow("Sample_Rate_Value") << "0.100";
    QTest::newRow("Configure_Button") << "Configure";
    QTest::newRow("Sample_Button") << QString();
    QTest::newRow("SaveFile_Button") << "Save Data";
    QTest::newRow("Chart_Range_Ovld_State_label") << "Range Overload";
    QTest::newRow("Vertical_Button") << QString();
}

void tst_qk7210_form::texts()
{
    QFETCH(QString, text);
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

void tst_qk7210_form::state_as_built()
{
    const Ui_Chopper_QK7210 &ui = form->ui;
    QCOMPARE(form->window.objectName(), QString("Chopper_QK7210"));
    QCOMPARE(form->window.windowTitle(), QString("Form"));
    QCOMPARE(form->window.size(), QSize(1350, 730));
    QCOMPARE(form->window.minimumSize(), QSize(1350, 730));
    QCOMPARE(ui.ToolWidget->currentWidget(), ui.LockIn_tab);
    QCOMPARE(ui.ToolWidget->widget(1), ui.Sample_tab);
    QVERIFY(ui.ToolWidget->tabText(0).isEmpty() && ui.ToolWidget->tabText(1).isEmpty());
    QCOMPARE(ui.Frequency_Value_Tab->maxLength(), 8);
    QCOMPARE(ui.BladeType_Combox_Tab->maxVisibleItems(), 8);
    QCOMPARE(ui.Frequency_progressBar->minimum(), 0);
    QCOMPARE(ui.Frequency_progressBar->maximum(), 100);
    QCOMPARE(ui.Frequency_progressBar->value(), 0);
    QVERIFY(ui.Save_Path_textEdit->toPlainText().isEmpty());
    QCOMPARE(ui.Separate->height(), 4);
    QCOMPARE(ui.Separate->cursor().shape(), Qt::SizeVerCursor);
    // The picture lies under the digits and the bar.
    QVERIFY(stacking_rank(ui.widget_2) < stacking_rank(ui.Frequency_Value));
    QVERIFY(stacking_rank(ui.widget_2) < stacking_rank(ui.Frequency_progressBar));
}

// No start item is chosen and the slots are connected last, so building runs none; every slot
// name finds its object and signal.
void tst_qk7210_form::building_runs_no_slot()
{
    QVERIFY2(wired->by_name_warnings.isEmpty(), qPrintable(wired->by_name_warnings.join('\n')));
    QVERIFY(wired->window.calls.isEmpty());
}

void tst_qk7210_form::each_slot_reached_data()
{
    add_by_name_slot_rows(window_slots::staticMetaObject);
}

// The operator's action on each object runs its own slot and no other.
void tst_qk7210_form::each_slot_reached()
{
    QFETCH(QString, widget);

    wired->window.calls.clear();
    send_by_name_signal(wired->find<QObject>(widget));
    QCOMPARE(wired->window.calls, QStringList{QString::fromLatin1(QTest::currentDataTag())});
}

// With the console's fonts, every text of the bare form fits, on both tool pages.
void tst_qk7210_form::texts_fit()
{
    const console_look look;
    bare_form bare;
    QVERIFY(bare.show());
    check_design_font_in_use(bare.window);
    check_texts_fit(bare.window);
    save_screenshot(bare.window, QStringLiteral("qk7210_form.png"));
}

QTEST_MAIN(tst_qk7210_form)
#include "tst_qk7210_form.moc"
