// The QK6160 spectrum window's form: the objects its logic reaches by name (the misspelt ones
// too), the item lists whose order carries meaning, the start texts and the by-name wiring,
// which runs no slot while the form is built.

#include "ui_fft.h"
#include "fft_form.h"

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
    // Each slot records its own name through ran(__func__), so a test can tell which slot fired;
    // Qt binds a slot by name only when it reads on_, an object name, an underscore and a signal,
    // so these names must match the form's object names exactly.
    void on_channel_1_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_channel_2_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_channel_3_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_channel_4_tab_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_sample_rate_value_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_sample_length_value_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_fft_window_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_chart_run_button_clicked() { ran(__func__); }
    void on_chart_single_button_clicked() { ran(__func__); }
    void on_chart_vertical_zoom_button_clicked() { ran(__func__); }
    void on_chart_horizontal_zoom_button_clicked() { ran(__func__); }
    void on_chart_auto_zoom_button_clicked() { ran(__func__); }
    void on_trigger_tab_button_clicked() { ran(__func__); }
    void on_cursor_tab_button_clicked() { ran(__func__); }
    void on_cursor_type_value_combobox_currentIndexChanged(int) { ran(__func__); }
    void on_cursor_line_combobox_currentIndexChanged(int) { ran(__func__); }
};

using built_form = form_on_window<Ui_fft, slot_recorder>;

// The objects the window's logic reaches by name, with their class and the named widget that
// holds them.
const form_object form_objects[] = {
    {"chart", "kelvara_chart", "fft"},
    {"overload_tips_widget", "QWidget", "chart"},
    {"overload_tips_label", "QLabel", "overload_tips_widget"},
    {"chart_zoom_tool_bar_widget", "QWidget", "chart"},
    {"chart_vertical_zoom_button", "QPushButton", "chart_zoom_tool_bar_widget"},
    {"chart_horizontal_zoom_button", "QPushButton", "chart_zoom_tool_bar_widget"},
    {"chart_auto_zoom_button", "QPushButton", "chart_zoom_tool_bar_widget"},
    {"chart_active_tool_bar_widget", "QWidget", "chart"},
    {"chart_run_button", "QPushButton", "chart_active_tool_bar_widget"},
    {"chart_single_button", "QPushButton", "chart_active_tool_bar_widget"},
    {"tool_bar_menu", "QWidget", "fft"},
    {"trigger_tab_button", "QPushButton", "tool_bar_menu"},
    {"cursor_tab_button", "QPushButton", "tool_bar_menu"},
    {"tool_bar_widget", "QWidget", "tool_bar_menu"},
    {"tool_bar_separator_widget", "QWidget", "tool_bar_widget"},
    {"tool_bar_function_tab_widget", "QTabWidget", "tool_bar_widget"},
    {"trigger_tab_widget", "QWidget", "tool_bar_function_tab_widget"},
    {"cursor_tab_widget", "QWidget", "tool_bar_function_tab_widget"},
    {"spectrum_segarator_sign", "QLabel", "trigger_tab_widget"},
    {"spectrum_separator_sign", "QLabel", "trigger_tab_widget"},
    {"horizontal_segarator_sign", "QLabel", "trigger_tab_widget"},
    {"channel_1_tab_combobox", "QComboBox", "trigger_tab_widget"},
    {"channel_4_tab_combobox", "QComboBox", "trigger_tab_widget"},
    {"sample_rate_value_combobox", "QComboBox", "trigger_tab_widget"},
    {"sample_length_value_combobox", "QComboBox", "trigger_tab_widget"},
    {"fft_window_combobox", "QComboBox", "trigger_tab_widget"},
    {"sample_length_value_edit", "QLineEdit", "trigger_tab_widget"},
    {"cursor_segarator_sign", "QLabel", "cursor_tab_widget"},
    {"cursor_type_value_combobox", "QComboBox", "cursor_tab_widget"},
    {"cursor_line_combobox", "QComboBox", "cursor_tab_widget"},
};

} // namespace

// The data-driven tests all read one form, built once in initTestCase; a test that changed a
// list's index or a widget's visibility would change what the later tests see.
class tst_fft_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Each row's tag is an object name from form_objects, and the row carries its expected class
    // and container.
    void objects_data();
    void objects();
    void lists_data();
    void lists();
    void start_texts();
    void building_runs_no_slot();
    void slots_connected_by_name_data();
    void slots_connected_by_name();
    void texts_fit();

private:
    // Built in initTestCase and freed with the test object.
    std::unique_ptr<built_form> form;
};

// Both resource sets are initialised before the form is built, and the form is not rebuilt between
// tests.
void tst_fft_form::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
    form = std::make_unique<built_form>();
}

void tst_fft_form::objects_data()
{
    add_form_object_rows(form_objects);
}

// The tag is the object's name, so one row checks one entry of form_objects, its class and the
// widget that holds it.
void tst_fft_form::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

