// The signal-path diagram of the QK5140 form (Process_widget and all it holds): widget tree,
// fixed positions, stacking, item lists and initial indexes, texts, the looks that carry meaning
// (colours, pictures, cursors, focus, fonts), and the by-name wiring of the whole form.

#include "ui_lockin_amplifier_QK5140.h"
#include "lockin_amplifier_qk5140_form.h"

#include "qk5140_test_support.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the window: every slot that the window has connected by name, each recording
// that it ran.
class window_slots : public slot_call_recorder
{
    Q_OBJECT

private slots:
    // input, reference and value entry
    void on_InputMode_ComboBox_currentIndexChanged(int) { ran(__func__); }
    // A slot here fires only when the form holds a widget whose object name matches the slot name
    // exactly as spelled, with that signal; by_name_connection shows that every name in this list
    // finds one.
    void on_IntputSource_Combobox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Current_Gain_Button_clicked() { ran(__func__); }
    void on_Current_Gain_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Button_clicked() { ran(__func__); }
    void on_Coupling_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Coupling_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Grounding_ComBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Ground_Float_Swtich_clicked() { ran(__func__); }
    void on_Sensitivity_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_A_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_Button_clicked() { ran(__func__); }
    void on_Sensitivity_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sensitivity_A_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_Button_clicked() { ran(__func__); }
    void on_TimeConstant_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Button_clicked() { ran(__func__); }
    void on_Sync_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Filter_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sync_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TimeConstant_ComboBox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Diff_Swtich_clicked() { ran(__func__); }
    void on_Reserve_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_Reserve_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Notch_Button_clicked() { ran(__func__); }
    void on_Notch_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Notch_ComboBox_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_ReferenceSource_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Sweep_Type_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Sweep_Type_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Button_clicked() { ran(__func__); }
    void on_TriggerMode_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_TriggerMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Phase_Button_clicked() { ran(__func__); }
    void on_SweepRunMode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepRunMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    // sine out, channel output, demodulator, navigation
    void on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_SineoutMode_Combox_currentIndexChanged(int) { ran(__func__); }
    void on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Speed_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Speed_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Source_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Offset_Source_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Output_Offset_Source_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit1_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit2_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit3_Combox_SubWidget_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit1_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit2_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Equation_Unit3_Combox_Tab_currentIndexChanged(int) { ran(__func__); }
    void on_Frequency_Button_clicked() { ran(__func__); }
    void on_Sineout_Button_clicked() { ran(__func__); }
    void on_Channel_Button_clicked() { ran(__func__); }
    void on_Harm_Button_clicked() { ran(__func__); }
    void on_LockIn_Button_clicked() { ran(__func__); }
    void on_Reference_Button_clicked() { ran(__func__); }
    void on_Output_Button_clicked() { ran(__func__); }
    void on_Demodulator_Button_clicked() { ran(__func__); }
    void on_Sample_Button_clicked() { ran(__func__); }
    // data entry, charts, recording, numeric monitors
    void on_Sample_Rate_Value_editingFinished() { ran(__func__); }
    void on_Output_Wave_Button_clicked() { ran(__func__); }
    void on_Vertical_Button_clicked() { ran(__func__); }
    void on_Auto_Button_clicked() { ran(__func__); }
    void on_Chart_Display_Class_currentIndexChanged(int) { ran(__func__); }
    void on_SaveFile_Button_clicked() { ran(__func__); }
    // The tree view is not in the drawing, so this slot and the others in this group are covered
    // by the by-name step but by no row of signals_reach_slots, which walks only Process_widget.
    void on_Unit_treeView_doubleClicked(const QModelIndex &) { ran(__func__); }
};

// What the by-name connection step says while a form is built ("No matching signal for on_...").
QStringList by_name_messages;

// Holds one complete form: the slot-recording window and the pointers into the generated widgets.
// window is declared before ui, so it exists when the constructor passes it to set_up_form. Every
// widget is a descendant of window, so destroying a built_form removes the whole widget tree.
struct built_form
{
    window_slots window;
    Ui_lockin_amplifier_QK5140 ui;

    built_form()
    {
        // Each construction overwrites the shared message list, so it always holds the messages of
        // the most recent build; by_name_connection reads it right after building its own form.
        by_name_messages = set_up_form(ui, window);
    }
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        // Searches the whole window, not only the drawing, and returns null when no object of that
        // name and type exists.
        return window.findChild<T *>(name);
    }
    // Every named widget of the drawing.
    QList<QWidget *> diagram() const
    {
        // Walks every descendant of Process_widget at any depth, so widgets inside the sections
        // and pop-ups count too. Unnamed widgets and names starting with qt_ are left out, so only
        // objects named in the form are returned.
        QList<QWidget *> named;
        for (QWidget *w : ui.Process_widget->findChildren<QWidget *>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                named << w;
        }
        return named;
    }
};


