/*
 * Tests the processor's function steps against simulated instruments served over serial or TCP
 * links: set-up writes, sample-block polls, PID and sweeper readings, and one run through a
 * Communication_Process_Thread. In each row, connect_to links the processor to a fresh simulated
 * instrument and clears what that instrument has received. The row then runs steps and compares
 * the instrument's received lines with what an emissions listener recorded from the processor's
 * signals. The sweeper_dwell_state member is handed to the processor and changed by the tests, so
 * init resets it before each row. Decoding is checked by feeding the recorded payloads to a
 * lock_in_data_packet_manager, as the main window's connections do.
 */
#include "auxiliary_transfer_processer.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "function_frames.h"
#include "function_setup_source.h"
#include "instruments_link_tranfser_processer.h"
#include "link_test_support.h"
#include "lock_in_data_packet_manager.h"
#include "sim_function_service.h"
#include "sweeper_dwell_state.h"
#include "worker_sleeper.h"

#include <QPushButton>

#include <functional>

using step_call = std::function<void(auxiliary_transfer_processer &)>;
using setup_call = std::function<void(auxiliary_transfer_processer &, const QStringList &)>;
// What the store has taken of a function's data: blocks, converter packets or ring slots.
using store_count = std::function<int(lock_in_data_packet_manager &)>;
// QTest::addColumn and QFETCH need each column type registered as a metatype, so the callable
// aliases, sim_link and the fault enum are declared here.
Q_DECLARE_METATYPE(step_call)
Q_DECLARE_METATYPE(setup_call)
Q_DECLARE_METATYPE(store_count)
Q_DECLARE_METATYPE(sim_link)
Q_DECLARE_METATYPE(sim_function_service::fault)

// What follows a sweep reading.
enum class after_reading { nothing, step_queued, step_sent, sweep_restarted };
// Registered so after_reading can be a column of a_reading_waits_for_the_next_step_data.
Q_DECLARE_METATYPE(after_reading)

namespace {

using processor = auxiliary_transfer_processer;
using thread_modes = Communication_Process_Thread;

// Wraps a parameterless poll member of the processor into a step_call, so a data row can name the
// poll it runs.
step_call step(void (processor::*poll)())
{
    return [poll](processor &functions) { (functions.*poll)(); };
}

// Wraps a set-up member that takes the configuration lines into a setup_call; the lines come from
// function_configuration_lines when the row runs.
setup_call setup(void (processor::*step)(const QStringList &))
{
    return [step](processor &functions, const QStringList &lines) { (functions.*step)(lines); };
}

// A function window stand-in: its lines name the channel they stand for.
class channel_setup_source : public function_setup_source
{
public:
    // Every call counts in asked, and functions_run_through_the_thread compares that count with
    // the set-up lines not starting with SCOP:; asked is mutable because this override is const.
    QString configuration_command(int channel) const override
    {
        ++asked;
        // For no_channel the line is "CFG 1"; channel 0 gives "CFG:CH0 1", which is how the PID
        // rows get one line per channel.
        return channel == no_channel ? QStringLiteral("CFG 1") : QStringLiteral("CFG:CH%1 1").arg(channel);
    }

    mutable int asked = 0;
};

// A simulated instrument with its function data.
struct function_instrument
{
    // served must be built first, because functions is constructed from served.instrument and
    // members initialise in declaration order; served therefore stays declared above functions.
    function_instrument(const QString &model, sim_link link)
        : served(model, link)
        , functions(served.instrument)
    {
    }

    simulated_instrument &instrument() { return served.instrument; }
    quint16 tcp_port() const { return served.tcp_port(); }
    // Returned by reference so that clear() after connecting empties the list the instrument
    // keeps, and later comparisons see only a step's own lines.
    QStringList &lines() { return served.lines; }

    served_instrument served;
    sim_function_service functions;
};

// Everything a processor (or the thread) hands on, in order.
struct emissions
{
    // Connects all five data signals of any source with these signal names, the processor or the
    // thread. Each emission becomes one entry across the three parallel lists.
    template <typename Source>
    void listen(Source *source)
    {
        const auto block = [this](const QByteArray &bytes, int count, uchar type) {
            add(bytes, count, type);
        };
        // Oscilloscope and spectrum blocks keep the sample count and instrument type they were
        // sent with.
        QObject::connect(source, &Source::Send_Oscilloscope_Data_Buffer_Signal, &context, block);
        QObject::connect(source, &Source::Send_Fft_Data_Buffer_Signal, &context, block);
        // The ADC scope signal carries only bytes, so it is recorded with count 0 and
        // instrument_qk6160 as its type.
        QObject::connect(source, &Source::adc_scope_data_buffer_signal_send, &context,
                         [this](const QByteArray &bytes) { add(bytes, 0, instrument_qk6160); });
        // PID and sweeper readings arrive as text and a type; they are stored as UTF-8 bytes with
        // count 0, and tests turn them back with QString::fromUtf8.
        const auto reply = [this](const QString &text, connect_instrument_type type) { add(text.toUtf8(), 0, type); };
        QObject::connect(source, &Source::Send_Pid_Data_Buffer_Signal, &context, reply);
        QObject::connect(source, &Source::Send_Sweeper_Data_Buffer_Signal, &context, reply);
    }

    // The three lists grow together, so index i in each describes the same emission.
    void add(const QByteArray &bytes, int count, int type)
    {
        payloads.append(bytes);
        sample_counts.append(count);
        types.append(type);
    }

