// The QK5140 window's numeric monitor panels on the real form: placement, closing, the tree of
// quantities, the panel of each quantity, range texts and the values of one reading.

#include "qk5140_live_data.h"
#include "qk5140_numeric_monitors.h"

#include "ui_lockin_amplifier_QK5140.h"
#include "lockin_amplifier_qk5140_form.h"

#include "numeric_monitor_checks.h"
#include "qk5140_test_support.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace qk5140;

namespace {

// A bar's geometry at zero size. Both bars meet at x 125: the left bar grows leftward from there,
// up to 5..125, and the right bar grows rightward, each 120 pixels at full scale.
const QRect collapsed(125, 66, 0, 0);

// The form's widgets with a stand-in for the display area, so that the room for panels
// (its width less the 250-pixel side panel) can be any width.
struct monitor_fixture
{
    // The form's widgets are set up inside host. display_area stays apart from it, so its width
    // can be set freely.
    QWidget host;
    Ui_lockin_amplifier_QK5140 ui;
    QWidget display_area;
    std::unique_ptr<numeric_monitor_panels> monitors;

    // The defaults, sensitivity 25 with input source 0, give the ±100 mV range texts that most
    // tests expect.
    explicit monitor_fixture(int available_width = 860, quint32 sensitivity = 25,
                             quint32 input_source = 0)
    {
        set_up_ui(ui, &host);
        // As in the window, whose own style sheet replaces the form's font family for all.
        host.setStyleSheet(QString());
        // The width is set before the panels object is built, so its first layout already sees it.
        set_available_width(available_width);
        monitors = std::make_unique<numeric_monitor_panels>(
            numeric_monitor_kinds(), numeric_monitor_widgets{&display_area, ui.Monitor_Widget, ui.New, ui.Unit_treeView},
            amplitude_scale_of(sensitivity, input_source));
        // Builds the tree model that unit and double_click search.
        monitors->build_numeric_unit_tree();
    }

    // The room for panels is the display area's width less 250, so the area is made 250 wider than
    // asked.
    void set_available_width(int width) { display_area.resize(width + 250, 300); }

    // The open panels in list order.
    QList<const numeric_monitor_node *> panels() const { return monitor_panels(*monitors); }

    // Searches the whole tree, groups and children alike, for an exact display text. It returns
    // the first hit, or an invalid index when nothing matches, because value(0) on an empty list
    // gives a default index.
    QModelIndex unit(const QString &text) const
    {
        const QAbstractItemModel *model = ui.Unit_treeView->model();
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1,
                                                   Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }

    // Emits the view's doubleClicked signal directly, as a real double-click would, and fails when
    // the text names no row.
    void double_click(const QString &text)
    {
        const QModelIndex index = unit(text);
        QVERIFY2(index.isValid(), qPrintable(text));
        emit ui.Unit_treeView->doubleClicked(index);
    }

    // Opens one panel per mode, in the given order.
    void open(const QList<int> &modes)
    {
        for (int mode : modes)
            monitors->new_create_numeric_monitor(mode);
    }
};

// Only the chosen quantity gets a value; every other slot keeps the reading's default.
reading reading_with(quantity q, double value)
{
    reading values;
    values.values[std::size_t(q)] = value;
    return values;
}

} // namespace

class tst_qk5140_numeric_monitors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void default_panels_r_and_theta();
    void panel_added_through_the_meta_object();
    void placement_data();
    void placement();
    void resize_replaces_panels_and_button();
    void close_button_removes_its_panel_data();
    void close_button_removes_its_panel();
    void unit_tree();
    void panel_of_each_quantity_data();
    void panel_of_each_quantity();
    void rows_naming_no_quantity_add_nothing();
    void range_texts_follow_sensitivity_and_source_data();
    void range_texts_follow_sensitivity_and_source();
    void reading_values_and_bars_data();
    void reading_values_and_bars();
};

void tst_qk5140_numeric_monitors::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_numeric_monitors::default_panels_r_and_theta()
{
    monitor_fixture fixture;
    fixture.monitors->create_default_numeric_monitors();

    const auto panels = fixture.panels();
    QCOMPARE(monitor_modes(panels), (QList<int>{r_base, theta_base}));
    // Panels sit 280 pixels apart, starting at x 25 on the row at y 10.
    QCOMPARE(monitor_positions(panels), (QList<QPoint>{{25, 10}, {305, 10}}));
    QCOMPARE(panels[0]->title->text(), QString("Base"));
    QCOMPARE(panels[0]->symbol->text(), QString("R="));
    QCOMPARE(panels[0]->lower_end->text(), QString("-100mV"));
    QCOMPARE(panels[1]->title->text(), QString("Base"));
    QCOMPARE(panels[1]->symbol->text(), QString("θ="));
    QCOMPARE(panels[1]->upper_end->text(), QString("+180°"));
    QVERIFY(panels[0]->panel->isVisibleTo(fixture.ui.Monitor_Widget));
    // The enum must be registered with the meta-type system for queued calls that carry it.
    QVERIFY(QMetaType::type("Measurement_Mode_enum") != QMetaType::UnknownType);
}

