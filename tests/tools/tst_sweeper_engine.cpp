// The sweeper window's engine, commands and replies: the step rule, the command texts per kind
// and model, the automatic bandwidth, the answers to the window's own queries, the settings the
// model window pushes, the QK6160 limit poll and the dwell the window publishes.

#include "ui_sweeper_window.h"

#include "form_checks.h"
#include "foundation_resources.h"
#include "instrument_types.h"
#include "lock_in_data_packet_manager.h"
#include "sweeper_commands.h"
#include "sweeper_dwell_state.h"
#include "sweeper_window.h"
#include "tools_resources.h"
#include "window_commands.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

using push = QPair<double, int>;
// Registered so that a list of (value, code) pairs can be a data column in manual_controls_data;
// the code is the uchar the window emits with each pushed setting.
Q_DECLARE_METATYPE(QList<push>)

class tst_sweeper_engine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void step_rule_data();
    void step_rule();
    void loop_with_start_at_stop_restarts_each_reading();
    void texts_data();
    void texts();
    void step_texts_in_manual_and_auto();
    void automatic_time_constant_data();
    void automatic_time_constant();
    void replies_to_own_queries();
    void manual_controls_data();
    void manual_controls();
    void answers_that_set_nothing();
    void pushed_settings_go_to_their_channel();
    void qk6160_limit_poll();
    void input_state_on_change_only();
    void dwell_as_published();

private:
    Ui_sweeper_window &ui() { return *window->ui; }
    // Builds a fresh window for the model and new spies on its command and push signals. Building
    // a new one destroys the previous window, so a test can switch models midway with empty spies.
    void make(int type)
    {
        window = std::make_unique<sweeper_window>(nullptr, type, 0);
        commands = command_spy(window.get(), &sweeper_window::Send_Instrument_Command);
        pushes = std::make_unique<QSignalSpy>(window.get(), &sweeper_window::Send_Lockin_Parameters_Update_Display);
    }
    // Fills only kind 0, whose key title is "(Int Frequency)". The current value starts at the
    // start value, and each absolute field mirrors its value with unit 1. step_percent 0.1 is what
    // percent_step 1 steps by, giving the 10 % growth in step_rule_data.
    void set_range(double start, double stop, double step, int percent_step = 0)
    {
        auto &r = window->range;
        r.start_value[0] = start;
        r.start_unit[0] = 1;
        r.current_value[0] = start;
        r.stop_value[0] = r.stop_absolute[0] = stop;
        r.stop_unit[0] = 1;
        r.step_value[0] = r.step_absolute[0] = step;
        r.step_unit[0] = 1;
        r.step_percent[0] = 0.1;
        window->percent_step = percent_step;
    }
    // Feeds the reply to the flush handler as the answer to the newest command the window sent.
    void answer(const QString &reply) { answer_last_command(*window, &sweeper_window::sweeper_flush_configure_display_handle, *commands, reply); }
    // The code argument arrives as a uchar and is widened to int, so lists compare against plain
    // integer pairs.
    QList<push> pushed() const
    {
        QList<push> list;
        for (const QList<QVariant> &p : *pushes)
            list << push(p.at(0).toDouble(), int(p.at(1).value<uchar>()));
        return list;
    }
    // The swept values of the newest pass's points.
    QVector<double> points() const { return window->sample_records.back()->columns[sweeper::swept_value_column]; }

    // Kept for the whole run and published through the global instance pointer, which the window
    // reads. automatic_time_constant nulls that pointer, and cleanup puts it back.
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<sweeper_window> window;
    std::unique_ptr<QSignalSpy> commands;
    std::unique_ptr<QSignalSpy> pushes;
};

void tst_sweeper_engine::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
    store = std::make_unique<lock_in_data_packet_manager>();
    lock_in_data_packet_manager_instance = store.get();
}

// Runs after every test function and every data row: the window goes first, then the global
// pointer is restored.
void tst_sweeper_engine::cleanup()
{
    window.reset();
    lock_in_data_packet_manager_instance = store.get();
}

