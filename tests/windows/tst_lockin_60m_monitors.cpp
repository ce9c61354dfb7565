// The 60M window's numeric monitors: how a panel reads one value (text, range texts and bars,
// without widgets), and on the window the default panels, their places, the tree of quantities,
// closing a panel from its own button, the range texts of a new panel and the refresh from the
// 23 values the data entry hands over.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "form_checks.h"
#include "lockin_60m_numeric_monitors.h"
#include "numeric_monitor_checks.h"
#include "numeric_monitor_panels.h"
#include "text_fit_check.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTreeView>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace lockin_60m;

Q_DECLARE_METATYPE(QRect)

namespace {

const QRect collapsed(125, 66, 0, 0);
const QRect centre_line(125, 66, 0, 15);   // a right bar of no length
const QRect left_edge(5, 66, 0, 15);       // a frequency bar of no length
const QRect full_left(5, 66, 120, 15);
const QRect full_right(125, 66, 120, 15);

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

} // namespace

class tst_lockin_60m_monitors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reading_of_one_value_data();
    void reading_of_one_value();

    void default_panels();
    void placement_data();
    void placement();
    void resizing_lays_the_panels_out_again();
    void tree_of_quantities();
    void every_kind_reads_its_own_value_data();
    void every_kind_reads_its_own_value();
    void closing_a_panel_from_its_button();
    void closing_the_only_panel();
    void new_panel_range_texts_data();
    void new_panel_range_texts();
    void refresh_from_the_23_values();
    void hostile_values_reach_every_panel();
    void texts_fit();

private:
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    QList<const numeric_monitor_node *> panels() const { return monitor_panels(*window->numeric_monitors); }
    void show_window(const QSize &size);
    // Shows the window as wide as puts the display area at `width` (1110 at least).
    void show_with_display_width(int width);
    // Lays the panels out as a resize does, with the display area `width` wide.
    void lay_out_for_display_width(int width);
    void double_click(const QString &text);
    void open_every_kind();

    std::unique_ptr<Lockin_Amplifier_60M> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_lockin_60m_monitors::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_monitors::init()
{
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    commands = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
}

// The monitors send nothing.
void tst_lockin_60m_monitors::cleanup()
{
    QCOMPARE(commands->count(), 0);
    commands.reset();
    window.reset();
}

