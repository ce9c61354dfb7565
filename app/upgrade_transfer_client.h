#ifndef UPGRADE_TRANSFER_CLIENT_H
#define UPGRADE_TRANSFER_CLIENT_H

#include "firmware_transfer_client.h"

class Upgrade;

// Lets the communication thread's firmware transfer reach the upgrade dialog. Every call comes
// from that thread; widget changes go to the dialog's thread queued. The dialog outlives the
// communication thread (the main window joins the thread before deleting it).
class upgrade_transfer_client : public firmware_transfer_client
{
public:
    explicit upgrade_transfer_client(Upgrade &dialog);

    firmware_transfer_order transfer_order() const override;
    void set_burn_state_display(int phase, const QString &text) override;
    int advance_bytes_sent(int block_length) override;
    bool cancel_requested() const override;
    void upgrade_process_bar_display(int bar_value) override;

private:
    Upgrade &dialog;
};

#endif
