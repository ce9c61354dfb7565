// The QK5230 window object: its configuration lines, its state right after the set-up, the page
// button row, the drag handle and the tool panel, the sample interval, the chart's zoom, wave
// switch and charted quantity, and one recording through the record button.

#include "lockin_amplifier_qk5230.h"
#include "ui_Lockin_amplifier_qk5230.h"

#include "chart_checks.h"
#include "communication_process_thread.h"
#include "form_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_navigation_checks.h"
#include "record_file_checks.h"
#include "tool_panel_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QGraphicsDropShadowEffect>
#include <QLocale>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

class tst_qk5230_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_lines_data();
    void configuration_lines();
    void window_hands_the_link_its_five_lines_in_order();

    void state_right_after_construction();

    void page_buttons_data();
    void page_buttons();

    void tool_panel_handles_toggle_and_follow_resizes();
    void dragging_the_handle_sets_the_diagram_height();

    void sample_interval_keeps_one_reading_in_its_quotient();
    void zoom_buttons_and_wave_switch();

    void charted_quantity_sets_range_and_unit_data();
    void charted_quantity_sets_range_and_unit();
    void a_class_change_shows_the_stored_readings_of_that_class();

    void records_into_the_answered_file();

private:
    Ui_Lockin_amplifier_qk5230 &ui() { return *window->ui; }
    void show_window(const QSize &size);

    std::unique_ptr<Lockin_amplifier_qk5230> window;
};

void tst_qk5230_window::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5230_window::init()
{
    window = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
}

void tst_qk5230_window::cleanup()
{
    window.reset();
}

void tst_qk5230_window::show_window(const QSize &size)
{
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_qk5230_window::configuration_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    // Each line function is checked against literal text, first with default-constructed
    // parameters and then with one field changed.
    const qk5230::prime_amplifier_parameters input;
    QTest::newRow("input defaults") << qk5230::prime_amplifier_line(input)
                                    << "ISRC0;IGND1;ICPL0;OFLT9;OFSL1;SYNC0;SENS23;RMOD0;ILIN0";

    const qk5230::frequency_parameters reference;
    QTest::newRow("reference defaults") << qk5230::frequency_line(reference) << "PHAS0.00;FMOD0;RSLP0;FREQ1000.000";
    // A negative phase keeps its sign and is written with two decimals.
    qk5230::frequency_parameters negative = reference;
    negative.phase = -12.5f;
    QTest::newRow("negative phase") << qk5230::frequency_line(negative) << "PHAS-12.50;FMOD0;RSLP0;FREQ1000.000";
    qk5230::frequency_parameters millihertz = reference;
    // The frequency goes out as value times unit in hertz, with three decimals: 500 × 0.001 gives
    // FREQ0.500. With the default unit, 100 gives FREQ100000.000.
    millihertz.frequency_value = 500;
    millihertz.frequency_unit = 0.001;
    QTest::newRow("500 mHz") << qk5230::frequency_line(millihertz) << "PHAS0.00;FMOD0;RSLP0;FREQ0.500";
    qk5230::frequency_parameters kilohertz = reference;
    kilohertz.frequency_value = 100;
    QTest::newRow("100 kHz") << qk5230::frequency_line(kilohertz) << "PHAS0.00;FMOD0;RSLP0;FREQ100000.000";

    const qk5230::sineout_parameters sineout;
    QTest::newRow("amplitude default, six decimals") << qk5230::sineout_line(sineout) << "SLVL1.000000";
    // The amplitude is value times unit in volts with six decimals, so 10 µVrms survives as
    // 0.000010 instead of rounding to zero.
    QTest::newRow("10 mVrms") << qk5230::sineout_line({10.0f, 0.001f}) << "SLVL0.010000";
    QTest::newRow("10 uVrms, never rounded to 0") << qk5230::sineout_line({10.0f, 0.000001f}) << "SLVL0.000010";

    const qk5230::channel_out_parameters output;
    QTest::newRow("output defaults") << qk5230::channel_out_line(output) << "FPOP1,3;FPOP2,3;OEXP1,0,1;OEXP2,0,1";
    qk5230::channel_out_parameters changed = output;
    // A channel's source index goes out one higher, so the default 2 becomes FPOP1,3 and index 0
    // becomes FPOP1,1. Offset and expand follow OEXP and the channel number.
    changed.output_source[0] = 0;
    changed.output_offset[1] = 1.25f;
    changed.output_expand[1] = 2;
    QTest::newRow("CH2 offset 1.25 expand 2, source index 0")
        << qk5230::channel_out_line(changed) << "FPOP1,1;FPOP2,3;OEXP1,0,1;OEXP2,1.25,2";

    QTest::newRow("harmonic default") << qk5230::demodulator_line({}) << "HARM1,1";
}

