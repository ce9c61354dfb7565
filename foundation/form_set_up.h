#pragma once

// A form's generated set-up (setupUi, and retranslateUi that it calls) is one very large inline
// function: every file that calls it compiles it again, at a high cost in a sanitized build. Each
// form's set-up is therefore compiled once, in a small <window>_form.cpp next to the window of the
// library that owns the form, and the window and every test that builds the bare form call it
// through set_up_ui / retranslate_ui, never the form's own setupUi / retranslateUi.
//
//   <window>_form.h:    #include "form_set_up.h"
//                       KELVARA_DECLARE_FORM_SET_UP(Ui_form, QWidget);
//   <window>_form.cpp:  #include "<window>_form.h"
//                       #include "ui_form.h"
//                       KELVARA_DEFINE_FORM_SET_UP(Ui_form, QWidget)
//
// `Root` is the class of the form's top widget (QWidget, QDialog).

#include <QWidget>

class QDialog;

#define KELVARA_DECLARE_FORM_SET_UP(Ui_form, Root)                                                   \
    class Ui_form;                                                                                   \
    void set_up_ui(Ui_form &ui, Root *window);                                                       \
    void retranslate_ui(Ui_form &ui, Root *window)

#define KELVARA_DEFINE_FORM_SET_UP(Ui_form, Root)                                                    \
    void set_up_ui(Ui_form &ui, Root *window) { ui.setupUi(window); }                                \
    void retranslate_ui(Ui_form &ui, Root *window) { ui.retranslateUi(window); }

// A frameless window takes its flags before its form is built: set afterwards, they re-parent the
// finished tree of widgets and resolve fonts and palettes through every child again.
template <class Form>
void set_up_frameless_window(Form &ui, QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    set_up_ui(ui, window);
}