// Worked examples of the step rule. With a 4 kHz step the points are 1000, 5000, 9000 and then
// 13000, which is clipped to the stop value 10000. A start at or above the stop gives the start
// value alone, so nothing sweeps downward.
void tst_sweeper_engine::step_rule_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stop");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("percent_step");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("1 to 10 kHz by 1 kHz") << 1000.0 << 10000.0 << 1000.0 << 0
                                         << QVector<double>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
    QTest::newRow("last step shortened") << 1000.0 << 10000.0 << 4000.0 << 0 << QVector<double>{1000, 5000, 9000, 10000};
    QVector<double> percent;
    // 1000 × 1.1^7 ≈ 1948.7 is still below 2000 and 1.1^8 ≈ 2143.6 is not, so eight grown points
    // come first and then the stop value, nine points in all.
    for (double f = 1000; f < 2000; f *= 1.1)
        percent << f;
    percent << 2000;
    QTest::newRow("10 % steps") << 1000.0 << 2000.0 << 1.0 << 1 << percent;
    QTest::newRow("start at stop") << 2000.0 << 2000.0 << 1000.0 << 0 << QVector<double>{2000};
    QTest::newRow("start above stop") << 3000.0 << 2000.0 << 1000.0 << 0 << QVector<double>{3000};
}

// A single sweep records one point per reading, the value in force while it was read, and ends
// at the start value with the instrument left at the last setting.
void tst_sweeper_engine::step_rule()
{
    QFETCH(double, start);
    QFETCH(double, stop);
    QFETCH(double, step);
    QFETCH(int, percent_step);
    QFETCH(QVector<double>, expected);
    make(instrument_qk5140);
    set_range(start, stop, step, percent_step);
    sweeper_dwell_state dwell;
    window->set_sweeper_dwell_state(&dwell);
    ui().sweeper_singal_button->click();
    // Values go out in fixed notation with six decimals, so 1000 becomes "1000.000000".
    QCOMPARE(last_command(*commands), QStringLiteral("FMOD1;FREQ%1;FREQ?").arg(start, 0, 'f', 6));
    // Capped at 50 readings, so a sweep that never stops fails the compare below instead of
    // hanging; run_mode 0 is stopped.
    for (int reading = 0; reading < 50 && window->run_mode != 0; ++reading)
        window->sweep_data_arrival_step(reading);
    QCOMPARE(window->run_mode, 0);
    // The start and each step after a reading but the last: one setting per point.
    QCOMPARE(dwell.step_setting_count(), unsigned(expected.size()));
    // The dwell object lives on this stack frame, so the window's pointer to it is cleared before
    // the frame ends.
    window->set_sweeper_dwell_state(nullptr);
    const QVector<double> recorded = points();
    QCOMPARE(recorded.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(recorded[i] - expected[i]) < 1e-6, qPrintable(QString::number(recorded[i], 'f', 6)));
    // After the last point the current value is back at the start, while the last command sent
    // still set the last point.
    QCOMPARE(window->range.current_value[0], start);
    const QString last_setting = QStringLiteral("FREQ%1;").arg(expected.last(), 0, 'f', 6);
    QVERIFY2(last_command(*commands).contains(last_setting), qPrintable(last_command(*commands)));
    QCOMPARE(window->sample_records.size(), std::size_t(1));
    QCOMPARE(ui().sweeper_stop_button->styleSheet().contains("rgb(227, 1, 1)"), true);
}

// With start equal to stop, the loop run re-sends the same setting on every reading, and each
// reading closes a one-point pass.
void tst_sweeper_engine::loop_with_start_at_stop_restarts_each_reading()
{
    make(instrument_qk5140);
    set_range(2000, 2000, 1000);
    sweeper_dwell_state dwell;
    window->set_sweeper_dwell_state(&dwell);
    window->set_step_time({100, 0.001});
    ui().sweeper_loop_button->click();
    QCOMPARE(dwell.step_dwell_milliseconds(), 2000);
    for (int reading = 0; reading < 3; ++reading) {
        window->sweep_data_arrival_step(reading);
        QCOMPARE(window->run_mode, 2);
        QCOMPARE(dwell.step_dwell_milliseconds(), 2000);
        // Each reading in the loop re-sends the setting and a sync query, with no mode command
        // before it.
        QCOMPARE(last_command(*commands), QStringLiteral("FREQ2000.000000;SYNC?"));
    }
    // Three readings give four records: three closed one-point passes plus the one just opened.
    QCOMPARE(window->sample_records.size(), std::size_t(4));
    for (std::size_t pass = 0; pass < 3; ++pass)
        QCOMPARE(window->sample_records[pass]->point_count, 1);
    // The start edit stays disabled while the loop runs and is enabled again only by Stop.
    QVERIFY(!ui().sweeper_start_value_edit->isEnabled());
    ui().sweeper_stop_button->click();
    QVERIFY(ui().sweeper_start_value_edit->isEnabled());
}

