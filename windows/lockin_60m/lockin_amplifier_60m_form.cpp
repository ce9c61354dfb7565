/*
 * Applies the shared form set-up macro to the 60M window's generated form class.
 */
#include "lockin_amplifier_60m_form.h"

#include "ui_Lockin_Amplifier_60M.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_Lockin_Amplifier_60M, QWidget)