void tst_qk5140_numeric_monitors::panel_added_through_the_meta_object()
{
    monitor_fixture fixture;
    // A queued call through the meta-object system, so the slot must be invokable by name with a
    // qint32. The panel appears only once the event loop runs.
    QVERIFY(QMetaObject::invokeMethod(fixture.monitors.get(), "new_create_numeric_monitor",
                                      Qt::QueuedConnection,
                                      Q_ARG(qint32, adc_input2)));
    QTRY_COMPARE(monitor_modes(fixture.panels()), QList<int>{adc_input2});
}

void tst_qk5140_numeric_monitors::placement_data()
{
    QTest::addColumn<int>("available_width");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::addColumn<QPoint>("new_button");
    QTest::addColumn<int>("minimum_height");

    // The third panel's successor would reach 585 + 555 > 860: the button starts row two.
    QTest::newRow("W 860") << 860 << QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}}
                           << QPoint(305, 130) << 240;
    // At 300 only one panel fits per row, so the button falls to row three: 250 + 110 gives 360.
    QTest::newRow("W 300, one per row") << 300 << QList<QPoint>{{25, 10}, {25, 130}}
                                        << QPoint(25, 250) << 360;
    // At 299 even the first panel starts in row two, which leaves row one empty: 370 + 110 gives
    // 480.
    QTest::newRow("W 299, no room in row one") << 299 << QList<QPoint>{{25, 130}, {25, 250}}
                                               << QPoint(25, 370) << 480;
}

void tst_qk5140_numeric_monitors::placement()
{
    QFETCH(int, available_width);
    QFETCH(QList<QPoint>, expected);
    QFETCH(QPoint, new_button);
    QFETCH(int, minimum_height);

    monitor_fixture fixture(available_width);
    // Opens as many R panels as the row expects positions.
    for (int i = 0; i < expected.size(); ++i)
        fixture.monitors->new_create_numeric_monitor(r_base);

    QCOMPARE(monitor_positions(fixture.panels()), expected);
    QCOMPARE(fixture.ui.New->pos(), new_button);
    QCOMPARE(fixture.monitors->numeric_widget_min_height(), minimum_height);
    QCOMPARE(fixture.ui.Monitor_Widget->minimumHeight(), minimum_height);
}

void tst_qk5140_numeric_monitors::resize_replaces_panels_and_button()
{
    monitor_fixture fixture(860);
    fixture.open({r_base, x_base, y_base, theta_base});

    fixture.set_available_width(299);
    // The layout returns the new minimum height: the button at y 610, plus 110, gives 720.
    QCOMPARE(fixture.monitors->layout_numeric_monitor_nodes(), 720);
    QCOMPARE(monitor_positions(fixture.panels()),
             (QList<QPoint>{{25, 130}, {25, 250}, {25, 370}, {25, 490}}));
    QCOMPARE(fixture.ui.New->pos(), QPoint(25, 610));
    QCOMPARE(fixture.ui.Monitor_Widget->minimumHeight(), 720);

    // Widening again brings the panels back to three per row.
    fixture.set_available_width(860);
    fixture.monitors->layout_numeric_monitor_nodes();
    QCOMPARE(monitor_positions(fixture.panels()),
             (QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}}));
    QCOMPARE(fixture.ui.New->pos(), QPoint(305, 130));
}

void tst_qk5140_numeric_monitors::close_button_removes_its_panel_data()
{
    QTest::addColumn<QList<int>>("opened");
    QTest::addColumn<int>("closed");
    QTest::addColumn<QList<int>>("remaining");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::addColumn<QPoint>("new_button");
    QTest::addColumn<QPoint>("next_panel");

    // Closing a middle or the last panel packs the rest from the first slot, and the button takes
    // the freed slot at 585, 10.
    QTest::newRow("middle") << QList<int>{r_base, x_base, y_base} << 1
                            << QList<int>{r_base, y_base} << QList<QPoint>{{25, 10}, {305, 10}}
                            << QPoint(585, 10) << QPoint(585, 10);
    QTest::newRow("last") << QList<int>{r_base, x_base, y_base} << 2
                          << QList<int>{r_base, x_base} << QList<QPoint>{{25, 10}, {305, 10}}
                          << QPoint(585, 10) << QPoint(585, 10);
    // Nothing moves, not even the button; the next panel takes the first slot again.
    QTest::newRow("only") << QList<int>{x_base} << 0 << QList<int>{} << QList<QPoint>{}
                          << QPoint(305, 10) << QPoint(25, 10);
}

