/*
 * Runs one firmware upload as a fixed exchange with the instrument: announce the image size, wait
 * for the ready answer, send the image in blocks, send the end command, wait for the finish
 * answer, then close or cancel. run drives the steps, and each helper returns a final outcome that
 * run passes straight back. reply_text is the buffer the waits fill, and it is cleared before each
 * command so that an earlier answer cannot satisfy a later wait. The variant sets block sizes and
 * waits, while the timing profile sets poll intervals and limits.
 */
#include "firmware_transfer.h"

#include "device_connect_window.h"
#include "worker_sleeper.h"

#include <algorithm>
#include <utility>

namespace {

const QString ready_answer = QStringLiteral("open flash burn");
const QString finish_answer = QStringLiteral("burn finish");
const QString end_command = QStringLiteral("STUP\r");
const QString close_command = QStringLiteral("CLUP\r");
const QString cancel_command = QStringLiteral("CPLCLUP\r");

QString announcement(int image_size)
{
    // The size is written in decimal, so an image of 4096 bytes gives "OPUP4096\r".
    return QStringLiteral("OPUP%1\r").arg(image_size);
}

} // namespace

firmware_transfer::firmware_transfer(Device_Connect_Window &device, worker_sleeper &sleeper,
                                     firmware_transfer_client &client, firmware_transfer_order order,
                                     const firmware_transfer_variant &variant,
                                     std::function<void(int)> report_progress)
    : device(device)
    , sleeper(sleeper)
    , client(client)
    , order(std::move(order))
    , variant(variant)
    , report_progress(std::move(report_progress))
    , timing(timing_profile::active().link)
{
}

int firmware_transfer::run()
{
    if (variant.prepare_link) {
        sleep_ms(variant.prepare_wait_ms);
        // Clearing after the prepare wait drops input still buffered from earlier traffic, before
        // the announcement goes out.
        device.clear_port_buffers();
    }
    reply_text.clear();
    device.write_text(announcement(order.image_size));
    // This wait cannot be cancelled; silence or a thread stop here ends the run as failed, and no
    // end command is sent.
    if (wait_for_answer(ready_answer, timing.firmware_ready_poll_ms, false) != wait_end::answered)
        return failed;

    // The outcomes are 1 to 3, so a nonzero value is always a finished failed or cancel result.
    if (const int ended = send_blocks())
        return ended;

    sleep_ms(variant.end_wait_ms);
    reply_text.clear();
    if (variant.clear_before_end)
        device.clear_port_buffers();
    device.write_text(end_command);
    // The cancel request is tested during the burn wait only when the variant allows it.
    switch (wait_for_answer(finish_answer, timing.firmware_finish_poll_ms, variant.cancel_while_burning)) {
    case wait_end::answered:
        return close_transfer();
    case wait_end::cancel:
        return cancel_transfer();
    case wait_end::silent:
        break;
    }
    return failed;
}

// The image in blocks; 0 when every block is out, otherwise the outcome that ended it.
int firmware_transfer::send_blocks()
{
    int sent = 0;
    int blocks_since_pause = 0;
    while (sent < order.image_size) {
        if (sleeper.interrupted())
            return failed;
        sleep_ms(variant.wait_before_block_ms);
        // The last block is shorter: an image of 250 bytes with 100-byte blocks goes out as 100,
        // 100 and 50 bytes.
        const int length = std::min(variant.block_size, order.image_size - sent);
        device.write_bytes(order.firmware_image.mid(sent, length));
        sleep_ms(variant.wait_after_block_ms);
        sent += length;
        client.advance_bytes_sent(length);
        report_progress(sent);
        // The cancel request is tested after each block, once its progress has been reported.
        if (client.cancel_requested())
            return cancel_transfer();
        // Because of the short-circuit, the counter only runs when a pause is configured; the
        // pauses then fall after blocks 200, 400 and so on.
        if (variant.pause_ms > 0 && ++blocks_since_pause == firmware_transfer_variant::blocks_per_pause) {
            sleep_ms(variant.pause_ms);
            blocks_since_pause = 0;
        }
    }
    return 0;
}

// Collects the instrument's text into reply_text until it holds the answer, or until the
// empty-read limit says the instrument is silent; text that keeps coming keeps the wait going.
firmware_transfer::wait_end firmware_transfer::wait_for_answer(const QString &answer, int poll_ms,
                                                               bool cancellable)
{
    int empty_polls = 0;
    while (!variant.answered(reply_text, answer)) {
        // The limit counts consecutive empty reads, because any text resets it.
        if (empty_polls >= timing.firmware_empty_poll_limit || sleeper.interrupted())
            return wait_end::silent;
        sleep_ms(poll_ms);
        const QString text = device.read_text();
        if (text.isEmpty()) {
            ++empty_polls;
        } else {
            reply_text += text;
            // Only the newest characters are kept, so an answer split over reads stays whole at
            // the end: 1030 characters lose their first 6.
            if (reply_text.size() > reply_tail_length)
                reply_text.remove(0, reply_text.size() - reply_tail_length);
            empty_polls = 0;
        }
        if (cancellable && client.cancel_requested())
            return wait_end::cancel;
    }
    return wait_end::answered;
}

int firmware_transfer::close_transfer()
{
    device.clear_port_buffers();
    device.write_text(close_command);
    sleep_ms(variant.close_wait_ms);
    reply_text = device.read_text();
    // Any text at all after the close command counts as success; its content is not checked.
    if (reply_text.isEmpty())
        return failed;
    report_progress(order.progress_maximum);
    return burned;
}

int firmware_transfer::cancel_transfer()
{
    sleep_ms(timing.firmware_cancel_wait_ms);
    reply_text.clear();
    device.write_text(cancel_command);
    sleep_ms(timing.firmware_cancel_reply_wait_ms);
    reply_text = device.read_text();
    // The result is cancelled only if the instrument replied to the cancel command; silence makes
    // it failed.
    return reply_text.isEmpty() ? failed : cancelled;
}

void firmware_transfer::sleep_ms(int ms)
{
    // Waits of zero or less are skipped, so variant fields left at 0 add no delay.
    if (ms > 0)
        sleeper.sleep_ms(ms);
}
