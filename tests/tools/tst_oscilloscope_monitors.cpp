// The Oscilloscope window's measurement monitors: their values from a block, the shared Mean
// pace, their placement in rows, and closing them while blocks keep coming.

#include "oscilloscope_test_support.h"
#include "ui_Oscilloscope.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <limits>

namespace {

// 0 V and 1 V in turn, 50 samples each.
QVector<double> square_block(int count)
{
    // Sample i is 1.0 where i % 100 < 50, so each period begins with 50 high samples; 8192 samples
    // give 81 full periods and 92 more, 4100 high samples in all.
    QVector<double> block(count);
    for (int i = 0; i < count; ++i)
        block[i] = (i % 100) < 50 ? 1.0 : 0.0;
    return block;
}

} // namespace

// init builds a fresh window for every test and shows it at 1350 x 730, and cleanup destroys it,
// so monitors, run state and layout never carry over between tests.
class tst_oscilloscope_monitors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chooser_adds_a_monitor();
    void values_data();
    void values();
    void level_outside_the_wave();
    void short_block_is_not_measured();
    void mean_pace_data();
    void mean_pace();
    void mean_goes_out_only_as_a_number_data();
    void mean_goes_out_only_as_a_number();
    void stopped_scope_keeps_its_values();
    void single_shot_measures_its_one_block();
    void formatter_rungs_data();
    void formatter_rungs();
    void layout();
    void closing_while_blocks_arrive();

private:
    // Reaches the window's form through its ui pointer.
    Ui_Oscilloscope &ui() { return *window->ui; }
    void set_level(const QString &text);
    // Walks the window's list from monitor_head->next, so the head node itself is never counted as
    // a monitor.
    static QList<measure_monitor_node *> monitors(const Oscilloscope &window);
    static QStringList monitor_texts(const Oscilloscope &window);
    // What the display thread's entry runs for one block, in its order.
    void hand_over(const QVector<double> &block);

    // Replaced in every init and reset in cleanup.
    std::unique_ptr<Oscilloscope> window;
};

void tst_oscilloscope_monitors::initTestCase()
{
    init_oscilloscope_test_resources();
}

void tst_oscilloscope_monitors::init()
{
    // Shown at a fixed size so the scroll area has a real width, which the layout test compares
    // against.
    window = make_oscilloscope();
    show_at(*window, QSize(1350, 730));
}

void tst_oscilloscope_monitors::cleanup()
{
    window.reset();
}

QList<measure_monitor_node *> tst_oscilloscope_monitors::monitors(const Oscilloscope &window)
{
    QList<measure_monitor_node *> nodes;
    for (measure_monitor_node *node = window.monitor_head->next; node; node = node->next)
        nodes << node;
    return nodes;
}

QStringList tst_oscilloscope_monitors::monitor_texts(const Oscilloscope &window)
{
    QStringList texts;
    for (const measure_monitor_node *node : monitors(window))
        texts << node->value->text();
    return texts;
}

void tst_oscilloscope_monitors::hand_over(const QVector<double> &block)
{
    // Drawing, then measuring, then finishing the single acquisition: a Single shot can only stop
    // after its block has been both drawn and measured.
    window->display_waveform_data(block);
    window->update_measurement_monitors(block);
    window->finish_single_acquisition();
}

void tst_oscilloscope_monitors::set_level(const QString &text)
{
    // Setting the text alone is not enough; apply_trigger_level has the window take the edited
    // level.
    ui().Level_Value_Tab->setText(text);
    window->apply_trigger_level();
}

