// The QK6120 window's form, upper part: the frame, the block-diagram tab and its canvas with the
// input and reference groups and the two pop-out panels; and the form's named style sheets.
//
// Screenshots of the bare canvas go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "qk6120_form_support.h"

#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

using bare_form = built_qk6120_form<QWidget>;
using probe_form = built_qk6120_form<qk6120_form_probe>;

// Resource prefix shared by most block pictures in the icon rows and the picture checks.
const QString lock_in_icons = ":/LockIn/Icon/LockIn/";

// The canvas's children from bottom to top: the order of raising is part of the look.
const QStringList canvas_stacking = {
    "current_gain_combobox_a", "voltage_gain_combobox_a", "input_source_current_widget_a", "input_widget_a",
    "input_source_voltage_widget_a", "adc_a", "not_self_point_label_a", "phase_label_a", "filter_combobox_a",
    "gain_line_2_a", "phase_button_a", "lock_in_phase_harm_line_a", "lock_in_harm_reference_line_a", "arc_line_5_a",
    "lock_in_y_filter_line_a", "gain_line_5_a", "local_oscillartor_line_3_a", "sineout_switch_button_a",
    "gain_label_7_a", "gain_label_12_a", "gain_label_13_a", "gain_label_14_a", "lock_in_x_filter_line_a",
    "gain_label_15_a", "gain_label_16_a", "sync_button_a", "harm_button_a", "sineout_switch_line_a", "sync_combobox_a",
    "amplitude_line_12_a", "gain_label_17_a", "channel_button_road_3_a", "output_wave_label_a", "channel_button_a",
    "channel_button_road_a_a", "ttl_label_a", "lock_in_ttl_reference_line_a", "lock_in_ttl_reference_line_3_a",
    "lock_in_ttl_reference_mask_a", "gain_ovld_state_label_a", "lock_in_range_adc_line_a", "gain_label_2_a",
    "lock_in_coupling_range_line_a_3", "gain_label_a", "coupling_combobox_a", "lock_in_coupling_range_line_a_4",
    "lock_in_adc_pll_line_a", "lock_in_adc_pll_round_a", "local_oscillartor_line_a", "channel_button_road_2_a",
    "gain_button_a", "time_constant_button_a", "lock_in_label_a", "time_constant_value_a", "time_constant_unit_a",
    "harm_label_a", "fix_sineout_unit_a", "sineout_button_a", "sineout_label_a", "fix_sineout_value_a",
    "not_self_line_a", "frequency_widget_a", "not_self_mask_label_a", "pll_button_a", "input_overload_state_label_a",
    "pll_state_label_a", "frequency_state_label_a", "sine_out_point", "coupling_button_a", "input_source_combobox_a",
    "demo_phase_label_a", "demo_phase_value_edit_a", "ttl_switch_button_a", "lock_in_ttl_swtich_line_1_a",
    "sineout_switch_line_a_2", "sine_out_offset_a", "offset_sineout_value_a", "offset_sineout_unit_a", "ttl_button_a",
    "filter_button_a", "output_wave_button_a", "ch_out_sub_widget_a", "demodulator_sub_widget_a"};

// How fonts() checks a widget. no_font means the widget sets no font of its own; the other kinds
// differ in which font attributes they set and in size.
enum font_kind { no_font, field, caption, block, operator_sign, tab };

// Every widget under `root` that the form names.
QList<QWidget *> named_widgets(const QWidget *root)
{
    // Only widgets that is_form_object accepts are kept; findChildren searches all descendants,
    // not only direct children.
    QList<QWidget *> named;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (is_form_object(w))
            named << w;
    }
    return named;
}

} // namespace

// Registers font_kind with Qt's meta-type system, which addColumn and QFETCH need for a custom
// column type.
Q_DECLARE_METATYPE(font_kind)

class tst_qk6120_diagram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void widgets_data();
    void widgets();
    void frame();
    void form_name_data();
    void form_name();
    void canvas_in_its_grid_data();
    void canvas_in_its_grid();

    void stacking();
    void covering_data();
    void covering();
    void colours_data();
    void colours();
    void lines();
    void block_icons_data();
    void block_icons();
    void fonts_data();
    void fonts();
    void value_fields();
    void state_after_set_up();

    void style_sheets_data();
    void style_sheets();
    void every_sheet_named();
    void pictures();

    void building_runs_no_slot();
    void screenshot();

private:
    std::unique_ptr<bare_form> form; // built and shown once; only read by the tests that use it
};

// Runs once. The shared form is built and shown here, and only read afterwards, so its state after
// set-up stays as built.
void tst_qk6120_diagram::initTestCase()
{
    init_foundation_resources();
    form = std::make_unique<bare_form>();
    // show() reports whether the form could be shown; without a shown form the visibility and
    // colour checks would be meaningless.
    QVERIFY(form->show());
}

