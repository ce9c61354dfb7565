#pragma once

#include <QByteArray>
#include <QString>

// What one firmware transfer sends: its own copy of the image, taken when the operator's
// Start was accepted, the image's size and the progress bar's maximum.
struct firmware_transfer_order
{
    QByteArray firmware_image;
    int image_size = 0;
    int progress_maximum = 0;
};

// What the firmware transfer needs of the upgrade dialog. The main window adapts the dialog
// to it and hands it to the communication thread; every call comes from that thread, so an
// implementation carries widget changes over to its own thread and never blocks on it.
class firmware_transfer_client
{
public:
    // The phases of set_burn_state_display. A transfer shows phase_begun when it starts and
    // ends in exactly one of the other three.
    enum burn_phase : int { phase_begun = 0, phase_burned = 1, phase_cancelled = 2, phase_failed = 3 };

    virtual ~firmware_transfer_client() = default;

    virtual firmware_transfer_order transfer_order() const = 0;
    virtual void set_burn_state_display(int phase, const QString &text) = 0;
    // Adds a sent block's length to the dialog's count and returns the new total.
    virtual int advance_bytes_sent(int block_length) = 0;
    // Whether the operator has asked to cancel.
    virtual bool cancel_requested() const = 0;
    // The progress bar's new value: the bytes sent so far, and the progress maximum at a
    // successful end.
    virtual void upgrade_process_bar_display(int bar_value) = 0;
};
