#pragma once

#include "frame_status_area.h"
#include "sim_command.h"

#include <QStringList>

// The status area of the simulated QK6120 family's frames: the settings the instrument keeps, at
// the frame offsets where the console's decoder reads them (little-endian). At power-on it holds
// a fresh panel's settings. A setting line in the plain form writes its field as it comes: the
// group settings with or without the group number first ("ISRC2" for group A, "ISRC1,2" for
// group B; grounding kept as 1 less the value), the demodulators' phase, mode, harmonic,
// frequency and equation by demodulator, their time constant, slope and sync by the
// demodulator's group (4..7 are group B's in a two-group model, every demodulator is group A's in
// a one-group model), the channel outputs by output ("SENSk,n" keeps n). The field setters
// change one directly, as the instrument's own front panel would. Lives on the instrument's
// thread.
class qk6120_status_area : public frame_status_area
{
public:
    explicit qk6120_status_area(bool two_groups = false);

    // Writes the setting's field; false for a query, a setting without a field, or one whose
    // group, demodulator or output is none of the model's.
    bool apply(const sim_command_item &setting);

private:
    void set_equation(int demodulator, const QStringList &values);

    bool two_groups;
};