void tst_lockin_60m_monitors::show_window(const QSize &size)
{
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_lockin_60m_monitors::show_with_display_width(int width)
{
    show_window(QSize(1350, 730));
    window->resize(window->width() + width - ui().Display_Option->width(), window->height());
    QTRY_COMPARE(ui().Display_Option->width(), width);
}

// The form keeps the display area at least 1110 wide; narrower ones are the rule's too. The
// window's resize handling runs with the display area as wide as given (the window's layout,
// which would set it back, is left out).
void tst_lockin_60m_monitors::lay_out_for_display_width(int width)
{
    ui().Display_Option->setMinimumWidth(0);
    ui().Display_Option->resize(width, ui().Display_Option->height());
    QResizeEvent resize(window->size(), window->size());
    window->resizeEvent(&resize);
    QCOMPARE(ui().Display_Option->width(), width);
}

void tst_lockin_60m_monitors::double_click(const QString &text)
{
    const QAbstractItemModel *model = ui().Unit_treeView->model();
    QVERIFY(model);
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    emit ui().Unit_treeView->doubleClicked(found.first());
}

void tst_lockin_60m_monitors::open_every_kind()
{
    for (const numeric_monitor_kind &kind : numeric_monitor_kinds().kinds)
        double_click(QLatin1String(kind.tree_text));
}

// ---- One value -----------------------------------------------------------------------------------

void tst_lockin_60m_monitors::reading_of_one_value_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("step");        // the range step an amplitude panel takes; -1: none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lower");   // range texts the value gives; empty: they stay
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QRect>("negative_bar");
    QTest::addColumn<QRect>("positive_bar");

    QTest::newRow("0 V") << int(r_base) << 0.0 << 0 << "+0.0000 nV" << "-1nV" << "+1nV" << collapsed << centre_line;
    QTest::newRow("1 uV exactly") << int(x_base) << 1e-6 << 9 << "+1.0000 uV" << "-1uV" << "+1uV" << collapsed
                                  << full_right;
    QTest::newRow("0.75 mV") << int(r_base) << 0.00075 << 18 << "+0.7500 mV" << "-1mV" << "+1mV" << collapsed
                             << QRect(125, 66, 90, 15);
    QTest::newRow("-12.3 mV") << int(y_demodulator2) << -0.0123 << 22 << "-12.300 mV" << "-20mV" << "+20mV"
                              << QRect(52, 66, 73, 15) << collapsed;
    QTest::newRow("-150 nV") << int(x_noise) << -150e-9 << 7 << "-150.00 nV" << "-200nV" << "+200nV"
                             << QRect(35, 66, 90, 15) << collapsed;
    QTest::newRow("0.4 V on 500 mV") << int(y_noise) << 0.4 << 26 << "+400.00 mV" << "-500mV" << "+500mV"
                                     << collapsed << QRect(125, 66, 96, 15);
    QTest::newRow("-2.5 V") << int(r_demodulator3) << -2.5 << 27 << "-2.5000 V" << "-1V" << "+1V" << full_left
                            << collapsed;
    QTest::newRow("12 V") << int(x_demodulator1) << 12.0 << 27 << "+9.9999 V" << "-1V" << "+1V" << collapsed
                          << full_right;
    QTest::newRow("ADC -10.2 V") << int(adc_input1) << -10.2 << -1 << "-9.999 V" << "" << "" << full_left
                                 << collapsed;
    QTest::newRow("ADC 3.3 V") << int(adc_input3) << 3.3 << -1 << "+3.300 V" << "" << "" << collapsed
                               << QRect(125, 66, 39, 15);
    QTest::newRow("phase +180") << int(theta_base) << 180.0 << -1 << "+180.000°" << "" << "" << collapsed
                                << full_right;
    QTest::newRow("phase -90") << int(theta_demodulator2) << -90.0 << -1 << "-90.000°" << "" << ""
                               << QRect(65, 66, 60, 15) << collapsed;
    QTest::newRow("0.0005 Hz") << int(reference_frequency) << 0.0005 << -1 << "500.0000 uHz" << "" << ""
                               << left_edge << collapsed;
    QTest::newRow("1 Hz") << int(reference_frequency) << 1.0 << -1 << "1.0000 Hz" << "" << "" << left_edge
                          << collapsed;
    QTest::newRow("999.99996 Hz") << int(reference_frequency) << 999.99996 << -1 << "1.0000 kHz" << "" << ""
                                  << left_edge << collapsed;
    QTest::newRow("30 MHz") << int(reference_frequency) << 30e6 << -1 << "30.0000 MHz" << "" << "" << full_left
                            << collapsed;
    QTest::newRow("45 MHz") << int(reference_frequency) << 45e6 << -1 << "45.0000 MHz" << "" << "" << full_left
                            << QRect(125, 66, 60, 15);
    QTest::newRow("70 MHz") << int(reference_frequency) << 70e6 << -1 << "70.0000 MHz" << "" << "" << full_left
                            << full_right;

    // Hostile values: no bar from a NaN or a negative frequency, a full one from an infinity; no
    // number reads "--".
    QTest::newRow("R NaN") << int(r_base) << not_a_number << 27 << "--" << "-1V" << "+1V" << collapsed << centre_line;
    QTest::newRow("R +inf") << int(r_base) << inf << 27 << "--" << "-1V" << "+1V" << collapsed << full_right;
    QTest::newRow("X -inf") << int(x_base) << -inf << 27 << "--" << "-1V" << "+1V" << full_left << collapsed;
    QTest::newRow("Y 1e300") << int(y_base) << 1e300 << 27 << "+9.9999 V" << "-1V" << "+1V" << collapsed
                             << full_right;
    QTest::newRow("ADC NaN") << int(adc_input2) << not_a_number << -1 << "--" << "" << "" << collapsed << centre_line;
    QTest::newRow("ADC -inf") << int(adc_input4) << -inf << -1 << "--" << "" << "" << full_left << collapsed;
    QTest::newRow("phase NaN") << int(theta_base) << not_a_number << -1 << "--" << "" << "" << collapsed << centre_line;
    QTest::newRow("phase -inf") << int(theta_demodulator1) << -inf << -1 << "--" << "" << "" << full_left
                                << collapsed;
    QTest::newRow("phase 1e300") << int(theta_demodulator3) << 1e300 << -1 << "--" << "" << "" << collapsed
                                 << full_right;
    QTest::newRow("frequency NaN") << int(reference_frequency) << not_a_number << -1 << "--" << "" << "" << left_edge
                                   << collapsed;
    QTest::newRow("frequency -5 Hz") << int(reference_frequency) << -5.0 << -1 << "--" << "" << "" << left_edge
                                     << collapsed;
    QTest::newRow("frequency +inf") << int(reference_frequency) << inf << -1 << "--" << "" << "" << full_left
                                    << full_right;
    QTest::newRow("frequency 1e300") << int(reference_frequency) << 1e300 << -1 << "--" << "" << "" << full_left
                                     << full_right;
}

