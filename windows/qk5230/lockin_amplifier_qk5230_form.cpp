/*
 * Expands the set-up definition for the generated QK5230 form class.
 */
#include "lockin_amplifier_qk5230_form.h"

#include "ui_Lockin_amplifier_qk5230.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_Lockin_amplifier_qk5230, QWidget)
