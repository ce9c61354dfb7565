// The QK5230 window's command exchange: the answers to the window's own queries and the values
// that the sweeper and PID windows push.

#include "lockin_amplifier_qk5230.h"

void Lockin_amplifier_qk5230::lcok_in_windows_object_update_slot_set(QString, QString)
{
}

void Lockin_amplifier_qk5230::function_callback_data_display_update(double, uchar)
{
}
