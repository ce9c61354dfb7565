/*
 * Tests the chart helpers of lock_in_chart_tools on a kelvara_chart: styling and layers, graph
 * creation with one value axis per graph, unit and range choice by wave class and model, showing,
 * hiding and selecting graphs, the zoom and run/single button icons, and the value tooltip panel.
 * Most tests start from styled_chart, a styled chart holding three graphs with data. zoom_fixture
 * adds buttons and chart state that start from marked values, so that values left alone can be
 * told from changed ones. The data-driven slots pair a _data table with a body that reads each row
 * through QFETCH.
 */
#include "foundation_resources.h"
#include "kelvara_chart.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Lets QTest columns carry an optional unit. An empty optional means the unit is expected to stay
// V, and an empty string means the unit is expected to be cleared.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The degree sign, which the phase rows expect as the tick unit.
const QString degree = QStringLiteral("\u00B0");
// Buttons start with this icon, so a button that the code under test leaves alone can be
// recognised because it still shows it.
const QString sentinel_icon = QStringLiteral(":/Icon/Icon/Down.png");

// Collects layer names from index 0 upwards, which is QCustomPlot's drawing order, so a whole
// layer stack can be compared as one list.
QStringList layer_names(const QCustomPlot &chart)
{
    QStringList names;
    for (int i = 0; i < chart.layerCount(); ++i)
        names << chart.layer(i)->name();
    return names;
}

// QIcon has no equality, so both icons are rendered at 32×32 and the images compared. A path that
// fails to load gives a null image and counts as a mismatch, so two failed loads can never compare
// equal.
bool shows_icon(const QAbstractButton *button, const QString &path)
{
    const QImage expected = QIcon(path).pixmap(32, 32).toImage();
    return !expected.isNull() && button->icon().pixmap(32, 32).toImage() == expected;
}

// A styled chart with three graphs holding data, so that selections stick.
struct styled_chart
{
    lock_in_chart_tools tools;
    kelvara_chart chart;
    // The context returned by initialize_chart_style. The constructor appends each graph it adds,
    // so graphs holds the three graphs in creation order.
    chart_context context;

    styled_chart()
    {
        // The chart is styled before the graphs are added. Each graph gets key unit s, value unit
        // V, a red pen of width 2 and a blue selection pen.
        context = tools.initialize_chart_style({Qt::white, Qt::lightGray}, &chart);
        for (int i = 0; i < 3; ++i) {
            QCPGraph *graph = tools.add_styled_chart_graph(
                2, {Qt::red, Qt::blue}, {QStringLiteral("s"), QStringLiteral("V")}, &chart);
            // Three points per graph, with the first value differing per graph (0, 0.1, 0.2).
            // Selecting a graph therefore selects a data range of three points.
            graph->setData({0, 1, 2}, {0.1 * i, 0.2, 0.3});
            context.graphs << graph;
        }
    }
    QCPGraph *graph(int i) const { return context.graphs.at(i); }
    // QCustomPlot draws a layer's children in list order, so a higher index means the graph is
    // drawn later, on top.
    int drawing_order(QCPGraph *graph) const
    {
        return graph->layer()->children().indexOf(graph);
    }
};

// Zoom buttons with a sentinel icon, and a chart whose interaction and drag axes are marked,
// so that "unchanged" can be told apart.
struct zoom_fixture
{
    styled_chart c;
    QToolButton vertical, horizontal, automatic;
    // The top key axis, set as the only drag and zoom axis. If an axis list still holds it
    // afterwards, set_chart_zoom_buttons left the axes alone.
    QCPAxis *sentinel_axis = nullptr;

    zoom_fixture()
    {
        for (QToolButton *b : {&vertical, &horizontal, &automatic})
            b->setIcon(QIcon(sentinel_icon));
        // Only plottable selection is on. The rows that expect "unchanged" compare against exactly
        // this value.
        c.chart.setInteractions(QCP::iSelectPlottables);
        sentinel_axis = c.chart.xAxis2;
        c.chart.axisRect()->setRangeDragAxes({sentinel_axis});
        c.chart.axisRect()->setRangeZoomAxes({sentinel_axis});
    }
};

} // namespace

