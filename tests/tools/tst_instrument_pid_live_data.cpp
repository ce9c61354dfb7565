// The instrument PID window's display step, fed with ring slots of a data store holding known
// values: the sample interval's pacing, the loops' values, labels and charts, the overload checks
// of every call, the QK6160's reported settings (status records built here) and the relay from
// the display thread.

#include "ui_new_pid_control_window.h"

#include "chart_checks.h"
#include "decoded_frame_feed.h"
#include "form_checks.h"
#include "foundation_resources.h"
#include "instrument_pid_lists.h"
#include "lock_in_status_records.h"
#include "new_pid_control_window.h"
#include "posted_events.h"
#include "record_file_checks.h"
#include "served_instrument_road.h"
#include "tools_resources.h"
#include "window_entry_relay.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>

using namespace instrument_pid;

// Lets the `reports` column of `detection_data` and `QFETCH` carry a `QList<double>`.
Q_DECLARE_METATYPE(QList<double>)

namespace {

using side = pid_chart_pair::chart_side;

// The presses that reach the watched window.
class press_watch : public QObject
{
public:
    // Press positions in the watched window's coordinates, in arrival order.
    QList<QPoint> presses;
    // Each press's held buttons ORed with the button that caused it, stored as an int.
    QList<int> buttons;

protected:
    // Returning false lets every event go on to the window, so watching changes nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            presses << press->pos();
            buttons << int(press->buttons() | press->button());
        }
        return false;
    }
};

// The status field of a reported setting of loop `channel`, for a key of the detection.
void report(qk6160_status_record &status, int channel, int key, double value)
{
    // Enable and rate are narrowed to `quint8`, and input and output to `qint32`, so fractional
    // values are truncated. Every key not named falls to the integral lower limit.
    const std::size_t c = std::size_t(channel);
    switch (key) {
    case key_enable: status.pid_output_switch[c] = quint8(value); break;
    case key_rate: status.pid_sample_rate[c] = quint8(value); break;
    case key_input: status.pid_input_source[c] = qint32(value); break;
    case key_output: status.pid_output_code[c] = qint32(value); break;
    case key_p: status.pid_proportional[c] = value; break;
    case key_i: status.pid_integral[c] = value; break;
    case key_d: status.pid_derivative[c] = value; break;
    case key_filter: status.pid_derivative_bandwidth[c] = value; break;
    case key_output_up_limit: status.pid_output_upper_limit[c] = value; break;
    case key_output_down_limit: status.pid_output_lower_limit[c] = value; break;
    case key_set_point: status.pid_set_point[c] = value; break;
    case key_center: status.pid_output_offset[c] = value; break;
    case key_integral_up_limit: status.pid_integral_upper_limit[c] = value; break;
    default: status.pid_integral_lower_limit[c] = value; break;
    }
}

// The four coded settings have their own fields. Every other key is read through the pointer to
// member that `number_field` returns.
double field(const channel_record &record, int key)
{
    switch (key) {
    case key_enable: return record.enable;
    case key_rate: return record.sample_interval;
    case key_input: return record.input_source;
    case key_output: return record.output_source;
    default: return record.*number_field(key);
    }
}

// A status record that reports every setting of both loops as the window's records hold it.
qk6160_status_record agreeing_status(const std::array<channel_record, 2> &records)
{
    // Value-initialised, so any field not reported below stays zero.
    qk6160_status_record status{};
    for (int c = 0; c < 2; ++c) {
        const channel_record &record = records[std::size_t(c)];
        for (int key = 0; key < key_count; ++key) {
            // The window's input index is turned into the status numbering: 35 to 42 become 16 to
            // 23 (35 gives 16), 0 to 15 stay as they are, and anything else is reported as 0.
            if (key == key_input) {
                const int index = record.input_source;
                report(status, c, key, index >= 35 && index <= 42 ? index - 19 : (index <= 15 ? index : 0));
            } else if (key != 4) {
                report(status, c, key, field(record, key));
            }
        }
    }
    return status;
}

} // namespace

