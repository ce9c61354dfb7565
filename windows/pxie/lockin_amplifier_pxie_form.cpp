/*
 * Instantiates the form set-up macro for the generated PXIe window UI, based on QWidget.
 */
#include "lockin_amplifier_pxie_form.h"

#include "ui_Lockin_Amplifier_PXIE.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_Lockin_Amplifier_PXIE, QWidget)
