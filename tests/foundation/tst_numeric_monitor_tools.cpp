/*
 * Tests the lock-in numeric monitor toolkit: the quantity table behind each code, the texts, range
 * ends and level-bar rectangles worked out from a value, how a panel is built, and two linked
 * lists of panels. numeric_monitor_page keeps numeric panels in a grid and measure_monitor_page
 * keeps measurement rows in a column. Each page holds a sentinel head, a tail pointer and a New
 * button, appends with open, and wires each panel's close button to close_monitor. close_monitor
 * unlinks the node by sender and lays out again from the returned tail. Pure functions run from
 * data tables, while list tests click real buttons on shown pages and wait for deleted panels to
 * go.
 */
#include "foundation_resources.h"
#include "lock_in_numeric_monitor_tools.h"
#include "numeric_monitor_rules.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <limits>

namespace {

// NaN and infinity drive the fallbacks of the text, prefix and bar functions.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double inf_value = std::numeric_limits<double>::infinity();

// A zero-size bar at the meeting point x 125; bipolar bars grow 120 pixels either side of it.
const QRect collapsed(125, 66, 0, 0);
// Zero width but full height at the centre: a bipolar bar with nothing to show.
const QRect empty_bipolar(125, 66, 0, 15);
// Zero width at the left start, x 5: a unipolar bar with nothing to show.
const QRect empty_unipolar(5, 66, 0, 15);
// The left 120 pixels, x 5 to 125, filled; a unipolar bar is full there from half scale on.
const QRect full_left_half(5, 66, 120, 15);

// Walks a list from its head and returns every node behind it.
template <typename Node>
QList<Node *> panel_nodes(Node &head)
{
    // Starting at head.next keeps the sentinel head out of the result; an empty list gives an
    // empty result.
    QList<Node *> nodes;
    for (Node *node = head.next; node; node = node->next)
        nodes << node;
    return nodes;
}

// Collects each node's stored x and y, replacing the point with (-9999, -9999) when the panel
// widget sits elsewhere, so a layout that updates only one of the two fails the comparison.
template <typename Node>
QList<QPoint> positions(const QList<Node *> &nodes)
{
    QList<QPoint> points;
    for (const Node *node : nodes) {
        points << QPoint(node->x, node->y);
        if (node->panel->pos() != points.last())
            points.last() = QPoint(-9999, -9999);   // node and panel disagree
    }
    return points;
}

template <typename Node>
QList<int> indices(const QList<Node *> &nodes)
{
    QList<int> list;
    for (const Node *node : nodes)
        list << node->index;
    return list;
}

} // namespace

// A lock-in window's monitor page: the head at (-255, 10), a monitor area with the new-monitor
// button, and the close slot the windows connect to each panel's close button.
class numeric_monitor_page : public QWidget, public lock_in_numeric_monitor_tools
{
    Q_OBJECT

public:
    explicit numeric_monitor_page(quint32 width) : available_width(width)
    {
        // The first panel goes 280 right of the head, at -255 + 280 = 25, on the head's row at y
        // 10, if it fits there.
        head.x = -255;
        head.y = 10;
        resize(1200, 600);
    }

    // Builds the panel inside area, links it after the tail, wires its close button and lays out
    // again. Append returns the new tail, which must be kept for the next append and layout.
    numeric_monitor_node *open(quint32 quantity)
    {
        numeric_monitor_node *node = create_numeric_monitor_panel(quantity, &area);
        tail = append_numeric_monitor_node(node, tail);
        connect(node->close, &QPushButton::clicked, this, &numeric_monitor_page::close_monitor);
        relayout();
        return node;
    }

    void relayout()
    {
        // Returns -1 when the New button shares a row with a panel, otherwise the button's y plus
        // 110, so a button at y 250 gives 360. The checked setter leaves the area's minimum height
        // alone on -1.
        layout_result = layout_numeric_monitor_nodes(&new_button, available_width, tail);
        set_widget_minimum_height_checked(layout_result, &area);
    }

    // A sentinel without a panel; tail points at it while the list is empty.
    numeric_monitor_node head;
    numeric_monitor_node *tail = &head;
    // Declared before new_button, which is parented to it.
    QWidget area{this};
    QPushButton new_button{&area};
    quint32 available_width;
    int layout_result = 0;

public slots:
    // sender() is the clicked close button. A direct call, or a sender that is not a button,
    // yields null, which deletes nothing. The returned node becomes the new tail.
    void close_monitor()
    {
        tail = delete_numeric_monitor_node(qobject_cast<QPushButton *>(sender()), tail);
        relayout();
    }
};

// The oscilloscope's measurement list: head at (10, -25).
class measure_monitor_page : public QWidget, public lock_in_numeric_monitor_tools
{
    Q_OBJECT

public:
    measure_monitor_page()
    {
        // Rows step 35 down, so the first row lands at -25 + 35 = 10.
        head.x = 10;
        head.y = -25;
    }

    measure_monitor_node *open(quint32 type)
    {
        measure_monitor_node *node = create_measure_monitor_panel(type, this);
        tail = append_measure_monitor_node(node, tail);
        connect(node->close, &QPushButton::clicked, this, &measure_monitor_page::close_monitor);
        // Measurement rows have no width limit; the result is the button's y plus 35.
        layout_result = layout_measure_monitor_nodes(&new_button, tail);
        return node;
    }

    measure_monitor_node head;
    measure_monitor_node *tail = &head;
    QPushButton new_button{this};
    int layout_result = 0;

public slots:
    void close_monitor()
    {
        tail = delete_measure_monitor_node(qobject_cast<QPushButton *>(sender()), tail);
        layout_result = layout_measure_monitor_nodes(&new_button, tail);
    }
};

class tst_numeric_monitor_tools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void quantity_table_data();
    void quantity_table();
    void prefix_multiplier_data();
    void prefix_multiplier();
    void value_text_data();
    void value_text();
    void scale_ends_data();
    void scale_ends();
    void prefixed_scale_with_null_unit_is_empty();
    void level_bars_data();
    void level_bars();
    void bar_divisors_that_break_the_ratio_data();
    void bar_divisors_that_break_the_ratio();

    void panel_construction_data();
    void panel_construction();
    void panel_pictures_exist();
    void display_members_write_the_panel();

    void layout_data();
    void layout();
    void close_button_removes_its_panel_data();
    void close_button_removes_its_panel();
    void unknown_close_button_removes_nothing();
    void closing_the_only_panel_keeps_area_height();

    void measurement_panels();
    void measurement_names_data();
    void measurement_names();
    void measurement_values_data();
    void measurement_values();
    void measurement_close_restacks();

    void tree_view_setup();

