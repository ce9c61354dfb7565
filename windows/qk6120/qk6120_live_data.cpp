/*
 * Turns a copied ring entry into record-file rows that match the title row, and reads an
 * oscillator frequency from it. It also advances the counters that pace the monitor updates, the
 * status steps and the record writes. The cadence functions change only the counter passed to
 * them.
 */
#include "qk6120_live_data.h"

#include <QStringList>

namespace qk6120 {

namespace {

constexpr quint16 entries_between = 100;

// The record columns as positions in the entry: R, X, Y, Xita of each demodulator, the noise
// pair of demodulators 1 and 5, then the frequencies and auxiliary inputs.
const QList<int> &record_positions()
{
    // Built once. Each demodulator has six entry positions starting at 6k, and only k 0 and 4 keep
    // the noise pair. For example, k = 4 gives positions 24..29 but k = 5 gives only 30..33.
    // Positions 48 and on follow, for 42 columns in all.
    static const QList<int> positions = [] {
        QList<int> p;
        for (int k = 0; k < 8; ++k) {
            const int first = 6 * k;
            p << first << first + 1 << first + 2 << first + 3;
            if (k == 0 || k == 4)
                p << first + 4 << first + 5;
        }
        for (int rest = 48; rest < entry_value_count; ++rest)
            p << rest;
        return p;
    }();
    return positions;
}

bool cadence_due(quint16 &counter)
{
    // Starting from 0, calls 1..100 count up and return false. The 101st call finds 100, resets
    // the counter and returns true.
    if (counter < entries_between) {
        ++counter;
        return false;
    }
    counter = 0;
    return true;
}

} // namespace

double oscillator_frequency(const entry_values &entry, int group)
{
    // Any group other than 1 reads OSC 1's code 52.
    return quantity_value(entry, group == 1 ? 53 : 52);
}

QString record_titles()
{
    return QStringLiteral(
        "Demod1_R,Demod1_X,Demod1_Y,Demod1_Xita,Demod1_XNoise,Demod1_YNoise,Demod2_R,Demod2_X,Demod2_Y,"
        "Demod2_Xita,Demod3_R,Demod3_X,Demod3_Y,Demod3_Xita,Demod4_R,Demod4_X,Demod4_Y,Demod4_Xita,Demod5_R,"
        "Demod5_X,Demod5_Y,Demod5_Xita,Demod5_XNoise,Demod5_YNoise,Demod6_R,Demod6_X,Demod6_Y,Demod6_Xita,"
        "Demod7_R,Demod7_X,Demod7_Y,Demod7_Xita,Demod8_R,Demod8_X,Demod8_Y,Demod8_Xita,OSC1 Freq,OSC2 Freq,"
        "AUXIN1,AUXIN2,AUXIN3,AUXIN4");
}

QString record_line(const entry_values &entry)
{
    QStringList fields;
    fields.reserve(record_positions().size());
    for (int position : record_positions())
        fields << QString::number(entry.values[std::size_t(position)], 'e', 10);
    return fields.join(QLatin1Char(','));
}

bool monitor_values_due(quint16 &counter)
{
    return cadence_due(counter);
}

bool status_steps_due(quint16 &counter)
{
    return cadence_due(counter);
}

bool record_rows_due(quint8 &counter)
{
    // Starting from 0, the 101st call is due. The counter is then set to 1, so the next due call
    // comes 100 calls later.
    const bool due = counter == record_rows_between_writes;
    if (due)
        counter = 0;
    ++counter;
    return due;
}

} // namespace qk6120