class tst_chart_tools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void style_adds_each_layer_once();
    void graphs_share_the_key_axis_and_own_a_value_axis();
    void unit_and_range_by_wave_class_data();
    void unit_and_range_by_wave_class();
    void show_and_hide_graphs();
    void selecting_raises_the_graph_and_its_axes();
    void zoom_buttons_data();
    void zoom_buttons();
    void run_single_icons_data();
    void run_single_icons();
    void value_panel();
};

// The icon comparisons depend on resource paths that load, because shows_icon counts an image that
// fails to load as a mismatch.
void tst_chart_tools::initTestCase()
{
    init_foundation_resources();
}

// Styling must give an empty context (no graphs, wave class 0, sample key 0). Styling the same
// chart a second time must leave the same eight layers, so no layer is added twice.
void tst_chart_tools::style_adds_each_layer_once()
{
    lock_in_chart_tools tools;
    kelvara_chart chart;
    const chart_context context = tools.initialize_chart_style({Qt::white, Qt::gray}, &chart);
    QCOMPARE(context.chart, &chart);
    QVERIFY(context.graphs.isEmpty());
    QCOMPARE(context.wave_class, 0u);
    QCOMPARE(context.sample_key, 0.0);

    // The stock QCustomPlot layers, with topLayer and bottomLayer placed among them, listed from
    // bottom to top.
    const QStringList expected{"background", "grid", "main", "topLayer",
                               "axes", "legend", "bottomLayer", "overlay"};
    QCOMPARE(layer_names(chart), expected);
    tools.initialize_chart_style({Qt::white, Qt::gray}, &chart);
    QCOMPARE(layer_names(chart), expected);

    QVERIFY(!chart.yAxis->visible());
    QVERIFY(!chart.yAxis2->visible());
    QCOMPARE(chart.plotLayout()->margins(), QMargins(-10, -10, -10, -10));
    QCOMPARE(chart.plotLayout()->minimumMargins(), QMargins(-10, -10, -10, -10));
    const QBrush background = chart.axisRect()->backgroundBrush();
    QVERIFY(background.gradient());
    // Only the last gradient stop is checked. It must be the second colour of the pair passed to
    // initialize_chart_style.
    QCOMPARE(background.gradient()->stops().last().second, QColor(Qt::gray));
}

// Each styled graph shares the bottom xAxis as its key axis and gets its own left value axis,
// separate from the stock yAxis and from the other graphs' axes.
void tst_chart_tools::graphs_share_the_key_axis_and_own_a_value_axis()
{
    styled_chart c;
    QCPGraph *a = c.graph(0);
    QCPGraph *b = c.graph(1);
    QCOMPARE(a->keyAxis(), c.chart.xAxis);
    QCOMPARE(b->keyAxis(), c.chart.xAxis);
    QVERIFY(a->valueAxis() != b->valueAxis());
    QVERIFY(a->valueAxis() != c.chart.yAxis);
    QCOMPARE(a->valueAxis()->axisType(), QCPAxis::atLeft);
    QCOMPARE(a->valueAxis()->range(), QCPRange(-1, 1));
    QCOMPARE(c.chart.xAxis->range(), QCPRange(-100, 100));
    QCOMPARE(tick_label_unit(c.chart.xAxis), QStringLiteral("s"));
    QCOMPARE(tick_label_unit(a->valueAxis()), QStringLiteral("V"));
    // QCustomPlot number format: g for general notation, b for beautified powers, c for a cross as
    // the multiplication sign.
    QCOMPARE(a->valueAxis()->numberFormat(), QStringLiteral("gbc"));
    QCOMPARE(a->valueAxis()->tickLabelSide(), QCPAxis::lsInside);
    QCOMPARE(a->pen(), QPen(QColor(Qt::red), 2));
    QCOMPARE(a->selectionDecorator()->pen(), QPen(QColor(Qt::blue), 2));
    QCOMPARE(a->selectable(), QCP::stWhole);
    QVERIFY(!c.chart.legend->visible());
}