bool near(const QColor &a, const QColor &b, int tolerance)
{
    // Red, green and blue are each compared within the tolerance, and alpha is ignored. For
    // instance (0, 183, 83) against green (3, 183, 83) differs by 3 in red only, so it passes at
    // tolerance 4 and fails at 0.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Every object of the drawing with its class and the named widget that holds it.
const form_object diagram_objects[] = {
    {"gridLayout_2", "QGridLayout", "Process_widget"},
    {"Top_widget", "QWidget", "Process_widget"},
    // main chain
    {"Gain_Label_4", "QLabel", "Top_widget"},
    {"Coupling_Button", "QToolButton", "Top_widget"},
    {"Coupling_ComboBox", "QComboBox", "Top_widget"},
    {"Sensitivity_Label", "QLabel", "Top_widget"},
    {"Sensitivity_Button", "QToolButton", "Top_widget"},
    {"Sensitivity_ComboBox", "QComboBox", "Top_widget"},
    {"Sensitivity_A_ComboBox", "QComboBox", "Top_widget"},
    {"Reserve_ComboBox", "QComboBox", "Top_widget"},
    {"Gain_Label_7", "QLabel", "Top_widget"},
    {"Notch_Button", "QToolButton", "Top_widget"},
    {"Notch_ComboBox", "QComboBox", "Top_widget"},
    {"Gain_Label_8", "QLabel", "Top_widget"},
    {"ADC", "QLabel", "Top_widget"},
    {"Gain_Ovld_State_label", "QLabel", "Top_widget"},
    {"LockIn", "QLabel", "Top_widget"},
    {"Gain_Label_9", "QLabel", "Top_widget"},
    {"Gain_Label_10", "QLabel", "Top_widget"},
    {"Gain_Label_5", "QLabel", "Top_widget"},
    {"Filter_Button", "QToolButton", "Top_widget"},
    {"TimeConstant_ComboBox", "QComboBox", "Top_widget"},
    {"Filter_ComboBox", "QComboBox", "Top_widget"},
    {"Gain_Label_6", "QLabel", "Top_widget"},
    {"Sync_Button", "QToolButton", "Top_widget"},
    {"Sync_ComboBox", "QComboBox", "Top_widget"},
    {"Output_offset1_Label", "QLabel", "Top_widget"},
    {"Output_Wave_Button", "QToolButton", "Top_widget"},
    {"Gain_Label_11", "QLabel", "Top_widget"},
    {"Channel_Button", "QToolButton", "Top_widget"},
    // inputs
    {"Input_Widget", "QWidget", "Top_widget"},
    {"InputB_Line", "QLabel", "Input_Widget"},
    {"LockIn_Line_5", "QFrame", "Input_Widget"},
    {"Ground_Switch_Road", "QLabel", "Input_Widget"},
    {"Intput_A", "QToolButton", "Input_Widget"},
    {"Intput_B", "QToolButton", "Input_Widget"},
    {"Diff_Swtich", "QToolButton", "Input_Widget"},
    {"Ground_Float_Swtich", "QToolButton", "Input_Widget"},
    {"Ground_Label", "QLabel", "Input_Widget"},
    {"InputMode_ComboBox", "QComboBox", "Input_Widget"},
    {"Current_widget", "QWidget", "Top_widget"},
    {"InputA_To_Current_Line", "QLabel", "Current_widget"},
    {"InputA_To_Current_Line_2", "QLabel", "Current_widget"},
    {"IntputA_To_InputA_Line", "QLabel", "Current_widget"},
    {"Lowepass_Filter_Line_3", "QFrame", "Current_widget"},
    {"Lowepass_Filter_Line_2", "QFrame", "Current_widget"},
    {"Channel_Button_Road_6", "QFrame", "Current_widget"},
    {"Lowepass_Filter_Line_5", "QFrame", "Current_widget"},
    {"Lowepass_Filter_Line_4", "QFrame", "Current_widget"},
    {"Channel_Button_Road_5", "QFrame", "Current_widget"},
    {"Current", "QLabel", "Current_widget"},
    {"frame", "QFrame", "Current_widget"},
    {"Self__Point_2", "QLabel", "Current_widget"},
    {"Self__Point_3", "QLabel", "Current_widget"},
    {"Current_Gain_Labe", "QLabel", "Current_widget"},
    {"Current_Gain_Button", "QToolButton", "Current_widget"},
    {"Current_Gain_ComboBox", "QComboBox", "Current_widget"},
    {"Input_Ovld_State_label", "QLabel", "Top_widget"},
    // reference
    {"Frequency_Widget", "QWidget", "Top_widget"},
    {"Not_Self_Road", "QFrame", "Frequency_Widget"},
    {"ReferenceSource_Combox", "QComboBox", "Frequency_Widget"},
    {"Internal_External_widget", "QWidget", "Frequency_Widget"},
    {"Line_Local_Oscillartor", "QFrame", "Internal_External_widget"},
    {"Local_Oscillatorlabel", "QLabel", "Internal_External_widget"},
    {"REFIN_Label", "QLabel", "Internal_External_widget"},
    {"Frequency_Button", "QToolButton", "Internal_External_widget"},
    {"Internal_Frequency_Value_Edit", "QLineEdit", "Internal_External_widget"},
    {"Internal_Frequency_Unit_Edit", "QPushButton", "Internal_External_widget"},
    {"Slope_Oscillatorlabel", "QLabel", "Internal_External_widget"},
    {"TriggerMode_Button", "QToolButton", "Internal_External_widget"},
    {"TriggerMode_Combox", "QComboBox", "Internal_External_widget"},
    {"PLL_Label", "QLabel", "Frequency_Widget"},
    {"PLL_Button", "QToolButton", "Frequency_Widget"},
    {"Frequency_State_label", "QLabel", "Frequency_Widget"},
    {"PLL_State_label", "QLabel", "Frequency_Widget"},
    // phase and harmonic
    {"Phase_Button", "QToolButton", "Top_widget"},
    {"Phase_Label", "QLabel", "Top_widget"},
    {"Phase_Value", "QLineEdit", "Top_widget"},
    {"Phase_Unit", "QPushButton", "Top_widget"},
    {"Harm_Button", "QToolButton", "Top_widget"},
    {"Phase_Label_3", "QLabel", "Top_widget"},
    // outputs
    {"Sineout_Widget", "QWidget", "Top_widget"},
    {"SineoutMode_Combox", "QComboBox", "Sineout_Widget"},
    {"Sineout_Label", "QLabel", "Sineout_Widget"},
    {"Sineout_Button", "QToolButton", "Sineout_Widget"},
    {"FixSineout_Value_Edit", "QLineEdit", "Sineout_Widget"},
    {"FixSineout_Unit_Edit", "QPushButton", "Sineout_Widget"},
    {"TTL_Button", "QToolButton", "Top_widget"},
    {"Sineout_Label_2", "QLabel", "Top_widget"},
    // pop-up panels
    {"CH_Out_SubWidget", "QWidget", "Top_widget"},
    {"Output_Channel_Label_SubWidget", "QLabel", "CH_Out_SubWidget"},
    {"Output_Channel_Combox_SubWidget", "QComboBox", "CH_Out_SubWidget"},
    {"Output_Source_Label_SubWidget", "QLabel", "CH_Out_SubWidget"},
    {"Output_Source_Combox_SubWidget", "QComboBox", "CH_Out_SubWidget"},
    {"Output_Offset_Source_Label_SubWidget", "QLabel", "CH_Out_SubWidget"},
    {"Output_Offset_Source_SubWidget", "QComboBox", "CH_Out_SubWidget"},
    {"Offset_Label_SubWidget", "QLabel", "CH_Out_SubWidget"},
    {"Offset_Value_SubWidget", "QLineEdit", "CH_Out_SubWidget"},
    {"Offset_Unit_SubWidget", "QPushButton", "CH_Out_SubWidget"},
    {"Expand_Label_SubWidget", "QLabel", "CH_Out_SubWidget"},
    {"Expand_Value_SubWidget", "QLineEdit", "CH_Out_SubWidget"},
    {"Output_Speed_label_SubWidget", "QLabel", "CH_Out_SubWidget"},
    {"Output_Speed_Combox_SubWidget", "QComboBox", "CH_Out_SubWidget"},
    {"Internal_SweeoFrequency_SubWidget", "QWidget", "Top_widget"},
    {"Sweep_Type_label__SubWidget", "QLabel", "Internal_SweeoFrequency_SubWidget"},
    {"Sweep_Type_Combox_SubWidget", "QComboBox", "Internal_SweeoFrequency_SubWidget"},
    {"StartFrequency_Label_SubWidget", "QLabel", "Internal_SweeoFrequency_SubWidget"},
    {"StartFrequency_Value_SubWidget", "QLineEdit", "Internal_SweeoFrequency_SubWidget"},
    {"StartFrequency_Unit_SubWidget", "QPushButton", "Internal_SweeoFrequency_SubWidget"},
    {"StopFrequency_Label_SubWidget", "QLabel", "Internal_SweeoFrequency_SubWidget"},
    {"StopFrequency_Value_SubWidget", "QLineEdit", "Internal_SweeoFrequency_SubWidget"},
    {"StopFrequency_Unit_SubWidget", "QPushButton", "Internal_SweeoFrequency_SubWidget"},
    {"StepPercent_Label_SubWidget", "QLabel", "Internal_SweeoFrequency_SubWidget"},
    {"StepPercent_Value_SubWidget", "QLineEdit", "Internal_SweeoFrequency_SubWidget"},
    {"StepPercent_Unit_SubWidget", "QPushButton", "Internal_SweeoFrequency_SubWidget"},
    {"StepFrequency_Label_SubWidget", "QLabel", "Internal_SweeoFrequency_SubWidget"},
    {"StepFrequency_Value_SubWidget", "QLineEdit", "Internal_SweeoFrequency_SubWidget"},
    {"StepFrequency_Unit_SubWidget", "QPushButton", "Internal_SweeoFrequency_SubWidget"},
    {"StepTime_Label_SubWidget", "QLabel", "Internal_SweeoFrequency_SubWidget"},
    {"StepTime_Value_SubWidget", "QLineEdit", "Internal_SweeoFrequency_SubWidget"},
    {"StepTime_Unit_SubWidget", "QPushButton", "Internal_SweeoFrequency_SubWidget"},
    {"SweepRunMode_Label__SubWidget", "QLabel", "Internal_SweeoFrequency_SubWidget"},
    {"SweepRunMode_Combox_SubWidget", "QComboBox", "Internal_SweeoFrequency_SubWidget"},
    {"Sineout_Sweep_SubWidget", "QWidget", "Top_widget"},
    {"SweepVoltage_Type_label__SubWidget", "QLabel", "Sineout_Sweep_SubWidget"},
    {"SweepVoltage_Type_Combox_SubWidget", "QComboBox", "Sineout_Sweep_SubWidget"},
    {"StartVoltage_Label_SubWidget", "QLabel", "Sineout_Sweep_SubWidget"},
    {"StartSineout_Value_SubWidget", "QLineEdit", "Sineout_Sweep_SubWidget"},
    {"StartFSineout_Unit_SubWidget", "QPushButton", "Sineout_Sweep_SubWidget"},
    {"StopSineout_Label_SubWidget", "QLabel", "Sineout_Sweep_SubWidget"},
    {"StopSineout_Value_SubWidget", "QLineEdit", "Sineout_Sweep_SubWidget"},
    {"StopSineout_Unit_SubWidget", "QPushButton", "Sineout_Sweep_SubWidget"},
    {"StepPercentV_widget_SubWidget", "QWidget", "Sineout_Sweep_SubWidget"},
    {"StepPercentV_Label_SubWidget", "QLabel", "StepPercentV_widget_SubWidget"},
    {"StepPercentV_Value_SubWidget", "QLineEdit", "StepPercentV_widget_SubWidget"},
    {"StepPercentV_Unit_SubWidget", "QPushButton", "StepPercentV_widget_SubWidget"},
    {"StepSineout_widget_SubWidget", "QWidget", "Sineout_Sweep_SubWidget"},
    {"StepSineout_Label_SubWidget", "QLabel", "StepSineout_widget_SubWidget"},
    {"StepSineout_Value_SubWidget", "QLineEdit", "StepSineout_widget_SubWidget"},
    {"StepSineout_Unit_SubWidget", "QPushButton", "StepSineout_widget_SubWidget"},
    {"StepSineoutTime_Label_SubWidget", "QLabel", "Sineout_Sweep_SubWidget"},
    {"StepTimeSineout_Value_SubWidget", "QLineEdit", "Sineout_Sweep_SubWidget"},
    {"StepTimeSineout_Unit_SubWidget", "QPushButton", "Sineout_Sweep_SubWidget"},
    {"SweepSineoutRunMode_Label_SubWidget", "QLabel", "Sineout_Sweep_SubWidget"},
    {"SweepSineoutRunMode_Combox_SubWidget", "QComboBox", "Sineout_Sweep_SubWidget"},
    {"Demodulator_SubWidget", "QWidget", "Top_widget"},
    {"Equation_widget_SubWidget", "QWidget", "Demodulator_SubWidget"},
    {"Demodulator_Channel_label_SubWidget", "QLabel", "Equation_widget_SubWidget"},
    {"Demodulator_Channel_Combox_SubWidget", "QComboBox", "Equation_widget_SubWidget"},
    {"Equation_label_SubWidget", "QLabel", "Equation_widget_SubWidget"},
    {"Equation_Unit1_Combox_SubWidget", "QComboBox", "Equation_widget_SubWidget"},
    {"label_9", "QLabel", "Equation_widget_SubWidget"},
    {"Equation_Unit2_Combox_SubWidget", "QComboBox", "Equation_widget_SubWidget"},
    {"line_3", "QFrame", "Equation_widget_SubWidget"},
    {"Equation_Unit3_Combox_SubWidget", "QComboBox", "Equation_widget_SubWidget"},
    {"C1_Label_SubWidget", "QLabel", "Equation_widget_SubWidget"},
    {"C1_Value_SubWidget", "QLineEdit", "Equation_widget_SubWidget"},
    {"C2_Label_SubWidget", "QLabel", "Equation_widget_SubWidget"},
    {"C2_Value_SubWidget", "QLineEdit", "Equation_widget_SubWidget"},
    {"Demodulator_Mode_label_SubWidget", "QLabel", "Demodulator_SubWidget"},
    {"Demodulator_Mode_Combox_SubWidget", "QComboBox", "Demodulator_SubWidget"},
    {"Harmonic_SubWidget", "QWidget", "Demodulator_SubWidget"},
    {"Harmonic1_Label_SubWidget", "QLabel", "Harmonic_SubWidget"},
    {"Harmonic1_Value_SubWidget", "QLineEdit", "Harmonic_SubWidget"},
    {"Harmonic2_Label_SubWidget", "QLabel", "Harmonic_SubWidget"},
    {"Harmonic2_Value_SubWidget", "QLineEdit", "Harmonic_SubWidget"},
    // connectors
    {"InputA_To_Coupling_Line", "QLabel", "Top_widget"},
    {"Diff_Switch_Line", "QLabel", "Top_widget"},
    {"Current_To_Coupling_Line", "QFrame", "Top_widget"},
    {"LockIn_Line_8", "QFrame", "Top_widget"},
    {"LockIn_Line_14", "QFrame", "Top_widget"},
    {"Lowepass_Filter_Line_1", "QFrame", "Top_widget"},
    {"Lowepass_Filter_Line_6", "QFrame", "Top_widget"},
    {"Rect_Line_3", "QFrame", "Top_widget"},
    {"Rect_Line_8", "QFrame", "Top_widget"},
    {"Rect_Line_7", "QFrame", "Top_widget"},
    {"Gain_Line_1", "QFrame", "Top_widget"},
    {"Channel_Button_Road_1", "QLabel", "Top_widget"},
    {"Channel_Button_Road_4", "QFrame", "Top_widget"},
    {"Amplitude_Line_11", "QLabel", "Top_widget"},
    {"LockIn_Line_17", "QFrame", "Top_widget"},
    {"LockIn_Line_18", "QFrame", "Top_widget"},
    {"Line_Local_Oscillartor_3", "QFrame", "Top_widget"},
    {"Arc_Line_3", "QLabel", "Top_widget"},
    {"Sineout_Switch_Road", "QLabel", "Top_widget"},
    {"Arc_Line_4", "QLabel", "Top_widget"},
    {"LockIn_Line_19", "QFrame", "Top_widget"},
    {"Channel_Button_Road_7", "QLabel", "Top_widget"},
    {"Arc_Line_Mask_2", "QLabel", "Top_widget"},
    {"Line_Local_Oscillartor_6", "QFrame", "Top_widget"},
    {"Line_Local_Oscillartor_7", "QFrame", "Top_widget"},
};

// Children of Top_widget from bottom to top.
const QStringList top_stacking = {
    "Current_To_Coupling_Line", "Sensitivity_A_ComboBox", "Sensitivity_ComboBox", "Input_Widget",
    "Line_Local_Oscillartor_3", "Sineout_Switch_Road", "Filter_ComboBox", "Gain_Line_1", "Phase_Button",
    "Rect_Line_3", "LockIn_Line_17", "LockIn_Line_18", "Arc_Line_3", "Channel_Button_Road_4", "LockIn",
    "Gain_Label_5", "Gain_Label_6", "ADC", "Gain_Label_8", "Rect_Line_8", "Rect_Line_7", "Filter_Button",
    "Gain_Label_9", "Gain_Label_10", "Sync_Button", "Channel_Button_Road_1", "Harm_Button", "Channel_Button",
    "Sync_ComboBox", "Amplitude_Line_11", "Diff_Switch_Line", "Lowepass_Filter_Line_1", "Coupling_ComboBox",
    "Sensitivity_Label", "LockIn_Line_14", "Gain_Label_4", "LockIn_Line_8", "Frequency_Widget",
    "Sensitivity_Button", "Sineout_Label_2", "Line_Local_Oscillartor_6", "TTL_Button", "Arc_Line_4",
    "LockIn_Line_19", "Channel_Button_Road_7", "Arc_Line_Mask_2", "Output_offset1_Label", "Output_Wave_Button",
    "Gain_Label_11", "Phase_Unit", "Phase_Value", "Phase_Label", "Phase_Label_3", "Sineout_Widget",
    "Line_Local_Oscillartor_7", "Input_Ovld_State_label", "Gain_Ovld_State_label",
    "Internal_SweeoFrequency_SubWidget", "TimeConstant_ComboBox", "Sineout_Sweep_SubWidget", "CH_Out_SubWidget",
    "InputA_To_Coupling_Line", "Coupling_Button", "Current_widget", "Reserve_ComboBox", "Lowepass_Filter_Line_6",
    "Notch_Button", "Notch_ComboBox", "Gain_Label_7", "Demodulator_SubWidget"};

// The diagram buttons that the window serves through on_<name>_clicked.
const QStringList clickable = {"Diff_Swtich",   "Ground_Float_Swtich", "Current_Gain_Button", "Coupling_Button",
                               "Sensitivity_Button", "Notch_Button",   "Filter_Button",       "Sync_Button",
                               "Channel_Button", "Output_Wave_Button", "Phase_Button",        "Harm_Button",
                               "Frequency_Button", "TriggerMode_Button", "Sineout_Button"};

// Reference colours for connector_colours. Rows with tolerance 0 need these exact values; gradient
// ends and button rims allow some drift.
const QColor green(3, 183, 83);
const QColor light_blue(115, 201, 230);
const QColor blue(108, 135, 253);
const QColor teal(0, 169, 174);
const QColor magenta(255, 103, 255);
const QColor grey(171, 171, 171);

} // namespace

