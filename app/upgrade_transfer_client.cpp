/*
 * Adapts the upgrade dialog to the firmware transfer client interface that the communication
 * thread drives. Each call forwards straight to the dialog, except the progress bar update, which
 * is posted to the dialog's thread through run_on_thread_of.
 */
#include "upgrade_transfer_client.h"

#include "thread_handover.h"
#include "upgrade.h"

upgrade_transfer_client::upgrade_transfer_client(Upgrade &dialog)
    : dialog(dialog)
{
}

firmware_transfer_order upgrade_transfer_client::transfer_order() const
{
    const firmware_transfer_job job = dialog.transfer_job();
    return {job.firmware_image, job.image_size, job.progress_maximum};
}

void upgrade_transfer_client::set_burn_state_display(int phase, const QString &text)
{
    dialog.set_burn_state_display(phase, text);
}

int upgrade_transfer_client::advance_bytes_sent(int block_length)
{
    return dialog.advance_bytes_sent(block_length);
}

bool upgrade_transfer_client::cancel_requested() const
{
    return dialog.cancel_requested();
}

void upgrade_transfer_client::upgrade_process_bar_display(int bar_value)
{
    // The posted lambda copies the dialog pointer and the bar value, so it refers to nothing on
    // the caller's stack or in this client.
    Upgrade *target = &dialog;
    run_on_thread_of(target, [target, bar_value] { target->upgrade_process_bar_display(bar_value); });
}