void tst_sweeper_engine::texts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("text");
    QTest::newRow("QK5140 step") << int(instrument_qk5140) << "Int_Frequency" << 2000.0 << false << "FREQ2000.000000";
    QTest::newRow("QK6160 step") << int(instrument_qk6160) << "Int_Frequency" << 2000.0 << false << "FREQD1,2000.000000";
    QTest::newRow("QK5140D Sineout_B") << int(instrument_qk5140d) << "Sineout_B" << 0.5 << false << "SLVLD2,0.500000";
    QTest::newRow("QK5140 sine start") << int(instrument_qk5140) << "Sineout" << 0.001 << true << "SWVT0;SLVL0.001000;FREQ?";
    QTest::newRow("QK6151 sine start") << int(instrument_qk6151) << "Sineout" << 0.001 << true << "SWVT1;SLVL0.001000;FREQ?";
    QTest::newRow("QK6160 sine start") << int(instrument_qk6160) << "Sineout" << 0.001 << true << "SWVTD1,1;SLVLD1,0.001000;FREQ?";
    QTest::newRow("PXIe harmonic 6 start") << int(instrument_pxie) << "Harm6_Frequency" << 1.0 << true << "DMOD5,1;DARB5,1;FREQ?";
    QTest::newRow("harmonic 6 six digits") << int(instrument_pxie) << "Harm6_Frequency" << 1234.5678 << true << "DMOD5,1;DARB5,1234.57;FREQ?";
    QTest::newRow("channel B start") << int(instrument_qk5140d) << "Int_Frequency_B" << 1000.0 << true << "FMODD2,1;FREQD2,1000.000000;FREQ?";
    QTest::newRow("harmonic 2 of B, none") << int(instrument_qk5140d) << "Harm2_Frequency_B" << 1.0 << true << ";;FREQ?";
    QTest::newRow("auxiliary output 3") << int(instrument_qk5140) << "Auxout 3" << 0.25 << false << "COUT2,0;CAUX2,0.250000";
}

void tst_sweeper_engine::texts()
{
    QFETCH(int, type);
    QFETCH(QString, parameter);
    QFETCH(double, value);
    QFETCH(bool, start);
    QFETCH(QString, text);
    const std::optional<int> kind = sweeper::sweep_kind_of(parameter);
    QVERIFY(kind);
    // A start command takes the raw value, while a step setting takes text already formatted by
    // step_value_text.
    const QString made = start ? sweeper::start_command(*kind, value, type)
                               : sweeper::set_command(*kind, sweeper::step_value_text(value), type);
    QCOMPARE(made, text);
}

// Manual: the setting and the sync query; Auto: the time constant only when its choice changes,
// an empty command in its place otherwise.
void tst_sweeper_engine::step_texts_in_manual_and_auto()
{
    // A single run from 1000 Hz in 100 Hz steps: reading 0 sets 1100 Hz, reading 1 sets 1200 Hz
    // and reading 2 sets 1300 Hz.
    make(instrument_qk5140);
    set_range(1000, 2000, 100);
    ui().sweeper_singal_button->click();
    window->sweep_data_arrival_step(0);
    QCOMPARE(last_command(*commands), QStringLiteral("FREQ1100.000000;SYNC?"));
    // Choosing Auto (index 0) sends a slope setting with its query at once, before any step.
    choose(ui().bw_mode_combox, 0);
    QCOMPARE(last_command(*commands), QStringLiteral("OFSL3;OFSL?"));
    window->sweep_data_arrival_step(1);
    // The first Auto step chooses a time constant and queries it, between the setting and the sync
    // query.
    QCOMPARE(last_command(*commands), QStringLiteral("FREQ1200.000000;OFLT6;OFLT?;SYNC?"));
    window->sweep_data_arrival_step(2);
    // The unchanged choice leaves an empty part between the setting and the sync query.
    QCOMPARE(last_command(*commands), QStringLiteral("FREQ1300.000000;;SYNC?"));
    // Each step's setting is pushed with code 1, in step order.
    QCOMPARE(pushed().mid(0, 3), (QList<push>{{1100, 1}, {1200, 1}, {1300, 1}}));
}