class tst_qk5140_diagram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void objects_data();
    void objects();
    void every_widget_listed();

    void combo_boxes_data();
    void combo_boxes();
    void all_combo_boxes();
    void texts_data();
    void texts();
    void initial_state();

    void drawing_layout();
    void drawing_size_data();
    void drawing_size();
    void geometry_data();
    void geometry();
    void panel_rows();

    void stacking();
    void alternatives_data();
    void alternatives();

    void connector_colours_data();
    void connector_colours();
    void lines();
    void icons_data();
    void icons();
    void pictures_data();
    void pictures();
    void cursors_and_focus_data();
    void cursors_and_focus();
    void fonts_data();
    void fonts();

    void by_name_connection();
    void signals_reach_slots_data();
    void signals_reach_slots();

private:
    std::unique_ptr<built_form> form; // built and shown once, only read by the tests that do not change it
};

void tst_qk5140_diagram::initTestCase()
{
    init_window_test_resources();
    // One form shared by every test that only reads it. Tests that resize, click or add items
    // build their own built_form, so this one stays as set up for the tests that follow.
    form = std::make_unique<built_form>();
    form->window.show();
    // Waiting until the window is exposed lets visibility, sizes and grab() in later tests see a
    // shown, laid-out form.
    QVERIFY(QTest::qWaitForWindowExposed(&form->window));
}

void tst_qk5140_diagram::objects_data()
{
    // One row per entry of diagram_objects, tagged with the object's name; objects() reads that
    // tag back as the name to look up.
    add_form_object_rows(diagram_objects);
}

void tst_qk5140_diagram::objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    // The data tag is the object name, so gridLayout_2, a layout rather than a widget, goes
    // through the same helper as the widgets.
    check_form_object(form->window, QString::fromLatin1(QTest::currentDataTag()), cls, container);
}

void tst_qk5140_diagram::every_widget_listed()
{
    // Collects the table's names. The check runs one way only, because objects() already fails for
    // a listed name that the form lacks.
    QSet<QString> listed;
    for (const form_object &o : diagram_objects)
        listed << o.name;
    // Any named widget of the drawing missing from diagram_objects fails, with its name as the
    // message.
    for (const QWidget *w : form->diagram())
        QVERIFY2(listed.contains(w->objectName()), qPrintable(w->objectName()));
}

