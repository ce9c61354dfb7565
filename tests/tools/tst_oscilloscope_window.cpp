// The Oscilloscope window's frame: what it sets up around its form for each model family, its
// run state with the run and single icons, the tool pages, the collapsible tool column and the
// divider under the chart.

#include "oscilloscope_test_support.h"
#include "ui_Oscilloscope.h"

#include "kelvara_chart_axis_painter.h"
#include "text_fit_check.h"
#include "tool_panel_checks.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// Joins an icon file name onto the window's icon resource folder, so icon checks compare full
// resource paths.
QString scope_icon(const char *name)
{
    return QStringLiteral(":/Oscilloscope/Icon/Oscilloscope_Icon/") + QLatin1String(name);
}

} // namespace

// Each slot gets a freshly built window of the default model type. Slots needing another type
// build their own.
class tst_oscilloscope_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void set_up();
    void construction_sends_nothing();
    void model_families_data();
    void model_families();
    void run_states_data();
    void run_states();
    void tool_pages();
    void tool_column_handles();
    void divider_drag();
    void resize_keeps_the_chart_share();
    void texts_fit();

private:
    Ui_Oscilloscope &ui() { return *window->ui; }

    std::unique_ptr<Oscilloscope> window;
};

void tst_oscilloscope_window::initTestCase()
{
    init_oscilloscope_test_resources();
}

void tst_oscilloscope_window::init()
{
    window = make_oscilloscope();
}

void tst_oscilloscope_window::cleanup()
{
    window.reset();
}

// A new window is a frameless dialog that starts running, with interval 2 and length 4096. Its key
// span is plus or minus 2048, half the length.
void tst_oscilloscope_window::set_up()
{
    QCOMPARE(window->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(window->styleSheet().contains("QComboBox"));
    QCOMPARE(window->run, oscilloscope::running);
    QCOMPARE(window->sample_interval, 2);
    QCOMPARE(window->sample_length, 4096);
    QCOMPARE(window->x_span, (QVector<int>{-2048, 2048}));

    // The chart: one graph in the trace colour, seconds and volts, the "OSC" badge at zero.
    QCustomPlot *chart = ui().TopChart;
    QCOMPARE(chart->graphCount(), 1);
    QCOMPARE(chart->graph(0), window->graph);
    QCOMPARE(window->graph->pen().color(), QColor(79, 104, 211));
    // Adaptive sampling is off, so every sample becomes a point of the graph.
    QVERIFY(!window->graph->adaptiveSampling());
    QCOMPARE(chart->yAxis->range(), QCPRange(-1, 1));
    QCOMPARE(tick_label_unit(chart->xAxis), QString("s"));
    QCOMPARE(tick_label_unit(chart->yAxis), QString("V"));
    // In QCustomPlot, "gbc" means general notation, with powers of ten beautified using a cross
    // sign.
    QCOMPARE(chart->yAxis->numberFormat(), QString("gbc"));
    QVERIFY(!chart->xAxis2->visible() && !chart->yAxis2->visible() && !chart->legend->visible());
    QToolButton *badge = window->zero_badge;
    QVERIFY(badge && !badge->isHidden());
    QCOMPARE(badge->text(), QString("OSC"));
    // The axis painter of the value axis uses the "OSC" badge as its zero marker.
    QCOMPARE(kelvara_chart_axis_painter::of(chart->yAxis)->zero_marker.data(), badge);
    // Vertical range dragging is limited to the left value axis.
    QCOMPARE(chart->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis *>{chart->yAxis});
    QVERIFY(button_shows_icon(ui().Vertical_Button, ":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png"));
    QVERIFY(button_shows_icon(ui().Horizontal_Button, ":/Chart/Icon/Chart_Icon/Horizontal_Zoom_Off.png"));

    // The tab bar gives way to the page buttons; the overload tip waits for an overload.
    QVERIFY(ui().ToolWidget->tabBar()->isHidden());
    QVERIFY(ui().Chart_Range_Ovld_State_label->isHidden());
    // The wheel timer is owned by the window, so it is destroyed with the window.
    QVERIFY(window->wheel_timer && window->wheel_timer->parent() == window.get());
}

// The start items are chosen before the slots are bound, and the window's own set-up changes
// no list: nothing is sent, now or later.
void tst_oscilloscope_window::construction_sends_nothing()
{
    // The spy is attached only after construction. processEvents then delivers anything queued
    // during set-up, so a late command would still be counted.
    const auto commands = command_spy(window.get(), oscilloscope_command_signal);
    QCoreApplication::processEvents();
    QCOMPARE(commands->count(), 0);
}

// Types 5, 6 and 7 show only the 60M controls, and 8, 9 and 10 show only the PXIe controls. Type 4
// shows both, and 0x107 behaves as 7, so only its low byte counts. Periods are written as floats
// widened to double to match the stored period exactly. The key axis ends at 2048 keys times
// interval 2 times the period: 16384 ns for the 4 ns rows.
void tst_oscilloscope_window::model_families_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("lockin_60m");
    QTest::addColumn<bool>("pxie");
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("key_end");
    const double ns4 = double(4e-9f);
    const double ns250 = double(2.5e-7f);
    QTest::newRow("QK6140") << 5 << true << false << ns4 << 2048 * 2 * ns4;
    QTest::newRow("QK6150") << 6 << true << false << ns4 << 2048 * 2 * ns4;
    QTest::newRow("QK6151") << 7 << true << false << ns4 << 2048 * 2 * ns4;
    QTest::newRow("PXIe") << 8 << false << true << ns250 << 2048 * 2 * ns250;
    QTest::newRow("QK5371") << 9 << false << true << ns250 << 2048 * 2 * ns250;
    QTest::newRow("QK5391") << 10 << false << true << ns250 << 2048 * 2 * ns250;
    QTest::newRow("QK7210: both") << 4 << true << true << ns4 << 2048 * 2 * ns4;
    QTest::newRow("low byte 0x107: QK6151") << 0x107 << true << false << ns4 << 2048 * 2 * ns4;
}