// The Auto choice per model at a given frequency. QK5140 sends list index + 1 (index 8 goes out as
// OFLT9), so OFLT18 at 1 mHz is the last of its 18 entries. QK6151 sends the index itself, so
// OFLT37 is the last of its 38. PXIe and QK6160 send seconds, and QK6160 adds no sync query.
void tst_sweeper_engine::automatic_time_constant_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step_ms");  // -1: not checked
    QTest::newRow("QK5140") << int(instrument_qk5140) << "Int_Frequency" << 1000.0 << "OFLT7;OFLT?;SYNC?" << 5400;
    QTest::newRow("QK5230") << int(instrument_qk5230) << "Int_Frequency" << 1000.0 << "OFLT6;OFLT?;SYNC?" << -1;
    QTest::newRow("QK6151") << int(instrument_qk6151) << "Int_Frequency" << 1000.0 << "OFLT19;OFLT?;SYNC?" << -1;
    QTest::newRow("PXIe") << int(instrument_pxie) << "Int_Frequency" << 1000.0 << "OFLT0.010000;OFLT?;SYNC?" << 84;
    QTest::newRow("QK6160") << int(instrument_qk6160) << "Int_Frequency" << 1000.0 << "OFLTD1,0.010000;OFLTD?1;" << -1;
    QTest::newRow("QK6151 at 1 mHz, end of list") << int(instrument_qk6151) << "Int_Frequency" << 0.001 << "OFLT37;OFLT?;SYNC?" << -1;
    QTest::newRow("QK5140 at 1 mHz, end of list") << int(instrument_qk5140) << "Int_Frequency" << 0.001 << "OFLT18;OFLT?;SYNC?" << -1;
    // A voltage kind has no frequency to choose by, so no command is expected.
    QTest::newRow("no measured frequency") << int(instrument_qk5140) << "Sineout" << 0.0 << "" << -1;
    QTest::newRow("QK6160 channel B") << int(instrument_qk6160) << "Int_Frequency_B" << 1000.0 << "OFLTD2,0.010000;OFLTD?2;" << -1;
}

// While stopped in Auto, a reading chooses the filter for the value in force; the same choice
// again sends nothing.
void tst_sweeper_engine::automatic_time_constant()
{
    QFETCH(int, type);
    QFETCH(QString, parameter);
    QFETCH(double, frequency);
    QFETCH(QString, text);
    QFETCH(int, step_ms);
    make(type);
    const int kind = *sweeper::sweep_kind_of(parameter);
    window->sweep_kind = kind;
    window->range.current_value[kind] = frequency;
    // With no packet manager there is no measured frequency; cleanup restores the pointer.
    if (sweeper::is_voltage_kind(kind))
        lock_in_data_packet_manager_instance = nullptr;  // no measured frequency to go by
    window->bandwidth_mode = 0;
    commands->clear();
    window->sweep_data_arrival_step(0);
    if (text.isEmpty()) {
        QVERIFY(commands->isEmpty());
        return;
    }
    QCOMPARE(sent_commands(*commands), QStringList{text});
    // The step time is rounded to whole milliseconds: the window sets it from the chosen filter,
    // 5400 ms on QK5140 and 84 ms on PXIe at 1 kHz.
    if (step_ms >= 0)
        QCOMPARE(qint64(std::llround(window->step_time.absolute() * 1000)), qint64(step_ms));
    // A second reading with the same choice adds no command, so the count stays at one.
    window->sweep_data_arrival_step(1);
    QCOMPARE(commands->size(), 1);
}

// Each answer lands on the setting its own query asked for, and goes on to the model window.
void tst_sweeper_engine::replies_to_own_queries()
{
    // The two queries on the line are answered in their order, one CR-ended answer each: "3" is
    // the slope and "1" turns sync on.
    make(instrument_qk5140);
    const QString line = window->filter_setting_command(sweeper::filter_kind::slope, sweeper::channel_a, "3") + ";"
                         + window->sync_query_text();
    QCOMPARE(line, QStringLiteral("OFSL3;OFSL?;SYNC?"));
    window->sweeper_flush_configure_display_handle(line, "3\r1\r");
    QCOMPARE(window->filter_settings[0].slope_index, 3);
    QCOMPARE(window->filter_settings[0].sync_filter, true);
    QCOMPARE(ui().low_freuqncy_filter_combox->currentIndex(), 3);
    QCOMPARE(ui().Sync_Combox_Tab->currentIndex(), 1);
    // Channel A's slope goes out with code 19 and its sync with code 21.
    QCOMPARE(pushed(), (QList<push>{{3, 19}, {1, 21}}));
    QVERIFY(commands->isEmpty());  // shown silently
}

