// The QK6160 spectrum window's frame and chart: what it sets up around its form (four channel
// graphs, channel 1's shown and selected), the tool pages and the collapsible tool column, the
// channel lists moving the selection with its axes and zoom, and the cursors read through the
// selected graph's axes.

#include "qk6160_spectrum_test_support.h"
#include "ui_fft.h"

#include "chart_cursor_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "text_fit_check.h"
#include "tool_panel_checks.h"
#include "unit_format.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

using namespace qk6160_spectrum;

namespace {

// A channel list's choice: (channel 1 .. 4, list index).
using channel_change = QPair<int, int>;

} // namespace

class tst_fft_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void construction();
    void construction_sends_nothing();
    void tool_pages_data();
    void tool_pages();
    void tool_column_handles();
    void channels_move_the_selection_data();
    void channels_move_the_selection();
    void zoom_follows_the_selection();
    void click_selects_and_cursors_follow();
    void background_click_changes_nothing();
    void cursor_readouts_data();
    void cursor_readouts();
    void cursor_drags_data();
    void cursor_drags();
    void chart_drag_and_wheel_burst();
    void resize_keeps_cursor_values();
    void screenshot();

private:
    Ui_fft &ui() { return *window->ui; }
    QCPGraph *graph(int channel) { return window->chart_state.graphs[channel - 1]; }
    QComboBox *channel_combo(int channel);

    std::unique_ptr<fft> window;
};

void tst_fft_window::initTestCase()
{
    init_fft_test_resources();
}

void tst_fft_window::cleanup()
{
    window.reset();
}

QComboBox *tst_fft_window::channel_combo(int channel)
{
    QComboBox *boxes[] = {ui().channel_1_tab_combobox, ui().channel_2_tab_combobox, ui().channel_3_tab_combobox,
                          ui().channel_4_tab_combobox};
    return boxes[channel - 1];
}

// Four graphs on the shared frequency axis with level axes of their own; only channel 1's shows,
// selected; vertical zoom; running; the configure page shows the start settings.
void tst_fft_window::construction()
{
    window = make_fft();
    QCOMPARE(window->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(window->styleSheet().contains("QComboBox"));
    const QVector<QCPGraph *> &graphs = window->chart_state.graphs;
    QCOMPARE(graphs.size(), 4);
    QCOMPARE(ui().chart->graphCount(), 4);
    for (int channel = 0; channel < 4; ++channel) {
        QCPGraph *graph = graphs[channel];
        QCOMPARE(graph->visible(), channel == 0);
        QCOMPARE(graph->valueAxis()->visible(), channel == 0);
        QCOMPARE(graph->pen().color(), channel_pens()[channel].pen);
        QCOMPARE(graph->selectionDecorator()->pen().color(), QColor(79, 104, 211));
        QCOMPARE(graph->dataCount(), 1);
        QCOMPARE(graph->data()->begin()->key, 0.0);
        QCOMPARE(graph->data()->begin()->value, 0.0);
        QCOMPARE(graph->keyAxis(), ui().chart->xAxis);
        QCOMPARE(tick_label_unit(graph->valueAxis()), QString("dBm"));
        QCOMPARE(window->channel_enabled[channel], quint16(channel == 0));
    }
    QCOMPARE(tick_label_unit(ui().chart->xAxis), QString("Hz"));
    QCOMPARE(window->chart_state.selected_graph, 0);
    QVERIFY(graphs[0]->selected());
    QCOMPARE(window->chart_state.range_mode, quint32(chart_range_value_axis));
    QCOMPARE(window->run_state, 1);
    QVERIFY(button_shows_icon(ui().chart_vertical_zoom_button, vertical_zoom_icon_path(true)));
    QVERIFY(button_shows_icon(ui().chart_horizontal_zoom_button, horizontal_zoom_icon_path(false)));
    QVERIFY(button_shows_icon(ui().chart_auto_zoom_button, automatic_range_icon_path(false)));
    QVERIFY(button_shows_icon(ui().chart_run_button, ":/Oscilloscope/Icon/Oscilloscope_Icon/Run.png"));
    QVERIFY(button_shows_icon(ui().chart_single_button, ":/Oscilloscope/Icon/Oscilloscope_Icon/Single_Off.png"));
    QCOMPARE(ui().chart->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis *>{graphs[0]->valueAxis()});

    QVERIFY(ui().overload_tips_label->isHidden());
    QVERIFY(ui().tool_bar_function_tab_widget->tabBar()->isHidden());
    QVERIFY(window->wheel_timer && window->wheel_timer->parent() == window.get());
    QVERIFY(window->cursor_block.readout_box()->isHidden());
    QCOMPARE(window->cursor_block.cursors.data_positions, chart_cursor_set().data_positions);

    const QStringList shown{ui().channel_1_tab_combobox->currentText(),   ui().channel_2_tab_combobox->currentText(),
                            ui().channel_3_tab_combobox->currentText(),   ui().channel_4_tab_combobox->currentText(),
                            ui().sample_rate_value_combobox->currentText(), ui().sample_length_value_combobox->currentText(),
                            ui().fft_window_combobox->currentText()};
    QCOMPARE(shown, (QStringList{"Enable", "Off", "Off", "Off", "1 GSPS", "8192 ", "Hanning"}));
    QCOMPARE(window->fft_window_type, 1);
    QCOMPARE(window->sampling.rate, 1e9);
    QCOMPARE(window->sampling.length, 8192);
    QCOMPARE(window->sampling.rate_index, quint16(0));
    QCOMPARE(window->sampling.length_index, quint16(3));
}

// The start items are chosen before the slots are bound: nothing is sent, now or later.
void tst_fft_window::construction_sends_nothing()
{
    window = make_fft();
    const auto commands = command_spy(window.get(), fft_command_signal);
    QCoreApplication::processEvents();
    QCOMPARE(commands->count(), 0);
}

void tst_fft_window::tool_pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("icons");
    QTest::newRow("Configure") << 0 << QStringList{"&Configure", ""}
                               << QStringList{":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Wave_off.png"};
    QTest::newRow("Cursor") << 1 << QStringList{"", "&Cursor"}
                            << QStringList{":/LockIn/Icon/LockIn/Input_off.png", ":/LockIn/Icon/LockIn/Wave_on.png"};
}