void tst_oscilloscope_window::model_families()
{
    QFETCH(int, type);
    QFETCH(bool, lockin_60m);
    QFETCH(bool, pxie);
    QFETCH(double, period);
    QFETCH(double, key_end);
    window = make_oscilloscope(type);
    QCOMPARE(!ui().Sample_Rate_Value_60M->isHidden(), lockin_60m);
    QCOMPARE(!ui().Sample_Length_Value_ComboBox_60m->isHidden(), lockin_60m);
    QCOMPARE(!ui().Sample_Rate_Value_pxie->isHidden(), pxie);
    QCOMPARE(!ui().Sample_Length_Value_ComboBox_pxie->isHidden(), pxie);
    QCOMPARE(window->sample_period, period);
    QCOMPARE(window->sample_interval, 2);
    QCOMPARE(ui().TopChart->xAxis->range().lower, -key_end);
    QCOMPARE(ui().TopChart->xAxis->range().upper, key_end);
}

// States are numbered 0 running, 1 single armed, 2 stopped. Run stops a running or armed window
// and restarts a stopped one. Single arms from any state. A finished block stops only an armed
// window and leaves the other two states unchanged.
void tst_oscilloscope_window::run_states_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("run_icon");
    QTest::addColumn<QString>("single_icon");
    QTest::newRow("running, Run") << 0 << "run" << 2 << "Stop.png" << "Single_Off.png";
    QTest::newRow("armed, Run") << 1 << "run" << 2 << "Stop.png" << "Single_Off.png";
    QTest::newRow("stopped, Run") << 2 << "run" << 0 << "Run.png" << "Single_Off.png";
    QTest::newRow("running, Single") << 0 << "single" << 1 << "Run_Stop_Idle.png" << "Single_On.png";
    QTest::newRow("armed, Single") << 1 << "single" << 1 << "Run_Stop_Idle.png" << "Single_On.png";
    QTest::newRow("stopped, Single") << 2 << "single" << 1 << "Run_Stop_Idle.png" << "Single_On.png";
    QTest::newRow("armed, block finished") << 1 << "finish" << 2 << "Stop.png" << "Single_Off.png";
    QTest::newRow("running, block finished") << 0 << "finish" << 0 << "Run.png" << "Single_Off.png";
    QTest::newRow("stopped, block finished") << 2 << "finish" << 2 << "Stop.png" << "Single_Off.png";
}

