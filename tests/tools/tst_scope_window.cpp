// The scope window's frame: what it sets up around its form (four channel graphs, of which only
// channel 1's shows), the tool pages, the run state with its icons and the collapsible tool
// column.

#include "scope_test_support.h"
#include "ui_scope.h"

#include "kelvara_chart_axis_painter.h"
#include "text_fit_check.h"
#include "tool_panel_checks.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

using namespace qk6160_scope;

namespace {

QString run_icon(const char *name)
{
    return QStringLiteral(":/Oscilloscope/Icon/Oscilloscope_Icon/") + QLatin1String(name);
}

} // namespace

class tst_scope_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void construction_sends_nothing();
    void tool_pages_data();
    void tool_pages();
    void run_states_data();
    void run_states();
    void tool_column_handles();
    void screenshot();

private:
    Ui_scope &ui() { return *window->ui; }

    std::unique_ptr<scope> window;
};

void tst_scope_window::initTestCase()
{
    init_scope_test_resources();
}

void tst_scope_window::init()
{
    window = make_scope();
}

void tst_scope_window::cleanup()
{
    window.reset();
}

// All four channels are filled, only channel 1's graph and axes show; it is selected.
void tst_scope_window::construction()
{
    QCOMPARE(window->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(window->styleSheet().contains("QComboBox"));
    const QVector<QCPGraph *> &graphs = window->chart_state.graphs;
    QCOMPARE(graphs.size(), 4);
    QCOMPARE(ui().chart->graphCount(), 4);
    for (int channel = 0; channel < 4; ++channel) {
        QCPGraph *graph = graphs[channel];
        QVERIFY(window->channels[channel].enabled);
        QCOMPARE(window->channels[channel].source, quint16(channel));
        QCOMPARE(window->channels[channel].samples.size(), 65536);
        QCOMPARE(graph->visible(), channel == 0);
        QCOMPARE(graph->valueAxis()->visible(), channel == 0);
        QCOMPARE(graph->pen().color(), channel_pens()[channel].pen);
        QCOMPARE(graph->dataCount(), 1);
        QCOMPARE(graph->keyAxis(), ui().chart->xAxis);
        QCOMPARE(tick_label_unit(graph->valueAxis()), QString("V"));
    }
    QVERIFY(ui().chart->xAxis->visible());
    QCOMPARE(window->chart_state.selected_graph, 0);
    QVERIFY(graphs[0]->selected());
    QCOMPARE(window->chart_state.range_mode, quint32(chart_range_value_axis));
    QCOMPARE(window->run, running);
    QVERIFY(button_shows_icon(ui().chart_vertical_zoom_button, vertical_zoom_icon_path(true)));
    QVERIFY(button_shows_icon(ui().chart_horizontal_zoom_button, horizontal_zoom_icon_path(false)));
    QVERIFY(button_shows_icon(ui().chart_auto_zoom_button, automatic_range_icon_path(false)));
    QCOMPARE(ui().chart->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis *>{graphs[0]->valueAxis()});

    QVERIFY(ui().overload_tips_label->isHidden());
    QVERIFY(ui().tool_bar_function_tab_widget->tabBar()->isHidden());
    QVERIFY(window->wheel_refresh_timer && window->wheel_refresh_timer->parent() == window.get());
    QVERIFY(window->cursor_block.readout_box()->isHidden());
    QCOMPARE(window->monitor_head->y, -25);
    QCOMPARE(window->last_monitor, window->monitor_head.get());

    QCOMPARE(window->trigger_source, quint16(2));
    QCOMPARE(window->trigger_hysteresis, 0.05);
    QCOMPARE(window->trigger_position, 0.5);
    QCOMPARE(window->sampling.rate, 1e9);
    QCOMPARE(window->sampling.length, 8192);
}

// The start items are chosen before the slots are bound, and the window's own set-up changes
// no list: nothing is sent, now or later.
void tst_scope_window::construction_sends_nothing()
{
    const auto commands = command_spy(window.get(), scope_command_signal);
    QCoreApplication::processEvents();
    QCOMPARE(commands->count(), 0);
}

void tst_scope_window::tool_pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("separator_1_hidden");
    QTest::addColumn<bool>("separator_2_hidden");
    QTest::newRow("Trigger") << 0 << "&Configure" << true << false;
    QTest::newRow("Cursor") << 1 << "&Cursor" << true << true;
    QTest::newRow("Measure") << 2 << "&Save" << false << true;
}

