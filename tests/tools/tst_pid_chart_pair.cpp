// One PID channel's chart pair with the key counter handed in: the keys each chart takes, the
// 1000-key strip, the restart, the automatic range and the overload changes.

#include "pid_chart_pair.h"

#include "chart_checks.h"
#include "foundation_resources.h"
#include "kelvara_chart_axis_painter.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Drives a pid_chart_pair built over two bare QCustomPlot charts, each with a hidden label and two
// buttons, and checks it through the pair's own accessors and the charts' axes. Every test gets a
// fresh widget holder and a freshly set-up pair from init, and cleanup destroys the holder, so no
// chart data, range or label state carries from one test to the next. Each test keeps its own key
// counter, passes it to append, and then reads back the keys each graph holds, the strip's x
// range, the fitted y range and the overload answers meant for the labels.
class tst_pid_chart_pair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void set_up_looks();
    void keys_alternate_between_the_charts();
    void strip_keeps_the_last_thousand_keys();
    void restart_empties_both_charts();
    void auto_range_data();
    void auto_range();
    void overload_changes_only();

private:
    // Side 0 is the input chart; any other value gives the output chart.
    QCustomPlot *chart(int side) { return side == 0 ? input_chart : output_chart; }
    // Parent of every chart, label and button that init creates, so resetting it in cleanup
    // deletes them all at once.
    std::unique_ptr<QWidget> holder;
    QCustomPlot *input_chart = nullptr;
    QCustomPlot *output_chart = nullptr;
    // Index 0 is the input chart's overload label and index 1 the output chart's, in the order
    // init hands them to set_up.
    QLabel *labels[2] = {};
    // Buttons 0 and 1 go to the input chart and buttons 2 and 3 to the output chart.
    QPushButton *buttons[4] = {};
    // Reassigned in each init before set_up, so every test starts with a pair that holds no data
    // from the test before.
    pid_chart_pair pair;
};

void tst_pid_chart_pair::initTestCase()
{
    // Runs once, before any test builds its widgets.
    init_foundation_resources();
}

void tst_pid_chart_pair::init()
{
    // A new holder per test, since cleanup deleted the previous one together with all its
    // children.
    holder = std::make_unique<QWidget>();
    input_chart = new QCustomPlot(holder.get());
    output_chart = new QCustomPlot(holder.get());
    // The labels start hidden, so an overload answer of true means the pair wants a hidden label
    // shown.
    for (QLabel *&label : labels) {
        label = new QLabel(QStringLiteral("Range Overload"), holder.get());
        label->hide();
    }
    for (QPushButton *&button : buttons)
        button = new QPushButton(holder.get());
    // Resetting the pair before set_up drops any state a previous test left in it.
    pair = pid_chart_pair();
    // Each side is given as chart, overload label and two buttons; create_markers follows, so the
    // markers exist before any test reads them.
    pair.set_up({input_chart, labels[0], buttons[0], buttons[1]}, {output_chart, labels[1], buttons[2], buttons[3]});
    pair.create_markers();
}

void tst_pid_chart_pair::cleanup()
{
    holder.reset();
}

// Blue input and red output curves, 7 ticks, "V", the markers in the curves' colours.
void tst_pid_chart_pair::set_up_looks()
{
    QCOMPARE(pair.graph(pid_chart_pair::input)->pen().color(), QColor(79, 104, 211));
    QCOMPARE(pair.graph(pid_chart_pair::output)->pen().color(), QColor(255, 48, 86));
    QCOMPARE(output_chart->yAxis->ticker()->tickCount(), 7);
    QCOMPARE(tick_label_unit(output_chart->yAxis), QString("V"));
    QCOMPARE(pair.marker(pid_chart_pair::input)->text(), QString("IN"));
    QCOMPARE(pair.marker(pid_chart_pair::output)->text(), QString("OUT"));
    // Either spelling of the colour in the style sheet is accepted, with or without spaces after
    // the commas.
    QVERIFY(pair.marker(pid_chart_pair::output)->styleSheet().contains("255, 48, 86")
            || pair.marker(pid_chart_pair::output)->styleSheet().contains("255,48,86"));
    // A chart that is not in automatic range starts with dragging and wheel zooming of its range.
    QCOMPARE(input_chart->interactions(), QCP::iRangeDrag | QCP::iRangeZoom);
}

void tst_pid_chart_pair::keys_alternate_between_the_charts()
{
    // The pair reads and advances this counter; the test only starts it.
    double counter = 0;
    // One append takes two keys: the input value lands at the counter's key and the output value
    // at the next one, so 0 goes to the input graph and 1 to the output graph.
    pair.append(0.5, 0.1, counter);
    QCOMPARE(graph_keys(pair.graph(pid_chart_pair::input)), QVector<double>({0}));
    QCOMPARE(graph_keys(pair.graph(pid_chart_pair::output)), QVector<double>({1}));
    pair.append(0.5, 0.1, counter);
    QCOMPARE(graph_keys(pair.graph(pid_chart_pair::input)), QVector<double>({0, 2}));
    QCOMPARE(graph_keys(pair.graph(pid_chart_pair::output)), QVector<double>({1, 3}));
    // Two appends advanced the counter by two each, from 0 to 4.
    QCOMPARE(counter, 4.0);
}