private:
    // A bare toolkit for the tests that need no page.
    lock_in_numeric_monitor_tools tools;
};

void tst_numeric_monitor_tools::initTestCase()
{
    init_foundation_resources();
}

void tst_numeric_monitor_tools::quantity_table_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("kind");

    const int general = int(monitor_quantity_kind::general);
    const int phase = int(monitor_quantity_kind::phase);
    const int noise = int(monitor_quantity_kind::noise);
    const int frequency = int(monitor_quantity_kind::frequency);
    const int adc = int(monitor_quantity_kind::adc_count);
    const int input = int(monitor_quantity_kind::input_voltage);

    // Codes 0 to 31 run in blocks of eight for R, X, Y and θ, the demodulator number being code %
    // 8 + 1. So 7 is DEMOD 8 and 23 is Y of DEMOD 8.
    QTest::newRow("R first") << 0u << "DEMOD 1" << "R=" << general;
    QTest::newRow("R last") << 7u << "DEMOD 8" << "R=" << general;
    QTest::newRow("X first") << 8u << "DEMOD 1" << "X=" << general;
    QTest::newRow("Y last") << 23u << "DEMOD 8" << "Y=" << general;
    QTest::newRow("phase first") << 24u << "DEMOD 1" << "θ=" << phase;
    QTest::newRow("phase last") << 31u << "DEMOD 8" << "θ=" << phase;
    // Among the XN codes only 32 is of noise kind; 33 shares its symbol but is general.
    QTest::newRow("noise 1") << 32u << "DEMOD 1" << "XN=" << noise;
    QTest::newRow("noise 2 is general") << 33u << "DEMOD 2" << "XN=" << general;
    QTest::newRow("YN") << 40u << "DEMOD 1" << "YN=" << general;
    // Code 51 gives DEMOD 4 as 51 % 8 + 1; codes 52, 53 and 94 are the oscillators.
    QTest::newRow("F") << 51u << "DEMOD 4" << "F=" << frequency;
    QTest::newRow("OSC 1") << 52u << "OSC 1" << "F=" << frequency;
    QTest::newRow("OSC 2") << 53u << "OSC 2" << "F=" << frequency;
    QTest::newRow("A-ADC") << 54u << "A-ADC" << "A=" << adc;
    QTest::newRow("SIGIN 1") << 55u << "SIGIN 1 ADC" << "V=" << input;
    QTest::newRow("SIGIN 1 LF") << 56u << "SIGIN 1 LF ADC" << "V=" << input;
    QTest::newRow("DEMOD 2 R") << 57u << "DEMOD 2" << "R=" << general;
    QTest::newRow("DEMOD 2 phase") << 60u << "DEMOD 2" << "θ=" << phase;
    QTest::newRow("B-Harm 1 X") << 62u << "B-Harm 1" << "X=" << general;
    QTest::newRow("B-Harm 1 phase") << 64u << "B-Harm 1" << "θ=" << phase;
    QTest::newRow("B-Harm 2 Y") << 67u << "B-Harm 2" << "Y=" << general;
    QTest::newRow("B-Harm 2 phase") << 68u << "B-Harm 2" << "θ=" << phase;
    // Codes without a table entry keep an empty title and symbol but still have a kind; 72 and 88
    // are phase.
    QTest::newRow("untitled 69") << 69u << "" << "" << general;
    QTest::newRow("untitled phase 72") << 72u << "" << "" << phase;
    QTest::newRow("untitled 73") << 73u << "" << "" << general;
    QTest::newRow("untitled phase 88") << 88u << "" << "" << phase;
    QTest::newRow("B-Noise") << 89u << "B-Noise" << "X=" << noise;
    QTest::newRow("untitled 90") << 90u << "" << "" << general;
    QTest::newRow("B-ADC") << 91u << "B-ADC" << "A=" << adc;
    QTest::newRow("SIGIN 2") << 92u << "SIGIN 2 ADC" << "V=" << input;
    QTest::newRow("SIGIN 2 LF") << 93u << "SIGIN 2 LF ADC" << "V=" << input;
    QTest::newRow("OSC 2 again") << 94u << "OSC 2" << "F=" << frequency;
    QTest::newRow("AUX 1") << 95u << "AUX 1" << "ADC=" << input;
    QTest::newRow("AUX 4") << 98u << "AUX 4" << "ADC=" << input;
    QTest::newRow("untitled 99") << 99u << "" << "" << general;
    // The largest quint32 falls back to an untitled general quantity.
    QTest::newRow("untitled huge") << 0xffffffffu << "" << "" << general;
}

void tst_numeric_monitor_tools::quantity_table()
{
    QFETCH(quint32, code);
    QFETCH(QString, title);
    QFETCH(QString, symbol);
    QFETCH(int, kind);

    const monitor_quantity quantity = numeric_monitor_quantity(code);
    QCOMPARE(quantity.title, title);
    QCOMPARE(quantity.symbol, symbol);
    QCOMPARE(int(quantity.kind), kind);
}

void tst_numeric_monitor_tools::prefix_multiplier_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("multiplier");

    // The multiplier is the power of 1000 from 1e-15 to 1e6 at or below |value|. Zero and anything
    // under 1e-12 give 1e-15, the sign is ignored, and 1e6 caps giga, tera and infinity.
    QTest::newRow("zero") << 0.0 << 1e-15;
    QTest::newRow("below pico") << 5e-13 << 1e-15;
    QTest::newRow("pico") << 1e-12 << 1e-12;
    QTest::newRow("nano") << 2.5e-9 << 1e-9;
    QTest::newRow("micro") << 3e-6 << 1e-6;
    QTest::newRow("milli, negative") << -0.0123 << 0.001;
    // 999.999 stays at 1 and 1000 moves to 1000, so a value equal to a power takes that power.
    QTest::newRow("unit") << 999.999 << 1.0;
    QTest::newRow("kilo") << 1000.0 << 1000.0;
    QTest::newRow("mega") << 5e6 << 1e6;
    QTest::newRow("giga stays mega") << 1e9 << 1e6;
    QTest::newRow("minus giga") << -3e12 << 1e6;
    QTest::newRow("infinity") << inf_value << 1e6;
}

void tst_numeric_monitor_tools::prefix_multiplier()
{
    QFETCH(double, value);
    QFETCH(double, multiplier);
    QCOMPARE(tools.si_prefix_multiplier(value), multiplier);
}