void tst_qk6120_diagram::widgets_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // null: placed by a layout
    QTest::addColumn<int>("items");      // -1: not a list
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("cursor"); // -1: not checked

    // Object name of the canvas that holds the diagram, used as the parent of most rows.
    const QString top = "lock_in_process_widget_top_a";
    const int hand = Qt::PointingHandCursor;
    const int arrow = Qt::ArrowCursor;
    // Adds a row named after the widget. items -1 marks it as not a list, and the maximum 0 is
    // then ignored.
    const auto widget = [](const char *name, const char *cls, const QString &parent, const QRect &rect,
                           bool enabled = true, int cursor = -1) {
        QTest::newRow(name) << QString(cls) << parent << rect << -1 << 0 << enabled << cursor;
    };
    // Block buttons are QToolButtons that show the pointing hand unless a row says otherwise.
    // Cursor comes before enabled here, the reverse of widget().
    const auto block = [&](const char *name, const QString &parent, const QRect &rect, int cursor = Qt::PointingHandCursor,
                           bool enabled = true) { widget(name, "QToolButton", parent, rect, enabled, cursor); };
    // Lists are always enabled, and their cursor is not checked.
    const auto combo = [](const char *name, const QString &parent, const QRect &rect, int items, int maximum) {
        QTest::newRow(name) << QString("QComboBox") << parent << rect << items << maximum << true << -1;
    };

    // frame
    widget("lock_in_process_widget_tab", "QTabWidget", "lock_in_qk6120_window", QRect());
    // qt_tabwidget_stackedwidget is the object name of the stack inside a QTabWidget, so the
    // page's parent is that stack, not the tab widget.
    widget("lock_in_process_widget_tab_a", "QWidget", "qt_tabwidget_stackedwidget", QRect());
    widget(qPrintable(top), "QWidget", "lock_in_process_widget_tab_a", QRect());
    // signal row
    block("coupling_button_a", top, QRect(260, 33, 61, 61));
    block("gain_button_a", top, QRect(345, 35, 61, 61));
    widget("adc_a", "QLabel", top, QRect(424, 36, 61, 61));
    widget("lock_in_label_a", "QLabel", top, QRect(587, 35, 61, 61));
    block("time_constant_button_a", top, QRect(669, 35, 61, 61));
    block("sync_button_a", top, QRect(752, 35, 61, 61));
    block("filter_button_a", top, QRect(832, 35, 61, 61));
    // The wave button is the only disabled block, with the pointing hand kept.
    block("output_wave_button_a", top, QRect(914, 50, 30, 30), hand, false);
    block("channel_button_a", top, QRect(960, 35, 61, 61));
    combo("coupling_combobox_a", top, QRect(270, 100, 40, 20), 2, no_maximum);
    combo("voltage_gain_combobox_a", top, QRect(345, 100, 60, 20), 7, no_maximum);
    combo("current_gain_combobox_a", top, QRect(345, 100, 60, 20), 7, no_maximum);
    combo("sync_combobox_a", top, QRect(760, 100, 47, 20), 2, no_maximum);
    combo("filter_combobox_a", top, QRect(825, 100, 75, 20), 8, no_maximum);
    combo("input_source_combobox_a", top, QRect(178, 163, 70, 20), 2, 2);
    widget("time_constant_value_a", "QLineEdit", top, QRect(660, 100, 56, 20));
    widget("time_constant_unit_a", "QPushButton", top, QRect(715, 100, 20, 20));
    // reference column and outputs
    block("phase_button_a", top, QRect(587, 130, 60, 60));
    widget("demo_phase_value_edit_a", "QLineEdit", top, QRect(650, 155, 50, 20));
    // The phase unit is a QPushButton disabled by the form, since it only shows the sign.
    widget("demo_phase_label_a", "QPushButton", top, QRect(699, 155, 20, 20), false);
    block("harm_button_a", top, QRect(587, 210, 61, 61));
    // The PLL block shows the arrow, not the pointing hand; the TTL block below does the same.
    block("pll_button_a", top, QRect(520, 267, 61, 61), arrow);
    block("sineout_switch_button_a", top, QRect(750, 268, 40, 40));
    block("sineout_button_a", top, QRect(960, 267, 61, 61));
    block("sine_out_offset_a", top, QRect(833, 282, 30, 30));
    block("ttl_switch_button_a", top, QRect(890, 155, 40, 40));
    block("ttl_button_a", top, QRect(960, 155, 61, 61), arrow);
    widget("fix_sineout_value_a", "QLineEdit", top, QRect(940, 330, 50, 20));
    widget("fix_sineout_unit_a", "QPushButton", top, QRect(990, 330, 50, 20));
    widget("offset_sineout_value_a", "QLineEdit", top, QRect(798, 315, 50, 20));
    widget("offset_sineout_unit_a", "QPushButton", top, QRect(848, 315, 50, 20));
    widget("not_self_line_a", "QFrame", top, QRect(361, 295, 160, 5));
    // input group and its two drawings
    widget("input_widget_a", "QWidget", top, QRect(0, 5, 251, 181));
    widget("intput_plus_a", "QToolButton", "input_widget_a", QRect(10, 26, 44, 28));
    widget("intput_minus_a", "QToolButton", "input_widget_a", QRect(10, 66, 44, 28));
    widget("input_source_current_widget_a", "QWidget", top, QRect(0, 2, 261, 121));
    // A null rectangle: these two sit in a layout, so their geometry is not checked.
    widget("input_source_current_label_a", "QLabel", "input_source_current_widget_a", QRect());
    widget("input_source_frame_a", "QFrame", "input_source_current_widget_a", QRect());
    widget("input_source_voltage_widget_a", "QWidget", top, QRect(0, 40, 261, 141));
    widget("input_source_line_a", "QLabel", "input_source_voltage_widget_a", QRect(50, 2, 210, 5));
    widget("input_source_line_a_8", "QLabel", "input_source_voltage_widget_a", QRect(53, 43, 70, 5));
    block("input_source_different_button_a", "input_source_voltage_widget_a", QRect(120, 16, 40, 40));
    widget("input_source_different_line_a", "QLabel", "input_source_voltage_widget_a", QRect(160, 42, 100, 5));
    block("grounding_button_a", "input_source_voltage_widget_a", QRect(18, 70, 40, 40));
    widget("input_source_ground_label_a", "QLabel", "input_source_voltage_widget_a", QRect(18, 125, 30, 30));
    // reference group
    widget("frequency_widget_a", "QWidget", top, QRect(0, 206, 361, 155));
    // The reference source list holds 2 items but accepts up to 4.
    combo("reference_source_combox_a", "frequency_widget_a", QRect(2, 2, 65, 25), 2, 4);
    widget("internal_external_widget_a", "QWidget", "frequency_widget_a", QRect(0, 44, 361, 100));
    combo("slope_mode_combobox_a", "internal_external_widget_a", QRect(193, 80, 111, 20), 3, 3);
    block("slope_mode_button_a", "internal_external_widget_a", QRect(218, 17, 61, 61));
    block("frequency_button_a", "internal_external_widget_a", QRect(10, 17, 61, 61));
    widget("internal_frequency_value_edit_a", "QLineEdit", "internal_external_widget_a", QRect(0, 80, 51, 20));
    widget("internal_frequency_unit_button_a", "QPushButton", "internal_external_widget_a", QRect(50, 80, 45, 20));
    widget("oscillator_label_a", "QLabel", "internal_external_widget_a", QRect(0, 1, 105, 14));
    widget("reference_in_label_a", "QLabel", "internal_external_widget_a", QRect(10, 1, 61, 14));
    widget("oscillartor_line_a", "QFrame", "internal_external_widget_a", QRect(68, 45, 300, 5));
    // channel-output panel, as built (the window sizes it)
    widget("ch_out_sub_widget_a", "QWidget", top, QRect(965, 95, 61, 21));
    combo("ch_out_channel_combox_sub_widget_a", "ch_out_sub_widget_a", QRect(145, 5, 50, 25), 2, no_maximum);
    combo("ch_out_source_combox_sub_widget_a", "ch_out_sub_widget_a", QRect(105, 35, 91, 25), 37, 38);
    widget("auxout_sub_widget_a", "QWidget", "ch_out_sub_widget_a", QRect(5, 65, 190, 55));
    widget("auxout_value_sub_widget_a", "QLineEdit", "auxout_sub_widget_a", QRect(110, 0, 56, 25));
    widget("auxout_unit_sub_widget_a", "QPushButton", "auxout_sub_widget_a", QRect(165, 0, 25, 25));
    widget("offset_expand_sub_widget_a", "QWidget", "ch_out_sub_widget_a", QRect(5, 65, 190, 91));
    widget("offset_value_sub_widget_a", "QLineEdit", "offset_expand_sub_widget_a", QRect(125, 0, 45, 25));
    widget("expand_value_sub_widget_a", "QLineEdit", "offset_expand_sub_widget_a", QRect(129, 30, 61, 25));
    // 30 sensitivity items, which matches the 0 to 29 range of the SENS numbers.
    combo("ch_out_sensitivity_combox_sub_widget_a", "offset_expand_sub_widget_a", QRect(120, 60, 70, 25), 30, 31);
    // demodulator panel, as built
    widget("demodulator_sub_widget_a", "QWidget", top, QRect(650, 241, 61, 20));
    combo("demo_channel_combox_sub_widget_a", "demodulator_sub_widget_a", QRect(150, 5, 70, 25), 8, 8);
    combo("demo_mode_combox_sub_widget_a", "demodulator_sub_widget_a", QRect(135, 35, 85, 25), 4, 4);
    widget("demo_harmonic_sub_widget_a", "QWidget", "demodulator_sub_widget_a", QRect(5, 65, 215, 25));
    widget("demo_harm_value_edit_sub_widget_a", "QLineEdit", "demo_harmonic_sub_widget_a", QRect(165, 0, 50, 25));
    widget("demo_frequency_sub_widget_a", "QWidget", "demodulator_sub_widget_a", QRect(5, 95, 215, 25));
    widget("demo_frequency_value_sub_widget_a", "QLineEdit", "demo_frequency_sub_widget_a", QRect(131, 0, 50, 25));
    widget("demo_frequency_unit_sub_widget_a", "QPushButton", "demo_frequency_sub_widget_a", QRect(180, 0, 35, 25));
    // The equation group starts at the same point as the frequency row; covering() checks which
    // one lies on top.
    widget("equation_widget", "QWidget", "demodulator_sub_widget_a", QRect(5, 95, 215, 131));
    widget("equation_a_value", "QLineEdit", "equation_widget", QRect(50, 30, 50, 25));
    widget("equation_b_value", "QLineEdit", "equation_widget", QRect(50, 65, 50, 25));
    widget("equation_f2_value", "QLineEdit", "equation_widget", QRect(120, 100, 61, 25));
    widget("equation_f2_unit", "QPushButton", "equation_widget", QRect(180, 100, 35, 25));
    combo("equation_osc", "equation_widget", QRect(135, 30, 80, 25), 2, 4);
    combo("equation_freq", "equation_widget", QRect(135, 65, 80, 25), 3, 4);
}