// `init` and `cleanup` run around every test slot. Each test builds its own window and gets a
// fresh store with the program-wide chart keys and report counts reset.
class tst_instrument_pid_live_data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pacing_data();
    void pacing();
    void loops_off_still_check_the_charts();
    void loop_values_data();
    void loop_values();
    void qk6160_samples_come_from_the_frames();
    void record_lines_follow_the_samples();
    void detection_data();
    void detection();
    void counts_are_per_loop_and_outlive_the_window();
    void chart_keys_run_per_channel_and_across_windows();
    void a_chart_press_presses_the_window_centre();
    void relay_runs_the_step_on_the_gui_thread();

private:
    Ui_new_pid_control_window &ui() { return *window->ui; }
    // The window has no parent; `type` picks the instrument (8, 9, 10 or 12 here).
    void make(int type) { window = std::make_unique<new_pid_control_window>(nullptr, type); }
    // Turns a loop on by writing its record directly, bypassing the window's controls. Input 0 is
    // X.
    void switch_on(int channel, int input_source = 0)
    {
        window->channel_records[std::size_t(channel)].enable = 1;
        window->channel_records[std::size_t(channel)].input_source = input_source;
    }
    void put(int block, int slot, double value)
    {
        // `value_blocks()` hands out a const pointer, so writing needs `const_cast`. Element block
        // * ring_slots + slot follows the store layout the lists tests use.
        const_cast<double *>(store->value_blocks())[block * store_layout::ring_slots + slot] = value;
    }
    QCPGraph *graph(int channel, side which) const { return window->chart_pairs[std::size_t(channel)].graph(which); }

    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<new_pid_control_window> window;
};

void tst_instrument_pid_live_data::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_instrument_pid_live_data::init()
{
    // These counters are static and outlive any window, so every test starts from zero.
    new_pid_control_window::reset_chart_keys();
    new_pid_control_window::reset_report_counts();
    store = install_data_store();
}

void tst_instrument_pid_live_data::cleanup()
{
    // Order matters: the window goes first, and the global pointer is cleared before the store it
    // points to is freed.
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
}

void tst_instrument_pid_live_data::pacing_data()
{
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QVector<double>>("input_keys");
    // Input keys rise by 2 per sample, so the key list shows which calls sampled: six at 0.1 s and
    // two at 0.35 s.
    QTest::newRow("0.1 s: every call") << "0.1" << QVector<double>{0, 2, 4, 6, 8, 10};
    QTest::newRow("0.05 s: raised to 0.1 s") << "0.05" << QVector<double>{0, 2, 4, 6, 8, 10};
    QTest::newRow("0.35 s: every third call") << "0.35" << QVector<double>{0, 2};
}

// Six calls: the first after the time is set waits a whole interval, as after construction the
// first call samples.
void tst_instrument_pid_live_data::pacing()
{
    QFETCH(QString, seconds);
    QFETCH(QVector<double>, input_keys);
    make(8);
    switch_on(0);
    // The interval is entered through its line edit, as a user would.
    type_and_finish(ui().sample_rate_value, seconds);
    for (int call = 0; call < 6; ++call)
        window->update_display_from_packet(call);
    QCOMPARE(graph_keys(graph(0, side::input)).size(), input_keys.size());
    QCOMPARE(graph_keys(graph(0, side::input)), input_keys);
    // Loop 1 stays off and gets no points.
    QCOMPARE(graph(1, side::input)->dataCount(), 0);
}

