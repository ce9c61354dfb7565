/*
 * Runs the lock-in poll and set-up steps of the communication thread over link_step_exchange. Each
 * poll step writes its query and runs one collection: fixed frame, frames on demand, text lines,
 * hub chunks or QK6160 attempts. The step then ends in one of three ways. An answer is emitted
 * through the step's signal and paces by its step length, a time-out counts toward the lock-in
 * link-loss limit, and a stop returns at once. Frame collections read into the single frame_buffer
 * at an offset; set-up steps download configuration lines with short or long pauses.
 */
#include "lock_in_transfer_processer.h"

#include "communication.h"

namespace {

// The data query shared by the fixed-frame, on-demand and QK6160 steps.
const QString data_query = QStringLiteral("RALL?");
const QChar line_end = QLatin1Char('\r');
const QChar field_separator = QLatin1Char(',');

} // namespace

// Time-outs are counted for poll_step_count steps against the profile's lock_in_timeout_limit; the
// frame buffer is allocated once at frame_buffer_size.
lock_in_transfer_processer::lock_in_transfer_processer(worker_sleeper &sleeper)
    : link_step_exchange(sleeper, poll_step_count, &link_timing::lock_in_timeout_limit)
    , frame_buffer(frame_buffer_size, '\0')
{
}

lock_in_transfer_processer::~lock_in_transfer_processer() = default;

// ---- Poll steps --------------------------------------------------------------------------

void lock_in_transfer_processer::poll_qk6151()
{
    // The link in use picks the step: frames over TCP, the serial variant otherwise.
    if (link_device().link_type() == tcp_link)
        poll_qk6151_tcp();
    else
        poll_qk6151_serial();
}

void lock_in_transfer_processer::poll_qk6151_serial()
{
    const link_timing timing = timing_profile::active().link;
    // No dropping reads, and the step ends as soon as one frame is whole.
    poll_fixed_frame({step_qk6151_serial, qk6151_serial_frame_size, timing.lock_in_read_interval_ms,
                      timing.frame_step_ms, &lock_in_transfer_processer::Send_QK6151_Usb_Data_Buffer_Signal},
                     0, false);
}

void lock_in_transfer_processer::poll_qk6151_tcp()
{
    const link_timing timing = timing_profile::active().link;
    poll_frames_on_demand({step_qk6151_tcp, qk6151_tcp_frame_size, timing.lock_in_read_interval_ms,
                           timing.tcp_frames_step_ms,
                           &lock_in_transfer_processer::Send_QK6151_Ethernet_Data_Buffer_Signal});
}

void lock_in_transfer_processer::poll_pxie()
{
    if (link_device().link_type() == tcp_link)
        poll_pxie_tcp();
    else
        poll_pxie_serial();
}

void lock_in_transfer_processer::poll_pxie_serial()
{
    // Ten queries joined by ";" give ten reply lines; fewer than 46 fields in them is treated as a
    // time-out.
    poll_text({step_pxie_serial,
               QStringLiteral("RALL?;OVLD?;*PLL?;HARM?0;HARM?1;HARM?2;HARM?3;HARM?4;HARM?5;HARM?6"), 10, 46,
               &lock_in_transfer_processer::Send_Pxie_Usb_Data_Buffer_Signal});
}

void lock_in_transfer_processer::poll_pxie_tcp()
{
    const link_timing timing = timing_profile::active().link;
    poll_frames_on_demand({step_pxie_tcp, pxie_tcp_frame_size, timing.lock_in_read_interval_ms,
                           timing.tcp_frames_step_ms,
                           &lock_in_transfer_processer::Send_Pxie_Ethernet_Data_Buffer_Signal});
}

void lock_in_transfer_processer::poll_qk5140()
{
    // Four queries, four reply lines, at least 21 fields.
    poll_text({step_qk5140, QStringLiteral("RALL?;INOV?;*PLL?;GNOV?"), 4, 21,
               &lock_in_transfer_processer::Send_QK5140_Usb_Data_Buffer_Signal});
}

