/*
 * Provides the single definition of the generated PID form's set-up for a QWidget host.
 */
#include "pid_control_window_form.h"

#include "ui_PID_Control_Window.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_PID_Control_Window, QWidget)