    // Receiver of every connection: when an emissions goes out of scope, its context is destroyed
    // and Qt drops the connections, so a later poll cannot reach a dead listener.
    QObject context;
    QList<QByteArray> payloads;
    QList<int> sample_counts;
    QList<int> types;
};

// What the main window does: the function data of the thread to the store's decoders.
void connect_function_store(Communication_Process_Thread &thread, lock_in_data_packet_manager &store)
{
    using t = Communication_Process_Thread;
    using s = lock_in_data_packet_manager;
    // Each data signal goes to the decoder for its kind; the ADC scope bytes go to the QK6160 ADC
    // decoder.
    QObject::connect(&thread, &t::Send_Oscilloscope_Data_Buffer_Signal, &store, &s::oscilloscope_data_packet_analysis);
    QObject::connect(&thread, &t::Send_Fft_Data_Buffer_Signal, &store, &s::fft_data_packet_analysis);
    QObject::connect(&thread, &t::adc_scope_data_buffer_signal_send, &store, &s::adc_data_packet_qk6160_analysis);
    QObject::connect(&thread, &t::Send_Pid_Data_Buffer_Signal, &store, &s::pid_buffer_analysis);
    QObject::connect(&thread, &t::Send_Sweeper_Data_Buffer_Signal, &store, &s::sweeper_buffer_analysis);
}

// Formats expected values the way function replies are formatted, so a reading can be checked with
// startsWith on strings.
QString joined(const QVector<double> &values)
{
    return function_reply_text(values);
}

// Expected simulated values of one channel, in the order given: snapshot(0, {1, 2}) holds
// snapshot_value(0, 1) and then snapshot_value(0, 2).
QVector<double> snapshot(int channel, std::initializer_list<int> parameters)
{
    QVector<double> values;
    for (int parameter : parameters)
        values.append(sim_function_service::snapshot_value(channel, parameter));
    return values;
}

} // namespace

// The function set-up and poll steps, run on this thread against simulated instruments that
// answer during the steps' waits; and once through the running communication thread.
class tst_function_steps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Each test slot has a _data slot that fills its rows; QTest runs the test once per row, with
    // init before and cleanup after.
    void set_up_steps_write_their_lines_data();
    void set_up_steps_write_their_lines();
    void sample_blocks_are_handed_on_whole_data();
    void sample_blocks_are_handed_on_whole();
    void a_block_ends_with_its_tag_data();
    void a_block_ends_with_its_tag();
    void sample_counts_outside_a_block_are_refused_data();
    void sample_counts_outside_a_block_are_refused();
    void ten_timeouts_report_link_loss_once_data();
    void ten_timeouts_report_link_loss_once();
    void sweep_readings_per_model_data();
    void sweep_readings_per_model();
    void the_sweeper_never_reports_link_loss_data();
    void the_sweeper_never_reports_link_loss();
    void the_dwell_paces_sweep_readings_data();
    void the_dwell_paces_sweep_readings();
    void a_reading_waits_for_the_next_step_data();
    void a_reading_waits_for_the_next_step();
    void functions_run_through_the_thread_data();
    void functions_run_through_the_thread();

private:
    // serve only starts a simulated instrument, while connect_to also links this thread to it and
    // makes the processor.
    function_instrument &serve(const QString &model, sim_link link);
    function_instrument &connect_to(const QString &model, sim_link link);

    // Made by open_connect_dialog in init; the Send_Device_Disconnect spies and panel_button read
    // it.
    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<worker_sleeper> sleeper;
    // Opened on the first connect_to of a row and closed by close_links in cleanup; a null links
    // means the processor still has to be made.
    std::unique_ptr<instruments_link_tranfser_processer> links;
    // One dwell state for every row: the processor is made with it, and tests set running and
    // dwell on it directly, so init puts it back to a stopped sweep.
    sweeper_dwell_state sweep;
    std::unique_ptr<processor> functions;
    // Each instrument served in the current row, kept alive until cleanup clears them after the
    // links have closed.
    std::vector<std::unique_ptr<function_instrument>> instruments;
};

void tst_function_steps::init()
{
    // Sets the test link timing before anything connects; cleanup ends with restore_link_seams.
    install_test_link_timing();
    dialog = open_connect_dialog();
    // A stopped sweep with the idle dwell, so a row that never touches the sweeper starts from the
    // same state whatever the previous row set.
    sweep.set_sweep_running(false);
    sweep.set_step_dwell_milliseconds(sweeper_dwell_state::idle_dwell_ms);
}

void tst_function_steps::cleanup()
{
    // The processor goes first, before close_links takes down the sleeper it was made with; the
    // instruments go next, then the dialog.
    functions.reset();
    close_links(*dialog, sleeper, links);
    instruments.clear();
    close_connect_dialog(dialog);
    restore_link_seams();
}

function_instrument &tst_function_steps::serve(const QString &model, sim_link link)
{
    return serve_instrument(instruments, model, link);
}

// Connects this thread's link (as the connect step does) to a new instrument and makes the
// processor.
function_instrument &tst_function_steps::connect_to(const QString &model, sim_link link)
{
    function_instrument &instrument = serve(model, link);
    // Only the first connect of a row opens the links and makes the processor, so later connects
    // in the same row reuse the same sleeper and sweep.
    if (!links) {
        open_links(*dialog, sleeper, links);
        functions = std::make_unique<processor>(*sleeper, sweep);
    }
    // Runs the connect exchange on this thread; the lines it produced are cleared next, so that
    // only the step's own writes are compared.
    connect_on_this_thread(*dialog, *links, instrument.served);
    instrument.lines().clear();
    return instrument;
}

// ---- Set-up ----------------------------------------------------------------------------------

