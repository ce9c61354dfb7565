/*
 * Instantiates the shared form set-up for Ui_fft on a QWidget.
 */
#include "fft_form.h"

#include "ui_fft.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_fft, QWidget)