// The chosen page's button shows its caption, the lit icon and the wide style; the other an
// empty text, its dark icon and the narrow style.
void tst_fft_window::tool_pages()
{
    QFETCH(int, page);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, icons);
    window = make_fft();
    const QList<QPushButton *> buttons{ui().trigger_tab_button, ui().cursor_tab_button};
    buttons[1 - page]->click();
    buttons[page]->click();
    QCOMPARE(ui().tool_bar_function_tab_widget->currentIndex(), page);
    const QString idle = "QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);"
                         "border-style:none;text-align : center;width:30px;}";
    const QString active = "QPushButton{background-color: rgb(250, 250, 250);color: rgb(84, 100, 120);"
                           "border-style:none;text-align : center;width:130px;font-size:13px;font-weight:700px;"
                           "font-family:\"Microsoft New Tai Lue\";}";
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(buttons[i]->text(), texts[i]);
        QVERIFY2(button_shows_icon(buttons[i], icons[i]), qPrintable(icons[i]));
        QCOMPARE(buttons[i]->styleSheet(), i == page ? active : idle);
    }
}

void tst_fft_window::tool_column_handles()
{
    window = make_fft();
    check_tool_column_folding(window.get(), window->tool_panel, ui().tool_bar_menu, ui().tool_bar_separator_widget);
}

void tst_fft_window::channels_move_the_selection_data()
{
    QTest::addColumn<QList<channel_change>>("changes");   // in order
    QTest::addColumn<int>("selected");                      // channel of the selected graph
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("1 and 4 on, 3 selected and off: channel 1")
        << QList<channel_change>{{4, 1}, {3, 1}, {3, 0}} << 1 << QList<bool>{true, false, false, true};
    QTest::newRow("last shown off: channel 4's graph") << QList<channel_change>{{1, 0}} << 4
                                                       << QList<bool>{false, false, false, false};
    QTest::newRow("2 on: selected at once") << QList<channel_change>{{2, 1}} << 2 << QList<bool>{true, true, false, false};
    QTest::newRow("unselected off: selection stays") << QList<channel_change>{{2, 1}, {4, 1}, {2, 0}} << 4
                                                      << QList<bool>{true, false, false, true};
}

// "Enable" selects the channel's graph at once; "Off" on the selected one hands the selection
// with its axes to the first other shown channel, or to channel 4's graph.
void tst_fft_window::channels_move_the_selection()
{
    QFETCH(QList<channel_change>, changes);
    QFETCH(int, selected);
    QFETCH(QList<bool>, visible);
    window = make_fft();
    for (const auto &[channel, index] : changes)
        choose(channel_combo(channel), index);
    QCOMPARE(window->chart_state.selected_graph, selected - 1);
    QVERIFY(graph(selected)->selected());
    QVERIFY(graph(selected)->valueAxis()->visible());
    for (int channel = 1; channel <= 4; ++channel) {
        QCOMPARE(graph(channel)->visible(), visible[channel - 1]);
        QCOMPARE(window->channel_enabled[channel - 1], quint16(channel_combo(channel)->currentIndex()));
        if (channel != selected)
            QVERIFY(!graph(channel)->valueAxis()->visible());
    }
    QCOMPARE(graph(selected)->dataCount(), 1);
    QCOMPARE(ui().chart->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis *>{graph(selected)->valueAxis()});
}