void tst_numeric_monitor_tools::value_text_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("current_input");
    QTest::addColumn<QString>("text");

    // General texts carry a sign and the mantissa at the value's prefix: 0.0123456 / 1e-3 =
    // 12.3456, shown with three decimals.
    QTest::newRow("general 3 decimals") << 0u << 0.0123456 << false << "+12.346 mV";
    QTest::newRow("general 2 decimals") << 8u << 0.5 << false << "+500.00 mV";
    QTest::newRow("general 4 decimals") << 16u << 2.0 << false << "+2.0000 V";
    QTest::newRow("general 10 has 4") << 0u << 10.0 << false << "+10.0000 V";
    QTest::newRow("general 100 has 3") << 0u << 100.0 << false << "+100.000 V";
    QTest::newRow("general zero") << 0u << 0.0 << false << "+0.0000 fV";
    // The prefix is chosen before rounding: 0.9999999 is under 1, so it stays milli and 999.9999
    // rounds to 1000.00.
    QTest::newRow("general no carry") << 0u << 0.9999999 << false << "+1000.00 mV";
    // A current input turns volts into amperes.
    QTest::newRow("general current") << 40u << -2.5e-9 << true << "-2.5000 nA";
    // Past mega the prefix stays M and the mantissa grows, so 1e9 gives 1000.00 MV.
    QTest::newRow("general giga in mega") << 0u << 1e9 << false << "+1000.00 MV";
    QTest::newRow("general minus giga") << 0u << -2e12 << false << "-2000000.00 MV";
    QTest::newRow("untitled general") << 99u << 0.25 << false << "+250.00 mV";
    QTest::newRow("phase") << 24u << -90.0 << false << "-90.00 °";
    QTest::newRow("phase zero") << 60u << 0.0 << true << "+0.00 °";
    QTest::newRow("untitled phase") << 76u << 45.0 << false << "+45.00 °";
    // Noise codes show the prefix with no unit, whether or not the input is current.
    QTest::newRow("noise without unit") << 32u << 1.5e-8 << true << "+15.000 n";
    QTest::newRow("B-Noise") << 89u << 2e-6 << false << "+2.0000 u";
    QTest::newRow("input voltage") << 55u << -3.2 << true << "-3.2000 V";
    QTest::newRow("aux input") << 95u << 0.25 << true << "+250.00 mV";
    // Frequencies have no plus sign and, unlike general values, carry up to the next prefix:
    // 999.9999 gives 1.0000 kHz. 999.9999e6 still stays at 1000.00 MHz.
    QTest::newRow("frequency kHz") << 48u << 1.2345e4 << false << "12.345 kHz";
    QTest::newRow("frequency carry") << 52u << 999.9999 << false << "1.0000 kHz";
    QTest::newRow("frequency QK6160 top") << 94u << 4e8 << false << "400.00 MHz";
    QTest::newRow("frequency no carry past mega") << 48u << 999.9999e6 << false
                                                  << "1000.00 MHz";
    QTest::newRow("frequency giga") << 48u << 5e9 << false << "5000.00 MHz";
    QTest::newRow("frequency zero") << 48u << 0.0 << false << "0.0000 fHz";
    QTest::newRow("frequency negative") << 48u << -5.0 << false << "-5.0000 Hz";
    // ADC counts are whole numbers cut toward zero: 1234.7 gives 1234, -7.9 gives -7 and -0.5
    // gives 0. They are written in full past int range, and NaN shows as --.
    QTest::newRow("ADC count") << 54u << 1234.7 << false << "1234";
    QTest::newRow("ADC count negative") << 91u << -7.9 << false << "-7";
    QTest::newRow("ADC count small negative") << 54u << -0.5 << false << "0";
    QTest::newRow("ADC count beyond int") << 54u << 1e20 << false << "100000000000000000000";
    QTest::newRow("ADC count NaN") << 54u << nan_value << false << "--";
}

void tst_numeric_monitor_tools::value_text()
{
    QFETCH(quint32, code);
    QFETCH(double, value);
    QFETCH(bool, current_input);
    QFETCH(QString, text);
    QCOMPARE(numeric_monitor_value_text(code, value, current_input), text);
}

void tst_numeric_monitor_tools::scale_ends_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("current_input");
    QTest::addColumn<int>("instrument");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");

    // General ends are ±999.00 at the value's prefix, in amperes for a current input.
    QTest::newRow("general milli") << 0u << 0.0123 << false << 12 << "-999.00 mV" << "+999.00 mV";
    QTest::newRow("general unit") << 8u << 2.0 << false << 12 << "-999.00 V" << "+999.00 V";
    QTest::newRow("general current") << 16u << 5e-7 << true << 13 << "-999.00 nA"
                                     << "+999.00 nA";
    QTest::newRow("noise has a unit") << 32u << 0.0123 << false << 12 << "-999.00 mV"
                                      << "+999.00 mV";
    // Input voltages and auxiliary inputs keep fixed ±10.00 V ends whatever the value.
    QTest::newRow("input voltage") << 55u << 123.0 << true << 12 << "-10.00 V" << "+10.00 V";
    QTest::newRow("aux input") << 98u << 0.0 << false << 13 << "-10.00 V" << "+10.00 V";
    QTest::newRow("phase") << 24u << 10.0 << false << 12 << "-180.00 °" << "+180.00 °";
    // ADC counts have no range texts.
    QTest::newRow("ADC count") << 54u << 1234.0 << false << 12 << "" << "";
    // Frequency ends depend only on the instrument column's type code; types 4, 11, 0, 17 and -1
    // give 0.000 fHz at both ends.
    QTest::newRow("QK5230") << 48u << 1.0 << false << 1 << "1.000 mHz" << "102.000 kHz";
    QTest::newRow("chopper") << 48u << 1.0 << false << 4 << "0.000 fHz" << "0.000 fHz";
    QTest::newRow("QK6151") << 48u << 1.0 << false << 7 << "10.000 uHz" << "60.000 MHz";
    QTest::newRow("PXIe") << 52u << 1.0 << false << 8 << "1.000 uHz" << "100.000 kHz";
    QTest::newRow("QK5391") << 52u << 1.0 << false << 10 << "1.000 uHz" << "1.000 MHz";
    QTest::newRow("hub") << 52u << 1.0 << false << 11 << "0.000 fHz" << "0.000 fHz";
    QTest::newRow("QK6160") << 49u << 1.0 << false << 12 << "100.000 nHz" << "400.000 MHz";
    QTest::newRow("QK6120") << 50u << 1.0 << false << 13 << "10.000 uHz" << "250.000 kHz";
    QTest::newRow("QK6131") << 94u << 1.0 << false << 16 << "10.000 uHz" << "1.500 MHz";
    QTest::newRow("type 0") << 48u << 1.0 << false << 0 << "0.000 fHz" << "0.000 fHz";
    QTest::newRow("type 17") << 48u << 1.0 << false << 17 << "0.000 fHz" << "0.000 fHz";
    QTest::newRow("type -1") << 48u << 1.0 << false << -1 << "0.000 fHz" << "0.000 fHz";
}

