/*
 * Builds the fixed name lists of the PID window's input, output and rate boxes for the two
 * instrument families, and maps between list positions, names, input indexes, output codes and
 * data store blocks. Each list is a function-local static, built on its first call and returned by
 * reference. input_list, output_list and rate_count choose the family with is_qk6160. For types 8
 * to 10, input_source_index turns a name into an input index, input_value_block turns that index
 * into a store block, and input_value_from_store reads that block at a ring slot.
 */
#include "instrument_pid_lists.h"

#include "instrument_types.h"
#include "lock_in_data_store_layout.h"
#include "ring_slot_values.h"

#include <array>

namespace instrument_pid {

namespace {

// X, Y, R and the phase of the main signal and of demodulators D1 to D7.
QStringList demodulator_inputs()
{
    // The 32 names hold X, Y, R and the phase at positions 4n to 4n+3, where n is 0 for the main
    // signal and 1 to 7 for D1 to D7. So position mod 4 gives the component and position / 4 gives
    // the demodulator. The phase name has a space before its suffix ("Xita D1"), while the others
    // do not ("XD1").
    QStringList names{"X", "Y", "R", "Xita"};
    for (int d = 1; d <= 7; ++d) {
        const QString suffix = QStringLiteral("D%1").arg(d);
        names << QStringLiteral("X") + suffix << QStringLiteral("Y") + suffix << QStringLiteral("R") + suffix
              << QStringLiteral("Xita ") + suffix;
    }
    return names;
}

// Input indexes 32 and 33 have no name. List positions 32 to 34 hold Frequency, Auxin 1 and Auxin
// 2, which take the indexes 34 to 36 below.
constexpr int demodulator_input_count = 32;
constexpr int frequency_input = 34;
constexpr int auxin_1_input = 35;
constexpr int auxin_2_input = 36;

// Type 12: the first 16 positions are the demodulators' indexes, the rest start at 35.
constexpr int type_12_demodulator_count = 16;
// Worked example: position 18 ("AUXIN3") gives 18 - 16 + 35 = 37, and position 23 ("AUXOUT4")
// gives 42.
constexpr int type_12_auxiliary_index = 35;

constexpr int form_rate_count = 32;

} // namespace

bool is_qk6160(int instrument_type)
{
    return instrument_type == instrument_qk6160;
}

const QStringList &input_list_types_8_10()
{
    // The 32 demodulator names plus three more give 35 entries.
    static const QStringList list = demodulator_inputs() + QStringList{"Frequency", "Auxin 1", "Auxin 2"};
    return list;
}

const QStringList &input_list_type_12()
{
    static const QStringList list{
        "DEMOD1X", "DEMOD1Y", "DEMOD1R", "DEMOD1Z", "DEMOD2X", "DEMOD2Y", "DEMOD2R", "DEMOD2Z",
        "DEMOD3X", "DEMOD3Y", "DEMOD3R", "DEMOD3Z", "DEMOD4X", "DEMOD4Y", "DEMOD4R", "DEMOD4Z",
        "AUXIN1",  "AUXIN2",  "AUXIN3",  "AUXIN4",  "AUXOUT1", "AUXOUT2", "AUXOUT3", "AUXOUT4"};
    return list;
}

const QStringList &output_list_types_8_10()
{
    static const QStringList list{"Auxout 1", "Auxout 2", "Sineout", "Int_Frequency"};
    return list;
}

const QStringList &output_list_type_12()
{
    static const QStringList list{"OSC1FREQ",    "OSC2FREQ",    "DEMOD1FREQ",  "DEMOD2FREQ",
                                  "DEMOD3FREQ",  "DEMOD4FREQ",  "DEMOD1PHASE", "DEMOD2PHASE",
                                  "DEMOD3PHASE", "DEMOD4PHASE", "SIGOUT1AMP",  "SIGOUT2AMP",
                                  "AUXOUT1",     "AUXOUT2",     "AUXOUT3",     "AUXOUT4"};
    return list;
}

const QStringList &rate_list_type_12()
{
    static const QStringList list{"3.906MHz", "1.953MHz", "976.6kHz", "488.3kHz", "244.1kHz", "122.1kHz",
                                  "61.04kHz", "30.52kHz", "15.26kHz", "7.629kHz", "3.815kHz", "1.907kHz",
                                  "953.7Hz",  "476.8Hz",  "238.4Hz",  "119.2Hz"};
    return list;
}

int rate_count(int instrument_type)
{
    // Type 12 gives 16 and every other type gives 32.
    return is_qk6160(instrument_type) ? rate_list_type_12().size() : form_rate_count;
}

const QStringList &input_list(int instrument_type)
{
    return is_qk6160(instrument_type) ? input_list_type_12() : input_list_types_8_10();
}

const QStringList &output_list(int instrument_type)
{
    return is_qk6160(instrument_type) ? output_list_type_12() : output_list_types_8_10();
}

std::optional<int> type_12_input_index(int position)
{
    if (position < 0 || position >= input_list_type_12().size())
        return std::nullopt;
    if (position < type_12_demodulator_count)
        return position;
    return position - type_12_demodulator_count + type_12_auxiliary_index;
}

int input_source_index(const QString &name)
{
    // "RD2" sits at position 10 and returns 10. "Frequency" sits at position 32, fails the bound
    // and is matched by name below.
    const int position = input_list_types_8_10().indexOf(name);
    if (position >= 0 && position < demodulator_input_count)
        return position;
    if (name == QLatin1String("Frequency"))
        return frequency_input;
    if (name == QLatin1String("Auxin 1"))
        return auxin_1_input;
    // Any text not matched above, empty text included, lands here.
    return auxin_2_input;
}

quint16 output_source_code(const QString &name)
{
    if (name == QLatin1String("Sineout"))
        return 2;
    if (name == QLatin1String("Int_Frequency"))
        return 3;
    if (name == QLatin1String("Auxout 1"))
        return 0;
    // The codes equal the positions in output_list_types_8_10, so "Auxout 2" and any unmatched
    // text both give 1.
    return 1;
}

std::optional<int> input_value_block(int input_index)
{
    using namespace store_layout;
    if (input_index >= 0 && input_index < demodulator_input_count) {
        static constexpr std::array<int, 4> component_blocks{block_x, block_y, block_r, block_theta};
        // Worked example: index 10 gives 10 % 4 = 2, so block_r, plus 10 / 4 = 2, giving block_r +
        // 2, the R of D2. The bound check keeps the array index between 0 and 3.
        return component_blocks[std::size_t(input_index % 4)] + input_index / 4;
    }
    switch (input_index) {
    case frequency_input:
        return block_frequency;
    case auxin_1_input:
        return block_auxiliary;
    case auxin_2_input:
        return block_auxiliary + 1;
    default:
        return std::nullopt;
    }
}

double input_value_from_store(const double *value_blocks, int ring_position, int input_index)
{
    const std::optional<int> block = input_value_block(input_index);
    if (!block)
        return 0.0;
    // The read asks for this one block only. An empty result gives 0.0, just as an index without a
    // block does.
    const auto values = read_ring_slot_values(value_blocks, ring_position, std::array<int, 1>{*block});
    return values ? (*values)[0] : 0.0;
}

} // namespace instrument_pid
