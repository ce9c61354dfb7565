#pragma once

// The form's set-up, compiled once in oscilloscope_form.cpp (see form_set_up.h).

#include "form_set_up.h"

KELVARA_DECLARE_FORM_SET_UP(Ui_Oscilloscope, QWidget);