// With both loops off the labels and charts stay, but a chart zoomed past its points shows its
// overload label at the next call, between samples too, with one signal per change.
void tst_instrument_pid_live_data::loops_off_still_check_the_charts()
{
    make(9);
    switch_on(0, 34);
    // The first call after construction samples, so this 0.5 becomes the chart's only point.
    put(store_layout::block_frequency, 3, 0.5);
    window->update_display_from_packet(3);
    window->channel_records[0].enable = 0;
    const QString shown = ui().input_value->text();
    // From here on loop 0 is off, so later calls add no points whether they sample or not.
    type_and_finish(ui().sample_rate_value, "0.2");
    QSignalSpy changes(window.get(), &new_pid_control_window::Send_Chart_Range_Check_Display);
    // This range leaves out the point at 0.5, so the next check must report an overload.
    ui().chart_pid_channel_1_input->yAxis->setRange(-0.25, 0.25);
    // Never drawn, since loop 0 is off; the point count below stays 1.
    put(store_layout::block_frequency, 4, 0.7);
    window->update_display_from_packet(4);
    window->update_display_from_packet(4);
    window->update_display_from_packet(4);
    // Three calls give one signal because the signal is sent only when the overload state changes.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toBool(), true);
    QVERIFY(!ui().chart_range_ovld_state_label_channel_1_input->isHidden());
    QCOMPARE(ui().input_value->text(), shown);
    QCOMPARE(graph(0, side::input)->dataCount(), 1);
    // The range again holds 0.5, so the label hides and a second signal follows.
    ui().chart_pid_channel_1_input->yAxis->setRange(-1, 1);
    window->update_display_from_packet(5);
    QVERIFY(ui().chart_range_ovld_state_label_channel_1_input->isHidden());
    QCOMPARE(changes.count(), 2);
}

void tst_instrument_pid_live_data::loop_values_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("input_block");
    QTest::addColumn<int>("output_block");
    // Loop 0's output is read from block 368 and loop 1's from 369. The input blocks match the
    // lists tests: frequency is 320 and Xita D1 is 241.
    QTest::newRow("type 9, loop 1, frequency, slot 5") << 9 << 1 << 34 << 5 << 320 << 369;
    QTest::newRow("type 8, loop 0, phase D1, slot 999") << 8 << 0 << 7 << 999 << 241 << 368;
}

void tst_instrument_pid_live_data::loop_values()
{
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(int, input);
    QFETCH(int, slot);
    QFETCH(int, input_block);
    QFETCH(int, output_block);
    make(type);
    switch_on(channel, input);
    put(input_block, slot, 12.5);
    put(output_block, slot, -0.25);
    // The neighbours of the block and slot are never read.
    put(input_block, slot == 999 ? 998 : slot + 1, 99.0);
    put(output_block == 368 ? 369 : 368, slot, 99.0);
    window->update_display_from_packet(slot);
    QCOMPARE(graph_values(graph(channel, side::input)), QVector<double>{12.5});
    QCOMPARE(graph_values(graph(channel, side::output)), QVector<double>{-0.25});
    QCOMPARE(graph(1 - channel, side::input)->dataCount(), 0);
    // Loop 1's widgets carry the `_2` suffix.
    const QString suffix = channel == 0 ? QString() : QString("_2");
    QCOMPARE(required_child<QLabel>(window.get(), "input_value" + suffix)->text(), input_value_text(12.5, input));
    QCOMPARE(required_child<QLabel>(window.get(), "output_value" + suffix)->text(),
             output_value_text(-0.25, window->channel_records[std::size_t(channel)].output_source, type));
}

