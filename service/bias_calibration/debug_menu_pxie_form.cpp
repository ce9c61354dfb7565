/*
 * Compiles the PXIe window's form set-up function in this one place.
 */
#include "debug_menu_pxie_form.h"

#include "ui_debug_menu_pxie.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_debug_menu_pxie, QWidget)