void tst_qk5140_numeric_monitors::close_button_removes_its_panel()
{
    QFETCH(QList<int>, opened);
    QFETCH(int, closed);
    QFETCH(QList<int>, remaining);
    QFETCH(QList<QPoint>, expected);
    QFETCH(QPoint, new_button);
    QFETCH(QPoint, next_panel);

    monitor_fixture fixture;
    fixture.open(opened);
    // A QPointer becomes null when the widget is deleted, so the test can wait for the deletion.
    const QPointer<QWidget> closed_panel = fixture.panels()[closed]->panel;
    fixture.panels()[closed]->close->click();

    // The panel is hidden at once, and its deletion comes later through the event loop.
    QVERIFY(closed_panel->isHidden());
    const auto panels = fixture.panels();
    QCOMPARE(monitor_modes(panels), remaining);
    // The remaining panels are renumbered 0, 1, … in list order.
    for (int i = 0; i < panels.size(); ++i)
        QCOMPARE(panels[i]->index, i);
    QCOMPARE(monitor_positions(panels), expected);
    QCOMPARE(fixture.ui.New->pos(), new_button);
    QCOMPARE(fixture.monitors->numeric_monitor_tail()->next, nullptr);
    // The walk of a reading no longer reaches the closed panel, before or after it is deleted.
    fixture.monitors->update_values(reading_with(r, 1).values, amplitude_scale_of(25, 0));
    QTRY_VERIFY(closed_panel.isNull());
    fixture.monitors->update_values(reading_with(r, 1).values, amplitude_scale_of(25, 0));

    // A new panel goes after the remaining ones and takes the next index, equal to their count.
    fixture.monitors->new_create_numeric_monitor(r_base);
    QCOMPARE(fixture.panels().last()->panel->pos(), next_panel);
    QCOMPARE(fixture.panels().last()->index, remaining.size());
}

void tst_qk5140_numeric_monitors::unit_tree()
{
    monitor_fixture fixture;
    const QTreeView *view = fixture.ui.Unit_treeView;
    const QAbstractItemModel *model = view->model();
    QVERIFY(model);
    // The tree is read-only, headerless and uses 40-pixel icons.
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(view->isHeaderHidden());
    QCOMPARE(view->iconSize(), QSize(40, 40));

    QStringList groups;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex group = model->index(row, 0);
        groups << group.data().toString();
        // Group rows have no icon and start collapsed. Every child names a monitor mode and has an
        // icon that can produce a 40 by 40 pixmap.
        QVERIFY(group.data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!view->isExpanded(group));
        for (int child = 0; child < model->rowCount(group); ++child) {
            const QModelIndex quantity = model->index(child, 0, group);
            const QString text = quantity.data().toString();
            QVERIFY2(monitor_mode_of_tree_text(numeric_monitor_kinds(), text) != no_numeric_mode, qPrintable(text));
            const QIcon icon = quantity.data(Qt::DecorationRole).value<QIcon>();
            QVERIFY2(!icon.pixmap(40, 40).isNull(), qPrintable(text));
        }
    }
    QCOMPARE(groups, (QStringList{"Base", "Harmonic", "ADC"}));
    QCOMPARE(fixture.unit("Xita").parent(), model->index(0, 0));
    QCOMPARE(fixture.unit("Xita Harmonic 2").parent(), model->index(1, 0));
    QCOMPARE(fixture.unit("ADC 4").parent(), model->index(2, 0));
}

