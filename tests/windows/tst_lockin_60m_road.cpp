// The 60M window against the simulated QK6151 over TCP, wired as the main window wires it: the
// communication thread downloads the window's configuration and polls, the data store decodes the
// frames and their status area, the display thread hands the ring slots to the window. The
// configuration goes out line by line with its pauses before the bias table is read; the chart
// and the default monitors carry the frames' values; a setting the instrument changes by itself
// comes back through the status area of its frames and is taken on the third status pass.

#include "communication.h"
#include "communication_process_thread.h"
#include "display_process_thread.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_60m_numeric_monitors.h"
#include "lockin_amplifier_60m.h"
#include "numeric_monitor_checks.h"
#include "ui_Lockin_Amplifier_60M.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A record of the simulated frames: X and Y as the frames carry them, R and θ derived from them
// (θ in degrees, within ±180°).
struct frame_record
{
    double r;
    double x;
    double y;
    double theta;
};

QVector<frame_record> frame_records()
{
    const frame_builder frame(frame_kind::qk6151_tcp);
    const double degrees_per_radian = 180.0 / M_PI;
    QVector<frame_record> records;
    for (int record = 0; record < frame.layout().records; ++record) {
        const double x = frame.value(frame.column_of_block(80), record);
        const double y = frame.value(frame.column_of_block(160), record);
        double theta = std::atan2(y, x) * degrees_per_radian;
        if (theta > 180)
            theta -= 360;
        else if (theta < -180)
            theta += 360;
        records.append({std::sqrt(x * x + y * y), x, y, theta});
    }
    return records;
}

// The decoder turns radians into degrees with a single-precision factor.
bool same_angle(double degrees, double expected)
{
    return std::abs(degrees - expected) <= 1e-6 * std::abs(expected);
}

// The record whose R is `r`, or -1.
int record_of_r(const QVector<frame_record> &records, double r)
{
    for (int record = 0; record < records.size(); ++record)
        if (qFuzzyCompare(records[record].r, r))
            return record;
    return -1;
}

// The longest this road waits for one of its events: the connect step's own backstop by the
// active profile.
int road_wait_ms()
{
    return connect_step_wait_ms();
}

} // namespace

class tst_lockin_60m_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_goes_out_in_order_with_its_pauses();
    void chart_and_monitors_show_the_frame_values();
    void a_setting_the_instrument_changes_comes_back_on_the_third_pass();

private:
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    // Connects and chooses the lock-in function with the window as its panel and set-up source;
    // its commands go to the communication thread, as the main window wires them.
    bool open_lock_in_panel();

    std::unique_ptr<data_road> road;
    std::unique_ptr<Lockin_Amplifier_60M> window;
    std::unique_ptr<QSignalSpy> commands;
    std::unique_ptr<line_arrivals> arrivals;
};

void tst_lockin_60m_road::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_road::init()
{
    // The window's report counters and record countdowns are the program's; each test starts
    // them over.
    Lockin_Amplifier_60M::reset_status_counters();
    lockin_60m::program_entry_countdowns() = {};
    road = std::make_unique<data_road>("QK6151");
    // Connecting and polling run scaled; the set-up keeps its own pause, which is checked.
    use_timing([](link_timing &timing) { timing.setup_long_pause_ms = link_timing().setup_long_pause_ms; });
    connect(road->link_thread.get(), &Communication_Process_Thread::Send_QK6151_Ethernet_Data_Buffer_Signal,
            road->store.get(), &lock_in_data_packet_manager::ethernet_packet_analysis_60m);
    connect(road->link_thread.get(), &Communication_Process_Thread::Send_Bias_Initial_Signal, road->store.get(),
            &lock_in_data_packet_manager::bias_analysis_60m);
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    commands = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
    arrivals = std::make_unique<line_arrivals>(*road->instrument);
}

void tst_lockin_60m_road::cleanup()
{
    // Both threads end before the window they feed goes.
    road->stop();
    arrivals.reset();
    commands.reset();
    window.reset();
    road.reset();
}

bool tst_lockin_60m_road::open_lock_in_panel()
{
    road->link_thread->set_setup_source(lock_in_setup_window::lockin_60m, window.get());
    connect(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command, road->link_thread.get(),
            &Communication_Process_Thread::device_command_get_handle_activate);
    return road->open(instrument_qk6151, function_qk6151_panel, window.get());
}

// The six lines in the order input, reference, sine out, output, demodulators, trigger, each
// followed by the set-up pause, and only then the first entry of the bias table.
void tst_lockin_60m_road::configuration_goes_out_in_order_with_its_pauses()
{
    const QStringList expected{window->build_input_configuration_command(),
                               window->build_reference_configuration_command(),
                               window->build_sineout_configuration_command(),
                               window->build_output_configuration_command(),
                               window->build_demodulator_configuration_command(),
                               window->build_trigger_configuration_command()};
    QVERIFY(open_lock_in_panel());

    const int pause = timing_profile::active().link.setup_long_pause_ms;
    check_timed_download(
        *road->instrument, *arrivals, expected, [](const QString &line) { return line == "BIAS?0"; }, pause, pause,
        road_wait_ms());
}