void tst_function_steps::set_up_steps_write_their_lines_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("entry_mode");
    QTest::addColumn<setup_call>("step");
    QTest::addColumn<QStringList>("written");

    // setup_sweeper takes no lines, so it is wrapped by hand and ignores the ones it is given.
    const auto sweeper = [](processor &p, const QStringList &) { p.setup_sweeper(); };
    // Each row expects the window's lines first. QK6160 rows add a SCOP:ENAB line, 1 for its scope
    // and 0 for PID and sweeper, while the QK6151 sweeper writes nothing.
    QTest::newRow("oscilloscope") << "QK6151" << int(thread_modes::mode_oscilloscope_setup)
                                  << setup(&processor::setup_oscilloscope) << QStringList{"CFG 1"};
    QTest::newRow("spectrum") << "QK5371" << int(thread_modes::mode_spectrum_setup) << setup(&processor::setup_spectrum)
                              << QStringList{"CFG 1"};
    QTest::newRow("QK6160 scope") << "QK6160" << int(thread_modes::mode_scope_setup) << setup(&processor::setup_scope)
                                  << QStringList{"CFG 1", "SCOP:ENAB 1"};
    QTest::newRow("PID") << "PXIe" << int(thread_modes::mode_pid_setup) << setup(&processor::setup_pid)
                         << QStringList{"CFG:CH0 1", "CFG:CH1 1"};
    QTest::newRow("PID QK6160") << "QK6160" << int(thread_modes::mode_pid_setup) << setup(&processor::setup_pid)
                                << QStringList{"CFG:CH0 1", "CFG:CH1 1", "SCOP:ENAB 0"};
    QTest::newRow("sweeper QK6160") << "QK6160" << int(thread_modes::mode_sweeper_setup) << setup_call(sweeper)
                                    << QStringList{"SCOP:ENAB 0"};
    QTest::newRow("sweeper QK6151") << "QK6151" << int(thread_modes::mode_sweeper_setup) << setup_call(sweeper)
                                    << QStringList{};
}

// Each line leaves with "\r", in order, the pause after each.
void tst_function_steps::set_up_steps_write_their_lines()
{
    QFETCH(QString, model);
    QFETCH(int, entry_mode);
    QFETCH(setup_call, step);
    QFETCH(QStringList, written);
    function_instrument &instrument = connect_to(model, sim_link::serial);
    const channel_setup_source window;
    // Built from the entry mode and the channel_setup_source, the way the thread builds the lines
    // for a set-up step.
    const QStringList lines = function_configuration_lines(entry_mode, &window);

    const qint64 before = functions->tick_count();
    step(*functions, lines);
    // Each written line is followed by the set-up pause, so two lines take at least two pauses;
    // the empty sweeper row needs no time.
    QVERIFY(functions->tick_count() - before >= written.size() * timing_profile::active().link.function_setup_pause_ms);
    // QTRY because the instrument takes lines in as events run; the exact lines and their order
    // must match.
    QTRY_COMPARE(instrument.lines(), written);
    // Only the QK6160 scope row enables the scope; the simulated instrument must have stored the
    // value, not just received the line.
    if (written.contains("SCOP:ENAB 1"))
        QCOMPARE(instrument.instrument().stored_value("SCOP:ENAB"), QString("1"));
}

// ---- Sample blocks ---------------------------------------------------------------------------

void tst_function_steps::sample_blocks_are_handed_on_whole_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<step_call>("poll");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("block_size");

    // block_size is bytes per sample times samples plus 17, with two bytes a sample for QK6151 and
    // QK6150 and four for PXIe and QK5391: 2 × 4096 + 17 = 8209, 4 × 4096 + 17 = 16401.
    const step_call oscilloscope = step(&processor::poll_oscilloscope);
    const step_call spectrum = step(&processor::poll_spectrum);
    QTest::newRow("QK6151 serial oscilloscope") << "QK6151" << sim_link::serial << oscilloscope << 4096 << 8209;
    QTest::newRow("QK6150 TCP spectrum") << "QK6150" << sim_link::tcp << spectrum << 4096 << 8209;
    QTest::newRow("PXIe serial spectrum") << "PXIe" << sim_link::serial << spectrum << 4096 << 16401;
    QTest::newRow("QK5391 TCP oscilloscope") << "QK5391" << sim_link::tcp << oscilloscope << 4096 << 16401;
    // The largest blocks fill the frame buffer exactly.
    QTest::newRow("QK6140 65536 samples") << "QK6140" << sim_link::tcp << oscilloscope << 65536 << 131089;
    // 2 × 65536 + 17 and 4 × 32768 + 17 both come to 131089.
    QTest::newRow("QK5371 32768 samples") << "QK5371" << sim_link::serial << spectrum << 32768 << 131089;
}

// "SPLL?" then "RADC?"; the block goes on whole, with its sample count and the model, and the
// store takes it. The step then paces: it ends a whole step length after the last one.
void tst_function_steps::sample_blocks_are_handed_on_whole()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(step_call, poll);
    QFETCH(int, samples);
    QFETCH(int, block_size);
    // A 60 ms step length, so the step's pacing shows in tick_count.
    use_timing([](link_timing &timing) { timing.function_step_ms = 60; });
    function_instrument &instrument = connect_to(model, link);
    instrument.functions.set_sample_count(samples);
    emissions answers;
    answers.listen(functions.get());

    poll(*functions);
    // Even the first poll returns only after a whole step length has passed.
    QVERIFY(functions->tick_count() >= 60);
    QCOMPARE(answers.payloads.size(), 1);
    const int type = sim_function_service::instrument_type_of(model);
    const QByteArray block = answers.payloads.at(0);
    QCOMPARE(block.size(), block_size);
    // Compared byte for byte with the simulator's block carrying tag 1, the first block it serves.
    QCOMPARE(block, sim_function_service::sample_block_for(type, samples, 1));
    QCOMPARE(answers.sample_counts.at(0), samples);
    QCOMPARE(answers.types.at(0), type);
    QTRY_COMPARE(instrument.lines(), QStringList({"SPLL?", "RADC?"}));

    lock_in_data_packet_manager store;
    // The store gets the recorded count and type. Every row goes through the oscilloscope decoder
    // here, spectrum polls included, and scope_buffer's sample_count must then equal the row's
    // samples.
    store.oscilloscope_data_packet_analysis(block, answers.sample_counts.at(0), uchar(answers.types.at(0)));
    QCOMPARE(store.scope_buffer().sample_count.load(), samples);
}