void tst_qk5140_numeric_monitors::panel_of_each_quantity_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("name_family");
    QTest::addColumn<QRect>("name_rect");
    QTest::addColumn<QRect>("value_rect");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");

    const QString tai_lue = "Microsoft New Tai Lue";
    const QRect name_rect(10, 20, 40, 40);
    const QRect value_rect(50, 20, 190, 40);
    // θ of the second harmonic uses a different font and a name box 36 pixels high. The other rows
    // use 40.
    QTest::newRow("Xita Harmonic 2")
        << "Xita Harmonic 2" << int(theta_harmonic2) << "Demod 2" << "θ=" << "Microsoft YaHei UI"
        << QRect(10, 20, 40, 36) << value_rect << "-180°" << "+180°";
    // ADC widens the name box to 90, and the value box moves to start at 90. Both value boxes end
    // at x 240: 50 + 190 and 90 + 150.
    QTest::newRow("ADC 3") << "ADC 3" << int(adc_input3) << "AUX 3" << "ADC=" << tai_lue
                           << QRect(10, 20, 90, 40) << QRect(90, 20, 150, 40) << "-5V" << "+5V";
    // The frequency panel has an empty title and a fixed 1mHz to 102kHz range.
    QTest::newRow("Frequency") << "Frequency" << int(reference_frequency) << "" << "F=" << tai_lue
                               << name_rect << value_rect << "1mHz" << "102kHz";
    QTest::newRow("R Harmonic 1") << "R Harmonic 1" << int(r_harmonic1) << "Demod 1" << "R="
                                  << tai_lue << name_rect << value_rect << "-100mV" << "+100mV";
    // The noise panel shows "X=" under the title "Noise".
    QTest::newRow("Noise") << "Noise" << int(noise_base) << "Noise" << "X=" << tai_lue
                           << name_rect << value_rect << "-100mV" << "+100mV";
}

void tst_qk5140_numeric_monitors::panel_of_each_quantity()
{
    QFETCH(QString, unit);
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QString, name_family);
    QFETCH(QRect, name_rect);
    QFETCH(QRect, value_rect);
    QFETCH(QString, lower);
    QFETCH(QString, upper);

    monitor_fixture fixture;
    fixture.double_click(unit);

    const auto panels = fixture.panels();
    QCOMPARE(monitor_modes(panels), QList<int>{mode});
    const numeric_monitor_node *node = panels[0];
    // Every panel is 250 by 100, whatever its quantity.
    QCOMPARE(node->panel->size(), QSize(250, 100));
    QCOMPARE(node->title->text(), title);
    QCOMPARE(node->title->font().pixelSize(), 13);
    QCOMPARE(node->symbol->text(), name);
    QCOMPARE(node->symbol->font().family(), name_family);
    QCOMPARE(node->symbol->font().pixelSize(), 32);
    QCOMPARE(node->symbol->geometry(), name_rect);
    QCOMPARE(node->value->font().family(), QString("Microsoft New Tai Lue"));
    QCOMPARE(node->value->font().pixelSize(), 32);
    QCOMPARE(node->value->geometry(), value_rect);
    QCOMPARE(node->value->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(node->lower_end->text(), lower);
    QCOMPARE(node->upper_end->text(), upper);
    // A new panel shows no bar until a reading arrives.
    QCOMPARE(node->bar_a->geometry(), collapsed);
    QCOMPARE(node->bar_b->geometry(), collapsed);
    // The close button sits in the top right corner, 10 by 15.
    QCOMPARE(node->close->geometry(), QRect(234, 1, 10, 15));
}

void tst_qk5140_numeric_monitors::rows_naming_no_quantity_add_nothing()
{
    monitor_fixture fixture;
    // Double-clicking a group row, or emitting an invalid index, opens no panel.
    for (const char *group : {"Base", "Harmonic", "ADC"})
        fixture.double_click(group);
    emit fixture.ui.Unit_treeView->doubleClicked(QModelIndex());

    QVERIFY(fixture.panels().isEmpty());
    // With no panels open, the tail reports index -1.
    QCOMPARE(fixture.monitors->numeric_monitor_tail()->index, -1);
}

void tst_qk5140_numeric_monitors::range_texts_follow_sensitivity_and_source_data()
{
    QTest::addColumn<quint32>("sensitivity");
    QTest::addColumn<quint32>("input_source");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("new_panel_lower");

    // Sensitivity 25 gives 100 mV with source 1 and 100 nA with source 3; sensitivity 28 with
    // source 2 gives 1 uA.
    QTest::newRow("SENS 25, voltage") << 25u << 1u << "-100mV" << "+100mV" << "-100mV";
    QTest::newRow("SENS 25, source 3") << 25u << 3u << "-100nA" << "+100nA" << "-100nA";
    QTest::newRow("SENS 28, source 2") << 28u << 2u << "-1uA" << "+1uA" << "-1uA";
    // No range for these: open panels keep their texts, new ones get none.
    QTest::newRow("SENS 0") << 0u << 3u << "-1nV" << "+1nV" << "";
    QTest::newRow("SENS 29") << 29u << 0u << "-1nV" << "+1nV" << "";
}

