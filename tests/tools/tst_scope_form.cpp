// The scope window's form: the objects its logic reaches by name, the item lists whose order
// and texts go to the instrument, the start texts and the by-name wiring, which runs no slot
// while the form is built.

#include "ui_scope.h"
#include "scope_form.h"

#include "form_checks.h"
#include "kelvara_chart.h"
#include "text_fit_check.h"
#include "tools_resources.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: one slot per by-name connection of the form.
class slot_recorder : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // Each slot name follows Qt's on_<object>_<signal> pattern, so connecting by name binds it to
    // that form object's signal. Each slot records only its own name.
    void on_source_value_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    // The slope is bound to the text form of the signal, while every other list is bound to the
    // index form.
    void on_slope_value_tab_combobox_currentIndexChanged(QString) { ran(__func__); }
    void on_level_value_tab_edit_editingFinished() { ran(__func__); }
    void on_hystersis_value_tab_edit_editingFinished() { ran(__func__); }
    void on_channel_1_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_channel_2_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_channel_3_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_channel_4_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_position_value_tab_edit_editingFinished() { ran(__func__); }
    void on_sample_rate_value_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_sample_length_value_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_chart_run_button_clicked() { ran(__func__); }
    void on_chart_single_button_clicked() { ran(__func__); }
    void on_chart_vertical_zoom_button_clicked() { ran(__func__); }
    void on_chart_horizontal_zoom_button_clicked() { ran(__func__); }
    void on_chart_auto_zoom_button_clicked() { ran(__func__); }
    void on_trigger_tab_button_clicked() { ran(__func__); }
    void on_cursor_tab_button_clicked() { ran(__func__); }
    void on_measure_tab_button_clicked() { ran(__func__); }
    void on_cursor_type_value_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_cursor_line_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_new_button_clicked() { ran(__func__); }
    // The check boxes use clicked, which a user's click emits but setChecked does not.
    void on_channel_1_checkbox_clicked() { ran(__func__); }
    void on_channel_2_checkbox_clicked() { ran(__func__); }
    void on_channel_3_checkbox_clicked() { ran(__func__); }
    void on_channel_4_checkbox_clicked() { ran(__func__); }
};

using built_form = form_on_window<Ui_scope, slot_recorder>;

// The objects the window's logic reaches by name, with their class and the named widget that
// holds them.
const form_object form_objects[] = {
    {"chart", "kelvara_chart", "scope"},
    {"overload_tips_widget", "QWidget", "chart"},
    {"overload_tips_label", "QLabel", "overload_tips_widget"},
    {"chart_zoom_tool_bar_widget", "QWidget", "chart"},
    {"chart_vertical_zoom_button", "QPushButton", "chart_zoom_tool_bar_widget"},
    {"chart_horizontal_zoom_button", "QPushButton", "chart_zoom_tool_bar_widget"},
    {"chart_auto_zoom_button", "QPushButton", "chart_zoom_tool_bar_widget"},
    {"chart_active_tool_bar_widget", "QWidget", "chart"},
    {"chart_run_button", "QPushButton", "chart_active_tool_bar_widget"},
    {"chart_single_button", "QPushButton", "chart_active_tool_bar_widget"},
    {"tool_bar_menu", "QWidget", "scope"},
    {"trigger_tab_button", "QPushButton", "tool_bar_menu"},
    {"tool_bar_separator_1", "QFrame", "tool_bar_menu"},
    {"cursor_tab_button", "QPushButton", "tool_bar_menu"},
    {"tool_bar_separator_2", "QFrame", "tool_bar_menu"},
    {"measure_tab_button", "QPushButton", "tool_bar_menu"},
    {"tool_bar_widget", "QWidget", "tool_bar_menu"},
    {"tool_bar_separator_widget", "QWidget", "tool_bar_widget"},
    {"tool_bar_function_tab_widget", "QTabWidget", "tool_bar_widget"},
    {"trigger_tab_widget", "QWidget", "tool_bar_function_tab_widget"},
    {"cursor_tab_widget", "QWidget", "tool_bar_function_tab_widget"},
    {"measure_tab_widget", "QWidget", "tool_bar_function_tab_widget"},
    {"source_value_tab_combobox", "QComboBox", "trigger_tab_widget"},
    {"slope_value_tab_combobox", "QComboBox", "trigger_tab_widget"},
    {"level_value_tab_edit", "QLineEdit", "trigger_tab_widget"},
    {"hystersis_value_tab_edit", "QLineEdit", "trigger_tab_widget"},
    {"channel_1_tab_combobox", "QComboBox", "trigger_tab_widget"},
    {"channel_4_checkbox", "QCheckBox", "trigger_tab_widget"},
    {"position_value_tab_edit", "QLineEdit", "trigger_tab_widget"},
    {"sample_rate_value_combobox", "QComboBox", "trigger_tab_widget"},
    {"sample_length_value_combobox", "QComboBox", "trigger_tab_widget"},
    {"sample_length_value_edit", "QLineEdit", "trigger_tab_widget"},
    {"cursor_type_value_combobox", "QComboBox", "cursor_tab_widget"},
    {"cursor_line_combobox", "QComboBox", "cursor_tab_widget"},
    {"scrollArea", "QScrollArea", "measure_tab_widget"},
    {"measure_widget", "QWidget", "scrollArea"},
    {"new_button", "QPushButton", "measure_widget"},
};

} // namespace

