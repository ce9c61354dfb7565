/*
 * Defines the set-up of the generated Ui_lockin_amplifier_qk5140d form on a QWidget.
 */
#include "lockin_amplifier_qk5140d_form.h"

#include "ui_lockin_amplifier_qk5140d.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_lockin_amplifier_qk5140d, QWidget)