// The zoom mode stays with the window: the newly selected graph takes it, and the vertical
// button with channel 3 selected gives the mouse channel 3's level axis.
void tst_fft_window::zoom_follows_the_selection()
{
    window = make_fft();
    ui().chart_horizontal_zoom_button->click();
    choose(channel_combo(3), 1);
    QCOMPARE(window->chart_state.range_mode, quint32(chart_range_key_axis));
    QCOMPARE(ui().chart->axisRect()->rangeDragAxes(Qt::Horizontal), QList<QCPAxis *>{ui().chart->xAxis});
    QVERIFY(button_shows_icon(ui().chart_horizontal_zoom_button, horizontal_zoom_icon_path(true)));

    ui().chart_vertical_zoom_button->click();
    QCOMPARE(ui().chart->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis *>{graph(3)->valueAxis()});
    QCOMPARE(ui().chart->axisRect()->rangeZoomAxes(Qt::Vertical), QList<QCPAxis *>{graph(3)->valueAxis()});

    ui().chart_auto_zoom_button->click();
    QCOMPARE(window->chart_state.range_mode, quint32(chart_range_automatic));
    QVERIFY(button_shows_icon(ui().chart_auto_zoom_button, automatic_range_icon_path(true)));
    QVERIFY(!ui().chart->interactions().testFlag(QCP::iRangeDrag));
}

// A click on a graph selects it; once the wheel settling time has passed, the cursors read the
// values under them on the new graph's level axis.
void tst_fft_window::click_selects_and_cursors_follow()
{
    window = shown_fft();
    choose(ui().cursor_type_value_combobox, 1);
    choose(channel_combo(2), 1);
    choose(channel_combo(1), 1);   // already on: the selection stays on channel 2
    window->scope_chart_graph_select_slot(graph(1), 0, nullptr);
    QCOMPARE(window->chart_state.selected_graph, 0);
    graph(1)->valueAxis()->setRange(-40, 40);
    const QString before = window->cursor_block.labels()[readout_y1]->text();
    QSignalSpy settled(window->wheel_timer, &QTimer::timeout);
    QVERIFY(window->wheel_timer->isActive());
    QVERIFY(settled.wait(50 * timing_profile::active().windows.cursor_wheel_settle_ms));
    const chart_cursor_set &cursors = window->cursor_block.cursors;
    const double y1 = cursors.data_positions[chart_cursor_horizontal_a].y();
    QCOMPARE(y1, graph(1)->valueAxis()->pixelToCoord(cursors.pixel_positions[chart_cursor_horizontal_a].y()));
    QCOMPARE(window->cursor_block.labels()[readout_y1]->text(), QStringLiteral("y1: ") + format_dbm_text(y1));
    QVERIFY(window->cursor_block.labels()[readout_y1]->text() != before);
}

// A click on anything but one of the four graphs leaves the selection and the zoom.
void tst_fft_window::background_click_changes_nothing()
{
    window = make_fft();
    choose(channel_combo(2), 1);
    ui().chart_horizontal_zoom_button->click();
    window->scope_chart_graph_select_slot(nullptr, 0, nullptr);
    window->scope_chart_graph_select_slot(ui().chart->addGraph(), 0, nullptr);
    QCOMPARE(window->chart_state.selected_graph, 1);
    QCOMPARE(window->chart_state.range_mode, quint32(chart_range_key_axis));
    QVERIFY(!window->wheel_timer->isActive());
}

void tst_fft_window::cursor_readouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");      // by readout_label, "" for a hidden label
    QTest::addColumn<QList<QPoint>>("places");   // of the shown labels, in label order
    QTest::addColumn<QSize>("box");
    const QString triangle = QStringLiteral("\u25B3");
    const QStringList levels{triangle + "y: 1.000 dBm", "y1: 500.000 mdBm", "y2: -500.000 mdBm"};
    const QStringList frequencies{triangle + "x: -100.000 Hz", "1/x: -10.000 ms", "x1: -50.000 Hz", "x2: 50.000 Hz"};
    QTest::newRow("V Line") << 1 << levels + QStringList{"", "", "", ""}
                            << QList<QPoint>{{25, 5}, {25, 35}, {25, 65}} << QSize(130, 95);
    QTest::newRow("H Line") << 2 << QStringList{"", "", ""} + frequencies
                            << QList<QPoint>{{25, 5}, {25, 35}, {25, 65}, {25, 95}} << QSize(130, 125);
    QTest::newRow("Both") << 3 << levels + frequencies
                          << QList<QPoint>{{25, 5}, {25, 35}, {25, 65}, {130, 5}, {130, 35}, {130, 65}, {130, 95}}
                          << QSize(235, 125);
}

