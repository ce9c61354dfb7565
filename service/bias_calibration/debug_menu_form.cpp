/*
 * Compiles the table window's form set-up function in this one place.
 */
#include "debug_menu_form.h"

#include "ui_Debug_Menu.h"

KELVARA_DEFINE_FORM_SET_UP(Ui_Debug_Menu, QWidget)
