// The frequency analyser as assembled: the model families, the chart, the tool pages, the
// collapsible tool panel and the zoom modes.

#include "frequency_analyser_test_support.h"
#include "ui_FrequencyAnalyser.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"
#include "tool_panel_checks.h"

#include <QSignalSpy>

namespace {

// Returns the style sheet of the child named "ToolBar_widget"; the hover test reads it twice to
// see the tool bar's left border change.
QString style_of_tool_bar(const FrequencyAnalyser &window)
{
    return window.findChild<QWidget *>("ToolBar_widget")->styleSheet();
}

} // namespace

// Each slot builds its own window through shown_frequency_analyser and drops it on return, so no
// window state carries from one slot to the next.
class tst_frequency_analyser_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_data();
    void construction();
    void chart_set_up();

    void tool_pages_data();
    void tool_pages();
    void tool_panel_collapses_and_expands();
    void handles_see_their_own_press();
    void hover_marks_the_tool_bar_edge();

    void zoom_modes_data();
    void zoom_modes();
};

void tst_frequency_analyser_window::initTestCase()
{
    // Runs once, before the first slot and so before any window is built.
    init_frequency_analyser_test_resources();
}

void tst_frequency_analyser_window::construction_data()
{
    // Each row pairs a model family with whether its PXIe lists should show and the sample rate it
    // starts with.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("pxie");
    QTest::addColumn<double>("rate");
    // With 125e6 the frequency axis must span 0 to 62.5e6 Hz; the PXIe row's 2e6 gives 0 to 1e6
    // Hz.
    QTest::newRow("QK6150") << int(instrument_qk6150) << false << 125e6;
    QTest::newRow("PXIe") << int(instrument_pxie) << true << 2e6;
}