// The widgets the window's logic reaches by name: where the form puts them, what the lists hold
// and accept, which are enabled, which show the pointing hand.
void tst_qk6120_diagram::widgets()
{
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(int, items);
    QFETCH(int, maximum);
    QFETCH(bool, enabled);
    QFETCH(int, cursor);

    // The tag is the object name, and the search covers the whole window. Exactly one match means
    // the name is unique across the form.
    const QList<QWidget *> found = form->window.findChildren<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(found.size(), 1);
    const QWidget *widget = found.first();
    // Compares the exact class name, so a subclass of the expected class fails.
    QCOMPARE(QString(widget->metaObject()->className()), cls);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Rows with a null rectangle are laid out by a layout and skip the geometry check.
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
    if (items >= 0) {
        // Only list rows carry items of 0 or more, so only they reach this cast.
        const auto *box = static_cast<const QComboBox *>(widget);
        QCOMPARE(box->count(), items);
        QCOMPARE(box->maxCount(), maximum);
        // Each list starts on its first item after set-up.
        QCOMPARE(box->currentIndex(), 0);
    }
    QCOMPARE(widget->isEnabled(), enabled);
    if (cursor >= 0) {
        // WA_SetCursor is set only when the cursor was given explicitly, so an inherited cursor
        // does not pass.
        QVERIFY(widget->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(int(widget->cursor().shape()), cursor);
    }
}

// The window is built at 1350 x 730; the block-diagram tab fills the top left of its grid and
// centres the fixed-height canvas between two expanding spacers.
void tst_qk6120_diagram::frame()
{
    // A fresh form that is never shown, so the checked sizes are the built ones before any layout
    // pass.
    bare_form built;
    const Ui_lock_in_qk6120_window &ui = built.ui;
    QCOMPARE(built.window.size(), QSize(1350, 730));
    QCOMPARE(built.window.layout(), ui.gridLayout_2);
    QCOMPARE(ui.gridLayout_2->spacing(), 0);
    QCOMPARE(ui.gridLayout_2->contentsMargins(), QMargins());
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 0)->widget(), ui.lock_in_process_widget_tab);

    const QTabWidget *tab = ui.lock_in_process_widget_tab;
    QCOMPARE(tab->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(tab->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // The tab widget expands but never goes below 1100 x 396.
    QCOMPARE(tab->minimumSize(), QSize(1100, 396));
    QCOMPARE(tab->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(tab->hasMouseTracking());
    QCOMPARE(tab->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(tab->count(), 1);
    QCOMPARE(tab->widget(0), ui.lock_in_process_widget_tab_a);
    QCOMPARE(tab->currentIndex(), 0);

    QCOMPARE(ui.lock_in_process_widget_tab_a->layout(), ui.gridLayout_3);
    QCOMPARE(ui.gridLayout_3->horizontalSpacing(), 6);
    QCOMPARE(ui.gridLayout_3->verticalSpacing(), 0);
    QCOMPARE(ui.gridLayout_3->contentsMargins(), QMargins());
    // Columns 0, 2 and 3 are checked: the canvas sits between the two spacers.
    QCOMPARE(ui.gridLayout_3->itemAtPosition(0, 0)->spacerItem(), ui.horizontalSpacer);
    QCOMPARE(ui.gridLayout_3->itemAtPosition(0, 2)->widget(), ui.lock_in_process_widget_top_a);
    QCOMPARE(ui.gridLayout_3->itemAtPosition(0, 3)->spacerItem(), ui.horizontalSpacer_2);
    // The two spacer hints differ by one pixel, 67 against 66.
    QCOMPARE(ui.horizontalSpacer->sizeHint(), QSize(67, 20));
    QCOMPARE(ui.horizontalSpacer_2->sizeHint(), QSize(66, 20));
    for (const QSpacerItem *spacer : {ui.horizontalSpacer, ui.horizontalSpacer_2}) {
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }

    // No layout on the canvas: every child sits where the form puts it.
    const QWidget *canvas = ui.lock_in_process_widget_top_a;
    // With no layout, the geometries in widgets() are the final positions.
    QVERIFY(!canvas->layout());
    QCOMPARE(canvas->minimumSize(), QSize(1040, 370));
    QCOMPARE(canvas->maximumSize(), QSize(QWIDGETSIZE_MAX, 370));
    QCOMPARE(canvas->focusPolicy(), Qt::ClickFocus);
    // 83 children, the same number of names that canvas_stacking lists in full.
    QCOMPARE(child_widget_names(canvas).size(), 83);
}

void tst_qk6120_diagram::form_name_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unnamed") << QString() << "lock_in_qk6120_window";
    QTest::newRow("named") << "qk6131_panel" << "qk6131_panel";
}

// The form names its widget only when the widget has no name yet.
void tst_qk6120_diagram::form_name()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);

    // A plain QWidget given the name of the row before the form is set up on it.
    QWidget window;
    window.setObjectName(given);
    Ui_lock_in_qk6120_window ui;
    // set_up_ui applies the form to this widget; a name already set must survive it.
    set_up_ui(ui, &window);
    QCOMPARE(window.objectName(), expected);
}