void tst_function_steps::a_block_ends_with_its_tag_data()
{
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<sim_function_service::fault>("fault");
    QTest::addColumn<QByteArray>("after_block");   // sent behind every block
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<int>("segments_taken");

    using f = sim_function_service::fault;
    // tags holds the last byte of each of the three blocks handed on; segments_taken is how many
    // of them the store keeps, each adding 65536 to its write index as checked below.
    QTest::newRow("serial, new tags") << sim_link::serial << f::none << QByteArray() << QList<int>{1, 2, 3} << 3;
    QTest::newRow("TCP, new tags") << sim_link::tcp << f::none << QByteArray() << QList<int>{1, 2, 3} << 3;
    // Handed on all the same; the store takes a tag once.
    QTest::newRow("repeated tag") << sim_link::tcp << f::repeated_tag << QByteArray() << QList<int>{1, 1, 1} << 1;
    // The next pass drops them before its query, over either link.
    QTest::newRow("serial, bytes after the block") << sim_link::serial << f::none << QByteArray("ZZZZ")
                                                   << QList<int>{1, 2, 3} << 3;
    QTest::newRow("TCP, bytes after the block") << sim_link::tcp << f::none << QByteArray("ZZZZ")
                                                << QList<int>{1, 2, 3} << 3;
}

// The block handed on is the block the count asked for, so its last byte is its tag.
void tst_function_steps::a_block_ends_with_its_tag()
{
    QFETCH(sim_link, link);
    QFETCH(sim_function_service::fault, fault);
    QFETCH(QByteArray, after_block);
    function_instrument &instrument = connect_to("QK6151", link);
    instrument.functions.set_sample_count(16);
    instrument.functions.set_fault(fault);
    if (!after_block.isEmpty()) {
        // Replaces the RADC answer so that each query gets the next tag (1, 2, 3) followed by
        // after_block; only the block's own bytes may be handed on.
        instrument.instrument().set_query_handler("RADC", [after_block, tag = 0](const sim_command_item &, sim_link) mutable {
            return sim_function_service::sample_block_for(instrument_qk6151, 16, quint8(++tag)) + after_block;
        });
    }
    emissions answers;
    answers.listen(functions.get());
    lock_in_data_packet_manager store;

    // Three passes, three blocks; the after_block bytes of one pass are still waiting when the
    // next pass begins.
    for (int pass = 0; pass < 3; ++pass)
        functions->poll_spectrum();
    QList<int> tags;
    for (const QByteArray &block : answers.payloads) {
        // 2 × 16 + 17 = 49 bytes for 16 two-byte samples.
        QCOMPARE(block.size(), 2 * 16 + 17);
        // Cast to quint8 so a tag above 127 is not read as negative from a signed char.
        tags.append(quint8(block.back()));
        store.fft_data_packet_analysis(block, 16, instrument_qk6151);
    }
    QTEST(tags, "tags");
    QFETCH(int, segments_taken);
    // A repeated tag advances the spectrum write index only once: 1 × 65536 rather than 3 × 65536.
    QCOMPARE(store.spectrum_buffer().write_index.load(), segments_taken * 65536);
}

void tst_function_steps::sample_counts_outside_a_block_are_refused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("count_reply");
    QTest::addColumn<int>("samples");   // handed on; 0: a time-out

    // QK6151 takes 1 to 65536 samples and PXIe takes 1 to 32768. The remaining rows fall below 1,
    // exceed those limits or 32-bit range, or are not a whole number. At four bytes a PXIe sample,
    // 1073741828 samples come to 2^32 + 16 bytes.
    QTest::newRow("QK6151 1") << "QK6151" << QByteArray("1") << 1;
    QTest::newRow("QK6151 65536") << "QK6151" << QByteArray("65536") << 65536;
    QTest::newRow("QK6151 65537") << "QK6151" << QByteArray("65537") << 0;
    QTest::newRow("QK6151 0") << "QK6151" << QByteArray("0") << 0;
    QTest::newRow("QK6151 -1") << "QK6151" << QByteArray("-1") << 0;
    QTest::newRow("QK6151 2^32 - 1") << "QK6151" << QByteArray("4294967295") << 0;
    QTest::newRow("QK6151 2^32") << "QK6151" << QByteArray("4294967296") << 0;
    QTest::newRow("QK6151 not a number") << "QK6151" << QByteArray("4096x") << 0;
    QTest::newRow("PXIe 32768") << "PXIe" << QByteArray("32768") << 32768;
    QTest::newRow("PXIe 32769") << "PXIe" << QByteArray("32769") << 0;
    QTest::newRow("PXIe 1073741828") << "PXIe" << QByteArray("1073741828") << 0;
}

// A count outside 1 to the model's most is a time-out: no block is asked for.
void tst_function_steps::sample_counts_outside_a_block_are_refused()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, count_reply);
    QFETCH(int, samples);
    function_instrument &instrument = connect_to(model, sim_link::serial);
    // set_sample_count gets the true size, which is 0 for refused rows; the count reply is then
    // replaced by the row's text.
    instrument.functions.set_sample_count(samples);
    instrument.functions.set_count_reply(count_reply);
    emissions answers;
    answers.listen(functions.get());

    functions->poll_oscilloscope();
    // A refused count ends the pass after SPLL?, so RADC? never reaches the instrument.
    if (samples == 0) {
        QVERIFY(answers.payloads.isEmpty());
        QTRY_COMPARE(instrument.lines(), QStringList{"SPLL?"});
    } else {
        QCOMPARE(answers.sample_counts, QList<int>{samples});
        // sample_word_bytes gives the bytes per sample for the type; for example, 65536 QK6151
        // samples make 2 × 65536 + 17 bytes.
        const int word = auxiliary_transfer_processer::sample_word_bytes(sim_function_service::instrument_type_of(model));
        QCOMPARE(answers.payloads.at(0).size(), word * samples + 17);
    }
}

// ---- Link loss -------------------------------------------------------------------------------