// What the refresh shows: the step that holds the value picks the text's unit and decimals, the
// range texts and the bar's scale; θ, frequency and AUX panels keep their range texts.
void tst_lockin_60m_monitors::reading_of_one_value()
{
    QFETCH(int, mode);
    QFETCH(double, value);
    QFETCH(int, step);
    QFETCH(QString, text);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QRect, negative_bar);
    QFETCH(QRect, positive_bar);

    const auto shown = monitor_reading_display_of(numeric_monitor_kinds(), mode, value, monitor_amplitude_scale(24));
    QVERIFY(shown);
    if (step >= 0)
        QCOMPARE(amplitude_step_holding(value), step);
    QCOMPARE(shown->text, text);
    QCOMPARE(shown->range.has_value(), !lower.isEmpty());
    if (shown->range) {
        QCOMPARE(shown->range->lower, lower);
        QCOMPARE(shown->range->upper, upper);
    }
    QCOMPARE(shown->bars.bar_a, negative_bar);
    QCOMPARE(shown->bars.bar_b, positive_bar);
}

// ---- Panels on the window --------------------------------------------------------------------------

// R, X, Y and θ of "Base", titled, with the range texts of the sensitivity (100 mV) and no
// value yet; 27-pixel digits, θ in its own family.
void tst_lockin_60m_monitors::default_panels()
{
    const auto shown = panels();
    QCOMPARE(monitor_modes(shown), (QList<int>{r_base, x_base, y_base, theta_base}));
    const QStringList symbols{"R=", "X=", "Y=", "θ="};
    const QStringList lower{"-100mV", "-100mV", "-100mV", "-180°"};
    const QStringList upper{"+100mV", "+100mV", "+100mV", "+180°"};
    for (int i = 0; i < shown.size(); ++i) {
        const numeric_monitor_node *node = shown[i];
        QCOMPARE(node->index, i);
        QCOMPARE(node->panel->parentWidget(), ui().Monitor_Widget);
        QCOMPARE(node->panel->size(), QSize(250, 100));
        QCOMPARE(node->title->text(), QString("Base"));
        QCOMPARE(node->symbol->text(), symbols[i]);
        QCOMPARE(node->value->text(), QString());
        QCOMPARE(node->lower_end->text(), lower[i]);
        QCOMPARE(node->upper_end->text(), upper[i]);
        QCOMPARE(node->value->font().pixelSize(), 27);
        QVERIFY(node->value->font().bold());
        QCOMPARE(node->symbol->font().pixelSize(), 27);
        QCOMPARE(node->bar_a->geometry(), collapsed);
        QCOMPARE(node->bar_b->geometry(), collapsed);
    }
    QCOMPARE(shown[0]->symbol->font().family(), QString("Microsoft New Tai Lue"));
    QCOMPARE(shown[3]->symbol->font().family(), QString("Microsoft YaHei UI"));
    QCOMPARE(shown[3]->symbol->geometry(), QRect(10, 20, 40, 36));
}

