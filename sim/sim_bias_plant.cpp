/*
 * Computes the simulated input offset level from the instrument's stored settings: selected_entry
 * picks a table entry from the input and gain settings, offset reads that entry's value, and level
 * scales its distance from target.
 */
#include "sim_bias_plant.h"

#include "sim_data_service.h"
#include "simulated_instrument.h"

#include <QString>

namespace sim_bias_plant {

namespace {

int stored_number(const simulated_instrument &instrument, const char *key)
{
    return instrument.stored_value(QLatin1String(key)).toInt();
}

} // namespace

int target(int entry)
{
    // Entry 3: 33 % 24 = 9, so 100 + 18 = 118.
    return 100 + (entry * 11) % 24 * 2;
}

double gain_factor(int gain)
{
    static const double factors[] = {0.4, 2, 8, 40, 200, 600, 1000};
    return gain >= 0 && gain < 7 ? factors[gain] : 0.0;
}

int selected_entry(const simulated_instrument &instrument)
{
    const int input = stored_number(instrument, "ISRC") != 0 ? 1 : 0;
    const bool dc = stored_number(instrument, "ICPL") != 0;
    const bool high_impedance = stored_number(instrument, "INHZ") != 0;
    int row = input;
    if (dc)
        row += high_impedance ? 8 : 6;
    else if (high_impedance)
        row += 4;
    else if (instrument.stored_value(QStringLiteral("FREQ")).toDouble() >= high_band_hz)
        row += 2;
    // A GAIN outside 0..6 is clamped, keeping the entry in 0..69; ISRC 1, DC coupling, high
    // impedance and GAIN 3 give row 9 and entry 66.
    const int gain = qBound(0, stored_number(instrument, "GAIN"), 6);
    return row * 7 + gain;
}

int offset(const simulated_instrument &instrument, int entry)
{
    bool number = false;
    const int value = instrument.stored_value(QStringLiteral("BIAS#%1").arg(entry)).toInt(&number);
    // A stored value that is not a number or lies outside 0..255 falls back to the power-on table.
    return number && value >= 0 && value <= 255 ? value : sim_data_service::bias_entry(entry);
}

double level(const simulated_instrument &instrument)
{
    const int entry = selected_entry(instrument);
    // Entry 66 at power-on: 40 x (149 - 112) x 0.001 = 1.48 V.
    return gain_factor(entry % 7) * (offset(instrument, entry) - target(entry)) * volts_per_step;
}

} // namespace sim_bias_plant
