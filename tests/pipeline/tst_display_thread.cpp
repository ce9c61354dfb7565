// The display thread and its processors: hand-out rules per model, the function steps, pacing,
// ring resets, window entries on the GUI thread, shutdown.

#include "direct_display.h"
#include "display_process_thread.h"
#include "function_frames.h"
#include "store_test_support.h"
#include "timing_test_support.h"

#include <QtTest>

#include <memory>

// A window double: records each entry with the thread it ran on.
class recorder : public QObject
{
public:
    // Entry names with their arguments, in call order; threads holds the thread of each entry at
    // the same index.
    QStringList calls;
    QList<QThread *> threads;

protected:
    // Every double's entry calls this, so tests can check both the order of the calls and the
    // thread they ran on.
    void record(const QString &call)
    {
        calls.append(call);
        threads.append(QThread::currentThread());
    }
};

// Joins the slot numbers with spaces, so {40, 41, 42} becomes "40 41 42".
QString slot_list(const QVector<int> &entries)
{
    QStringList texts;
    for (int slot : entries)
        texts.append(QString::number(slot));
    return texts.join(' ');
}

class panel_double : public recorder, public lock_in_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink)

public:
    // One element per entry call, holding the slots handed over in that call.
    QList<QVector<int>> passes;

    void update_display_from_packet(const QVector<int> &entries) override
    {
        passes.append(entries);
        record("single " + slot_list(entries));
    }
    void update_display_from_packet_batch(const QVector<int> &entries) override
    {
        passes.append(entries);
        record("batch " + slot_list(entries));
    }
    // Sums the slots over all passes, so passes of 100, 100 and 50 slots count as 250.
    int handed_out() const
    {
        int count = 0;
        for (const QVector<int> &pass : passes)
            count += pass.size();
        return count;
    }
};

class oscilloscope_double : public recorder, public oscilloscope_data_sink
{
    Q_OBJECT
    Q_INTERFACES(oscilloscope_data_sink)

public:
    // Keeps the latest waveform so a test can check the decoded sample values.
    QVector<double> last_samples;

    void display_waveform_data(const QVector<double> &samples) override
    {
        last_samples = samples;
        record(QString("waveform %1").arg(samples.size()));
    }
    void update_measurement_monitors(const QVector<double> &samples) override
    {
        record(QString("monitors %1").arg(samples.size()));
    }
    void finish_single_acquisition() override { record("finish"); }
    void check_range_overload() override { record("range"); }
};

class spectrum_double : public recorder, public spectrum_data_sink
{
    Q_OBJECT
    Q_INTERFACES(spectrum_data_sink)

public:
    void display_spectrum_data(const QVector<double> &samples) override
    {
        record(QString("spectrum %1").arg(samples.size()));
    }
    void check_range_overload() override { record("range"); }
};

class scope_double : public recorder, public scope_data_sink, public fft_data_sink
{
    Q_OBJECT
    Q_INTERFACES(scope_data_sink fft_data_sink)

public:
    void display_waveform_data(const scope_channel_buffers &channels, const scope_source_scale_row &scales) override
    {
        // Records the length of channel 3, its sample 7 and source scale 15, the last two at 17
        // significant digits so exact doubles can be compared as text.
        record(QString("scope %1 %2 %3")
                   .arg(channels.channels[3].size())
                   .arg(channels.channels[3][7], 0, 'g', 17)
                   .arg(scales[15], 0, 'g', 17));
    }
    void display_spectrum_data(const scope_channel_buffers &channels) override
    {
        record(QString("fft %1").arg(channels.channels[3][7], 0, 'g', 17));
    }
};

class pid_double : public recorder, public pid_data_sink, public instrument_pid_data_sink
{
    Q_OBJECT
    Q_INTERFACES(pid_data_sink instrument_pid_data_sink)

public:
    void run_pid_step_from_packet(int slot) override { record(QString("pc %1").arg(slot)); }
    void update_display_from_packet(int slot) override { record(QString("instrument %1").arg(slot)); }
};