void lock_in_transfer_processer::poll_qk5140d()
{
    const link_timing timing = timing_profile::active().link;
    poll_fixed_frame({step_qk5140d, qk5140d_frame_size, timing.lock_in_read_interval_ms, timing.frame_step_ms,
                      &lock_in_transfer_processer::Send_QK5140D_Usb_Data_Buffer_Signal},
                     0, false);
}

void lock_in_transfer_processer::poll_qk5230()
{
    // Two queries, two reply lines, at least 7 fields.
    poll_text({step_qk5230, QStringLiteral("RALL?;RSTU?"), 2, 7,
               &lock_in_transfer_processer::Send_QK5230_Usb_Data_Buffer_Signal});
}

// A text step with its own ending: one reply line, "FRUN=" and the line end taken off.
void lock_in_transfer_processer::poll_qk7210()
{
    const link_timing timing = timing_profile::active().link;
    link_device().clear_port_buffers();
    reply_text.clear();
    link_device().write_line(QStringLiteral("FRUN?"));
    switch (collect_text(1)) {
    case collection::answered:
        // Removes "FRUN=" wherever it occurs and chops the final "\r": "FRUN=12.5\r" is emitted as
        // "12.5".
        reply_text.remove(QStringLiteral("FRUN="));
        reply_text.chop(1);
        emit Send_QK7210_Usb_Data_Buffer_Signal(reply_text);
        answered(step_qk7210, timing.text_step_ms);
        break;
    case collection::timed_out:
        timed_out(step_qk7210, timing.text_step_ms, timing.text_timeout_wait_ms);
        break;
    case collection::stopped:
        break;
    }
}

void lock_in_transfer_processer::poll_qk6160()
{
    poll_qk6160_frames();
}

// Paced by its own waits between attempts, not by a step length.
void lock_in_transfer_processer::poll_qk6160_frames()
{
    link_device().clear_port_buffers();
    switch (collect_qk6160_frame()) {
    case collection::answered:
        // Only qk6160_frame_size bytes are emitted, the exact count the attempt checked.
        emit Send_Qk6160_Usb_Data_Buffer_Signal(QByteArray(frame_buffer.data(), qk6160_frame_size));
        answered(step_qk6160, 0);
        break;
    case collection::timed_out:
        timed_out(step_qk6160, 0);
        break;
    case collection::stopped:
        break;
    }
}

void lock_in_transfer_processer::poll_qk6120()
{
    if (link_device().link_type() == tcp_link)
        poll_qk6120_tcp();
    else
        poll_qk6120_serial();
}

void lock_in_transfer_processer::poll_qk6120_serial()
{
    const link_timing timing = timing_profile::active().link;
    // Over serial, two dropping reads empty what arrived before the query, and the frame ends once
    // whole; over TCP there is one dropping read, and reading goes on until a read brings nothing.
    // Both emit through the same signal.
    poll_fixed_frame({step_qk6120_serial, qk6120_frame_size, timing.qk6120_read_interval_ms,
                      timing.qk6120_serial_step_ms, &lock_in_transfer_processer::Send_Qk6120_Usb_Data_Buffer_Signal},
                     2, false);
}

void lock_in_transfer_processer::poll_qk6120_tcp()
{
    const link_timing timing = timing_profile::active().link;
    poll_fixed_frame({step_qk6120_tcp, qk6120_frame_size, timing.qk6120_read_interval_ms, timing.qk6120_tcp_step_ms,
                      &lock_in_transfer_processer::Send_Qk6120_Usb_Data_Buffer_Signal},
                     1, true);
}

