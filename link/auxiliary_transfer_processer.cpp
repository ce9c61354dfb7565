#include "auxiliary_transfer_processer.h"

#include "communication.h"
#include "sweeper_dwell_state.h"
#include "worker_sleeper.h"

namespace {

const QString sample_count_query = QStringLiteral("SPLL?");
const QString sample_block_query = QStringLiteral("RADC?");
const QString scope_block_query = QStringLiteral("SCOP:DATA?");
const QString scope_stream_on = QStringLiteral("SCOP:ENAB 1");
const QString scope_stream_off = QStringLiteral("SCOP:ENAB 0");
const QString pid_query =
    QStringLiteral("SNAP?0,1,4,5,8,9,12,13,16,17;SNAP?20,21,24,25,28,29,32,33,34;SNAP?35,36;*PID?0,16;*PID?1,16");
const QChar line_end = QLatin1Char('\r');
const QChar field_separator = QLatin1Char(',');
const QChar query_separator = QLatin1Char(';');
// A sample count reply is a short number; a longer one is not a count.
constexpr int sample_count_reply_capacity = 64;

int function_setup_pause_ms()
{
    return timing_profile::active().link.function_setup_pause_ms;
}

} // namespace

auxiliary_transfer_processer::auxiliary_transfer_processer(worker_sleeper &sleeper, const sweeper_dwell_state &sweeper)
    : link_step_exchange(sleeper, poll_step_count, &link_timing::function_timeout_limit)
    , sweeper(sweeper)
    , frame_buffer(frame_buffer_size, '\0')
{
}

auxiliary_transfer_processer::~auxiliary_transfer_processer() = default;

int auxiliary_transfer_processer::sample_word_bytes(int instrument_type)
{
    return is_pxie_lock_in(instrument_type) ? 4 : 2;
}

int auxiliary_transfer_processer::max_sample_count(int instrument_type)
{
    return (frame_buffer_size - sample_block_trailer_bytes) / sample_word_bytes(instrument_type);
}

// ---- Set-up steps ------------------------------------------------------------------------

void auxiliary_transfer_processer::setup_oscilloscope(const QStringList &lines)
{
    download_configuration(lines, function_setup_pause_ms());
}

void auxiliary_transfer_processer::setup_spectrum(const QStringList &lines)
{
    download_configuration(lines, function_setup_pause_ms());
}

void auxiliary_transfer_processer::setup_scope(const QStringList &lines)
{
    download_configuration(lines + QStringList{scope_stream_on}, function_setup_pause_ms());
}

// lines: channel 0's configuration, then channel 1's.
void auxiliary_transfer_processer::setup_pid(const QStringList &lines)
{
    if (link_device().instrument_type() == instrument_qk6160)
        download_configuration(lines + QStringList{scope_stream_off}, function_setup_pause_ms());
    else
        download_configuration(lines, function_setup_pause_ms());
}

void auxiliary_transfer_processer::setup_sweeper()
{
    if (link_device().instrument_type() == instrument_qk6160)
        download_configuration({scope_stream_off}, function_setup_pause_ms());
}

// ---- Oscilloscope and spectrum sample blocks ---------------------------------------------

void auxiliary_transfer_processer::poll_oscilloscope()
{
    poll_sample_block(step_oscilloscope, &auxiliary_transfer_processer::Send_Oscilloscope_Data_Buffer_Signal);
}

void auxiliary_transfer_processer::poll_spectrum()
{
    poll_sample_block(step_spectrum, &auxiliary_transfer_processer::Send_Fft_Data_Buffer_Signal);
}

