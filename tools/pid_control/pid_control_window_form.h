#pragma once

// The form's set-up, compiled once in pid_control_window_form.cpp (see form_set_up.h).

#include "form_set_up.h"

KELVARA_DECLARE_FORM_SET_UP(Ui_PID_Control_Window, QWidget);
