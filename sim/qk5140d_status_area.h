#pragma once

#include "frame_status_area.h"
#include "sim_command.h"

// The status area of the simulated QK5140D's frames: the settings of both channels and of the
// two outputs, at the frame offsets where the console's decoder reads them (big-endian), in the
// channel blocks at 8200 (A) and 8500 (B). Each item of a line the instrument takes writes its
// field: "…D" items per channel ("SENSD2,5"), HARMD per harmonic slot ("HARMD1,2,5"), EQCDD per
// equation ("EQCDD1,3,0,12,19"), EQCSD per constant; FPOP, OEXP (offset and expand), CAUX and
// SPED per output. The field setters change one directly, as the instrument does by itself.
// Until a setting is made its field holds the power-on value of a fresh panel. Lives on the
// instrument's thread.
class qk5140d_status_area : public frame_status_area
{
public:
    qk5140d_status_area();

    // Writes the setting's fields; false for a query or an item without a field.
    bool apply(const sim_command_item &setting);

    static constexpr int channel_blocks[2] = {8200, 8500};

private:
    void write_power_on_values();
};