// The sample count first, then the block of that many samples. The block handed on is
// exactly the block, so its last byte is its tag; what the instrument sends beyond it stays
// for the next read.
void auxiliary_transfer_processer::poll_sample_block(poll_step step, block_signal signal)
{
    const link_timing timing = timing_profile::active().link;
    const int instrument_type = link_device().instrument_type();
    link_device().clear_port_buffers();
    link_device().write_line(sample_count_query);
    int sample_count = 0;
    collection outcome = read_sample_count(instrument_type, sample_count);
    const int block_size = sample_count * sample_word_bytes(instrument_type) + sample_block_trailer_bytes;
    if (outcome == collection::answered) {
        link_device().write_line(sample_block_query);
        outcome = collect_sample_block(block_size);
    }
    switch (outcome) {
    case collection::answered:
        emit(this->*signal)(QByteArray(frame_buffer.data(), block_size), sample_count, uchar(instrument_type));
        answered(step, timing.function_step_ms);
        break;
    case collection::timed_out:
        timed_out(step, timing.function_step_ms, 0);
        break;
    case collection::stopped:
        break;
    }
}

// The count reply is read up to its line end (or until the reads go quiet) as an unsigned
// decimal number. No reply, or a count outside 1 to the model's most, is a time-out: such a
// block could not be held.
auxiliary_transfer_processer::collection auxiliary_transfer_processer::read_sample_count(int instrument_type,
                                                                                         int &sample_count)
{
    const link_timing timing = timing_profile::active().link;
    QString reply;
    reply_end end;
    end.read_interval_ms = timing.function_read_interval_ms;
    end.empty_read_limit = timing.function_empty_read_limit;
    end.quiet_is_answer = true;
    end.capacity = sample_count_reply_capacity;
    const collection outcome = collect_reply(reply, end);
    if (outcome != collection::answered)
        return outcome;
    bool number = false;
    const uint count = reply.section(line_end, 0, 0).trimmed().toUInt(&number, 10);
    if (!number || count < 1 || count > uint(max_sample_count(instrument_type)))
        return collection::timed_out;
    sample_count = int(count);
    return collection::answered;
}

// Every read is bounded by what the block still lacks.
auxiliary_transfer_processer::collection auxiliary_transfer_processer::collect_sample_block(int block_size)
{
    const link_timing timing = timing_profile::active().link;
    sleep_ms(timing.function_read_interval_ms);
    int received = 0;
    int empty_reads = 0;
    while (received < block_size) {
        if (empty_reads >= timing.function_empty_read_limit)
            return collection::timed_out;
        sleep_ms(timing.function_read_interval_ms);
        if (const auto cut = cut_short())
            return *cut;
        const int count = link_device().read_into_buffer(frame_buffer.data() + received, block_size - received);
        if (count > 0) {
            received += count;
            empty_reads = 0;
        } else {
            ++empty_reads;
        }
    }
    return collection::answered;
}

// ---- QK6160 scope blocks -----------------------------------------------------------------

// Paced by its own waits between attempts, not by a step length.
void auxiliary_transfer_processer::poll_scope()
{
    link_device().clear_port_buffers();
    reply_bytes.clear();
    switch (collect_scope_block()) {
    case collection::answered:
        emit adc_scope_data_buffer_signal_send(reply_bytes);
        answered(step_scope, 0);
        break;
    case collection::timed_out:
        reply_bytes = QByteArray();   // a read of the wrong size keeps no memory
        timed_out(step_scope, 0, 0);
        break;
    case collection::stopped:
        break;
    }
}

// A block is a read of exactly one block's bytes after a query; anything else is asked again.
auxiliary_transfer_processer::collection auxiliary_transfer_processer::collect_scope_block()
{
    const link_timing timing = timing_profile::active().link;
    for (int attempt = 0; attempt < timing.scope_attempt_limit; ++attempt) {
        link_device().write_line(scope_block_query);
        sleep_ms(timing.scope_attempt_wait_ms);
        if (const auto cut = cut_short())
            return *cut;
        reply_bytes = link_device().read_bytes();
        if (reply_bytes.size() == scope_block_size)
            return collection::answered;
    }
    return collection::timed_out;
}

// ---- Instrument PID readings -------------------------------------------------------------

void auxiliary_transfer_processer::poll_pid()
{
    if (link_device().link_type() == tcp_link)
        poll_pid_tcp();
    else
        poll_pid_serial();
}