class sweeper_double : public recorder, public sweeper_data_sink
{
    Q_OBJECT
    Q_INTERFACES(sweeper_data_sink)

public:
    void poll_output_levels(quint8 input_overload) override { record(QString("levels %1").arg(input_overload)); }
    void update_input_state(quint8 input_overload) override { record(QString("input %1").arg(input_overload)); }
    void check_chart_ranges() override { record("ranges"); }
    void sweep_data_arrival_step(int slot) override { record(QString("arrival %1").arg(slot)); }
};

namespace {

// Each record is one qk7210 reply holding the loop index as text, and fills one ring slot from the
// current write index.
void write_records(lock_in_data_packet_manager &store, int count)
{
    for (int i = 0; i < count; ++i)
        store.usart_buffer_analysis_qk7210(QString::number(i));
}

} // namespace

class tst_display_thread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lock_in_hand_out_per_model_data();
    void lock_in_hand_out_per_model();
    void reset_during_display_hands_out_nothing_stale();
    void entries_taken_before_a_reset_are_dropped();
    void idle_modes_hand_out_nothing_data();
    void idle_modes_hand_out_nothing();
    void deleted_or_foreign_windows_get_nothing();
    void shutdown_joins_quickly_data();
    void shutdown_joins_quickly();

    void pid_hands_out_the_newest_slot_data();
    void pid_hands_out_the_newest_slot();
    void oscilloscope_and_spectrum_segments();
    void scope_and_fft_share_converter_blocks();
    void sweeper_step_data();
    void sweeper_step();
    void steps_pace_by_waited_ticks();
};

void tst_display_thread::initTestCase()
{
    // Installed once for the whole run, so every test below waits against the scaled profile
    // unless it sets its own.
    install_scaled_timing(0.2);   // steps of 10 and 20 ms
}

// ---- The running thread --------------------------------------------------------------------

void tst_display_thread::lock_in_hand_out_per_model_data()
{
    // The mode, instrument type and link are given as ints and cast to their enums. pending is the
    // number of records written before the start, and passes is the expected slot count of each
    // window entry.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QList<int>>("passes");
    QTest::addColumn<QString>("entry");

    // Here at most 100 entries go out per pass, so the 250 pending records arrive as passes of
    // 100, 100 and 50.
    QTest::newRow("QK6151") << 1 << 7 << 0 << 250 << QList<int>{100, 100, 50} << "single";
    // Type 8 on link 1 uses the batch entry with the same limit of 100; the serial and hub rows
    // below get one slot per pass.
    QTest::newRow("PXIe TCP") << 2 << 8 << 1 << 150 << QList<int>{100, 50} << "batch";
    QTest::newRow("PXIe serial") << 2 << 9 << 0 << 3 << QList<int>{1, 1, 1} << "single";
    QTest::newRow("hub on TCP") << 2 << 11 << 1 << 2 << QList<int>{1, 1} << "single";
    QTest::newRow("QK5140") << 3 << 2 << 0 << 3 << QList<int>{1, 1, 1} << "single";
    QTest::newRow("QK5140D") << 4 << 3 << 0 << 250 << QList<int>{100, 100, 50} << "single";
    QTest::newRow("QK7210") << 5 << 4 << 0 << 2 << QList<int>{1, 1} << "single";
    QTest::newRow("QK5230") << 6 << 1 << 0 << 2 << QList<int>{1, 1} << "single";
    // The last two rows take everything pending in one pass, up to 999 slots.
    QTest::newRow("QK6160") << 7 << 12 << 1 << 250 << QList<int>{250} << "single";
    QTest::newRow("QK6120, 999 pending") << 8 << 13 << 1 << 999 << QList<int>{999} << "single";
}