void tst_qk5140_diagram::combo_boxes_data()
{
    // Columns are items, maximum and initial: the expected item texts, the most items the box
    // accepts, and its selected index after set-up.
    add_combo_box_columns();

    const QStringList two_channels = {"CH1", "CH2"};
    const QStringList sweep_types = {"Linear", "Log"};
    QTest::newRow("InputMode_ComboBox") << QStringList{"Voltage", "Current"} << 2 << 0;
    QTest::newRow("Current_Gain_ComboBox") << QStringList{"1M", "100M"} << 2 << 0;
    QTest::newRow("Coupling_ComboBox") << QStringList{"AC", "DC"} << 2 << 0;
    // Both sensitivity boxes accept 31 items and start at index 24, which initial_state reads as
    // 100mV on the voltage box and 100nA on the current box.
    QTest::newRow("Sensitivity_ComboBox") << voltage_sensitivities << 31 << 24;
    QTest::newRow("Sensitivity_A_ComboBox") << current_sensitivities << 31 << 24;
    QTest::newRow("Reserve_ComboBox") << QStringList{"Low Reserve", "Normal Reserve", "High Reserve"} << 3 << 1;
    QTest::newRow("Notch_ComboBox") << QStringList{"None", "Line", "Both", "2xLine"} << 4 << 0;
    QTest::newRow("TimeConstant_ComboBox") << time_constants << no_maximum << 9;
    // Four items listed but room for eight; all_combo_boxes fills the four spare places to prove
    // the cap. Index 1 is the 12 dB/oct entry that initial_state reads back.
    QTest::newRow("Filter_ComboBox") << QStringList{"6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct"} << 8 << 1;
    QTest::newRow("Sync_ComboBox") << QStringList{"OFF", "ON"} << 2 << 0;
    QTest::newRow("ReferenceSource_Combox") << QStringList{"External", "Internal", "Sweep"} << 3 << 0;
    QTest::newRow("TriggerMode_Combox")
        << QStringList{"TTL Rising Edge", "TTL Falling Edge", "Sine"} << 3 << 0;
    QTest::newRow("SineoutMode_Combox") << QStringList{"Fix", "Sweep"} << no_maximum << 0;
    QTest::newRow("Sweep_Type_Combox_SubWidget") << sweep_types << no_maximum << 0;
    QTest::newRow("SweepRunMode_Combox_SubWidget") << run_modes << no_maximum << 0;
    QTest::newRow("SweepVoltage_Type_Combox_SubWidget") << sweep_types << no_maximum << 0;
    QTest::newRow("SweepSineoutRunMode_Combox_SubWidget") << run_modes << no_maximum << 0;
    QTest::newRow("Output_Channel_Combox_SubWidget") << two_channels << 2 << 0;
    QTest::newRow("Output_Source_Combox_SubWidget") << output_sources << 33 << 0;
    QTest::newRow("Output_Offset_Source_SubWidget") << offset_sources << 33 << 0;
    QTest::newRow("Output_Speed_Combox_SubWidget") << QStringList{"Slow", "Fast"} << no_maximum << 0;
    QTest::newRow("Demodulator_Mode_Combox_SubWidget") << QStringList{"Harmonic", "Equation"} << no_maximum << 0;
    QTest::newRow("Demodulator_Channel_Combox_SubWidget")
        << QStringList{"CH1", "CH2", "CH3", "CH4"} << no_maximum << 0;
    QTest::newRow("Equation_Unit1_Combox_SubWidget") << equation_operands << no_maximum << 0;
    // Initial indexes 18 and 19 select the C1 and C2 operands, which initial_state checks by their
    // text.
    QTest::newRow("Equation_Unit2_Combox_SubWidget") << equation_operands << no_maximum << 18;
    QTest::newRow("Equation_Unit3_Combox_SubWidget") << equation_operands << no_maximum << 19;
}

void tst_qk5140_diagram::combo_boxes()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);

    // The data tag names the box; a box that is missing reaches check_combo_box as null.
    check_combo_box(form->find<QComboBox>(QTest::currentDataTag()), items, maximum, initial);
}

// The form's 52 boxes: 26 on the drawing and its pop-ups, 26 on the settings pages and the chart;
// none holds more items than it accepts.
void tst_qk5140_diagram::all_combo_boxes()
{
    // Counts the whole window, settings pages and chart included, and then the drawing alone, so a
    // box added or removed anywhere changes one of the two counts.
    const QList<QComboBox *> boxes = form->window.findChildren<QComboBox *>();
    QCOMPARE(boxes.size(), 52);
    QCOMPARE(form->ui.Process_widget->findChildren<QComboBox *>().size(), 26);
    for (const QComboBox *box : boxes)
        QVERIFY2(box->count() <= box->maxCount(), qPrintable(box->objectName()));

    // A box accepts no item beyond its maximum.
    built_form built;
    // A fresh form, so the shared form keeps its four filter items for the other tests.
    QComboBox *filter = built.ui.Filter_ComboBox;
    for (int i = 0; i < 6; ++i)
        filter->addItem(QString::number(i));
    // The box starts with 4 items and gets 6 add requests, but only 4 fit under its maximum of 8.
    // QComboBox ignores inserts once maxCount is reached, leaving exactly 8.
    QCOMPARE(filter->count(), 8);
}

void tst_qk5140_diagram::texts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("Gain_Label_4") << QString("Coupling");
    QTest::newRow("Gain_Label_11") << QString("Channel Output");
    QTest::newRow("Sensitivity_Label") << QString("Sensivity");
    QTest::newRow("Output_offset1_Label") << QString("Wave");
    QTest::newRow("Gain_Label_7") << QString("Notch");
    QTest::newRow("Sineout_Label_2") << QString("TTL");
    QTest::newRow("Gain_Label_8") << QString("ADC");
    QTest::newRow("Phase_Label") << QString("Phase ");
    QTest::newRow("Gain_Label_9") << QString("X");
    QTest::newRow("Phase_Value") << QString("0.00");
    QTest::newRow("Gain_Label_10") << QString("Y");
    QTest::newRow("Phase_Unit") << QString::fromUtf8("\u00b0");
    QTest::newRow("Gain_Label_5") << QString("Filter");
    QTest::newRow("Phase_Label_3") << QString("Harm");
    QTest::newRow("Gain_Label_6") << QString("Sync");
    QTest::newRow("Input_Ovld_State_label") << QString("Input Overload");
    QTest::newRow("Current_Gain_Labe") << QString("Gain");
    QTest::newRow("Gain_Ovld_State_label") << QString("ADC Overload");
    QTest::newRow("Intput_A") << QString("A");
    QTest::newRow("Intput_B") << QString("B");
    QTest::newRow("Sineout_Label") << QString("Sineout");
    QTest::newRow("FixSineout_Value_Edit") << QString("1.000");
    QTest::newRow("FixSineout_Unit_Edit") << QString("Vrms");
    QTest::newRow("REFIN_Label") << QString("REFIN");
    QTest::newRow("Slope_Oscillatorlabel") << QString("Slope");
    QTest::newRow("Local_Oscillatorlabel") << QString("Local oscillator");
    QTest::newRow("Internal_Frequency_Value_Edit") << QString("1.000");
    QTest::newRow("Internal_Frequency_Unit_Edit") << QString("kHz");
    QTest::newRow("PLL_Label") << QString("PLL");
    QTest::newRow("PLL_State_label") << QString("Unlock");
    QTest::newRow("Frequency_State_label") << QString("1.23565 kHz");
    QTest::newRow("Sweep_Type_label__SubWidget") << QString("Sweep Type");
    QTest::newRow("StartFrequency_Label_SubWidget") << QString("Start Frequency");
    QTest::newRow("StartFrequency_Value_SubWidget") << QString("1.000");
    QTest::newRow("StartFrequency_Unit_SubWidget") << QString("khz");
    QTest::newRow("StopFrequency_Label_SubWidget") << QString("Stop Frequency");
    QTest::newRow("StopFrequency_Value_SubWidget") << QString("1.000");
    QTest::newRow("StopFrequency_Unit_SubWidget") << QString("khz");
    QTest::newRow("StepFrequency_Label_SubWidget") << QString("Step Frequency");
    QTest::newRow("StepFrequency_Value_SubWidget") << QString("1.000");
    QTest::newRow("StepFrequency_Unit_SubWidget") << QString("khz");
    QTest::newRow("StepPercent_Label_SubWidget") << QString("Step Percent");
    QTest::newRow("StepPercent_Value_SubWidget") << QString("0.00");
    QTest::newRow("StepPercent_Unit_SubWidget") << QString("%");
    QTest::newRow("StepTime_Label_SubWidget") << QString("Step Time");
    QTest::newRow("StepTime_Value_SubWidget") << QString("1000");
    QTest::newRow("StepTime_Unit_SubWidget") << QString("ms");
    QTest::newRow("SweepRunMode_Label__SubWidget") << QString("Sweep Run Mode");
    QTest::newRow("SweepVoltage_Type_label__SubWidget") << QString("Sweep Type");
    QTest::newRow("StartVoltage_Label_SubWidget") << QString("Start Voltage");
    QTest::newRow("StartSineout_Value_SubWidget") << QString("1.000");
    QTest::newRow("StartFSineout_Unit_SubWidget") << QString("mVrms");
    QTest::newRow("StopSineout_Label_SubWidget") << QString("Stop Voltage");
    QTest::newRow("StopSineout_Value_SubWidget") << QString("1.000");
    QTest::newRow("StopSineout_Unit_SubWidget") << QString("mVrms");
    QTest::newRow("StepSineout_Label_SubWidget") << QString("Step Voltage");
    QTest::newRow("StepSineout_Value_SubWidget") << QString("1.000");
    QTest::newRow("StepSineout_Unit_SubWidget") << QString("mVrms");
    QTest::newRow("StepPercentV_Label_SubWidget") << QString("Step Percent");
    QTest::newRow("StepPercentV_Value_SubWidget") << QString("0.00");
    QTest::newRow("StepPercentV_Unit_SubWidget") << QString("%");
    QTest::newRow("StepSineoutTime_Label_SubWidget") << QString("Step Time");
    QTest::newRow("StepTimeSineout_Value_SubWidget") << QString("1.000");
    QTest::newRow("StepTimeSineout_Unit_SubWidget") << QString("ms");
    QTest::newRow("SweepSineoutRunMode_Label_SubWidget") << QString("Sweep Run Mode");
    QTest::newRow("Output_Channel_Label_SubWidget") << QString("Output Channel");
    QTest::newRow("Output_Source_Label_SubWidget") << QString("Output Source");
    QTest::newRow("Offset_Label_SubWidget") << QString("Offset");
    QTest::newRow("Offset_Value_SubWidget") << QString("100.00");
    QTest::newRow("Offset_Unit_SubWidget") << QString("%");
    QTest::newRow("Expand_Label_SubWidget") << QString("Expand");
    QTest::newRow("Expand_Value_SubWidget") << QString("1");
    QTest::newRow("Output_Offset_Source_Label_SubWidget") << QString("Offset Source");
    QTest::newRow("Output_Speed_label_SubWidget") << QString("Output Speed");
    QTest::newRow("Demodulator_Mode_label_SubWidget") << QString("Demodulator Mode");
    QTest::newRow("Harmonic1_Label_SubWidget") << QString("Harmonic 1");
    QTest::newRow("Harmonic1_Value_SubWidget") << QString("1");
    QTest::newRow("Harmonic2_Label_SubWidget") << QString("Harmonic 2");
    QTest::newRow("Harmonic2_Value_SubWidget") << QString("1");
    QTest::newRow("Equation_label_SubWidget") << QString("Equation = ");
    QTest::newRow("label_9") << QString("*");
    QTest::newRow("C1_Label_SubWidget") << QString("C1");
    QTest::newRow("C1_Value_SubWidget") << QString("1.000");
    QTest::newRow("C2_Label_SubWidget") << QString("C2");
    QTest::newRow("C2_Value_SubWidget") << QString("1.000");
    QTest::newRow("Demodulator_Channel_label_SubWidget") << QString("Demodulator Channel ");
    // These widgets carry no text at all; each reaches texts() with an empty expected string.
    for (const char *name : {"Filter_Button", "Phase_Button", "Output_Wave_Button", "Sync_Button", "Harm_Button", "Channel_Button", "Sensitivity_Button", "Coupling_Button", "TTL_Button", "Notch_Button", "LockIn", "ADC", "Arc_Line_3", "Arc_Line_4", "Arc_Line_Mask_2", "Channel_Button_Road_1", "Channel_Button_Road_7", "Sineout_Switch_Road", "Amplitude_Line_11", "Diff_Switch_Line", "InputA_To_Coupling_Line", "Diff_Swtich", "InputB_Line", "Ground_Switch_Road", "Ground_Float_Swtich", "Ground_Label", "TriggerMode_Button", "Frequency_Button", "PLL_Button", "Sineout_Button", "Self__Point_2", "Current", "Self__Point_3", "InputA_To_Current_Line", "InputA_To_Current_Line_2", "IntputA_To_InputA_Line", "Current_Gain_Button"})
        QTest::newRow(name) << QString();
}

