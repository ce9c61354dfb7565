/*
 * Defines the set-up of the QK6160 window's generated form, based on QWidget.
 */
#include "lock_in_qk6160_window_form.h"

#include "ui_lock_in_qk6160_window.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_lock_in_qk6160_window, QWidget)
