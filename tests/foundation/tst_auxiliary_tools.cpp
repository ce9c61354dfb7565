/*
 * Tests for lock_in_windows_auxiliary_tools and the free helpers around it: unit scaling and
 * readout text, drop shadows and drop menus, the collapsible tool bar's handles, geometry and
 * style, the rules for drag-resizing a panel, and reading style sheet files and resources. Most
 * slots come in pairs, where a _data slot fills the rows and the slot of the same name runs one
 * helper per row. All slots share the single `tools` member. initTestCase must run first so that
 * the ":/" icon and style paths used later resolve. The tool bar tests build their widgets through
 * a small fixture, and the hover test reuses checks from tool_panel_checks.h.
 */
#include "foundation_resources.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "panel_geometry.h"
#include "panel_style_texts.h"
#include "tool_panel_checks.h"
#include "unit_format.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryFile>
#include <QToolButton>
#include <QtTest>

#include <limits>

// Registers the enum as a metatype so it can serve as a QTest data column; addColumn and QFETCH
// both need that.
Q_DECLARE_METATYPE(handle_hover_selector)

class tst_auxiliary_tools : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, before any other slot.
    void initTestCase();

    // QtTest pairs each _data slot with the slot of the same name without the suffix, then runs
    // that slot once per row.
    void unit_scale_data();
    void unit_scale();
    void readouts_data();
    void readouts();
    void values_kept_in_a_unit_data();
    void values_kept_in_a_unit();
    void carry_follows_the_decimals_shown_data();
    void carry_follows_the_decimals_shown();

    void drop_shadow();
    void drop_menu_separator_data();
    void drop_menu_separator();

    void tool_bar_button_look();
    void tool_bar_button_hover_rule_data();
    void tool_bar_button_hover_rule();
    void expand_handle_stays_put_after_collapse();
    void expand_handle_higher_right_after_collapse();
    void tool_bar_toggles_back_to_start();
    void tool_bar_style_follows_hover();
    void tool_bar_skips_missing_widgets();

    void drag_resize_data();
    void drag_resize();
    void drag_rule_data();
    void drag_rule();
    void minimum_height_from_ratio_data();
    void minimum_height_from_ratio();

    void style_sheet_file_stops_at_zero_byte();
    void style_sheet_file_missing_gives_empty_text();
    void style_sheets_parse_data();
    void style_sheets_parse();
    void named_resources_exist_data();
    void named_resources_exist();

private:
    // A single instance that every slot uses; each test passes in the widgets it builds itself.
    lock_in_windows_auxiliary_tools tools;
};

void tst_auxiliary_tools::initTestCase()
{
    // Makes the ":/" paths resolve, which tool_bar_button_look, style_sheets_parse_data and
    // named_resources_exist all depend on.
    init_foundation_resources();
}

void tst_auxiliary_tools::unit_scale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("scale");

    // The rows show how a unit is matched: leading spaces and surrounding text are allowed, and
    // the longer unit wins, so "mHz" gives 0.001 rather than matching "Hz".
    QTest::newRow("kHz") << "kHz" << 1000.0;
    QTest::newRow("mHz before Hz") << " mHz" << 0.001;
    QTest::newRow("MHz") << " MHz" << 1e6;
    QTest::newRow("Hz") << "Hz" << 1.0;
    QTest::newRow("mVrms before mV") << "mVrms" << 0.001;
    QTest::newRow("uVrms") << " uVrms" << 1e-6;
    QTest::newRow("Vrms") << "Vrms" << 1.0;
    QTest::newRow("uV") << " uV" << 1e-6;
    QTest::newRow("time in a longer text") << "100 ms" << 0.001;
    QTest::newRow("us") << " us" << 1e-6;
    QTest::newRow("ks") << " ks" << 1000.0;
    // No unit on the ladder starts with a capital K, so only the trailing "s" matches and the
    // scale is 1.
    QTest::newRow("case-sensitive: Ks matches s") << "Ks" << 1.0;
    // Text with no known unit gives 0.0, which no real scale can be.
    QTest::newRow("no unit") << "dB" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void tst_auxiliary_tools::unit_scale()
{
    QFETCH(QString, text);
    QFETCH(double, scale);
    // QCOMPARE compares doubles fuzzily, so 1e-6 and 1e-3 match even when computed by division,
    // and a 0.0 expectation accepts only values that are fuzzily null.
    QCOMPARE(tools.unit_text_to_scale(text), scale);
}