// Each family sees only its own rate and length lists; the frequency axis covers half its rate.
void tst_frequency_analyser_window::construction()
{
    QFETCH(int, type);
    QFETCH(bool, pxie);
    QFETCH(double, rate);
    const auto window = shown_frequency_analyser(type);
    // The spy is attached after construction, and processEvents lets queued work run first, so a
    // command sent by a deferred step would still be counted by the final check.
    QSignalSpy commands(window.get(), &FrequencyAnalyser::Send_Instrument_Command);
    QCoreApplication::processEvents();

    const Ui_FrequencyAnalyser &ui = *window->ui;
    // Exactly one family's rate and length lists show: QK6150 shows the 60M pair, PXIe the pxie
    // pair.
    QCOMPARE(ui.Sample_Rate_Value_60M->isVisible(), !pxie);
    QCOMPARE(ui.Sample_Length_Value_Combox_60m->isVisible(), !pxie);
    QCOMPARE(ui.Sample_Rate_Value_pxie->isVisible(), pxie);
    QCOMPARE(ui.Sample_Length_Value_Combox_pxie->isVisible(), pxie);
    QCOMPARE(window->sample_rate, rate);
    // The interval and the 4096-sample length are the same for both families; only the rate
    // differs.
    QCOMPARE(window->sample_interval, 2);
    QCOMPARE(window->sample_length, 4096);
    QCOMPARE(ui.Chart->xAxis->range(), QCPRange(0, rate / 2));
    QCOMPARE(ui.Chart->yAxis->range(), QCPRange(-300, 25));
    QCOMPARE(ui.ToolWidget->currentIndex(), 0);
    // The tool panel starts expanded; the collapse test expects this same 240 pixels back after
    // expanding.
    QCOMPARE(ui.ToolBar_widget->width(), 240);
    // The mask keeps only these two flags, so any other flag the window carries does not affect
    // the comparison.
    QCOMPARE(window->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    // Building and showing the window must send nothing to the instrument.
    QVERIFY(commands.isEmpty());
}

void tst_frequency_analyser_window::chart_set_up()
{
    // No type is passed, so the support code's default model is used.
    const auto window = shown_frequency_analyser();
    QCustomPlot *chart = window->ui->Chart;
    QCOMPARE(chart->graphCount(), 1);
    // The single graph must be the very object the window keeps as spectrum_graph, not just
    // another graph.
    QCOMPARE(chart->graph(0), window->spectrum_graph);
    QCOMPARE(window->spectrum_graph->pen().color(), QColor(79, 104, 211));
    QCOMPARE(window->spectrum_graph->keyAxis(), chart->xAxis);
    QCOMPARE(tick_label_unit(chart->xAxis), QString("Hz"));
    QCOMPARE(tick_label_unit(chart->yAxis), QString("dBm"));
    // In QCustomPlot's format string, "g" picks general notation, "b" beautifully typeset powers
    // and "c" a cross as the multiplication sign.
    QCOMPARE(chart->yAxis->numberFormat(), QString("gbc"));
    QVERIFY(!chart->legend->visible());
    QVERIFY(!chart->xAxis2->visible());
    QVERIFY(!chart->yAxis2->visible());
    // The negative top and bottom margins let the plot layout extend 9 pixels past the chart
    // widget's upper and lower edges.
    QCOMPARE(chart->plotLayout()->margins(), QMargins(10, -9, 10, -9));

    // The marker must exist before its text and size are read.
    QVERIFY(window->zero_marker);
    QCOMPARE(window->zero_marker->text(), QString("OSC"));
    QCOMPARE(window->zero_marker->size(), QSize(20, 20));
    QVERIFY(window->zero_marker->isVisible());
}

void tst_frequency_analyser_window::tool_pages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    // Each list is ordered Trigger, Cursor, Advanced; only the chosen button keeps a caption, and
    // the others show an empty text.
    QTest::addColumn<QStringList>("texts");   // Trigger, Cursor, Advanced
    QTest::addColumn<QStringList>("icons");
    // Separator_1 shows only when Advanced is chosen and Separator_2 only when Trigger is chosen;
    // Cursor hides both.
    QTest::addColumn<bool>("separator_1");
    QTest::addColumn<bool>("separator_2");
    const QString icon = ":/Frequency_Analyser/Icon/Frequency_Analyser/%1.png";
    QTest::newRow("Trigger") << "Trigger_Button" << 0 << QStringList{"&Trigger", "", ""}
                             << QStringList{icon.arg("Trigger_On"), icon.arg("Cursor_Off"), icon.arg("Advanced_Off")}
                             << false << true;
    QTest::newRow("Cursor") << "Cursor_Button" << 1 << QStringList{"", "&Cursor", ""}
                            << QStringList{icon.arg("Trigger_Off"), icon.arg("Cursor_On"), icon.arg("Advanced_Off")}
                            << false << false;
    QTest::newRow("Advanced") << "Advanced_Button" << 2 << QStringList{"", "", "&Advanced"}
                              << QStringList{icon.arg("Trigger_Off"), icon.arg("Cursor_Off"), icon.arg("Advanced_On")}
                              << true << false;
}

// The chosen page's button carries its caption, "on" icon and the wide style; the separators
// beside it are hidden.
void tst_frequency_analyser_window::tool_pages()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, icons);
    QFETCH(bool, separator_1);
    QFETCH(bool, separator_2);
    const auto window = shown_frequency_analyser();
    const Ui_FrequencyAnalyser &ui = *window->ui;
    // Switching to Advanced first means the Trigger row really moves from page 2 back to page 0
    // rather than relying on the start page.
    ui.Advanced_Button->click();   // away from the start page first
    window->findChild<QPushButton *>(button)->click();

    QCOMPARE(ui.ToolWidget->currentIndex(), page);
    // The tab bar stays hidden, so the three buttons are the only way to change pages.
    QVERIFY(ui.ToolWidget->tabBar()->isHidden());
    const QPushButton *buttons[] = {ui.Trigger_Button, ui.Cursor_Button, ui.Advanced_Button};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(buttons[i]->text(), texts[i]);
        // The Normal/Off pixmap is compared with the expected resource image, and the path is
        // printed if it differs.
        QVERIFY2(icon_shows(buttons[i]->icon(), QIcon::Normal, QIcon::Off, icons[i]), qPrintable(icons[i]));
        const bool chosen = i == page;
        // Every button shares the text colour; width 120 against 60 pixels and bold type mark the
        // chosen one.
        QVERIFY(buttons[i]->styleSheet().contains(chosen ? "width:120px" : "width:60px"));
        QVERIFY(buttons[i]->styleSheet().contains("color: rgb(70, 80, 98)"));
        QCOMPARE(buttons[i]->styleSheet().contains("font-weight:bold"), chosen);
    }
    QCOMPARE(ui.Separator_1->isVisible(), separator_1);
    QCOMPARE(ui.Separator_2->isVisible(), separator_2);
}