// The QK6160's loop values and settings are those of the decoded frames' status; the settings are
// compared on every sample, whether the loops are on or not.
void tst_instrument_pid_live_data::qk6160_samples_come_from_the_frames()
{
    make(12);
    // The feed decodes each built frame into the store with the QK6160 analysis. Loop 0's status
    // fields start at 8000 and loop 1's at 8500. Offset +350 is the switch byte, +360 the input,
    // +368 the output and +392 the proportional value.
    frame_builder frames(frame_kind::qk6160);
    decoded_frame_feed feed(*store, frames, &lock_in_data_packet_manager::qk6160_data_packet_analysis);
    constexpr int loop_1 = 8500;
    frames.set_status_real64(loop_1 + 360, 0.5);
    frames.set_status_real64(loop_1 + 368, -2.0);
    // Loop 0's reported P differs from the window's by 2.5, so each frame counts one differing
    // report.
    frames.set_status_real64(8000 + 392, window->channel_records[0].p_value + 2.5);
    window->update_display_from_packet(feed.next_frame().last());
    // Loop 1 is still off, so the first frame draws nothing, though its P report is counted.
    QCOMPARE(graph(1, side::input)->dataCount(), 0);
    switch_on(1);
    frames.set_status_byte(loop_1 + 350, 1);
    window->update_display_from_packet(feed.next_frame().last());
    // Two differing reports so far, so P is unchanged.
    QCOMPARE(window->channel_records[0].p_value, store->qk6160_status_snapshot().pid_proportional[0] - 2.5);
    window->update_display_from_packet(feed.next_frame().last());
    // Loop 1 was on for the second and third frames, so it has two points, both from the status.
    QCOMPARE(graph_values(graph(1, side::input)), (QVector<double>{0.5, 0.5}));
    QCOMPARE(graph_values(graph(1, side::output)), (QVector<double>{-2.0, -2.0}));
    QCOMPARE(graph(0, side::input)->dataCount(), 0);
    // The third differing report is taken, and the field shows it in engineering format.
    QCOMPARE(window->channel_records[0].p_value, store->qk6160_status_snapshot().pid_proportional[0]);
    QCOMPARE(ui().p_value->text(), format_engineering_value(window->channel_records[0].p_value, plain_kind));
}

// While recording: one line a sample with the loops that are on, loop 0's part empty while it is
// off, none with both off; a loop that a sample's detection switches on is written as off in that
// sample's line, as its values were not taken.
void tst_instrument_pid_live_data::record_lines_follow_the_samples()
{
    // Keeps pid.csv out of the working tree.
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    make(12);
    // Answers the file prompt with pid.csv, so clicking the save button starts recording.
    record_dialog_stand_in dialog;
    dialog.install_on(*window);
    dialog.answers << QStringLiteral("pid.csv");
    ui().save_file_button->click();
    QVERIFY(window->is_recording());
    frame_builder frames(frame_kind::qk6160);
    decoded_frame_feed feed(*store, frames, &lock_in_data_packet_manager::qk6160_data_packet_analysis);
    const int loops[2] = {8000, 8500};
    const double inputs[2] = {7.0, 0.5};
    const double outputs[2] = {1.5, -2.0};
    for (int c = 0; c < 2; ++c) {
        frames.set_status_byte(loops[c] + 350, 1);
        frames.set_status_real64(loops[c] + 360, inputs[c]);
        frames.set_status_real64(loops[c] + 368, outputs[c]);
    }
    // Loop 0 is off while its status reports it on. The third sample's detection switches it on,
    // that line still writes it as off, and only the fourth sample draws it once.
    window->channel_records[0].enable = 0;
    switch_on(1);
    for (int sample = 0; sample < 4; ++sample)
        window->update_display_from_packet(feed.next_frame().last());
    QCOMPARE(graph(0, side::input)->dataCount(), 1);
    // Both records and both reports are off, so detection switches nothing back on, and the fifth
    // sample writes no line.
    window->channel_records[0].enable = 0;
    window->channel_records[1].enable = 0;
    for (int c = 0; c < 2; ++c)
        frames.set_status_byte(loops[c] + 350, 0);
    window->update_display_from_packet(feed.next_frame().last());
    ui().save_file_button->click();
    QVERIFY(!window->is_recording());
    const QStringList lines = file_lines("pid.csv");
    // Two lines ahead of the four sample lines; only the second of them, the column header, is
    // checked.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(1), QString("Channel 1 Input,Channel 1 Output , Channel 2 Input,Channel 2 Output"));
    QCOMPARE(lines.mid(2), (QStringList{" , , 0.5,-2 , ", " , , 0.5,-2 , ", " , , 0.5,-2 , ", "7,1.5 , 0.5,-2 , "}));
}