void tst_numeric_monitor_tools::scale_ends()
{
    QFETCH(quint32, code);
    QFETCH(double, value);
    QFETCH(bool, current_input);
    QFETCH(int, instrument);
    QFETCH(QString, lower);
    QFETCH(QString, upper);

    const range_end_texts ends =
        numeric_monitor_range_texts(code, value, current_input, instrument);
    QCOMPARE(ends.lower, lower);
    QCOMPARE(ends.upper, upper);
}

void tst_numeric_monitor_tools::prefixed_scale_with_null_unit_is_empty()
{
    // Both labels start with text so the test shows they are overwritten.
    QLabel lower(QStringLiteral("old"));
    QLabel upper(QStringLiteral("old"));
    // The unit NULL clears both ends instead of writing a range.
    tools.range_labels_display(0.001, value_text_mode::prefixed, QStringLiteral("NULL"), &lower,
                               &upper);
    QCOMPARE(lower.text(), QString());
    QCOMPARE(upper.text(), QString());

    tools.range_labels_display(0.001, value_text_mode::prefixed, QStringLiteral("A"), &lower,
                               &upper);
    QCOMPARE(lower.text(), QStringLiteral("-999.00 mA"));
    QCOMPARE(upper.text(), QStringLiteral("+999.00 mA"));
}

void tst_numeric_monitor_tools::level_bars_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("instrument");
    QTest::addColumn<QRect>("bar_a");
    QTest::addColumn<QRect>("bar_b");

    // General quantities: the mantissa within its prefix band, 120 pixels a side.
    QTest::newRow("general zero") << 0u << 0.0 << 12 << collapsed << empty_bipolar;
    // The bar is mantissa / 1000 of 120 pixels, cut to whole pixels. 1e-300 gives no width, 12.3
    // mV gives 1.476 and so 1, and 999 mV gives 119.
    QTest::newRow("general tiny") << 0u << 1e-300 << 12 << collapsed << empty_bipolar;
    QTest::newRow("general 12.3 mV") << 0u << 0.0123 << 12 << collapsed << QRect(125, 66, 1, 15);
    QTest::newRow("general 500 mV") << 8u << 0.5 << 12 << collapsed << QRect(125, 66, 60, 15);
    // A negative value grows the same bar leftward from 125: -500 mV is 60 pixels starting at 65.
    QTest::newRow("general -500 mV") << 8u << -0.5 << 12 << collapsed << QRect(65, 66, 60, 15);
    QTest::newRow("general 999 mV") << 0u << 0.999 << 12 << collapsed
                                    << QRect(125, 66, 119, 15);
    // The capped mega prefix leaves 1e9 with mantissa 1000, a full side; larger values and
    // infinity clamp to 120.
    QTest::newRow("general 1e9") << 0u << 1e9 << 12 << collapsed << QRect(125, 66, 120, 15);
    QTest::newRow("general -1e9") << 0u << -1e9 << 12 << collapsed << QRect(5, 66, 120, 15);
    QTest::newRow("general 1e15") << 0u << 1e15 << 12 << collapsed << QRect(125, 66, 120, 15);
    QTest::newRow("general inf") << 0u << inf_value << 12 << collapsed
                                 << QRect(125, 66, 120, 15);
    QTest::newRow("general -inf") << 0u << -inf_value << 12 << collapsed
                                  << QRect(5, 66, 120, 15);
    QTest::newRow("general NaN") << 0u << nan_value << 12 << collapsed << empty_bipolar;
    // ADC counts and input voltages use the same rule: 500 gives 60, and -250 mV gives 30 left of
    // centre.
    QTest::newRow("ADC count is general") << 54u << 500.0 << 12 << collapsed
                                          << QRect(125, 66, 60, 15);
    QTest::newRow("input voltage is general") << 55u << -0.25 << 12 << collapsed
                                              << QRect(95, 66, 30, 15);

    // Phase: -180 .. +180.
    QTest::newRow("phase -90") << 24u << -90.0 << 12 << collapsed << QRect(65, 66, 60, 15);
    // Phase bars are |angle| / 180 of 120, so 45 gives 30, and 270 or -1e9 clamp to a full side.
    QTest::newRow("phase 45") << 60u << 45.0 << 12 << collapsed << QRect(125, 66, 30, 15);
    QTest::newRow("phase 270") << 24u << 270.0 << 12 << collapsed << QRect(125, 66, 120, 15);
    QTest::newRow("phase -1e9") << 24u << -1e9 << 12 << collapsed << QRect(5, 66, 120, 15);
    QTest::newRow("phase NaN") << 24u << nan_value << 12 << collapsed << empty_bipolar;

    // Frequency: unipolar over the instrument's top frequency (4e8 on the QK6160).
    QTest::newRow("frequency 1e8") << 48u << 1e8 << 12 << QRect(5, 66, 60, 15) << collapsed;
    // Frequency fills 240 pixels from x 5 over the type's top frequency, which is 4e8 for type 12.
    // 2e8 fills bar_a, and 3e8 adds 60 in bar_b.
    QTest::newRow("frequency 2e8") << 48u << 2e8 << 12 << full_left_half << collapsed;
    QTest::newRow("frequency 3e8") << 48u << 3e8 << 12 << full_left_half
                                   << QRect(125, 66, 60, 15);
    QTest::newRow("frequency 4e8") << 48u << 4e8 << 12 << full_left_half
                                   << QRect(125, 66, 120, 15);
    QTest::newRow("frequency 1e9") << 48u << 1e9 << 12 << full_left_half
                                   << QRect(125, 66, 120, 15);
    QTest::newRow("frequency inf") << 48u << inf_value << 12 << full_left_half
                                   << QRect(125, 66, 120, 15);
    // Type 13's top is 250 kHz, so 1.25e5 is exactly half.
    QTest::newRow("frequency QK6120") << 52u << 1.25e5 << 13 << full_left_half << collapsed;
    // Negative and NaN frequencies, and types with no top frequency, show an empty bar even for
    // infinity.
    QTest::newRow("frequency negative") << 48u << -5.0 << 12 << empty_unipolar << collapsed;
    QTest::newRow("frequency -1e9") << 48u << -1e9 << 12 << empty_unipolar << collapsed;
    QTest::newRow("frequency NaN") << 48u << nan_value << 12 << empty_unipolar << collapsed;
    QTest::newRow("frequency zero scale") << 48u << 1000.0 << 4 << empty_unipolar << collapsed;
    QTest::newRow("frequency unknown type") << 94u << 1000.0 << 17 << empty_unipolar
                                            << collapsed;
    QTest::newRow("frequency inf, zero scale") << 94u << inf_value << 0 << empty_unipolar
                                               << collapsed;
}

