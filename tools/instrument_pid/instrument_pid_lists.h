#ifndef INSTRUMENT_PID_LISTS_H
#define INSTRUMENT_PID_LISTS_H

// The name lists of the instrument PID window and the lookups between names, input indexes,
// output codes and the data store. Constant after start-up; pure, for any thread.

#include <QString>
#include <QStringList>

#include <optional>

namespace instrument_pid {

// The PXIe lock-ins (types 8 to 10) against the QK6160 (type 12).
bool is_qk6160(int instrument_type);

// Inputs of types 8 to 10, in list order: "X" … "Xita D7", "Frequency", "Auxin 1", "Auxin 2".
const QStringList &input_list_types_8_10();
// Inputs of type 12: "DEMOD1X" … "DEMOD4Z", "AUXIN1" … "AUXIN4", "AUXOUT1" … "AUXOUT4".
const QStringList &input_list_type_12();
// Outputs of types 8 to 10; the position is the output code.
const QStringList &output_list_types_8_10();
// Outputs of type 12; the position is the output code.
const QStringList &output_list_type_12();
// Sampling rates of type 12 (250 MHz / 2^(p + 6)); the position is the rate index. Types 8 to 10
// keep the form's own 32 rates.
const QStringList &rate_list_type_12();

// The number of sampling rates of `instrument_type`: the form's 32, or type 12's list.
int rate_count(int instrument_type);

// The lists the input and output boxes of `instrument_type` take.
const QStringList &input_list(int instrument_type);
const QStringList &output_list(int instrument_type);

// Input index of a type-12 list position: 0 to 15 for the demodulators, 35 to 42 for the
// auxiliary inputs and outputs; nothing outside the list.
std::optional<int> type_12_input_index(int position);

// Types 8 to 10: the input index of a name (exact, case-sensitive): its position for the 32
// demodulator names, 34 "Frequency", 35 "Auxin 1", 36 for any other text.
int input_source_index(const QString &name);
// Types 8 to 10: "Auxout 1" 0, "Sineout" 2, "Int_Frequency" 3, any other text 1.
quint16 output_source_code(const QString &name);

// The value block of an input index of types 8 to 10 (block b holds ring slot s at
// b x 1000 + s); nothing for 32, 33 and indexes outside 0 .. 36.
std::optional<int> input_value_block(int input_index);
// The input's value at `ring_position` of the store's value blocks; 0.0, without a read, for an
// index without a block, a position outside the ring or no store.
double input_value_from_store(const double *value_blocks, int ring_position, int input_index);

} // namespace instrument_pid

#endif