void tst_auxiliary_tools::values_kept_in_a_unit_data()
{
    QTest::addColumn<int>("ladder");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("by_magnitude");
    QTest::addColumn<bool>("carry");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<QString>("unit");

    // The ladder is stored as an int because the enum is not registered as a metatype; the test
    // slot casts it back.
    const int time = int(unit_ladder_kind::time_constant);
    const int frequency = int(unit_ladder_kind::frequency);
    const int amplitude = int(unit_ladder_kind::amplitude);
    const int signed_voltage = int(unit_ladder_kind::signed_voltage);
    // number is value divided by multiplier: 0.0005 / 1e-6 = 500 in "us".
    QTest::newRow("below 1 ms") << time << 0.0005 << false << false << 500.0 << 1e-6 << "us";
    QTest::newRow("300 ms") << time << 0.3 << false << false << 300.0 << 0.001 << "ms";
    QTest::newRow("kiloseconds") << time << 1500.0 << false << false << 1.5 << 1000.0 << "ks";
    QTest::newRow("exactly 1 Hz") << frequency << 1.0 << false << true << 1.0 << 1.0 << "Hz";
    // At three decimals, 0.9999996 Hz would print as 1000.000 mHz, so the carry moves it up to 1
    // Hz.
    QTest::newRow("carry mHz to Hz") << frequency << 0.9999996 << false << true << 1.0 << 1.0 << "Hz";
    QTest::newRow("carry Hz to kHz") << frequency << 999.9996 << false << true << 1.0 << 1000.0 << "kHz";
    // With carry off, 999.9996 stays in Hz unchanged.
    QTest::newRow("no carry") << frequency << 999.9996 << false << false << 999.9996 << 1.0 << "Hz";
    QTest::newRow("megahertz") << frequency << 1e6 << false << true << 1.0 << 1e6 << "MHz";
    // Ranked by signed value, -0.5 lies below every step, so it lands on uV (-500000). Ranked by
    // magnitude, 0.5 picks mV (-500).
    QTest::newRow("negative by value") << amplitude << -0.5 << false << false << -500000.0 << 1e-6 << "uV";
    QTest::newRow("negative by magnitude") << amplitude << -0.5 << true << false << -500.0 << 0.001 << "mV";
    QTest::newRow("AUX below 1 V") << signed_voltage << -0.25 << true << false << -250.0 << 0.001 << "mV";
    QTest::newRow("AUX -1 V") << signed_voltage << -1.0 << true << false << -1.0 << 1.0 << "V";
}

// A value kept as a number in its unit; the unit text of each multiplier.
void tst_auxiliary_tools::values_kept_in_a_unit()
{
    QFETCH(int, ladder);
    QFETCH(double, value);
    QFETCH(bool, by_magnitude);
    QFETCH(bool, carry);
    QFETCH(double, number);
    QFETCH(double, multiplier);
    QFETCH(QString, unit);
    const value_in_unit kept = value_in_unit_of(value, unit_ladder_kind(ladder), by_magnitude, carry);
    QCOMPARE(kept.number, number);
    QCOMPARE(kept.multiplier, multiplier);
    QCOMPARE(kept.unit, unit);
    // unit_text_of maps a ladder multiplier back to its text. A multiplier not on the ladder, such
    // as 2.0, gives an empty string.
    QCOMPARE(unit_text_of(multiplier, unit_ladder_kind(ladder)), unit);
    QCOMPARE(unit_text_of(2.0, unit_ladder_kind(ladder)), QString());
}

void tst_auxiliary_tools::carry_follows_the_decimals_shown_data()
{
    QTest::addColumn<int>("ladder");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("multiplier");
    const int frequency = int(unit_ladder_kind::frequency);
    const int amplitude = int(unit_ladder_kind::amplitude);
    // 999.9996 prints as 1000.000 at three decimals, so it carries. At four decimals it prints as
    // 999.9996 and stays.
    QTest::newRow("three decimals carry") << frequency << 999.9996 << 3 << 1.0 << 1000.0;
    QTest::newRow("four decimals keep") << frequency << 999.9996 << 4 << 999.9996 << 1.0;
    // 999.99996 prints as 1000.0000 at four decimals, so it carries to 1 kHz.
    QTest::newRow("four decimals carry") << frequency << 999.99996 << 4 << 1.0 << 1000.0;
    QTest::newRow("four decimals mHz carry") << frequency << 0.99999996 << 4 << 1.0 << 1.0;
    // 0.00099999996 V is 999.99996 uV, which prints as 1000.0000, so it carries to 1 mV.
    QTest::newRow("four decimals uV carry") << amplitude << 0.00099999996 << 4 << 1.0 << 0.001;
    // Nothing lies above MHz, so 999.99996 MHz stays even though it would print as 1000.0000.
    QTest::newRow("four decimals top unit keeps") << frequency << 999.99996e6 << 4 << 999.99996 << 1e6;
}

// The carry moves a number to the next unit only where it would print as 1000 with the decimals
// shown; three unless told otherwise.
void tst_auxiliary_tools::carry_follows_the_decimals_shown()
{
    QFETCH(int, ladder);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, number);
    QFETCH(double, multiplier);
    const value_in_unit kept = value_in_unit_of(value, unit_ladder_kind(ladder), false, true, decimals);
    QCOMPARE(kept.number, number);
    QCOMPARE(kept.multiplier, multiplier);
    // Only the three-decimal rows can also check the default, because three is the default number
    // of decimals.
    if (decimals == 3) {
        const value_in_unit by_default = value_in_unit_of(value, unit_ladder_kind(ladder), false, true);
        QCOMPARE(by_default.number, number);
    }
}

