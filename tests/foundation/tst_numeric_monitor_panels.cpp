// The numeric monitor panels with the 60M's set: 23 kinds in three tree groups, R, X, Y and θ to
// start with, 27-pixel digits, and amplitude ranges that follow each value. (The QK5140's set is
// tested on its form with the window tests.)

#include "foundation_resources.h"
#include "numeric_monitor_checks.h"
#include "numeric_monitor_panels.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <array>

namespace {

// Builds the 23-kind set: 7 Base kinds, 12 demodulator kinds and 4 ADC kinds. Each kind holds a
// quantity code, tree group, tree text, panel title, symbol, icon, index into the value buffer and
// value kind.
numeric_monitor_set lockin_60m_set()
{
    using k = monitor_value_kind;
    numeric_monitor_set set;
    set.kinds = {
        {0, "Base", "R", "Base", "R=", "Unit_R.png", 0, k::amplitude},
        {8, "Base", "X", "Base", "X=", "Unit_X.png", 4, k::amplitude},
        {16, "Base", "Y", "Base", "Y=", "Unit_Y.png", 8, k::amplitude},
        {24, "Base", "Xita", "Base", "\u03b8=", "Unit_XITA.png", 12, k::phase},
        {32, "Base", "X Noise", "Noise", "X=", "Unit_X_Noise.png", 17, k::amplitude},
        {40, "Base", "Y Noise", "Noise", "Y=", "Unit_Y_Noise.png", 18, k::amplitude},
        {52, "Base", "Frequency", "", "F=", "Unit_Freq.png", 16, k::frequency},
    };
    static const char *const demodulators[] = {"Demod 1", "Demod 2", "Demod 3"};
    static const char *const texts[3][4] = {
        {"R Demodulator 1", "X Demodulator 1", "Y Demodulator 1", "Xita Demodulator 1"},
        {"R Demodulator 2", "X Demodulator 2", "Y Demodulator 2", "Xita Demodulator 2"},
        {"R Demodulator 3", "X Demodulator 3", "Y Demodulator 3", "Xita Demodulator 3"}};
    static const char *const symbols[] = {"R=", "X=", "Y=", "\u03b8="};
    // Demodulator d (0 to 2) and part (R, X, Y, θ) give code 8*part+d+1 and buffer index
    // 4*part+d+1. For Demod 3's Xita, d=2 and part=3 give code 27 and index 15. The outer loop
    // over d lists each demodulator's four parts together in the tree.
    for (int d = 0; d < 3; ++d) {
        for (int part = 0; part < 4; ++part)
            set.kinds.push_back({qint32(8 * part + d + 1), "Demodulator", texts[d][part], demodulators[d], symbols[part],
                                 "Unit_RD1.png", std::size_t(4 * part + d + 1), part == 3 ? k::phase : k::amplitude});
    }
    static const char *const adc_texts[] = {"ADC 1", "ADC 2", "ADC 3", "ADC 4"};
    static const char *const adc_titles[] = {"AUX 1", "AUX 2", "AUX 3", "AUX 4"};
    // ADC n (0 to 3) takes code 95+n and buffer index 19+n, so ADC 4 reads index 22.
    for (int adc = 0; adc < 4; ++adc)
        set.kinds.push_back({95 + adc, "ADC", adc_texts[adc], adc_titles[adc], "ADC=", "Unit_ADC1.png",
                             std::size_t(19 + adc), k::auxiliary});
    set.tree_groups = {"Base", "Demodulator", "ADC"};
    // Codes of R, X, Y and Xita, the four panels create_default_numeric_monitors opens.
    set.default_modes = {0, 8, 16, 24};
    set.font_pixels = 27;
    set.angle_decimals = 3;
    set.frequency_text = {4, true, true};
    // The frequency bar's full scale, so 45 MHz fills 45/60 of the bar.
    set.frequency_bar_full_scale = 60e6;
    set.phase_range = {QStringLiteral("-180°"), QStringLiteral("+180°")};
    set.frequency_range = {QStringLiteral("1mHz"), QStringLiteral("60MHz")};
    set.auxiliary_range = {QStringLiteral("-10V"), QStringLiteral("+10V")};
    set.amplitude_range_follows_value = true;
    return set;
}

// The window's widgets: the display area (its width less 250 is the room), the monitor area
// with the New button, and the tree.
struct monitor_fixture
{
    QWidget display_area;
    QWidget monitor_area;
    // Declared after monitor_area so that widget exists when this initializer runs; monitor_area
    // owns the button through its parent.
    QPushButton *new_button = new QPushButton(&monitor_area);
    QTreeView tree;
    // Declared last so the four widgets it is given are built before it and outlive it.
    numeric_monitor_panels monitors;

