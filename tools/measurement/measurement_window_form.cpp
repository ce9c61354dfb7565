/*
 * Instantiates the shared form set-up for the measurement chooser's generated form.
 */
#include "measurement_window_form.h"

#include "ui_Measurement_Window.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_Measurement_Window, QDialog)
