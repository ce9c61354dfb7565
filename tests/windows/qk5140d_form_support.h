/*
 * Lets the QK5140D form tests build the form on a widget that records which by-name slots fire.
 * The probe inherits ran from slot_call_recorder, and each slot here hands it its own name. Qt's
 * by-name connection joins a slot called on_<object name>_<signal> to the form's child of that
 * name, so one slot stands for one connection the real window makes. The two aliases fix the form
 * type to one of two windows. On a bare QWidget none of these slots exist to be matched. On the
 * probe, a test can fire a widget's signal and check which slot ran.
 */
#pragma once

// What the QK5140D form tests share: a probe that stands in for the window while the form is
// built, declaring every slot the window has connected by name, and the form built on a window of
// the test's choice.

#include "ui_lockin_amplifier_qk5140d.h"
#include "lockin_amplifier_qk5140d_form.h"

#include "form_checks.h"
#include "foundation_resources.h"

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

// The window's 142 by-name slots, each noting that it ran.
class qk5140d_form_probe : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // tool bar, sampling page, charts and numeric page
    void on_LockIn_Button_clicked() { ran(__func__); }
    // Names are matched letter for letter and case for case against the form's object names. Each
    // must stay spelled as it is here, even where it differs from neighbouring names.
    void on_Reference_Button_clicked() { ran(__func__); }
    void on_Output_Button_clicked() { ran(__func__); }
    void on_Demodulator_Button_clicked() { ran(__func__); }
    void on_Sample_Button_clicked() { ran(__func__); }
    void on_SaveFile_Button_clicked() { ran(__func__); }
    // The chart area has two charts, A and B, each with its own Vertical and Auto buttons, so each
    // button needs its own slot.
    void on_Vertical_Button_A_clicked() { ran(__func__); }
    void on_Auto_Button_A_clicked() { ran(__func__); }
    void on_Vertical_Button_B_clicked() { ran(__func__); }
    void on_Auto_Button_B_clicked() { ran(__func__); }
    // editingFinished carries no value, so the slot takes no parameters and the field's text is
    // never seen here.
    void on_Sample_Rate_Value_editingFinished() { ran(__func__); }
    // The model index from doubleClicked is ignored; only the fact of the call is recorded.
    void on_Unit_treeView_doubleClicked(const QModelIndex &) { ran(__func__); }
    // the diagram's block buttons and switches, both channels
    void on_Diff_Swtich_clicked() { ran(__func__); }
    // From here on most settings come in pairs: the slot without a suffix serves channel A's
    // widget and the one ending in _B serves channel B's. A B widget with no B slot would stay
    // unconnected.
    void on_Diff_Swtich_B_clicked() { ran(__func__); }
    void on_Ground_Float_Swtich_clicked() { ran(__func__); }
    void on_Ground_Float_Swtich_B_clicked() { ran(__func__); }
    void on_Current_Gain_Button_clicked() { ran(__func__); }
    void on_Current_Gain_Button_B_clicked() { ran(__func__); }
    void on_Coupling_Button_clicked() { ran(__func__); }
    void on_Coupling_Button_B_clicked() { ran(__func__); }
    void on_Sensitivity_Button_clicked() { ran(__func__); }
    void on_Sensitivity_Button_B_clicked() { ran(__func__); }
    void on_Notch_Button_clicked() { ran(__func__); }
    void on_Notch_Button_B_clicked() { ran(__func__); }
    void on_Filter_Button_clicked() { ran(__func__); }
    void on_Filter_Button_B_clicked() { ran(__func__); }
    void on_Sync_Button_clicked() { ran(__func__); }
    void on_Sync_Button_B_clicked() { ran(__func__); }
    void on_Phase_Button_clicked() { ran(__func__); }
    void on_Phase_Button_B_clicked() { ran(__func__); }
    void on_Harm_Button_clicked() { ran(__func__); }
    void on_Harm_Button_B_clicked() { ran(__func__); }
    void on_Frequency_Button_clicked() { ran(__func__); }
    void on_Frequency_Button_B_clicked() { ran(__func__); }
    void on_TriggerMode_Button_clicked() { ran(__func__); }
    void on_TriggerMode_Button_B_clicked() { ran(__func__); }
    void on_Sineout_Button_clicked() { ran(__func__); }
    // Sine-out has a button per channel here but no switch slot, unlike the PXIe probe, which also
    // has Sineout_Switch_Button.
    void on_Sineout_Button_B_clicked() { ran(__func__); }
    void on_Channel_Button_clicked() { ran(__func__); }
    void on_Channel_Button_B_clicked() { ran(__func__); }
    void on_Output_Wave_Button_clicked() { ran(__func__); }
    void on_Output_Wave_Button_B_clicked() { ran(__func__); }
    // every selector, both channels
    void on_Chart_Display_Class_A_currentIndexChanged(int) { ran(__func__); }
    // The chart selectors on this form report the new index as an int, whereas the PXIe probe's
    // chart selector takes the item text.
    void on_Chart_Display_Class_B_currentIndexChanged(int) { ran(__func__); }
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_IntputSource_Combobox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_InputMode_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_InputMode_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    void on_Current_Gain_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Current_Gain_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    // Many settings have up to four boxes: a _Tab box, a _ComboBox box, and the B copy of each.
    // Each object is connected on its own, so each needs its own slot.
    void on_Sensitivity_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_A_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_A_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_A_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_A_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    // Time constant is chosen from a list on this form, so its slots react to currentIndexChanged.
    // The PXIe probe's TimeConstant_Value field reacts to editingFinished instead.
    void on_TimeConstant_ComboBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TimeConstant_ComboBox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_TimeConstant_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_TimeConstant_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    // Grounding has only _Tab boxes in this list, one per channel, and no _ComboBox slot, so only
    // those two objects are connected for it.
    void on_Grounding_ComBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Grounding_ComBox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    void on_Reserve_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Reserve_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Reserve_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Reserve_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    void on_Notch_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Notch_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Notch_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Notch_ComboBox_B_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_B_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_B_currentIndexChanged(int) { ran(__func__); }
    void on_Sweep_Type_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sweep_Type_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    // For the sweep and several output settings, the second copy uses _SubWidget instead of
    // _ComboBox. The suffix is part of the object name and must match it.
    void on_Sweep_Type_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Sweep_Type_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    void on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepVoltage_Type_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    void on_SweepRunMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_SweepRunMode_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_SweepRunMode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepRunMode_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineoutRunMode_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineoutRunMode_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    // SweepSineout_Type has only _Tab slots, and SineoutMode below has only the unsuffixed box and
    // its B twin. Each of these settings is therefore connected through two objects, not four.
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineout_Type_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_SineoutMode_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_SineoutMode_Combox_B_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    // Output channel, output source, demodulator mode and demodulator channel all follow the same
    // four-slot pattern: _Tab and _SubWidget, each with its _B twin.
    void on_Output_Source_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    // Each equation unit, 1 to 3, has a _Tab and a _SubWidget box per channel, giving twelve slots
    // in this run.
    void on_Equation_Unit1_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit1_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit2_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit2_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit3_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit3_Combox_Tab_B_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit1_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit1_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit2_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit2_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit3_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit3_Combox_SubWidget_B_currentIndexChanged(int) { ran(__func__); }
    void on_output_speed_combox_tab_currentIndexChanged(int) { ran(__func__); }
    // Unlike the other channel-B names in this probe, these end in a lower-case _b. The by-name
    // match is case-sensitive, so they pair only with objects named that way.
    void on_output_speed_combox_tab_b_currentIndexChanged(int) { ran(__func__); }
    void on_output_speed_combox_subwidget_currentIndexChanged(int) { ran(__func__); }
    void on_output_speed_combox_subwidget_b_currentIndexChanged(int) { ran(__func__); }
};

// The form set up on a bare QWidget, or on the probe.
using bare_qk5140d_form = form_on_window<Ui_lockin_amplifier_qk5140d, QWidget>;
using probe_qk5140d_form = form_on_window<Ui_lockin_amplifier_qk5140d, qk5140d_form_probe>;
