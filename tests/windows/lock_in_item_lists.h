/*
 * Constant string lists shared by several form tests; a test reads the expected text of item i as
 * list.at(i), so reordering a list shifts every index that tests rely on.
 */
#pragma once

// Item lists that boxes of several lock-in forms carry alike (the QK5140's and the QK5140D's), in
// item order.

#include <QStringList>

// 1-2-5 steps from 1nV to 1V, 28 items, so index 9 is "1uV".
inline const QStringList voltage_sensitivities = {
    "1nV",   "2nV",   "5nV",   "10nV",  "20nV",  "50nV",  "100nV", "200nV", "500nV", "1uV",
    "2uV",   "5uV",   "10uV",  "20uV",  "50uV",  "100uV", "200uV", "500uV", "1mV",   "2mV",
    "5mV",   "10mV",  "20mV",  "50mV",  "100mV", "200mV", "500mV", "1V"};
// The same 1-2-5 pattern, from fA to 1uA, so it has the same 28 indices as the voltage list.
inline const QStringList current_sensitivities = {
    "1fA",   "2fA",   "5fA",   "10fA",  "20fA",  "50fA",  "100fA", "200fA", "500fA", "1pA",
    "2pA",   "5pA",   "10pA",  "20pA",  "50pA",  "100pA", "200pA", "500pA", "1nA",   "2nA",
    "5nA",   "10nA",  "20nA",  "50nA",  "100nA", "200nA", "500nA", "1uA"};
// 1-3 steps from 10us to 3000s, 18 items, so index 10 is "1s".
inline const QStringList time_constants = {"10us", "30us", "100us", "300us", "1ms",  "3ms",
                                           "10ms", "30ms", "100ms", "300ms", "1s",   "3s",
                                           "10s",  "30s",  "100s",  "300s",  "1000s", "3000s"};
// Twenty operands; "Freq" sits at index 17.
inline const QStringList equation_operands = {"R",   "X",   "Y",    "Xita",    "Rh1", "Xh1", "Yh1",
                                              "Xita h1", "Rh2", "Xh2", "Yh2", "Xita h2", "Noise", "A1",
                                              "A2",  "A3",  "A4",   "Freq",    "C1",  "C2"};
inline const QStringList run_modes = {"Stop", "Single", "Loop"};