void tst_qk5140_diagram::texts()
{
    QFETCH(QString, text);
    // Looked up as a QObject because the rows mix labels, line edits and buttons; check_text
    // receives whatever kind the name finds.
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

// Everything of the drawing is shown when the set-up ends, the four pop-ups and both input
// sections included; the phase unit is the only widget the drawing disables.
void tst_qk5140_diagram::initial_state()
{
    const Ui_lockin_amplifier_QK5140 &ui = form->ui;
    // Uses the shared form shown in initTestCase, so isVisible reflects a shown state for the
    // pop-ups and both overlapping input sections alike.
    for (const QWidget *w : form->diagram()) {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        // Enabled must equal "is not Phase_Unit": any other disabled widget fails, and so does an
        // enabled Phase_Unit.
        QCOMPARE(w->isEnabled(), w != ui.Phase_Unit);
    }
    // The texts behind the initial indexes of combo_boxes_data, so an item list that was reordered
    // while its index stayed the same would still be caught.
    QCOMPARE(ui.Sensitivity_ComboBox->currentText(), QString("100mV"));
    QCOMPARE(ui.Sensitivity_A_ComboBox->currentText(), QString("100nA"));
    QCOMPARE(ui.TimeConstant_ComboBox->currentText(), QString("300ms"));
    QCOMPARE(ui.Filter_ComboBox->currentText(), QString("12 dB/oct"));
    QCOMPARE(ui.Reserve_ComboBox->currentText(), QString("Normal Reserve"));
    QCOMPARE(ui.Notch_ComboBox->currentText(), QString("None"));
    QCOMPARE(ui.Equation_Unit2_Combox_SubWidget->currentText(), QString("C1"));
    QCOMPARE(ui.Equation_Unit3_Combox_SubWidget->currentText(), QString("C2"));
}

// The drawing sits between two expanding spacers in Process_widget's grid, 8 pixels above the
// bottom edge.
void tst_qk5140_diagram::drawing_layout()
{
    const Ui_lockin_amplifier_QK5140 &ui = form->ui;
    QCOMPARE(ui.Process_widget->layout(), ui.gridLayout_2);
    QCOMPARE(ui.gridLayout_2->spacing(), 0);
    QCOMPARE(ui.gridLayout_2->contentsMargins(), QMargins(0, 0, 0, 8));
    // Exactly three items in one row: spacer, drawing, spacer. The horizontal centring checked in
    // drawing_size depends on both spacers expanding.
    QCOMPARE(ui.gridLayout_2->count(), 3);
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 0)->spacerItem(), ui.horizontalSpacer);
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 1)->widget(), ui.Top_widget);
    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 2)->spacerItem(), ui.horizontalSpacer_2);
    // The two size hints differ by one pixel, 67 and 66; they set only the preferred widths, while
    // the Expanding policy lets both grow into spare width.
    QCOMPARE(ui.horizontalSpacer->sizeHint(), QSize(67, 20));
    QCOMPARE(ui.horizontalSpacer_2->sizeHint(), QSize(66, 20));
    for (const QSpacerItem *spacer : {ui.horizontalSpacer, ui.horizontalSpacer_2}) {
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }

    // The drawing's minimum height (370) is above its maximum (358): the minimum wins.
    QCOMPARE(ui.Top_widget->minimumSize(), QSize(1050, 370));
    QCOMPARE(ui.Top_widget->maximumSize(), QSize(QWIDGETSIZE_MAX, 358));
    // Click focus lets the drawing take focus from a click on its background, matching the
    // Top_widget row of cursors_and_focus.
    QCOMPARE(ui.Top_widget->focusPolicy(), Qt::ClickFocus);
    QVERIFY(ui.Top_widget->styleSheet().isEmpty());
}

void tst_qk5140_diagram::drawing_size_data()
{
    // 1350 by 730 is the initial window size; the second row widens only, and the third widens and
    // heightens.
    QTest::addColumn<QSize>("window");
    QTest::newRow("initial") << QSize(1350, 730);
    QTest::newRow("wide") << QSize(1920, 730);
    QTest::newRow("large") << QSize(2400, 1200);
}

// The drawing keeps its size at any window size; the spacers share the spare width.
void tst_qk5140_diagram::drawing_size()
{
    QFETCH(QSize, window);
    // Built fresh because it resizes the window, so the shared form keeps its size.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    built.window.resize(window);
    // QTRY_COMPARE polls until the window reports the requested size, which the window system may
    // apply a little later.
    QTRY_COMPARE(built.window.size(), window);

    const QWidget *top = built.ui.Top_widget;
    // The drawing must stay exactly 1050 by 370 whatever size the window is given.
    QCOMPARE(top->size(), QSize(1050, 370));
    const int left = top->x();
    // QRect::right() is x plus width minus 1, hence the extra 1. If Process_widget were 1350 wide
    // with the drawing at x 150, right() would be 1199 and the right margin 1350 - 1199 - 1 = 150,
    // equal to the left.
    const int right = built.ui.Process_widget->width() - top->geometry().right() - 1;
    // One pixel of difference is allowed because an odd spare width cannot split evenly; the
    // message prints both margins.
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QString("%1 / %2").arg(left).arg(right)));
    // The drawing must end above Process_widget's bottom edge, where the layout keeps its 8-pixel
    // margin.
    QVERIFY(top->geometry().bottom() < built.ui.Process_widget->height());
}