void tst_display_thread::lock_in_hand_out_per_model()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, link);
    QFETCH(int, pending);
    QFETCH(QList<int>, passes);
    QFETCH(QString, entry);

    lock_in_data_packet_manager store;
    panel_double panel;
    Display_Process_Thread thread(store);
    thread.set_display_window(display_window_role::lock_in_panel, &panel);
    thread.set_connected_instrument(connect_instrument_type(type), link);
    // The records are written before the mode is set and the thread started, so the first passes
    // find all of them pending.
    write_records(store, pending);
    thread.set_dsiplay_thread_mode(control_interface_serialnum(mode));
    thread.start();

    // Waits until every pending slot has arrived, then checks that the passes split them as listed
    // and in slot order from 0, with no gaps or repeats.
    QTRY_COMPARE(panel.handed_out(), pending);
    QCOMPARE(panel.passes.size(), passes.size());
    int next = 0;
    for (int p = 0; p < passes.size(); ++p) {
        QCOMPARE(panel.passes[p].size(), passes[p]);
        QVERIFY(panel.calls[p].startsWith(entry));
        for (int slot : panel.passes[p])
            QCOMPARE(slot, next++);
        QCOMPARE(panel.threads[p], QThread::currentThread());  // window entries run on the GUI thread
    }
    // The read index ends where writing stopped, for example at 250 in the first row.
    QCOMPARE(store.ring_read_index(), pending);
}

void tst_display_thread::reset_during_display_hands_out_nothing_stale()
{
    lock_in_data_packet_manager store;
    panel_double panel;
    Display_Process_Thread thread(store);
    thread.set_display_window(display_window_role::lock_in_panel, &panel);
    thread.set_connected_instrument(instrument_qk5140, 0);
    // 500 pending records, handed out one slot per pass in this mode, keep the panel busy when the
    // reset is raised.
    write_records(store, 500);
    thread.set_dsiplay_thread_mode(function_qk5140_panel);
    thread.start();
    QTRY_VERIFY(panel.passes.size() >= 3);

    // The function changes: from now on only what is written after the reset may arrive.
    store.reset_ring_buffers();
    const int before = panel.passes.size();
    // Once the flag clears, the display thread has performed the reset, so the current write index
    // is the first fresh slot.
    QTRY_VERIFY(!store.is_ring_reset_requested());
    const int fresh_slot = store.ring_write_index();
    store.usart_buffer_analysis_qk7210("777");
    QTRY_VERIFY(panel.passes.size() > before);
    // Exactly one new pass arrives, holding only the fresh slot; none of the older unread records
    // reach the panel after the reset.
    QCOMPARE(panel.passes.mid(before), (QList<QVector<int>>{{fresh_slot}}));
    QCOMPARE(stored(store, 320, fresh_slot), 777.0);
}

void tst_display_thread::entries_taken_before_a_reset_are_dropped()
{
    direct_display d;
    panel_double panel;
    d.windows.set_window(display_window_role::lock_in_panel, &panel);
    d.instrument.set(instrument_qk6151, 0);
    write_records(d.store, 10);

    // The entries are taken; the reset comes before their hand-over reaches the window.
    const quint64 generation = d.context.begin_pass();
    const QVector<int> taken = d.context.take_ring_entries(100);
    QCOMPARE(taken.size(), 10);
    d.windows.hand_over<lock_in_data_sink>(display_window_role::lock_in_panel, generation,
                                           [taken](lock_in_data_sink &sink) { sink.update_display_from_packet(taken); });
    d.store.reset_ring_buffers();
    QCoreApplication::processEvents();
    QVERIFY(panel.passes.isEmpty());

    // The next pass performs the reset and finds nothing pending.
    d.lock_in.show_qk6151();
    QCoreApplication::processEvents();
    QVERIFY(panel.passes.isEmpty());
    // The next record goes into slot 10 and is the only entry delivered.
    d.store.usart_buffer_analysis_qk7210("5");
    d.lock_in.show_qk6151();
    QTRY_COMPARE(panel.passes, (QList<QVector<int>>{{10}}));
    // The dropped entry never counted as handed over.
    QCOMPARE(d.windows.handed_over_count(display_window_role::lock_in_panel), quint64(1));
}

