#pragma once

// What the QK5140 window tests share beyond the common form checks, command capture and
// simulated-instrument fixture: the window's command signal and reply slot, its wiring to the
// communication thread, and the item lists several boxes of its form share.

#include "form_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include "lockin_amplifier_qk5140.h"

#include <QStringList>

// The window's command lines go out through this signal; each comes back with its reply here.
inline constexpr auto qk5140_command_signal = &lockin_amplifier_QK5140::Send_Instrument_Command;
inline constexpr auto qk5140_reply_slot =
    qOverload<QString, QString>(&lockin_amplifier_QK5140::lcok_in_windows_object_update_slot_set);

// The window's commands go out through the thread, and each reply comes back with its line.
inline void wire_window_to_thread(lockin_amplifier_QK5140 &window, Communication_Process_Thread &thread)
{
    wire_window_to_thread(window, qk5140_command_signal, qk5140_reply_slot, thread);
}

// Item lists that several boxes of the form share.
inline const QStringList voltage_sensitivities = {
    "1nV",   "2nV",   "5nV",   "10nV",  "20nV",  "50nV",  "100nV", "200nV", "500nV", "1uV",
    "2uV",   "5uV",   "10uV",  "20uV",  "50uV",  "100uV", "200uV", "500uV", "1mV",   "2mV",
    "5mV",   "10mV",  "20mV",  "50mV",  "100mV", "200mV", "500mV", "1V"};
inline const QStringList current_sensitivities = {
    "1fA",   "2fA",   "5fA",   "10fA",  "20fA",  "50fA",  "100fA", "200fA", "500fA", "1pA",
    "2pA",   "5pA",   "10pA",  "20pA",  "50pA",  "100pA", "200pA", "500pA", "1nA",   "2nA",
    "5nA",   "10nA",  "20nA",  "50nA",  "100nA", "200nA", "500nA", "1uA"};
inline const QStringList time_constants = {"10us", "30us", "100us", "300us", "1ms",  "3ms",
                                           "10ms", "30ms", "100ms", "300ms", "1s",   "3s",
                                           "10s",  "30s",  "100s",  "300s",  "1000s", "3000s"};
inline const QStringList output_sources = {"R",    "X",    "Y",       "Xita", "R H1", "X H1",
                                           "Y H1", "Xita H1", "R H2", "X H2", "Y H2", "Xita H2",
                                           "Noise", "E1",  "E2",      "E3",   "E4"};
inline const QStringList offset_sources = {"R", "X", "Y", "R H1", "X H1", "Y H1", "R H2", "X H2", "Y H2", "Noise"};
inline const QStringList equation_operands = {"R",   "X",   "Y",    "Xita",    "Rh1", "Xh1", "Yh1",
                                              "Xita h1", "Rh2", "Xh2", "Yh2", "Xita h2", "Noise", "A1",
                                              "A2",  "A3",  "A4",   "Freq",    "C1",  "C2"};
inline const QStringList run_modes = {"Stop", "Single", "Loop"};