void tst_function_steps::ten_timeouts_report_link_loss_once_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<step_call>("poll");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("lines_per_timeout");

    // lines_per_timeout is how many lines one failed pass sends: 1 when the count fails and no
    // block is asked for, 2 when RADC? goes out too or when the scope makes its two attempts.
    const step_call oscilloscope = step(&processor::poll_oscilloscope);
    QTest::newRow("oscilloscope serial, silent") << "QK6151" << sim_link::serial << oscilloscope << "silent" << 1;
    QTest::newRow("oscilloscope TCP, short blocks") << "QK5371" << sim_link::tcp << oscilloscope << "short" << 2;
    QTest::newRow("spectrum TCP, oversized count")
        << "QK6150" << sim_link::tcp << step(&processor::poll_spectrum) << "oversized" << 1;
    // Two scope queries a pass in this test.
    QTest::newRow("scope serial, silent") << "QK6160" << sim_link::serial << step(&processor::poll_scope) << "silent"
                                          << 2;
    QTest::newRow("scope TCP, short blocks") << "QK6160" << sim_link::tcp << step(&processor::poll_scope) << "short"
                                             << 2;
    QTest::newRow("PID serial, 22 fields") << "PXIe" << sim_link::serial << step(&processor::poll_pid) << "short" << 1;
    QTest::newRow("PID TCP, silent") << "QK5391" << sim_link::tcp << step(&processor::poll_pid) << "silent" << 1;
}

// Nine time-outs, a good pass, then ten: the tenth in a row, and only it, reports the loss
// once, through the panel of the link in use; the count then starts again.
void tst_function_steps::ten_timeouts_report_link_loss_once()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(step_call, poll);
    QFETCH(QString, fault);
    QFETCH(int, lines_per_timeout);
    // A scope block takes a while through a pseudo-terminal.
    use_timing([](link_timing &timing) {
        // A failing pass gives up after 20 empty reads, and the scope after two attempts 100 ms
        // apart, keeping the failing passes short.
        timing.function_empty_read_limit = 20;
        timing.scope_attempt_limit = 2;
        timing.scope_attempt_wait_ms = 100;
    });
    function_instrument &instrument = connect_to(model, link);
    instrument.functions.set_sample_count(64);
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    emissions answers;
    answers.listen(functions.get());
    // Switches the row's fault on or off: silence from the instrument, or short replies or an
    // oversized count from the function service.
    const auto set_fault = [&](bool on) {
        if (fault == "silent")
            instrument.instrument().set_silent(on);
        else if (fault == "short")
            instrument.functions.set_fault(on ? sim_function_service::fault::short_replies
                                              : sim_function_service::fault::none);
        else
            instrument.functions.set_fault(on ? sim_function_service::fault::oversized_count
                                              : sim_function_service::fault::none);
    };
    // Every line of the failed passes reaches the instrument before it behaves again.
    const auto timeouts = [&](int count) {
        // Counts from the lines already received, so each call checks only its own passes; the
        // QTRY waits for lines still in flight before the fault changes.
        const int taken = instrument.lines().size();
        for (int pass = 0; pass < count; ++pass)
            poll(*functions);
        QTRY_COMPARE(instrument.lines().size(), taken + count * lines_per_timeout);
    };

    set_fault(true);
    // Nine in a row, one short of a report.
    timeouts(9);
    set_fault(false);
    // The good pass may take its time: a loaded machine must not turn it into a tenth time-out.
    // The read limit only bounds a pass that gets nothing; an answered one ends at once. A scope
    // attempt takes its block only when the whole half megabyte has come in one read, so each
    // attempt waits long enough for it: a block still arriving would be asked for again, and the
    // reads that follow would never line up with a block.
    use_timing([](link_timing &timing) {
        // Raised for the good pass only and put back right after it, so the later failing passes
        // stay quick.
        timing.function_empty_read_limit = 100000;
        timing.scope_attempt_limit = 20;
        timing.scope_attempt_wait_ms = 1000;
    });
    poll(*functions);
    use_timing([](link_timing &timing) {
        timing.function_empty_read_limit = 20;
        timing.scope_attempt_limit = 2;
        timing.scope_attempt_wait_ms = 100;
    });
    // The good pass handed on exactly one block, which starts the time-out count again.
    QCOMPARE(answers.payloads.size(), 1);
    set_fault(true);
    timeouts(9);
    QCOMPARE(disconnected.count(), 0);
    QCOMPARE(panel_button(*dialog, link)->text(), QString("Disconnect"));
    // The tenth time-out in a row reports once, and the link's panel button goes back to Connect.
    timeouts(1);
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(panel_button(*dialog, link)->text(), QString("Connect"));
    // An eleventh time-out is the first of a new count: no second report, and still only the one
    // block.
    timeouts(1);
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(answers.payloads.size(), 1);
}

// ---- Sweeper ---------------------------------------------------------------------------------