// The shown column is either "combo:index", or the PXIe value and unit texts joined by a space. In
// the typed 50 ms row the answer 0.1 is what shows, as "100.000 ms", not the typed value. Sync
// rows push nothing, and QK5140 sync sends no query, so it has no reply.
void tst_sweeper_engine::manual_controls_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown");  // "combo:index" or "value unit"
    QTest::addColumn<QList<push>>("pushes");
    QTest::newRow("QK5140 time constant 8") << int(instrument_qk5140) << "low_freuqncy_time_constant_combox" << "8"
                                            << "OFLT9;OFLT?" << "9\r" << "low_freuqncy_time_constant_combox:8"
                                            << QList<push>{{8, 17}};
    QTest::newRow("QK5230 time constant 8") << int(instrument_qk5230) << "low_freuqncy_time_constant_combox" << "8"
                                            << "OFLT8;OFLT?" << "8\r" << "low_freuqncy_time_constant_combox:8"
                                            << QList<push>{{8, 17}};
    QTest::newRow("QK6151 time constant 20") << int(instrument_qk6151) << "high_freuqncy_time_constant_combox" << "20"
                                             << "OFLT20;OFLT?" << "20\r" << "high_freuqncy_time_constant_combox:20"
                                             << QList<push>{{20, 17}};
    QTest::newRow("QK6151 slope 2") << int(instrument_qk6151) << "high_freuqncy_filter_combox" << "2"
                                    << "OFSL2;OFSL?" << "2\r" << "high_freuqncy_filter_combox:2" << QList<push>{{2, 19}};
    QTest::newRow("QK6160 typed 50 ms") << int(instrument_qk6160) << "pxie_time_constant_value" << "50"
                                        << "OFLTD1,0.050000;OFLTD?1" << "0.1\r" << "100.000 ms" << QList<push>{{0.1, 17}};
    // Changing only the unit re-sends the current value in seconds, here 100 s.
    QTest::newRow("PXIe unit s") << int(instrument_pxie) << "pxie_time_constant_unit" << " s"
                                 << "OFLT100.000000;OFLT?" << "100\r" << "100.000 s" << QList<push>{{100, 17}};
    QTest::newRow("QK6160 sync, no query kept") << int(instrument_qk6160) << "Sync_Combox_Tab" << "1"
                                                << "DEM0:FILT:SYNC:ENAB 1;ENAB?" << "1\r" << "Sync_Combox_Tab:1"
                                                << QList<push>{};
    QTest::newRow("QK5140 sync") << int(instrument_qk5140) << "Sync_Combox_Tab" << "1" << "SYNC1" << "" << "Sync_Combox_Tab:1"
                                 << QList<push>{};
}

// Each control sends its setting with its query; only the answer stores the setting.
void tst_sweeper_engine::manual_controls()
{
    QFETCH(int, type);
    QFETCH(QString, control);
    QFETCH(QString, choice);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(QString, shown);
    QFETCH(QList<push>, pushes);
    make(type);
    // The control is found by object name; its class then decides how the choice is made.
    QWidget *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        choose(combo, choice.toInt());
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(choice);
        emit edit->editingFinished();
    } else {
        choose_menu_item(qobject_cast<QPushButton *>(widget), choice);
    }
    QCOMPARE(sent_commands(*commands), QStringList{command});
    // Rows whose command has no query get no answer.
    if (!reply.isEmpty())
        answer(reply);
    if (shown.contains(':')) {
        auto *combo = window->findChild<QComboBox *>(shown.section(':', 0, 0));
        QCOMPARE(combo->currentIndex(), shown.section(':', 1).toInt());
    } else {
        QCOMPARE(ui().pxie_time_constant_value->text() + " " + ui().pxie_time_constant_unit->text(), shown);
    }
    // Pushed values are floating, so they are compared within 1e-6 and the codes exactly.
    QCOMPARE(pushed().size(), pushes.size());
    for (int i = 0; i < pushes.size(); ++i) {
        QVERIFY(qAbs(pushed()[i].first - pushes[i].first) < 1e-6);
        QCOMPARE(pushed()[i].second, pushes[i].second);
    }
    // The answer triggers no further command, so the one setting command is still the only one.
    QCOMPARE(commands->size(), 1);
}

