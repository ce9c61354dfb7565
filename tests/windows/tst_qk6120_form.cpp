// The QK6120 window's form, lower and right parts and its end: the channel selector, the tool bar
// with its four pages, the chart and numeric area, the texts and item lists, the initial indexes
// and the by-name wiring of all the window's slots. The diagram is tested with its own part.
//
// Screenshots of the bare form go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "qk6120_form_support.h"

#include "kelvara_chart.h"
#include "lock_in_display_area_objects.h"
#include "text_fit_check.h"

#include <QMetaMethod>
#include <QPainter>
#include <QTextBlock>
#include <QtTest>

#include <memory>

namespace {

using bare_form = built_qk6120_form<QWidget>;
using probe_form = built_qk6120_form<qk6120_form_probe>;

// Item lists, by position: the window's commands and status address each choice by its index.
const QStringList sensitivities = {"5V",   "2V",   "1V",    "500mV", "200mV", "100mV", "50mV",  "20mV",
                                   "10mV", "5mV",  "2mV",   "1mV",   "500uV", "200uV", "100uV", "50uV",
                                   "20uV", "10uV", "5uV",   "2uV",   "1uV",   "500nV", "200nV", "100nV",
                                   "50nV", "20nV", "10nV",  "5nV",   "2nV",   "1nV"};

// "DC OUT", demodulator k's X, Y, R and Xita at 4k-3 to 4k, then the four auxiliary inputs.
QStringList output_sources()
{
    // Index 0 is taken before the loop, which shifts demodulator k's four quantities to 4k-3 to
    // 4k; for example, "Y-Demod2" lands at 4*2-3+1 = 6.
    QStringList sources = {"DC OUT"};
    // The demodulator is the outer loop, so all four quantities of one demodulator come before any
    // of the next; 1 + 8*4 = 33 entries exist once both loops end.
    for (int k = 1; k <= 8; ++k) {
        for (const char *quantity : {"X", "Y", "R", "Xita"})
            sources << QString("%1-Demod%2").arg(quantity).arg(k);
    }
    // The four auxiliary inputs take indexes 33 to 36, so the list holds 37 items, one short of
    // the output-source boxes' maximum of 38.
    return sources << "AUXIN1" << "AUXIN2" << "AUXIN3" << "AUXIN4";
}

// Returns the widget's cell as a rectangle: x is the column, y the row, width the column span and
// height the row span. For example, QRect(0, 2, 7, 1) means row 2, spanning seven columns from
// column 0.
QRect grid_cell(QGridLayout *grid, QWidget *widget)
{
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
    return QRect(column, row, columns, rows);
}

} // namespace

// Qt Test runs each private slot as a test function in declaration order, with initTestCase first.
// A slot that has a matching _data slot runs once for each row that slot adds.
class tst_qk6120_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void item_lists_data();
    void item_lists();
    void current_indexes();
    void texts_data();
    void texts();
    void tab_titles();
    void save_path_document();

    void channel_selector();
    void tool_bar();
    void tool_bar_icons_data();
    void tool_bar_icons();
    void tool_pages();
    void page_rows_data();
    void page_rows();
    void covering_data();
    void covering();
    void display_area_data();
    void display_area();
    void frame_data();
    void frame();

    void by_name_slots();
    void signals_reach_slots_data();
    void signals_reach_slots();

    void screenshot();
    void texts_fit();

private:
    std::unique_ptr<bare_form> form; // built and shown once; only read by the tests that use it
    std::unique_ptr<probe_form> probe; // its widgets are worked one by one, its calls cleared
};

// If a QVERIFY here fails, initTestCase fails and Qt Test runs none of the test functions, so
// every later test can rely on both forms existing.
void tst_qk6120_form::initTestCase()
{
    init_foundation_resources();
    form = std::make_unique<bare_form>();
    QVERIFY(form->show());
    // The probe form is never shown; the slot tests only find its widgets by name and emit their
    // signals.
    probe = std::make_unique<probe_form>();
}