void tst_auxiliary_tools::readouts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Readouts always show three decimals after a prefixed unit and never carry: 0.9999996 V reads
    // "1000.000 mV".
    QTest::newRow("V milli") << "V" << 0.0025 << "2.500 mV";
    QTest::newRow("V negative kilo") << "V" << -1500.0 << "-1.500 kV";
    // Zero and values below 1 nV fall to nV, the lowest voltage prefix in these rows: 5e-10 reads
    // "0.500 nV".
    QTest::newRow("V zero") << "V" << 0.0 << "0.000 nV";
    QTest::newRow("V below nano") << "V" << 5e-10 << "0.500 nV";
    QTest::newRow("V no carry") << "V" << 0.9999996 << "1000.000 mV";
    QTest::newRow("V exactly one") << "V" << 1.0 << "1.000 V";
    QTest::newRow("V micro") << "V" << 3e-6 << "3.000 uV";
    QTest::newRow("s milli") << "s" << 0.02 << "20.000 ms";
    QTest::newRow("s kilo") << "s" << 2500.0 << "2.500 ks";
    QTest::newRow("s nano") << "s" << 4e-9 << "4.000 ns";
    QTest::newRow("Hz") << "Hz" << 999.9 << "999.900 Hz";
    QTest::newRow("Hz mega") << "Hz" << 1e6 << "1.000 MHz";
    QTest::newRow("Hz micro") << "Hz" << 0.0005 << "500.000 uHz";
    QTest::newRow("Hz kilo") << "Hz" << 12500.0 << "12.500 kHz";
    // dBm takes a milli prefix only when the magnitude is below 1. -0.5 becomes "-500.000 mdBm",
    // while -73.25 stays in dBm.
    QTest::newRow("dBm milli") << "dBm" << 0.5 << "500.000 mdBm";
    QTest::newRow("dBm negative milli") << "dBm" << -0.5 << "-500.000 mdBm";
    QTest::newRow("dBm negative") << "dBm" << -73.25 << "-73.250 dBm";
}

void tst_auxiliary_tools::readouts()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, text);

    // The kind column picks the formatter; any kind other than V, s or Hz goes to the dBm
    // formatter.
    if (kind == "V")
        QCOMPARE(tools.format_voltage_text(value), text);
    else if (kind == "s")
        QCOMPARE(tools.format_time_text(value), text);
    else if (kind == "Hz")
        QCOMPARE(tools.format_frequency_text(value), text);
    else
        QCOMPARE(tools.format_dbm_text(value), text);
}

void tst_auxiliary_tools::drop_shadow()
{
    QWidget widget;
    // The arguments are the x and y offsets, colour, blur radius and target. The effect must
    // become a child of the widget so that it is deleted with it.
    tools.set_widget_drop_shadow(2, 2, QColor(160, 160, 160), 12, &widget);
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(2, 2));
    QCOMPARE(shadow->color(), QColor(160, 160, 160));
    QCOMPARE(shadow->blurRadius(), 12.0);
    QCOMPARE(shadow->parent(), &widget);

    // A plain QObject gets no effect and no child, and a null target must be accepted; the test
    // only passes if these calls return normally.
    QObject not_a_widget;
    tools.set_widget_drop_shadow(2, 2, Qt::black, 12, &not_a_widget);
    QVERIFY(not_a_widget.children().isEmpty());
    tools.set_widget_drop_shadow(2, 2, Qt::black, 12, nullptr);
}

void tst_auxiliary_tools::drop_menu_separator_data()
{
    // Index n puts a separator after entry n, but 0 and any index outside the list give none.
    QTest::addColumn<int>("separator_index");
    QTest::addColumn<QStringList>("entries");   // action texts, "-" for a separator

    QTest::newRow("0: no separator") << 0 << QStringList{" ks", " s", " ms"};
    QTest::newRow("1: after the second") << 1 << QStringList{" ks", " s", "-", " ms"};
    QTest::newRow("2: after the last") << 2 << QStringList{" ks", " s", " ms", "-"};
    QTest::newRow("past the end: none") << 7 << QStringList{" ks", " s", " ms"};
    QTest::newRow("negative: none") << -1 << QStringList{" ks", " s", " ms"};
}