void tst_qk5140_numeric_monitors::range_texts_follow_sensitivity_and_source()
{
    QFETCH(quint32, sensitivity);
    QFETCH(quint32, input_source);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, new_panel_lower);

    // Sensitivity 1 with input source 0 gives the ±1nV texts the panels start with.
    monitor_fixture fixture(860, 1, 0);
    // Only the R panel and the Y harmonic 2 panel follow the sensitivity. The θ, ADC and frequency
    // panels keep their fixed texts.
    fixture.open({r_base, theta_base, adc_input1, reference_frequency, y_harmonic2});
    fixture.monitors->numeric_monitor_ranges_display(amplitude_scale_of(sensitivity, input_source));

    QStringList texts;
    for (const numeric_monitor_node *node : fixture.panels())
        texts << node->lower_end->text() << node->upper_end->text();
    QCOMPARE(texts, (QStringList{lower, upper, "-180°", "+180°", "-5V", "+5V", "1mHz", "102kHz",
                                 lower, upper}));

    fixture.monitors->new_create_numeric_monitor(x_base);
    QCOMPARE(fixture.panels().last()->lower_end->text(), new_panel_lower);
}

void tst_qk5140_numeric_monitors::reading_values_and_bars_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("shown");
    QTest::addColumn<double>("value");
    QTest::addColumn<quint32>("sensitivity");
    QTest::addColumn<quint32>("input_source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("left_bar");
    QTest::addColumn<QRect>("right_bar");

    // Bars scale to 120 pixels at full range. The 3.2 pA reading on the 20 pA range gives 3.2 / 20
    // × 120 = 19.2, so 19 pixels to the right.
    QTest::newRow("R, 20 pA range") << "R" << int(r) << 3.2e-12 << 14u << 3u << "+3.200 pA"
                                    << collapsed << QRect(125, 66, 19, 15);
    // -12.3 uV lies past this range, so the text stops at -9.9999 uV and the left bar is full.
    QTest::newRow("X Harmonic 2 over range") << "X Harmonic 2" << int(x_h2) << -0.0000123 << 11u
                                             << 0u << "-9.9999 uV" << QRect(5, 66, 120, 15)
                                             << collapsed;
    // 50 mV on ±100 mV is half the range: 60 pixels to the right.
    QTest::newRow("Y Harmonic 1") << "Y Harmonic 1" << int(y_h1) << 0.05 << 25u << 0u
                                  << "+50.00 mV" << collapsed << QRect(125, 66, 60, 15);
    // -0.05 A far exceeds 100 nA, so the text is clamped and the left bar is full.
    QTest::newRow("Noise") << "Noise" << int(noise) << -0.05 << 25u << 2u << "-999.99 nA"
                           << QRect(5, 66, 120, 15) << collapsed;
    // -90° out of 180° gives 60 pixels to the left, from 65 to 125.
    QTest::newRow("Xita Harmonic 1") << "Xita Harmonic 1" << int(theta_h1) << -90.0 << 25u << 0u
                                     << "-90.00°" << QRect(65, 66, 60, 15) << collapsed;
    // 51000 Hz shows as "51.000 kHz" with the full left bar.
    QTest::newRow("Frequency") << "Frequency" << int(frequency) << 51000.0 << 25u << 0u
                               << "51.000 kHz" << QRect(5, 66, 120, 15) << collapsed;
    // The auxiliary inputs keep their 10 V range whatever the sensitivity.
    QTest::newRow("ADC 3") << "ADC 3" << int(adc3) << 4.5 << 1u << 3u << "+4.500 V" << collapsed
                           << QRect(125, 66, 54, 15);
}

void tst_qk5140_numeric_monitors::reading_values_and_bars()
{
    QFETCH(QString, unit);
    QFETCH(int, shown);
    QFETCH(double, value);
    QFETCH(quint32, sensitivity);
    QFETCH(quint32, input_source);
    QFETCH(QString, text);
    QFETCH(QRect, left_bar);
    QFETCH(QRect, right_bar);

    // Two panels of one quantity show the same; every other quantity of the reading is 0.
    monitor_fixture fixture;
    // Double-clicking twice opens two panels of the same quantity.
    fixture.double_click(unit);
    fixture.double_click(unit);
    fixture.monitors->update_values(reading_with(quantity(shown), value).values,
                                    amplitude_scale_of(sensitivity, input_source));

    for (const numeric_monitor_node *node : fixture.panels()) {
        QCOMPARE(node->value->text(), text);
        QCOMPARE(node->bar_a->geometry(), left_bar);
        QCOMPARE(node->bar_b->geometry(), right_bar);
    }
}

QTEST_MAIN(tst_qk5140_numeric_monitors)

#include "tst_qk5140_numeric_monitors.moc"