void tst_fft_form::lists_data()
{
    // items is the exact expected order of a list and start the index it is showing after the form
    // is built.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("start");
    // Both texts are shared by the four channel lists; only channel 1 starts on index 1, "Enable".
    const QStringList channel{"Off", "Enable"};
    QTest::newRow("channel_1_tab_combobox") << channel << 1;
    QTest::newRow("channel_2_tab_combobox") << channel << 0;
    QTest::newRow("channel_3_tab_combobox") << channel << 0;
    QTest::newRow("channel_4_tab_combobox") << channel << 0;
    // Sixteen rates, halving from 1 GSPS down to 30.52 kSPS; the entries "62.5 MSPS " and "122.1
    // kSPS " carry a trailing blank, which the comparison keeps.
    QTest::newRow("sample_rate_value_combobox")
        << QStringList{"1 GSPS",     "500 MSPS",   "250 MSPS",   "125 MSPS",    "62.5 MSPS ", "31.25 MSPS",
                       "15.63 MSPS", "7.813 MSPS", "3.906 MSPS", "1.953 MSPS",  "976.6 kSPS", "488.3 kSPS",
                       "244.1 kSPS", "122.1 kSPS ", "61.04 kSPS", "30.52 kSPS"}
        << 0;
    // Lengths halve from 65536 down to "8192 ", which keeps its trailing blank and is the start
    // item at index 3.
    QTest::newRow("sample_length_value_combobox") << QStringList{"65536", "32768", "16384", "8192 "} << 3;
    QTest::newRow("fft_window_combobox") << QStringList{"Rectangular", "Hanning", "Blackman", "Hamming"} << 1;
    QTest::newRow("cursor_type_value_combobox") << QStringList{"OFF", "V Line", "H Line", "Both"} << 0;
    QTest::newRow("cursor_line_combobox") << QStringList{"Single", "Both"} << 0;
}

// The handlers take the index: each list's order and texts (trailing blanks included) carry it.
void tst_fft_form::lists()
{
    QFETCH(QStringList, items);
    QFETCH(int, start);
    // The row's tag names the combo box to read.
    const auto *box = required_child<QComboBox>(&form->window, QTest::currentDataTag());
    QStringList texts;
    // The texts are collected and compared as one list, so a changed count, order or text all fail
    // the row.
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    QCOMPARE(texts, items);
    QCOMPARE(box->currentIndex(), start);
}

// The unseen typed length lies left of the page; the page buttons are empty until the window
// names them; every control starts visible and only the cursor page is hidden.
void tst_fft_form::start_texts()
{
    const Ui_fft &ui = form->ui;
    // This is the same 1350 x 730 that the support headers lay the window out at.
    QCOMPARE(form->window.size(), QSize(1350, 730));
    QCOMPARE(ui.chart->minimumSize(), QSize(1110, 620));
    check_text(ui.overload_tips_label, "Range Overload");
    check_text(ui.spectrum_separator_sign, "Spectrum");
    check_text(ui.horizontal_segarator_label, "Horizontal");
    check_text(ui.sample_rate_label, "Sampling Rate");
    check_text(ui.sample_length_label, "Length(pts)");
    check_text(ui.fft_window_label, "Window");
    check_text(ui.channel_4_tab_label, "Channel 4");
    check_text(ui.cursor_segarator_label, "Cursor Configure");
    check_text(ui.trigger_tab_button, "");
    QCOMPARE(ui.sample_length_value_edit->geometry(), QRect(-60, 75, 50, 25));
    check_text(ui.sample_length_value_edit, "4096");
    // The rate list's 19 is more than its 16 items, and the length list's 4 equals its four items,
    // so neither list shows a scroll bar when opened.
    QCOMPARE(ui.sample_rate_value_combobox->maxVisibleItems(), 19);
    QCOMPARE(ui.sample_length_value_combobox->maxVisibleItems(), 4);
    QCOMPARE(ui.tool_bar_function_tab_widget->currentIndex(), 0);
    // Widgets that is_form_object rejects are skipped; a failure names the widget that was hidden.
    for (QWidget *widget : form->window.findChildren<QWidget *>()) {
        if (is_form_object(widget))
            QVERIFY2(!widget->isHidden() || widget == ui.cursor_tab_widget, qPrintable(widget->objectName()));
    }
}

// The start items are chosen before the slots are bound: building the form runs none.
void tst_fft_form::building_runs_no_slot()
{
    // The same check is run on a new form of the same type, not on the shared one.
    check_building_runs_no_slot<built_form>();
}

void tst_fft_form::slots_connected_by_name_data()
{
    // One row per slot declared in slot_recorder's meta-object, so adding a slot there adds a row
    // here.
    add_by_name_slot_rows(slot_recorder::staticMetaObject);
}

void tst_fft_form::slots_connected_by_name()
{
    // Each row checks that its own slot is bound to the matching signal of the form.
    check_by_name_slot_row<built_form>();
}

// With the console's fonts every text of the bare form fits, both pages included.
void tst_fft_form::texts_fit()
{
    // The check builds its own form of the same type, so the shared form's state does not affect
    // it.
    check_bare_form_texts_fit<built_form>();
}

// QTEST_MAIN supplies main and the application object that the widgets need before initTestCase
// builds the form.
QTEST_MAIN(tst_fft_form)
#include "tst_fft_form.moc"