void tst_qk6120_diagram::canvas_in_its_grid_data()
{
    // Rows of window sizes, shared with the other form tests.
    add_window_size_rows();
}

// Whatever the window's size the canvas is 370 high and at least 1040 wide, the spacers share the
// spare width equally, and the tab widget shows its page without a tab bar.
void tst_qk6120_diagram::canvas_in_its_grid()
{
    QFETCH(QSize, window);

    bare_form built;
    QVERIFY(built.show_at(window));
    const Ui_lock_in_qk6120_window &ui = built.ui;
    // Posted layout requests are processed now, so the geometries read below come from a finished
    // layout pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const QWidget *canvas = ui.lock_in_process_widget_top_a;
    QCOMPARE(canvas->height(), 370);
    QVERIFY(canvas->width() >= 1040);
    const int left = ui.horizontalSpacer->geometry().width();
    const int right = ui.horizontalSpacer_2->geometry().width();
    // The spare width is split with at most one pixel of difference, as an odd remainder forces.
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QString("%1 / %2").arg(left).arg(right)));

    const QTabWidget *tab = ui.lock_in_process_widget_tab;
    // An empty rectangle for the only tab means no tab is drawn.
    QVERIFY(tab->tabBar()->tabRect(0).isEmpty());
    // The page covers the whole tab widget, so no room is kept for a tab bar.
    QCOMPARE(ui.lock_in_process_widget_tab_a->geometry(), QRect(QPoint(0, 0), tab->size()));
}