void tst_qk5140_diagram::geometry_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");

    // Each row gives the parent's object name and the exact rectangle in that parent's
    // coordinates.
    const QString top = "Top_widget";
    // stages of the main chain
    QTest::newRow("Coupling_Button") << top << QRect(302, 35, 61, 61);
    QTest::newRow("Sensitivity_Button") << top << QRect(400, 35, 61, 61);
    QTest::newRow("Notch_Button") << top << QRect(485, 35, 61, 61);
    QTest::newRow("ADC") << top << QRect(567, 36, 61, 61);
    QTest::newRow("LockIn") << top << QRect(653, 35, 61, 61);
    QTest::newRow("Filter_Button") << top << QRect(742, 35, 61, 61);
    QTest::newRow("Sync_Button") << top << QRect(833, 35, 61, 61);
    QTest::newRow("Output_Wave_Button") << top << QRect(921, 50, 30, 30);
    QTest::newRow("Channel_Button") << top << QRect(970, 35, 61, 61);
    // Both sensitivity boxes share one rectangle, x 400 to 460 and y 100 to 119; alternatives
    // probes point (430, 110) inside it to find which box is on top.
    QTest::newRow("Sensitivity_ComboBox") << top << QRect(400, 100, 61, 20);
    QTest::newRow("Sensitivity_A_ComboBox") << top << QRect(400, 100, 61, 20);
    QTest::newRow("TimeConstant_ComboBox") << top << QRect(742, 100, 60, 20);
    // reference chain, phase, harmonic and outputs
    QTest::newRow("Phase_Button") << top << QRect(653, 130, 60, 60);
    QTest::newRow("Phase_Value") << top << QRect(580, 150, 50, 20);
    QTest::newRow("Phase_Unit") << top << QRect(629, 150, 20, 20);
    QTest::newRow("Harm_Button") << top << QRect(653, 210, 61, 61);
    QTest::newRow("TTL_Button") << top << QRect(969, 155, 61, 61);
    QTest::newRow("Frequency_Button") << "Internal_External_widget" << QRect(10, 17, 61, 61);
    QTest::newRow("TriggerMode_Button") << "Internal_External_widget" << QRect(205, 17, 61, 61);
    QTest::newRow("PLL_Button") << "Frequency_Widget" << QRect(400, 56, 61, 61);
    QTest::newRow("Sineout_Button") << "Sineout_Widget" << QRect(76, 22, 61, 61);
    // inputs
    QTest::newRow("Intput_A") << "Input_Widget" << QRect(10, 26, 44, 28);
    QTest::newRow("Intput_B") << "Input_Widget" << QRect(10, 66, 44, 28);
    QTest::newRow("Diff_Swtich") << "Input_Widget" << QRect(145, 51, 40, 40);
    QTest::newRow("Ground_Float_Swtich") << "Input_Widget" << QRect(18, 105, 40, 40);
    QTest::newRow("Current_Gain_Button") << "Current_widget" << QRect(175, 32, 61, 61);
    // sections
    QTest::newRow("Input_Widget") << top << QRect(0, 5, 281, 181);
    QTest::newRow("Current_widget") << top << QRect(30, 3, 241, 121);
    QTest::newRow("Frequency_Widget") << top << QRect(0, 211, 481, 155);
    QTest::newRow("Internal_External_widget") << "Frequency_Widget" << QRect(0, 39, 361, 100);
    QTest::newRow("Sineout_Widget") << top << QRect(893, 245, 153, 108);
    // the four pop-ups, collapsed to their anchors until the window sizes them
    QTest::newRow("CH_Out_SubWidget") << top << QRect(970, 100, 61, 21);
    QTest::newRow("Internal_SweeoFrequency_SubWidget") << top << QRect(0, 180, 81, 31);
    QTest::newRow("Sineout_Sweep_SubWidget") << top << QRect(897, 215, 81, 31);
    QTest::newRow("Demodulator_SubWidget") << top << QRect(590, 211, 61, 20);
    // lamps
    QTest::newRow("Input_Ovld_State_label") << top << QRect(0, 15, 100, 16);
    QTest::newRow("Gain_Ovld_State_label") << top << QRect(557, 85, 90, 12);
    QTest::newRow("Frequency_State_label") << "Frequency_Widget" << QRect(380, 121, 100, 14);
    QTest::newRow("PLL_State_label") << "Frequency_Widget" << QRect(400, 136, 61, 14);
    // connectors reaching across the drawing
    QTest::newRow("InputA_To_Coupling_Line") << top << QRect(53, 43, 255, 5);
    QTest::newRow("Line_Local_Oscillartor_3") << top << QRect(480, 295, 200, 5);
    QTest::newRow("LockIn_Line_19") << top << QRect(860, 200, 5, 100);
    QTest::newRow("Channel_Button_Road_7") << top << QRect(860, 182, 21, 21);
    // The mask is Channel_Button_Road_7 shifted 5 pixels right and down, so the two 21-pixel
    // squares overlap; connector_colours expects white at the mask's (10, 10).
    QTest::newRow("Arc_Line_Mask_2") << top << QRect(865, 187, 21, 21);
}

// Every element has a fixed place in its parent, whatever the window's size.
void tst_qk5140_diagram::geometry()
{
    QFETCH(QString, parent);
    QFETCH(QRect, rect);

    // A fresh form for each row, because the window is resized below.
    built_form built;
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    const QWidget *widget = built.find(QTest::currentDataTag());
    QVERIFY(widget);
    // The immediate parent is checked by name, so a widget moved into another section fails even
    // if its coordinates happen to match.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Grows the window and then returns to the initial size, checking at each step, so a position
    // that changes on growing and does not come back is caught.
    for (const QSize &size : {QSize(1350, 730), QSize(2000, 1100), QSize(1350, 730)}) {
        built.window.resize(size);
        QTRY_COMPARE(built.window.size(), size);
        QCOMPARE(widget->geometry(), rect);
    }
}

// In the sweep and channel-output pop-ups each row starts with its caption at x 5 and ends with
// its control at x 195, for a panel 200 pixels wide.
void tst_qk5140_diagram::panel_rows()
{
    for (const char *panel_name : {"CH_Out_SubWidget", "Internal_SweeoFrequency_SubWidget", "Sineout_Sweep_SubWidget"}) {
        const QWidget *panel = form->find(panel_name);
        QVERIFY(panel);
        QMap<int, QPair<int, int>> rows; // y -> leftmost x, rightmost edge
        // Only direct children count, so labels inside the nested StepPercentV and StepSineout
        // containers are judged through their container's position.
        for (const QObject *child : panel->children()) {
            const auto *w = qobject_cast<const QWidget *>(child);
            if (!w)
                continue;
            // Every direct caption must sit at x 5; the message names any caption that does not.
            if (qobject_cast<const QLabel *>(w))
                QVERIFY2(w->x() == 5, qPrintable(w->objectName()));
            // Widgets sharing a y form one row. QMap's operator[] inserts a zeroed pair for a new
            // y, so a first value of 0 means no widget has been seen yet in that row.
            auto &row = rows[w->y()];
            row.first = row.first == 0 ? w->x() : qMin(row.first, w->x());
            // The row's right end is the largest x plus width; a control at x 105 that is 90 wide
            // ends at 195.
            row.second = qMax(row.second, w->x() + w->width());
        }
        // Exactly six rows, 30 pixels apart from y 5 to y 155, in all three panels; a widget at
        // any other height adds a key and fails here. Alternatives that share a place also share a
        // y and count as one row.
        QCOMPARE(rows.keys(), (QList<int>{5, 35, 65, 95, 125, 155}));
        for (const auto &row : rows) {
            QCOMPARE(row.first, 5);
            QCOMPARE(row.second, 195);
        }
    }
}

// The stacking of the drawing differs from its order of creation.
void tst_qk5140_diagram::stacking()
{
    // Both membership and order are compared, so a child that is added, removed, raised or lowered
    // changes the list.
    QCOMPARE(child_widget_names(form->ui.Top_widget), top_stacking);
    QCOMPARE(child_widget_names(form->ui.Demodulator_SubWidget),
             (QStringList{"Equation_widget_SubWidget", "Demodulator_Mode_label_SubWidget",
                          "Demodulator_Mode_Combox_SubWidget", "Harmonic_SubWidget"}));
}

void tst_qk5140_diagram::alternatives_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QSize>("panel"); // the size the window gives a pop-up, or none
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("on_top");

    // An invalid QSize marks rows whose container is probed at its own size. A collapsed pop-up
    // such as the 81 by 31 sweep anchor would not contain a point like (20, 107), so those rows
    // give the size to open it to first.
    const QSize none;
    QTest::newRow("current input over voltage input")
        << "Top_widget" << none << QPoint(100, 60) << "Current_widget";
    QTest::newRow("voltage sensitivity over current sensitivity")
        << "Top_widget" << none << QPoint(430, 110) << "Sensitivity_ComboBox";
    QTest::newRow("REFIN caption over local oscillator caption")
        << "Internal_External_widget" << none << QPoint(40, 7) << "REFIN_Label";
    QTest::newRow("step frequency caption over step percent")
        << "Internal_SweeoFrequency_SubWidget" << QSize(200, 185) << QPoint(20, 107)
        << "StepFrequency_Label_SubWidget";
    QTest::newRow("step frequency value over step percent")
        << "Internal_SweeoFrequency_SubWidget" << QSize(200, 185) << QPoint(130, 107)
        << "StepFrequency_Value_SubWidget";
    QTest::newRow("step voltage over step percent")
        << "Sineout_Sweep_SubWidget" << QSize(200, 185) << QPoint(100, 107) << "StepSineout_widget_SubWidget";
    // Both demodulator rows open the panel to 210 by 64 and expect Harmonic_SubWidget on top, in
    // line with the stacking test, where it is the last child of Demodulator_SubWidget.
    QTest::newRow("harmonics over the demodulator mode row")
        << "Demodulator_SubWidget" << QSize(210, 64) << QPoint(150, 15) << "Harmonic_SubWidget";
    QTest::newRow("harmonics over the equation")
        << "Demodulator_SubWidget" << QSize(210, 64) << QPoint(50, 50) << "Harmonic_SubWidget";
}

// Alternatives sharing one place: the one on top covers the others until the window hides it.
void tst_qk5140_diagram::alternatives()
{
    QFETCH(QString, container);
    QFETCH(QSize, panel);
    QFETCH(QPoint, point);
    QFETCH(QString, on_top);

    built_form built;
    // A fresh form for each row, so a pop-up sized by one row does not carry over into another row
    // or into the shared form.
    check_child_on_top(built.find(container), panel, point, on_top);
}