// New centres the chooser on the main window; its choice becomes a monitor.
void tst_oscilloscope_monitors::chooser_adds_a_monitor()
{
    QWidget main_window;
    // The right edge is 100 + 1400 - 1 = 1499 and the bottom 50 + 800 - 1 = 849, which the
    // expected position uses.
    main_window.setGeometry(100, 50, 1400, 800);
    Oscilloscope scope(&main_window, 7);
    scope.ui->New->click();
    auto *chooser = scope.findChild<Measurement_Window *>();
    QVERIFY(chooser);
    // Centre (799, 449) minus 269 / 2 = 134 and 509 / 2 = 254, with integer division, gives (665,
    // 195).
    QCOMPARE(chooser->pos(), QPoint((100 + 1499) / 2 - 269 / 2, (50 + 849) / 2 - 509 / 2));
    // The chooser's signal is emitted directly, standing for a pick made in it.
    emit chooser->Send_Measurement_Mode(Mode_Peak_Peak);
    const QList<measure_monitor_node *> nodes = monitors(scope);
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(nodes[0]->name->text(), QString("Peak-Peak"));
    // The new monitor's panel goes into Measure_Widget, the widget New sits in.
    QCOMPARE(nodes[0]->panel->parentWidget(), scope.ui->Measure_Widget);
    chooser->close();
}

void tst_oscilloscope_monitors::values_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    // 1.25 MHz is the inverse of the 800 ns period, which is 100 samples at 8 ns each; the 400 ns
    // width is the 50 high samples.
    QTest::newRow("Frequency") << int(Mode_Frequency) << "1.250 MHz";
    QTest::newRow("Period") << int(Mode_Period) << "800.000 ns";
    QTest::newRow("Pulse Width") << int(Mode_Pulse_Width) << "400.000 ns";
    // The usable samples (all but 6 at each end) hold 4094 high ones of 8180.
    QTest::newRow("Mean") << int(Mode_Mean) << "500.489 mV";
    QTest::newRow("RMS") << int(Mode_Rms) << "353.553 mVrms";
    // 500 mV is half the 1 Vpp of the row after it.
    QTest::newRow("Peak") << int(Mode_Peak) << "500.000 mV";
    QTest::newRow("Peak-Peak") << int(Mode_Peak_Peak) << "1.000 Vpp";
    QTest::newRow("MAX") << int(Mode_Max) << "1.000 V";
    // A zero is shown in the lowest unit, nV.
    QTest::newRow("MIN") << int(Mode_Min) << "0.000 nV";
}

// A 0/1 V square wave of 100 samples a period at F = 2, P = 4 ns, level 0.5 V, rising.
void tst_oscilloscope_monitors::values()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    set_level("0.5");
    // One monitor of the row's mode on a window that had none.
    window->new_create_measurement_monitor(measurement_mode_enum(mode));
    window->update_measurement_monitors(square_block(8192));
    const QList<measure_monitor_node *> nodes = monitors(*window);
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(nodes[0]->value->text(), text);
}

void tst_oscilloscope_monitors::level_outside_the_wave()
{
    // 2 V lies above the whole 0..1 V wave, so the level is never crossed.
    set_level("2");
    for (measurement_mode_enum mode : {Mode_Frequency, Mode_Period, Mode_Pulse_Width})
        window->new_create_measurement_monitor(mode);
    window->update_measurement_monitors(square_block(8192));
    const QList<measure_monitor_node *> nodes = monitors(*window);
    // With no crossing the timings read zero: frequency in its lowest unit, mHz, and the two times
    // in ns.
    QCOMPARE(nodes[0]->value->text(), QString("0.000 mHz"));
    QCOMPARE(nodes[1]->value->text(), QString("0.000 ns"));
    QCOMPARE(nodes[2]->value->text(), QString("0.000 ns"));
}

// 12 samples or fewer leave no usable part: nothing is written and no Mean goes out.
void tst_oscilloscope_monitors::short_block_is_not_measured()
{
    window->new_create_measurement_monitor(Mode_Mean);
    // Two Mean monitors, so the check covers the shared Mean path as well as a single monitor.
    window->new_create_measurement_monitor(Mode_Mean);
    QSignalSpy means(window.get(), &Oscilloscope::Send_Oscilloscope_Mean_Value);
    window->update_measurement_monitors(QVector<double>(10, 0.5));
    // 12 samples minus 6 at each end leaves none, the same as 10.
    window->update_measurement_monitors(QVector<double>(12, 0.5));
    QCOMPARE(means.count(), 0);
    for (const measure_monitor_node *node : monitors(*window))
        QVERIFY(node->value->text().isEmpty());
}