void tst_function_steps::sweep_readings_per_model_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first_fields");   // the reading starts with these

    // snap_60m is the query shared by QK6151 and QK6140; snap_pxie is shared by PXIe and QK5371.
    const QString snap_60m = "SNAP?0,1,4,5,6,9,10,13,14,17,18;INOV?";
    const QString snap_pxie = "SNAP?0,1,4,5,8,9,12,13,16,17;SNAP?20,21,24,25,28,29,32,33,34;OVLD?";
    // Channel 0's values from both SNAP? groups in query order; the QK5371 row expects a ,0 after
    // them that the PXIe row does not.
    const QString pxie_fields = joined(snapshot(0, {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25, 28, 29, 32, 33, 34}));
    QTest::newRow("QK5140") << "QK5140" << sim_link::serial << "SNAP?1,2,5,6,7,10,11,14;INOV?"
                            << joined(snapshot(0, {1, 2, 5, 6, 7, 10, 11, 14}));
    // Channels 1 and 2 each get a SNAPD? and an INOVD?; the expected start is both channels'
    // values followed by ,0,0.
    QTest::newRow("QK5140D") << "QK5140D" << sim_link::serial
                             << "SNAPD?1,0,1,4,5,6,9,10,13;SNAPD?2,0,1,4,5,6,9,10,13;INOVD?1;INOVD?2"
                             << joined(snapshot(1, {0, 1, 4, 5, 6, 9, 10, 13}) + snapshot(2, {0, 1, 4, 5, 6, 9, 10, 13}))
                                    + ",0,0";
    QTest::newRow("QK6151 serial") << "QK6151" << sim_link::serial << snap_60m
                                   << joined(snapshot(0, {0, 1, 4, 5, 6, 9, 10, 13, 14, 17, 18})) + ",0";
    QTest::newRow("QK6140 TCP") << "QK6140" << sim_link::tcp << snap_60m
                                << joined(snapshot(0, {0, 1, 4, 5, 6, 9, 10, 13, 14, 17, 18})) + ",0";
    QTest::newRow("PXIe serial") << "PXIe" << sim_link::serial << snap_pxie << pxie_fields;
    QTest::newRow("QK5371 TCP") << "QK5371" << sim_link::tcp << snap_pxie << pxie_fields + ",0";
    // One reply line, its answers joined by ";".
    QTest::newRow("QK6160") << "QK6160" << sim_link::serial << "SNAPD?1,0,1,2,3,4;SNAPD?2,0,1,2,3,4;INOVD?1;INOVD?2"
                            << joined(snapshot(1, {0, 1, 2, 3, 4}) + snapshot(2, {0, 1, 2, 3, 4})) + ",0,257";
    // An empty expected start, which startsWith accepts for any reading.
    QTest::newRow("QK5230") << "QK5230" << sim_link::serial << "RALL?;RSTU?" << "";
}

// A reading is taken as soon as the dwell is over and reaches the store's decoder whole.
void tst_function_steps::sweep_readings_per_model()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(QString, query);
    QFETCH(QString, first_fields);
    use_timing([](link_timing &timing) { timing.function_empty_read_limit = 20; });
    function_instrument &instrument = connect_to(model, link);
    emissions answers;
    answers.listen(functions.get());
    // Running with no dwell, so the first poll_sweeper reads at once.
    sweep.set_sweep_running(true);
    sweep.set_step_dwell_milliseconds(0);

    functions->poll_sweeper();
    QCOMPARE(answers.payloads.size(), 1);
    const QString reading = QString::fromUtf8(answers.payloads.at(0));
    const int type = sim_function_service::instrument_type_of(model);
    QCOMPARE(answers.types.at(0), type);
    QVERIFY2(reading.startsWith(first_fields), qPrintable(reading));
    // The reading must have at least as many comma fields as the sweeper reply layout for its
    // type.
    QVERIFY(reading.split(',').size() >= function_reply_layout(function_reply_kind::sweeper, type).size());
    QTRY_COMPARE(instrument.lines(), QStringList{query});

    lock_in_data_packet_manager store;
    store.sweeper_buffer_analysis(reading, connect_instrument_type(type));
    // One decoded reading fills one ring slot.
    QCOMPARE(store.ring_write_index(), 1);
}

void tst_function_steps::the_sweeper_never_reports_link_loss_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<bool>("silent");   // else short readings
    QTest::addColumn<int>("tries");

    // tries is the number of lines each pass sends: 2 over serial and 10 over TCP, as the rows
    // expect.
    QTest::newRow("serial, silent") << "QK6151" << sim_link::serial << true << 2;
    QTest::newRow("serial, short") << "QK5140" << sim_link::serial << false << 2;
    QTest::newRow("TCP, silent") << "PXIe" << sim_link::tcp << true << 10;
    QTest::newRow("TCP, short") << "QK6150" << sim_link::tcp << false << 10;
}

// Failed readings are tried again and then dropped, pass after pass, without a report.
void tst_function_steps::the_sweeper_never_reports_link_loss()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(bool, silent);
    QFETCH(int, tries);
    // Ten empty reads end a try, so eleven passes of many tries stay short.
    use_timing([](link_timing &timing) { timing.function_empty_read_limit = 10; });
    function_instrument &instrument = connect_to(model, link);
    instrument.instrument().set_silent(silent);
    // Short replies as well, so the rows that are not silent still fail.
    instrument.functions.set_fault(sim_function_service::fault::short_replies);
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    emissions answers;
    answers.listen(functions.get());
    sweep.set_sweep_running(true);
    sweep.set_step_dwell_milliseconds(0);

    // Eleven passes, one more than the ten time-outs that report link loss for the other
    // functions.
    constexpr int passes = 11;
    for (int pass = 0; pass < passes; ++pass)
        functions->poll_sweeper();
    // Each pass sent all its tries: 11 × 2 = 22 lines over serial and 11 × 10 = 110 over TCP.
    QTRY_COMPARE(instrument.lines().size(), passes * tries);
    QVERIFY(answers.payloads.isEmpty());
    QCOMPARE(disconnected.count(), 0);
    QCOMPARE(panel_button(*dialog, link)->text(), QString("Disconnect"));
}

void tst_function_steps::the_dwell_paces_sweep_readings_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("dwell_ms");
    QTest::addColumn<int>("waiting_passes");   // before the reading; -1: no reading

    // With 10 ms passes and a 50 ms reading: (500 − 50) / 10 = 45 waiting passes and (100 − 50) /
    // 10 = 5. The 5 ms left of a 55 ms dwell still takes one pass, and 50 ms or less, negative
    // included, reads at once.
    QTest::newRow("500 ms") << true << 500 << 45;
    QTest::newRow("100 ms") << true << 100 << 5;
    QTest::newRow("55 ms") << true << 55 << 1;
    QTest::newRow("50 ms") << true << 50 << 0;
    QTest::newRow("30 ms") << true << 30 << 0;
    QTest::newRow("0 ms") << true << 0 << 0;
    QTest::newRow("negative") << true << -2000000000 << 0;
    // With no running sweep, no reading comes in any of three passes.
    QTest::newRow("no sweep") << false << 0 << -1;
}