void tst_qk5140_diagram::connector_colours_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");

    // lines
    QTest::newRow("Current_To_Coupling_Line") << QPoint(20, 2) << green << 0;
    QTest::newRow("Gain_Line_1") << QPoint(15, 2) << green << 0;
    QTest::newRow("Lowepass_Filter_Line_5") << QPoint(12, 2) << green << 0;
    QTest::newRow("LockIn_Line_17") << QPoint(2, 10) << blue << 0;
    QTest::newRow("Not_Self_Road") << QPoint(60, 2) << blue << 0;
    QTest::newRow("LockIn_Line_19") << QPoint(2, 50) << teal << 0;
    QTest::newRow("Line_Local_Oscillartor_6") << QPoint(45, 2) << teal << 0;
    QTest::newRow("LockIn_Line_5") << QPoint(2, 10) << light_blue << 0;
    QTest::newRow("Channel_Button_Road_4") << QPoint(15, 2) << magenta << 0;
    // strips, at both ends of their gradients
    QTest::newRow("InputA_To_Coupling_Line start") << QPoint(0, 2) << light_blue << 4;
    // Gradient strips are sampled at their first and last pixel; InputA_To_Coupling_Line is 255
    // wide in geometry_data, so its last column is x 254.
    QTest::newRow("InputA_To_Coupling_Line end") << QPoint(254, 2) << green << 4;
    QTest::newRow("Diff_Switch_Line start") << QPoint(0, 2) << grey << 4;
    QTest::newRow("Diff_Switch_Line end") << QPoint(119, 2) << green << 4;
    // This start is compared with (0, 183, 83) at tolerance 10, a colour within 3 of green in red.
    QTest::newRow("Channel_Button_Road_1 start") << QPoint(0, 2) << QColor(0, 183, 83) << 10;
    QTest::newRow("Channel_Button_Road_1 end") << QPoint(29, 2) << magenta << 10;
    QTest::newRow("Sineout_Switch_Road start") << QPoint(0, 2) << blue << 4;
    QTest::newRow("Sineout_Switch_Road end") << QPoint(169, 2) << teal << 4;
    QTest::newRow("Amplitude_Line_11 top") << QPoint(2, 0) << green << 8;
    QTest::newRow("Amplitude_Line_11 bottom") << QPoint(2, 37) << blue << 8;
    QTest::newRow("Ground_Switch_Road top") << QPoint(2, 0) << grey << 10;
    QTest::newRow("Ground_Switch_Road bottom") << QPoint(2, 19) << light_blue << 10;
    QTest::newRow("IntputA_To_InputA_Line") << QPoint(2, 13) << light_blue << 0;
    // discs, the outer corner and the resistor
    QTest::newRow("Self__Point_3") << QPoint(7, 7) << green << 0;
    QTest::newRow("Arc_Line_3") << QPoint(7, 7) << blue << 0;
    QTest::newRow("Arc_Line_4") << QPoint(7, 7) << teal << 0;
    QTest::newRow("Channel_Button_Road_7") << QPoint(18, 2) << teal << 0;
    // The centre of the mask must be pure white, with no tolerance.
    QTest::newRow("Arc_Line_Mask_2") << QPoint(10, 10) << QColor(Qt::white) << 0;
    QTest::newRow("frame") << QPoint(20, 2) << green << 0;
    // stage buttons and the input key at their rims, outside their pictures
    QTest::newRow("Coupling_Button") << QPoint(1, 1) << green << 25;
    QTest::newRow("Channel_Button") << QPoint(1, 1) << magenta << 25;
    QTest::newRow("Phase_Button") << QPoint(1, 1) << blue << 25;
    QTest::newRow("Sineout_Button") << QPoint(1, 1) << teal << 25;
    // Intput_A is sampled at its left edge, half-way down its height of 28, where the key's colour
    // must match exactly.
    QTest::newRow("Intput_A") << QPoint(1, 14) << light_blue << 0;
}

// The colour code of the drawing: green signal chain, light-blue inputs, blue reference chain,
// magenta channel output, teal outputs, grey where a switch feeds a path.
void tst_qk5140_diagram::connector_colours()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);

    // Two-word tags name one widget and an end; section(' ', 0, 0) keeps the text before the first
    // space, so "Diff_Switch_Line end" looks up Diff_Switch_Line.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0);
    QWidget *widget = form->find(name);
    QVERIFY(widget);
    // grab() paints the widget and its children into a pixmap, so the sampled pixel includes style
    // sheets and pictures.
    const QColor seen = widget->grab().toImage().pixelColor(point);
    // On failure the message gives the seen and expected colours as hex names.
    QVERIFY2(near(seen, colour, tolerance), qPrintable(seen.name() + " for " + colour.name()));
}

