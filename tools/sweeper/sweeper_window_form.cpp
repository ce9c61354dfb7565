/*
 * Defines the Ui_sweeper_window set-up on QWidget by the macro declared in sweeper_window_form.h.
 */
#include "sweeper_window_form.h"

#include "ui_sweeper_window.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_sweeper_window, QWidget)