void tst_auxiliary_tools::drop_menu_separator()
{
    QFETCH(int, separator_index);
    QFETCH(QStringList, entries);

    QWidget parent;
    auto *button = new QPushButton(&parent);
    const QString style = QStringLiteral("QMenu{color:red;}");
    // The index is narrowed to qint8, which holds both 7 and -1 unchanged.
    QMenu *menu = tools.create_push_button_drop_menu({" ks", " s", " ms"}, 31,
                                                     qint8(separator_index), style, button,
                                                     &parent);
    QCOMPARE(menu->parent(), &parent);
    QCOMPARE(button->menu(), menu);
    // Equal minimum and maximum pin the menu at 31 pixels wide.
    QCOMPARE(menu->minimumWidth(), 31);
    QCOMPARE(menu->maximumWidth(), 31);
    QCOMPARE(menu->styleSheet(), style);

    QStringList seen;
    for (QAction *action : menu->actions()) {
        seen << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // Only text actions are checked for ownership; separators are checked just by their place
        // in the list.
        if (!action->isSeparator())
            QCOMPARE(action->parent(), menu);
    }
    QCOMPARE(seen, entries);
}

void tst_auxiliary_tools::tool_bar_button_look()
{
    QWidget parent;
    // The arguments are x, y, width, height, icon, side and parent. true rounds the left corners
    // and drops the right border; false mirrors that.
    QPushButton *left = tools.create_tool_bar_button(3, 4, 15, 60,
                                                     QIcon(":/Icon/Icon/Separate_Sign1.png"),
                                                     true, &parent);
    QCOMPARE(left->parent(), &parent);
    QCOMPARE(left->geometry(), QRect(3, 4, 15, 60));
    QCOMPARE(left->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!left->icon().isNull());
    QVERIFY(left->styleSheet().contains("border-top-left-radius:5px"));
    QVERIFY(left->styleSheet().contains("border-right-style:none"));

    QPushButton *right = tools.create_tool_bar_button(0, 0, 15, 60, QIcon(), false, &parent);
    QVERIFY(right->styleSheet().contains("border-bottom-right-radius:5px"));
    QVERIFY(right->styleSheet().contains("border-left-style:none"));
}

void tst_auxiliary_tools::tool_bar_button_hover_rule_data()
{
    // This column relies on the metatype registered above.
    QTest::addColumn<handle_hover_selector>("hover");
    QTest::addColumn<QString>("selector");

    QTest::newRow("single colon") << handle_hover_selector::single_colon << "QPushButton:hover";
    QTest::newRow("double colon") << handle_hover_selector::double_colon << "QPushButton::hover";
}