// Each row gives a wave class and model, the unit expected on the value axis afterwards and, when
// range_set is true, the expected range. Otherwise the range must stay at the 3..7 set beforehand.
// Neighbouring classes such as 53, 54 and 55 expect different results, so the rows pin where
// groups meet.
void tst_chart_tools::unit_and_range_by_wave_class_data()
{
    QTest::addColumn<quint32>("wave_class");
    QTest::addColumn<int>("model");
    QTest::addColumn<std::optional<QString>>("unit");
    QTest::addColumn<bool>("range_set");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    const std::optional<QString> volts = QStringLiteral("V");
    const std::optional<QString> hertz = QStringLiteral("Hz");
    const std::optional<QString> density = QStringLiteral("V/\u221AHz");
    const std::optional<QString> none;
    QTest::newRow("0 volts") << 0u << 12 << volts << true << -1.0 << 1.0;
    QTest::newRow("23 volts") << 23u << 12 << volts << true << -1.0 << 1.0;
    QTest::newRow("24 phase") << 24u << 12 << std::optional<QString>(degree) << true << -200.0 << 200.0;
    QTest::newRow("25 phase") << 25u << 2 << std::optional<QString>(degree) << true << -200.0 << 200.0;
    QTest::newRow("32 noise") << 32u << 12 << density << false << 0.0 << 0.0;
    QTest::newRow("40 noise") << 40u << 12 << density << false << 0.0 << 0.0;
    // Wave class 50 gives a different result depending on the model: with model 12 a range is set,
    // with model 2 the old range is kept. Models 14 and 16 give other upper bounds.
    QTest::newRow("48 QK6160") << 48u << 12 << hertz << true << 1e-7 << 4e8;
    QTest::newRow("50 QK6160") << 50u << 12 << hertz << true << 1e-7 << 4e8;
    QTest::newRow("50 QK5140") << 50u << 2 << hertz << false << 0.0 << 0.0;
    QTest::newRow("53 QK6121") << 53u << 14 << hertz << true << 1e-5 << 250000.0;
    QTest::newRow("94 QK6131") << 94u << 16 << hertz << true << 1e-5 << 1500000.0;
    // An empty string rather than an empty optional: the unit is expected to be cleared, not left
    // at V.
    QTest::newRow("54 no unit") << 54u << 12 << std::optional<QString>(QString()) << false << 0.0 << 0.0;
    QTest::newRow("55 volts") << 55u << 12 << volts << true << -1.0 << 1.0;
    QTest::newRow("59 volts") << 59u << 12 << volts << true << -1.0 << 1.0;
    QTest::newRow("60 phase") << 60u << 12 << std::optional<QString>(degree) << true << -200.0 << 200.0;
    QTest::newRow("61 nothing") << 61u << 12 << none << false << 0.0 << 0.0;
    QTest::newRow("70 nothing") << 70u << 12 << none << false << 0.0 << 0.0;
    QTest::newRow("89 noise") << 89u << 12 << density << false << 0.0 << 0.0;
    QTest::newRow("90 nothing") << 90u << 12 << none << false << 0.0 << 0.0;
    QTest::newRow("92 nothing") << 92u << 12 << none << false << 0.0 << 0.0;
    QTest::newRow("93 volts") << 93u << 12 << volts << true << -1.0 << 1.0;
    QTest::newRow("98 volts") << 98u << 12 << volts << true << -1.0 << 1.0;
    QTest::newRow("99 keys") << 99u << 12 << none << false << 0.0 << 0.0;
    // A class far past every group leaves both the unit and the range as they were.
    QTest::newRow("far above") << 100000u << 12 << none << false << 0.0 << 0.0;
}

