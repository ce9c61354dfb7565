/*
 * Expands the shared form set-up macro for the QK5140 window's generated form on a QWidget.
 */
#include "lockin_amplifier_qk5140_form.h"

#include "ui_lockin_amplifier_QK5140.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_lockin_amplifier_QK5140, QWidget)
