#pragma once

#include "frame_status_area.h"
#include "sim_command.h"

// The status area of the simulated QK6160's frames: the settings the instrument keeps, at the
// frame offsets where the console's decoder reads them (big-endian). A setting line in the
// QK6160's channel form ("IRAGD2,3", "HARMD2,0,3", "COUTD3,5", "DEM0:FILT:SYNC:ENAB 1") writes
// its field; the field setters change one directly, as the instrument does by itself. The PID
// loops' settings ("PID0:COE:KP 2.0", "PID1:INP AUXIN1", "PID0:ENABLE 1") write loop c's fields
// of channel block c. Lives on the instrument's thread.
class qk6160_status_area : public frame_status_area
{
public:
    qk6160_status_area();

    // Writes the setting's field; false for a query or a setting without a field.
    bool apply(const sim_command_item &setting);

private:
    bool apply_pid(int loop, const QString &keyword, const QString &value);
};