void tst_chart_tools::unit_and_range_by_wave_class()
{
    QFETCH(quint32, wave_class);
    QFETCH(int, model);
    QFETCH(std::optional<QString>, unit);
    QFETCH(bool, range_set);
    QFETCH(double, lower);
    QFETCH(double, upper);

    styled_chart c;
    QCPAxis *axis = c.graph(0)->valueAxis();
    // A range that no row expects, so a row with range_set false shows that the call left the
    // range alone.
    axis->setRange(3, 7);
    c.tools.set_chart_axis_unit_by_class(wave_class, model, c.graph(0));

    QCOMPARE(tick_label_unit(axis), unit.value_or(QStringLiteral("V")));
    const QCPRange expected = range_set ? QCPRange(lower, upper) : QCPRange(3, 7);
    QCOMPARE(axis->range(), expected);
    // Only the graph passed in changes. Graph 1's own value axis keeps V.
    QCOMPARE(tick_label_unit(c.graph(1)->valueAxis()), QStringLiteral("V"));
}

// show_chart_graph returns the graph only when it made it visible. hide_chart_graph returns the
// graph to select next, or nullptr when the graph hidden was not the selected one or the list is
// empty.
void tst_chart_tools::show_and_hide_graphs()
{
    styled_chart c;
    QCPGraph *a = c.graph(0);
    QCPGraph *b = c.graph(1);
    QCPGraph *last = c.graph(2);

    QCOMPARE(c.tools.show_chart_graph(a), nullptr);   // already visible
    // No graph is selected on a fresh styled chart.
    QVERIFY(!c.tools.first_selected_graph(&c.chart));

    c.tools.select_chart_graph(b, c.context.graphs, &c.chart);
    // Hiding a graph that is not the selected one: nothing to select.
    QCOMPARE(c.tools.hide_chart_graph(a, c.context.graphs, &c.chart), nullptr);
    QVERIFY(!a->visible());
    // Hiding a graph that is not selected leaves the selected graph's value axis showing.
    QVERIFY(b->valueAxis()->visible());
    // Hiding the selected one while another is visible hands over that one.
    QCOMPARE(c.tools.hide_chart_graph(b, c.context.graphs, &c.chart), last);
    // Hiding a graph also hides its value axis.
    QVERIFY(!b->valueAxis()->visible());

    c.tools.select_chart_graph(last, c.context.graphs, &c.chart);
    // The only visible graph goes: the last graph of the list comes back, hidden or not.
    QCOMPARE(c.tools.hide_chart_graph(last, c.context.graphs, &c.chart), last);
    // An empty graph list leaves nothing to hand over.
    QCOMPARE(c.tools.hide_chart_graph(a, {}, &c.chart), nullptr);

    // b is hidden at this point, so showing it changes it and returns it.
    QCOMPARE(c.tools.show_chart_graph(b), b);
    QVERIFY(b->visible());
}

// select_chart_graph returns the graph's index in the list, or -1 for a graph that is not in it.
// Only the selected graph's value axis stays visible, while the key axis always shows.
void tst_chart_tools::selecting_raises_the_graph_and_its_axes()
{
    styled_chart c;
    QCPGraph *a = c.graph(0);
    QCPGraph *b = c.graph(1);

    QCOMPARE(c.tools.select_chart_graph(a, c.context.graphs, &c.chart), 0);
    QCOMPARE(c.tools.select_chart_graph(b, c.context.graphs, &c.chart), 1);

    QCOMPARE(c.tools.first_selected_graph(&c.chart), b);
    QVERIFY(!a->selected());
    QCOMPARE(b->selection().dataRange(), QCPDataRange(0, 3));
    // Selecting moves the graph from main to topLayer. Graph 2 was never selected and stays on
    // main.
    QCOMPARE(a->layer()->name(), QStringLiteral("topLayer"));
    QCOMPARE(b->layer(), a->layer());
    // The second selection goes to the same layer but later in its child order, so it is drawn
    // above the first.
    QVERIFY(c.drawing_order(b) > c.drawing_order(a));
    QVERIFY(b->valueAxis()->visible());
    QVERIFY(c.chart.xAxis->visible());
    QVERIFY(!a->valueAxis()->visible());
    QVERIFY(!c.graph(2)->valueAxis()->visible());
    QCOMPARE(c.graph(2)->layer()->name(), QStringLiteral("main"));

    // Selecting A again puts it back on top.
    c.tools.select_chart_graph(a, c.context.graphs, &c.chart);
    QVERIFY(c.drawing_order(a) > c.drawing_order(b));

    // A null graph is not found in the list.
    QCOMPARE(c.tools.chart_graph_index(nullptr, c.context.graphs), -1);
    // A graph added straight to the chart is missing from the list, so selecting it is refused
    // with -1.
    QCPGraph *stranger = c.chart.addGraph();
    QCOMPARE(c.tools.select_chart_graph(stranger, c.context.graphs, &c.chart), -1);
}