void tst_qk5230_window::configuration_lines()
{
    QFETCH(QString, line);
    QTEST(line, "expected");
}

// In the plan's order, and the same under a system locale with a decimal comma.
void tst_qk5230_window::window_hands_the_link_its_five_lines_in_order()
{
    const QStringList defaults{"ISRC0;IGND1;ICPL0;OFLT9;OFSL1;SYNC0;SENS23;RMOD0;ILIN0",
                               "PHAS0.00;FMOD0;RSLP0;FREQ1000.000", "SLVL1.000000",
                               "FPOP1,3;FPOP2,3;OEXP1,0,1;OEXP2,0,1", "HARM1,1"};
    // The setup mode asks the window for its lines exactly as the communication thread would, in
    // download order.
    QCOMPARE(::configuration_lines(Communication_Process_Thread::mode_qk5230_setup, window.get()), defaults);

    // The German locale uses a decimal comma, yet the phase must still go out as 0.50.
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window->frequency_parameters.phase = 0.5f;
    QStringList comma_locale = defaults;
    comma_locale[1] = "PHAS0.50;FMOD0;RSLP0;FREQ1000.000";
    const QStringList lines = ::configuration_lines(Communication_Process_Thread::mode_qk5230_setup, window.get());
    // The locale is restored before comparing, because a failing QCOMPARE returns at once and
    // would otherwise leave the German default in place for later tests.
    QLocale::setDefault(former);
    QCOMPARE(lines, comma_locale);

    using part = lock_in_configuration_part;
    // Parts this instrument has no line for yield empty commands.
    for (part other : {part::hub_reference, part::trigger, part::chopper})
        QVERIFY(window->configuration_command(other, lock_in_setup_source::no_channel).isEmpty());
}

void tst_qk5230_window::state_right_after_construction()
{
    // A fresh window, watched from its first signal on: building it sends nothing.
    window.reset();
    QObject watcher;
    QStringList sent;
    auto fresh = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
    connect(fresh.get(), &Lockin_amplifier_qk5230::Send_Instrument_Command, &watcher,
            [&sent](const QString &command) { sent << command; });
    window = std::move(fresh);
    QVERIFY(sent.isEmpty());

    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::Dialog));
    QVERIFY(window->styleSheet().contains("QComboBox"));

    QCOMPARE(ui().ToolWidget->currentIndex(), 0);
    QVERIFY(ui().ToolWidget->tabBar()->isHidden());
    QCOMPARE(ui().LockIn_Button->text(), QString("&Lock-in"));

    QWidget *popup = ui().CH_Out_SubWidget;
    QVERIFY(popup->isHidden());
    // The output popup starts hidden at a fixed spot, with a grey drop shadow; the TTL button has
    // a shadow too.
    QCOMPARE(popup->geometry(), QRect(845, 10, 200, 125));
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(popup->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->color(), QColor(140, 140, 140));
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(ui().TTL_Button->graphicsEffect()));

    QVERIFY(window->chart_display_on);
    QVERIFY(ui().SaveFile_Button->isEnabled());
    QVERIFY(!ui().Separate->isHidden() && !ui().Display_Option->isHidden());
    QToolButton *marker = window->zero_marker_button;
    QVERIFY(marker && !marker->isHidden());
    QCOMPARE(marker->text(), QString("OSC"));
    // The y axis painter holds the same button the window exposes as zero_marker_button.
    QCOMPARE(kelvara_chart_axis_painter::of(ui().Chart->yAxis)->zero_marker.data(), marker);
    QVERIFY(icon_shows(ui().Output_Wave_Button->icon(), QIcon::Normal, QIcon::Off,
                       ":/Chart/Icon/Chart_Icon/Wave_on_Button_A.png"));

    // The chart starts at -100 .. 100; the loaded sensitivity (100 mV) then ranges the charted R.
    QCOMPARE(ui().Chart->yAxis->range(), QCPRange(-0.1, 0.1));
    QCOMPARE(tick_label_unit(ui().Chart->yAxis), QString("V"));
    QVERIFY(ui().Chart_Range_Ovld_State_label->isHidden());
}

void tst_qk5230_window::page_buttons_data()
{
    // Five button sizes, one per page button in the order passed to check_page_buttons. The four
    // separators sit between them.
    add_page_button_rows({{{80, 40}, {120, 40}, {100, 40}, {120, 40}, {80, 40}}});
}

void tst_qk5230_window::page_buttons()
{
    check_page_buttons({ui().LockIn_Button, ui().Reference_Button, ui().Output_Button, ui().Demodulator_Button,
                        ui().Sample_Button},
                       {ui().Separator_1, ui().Separator_2, ui().Separator_3, ui().Separator_4}, ui().ToolWidget);
}