void tst_qk6120_form::item_lists_data()
{
    // "boxes" and "maxima" run in parallel: the i-th maximum belongs to the i-th box. All boxes in
    // a row share the one "items" list.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("maxima"); // per box; no_maximum: none set

    // Short alias so the rows below stay aligned; a box given no_maximum is not asked to refuse
    // extra items.
    const int none = no_maximum;
    const QStringList off_on = {"Off", "On"};
    // With 2 items and a maximum of 2, this box is already full, so all three extra items that
    // item_lists adds must be refused.
    QTest::newRow("input source, diagram") << QStringList{"input_source_combobox_a"} << QStringList{"Voltage", "Current"}
                                           << QList<int>{2};
    QTest::newRow("input source, page") << QStringList{"input_source_combobox_tab_a"}
                                        << QStringList{"A(Single-Ended)", "A-B(Differential Voltage)", "I"}
                                        << QList<int>{3};
    QTest::newRow("shield grounding") << QStringList{"grounding_combox_tab_a"} << QStringList{"Float", "Ground"}
                                      << QList<int>{none};
    // When the diagram and a tool page each hold a box for the same setting, both appear in one
    // row. Their maxima may differ, as here: none on the diagram, 2 on the page.
    QTest::newRow("coupling") << QStringList{"coupling_combobox_a", "coupling_combox_tab_a"} << QStringList{"AC", "DC"}
                              << QList<int>{none, 2};
    QTest::newRow("voltage range") << QStringList{"voltage_gain_combobox_a", "voltage_gain_combobox_tab_a"}
                                   << QStringList{"5.0V", "1.0V", "200mV", "50mV", "10mV", "2mV", "1mV"}
                                   << QList<int>{none, none};
    QTest::newRow("current range") << QStringList{"current_gain_combobox_a", "current_gain_combobox_tab_a"}
                                   << QStringList{"5.0mA", "500uA", "50uA", "5uA", "500nA", "50nA", "500pA"}
                                   << QList<int>{none, none};
    // 2 items under a maximum of 4 leave room for two of the three extras, so the count must stop
    // at exactly 4.
    QTest::newRow("reference source") << QStringList{"reference_source_combox_a", "reference_source_combobox_tab_a"}
                                      << QStringList{"External", "Internal"} << QList<int>{4, 4};
    QTest::newRow("trigger slope") << QStringList{"slope_mode_combobox_a", "slope_mode_combox_tab_a"}
                                   << QStringList{"TTL Rising Edge", "TTL Falling Edge", "Sine"} << QList<int>{3, 3};
    QTest::newRow("demodulator") << QStringList{"demo_channel_combox_sub_widget_a", "demo_channel_combox_tab_a"}
                                 << QStringList{"Demod1", "Demod2", "Demod3", "Demod4", "Demod5", "Demod6", "Demod7",
                                                "Demod8"}
                                 << QList<int>{8, 8};
    QTest::newRow("demodulator mode") << QStringList{"demo_mode_combox_sub_widget_a", "demo_mode_combox_tab_a"}
                                      << QStringList{"Osc1", "Osc2", "Frequency", "Equation"} << QList<int>{4, 4};
    QTest::newRow("equation oscillator") << QStringList{"equation_osc", "equation_osc_tab"} << QStringList{"Osc1", "Osc2"}
                                         << QList<int>{4, 4};
    QTest::newRow("equation frequency source") << QStringList{"equation_freq", "equation_freq_tab"}
                                               << QStringList{"Osc1", "Osc2", "Frequency"} << QList<int>{4, 4};
    QTest::newRow("sync filter") << QStringList{"sync_combobox_a", "sync_combox_tab_a"} << QStringList{"OFF", "ON"}
                                 << QList<int>{none, none};
    QTest::newRow("filter slope") << QStringList{"filter_combobox_a", "filter_combox_tab_a"}
                                  << QStringList{"6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct", "30 dB/oct",
                                                 "36 dB/oct", "42 dB/oct", "48 dB/oct"}
                                  << QList<int>{none, none};
    // Both switches share the same "Off"/"On" list, and neither has a maximum.
    QTest::newRow("sine-out and TTL switch")
        << QStringList{"sineout_output_mode_combox_tab_a", "ttl_output_mode_combox_tab_a"} << off_on
        << QList<int>{none, none};
    QTest::newRow("output channel") << QStringList{"ch_out_channel_combox_sub_widget_a", "ch_out_channel_combobox_tab_a"}
                                    << QStringList{"CH1", "CH2"} << QList<int>{none, 2};
    // 30 sensitivities under a maximum of 31: one extra fits, and the other two are refused.
    QTest::newRow("output sensitivity")
        << QStringList{"ch_out_sensitivity_combox_sub_widget_a", "ch_out_sensitivity_combox_tab_a"} << sensitivities
        << QList<int>{31, 31};
    // 37 sources under a maximum of 38, computed fresh from output_sources() for this row.
    QTest::newRow("output source") << QStringList{"ch_out_source_combox_sub_widget_a", "ch_out_source_combobox_tab_a"}
                                   << output_sources() << QList<int>{38, 38};
}

// Each list holds its items in order, as plain texts; a full list refuses another item, one with
// room takes items up to its maximum.
void tst_qk6120_form::item_lists()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, maxima);

    // Guards the parallel columns, so that maxima.at(i) below never reads past the end of a row
    // whose lists disagree.
    QCOMPARE(maxima.size(), boxes.size());
    // A form of its own, because extra items are added to its boxes; doing this on the shared form
    // would change what current_indexes and texts_fit see.
    bare_form built;
    for (int i = 0; i < boxes.size(); ++i) {
        auto *box = built.find<QComboBox>(boxes.at(i));
        // Only the grounding box starts at index 1; every other box is expected at index 0.
        const int initial = boxes.at(i) == QLatin1String("grounding_combox_tab_a") ? 1 : 0;
        check_combo_box(box, items, maxima.at(i), initial);
        if (maxima.at(i) == no_maximum)
            continue;
        // No row leaves more than two free places under its maximum (2 items with room for 4 at
        // most), so three additions always fill the box. QComboBox ignores insertions beyond
        // maxCount, which leaves the count equal to the maximum.
        for (int extra = 0; extra < 3; ++extra)
            box->addItem(QStringLiteral("extra"));
        QCOMPARE(box->count(), maxima.at(i));
    }
}

// Only the numeric page and the grounding list start past their first entry; the wave-class
// lists start empty for the window to fill.
void tst_qk6120_form::current_indexes()
{
    int tabs = 0;
    for (const QTabWidget *tab : form->window.findChildren<QTabWidget *>()) {
        // Every tab widget starts on its first page, except display_option, which starts on index
        // 1, the Numeric page.
        QCOMPARE(tab->currentIndex(), tab == form->ui.display_option ? 1 : 0);
        ++tabs;
    }
    // Six tab widgets: the diagram's, the three one-page tool menus, display_option and the
    // tool-bar pages. An added or removed tab widget changes this count.
    QCOMPARE(tabs, 6);
    int lists = 0;
    for (const QComboBox *box : form->window.findChildren<QComboBox *>()) {
        const QString name = box->objectName();
        // QComboBox reports -1 as its current index when it holds no items, so the wave-class
        // lists are expected both empty and at -1.
        const int expected = name.startsWith(QLatin1String("chart_display_wave_class_combobox_")) ? -1
                             : name == QLatin1String("grounding_combox_tab_a")                  ? 1
                                                                                                : 0;
        QVERIFY2(box->currentIndex() == expected, qPrintable(name));
        // Ties emptiness to the expected index: every list other than the wave-class ones must
        // hold at least one item.
        QCOMPARE(box->count() == 0, expected == -1);
        ++lists;
    }
    // The total count of lists in the window, so a list that is added or dropped fails here, even
    // if its index would pass.
    QCOMPARE(lists, 35);
}