// The window's form of the hover selector is written as given, and either form turns the handle
// green under the pointer.
void tst_auxiliary_tools::tool_bar_button_hover_rule()
{
    QFETCH(handle_hover_selector, hover);
    QFETCH(QString, selector);

    QWidget window;
    window.resize(400, 300);
    auto *tool_bar = new QWidget(&window);
    tool_bar->setObjectName("tool_bar_menu");
    tool_bar->setGeometry(160, 0, 240, 300);
    auto *holder = new QWidget(tool_bar);
    holder->resize(20, 300);
    tool_panel_handles handles;
    // The arguments are window, tool bar, holder, expand offset, right gap, press handling and
    // hover selector form.
    handles.create(&window, tool_bar, holder, tool_bar_expand_offset, tool_bar_expand_right_gap,
                   tool_panel_handles::handle_press::consumed, hover);
    check_handle_hover_selector(handles, selector);
    // The hover rule paints the border green and the background light grey.
    QVERIFY(handles.collapse_button()->styleSheet().contains(
        selector + "{border-color:rgb(3, 183, 83);background-color:rgb(242, 242, 242);}"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *collapse = handles.collapse_button();
    // Samples the middle of the top border row in a fresh grab of the 15-pixel-wide handle.
    const auto border = [collapse] { return collapse->grab().toImage().pixelColor(7, 0); };
    // Moving the pointer away first makes the starting colour the normal grey border, not a
    // leftover hover.
    QTest::mouseMove(&window, QPoint(20, 20));
    QTRY_COMPARE(border(), QColor(238, 238, 238));
    QTest::mouseMove(collapse, QPoint(7, 30));
    // QTRY waits because the hover repaint arrives through the event loop, not at once.
    QTRY_COMPARE(border(), QColor(3, 183, 83));
}

namespace {

// A window with a tool bar at its right edge and the two handles, as the windows build them.
struct tool_bar_fixture
{
    // Declared first so it exists before the members below use it as a parent; it deletes those
    // children when it is destroyed.
    QWidget window;
    QWidget *tool_bar = new QWidget(&window);
    QPushButton *collapse = new QPushButton(tool_bar);
    QPushButton *expand = new QPushButton(&window);

    tool_bar_fixture()
    {
        window.resize(1200, 800);
        tool_bar->setObjectName("tool_bar_menu");
        // A tool bar 240 wide flush with the 1200-wide window's right edge, 700 tall.
        tool_bar->setGeometry(960, 0, 240, 700);
        collapse->setGeometry(0, 0, 15, 60);
        expand->setGeometry(0, 0, 15, 60);
        // Hidden because the windows start unfolded.
        expand->hide();
    }
};

} // namespace

void tst_auxiliary_tools::expand_handle_stays_put_after_collapse()
{
    tool_bar_fixture f;
    // Folding pins the bar at 2 pixels and swaps the handles. The expand handle goes 17 in from
    // the right (15 wide plus a 2-pixel gap) at 800/2 - 30 = 370, centring its 60 pixels.
    tools.set_tool_bar_expanded(false, f.collapse, f.expand, f.tool_bar, &f.window);
    QCOMPARE(f.tool_bar->minimumWidth(), 2);
    QCOMPARE(f.tool_bar->maximumWidth(), 2);
    QVERIFY(!f.expand->isHidden());
    QVERIFY(f.collapse->isHidden());
    const QRect after_collapse = f.expand->geometry();
    QCOMPARE(after_collapse, QRect(1200 - 17, 800 / 2 - 30, 15, 60));

    // Recomputing at the same size must not move it.
    tools.set_tool_bar_geometry(true, f.collapse, f.expand, f.tool_bar, &f.window);
    QCOMPARE(f.expand->geometry(), after_collapse);

    f.window.resize(1001, 651);
    tools.set_tool_bar_geometry(true, f.collapse, f.expand, f.tool_bar, &f.window);
    // Integer halving: 651 / 2 = 325, so y = 295 and x = 984.
    QCOMPARE(f.expand->geometry(), QRect(1001 - 17, 651 / 2 - 30, 15, 60));
}

// The QK5140 puts the handle 66 above the middle right after collapsing, 30 after a resize.
void tst_auxiliary_tools::expand_handle_higher_right_after_collapse()
{
    tool_bar_fixture f;
    // The extra 66 places the handle at 400 - 66 = 334, but only on this fold; the geometry call
    // after the resize centres it again at 30.
    tools.set_tool_bar_expanded(false, f.collapse, f.expand, f.tool_bar, &f.window, 66);
    QCOMPARE(f.expand->geometry(), QRect(1200 - 17, 800 / 2 - 66, 15, 60));
    QVERIFY(!f.expand->isHidden());
    f.window.resize(1001, 651);
    tools.set_tool_bar_geometry(true, f.collapse, f.expand, f.tool_bar, &f.window);
    QCOMPARE(f.expand->geometry(), QRect(1001 - 17, 651 / 2 - 30, 15, 60));
    // The default gap is 2 (x = 984); passing 1 gives x = 985.
    QCOMPARE(tool_bar_expand_button_rect(QSize(1001, 651), 66), QRect(1001 - 17, 325 - 66, 15, 60));
    // The frequency analyser keeps it one pixel from the edge.
    QCOMPARE(tool_bar_expand_button_rect(QSize(1001, 651), 66, 1), QRect(1001 - 16, 325 - 66, 15, 60));
}

void tst_auxiliary_tools::tool_bar_toggles_back_to_start()
{
    tool_bar_fixture f;
    // Unfolded, the collapse handle sits at x 0 inside the bar, at 700/2 - 66 = 284.
    tools.set_tool_bar_geometry(false, f.collapse, f.expand, f.tool_bar, &f.window);
    const QRect start = f.collapse->geometry();
    QCOMPARE(start, QRect(0, 700 / 2 - 66, 15, 60));

    // Folding and then unfolding must restore the 240 width and the same handle position.
    tools.set_tool_bar_expanded(false, f.collapse, f.expand, f.tool_bar, &f.window);
    tools.set_tool_bar_expanded(true, f.collapse, f.expand, f.tool_bar, &f.window);
    QCOMPARE(f.tool_bar->maximumWidth(), 240);
    QCOMPARE(f.collapse->geometry(), start);
    QVERIFY(!f.collapse->isHidden());
    QVERIFY(f.expand->isHidden());

    // Odd heights use integer division.
    f.tool_bar->resize(240, 131);
    tools.set_tool_bar_geometry(false, f.collapse, f.expand, f.tool_bar, &f.window);
    // 131 / 2 = 65, and 65 - 66 = -1: the handle may start one pixel above the bar, with no
    // clamping.
    QCOMPARE(f.collapse->geometry(), QRect(0, 65 - 66, 15, 60));
}

void tst_auxiliary_tools::tool_bar_style_follows_hover()
{
    QWidget tool_bar;
    // The widget has no object name, yet both texts select #tool_bar_menu; only the left border
    // differs between hovered and normal.
    tools.set_tool_bar_style(true, &tool_bar);
    const QString hovered = tool_bar.styleSheet();
    tools.set_tool_bar_style(false, &tool_bar);
    const QString normal = tool_bar.styleSheet();

    for (const QString &style : {hovered, normal}) {
        QVERIFY(style.startsWith("QWidget#tool_bar_menu{background-color:rgb(226, 226, 226);"));
        QVERIFY(style.contains("border-top:none;border-right:none;border-bottom:none;"));
    }
    QVERIFY(hovered.contains("border-left:2px solid rgb(3, 183, 83);"));
    QVERIFY(normal.contains("border-left:2px solid rgb(226, 226, 226);"));
}

void tst_auxiliary_tools::tool_bar_skips_missing_widgets()
{
    tool_bar_fixture f;
    const QRect expand_before = f.expand->geometry();
    // With no collapse handle and no window, the bar still narrows and the expand handle still
    // shows, but it is not moved.
    tools.set_tool_bar_expanded(false, nullptr, f.expand, f.tool_bar, nullptr);
    QCOMPARE(f.expand->geometry(), expand_before);   // no window: not placed
    QVERIFY(!f.expand->isHidden());
    QCOMPARE(f.tool_bar->maximumWidth(), 2);

    // With no expand handle and no tool bar, unfolding still shows the collapse handle.
    tools.set_tool_bar_expanded(true, f.collapse, nullptr, nullptr, &f.window);
    QVERIFY(!f.collapse->isHidden());
    // These calls with missing widgets only have to return without touching null pointers.
    tools.set_tool_bar_geometry(true, f.collapse, nullptr, f.tool_bar, &f.window);
    tools.set_tool_bar_geometry(false, nullptr, f.expand, nullptr, &f.window);
    tools.set_tool_bar_style(true, nullptr);
}

void tst_auxiliary_tools::drag_resize_data()
{
    QTest::addColumn<int>("window_height");
    QTest::addColumn<int>("panel_height");
    QTest::addColumn<int>("pointer_y");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("minimum_height");   // panel's minimum height afterwards

    // The panel starts with minimum height 0; a refused move leaves it there.
    QTest::newRow("drag down") << 900 << 600 << 50 << 650.0 / 900 << 650;
    // pointer_y is added to the panel height: 600 + 99 = 699 leaves 201 below, which is allowed;
    // 700 leaves 200 and is refused with -1.
    QTest::newRow("201 left below") << 900 << 600 << 99 << 699.0 / 900 << 699;
    QTest::newRow("200 left below: refused") << 900 << 600 << 100 << -1.0 << 0;
    // 420 - 70 = 350 is below 396, so the minimum height is held at 396 while the ratio stays
    // 350/900.
    QTest::newRow("floor 396, ratio unfloored") << 900 << 420 << -70 << 350.0 / 900 << 396;
    QTest::newRow("no window height: refused") << 0 << 420 << -700 << -1.0 << 0;
}

void tst_auxiliary_tools::drag_resize()
{
    QFETCH(int, window_height);
    QFETCH(int, panel_height);
    QFETCH(int, pointer_y);
    QFETCH(double, ratio);
    QFETCH(int, minimum_height);

    QWidget window;
    window.resize(1000, window_height);
    QWidget panel(&window);
    panel.resize(1000, panel_height);

    // Returns the new ratio, or -1.0 for a refused move, in which case the panel's minimum height
    // stays 0.
    QCOMPARE(tools.drag_resize_panel_height(QPoint(10, pointer_y), &panel, &window), ratio);
    QCOMPARE(panel.minimumHeight(), minimum_height);
    // A null panel is refused the same way.
    QCOMPARE(tools.drag_resize_panel_height(QPoint(10, 0), nullptr, &window), -1.0);
}

// Registers the limits struct as a metatype so it can be a data column.
Q_DECLARE_METATYPE(panel_drag_limits)

// The drag rule of each window: the shared one (QK6120, QK6160: 201 below, floor 396, ratio
// before the floor), the QK5140's, 60M's and PXIe's diagram (more than 70 below, floor 363, ratio
// never below the floor's), the same diagram with the dragged height's ratio (QK5230, chopper,
// both PID windows) and the oscilloscope's (110 below, floor 363, ratio before the floor).
void tst_auxiliary_tools::drag_rule_data()
{
    QTest::addColumn<panel_drag_limits>("limits");
    QTest::addColumn<int>("pointer_y");
    QTest::addColumn<int>("panel_height");
    QTest::addColumn<int>("window_height");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("minimum_height");
    QTest::addColumn<double>("ratio");

    const panel_drag_limits shared = default_panel_drag_limits;
    const panel_drag_limits qk5140 = lock_in_diagram_drag_limits;
    const panel_drag_limits pid = lock_in_diagram_drag_limits_dragged_ratio;
    // This rule has no named constant and is built field by field here.
    const panel_drag_limits oscilloscope{110, true, 363, false};

    // These rows repeat drag_resize's cases through drag_panel_height directly.
    QTest::newRow("QK6120, QK6160: drag down") << shared << 50 << 600 << 900 << true << 650 << 650.0 / 900;
    QTest::newRow("QK6120, QK6160: 201 left below") << shared << 99 << 600 << 900 << true << 699 << 699.0 / 900;
    QTest::newRow("QK6120, QK6160: 200 left below, refused") << shared << 100 << 600 << 900 << false << 0 << 0.0;
    QTest::newRow("QK6120, QK6160: floor, ratio unfloored") << shared << -70 << 420 << 900 << true << 396
                                                            << 350.0 / 900;
    QTest::newRow("QK6120, QK6160: no window height") << shared << -700 << 420 << 0 << false << 0 << 0.0;
    // 450 + 50 = 500 of 1000 gives 0.5. 479 gives 929, leaving 71 (allowed); 480 leaves 70
    // (refused); 900 goes past the window's bottom (refused).
    QTest::newRow("QK5140, 60M, PXIe: within the window") << qk5140 << 50 << 450 << 1000 << true << 500 << 0.5;
    QTest::newRow("QK5140, 60M, PXIe: 71 left below") << qk5140 << 479 << 450 << 1000 << true << 929 << 0.929;
    QTest::newRow("QK5140, 60M, PXIe: 70 left below, refused") << qk5140 << 480 << 450 << 1000 << false << 0 << 0.0;
    QTest::newRow("QK5140, 60M, PXIe: below the window, refused") << qk5140 << 900 << 450 << 1000 << false << 0
                                                                  << 0.0;
    // 450 - 88 = 362 is held at 363, and the ratio follows the floor, 0.363; the same holds for
    // -900.
    QTest::newRow("QK5140, 60M, PXIe: 362 held at 363, its ratio") << qk5140 << -88 << 450 << 1000 << true << 363
                                                                   << 0.363;
    QTest::newRow("QK5140, 60M, PXIe: above the top, held at 363") << qk5140 << -900 << 450 << 1000 << true << 363
                                                                   << 0.363;
    QTest::newRow("QK5140, 60M, PXIe: no window height") << qk5140 << 0 << 450 << 0 << false << 0 << 0.0;
    QTest::newRow("QK5230, chopper, PID: within the window") << pid << 50 << 450 << 1000 << true << 500 << 0.5;
    QTest::newRow("QK5230, chopper, PID: 71 left below") << pid << 479 << 450 << 1000 << true << 929 << 0.929;
    QTest::newRow("QK5230, chopper, PID: 70 left below, refused") << pid << 480 << 450 << 1000 << false << 0 << 0.0;
    // The same diagram rule, but the ratio follows the dragged height: 0.362, or -450/1000 = -0.45
    // above the top, so the ratio can be negative while the height holds at 363.
    QTest::newRow("QK5230, chopper, PID: 362 held at 363, ratio unfloored") << pid << -88 << 450 << 1000 << true
                                                                            << 363 << 0.362;
    QTest::newRow("QK5230, chopper, PID: above the top, held at 363") << pid << -900 << 450 << 1000 << true << 363
                                                                      << -0.45;
    QTest::newRow("QK5230, chopper, PID: no window height") << pid << 0 << 450 << 0 << false << 0 << 0.0;
    // 450 + 40 = 490 leaves 110 of 600 (allowed); 491 leaves 109 (refused). -150 gives 300, held
    // at 363, with ratio 300/600.
    QTest::newRow("oscilloscope: 110 left below") << oscilloscope << 40 << 450 << 600 << true << 490 << 490.0 / 600;
    QTest::newRow("oscilloscope: 109 left below, refused") << oscilloscope << 41 << 450 << 600 << false << 0 << 0.0;
    QTest::newRow("oscilloscope: floor, ratio unfloored") << oscilloscope << -150 << 450 << 600 << true << 363
                                                          << 300.0 / 600;
}

void tst_auxiliary_tools::drag_rule()
{
    QFETCH(panel_drag_limits, limits);
    QFETCH(int, pointer_y);
    QFETCH(int, panel_height);
    QFETCH(int, window_height);
    QFETCH(bool, moves);

    const std::optional<panel_drag_step> step = drag_panel_height(pointer_y, panel_height, window_height, limits);
    QCOMPARE(step.has_value(), moves);
    if (moves) {
        // QTEST fetches the named column itself; refused rows carry zeros that are never compared.
        QTEST(step->minimum_height, "minimum_height");
        QTEST(step->ratio, "ratio");
    }
}

void tst_auxiliary_tools::minimum_height_from_ratio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("window_height");
    QTest::addColumn<int>("minimum_height");

    // Multiplied by 730, this value falls just under 396, and truncation gives 395.
    constexpr double start_ratio = 0.5424657464027405;   // 396/730 in single precision
    QTest::newRow("start ratio truncates") << start_ratio << 730 << 395;
    // 0.7222 × 900 = 649.98, truncated to 649.
    QTest::newRow("truncated") << 0.7222 << 900 << 649;
    // NaN and infinity leave the preset minimum of 7; a negative ratio sets 0.
    QTest::newRow("NaN: unchanged") << std::numeric_limits<double>::quiet_NaN() << 900 << 7;
    QTest::newRow("infinite: unchanged") << std::numeric_limits<double>::infinity() << 900 << 7;
    QTest::newRow("negative: zero") << -0.2 << 900 << 0;
}

void tst_auxiliary_tools::minimum_height_from_ratio()
{
    QFETCH(double, ratio);
    QFETCH(int, window_height);
    QFETCH(int, minimum_height);

    QWidget window;
    window.resize(1000, window_height);
    QWidget panel(&window);
    panel.setMinimumHeight(7);
    tools.set_widget_minimum_height(ratio, &panel, &window);
    QCOMPARE(panel.minimumHeight(), minimum_height);
}

void tst_auxiliary_tools::style_sheet_file_stops_at_zero_byte()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    // The explicit length of 29 covers the text exactly, so the zero byte and "QWidget{}" follow
    // it. The single byte E9 must come back as é, and everything after the zero byte must be
    // dropped.
    file.write(QByteArray("QLabel{color:red;} /* caf\xe9 */", 29) + '\0' + "QWidget{}");
    file.close();

    QCOMPARE(tools.read_style_sheet_file(file.fileName()),
             QString::fromUtf8("QLabel{color:red;} /* caf\u00e9 */"));
}