void lock_in_transfer_processer::poll_hub(const QString &commands)
{
    const link_timing timing = timing_profile::active().link;
    link_device().clear_port_buffers();
    reply_bytes.clear();
    // Extra commands ride on the same line after "MTRL?;"; with none, only "MTRL?" is sent.
    link_device().write_line(commands.isEmpty() ? QStringLiteral("MTRL?") : QStringLiteral("MTRL?;") + commands);
    switch (collect_hub_chunks()) {
    case collection::answered:
        emit Send_Pxie_Chunk_Data_Buffer_Signal(reply_bytes);
        answered(step_hub, timing.text_step_ms);
        break;
    case collection::timed_out:
        reply_bytes = QByteArray();   // an oversized answer keeps no memory
        timed_out(step_hub, timing.text_step_ms);
        break;
    case collection::stopped:
        break;
    }
}

// ---- Answer shapes -----------------------------------------------------------------------

// One frame of fixed size per query; dropping_reads empty what came before the query.
void lock_in_transfer_processer::poll_fixed_frame(const frame_step &step, int dropping_reads,
                                                  bool read_while_data_comes)
{
    link_device().clear_port_buffers();
    // Dropping reads write at offset 0, and the collection that follows also starts at 0 and
    // overwrites what they took.
    for (int read = 0; read < dropping_reads; ++read)
        read_into_frame_buffer(0);
    link_device().write_line(data_query);
    switch (collect_fixed_frame(step, read_while_data_comes)) {
    case collection::answered:
        // Bytes read beyond one frame while data kept coming are not emitted.
        emit(this->*step.signal)(QByteArray(frame_buffer.data(), step.frame_size));
        answered(step.step, step.step_ms);
        break;
    case collection::timed_out:
        timed_out(step.step, step.step_ms);
        break;
    case collection::stopped:
        break;
    }
}

// Frames over TCP: a query that stays unanswered for a while is repeated, and every byte
// received goes to the decoder, possibly several frames.
void lock_in_transfer_processer::poll_frames_on_demand(const frame_step &step)
{
    // Unlike the fixed-frame step, the buffers are not cleared before the query, so bytes left
    // from earlier land at the start of the frame buffer.
    link_device().write_line(data_query);
    switch (collect_frames_on_demand(step.frame_size)) {
    case collection::answered:
        // received_bytes can exceed one frame when repeated queries were answered; all of it is
        // emitted.
        emit(this->*step.signal)(QByteArray(frame_buffer.data(), received_bytes));
        answered(step.step, step.step_ms);
        break;
    case collection::timed_out:
        // After a time-out the leftover bytes are cleared, so the next pass does not start with
        // them.
        link_device().clear_port_buffers();
        timed_out(step.step, step.step_ms);
        break;
    case collection::stopped:
        break;
    }
}

// One reply line per query, joined with "," for the decoder; too few fields is a time-out.
void lock_in_transfer_processer::poll_text(const text_step &step)
{
    const link_timing timing = timing_profile::active().link;
    link_device().clear_port_buffers();
    reply_text.clear();
    link_device().write_line(step.query);
    collection outcome = collect_text(step.replies);
    if (outcome == collection::answered) {
        // Each reply's "\r" becomes ",", then the trailing comma goes: "1,2\r3\r" becomes "1,2,3",
        // three fields.
        reply_text.replace(line_end, field_separator);
        reply_text.chop(1);
        if (reply_text.split(field_separator).size() < step.least_fields)
            outcome = collection::timed_out;
    }
    switch (outcome) {
    case collection::answered:
        emit(this->*step.signal)(reply_text);
        answered(step.step, timing.text_step_ms);
        break;
    case collection::timed_out:
        timed_out(step.step, timing.text_step_ms, timing.text_timeout_wait_ms);
        break;
    case collection::stopped:
        break;
    }
}

// ---- Collections -------------------------------------------------------------------------

