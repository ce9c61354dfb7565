/*
 * Gives the PXIe form tests a widget to build the form on that records which by-name slots fire,
 * along with the resource setup and the form type they build. Qt's by-name connection pairs a slot
 * called on_<object name>_<signal> with the form's child of that name. So each slot here mirrors
 * one such slot of the real window and, when its signal fires, appends its own name to calls. A
 * test builds built_pxie_form on this probe, drives a widget, and reads calls to see which slot
 * ran. On a bare QWidget there are none of these slots to pair with.
 */
#pragma once

// What the PXIe form tests share: a probe that stands in for the window while the form is built,
// and the form built on a window of the test's choice.

#include "ui_Lockin_Amplifier_PXIE.h"
#include "lockin_amplifier_pxie_form.h"

#include "form_checks.h"
#include "foundation_resources.h"
#include "windows_resources.h"

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

// Declares every slot that the window has connected by name, each noting that it ran.
class pxie_form_probe : public QWidget
{
    Q_OBJECT

public:
    // Names of the slots that have run, one entry per run in firing order, so a slot fired twice
    // appears twice. It starts empty and nothing here clears it.
    QStringList calls;

private:
    // Takes the calling slot's __func__, which the usual compilers give as the bare slot name
    // (e.g. "on_Sync_Button_clicked"), and stores it as Latin-1 text.
    void ran(const char *slot) { calls << QString::fromLatin1(slot); }

private slots:
    // block diagram, its pop-ups and the sine-output chain
    void on_Diff_Swtich_clicked() { ran(__func__); }
    // Each name must spell the form's object name exactly as written here, and the parameter list
    // must fit the signal: an index-carrying list change takes the int, and a click takes nothing.
    void on_InputMode_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Button_clicked() { ran(__func__); }
    void on_Coupling_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Range_Button_clicked() { ran(__func__); }
    void on_Range_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Range_A_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_Button_clicked() { ran(__func__); }
    void on_Filter_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Button_clicked() { ran(__func__); }
    void on_Sync_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Wave_Button_clicked() { ran(__func__); }
    void on_Channel_Button_clicked() { ran(__func__); }
    void on_Phase_Button_clicked() { ran(__func__); }
    void on_Harm_Button_clicked() { ran(__func__); }
    void on_Sineout_Switch_Button_clicked() { ran(__func__); }
    void on_Sineout_Button_clicked() { ran(__func__); }
    void on_ReferenceSource_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_Frequency_Button_clicked() { ran(__func__); }
    void on_TriggerMode_Button_clicked() { ran(__func__); }
    void on_TriggerMode_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_TimeConstant_Value_editingFinished() { ran(__func__); }
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    // tool bar and tool pages
    void on_LockIn_Button_clicked() { ran(__func__); }
    void on_Reference_Button_clicked() { ran(__func__); }
    void on_Output_Button_clicked() { ran(__func__); }
    void on_Sample_Button_clicked() { ran(__func__); }
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Range_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Range_A_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TimeConstant_Value_Tab_editingFinished() { ran(__func__); }
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_hub_reference_source_tab_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_trigger_mode_combobox_tab_currentIndexChanged(int) { ran(__func__); }
    void on_trigger_source_combobox_tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sample_Rate_Value_editingFinished() { ran(__func__); }
    void on_SaveFile_Button_clicked() { ran(__func__); }
    // chart and numeric area
    void on_Vertical_Button_clicked() { ran(__func__); }
    void on_Auto_Button_clicked() { ran(__func__); }
    // Unlike the other list slots here, this one takes the item text, so it pairs with the
    // text-carrying form of currentIndexChanged rather than the int one.
    void on_Chart_Display_Class_currentIndexChanged(const QString &) { ran(__func__); }
    // Pairs with the tree view's doubleClicked signal, which passes the index of the item clicked.
    // The index is ignored; only the call is recorded.
    void on_Unit_treeView_doubleClicked(const QModelIndex &) { ran(__func__); }
};

// Initialises both resource bundles this header includes, foundation first and then windows, and
// does nothing else.
inline void init_pxie_form_resources()
{
    init_foundation_resources();
    init_windows_resources();
}

// The form set up on a `Window` (a bare QWidget or the probe).
template <typename Window>
using built_pxie_form = form_on_window<Ui_Lockin_Amplifier_PXIE, Window>;