void tst_qk6120_form::texts_data()
{
    // Each row's tag is the object name that texts() looks up, and its one column holds the exact
    // text expected, blanks included.
    QTest::addColumn<QString>("text");

    // tool pages: captions as the instrument's panels show them, trailing blanks and colons included
    QTest::newRow("input_source_segarator_label_tab_a") << "Input Signal ";
    QTest::newRow("grounding_label_a") << "Shied Grounding";
    QTest::newRow("filter_segarator_label_tab_a") << "LP-Filter";
    QTest::newRow("reference_segarator_label_tab_a") << "Reference ";
    QTest::newRow("demodulator_channel_label_tab_a") << "Demodulator Channel ";
    QTest::newRow("slope_mode_label_tab_a") << "Trigger Mode";
    QTest::newRow("equation_label") << "Equation = ";
    QTest::newRow("label_3") << "+";
    QTest::newRow("sineout_output_mode_label_tab_a") << "Sineout Switch ";
    QTest::newRow("ttl_output_mode_label_tab_a") << "TTL Switch";
    QTest::newRow("auxout_label_tab_a") << "AUXOUT";
    QTest::newRow("sample_rate_label_tab") << "Sample Rate(S):";
    QTest::newRow("save_path_label_tab") << QString::fromUtf8("Save Path\uff1a");
    QTest::newRow("save_file_button_tab") << "Save Data";
    // An empty string is expected here: this object shows no text of its own.
    QTest::newRow("input_source_segarator_sign_tab_a") << QString();
    // tool pages: first values and units
    QTest::newRow("time_constant_value_tab_a") << "1.000";
    QTest::newRow("time_constant_unit_tab_a") << "s";
    QTest::newRow("internal_ref_unit_button_tab_a") << "khz";
    QTest::newRow("demo_frequency_unit_tab_a") << "khz";
    QTest::newRow("equation_f2_unit_tab") << "khz";
    QTest::newRow("demo_phase_value_edit_tab_a") << "+0.00";
    QTest::newRow("demo_phase_unit_label_tab_a") << QString::fromUtf8("\u00b0");
    QTest::newRow("demo_harm_value_edit_tab_a") << "1";
    QTest::newRow("fix_sineout_unit_tab_a") << "mVrms";
    QTest::newRow("offset_sineout_unit_tab_a") << "mVrms";
    QTest::newRow("offset_value_edit_tab_a") << "100.00";
    QTest::newRow("offset_unit_button_tab_a") << "%";
    QTest::newRow("auxout_unit_tab_a") << "V";
    QTest::newRow("sample_rate_value_tab") << "0.100";
    // diagram: its own first values beside the pages' ("kHz" against "khz", "Vrms" against
    // "mVrms", "0.00" against "+0.00")
    QTest::newRow("internal_frequency_unit_button_a") << "kHz";
    QTest::newRow("demo_frequency_unit_sub_widget_a") << "khz";
    QTest::newRow("equation_f2_unit") << "khz";
    QTest::newRow("fix_sineout_unit_a") << "Vrms";
    QTest::newRow("offset_sineout_unit_a") << "Vrms";
    QTest::newRow("demo_phase_value_edit_a") << "0.00";
    QTest::newRow("demo_phase_label_a") << QString::fromUtf8("\u00b0");
    QTest::newRow("time_constant_value_a") << "1.000";
    QTest::newRow("offset_value_sub_widget_a") << "100.00";
    QTest::newRow("auxout_unit_sub_widget_a") << "V";
    // diagram captions, lamps and buttons
    QTest::newRow("gain_label_7_a") << "Time Constant";
    QTest::newRow("phase_label_a") << "Phase ";
    QTest::newRow("gain_label_17_a") << "Channel Output";
    QTest::newRow("sineout_label_a") << "Sineout";
    QTest::newRow("oscillator_label_a") << "Local oscillator";
    QTest::newRow("reference_in_label_a") << "REFIN";
    QTest::newRow("demo_channel_label_sub_widget_a") << "Demodulator Channel ";
    QTest::newRow("equation_label_2") << "Equation = ";
    QTest::newRow("label_4") << "+";
    QTest::newRow("input_overload_state_label_a") << "Input Overload";
    QTest::newRow("gain_ovld_state_label_a") << "Overload";
    QTest::newRow("frequency_state_label_a") << "999.9999999 kHz";
    QTest::newRow("pll_state_label_a") << "Unlock";
    QTest::newRow("intput_plus_a") << "A";
    QTest::newRow("intput_minus_a") << "B";
    // Buttons and labels expected to carry no text of their own are listed with an empty string.
    QTest::newRow("coupling_button_a") << QString();
    QTest::newRow("adc_a") << QString();
    // selector, tool bar and display area
    QTest::newRow("lock_in_channel_1_option_button") << "CH-1";
    QTest::newRow("lock_in_channel_2_option_button") << "CH-2";
    QTest::newRow("lock_in_channel_all_option_button") << "All";
    QTest::newRow("lock_in_tool_button") << "Lock-in";
    QTest::newRow("reference_tool_button") << QString();
    QTest::newRow("sample_tool_button") << QString();
    QTest::newRow("chart_range_overload_state_label_a") << "Range Overload";
    QTest::newRow("chart_range_overload_state_label_b") << "Range Overload";
    QTest::newRow("numeric_tree_view_label") << "Measure Selection:";
    QTest::newRow("numeric_new") << QString();
    QTest::newRow("chart_auto_button_b") << QString();
}