// Each group and panel raises its own children in an order that is part of the look.
void tst_qk6120_diagram::stacking()
{
    const Ui_lock_in_qk6120_window &ui = form->ui;
    // child_widget_names gives the order from bottom to top, so any change in raising order fails
    // here.
    QCOMPARE(child_widget_names(ui.lock_in_process_widget_top_a), canvas_stacking);
    // The "intput" names are compared as the form spells them.
    QCOMPARE(child_widget_names(ui.input_widget_a), (QStringList{"intput_plus_a", "intput_minus_a"}));
    QCOMPARE(child_widget_names(ui.input_source_current_widget_a),
             (QStringList{"input_source_current_label_a", "input_source_point_2_label_a", "input_source_line_a_6",
                          "input_source_frame_a", "input_source_line_a_3", "input_source_line_a_4",
                          "input_source_line_a_2", "input_source_line_a_5", "input_source_point_1_label_a",
                          "input_source_current_line_a", "input_source_current_line_a_2",
                          "input_source_current_line_a_3", "input_source_line_a_10"}));
    QCOMPARE(child_widget_names(ui.input_source_voltage_widget_a),
             (QStringList{"input_source_line_a", "input_source_line_a_7", "input_source_ground_label_a",
                          "input_source_different_line_a", "input_source_different_button_a",
                          "input_source_grounding_line_a", "grounding_button_a", "input_source_line_a_8"}));
    QCOMPARE(child_widget_names(ui.frequency_widget_a),
             (QStringList{"reference_source_combox_a", "internal_external_widget_a"}));
    QCOMPARE(child_widget_names(ui.internal_external_widget_a),
             (QStringList{"slope_mode_combobox_a", "slope_mode_label_a", "oscillator_label_a",
                          "internal_frequency_value_edit_a", "oscillartor_line_a", "internal_frequency_unit_button_a",
                          "slope_mode_button_a", "frequency_button_a", "reference_in_label_a"}));
    QCOMPARE(child_widget_names(ui.ch_out_sub_widget_a),
             (QStringList{"auxout_sub_widget_a", "ch_out_channel_label_sub_widget_a", "ch_out_source_label_sub_widget_a",
                          "ch_out_channel_combox_sub_widget_a", "ch_out_source_combox_sub_widget_a",
                          "offset_expand_sub_widget_a"}));
    QCOMPARE(child_widget_names(ui.auxout_sub_widget_a),
             (QStringList{"auxout_unit_sub_widget_a", "auxout_label_sub_widget_a", "auxout_value_sub_widget_a"}));
    QCOMPARE(child_widget_names(ui.offset_expand_sub_widget_a),
             (QStringList{"expand_label_sub_widget_a", "offset_label_sub_widget_a", "offset_unit_sub_widget_a",
                          "offset_value_sub_widget_a", "expand_value_sub_widget_a",
                          "ch_out_sensitivity_label_sub_widget_a", "ch_out_sensitivity_combox_sub_widget_a"}));
    QCOMPARE(child_widget_names(ui.demodulator_sub_widget_a),
             (QStringList{"demo_harmonic_sub_widget_a", "demo_channel_label_sub_widget_a",
                          "demo_channel_combox_sub_widget_a", "demo_mode_label_sub_widget_a",
                          "demo_mode_combox_sub_widget_a", "demo_frequency_sub_widget_a", "equation_widget"}));
    QCOMPARE(child_widget_names(ui.demo_frequency_sub_widget_a),
             (QStringList{"demo_frequency_label_sub_widget_a", "demo_frequency_unit_sub_widget_a",
                          "demo_frequency_value_sub_widget_a"}));
    QCOMPARE(child_widget_names(ui.equation_widget),
             (QStringList{"equation_label_2", "equation_f2_value", "label_4", "equation_b_value", "equation_f2_unit",
                          "equation_a_value", "label_5", "label_6", "equation_osc", "equation_freq"}));
}

void tst_qk6120_diagram::covering_data()
{
    QTest::addColumn<QString>("holder");
    // The two pop-out panels are built tiny, so their test point only falls inside once they get
    // this size.
    QTest::addColumn<QSize>("holder_size"); // the size the window gives a pop-out panel, or none
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("on_top");

    const QString canvas = "lock_in_process_widget_top_a";
    const QSize none;
    // Both range lists share one rectangle. The voltage list, raised later, must be the one hit at
    // this point.
    QTest::newRow("voltage range over current range") << canvas << none << QPoint(375, 110) << "voltage_gain_combobox_a";
    QTest::newRow("voltage drawing over the input frame") << canvas << none << QPoint(230, 150)
                                                          << "input_source_voltage_widget_a";
    QTest::newRow("input frame over the current drawing") << canvas << none << QPoint(200, 30) << "input_widget_a";
    QTest::newRow("REFIN caption over the oscillator's") << "internal_external_widget_a" << none << QPoint(40, 7)
                                                          << "reference_in_label_a";
    QTest::newRow("offset rows over the AUXOUT row") << "ch_out_sub_widget_a" << QSize(200, 160) << QPoint(100, 80)
                                                     << "offset_expand_sub_widget_a";
    QTest::newRow("equation over the frequency row") << "demodulator_sub_widget_a" << QSize(230, 225)
                                                     << QPoint(100, 105) << "equation_widget";
    QTest::newRow("channel-output panel over all") << canvas << none << QPoint(966, 96) << "ch_out_sub_widget_a";
    QTest::newRow("demodulator panel over all") << canvas << none << QPoint(651, 242) << "demodulator_sub_widget_a";
    // These masks sit inside line bends and must cover the lines beneath them.
    QTest::newRow("mask inside the PLL bend") << canvas << none << QPoint(515, 285) << "not_self_mask_label_a";
    QTest::newRow("mask inside the TTL bend") << canvas << none << QPoint(860, 195) << "lock_in_ttl_reference_mask_a";
    QTest::newRow("adder over the sine junction") << canvas << none << QPoint(848, 297) << "sine_out_offset_a";
}

// Widgets that share a place: the later raised one lies on top until the window hides it.
void tst_qk6120_diagram::covering()
{
    QFETCH(QString, holder);
    QFETCH(QSize, holder_size);
    QFETCH(QPoint, point);
    QFETCH(QString, on_top);

    // A fresh form, because check_child_on_top may resize the holder and the shared form must stay
    // as built.
    bare_form built;
    check_child_on_top(built.find(holder), holder_size, point, on_top);
}

