/*
 * Instantiates, in this one source file, the form set-up declared for the instrument PID window.
 */
#include "new_pid_control_window_form.h"

#include "ui_new_pid_control_window.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_new_pid_control_window, QWidget)