// Reads until the frame is whole (read_while_data_comes: and then until a read brings
// nothing) or until the empty-read limit. A full buffer is a time-out.
lock_in_transfer_processer::collection lock_in_transfer_processer::collect_fixed_frame(const frame_step &step,
                                                                                       bool read_while_data_comes)
{
    const int empty_read_limit = timing_profile::active().link.lock_in_empty_read_limit;
    int received = 0;
    int empty_reads = 0;
    for (;;) {
        // Wholeness is checked at the top, before any further wait, so a frame made whole by a
        // read ends the collection without another sleep (unless reading goes on while data
        // comes).
        const bool whole = received >= step.frame_size;
        if (whole && !read_while_data_comes)
            return collection::answered;
        if (empty_reads >= empty_read_limit)
            return collection::timed_out;
        sleep_ms(step.read_interval_ms);
        if (const auto cut = cut_short())
            return *cut;
        // A full buffer can take no more, so it ends as a time-out, even when reading goes on
        // while data comes.
        if (received == frame_buffer_size)
            return collection::timed_out;
        const int count = read_into_frame_buffer(received);
        if (count > 0) {
            received += count;
            empty_reads = 0;
        } else if (whole) {
            return collection::answered;
        } else {
            ++empty_reads;
        }
    }
}

// After a run of empty reads the query is repeated and one more frame is expected, as long
// as every frame asked for still fits the buffer.
lock_in_transfer_processer::collection lock_in_transfer_processer::collect_frames_on_demand(int frame_size)
{
    const link_timing timing = timing_profile::active().link;
    received_bytes = 0;
    // missing drops below 0 when a read brings more than was asked, and the loop then ends.
    int missing = frame_size;
    int empty_reads = 0;
    int quiet_reads = 0;
    while (missing > 0) {
        if (empty_reads >= timing.lock_in_empty_read_limit)
            return collection::timed_out;
        sleep_ms(timing.lock_in_read_interval_ms);
        if (const auto cut = cut_short())
            return *cut;
        const int count = read_into_frame_buffer(received_bytes);
        if (count > 0) {
            received_bytes += count;
            missing -= count;
            empty_reads = 0;
            continue;
        }
        ++empty_reads;
        // quiet_reads is reset only here, not by reads that bring bytes, so each
        // tcp_repeat_quiet_reads-th empty read since the last reset repeats the query. The
        // empty-read limit counts only empty reads in a row.
        if (++quiet_reads < timing.tcp_repeat_quiet_reads)
            continue;
        quiet_reads = 0;
        // The repeat happens only if one more frame fits: with a frame of 100 bytes, 40 received
        // and 60 missing, it needs 200 bytes of buffer and leaves 160 missing.
        if (received_bytes + missing + frame_size <= frame_buffer_size) {
            link_device().write_line(data_query);
            missing += frame_size;
        }
    }
    return collection::answered;
}

// Until reply_text holds a line end per reply; a reply longer than the text capacity is a
// time-out.
lock_in_transfer_processer::collection lock_in_transfer_processer::collect_text(int replies)
{
    const link_timing timing = timing_profile::active().link;
    reply_end end;
    // One line end per reply; least_bytes stays 0 and the capacity stays reply_text_capacity.
    end.line_ends = replies;
    end.read_interval_ms = timing.lock_in_read_interval_ms;
    end.empty_read_limit = timing.lock_in_empty_read_limit;
    return collect_reply(reply_text, end);
}

// Waits up to the empty-read limit for the first bytes, then takes what comes until a read
// brings nothing. More than the frame buffer holds is a time-out.
lock_in_transfer_processer::collection lock_in_transfer_processer::collect_hub_chunks()
{
    const link_timing timing = timing_profile::active().link;
    int empty_reads = 0;
    for (;;) {
        // The empty-read limit applies only until the first bytes arrive; after that, the first
        // empty read ends the answer.
        if (reply_bytes.isEmpty() && empty_reads >= timing.lock_in_empty_read_limit)
            return collection::timed_out;
        sleep_ms(timing.lock_in_read_interval_ms);
        if (const auto cut = cut_short())
            return *cut;
        const QByteArray received = link_device().read_bytes();
        if (received.isEmpty()) {
            if (!reply_bytes.isEmpty())
                return collection::answered;
            ++empty_reads;
            continue;
        }
        // An overflow leaves the partial bytes in reply_bytes; poll_hub then releases them.
        if (reply_bytes.size() + received.size() > frame_buffer_size)
            return collection::timed_out;
        reply_bytes += received;
    }
}