void tst_qk6120_form::texts()
{
    QFETCH(QString, text);
    // The tag doubles as the object name. find<QObject> lets labels, buttons and edits all be
    // looked up by the same call.
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

// The window's title and every page's tab title; the tool pages are chosen by the tool buttons and
// have none.
void tst_qk6120_form::tab_titles()
{
    const Ui_lock_in_qk6120_window &ui = form->ui;
    QCOMPARE(form->window.windowTitle(), QString("Form"));
    // Returns the one tab's title only when the tab widget holds exactly that single page. An
    // extra page or a different page gives "?", so the comparison fails instead of reading some
    // other tab.
    const auto only_title = [](const QTabWidget *tab, QWidget *page) {
        return tab->count() == 1 && tab->widget(0) == page ? tab->tabText(0) : QString("?");
    };
    QCOMPARE(only_title(ui.lock_in_process_widget_tab, ui.lock_in_process_widget_tab_a), QString("DEMOD 1"));
    QCOMPARE(only_title(ui.lock_in_menu_tab_widget, ui.lock_in_menu_a), QString("Signal In 1"));
    QCOMPARE(only_title(ui.reference_menu_widget_tab, ui.reference_menu_a), QString("OSC 1"));
    QCOMPARE(only_title(ui.output_menu_tab_widget, ui.output_menu_a), QString("Sine Out 1"));
    // The display tab widget holds two pages, Wave then Numeric; current_indexes expects it to
    // start on index 1, the Numeric page.
    QCOMPARE(ui.display_option->count(), 2);
    QCOMPARE(ui.display_option->widget(0), ui.wave_a);
    QCOMPARE(ui.display_option->widget(1), ui.numeric);
    QCOMPARE(ui.display_option->tabText(0), QString("Wave"));
    QCOMPARE(ui.display_option->tabText(1), QString("Numeric"));
    // Listed in the same order as the tool buttons in the row that tool_bar() checks: lock-in,
    // reference, output, sample.
    const QList<QWidget *> pages = {ui.lock_in_content_widget_tab, ui.frequency_content_widget_tab,
                                    ui.output_content_widget_tab, ui.sample_content_widget_tab};
    QCOMPARE(ui.tool_bar_content_widget->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(ui.tool_bar_content_widget->widget(i), pages.at(i));
        // Every tool-bar page must have an empty tab title.
        QVERIFY(ui.tool_bar_content_widget->tabText(i).isEmpty());
    }
}

// The record path starts as one empty paragraph of 12 pixels in a "SimSun" 9 pt document.
void tst_qk6120_form::save_path_document()
{
    const QTextDocument *document = form->ui.save_path_text_tab->document();
    QVERIFY(document->toPlainText().isEmpty());
    QCOMPARE(document->blockCount(), 1);
    // The first block's character format carries the font that a typed path will start with.
    const QTextCharFormat paragraph = document->firstBlock().charFormat();
    QCOMPARE(paragraph.fontFamily(), QString("SimSun"));
    QCOMPARE(paragraph.fontPointSize(), 9.0);
    // The pixel size is a separate format property from the point size and is read on its own. 9
    // pt at 96 dpi comes to 9 * 96 / 72 = 12 pixels, so the two values agree at that resolution.
    QCOMPARE(paragraph.property(QTextFormat::FontPixelSize).toInt(), 12);
}

// Three checkable buttons beside the canvas, none checked; "All" shares CH-1's rectangle beneath
// it, so only CH-1 and CH-2 take clicks while the selector shows.
void tst_qk6120_form::channel_selector()
{
    const Ui_lock_in_qk6120_window &ui = form->ui;
    QWidget *selector = ui.mutiple_channel_option_widget;
    // The selector takes one cell of gridLayout_3: row 0, column 1.
    QCOMPARE(grid_cell(ui.gridLayout_3, selector), QRect(1, 0, 1, 1));
    QCOMPARE(selector->minimumSize(), QSize(50, 0));
    // With no layout, the three buttons keep the fixed geometries compared below, and the "All"
    // button can lie exactly on top of CH-1.
    QVERIFY(!selector->layout());
    // Sibling order sets stacking, with later children drawn above earlier ones. Since "All" comes
    // first, CH-1, which follows it, lies above it in their shared rectangle.
    QCOMPARE(child_widget_names(selector),
             (QStringList{"lock_in_channel_all_option_button", "lock_in_channel_1_option_button",
                          "lock_in_channel_2_option_button"}));
    QCOMPARE(ui.lock_in_channel_all_option_button->geometry(), ui.lock_in_channel_1_option_button->geometry());
    QCOMPARE(ui.lock_in_channel_1_option_button->geometry(), QRect(0, 10, 50, 25));
    QCOMPARE(ui.lock_in_channel_2_option_button->geometry(), QRect(0, 40, 50, 25));
    for (QPushButton *button : {ui.lock_in_channel_all_option_button, ui.lock_in_channel_1_option_button,
                                ui.lock_in_channel_2_option_button}) {
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        // No font of their own: the buttons take the font their parents give them.
        QVERIFY(!button->testAttribute(Qt::WA_SetFont));
    }
    // (25, 22) falls inside CH-1's rectangle, which spans y 10 to 34, and so inside the "All"
    // button's rectangle too. The topmost child found there must be CH-1.
    QCOMPARE(direct_child_at(selector, QPoint(25, 22)), ui.lock_in_channel_1_option_button);
}

// The tool bar: its white top line, the four page buttons with separators in one row, the pages
// below beside their 20-pixel gap.
void tst_qk6120_form::tool_bar()
{
    const Ui_lock_in_qk6120_window &ui = form->ui;
    QCOMPARE(ui.tool_bar_menu->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(ui.tool_bar_menu->layout(), ui.gridLayout_15);
    QCOMPARE(ui.gridLayout_15->spacing(), 0);
    QCOMPARE(ui.gridLayout_15->contentsMargins(), QMargins(2, 0, 0, 0));
    // The gap widget fills row 0 across all seven columns, above the button row.
    QCOMPARE(grid_cell(ui.gridLayout_15, ui.tab_gap_widget), QRect(0, 0, 7, 1));
    const QList<QWidget *> row = {ui.lock_in_tool_button,   ui.tool_bar_separator_1, ui.reference_tool_button,
                                  ui.tool_bar_separator_2,  ui.output_tool_button,   ui.tool_bar_separator_3,
                                  ui.sample_tool_button};
    // Row 1 alternates button and separator, one column each, from column 0 to column 6.
    for (int column = 0; column < row.size(); ++column)
        QCOMPARE(grid_cell(ui.gridLayout_15, row.at(column)), QRect(column, 1, 1, 1));
    // The page area spans the full seven columns in row 2, below the buttons.
    QCOMPARE(grid_cell(ui.gridLayout_15, ui.tool_bar_widget), QRect(0, 2, 7, 1));

    for (QFrame *separator : {ui.tool_bar_separator_1, ui.tool_bar_separator_2, ui.tool_bar_separator_3}) {
        QCOMPARE(separator->frameShape(), QFrame::VLine);
        QCOMPARE(separator->frameShadow(), QFrame::Sunken);
        QCOMPARE(separator->size(), QSize(2, 18));
    }
    for (QPushButton *button : {ui.lock_in_tool_button, ui.reference_tool_button, ui.output_tool_button,
                                ui.sample_tool_button}) {
        // Expanding across and Fixed in height: the four buttons share the row's width and stay 26
        // pixels high.
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(button->height(), 26);
        QVERIFY(!button->isCheckable());
        QCOMPARE(button->font().pointSize(), 10);
        QVERIFY(button->font().bold());
    }

    QCOMPARE(ui.tool_bar_widget->layout(), ui.gridLayout_16);
    QCOMPARE(ui.gridLayout_16->contentsMargins(), QMargins());
    // In the inner grid, the 20-pixel gap takes column 0 and the page tab widget column 1 of the
    // single row.
    QCOMPARE(grid_cell(ui.gridLayout_16, ui.tool_bar_gap_widget), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_16, ui.tool_bar_content_widget), QRect(1, 0, 1, 1));
    QCOMPARE(ui.tool_bar_gap_widget->width(), 20);
    const QTabWidget *pages = ui.tool_bar_content_widget;
    QCOMPARE(pages->minimumWidth(), 190);
    QVERIFY(pages->hasMouseTracking());
    QCOMPARE(pages->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(pages->iconSize(), QSize(16, 16));
    QVERIFY(!pages->isMovable());
    QVERIFY(!pages->tabBarAutoHide());
}

void tst_qk6120_form::tool_bar_icons_data()
{
    QTest::addColumn<QString>("normal");
    // An active column left empty means the button is expected to carry only the normal picture.
    QTest::addColumn<QString>("active"); // for the Active and Selected modes; empty: none
    QTest::addColumn<QSize>("icon_size");

    const QString icons = ":/Icon/Icon/";
    QTest::newRow("lock_in_tool_button") << icons + "Set_off.png" << icons + "Set_on.png" << QSize(13, 13);
    QTest::newRow("reference_tool_button") << icons + "Wave_off.png" << icons + "Wave_on.png" << QSize(13, 13);
    QTest::newRow("output_tool_button") << icons + "Measure_Off.png" << icons + "Measure_On.png" << QSize(13, 13);
    // The sample button uses the same pictures as the output button, but at 11 by 11 instead of 13
    // by 13.
    QTest::newRow("sample_tool_button") << icons + "Measure_Off.png" << icons + "Measure_On.png" << QSize(11, 11);
    const QString chart = ":/Chart/Icon/Chart_Icon/";
    // Both charts' zoom buttons are expected to carry the same pictures at 35 by 35.
    QTest::newRow("chart_vertical_button_a") << chart + "vertical_Zoom_On.png" << QString() << QSize(35, 35);
    QTest::newRow("chart_auto_button_a") << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
    QTest::newRow("chart_vertical_button_b") << chart + "vertical_Zoom_On.png" << QString() << QSize(35, 35);
    QTest::newRow("chart_auto_button_b") << chart + "ZOOM_Off.png" << QString() << QSize(35, 35);
}

// The page buttons show their off picture normally and their on picture when active or selected;
// the chart buttons one picture for the normal mode only.
void tst_qk6120_form::tool_bar_icons()
{
    QFETCH(QString, normal);
    QFETCH(QString, active);
    QFETCH(QSize, icon_size);

    // The row's tag is the button's object name.
    check_page_button_icon(form->find<QPushButton>(QTest::currentDataTag()), normal, active, icon_size);
}

// Pages 0 to 2 wrap one page in a tab widget whose tab has no size, so the page fills it; the
// sample page holds its controls itself.
void tst_qk6120_form::tool_pages()
{
    // A form of its own, because the current tool page is changed page by page below.
    bare_form built;
    const Ui_lock_in_qk6120_window &ui = built.ui;
    QVERIFY(built.show());
    struct wrapped
    {
        QWidget *outer;
        QGridLayout *grid;
        QTabWidget *inner;
        QWidget *page;
    };
    const QList<wrapped> pages = {
        {ui.lock_in_content_widget_tab, ui.gridLayout, ui.lock_in_menu_tab_widget, ui.lock_in_menu_a},
        {ui.frequency_content_widget_tab, ui.gridLayout_20, ui.reference_menu_widget_tab, ui.reference_menu_a},
        {ui.output_content_widget_tab, ui.gridLayout_22, ui.output_menu_tab_widget, ui.output_menu_a}};
    for (int i = 0; i < pages.size(); ++i) {
        const wrapped &p = pages.at(i);
        ui.tool_bar_content_widget->setCurrentIndex(i);
        // Processing the posted layout requests first lays out the page that just became current,
        // so its geometry can be compared at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(p.outer->hasMouseTracking());
        QCOMPARE(p.outer->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(p.outer->layout(), p.grid);
        QCOMPARE(p.grid->contentsMargins(), QMargins());
        QCOMPARE(grid_cell(p.grid, p.inner), QRect(0, 0, 1, 1));
        QVERIFY(p.inner->font().bold());
        // The inner tab's rectangle is empty, so its tab bar takes no room and the page below
        // starts at the top.
        QVERIFY(p.inner->tabBar()->tabRect(0).isEmpty());
        // The page fills its inner tab widget exactly, from (0, 0) to the tab widget's full size.
        QCOMPARE(p.page->geometry(), QRect(QPoint(0, 0), p.inner->size()));
        QVERIFY(!p.page->layout());
    }
    QVERIFY(!ui.sample_content_widget_tab->layout());
}

void tst_qk6120_form::page_rows_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    // Adds a row tagged with the control's object name, holding its expected parent name and its
    // rectangle in that parent's coordinates.
    const auto row = [](const char *name, const char *parent, const QRect &rect) {
        QTest::newRow(name) << QString(parent) << rect;
    };
    // page 0: controls end at the right edge (x 200), 25 high, at their row's top edge
    row("input_source_segarator_sign_tab_a", "lock_in_menu_a", QRect(0, 16, 9, 9));
    row("input_source_segarator_line_tab_a", "lock_in_menu_a", QRect(70, 15, 130, 12));
    row("input_source_combobox_tab_a", "lock_in_menu_a", QRect(90, 40, 110, 25));
    row("coupling_combox_tab_a", "lock_in_menu_a", QRect(160, 75, 40, 25));
    row("grounding_combox_tab_a", "lock_in_menu_a", QRect(130, 110, 70, 25));
    row("filter_segarator_line_tab_a", "lock_in_menu_a", QRect(20, 155, 180, 12));
    row("time_constant_value_tab_a", "lock_in_menu_a", QRect(124, 180, 56, 25));
    // For example, the value edit ends where the unit starts: 124 + 56 = 180 is the unit's x, and
    // 180 + 20 = 200 is the right edge.
    row("time_constant_unit_tab_a", "lock_in_menu_a", QRect(180, 180, 20, 25));
    row("filter_combox_tab_a", "lock_in_menu_a", QRect(125, 215, 75, 25));
    row("sync_combox_tab_a", "lock_in_menu_a", QRect(155, 250, 45, 25));
    row("range_segarator_line_tab_a", "lock_in_menu_a", QRect(60, 295, 140, 12));
    row("voltage_gain_combobox_tab_a", "lock_in_menu_a", QRect(130, 320, 70, 25));
    // The voltage and current range boxes share one rectangle; the covering test checks which one
    // lies above.
    row("current_gain_combobox_tab_a", "lock_in_menu_a", QRect(130, 320, 70, 25));
    // page 1
    row("demo_phase_value_edit_tab_a", "reference_menu_a", QRect(136, 40, 50, 25));
    row("demo_phase_unit_label_tab_a", "reference_menu_a", QRect(185, 40, 15, 25));
    row("reference_source_combobox_tab_a", "reference_menu_a", QRect(135, 75, 65, 25));
    row("internal_ref_source_widget_tab_a", "reference_menu_a", QRect(0, 110, 200, 25));
    row("internal_ref_unit_button_tab_a", "internal_ref_source_widget_tab_a", QRect(165, 0, 35, 25));
    // The internal and external reference panels share the rectangle (0, 110, 200, 25) in the same
    // parent.
    row("external_ref_source_widget_tab_a", "reference_menu_a", QRect(0, 110, 200, 25));
    row("slope_mode_combox_tab_a", "external_ref_source_widget_tab_a", QRect(89, 0, 111, 25));
    row("demo_channel_combox_tab_a", "reference_menu_a", QRect(130, 180, 70, 25));
    row("demo_mode_combox_tab_a", "reference_menu_a", QRect(120, 215, 80, 25));
    row("demo_harmonic_widget_tab_a", "reference_menu_a", QRect(0, 250, 200, 25));
    row("demo_harm_value_edit_tab_a", "demo_harmonic_widget_tab_a", QRect(150, 0, 50, 25));
    row("demo_frequency_widget_tab_a", "reference_menu_a", QRect(0, 285, 200, 25));
    // The equation panel starts at the same y of 285 as the frequency row but reaches down 131
    // pixels, so it shows below the row as well.
    row("equation_widget_tab", "reference_menu_a", QRect(0, 285, 200, 131));
    row("equation_a_value_tab", "equation_widget_tab", QRect(35, 30, 50, 25));
    row("label", "equation_widget_tab", QRect(88, 30, 30, 25));
    row("equation_osc_tab", "equation_widget_tab", QRect(120, 30, 80, 25));
    row("label_3", "equation_widget_tab", QRect(10, 65, 21, 25));
    row("equation_f2_value_tab", "equation_widget_tab", QRect(105, 100, 61, 25));
    row("equation_f2_unit_tab", "equation_widget_tab", QRect(165, 100, 35, 25));
    // page 2
    row("ttl_output_mode_combox_tab_a", "output_menu_a", QRect(150, 40, 50, 25));
    row("sineout_output_mode_combox_tab_a", "output_menu_a", QRect(150, 75, 50, 25));
    row("sineout_widget_tab_a", "output_menu_a", QRect(0, 110, 200, 61));
    row("offset_sineout_unit_tab_a", "sineout_widget_tab_a", QRect(150, 35, 50, 25));
    row("ch_out_widget_tab_a", "output_menu_a", QRect(0, 185, 200, 191));
    row("ch_out_segarator_line_tab_a", "ch_out_widget_tab_a", QRect(50, 5, 150, 12));
    row("ch_out_source_combobox_tab_a", "ch_out_widget_tab_a", QRect(109, 65, 91, 25));
    row("offset_expand_widget_tab_a", "ch_out_widget_tab_a", QRect(0, 100, 200, 91));
    // The auxiliary output panel and the offset-and-expand panel share a top-left corner; the
    // first is 55 high, the second 91.
    row("auxout_widget_tab_a", "ch_out_widget_tab_a", QRect(0, 100, 200, 55));
    row("expand_value_edit_tab_a", "offset_expand_widget_tab_a", QRect(135, 30, 65, 25));
    row("ch_out_sensitivity_combox_tab_a", "offset_expand_widget_tab_a", QRect(130, 60, 70, 25));
    row("auxout_value_tab_a", "auxout_widget_tab_a", QRect(119, 0, 56, 25));
    // page 3
    row("sampe_segarator_line_tab", "sample_content_widget_tab", QRect(65, 15, 135, 12));
    row("sample_rate_value_tab", "sample_content_widget_tab", QRect(120, 40, 80, 25));
    row("save_path_text_tab", "sample_content_widget_tab", QRect(0, 100, 201, 101));
    row("save_file_button_tab", "sample_content_widget_tab", QRect(0, 205, 200, 25));
}

// The rows of the tool pages: each control at its row's top edge, ending at the right edge.
void tst_qk6120_form::page_rows()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    // The row's tag is the object name. QVERIFY stops the row before widget is dereferenced, if no
    // such widget exists.
    const QWidget *widget = form->find(QTest::currentDataTag());
    QVERIFY(widget);
    // The parent is compared first, because the geometry is only meaningful in that parent's
    // coordinates.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
}

void tst_qk6120_form::covering_data()
{
    // The page index selects the tool page to show. The point lies in the holder's coordinates,
    // inside both overlapping panels.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("on_top");

    // (150, 330) lies in both range boxes, whose shared rectangle spans x 130 to 199 and y 320 to
    // 344.
    QTest::newRow("voltage range over current range") << 0 << "lock_in_menu_a" << QPoint(150, 330)
                                                      << "voltage_gain_combobox_tab_a";
    QTest::newRow("section title over its line") << 0 << "lock_in_menu_a" << QPoint(75, 21)
                                                 << "input_source_segarator_label_tab_a";
    QTest::newRow("internal over external reference") << 1 << "reference_menu_a" << QPoint(100, 120)
                                                      << "internal_ref_source_widget_tab_a";
    // At y 295, the point is inside both the frequency row (285 to 309) and the equation panel
    // (285 to 415).
    QTest::newRow("arbitrary frequency over the equation") << 1 << "reference_menu_a" << QPoint(100, 295)
                                                           << "demo_frequency_widget_tab_a";
    // At y 330, the point lies below the frequency row's bottom (y 309) but still inside the
    // equation panel, so the equation is found there.
    QTest::newRow("equation below the frequency row") << 1 << "reference_menu_a" << QPoint(100, 330)
                                                      << "equation_widget_tab";
    // (100, 110) is the top row of both panels, each starting at y 100 in ch_out_widget_tab_a.
    QTest::newRow("offset and expand over the auxiliary output") << 2 << "ch_out_widget_tab_a" << QPoint(100, 110)
                                                                 << "offset_expand_widget_tab_a";
}

// Panels that share a rectangle: the one listed as lying above covers the other until the window
// hides it.
void tst_qk6120_form::covering()
{
    QFETCH(int, page);
    QFETCH(QString, holder);
    QFETCH(QPoint, point);
    QFETCH(QString, on_top);

    // A fresh form per row, so choosing the row's page does not change the shared form.
    bare_form built;
    built.ui.tool_bar_content_widget->setCurrentIndex(page);
    check_child_on_top(built.find(holder), QSize(), point, on_top);
}

void tst_qk6120_form::display_area_data()
{
    // The rows supply the "cls" and "container" columns that display_area() fetches, and are
    // tagged by object name.
    add_form_object_rows(display_area_objects);
}

// The Wave and Numeric pages hold what the multi-demodulator windows' code reaches by name.
void tst_qk6120_form::display_area()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    check_form_object(form->window, QTest::currentDataTag(), cls, container);
}

