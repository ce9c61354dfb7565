/*
 * Builds the record file's header and rows from a copied ring entry and decides when the monitors
 * and status steps are due. record_line looks up each record block's slot in the monitor-list
 * order, so record columns may differ from entry order. Each due function either advances the
 * caller's counter or resets it to 0 and reports due.
 */
#include "qk6160_live_data.h"

#include <QStringList>

#include <algorithm>

namespace qk6160 {

namespace {

// Blocks of the record columns.
constexpr std::array<int, 30> record_blocks{80,  160, 0,   240, 330, 320, 81,  161, 1,   241,
                                            331, 321, 82,  162, 2,   242, 322, 83,  163, 3,
                                            243, 323, 360, 361, 362, 363, 364, 365, 366, 367};

// From this rate on, every chart sample is due.
constexpr quint32 monitor_rate_every_sample = 100;
constexpr quint16 status_entries_between = 99;

// Position of a block in the entry.
int block_position(int block)
{
    const std::array<int, 30> &blocks = monitor_list_blocks();
    return int(std::find(blocks.begin(), blocks.end(), block) - blocks.begin());
}

} // namespace

QString record_titles()
{
    return QStringLiteral("Demod 1 X, Demod 1 Y, Demod 1 R, Demod 1 Xita, Demod 1 X Noise, Demod 1 Basic Freq, "
                          "Demod 2 X , Demod 2 Y, Demod 2 R, Demod 2 Xita, Demod 2 X Noise, Demod 2 Basic Freq, "
                          "Demod 3 X , Demod 3 Y, Demod 3 R, Demod 3 Xita, Demod 3 Basic Freq, "
                          "Demod 4 X , Demod 4 Y, Demod 4 R, Demod 4 Xita, Demod 4 Basic Freq, "
                          "Auxin 1, Auxin 2, Auxin 3, Auxin4, Sigin 1 ADC , Sigin 2 ADC, Sigin 1 LF ADC , "
                          "Sigin 2 LF ADC");
}

QString record_line(const entry_values &entry)
{
    QStringList fields;
    fields.reserve(int(record_blocks.size()));
    for (int block : record_blocks)
        fields << QString::number(entry.values[std::size_t(block_position(block))], 'e', 10);
    return fields.join(QLatin1Char(','));
}

bool monitor_values_due(quint16 &counter, quint32 rate)
{
    if (rate >= monitor_rate_every_sample)
        return true;
    // At rate 10, 99 / 10 = 9, so counters 0..8 return false and the 10th call returns true. Rate
    // 1 is due every 100th call, and rate 0 is never due.
    if (rate == 0 || counter < 99 / rate) {
        ++counter;
        return false;
    }
    counter = 0;
    return true;
}

bool status_steps_due(quint16 &counter)
{
    // Counters 0..98 advance; at 99 the counter resets, so every 100th call returns true.
    if (counter != status_entries_between) {
        ++counter;
        return false;
    }
    counter = 0;
    return true;
}

} // namespace qk6160