// Lines are plain frames ten pixels thick, cut to five by their size.
void tst_qk5140_diagram::lines()
{
    int lines = 0;
    // Only objects whose class is exactly QFrame and whose shape is a line count. QLabel derives
    // from QFrame and is excluded by the metaObject comparison; frames drawn as panels are
    // excluded by the shape test.
    for (const QFrame *frame : form->ui.Process_widget->findChildren<QFrame *>()) {
        if (frame->metaObject() != &QFrame::staticMetaObject
            || (frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine))
            continue;
        const QString name = frame->objectName();
        if (name == "line_3") { // the fraction bar of the equation
            QCOMPARE(frame->frameShadow(), QFrame::Sunken);
            continue;
        }
        // The shape must follow the longer side: wider than tall means HLine, otherwise VLine.
        // LockIn_Line_19, 5 by 100, must be a VLine.
        QCOMPARE(frame->frameShape(), frame->width() > frame->height() ? QFrame::HLine : QFrame::VLine);
        QCOMPARE(frame->frameShadow(), QFrame::Plain);
        QCOMPARE(frame->lineWidth(), 10);
        QCOMPARE(frame->midLineWidth(), 10);
        QVERIFY2(qMin(frame->width(), frame->height()) == 5, qPrintable(name));
        ++lines;
    }
    // diagram_objects lists 27 QFrame objects; frame and line_3 are handled apart, which leaves
    // 25. A line added, removed or turned into a panel changes this count.
    QCOMPARE(lines, 25);
    // frame is the styled panel among the QFrame objects, which is why the shape filter keeps it
    // out of the count.
    QCOMPARE(form->ui.frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(form->ui.frame->frameShadow(), QFrame::Raised);
}

void tst_qk5140_diagram::icons_data()
{
    QTest::addColumn<QString>("path"); // added for mode Normal, state Off; empty: no icon
    QTest::addColumn<QSize>("icon_size");

    // Resource prefix for every icon path below except Output_Wave_Button's, which comes from the
    // chart icons.
    const QString lock_in = ":/LockIn/Icon/LockIn/";
    const QSize stage(65, 55);
    const QSize round(72, 55);
    QTest::newRow("Coupling_Button") << lock_in + "Coupling.png" << stage;
    QTest::newRow("Notch_Button") << lock_in + "Notch.png" << stage;
    QTest::newRow("Filter_Button") << lock_in + "Filter.png" << stage;
    QTest::newRow("Sync_Button") << lock_in + "Sync.png" << stage;
    QTest::newRow("Channel_Button") << lock_in + "Channel_Output.png" << stage;
    QTest::newRow("Output_Wave_Button") << ":/Chart/Icon/Chart_Icon/Wave_off_Button.png" << QSize(25, 24);
    QTest::newRow("Intput_A") << lock_in + "IN1_BUTTON.png" << QSize(38, 37);
    QTest::newRow("Intput_B") << lock_in + "IN2_BUTTON.png" << QSize(38, 37);
    QTest::newRow("Frequency_Button") << lock_in + "Oscillator.png" << round;
    QTest::newRow("TriggerMode_Button") << lock_in + "TriggerMode.png" << round;
    QTest::newRow("PLL_Button") << lock_in + "PLL.png" << round;
    QTest::newRow("Phase_Button") << lock_in + "Phase.png" << QSize(60, 54);
    QTest::newRow("Harm_Button") << lock_in + "Harm.png" << round;
    QTest::newRow("Sineout_Button") << lock_in + "Oscillator.png" << round;
    QTest::newRow("TTL_Button") << lock_in + "TTL.png" << round;
    // picture buttons: the picture comes from the style sheet
    QTest::newRow("Sensitivity_Button") << QString() << QSize(65, 70);
    QTest::newRow("Current_Gain_Button") << QString() << stage;
    QTest::newRow("Diff_Swtich") << QString() << QSize(16, 16);
    QTest::newRow("Ground_Float_Swtich") << QString() << QSize(16, 16);
}

void tst_qk5140_diagram::icons()
{
    QFETCH(QString, path);
    QFETCH(QSize, icon_size);

    const auto *button = form->find<QToolButton>(QTest::currentDataTag());
    QVERIFY(button);
    // The icon size is checked in every row, buttons without an icon included.
    QCOMPARE(button->iconSize(), icon_size);
    const QIcon icon = button->icon();
    // An empty path means the button must have no icon at all; pictures checks where these buttons
    // get their look.
    if (path.isEmpty()) {
        QVERIFY(icon.isNull());
        return;
    }
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    // The icon must hold exactly one pixmap, at the image's own size, for Normal/Off, and nothing
    // for Normal/On or Active/Off; an extra file or state added to the icon fails here.
    QCOMPARE(icon.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>{image.size()});
    QVERIFY(icon.availableSizes(QIcon::Normal, QIcon::On).isEmpty());
    QVERIFY(icon.availableSizes(QIcon::Active, QIcon::Off).isEmpty());
    // Both sides are converted to one premultiplied format before comparison, since the icon's
    // pixmap and the loaded image need not share a format; any changed pixel fails.
    QCOMPARE(icon.pixmap(image.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void tst_qk5140_diagram::pictures_data()
{
    QTest::addColumn<QString>("picture");

    QTest::newRow("Diff_Swtich") << "Switch_Single.png";
    QTest::newRow("Ground_Float_Swtich") << "Switch_Ground_ON.png";
    QTest::newRow("Sensitivity_Button") << "Gain.png";
    QTest::newRow("Current_Gain_Button") << "Gain.png";
    QTest::newRow("Ground_Label") << "Ground.png";
    QTest::newRow("ADC") << "ADC.png";
    QTest::newRow("Current") << "Current.png";
    QTest::newRow("LockIn") << "LOCKIN2.png";
}

// Pictures drawn by style sheets name their resource; every resource that a style sheet of the
// drawing names exists.
void tst_qk5140_diagram::pictures()
{
    QFETCH(QString, picture);
    const QWidget *widget = form->find(QTest::currentDataTag());
    QVERIFY(widget);
    // The row's own widget must name its picture under the LockIn icon prefix inside url(...).
    QVERIFY(widget->styleSheet().contains("url(:/LockIn/Icon/LockIn/" + picture + ")"));

    // Captures whatever lies between url( and the next closing parenthesis;
    // url(:/LockIn/Icon/LockIn/Gain.png) yields :/LockIn/Icon/LockIn/Gain.png.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    // This scan covers every style sheet of the drawing and runs again for each row, so one
    // missing resource fails every row, naming the widget and the path.
    for (const QWidget *w : form->diagram()) {
        auto match = url.globalMatch(w->styleSheet());
        while (match.hasNext()) {
            const QString path = match.next().captured(1);
            QVERIFY2(QFile::exists(path), qPrintable(w->objectName() + ": " + path));
        }
    }
}

void tst_qk5140_diagram::cursors_and_focus_data()
{
    QTest::addColumn<int>("cursor"); // -1: none set
    QTest::addColumn<int>("focus");

    for (const QString &name : clickable) {
        // Of the clickable buttons only these three take click focus; the others take tab focus.
        const bool click_focus = name == "Filter_Button" || name == "Sync_Button" || name == "Notch_Button";
        QTest::newRow(qPrintable(name)) << int(Qt::PointingHandCursor)
                                        << int(click_focus ? Qt::ClickFocus : Qt::TabFocus);
    }
    // lamps without a slot
    QTest::newRow("PLL_Button") << int(Qt::ArrowCursor) << int(Qt::TabFocus);
    QTest::newRow("TTL_Button") << int(Qt::ArrowCursor) << int(Qt::TabFocus);
    // -1: no cursor was ever set on these keys, so they show the cursor they inherit.
    QTest::newRow("Intput_A") << -1 << int(Qt::TabFocus);
    QTest::newRow("Intput_B") << -1 << int(Qt::TabFocus);
    // value fields keep the text cursor of their kind
    QTest::newRow("Internal_Frequency_Value_Edit") << int(Qt::IBeamCursor) << int(Qt::ClickFocus);
    QTest::newRow("Phase_Value") << int(Qt::IBeamCursor) << int(Qt::ClickFocus);
    QTest::newRow("FixSineout_Value_Edit") << int(Qt::IBeamCursor) << int(Qt::ClickFocus);
    QTest::newRow("Offset_Value_SubWidget") << int(Qt::IBeamCursor) << int(Qt::StrongFocus);
    QTest::newRow("Top_widget") << -1 << int(Qt::ClickFocus);
}

void tst_qk5140_diagram::cursors_and_focus()
{
    QFETCH(int, cursor);
    QFETCH(int, focus);

    const QWidget *widget = form->find(QTest::currentDataTag());
    QVERIFY(widget);
    // WA_SetCursor is on only after an explicit cursor was set, so -1 rows require that none was;
    // the shape is compared only when one was.
    QCOMPARE(widget->testAttribute(Qt::WA_SetCursor), cursor >= 0);
    if (cursor >= 0)
        QCOMPARE(int(widget->cursor().shape()), cursor);
    QCOMPARE(int(widget->focusPolicy()), focus);
}

void tst_qk5140_diagram::fonts_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("point_size"); // 0: not set by the font (a style sheet may size it in pixels)
    QTest::addColumn<bool>("bold");

    // Only the current-sensitivity box sets a point size, 9; rows with 0 set a font but leave its
    // size unset.
    QTest::newRow("Sensitivity_A_ComboBox") << true << 9 << false;
    QTest::newRow("Sensitivity_ComboBox") << true << 0 << false;
    QTest::newRow("Output_Source_Combox_SubWidget") << true << 0 << false;
    for (const char *name : {"Coupling_Button", "Notch_Button", "Filter_Button", "Sync_Button", "Channel_Button",
                             "Current_Gain_Button"})
        QTest::newRow(name) << true << 10 << false;
    for (const char *name : {"Gain_Label_4", "Sensitivity_Label", "Current_Gain_Labe", "REFIN_Label",
                             "Frequency_State_label", "PLL_State_label", "Input_Ovld_State_label",
                             "Gain_Ovld_State_label", "label_9"})
        QTest::newRow(name) << true << 0 << true;
    QTest::newRow("Phase_Unit") << true << 0 << false;
    QTest::newRow("StepTime_Label_SubWidget") << true << 0 << false;
    // These two set no font of their own, so only the boldness of the inherited font is checked.
    QTest::newRow("Sensitivity_Button") << false << 0 << false;
    QTest::newRow("Output_Wave_Button") << false << 0 << false;
}

void tst_qk5140_diagram::fonts()
{
    QFETCH(bool, set);
    QFETCH(int, point_size);
    QFETCH(bool, bold);

    const QWidget *widget = form->find(QTest::currentDataTag());
    QVERIFY(widget);
    // WA_SetFont is on only when a font was set on the widget itself; only then is its family
    // compared with the form's chosen one.
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), set);
    if (set)
        QCOMPARE(widget->font().family(), QString("Microsoft New Tai Lue"));
    if (point_size)
        QCOMPARE(widget->font().pointSize(), point_size);
    // Boldness is compared in every row, inherited fonts included.
    QCOMPARE(widget->font().bold(), bold);
}

// Every slot name of the window finds its widget and signal, so the connection by name reports
// nothing; the initial indexes are selected before it, so no slot runs while the form is built.
void tst_qk5140_diagram::by_name_connection()
{
    built_form built;
    // The joined messages list every slot name that found no signal, all at once.
    QVERIFY2(by_name_messages.isEmpty(), qPrintable(by_name_messages.join('\n')));
    // calls must still be empty after set-up.
    QVERIFY(built.window.calls.isEmpty());
    // Running retranslate_ui a second time must leave calls empty too.
    retranslate_ui(built.ui, &built.window);
    QVERIFY(built.window.calls.isEmpty());
}

void tst_qk5140_diagram::signals_reach_slots_data()
{
    QTest::addColumn<QString>("slot"); // empty: the widget has no slot by name

    // Rows come from the shared form's drawing; labels, frames and plain containers produce no
    // row, so only controls are changed or clicked.
    for (const QWidget *w : form->diagram()) {
        const QString name = w->objectName();
        // A combo box expects the slot for its currentIndexChanged. A button expects
        // on_<name>_clicked only when listed in clickable, so lamps and unit buttons expect none;
        // a line edit always expects none.
        if (qobject_cast<const QComboBox *>(w))
            QTest::newRow(qPrintable(name)) << "on_" + name + "_currentIndexChanged";
        else if (qobject_cast<const QAbstractButton *>(w))
            QTest::newRow(qPrintable(name)) << (clickable.contains(name) ? "on_" + name + "_clicked" : QString());
        else if (qobject_cast<const QLineEdit *>(w))
            QTest::newRow(qPrintable(name)) << QString();
    }
}

// Each control of the drawing reaches its own slot once; lamps, unit buttons and value fields
// reach none by name (the window wires the fields itself).
void tst_qk5140_diagram::signals_reach_slots()
{
    QFETCH(QString, slot);

    built_form built;
    QWidget *widget = built.find(QTest::currentDataTag());
    QVERIFY(widget);
    // Exactly one call or none: calls records each slot run in order, so a slot that runs twice,
    // or a second slot, fails the comparison.
    const QStringList expected = slot.isEmpty() ? QStringList() : QStringList{slot};

    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        // Moves to the next index, wrapping around: a two-item box at 0 goes to 1, Equation_Unit2
        // at 18 goes to 19, and a box on its last item goes to 0. Each move emits
        // currentIndexChanged once.
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // initial_state shows Phase_Unit to be the drawing's only disabled widget; it is clicked
        // once while disabled, then enabled and clicked again.
        if (!button->isEnabled()) {
            button->click(); // a disabled button reaches nothing
            QVERIFY(built.window.calls.isEmpty());
            button->setEnabled(true);
        }
        button->click();
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // Both signals are emitted directly, with no typing, and no slot by name may answer either
        // of them.
        emit edit->editingFinished();
        emit edit->returnPressed();
    }
    // The recorded calls must equal the expected list exactly, in both count and name.
    QCOMPARE(built.window.calls, expected);
}

QTEST_MAIN(tst_qk5140_diagram)
#include "tst_qk5140_diagram.moc"
