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
        // The QK5230 form: the QK5140's input buttons, input source box and tool-bar button.
        {"Lockin_amplifier_qk5230", "Intput_A", "A", 44},
        {"Lockin_amplifier_qk5230", "Intput_B", "B", 44},
        {"Lockin_amplifier_qk5230", "IntputSource_Combobox_Tab", "A-B(Differential Voltage)", 85},
        {"Lockin_amplifier_qk5230", "LockIn_Button", "Input", 48},
        // The QK6160 form: the input buttons (a 38-pixel picture in 44 x 28), the tool-bar
        // button's first caption (10 pt bold in its share of the 240-pixel column) and the
        // 110-pixel input source box.
        {"lock_in_qk6160_window", "intput_plus_a", "A", 44},
        {"lock_in_qk6160_window", "intput_minus_a", "B", 44},
        {"lock_in_qk6160_window", "lock_in_tool_button", "Lock-in", 54},
        {"lock_in_qk6160_window", "intput_combobox_tab_a", "A-B(Differential Voltage)", 85},
        // The sweeper's chart read-outs: "Value" with its full-width colon in a 41-pixel label.
        {"sweeper_window", "sweeper_chart_1_intput_value_label", "Value：", 41},
        {"sweeper_window", "sweeper_chart_2_intput_value_label", "Value：", 41},
        // The chopper's blade box is 71 pixels wide: "QKWA100" needs 49 of its 46 for text.
        {"Chopper_QK7210", "BladeType_Combox_Tab", "QKWA100", 46},
        // The QK6120 form: the input buttons (a 38-pixel picture in 44 x 28), the captions of the
        // tab widgets whose tabs have no size, and the tool pages' rows, whose lists carry no sheet
        // of their own and whose labels end where the form puts the control.
        {"lock_in_qk6120_window", "intput_plus_a", "A", 44},
        {"lock_in_qk6120_window", "intput_minus_a", "B", 44},
        {"lock_in_qk6120_window", "lock_in_process_widget_tab", "DEMOD 1", 0},
        {"lock_in_qk6120_window", "lock_in_menu_tab_widget", "Signal In 1", 0},
        {"lock_in_qk6120_window", "fix_sineout_unit_tab_a", "mVrms", 48},
        {"lock_in_qk6120_window", "offset_sineout_unit_tab_a", "mVrms", 48},
        {"lock_in_qk6120_window", "ch_out_channel_combobox_tab_a", "CH1", 25},
        {"lock_in_qk6120_window", "ch_out_channel_combobox_tab_a", "CH2", 25},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "X-Demod1", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Y-Demod1", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "R-Demod1", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Xita-Demod1", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "X-Demod2", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Y-Demod2", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "R-Demod2", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Xita-Demod2", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "X-Demod3", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Y-Demod3", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "R-Demod3", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Xita-Demod3", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "X-Demod4", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Y-Demod4", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "R-Demod4", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Xita-Demod4", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "X-Demod5", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Y-Demod5", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "R-Demod5", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Xita-Demod5", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "X-Demod6", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Y-Demod6", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "R-Demod6", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Xita-Demod6", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "X-Demod7", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Y-Demod7", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "R-Demod7", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Xita-Demod7", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "X-Demod8", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Y-Demod8", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "R-Demod8", 66},
        {"lock_in_qk6120_window", "ch_out_source_combobox_tab_a", "Xita-Demod8", 66},
        {"lock_in_qk6120_window", "reference_source_combobox_tab_a", "External", 40},
        {"lock_in_qk6120_window", "reference_source_combobox_tab_a", "Internal", 40},
        {"lock_in_qk6120_window", "slope_mode_label_tab_a", "Trigger Mode", 89},
        {"lock_in_qk6120_window", "slope_mode_combox_tab_a", "TTL Rising Edge", 86},
        {"lock_in_qk6120_window", "slope_mode_combox_tab_a", "TTL Falling Edge", 86},
        {"lock_in_qk6120_window", "internal_ref_label_tab_a", "Internal Frequency", 115},
        {"lock_in_qk6120_window", "demodulator_channel_label_tab_a", "Demodulator Channel ", 130},
        {"lock_in_qk6120_window", "demo_channel_combox_tab_a", "Demod1", 45},
        {"lock_in_qk6120_window", "demo_channel_combox_tab_a", "Demod2", 45},
        {"lock_in_qk6120_window", "demo_channel_combox_tab_a", "Demod3", 45},
        {"lock_in_qk6120_window", "demo_channel_combox_tab_a", "Demod4", 45},
        {"lock_in_qk6120_window", "demo_channel_combox_tab_a", "Demod5", 45},
        {"lock_in_qk6120_window", "demo_channel_combox_tab_a", "Demod6", 45},
        {"lock_in_qk6120_window", "demo_channel_combox_tab_a", "Demod7", 45},
        {"lock_in_qk6120_window", "demo_channel_combox_tab_a", "Demod8", 45},
        {"lock_in_qk6120_window", "demodulator_mode_label_tab_a", "Demodulator Mode", 120},
        {"lock_in_qk6120_window", "demo_mode_combox_tab_a", "Frequency", 55},
        {"lock_in_qk6120_window", "demo_mode_combox_tab_a", "Equation", 55},
        {"lock_in_qk6120_window", "equation_freq_tab", "Frequency", 55},
        {"lock_in_qk6120_window", "demo_frequency_label_tab_a", "Arbitrary Frequency", 115},
        {"lock_in_qk6120_window", "input_source_combobox_tab_a", "A(Single-Ended)", 85},
        {"lock_in_qk6120_window", "input_source_combobox_tab_a", "A-B(Differential Voltage)", 85},
        {"lock_in_qk6120_window", "coupling_combox_tab_a", "AC", 15},
        {"lock_in_qk6120_window", "coupling_combox_tab_a", "DC", 15},
        {"lock_in_qk6120_window", "grounding_combox_tab_a", "Ground", 45},
        {"lock_in_qk6120_window", "filter_combox_tab_a", "6 dB/oct", 50},
        {"lock_in_qk6120_window", "filter_combox_tab_a", "12 dB/oct", 50},
        {"lock_in_qk6120_window", "filter_combox_tab_a", "18 dB/oct", 50},
        {"lock_in_qk6120_window", "filter_combox_tab_a", "24 dB/oct", 50},
        {"lock_in_qk6120_window", "filter_combox_tab_a", "30 dB/oct", 50},
        {"lock_in_qk6120_window", "filter_combox_tab_a", "36 dB/oct", 50},
        {"lock_in_qk6120_window", "filter_combox_tab_a", "42 dB/oct", 50},
        {"lock_in_qk6120_window", "filter_combox_tab_a", "48 dB/oct", 50},
        {"lock_in_qk6120_window", "sync_combox_tab_a", "OFF", 20},
        {"lock_in_qk6120_window", "sync_combox_tab_a", "ON", 20},
    };
    // The instrument PID form's sampling-rate boxes on the channel pages set no text size: at the
    // toolkit's default size the longer rates need up to 69 of the 60 pixels an 85-pixel box leaves.
    for (const char *box : {"pid_sample_interval_value_combox", "pid_sample_interval_value_combox_2"}) {
        for (const char *rate : {"31.25 KHz", "15.63 KHz", "976.56 Hz", "488.28 Hz", "244.14 Hz", "122.07 Hz",
                                 "0.0596 Hz", "0.0298 Hz", "0.0149 Hz", "0.0075 Hz", "0.0037 Hz", "0.0019 Hz"})
            cut.append({"new_pid_control_window", box, rate, 60});
    }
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