// From the cursors' start points each type shows its texts at their places in a box of its
// size; "OFF" still writes every text but hides the box.
void tst_fft_window::cursor_readouts()
{
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    QFETCH(QList<QPoint>, places);
    QFETCH(QSize, box);
    window = shown_fft();
    choose(ui().cursor_type_value_combobox, type);
    QCOMPARE(window->cursor_block.readout_box()->size(), box);
    QCOMPARE(window->cursor_block.readout_box()->pos(), QPoint(80, 35));
    check_readout_labels(window->cursor_block, texts, places);

    choose(ui().cursor_type_value_combobox, 0);
    QVERIFY(window->cursor_block.readout_box()->isHidden());
    QCOMPARE(window->cursor_block.labels()[readout_x1]->text(), QString("x1: -50.000 Hz"));
    QCOMPARE(window->cursor_block.labels()[readout_y2]->text(), QString("y2: -500.000 mdBm"));
}

void tst_fft_window::cursor_drags_data()
{
    add_cursor_drag_columns();
    QTest::newRow("single, vertical a by its strip") << 0 << false << 0 << 200 << 600 << 30 << 230 << 600;
    QTest::newRow("single, horizontal b by its marker") << 3 << true << 0 << 100 << 400 << 18 << 100 << 410;
    QTest::newRow("both, vertical pair by b") << 1 << false << 1 << 200 << 600 << -50 << 150 << 550;
    QTest::newRow("both, horizontal pair by a's marker") << 2 << true << 1 << 100 << 400 << 28 << 120 << 420;
}

// On channel 3's axes: a cursor follows the mouse alone or with its pair and reads the level
// under it on the selected graph's axis.
void tst_fft_window::cursor_drags()
{
    const cursor_drag_case drag = fetched_cursor_drag();
    window = shown_fft();
    choose(channel_combo(3), 1);
    graph(3)->valueAxis()->setRange(-120, 20);
    choose(ui().cursor_type_value_combobox, 3);
    choose(ui().cursor_line_combobox, drag.link);
    check_cursor_drag(ui().chart, window->cursor_block, drag, format_frequency_text, format_dbm_text,
                      graph(3)->valueAxis());
}

// Dragging the chart moves the selected level axis under the cursors, which read the levels now
// there; a wheel burst zooms at once and refreshes the read-out once, after the last step.
void tst_fft_window::chart_drag_and_wheel_burst()
{
    window = shown_fft();
    choose(channel_combo(2), 1);
    choose(ui().cursor_type_value_combobox, 1);
    check_chart_drag_reads_under_fixed_cursors(ui().chart, window->cursor_block, format_dbm_text,
                                               graph(2)->valueAxis());
    check_wheel_burst_refreshes_once(ui().chart, window->cursor_block, window->wheel_timer, format_dbm_text,
                                     graph(2)->valueAxis());
}

// After a resize the cursors keep their values and stand at those values' pixels.
void tst_fft_window::resize_keeps_cursor_values()
{
    window = shown_fft();
    chart_cursor_set &cursors = window->cursor_block.cursors;
    choose(ui().cursor_type_value_combobox, 3);
    const auto values = cursors.data_positions;
    window->resize(1600, 900);
    QTRY_COMPARE(ui().chart->size(), QSize(1360, 900));
    QCOMPARE(cursors.data_positions, values);
    QCOMPARE(cursors.pixel_positions[chart_cursor_vertical_b],
             QPoint(int(ui().chart->xAxis->coordToPixel(values[chart_cursor_vertical_b].x())), 0));
    QCOMPARE(cursors.pixel_positions[chart_cursor_horizontal_a],
             QPoint(0, int(graph(1)->valueAxis()->coordToPixel(values[chart_cursor_horizontal_a].y()))));
    QCOMPARE(window->cursor_block.labels()[readout_y1]->text(), QString("y1: 500.000 mdBm"));
}

// With the console's fonts every text of the window fits; the picture is left in the output.
void tst_fft_window::screenshot()
{
    const console_look look;
    window = shown_fft();
    check_design_font_in_use(*window);
    check_texts_fit(*window);
    save_screenshot(*window, QStringLiteral("fft_window.png"));
}

QTEST_MAIN(tst_fft_window)
#include "tst_fft_window.moc"