void tst_instrument_pid_live_data::detection_data()
{
    // `shown` is the record's starting value and `pending` its pending flag. `reports` holds one
    // value per call. `taken` is the expected signal count, `kept` the field's final value, and
    // `text` the widget's expected text, where empty skips that check.
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("shown");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QList<double>>("reports");
    QTest::addColumn<int>("taken");
    QTest::addColumn<double>("kept");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The reports need not agree with each other: three in a row that differ from the field take
    // the third, 7.
    QTest::newRow("three differing reports take the third")
        << int(key_p) << 4.0 << false << QList<double>{5, 6, 7} << 1 << 7.0 << "p_value" << "7.000";
    // The agreeing 1 resets the count, and only two differing reports follow it.
    QTest::newRow("an agreeing report starts again")
        << int(key_p) << 1.0 << false << QList<double>{2, 1, 2, 2} << 0 << 1.0 << "p_value" << "";
    // An offset of 5e-10 counts as agreeing.
    QTest::newRow("within 1e-9 agrees")
        << int(key_i) << 1.0 << false << QList<double>{1.0 + 5e-10, 1.0 + 5e-10, 1.0 + 5e-10} << 0 << 1.0
        << "i_value" << "";
    QTest::newRow("a NaN never takes over")
        << int(key_set_point) << 0.5 << false << QList<double>{nan, nan, nan, nan, nan, nan} << 0 << 0.5
        << "set_point_value" << "";
    QTest::newRow("input 16 is AUXIN1")
        << int(key_input) << 0.0 << false << QList<double>{16, 16, 16} << 1 << 35.0 << "pid_input_source_combox"
        << "AUXIN1";
    // Reported 24 and reported 0 both end as DEMOD1X, index 0.
    QTest::newRow("input 24 is DEMOD1X")
        << int(key_input) << 3.0 << false << QList<double>{24, 24, 24} << 1 << 0.0 << "pid_input_source_combox"
        << "DEMOD1X";
    QTest::newRow("input 0 is DEMOD1X")
        << int(key_input) << 3.0 << false << QList<double>{0, 0, 0} << 1 << 0.0 << "pid_input_source_combox"
        << "DEMOD1X";
    // Six reports give two signals, and the enable field is still 1 at the end.
    QTest::newRow("switch byte 2 fires every third sample")
        << int(key_enable) << 1.0 << false << QList<double>{2, 2, 2, 2, 2, 2} << 2 << 1.0
        << "pid_output_switch_button_tab" << "DISABLE";
    // 0x10002 is 65538; its low 16 bits are 2, so the combo box shows output entry 2.
    QTest::newRow("output code keeps its low 16 bits")
        << int(key_output) << 1.0 << false << QList<double>{0x10002, 0x10002, 0x10002} << 1 << 2.0
        << "output_source_combox" << output_list_type_12().at(2);
    // While a field is pending, three agreeing reports still take one and clear the flag.
    QTest::newRow("a pending field takes an agreeing third report")
        << int(key_p) << 2.0 << true << QList<double>{2, 2, 2} << 1 << 2.0 << "p_value" << "2.000";
}