void tst_display_thread::idle_modes_hand_out_nothing_data()
{
    QTest::addColumn<int>("mode");
    // Modes 0, 13 and -1 select no display function, so the running thread leaves the ring alone.
    QTest::newRow("no function") << 0;
    QTest::newRow("13") << 13;
    QTest::newRow("negative") << -1;
}

void tst_display_thread::idle_modes_hand_out_nothing()
{
    QFETCH(int, mode);
    lock_in_data_packet_manager store;
    panel_double panel;
    Display_Process_Thread thread(store);
    thread.set_display_window(display_window_role::lock_in_panel, &panel);
    thread.set_connected_instrument(instrument_qk5140, 0);
    write_records(store, 5);
    thread.set_dsiplay_thread_mode(control_interface_serialnum(mode));
    thread.start();
    QTest::qWait(3 * timing_profile::active().display.step_ticks); // three passes' time: nothing wakes it
    QVERIFY(panel.passes.isEmpty());
    // The read index staying at 0 shows that the idle loop did not consume and drop the records.
    QCOMPARE(store.ring_read_index(), 0);

    // A mode change on the running thread takes effect without a restart, and all five records
    // still arrive.
    thread.set_dsiplay_thread_mode(function_qk5140_panel);
    QTRY_COMPARE(panel.handed_out(), 5);
}

void tst_display_thread::deleted_or_foreign_windows_get_nothing()
{
    lock_in_data_packet_manager store;
    Display_Process_Thread thread(store);
    thread.set_connected_instrument(instrument_qk6151, 1);
    auto *gone = new panel_double;
    thread.set_display_window(display_window_role::lock_in_panel, gone);
    // The window is deleted after it was registered; the thread must still consume the ring
    // without calling into it.
    delete gone;
    thread.set_dsiplay_thread_mode(function_qk6151_panel);
    thread.start();
    write_records(store, 20);
    QTRY_COMPARE(store.ring_read_index(), 20);

    // A window without the panel interface gets nothing either.
    sweeper_double foreign;
    thread.set_display_window(display_window_role::lock_in_panel, &foreign);
    write_records(store, 20);
    QTRY_COMPARE(store.ring_read_index(), 40);
    // processEvents delivers any queued hand-over before the check that none reached the window.
    QCoreApplication::processEvents();
    QVERIFY(foreign.calls.isEmpty());
    QCOMPARE(thread.handed_over_entries(display_window_role::lock_in_panel), quint64(0));

    panel_double panel;
    thread.set_display_window(display_window_role::lock_in_panel, &panel);
    QCOMPARE(thread.display_window(display_window_role::lock_in_panel), &panel);
    write_records(store, 3);
    // With a real panel, the three new records 40 to 42 arrive in a single pass, which counts as
    // one hand-over.
    QTRY_COMPARE(panel.passes, (QList<QVector<int>>{{40, 41, 42}}));
    QCOMPARE(thread.handed_over_entries(display_window_role::lock_in_panel), quint64(1));
}

void tst_display_thread::shutdown_joins_quickly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::newRow("idle") << 0 << 0;
    QTest::newRow("QK5140 panel") << 3 << 2;
    QTest::newRow("PID") << 11 << 8;
    QTest::newRow("scope") << 9 << 12;
    QTest::newRow("sweeper") << 12 << 2;
}