void tst_numeric_monitor_tools::level_bars()
{
    QFETCH(quint32, code);
    QFETCH(double, value);
    QFETCH(int, instrument);
    QFETCH(QRect, bar_a);
    QFETCH(QRect, bar_b);

    const level_bar_rects bars = numeric_monitor_level_bars(code, value, instrument);
    QCOMPARE(bars.bar_a, bar_a);
    QCOMPARE(bars.bar_b, bar_b);
}

void tst_numeric_monitor_tools::bar_divisors_that_break_the_ratio_data()
{
    QTest::addColumn<bool>("bipolar");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<QRect>("bar_a");
    QTest::addColumn<QRect>("bar_b");

    // Dividing by zero gives a signed infinity that clamps to a full side; 0/0 and a NaN divisor
    // leave the bar empty.
    QTest::newRow("bipolar by zero") << true << 1.0 << 0.0 << collapsed << QRect(125, 66, 120, 15);
    QTest::newRow("bipolar negative by zero") << true << -1.0 << 0.0 << collapsed
                                              << QRect(5, 66, 120, 15);
    QTest::newRow("bipolar zero by zero") << true << 0.0 << 0.0 << collapsed << empty_bipolar;
    QTest::newRow("bipolar by NaN") << true << 1.0 << nan_value << collapsed << empty_bipolar;
    QTest::newRow("unipolar NaN scale") << false << 1.0 << nan_value << empty_unipolar
                                        << collapsed;
    // -1 over -2 is a valid 0.5, yet a negative scale still empties the bar, as do NaN and
    // infinite scales.
    QTest::newRow("unipolar negative scale") << false << -1.0 << -2.0 << empty_unipolar
                                             << collapsed;
    QTest::newRow("unipolar inf scale") << false << 1e300 << inf_value << empty_unipolar
                                        << collapsed;
}

void tst_numeric_monitor_tools::bar_divisors_that_break_the_ratio()
{
    QFETCH(bool, bipolar);
    QFETCH(double, value);
    QFETCH(double, divisor);
    QFETCH(QRect, bar_a);
    QFETCH(QRect, bar_b);

    QWidget a;
    QWidget b;
    if (bipolar)
        tools.level_bar_bipolar_display(value, divisor, 1000, &a, &b);
    else
        tools.level_bar_unipolar_display(value, divisor, &a, &b);
    QCOMPARE(a.geometry(), bar_a);
    QCOMPARE(b.geometry(), bar_b);
}

void tst_numeric_monitor_tools::panel_construction_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QRect>("symbol");
    QTest::addColumn<QString>("symbol_family");
    QTest::addColumn<int>("symbol_pixels");
    QTest::addColumn<QRect>("value");

    // The value label ends at x 240 in every row: the aux-input symbol widens to 90, so its value
    // starts at 90 and narrows to 150.
    QTest::newRow("general") << 0u << QRect(10, 20, 40, 40) << "Microsoft New Tai Lue" << 26
                             << QRect(50, 20, 190, 40);
    QTest::newRow("phase") << 24u << QRect(10, 20, 40, 36) << "Microsoft YaHei UI" << 32
                           << QRect(50, 20, 190, 40);
    QTest::newRow("aux input") << 97u << QRect(10, 20, 90, 40) << "Microsoft New Tai Lue" << 26
                               << QRect(90, 20, 150, 40);
}