// The chosen page's button shows its caption, the lit icon and the wide style; the others an empty
// text, their own icon and the narrow style.
void tst_scope_window::tool_pages()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(bool, separator_1_hidden);
    QFETCH(bool, separator_2_hidden);
    const QList<QPushButton *> buttons{ui().trigger_tab_button, ui().cursor_tab_button, ui().measure_tab_button};
    const QStringList unchosen_icons{":/LockIn/Icon/LockIn/Input_off.png", ":/LockIn/Icon/LockIn/Input_off.png",
                                     ":/LockIn/Icon/LockIn/Wave_off.png"};
    // Away from the page first, so the click is what shows it.
    buttons[(page + 1) % 3]->click();
    buttons[page]->click();
    QCOMPARE(ui().tool_bar_function_tab_widget->currentIndex(), page);
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == page;
        QCOMPARE(buttons[i]->text(), chosen ? text : QString());
        QVERIFY(button_shows_icon(buttons[i], chosen ? ":/LockIn/Icon/LockIn/Input_On.png" : unchosen_icons[i]));
        QVERIFY(buttons[i]->styleSheet().contains(chosen ? "width:130px;font-size:13px;font-weight:700px;"
                                                         : "width:30px;}"));
    }
    QCOMPARE(ui().tool_bar_separator_1->isHidden(), separator_1_hidden);
    QCOMPARE(ui().tool_bar_separator_2->isHidden(), separator_2_hidden);
}

void tst_scope_window::run_states_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("single");
    QTest::newRow("run") << QStringList{"run"} << 0 << "Stop.png" << "Single_Off.png";
    QTest::newRow("run twice") << QStringList{"run", "run"} << 1 << "Run.png" << "Single_Off.png";
    QTest::newRow("single") << QStringList{"single"} << 2 << "Run_Stop_Idle.png" << "Single_On.png";
    QTest::newRow("single, run") << QStringList{"single", "run"} << 1 << "Run.png" << "Single_Off.png";
    QTest::newRow("stopped, single") << QStringList{"run", "single"} << 2 << "Run_Stop_Idle.png" << "Single_On.png";
}

// Run toggles between running and stopped and leaves a single shot into running at once.
void tst_scope_window::run_states()
{
    QFETCH(QStringList, presses);
    QFETCH(int, state);
    QFETCH(QString, run);
    QFETCH(QString, single);
    for (const QString &press : presses)
        (press == "run" ? ui().chart_run_button : ui().chart_single_button)->click();
    QCOMPARE(int(window->run), state);
    QVERIFY(button_shows_icon(ui().chart_run_button, run_icon(qPrintable(run))));
    QVERIFY(button_shows_icon(ui().chart_single_button, run_icon(qPrintable(single))));
}

// Folded, a 2-pixel edge stays and the show handle sits at the window's right edge, also after a
// resize; unfolded, the hide handle sits by the column's middle. Hovering colours the edge.
void tst_scope_window::tool_column_handles()
{
    check_tool_column_folding(window.get(), window->tool_panel, ui().tool_bar_menu, ui().tool_bar_separator_widget);
}

// With the console's fonts every text of the window fits; the picture is left in the output.
void tst_scope_window::screenshot()
{
    const console_look look;
    window->resize(1350, 730);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    check_design_font_in_use(*window);
    check_texts_fit(*window);
    save_screenshot(*window, QStringLiteral("scope_window.png"));
}

QTEST_MAIN(tst_scope_window)
#include "tst_scope_window.moc"
