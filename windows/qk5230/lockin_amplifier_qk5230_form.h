#pragma once

// The form's set-up, compiled once in lockin_amplifier_qk5230_form.cpp (see form_set_up.h).

#include "form_set_up.h"

KELVARA_DECLARE_FORM_SET_UP(Ui_Lockin_amplifier_qk5230, QWidget);