void tst_numeric_monitor_tools::panel_construction()
{
    QFETCH(quint32, code);
    QFETCH(QRect, symbol);
    QFETCH(QString, symbol_family);
    QFETCH(int, symbol_pixels);
    QFETCH(QRect, value);

    QWidget area;
    numeric_monitor_node *node = tools.create_numeric_monitor_panel(code, &area);
    QCOMPARE(node->quantity, code);
    // A new node has index -1 and no links until it is appended.
    QCOMPARE(node->index, -1);
    QVERIFY(!node->previous && !node->next);

    QCOMPARE(node->panel->parentWidget(), &area);
    QCOMPARE(node->panel->geometry(), QRect(0, 0, 250, 100));
    // Equal minimum and maximum sizes fix the panel at 250 by 100.
    QCOMPARE(node->panel->minimumSize(), node->panel->maximumSize());
    QCOMPARE(node->panel->styleSheet(),
             QStringLiteral("QWidget{border-image: url(:/LockIn/Icon/LockIn/R display.png);"
                            "border-radius:5px;}"));
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(node->panel->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(3, 3));
    QCOMPARE(shadow->blurRadius(), 5.0);
    QCOMPARE(shadow->color(), QColor(210, 210, 210));
    QVERIFY(!node->panel->isHidden());

    // Title and symbol come from the same quantity table entry.
    QCOMPARE(node->title->text(), numeric_monitor_quantity(code).title);
    QCOMPARE(node->title->geometry(), QRect(10, 5, 150, 15));
    QCOMPARE(node->title->font().pixelSize(), 13);
    QVERIFY(node->title->font().bold());
    QVERIFY(node->title->styleSheet().contains(QLatin1String("color: rgb(255, 0, 0);")));

    QCOMPARE(node->symbol->text(), numeric_monitor_quantity(code).symbol);
    QCOMPARE(node->symbol->geometry(), symbol);
    QCOMPARE(node->symbol->font().family(), symbol_family);
    QCOMPARE(node->symbol->font().pixelSize(), symbol_pixels);
    QCOMPARE(node->symbol->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(node->value->geometry(), value);
    QCOMPARE(node->value->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(node->value->styleSheet(),
             QStringLiteral("QLabel{color: rgb(3, 88, 38);border:none;border-image: none;}"));

    QCOMPARE(node->lower_end->geometry(), QRect(5, 85, 80, 14));
    QCOMPARE(node->upper_end->geometry(), QRect(165, 85, 80, 14));
    QCOMPARE(node->lower_end->font().pixelSize(), 12);
    QVERIFY(!node->lower_end->font().bold());
    QCOMPARE(node->upper_end->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    // Both bars start collapsed until a value is shown.
    QCOMPARE(node->bar_a->geometry(), collapsed);
    QCOMPARE(node->bar_b->geometry(), collapsed);
    QVERIFY(node->bar_b->styleSheet().contains(QLatin1String("background: rgb(0, 160, 230);")));
    QCOMPARE(node->close->geometry(), QRect(234, 1, 10, 15));
    QVERIFY(!node->close->icon().isNull());
    // The close button is a child of the panel, so it goes with it.
    QCOMPARE(node->close->parentWidget(), node->panel);
}

void tst_numeric_monitor_tools::panel_pictures_exist()
{
    const QPixmap background(QStringLiteral(":/LockIn/Icon/LockIn/R display.png"));
    // The background picture's size matches the panel's fixed 250 by 100.
    QCOMPARE(background.size(), QSize(250, 100));
    QVERIFY(!QPixmap(QStringLiteral(":/Icon/Icon/Close_ON.png")).isNull());
}

void tst_numeric_monitor_tools::display_members_write_the_panel()
{
    QWidget area;
    numeric_monitor_node *frequency = tools.create_numeric_monitor_panel(49, &area);
    // Type 12 at 3e8 gives the value 300.00 MHz and ends of 100 nHz to 400 MHz. 3e8/4e8 of 240 is
    // 180 pixels: a full bar_a and 60 in bar_b.
    tools.numeric_value_unit_display(3e8, false, frequency);
    tools.numeric_range_labels_display(3e8, false, 12, frequency);
    tools.numeric_level_bar_display(3e8, 12, frequency);
    QCOMPARE(frequency->value->text(), QStringLiteral("300.00 MHz"));
    QCOMPARE(frequency->lower_end->text(), QStringLiteral("100.000 nHz"));
    QCOMPARE(frequency->upper_end->text(), QStringLiteral("400.000 MHz"));
    QCOMPARE(frequency->bar_a->geometry(), full_left_half);
    QCOMPARE(frequency->bar_b->geometry(), QRect(125, 66, 60, 15));

    // The QK6120 on its current input.
    numeric_monitor_node *general = tools.create_numeric_monitor_panel(16, &area);
    // -0.25 with a current input reads in mA, and its mantissa -250 gives 30 pixels left of centre
    // in bar_b.
    tools.numeric_value_unit_display(-0.25, true, general);
    tools.numeric_range_labels_display(-0.25, true, 13, general);
    tools.numeric_level_bar_display(-0.25, 13, general);
    QCOMPARE(general->value->text(), QStringLiteral("-250.00 mA"));
    QCOMPARE(general->lower_end->text(), QStringLiteral("-999.00 mA"));
    QCOMPARE(general->bar_a->geometry(), collapsed);
    QCOMPARE(general->bar_b->geometry(), QRect(95, 66, 30, 15));

    // One text into every listed label; null entries are skipped.
    QLabel first;
    QLabel second;
    tools.signed_value_text_display(45, 1, value_text_mode::plain, QStringLiteral("°"),
                                    {&first, nullptr, &second});
    QCOMPARE(first.text(), QStringLiteral("+45.00 °"));
    QCOMPARE(second.text(), first.text());
    tools.frequency_value_text_display(1.2345e4, 1000, {&first, &second});
    QCOMPARE(second.text(), QStringLiteral("12.345 kHz"));

    // Null nodes and widgets are skipped.
    tools.numeric_value_unit_display(1, false, nullptr);
    tools.numeric_range_labels_display(1, false, 12, nullptr);
    tools.numeric_level_bar_display(1, 12, nullptr);
    tools.level_bar_bipolar_display(1, 1, 1, nullptr, nullptr);
}

void tst_numeric_monitor_tools::layout_data()
{
    QTest::addColumn<quint32>("width");
    QTest::addColumn<int>("panels");
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<int>("height");

    // Slots step 280 across from 25 and 120 down from 10. Widths 300 and 299 show a slot fits
    // while its x plus 275 is at most the width, so 600 holds two and 1150 holds four.
    QTest::newRow("600, two per row, button wraps")
        << 600u << 4
        << QList<QPoint>{{25, 10}, {305, 10}, {25, 130}, {305, 130}} << QPoint(25, 250) << 360;
    // The New button takes the slot after the last panel; sharing a row gives -1, and starting a
    // new row gives its y plus 110.
    QTest::newRow("600, button beside the last")
        << 600u << 3 << QList<QPoint>{{25, 10}, {305, 10}, {25, 130}} << QPoint(305, 130) << -1;
    QTest::newRow("900, three per row")
        << 900u << 4 << QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}}
        << QPoint(305, 130) << -1;
    QTest::newRow("500, one per row")
        << 500u << 3 << QList<QPoint>{{25, 10}, {25, 130}, {25, 250}} << QPoint(25, 370) << 480;
    // Even x 25 fails at 299, so the first panel goes down to y 130 and the button to 250.
    QTest::newRow("299, first panel on the second row")
        << 299u << 1 << QList<QPoint>{{25, 130}} << QPoint(25, 250) << 360;
    QTest::newRow("300, first panel on the first row")
        << 300u << 1 << QList<QPoint>{{25, 10}} << QPoint(25, 130) << 240;
    QTest::newRow("860, six panels of construction")
        << 860u << 6
        << QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}, {305, 130}, {585, 130}}
        << QPoint(25, 250) << 360;
    QTest::newRow("860, a seventh panel")
        << 860u << 7
        << QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}, {305, 130}, {585, 130},
                         {25, 250}}
        << QPoint(305, 250) << -1;
    QTest::newRow("1150, four per row")
        << 1150u << 5 << QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {865, 10}, {25, 130}}
        << QPoint(305, 130) << -1;
}

