// The QK6160 window's command controls: every setting control sends one command text, and the
// unit menus of the value fields.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

void lock_in_qk6160_window::create_unit_menus()
{
}
