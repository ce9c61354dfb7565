#pragma once

// The form's set-up, compiled once in sweeper_window_form.cpp (see form_set_up.h).

#include "form_set_up.h"

KELVARA_DECLARE_FORM_SET_UP(Ui_sweeper_window, QWidget);