// A frame is a read of exactly one frame's bytes after a query; anything else is asked again.
lock_in_transfer_processer::collection lock_in_transfer_processer::collect_qk6160_frame()
{
    const link_timing timing = timing_profile::active().link;
    // Each attempt writes the query again and reads once from offset 0 after a fixed wait; a short
    // or long read is overwritten by the next attempt.
    for (int attempt = 0; attempt < timing.qk6160_attempt_limit; ++attempt) {
        link_device().write_line(data_query);
        sleep_ms(timing.qk6160_attempt_wait_ms);
        if (const auto cut = cut_short())
            return *cut;
        if (read_into_frame_buffer(0) == qk6160_frame_size)
            return collection::answered;
    }
    return collection::timed_out;
}

int lock_in_transfer_processer::read_into_frame_buffer(int received)
{
    // The room given is frame_buffer_size minus the offset, so a read stays inside the buffer.
    return link_device().read_into_buffer(frame_buffer.data() + received, frame_buffer_size - received);
}

// Below the limit the step returns at once (a text step after a short wait).
void lock_in_transfer_processer::timed_out(poll_step step, int step_ms, int wait_below_limit_ms)
{
    // lock_in_except is raised and caught at the limit, and the lost link is then reported.
    link_step_exchange::timed_out<lock_in_except>(step, step_ms, wait_below_limit_ms);
}

// ---- Set-up steps ------------------------------------------------------------------------

void lock_in_transfer_processer::setup_qk6151(const QStringList &lines)
{
    const link_timing timing = timing_profile::active().link;
    // Leftover received bytes are drained and the buffers cleared before the download, so the bias
    // replies start on an empty link.
    drain_received();
    link_device().clear_port_buffers();
    // Long pause after each line and no final wait; the bias table follows at once.
    download_configuration(lines, timing.setup_long_pause_ms, 0);
    const QString bias_text = read_bias_table();
    // A stop during the download or the table ends the step before the bias text is emitted.
    if (stopped())
        return;
    emit Send_Bias_Initial_Signal(bias_text);
    sleep_ms(timing.bias_settle_wait_ms);
    // The handshake result is not checked; SAMP1 is written whether or not an identification came
    // back.
    handshake_identification(timing);
    link_device().clear_port_buffers();
    link_device().write_line(QStringLiteral("SAMP1"));
    sleep_ms(timing.setup_final_wait_ms);
}

void lock_in_transfer_processer::setup_pxie(const QStringList &lines)
{
    const link_timing timing = timing_profile::active().link;
    // PXIe, QK5140, QK5140D and QK5230 use the short pause, the hub and QK7210 the long one, and
    // all of them end with setup_final_wait_ms.
    download_configuration(lines, timing.setup_short_pause_ms, timing.setup_final_wait_ms);
}

void lock_in_transfer_processer::setup_hub(const QStringList &lines)
{
    const link_timing timing = timing_profile::active().link;
    download_configuration(lines, timing.setup_long_pause_ms, timing.setup_final_wait_ms);
}

void lock_in_transfer_processer::setup_qk5140(const QStringList &lines)
{
    const link_timing timing = timing_profile::active().link;
    download_configuration(lines, timing.setup_short_pause_ms, timing.setup_final_wait_ms);
}

void lock_in_transfer_processer::setup_qk5140d(const QStringList &lines)
{
    const link_timing timing = timing_profile::active().link;
    download_configuration(lines, timing.setup_short_pause_ms, timing.setup_final_wait_ms);
}