void tst_display_thread::shutdown_joins_quickly()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    // Every step waits ten minutes: the thread ends only because the stop cuts the wait short.
    const timing_profile before = timing_profile::active();
    timing_profile profile = before;
    profile.display = {600000, 600000, 600000};
    timing_profile::set_active(profile);
    lock_in_data_packet_manager store;
    {
        // Stopped before it starts: the loop never runs.
        Display_Process_Thread thread(store);
        thread.stop();
        thread.start();
        // wait(60000) fails the test if the thread is still running after a minute, far less than
        // one step's wait.
        QVERIFY(thread.wait(60000));
    }
    Display_Process_Thread thread(store);
    thread.set_connected_instrument(connect_instrument_type(type), 0);
    thread.set_dsiplay_thread_mode(control_interface_serialnum(mode));
    thread.start();
    QTRY_VERIFY(thread.isRunning());
    // The short wait lets the loop reach its first long step before the stop arrives.
    QTest::qWait(10);
    thread.stop();
    QVERIFY(thread.wait(60000));
    // Restores the profile captured at the start so that later tests get the scaled steps again.
    timing_profile::set_active(before);
}

// ---- Single steps --------------------------------------------------------------------------

void tst_display_thread::pid_hands_out_the_newest_slot_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    // Types 1, 2, 3, 5, 6 and 7 go to the PC PID window, types 8, 9, 10 and 12 to the instrument
    // PID window, and types 0, 4, 11 and 13 to neither.
    for (int type : {1, 2, 3, 5, 6, 7})
        QTest::addRow("type %d", type) << type << "pc 999";
    for (int type : {8, 9, 10, 12})
        QTest::addRow("type %d", type) << type << "instrument 999";
    for (int type : {0, 4, 11, 13})
        QTest::addRow("type %d", type) << type << QString();
}

void tst_display_thread::pid_hands_out_the_newest_slot()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    direct_display d;
    pid_double pc;
    pid_double instrument;
    d.windows.set_window(display_window_role::pid_control, &pc);
    d.windows.set_window(display_window_role::instrument_pid, &instrument);
    d.instrument.set(connect_instrument_type(type), 1);
    // 1000 records fill slots 0 to 999 and wrap the write index to 0, so the newest slot is 999.
    write_records(d.store, 1000);
    QCOMPARE(d.store.ring_write_index(), 0);
    // Read index 997 leaves slots 997, 998 and 999 unread. The step hands out only 999 and moves
    // the read index to the write index, 0.
    d.store.set_ring_read_index(997);

    d.functions.show_pid();
    QCoreApplication::processEvents();
    const QStringList calls = pc.calls + instrument.calls;
    if (expected.isEmpty()) {
        QVERIFY(calls.isEmpty());
        // Types with no PID window leave the read index at 997.
        QCOMPARE(d.store.ring_read_index(), 997);
    } else {
        QCOMPARE(calls, QStringList{expected});
        QCOMPARE(d.store.ring_read_index(), 0);
        QCOMPARE((type >= 8 ? instrument : pc).threads.first(), QThread::currentThread());
    }

    // Nothing new: nothing handed out.
    d.functions.show_pid();
    QCoreApplication::processEvents();
    QCOMPARE(pc.calls + instrument.calls, calls);
}