void tst_numeric_monitor_tools::layout()
{
    QFETCH(quint32, width);
    QFETCH(int, panels);
    QFETCH(QList<QPoint>, positions);
    QFETCH(QPoint, button);
    QFETCH(int, height);

    numeric_monitor_page page(width);
    page.new_button.move(7, 7);
    // An empty list returns -1 and leaves the button where it was.
    QCOMPARE(page.layout_numeric_monitor_nodes(&page.new_button, width, page.tail), -1);
    QCOMPARE(page.new_button.pos(), QPoint(7, 7));

    // Codes 0 onward are all R quantities; only the count matters for layout.
    for (int i = 0; i < panels; ++i)
        page.open(quint32(i));
    const QList<numeric_monitor_node *> nodes = panel_nodes(page.head);
    QCOMPARE(::positions(nodes), positions);
    // The tail is the last node, and its index is the count less one.
    QCOMPARE(page.tail, nodes.last());
    QCOMPARE(page.tail->index, panels - 1);
    QCOMPARE(page.new_button.pos(), button);
    QCOMPARE(page.layout_result, height);
    // Layout leaves the head where the constructor put it.
    QCOMPARE(page.head.x, -255);
    QCOMPARE(page.head.y, 10);
}

void tst_numeric_monitor_tools::close_button_removes_its_panel_data()
{
    QTest::addColumn<int>("closed");
    QTest::addColumn<QList<quint32>>("remaining");
    QTest::addColumn<QList<QPoint>>("positions");

    // Whichever of the three is closed, the two left fill the first two slots at width 600, and
    // the button moves to (25, 130).
    QTest::newRow("first") << 0 << QList<quint32>{1, 2} << QList<QPoint>{{25, 10}, {305, 10}};
    QTest::newRow("middle") << 1 << QList<quint32>{0, 2} << QList<QPoint>{{25, 10}, {305, 10}};
    QTest::newRow("tail") << 2 << QList<quint32>{0, 1} << QList<QPoint>{{25, 10}, {305, 10}};
}

void tst_numeric_monitor_tools::close_button_removes_its_panel()
{
    QFETCH(int, closed);
    QFETCH(QList<quint32>, remaining);
    QFETCH(QList<QPoint>, positions);

    numeric_monitor_page page(600);
    page.show();
    QList<numeric_monitor_node *> nodes;
    for (quint32 code = 0; code < 3; ++code)
        nodes << page.open(code);
    numeric_monitor_node *old_tail = page.tail;
    // A QPointer nulls itself when the panel is deleted, which QTRY_VERIFY waits for below.
    QPointer<QWidget> panel = nodes.at(closed)->panel;

    QTest::mouseClick(nodes.at(closed)->close, Qt::LeftButton);
    nodes.removeAt(closed);

    // Unlinked at once, gone from the event loop.
    QVERIFY(panel->isHidden());
    QCOMPARE(panel_nodes(page.head), nodes);
    // The tail moves back only when the tail itself was closed.
    QCOMPARE(page.tail, closed == 2 ? nodes.at(1) : old_tail);
    QCOMPARE(nodes.first()->previous, &page.head);
    QCOMPARE(nodes.last()->next, nullptr);
    QCOMPARE(nodes.last()->previous, nodes.first());
    // Remaining nodes are renumbered from 0 and laid out again in the first two slots.
    QCOMPARE(indices(nodes), (QList<int>{0, 1}));
    QCOMPARE(QList<quint32>({nodes.at(0)->quantity, nodes.at(1)->quantity}), remaining);
    QCOMPARE(::positions(nodes), positions);
    QCOMPARE(page.new_button.pos(), QPoint(25, 130));
    QTRY_VERIFY(panel.isNull());
}

void tst_numeric_monitor_tools::unknown_close_button_removes_nothing()
{
    numeric_monitor_page page(600);
    page.show();
    for (quint32 code = 0; code < 3; ++code)
        page.open(code);
    const QList<numeric_monitor_node *> before = panel_nodes(page.head);
    numeric_monitor_node *old_tail = page.tail;

    // A button that belongs to no panel finds no node, so the list and tail stay as they were.
    QPushButton stray(&page);
    QObject::connect(&stray, &QPushButton::clicked, &page, &numeric_monitor_page::close_monitor);
    QTest::mouseClick(&stray, Qt::LeftButton);
    QCOMPARE(page.tail, old_tail);
    QCOMPARE(panel_nodes(page.head), before);
    QCOMPARE(indices(before), (QList<int>{0, 1, 2}));

    // A slot reached without a sender, and a null key, remove nothing either.
    page.close_monitor();
    // A null key returns the tail it was given, and a null tail comes back as null.
    QCOMPARE(page.delete_numeric_monitor_node(nullptr, page.tail), old_tail);
    QCOMPARE(panel_nodes(page.head), before);
    QCOMPARE(page.delete_numeric_monitor_node(nullptr, nullptr), nullptr);
}

void tst_numeric_monitor_tools::closing_the_only_panel_keeps_area_height()
{
    // Width 299 puts the single panel on the second row, so the button starts the third and the
    // height is 250 + 110 = 360.
    numeric_monitor_page page(299);
    page.show();
    numeric_monitor_node *node = page.open(24);
    QCOMPARE(page.layout_result, 360);
    QCOMPARE(page.area.minimumHeight(), 360);
    const QPoint button = page.new_button.pos();

    QTest::mouseClick(node->close, Qt::LeftButton);
    QCOMPARE(page.tail, &page.head);
    QCOMPARE(page.head.next, nullptr);
    QCOMPARE(page.head.index, -1);
    // With the list empty, layout returns -1, so the area keeps 360 and the button stays.
    QCOMPARE(page.layout_result, -1);
    QCOMPARE(page.area.minimumHeight(), 360);
    QCOMPARE(page.new_button.pos(), button);

    // The list grows again from the head.
    page.open(0);
    QCOMPARE(page.tail->index, 0);
    // The first slot again fails at 299, so the new panel returns to (25, 130).
    QCOMPARE(QPoint(page.tail->x, page.tail->y), QPoint(25, 130));
}