// A slope beyond the list goes on but is not kept; answers that are not the window's, that do
// not read, or that never came set nothing, and the controls show the stored settings again.
void tst_sweeper_engine::answers_that_set_nothing()
{
    // Slope index 9 is past the four-entry list: it is pushed with code 19, but the stored slope
    // stays 3 and the combo snaps back to it.
    make(instrument_qk5140);
    choose(ui().low_freuqncy_filter_combox, 2);
    answer("9\r");
    QCOMPARE(window->filter_settings[0].slope_index, 3);
    QCOMPARE(pushed(), (QList<push>{{9, 19}}));
    QCOMPARE(ui().low_freuqncy_filter_combox->currentIndex(), 3);

    pushes->clear();
    // An answer to a query this window never sent, and an answer to a start command, change no
    // filter setting.
    window->sweeper_flush_configure_display_handle("OFLT?", "4\r");  // another window's query
    window->sweeper_flush_configure_display_handle("FMOD1;FREQ1000.000000;FREQ?", "1000\r");
    choose(ui().low_freuqncy_filter_combox, 2);
    // An empty answer cannot be read, so nothing is stored or pushed.
    answer("\r");
    QCOMPARE(window->filter_settings[0].slope_index, 3);
    QCOMPARE(window->filter_settings[0].time_constant_index, 22);
    QVERIFY(pushes->isEmpty());
    QCOMPARE(ui().low_freuqncy_filter_combox->currentIndex(), 3);

    // Stores time constant 7 first, so the timeout below has a stored value to show again.
    window->function_callback_data_display_update(7.0, 17);
    choose(ui().low_freuqncy_time_constant_combox, 4);
    QCOMPARE(ui().low_freuqncy_time_constant_combox->currentIndex(), 4);
    // An empty reply string is a timeout: the combo goes back from 4 to the stored 7, and the
    // query is dropped from expected_replies.
    answer("");  // timed out
    QCOMPARE(ui().low_freuqncy_time_constant_combox->currentIndex(), 7);
    QCOMPARE(ui().low_freuqncy_filter_combox->currentIndex(), 3);
    // That dropped query's late answer is ignored, because no reply is expected any more.
    window->sweeper_flush_configure_display_handle("OFLT5;OFLT?", "6\r");  // the dropped query's late answer
    QVERIFY(pushes->isEmpty());
    QVERIFY(window->expected_replies.isEmpty());
}

// Codes 17..22 keep channel A's (odd) or B's (even) settings; only the sweep's channel shows.
void tst_sweeper_engine::pushed_settings_go_to_their_channel()
{
    make(instrument_qk5140);
    window->function_callback_data_display_update(7.0, 17);
    QCOMPARE(window->filter_settings[0].time_constant_index, 7);
    QCOMPARE(ui().low_freuqncy_time_constant_combox->currentIndex(), 7);
    // A negative or NaN value is not stored: the time constant stays 7 and the slope stays 3.
    window->function_callback_data_display_update(-1.0, 17);
    window->function_callback_data_display_update(std::nan(""), 19);
    QCOMPARE(window->filter_settings[0].time_constant_index, 7);
    QCOMPARE(window->filter_settings[0].slope_index, 3);

    make(instrument_qk5140d);
    window->function_callback_data_display_update(1.0, 20);
    window->function_callback_data_display_update(4.0, 18);
    window->function_callback_data_display_update(1.0, 22);
    QCOMPARE(window->filter_settings[1].slope_index, 1);
    QCOMPARE(window->filter_settings[1].time_constant_index, 4);
    QCOMPARE(window->filter_settings[1].sync_filter, true);
    QCOMPARE(window->filter_settings[0].slope_index, 3);
    QCOMPARE(ui().low_freuqncy_filter_combox->currentIndex(), 3);
    QCOMPARE(ui().Sync_Combox_Tab->currentIndex(), 0);
    // Switching the sweep to channel B shows B's stored settings, and sends no command.
    choose(ui().sweeper_parameters_combox, ui().sweeper_parameters_combox->findText("Int_Frequency_B"));
    QCOMPARE(ui().low_freuqncy_filter_combox->currentIndex(), 1);
    QCOMPARE(ui().low_freuqncy_time_constant_combox->currentIndex(), 4);
    QCOMPARE(ui().Sync_Combox_Tab->currentIndex(), 1);
    QVERIFY(commands->isEmpty());
}