// Checks the generated scope form on its own, with slot_recorder standing in for the window that
// the form is set up on.
class tst_scope_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void objects_data();
    void objects();
    void lists_data();
    void lists();
    void channel_lists_follow_the_trigger_sources();
    void start_texts();
    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();
    void texts_fit();

private:
    // Built once in initTestCase and shared by the test functions that read it. The tests for
    // building and wiring make their own forms through the helper templates.
    std::unique_ptr<built_form> form;
};

void tst_scope_form::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
    form = std::make_unique<built_form>();
}

void tst_scope_form::objects_data()
{
    // Adds one row for each entry of form_objects, tagged with the object's name.
    add_form_object_rows(form_objects);
}

void tst_scope_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // The row tag is the object name to look up.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

void tst_scope_form::lists_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("start_text");
    QTest::addColumn<int>("visible");
    // Each row tag is a combo box's object name. The last column is maxVisibleItems, the number of
    // items the open list shows before it scrolls.
    QTest::newRow("source_value_tab_combobox") << 18 << "None" << "AUX Out 4" << 2 << "Signal In 1" << 20;
    QTest::newRow("slope_value_tab_combobox") << 3 << "RISING" << "BOTH" << 0 << "RISING" << 10;
    QTest::newRow("channel_1_tab_combobox") << 16 << "Signal In 1" << "AUX Out 4" << 0 << "Signal In 1" << 20;
    QTest::newRow("channel_2_tab_combobox") << 16 << "Signal In 1" << "AUX Out 4" << 1 << "Signal In 2" << 20;
    QTest::newRow("channel_3_tab_combobox") << 16 << "Signal In 1" << "AUX Out 4" << 2 << "Ref In 1" << 20;
    QTest::newRow("channel_4_tab_combobox") << 16 << "Signal In 1" << "AUX Out 4" << 3 << "Ref In 2" << 20;
    // There are sixteen rates, starting at 1 GSPS.
    QTest::newRow("sample_rate_value_combobox") << 16 << "1 GSPS" << "30.52 kSPS" << 0 << "1 GSPS" << 19;
    // The trailing space is part of the item text, and the list starts on its last item, index 3.
    QTest::newRow("sample_length_value_combobox") << 4 << "65536" << "8192 " << 3 << "8192 " << 4;
    QTest::newRow("cursor_type_value_combobox") << 4 << "OFF" << "Both" << 0 << "OFF" << 10;
    QTest::newRow("cursor_line_combobox") << 2 << "Single" << "Both" << 0 << "Single" << 10;
}