void tst_numeric_monitor_tools::measurement_panels()
{
    measure_monitor_page page;
    page.new_button.move(7, 7);
    // With no rows the button sits at (0, 10), and the height is 10 + 35 = 45.
    QCOMPARE(page.layout_measure_monitor_nodes(&page.new_button, page.tail), 45);
    QCOMPARE(page.new_button.pos(), QPoint(0, 10));
    // A null button is not placed and gives -1.
    QCOMPARE(page.place_new_measure_button(&page.new_button, nullptr), -1);

    for (quint32 type : {4u, 0u, 8u})
        page.open(type);
    const QList<measure_monitor_node *> nodes = panel_nodes(page.head);
    // Rows stack 35 apart at x 0 in opening order, whatever their type; the button follows at 115,
    // and the height is 150.
    QCOMPARE(positions(nodes), (QList<QPoint>{{0, 10}, {0, 45}, {0, 80}}));
    QCOMPARE(indices(nodes), (QList<int>{0, 1, 2}));
    QCOMPARE(page.tail, nodes.last());
    QCOMPARE(page.new_button.pos(), QPoint(0, 115));
    QCOMPARE(page.layout_result, 150);

    const measure_monitor_node *node = nodes.first();
    QCOMPARE(node->type, 4u);
    // Rows are fixed at 200 by 25.
    QCOMPARE(node->panel->size(), QSize(200, 25));
    QCOMPARE(node->panel->minimumSize(), node->panel->maximumSize());
    QCOMPARE(node->panel->font().pixelSize(), 12);
    QVERIFY(node->panel->styleSheet().contains(
        QLatin1String("QWidget:hover{border-color:rgb(194, 194, 194);}")));
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(node->panel->graphicsEffect()));
    // Type 4 gets the OSC badge and the RMS name.
    QCOMPARE(node->badge->geometry(), QRect(5, 3, 18, 18));
    QCOMPARE(node->badge->text(), QStringLiteral("OSC"));
    QCOMPARE(node->badge->font().pixelSize(), 9);
    QVERIFY(node->badge->font().bold());
    QCOMPARE(node->name->geometry(), QRect(27, 3, 70, 20));
    QCOMPARE(node->name->text(), QStringLiteral("RMS"));
    QCOMPARE(node->value->geometry(), QRect(90, 3, 80, 20));
    QCOMPARE(node->value->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(node->close->geometry(), QRect(175, 3, 20, 20));
    QVERIFY(!node->close->icon().isNull());
}

void tst_numeric_monitor_tools::measurement_names_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QString>("name");

    const char *names[] = {"Frequency", "Period", "Pulse Width", "Mean", "RMS",
                           "Peak",      "Peak-Peak", "MAX",      "MIN"};
    // The type indexes this list directly; 9 and above get an empty name.
    for (quint32 type = 0; type < 9; ++type)
        QTest::addRow("%u", type) << type << QString::fromLatin1(names[type]);
    QTest::newRow("9") << 9u << "";
    QTest::newRow("huge") << 0xffffffffu << "";
}

void tst_numeric_monitor_tools::measurement_names()
{
    QFETCH(quint32, type);
    QFETCH(QString, name);

    QWidget parent;
    const measure_monitor_node *node = tools.create_measure_monitor_panel(type, &parent);
    QCOMPARE(node->type, type);
    QCOMPARE(node->name->text(), name);
}

void tst_numeric_monitor_tools::measurement_values_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Frequency is unsigned with the hertz prefix rule. The others are signed with general
    // decimals, in seconds for period and pulse width and in Vrms for RMS.
    QTest::newRow("frequency") << 0u << 1.2345e4 << "12.345 kHz";
    QTest::newRow("period") << 1u << 2.5e-3 << "+2.5000 ms";
    QTest::newRow("pulse width") << 2u << 4.2e-7 << "+420.00 ns";
    QTest::newRow("mean") << 3u << -0.25 << "-250.00 mV";
    QTest::newRow("rms") << 4u << 0.707 << "+707.00 mVrms";
    QTest::newRow("peak") << 5u << 1.5 << "+1.5000 V";
    QTest::newRow("peak-peak") << 6u << 3.0 << "+3.0000 V";
    QTest::newRow("max") << 7u << 0.0 << "+0.0000 fV";
    QTest::newRow("min") << 8u << -12.5 << "-12.500 V";
    // An unknown type writes nothing, which is why the label starts with old.
    QTest::newRow("unknown type keeps the text") << 9u << 1.0 << "old";
}

void tst_numeric_monitor_tools::measurement_values()
{
    QFETCH(quint32, type);
    QFETCH(double, value);
    QFETCH(QString, text);

    QWidget parent;
    measure_monitor_node *node = tools.create_measure_monitor_panel(type, &parent);
    node->value->setText(QStringLiteral("old"));
    // measure_value_display chooses the text from the node's stored type.
    tools.measure_value_display(value, node);
    QCOMPARE(node->value->text(), text);
}

void tst_numeric_monitor_tools::measurement_close_restacks()
{
    measure_monitor_page page;
    page.show();
    QList<measure_monitor_node *> nodes;
    for (quint32 type : {0u, 1u, 2u})
        nodes << page.open(type);
    QPointer<QWidget> panel = nodes.at(1)->panel;

    // Closing the middle row moves the third up to 45; the button follows at 80, and the height is
    // 115.
    QTest::mouseClick(nodes.at(1)->close, Qt::LeftButton);
    nodes.removeAt(1);
    QVERIFY(panel->isHidden());
    QCOMPARE(panel_nodes(page.head), nodes);
    QCOMPARE(page.tail, nodes.last());
    QCOMPARE(indices(nodes), (QList<int>{0, 1}));
    QCOMPARE(positions(nodes), (QList<QPoint>{{0, 10}, {0, 45}}));
    QCOMPARE(page.new_button.pos(), QPoint(0, 80));
    QCOMPARE(page.layout_result, 115);
    QTRY_VERIFY(panel.isNull());

    // Closing the tail moves it back to the first row. Closing that one returns it to the head,
    // with the button back at (0, 10).
    QTest::mouseClick(nodes.at(1)->close, Qt::LeftButton);
    QCOMPARE(page.tail, nodes.first());
    QTest::mouseClick(nodes.at(0)->close, Qt::LeftButton);
    QCOMPARE(page.tail, &page.head);
    QCOMPARE(page.new_button.pos(), QPoint(0, 10));
    QCOMPARE(page.layout_result, 45);
}

void tst_numeric_monitor_tools::tree_view_setup()
{
    QTreeView view;
    auto *model = new QStandardItemModel(&view);
    model->appendRow(new QStandardItem(QStringLiteral("Demod 1")));
    // The view takes the model and is set read-only and headerless, with 40-pixel icons and a grey
    // scroll bar.
    tools.initialize_numeric_unit_tree_view(model, &view);
    QCOMPARE(view.model(), model);
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(view.isHeaderHidden());
    QCOMPARE(view.iconSize(), QSize(40, 40));
    QCOMPARE(view.verticalScrollBar()->styleSheet(),
             QStringLiteral("background: rgb(205,205,205);"));
    // A null view is accepted and nothing is set.
    tools.initialize_numeric_unit_tree_view(model, nullptr);
}

QTEST_MAIN(tst_numeric_monitor_tools)
#include "tst_numeric_monitor_tools.moc"