void tst_qk6120_diagram::colours_data()
{
    QTest::addColumn<QPoint>("point"); // on the canvas
    QTest::addColumn<QColor>("colour");
    // Passed to check_colour_at. Lines are checked with 0, while blocks and wires under pictures
    // allow up to 30.
    QTest::addColumn<int>("tolerance");

    const QColor green(3, 183, 83);
    const QColor blue(108, 135, 253);
    const QColor teal(0, 169, 174);
    const QColor magenta(255, 103, 255);
    const QColor white(255, 255, 255);
    // blocks at the middle of their left rims, outside their pictures
    QTest::newRow("coupling block") << QPoint(261, 63) << green << 25;
    QTest::newRow("channel-output block") << QPoint(961, 65) << magenta << 25;
    QTest::newRow("phase block") << QPoint(588, 160) << blue << 25;
    QTest::newRow("sine-out block") << QPoint(961, 297) << teal << 25;
    QTest::newRow("range to ADC line") << QPoint(415, 65) << green << 0;
    QTest::newRow("ADC to lock-in bar, green end") << QPoint(486, 65) << green << 15;
    QTest::newRow("wave to channel-output line") << QPoint(952, 65) << magenta << 0;
    QTest::newRow("harmonic to bus line") << QPoint(617, 280) << blue << 0;
    QTest::newRow("reference bus") << QPoint(450, 297) << blue << 0;
    QTest::newRow("oscillator line") << QPoint(200, 297) << blue << 0;
    QTest::newRow("sine-out line") << QPoint(930, 297) << teal << 0;
    QTest::newRow("TTL rise") << QPoint(848, 250) << teal << 0;
    // The inside of the bend must show white, so the mask over the TTL bend does its job.
    QTest::newRow("TTL bend inside") << QPoint(866, 200) << white << 0;
    QTest::newRow("A wire into the coupling block") << QPoint(240, 44) << green << 30;
    QTest::newRow("B path into the coupling block") << QPoint(250, 84) << green << 30;
}

// The colour code of the drawing, as shown: green signal chain, magenta channel output, blue
// reference, teal outputs.
void tst_qk6120_diagram::colours()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    // Samples the shared, shown canvas.
    check_colour_at(form->ui.lock_in_process_widget_top_a, point, colour, tolerance);
}

// Lines are plain frames ten pixels thick, cut to five by their size, coloured by their sheet.
void tst_qk6120_diagram::lines()
{
    int lines = 0;
    // findChildren also returns subclasses of QFrame such as QLabel, so the meta-object comparison
    // keeps plain frames only.
    for (const QFrame *frame : form->ui.lock_in_process_widget_top_a->findChildren<QFrame *>()) {
        // input_source_frame_a is a panel frame, not a line, and is checked separately at the end.
        if (frame->metaObject() != &QFrame::staticMetaObject || frame == form->ui.input_source_frame_a)
            continue;
        const QString name = frame->objectName();
        // A frame taller than it is wide must be a vertical line.
        QCOMPARE(frame->frameShape(), frame->height() > frame->width() ? QFrame::VLine : QFrame::HLine);
        QCOMPARE(frame->frameShadow(), QFrame::Plain);
        // Line and mid-line widths are 10, wider than the frame itself, so the size of 5 is what
        // sets the drawn thickness.
        QCOMPARE(frame->lineWidth(), 10);
        QCOMPARE(frame->midLineWidth(), 10);
        QVERIFY2(qMin(frame->width(), frame->height()) == 5, qPrintable(name));
        ++lines;
    }
    // 23 plain lines on the canvas. An added or lost line changes the count.
    QCOMPARE(lines, 23);
    QCOMPARE(form->ui.input_source_frame_a->frameShape(), QFrame::StyledPanel);
    QCOMPARE(form->ui.input_source_frame_a->frameShadow(), QFrame::Raised);
    QCOMPARE(form->ui.input_source_frame_a->size(), QSize(41, 21));
}

void tst_qk6120_diagram::block_icons_data()
{
    // Also the row name is the button's object name.
    QTest::addColumn<QString>("path"); // empty: the picture comes from the sheet
    QTest::addColumn<QSize>("icon_size");
    QTest::addColumn<bool>("when_disabled"); // the picture also serves the Disabled mode

    const QSize tile(65, 55);
    const QSize disc(72, 55);
    QTest::newRow("coupling_button_a") << lock_in_icons + "Coupling.png" << tile << false;
    // The gain block shows its picture through the sheet and keeps a 65 x 70 icon size with no
    // icon set.
    QTest::newRow("gain_button_a") << QString() << QSize(65, 70) << false;
    QTest::newRow("time_constant_button_a") << lock_in_icons + "Filter.png" << tile << false;
    QTest::newRow("sync_button_a") << lock_in_icons + "Sync.png" << tile << false;
    QTest::newRow("filter_button_a") << lock_in_icons + "Filter.png" << tile << false;
    // The wave button's picture comes from the chart resources, not the lock-in ones.
    QTest::newRow("output_wave_button_a") << ":/Chart/Icon/Chart_Icon/Wave_on_Button_B.png" << QSize(25, 24) << true;
    QTest::newRow("channel_button_a") << lock_in_icons + "Channel_Output.png" << tile << false;
    QTest::newRow("phase_button_a") << lock_in_icons + "Phase.png" << QSize(60, 54) << false;
    QTest::newRow("harm_button_a") << lock_in_icons + "Harm.png" << disc << false;
    QTest::newRow("pll_button_a") << lock_in_icons + "PLL.png" << disc << false;
    QTest::newRow("sineout_switch_button_a") << QString() << QSize(65, 70) << false;
    QTest::newRow("sineout_button_a") << lock_in_icons + "Oscillator.png" << disc << false;
    QTest::newRow("sine_out_offset_a") << lock_in_icons + "ADD.png" << QSize(25, 24) << true;
    QTest::newRow("ttl_switch_button_a") << QString() << QSize(65, 70) << false;
    QTest::newRow("ttl_button_a") << lock_in_icons + "TTL.png" << disc << false;
    QTest::newRow("intput_plus_a") << lock_in_icons + "IN1_BUTTON.png" << QSize(38, 37) << false;
    QTest::newRow("intput_minus_a") << lock_in_icons + "IN2_BUTTON.png" << QSize(38, 37) << false;
    QTest::newRow("frequency_button_a") << lock_in_icons + "Oscillator.png" << disc << false;
    QTest::newRow("slope_mode_button_a") << lock_in_icons + "TriggerMode.png" << disc << false;
}

