/*
 * Instantiates the shared form set-up macro for the Ui_scope layout on a QWidget.
 */
#include "scope_form.h"

#include "ui_scope.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_scope, QWidget)