void tst_chart_tools::zoom_buttons_data()
{
    QTest::addColumn<int>("button_count");
    QTest::addColumn<quint32>("mode");
    // Expected icons: "on", "off" or "" (unchanged), for vertical, horizontal, automatic.
    QTest::addColumn<QStringList>("icons");
    // Expected interaction: "drag", "none" or "" (unchanged); drag/zoom axis: "value", "key", "".
    QTest::addColumn<QString>("interaction");
    QTest::addColumn<QString>("axis");

    // With two buttons the list is vertical then automatic. Modes 0 and 2 map onto them, and mode
    // 1, which the three-button rows tie to horizontal and the key axis, has no button and changes
    // nothing.
    QTest::newRow("2 buttons, mode 0") << 2 << 0u << QStringList{"on", "", "off"} << "drag" << "value";
    QTest::newRow("2 buttons, mode 1") << 2 << 1u << QStringList{"", "", ""} << "" << "";
    QTest::newRow("2 buttons, mode 2") << 2 << 2u << QStringList{"off", "", "on"} << "none" << "";
    QTest::newRow("3 buttons, mode 0") << 3 << 0u << QStringList{"on", "off", "off"} << "drag" << "value";
    QTest::newRow("3 buttons, mode 1") << 3 << 1u << QStringList{"off", "on", "off"} << "drag" << "key";
    QTest::newRow("3 buttons, mode 2") << 3 << 2u << QStringList{"off", "off", "on"} << "none" << "";
    // Mode 3 is past all three buttons and changes nothing.
    QTest::newRow("3 buttons, mode 3") << 3 << 3u << QStringList{"", "", ""} << "" << "";
    // A one-button list is too short, even for mode 0.
    QTest::newRow("1 button") << 1 << 0u << QStringList{"", "", ""} << "" << "";
}

void tst_chart_tools::zoom_buttons()
{
    QFETCH(int, button_count);
    QFETCH(quint32, mode);
    QFETCH(QStringList, icons);
    QFETCH(QString, interaction);
    QFETCH(QString, axis);

    zoom_fixture f;
    QCPGraph *graph = f.c.graph(1);
    QList<QAbstractButton *> buttons{&f.vertical, &f.horizontal, &f.automatic};
    // The two-button case leaves out horizontal. mid then trims the list to button_count, so the
    // one-button row passes only vertical.
    if (button_count == 2)
        buttons = {&f.vertical, &f.automatic};
    buttons = buttons.mid(0, button_count);
    f.c.tools.set_chart_zoom_buttons(mode, graph, &f.c.chart, buttons);

    // Each button is paired with the function that gives its icon path for on (true) or off
    // (false), in the order of the icons column.
    const QVector<QPair<QAbstractButton *, QString (*)(bool)>> paths{
        {&f.vertical, vertical_zoom_icon_path},
        {&f.horizontal, horizontal_zoom_icon_path},
        {&f.automatic, automatic_range_icon_path}};
    for (int i = 0; i < 3; ++i) {
        // An empty entry expects the sentinel, meaning the button's icon was not touched.
        const QString expected = icons.at(i).isEmpty() ? sentinel_icon
                                                       : paths[i].second(icons.at(i) == "on");
        QVERIFY2(shows_icon(paths[i].first, expected), qPrintable(QString::number(i)));
    }

    // A "drag" row expects exactly range drag and zoom, so the selection flag set by the fixture
    // must be gone. A "none" row expects no interactions at all.
    const QCP::Interactions expected_interactions =
        interaction == "drag" ? QCP::iRangeDrag | QCP::iRangeZoom
        : interaction == "none" ? QCP::Interactions()
                                : QCP::Interactions(QCP::iSelectPlottables);
    QCOMPARE(f.c.chart.interactions(), expected_interactions);

    // The value or key axis of the graph passed in. An empty entry expects the fixture's xAxis2 to
    // remain.
    QCPAxis *expected_axis = axis == "value" ? graph->valueAxis()
                             : axis == "key" ? graph->keyAxis()
                                             : f.sentinel_axis;
    const QList<QCPAxis *> expected_axes{expected_axis};
    QCPAxisRect *rect = f.c.chart.axisRect();
    // Joining the horizontal and vertical lists makes each check require exactly one axis in
    // total, whatever its orientation.
    QCOMPARE(rect->rangeDragAxes(Qt::Horizontal) + rect->rangeDragAxes(Qt::Vertical), expected_axes);
    QCOMPARE(rect->rangeZoomAxes(Qt::Horizontal) + rect->rangeZoomAxes(Qt::Vertical), expected_axes);
}