void tst_auxiliary_tools::style_sheet_file_missing_gives_empty_text()
{
    // A missing file gives empty text rather than an error.
    QVERIFY(tools.read_style_sheet_file(":/Style/Css/No_Such_Style.qss").isEmpty());
}

namespace {

// File-level because a Qt message handler is a plain function pointer and cannot capture state.
QStringList captured_warnings;

void capture_warning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Other message types are ignored, so debug output cannot fail the test.
    if (type == QtWarningMsg)
        captured_warnings << message;
}

} // namespace

void tst_auxiliary_tools::style_sheets_parse_data()
{
    QTest::addColumn<QString>("style");

    // Checking the content first keeps an empty read from passing as a sheet that parsed cleanly.
    const QString lock_in = tools.read_style_sheet_file(":/Style/Css/LockIn_Style.qss");
    QVERIFY(lock_in.contains("QComboBox::down-arrow"));
    QVERIFY(lock_in.contains("url(:/Icon/Icon/Down.png)"));
    QTest::newRow("lock-in style sheet") << lock_in;
    QTest::newRow("left-rounded handle") << tool_bar_button_style(true);
    QTest::newRow("right-rounded handle") << tool_bar_button_style(false);
    QTest::newRow("handle with two-colon hover") << tool_bar_button_style(false, handle_hover_selector::double_colon);
    QTest::newRow("tool bar hovered") << tool_bar_style(true);
    QTest::newRow("tool bar") << tool_bar_style(false);
    QTest::newRow("switch") << switch_button_style(panel_switch::grounding, true);
    // Fragments made only of declarations are wrapped in a QLabel rule to form a complete sheet.
    QTest::newRow("switch line")
        << "QLabel{" + switch_line_style(panel_switch::output, false) + "}";
    QTest::newRow("overload lamp") << "QLabel{" + overload_label_style(40) + "}";
    QTest::newRow("PLL lamp") << "QLabel{" + pll_label_style(true) + "}";
}

