// The 60M window against the simulated QK6151 over TCP, through the console: the console makes the
// window and shows its panel, the communication thread downloads the window's configuration and
// polls, the data store decodes the frames and their status area, the display thread hands the
// ring slots to the window. The configuration goes out line by line with its pauses before the
// bias table is read; the chart and the default monitors carry the frames' values; a typed value
// and a setting the instrument changes by itself come back through the status area of the frames
// and are taken on the third status pass; after a disconnect the window of the next connection
// shows them and downloads them.

#include "data_road.h"
#include "form_checks.h"
#include "frame_builder.h"
#include "lockin_60m_numeric_monitors.h"
#include "lockin_amplifier_60m.h"
#include "numeric_monitor_checks.h"
#include "ui_Lockin_Amplifier_60M.h"
#include "window_commands.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// The first query of the bias table, which follows the configuration.
bool bias_query(const QString &line)
{
    return line == "BIAS?0";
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
    void settings_come_back_and_outlive_the_window();

private:
    // A status pass of the window as it starts: the status it applies and what the panel shows.
    struct status_pass
    {
        lockin_60m_status_record status;
        int gain_shown;
    };

    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    // Connects: the console makes the window, whose commands are spied on, whose configuration
    // lines are kept and whose status passes are logged from its start, and shows its panel.
    bool open_lock_in_panel();
    // The window's six configuration lines, in the order they go out.
    static QStringList configuration_lines(const Lockin_Amplifier_60M &window);

    std::unique_ptr<data_road> road;
    Lockin_Amplifier_60M *window = nullptr;
    std::unique_ptr<QSignalSpy> commands;
    // The configuration lines of the window as it was made.
    QStringList configuration;
    // The status passes of the window since it was made, and the settings they confirmed, each
    // with the number of passes up to and with the one that confirmed it.
    QList<status_pass> passes;
    QList<QPair<display_changeparameters_60m_enum, int>> confirmations;

    template <typename Condition>
    int passes_since(int first, Condition condition) const
    {
        return int(std::count_if(passes.cbegin() + first, passes.cend(), condition));
    }
    // The passes up to the first after pass `since` that confirmed `option`; -1 when none has.
    int first_confirmation(display_changeparameters_60m_enum option, int since) const
    {
        for (const auto &confirmation : confirmations)
            if (confirmation.first == option && confirmation.second > since)
                return confirmation.second;
        return -1;
    }
};

void tst_lockin_60m_road::initTestCase()
{
    init_console_resources();
}

void tst_lockin_60m_road::init()
{
    // The window's report counters and record countdowns are the program's; each test starts
    // them over.
    Lockin_Amplifier_60M::reset_status_counters();
    lockin_60m::program_entry_countdowns() = {};
    road = std::make_unique<data_road>("QK6151");
    // Connecting and polling run scaled; the set-up keeps its own pause, which is checked.
    keep_production_timing({&link_timing::setup_long_pause_ms});
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        if (kind != model_window_kind::lockin_60m)
            return;
        window = dynamic_cast<Lockin_Amplifier_60M *>(made);
        configuration = configuration_lines(*window);
        commands = command_spy(window, &Lockin_Amplifier_60M::Send_Instrument_Command);
        passes.clear();
        confirmations.clear();
        // The lamps are set first in every pass, before the settings are applied.
        connect(window, &Lockin_Amplifier_60M::Send_PLL_State, this, [this] {
            passes.append({lock_in_data_packet_manager_instance->lockin_60m_status_snapshot(),
                           ui().Gain_ComboBox->currentIndex()});
        });
        connect(window, &Lockin_Amplifier_60M::Send_Display_Change_State, this,
                [this](int, double, short, display_changeparameters_60m_enum option) {
                    confirmations.append({option, passes.size()});
                });
    };
}

void tst_lockin_60m_road::cleanup()
{
    commands.reset();
    window = nullptr;
    road.reset();
}

bool tst_lockin_60m_road::open_lock_in_panel()
{
    window = nullptr;
    return road->connect() && window && window == road->window<Lockin_Amplifier_60M>(model_window_kind::lockin_60m);
}

QStringList tst_lockin_60m_road::configuration_lines(const Lockin_Amplifier_60M &window)
{
    return {window.build_input_configuration_command(),       window.build_reference_configuration_command(),
            window.build_sineout_configuration_command(),     window.build_output_configuration_command(),
            window.build_demodulator_configuration_command(), window.build_trigger_configuration_command()};
}

// The six lines in the order input, reference, sine out, output, demodulators, trigger, each
// followed by the set-up pause, and only then the first entry of the bias table.
void tst_lockin_60m_road::configuration_goes_out_in_order_with_its_pauses()
{
    QVERIFY(open_lock_in_panel());
    const QStringList expected = configuration;

    const int pause = timing_profile::active().link.setup_long_pause_ms;
    check_timed_download(*road->instrument, expected, bias_query, pause, pause, road_wait_ms());
}