// Each list's order carries meaning: the handlers send the index (the slope its text).
void tst_scope_form::lists()
{
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, start);
    QFETCH(QString, start_text);
    QFETCH(int, visible);
    // Finds the combo box named by the row tag.
    const auto *box = required_child<QComboBox>(&form->window, QTest::currentDataTag());
    QCOMPARE(box->count(), count);
    QCOMPARE(box->itemText(0), first);
    QCOMPARE(box->itemText(count - 1), last);
    QCOMPARE(box->currentIndex(), start);
    QCOMPARE(box->currentText(), start_text);
    QCOMPARE(box->maxVisibleItems(), visible);
}

// Channel index i and trigger source i + 2 name the same signal; the rates and slopes are the
// texts the instrument and the rate table know.
void tst_scope_form::channel_lists_follow_the_trigger_sources()
{
    const Ui_scope &ui = form->ui;
    for (QComboBox *channel :
         {ui.channel_1_tab_combobox, ui.channel_2_tab_combobox, ui.channel_3_tab_combobox, ui.channel_4_tab_combobox}) {
        // The channel lists have 16 items and the source list has 18, so channel item i must equal
        // source item i + 2. Source items 0 and 1 have no channel counterpart.
        for (int i = 0; i < channel->count(); ++i)
            QCOMPARE(channel->itemText(i), ui.source_value_tab_combobox->itemText(i + 2));
    }
    QCOMPARE(ui.slope_value_tab_combobox->itemText(1), QString("FALLING"));
    // The texts are compared exactly, including any trailing space.
    QCOMPARE(ui.sample_rate_value_combobox->itemText(4), QString("62.5 MSPS "));
    QCOMPARE(ui.sample_rate_value_combobox->itemText(5), QString("31.25 MSPS"));
    QCOMPARE(ui.sample_rate_value_combobox->itemText(13), QString("122.1 kSPS "));
}

// The unseen typed length lies left of the page; only channel 1 is checked; every control starts
// visible and only the pages not shown are hidden.
void tst_scope_form::start_texts()
{
    const Ui_scope &ui = form->ui;
    check_text(ui.hystersis_tab_label, "Hystersis");
    check_text(ui.level_value_tab_edit, "0.000");
    check_text(ui.hystersis_value_tab_edit, "0.050");
    check_text(ui.position_value_tab_edit, "0.500");
    check_text(ui.overload_tips_label, "Range Overload");
    check_text(ui.new_button, "New");
    // A negative x places the typed length outside the page's left edge.
    QCOMPARE(ui.sample_length_value_edit->geometry(), QRect(-60, 75, 50, 25));
    check_text(ui.sample_length_value_edit, "4096");
    QCOMPARE(ui.tool_bar_function_tab_widget->currentIndex(), 0);
    const QList<QCheckBox *> checks{ui.channel_1_checkbox, ui.channel_2_checkbox, ui.channel_3_checkbox,
                                    ui.channel_4_checkbox};
    for (int i = 0; i < checks.size(); ++i)
        QCOMPARE(checks[i]->isChecked(), i == 0);
    for (QWidget *widget : form->window.findChildren<QWidget *>()) {
        // Only the form's own objects are checked, and only the cursor and measure pages may start
        // hidden.
        if (is_form_object(widget))
            QVERIFY2(!widget->isHidden() || widget == ui.cursor_tab_widget || widget == ui.measure_tab_widget,
                     qPrintable(widget->objectName()));
    }
}

// The start items are chosen before the slots are bound: building the form runs none.
void tst_scope_form::building_runs_no_slot()
{
    // The helper builds a fresh form and expects no slot to have run.
    check_building_runs_no_slot<built_form>();
}

void tst_scope_form::slots_connected_by_name_data()
{
    // Adds one row per slot that slot_recorder declares.
    add_by_name_slot_rows(slot_recorder::staticMetaObject);
}

void tst_scope_form::slots_connected_by_name()
{
    // Checks that the row's slot is bound to the signal its name gives.
    check_by_name_slot_row<built_form>();
}

// With the console's fonts every text of the bare form fits, all three pages included.
void tst_scope_form::texts_fit()
{
    // Builds a bare form with the console's fonts and checks every text against its widget's size.
    check_bare_form_texts_fit<built_form>();
}

// Creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(tst_scope_form)
#include "tst_scope_form.moc"