void tst_oscilloscope_monitors::mean_pace_data()
{
    QTest::addColumn<int>("mean_monitors");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("emitted");
    // One monitor over four blocks gives 2 emissions and two monitors over three blocks give 3, so
    // the pace depends on the number of Mean monitors, and per the comment below these counts hold
    // whether the shared count starts odd or even.
    QTest::newRow("one monitor, four blocks") << 1 << 4 << 2;
    QTest::newRow("two monitors, three blocks") << 2 << 3 << 3;
}

void tst_oscilloscope_monitors::mean_pace()
{
    QFETCH(int, mean_monitors);
    QFETCH(int, blocks);
    QFETCH(int, emitted);
    // The count is shared by every window and may start odd: the rows hold either way.
    for (int i = 0; i < mean_monitors; ++i)
        window->new_create_measurement_monitor(Mode_Mean);
    // A Max monitor is added so a monitor of another mode is present while the Mean count is
    // checked.
    window->new_create_measurement_monitor(Mode_Max);
    QSignalSpy means(window.get(), &Oscilloscope::Send_Oscilloscope_Mean_Value);
    for (int i = 0; i < blocks; ++i)
        window->update_measurement_monitors(square_block(8192));
    QCOMPARE(means.count(), emitted);
    // 4094 / 8180 is about 0.500489: the 4100 high samples less the 6 at the start that are not
    // used.
    QCOMPARE(means.at(0).at(0).toFloat(), 4094.0f / 8180.0f);
}

void tst_oscilloscope_monitors::mean_goes_out_only_as_a_number_data()
{
    // Written into one sample of the block.
    QTest::addColumn<double>("hostile");   // one sample of the block
    QTest::addColumn<int>("emitted");
    QTest::newRow("a number") << 0.25 << 1;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0;
    // 1e300 is a finite double but lies beyond the float range, and the Mean goes out as a float.
    QTest::newRow("beyond a float") << 1e300 << 0;
}

// Two Mean monitors take one block to the emission, whatever the shared count was; a Mean that
// is no finite number never reaches the bias search.
void tst_oscilloscope_monitors::mean_goes_out_only_as_a_number()
{
    QFETCH(double, hostile);
    QFETCH(int, emitted);
    window->new_create_measurement_monitor(Mode_Mean);
    window->new_create_measurement_monitor(Mode_Mean);
    QSignalSpy means(window.get(), &Oscilloscope::Send_Oscilloscope_Mean_Value);
    QVector<double> block = square_block(8192);
    // Index 4000 lies inside the used samples, so the value enters the Mean.
    block[4000] = hostile;
    window->update_measurement_monitors(block);
    QCOMPARE(means.count(), emitted);
    for (const QList<QVariant> &mean : means)
        QVERIFY(std::isfinite(mean.at(0).toFloat()));
}

// Stopped, blocks keep coming but change no monitor and send no Mean.
void tst_oscilloscope_monitors::stopped_scope_keeps_its_values()
{
    set_level("0.5");
    for (measurement_mode_enum mode : {Mode_Frequency, Mode_Mean, Mode_Mean, Mode_Max})
        window->new_create_measurement_monitor(mode);
    // Measured once while running, giving the values that must survive the stop.
    hand_over(square_block(8192));
    const QStringList measured = monitor_texts(*window);
    QCOMPARE(measured, (QStringList{"1.250 MHz", "500.489 mV", "500.489 mV", "1.000 V"}));

    // Run toggles the running scope to stopped.
    ui().Run_Button->click();
    QCOMPARE(window->run, oscilloscope::stopped);
    QSignalSpy means(window.get(), &Oscilloscope::Send_Oscilloscope_Mean_Value);
    for (int i = 0; i < 3; ++i)
        hand_over(QVector<double>(8192, 2.0));
    QCOMPARE(monitor_texts(*window), measured);
    QCOMPARE(means.count(), 0);
}

