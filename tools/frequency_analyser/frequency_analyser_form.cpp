/*
 * Instantiates the shared form set-up macro for Ui_FrequencyAnalyser on QWidget.
 */
#include "frequency_analyser_form.h"

#include "ui_FrequencyAnalyser.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_FrequencyAnalyser, QWidget)