void tst_oscilloscope_window::run_states()
{
    QFETCH(int, from);
    QFETCH(QString, event);
    QFETCH(int, to);
    QFETCH(QString, run_icon);
    QFETCH(QString, single_icon);
    // The start state is reached by clicks rather than by setting the field, so the handlers' own
    // transitions are exercised. One Single click arms, and one Run click from running stops.
    if (from == oscilloscope::single_armed)
        ui().Single_Button->click();
    else if (from == oscilloscope::stopped)
        ui().Run_Button->click();
    QCOMPARE(int(window->run), from);

    if (event == "run")
        ui().Run_Button->click();
    else if (event == "single")
        ui().Single_Button->click();
    else
        window->finish_single_acquisition();
    QCOMPARE(int(window->run), to);
    QVERIFY(button_shows_icon(ui().Run_Button, scope_icon(qPrintable(run_icon))));
    QVERIFY(button_shows_icon(ui().Single_Button, scope_icon(qPrintable(single_icon))));
}

// The set-up shows the trigger page with its shortcut caption; the buttons swap the pages.
void tst_oscilloscope_window::tool_pages()
{
    QCOMPARE(ui().Trigger_Button->text(), QString("&Trigger"));
    QCOMPARE(ui().Cursor_Button->text(), QString());
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    QVERIFY(button_shows_icon(ui().Trigger_Button, scope_icon("Trigger_On.png")));
    QVERIFY(button_shows_icon(ui().Cursor_Button, scope_icon("Cursor_Off.png")));
    QVERIFY(ui().Trigger_Button->styleSheet().contains("rgb(250, 250, 250)"));
    QVERIFY(ui().Cursor_Button->styleSheet().contains("rgb(226, 226, 226)"));

    ui().Cursor_Button->click();
    QCOMPARE(ui().ToolWidget->currentIndex(), 1);
    QCOMPARE(ui().Trigger_Button->text(), QString());
    QCOMPARE(ui().Cursor_Button->text(), QString("&Cursor"));
    QVERIFY(button_shows_icon(ui().Trigger_Button, scope_icon("Trigger_Off.png")));
    QVERIFY(button_shows_icon(ui().Cursor_Button, scope_icon("Cursor_On.png")));
    QVERIFY(ui().Cursor_Button->styleSheet().contains("rgb(250, 250, 250)"));
    QVERIFY(ui().Trigger_Button->styleSheet().contains("rgb(226, 226, 226)"));

    ui().Trigger_Button->click();
    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    QCOMPARE(ui().Trigger_Button->text(), QString("Trigger"));
    QCOMPARE(ui().Cursor_Button->text(), QString());
}

void tst_oscilloscope_window::tool_column_handles()
{
    // The collapse handle lives on the divider widget and the expand handle on the window itself,
    // so the expand handle stays visible when the column folds.
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();
    QCOMPARE(collapse->parentWidget(), ui().Separate_widget);
    QCOMPARE(expand->parentWidget(), window.get());
    // Handles are 15 by 60 pixels. The collapse handle sits at x 0, 66 pixels above its parent's
    // vertical middle.
    QCOMPARE(collapse->geometry(), QRect(0, ui().Separate_widget->height() / 2 - 66, 15, 60));
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    show_at(*window, QSize(1400, 900));

    check_tool_panel_hover(expand, ui().ToolBar_widget);

    // Folded: the expand handle at the window's right edge, also after a resize.
    send_mouse(collapse, QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(window->tool_panel.collapsed());
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 2);
    // Folded, the column shrinks to 2 pixels, and the expand handle sits 17 pixels in from the
    // right edge and 30 above the middle. At 1400 by 900, that places it at 1383, 420.
    QCOMPARE(expand->geometry(), QRect(1400 - 17, 450 - 30, 15, 60));
    window->resize(1500, 1000);
    // The resize is applied through events, so the height is polled before the handle is checked.
    QTRY_COMPARE(window->height(), 1000);
    QCOMPARE(expand->geometry(), QRect(1500 - 17, 500 - 30, 15, 60));

    // Opened again: the collapse handle by the tool column's middle, also after a resize. The
    // window keeps the press from the handle.
    check_tool_panel_press(expand, [this] { return window->tool_panel.collapsed(); }, false);
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    // Opened, the tool column can grow back to 240 pixels, and the collapse handle is placed by
    // the column's own height.
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 240);
    QCOMPARE(collapse->geometry(), QRect(0, ui().ToolBar_widget->height() / 2 - 66, 15, 60));
    window->resize(1400, 900);
    QTRY_COMPARE(window->height(), 900);
    QCOMPARE(collapse->geometry(), QRect(0, 900 / 2 - 66, 15, 60));
}