// Single takes the next block, draws and measures it, and stops: the block after it is neither.
void tst_oscilloscope_monitors::single_shot_measures_its_one_block()
{
    set_level("0.5");
    for (measurement_mode_enum mode : {Mode_Mean, Mode_Mean, Mode_Max, Mode_Frequency})
        window->new_create_measurement_monitor(mode);
    // Stops first; Single then arms one acquisition.
    ui().Run_Button->click();
    ui().Single_Button->click();
    QCOMPARE(window->run, oscilloscope::single_armed);
    QSignalSpy means(window.get(), &Oscilloscope::Send_Oscilloscope_Mean_Value);

    // The square block is the armed one; the 2 V block after it must be neither drawn nor
    // measured.
    hand_over(square_block(8192));
    hand_over(QVector<double>(8192, 2.0));
    QCOMPARE(window->run, oscilloscope::stopped);
    QCOMPARE(monitor_texts(*window), (QStringList{"500.489 mV", "500.489 mV", "1.000 V", "1.250 MHz"}));
    QCOMPARE(means.count(), 1);
    QCOMPARE(means.at(0).at(0).toFloat(), 4094.0f / 8180.0f);
    const QCPGraphDataContainer &trace = *ui().TopChart->graph(0)->data();
    // The 8192-sample block leaves 4096 points on the chart; all of them are 0 or 1, so the 2 V
    // block was not drawn.
    QCOMPARE(trace.size(), 4096);
    for (auto point = trace.constBegin(); point != trace.constEnd(); ++point)
        QVERIFY(point->value == 0.0 || point->value == 1.0);
}

void tst_oscilloscope_monitors::formatter_rungs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    using namespace oscilloscope;
    // Frequency steps through kHz, Hz and mHz, with three decimals.
    QTest::newRow("2.5 kHz") << monitor_frequency_text(2500) << "2.500 kHz";
    QTest::newRow("5 Hz") << monitor_frequency_text(5) << "5.000 Hz";
    QTest::newRow("0.25 Hz") << monitor_frequency_text(0.25) << "250.000 mHz";
    // Times above a second scale up to ks and Ms; below it, down to ms and us.
    QTest::newRow("1500 s") << monitor_time_text(1500) << "1.500 ks";
    QTest::newRow("2 Ms") << monitor_time_text(2e6) << "2.000 Ms";
    QTest::newRow("3 ms") << monitor_time_text(0.003) << "3.000 ms";
    QTest::newRow("4 us") << monitor_time_text(4e-6) << "4.000 us";
    QTest::newRow("-12.3 mV") << monitor_voltage_text(-0.0123f) << "-12.300 mV";
    QTest::newRow("2 uVpp") << monitor_voltage_text(2e-6f, "pp") << "2.000 uVpp";
    QTest::newRow("5 nVrms") << monitor_voltage_text(5e-9f, "rms") << "5.000 nVrms";
    // Volts stop at V: 1500 V stays 1500.000 V.
    QTest::newRow("1500 V") << monitor_voltage_text(1500.0f) << "1500.000 V";
    const double inf = std::numeric_limits<double>::infinity();
    // Infinite and NaN values are all shown as --.
    QTest::newRow("infinite frequency") << monitor_frequency_text(inf) << "--";
    QTest::newRow("NaN time") << monitor_time_text(std::numeric_limits<double>::quiet_NaN()) << "--";
    QTest::newRow("infinite volts") << monitor_voltage_text(-float(inf), "pp") << "--";
}