void tst_qk6120_form::frame_data()
{
    // The rows supply the "window" size column that frame() fetches.
    add_window_size_rows();
}

// At any window size: the tool bar 240 wide down the right edge; left of it the diagram, the
// 4-pixel drag bar and the display area; the chart overlays and the numeric tree keep their sizes.
void tst_qk6120_form::frame()
{
    QFETCH(QSize, window);

    bare_form built;
    const Ui_lock_in_qk6120_window &ui = built.ui;
    // Each size gets its own form, shown at that size.
    QVERIFY(built.show_at(window));
    // The Wave page is made current so that the charts are laid out before their widths are
    // compared.
    ui.display_option->setCurrentIndex(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // QTRY_COMPARE retries until the layout settles, 5 seconds at most by default. For a 1280-wide
    // window, chart_a must be 1040 wide once the 240-pixel tool bar is taken off.
    QTRY_COMPARE(ui.chart_a->width(), window.width() - 240);
    check_column_frame(built.window, ui.lock_in_process_widget_tab, ui.separate, 4, ui.display_option,
                       ui.tool_bar_menu, 240);
    // The 2-pixel dividing strip sits just below chart_a and spans the whole Wave page.
    QCOMPARE(ui.chart_separate->geometry(), QRect(0, ui.chart_a->height(), ui.wave_a->width(), 2));
    // Both pointers are cast to QWidget * so that the braced list has a single element type.
    for (QWidget *chart : {static_cast<QWidget *>(ui.chart_a), static_cast<QWidget *>(ui.chart_b)}) {
        // The side letter builds the names of each chart's own tips and zoom widgets.
        const QString side = chart == ui.chart_a ? "a" : "b";
        const QWidget *tips = built.find("chart_tips_widget_" + side);
        const QWidget *zoom = built.find("chart_zoom_widget_" + side);
        QCOMPARE(tips->size(), QSize(105, 35));
        // The zoom box stays 250 wide against the chart's right edge; in a 1040-wide chart it
        // starts at x 790.
        QCOMPARE(zoom->geometry(), QRect(chart->width() - 250, 9, 250, 35));
        QCOMPARE(tips->y(), 9);
        // the two spacers take the free width on either side of the tips box
        QVERIFY(tips->x() > 0);
        // right() + 1 is the first column past the tips box, so the zoom box must begin at least
        // one pixel beyond it.
        QVERIFY(zoom->x() > tips->geometry().right() + 1);
    }

    ui.display_option->setCurrentIndex(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Once the Numeric page is laid out, the monitor fills the scroll area's viewport width.
    QTRY_COMPARE(ui.numeric_monitor->width(), ui.numeric_unit_option_scroll_area->viewport()->width());
    QCOMPARE(ui.numeric_display_unit_widget->width(), 250);
    QCOMPARE(ui.numeric_unit_tree_view->width(), 250);
    // The unit panel's last column is the monitor's last column, so the panel sits flush against
    // the right edge.
    QCOMPARE(ui.numeric_display_unit_widget->geometry().right(), ui.numeric_monitor->width() - 1);
    QCOMPARE(ui.numeric_new->size(), QSize(250, 10));
    QCOMPARE(ui.numeric_gap_widget->size(), QSize(250, 10));
}

// The probe declares the window's 88 by-name slots; each finds its widget and signal, so the
// connection step says nothing, and none runs while the form is built although the texts and the
// initial indexes are set.
void tst_qk6120_form::by_name_slots()
{
    probe_form built;
    // Any warning from the by-name connection step is printed with the failure.
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    // Setting the texts and initial indexes while the form is built must not call any recorded
    // slot.
    QVERIFY(built.window.calls.isEmpty());
    int by_name = 0;
    const QMetaObject *meta = built.window.metaObject();
    // Starting at methodOffset counts only methods the probe class declares itself, not those
    // inherited from its bases.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Slot && meta->method(i).name().startsWith("on_"))
            ++by_name;
    }
    QCOMPARE(by_name, 88);
}

void tst_qk6120_form::signals_reach_slots_data()
{
    QTest::addColumn<QString>("widget");

    // "on_<widget>_<signal>": no signal name holds an underscore.
    const QMetaObject &meta = qk6120_form_probe::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        // name() gives the method name without its parameter list.
        const QString slot = QString::fromLatin1(meta.method(i).name());
        if (slot.startsWith(QLatin1String("on_")))
            QTest::newRow(qPrintable(slot)) << slot.mid(3, slot.lastIndexOf('_') - 3);
    }
}