void tst_lockin_60m_monitors::placement_data()
{
    QTest::addColumn<int>("display_width");
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<QPoint>("new_button");
    QTest::addColumn<int>("minimum_height");

    // 860 of room: three to a row (305 + 555 still fits, 585 + 555 does not).
    QTest::newRow("1110") << 1110 << QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}} << QPoint(305, 130)
                          << 240;
    QTest::newRow("830: two to a row") << 830 << QList<QPoint>{{25, 10}, {305, 10}, {25, 130}, {305, 130}}
                                       << QPoint(25, 250) << 360;
    // Below 300 of room even the first panel starts a row of its own.
    QTest::newRow("540") << 540 << QList<QPoint>{{25, 130}, {25, 250}, {25, 370}, {25, 490}} << QPoint(25, 610)
                         << 720;
}

void tst_lockin_60m_monitors::placement()
{
    QFETCH(int, display_width);
    QFETCH(QList<QPoint>, places);
    QFETCH(QPoint, new_button);
    QFETCH(int, minimum_height);

    lay_out_for_display_width(display_width);
    QCOMPARE(monitor_positions(panels()), places);
    QCOMPARE(ui().New->pos(), new_button);
    QCOMPARE(window->numeric_area_height, minimum_height);
    QCOMPARE(ui().Monitor_Widget->minimumHeight(), minimum_height);
}

// The shown window lays the panels out for the width its display area takes. (Its New button is
// left out here: the monitor area's own layout may put it back into its grid cell.)
void tst_lockin_60m_monitors::resizing_lays_the_panels_out_again()
{
    show_with_display_width(1390);
    QTRY_COMPARE(monitor_positions(panels()), (QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {865, 10}}));
    QCOMPARE(ui().Monitor_Widget->minimumHeight(), 240);

    window->resize(window->width() - 280, window->height());
    QTRY_COMPARE(ui().Display_Option->width(), 1110);
    QTRY_COMPARE(monitor_positions(panels()), (QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}}));
    QCOMPARE(ui().Monitor_Widget->minimumHeight(), 240);
}