void tst_oscilloscope_monitors::formatter_rungs()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Rows of 220-pixel steps that break when a further box would not fit; New follows the last box.
void tst_oscilloscope_monitors::layout()
{
    const int area = ui().scrollArea->width() + 2;
    // At least 230 wide, room for one box.
    QVERIFY(area >= 230);
    window->new_create_measurement_monitor(Mode_Mean);
    QList<measure_monitor_node *> nodes = monitors(*window);
    // The first box sits at (15, 10) and New one 220-pixel step further at 235.
    QCOMPARE(nodes[0]->panel->pos(), QPoint(15, 10));
    QCOMPARE(nodes[0]->name->text(), QString("Mean"));
    QCOMPARE(ui().New->pos(), QPoint(235, 10));

    nodes[0]->close->click();
    // Closing the only monitor puts New back at the first place.
    QCOMPARE(ui().New->pos(), QPoint(15, 10));
    QVERIFY(monitors(*window).isEmpty());

    window->resize(1900, 730);
    // Waits until the widening reaches the scroll area.
    QTRY_COMPARE(ui().scrollArea->width() + 2 > area + 500, true);
    // Eleven boxes plus New, enough to need more than one row at the narrower width.
    for (int i = 0; i < 11; ++i)
        window->new_create_measurement_monitor(Mode_Max);
    const int wide_rows = monitors(*window).constLast()->panel->y();
    const int height_wide = ui().Measure_Widget->minimumHeight();
    window->resize(1350, 730);
    QTRY_COMPARE(window->width(), 1350);
    const int narrow = ui().scrollArea->width() + 2;
    nodes = monitors(*window);
    int rows = 1;
    for (int i = 1; i < nodes.size(); ++i) {
        const QPoint previous = nodes[i - 1]->panel->pos();
        // A box moves to a new row at x = 15, 35 lower, unless the width reaches the previous x +
        // 435; e.g. after a box at 235 the next stays in the row only if the width is at least
        // 670.
        const QPoint expected =
            narrow < previous.x() + 435 ? QPoint(15, previous.y() + 35) : QPoint(previous.x() + 220, previous.y());
        QCOMPARE(nodes[i]->panel->pos(), expected);
        rows += expected.x() == 15 ? 1 : 0;
    }
    QVERIFY(monitors(*window).constLast()->panel->y() > wide_rows);
    QVERIFY(rows > 1);
    const int height_narrow = ui().Measure_Widget->minimumHeight();
    // The narrower width needs at least the wider width's height.
    QVERIFY(height_narrow >= height_wide);
    window->resize(1900, 730);
    QTRY_COMPARE(window->width(), 1900);
    // Widening again leaves the minimum height where the narrow layout set it.
    QCOMPARE(ui().Measure_Widget->minimumHeight(), height_narrow);
}

// Blocks queued from a worker at 20 Hz while the monitors are closed through their own buttons.
void tst_oscilloscope_monitors::closing_while_blocks_arrive()
{
    // Six monitors with the first six modes by value.
    for (int i = 0; i < 6; ++i)
        window->new_create_measurement_monitor(measurement_mode_enum(i % 9));
    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    Oscilloscope *target = window.get();
    const QVector<double> block = square_block(8192);
    // The worker posts one block every 50 ms; it captures stop and delivered by reference, so it
    // must be joined before they go out of scope.
    std::unique_ptr<QThread> feeder(QThread::create([&] {
        while (!stop) {
            // The queued call runs on the window's thread, in the same order as hand_over; block
            // is copied into each call.
            QMetaObject::invokeMethod(target, [target, block, &delivered] {
                target->display_waveform_data(block);
                target->update_measurement_monitors(block);
                target->finish_single_acquisition();
                ++delivered;
            }, Qt::QueuedConnection);
            QThread::msleep(50);
        }
    }));
    feeder->start();
    // Before each close at least one more block is handled, so every close falls between arriving
    // blocks.
    while (!monitors(*window).isEmpty()) {
        const int before = delivered;
        QTRY_VERIFY(delivered > before);
        monitors(*window).constFirst()->close->click();
    }
    const int before = delivered;
    // Two more blocks are handled after the last monitor is gone.
    QTRY_VERIFY(delivered > before + 1);
    stop = true;
    // Waits for the worker to end before the captured locals die.
    feeder->wait();
    // Runs the calls still queued before counting.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(monitors(*window).size(), 0);
    // Pending deferred deletions run before New's place is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ui().New->pos(), QPoint(15, 10));
}

QTEST_MAIN(tst_oscilloscope_monitors)
#include "tst_oscilloscope_monitors.moc"