    // Sensitivity index 24: 100 mV.
    monitor_fixture()
        : monitors(lockin_60m_set(), {&display_area, &monitor_area, new_button, &tree}, amplitude_scale{24, false})
    {
        // A width of 1110 leaves 860 of room, enough for three 250-wide panels placed 280 apart at
        // x 25, 305 and 585.
        display_area.resize(1110, 300);
        monitors.build_numeric_unit_tree();
    }

    QList<const numeric_monitor_node *> panels() const { return monitor_panels(monitors); }

    // Finds the first tree row whose text matches exactly, searching into the groups, and emits
    // doubleClicked on it as a user's double click would. A missing text fails the test with that
    // text as the message.
    void double_click(const QString &text)
    {
        const QAbstractItemModel *model = tree.model();
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        emit tree.doubleClicked(found.first());
    }
};

} // namespace

class tst_numeric_monitor_panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void default_panels_r_x_y_theta();
    void tree_of_23_quantities();
    void new_panels_show_their_ranges_data();
    void new_panels_show_their_ranges();
    void new_panels_ask_the_scale_source();
    void values_with_ranges_that_follow_them_data();
    void values_with_ranges_that_follow_them();
};

void tst_numeric_monitor_panels::initTestCase()
{
    init_foundation_resources();
}

// With the display area 1110 wide (860 of room) three panels fit in a row.
void tst_numeric_monitor_panels::default_panels_r_x_y_theta()
{
    monitor_fixture fixture;
    fixture.monitors.create_default_numeric_monitors();

    const auto panels = fixture.panels();
    QCOMPARE(panels.size(), 4);
    // Panels step 280 across and 120 down from (25, 10). A fourth panel at x 865 would not fit in
    // 860, so it wraps to the next row, and the New button takes the slot after it.
    const QList<QPoint> expected{{25, 10}, {305, 10}, {585, 10}, {25, 130}};
    const QStringList symbols{"R=", "X=", "Y=", "θ="};
    for (int i = 0; i < panels.size(); ++i) {
        QCOMPARE(panels[i]->panel->pos(), expected[i]);
        QCOMPARE(panels[i]->title->text(), QString("Base"));
        QCOMPARE(panels[i]->symbol->text(), symbols[i]);
        QCOMPARE(panels[i]->value->font().pixelSize(), 27);
        QCOMPARE(panels[i]->symbol->font().pixelSize(), 27);
        // No values have been given yet, so each value label is still empty.
        QVERIFY(panels[i]->value->text().isEmpty());
    }
    QCOMPARE(panels[3]->symbol->font().family(), QString("Microsoft YaHei UI"));
    QCOMPARE(panels[3]->symbol->geometry(), QRect(10, 20, 40, 36));
    QCOMPARE(fixture.new_button->pos(), QPoint(305, 130));
    QCOMPARE(fixture.monitors.numeric_widget_min_height(), 240);
}

void tst_numeric_monitor_panels::tree_of_23_quantities()
{
    monitor_fixture fixture;
    const QAbstractItemModel *model = fixture.tree.model();
    QStringList groups;
    int quantities = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex group = model->index(row, 0);
        groups << group.data().toString();
        quantities += model->rowCount(group);
    }
    QCOMPARE(groups, (QStringList{"Base", "Demodulator", "ADC"}));
    QCOMPARE(quantities, 23);
    // Row 6 under Base is the seventh Base kind; row 11 under Demodulator is the last demodulator
    // entry, Demod 3's Xita.
    QCOMPARE(model->index(6, 0, model->index(0, 0)).data().toString(), QString("Frequency"));
    QCOMPARE(model->index(11, 0, model->index(1, 0)).data().toString(), QString("Xita Demodulator 3"));

    // A group row is not a quantity and opens no panel.
    fixture.double_click("Demodulator");
    QVERIFY(fixture.panels().isEmpty());
    fixture.double_click("Y Noise");
    fixture.double_click("Xita Demodulator 3");
    QCOMPARE(fixture.panels().size(), 2);
    // Panels keep the order they were opened in; Y Noise has code 40 and Demod 3's Xita has code
    // 27.
    QCOMPARE(fixture.panels()[0]->quantity, 40u);
    QCOMPARE(fixture.panels()[1]->quantity, 27u);
    QCOMPARE(fixture.panels()[1]->title->text(), QString("Demod 3"));
}

void tst_numeric_monitor_panels::new_panels_show_their_ranges_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");

    // R follows the construction sensitivity, index 24 or 100 mV, while Xita, Frequency and ADC 2
    // take the set's fixed ranges.
    QTest::newRow("R") << "R" << "-100mV" << "+100mV";
    QTest::newRow("Xita") << "Xita" << "-180°" << "+180°";
    QTest::newRow("Frequency") << "Frequency" << "1mHz" << "60MHz";
    QTest::newRow("ADC 2") << "ADC 2" << "-10V" << "+10V";
}