void tst_display_thread::oscilloscope_and_spectrum_segments()
{
    direct_display d;
    oscilloscope_double oscilloscope;
    spectrum_double spectrum;
    d.windows.set_window(display_window_role::oscilloscope, &oscilloscope);
    d.windows.set_window(display_window_role::frequency_analyser, &spectrum);
    d.instrument.set(instrument_qk6151, 1);

    // Segments 3 and 4 are the last; the read index goes back to 0 after segment 4.
    function_buffer &scope = d.store.scope_buffer();
    // Each segment holds function_segment_samples samples, so starting at segment 3 puts the two
    // blocks written below into segments 3 and 4.
    scope.write_index = scope.read_index = 3 * store_layout::function_segment_samples;
    // One block of 300 samples and one of 20, each becoming one segment.
    d.store.oscilloscope_data_packet_analysis(sample_block(7, QVector<quint32>(300, 0x1000), 1, 1, 1), 300, 7);
    d.store.oscilloscope_data_packet_analysis(sample_block(7, QVector<quint32>(20, 0x0800), 1, 1, 2), 20, 7);
    // Of the four passes, two each hand out one segment with its waveform, monitors and finish
    // entries, and the other two only check the range.
    for (int pass = 0; pass < 4; ++pass)
        d.functions.show_waveform();
    QCoreApplication::processEvents();
    QCOMPARE(oscilloscope.calls, (QStringList{"waveform 300", "monitors 300", "finish", "waveform 20", "monitors 20",
                                              "finish", "range", "range"}));
    QCOMPARE(oscilloscope.last_samples, QVector<double>(20, 0.21875));
    // After segment 4 the read index wraps back to 0.
    QCOMPARE(scope.read_index.load(), 0);

    // One 64-sample spectrum block; three passes yield one spectrum entry and one range check.
    d.store.fft_data_packet_analysis(sample_block(5, QVector<quint32>(64, 1), 1, 1, 3), 64, 5);
    for (int pass = 0; pass < 3; ++pass)
        d.functions.show_spectrum();
    QCoreApplication::processEvents();
    QCOMPARE(spectrum.calls, (QStringList{"spectrum 64", "range"}));
    QCOMPARE(spectrum.threads.first(), QThread::currentThread());
}

void tst_display_thread::scope_and_fft_share_converter_blocks()
{
    direct_display d;
    scope_double window;
    d.windows.set_window(display_window_role::scope, &window);
    d.windows.set_window(display_window_role::fft, &window);
    d.instrument.set(instrument_qk6160, 1);

    // Each block is handed over with the samples per array it was recorded with.
    adc_packet_builder builder;
    // Three packets carry channel 3, sample 7 set to k * 256 and trailer 15 set to k; the record
    // length changes to 8192 only before the third.
    for (int k = 1; k <= 3; ++k) {
        if (k == 3)
            d.store.set_converter_record_length(8192);
        builder.set_sample(3, 7, qint16(k * 256));
        builder.set_trailer(15, k);
        d.store.adc_data_packet_qk6160_analysis(builder.packet());
    }
    // The fourth packet repeats the third's contents under a length of 1 << 20, which the expected
    // calls show is handed out as 65536 samples.
    d.store.set_converter_record_length(1 << 20);
    d.store.adc_data_packet_qk6160_analysis(builder.packet());
    // Both steps draw from one shared block sequence: the waveform gets block 1, the spectrum
    // block 2, the next two waveforms blocks 3 and 4, and the final spectrum finds none left. The
    // values 0.00390625, 0.0078125 and 0.01171875 follow k = 1, 2, 3.
    d.functions.show_waveform();
    d.functions.show_spectrum();
    d.functions.show_waveform();
    d.functions.show_waveform();
    d.functions.show_spectrum();
    QCoreApplication::processEvents();
    QCOMPARE(window.calls, (QStringList{"scope 65536 0.00390625 1", "fft 0.0078125", "scope 8192 0.01171875 3",
                                        "scope 65536 0.01171875 3"}));
    // All four blocks are consumed, so the read block index is 4.
    QCOMPARE(d.store.adc_blocks().adc_read_block_index.load(), 4);
}

void tst_display_thread::sweeper_step_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<double>>("flags");  // the reply's overload fields
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("QK5230") << 1 << QVector<double>{1} << QStringList{"input 1", "ranges", "arrival 0"};
    QTest::newRow("QK5140, no overload") << 2 << QVector<double>{0} << QStringList{"input 0", "ranges", "arrival 0"};
    QTest::newRow("QK5140D channel B") << 3 << QVector<double>{0, 1} << QStringList{"input 1", "ranges", "arrival 0"};
    QTest::newRow("QK6151") << 7 << QVector<double>{1} << QStringList{"input 1", "ranges", "arrival 0"};
    QTest::newRow("PXIe") << 8 << QVector<double>{} << QStringList{"input 1", "ranges", "arrival 0"};
    // For this type a levels entry comes before the input state, and its value follows the two
    // flag fields.
    QTest::newRow("QK6160") << 12 << QVector<double>{2, 1}
                            << QStringList{"levels 3", "input 1", "ranges", "arrival 0"};
    QTest::newRow("QK6160, no overload") << 12 << QVector<double>{0x100, 0}
                                         << QStringList{"levels 0", "input 0", "ranges", "arrival 0"};
    // Types with an empty reply layout get the plain reply "1" below.
    QTest::newRow("chopper") << 4 << QVector<double>{} << QStringList{"input 0", "ranges", "arrival 0"};
}