// R, X, Y and θ of the frames' records on the chart (R, the default class) and in the four
// default monitors, R and θ as the decoder derives them from X and Y.
void tst_lockin_60m_road::chart_and_monitors_show_the_frame_values()
{
    const QVector<frame_record> records = frame_records();
    QSignalSpy refreshes(window.get(), &Lockin_Amplifier_60M::Send_Numericvalue_Flush);
    QVERIFY(open_lock_in_panel());

    QTRY_VERIFY_WITH_TIMEOUT(window->chart_graph->dataCount() > 0 && !refreshes.isEmpty(), road_wait_ms());
    for (auto point = window->chart_graph->data()->constBegin(); point != window->chart_graph->data()->constEnd();
         ++point)
        QVERIFY2(record_of_r(records, point->value) >= 0, qPrintable(QString::number(point->value, 'g', 17)));

    // The monitors show the latest refresh.
    const auto values = refreshes.last().at(0).value<lockin_60m_numeric_values>();
    const int record = record_of_r(records, values[lockin_60m::value_r]);
    QVERIFY2(record >= 0, qPrintable(QString::number(values[lockin_60m::value_r], 'g', 17)));
    const frame_record &expected = records[record];
    QCOMPARE(values[lockin_60m::value_x], expected.x);
    QCOMPARE(values[lockin_60m::value_y], expected.y);
    QVERIFY2(same_angle(values[lockin_60m::value_theta], expected.theta),
             qPrintable(QString("θ %1, expected %2")
                            .arg(values[lockin_60m::value_theta], 0, 'g', 17)
                            .arg(expected.theta, 0, 'g', 17)));

    const QList<const numeric_monitor_node *> monitors = monitor_panels(*window->numeric_monitors);
    QCOMPARE(monitor_modes(monitors), (QList<int>{lockin_60m::r_base, lockin_60m::x_base, lockin_60m::y_base,
                                                  lockin_60m::theta_base}));
    // Each panel reads the refresh's value, which is the record's.
    const QList<double> shown_values{values[lockin_60m::value_r], values[lockin_60m::value_x],
                                     values[lockin_60m::value_y], values[lockin_60m::value_theta]};
    const amplitude_scale scale = lockin_60m::monitor_amplitude_scale(window->input_parameters.sensitivity_index);
    for (int panel = 0; panel < monitors.size(); ++panel) {
        const std::optional<monitor_reading_display> reading = monitor_reading_display_of(
            lockin_60m::numeric_monitor_kinds(), monitors[panel]->quantity, shown_values[panel], scale);
        QVERIFY(reading);
        QCOMPARE(monitors[panel]->value->text(), reading->text);
    }
}

// Gain 2 chosen on the panel goes out and comes back; then the instrument changes the gain to 3
// by itself. Its frames report 3, and the panel takes it on the third status pass that does (two
// passes of 3 leave it at 2), in both lists, without a command.
void tst_lockin_60m_road::a_setting_the_instrument_changes_comes_back_on_the_third_pass()
{
    served_instrument &instrument = *road->instrument;
    QVERIFY(open_lock_in_panel());
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines, "SAMP1"), road_wait_ms());

    ui().Gain_Combox_Tab->setCurrentIndex(2);
    QCOMPARE(last_command(*commands), QString("GAIN2;GAIN?"));
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines, "GAIN2"), road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(window->input_parameters.gain, 2, road_wait_ms());
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 2);
    const int commands_sent = commands->count();

    // Each status pass, as the window starts it: the gain its status reports and what the panel
    // shows before the pass applies it.
    struct status_pass
    {
        int reported;
        int shown_before;
    };
    QList<status_pass> passes;
    connect(window.get(), &Lockin_Amplifier_60M::Send_PLL_State, this, [&] {
        passes.append({lock_in_data_packet_manager_instance->lockin_60m_status_snapshot().gain,
                       ui().Gain_ComboBox->currentIndex()});
    });
    int reports_of_3_when_taken = -1;
    connect(window.get(), &Lockin_Amplifier_60M::Send_Display_Change_State, this,
            [&](int, double, short, display_changeparameters_60m_enum option) {
                if (option == change_gain)
                    reports_of_3_when_taken =
                        int(std::count_if(passes.cbegin(), passes.cend(), [](const status_pass &pass) {
                            return pass.reported == 3;
                        }));
            });
    const int lines_before_change = instrument.lines.size();
    instrument.instrument.change_setting("GAIN3");

    QTRY_COMPARE_WITH_TIMEOUT(window->input_parameters.gain, 3, road_wait_ms());
    QCOMPARE(reports_of_3_when_taken, 3);
    QList<int> shown_before_reports_of_3;
    for (const status_pass &pass : passes)
        if (pass.reported == 3)
            shown_before_reports_of_3 << pass.shown_before;
    QCOMPARE(shown_before_reports_of_3.mid(0, 3), (QList<int>{2, 2, 2}));
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 3);
    QCOMPARE(ui().Gain_Combox_Tab->currentIndex(), 3);
    QCOMPARE(commands->count(), commands_sent);
    for (const QString &line : instrument.lines.mid(lines_before_change))
        QVERIFY2(!line.contains("GAIN"), qPrintable(line));
}

QTEST_MAIN(tst_lockin_60m_road)
#include "tst_lockin_60m_road.moc"