void tst_numeric_monitor_panels::new_panels_show_their_ranges()
{
    QFETCH(QString, unit);
    QFETCH(QString, lower);
    QFETCH(QString, upper);

    monitor_fixture fixture;
    fixture.double_click(unit);
    QCOMPARE(fixture.panels().size(), 1);
    QCOMPARE(fixture.panels()[0]->lower_end->text(), lower);
    QCOMPARE(fixture.panels()[0]->upper_end->text(), upper);
}

// A window that keeps its scale itself: each new amplitude panel takes the range texts of the
// step the source gives at that moment; the open panels keep theirs, and a step without a full
// scale leaves a new panel's range texts empty.
void tst_numeric_monitor_panels::new_panels_ask_the_scale_source()
{
    monitor_fixture fixture;
    int sensitivity = 21;
    // The lambda reads sensitivity by reference, so each double click sees the value set just
    // before it.
    fixture.monitors.take_new_panel_scale_from([&sensitivity] { return amplitude_scale{sensitivity, false}; });
    fixture.double_click("R");
    sensitivity = 5;
    fixture.double_click("X Demodulator 1");
    sensitivity = 28;
    fixture.double_click("Y");
    fixture.double_click("Xita");

    const auto panels = fixture.panels();
    QCOMPARE(panels.size(), 4);
    // Sensitivity 21 gave R ±10mV and 5 gave X Demodulator 1 ±50nV. 28 left Y's texts empty, and
    // Xita keeps ±180° whatever the step.
    const QStringList lower{"-10mV", "-50nV", "", "-180°"};
    const QStringList upper{"+10mV", "+50nV", "", "+180°"};
    for (int i = 0; i < panels.size(); ++i) {
        QCOMPARE(panels[i]->lower_end->text(), lower[i]);
        QCOMPARE(panels[i]->upper_end->text(), upper[i]);
    }
}

Q_DECLARE_METATYPE(QRect)

void tst_numeric_monitor_panels::values_with_ranges_that_follow_them_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("index");   // in the 23-value buffer
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QRect>("left_bar");
    QTest::addColumn<QRect>("right_bar");

    // Bars meet at x 125 with 120 pixels on each side; an unused bar collapses to zero size there.
    const QRect collapsed(125, 66, 0, 0);
    // 0.75 mV moves R's range to 1 mV, and 0.75 of 120 gives a 90-pixel bar right of centre.
    QTest::newRow("R 0.75 mV") << "R" << 0 << 0.00075 << "+0.7500 mV" << "-1mV" << collapsed << QRect(125, 66, 90, 15);
    // 12.3 of a 20 mV range is 73.8 of 120, cut to 73, so the left bar starts at 125 - 73 = 52.
    QTest::newRow("Y Demodulator 2 -12.3 mV") << "Y Demodulator 2" << 10 << -0.0123 << "-12.300 mV" << "-20mV"
                                              << QRect(52, 66, 73, 15) << collapsed;
    // 12 V is past the largest range: the text stops at +9.9999 V, the range at 1 V, and the bar
    // fills its side.
    QTest::newRow("X Noise 12 V") << "X Noise" << 17 << 12.0 << "+9.9999 V" << "-1V" << collapsed
                                  << QRect(125, 66, 120, 15);
    // Auxiliary ranges stay at ±10 V; 3.3 of 10 gives 39.6 pixels, cut to 39.
    QTest::newRow("ADC 4 keeps its range") << "ADC 4" << 22 << 3.3 << "+3.300 V" << "-10V" << collapsed
                                           << QRect(125, 66, 39, 15);
    // -90 of 180 fills half the left side: 60 pixels starting at x 65.
    QTest::newRow("Xita -90") << "Xita" << 12 << -90.0 << "-90.000°" << "-180°" << QRect(65, 66, 60, 15) << collapsed;
    // Frequency fills 240 pixels from x 5. 45 of 60 MHz gives 180: the full left 120 and 60 on the
    // right.
    QTest::newRow("Frequency 45 MHz") << "Frequency" << 16 << 45e6 << "45.0000 MHz" << "1mHz"
                                      << QRect(5, 66, 120, 15) << QRect(125, 66, 60, 15);
}

void tst_numeric_monitor_panels::values_with_ranges_that_follow_them()
{
    QFETCH(QString, unit);
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(QString, lower);
    QFETCH(QRect, left_bar);
    QFETCH(QRect, right_bar);

    monitor_fixture fixture;
    fixture.double_click(unit);
    // Every other entry stays zero, so only the opened panel's index carries a value.
    std::array<double, 23> values{};
    values[std::size_t(index)] = value;
    fixture.monitors.update_values(values, amplitude_scale{24, false});

    const numeric_monitor_node *node = fixture.panels()[0];
    QCOMPARE(node->value->text(), text);
    QCOMPARE(node->lower_end->text(), lower);
    QCOMPARE(node->bar_a->geometry(), left_bar);
    QCOMPARE(node->bar_b->geometry(), right_bar);
}

QTEST_MAIN(tst_numeric_monitor_panels)
#include "tst_numeric_monitor_panels.moc"