// With production timing: the dwell less the reading's 50 ms is waited in 10 ms passes, then
// the reading is taken; a dwell shorter than the reading is read at once.
void tst_function_steps::the_dwell_paces_sweep_readings()
{
    QFETCH(bool, running);
    QFETCH(int, dwell_ms);
    QFETCH(int, waiting_passes);
    use_timing([](link_timing &timing) {
        // Only the three sweeper timings go back to production values; the rest stay as installed.
        const link_timing production;
        timing.sweeper_idle_wait_ms = production.sweeper_idle_wait_ms;
        timing.sweeper_dwell_slice_ms = production.sweeper_dwell_slice_ms;
        timing.sweeper_reading_ms = production.sweeper_reading_ms;
    });
    connect_to("QK6151", sim_link::serial);
    emissions answers;
    answers.listen(functions.get());
    sweep.set_sweep_running(running);
    sweep.set_step_dwell_milliseconds(dwell_ms);

    // One pass past the waiting ones, or three when no reading should come; a waiting_passes of -1
    // never matches a pass index, so every pass then expects nothing.
    const int passes = waiting_passes < 0 ? 3 : waiting_passes + 1;
    for (int pass = 0; pass < passes; ++pass) {
        functions->poll_sweeper();
        // Only the pass at waiting_passes may hold the single reading, and none before it.
        QCOMPARE(answers.payloads.size(), pass == waiting_passes ? 1 : 0);
    }
}

void tst_function_steps::a_reading_waits_for_the_next_step_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<int>("dwell_ms");
    QTest::addColumn<after_reading>("then");
    QTest::addColumn<int>("step_wait_ms");   // 0: as installed
    QTest::addColumn<int>("next_reading");   // the pass after `then` that reads; -1: none in 8

    const QString qk6151 = QStringLiteral("QK6151");
    // next_reading counts passes after `then`. A sent step with a 50 ms dwell reads at pass 0,
    // while a 100 ms dwell counted from the step waits (100 − 50) / 10 = 5 passes.
    QTest::newRow("step sent") << qk6151 << sim_link::serial << 50 << after_reading::step_sent << 0 << 0;
    QTest::newRow("dwell counted from the step") << qk6151 << sim_link::tcp << 100 << after_reading::step_sent << 0 << 5;
    // A step that is counted but still queued keeps commands_waiting true, so none of the eight
    // passes reads.
    QTest::newRow("step still queued") << qk6151 << sim_link::serial << 50 << after_reading::step_queued << 0 << -1;
    QTest::newRow("no step") << qk6151 << sim_link::serial << 50 << after_reading::nothing << 0 << -1;
    // With the step wait cut to 30 ms, a reading that no step follows waits one pass and reads at
    // the next.
    QTest::newRow("no step, wait runs out") << qk6151 << sim_link::serial << 50 << after_reading::nothing << 30 << 1;
    QTest::newRow("sweep started again") << qk6151 << sim_link::serial << 50 << after_reading::sweep_restarted << 0 << 0;
    // No query on TCP and nothing unasked: an empty text, which no step follows.
    QTest::newRow("empty text") << "QK5230" << sim_link::tcp << 50 << after_reading::nothing << 0 << 0;
}

// After a reading the next waits for the window's setting of the next step (counted once its
// text is queued) to have gone, and the dwell counts from there; a reading no window takes is
// waited for only so long, and a sweep stopped and started again waits for nothing.
void tst_function_steps::a_reading_waits_for_the_next_step()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(int, dwell_ms);
    QFETCH(after_reading, then);
    QFETCH(int, step_wait_ms);
    QFETCH(int, next_reading);
    // A step_wait_ms of 0 leaves sweeper_step_wait_ms as installed.
    use_timing([step_wait_ms](link_timing &timing) {
        const link_timing production;
        timing.sweeper_idle_wait_ms = production.sweeper_idle_wait_ms;
        timing.sweeper_dwell_slice_ms = production.sweeper_dwell_slice_ms;
        timing.sweeper_reading_ms = production.sweeper_reading_ms;
        if (step_wait_ms > 0)
            timing.sweeper_step_wait_ms = step_wait_ms;
    });
    connect_to(model, link);
    emissions answers;
    answers.listen(functions.get());
    bool queued = false;
    // Passed to every poll_sweeper so the test decides whether commands are still waiting; only
    // the step_queued row sets it true.
    const std::function<bool()> commands_waiting = [&queued] { return queued; };
    sweep.set_sweep_running(true);
    sweep.set_step_dwell_milliseconds(dwell_ms);
    // Up to twenty passes to get the first reading.
    for (int pass = 0; pass < 20 && answers.payloads.isEmpty(); ++pass)
        functions->poll_sweeper(commands_waiting);
    QCOMPARE(answers.payloads.size(), 1);
    const bool empty_text = answers.payloads.first().isEmpty();
    for (int pass = 0; pass < 2; ++pass)
        functions->poll_sweeper(commands_waiting);
    // A reading with text holds back the next two passes, while an empty one, which no step
    // follows, lets both of them read again, making three.
    QCOMPARE(answers.payloads.size(), empty_text ? 3 : 1);

    switch (then) {
    case after_reading::nothing:
        break;
    // The step is counted while commands are still waiting, so it has not yet gone.
    case after_reading::step_queued:
        queued = true;
        sweep.count_step_setting();
        break;
    case after_reading::step_sent:
        sweep.count_step_setting();
        break;
    // One pass runs with the sweep stopped, so the processor sees the stop before the sweep starts
    // again.
    case after_reading::sweep_restarted:
        sweep.set_sweep_running(false);
        functions->poll_sweeper(commands_waiting);
        sweep.set_sweep_running(true);
        break;
    }
    // Records the first pass after `then` that adds a reading, or leaves -1 when eight passes add
    // none.
    const int before = answers.payloads.size();
    int reading = -1;
    for (int pass = 0; pass < 8 && reading < 0; ++pass) {
        functions->poll_sweeper(commands_waiting);
        if (answers.payloads.size() > before)
            reading = pass;
    }
    QCOMPARE(reading, next_reading);
}