// Three groups, collapsed, their quantities with icons; a double-click adds a panel of the
// quantity as often as it comes, and a group row adds nothing.
void tst_lockin_60m_monitors::tree_of_quantities()
{
    QTreeView *tree = ui().Unit_treeView;
    const QAbstractItemModel *model = tree->model();
    QVERIFY(model);
    QCOMPARE(model->parent(), tree);
    const QStringList groups{"Base", "Demodulator", "ADC"};
    const QList<int> leaves{7, 12, 4};
    QCOMPARE(model->rowCount(), groups.size());
    for (int row = 0; row < groups.size(); ++row) {
        const QModelIndex group = model->index(row, 0);
        QCOMPARE(group.data().toString(), groups[row]);
        QVERIFY(group.data(Qt::DecorationRole).isNull());
        QVERIFY(!tree->isExpanded(group));
        QCOMPARE(model->rowCount(group), leaves[row]);
        for (int leaf = 0; leaf < model->rowCount(group); ++leaf) {
            const QModelIndex quantity = model->index(leaf, 0, group);
            const QIcon icon = quantity.data(Qt::DecorationRole).value<QIcon>();
            QVERIFY2(!icon.pixmap(40, 40).isNull(), qPrintable(quantity.data().toString()));
        }
    }
    QCOMPARE(model->index(3, 0, model->index(0, 0)).data().toString(), QString("Xita"));
    QCOMPARE(model->index(6, 0, model->index(0, 0)).data().toString(), QString("Frequency"));
    QCOMPARE(model->index(11, 0, model->index(1, 0)).data().toString(), QString("Xita Demodulator 3"));
    QCOMPARE(model->index(3, 0, model->index(2, 0)).data().toString(), QString("ADC 4"));
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->iconSize(), QSize(40, 40));

    for (const QString &text : {"r", "xita", "R ", "Demodulator 1"})
        QCOMPARE(monitor_mode_of_tree_text(numeric_monitor_kinds(), text), int(no_numeric_mode));
    for (const QString &group : groups)
        double_click(group);
    QCOMPARE(panels().size(), 4);
    for (int i = 0; i < 3; ++i)
        double_click("R");
    double_click("Y Demodulator 3");
    QCOMPARE(monitor_modes(panels()), (QList<int>{r_base, x_base, y_base, theta_base, r_base, r_base, r_base, y_demodulator3}));
    QCOMPARE(panels().last()->title->text(), QString("Demod 3"));
    QCOMPARE(panels().last()->index, 7);
}

void tst_lockin_60m_monitors::every_kind_reads_its_own_value_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("text");   // from element e of the 23, which holds (e + 1) / 1000

    QTest::newRow("R") << "R" << int(r_base) << "Base" << "R=" << "+1.0000 mV";
    QTest::newRow("X") << "X" << int(x_base) << "Base" << "X=" << "+5.0000 mV";
    QTest::newRow("Y") << "Y" << int(y_base) << "Base" << "Y=" << "+9.000 mV";
    QTest::newRow("Xita") << "Xita" << int(theta_base) << "Base" << "θ=" << "+0.013°";
    QTest::newRow("X Noise") << "X Noise" << int(x_noise) << "Noise" << "X=" << "+18.000 mV";
    QTest::newRow("Y Noise") << "Y Noise" << int(y_noise) << "Noise" << "Y=" << "+19.000 mV";
    QTest::newRow("Frequency") << "Frequency" << int(reference_frequency) << "" << "F=" << "17.0000 mHz";
    QTest::newRow("R Demodulator 1") << "R Demodulator 1" << int(r_demodulator1) << "Demod 1" << "R=" << "+2.0000 mV";
    QTest::newRow("X Demodulator 1") << "X Demodulator 1" << int(x_demodulator1) << "Demod 1" << "X=" << "+6.000 mV";
    QTest::newRow("Y Demodulator 1") << "Y Demodulator 1" << int(y_demodulator1) << "Demod 1" << "Y=" << "+10.000 mV";
    QTest::newRow("Xita Demodulator 1") << "Xita Demodulator 1" << int(theta_demodulator1) << "Demod 1" << "θ=" << "+0.014°";
    QTest::newRow("R Demodulator 2") << "R Demodulator 2" << int(r_demodulator2) << "Demod 2" << "R=" << "+3.0000 mV";
    QTest::newRow("X Demodulator 2") << "X Demodulator 2" << int(x_demodulator2) << "Demod 2" << "X=" << "+7.000 mV";
    QTest::newRow("Y Demodulator 2") << "Y Demodulator 2" << int(y_demodulator2) << "Demod 2" << "Y=" << "+11.000 mV";
    QTest::newRow("Xita Demodulator 2") << "Xita Demodulator 2" << int(theta_demodulator2) << "Demod 2" << "θ=" << "+0.015°";
    QTest::newRow("R Demodulator 3") << "R Demodulator 3" << int(r_demodulator3) << "Demod 3" << "R=" << "+4.0000 mV";
    QTest::newRow("X Demodulator 3") << "X Demodulator 3" << int(x_demodulator3) << "Demod 3" << "X=" << "+8.000 mV";
    QTest::newRow("Y Demodulator 3") << "Y Demodulator 3" << int(y_demodulator3) << "Demod 3" << "Y=" << "+12.000 mV";
    QTest::newRow("Xita Demodulator 3") << "Xita Demodulator 3" << int(theta_demodulator3) << "Demod 3" << "θ=" << "+0.016°";
    QTest::newRow("ADC 1") << "ADC 1" << int(adc_input1) << "AUX 1" << "ADC=" << "+0.020 V";
    QTest::newRow("ADC 2") << "ADC 2" << int(adc_input2) << "AUX 2" << "ADC=" << "+0.021 V";
    QTest::newRow("ADC 3") << "ADC 3" << int(adc_input3) << "AUX 3" << "ADC=" << "+0.022 V";
    QTest::newRow("ADC 4") << "ADC 4" << int(adc_input4) << "AUX 4" << "ADC=" << "+0.023 V";
}