// States 0, 1 and 2 each set both icons. State 3 and -1 are expected to leave both buttons on the
// sentinel icon.
void tst_chart_tools::run_single_icons_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("run_icon");
    QTest::addColumn<QString>("single_icon");

    const QString base = QStringLiteral(":/Oscilloscope/Icon/Oscilloscope_Icon/");
    QTest::newRow("stopped") << 0 << base + "Stop.png" << base + "Single_Off.png";
    QTest::newRow("running") << 1 << base + "Run.png" << base + "Single_Off.png";
    QTest::newRow("single") << 2 << base + "Run_Stop_Idle.png" << base + "Single_On.png";
    QTest::newRow("unknown") << 3 << sentinel_icon << sentinel_icon;
    QTest::newRow("negative") << -1 << sentinel_icon << sentinel_icon;
}

void tst_chart_tools::run_single_icons()
{
    QFETCH(int, state);
    QFETCH(QString, run_icon);
    QFETCH(QString, single_icon);

    lock_in_chart_tools tools;
    QToolButton run, single;
    run.setIcon(QIcon(sentinel_icon));
    single.setIcon(QIcon(sentinel_icon));
    // The buttons are passed run first, then single.
    tools.set_run_single_button_icons(state, {&run, &single});
    QVERIFY(shows_icon(&run, run_icon));
    QVERIFY(shows_icon(&single, single_icon));
    tools.set_run_single_button_icons(1, {&run});   // a short list changes nothing
    QVERIFY(shows_icon(&run, run_icon));
}

void tst_chart_tools::value_panel()
{
    lock_in_chart_tools tools;
    auto window = std::make_unique<QWidget>();
    chart_value_tooltip tooltip;
    // Both counts are 4, and both label lists are expected to come out with four labels.
    tools.create_chart_value_tooltip(tooltip, 4, 4, window.get());

    QCOMPARE(tooltip.panel->parentWidget(), window.get());
    QVERIFY(tooltip.panel->isHidden());
    QCOMPARE(tooltip.panel->pos(), QPoint(80, 35));
    QCOMPARE(tooltip.panel->graphicsEffect(), tooltip.shadow);
    QCOMPARE(tooltip.shadow->offset(), QPointF(3, 3));
    QCOMPARE(tooltip.shadow->blurRadius(), 5.0);
    QCOMPARE(tooltip.shadow->color(), QColor(210, 210, 210));
    QCOMPARE(tooltip.labels_a.size(), 4);
    QCOMPARE(tooltip.labels_b.size(), 4);
    // Joining the two lists lets one loop check all eight labels.
    for (QLabel *label : tooltip.labels_a + tooltip.labels_b) {
        QCOMPARE(label->parentWidget(), tooltip.panel);
        QVERIFY(label->isHidden());
        QCOMPARE(label->size(), QSize(103, 25));
        QCOMPARE(label->font().pixelSize(), 12);
        QVERIFY(label->font().bold());
    }
    window.reset();   // the panel takes its shadow and labels with it (no double delete)
}

// QTEST_MAIN builds a full QApplication, which the widgets created here need.
QTEST_MAIN(tst_chart_tools)
#include "tst_chart_tools.moc"