void lock_in_transfer_processer::setup_qk5230(const QStringList &lines)
{
    const link_timing timing = timing_profile::active().link;
    download_configuration(lines, timing.setup_short_pause_ms, timing.setup_final_wait_ms);
}

void lock_in_transfer_processer::setup_qk7210(const QStringList &lines)
{
    const link_timing timing = timing_profile::active().link;
    download_configuration(lines, timing.setup_long_pause_ms, timing.setup_final_wait_ms);
}

void lock_in_transfer_processer::setup_qk6160()
{
    // This set-up step writes one fixed line and takes no configuration lines.
    link_device().write_line(QStringLiteral("SCOP:ENAB 0"));
    sleep_ms(timing_profile::active().link.setup_final_wait_ms);
}

void lock_in_transfer_processer::setup_qk6120(const QStringList &lines)
{
    // Long pauses and no final wait.
    download_configuration(lines, timing_profile::active().link.setup_long_pause_ms, 0);
}

// Takes what is already received, without waiting, until enough reads have brought nothing.
void lock_in_transfer_processer::drain_received()
{
    const int empty_read_limit = timing_profile::active().link.setup_drain_empty_reads;
    // empty_reads is never reset, so the loop ends after setup_drain_empty_reads empty reads in
    // all, however many reads brought bytes; it does not sleep between reads.
    for (int empty_reads = 0; empty_reads < empty_read_limit;) {
        if (link_device().read_bytes().isEmpty())
            ++empty_reads;
    }
}

// Each entry's reply is waited for before the next query, so the values stay in query
// order; an entry without a reply in time stays empty. Every entry is followed by ",".
QString lock_in_transfer_processer::read_bias_table()
{
    const link_timing timing = timing_profile::active().link;
    QString bias_text;
    QString pending;
    // An early stop leaves the table short; the caller then returns without emitting.
    for (int entry = 0; entry < bias_table_entries && !stopped(); ++entry) {
        link_device().write_line(QStringLiteral("BIAS?") + QString::number(entry));
        // pending carries bytes beyond one line into the next entry's read. With the second of
        // three replies missing, the text is "a,,c,".
        bias_text += take_reply_line(pending, timing) + field_separator;
    }
    return bias_text;
}

// The next line of pending and what arrives, without its line end; empty when no whole
// line comes within the poll limit (or the link floods). A partial line given up is dropped.
QString lock_in_transfer_processer::take_reply_line(QString &pending, const link_timing &timing)
{
    for (int poll = 0; !pending.contains(line_end); ++poll) {
        // These checks come before each wait, so at most bias_reply_poll_limit waits happen per
        // line; a flood or an oversized pending also gives up.
        if (poll >= timing.bias_reply_poll_limit || stopped() || link_device().link_flooded()
            || pending.size() > reply_text_capacity) {
            pending.clear();
            return QString();
        }
        sleep_ms(timing.bias_reply_poll_ms);
        pending += link_device().read_text();
    }
    const int end = pending.indexOf(line_end);
    const QString line = pending.left(end);
    // Removes the line and its "\r": pending "12\r34" yields "12" and keeps "34".
    pending.remove(0, end + 1);
    return line;
}

// Up to a few "*IDN?" queries until one is answered; the answer itself is not used.
void lock_in_transfer_processer::handshake_identification(const link_timing &timing)
{
    // Up to handshake_tries attempts, each waiting handshake_wait_ms before one read.
    for (int attempt = 0; attempt < timing.handshake_tries && !stopped(); ++attempt) {
        link_device().write_line(QStringLiteral("*IDN?"));
        sleep_ms(timing.handshake_wait_ms);
        // Any "\r" in what arrived counts as an answer, whatever the text.
        if (link_device().read_text().contains(line_end))
            return;
    }
}
