#pragma once

// The form's set-up, compiled once in lock_in_qk6120_window_form.cpp (see form_set_up.h).

#include "form_set_up.h"

KELVARA_DECLARE_FORM_SET_UP(Ui_lock_in_qk6120_window, QWidget);