// Every tenth pass while stopped and not saving; the answers set both channels' limits.
void tst_sweeper_engine::qk6160_limit_poll()
{
    make(instrument_qk6160);
    for (int pass = 1; pass <= 30; ++pass) {
        window->poll_output_levels(0);
        QCOMPARE(commands->size(), pass / 10);
    }
    QCOMPARE(last_command(*commands), QStringLiteral("SLVTD?1;SLVTD?2;SLVBD?1;SLVBD?2"));
    // The four answers fill max A, max B, min A and min B, in the query's order.
    answer("2.5\r3\r0.001\r0.002\r");
    QCOMPARE(window->output_level_max[0], 2.5);
    QCOMPARE(window->output_level_max[1], 3.0);
    QCOMPARE(window->output_level_min[0], 0.001);
    QCOMPARE(window->output_level_min[1], 0.002);

    commands->clear();
    // Ten passes while saving, and then ten while a loop runs, send nothing.
    window->sample_saving = true;
    for (int pass = 0; pass < 10; ++pass)
        window->poll_output_levels(0);
    window->sample_saving = false;
    ui().sweeper_loop_button->click();
    commands->clear();
    for (int pass = 0; pass < 10; ++pass)
        window->poll_output_levels(0);
    QVERIFY(commands->isEmpty());

    // Models other than QK6160 never poll.
    make(instrument_qk5140);
    for (int pass = 0; pass < 10; ++pass)
        window->poll_output_levels(0);
    QVERIFY(commands->isEmpty());
}

// The first pass shows its state, the later ones a change only.
void tst_sweeper_engine::input_state_on_change_only()
{
    make(instrument_qk5140);
    QSignalSpy states(window.get(), &sweeper_window::send_chart_intput_state_signal);
    for (quint8 state : {0, 0, 1, 1, 3, 0, 0})
        window->update_input_state(state);
    QCOMPARE(states.size(), 4);
    QCOMPARE(states.at(0).at(0).toBool(), false);
    QCOMPARE(states.at(1).at(0).toBool(), true);
    QCOMPARE(states.at(3).at(0).toBool(), false);
    // After the final state 0 the "None" label is shown.
    QVERIFY(!ui().sweeper_chart_1_intput_none_label->isHidden());
}

// The link's wait follows what the window publishes: a single run waits at least 5 s for its
// first reading, then the step time; Stop publishes idle and a late reading records nothing.
// A step's setting is counted once its text has gone to the link, never before.
void tst_sweeper_engine::dwell_as_published()
{
    make(instrument_qk5140);
    sweeper_dwell_state dwell;
    window->set_sweeper_dwell_state(&dwell);
    QVector<unsigned> counts_at_send;
    // The window is the context object, so the lambda is disconnected when the window is
    // destroyed.
    connect(window.get(), &sweeper_window::Send_Instrument_Command, window.get(),
            [&] { counts_at_send << dwell.step_setting_count(); });
    // Step time 1 × 1 is 1 s, which shows as the 1000 ms wait after the first reading.
    window->set_step_time({1, 1});
    QVERIFY(!dwell.is_sweep_running());
    ui().sweeper_singal_button->click();
    QVERIFY(dwell.is_sweep_running());
    QCOMPARE(dwell.step_dwell_milliseconds(), 5000);
    QCOMPARE(dwell.step_setting_count(), 1u);
    window->sweep_data_arrival_step(0);
    QCOMPARE(dwell.step_dwell_milliseconds(), 1000);
    QCOMPARE(dwell.step_setting_count(), 2u);
    QCOMPARE(counts_at_send, (QVector<unsigned>{0, 1}));
    ui().sweeper_stop_button->click();
    QVERIFY(!dwell.is_sweep_running());
    QCOMPARE(dwell.step_dwell_milliseconds(), sweeper_dwell_state::idle_dwell_ms);
    commands->clear();
    // A reading after Stop adds no point to the newest pass, which keeps the single point from
    // reading 0.
    window->sweep_data_arrival_step(1);
    QCOMPARE(window->sample_records.back()->point_count, 1);
    QVERIFY(commands->isEmpty());
    // A second Stop while stopped sends nothing and counts no setting.
    ui().sweeper_stop_button->click();
    QVERIFY(commands->isEmpty());
    QCOMPARE(dwell.step_setting_count(), 2u);
    window->set_sweeper_dwell_state(nullptr);
}

QTEST_MAIN(tst_sweeper_engine)
#include "tst_sweeper_engine.moc"
