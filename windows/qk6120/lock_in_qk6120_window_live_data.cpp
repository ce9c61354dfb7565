// Data entry of the QK6120 window: the ring slots the display thread hands over.

#include "lock_in_qk6120_window.h"

void lock_in_qk6120_window::update_display_from_packet(const QVector<int> &)
{
}
