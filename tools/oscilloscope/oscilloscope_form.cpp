/*
 * Instantiates the shared form set-up for the oscilloscope window's generated form.
 */
#include "oscilloscope_form.h"

#include "ui_Oscilloscope.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_Oscilloscope, QWidget)