// Loop 1 of a QK6160 against status records that agree in every other setting.
void tst_instrument_pid_live_data::detection()
{
    QFETCH(int, key);
    QFETCH(double, shown);
    QFETCH(bool, pending);
    QFETCH(QList<double>, reports);
    QFETCH(int, taken);
    QFETCH(double, kept);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    make(12);
    channel_record &record = window->channel_records[1];
    // Sets the field under test to the row's starting value, written the way its kind is stored.
    if (key == key_enable)
        record.enable = quint8(shown);
    else if (key == key_input)
        record.input_source = qint32(shown);
    else if (key == key_output)
        record.output_source = quint16(shown);
    else
        record.*number_field(key) = shown;
    record.report_pending[std::size_t(key)] = pending;
    QSignalSpy emitted(window.get(), &new_pid_control_window::send_compent_display_signal);
    // Built after the field is set, so each call differs from the records only in the key under
    // test.
    const qk6160_status_record agreeing = agreeing_status(window->channel_records);
    for (double value : reports) {
        qk6160_status_record status = agreeing;
        report(status, 1, key, value);
        window->apply_instrument_status(status);
    }
    QCOMPARE(emitted.count(), taken);
    QCOMPARE(field(record, key), kept);
    // A taken report clears the field's pending flag.
    QVERIFY(!record.report_pending[std::size_t(key)] || taken == 0);
    for (const QList<QVariant> &signal : emitted)
        QCOMPARE(signal.at(2).value<uchar>(), uchar(1));
    if (!text.isEmpty()) {
        QObject *shown_widget = window->findChild<QObject *>(widget + "_2");
        QVERIFY(shown_widget);
        // Combo boxes are read through `currentText`; other widgets through their `text` property.
        const QString shown_text = qobject_cast<QComboBox *>(shown_widget)
                                       ? qobject_cast<QComboBox *>(shown_widget)->currentText()
                                       : shown_widget->property("text").toString();
        QCOMPARE(shown_text, text);
    }
}

// Two differing reports of loop 0's P, a new window: its first differing report is the third.
// Loop 1's P and loop 0's I count apart.
void tst_instrument_pid_live_data::counts_are_per_loop_and_outlive_the_window()
{
    make(12);
    qk6160_status_record status = agreeing_status(window->channel_records);
    report(status, 0, key_p, window->channel_records[0].p_value + 3.0);
    window->apply_instrument_status(status);
    // Two differing reports of loop 0's P, counted by a static count that survives the reset
    // below.
    window->apply_instrument_status(status);
    window.reset();
    make(12);
    QSignalSpy emitted(window.get(), &new_pid_control_window::send_compent_display_signal);
    report(status, 1, key_p, window->channel_records[1].p_value + 3.0);
    report(status, 0, key_i, window->channel_records[0].i_value + 3.0);
    const channel_record before_0 = window->channel_records[0];
    const channel_record before_1 = window->channel_records[1];
    // Loop 0's P reaches its third report and is taken alone. The signal carries the value,
    // `update_kp` and loop 0.
    window->apply_instrument_status(status);
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(emitted.first().at(1).value<pid_component_update_type>(), update_kp);
    QCOMPARE(emitted.first().at(2).value<uchar>(), uchar(0));
    QCOMPARE(emitted.first().at(0).toList().first().toDouble(), status.pid_proportional[0]);
    QCOMPARE(window->channel_records[0].p_value, status.pid_proportional[0]);
    window->apply_instrument_status(status);
    window->apply_instrument_status(status);
    QCOMPARE(emitted.count(), 3);
    QCOMPARE(window->channel_records[1].p_value, before_1.p_value + 3.0);
    QCOMPARE(window->channel_records[0].i_value, before_0.i_value + 3.0);
}

