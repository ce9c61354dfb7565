/*
 * Compiles the set-up of the QK6120 window's form once, by the shared set-up macro.
 */
#include "lock_in_qk6120_window_form.h"

#include "ui_lock_in_qk6120_window.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_lock_in_qk6120_window, QWidget)
