#pragma once

// What the QK5140 window tests share beyond the common form checks, command capture and
// simulated-instrument fixture: the window's command signal and reply slot, and the item lists
// several boxes of its form share.

#include "form_checks.h"
#include "lock_in_item_lists.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include "lockin_amplifier_qk5140.h"

#include <QStringList>

// The window's command lines go out through this signal; each comes back with its reply here.
inline constexpr auto qk5140_command_signal = &lockin_amplifier_QK5140::Send_Instrument_Command;
inline constexpr auto qk5140_reply_slot =
    qOverload<QString, QString>(&lockin_amplifier_QK5140::lcok_in_windows_object_update_slot_set);

// Item lists of the QK5140 form alone; the ones it shares with the other lock-in forms are in
// lock_in_item_lists.h.
inline const QStringList output_sources = {"R",    "X",    "Y",       "Xita", "R H1", "X H1",
                                           "Y H1", "Xita H1", "R H2", "X H2", "Y H2", "Xita H2",
                                           "Noise", "E1",  "E2",      "E3",   "E4"};
inline const QStringList offset_sources = {"R", "X", "Y", "R H1", "X H1", "Y H1", "R H2", "X H2", "Y H2", "Noise"};