// The operator's action on each widget runs its slot once and no other.
void tst_qk6120_form::signals_reach_slots()
{
    QFETCH(QString, widget);

    // The probe form is shared across rows, so its record is cleared to count only this row's
    // call.
    probe->window.calls.clear();
    QObject *object = probe->find<QObject>(widget);
    QVERIFY(object);
    send_by_name_signal(object);
    // The record must hold exactly one entry, the full slot name used as the row's tag: the slot
    // ran once, and no other slot ran.
    QCOMPARE(probe->window.calls, QStringList{QString::fromLatin1(QTest::currentDataTag())});
}

// The whole form as built, and the four tool pages side by side, for comparing by eye.
void tst_qk6120_form::screenshot()
{
    bare_form built;
    QVERIFY(built.show());
    save_screenshot(built.window, "qk6120_form.png");

    // The four tool pages are drawn side by side into one strip, each at the tab widget's width.
    QTabWidget *pages = built.ui.tool_bar_content_widget;
    QImage image(pages->width() * pages->count(), pages->height(), QImage::Format_ARGB32);
    // The ARGB image is filled white first, so any area a grab leaves uncovered does not come out
    // transparent.
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < pages->count(); ++i) {
        // Each page is made current before the grab, because the grab captures whichever page is
        // showing.
        pages->setCurrentIndex(i);
        painter.drawPixmap(i * pages->width(), 0, pages->grab());
    }
    painter.end();
    // With KELVARA_TEST_OUTPUT_DIR unset, the image goes to the working directory.
    const QString directory = qEnvironmentVariable("KELVARA_TEST_OUTPUT_DIR", QDir::currentPath());
    const QString path = QDir(directory).filePath("qk6120_form_pages.png");
    // A failed save fails the test and prints the path it tried.
    QVERIFY2(image.save(path), qPrintable(path));
    qInfo("tool pages screenshot: %s", qPrintable(path));
}

// With the console's fonts, every text of the bare form fits (every page and every alternative
// panel, as built), but for the texts the form's sizes cannot hold. The "Numeric" page is laid
// out only once it has been shown, so it is shown once first.
void tst_qk6120_form::texts_fit()
{
    // Kept alive for the whole test as a local, so the console's fonts stay in use while the texts
    // are measured.
    const console_look look;
    bare_form bare;
    QVERIFY(bare.show());
    bare.ui.display_option->setCurrentIndex(1);
    // Waits until the Numeric page has been laid out, which the label's width of more than 200
    // pixels shows.
    QTRY_VERIFY(bare.ui.numeric_tree_view_label->width() > 200);
    // Back to the Wave page, the window's own first look, before the texts are checked.
    bare.ui.display_option->setCurrentIndex(0);
    check_design_font_in_use(*bare.ui.lock_in_process_widget_tab);
    check_texts_fit(bare.window);
}

// QTEST_MAIN supplies main() and the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_qk6120_form)
#include "tst_qk6120_form.moc"