// Input points on the channel's even keys, output points on the odd ones; each chart keeps its
// last 1000 keys; the counters belong to the program.
void tst_instrument_pid_live_data::chart_keys_run_per_channel_and_across_windows()
{
    make(8);
    switch_on(0);
    window->update_display_from_packet(1);
    QCOMPARE(graph_keys(graph(0, side::input)), QVector<double>{0});
    QCOMPARE(graph_keys(graph(0, side::output)), QVector<double>{1});
    window->update_display_from_packet(2);
    QCOMPARE(graph_keys(graph(0, side::input)), (QVector<double>{0, 2}));
    QCOMPARE(graph_keys(graph(0, side::output)), (QVector<double>{1, 3}));
    // `call % 1000` keeps the slot inside the ring. After 600 samples the input keys run from 0 to
    // 1198. Only keys within the last 1000 stay, so 198 to 1198 remain: (1198 - 198) / 2 + 1 = 501
    // points.
    for (int call = 2; call < 600; ++call)
        window->update_display_from_packet(call % 1000);
    const QVector<double> inputs = graph_keys(graph(0, side::input));
    const QVector<double> outputs = graph_keys(graph(0, side::output));
    QCOMPARE(inputs.size(), 501);
    QCOMPARE(inputs.first(), 198.0);
    QCOMPARE(inputs.last(), 1198.0);
    QCOMPARE(outputs.size(), 501);
    QCOMPARE(outputs.first(), 199.0);
    QCOMPARE(outputs.last(), 1199.0);
    QCOMPARE(ui().chart_pid_channel_1_input->xAxis->range(), QCPRange(198, 1198));

    window->channel_records[0].enable = 0;
    // Loop 1 starts its own keys at 0, and loop 0's chart keeps its points.
    switch_on(1);
    window->update_display_from_packet(7);
    window->update_display_from_packet(8);
    QCOMPARE(graph_keys(graph(0, side::input)), inputs);
    QCOMPARE(graph_keys(graph(1, side::input)), (QVector<double>{0, 2}));
    QCOMPARE(graph_keys(graph(1, side::output)), (QVector<double>{1, 3}));

    window.reset();
    // The counters are program-wide and reset only in `init`, so channel 0 continues at 1200.
    make(8);
    switch_on(0);
    window->update_display_from_packet(9);
    QCOMPARE(graph_keys(graph(0, side::input)), QVector<double>{1200});
    QCOMPARE(graph_keys(graph(0, side::output)), QVector<double>{1201});
}

void tst_instrument_pid_live_data::a_chart_press_presses_the_window_centre()
{
    make(12);
    // The width is made odd and the height even, so the centre's rounding down is checked for both
    // parities.
    window->resize(window->width() | 1, window->height() & ~1);
    press_watch watch;
    window->installEventFilter(&watch);
    QTest::mousePress(ui().chart_pid_channel_2_output, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(ui().chart_pid_channel_2_output, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The forwarded press is posted, so it arrives only when posted events run.
    run_posted_events();
    const QSize size = window->size();
    // Centre is (size - 1) / 2 per axis. For example, width 801 gives 400 and height 600 gives
    // 299.
    QCOMPARE(watch.presses, (QList<QPoint>{QPoint((size.width() - 1) / 2, (size.height() - 1) / 2)}));
    QCOMPARE(watch.buttons, QList<int>{int(Qt::LeftButton)});
}

// An entry handed over from another thread runs the step in the registered window, on the GUI
// thread.
void tst_instrument_pid_live_data::relay_runs_the_step_on_the_gui_thread()
{
    make(10);
    switch_on(1, 35);
    put(store_layout::block_auxiliary, 4, 1.5);
    window_entry_relay relay(*store);
    relay.set_window(display_window_role::instrument_pid, window.get());
    // The handover carries the store's current ring-reset generation.
    const quint64 generation = store->ring_reset_generation();
    // The entry is handed over from a plain `std::thread` and only queued there. Once the thread
    // is joined, `QTRY_COMPARE` spins the event loop until the GUI thread has run the step.
    std::thread display_thread([&relay, generation] {
        relay.hand_over<instrument_pid_data_sink>(display_window_role::instrument_pid, generation,
                                                  [](instrument_pid_data_sink &sink) { sink.update_display_from_packet(4); });
    });
    display_thread.join();
    QTRY_COMPARE(relay.handed_over_count(display_window_role::instrument_pid), quint64(1));
    // Loop 1 reads Auxin 1, so its single point is the 1.5 put at slot 4.
    QCOMPARE(graph_values(graph(1, side::input)), QVector<double>{1.5});
}

QTEST_MAIN(tst_instrument_pid_live_data)
#include "tst_instrument_pid_live_data.moc"