// Each block shows its picture at its own size for the normal mode and off state (the wave
// button and the adder also when disabled); the switches draw theirs from the sheet.
void tst_qk6120_diagram::block_icons()
{
    QFETCH(QString, path);
    QFETCH(QSize, icon_size);
    QFETCH(bool, when_disabled);

    // The row tag is the button's name, and a missing or differently typed button fails at once.
    const auto *button = form->find<QToolButton>(QTest::currentDataTag());
    QVERIFY(button);
    // Sheet-drawn switches must have a null icon, so the sheet is the only source of their
    // picture.
    if (path.isEmpty()) {
        QCOMPARE(button->iconSize(), icon_size);
        QVERIFY(button->icon().isNull());
        return;
    }
    check_block_icon(button, path, icon_size, when_disabled);
}

void tst_qk6120_diagram::fonts_data()
{
    QTest::addColumn<font_kind>("kind");

    // The tab widget's own font: 9 pt bold, set explicitly.
    QTest::newRow("lock_in_process_widget_tab") << tab;
    for (const char *name : {"coupling_button_a", "time_constant_button_a", "sync_button_a", "filter_button_a",
                             "channel_button_a"})
        QTest::newRow(name) << block;
    for (const char *name : {"gain_label_a", "gain_label_7_a", "gain_label_17_a", "phase_label_a", "harm_label_a",
                             "frequency_state_label_a", "gain_ovld_state_label_a", "input_overload_state_label_a",
                             "pll_state_label_a", "oscillator_label_a", "reference_in_label_a", "slope_mode_label_a",
                             "label_5", "label_6"})
        QTest::newRow(name) << caption;
    for (const char *name : {"coupling_combobox_a", "input_source_combobox_a", "reference_source_combox_a",
                             "slope_mode_combobox_a", "time_constant_value_a", "time_constant_unit_a",
                             "demo_phase_label_a", "internal_frequency_value_edit_a",
                             "internal_frequency_unit_button_a", "ch_out_source_combox_sub_widget_a",
                             "offset_label_sub_widget_a", "equation_f2_unit", "demo_channel_combox_sub_widget_a"})
        QTest::newRow(name) << field;
    // The operator sign sets weight, underline and strike-out itself, all checked in fonts().
    QTest::newRow("label_4") << operator_sign;
    // These widgets use the inherited font and set none of their own.
    for (const char *name : {"gain_button_a", "phase_button_a", "pll_button_a", "intput_plus_a", "adc_a",
                             "not_self_line_a", "lock_in_process_widget_top_a", "input_widget_a"})
        QTest::newRow(name) << no_font;
}

// Every font of the form has the family "Microsoft New Tai Lue"; what a font leaves unset comes
// from the tab widget's 9 pt bold.
void tst_qk6120_diagram::fonts()
{
    QFETCH(font_kind, kind);

    const QWidget *widget = form->find(QTest::currentDataTag());
    QVERIFY(widget);
    // WA_SetFont is set only for a font given to the widget itself, which separates no_font from
    // the other kinds.
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), kind != no_font);
    if (kind == no_font)
        return;
    const QFont font = widget->font();
    QCOMPARE(font.family(), QString("Microsoft New Tai Lue"));
    // The resolve mask tells which attributes the widget's font sets itself, as opposed to those
    // it inherits.
    const uint set = font.resolve();
    // Caption, operator sign and tab set the weight themselves; fields and blocks take it from the
    // parent.
    QCOMPARE(bool(set & QFont::WeightResolved), kind == caption || kind == operator_sign || kind == tab);
    QCOMPARE(bool(set & QFont::UnderlineResolved), kind == operator_sign);
    QCOMPARE(bool(set & QFont::StrikeOutResolved), kind == operator_sign);
    // Only blocks and the tab have their point size checked: 10 and 9.
    if (kind == block || kind == tab)
        QCOMPARE(font.pointSize(), kind == block ? 10 : 9);
    // Captions, the operator sign and the tab are bold. Field and block weight is not checked
    // here.
    if (kind != field && kind != block)
        QVERIFY(font.bold());
    // Underline and strike-out, even where the font sets them, stay off.
    QVERIFY(!font.underline() && !font.strikeOut());
}

// Value fields are centred free text for the window to check; the unit buttons beside them keep
// left-to-right and hide their menu indicator, but the phase unit, which only shows the sign.
void tst_qk6120_diagram::value_fields()
{
    int fields = 0;
    for (const QLineEdit *edit : form->ui.lock_in_process_widget_top_a->findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        // Both alignment parts must give AlignCenter exactly, so left-aligned or top-aligned text
        // fails.
        QVERIFY2((edit->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) == Qt::AlignCenter,
                 qPrintable(name));
        // No validator, no mask, the default 32767 length limit and editable: the window's own
        // checks are all that refuse an entry.
        QVERIFY(!edit->validator());
        QVERIFY(edit->inputMask().isEmpty());
        QCOMPARE(edit->maxLength(), 32767);
        QVERIFY(!edit->isReadOnly());
        ++fields;
    }
    // 13 value fields on the canvas, counted over all its descendants.
    QCOMPARE(fields, 13);

    int units = 0;
    for (const QPushButton *button : form->ui.lock_in_process_widget_top_a->findChildren<QPushButton *>()) {
        const QString name = button->objectName();
        QVERIFY2(button->styleSheet().contains(QLatin1String("QPushButton::menu-indicator")), qPrintable(name));
        // The bare form has no menus; unit_menus_table shows the window attaching them later.
        QVERIFY(!button->menu());
        const bool phase = button == form->ui.demo_phase_label_a;
        // Only the phase unit has no layout direction set explicitly, yet it still ends up
        // left-to-right.
        QCOMPARE(button->testAttribute(Qt::WA_SetLayoutDirection), !phase);
        QCOMPARE(button->layoutDirection(), Qt::LeftToRight);
        ++units;
    }
    // 9 buttons, the phase unit included.
    QCOMPARE(units, 9);
    // Click focus only, so tabbing through the diagram does not reach these fields and blocks.
    for (const QWidget *w : {static_cast<QWidget *>(form->ui.time_constant_button_a),
                             static_cast<QWidget *>(form->ui.sync_button_a),
                             static_cast<QWidget *>(form->ui.demo_phase_value_edit_a),
                             static_cast<QWidget *>(form->ui.internal_frequency_value_edit_a),
                             static_cast<QWidget *>(form->ui.fix_sineout_value_a),
                             static_cast<QWidget *>(form->ui.offset_sineout_value_a)})
        QCOMPARE(w->focusPolicy(), Qt::ClickFocus);
}

