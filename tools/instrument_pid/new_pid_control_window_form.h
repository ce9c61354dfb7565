#pragma once

// The form's set-up, compiled once in new_pid_control_window_form.cpp (see form_set_up.h).

#include "form_set_up.h"

KELVARA_DECLARE_FORM_SET_UP(Ui_new_pid_control_window, QWidget);