// Each quantity of the tree makes a panel of its kind, titled, that reads its own element of the
// 23 values (which element holds which quantity is the data entry's order).
void tst_lockin_60m_monitors::every_kind_reads_its_own_value()
{
    QFETCH(QString, quantity);
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, symbol);
    QFETCH(QString, text);

    QCOMPARE(monitor_mode_of_tree_text(numeric_monitor_kinds(), quantity), mode);
    double_click(quantity);
    lockin_60m_numeric_values values;
    for (std::size_t element = 0; element < values.size(); ++element)
        values[element] = double(element + 1) / 1000;
    window->dynamic_numericvalue_display(values);

    const numeric_monitor_node *node = panels().last();
    QCOMPARE(int(node->quantity), mode);
    QCOMPARE(node->title->text(), title);
    QCOMPARE(node->symbol->text(), symbol);
    QCOMPARE(node->value->text(), text);
}

// The second of four closed with its own button: the rest are numbered 0, 1, 2 and move up; the
// closed panel is hidden at once and deleted once its button has finished.
void tst_lockin_60m_monitors::closing_a_panel_from_its_button()
{
    show_with_display_width(1110);
    QPointer<QWidget> closed = panels()[1]->panel;
    QTest::mouseClick(panels()[1]->close, Qt::LeftButton);

    QVERIFY(closed.isNull() || closed->isHidden());
    const auto rest = panels();
    QCOMPARE(monitor_modes(rest), (QList<int>{r_base, y_base, theta_base}));
    QCOMPARE((QList<int>{rest[0]->index, rest[1]->index, rest[2]->index}), (QList<int>{0, 1, 2}));
    QCOMPARE(monitor_positions(rest), (QList<QPoint>{{25, 10}, {305, 10}, {585, 10}}));
    QTRY_VERIFY(closed.isNull());
}

// Closing the last one leaves the New button and the height as they were; the next panel takes
// the first place again. (The window stays hidden: once shown, the monitor area's own layout
// may put its invisible New button back into its grid cell at any time.)
void tst_lockin_60m_monitors::closing_the_only_panel()
{
    lay_out_for_display_width(1110);
    while (panels().size() > 1)
        panels().last()->close->click();
    QCOMPARE(ui().New->pos(), QPoint(305, 10));
    const int height = ui().Monitor_Widget->minimumHeight();

    QPointer<QWidget> closed = panels()[0]->panel;
    panels()[0]->close->click();
    QVERIFY(panels().isEmpty());
    QCOMPARE(window->numeric_monitors->numeric_monitor_tail()->index, -1);
    QCOMPARE(ui().New->pos(), QPoint(305, 10));
    QCOMPARE(ui().Monitor_Widget->minimumHeight(), height);
    QTRY_VERIFY(closed.isNull());

    // A resize with no panel moves nothing.
    lay_out_for_display_width(540);
    QCOMPARE(ui().New->pos(), QPoint(305, 10));

    lay_out_for_display_width(1110);
    double_click("X");
    QCOMPARE(monitor_positions(panels()), (QList<QPoint>{{25, 10}}));
    QCOMPARE(panels()[0]->index, 0);
    QCOMPARE(ui().New->pos(), QPoint(305, 10));
}