void tst_qk5230_window::tool_panel_handles_toggle_and_follow_resizes()
{
    show_window(QSize(1400, 900));
    QPushButton *collapse = window->tool_panel.collapse_button();
    QPushButton *expand = window->tool_panel.expand_button();
    check_tool_panel_hover(collapse, ui().ToolBar_widget);
    check_tool_panel_hover(expand, ui().ToolBar_widget);

    // A press anywhere inside the handle is enough. Collapsing narrows the tool bar to 2 px and
    // swaps which handle shows.
    send_mouse(collapse, QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(window->tool_panel.collapsed());
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 2);
    // The expand handle is 15×60, sits 2 px from the right edge and is centred vertically. At
    // 1400×900 that is (1383, 420); after the resize to 1500×1000 it moves to (1483, 470).
    QCOMPARE(expand->geometry(), QRect(window->width() - 17, window->height() / 2 - 30, 15, 60));
    window->resize(1500, 1000);
    // QTRY waits because a shown window may apply the resize only after events run.
    QTRY_COMPARE(window->height(), 1000);
    QCOMPARE(expand->geometry(), QRect(1500 - 17, 500 - 30, 15, 60));

    send_mouse(expand, QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(!window->tool_panel.collapsed());
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    QCOMPARE(ui().ToolBar_widget->maximumWidth(), 240);
}

void tst_qk5230_window::dragging_the_handle_sets_the_diagram_height()
{
    show_window(QSize(1400, 900));
    QWidget *handle = ui().Separate;
    QWidget *process = ui().Process_widget;
    // The starting minimum height is 900 × 0.49726… truncated to an int, which gives 447.
    QCOMPARE(process->minimumHeight(), int(900 * 0.49726027250289917));

    send_mouse(handle, QEvent::MouseButtonPress, QPoint(10, 2));
    // Exactly 70 pixels left below: refused; 71: taken.
    send_mouse(handle, QEvent::MouseMove, QPoint(10, 830 - process->height()));
    QCOMPARE(process->minimumHeight(), 447);
    send_mouse(handle, QEvent::MouseMove, QPoint(10, 829 - process->height()));
    QCOMPARE(process->minimumHeight(), 829);
    QCOMPARE(window->process_height_ratio, 829.0 / 900);

    // Below the floor the diagram keeps 363, but the share is the dragged height's.
    send_mouse(handle, QEvent::MouseMove, QPoint(10, 300 - process->height()));
    QCOMPARE(process->minimumHeight(), 363);
    QCOMPARE(window->process_height_ratio, 300.0 / 900);
    send_mouse(handle, QEvent::MouseButtonRelease, QPoint(10, 2));

    window->resize(1400, 1200);
    // After the resize, the minimum height is recomputed from the stored ratio: 1200 × 300/900 =
    // 400, which is above the floor.
    QTRY_COMPARE(process->minimumHeight(), int(1200 * (300.0 / 900)));
}

void tst_qk5230_window::sample_interval_keeps_one_reading_in_its_quotient()
{
    show_window(QSize(1400, 900));
    // The typed interval is reformatted to three decimals, and the decimation it produces is
    // checked as a plain value.
    type_and_finish(ui().Sample_Rate_Value, "0.7");
    QCOMPARE(ui().Sample_Rate_Value->text(), QString("0.700"));
    QCOMPARE(window->sample_interval.decimation, 6);
}

void tst_qk5230_window::zoom_buttons_and_wave_switch()
{
    // Auto and Vertical exclude each other. Auto turns auto range on and range drag off; Vertical
    // turns auto range off and allows drag on the y axis only.
    ui().Auto_Button->click();
    QVERIFY(window->chart_auto_range);
    QVERIFY(!ui().Chart->interactions().testFlag(QCP::iRangeDrag));
    QVERIFY(icon_shows(ui().Auto_Button->icon(), QIcon::Normal, QIcon::Off, ":/Chart/Icon/Chart_Icon/Zoom_On.png"));
    ui().Vertical_Button->click();
    QVERIFY(!window->chart_auto_range);
    QVERIFY(ui().Chart->interactions().testFlag(QCP::iRangeDrag));
    QCOMPARE(ui().Chart->axisRect()->rangeDragAxes(Qt::Vertical).value(0), ui().Chart->yAxis);
    QVERIFY(icon_shows(ui().Vertical_Button->icon(), QIcon::Normal, QIcon::Off,
                       ":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png"));

    // Switching the wave off also disables recording and hides the drag handle, the display
    // options and the zero marker.
    ui().Output_Wave_Button->click();
    QVERIFY(!window->chart_display_on);
    QVERIFY(!ui().SaveFile_Button->isEnabled());
    QVERIFY(ui().Separate->isHidden() && ui().Display_Option->isHidden() && window->zero_marker_button->isHidden());
    QVERIFY(icon_shows(ui().Output_Wave_Button->icon(), QIcon::Normal, QIcon::Off,
                       ":/Chart/Icon/Chart_Icon/Wave_off_Button.png"));
}

void tst_qk5230_window::charted_quantity_sets_range_and_unit_data()
{
    QTest::addColumn<int>("chart_class");
    QTest::addColumn<int>("input_source");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<QString>("unit");

    // Per the row names, chart classes 0 to 4 are R, X, Y, theta and frequency. Theta and
    // frequency have fixed ranges whatever the sensitivity. R, X and Y span ± the sensitivity's
    // full scale, in A for input source 2 and in V for sources 0 and 1.
    QTest::newRow("Xita Wave") << 3 << 0 << 23 << 200.0 << -200.0 << "°";
    QTest::newRow("Freq_Wave") << 4 << 0 << 23 << 102000.0 << 0.001 << "Hz";
    QTest::newRow("R Wave, current, index 0") << 0 << 2 << 0 << 2e-15 << -2e-15 << "A";
    QTest::newRow("X Wave, voltage, index 23") << 1 << 0 << 23 << 0.1 << -0.1 << "V";
    QTest::newRow("Y Wave, 1 V at index 26") << 2 << 1 << 26 << 1.0 << -1.0 << "V";
}

void tst_qk5230_window::charted_quantity_sets_range_and_unit()
{
    QFETCH(int, chart_class);
    QFETCH(int, input_source);
    QFETCH(int, sensitivity);
    QFETCH(double, top);
    QFETCH(double, bottom);

    window->prime_amplifier_parameters.input_source = input_source;
    window->prime_amplifier_parameters.sensitivity = sensitivity;
    // Selecting another index first makes the next setCurrentIndex a real change, so
    // currentIndexChanged fires even for class 0.
    ui().Chart_Display_Class->setCurrentIndex(chart_class == 0 ? 1 : 0);
    ui().Chart_Display_Class->setCurrentIndex(chart_class);
    QCOMPARE(window->chart_quantity, chart_class);
    const QCPRange range = ui().Chart->yAxis->range();
    // qFuzzyCompare is relative and fails against exactly zero, which is why the frequency row's
    // bottom is 0.001 and not 0.
    QVERIFY(qFuzzyCompare(range.upper, top));
    QVERIFY(qFuzzyCompare(range.lower, bottom));
    QTEST(tick_label_unit(ui().Chart->yAxis), "unit");
}

void tst_qk5230_window::a_class_change_shows_the_stored_readings_of_that_class()
{
    // Each reading is X, Y, R, theta and frequency. With X = 10r, Y = 20r and R = r, the default
    // class charts R as 1, 2, 3.
    for (double r : {1.0, 2.0, 3.0})
        add_strip_chart_reading(window->chart_series, std::array<double, 5>{10 * r, 20 * r, r, 45.0, 1000.0},
                                window->chart_quantity, false, window->chart_graph);
    QCOMPARE(graph_values(window->chart_graph), QVector<double>({1, 2, 3}));

    // Class 2 replots the stored readings as Y (20, 40, 60), keyed by reading index 0, 1, 2; class
    // 3 gives the constant theta 45.
    ui().Chart_Display_Class->setCurrentIndex(2);
    QCOMPARE(graph_keys(window->chart_graph), QVector<double>({0, 1, 2}));
    QCOMPARE(graph_values(window->chart_graph), QVector<double>({20, 40, 60}));
    ui().Chart_Display_Class->setCurrentIndex(3);
    QCOMPARE(graph_values(window->chart_graph), QVector<double>({45, 45, 45}));
}

void tst_qk5230_window::records_into_the_answered_file()
{
    // Changing the current directory makes the answered name, given without a folder, land in the
    // temporary directory.
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    record_dialog_stand_in dialog;
    dialog.install_on(*window);
    // The dialog answers a base name, and the window records into that name with ".csv" added.
    dialog.answers << "KVA_Data_Record";

    ui().SaveFile_Button->click();
    const QString file = QDir(directory.path()).filePath("KVA_Data_Record.csv");
    QCOMPARE(dialog.offered_names, QStringList{"KVA_Data_Record"});
    // While recording, the button reads "Saving...". The file already holds a header ending in the
    // 0.100 s sample rate, followed by the column names.
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));
    QCOMPARE(QFileInfo(ui().Save_Path_textEdit->toPlainText()).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
    const QStringList lines = file_lines(file);
    QVERIFY(lines.size() >= 2);
    QVERIFY2(lines[0].endsWith(",Sample Rate(S):,0.100"), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString("X,Y,R,Theta,Frequency"));

    // A second click stops the recording and restores the button text without raising any notice.
    ui().SaveFile_Button->click();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(dialog.notices.isEmpty());
}

QTEST_MAIN(tst_qk5230_window)
#include "tst_qk5230_window.moc"