void tst_pid_chart_pair::strip_keeps_the_last_thousand_keys()
{
    double counter = 0;
    // 600 appends use keys 0 to 1199: the even keys go to the input graph and the odd keys to the
    // output graph.
    for (int step = 0; step < 600; ++step)
        pair.append(step, -step, counter);
    const QVector<double> input_keys = graph_keys(pair.graph(pid_chart_pair::input));
    const QVector<double> output_keys = graph_keys(pair.graph(pid_chart_pair::output));
    // The newest input key is 1198, and only keys from 1198 - 1000 = 198 on are kept; on the
    // output side 1199 - 1000 = 199.
    QCOMPARE(input_keys.first(), 198.0);
    QCOMPARE(input_keys.last(), 1198.0);
    QCOMPARE(output_keys.first(), 199.0);
    QCOMPARE(output_keys.last(), 1199.0);
    // The x axis follows the strip and spans exactly the 1000 keys that end at the newest input
    // key.
    QCOMPARE(input_chart->xAxis->range(), QCPRange(198, 1198));
}

// The step that finds the counter at the restart key starts both charts again from key 0.
void tst_pid_chart_pair::restart_empties_both_charts()
{
    // Four keys short of the restart key, so two appends bring the counter exactly onto it without
    // a restart.
    double counter = chart_strip_restart_key - 4;
    pair.append(1, 2, counter);
    pair.append(1, 2, counter);
    // The counter may reach the restart key; the restart happens only on the append that finds it
    // there.
    QCOMPARE(counter, chart_strip_restart_key);
    // This third append clears both graphs and places its points at keys 0 and 1, leaving the
    // counter at 2.
    pair.append(3, 4, counter);
    QCOMPARE(graph_keys(pair.graph(pid_chart_pair::input)), QVector<double>({0}));
    QCOMPARE(graph_keys(pair.graph(pid_chart_pair::output)), QVector<double>({1}));
    QCOMPARE(counter, 2.0);
}

void tst_pid_chart_pair::auto_range_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    // A flat positive curve at 2 gets 20 percent of its value either side: 2 - 0.4 = 1.6 and 2 +
    // 0.4 = 2.4.
    QTest::newRow("flat positive") << 2.0 << 1.6 << 2.4;
    // For a negative value the margin is taken from its size, so -2 gives -2.4 to -1.6 rather than
    // reversed bounds.
    QTest::newRow("flat negative") << -2.0 << -2.4 << -1.6;
    // With every point at zero there is no margin to take, and the range stays at -1 to 1.
    QTest::newRow("all zero keeps the range") << 0.0 << -1.0 << 1.0;
}

// Auto mode fits at each new point; a manual click takes the mouse back.
void tst_pid_chart_pair::auto_range()
{
    QFETCH(double, value);
    QFETCH(double, lower);
    QFETCH(double, upper);
    // Switching automatic range on takes the mouse away from the chart, so dragging and zooming
    // cannot fight the fitting.
    pair.set_auto_range(pid_chart_pair::input, true);
    QCOMPARE(input_chart->interactions(), QCP::Interactions());
    double counter = 0;
    // Two identical points make the curve flat, which is the case the rows above describe.
    pair.append(value, 0, counter);
    pair.append(value, 0, counter);
    QCOMPARE(input_chart->yAxis->range().lower, lower);
    QCOMPARE(input_chart->yAxis->range().upper, upper);
    // The output side is not in automatic mode, so its range stays at -1 to 1 though its points
    // are all zero.
    QCOMPARE(output_chart->yAxis->range(), QCPRange(-1, 1));
    // Switching it off again reports false and gives dragging and zooming back.
    pair.set_auto_range(pid_chart_pair::input, false);
    QVERIFY(!pair.auto_range(pid_chart_pair::input));
    QCOMPARE(input_chart->interactions(), QCP::iRangeDrag | QCP::iRangeZoom);
}

// A point on a bound is inside; the label is told only what changes it.
void tst_pid_chart_pair::overload_changes_only()
{
    double counter = 0;
    // With the range at -1 to 1, the points 1.0 and -1.0 lie on the bounds and count as inside, so
    // neither label needs a change.
    pair.append(1.0, -1.0, counter);
    QCOMPARE(pair.overload_change(pid_chart_pair::input), std::nullopt);
    QCOMPARE(pair.overload_change(pid_chart_pair::output), std::nullopt);
    // Narrowing the range by hand puts the input point 1.0 outside it, and the hidden label should
    // now be shown.
    input_chart->yAxis->setRange(-0.5, 0.5);
    QCOMPARE(pair.overload_change(pid_chart_pair::input), std::optional<bool>(true));
    // The label is shown by the test itself; overload_change compares against the label's
    // visibility, so now it reports nothing.
    labels[0]->show();
    QCOMPARE(pair.overload_change(pid_chart_pair::input), std::nullopt);
    // Widening to -2 to 2 brings the point back inside while the label is still shown, so the
    // answer is false: hide it.
    input_chart->yAxis->setRange(-2, 2);
    QCOMPARE(pair.overload_change(pid_chart_pair::input), std::optional<bool>(false));
}

QTEST_MAIN(tst_pid_chart_pair)
#include "tst_pid_chart_pair.moc"