// ---- Through the thread ----------------------------------------------------------------------

void tst_function_steps::functions_run_through_the_thread_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("queries");   // of one pass
    QTest::addColumn<store_count>("taken");

    using w = function_setup_window;
    using store = lock_in_data_packet_manager;
    // Oscilloscope and spectrum blocks are counted from the write index at 65536 a block; the ADC
    // block index and the ring slots are read directly.
    const store_count scope_blocks = [](store &s) { return s.scope_buffer().write_index / 65536; };
    const store_count spectrum_blocks = [](store &s) { return s.spectrum_buffer().write_index / 65536; };
    const store_count adc_blocks = [](store &s) { return s.adc_blocks().adc_block_index.load(); };
    const store_count ring_slots = [](store &s) { return s.ring_write_index(); };
    // One PID pass sends this single line: three SNAP? groups and two *PID? queries.
    const QString pid = "SNAP?0,1,4,5,8,9,12,13,16,17;SNAP?20,21,24,25,28,29,32,33,34;SNAP?35,36;*PID?0,16;*PID?1,16";

    // function is the number given to control_interface_serialnum, and window is the
    // function_setup_window the thread takes set-up lines from; the sweeper row has no window and
    // no set-up lines.
    QTest::newRow("oscilloscope QK6151 serial") << "QK6151" << sim_link::serial << 9 << int(w::oscilloscope)
                                                << QStringList{"CFG 1"} << QStringList{"SPLL?", "RADC?"} << scope_blocks;
    QTest::newRow("spectrum QK5391 TCP") << "QK5391" << sim_link::tcp << 10 << int(w::frequency_analyser)
                                         << QStringList{"CFG 1"} << QStringList{"SPLL?", "RADC?"} << spectrum_blocks;
    // TCP: this thread, which serves the instrument, sleeps between event passes while it waits.
    QTest::newRow("spectrum QK6160 scope TCP") << "QK6160" << sim_link::tcp << 10 << int(w::scope)
                                           << QStringList{"CFG 1", "SCOP:ENAB 1"} << QStringList{"SCOP:DATA?"}
                                           << adc_blocks;
    QTest::newRow("PID PXIe serial") << "PXIe" << sim_link::serial << 11 << int(w::instrument_pid)
                                     << QStringList{"CFG:CH0 1", "CFG:CH1 1"} << QStringList{pid} << ring_slots;
    QTest::newRow("sweeper QK6150 TCP") << "QK6150" << sim_link::tcp << 12 << int(w::none) << QStringList{}
                                        << QStringList{"SNAP?0,1,4,5,6,9,10,13,14,17,18;INOV?"} << ring_slots;
}

// As the main window drives it: the window's lines go with the work mode, the set-up runs
// once, then the poll step, whose data the store decodes on this (the GUI) thread.
void tst_function_steps::functions_run_through_the_thread()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(int, function);
    QFETCH(int, window);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, queries);
    QFETCH(store_count, taken);
    // The TCP identification reads a fixed five polls: keep them long enough for a loaded machine.
    keep_production_timing({&link_timing::identification_poll_ms});
    function_instrument &instrument = serve(model, link);
    lock_in_data_packet_manager store;
    Communication_Process_Thread thread;
    // The dialog's connect request goes to the thread, and the thread's data goes to the store, as
    // in the main window.
    connect(dialog.get(), &Device_Connect_Window::Send_Device_Connect, &thread,
            &Communication_Process_Thread::device_connect_handle_activate);
    connect_function_store(thread, store);
    channel_setup_source source;
    // The thread takes this function's set-up lines from source, whose asked count is checked
    // below.
    thread.set_function_setup_source(function_setup_window(window), &source);
    // Set on the thread's own sweeper state, not the member, with no dwell so the sweeper row
    // reads at once.
    thread.sweeper_state().set_sweep_running(true);
    thread.sweeper_state().set_step_dwell_milliseconds(0);
    thread.start();

    connect_through_thread(*dialog, thread, instrument.served);
    // A failed check inside the helper ends only the helper, so the row stops here instead of
    // running steps without a link.
    if (QTest::currentTestFailed())
        return;
    instrument.lines().clear();

    // Gives the thread the row's function number; the window has already been asked for its lines
    // when this returns, as the next check relies on.
    thread.device_transfer_type_handle_activate(control_interface_serialnum(function));
    // SCOP: lines come from the QK6160 set-up itself, not from the window, so they are left out:
    // the scope row expects 2 − 1 = 1 call.
    QCOMPARE(source.asked, setup.size() - setup.filter("SCOP:").size());
    // Waits up to 10 s for at least two blocks, readings or ring slots taken, so the poll has run
    // more than once.
    QTRY_VERIFY_WITH_TIMEOUT(taken(store) >= 2, 10000);
    const QStringList lines = instrument.lines();
    // The set-up lines lead in order, followed by the first pass's queries; on failure, all
    // received lines are shown joined with |.
    QVERIFY2(lines.mid(0, setup.size()) == setup, qPrintable(lines.join('|')));
    QVERIFY2(lines.mid(setup.size(), queries.size()) == queries, qPrintable(lines.join('|')));
    // The two PID readings are expected at value_blocks indexes 368 × 1000 and 369 × 1000.
    if (function == function_pid) {
        QCOMPARE(store.value_blocks()[368 * 1000], sim_function_service::pid_reading(0));
        QCOMPARE(store.value_blocks()[369 * 1000], sim_function_service::pid_reading(1));
    }
    // stop, then up to 5 s for the thread to end; a thread still running after that fails the row.
    thread.stop();
    QVERIFY(thread.wait(5000));
}

// QTEST_MAIN builds the main that runs each private slot as a test; the moc include compiles this
// file's Q_OBJECT class.
QTEST_MAIN(tst_function_steps)
#include "tst_function_steps.moc"