void auxiliary_transfer_processer::poll_pid_tcp()
{
    poll_pid_variant(step_pid_tcp, false);
}

void auxiliary_transfer_processer::poll_pid_serial()
{
    poll_pid_variant(step_pid_serial, true);
}

// Five reply lines, joined with "," for the decoder; fewer than its fields is a time-out.
void auxiliary_transfer_processer::poll_pid_variant(poll_step step, bool serial)
{
    const link_timing timing = timing_profile::active().link;
    link_device().clear_port_buffers();
    reply_text.clear();
    link_device().write_line(pid_query);
    sleep_ms(timing.function_read_interval_ms);
    collection outcome = stopped() ? collection::stopped
                                   : collect_reading(pid_replies, 0, timing.function_read_interval_ms);
    if (outcome == collection::answered && reply_field_count(serial) < pid_least_fields)
        outcome = collection::timed_out;
    switch (outcome) {
    case collection::answered:
        emit Send_Pid_Data_Buffer_Signal(reply_text, link_device().instrument_type());
        answered(step, timing.function_step_ms);
        break;
    case collection::timed_out:
        timed_out(step, timing.function_step_ms, timing.pid_timeout_wait_ms);
        break;
    case collection::stopped:
        break;
    }
}

// ---- Sweep readings ----------------------------------------------------------------------

// One reading per dwell of the running sweep step: the dwell less the reading's own share is
// waited in slices, one a pass, without serving events; then the reading is taken. A dwell
// shorter than that share is read at once. After a reading the step first waits for the
// window's setting of the next value to go out, and the dwell counts from then, so that no
// reading is taken at the value before.
void auxiliary_transfer_processer::poll_sweeper(const std::function<bool()> &commands_waiting)
{
    const link_timing timing = timing_profile::active().link;
    if (!sweeper.is_sweep_running()) {
        step_awaited = false;
        sleeper.block_ms(timing.sweeper_idle_wait_ms);
        return;
    }
    if (sweep_step_pending(commands_waiting)) {
        step_waited += timing.sweeper_dwell_slice_ms;
        sleeper.block_ms(timing.sweeper_dwell_slice_ms);
        return;
    }
    const qint64 target = qint64(sweeper.step_dwell_milliseconds()) - timing.sweeper_reading_ms;
    if (target != dwell_target) {
        dwell_target = target;
        dwell_waited = 0;
    }
    if (dwell_target > dwell_waited) {
        dwell_waited += timing.sweeper_dwell_slice_ms;
        sleeper.block_ms(timing.sweeper_dwell_slice_ms);
        return;
    }
    dwell_waited = 0;
    if (link_device().link_type() == tcp_link)
        poll_sweeper_tcp();
    else
        poll_sweeper_serial();
}

// The step's setting has gone once the window has counted it (after queueing its text) and no
// command waits any more; the count is read first, so a counted text is never still to come.
// A reading no window takes (one the store could not use) is waited for only so long.
bool auxiliary_transfer_processer::sweep_step_pending(const std::function<bool()> &commands_waiting)
{
    if (!step_awaited)
        return false;
    const bool counted = sweeper.step_setting_count() != settings_at_reading;
    const bool sent = counted && !(commands_waiting && commands_waiting());
    if (!sent && step_waited < timing_profile::active().link.sweeper_step_wait_ms)
        return true;
    step_awaited = false;
    return false;
}

void auxiliary_transfer_processer::poll_sweeper_tcp()
{
    take_sweep_reading(sweep_query_of(link_device().instrument_type(), true), timing_profile::active().link.sweeper_tcp_tries,
                       false);
}

void auxiliary_transfer_processer::poll_sweeper_serial()
{
    take_sweep_reading(sweep_query_of(link_device().instrument_type(), false),
                       timing_profile::active().link.sweeper_serial_tries, true);
}

