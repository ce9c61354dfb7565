#pragma once

// The form's set-up, compiled once in debug_menu_pxie_form.cpp (see form_set_up.h).

#include "form_set_up.h"

KELVARA_DECLARE_FORM_SET_UP(Ui_debug_menu_pxie, QWidget);