// R, X, Y and θ of the frames' records on the chart (R, the default class) and in the four
// default monitors, R and θ as the decoder derives them from X and Y.
void tst_lockin_60m_road::chart_and_monitors_show_the_frame_values()
{
    const QVector<frame_record> records = frame_records();
    QVERIFY(open_lock_in_panel());
    QSignalSpy refreshes(window, &Lockin_Amplifier_60M::Send_Numericvalue_Flush);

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

// A frequency typed into the panel and a gain the instrument changes by itself come back through
// the status area of the frames and are taken by the 3-report rule without a command; the
// disconnect deletes the window, which saves them, and the window of the next connection shows and
// downloads them.
void tst_lockin_60m_road::settings_come_back_and_outlive_the_window()
{
    instrument_thread &instrument = *road->instrument;
    QVERIFY(open_lock_in_panel());
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "SAMP1"), road_wait_ms());

    // The internal frequency typed in the tool page's unit (kHz). Its mark makes every report
    // count, the stale ones of frames already under way included: the third pass after the entry
    // takes what it reports, and three reports of the typed frequency leave the panel showing it.
    const int entry_pass = passes.size();
    QLineEdit *frequency = ui().Internal_Frequency_Value_Tab;
    type_and_finish(frequency, "2.5");
    QCOMPARE(commands->count(), 1);
    QCOMPARE(last_command(*commands), QString("FREQ2500.0000000;FREQ?"));
    QVERIFY(window->reference_parameters.internal_frequency_pending);
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "FREQ2500.0000000"), road_wait_ms());
    QTRY_VERIFY_WITH_TIMEOUT(passes_since(entry_pass, [](const status_pass &pass) {
                                 return pass.status.frequency == 2500.0;
                             }) >= 3,
                             road_wait_ms());
    QCOMPARE(first_confirmation(change_internal_frequency, entry_pass) - entry_pass, 3);
    QCOMPARE(window->reference_parameters.internal_frequency, 2.5);
    QCOMPARE(window->reference_parameters.internal_frequency_unit, 1000.0);
    QVERIFY(!window->reference_parameters.internal_frequency_pending);
    QCOMPARE(frequency->text().toDouble(), 2.5);
    QCOMPARE(ui().Internal_Frequency_Value_Edit->text(), frequency->text());
    QCOMPARE(ui().Internal_Frequency_Unit_Tab->text(), QString("kHz"));
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("kHz"));
    QCOMPARE(commands->count(), 1);

    // Gain 2 chosen on the panel goes out and comes back; then the instrument changes the gain to
    // 3 by itself. The panel takes it on the third pass that reports it (two leave it at 2), in
    // both lists, and sends nothing.
    ui().Gain_Combox_Tab->setCurrentIndex(2);
    QCOMPARE(last_command(*commands), QString("GAIN2;GAIN?"));
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "GAIN2"), road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(window->input_parameters.gain, 2, road_wait_ms());
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 2);
    const int commands_sent = commands->count();
    const int lines_before_change = instrument.lines().size();
    const int change_pass = passes.size();
    instrument.call([](served_instrument &served) { served.instrument.change_setting("GAIN3"); });

    QTRY_COMPARE_WITH_TIMEOUT(window->input_parameters.gain, 3, road_wait_ms());
    QList<int> shown_before_reports_of_3;
    const int gain_taken = first_confirmation(change_gain, change_pass);
    QVERIFY(gain_taken > change_pass);
    for (const status_pass &pass : passes.mid(change_pass, gain_taken - change_pass))
        if (pass.status.gain == 3)
            shown_before_reports_of_3 << pass.gain_shown;
    QCOMPARE(shown_before_reports_of_3, (QList<int>{2, 2, 2}));
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 3);
    QCOMPARE(ui().Gain_Combox_Tab->currentIndex(), 3);
    QCOMPARE(commands->count(), commands_sent);
    for (const QString &line : instrument.lines().mid(lines_before_change))
        QVERIFY2(!line.contains("GAIN") && !line.contains("FREQ"), qPrintable(line));

    // The operator's disconnect: the console deletes the window, which saves its settings.
    QVERIFY(road->disconnect());
    QVERIFY(open_lock_in_panel());
    const QStringList download = configuration;
    QVERIFY2(download.at(0).split(';').contains("GAIN3"), qPrintable(download.at(0)));
    QVERIFY2(download.at(1).split(';').contains("FREQ2500.0000000"), qPrintable(download.at(1)));
    const int pause = timing_profile::active().link.setup_long_pause_ms;
    check_timed_download(*road->instrument, download, bias_query, pause, pause, road_wait_ms());
    QCOMPARE(window->reference_parameters.internal_frequency, 2.5);
    QCOMPARE(window->reference_parameters.internal_frequency_unit, 1000.0);
    QCOMPARE(ui().Internal_Frequency_Value_Tab->text().toDouble(), 2.5);
    QCOMPARE(ui().Internal_Frequency_Unit_Tab->text(), QString("kHz"));
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 3);
    QCOMPARE(ui().Gain_Combox_Tab->currentIndex(), 3);
    QCOMPARE(commands->count(), 0);
}

QTEST_MAIN(tst_lockin_60m_road)
#include "tst_lockin_60m_road.moc"