// The form hides nothing and disables only the wave button and the phase unit; the panels keep
// their small size, so their rows are cut until the window sizes them.
void tst_qk6120_diagram::state_after_set_up()
{
    QStringList disabled;
    for (const QWidget *w : named_widgets(form->ui.lock_in_process_widget_tab)) {
        // The shared form was shown in initTestCase, so every named widget of the tab must be
        // visible.
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        if (!w->isEnabled())
            disabled << w->objectName();
    }
    // Sorted, because the search order of findChildren is not the order compared.
    disabled.sort();
    QCOMPARE(disabled, (QStringList{"demo_phase_label_a", "output_wave_button_a"}));
    QCOMPARE(form->ui.ch_out_sub_widget_a->size(), QSize(61, 21));
    QCOMPARE(form->ui.demodulator_sub_widget_a->size(), QSize(61, 20));
    // The panel's children reach past its 61 pixels, so part of each row is cut until the window
    // resizes the panel.
    QVERIFY(form->ui.ch_out_sub_widget_a->childrenRect().width() > 61);
    // The widget with the internal and external reference parts has no sheet of its own.
    QVERIFY(form->ui.internal_external_widget_a->styleSheet().isEmpty());
}

void tst_qk6120_diagram::style_sheets_data()
{
    QTest::addColumn<QString>("sheet");

    for (const qk6120_sheet_users &entry : qk6120_sheet_table()) {
        const QString name = QString::fromLatin1(entry.sheet);
        // Each sheet name must come from exactly one of the two catalogues, this form's or the
        // shared lock-in one, never both or neither.
        QVERIFY2(qk6120_form_sheets().contains(name) != lock_in_form_sheets().contains(name), entry.sheet);
        // One row per widget that uses the sheet, named by that widget, all expecting the same
        // text.
        for (const QString &user : entry.users)
            QTest::newRow(qPrintable(user)) << qk6120_sheet_text(entry);
    }
}

// Each widget with a look of its own carries its named sheet.
void tst_qk6120_diagram::style_sheets()
{
    QFETCH(QString, sheet);
    // The row tag names the widget whose sheet is checked against the expected text.
    check_style_sheet(form->find(QTest::currentDataTag()), sheet);
}

// Every sheet of the form is a named one: each widget with a sheet of its own is listed once, and
// every name of this form's catalogue has a user.
void tst_qk6120_diagram::every_sheet_named()
{
    QSet<QString> listed;
    QSet<QString> used;
    for (const qk6120_sheet_users &entry : qk6120_sheet_table()) {
        used << QString::fromLatin1(entry.sheet);
        for (const QString &user : entry.users) {
            // A widget listed under two sheets would make the expected text ambiguous.
            QVERIFY2(!listed.contains(user), qPrintable(user + " listed twice"));
            listed << user;
        }
    }
    // Any widget with its own sheet must appear in the table, so no unnamed sheet goes unchecked.
    for (const QWidget *w : named_widgets(&form->window)) {
        if (!w->styleSheet().isEmpty())
            QVERIFY2(listed.contains(w->objectName()), qPrintable(w->objectName()));
    }
    // Each name in this form's catalogue must have at least one user; unused entries fail.
    for (auto it = qk6120_form_sheets().cbegin(); it != qk6120_form_sheets().cend(); ++it)
        QVERIFY2(used.contains(it.key()), qPrintable(it.key()));
}

// Every picture a style sheet of the form names is compiled in.
void tst_qk6120_diagram::pictures()
{
    // Captures the text between "url(" and the closing parenthesis.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QSet<QString> named;
    for (const QWidget *w : named_widgets(&form->window)) {
        auto match = url.globalMatch(w->styleSheet());
        while (match.hasNext()) {
            const QString path = match.next().captured(1);
            named << path;
            // A null image means the path does not resolve to a loadable picture in the compiled
            // resources.
            QVERIFY2(!QImage(path).isNull(), qPrintable(w->objectName() + ": " + path));
        }
    }
    // These three paths must be among those named, so the loop above cannot pass by finding no
    // URLs at all.
    QVERIFY(named.contains(lock_in_icons + "Switch_Ground_ON.png"));
    QVERIFY(named.contains(lock_in_icons + "Ground.png"));
    QVERIFY(named.contains(":/Icon/Icon/Down.png"));
}

// The window's slots are connected last: neither the texts nor the initial indexes run one, and
// every slot name finds its widget and signal.
void tst_qk6120_diagram::building_runs_no_slot()
{
    probe_form built;
    // An empty warning list means each slot name matched a widget and a signal when slots were
    // connected by name.
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    // No slot ran while the texts and initial indexes were being set.
    QVERIFY(built.window.calls.isEmpty());
}

// The canvas as built, on its white page, for comparing by eye.
void tst_qk6120_diagram::screenshot()
{
    // Saved from the shared form as it stands after set-up.
    save_screenshot(*form->ui.lock_in_process_widget_tab_a, "qk6120_diagram.png");
}

// Builds the test program's main, which runs every slot of this object in declaration order.
QTEST_MAIN(tst_qk6120_diagram)
#include "tst_qk6120_diagram.moc"