// The chart's height follows the divider while at least 110 pixels stay below it, never lower
// than 363.
void tst_oscilloscope_window::divider_drag()
{
    // Mouse y values are in divider coordinates. Each is chosen so that the chart's new height is
    // the first figure minus the chart's current height: 900 - 110 gives 790.
    show_at(*window, QSize(1350, 900));
    QWidget *divider = ui().Separate;
    QWidget *chart = ui().TopChart;
    const int chart_height = chart->height();
    const int minimum = chart->minimumHeight();

    // A move without a press does nothing.
    send_mouse(divider, QEvent::MouseMove, QPoint(10, 900 - 200 - chart_height));
    QCOMPARE(chart->minimumHeight(), minimum);

    send_mouse(divider, QEvent::MouseButtonPress, QPoint(10, 2));
    // This move would leave only 109 pixels below the chart, so it is refused.
    send_mouse(divider, QEvent::MouseMove, QPoint(10, 900 - 109 - chart_height));
    QCOMPARE(chart->minimumHeight(), minimum);
    send_mouse(divider, QEvent::MouseMove, QPoint(10, 900 - 110 - chart_height));
    // This move leaves exactly 110 pixels, so it is taken: the chart gets 790 and the share
    // becomes 790 / 900.
    QCOMPARE(chart->minimumHeight(), 790);
    QCOMPARE(window->chart_height_ratio, 790.0 / 900);

    // Far above the top: the chart keeps the lowest height; the share is the dragged height's.
    send_mouse(divider, QEvent::MouseMove, QPoint(10, 300 - chart->height()));
    // A 300 pixel drag is raised to the 363 floor for the chart's minimum height, while the share
    // keeps the dragged 300 / 900.
    QCOMPARE(chart->minimumHeight(), 363);
    QCOMPARE(window->chart_height_ratio, 300.0 / 900);

    send_mouse(divider, QEvent::MouseButtonRelease, QPoint(10, 2));
    // After the release, moves no longer change the chart.
    send_mouse(divider, QEvent::MouseMove, QPoint(10, 500 - chart->height()));
    QCOMPARE(chart->minimumHeight(), 363);
}

void tst_oscilloscope_window::resize_keeps_the_chart_share()
{
    show_at(*window, QSize(1350, 730));
    // The chart's minimum height is the window height times the share, truncated to an int.
    QCOMPARE(ui().TopChart->minimumHeight(), int(730 * window->chart_height_ratio));
    window->resize(1500, 1000);
    // The new minimum comes with the resize event, so it is polled.
    QTRY_COMPARE(ui().TopChart->minimumHeight(), int(1000 * window->chart_height_ratio));
    QCOMPARE(ui().Measure_Widget->minimumHeight(), 103);
}

// With the console's fonts every text of the window fits, both pages included.
void tst_oscilloscope_window::texts_fit()
{
    // The console's look stays in force for this scope only, so the fonts checked are the ones the
    // console uses.
    const console_look look;
    show_at(*window, QSize(1350, 730));
    check_design_font_in_use(*window);
    check_texts_fit(*window);
    save_screenshot(*window, QStringLiteral("oscilloscope_window.png"));
}

QTEST_MAIN(tst_oscilloscope_window)
#include "tst_oscilloscope_window.moc"