// Collapsed, 2 pixels of the tool bar stay and the expand handle waits at the window's right
// edge, higher right after the collapse than after a resize; expanding restores 240 pixels.
void tst_frequency_analyser_window::tool_panel_collapses_and_expands()
{
    const auto window = shown_frequency_analyser();
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();
    // The collapse handle lives on Separate_widget, not on the tool bar it shrinks.
    QCOMPARE(collapse->parentWidget(), window->ui->Separate_widget);
    // The handle is 15 by 60 pixels at x 0, its top 66 pixels above the tool bar's middle.
    QCOMPARE(collapse->geometry(), QRect(0, window->ui->ToolBar_widget->height() / 2 - 66, 15, 60));
    QVERIFY(expand->isHidden());

    QTest::mouseClick(collapse, Qt::LeftButton);
    // The width may change over time, so QTRY_COMPARE polls until only the 2-pixel edge is left.
    QTRY_COMPARE(window->ui->ToolBar_widget->width(), 2);
    QVERIFY(collapse->isHidden());
    QVERIFY(expand->isVisible());
    // At 1350 by 730 the expand handle sits at x 1334 (15 wide plus a 1-pixel gap from the edge)
    // and y 365 - 66 = 299.
    QCOMPARE(expand->geometry(), QRect(1350 - 16, 730 / 2 - 66, 15, 60));

    window->resize(1500, 801);
    QTRY_COMPARE(window->size(), QSize(1500, 801));
    // After the resize the offset is 30, not 66: y = 801 / 2 - 30 = 400 - 30 = 370 with integer
    // division, and x = 1484.
    QCOMPARE(expand->geometry(), QRect(1500 - 16, 801 / 2 - 30, 15, 60));

    QTest::mouseClick(expand, Qt::LeftButton);
    // Expanding restores the same 240 pixels checked at construction.
    QTRY_COMPARE(window->ui->ToolBar_widget->width(), 240);
    QVERIFY(expand->isHidden());
    QVERIFY(collapse->isVisible());
    QCOMPARE(collapse->geometry(), QRect(0, window->ui->ToolBar_widget->height() / 2 - 66, 15, 60));
}

// The window's filter toggles the panel and passes the press on to the handle.
void tst_frequency_analyser_window::handles_see_their_own_press()
{
    const auto window = shown_frequency_analyser();
    // The lambda captures the window by reference, so each call reads the panel's current state.
    const auto collapsed = [&window] { return window->tool_panel.collapsed(); };
    check_tool_panel_press(window->tool_panel.collapse_button(), collapsed, true);
    // After the collapse handle's press the panel is collapsed, and the expand handle's press
    // below brings it back.
    QVERIFY(collapsed());
    check_tool_panel_press(window->tool_panel.expand_button(), collapsed, true);
    QVERIFY(!collapsed());
}

void tst_frequency_analyser_window::hover_marks_the_tool_bar_edge()
{
    const auto window = shown_frequency_analyser();
    QWidget *tool_bar = window->ui->ToolBar_widget;
    QEvent enter(QEvent::HoverEnter);
    // The hover events go straight to the collapse handle, and the window's reaction recolours the
    // tool bar's left border.
    QCoreApplication::sendEvent(window->tool_panel.collapse_button(), &enter);
    QVERIFY(style_of_tool_bar(*window).contains("border-left:2px solid rgb(3, 183, 83)"));
    // Besides the style text, the painted pixel at the middle of the tool bar's left edge must
    // show the green.
    check_colour_at(tool_bar, QPoint(0, tool_bar->height() / 2), QColor(3, 183, 83), 2);

    QEvent leave(QEvent::HoverLeave);
    QCoreApplication::sendEvent(window->tool_panel.collapse_button(), &leave);
    // Leaving puts back the grey border in both the style sheet and the painted pixel.
    QVERIFY(style_of_tool_bar(*window).contains("border-left:2px solid rgb(226, 226, 226)"));
    check_colour_at(tool_bar, QPoint(0, tool_bar->height() / 2), QColor(226, 226, 226), 2);
}

