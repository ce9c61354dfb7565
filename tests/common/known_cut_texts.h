#pragma once

// Texts that do not fit the size their form gives the widget, with the console's fonts: the size
// is part of the form, so the text stays cut. Each row names the form (its top widget's object
// name), the object, the text and the room it has; the text-fit check fails on any other cut
// text, and on a listed one whose room changed.

#include <QList>

struct text_fit_exception
{
    const char *form;
    const char *object;
    const char *text; // UTF-8
    int room;         // pixels
};

inline QList<text_fit_exception> known_cut_texts()
{
    QList<text_fit_exception> cut = {
        // Input selector buttons: a 40-pixel picture beside the letter in a 44-pixel button.
        {"lockin_amplifier_QK5140", "Intput_A", "A", 44},
        {"lockin_amplifier_QK5140", "Intput_B", "B", 44},
        // Operand lists of the equations: "Xita h1"/"Xita h2" need 34 pixels in a 33-pixel field.
        {"lockin_amplifier_QK5140", "Equation_Unit1_Combox_SubWidget", "Xita h1", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit1_Combox_SubWidget", "Xita h2", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit2_Combox_SubWidget", "Xita h1", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit2_Combox_SubWidget", "Xita h2", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit3_Combox_SubWidget", "Xita h1", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit3_Combox_SubWidget", "Xita h2", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit1_Combox_Tab", "Xita h1", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit1_Combox_Tab", "Xita h2", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit2_Combox_Tab", "Xita h1", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit2_Combox_Tab", "Xita h2", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit3_Combox_Tab", "Xita h1", 33},
        {"lockin_amplifier_QK5140", "Equation_Unit3_Combox_Tab", "Xita h2", 33},
        // The sine-out type box of the tool page is 35 pixels of text wide.
        {"lockin_amplifier_QK5140", "SweepSineout_Type_Combox_Tab", "Sweep Linear", 35},
        {"lockin_amplifier_QK5140", "SweepSineout_Type_Combox_Tab", "Sweep Log", 35},
        // The same box in the window, whose own style sheet gives it 42 pixels.
        {"lockin_amplifier_QK5140", "SweepSineout_Type_Combox_Tab", "Sweep Linear", 42},
        {"lockin_amplifier_QK5140", "SweepSineout_Type_Combox_Tab", "Sweep Log", 42},
        {"lockin_amplifier_QK5140", "IntputSource_Combobox_Tab", "A-B(Differential Voltage)", 85},
        // The tool bar's page button: its icon leaves 48 pixels for "Input".
        {"lockin_amplifier_QK5140", "LockIn_Button", "Input", 48},
        // The QK5140D form: the same tool-bar button and input buttons as the QK5140's, on both
        // diagram pages.
        {"lockin_amplifier_qk5140d", "LockIn_Button", "Input", 48},
        {"lockin_amplifier_qk5140d", "Intput_A", "A", 44},
        {"lockin_amplifier_qk5140d", "Intput_B", "B", 44},
        {"lockin_amplifier_qk5140d", "Intput_A_B", "A", 44},
        {"lockin_amplifier_qk5140d", "Intput_B_B", "B", 44},
        // The 60M form: the same input buttons, tool-bar button and boxes as the QK5140's, and the
        // demodulator mode boxes (85 x 25 with their list style).
        {"Lockin_Amplifier_60M", "Intput_A", "A", 44},
        {"Lockin_Amplifier_60M", "Intput_B", "B", 44},
        {"Lockin_Amplifier_60M", "LockIn_Button", "Lock-in", 54},
        {"Lockin_Amplifier_60M", "SweepSineout_Type_Combox_Tab", "Sweep Linear", 35},
        {"Lockin_Amplifier_60M", "SweepSineout_Type_Combox_Tab", "Sweep Log", 35},
        {"Lockin_Amplifier_60M", "IntputSource_Combobox_Tab", "A-B(Differential Voltage)", 85},
        {"Lockin_Amplifier_60M", "Demodulator_Mode_Combox_SubWidget", "Arbitrary Frequency", 60},
        {"Lockin_Amplifier_60M", "Demodulator_Mode_Combox_Tab", "Arbitrary Frequency", 55},
        // The same boxes in the 60M window, whose own style sheet gives them other room.
        {"Lockin_Amplifier_60M", "SweepSineout_Type_Combox_Tab", "Sweep Linear", 42},
        {"Lockin_Amplifier_60M", "SweepSineout_Type_Combox_Tab", "Sweep Log", 42},
        {"Lockin_Amplifier_60M", "Demodulator_Mode_Combox_SubWidget", "Arbitrary Frequency", 67},
        {"Lockin_Amplifier_60M", "Demodulator_Mode_Combox_Tab", "Arbitrary Frequency", 62},
        // The PXIe form: its three input buttons and the same boxes.
        {"Lockin_Amplifier_PXIE", "Intput_A", "A", 44},
        {"Lockin_Amplifier_PXIE", "Intput_B", "B", 44},
        {"Lockin_Amplifier_PXIE", "Intput_I", "A", 44},
        {"Lockin_Amplifier_PXIE", "IntputSource_Combobox_Tab", "A-B(Differential Voltage)", 85},
        {"Lockin_Amplifier_PXIE", "Demodulator_Mode_Combox_SubWidget", "Arbitrary Frequency", 60},
        {"Lockin_Amplifier_PXIE", "Demodulator_Mode_Combox_Tab", "Arbitrary Frequency", 55},
        // The same boxes in the PXIe window, whose own style sheet gives them 7 pixels more.
        {"Lockin_Amplifier_PXIE", "IntputSource_Combobox_Tab", "A-B(Differential Voltage)", 92},
        {"Lockin_Amplifier_PXIE", "Demodulator_Mode_Combox_SubWidget", "Arbitrary Frequency", 67},
        {"Lockin_Amplifier_PXIE", "Demodulator_Mode_Combox_Tab", "Arbitrary Frequency", 62},
        // The frequency analyser's page buttons (120 + 60 + 60 wide by their styles) share 238 pixels:
        // the chosen Cursor button keeps 60 for its icon and caption.
        {"FrequencyAnalyser", "Cursor_Button", "&Cursor", 60},
        // The QK6160 form: the input buttons (a 38-pixel picture in 44 x 28), the tool-bar
        // button's first caption (10 pt bold in its share of the 240-pixel column) and the
        // 110-pixel input source box.
        {"lock_in_qk6160_window", "intput_plus_a", "A", 44},
        {"lock_in_qk6160_window", "intput_minus_a", "B", 44},
        {"lock_in_qk6160_window", "lock_in_tool_button", "Lock-in", 54},
        {"lock_in_qk6160_window", "intput_combobox_tab_a", "A-B(Differential Voltage)", 85},
    };
    // The QK5140D form: its boxes, of the QK5140's sizes, on both channels' pages and pop-ups.
    for (const char *box : {"SweepSineout_Type_Combox_Tab", "SweepSineout_Type_Combox_Tab_B"}) {
        cut << text_fit_exception{"lockin_amplifier_qk5140d", box, "Sweep Linear", 35}
            << text_fit_exception{"lockin_amplifier_qk5140d", box, "Sweep Log", 35};
    }
    for (const char *box : {"IntputSource_Combobox_Tab", "IntputSource_Combobox_Tab_B"})
        cut << text_fit_exception{"lockin_amplifier_qk5140d", box, "A-B(Differential Voltage)", 85};
    static const char *const operand_boxes[] = {
        "Equation_Unit1_Combox_Tab",         "Equation_Unit2_Combox_Tab",         "Equation_Unit3_Combox_Tab",
        "Equation_Unit1_Combox_Tab_B",       "Equation_Unit2_Combox_Tab_B",       "Equation_Unit3_Combox_Tab_B",
        "Equation_Unit1_Combox_SubWidget",   "Equation_Unit2_Combox_SubWidget",   "Equation_Unit3_Combox_SubWidget",
        "Equation_Unit1_Combox_SubWidget_B", "Equation_Unit2_Combox_SubWidget_B", "Equation_Unit3_Combox_SubWidget_B"};
    for (const char *box : operand_boxes) {
        cut << text_fit_exception{"lockin_amplifier_qk5140d", box, "Xita h1", 33}
            << text_fit_exception{"lockin_amplifier_qk5140d", box, "Xita h2", 33};
    }
    return cut;
}