// A reading with too few fields is tried again and, after the last try, dropped without a
// report: the sweeper never reports the link lost.
void auxiliary_transfer_processer::take_sweep_reading(const sweep_query &query, int tries, bool serial)
{
    const link_timing timing = timing_profile::active().link;
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0)
            sleep_ms(timing.sweeper_retry_wait_ms);
        if (stopped())
            return;
        reply_text.clear();
        // What came before the query is stale; a reading that comes unasked is kept.
        if (!query.text.isEmpty()) {
            link_device().clear_port_buffers();
            link_device().write_line(query.text);
        }
        const collection outcome = collect_reading(query.line_ends, query.least_bytes, timing.sweeper_read_interval_ms);
        if (outcome == collection::stopped)
            return;
        if (outcome == collection::answered && reply_field_count(serial) >= query.least_fields) {
            // An empty text (nothing came unasked) is no reading, and no step follows it.
            step_awaited = !reply_text.isEmpty();
            step_waited = 0;
            settings_at_reading = sweeper.step_setting_count();
            emit Send_Sweeper_Data_Buffer_Signal(reply_text, link_device().instrument_type());
            return;
        }
    }
}

auxiliary_transfer_processer::sweep_query auxiliary_transfer_processer::sweep_query_of(int instrument_type, bool tcp)
{
    if (is_60m_lock_in(instrument_type))
        return {QStringLiteral("SNAP?0,1,4,5,6,9,10,13,14,17,18;INOV?"), 2, 0, 12};
    if (is_pxie_lock_in(instrument_type))
        return {QStringLiteral("SNAP?0,1,4,5,8,9,12,13,16,17;SNAP?20,21,24,25,28,29,32,33,34;OVLD?"), 3, 0, 20};
    if (tcp)
        return {QString(), 0, 0, 0};
    switch (instrument_type) {
    case instrument_qk5230:
        return {QStringLiteral("RALL?;RSTU?"), 2, 0, 6};
    case instrument_qk5140:
        return {QStringLiteral("SNAP?1,2,5,6,7,10,11,14;INOV?"), 2, 0, 9};
    case instrument_qk5140d:
        return {QStringLiteral("SNAPD?1,0,1,4,5,6,9,10,13;SNAPD?2,0,1,4,5,6,9,10,13;INOVD?1;INOVD?2"), 0, 4096, 18};
    case instrument_qk6160:
        return {QStringLiteral("SNAPD?1,0,1,2,3,4;SNAPD?2,0,1,2,3,4;INOVD?1;INOVD?2"), 1, 0, 12};
    default:
        return {QString(), 0, 0, 0};
    }
}

// ---- Replies -----------------------------------------------------------------------------

// Reads into reply_text until it holds line_ends "\r" (or, with least_bytes above 0, at least
// that many characters) or the reads go quiet; at least one read. A reply longer than the
// text capacity is a time-out.
auxiliary_transfer_processer::collection auxiliary_transfer_processer::collect_reading(int line_ends, int least_bytes,
                                                                                       int read_interval_ms)
{
    reply_end end;
    end.line_ends = line_ends;
    end.least_bytes = least_bytes;
    end.read_interval_ms = read_interval_ms;
    end.empty_read_limit = timing_profile::active().link.function_empty_read_limit;
    end.quiet_is_answer = true;
    return collect_reply(reply_text, end);
}

// Joins the reply lines with "," (over the serial link also the answers a line holds) in
// place, as the decoders take them, and counts the fields.
int auxiliary_transfer_processer::reply_field_count(bool serial)
{
    if (serial)
        reply_text.replace(query_separator, field_separator);
    reply_text.replace(line_end, field_separator);
    reply_text.chop(1);
    return reply_text.split(field_separator).size();
}

// ---- Outcome of a pass -------------------------------------------------------------------

// Below the limit the PID steps wait a little; the others return at once.
void auxiliary_transfer_processer::timed_out(poll_step step, int step_ms, int wait_below_limit_ms)
{
    link_step_exchange::timed_out<auxiliary_except>(step, step_ms, wait_below_limit_ms);
}
