/*
 * Defines the chopper window form's set-up, for a QWidget, through the shared macro.
 */
#include "chopper_qk7210_form.h"

#include "ui_Chopper_QK7210.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_Chopper_QK7210, QWidget)
