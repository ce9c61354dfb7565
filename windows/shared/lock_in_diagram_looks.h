#ifndef LOCK_IN_DIAGRAM_LOOKS_H
#define LOCK_IN_DIAGRAM_LOOKS_H

#include "lock_in_component_tools.h"
#include "panel_style_texts.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <initializer_list>

// Looks of the input and reference parts of the single-channel diagrams (QK5140, QK5230), whose forms name the
// same widgets: `Ui` is the window's form class. Nothing here sends or stores. GUI thread only.

// A current input has no B input, no differential or ground switch and its own sensitivity
// lists; a voltage input the reverse.
template <typename Ui>
void show_diagram_input_widgets(Ui &ui, bool current_input)
{
    const std::initializer_list<QWidget *> voltage_widgets{
        ui.Intput_B, ui.InputB_Line, ui.Diff_Swtich, ui.Diff_Switch_Line, ui.InputA_To_Coupling_Line,
        ui.Sensitivity_ComboBox, ui.Sensitivity_Combox_Tab, ui.Ground_Float_Swtich, ui.Ground_Label,
        ui.Ground_Switch_Road, ui.LockIn_Line_5};
    const std::initializer_list<QWidget *> current_widgets{ui.Sensitivity_A_ComboBox, ui.Sensitivity_A_Combox_Tab,
                                                           ui.Current_widget, ui.Current_To_Coupling_Line};
    for (QWidget *widget : voltage_widgets)
        widget->setHidden(current_input);
    for (QWidget *widget : current_widgets)
        widget->setHidden(!current_input);
}

// The differential (A-B) or single-ended look of the switch and its line.
template <typename Ui>
void show_differential_switch_look(Ui &ui, bool differential)
{
    ui.Diff_Swtich->setStyleSheet(switch_button_style(panel_switch::differential, differential));
    ui.Diff_Switch_Line->setStyleSheet(switch_line_style(panel_switch::differential, differential));
}

// The ground or float look of the switch and its line, and the tool page's list, set silently.
template <typename Ui>
void show_grounding_switch_look(Ui &ui, bool grounded)
{
    ui.Ground_Float_Swtich->setStyleSheet(switch_button_style(panel_switch::grounding, grounded));
    ui.Ground_Switch_Road->setStyleSheet(switch_line_style(panel_switch::grounding, grounded, Qt::Horizontal));
    set_combobox_index_silently(grounded ? 1 : 0, ui.Grounding_ComBox_Tab);
}

// The reference part: the external reference shows the trigger mode and the PLL state, its label
// at (445, 252); the internal one its frequency fields. The frequency button shows the external
// input or the oscillator.
template <typename Ui>
void show_reference_source_look(Ui &ui, bool external, bool internal)
{
    ui.Frequency_Button->setIcon(QIcon(external ? QStringLiteral(":/LockIn/Icon/LockIn/Extern.png")
                                                : QStringLiteral(":/LockIn/Icon/LockIn/Oscillator.png")));
    if (external)
        ui.PLL_Label->move(QPoint(445, 252));
    lock_in_component_tools tools;
    tools.set_widgets_hidden(false, {ui.Not_Self_Road, ui.Internal_External_widget});
    tools.set_widgets_hidden(!external, {ui.PLL_Label, ui.PLL_Button, ui.REFIN_Label, ui.Frequency_State_label,
                                         ui.PLL_State_label, ui.Slope_Oscillatorlabel, ui.TriggerMode_Button,
                                         ui.TriggerMode_Combox, ui.External_Frequency_widget_Tab});
    tools.set_widgets_hidden(external, {ui.Local_Oscillatorlabel});
    tools.set_widgets_hidden(!internal, {ui.Internal_Frequency_Value_Edit, ui.Internal_Frequency_Unit_Edit,
                                         ui.Internal_Frequency_widget_Tab});
}

#endif
