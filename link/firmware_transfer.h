#pragma once

#include "firmware_transfer_client.h"
#include "firmware_transfer_variant.h"
#include "timing_profile.h"

#include <QString>

#include <functional>

class Device_Connect_Window;
class worker_sleeper;

// One run of the firmware handshake over the open link: "OPUP" with the image size, the
// ready answer "open flash burn", the image in raw blocks with progress, "STUP", the finish
// answer "burn finish", and "CLUP"; a cancel request answered by "CPLCLUP". Waits and poll
// limits come from the timing profile; a stop request of the thread ends it as failed.
// Runs on the communication thread.
class firmware_transfer
{
public:
    enum outcome : int { burned = 1, cancelled = 2, failed = 3 };

    // The most of the instrument's answers kept while waiting: enough for an answer split
    // over several reads, bounded whatever the instrument sends.
    static constexpr int reply_tail_length = 1024;

    // The order must hold image_size bytes, at least one. report_progress gets the running
    // total after each block and the progress maximum at a successful end.
    firmware_transfer(Device_Connect_Window &device, worker_sleeper &sleeper, firmware_transfer_client &client,
                      firmware_transfer_order order, const firmware_transfer_variant &variant,
                      std::function<void(int)> report_progress);

    int run();

private:
    enum class wait_end { answered, silent, cancel };

    int send_blocks();
    wait_end wait_for_answer(const QString &answer, int poll_ms, bool cancellable);
    int close_transfer();
    int cancel_transfer();
    void sleep_ms(int ms);

    Device_Connect_Window &device;
    worker_sleeper &sleeper;
    firmware_transfer_client &client;
    const firmware_transfer_order order;
    const firmware_transfer_variant variant;
    std::function<void(int)> report_progress;
    const link_timing timing;
    QString reply_text;
};