// Qt reports a style sheet it cannot parse with a warning when the widgets are polished.
void tst_auxiliary_tools::style_sheets_parse()
{
    QFETCH(QString, style);

    QWidget window;
    // One widget of each type the sheets select, so that every rule gets applied.
    QWidget *children[] = {new QComboBox(&window), new QPushButton(&window),
                           new QToolButton(&window), new QLabel(&window),
                           new QWidget(&window)};
    // The name lets the #tool_bar_menu selectors match.
    children[4]->setObjectName("tool_bar_menu");

    captured_warnings.clear();
    // The handler is installed only for polishing, where Qt parses the sheet, and the previous one
    // is restored before the check so that later output is unaffected.
    const QtMessageHandler previous = qInstallMessageHandler(capture_warning);
    window.setStyleSheet(style);
    window.ensurePolished();
    for (QWidget *child : children)
        child->ensurePolished();
    qInstallMessageHandler(previous);
    QVERIFY2(captured_warnings.isEmpty(), qPrintable(captured_warnings.join('\n')));
}

void tst_auxiliary_tools::named_resources_exist_data()
{
    QTest::addColumn<QString>("path");

    // Each path also serves as its row name.
    for (const char *path : {":/Icon/Icon/Separate_Sign.png", ":/Icon/Icon/Separate_Sign1.png",
                             ":/Icon/Icon/Down.png", ":/LockIn/Icon/LockIn/Switch_Diff.png",
                             ":/LockIn/Icon/LockIn/Switch_Single.png",
                             ":/LockIn/Icon/LockIn/Switch_Ground_ON.png",
                             ":/LockIn/Icon/LockIn/Switch_Ground_OFF.png",
                             ":/LockIn/Icon/LockIn/Switch_Sineout_ON.png",
                             ":/LockIn/Icon/LockIn/Switch_Sineout_OFF.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void tst_auxiliary_tools::named_resources_exist()
{
    QFETCH(QString, path);
    // QPixmap is null when the resource is missing or cannot be decoded.
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

// Creates the application object and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(tst_auxiliary_tools)
#include "tst_auxiliary_tools.moc"