void tst_lockin_60m_monitors::new_panel_range_texts_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");

    QTest::newRow("R at 100 mV") << "R" << 24 << "-100mV" << "+100mV";
    QTest::newRow("X Demodulator 2 at 10 nV") << "X Demodulator 2" << 3 << "-10nV" << "+10nV";
    QTest::newRow("Y Noise at 1 V") << "Y Noise" << 27 << "-1V" << "+1V";
    QTest::newRow("Xita") << "Xita" << 24 << "-180°" << "+180°";
    QTest::newRow("Frequency") << "Frequency" << 0 << "1mHz" << "60MHz";
    QTest::newRow("ADC 3") << "ADC 3" << 24 << "-10V" << "+10V";
    // A sensitivity row without a range: no range texts rather than a wrong one.
    QTest::newRow("R at row 28") << "R" << 28 << "" << "";
    QTest::newRow("X at row -1") << "X" << -1 << "" << "";
}

// A new panel takes the range texts of the sensitivity as it is then; its value stays empty until
// the next refresh.
void tst_lockin_60m_monitors::new_panel_range_texts()
{
    QFETCH(QString, quantity);
    QFETCH(int, sensitivity);
    QFETCH(QString, lower);
    QFETCH(QString, upper);

    window->input_parameters.sensitivity_index = sensitivity;
    double_click(quantity);
    const numeric_monitor_node *node = panels().last();
    QCOMPARE(node->index, 4);
    QCOMPARE(node->lower_end->text(), lower);
    QCOMPARE(node->upper_end->text(), upper);
    QCOMPARE(node->value->text(), QString());
    QCOMPARE(node->bar_a->geometry(), collapsed);
    QCOMPARE(node->bar_b->geometry(), collapsed);
}

// Every panel reads its own value of the 23; the voltage panels take the range texts of their
// values, θ, frequency and AUX panels keep theirs.
void tst_lockin_60m_monitors::refresh_from_the_23_values()
{
    for (const char *quantity : {"Frequency", "ADC 2", "X Demodulator 3", "Xita Demodulator 1", "Y Noise"})
        double_click(quantity);
    lockin_60m_numeric_values values{};
    values[0] = 0.00075;   // R
    values[4] = -0.0123;   // X
    values[8] = 12;        // Y
    values[12] = -90;      // θ
    values[13] = 180;      // θ of demodulator 1
    values[7] = 1e-6;      // X of demodulator 3
    values[16] = 45e6;     // reference frequency
    values[18] = -150e-9;  // Y noise
    values[20] = 3.3;      // ADC 2
    emit window->Send_Numericvalue_Flush(values);

    struct expected
    {
        const char *text;
        const char *lower;
        const char *upper;
    };
    const QList<expected> shown{{"+0.7500 mV", "-1mV", "+1mV"},     {"-12.300 mV", "-20mV", "+20mV"},
                                {"+9.9999 V", "-1V", "+1V"},         {"-90.000°", "-180°", "+180°"},
                                {"45.0000 MHz", "1mHz", "60MHz"},    {"+3.300 V", "-10V", "+10V"},
                                {"+1.0000 uV", "-1uV", "+1uV"},      {"+180.000°", "-180°", "+180°"},
                                {"-150.00 nV", "-200nV", "+200nV"}};
    const auto nodes = panels();
    QCOMPARE(nodes.size(), shown.size());
    for (int i = 0; i < nodes.size(); ++i) {
        QCOMPARE(nodes[i]->value->text(), QString::fromUtf8(shown[i].text));
        QCOMPARE(nodes[i]->lower_end->text(), QString::fromUtf8(shown[i].lower));
        QCOMPARE(nodes[i]->upper_end->text(), QString::fromUtf8(shown[i].upper));
    }
    QCOMPARE(nodes[0]->bar_b->geometry(), QRect(125, 66, 90, 15));
    QCOMPARE(nodes[1]->bar_a->geometry(), QRect(52, 66, 73, 15));
    QCOMPARE(nodes[3]->bar_a->geometry(), QRect(65, 66, 60, 15));
    QCOMPARE(nodes[4]->bar_a->geometry(), full_left);
    QCOMPARE(nodes[4]->bar_b->geometry(), QRect(125, 66, 60, 15));
    QCOMPARE(nodes[5]->bar_b->geometry(), QRect(125, 66, 39, 15));

    // A later reading rewrites every panel.
    values.fill(0);
    window->dynamic_numericvalue_display(values);
    QCOMPARE(nodes[1]->value->text(), QString("+0.0000 nV"));
    QCOMPARE(nodes[1]->lower_end->text(), QString("-1nV"));
    QCOMPARE(nodes[1]->bar_a->geometry(), collapsed);
    QCOMPARE(nodes[4]->value->text(), QString("0.0000 uHz"));
    QCOMPARE(nodes[4]->lower_end->text(), QString("1mHz"));
}