void tst_frequency_analyser_window::zoom_modes_data()
{
    QTest::addColumn<QString>("button");
    // Icons are listed vertical, horizontal, automatic; the row sets only the chosen button's icon
    // to "on".
    QTest::addColumn<QStringList>("icons");   // vertical, horizontal, automatic
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("dragged_axis");   // "x", "y" or none
    const QString icon = ":/Chart/Icon/Chart_Icon/%1.png";
    QTest::newRow("vertical") << "Vertical_Button"
                              << QStringList{icon.arg("vertical_Zoom_On"), icon.arg("Horizontal_Zoom_Off"),
                                             icon.arg("ZOOM_Off")}
                              << false << "y";
    QTest::newRow("horizontal") << "Horizontal_Button"
                                << QStringList{icon.arg("vertical_Zoom_Off"), icon.arg("Horizontal_Zoom_On"),
                                               icon.arg("ZOOM_Off")}
                                << false << "x";
    QTest::newRow("automatic") << "Auto_Button"
                               << QStringList{icon.arg("vertical_Zoom_Off"), icon.arg("Horizontal_Zoom_Off"),
                                              icon.arg("Zoom_On")}
                               << true << "";
}

// Each zoom button shows its own icon on, lets the mouse drag and zoom its axis (none in the
// automatic mode) and sets the automatic range only for Auto.
void tst_frequency_analyser_window::zoom_modes()
{
    QFETCH(QString, button);
    QFETCH(QStringList, icons);
    QFETCH(bool, automatic);
    QFETCH(QString, dragged_axis);
    const auto window = shown_frequency_analyser();
    const Ui_FrequencyAnalyser &ui = *window->ui;
    ui.Horizontal_Button->click();
    // Horizontal is clicked, then Auto, before the row's button, so the vertical and horizontal
    // rows leave Auto mode and the automatic row clicks Auto a second time, which must leave it
    // on.
    ui.Auto_Button->click();
    window->findChild<QPushButton *>(button)->click();

    const QPushButton *buttons[] = {ui.Vertical_Button, ui.Horizontal_Button, ui.Auto_Button};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(icon_shows(buttons[i]->icon(), QIcon::Normal, QIcon::Off, icons[i]), qPrintable(icons[i]));
    QCOMPARE(window->auto_range, automatic);
    QCustomPlot *chart = ui.Chart;
    if (dragged_axis.isEmpty()) {
        // Automatic mode turns every chart interaction off, so there is no axis to drag and the
        // slot stops here.
        QCOMPARE(chart->interactions(), QCP::Interactions());
        return;
    }
    QCOMPARE(chart->interactions(), QCP::iRangeDrag | QCP::iRangeZoom);
    QCPAxis *axis = dragged_axis == "x" ? chart->xAxis : chart->yAxis;
    // Only the chosen axis may be dragged and zoomed in its orientation; the other axis stays
    // fixed.
    QCOMPARE(chart->axisRect()->rangeDragAxes(axis->orientation()), QList<QCPAxis *>{axis});
    QCOMPARE(chart->axisRect()->rangeZoomAxes(axis->orientation()), QList<QCPAxis *>{axis});

    // A drag across the chart moves that axis only.
    const QCPRange x = chart->xAxis->range();
    const QCPRange y = chart->yAxis->range();
    // Starting at the axis rect's centre keeps the press inside the plot area.
    const QPoint from = chart->axisRect()->center();
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
    // The move carries the held left button, so QCustomPlot treats it as a drag; a 40-pixel
    // diagonal would shift both axes if both were draggable.
    QMouseEvent move(QEvent::MouseMove, from + QPoint(40, 40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 40));
    // Each axis's range must have changed exactly when it is the dragged one.
    QCOMPARE(chart->xAxis->range() != x, dragged_axis == "x");
    QCOMPARE(chart->yAxis->range() != y, dragged_axis == "y");
}

QTEST_MAIN(tst_frequency_analyser_window)
#include "tst_frequency_analyser_window.moc"