void tst_display_thread::sweeper_step()
{
    QFETCH(int, type);
    QFETCH(QVector<double>, flags);
    QFETCH(QStringList, expected);
    direct_display d;
    sweeper_double sweeper;
    d.windows.set_window(display_window_role::sweeper, &sweeper);
    d.instrument.set(connect_instrument_type(type), 0);

    // The PXIe's flag comes from the hub's overload entries of channel 1.
    d.store.chunk_packet_analysis_pxie(hub_named_stream("OVLD", 1, "1"));
    const QVector<function_field_layout> layout = function_reply_layout(function_reply_kind::sweeper, type);
    // The flag values fill the tail of the layout and every field before them is 0.5; a layout of
    // n fields gets n - flags.size() padding values.
    QVector<double> values(layout.size() - flags.size(), 0.5);
    values += flags;
    const QString reply = layout.isEmpty() ? QString("1") : function_reply_text(values);
    d.store.sweeper_buffer_analysis(reply, connect_instrument_type(type));
    // Two identical replies fill slots 0 and 1.
    d.store.sweeper_buffer_analysis(reply, connect_instrument_type(type));
    QCOMPARE(d.store.ring_write_index(), 2);

    d.functions.show_sweeper();
    QCoreApplication::processEvents();
    QCOMPARE(sweeper.calls, expected);
    QCOMPARE(d.store.ring_read_index(), 2);  // the oldest new reading goes out, the rest is skipped
    // Only the reading counts as data handed over, not the pass's input state and ranges.
    QCOMPARE(d.windows.handed_over_count(display_window_role::sweeper), quint64(1));

    d.functions.show_sweeper();
    QCoreApplication::processEvents();
    // A second pass with no new reading repeats every call except the arrival entry.
    QCOMPARE(sweeper.calls.mid(expected.size()), expected.mid(0, expected.size() - 1));
}

void tst_display_thread::steps_pace_by_waited_ticks()
{
    direct_display d;
    d.instrument.set(instrument_qk6160, 1);
    const display_timing display = timing_profile::active().display;
    struct
    {
        const char *name;
        std::function<void()> step;
        int ticks;
    } steps[] = {
        {"panel", [&d] { d.lock_in.show_qk6160(); }, display.step_ticks},
        {"PID", [&d] { d.functions.show_pid(); }, display.slow_step_ticks},
        {"scope", [&d] { d.functions.show_waveform(); }, display.slow_step_ticks},
        {"fft", [&d] { d.functions.show_spectrum(); }, display.step_ticks},
    };
    for (const auto &s : steps) {
        s.step();  // starts from the mark of an earlier step
        const qint64 mark = d.waits.tick_count();
        s.step();
        // Each step must have waited at least its own tick count since the earlier step's mark:
        // step_ticks for the panel and FFT, slow_step_ticks for PID and the scope.
        QVERIFY2(d.waits.tick_count() - mark >= s.ticks, s.name);
    }

    // Waited time counts towards the next paced step: after a long wait it does not wait.
    d.waits.sleep_ms(display.slow_step_ticks + 20);
    const qint64 mark = d.waits.tick_count();
    d.functions.show_pid();
    // After a sleep longer than slow_step_ticks, the PID step returns without adding ticks.
    QCOMPARE(d.waits.tick_count(), mark);
}

QTEST_MAIN(tst_display_thread)
#include "tst_display_thread.moc"