// NaN, infinities, huge and negative values into a panel of every kind: no number reads "--",
// nothing is drawn from a NaN (nor from a negative frequency), an infinity fills its side.
void tst_lockin_60m_monitors::hostile_values_reach_every_panel()
{
    open_every_kind();
    for (double hostile : {not_a_number, inf, -inf, 1e300, -1e300}) {
        lockin_60m_numeric_values values;
        values.fill(hostile);
        window->dynamic_numericvalue_display(values);
        for (const numeric_monitor_node *node : panels()) {
            const QString what = QStringLiteral("%1 in mode %2").arg(hostile).arg(node->quantity);
            QVERIFY2(!node->value->text().isEmpty(), qPrintable(what));
            if (!std::isfinite(hostile))
                QVERIFY2(node->value->text() == "--", qPrintable(what + ": " + node->value->text()));
            const int drawn = node->bar_a->width() + node->bar_b->width();
            const bool frequency = node->quantity == reference_frequency;
            if (std::isnan(hostile) || (frequency && hostile < 0))
                QVERIFY2(drawn == 0, qPrintable(what));
            else
                QVERIFY2(drawn == (frequency ? 240 : 120), qPrintable(what));
            for (const QProgressBar *bar : {node->bar_a, node->bar_b})
                QVERIFY2(bar->geometry().width() == 0 || QRect(5, 66, 240, 15).contains(bar->geometry()),
                         qPrintable(what));
        }
    }
}

// With the console's fonts the panels hold the widest texts their values give.
void tst_lockin_60m_monitors::texts_fit()
{
    const console_look look;
    show_window(QSize(1350, 730));
    ui().Display_Option->setCurrentWidget(ui().Numeric);
    open_every_kind();
    lockin_60m_numeric_values values;
    values.fill(-0.49999);                   // "-499.99 mV"
    for (std::size_t theta = 12; theta < 16; ++theta)
        values[theta] = -179.9994;           // "-179.999°"
    values[16] = 999.9994e3;                 // "999.9994 kHz"
    for (std::size_t adc = 19; adc < 23; ++adc)
        values[adc] = -9.9994;               // "-9.999 V"
    window->dynamic_numericvalue_display(values);
    check_texts_fit(*window);
    save_screenshot(*window, QStringLiteral("lockin_60m_monitors.png"));
}

QTEST_MAIN(tst_lockin_60m_monitors)
#include "tst_lockin_60m_monitors.moc"
