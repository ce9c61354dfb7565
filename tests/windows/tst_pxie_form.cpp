// The PXIe window's form, whole: the tool column (tool bar and the four tool pages), the divider,
// the chart and numeric area, the texts and item lists, the named style sheets, and the end of the
// set-up with the window's by-name slots. The block diagram is tested with its own part.
//
// Screenshots of the bare form go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_Lockin_Amplifier_PXIE.h"
#include "text_fit_check.h"

#include "kelvara_chart.h"
#include "lock_in_form_sheets.h"
#include "pxie_form_support.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QtTest>

#include <memory>

namespace {

using bare_form = built_pxie_form<QWidget>;
using probe_form = built_pxie_form<pxie_form_probe>;

// Resource-path prefix for the lock-in pictures; page_buttons and page_fields append file names to
// it, and the leading colon makes QImage and QFile read from the compiled-in Qt resources, so a
// picture left out of them gives a null image.
const QString lock_in_icons = ":/LockIn/Icon/LockIn/";

// Item lists shared by a box of the diagram and its twin on a tool page.
const QStringList filter_slopes = {"6 dB/oct",  "12 dB/oct", "18 dB/oct", "24 dB/oct",
                                   "30 dB/oct", "36 dB/oct", "42 dB/oct", "48 dB/oct"};
// Thirty ranges from 5V down to 1nV in 5-2-1 steps. Their rows give maximum 31, one more than the
// list, so filling a box in all_combo_boxes adds exactly one item. Index 2 is "1V", the initial
// text of both voltage boxes.
const QStringList voltage_ranges = {"5V",    "2V",    "1V",    "500mV", "200mV", "100mV", "50mV",  "20mV",
                                    "10mV",  "5mV",   "2mV",   "1mV",   "500uV", "200uV", "100uV", "50uV",
                                    "20uV",  "10uV",  "5uV",   "2uV",   "1uV",   "500nV", "200nV", "100nV",
                                    "50nV",  "20nV",  "10nV",  "5nV",   "2nV",   "1nV"};
// The same thirty steps in amperes, 5uA down to 1fA. Index 2, "1uA", is the diagram box's start;
// the page twin starts at index 0, "5uA", which state_after_set_up relies on.
const QStringList current_ranges = {"5uA",   "2uA",   "1uA",   "500nA", "200nA", "100nA", "50nA",  "20nA",
                                    "10nA",  "5nA",   "2nA",   "1nA",   "500pA", "200pA", "100pA", "50pA",
                                    "20pA",  "10pA",  "5pA",   "2pA",   "1pA",   "500fA", "200fA", "100fA",
                                    "50fA",  "20fA",  "10fA",  "5fA",   "2fA",   "1fA"};
// The four reference sources shared by the diagram and Frequency-page boxes; the hub's source box
// uses only the first two names, in a list of its own.
const QStringList reference_sources = {"External", "Internal", "Self", "Hub"};
// Three trigger modes, shared by TriggerMode_Combox and TriggerMode_Combox_Tab, both starting at
// index 0.
const QStringList trigger_modes = {"TTL Rising Edge", "TTL Falling Edge", "Sine"};
// One entry per demodulator; seven matches the seven D1 to D7 groups of output_sources and the
// seven PhaseDemo stems.
const QStringList demodulators = {"Demod1", "Demod2", "Demod3", "Demod4", "Demod5", "Demod6", "Demod7"};
// The two modes match the Harmonic and Arbitrary Frequency rows, which share one place on the
// Frequency page (see covering).
const QStringList demodulator_modes = {"Harmonic", "Arbitrary Frequency"};

// Demodulator n's four quantities stand at indexes 4n+1 to 4n+4.
QStringList output_sources()
{
    // The five leading items fill indexes 0 to 4, so demodulator n's X lands at 4n+1: n = 1 gives
    // index 5, "X D1", and n = 7 gives 29, "X D7", with "Xita D7" at 32.
    QStringList sources = {"AUXOUT", "X", "Y", "R", "Xita"};
    // Seven demodulators times four quantities adds 28 items; with 5 before and 5 after, the list
    // holds 38, the count item_lists expects and state_after_set_up checks again after
    // retranslation.
    for (int n = 1; n <= 7; ++n) {
        // The inner order X, Y, R, Xita is fixed, and arg() fills the quantity first and the
        // number second, giving names such as "R D3".
        for (const char *quantity : {"X", "Y", "R", "Xita"})
            sources << QString("%1 D%2").arg(quantity).arg(n);
    }
    // The five trailing items take indexes 33 to 37, so "X Noise" is at 33, as all_combo_boxes
    // checks on the diagram box.
    return sources << "X Noise" << "Y Noise" << "Frequency" << "AuxIn1" << "AuxIn2";
}

// Who carries each named sheet of the form.
struct sheet_users
{
    // Key into lock_in_form_sheets(); style_sheets_data fails on a key the catalogue lacks before
    // making any rows for it.
    const char *sheet;
    // Object names carrying the sheet. Each name may stand in one entry only: every_sheet_named
    // fails on a name listed under two sheets, and the names become data tags of style_sheets.
    QStringList users;
};

// Applies the pattern to each k from first to last inclusive: numbered("PhaseDemo%1", 1, 7) gives
// PhaseDemo1 to PhaseDemo7, and first greater than last gives an empty list.
QStringList numbered(const QString &pattern, int first, int last)
{
    QStringList names;
    for (int k = first; k <= last; ++k)
        names << pattern.arg(k);
    return names;
}

// Eight stems: index 0 for the base phase and index k for demodulator k, so phase_popup takes
// indexes 0 to 7.
const QStringList phase_stems = QStringList{"PhaseBase"} + numbered("PhaseDemo%1", 1, 7);
// Appends the suffix to the stems from first to last: ("_Label_SubWidget", 0, 4) gives
// PhaseBase_Label_SubWidget to PhaseDemo4_Label_SubWidget. The table splits these ranges, 0–4 and
// 5–7 for labels, 0–3 and 4–7 for values and units, so each name falls under exactly one sheet.
QStringList phase_popup(const QString &suffix, int first, int last)
{
    QStringList names;
    for (int k = first; k <= last; ++k)
        names << phase_stems.at(k) + suffix;
    return names;
}
// The eight auto-phase buttons of the diagram's pop-up, the base one without a number; together
// with the page buttons below they are the users of sheet_auto_phase_button.
const QStringList auto_phase_buttons = QStringList{"auto_phase_button"} + numbered("auto_phase_button_%1", 1, 7);
// The page's eight auto-phase buttons; tool_pages expects them, in this order, as the last eight
// children of the Frequency page, and page_fields checks the cursor and picture of each.
const QStringList auto_phase_buttons_tab =
    QStringList{"auto_phase_button_tab"} + numbered("auto_phase_button_tab_%1", 1, 7);
// The eight phase value fields of the Frequency page, base first; they carry sheet_value_left.
const QStringList phase_values_tab = QStringList{"PhaseBase_Value_Tab"} + numbered("PhaseDemo%1_Value_Tab", 1, 7);
// Spelt out one by one because these unit names follow no single pattern; the eight serve both
// sheet_unit_right and page_fields' right-aligned set.
const QStringList phase_units_tab = {"Phase_Unit_Tab",   "PhaseDemo2_Unit_Tab_2", "Phase_Unit_Tab_3",
                                     "Phase_Unit_Tab_4", "Phase_Unit_Tab_5",      "PhaseDemo5_Unit_Tab_2",
                                     "PhaseDemo6_Unit_Tab_2", "PhaseDemo7_Unit_Tab_2"};
// Phase_label then Phase_label_2 to Phase_label_8: label k+1 belongs to demodulator k, so
// Phase_label_3 reads "Phase Demo 2" and Phase_label_8 sits at y 285 beside
// auto_phase_button_tab_7.
const QStringList phase_labels_tab = QStringList{"Phase_label"} + numbered("Phase_label_%1", 2, 8);

// Built on first call, after the namespace-scope lists above have been initialised, and returned
// by reference, so style_sheets_data and every_sheet_named read the same single table.
const QList<sheet_users> &sheet_table()
{
    // Grouped by region of the form; only the row order of style_sheets follows the order here.
    static const QList<sheet_users> table = {
        // frame and diagram
        {"sheet_form_font", {"Lockin_Amplifier_PXIE"}},
        {"sheet_process_page", {"Process_widget"}},
        {"sheet_channel_option_buttons", {"mutiple_channel_option_widget"}},
        {"sheet_input_group_dashed", {"Input_Widget"}},
        {"sheet_frequency_group_dashed", {"Frequency_Widget"}},
        {"sheet_input_disc_button", {"Intput_A", "Intput_B", "Intput_I"}},
        {"sheet_switch_single", {"Diff_Swtich"}},
        {"sheet_switch_gain", {"Range_Button"}},
        {"sheet_switch_sineout_off", {"Sineout_Switch_Button"}},
        {"sheet_adc_image", {"ADC"}},
        {"sheet_lock_in_image", {"LockIn"}},
        {"sheet_green_tile", {"Coupling_Button", "Filter_Button", "Sync_Button"}},
        {"sheet_magenta_tile", {"Channel_Button"}},
        {"sheet_magenta_disc_15", {"Output_Wave_Button"}},
        {"sheet_blue_disc_30", {"Phase_Button", "Harm_Button", "Frequency_Button", "TriggerMode_Button"}},
        {"sheet_blue_disc_button", {"PLL_Button"}},
        {"sheet_teal_disc_30", {"Sineout_Button"}},
        {"sheet_teal_disc_15", {"sine_out_offset"}},
        {"sheet_teal_disc_button", {"TTL_Button"}},
        {"sheet_caption",
         {"Gain_Label_4", "Gain_Label", "Gain_Label_8", "Gain_Label_9", "Gain_Label_10", "Gain_Label_5",
          "Gain_Label_6", "Output_offset1_Label", "Gain_Label_11", "Phase_Label", "Phase_Label_3", "Phase_Label_4",
          "REFIN_Label", "Local_Oscillatorlabel", "Slope_Oscillatorlabel", "Frequency_State_label", "Sineout_Label",
          "Sineout_Label_2"}},
        {"sheet_alarm", {"Ovld_State_label", "Chart_Range_Ovld_State_label"}},
        {"sheet_alarm_bold", {"PLL_State_label"}},
        {"sheet_font_12",
         {"Coupling_ComboBox", "Range_ComboBox", "Filter_ComboBox", "Sync_ComboBox", "InputMode_ComboBox",
          "ReferenceSource_Combox", "TriggerMode_Combox", "Output_Channel_Combox_SubWidget",
          "Output_Source_Combox_SubWidget", "LockIn_tab", "Frequency_tab", "Output_tab", "Sample_tab"}},
        {"sheet_line_green",
         {"LockIn_Line_8", "LockIn_Line_14", "Lowepass_Filter_Line_1", "Rect_Line_3", "Rect_Line_8", "Rect_Line_7",
          "Gain_Line_1", "Current_To_Coupling_Line", "Lowepass_Filter_Line_3", "Channel_Button_Road_6",
          "Lowepass_Filter_Line_5", "Lowepass_Filter_Line_4", "Channel_Button_Road_5", "Lowepass_Filter_Line_2"}},
        {"sheet_line_blue",
         {"LockIn_Line_17", "LockIn_Line_18", "Line_Local_Oscillartor_4", "Line_Local_Oscillartor",
          "Line_Local_Oscillartor_5", "Not_Self_Road"}},
        {"sheet_line_teal", {"Line_Local_Oscillartor_6", "LockIn_Line_19", "Line_Local_Oscillartor_7"}},
        {"sheet_line_magenta", {"Channel_Button_Road_4"}},
        {"sheet_road_light_blue", {"IntputA_To_InputA_Line"}},
        {"sheet_road_blue_to_green",
         {"InputA_To_Coupling_Line", "InputB_Line", "InputA_To_Current_Line", "InputA_To_Current_Line_2"}},
        {"sheet_road_green_to_blue", {"Amplitude_Line_11", "Self_Road_2"}},
        {"sheet_road_grey_to_green", {"Diff_Switch_Line"}},
        {"sheet_road_green_to_magenta", {"Channel_Button_Road_1"}},
        {"sheet_road_grey_to_teal", {"Sineout_Switch_Road"}},
        {"sheet_point_blue", {"Arc_Line_3"}},
        {"sheet_point_green", {"Self_Point", "Self__Point_2", "Self__Point_3"}},
        {"sheet_arc_blue", {"Self_Road"}},
        {"sheet_arc_mask_bottom_left", {"Self_Arc_Line_Mask"}},
        {"sheet_arc_teal", {"Channel_Button_Road_7"}},
        {"sheet_arc_mask_top_left", {"Arc_Line_Mask_2"}},
        {"sheet_current_icon", {"Current"}},
        {"sheet_box_green", {"frame"}},
        {"sheet_blue_value_left", {"Internal_Frequency_Value_Edit"}},
        {"sheet_blue_unit_right", {"Internal_Frequency_Unit_Edit"}},
        {"sheet_teal_value_left", {"FixSineout_Value_Edit"}},
        {"sheet_teal_value_left_plain", {"offset_sineout_value"}},
        {"sheet_teal_unit_right", {"FixSineout_Unit_Edit"}},
        {"sheet_teal_unit_right_plain", {"offset_sineout_unit"}},
        // pop-up panels
        {"sheet_popup_font_12", {"CH_Out_SubWidget", "Demodulator_SubWidget", "Phase_SubWidget"}},
        {"sheet_popup_row",
         {"AUXOUT_Subwidget", "Offset_Expand_Subwidget", "Harmonic_SubWidget", "Arbitrary_Frequency_SubWidget"}},
        {"sheet_popup_label",
         QStringList{"Output_Channel_Label_SubWidget", "Output_Source_Label_SubWidget", "AUXOUT_Label_SubWidget",
                     "Offset_Label_SubWidget", "Expand_Label_SubWidget"}
             + phase_popup("_Label_SubWidget", 0, 4)},
        {"sheet_combo_list_110", {"Demodulator_Mode_Combox_SubWidget", "Demodulator_Mode_Combox_Tab"}},
        {"sheet_value_round", {"Harmonic_Value_SubWidget", "Harmonic_Value_Tab", "Expand_Value_Tab"}},
        {"sheet_value_round_font", {"Expand_Value_SubWidget"}},
        {"sheet_value_left_font",
         QStringList{"AUXOUT_Value_SubWidget", "Offset_Value_SubWidget", "TimeConstant_Value"}
             + phase_popup("_Value_SubWidget", 0, 3)},
        {"sheet_unit_right_font", phase_popup("_Unit_Tab", 0, 3)},
        {"sheet_unit_right", phase_popup("_Unit_Tab", 4, 7) + phase_units_tab},
        {"sheet_unit_button_right_font", {"AUXOUT_Unit_SubWidget", "TimeConstant_Unit"}},
        {"sheet_unit_button_right_font_nohover", {"Offset_Unit_SubWidget"}},
        {"sheet_auto_phase_button", auto_phase_buttons + auto_phase_buttons_tab},
        // tool bar and pages
        {"sheet_tool_bar", {"ToolBar_widget"}},
        {"sheet_tool_button_light", {"LockIn_Button"}},
        {"sheet_tool_button", {"Reference_Button", "Output_Button", "Sample_Button"}},
        {"sheet_separator", {"Separator_1", "Separator_2", "Separator_3"}},
        {"sheet_white", {"widget", "Monitor_Widget"}},
        {"sheet_tool_pages", {"ToolWidget_Outside"}},
        {"sheet_page_background", {"Separate_widget"}},
        {"sheet_section_mark_green",
         {"IntputSignal_Segarator_Sign", "Reference_Segarator_Sign", "Sineout_Segarator_Tab", "Sineout_Segarator_Tab_5"}},
        {"sheet_section_mark_blue", {"Filter_Segarator_Sign", "Sineout_Segarator_Tab_4", "Output_Segarator_Sign_Tab"}},
        {"sheet_section_mark_red", {"INPUT1_Segarator_Sign_3", "hub_reference_sign"}},
        {"sheet_section_title",
         {"IntputSignal_Segarator_label", "Filter_Segarator_label", "INPUT1_Segarator_label_3",
          "Reference_Segarator_label", "Sineout_Segarator_label_Tab_4", "hub_reference_label",
          "Sineout_Segarator_label_Tab", "Output_Segarator_label_Tab", "Sineout_Segarator_label_Tab_5", "label"}},
        {"sheet_label",
         QStringList{"Demodulator_Channel_label_SubWidget", "Demodulator_Mode_label_SubWidget",
                     "Harmonic_Label_SubWidget", "Arbitrary_Frequency_Label_SubWidget", "IntputSource_Label",
                     "Coupling_label", "Time_label", "Filter_label", "Sync_label", "Range_label",
                     "ReferenceSource_label", "Internal_Frequency_label_Tab", "TriggerMode_label_Tab",
                     "Demodulator_Channel_label_Tab", "Demodulator_Mode_label_Tab", "Harmonic_Label_Tab",
                     "Arbitrary_Frequency_Label_Tab", "hub_reference_source_label", "hub_internal_frequency_label_tab",
                     "SineoutSweep_Type_label_Tab", "FixVoltage_Label_Tab", "offset_sineout_label_tab",
                     "Output_Channel_Label_Tab", "Output_Source_Label_Tab", "Offset_Label_Tab", "Expand_Label_Tab",
                     "AUXOUT_Label_Tab", "trigger_source_label", "trigger_mode_label", "Sample_Rate_Label",
                     "Path_Label"}
             + phase_popup("_Label_SubWidget", 5, 7) + phase_labels_tab},
        {"sheet_combo_list_140", {"IntputSource_Combobox_Tab"}},
        {"sheet_value_left",
         QStringList{"Arbitrary_Frequency_Value_SubWidget", "TimeConstant_Value_Tab", "Internal_Frequency_Value_Tab",
                     "Arbitrary_Frequency_Value_Tab", "hub_internal_frequency_value_tab", "FixSineout_Value_Tab",
                     "Offset_Value_Tab", "AUXOUT_Value_Tab"}
             + phase_popup("_Value_SubWidget", 4, 7) + phase_values_tab},
        {"sheet_value_left_nohover", {"offset_sineout_value_tab"}},
        {"sheet_unit_button_right",
         {"Arbitrary_Frequency_Unit_SubWidget", "TimeConstant_Unit_Tab", "Internal_Frequency_Unit_Tab",
          "Arbitrary_Frequency_Unit_Tab", "hub_internal_frequency_unit_tab", "FixFSineout_Unit_Tab",
          "AUXOUT_Unit_Tab"}},
        {"sheet_unit_button_right_nohover", {"offset_sineout_unit_tab", "Offset_Unit_Tab"}},
        {"sheet_combo_list_140_commented", {"trigger_mode_combobox_tab", "trigger_source_combobox_tab"}},
        {"sheet_sample_rate_edit", {"Sample_Rate_Value"}},
        {"sheet_save_path_box", {"Save_Path_textEdit"}},
        {"sheet_save_button", {"SaveFile_Button"}},
        // divider, chart and numeric area
        {"sheet_divider_bar", {"Separate"}},
        {"sheet_display_tabs", {"Display_Option"}},
        {"sheet_chart", {"Chart"}},
        {"sheet_transparent", {"Tips_Widget", "Zoom_Widget"}},
        {"sheet_corners_5", {"Vertical_Button", "Auto_Button"}},
        {"sheet_chart_class_combo", {"Chart_Display_Class"}},
        {"sheet_scroll_area_borderless", {"scrollArea"}},
        {"sheet_unit_panel", {"Display_Unit_widget"}},
        {"sheet_unit_tree", {"Unit_treeView"}},
        {"sheet_bare_button", {"New"}},
    };
    return table;
}

// Objects the form names, as opposed to the inner parts of the toolkit's own widgets.
QList<QWidget *> named_widgets(const QWidget *root)
{
    // Collects matches with findChildren, which searches all descendants; the root itself is never
    // included, which is why pictures adds the window by hand and style_sheets looks the window up
    // by its own name.
    QList<QWidget *> named;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // Keeps only widgets with a name that doesn't start with "qt_" (the toolkit's inner stack
        // and viewport widgets) and whose parent is not a QTabBar.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !qobject_cast<QTabBar *>(w->parentWidget()))
            named << w;
    }
    return named;
}

} // namespace

// The shared form and probe are made once; each test that switches pages, resizes, grabs or adds
// items builds its own bare_form, so the tests reading the shared form see it as the set-up left
// it.
class tst_pxie_form : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in this declared order, and each name with a _data partner
    // runs once per row its data function adds.
    void initTestCase();

    void widgets_data();
    void widgets();
    void tool_bar();
    void page_buttons_data();
    void page_buttons();
    void page_area();
    void tool_pages();
    void covering_data();
    void covering();
    void display_area();
    void chart_overlays_data();
    void chart_overlays();

    void item_lists_data();
    void item_lists();
    void all_combo_boxes();
    void texts_data();
    void texts();
    void save_path_document();
    void page_fields();
    void state_after_set_up();

    void style_sheets_data();
    void style_sheets();
    void every_sheet_named();
    void pictures();

    void by_name_slots();
    void signals_reach_slots_data();
    void signals_reach_slots();

    void screenshot();
    void texts_fit();

private:
    std::unique_ptr<bare_form> form;   // built and shown once; only read by the tests that use it
    std::unique_ptr<probe_form> probe; // its widgets are worked one by one, its calls cleared
};

// Resources come first, because the form's pictures and sheets name resource paths; a failed
// QVERIFY here skips every other test of the class.
void tst_pxie_form::initTestCase()
{
    init_pxie_form_resources();
    form = std::make_unique<bare_form>();
    QVERIFY(form->show());
    // The probe is never shown: signals_reach_slots only sends signals to its widgets and reads
    // the calls they cause.
    probe = std::make_unique<probe_form>();
}

void tst_pxie_form::widgets_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    // Each row's tag is the widget's object name; widgets() reads it back with currentDataTag.
    QTest::addColumn<QRect>("geometry"); // null: placed by a layout

    // The default QRect() is null, so rows for layout-placed widgets skip the geometry check.
    const auto row = [](const char *name, const char *cls, const char *parent, const QRect &rect = QRect()) {
        QTest::newRow(name) << QString(cls) << QString(parent) << rect;
    };
    // tool column
    row("ToolBar_widget", "QWidget", "Lockin_Amplifier_PXIE");
    row("widget", "QWidget", "ToolBar_widget");
    row("LockIn_Button", "QPushButton", "ToolBar_widget");
    row("Reference_Button", "QPushButton", "ToolBar_widget");
    row("Output_Button", "QPushButton", "ToolBar_widget");
    row("Sample_Button", "QPushButton", "ToolBar_widget");
    row("Separator_1", "QFrame", "ToolBar_widget");
    row("ToolWidget_Outside", "QWidget", "ToolBar_widget");
    row("Separate_widget", "QWidget", "ToolWidget_Outside");
    row("ToolWidget", "QTabWidget", "ToolWidget_Outside");
    // LockIn page
    row("IntputSignal_Segarator_Sign", "QLabel", "LockIn_tab", QRect(0, 16, 9, 9));
    row("IntputSignal_Segarator_label", "QLabel", "LockIn_tab", QRect(15, 13, 75, 16));
    // A rule's right edge is x + width - 1: 70 + 130 - 1 = 199, the value tool_pages demands of
    // every rule.
    row("IntputSignal_Segarator_line", "QFrame", "LockIn_tab", QRect(70, 15, 130, 12));
    row("IntputSource_Combobox_Tab", "QComboBox", "LockIn_tab", QRect(90, 40, 110, 25));
    row("Coupling_Combox_Tab", "QComboBox", "LockIn_tab", QRect(160, 75, 40, 25));
    row("Filter_Segarator_line", "QFrame", "LockIn_tab", QRect(50, 120, 150, 12));
    row("TimeConstant_Value_Tab", "QLineEdit", "LockIn_tab", QRect(125, 145, 56, 25));
    row("TimeConstant_Unit_Tab", "QPushButton", "LockIn_tab", QRect(180, 145, 20, 25));
    row("Filter_Combox_Tab", "QComboBox", "LockIn_tab", QRect(125, 180, 75, 25));
    row("Sync_Combox_Tab", "QComboBox", "LockIn_tab", QRect(155, 215, 45, 25));
    row("INPUT1_Segarator_Sign_3", "QLabel", "LockIn_tab", QRect(0, 261, 9, 9));
    row("Range_label", "QLabel", "LockIn_tab", QRect(0, 285, 61, 25));
    // Range_A_Combox_Tab and Range_Combox_Tab share one rectangle; the voltage box, raised later,
    // covers the current box, as covering checks at (160, 297).
    row("Range_A_Combox_Tab", "QComboBox", "LockIn_tab", QRect(130, 285, 70, 25));
    row("Range_Combox_Tab", "QComboBox", "LockIn_tab", QRect(130, 285, 70, 25));
    // Frequency page
    row("Reference_Segarator_line", "QFrame", "Frequency_tab", QRect(70, 15, 130, 12));
    row("Phase_label", "QLabel", "Frequency_tab", QRect(0, 40, 101, 25));
    row("auto_phase_button_tab", "QToolButton", "Frequency_tab", QRect(110, 42, 20, 20));
    row("PhaseBase_Value_Tab", "QLineEdit", "Frequency_tab", QRect(136, 40, 50, 25));
    row("Phase_Unit_Tab", "QLineEdit", "Frequency_tab", QRect(185, 40, 15, 25));
    row("Phase_label_8", "QLabel", "Frequency_tab", QRect(0, 285, 101, 25));
    row("auto_phase_button_tab_7", "QToolButton", "Frequency_tab", QRect(110, 287, 20, 20));
    row("PhaseDemo7_Unit_Tab_2", "QLineEdit", "Frequency_tab", QRect(185, 285, 15, 25));
    row("ReferenceSource_Combox_Tab", "QComboBox", "Frequency_tab", QRect(135, 320, 65, 25));
    // Shares (0, 355, 200, 25) with External_Frequency_widget_Tab two rows down; the external one
    // is on top.
    row("Internal_Frequency_widget_Tab", "QWidget", "Frequency_tab", QRect(0, 355, 200, 25));
    row("Internal_Frequency_Value_Tab", "QLineEdit", "Internal_Frequency_widget_Tab", QRect(116, 0, 50, 25));
    row("Internal_Frequency_Unit_Tab", "QPushButton", "Internal_Frequency_widget_Tab", QRect(165, 0, 35, 25));
    row("External_Frequency_widget_Tab", "QWidget", "Frequency_tab", QRect(0, 355, 200, 25));
    row("TriggerMode_Combox_Tab", "QComboBox", "External_Frequency_widget_Tab", QRect(89, 0, 111, 25));
    row("Sineout_Segarator_Tab_4", "QLabel", "Frequency_tab", QRect(0, 401, 9, 9));
    row("Demodulator_Channel_Combox_Tab", "QComboBox", "Frequency_tab", QRect(130, 425, 70, 25));
    row("Demodulator_Mode_Combox_Tab", "QComboBox", "Frequency_tab", QRect(121, 460, 80, 25));
    // Harmonic_widget_Tab and Arbitrary_Frequency_widget_Tab share (0, 495, 200, 25); the harmonic
    // one covers the other.
    row("Harmonic_widget_Tab", "QWidget", "Frequency_tab", QRect(0, 495, 200, 25));
    row("Harmonic_Value_Tab", "QLineEdit", "Harmonic_widget_Tab", QRect(150, 0, 50, 25));
    row("Arbitrary_Frequency_widget_Tab", "QWidget", "Frequency_tab", QRect(0, 495, 200, 25));
    row("Arbitrary_Frequency_Label_Tab", "QLabel", "Arbitrary_Frequency_widget_Tab", QRect(-1, 0, 105, 25));
    row("Arbitrary_Frequency_Unit_Tab", "QPushButton", "Arbitrary_Frequency_widget_Tab", QRect(165, 0, 35, 25));
    // The hub group is 91 high; its mark, source box and frequency row are placed in its own
    // coordinates at y 3, 27 and 62.
    row("hub_reference_wdiget_tab", "QWidget", "Frequency_tab", QRect(0, 540, 201, 91));
    row("hub_reference_sign", "QLabel", "hub_reference_wdiget_tab", QRect(0, 3, 9, 9));
    row("hub_reference_source_tab", "QComboBox", "hub_reference_wdiget_tab", QRect(130, 27, 70, 25));
    row("hub_internal_frequency_widget_tab", "QWidget", "hub_reference_wdiget_tab", QRect(0, 62, 200, 25));
    row("hub_internal_frequency_unit_tab", "QPushButton", "hub_internal_frequency_widget_tab", QRect(165, 0, 35, 25));
    // Output page
    row("SweepSineout_Type_Combox_Tab", "QComboBox", "Output_tab", QRect(135, 40, 65, 25));
    // Holds the fixed sine-out row at y 0 and the offset row at y 35, each value followed by its
    // unit button.
    row("FixSineout_widget_Tab", "QWidget", "Output_tab", QRect(0, 75, 195, 60));
    row("FixSineout_Value_Tab", "QLineEdit", "FixSineout_widget_Tab", QRect(95, 0, 51, 25));
    row("FixFSineout_Unit_Tab", "QPushButton", "FixSineout_widget_Tab", QRect(145, 0, 50, 25));
    row("offset_sineout_value_tab", "QLineEdit", "FixSineout_widget_Tab", QRect(96, 35, 50, 25));
    row("offset_sineout_unit_tab", "QPushButton", "FixSineout_widget_Tab", QRect(145, 35, 50, 25));
    row("CHOUT_Bottomwidget_Tab", "QWidget", "Output_tab", QRect(0, 150, 200, 191));
    row("Output_Channel_Combox_Tab", "QComboBox", "CHOUT_Bottomwidget_Tab", QRect(150, 30, 50, 25));
    row("Output_Source_Combox_Tab", "QComboBox", "CHOUT_Bottomwidget_Tab", QRect(120, 65, 80, 25));
    // Offset_Expand_Widget_Tab and AUXOUT_widget_Tab share (0, 100, 200, 55) inside
    // CHOUT_Bottomwidget_Tab; AUXOUT is on top.
    row("Offset_Expand_Widget_Tab", "QWidget", "CHOUT_Bottomwidget_Tab", QRect(0, 100, 200, 55));
    row("Offset_Unit_Tab", "QPushButton", "Offset_Expand_Widget_Tab", QRect(179, 0, 21, 25));
    row("Expand_Value_Tab", "QLineEdit", "Offset_Expand_Widget_Tab", QRect(135, 30, 65, 25));
    row("AUXOUT_widget_Tab", "QWidget", "CHOUT_Bottomwidget_Tab", QRect(0, 100, 200, 55));
    row("AUXOUT_Value_Tab", "QLineEdit", "AUXOUT_widget_Tab", QRect(120, 0, 56, 25));
    // Sample page
    row("trigger_source_combobox_tab", "QComboBox", "Sample_tab", QRect(135, 40, 65, 25));
    // Overlaps Sample_Rate_Value at (120, 75, 80, 25); covering checks that this box is the one
    // hit at (160, 87).
    row("trigger_mode_combobox_tab", "QComboBox", "Sample_tab", QRect(110, 75, 90, 25));
    row("Sample_Rate_Value", "QLineEdit", "Sample_tab", QRect(120, 75, 80, 25));
    row("Path_Label", "QLabel", "Sample_tab", QRect(0, 110, 61, 25));
    row("Save_Path_textEdit", "QTextEdit", "Sample_tab", QRect(0, 135, 201, 101));
    row("SaveFile_Button", "QPushButton", "Sample_tab", QRect(0, 240, 200, 25));
    // divider, chart and numeric area
    row("Separate", "QWidget", "Lockin_Amplifier_PXIE");
    row("Display_Option", "QTabWidget", "Lockin_Amplifier_PXIE");
    // A QTabWidget keeps its pages in an inner stacked widget named qt_tabwidget_stackedwidget, so
    // that, and not Display_Option, is the parent of Scope and Numeric.
    row("Scope", "QWidget", "qt_tabwidget_stackedwidget");
    row("Chart", "kelvara_chart", "Scope");
    row("Tips_Widget", "QWidget", "Chart");
    row("Chart_Range_Ovld_State_label", "QLabel", "Tips_Widget", QRect(0, 10, 100, 15));
    row("Zoom_Widget", "QWidget", "Chart");
    row("Vertical_Button", "QPushButton", "Zoom_Widget", QRect(0, 0, 35, 35));
    row("Auto_Button", "QPushButton", "Zoom_Widget", QRect(50, 0, 35, 35));
    row("Chart_Display_Class", "QComboBox", "Zoom_Widget", QRect(100, 5, 121, 25));
    row("Numeric", "QWidget", "qt_tabwidget_stackedwidget");
    row("scrollArea", "QScrollArea", "Numeric");
    // QScrollArea reparents its widget into the viewport named qt_scrollarea_viewport.
    row("Monitor_Widget", "QWidget", "qt_scrollarea_viewport");
    row("New", "QPushButton", "Monitor_Widget");
    row("widget_2", "QWidget", "Monitor_Widget");
    row("Display_Unit_widget", "QWidget", "Monitor_Widget");
    row("label", "QLabel", "Display_Unit_widget");
    row("Unit_treeView", "QTreeView", "Display_Unit_widget");
}

// The widgets the window's logic reaches by name, and where the form puts them.
void tst_pxie_form::widgets()
{
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    // The search covers all descendants, so a missing widget and two widgets with one name both
    // fail the size check that follows.
    const QList<QWidget *> found = form->window.findChildren<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(found.size(), 1);
    const QWidget *widget = found.first();
    // The class name is compared exactly, so a promoted widget such as Chart must be listed by its
    // own class, not a base class.
    QCOMPARE(QString(widget->metaObject()->className()), cls);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // A layout sets the geometry of layout-placed widgets from the window's size, so those rows
    // check class and parent only.
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
}

// The tool bar stands 240 wide beside the left column over the window's full height: its white top
// line, the page buttons with their separators in one row, the page area below.
void tst_pxie_form::tool_bar()
{
    const Ui_Lockin_Amplifier_PXIE &ui = form->ui;
    QWidget *bar = ui.ToolBar_widget;
    // 730 is the window's full height; the x of 1110 at the end is the width of the diagram
    // column, which the divider's 1110 minimum matches.
    QCOMPARE(bar->minimumSize(), QSize(240, 730));
    QCOMPARE(bar->maximumSize(), QSize(240, QWIDGETSIZE_MAX));
    QCOMPARE(bar->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(bar->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(bar->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(bar->geometry(), QRect(1110, 0, 240, 730));

    QCOMPARE(bar->layout(), ui.gridLayout_5);
    QCOMPARE(ui.gridLayout_5->spacing(), 0);
    QCOMPARE(ui.gridLayout_5->contentsMargins(), QMargins(2, 0, 0, 0));
    // Nine items: the top line in row 0, seven widgets in row 1 and the page area in row 2.
    QCOMPARE(ui.gridLayout_5->count(), 9);
    // grid_cell's rectangle reads as column, row, column span, row span: the top line starts at
    // column 0 of row 0 and spans seven columns.
    QCOMPARE(grid_cell(ui.gridLayout_5, ui.widget), QRect(0, 0, 7, 1));
    const QList<QWidget *> row = {ui.LockIn_Button, ui.Separator_1, ui.Reference_Button, ui.Separator_2,
                                  ui.Output_Button, ui.Separator_3, ui.Sample_Button};
    // Buttons take the even columns and separators the odd ones: LockIn at 0, Separator_1 at 1,
    // through Sample at 6.
    for (int column = 0; column < row.size(); ++column)
        QCOMPARE(grid_cell(ui.gridLayout_5, row.at(column)), QRect(column, 1, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_5, ui.ToolWidget_Outside), QRect(0, 2, 7, 1));

    // made in an odd order, then raised: the current page's button lies on top
    QCOMPARE(child_widget_names(bar),
             (QStringList{"Separator_2", "Separator_1", "Separator_3", "Sample_Button", "Reference_Button", "widget",
                          "Output_Button", "ToolWidget_Outside", "LockIn_Button"}));

    // The top line asks for 242 pixels in a bar that has 238 inside its margin: it gets what the
    // grid can give.
    QCOMPARE(ui.widget->minimumSize(), QSize(242, 1));
    QCOMPARE(ui.widget->maximumSize(), QSize(242, 1));
    QCOMPARE(ui.widget->height(), 1);
    // Its x is the grid's 2-pixel left margin.
    QCOMPARE(ui.widget->x(), 2);

    // Equal minimum and maximum fix each separator at 2 by 16, whatever its Expanding policy asks
    // of the grid.
    for (QFrame *separator : {ui.Separator_1, ui.Separator_2, ui.Separator_3}) {
        QCOMPARE(separator->frameShape(), QFrame::VLine);
        QCOMPARE(separator->frameShadow(), QFrame::Sunken);
        QCOMPARE(separator->minimumSize(), QSize(2, 16));
        QCOMPARE(separator->maximumSize(), QSize(2, 16));
        QCOMPARE(separator->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(separator->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }
}

void tst_pxie_form::page_buttons_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QSize>("icon_size");
    QTest::addColumn<QString>("text");

    // Only the LockIn button has a text; the icon sizes differ per button, 13, 16 or 18.
    QTest::newRow("LockIn_Button") << lock_in_icons + "Input_off.png" << QSize(16, 16) << "Input";
    QTest::newRow("Reference_Button") << lock_in_icons + "Wave_off.png" << QSize(13, 13) << "";
    QTest::newRow("Output_Button") << lock_in_icons + "Output_Off.png" << QSize(18, 18) << "";
    QTest::newRow("Sample_Button") << lock_in_icons + "Set_off.png" << QSize(13, 13) << "";
    QTest::newRow("Vertical_Button") << ":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png" << QSize(35, 35) << "";
    QTest::newRow("Auto_Button") << ":/Chart/Icon/Chart_Icon/ZOOM_Off.png" << QSize(35, 35) << "";
}

// Page and zoom buttons show their picture for the normal mode and off state only; the page
// buttons are 26 high in the 10 pt bold font.
void tst_pxie_form::page_buttons()
{
    QFETCH(QString, icon);
    QFETCH(QSize, icon_size);
    QFETCH(QString, text);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const auto *button = form->find<QPushButton>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->iconSize(), icon_size);
    // Loading the resource itself both proves it is compiled in and gives the size the icon must
    // report.
    const QImage image(icon);
    QVERIFY2(!image.isNull(), qPrintable("missing picture " + icon));
    const QIcon shown = button->icon();
    // Exactly one available size for normal and off, equal to the file's: the icon was given that
    // one file and no other state, and a different file of another size would fail here.
    QCOMPARE(shown.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>{image.size()});
    for (QIcon::Mode mode : {QIcon::Active, QIcon::Selected, QIcon::Disabled})
        QVERIFY(shown.availableSizes(mode, QIcon::Off).isEmpty());
    QVERIFY(shown.availableSizes(QIcon::Normal, QIcon::On).isEmpty());

    // Separates the tool-bar page buttons from the two zoom buttons, whose parent is Zoom_Widget.
    if (name.endsWith(QLatin1String("_Button")) && button->parentWidget() == form->ui.ToolBar_widget) {
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(button->minimumSize(), QSize(0, 26));
        QCOMPARE(button->height(), 26);
        QCOMPARE(button->font().family(), QString("Microsoft New Tai Lue"));
        QCOMPARE(button->font().pointSize(), 10);
        QVERIFY(button->font().bold());
    } else {
        // The zoom buttons are fixed at 35 by 35, equal to their icon size.
        QCOMPARE(button->minimumSize(), QSize(35, 35));
        QCOMPARE(button->maximumSize(), QSize(35, 35));
    }
}

// Four pages with empty titles beside a 20-pixel strip; the window turns them with the tool-bar
// buttons and starts on the LockIn page.
void tst_pxie_form::page_area()
{
    const Ui_Lockin_Amplifier_PXIE &ui = form->ui;
    QCOMPARE(ui.ToolWidget_Outside->layout(), ui.gridLayout_3);
    QCOMPARE(ui.gridLayout_3->spacing(), 0);
    QCOMPARE(ui.gridLayout_3->contentsMargins(), QMargins());
    QCOMPARE(grid_cell(ui.gridLayout_3, ui.Separate_widget), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_3, ui.ToolWidget), QRect(1, 0, 1, 1));
    // The stacking order differs from the grid order: the tab widget was made first and lies
    // beneath the strip.
    QCOMPARE(child_widget_names(ui.ToolWidget_Outside), (QStringList{"ToolWidget", "Separate_widget"}));
    QCOMPARE(ui.Separate_widget->minimumSize(), QSize(20, 0));
    QCOMPARE(ui.Separate_widget->maximumSize(), QSize(20, QWIDGETSIZE_MAX));
    QCOMPARE(ui.Separate_widget->width(), 20);

    QTabWidget *pages = ui.ToolWidget;
    // The bar's 240 pixels less the 2-pixel margin and the 20-pixel strip leave 218, above this
    // 190 minimum.
    QCOMPARE(pages->minimumSize(), QSize(190, 0));
    QVERIFY(pages->hasMouseTracking());
    QCOMPARE(pages->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(pages->iconSize(), QSize(16, 16));
    QVERIFY(!pages->isMovable());
    QCOMPARE(pages->count(), 4);
    const QList<QWidget *> order = {ui.LockIn_tab, ui.Frequency_tab, ui.Output_tab, ui.Sample_tab};
    for (int i = 0; i < order.size(); ++i) {
        QCOMPARE(pages->widget(i), order.at(i));
        // With empty titles the tab bar names no page; the tool-bar buttons are how a page is
        // chosen.
        QCOMPARE(pages->tabText(i), QString());
        QVERIFY(order.at(i)->hasMouseTracking());
        QCOMPARE(order.at(i)->focusPolicy(), Qt::ClickFocus);
    }
    QCOMPARE(pages->currentIndex(), 0);
}

// Each page's children are raised in a fixed order: section titles over their lines, and of two
// widgets sharing a place the later raised one on top.
void tst_pxie_form::tool_pages()
{
    const Ui_Lockin_Amplifier_PXIE &ui = form->ui;
    // The full stacking order of the LockIn page, bottom first; adding, removing or raising a
    // widget there changes this list.
    QCOMPARE(child_widget_names(ui.LockIn_tab),
             (QStringList{"Range_A_Combox_Tab", "Range_Combox_Tab", "IntputSource_Label", "IntputSource_Combobox_Tab",
                          "Coupling_label", "Time_label", "Filter_label", "Filter_Combox_Tab", "Sync_label",
                          "Sync_Combox_Tab", "Range_label", "IntputSignal_Segarator_line",
                          "IntputSignal_Segarator_Sign", "IntputSignal_Segarator_label", "Filter_Segarator_Sign",
                          "Filter_Segarator_line", "Filter_Segarator_label", "INPUT1_Segarator_Sign_3",
                          "INPUT1_Segarator_line_3", "INPUT1_Segarator_label_3", "Coupling_Combox_Tab",
                          "TimeConstant_Value_Tab", "TimeConstant_Unit_Tab"}));

    const QStringList frequency = child_widget_names(ui.Frequency_tab);
    // The three widgets that share a place with a partner come first, lowest in the stack.
    QCOMPARE(frequency.size(), 49);
    QCOMPARE(frequency.mid(0, 3), (QStringList{"Internal_Frequency_widget_Tab", "External_Frequency_widget_Tab",
                                               "Arbitrary_Frequency_widget_Tab"}));
    // Children 41 to 48, the last eight of 49, so the auto-phase buttons lie above every other
    // widget of the page.
    QCOMPARE(frequency.mid(41), auto_phase_buttons_tab);
    // Raised later means on top: the harmonic row covers the arbitrary one, and the hub group
    // comes later still.
    QVERIFY(frequency.indexOf("Harmonic_widget_Tab") > frequency.indexOf("Arbitrary_Frequency_widget_Tab"));
    QVERIFY(frequency.indexOf("hub_reference_wdiget_tab") > frequency.indexOf("Harmonic_widget_Tab"));

    QCOMPARE(child_widget_names(ui.CHOUT_Bottomwidget_Tab),
             (QStringList{"Offset_Expand_Widget_Tab", "AUXOUT_widget_Tab", "Output_Source_Label_Tab",
                          "Output_Channel_Combox_Tab", "Output_Channel_Label_Tab", "Output_Segarator_line_Tab",
                          "Output_Segarator_Sign_Tab", "Output_Segarator_label_Tab", "Output_Source_Combox_Tab"}));
    QCOMPARE(child_widget_names(ui.Sample_tab),
             (QStringList{"Sineout_Segarator_Tab_5", "Sineout_Segarator_line_Tab_5", "Sineout_Segarator_label_Tab_5",
                          "Sample_Rate_Value", "Sample_Rate_Label", "SaveFile_Button", "Path_Label",
                          "Save_Path_textEdit", "trigger_mode_combobox_tab", "trigger_mode_label",
                          "trigger_source_label", "trigger_source_combobox_tab"}));

    // Every section title and its line start where the page says; the lines are sunken rules.
    for (const QFrame *rule : ui.ToolWidget->findChildren<QFrame *>()) {
        // An exact QFrame meta-object leaves out QLabel and other QFrame subclasses, and the
        // "_line" name picks the rules among the plain frames.
        if (rule->metaObject() != &QFrame::staticMetaObject || !rule->objectName().contains(QLatin1String("_line")))
            continue;
        QCOMPARE(rule->frameShape(), QFrame::HLine);
        QCOMPARE(rule->frameShadow(), QFrame::Sunken);
        QCOMPARE(rule->height(), 12);
        // Every rule ends on column 199 however far its title pushes its start, for example x 50
        // with width 150.
        QVERIFY2(rule->geometry().right() == 199, qPrintable(rule->objectName()));
    }
}

void tst_pxie_form::covering_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("holder");
    // The point is in the holder's coordinates, and only the holder's direct children are
    // considered.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("on_top");

    // (160, 297) lies inside both range boxes, which span x 130 to 199 and y 285 to 309.
    QTest::newRow("voltage range over current range") << "LockIn_tab" << "LockIn_tab" << QPoint(160, 297)
                                                      << "Range_Combox_Tab";
    // (75, 21) lies inside both the title (x 15 to 89, y 13 to 28) and its rule (x 70 to 199, y 15
    // to 26).
    QTest::newRow("section title over its line") << "LockIn_tab" << "LockIn_tab" << QPoint(75, 21)
                                                 << "IntputSignal_Segarator_label";
    // (150, 367) lies inside both frequency widgets, which cover y 355 to 379.
    QTest::newRow("external reference over internal") << "Frequency_tab" << "Frequency_tab" << QPoint(150, 367)
                                                       << "External_Frequency_widget_Tab";
    QTest::newRow("harmonic over arbitrary frequency") << "Frequency_tab" << "Frequency_tab" << QPoint(100, 507)
                                                       << "Harmonic_widget_Tab";
    // In CHOUT_Bottomwidget_Tab's coordinates; both panels cover y 100 to 154 there.
    QTest::newRow("AUXOUT over offset and expand") << "Output_tab" << "CHOUT_Bottomwidget_Tab" << QPoint(100, 112)
                                                   << "AUXOUT_widget_Tab";
    QTest::newRow("trigger mode label over sample rate label") << "Sample_tab" << "Sample_tab" << QPoint(40, 87)
                                                               << "trigger_mode_label";
    // (160, 87) lies inside both the trigger mode box (x 110 to 199) and the sample rate field (x
    // 120 to 199), rows 75 to 99.
    QTest::newRow("trigger mode box over sample rate value") << "Sample_tab" << "Sample_tab" << QPoint(160, 87)
                                                             << "trigger_mode_combobox_tab";
}

// Both members of each alternative pair are shown after the set-up; the later raised one covers
// the other until the window hides one.
void tst_pxie_form::covering()
{
    QFETCH(QString, page);
    QFETCH(QString, holder);
    QFETCH(QPoint, point);
    QFETCH(QString, on_top);

    // A fresh form, since switching pages would change what the shared form's other tests read.
    bare_form built;
    QVERIFY(built.show());
    // Making the page current shows it, which the visibility check at the end needs.
    built.ui.ToolWidget->setCurrentWidget(built.find(page));
    const QWidget *container = built.find(holder);
    QVERIFY(container);
    const QWidget *hit = direct_child_at(container, point);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), on_top);
    QVERIFY(hit->isVisible());
}

// Below the diagram: the 4-pixel divider and the display tabs, chart first, numeric page shown.
void tst_pxie_form::display_area()
{
    const Ui_Lockin_Amplifier_PXIE &ui = form->ui;
    QCOMPARE(ui.Separate->minimumSize(), QSize(1110, 4));
    QCOMPARE(ui.Separate->maximumSize(), QSize(QWIDGETSIZE_MAX, 4));
    QCOMPARE(ui.Separate->cursor().shape(), Qt::SizeVerCursor);
    QVERIFY(ui.Separate->hasMouseTracking());
    QCOMPARE(ui.Separate->focusPolicy(), Qt::TabFocus);
    // QRect::bottom() is y + height - 1, so the divider starts on the first row below the diagram.
    QCOMPARE(ui.Separate->geometry(), QRect(0, ui.Process_widget->geometry().bottom() + 1, 1110, 4));

    QTabWidget *display = ui.Display_Option;
    QCOMPARE(display->minimumSize(), QSize(1110, 60));
    QCOMPARE(display->font().pointSize(), 10);
    QVERIFY(display->font().bold());
    QCOMPARE(display->count(), 2);
    QCOMPARE(display->widget(0), ui.Scope);
    QCOMPARE(display->widget(1), ui.Numeric);
    QCOMPARE(display->tabText(0), QString("Wave"));
    QCOMPARE(display->tabText(1), QString("Numeric"));
    // The last row of the 730-high window, 0 to 729: the display tabs reach the bottom.
    QCOMPARE(display->geometry().bottom(), 729);

    // chart page
    QCOMPARE(ui.Scope->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(ui.Scope->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(ui.Scope->layout(), ui.gridLayout_6);
    QCOMPARE(ui.gridLayout_6->contentsMargins(), QMargins());
    QCOMPARE(ui.gridLayout_6->spacing(), 0);
    QCOMPARE(ui.gridLayout_6->count(), 1);
    QCOMPARE(ui.gridLayout_6->itemAtPosition(0, 0)->widget(), ui.Chart);
    QVERIFY(qobject_cast<kelvara_chart *>(ui.Chart));
    QCOMPARE(ui.Chart->minimumSize(), QSize(1110, 60));
    QCOMPARE(ui.Chart->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(ui.Chart->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // The attribute is set only when a cursor is set explicitly, so this passes only if the form
    // set the arrow on purpose.
    QVERIFY(ui.Chart->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(ui.Chart->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(ui.Chart->hasMouseTracking());
    QCOMPARE(ui.Chart->focusPolicy(), Qt::ClickFocus);

    // Two overlay panels in the chart's own grid: the overload tip after an 8-pixel margin and a
    // 90-pixel spacer, the zoom group at the top right.
    QCOMPARE(ui.Chart->layout(), ui.gridLayout_4);
    QCOMPARE(ui.gridLayout_4->spacing(), 0);
    const QMargins margins = ui.gridLayout_4->contentsMargins();
    QCOMPARE(margins.left(), 8);
    // Taken from the style, not a fixed number, so the check holds under any style.
    QCOMPARE(margins.top(), ui.Chart->style()->pixelMetric(QStyle::PM_LayoutTopMargin));
    QCOMPARE(margins.right(), 0);
    QCOMPARE(margins.bottom(), 0);
    // The vertical spacer fills column 0 down both rows; the tip panel sits at column 1 and the
    // zoom group at column 3 of row 0, with a second vertical spacer below it.
    QCOMPARE(grid_cell(ui.gridLayout_4, ui.verticalSpacer), QRect(0, 0, 1, 2));
    QCOMPARE(grid_cell(ui.gridLayout_4, ui.Tips_Widget), QRect(1, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_4, ui.horizontalSpacer_3), QRect(2, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_4, ui.Zoom_Widget), QRect(3, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_4, ui.verticalSpacer_2), QRect(3, 1, 1, 1));
    const struct
    {
        QSpacerItem *spacer;
        QSize hint;
        QSizePolicy::Policy horizontal;
        QSizePolicy::Policy vertical;
    } spacers[] = {
        {ui.verticalSpacer, QSize(90, 322), QSizePolicy::Minimum, QSizePolicy::Expanding},
        {ui.horizontalSpacer_3, QSize(1008, 20), QSizePolicy::Expanding, QSizePolicy::Minimum},
        {ui.verticalSpacer_2, QSize(48, 296), QSizePolicy::Minimum, QSizePolicy::Expanding},
        {ui.horizontalSpacer_4, QSize(855, 20), QSizePolicy::Expanding, QSizePolicy::Minimum},
    };
    for (const auto &s : spacers) {
        QCOMPARE(s.spacer->sizeHint(), s.hint);
        QCOMPARE(s.spacer->sizePolicy().horizontalPolicy(), s.horizontal);
        QCOMPARE(s.spacer->sizePolicy().verticalPolicy(), s.vertical);
    }
    // Equal minimum and maximum fix both overlay panels, so the grid cannot stretch them.
    QCOMPARE(ui.Tips_Widget->minimumSize(), QSize(105, 35));
    QCOMPARE(ui.Tips_Widget->maximumSize(), QSize(105, 35));
    QCOMPARE(ui.Zoom_Widget->minimumSize(), QSize(230, 35));
    QCOMPARE(ui.Zoom_Widget->maximumSize(), QSize(230, 35));

    // numeric page: a borderless scroll area around the monitors and the 250-pixel selection column
    QCOMPARE(ui.Numeric->layout(), ui.gridLayout_7);
    QCOMPARE(ui.gridLayout_7->contentsMargins(), QMargins());
    QCOMPARE(ui.gridLayout_7->itemAtPosition(0, 0)->widget(), ui.scrollArea);
    QCOMPARE(ui.scrollArea->minimumSize(), QSize(0, 0));
    QVERIFY(ui.scrollArea->widgetResizable());
    QCOMPARE(ui.scrollArea->widget(), ui.Monitor_Widget);
    QCOMPARE(ui.Monitor_Widget->layout(), ui.gridLayout_8);
    QCOMPARE(ui.gridLayout_8->spacing(), 0);
    QCOMPARE(ui.gridLayout_8->contentsMargins(), QMargins());
    // Two rows of two cells: New and the 250-wide strip on top, the expanding spacer and the
    // selection column below.
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.New), QRect(0, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.widget_2), QRect(1, 0, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.horizontalSpacer_4), QRect(0, 1, 1, 1));
    QCOMPARE(grid_cell(ui.gridLayout_8, ui.Display_Unit_widget), QRect(1, 1, 1, 1));
    QCOMPARE(ui.New->size(), QSize(200, 10));
    QCOMPARE(ui.New->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(ui.New->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.widget_2->minimumSize(), QSize(250, 10));
    QCOMPARE(ui.widget_2->maximumSize(), QSize(250, 10));
    QCOMPARE(ui.Display_Unit_widget->width(), 250);
    // The column is flush with the monitor widget's right edge, width - 1.
    QCOMPARE(ui.Display_Unit_widget->geometry().right(), ui.Monitor_Widget->width() - 1);
    QCOMPARE(ui.Display_Unit_widget->layout(), ui.gridLayout_9);
    QCOMPARE(ui.gridLayout_9->contentsMargins(), QMargins());
    QCOMPARE(ui.gridLayout_9->itemAtPosition(0, 0)->widget(), ui.label);
    QCOMPARE(ui.gridLayout_9->itemAtPosition(1, 0)->widget(), ui.Unit_treeView);
    QCOMPARE(ui.label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(ui.Unit_treeView->minimumSize(), QSize(250, 0));
    QCOMPARE(ui.Unit_treeView->maximumSize(), QSize(250, QWIDGETSIZE_MAX));
    // The form may leave the tree without a model, or with an empty one; both pass.
    QVERIFY(!ui.Unit_treeView->model() || ui.Unit_treeView->model()->rowCount() == 0);
}

void tst_pxie_form::chart_overlays_data()
{
    add_window_size_rows();
}

// Whatever the chart's size, the overlay panels keep their sizes and stay at the top corners.
void tst_pxie_form::chart_overlays()
{
    QFETCH(QSize, window);

    bare_form built;
    const Ui_Lockin_Amplifier_PXIE &ui = built.ui;
    ui.Display_Option->setCurrentWidget(ui.Scope);
    QVERIFY(built.show_at(window));
    // Waits for the layout to settle; the chart takes the window width less the 240-pixel tool
    // bar, so a 1350-wide window gives a 1110-wide chart.
    QTRY_COMPARE(ui.Chart->width(), window.width() - 240);

    const int top = ui.gridLayout_4->contentsMargins().top();
    // x is the 8-pixel left margin plus the 90-pixel spacer.
    QCOMPARE(ui.Tips_Widget->geometry(), QRect(8 + 90, top, 105, 35));
    // The chart grid has no right margin, so the zoom group ends on the chart's last column.
    QCOMPARE(ui.Zoom_Widget->geometry(), QRect(ui.Chart->width() - 230, top, 230, 35));
}

void tst_pxie_form::item_lists_data()
{
    add_combo_box_columns();

    const QStringList channels = {"CH1", "CH2"};
    const QStringList off_on = {"OFF", "ON"};
    // Built once and used by both output source rows.
    const QStringList sources = output_sources();
    // diagram
    QTest::newRow("InputMode_ComboBox") << QStringList{"Voltage", "Current"} << 2 << 0;
    QTest::newRow("Coupling_ComboBox") << QStringList{"AC", "DC"} << 2 << 0;
    QTest::newRow("Range_ComboBox") << voltage_ranges << 31 << 2;
    QTest::newRow("Range_A_ComboBox") << current_ranges << 31 << 2;
    QTest::newRow("Filter_ComboBox") << filter_slopes << 8 << 1;
    QTest::newRow("Sync_ComboBox") << off_on << 2 << 0;
    QTest::newRow("ReferenceSource_Combox") << reference_sources << 4 << 0;
    QTest::newRow("TriggerMode_Combox") << trigger_modes << 3 << 0;
    QTest::newRow("Output_Channel_Combox_SubWidget") << channels << 2 << 0;
    QTest::newRow("Output_Source_Combox_SubWidget") << sources << 38 << 0;
    QTest::newRow("Demodulator_Channel_Combox_SubWidget") << demodulators << 7 << 0;
    QTest::newRow("Demodulator_Mode_Combox_SubWidget") << demodulator_modes << 2 << 0;
    // tool pages
    QTest::newRow("IntputSource_Combobox_Tab") << QStringList{"A(Single-Ended)", "A-B(Differential Voltage)", "I"}
                                               << 3 << 0;
    QTest::newRow("Coupling_Combox_Tab") << QStringList{"AC", "DC"} << 2 << 0;
    QTest::newRow("Filter_Combox_Tab") << filter_slopes << 8 << 0;
    QTest::newRow("Sync_Combox_Tab") << off_on << 2 << 0;
    QTest::newRow("Range_Combox_Tab") << voltage_ranges << 31 << 2;
    QTest::newRow("Range_A_Combox_Tab") << current_ranges << 31 << 0;
    QTest::newRow("ReferenceSource_Combox_Tab") << reference_sources << 4 << 0;
    QTest::newRow("TriggerMode_Combox_Tab") << trigger_modes << 3 << 0;
    QTest::newRow("Demodulator_Channel_Combox_Tab") << demodulators << 7 << 0;
    QTest::newRow("Demodulator_Mode_Combox_Tab") << demodulator_modes << 2 << 0;
    // Two items under a maximum of 31, which leaves room for 29 more in all_combo_boxes.
    QTest::newRow("hub_reference_source_tab") << QStringList{"External", "Internal"} << 31 << 0;
    QTest::newRow("SweepSineout_Type_Combox_Tab") << QStringList{"OFF", "FIX"} << 2 << 0;
    QTest::newRow("Output_Channel_Combox_Tab") << channels << 2 << 0;
    QTest::newRow("Output_Source_Combox_Tab") << sources << 38 << 0;
    QTest::newRow("trigger_mode_combobox_tab")
        << QStringList{"Rising_Edge", "Falling_Edge", "Edge Both", "High_Level", "Low_Level"} << no_maximum << 0;
    QTest::newRow("trigger_source_combobox_tab") << QStringList{"Internal", "Aux in1", "Aux in2"} << no_maximum << 0;
    // chart
    QTest::newRow("Chart_Display_Class") << QStringList() << no_maximum << -1;
}

// The item lists are the instrument's vocabulary: the index of an item is what is sent, kept and
// read back.
void tst_pxie_form::item_lists()
{
    QFETCH(QStringList, items);
    QFETCH(int, maximum);
    QFETCH(int, initial);

    // The row's tag names the box to check.
    check_combo_box(form->find<QComboBox>(QTest::currentDataTag()), items, maximum, initial);
}

// The form's 29 boxes: none holds more than it accepts, and a full box takes no further item.
void tst_pxie_form::all_combo_boxes()
{
    const QList<QComboBox *> boxes = form->window.findChildren<QComboBox *>();
    // Twelve diagram boxes, sixteen page boxes and the chart's class box make 29, one per row of
    // item_lists.
    QCOMPARE(boxes.size(), 29);
    for (const QComboBox *box : boxes) {
        QVERIFY2(box->count() <= box->maxCount(), qPrintable(box->objectName()));
        QVERIFY(!box->isEditable());
    }
    // Index 32 closes demodulator 7's group (4·7+4) and index 33 opens the trailing items.
    QCOMPARE(form->ui.Output_Source_Combox_SubWidget->itemText(32), QString("Xita D7"));
    QCOMPARE(form->ui.Output_Source_Combox_SubWidget->itemText(33), QString("X Noise"));
    QCOMPARE(form->ui.Sync_Combox_Tab->maxVisibleItems(), 2);
    QCOMPARE(form->ui.Sync_Combox_Tab->iconSize(), QSize(0, 0));
    QCOMPARE(form->ui.trigger_source_combobox_tab->maxVisibleItems(), 3);
    QCOMPARE(form->ui.trigger_mode_combobox_tab->currentText(), QString("Rising_Edge"));
    QCOMPARE(form->ui.trigger_source_combobox_tab->currentText(), QString("Internal"));

    // Filled up, a box stops at its maximum: the range boxes take one item more than they hold,
    // the hub's reference source 29 more.
    bare_form built;
    for (QComboBox *box : built.window.findChildren<QComboBox *>()) {
        if (box->maxCount() == no_maximum)
            continue;
        // Adds maxCount + 1 items: a range box holding 30 with a maximum of 31 receives 32 and
        // keeps 31, and QComboBox ignores items added once the box is full.
        for (int extra = 0; extra <= box->maxCount(); ++extra)
            box->addItem(QString("extra %1").arg(extra));
        QVERIFY2(box->count() == box->maxCount(), qPrintable(box->objectName()));
    }
}

void tst_pxie_form::texts_data()
{
    QTest::addColumn<QString>("text");

    // The degree sign, written as an escape so the text doesn't depend on the source file's
    // encoding.
    const QString degree = QString::fromUtf8("\u00b0");
    const auto row = [](const char *name, const QString &text) { QTest::newRow(name) << text; };
    // diagram and pop-ups
    row("Intput_I", "A");
    row("Gain_Label", "Range");
    row("Gain_Label_11", "Channel Output");
    // Texts are compared exactly, trailing spaces and letter case included ("kHz" here, "khz" on
    // other units).
    row("Phase_Label", "Phase ");
    row("Output_offset1_Label", "Wave");
    row("TimeConstant_Unit", "s");
    row("Local_Oscillatorlabel", "Local oscillator");
    row("Internal_Frequency_Value_Edit", "1.000");
    row("Internal_Frequency_Unit_Edit", "kHz");
    row("FixSineout_Unit_Edit", "Vrms");
    row("offset_sineout_unit", "Vrms");
    row("Ovld_State_label", "Ovload");
    row("PLL_State_label", "Unlock");
    row("Frequency_State_label", "1.23565 kHz");
    row("AUXOUT_Unit_SubWidget", "V");
    row("Offset_Value_SubWidget", "100.00");
    row("Expand_Value_SubWidget", "1");
    row("Demodulator_Channel_label_SubWidget", "Demodulator Channel ");
    row("Arbitrary_Frequency_Unit_SubWidget", "khz");
    row("PhaseDemo1_Label_SubWidget", "Phase Demo 1");
    row("PhaseDemo2_Label_SubWidget", "Phase Dmod 2");
    row("PhaseDemo7_Label_SubWidget", "Phase Dmod 7");
    row("PhaseBase_Value_SubWidget", "+0.00");
    row("PhaseDemo4_Unit_Tab", degree);
    row("Coupling_Button", "");
    row("ADC", "");
    // tool bar and pages
    row("LockIn_Button", "Input");
    row("Output_Button", "");
    row("IntputSignal_Segarator_label", "Input Signal ");
    row("INPUT1_Segarator_label_3", "Range");
    row("Time_label", "Time Constant");
    row("TimeConstant_Value_Tab", "1.000");
    row("Reference_Segarator_label", "Reference ");
    row("Internal_Frequency_Unit_Tab", "khz");
    row("Phase_label", "Phase Base");
    row("Phase_label_3", "Phase Demo 2");
    row("PhaseDemo5_Value_Tab", "+0.00");
    row("PhaseDemo2_Unit_Tab_2", degree);
    row("Sineout_Segarator_label_Tab_4", "Demodulator");
    row("Demodulator_Channel_label_Tab", "Demodulator Channel ");
    row("Arbitrary_Frequency_Unit_Tab", "khz");
    row("hub_reference_label", "Hub Reference");
    row("hub_internal_frequency_unit_tab", "khz");
    row("SineoutSweep_Type_label_Tab", "Sineout Type");
    row("FixFSineout_Unit_Tab", "mVrms");
    row("offset_sineout_unit_tab", "mVrms");
    row("Expand_Value_Tab", "1.000");
    row("Offset_Unit_Tab", "%");
    row("Sample_Rate_Label", "Sample Rate(S):");
    row("Sample_Rate_Value", "0.100");
    // The colon after the label is a non-ASCII character, written as an escape for the same reason
    // as the degree sign.
    row("Path_Label", QString::fromUtf8("Save Path\uff1a"));
    row("SaveFile_Button", "Save Data");
    // display area
    row("Chart_Range_Ovld_State_label", "Range Overload");
    row("label", "Measure Selection:");
    row("New", "");
    row("Vertical_Button", "");
}

void tst_pxie_form::texts()
{
    QFETCH(QString, text);
    check_text(form->find<QObject>(QTest::currentDataTag()), text);
}

// The save-path box starts with an empty rich-text document in the form's fonts.
void tst_pxie_form::save_path_document()
{
    const QTextEdit *box = form->ui.Save_Path_textEdit;
    // No text, and no widget font of its own: the font lives in the document.
    QVERIFY(box->toPlainText().isEmpty());
    QVERIFY(!box->testAttribute(Qt::WA_SetFont));
    const QString html = box->toHtml();
    QVERIFY(html.contains("font-family:'Microsoft New Tai Lue'; font-size:12px; font-weight:400; font-style:normal;"));
    const QTextDocument *document = box->document();
    QCOMPARE(document->blockCount(), 1);
    const QTextBlock block = document->firstBlock();
    QCOMPARE(block.blockFormat().topMargin(), 0.0);
    QCOMPARE(block.blockFormat().leftMargin(), 0.0);
    QCOMPARE(block.blockFormat().textIndent(), 0.0);
    // The first block's character format names a family of its own, distinct from the one in the
    // document's style.
    QCOMPARE(block.charFormat().fontFamily(), QString("SimSun"));
    QCOMPARE(block.charFormat().fontPointSize(), 9.0);
    QCOMPARE(form->window.windowTitle(), QString("Form"));
}

// The page fields are free text for the window to check; values are centred but for the sample
// rate, the fixed sine-out and AUXOUT values and the phase units, which are right-aligned. Every
// label, field, box and unit button of the pages has the plain font; marks, rules and auto-phase
// buttons have none. The auto-phase buttons show only their picture, under the pointing hand.
void tst_pxie_form::page_fields()
{
    const QStringList right_aligned = QStringList{"Sample_Rate_Value", "FixSineout_Value_Tab", "AUXOUT_Value_Tab"}
                                      + phase_units_tab;
    int fields = 0;
    for (const QLineEdit *edit : form->ui.ToolWidget->findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        const Qt::Alignment expected = right_aligned.contains(name) ? Qt::AlignRight | Qt::AlignVCenter
                                                                    : Qt::AlignCenter;
        // Masks both alignment directions so flags outside them don't disturb the comparison.
        QVERIFY2((edit->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) == expected,
                 qPrintable(name));
        QVERIFY(!edit->validator());
        // 32767 is QLineEdit's default, so no field limits its length; with no validator and no
        // read-only flag, checking is left to the window.
        QCOMPARE(edit->maxLength(), 32767);
        QVERIFY(!edit->isReadOnly());
        ++fields;
    }
    // Twenty-seven line edits under the tool pages in all.
    QCOMPARE(fields, 27);

    for (QWidget *w : named_widgets(form->ui.ToolWidget)) {
        const QString name = w->objectName();
        // Section marks are found by name: the _Segarator_Sign and _Segarator_Tab labels and the
        // hub's mark.
        const bool mark = name.contains(QLatin1String("Segarator_Sign")) || name.contains(QLatin1String("Segarator_Tab"))
                          || name == QLatin1String("hub_reference_sign");
        const bool rule = w->metaObject() == &QFrame::staticMetaObject;
        // Only labels, fields, boxes and push buttons that are neither marks nor rules expect a
        // set font; tool buttons, containers, the tab widget and the text box expect none.
        const bool plain_font = !mark && !rule
                                && (qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w)
                                    || qobject_cast<QComboBox *>(w) || qobject_cast<QPushButton *>(w));
        // Checked both ways: a widget missing its font and a widget given one it shouldn't have
        // both fail.
        QVERIFY2(w->testAttribute(Qt::WA_SetFont) == plain_font, qPrintable(name));
        if (plain_font) {
            QCOMPARE(w->font().family(), QString("Microsoft New Tai Lue"));
            QVERIFY(!w->font().bold());
        }
    }
    for (const QPushButton *unit : form->ui.ToolWidget->findChildren<QPushButton *>()) {
        // The save button is the one push button on the pages without an explicit layout
        // direction.
        if (unit == form->ui.SaveFile_Button)
            continue;
        QVERIFY(unit->testAttribute(Qt::WA_SetLayoutDirection));
        QCOMPARE(unit->layoutDirection(), Qt::LeftToRight);
    }
    const QString auto_range = lock_in_icons + "auto_range.png";
    QVERIFY2(!QImage(auto_range).isNull(), qPrintable("missing picture " + auto_range));
    for (const QString &name : auto_phase_buttons_tab) {
        const auto *button = form->find<QToolButton>(name);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->iconSize(), QSize(16, 16));
        QCOMPARE(button->icon().availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>{QImage(auto_range).size()});
        QVERIFY(button->text().isEmpty());
    }
}

// After the set-up the block diagram and the pages disagree where the form says so, the tool
// column shows the LockIn page, the display area its numeric page, and nothing is hidden.
void tst_pxie_form::state_after_set_up()
{
    // A fresh form, since the loop below switches pages.
    bare_form built;
    QVERIFY(built.show());
    const Ui_Lockin_Amplifier_PXIE &ui = built.ui;
    // The twins disagree: the filter starts at 12 dB/oct in the diagram and 6 dB/oct on the page,
    // the current range at 1uA and 5uA; the voltage range agrees at 1V.
    QCOMPARE(ui.Filter_ComboBox->currentText(), QString("12 dB/oct"));
    QCOMPARE(ui.Filter_Combox_Tab->currentText(), QString("6 dB/oct"));
    QCOMPARE(ui.Range_ComboBox->currentText(), QString("1V"));
    QCOMPARE(ui.Range_Combox_Tab->currentText(), QString("1V"));
    QCOMPARE(ui.Range_A_ComboBox->currentText(), QString("1uA"));
    QCOMPARE(ui.Range_A_Combox_Tab->currentText(), QString("5uA"));
    QCOMPARE(ui.Display_Option->currentWidget(), ui.Numeric);
    QCOMPARE(ui.ToolWidget->currentWidget(), ui.LockIn_tab);
    // The light sheet marks the LockIn button as the current page's button.
    check_style_sheet(ui.LockIn_Button, lock_in_form_sheets().value("sheet_tool_button_light"));
    QVERIFY(!ui.SaveFile_Button->isEnabled());
    QCOMPARE(ui.SaveFile_Button->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(ui.SaveFile_Button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.Chart_Display_Class->count(), 0);
    QVERIFY(qobject_cast<kelvara_chart *>(ui.Chart));
    // The four items are New, widget_2, the spacer and the selection column.
    QCOMPARE(ui.gridLayout_8->count(), 4); // no numeric monitor yet

    // Every page widget but the disabled save button is enabled and shown, both members of each
    // alternative pair included.
    for (QWidget *page : {ui.LockIn_tab, ui.Frequency_tab, ui.Output_tab, ui.Sample_tab}) {
        // Only the current page is shown, so each page is made current before its widgets are
        // checked for visibility.
        ui.ToolWidget->setCurrentWidget(page);
        for (const QWidget *w : named_widgets(page)) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QVERIFY2(w->isEnabled() == (w != ui.SaveFile_Button), qPrintable(w->objectName()));
        }
    }

    // Texts again: no index, count or slot changes.
    retranslate_ui(built.ui, &built.window);
    // Indexes 2 and 0 are those of the initial state: the diagram box "1uA", the page box "5uA".
    QCOMPARE(ui.Range_A_ComboBox->currentIndex(), 2);
    QCOMPARE(ui.Range_A_Combox_Tab->currentIndex(), 0);
    QCOMPARE(ui.Output_Source_Combox_Tab->count(), 38);
}

void tst_pxie_form::style_sheets_data()
{
    QTest::addColumn<QString>("sheet");

    for (const sheet_users &entry : sheet_table()) {
        // Failing here stops the data function before any rows are made for an unknown sheet.
        QVERIFY2(lock_in_form_sheets().contains(entry.sheet), entry.sheet);
        // The row's tag is the user's object name, read back by style_sheets.
        for (const QString &user : entry.users)
            QTest::newRow(qPrintable(user)) << QString(entry.sheet);
    }
}

// Each widget with a look of its own carries its named sheet.
void tst_pxie_form::style_sheets()
{
    QFETCH(QString, sheet);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The window is not among its own children, so it is matched by its object name, the first
    // user in the table.
    const QWidget *widget = name == form->window.objectName() ? &form->window : form->find(name);
    check_style_sheet(widget, lock_in_form_sheets().value(sheet));
}

// Every sheet of the form is a named one: each widget with a sheet of its own is listed above
// (an explicitly empty sheet counts as none), and every name of the catalogue has a user here.
void tst_pxie_form::every_sheet_named()
{
    QSet<QString> listed;
    QSet<QString> used;
    for (const sheet_users &entry : sheet_table()) {
        used << entry.sheet;
        for (const QString &user : entry.users)
            QVERIFY2(!listed.contains(user), qPrintable(user + " listed twice"));
        listed += QSet<QString>(entry.users.begin(), entry.users.end());
    }
    // Every named widget with a sheet of its own must appear in the table.
    for (const QWidget *w : named_widgets(&form->window)) {
        if (!w->styleSheet().isEmpty())
            QVERIFY2(listed.contains(w->objectName()), qPrintable(w->objectName()));
    }
    // Every key of the catalogue must have at least one user in the table.
    for (auto it = lock_in_form_sheets().cbegin(); it != lock_in_form_sheets().cend(); ++it)
        QVERIFY2(used.contains(it.key()), qPrintable(it.key()));
}

// Every picture a style sheet of the form names is compiled in.
void tst_pxie_form::pictures()
{
    // Captures whatever lies between "url(" and the first ")", the path a sheet names.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList named;
    QList<const QWidget *> widgets{&form->window};
    for (const QWidget *w : named_widgets(&form->window))
        widgets << w;
    for (const QWidget *w : widgets) {
        auto match = url.globalMatch(w->styleSheet());
        while (match.hasNext()) {
            const QString path = match.next().captured(1);
            named << path;
            // A path beginning with a colon is looked up in the compiled-in resources.
            QVERIFY2(QFile::exists(path), qPrintable(w->objectName() + ": " + path));
        }
    }
    // Seven url references across the window and its named widgets, repeats counted.
    QCOMPARE(named.size(), 7);
}

// The probe declares the window's 53 by-name slots; each finds its widget and signal, so the
// connection step says nothing, and none runs while the form is built although texts and ten
// initial indexes are set.
void tst_pxie_form::by_name_slots()
{
    probe_form built;
    // The probe keeps the warnings given while slots are connected by name; any warning is printed
    // with the failure.
    QVERIFY2(built.by_name_warnings.isEmpty(), qPrintable(built.by_name_warnings.join('\n')));
    QVERIFY(built.window.calls.isEmpty());
    // 53 is also the count signals_reach_slots_data derives from the form's widgets.
    QCOMPARE(::by_name_slots(*built.window.metaObject()).size(), 53);
}

void tst_pxie_form::signals_reach_slots_data()
{
    // The column holds the slot expected to run; an empty slot means the signal should reach
    // nothing.
    QTest::addColumn<QString>("slot"); // empty: the widget has no slot by name

    const QStringList clicked = {"Coupling_Button", "Range_Button", "Filter_Button", "Sync_Button",
                                 "Output_Wave_Button", "Channel_Button", "Frequency_Button", "TriggerMode_Button",
                                 "Harm_Button", "Phase_Button", "Sineout_Switch_Button", "Sineout_Button",
                                 "Diff_Swtich", "LockIn_Button", "Reference_Button", "Output_Button", "Sample_Button",
                                 "SaveFile_Button", "Vertical_Button", "Auto_Button"};
    const QStringList edited = {"TimeConstant_Value", "TimeConstant_Value_Tab", "Sample_Rate_Value"};
    int with_slot = 0;
    for (const QWidget *w : named_widgets(&form->window)) {
        const QString name = w->objectName();
        QString slot;
        // Boxes are tested first; QAbstractButton covers push and tool buttons, and
        // QAbstractItemView covers the tree view. Widgets of any other type get no row.
        if (qobject_cast<const QComboBox *>(w))
            slot = "on_" + name + "_currentIndexChanged";
        else if (qobject_cast<const QAbstractButton *>(w))
            slot = clicked.contains(name) ? "on_" + name + "_clicked" : QString();
        else if (qobject_cast<const QLineEdit *>(w))
            slot = edited.contains(name) ? "on_" + name + "_editingFinished" : QString();
        else if (qobject_cast<const QAbstractItemView *>(w))
            slot = "on_" + name + "_doubleClicked";
        else
            continue;
        QTest::newRow(qPrintable(name)) << slot;
        with_slot += slot.isEmpty() ? 0 : 1;
    }
    // The 29 boxes, the 20 clicked names and the 3 edited names leave one slot, the tree view's
    // double click, when each name is found once: 29 + 20 + 3 + 1 = 53.
    QCOMPARE(with_slot, 53);
}

// Each control reaches its own slot once; the channel buttons, the lamps, the input buttons, the
// auto-phase buttons, the other value fields and the unit buttons reach none by name (the window
// wires them itself).
void tst_pxie_form::signals_reach_slots()
{
    QFETCH(QString, slot);

    // The probe serves every row, so the calls left by the previous row are cleared first.
    probe->window.calls.clear();
    QObject *widget = probe->find<QObject>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    send_by_name_signal(widget);
    // The widget's signal must reach its slot exactly once and no other.
    QCOMPARE(probe->window.calls, slot.isEmpty() ? QStringList() : QStringList{slot});
}

// The whole form as built, and the four tool pages side by side, for comparing by eye.
void tst_pxie_form::screenshot()
{
    bare_form built;
    QVERIFY(built.show());
    // Falls back to the working directory when the variable is unset.
    const QString directory = qEnvironmentVariable("KELVARA_TEST_OUTPUT_DIR", QDir::currentPath());
    QVERIFY(QDir().mkpath(directory));

    const QString path = QDir(directory).filePath("pxie_form.png");
    QVERIFY2(built.window.grab().save(path), qPrintable(path));
    qInfo("form screenshot: %s", qPrintable(path));

    QTabWidget *pages = built.ui.ToolWidget;
    // One page width per page, side by side, on a white ground.
    QImage strip(pages->width() * pages->count(), pages->height(), QImage::Format_ARGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int i = 0; i < pages->count(); ++i) {
        // Each page is made current before it is grabbed so the grab shows that page.
        pages->setCurrentIndex(i);
        painter.drawPixmap(i * pages->width(), 0, pages->grab());
    }
    // Ends the painter before the image is saved so all drawing has finished.
    painter.end();
    const QString pages_path = QDir(directory).filePath("pxie_form_pages.png");
    QVERIFY2(strip.save(pages_path), qPrintable(pages_path));
    qInfo("tool pages screenshot: %s", qPrintable(pages_path));
}

// With the console's fonts, every text of the bare form fits (every page and every alternative
// group, as built), but for the texts the form's sizes cannot hold.
void tst_pxie_form::texts_fit()
{
    // Kept in scope through both checks, until the test returns.
    const console_look look;
    bare_form bare;
    QWidget &window = bare.window;
    window.show();
    // Waits until the window is on screen, so texts are measured as shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    check_design_font_in_use(window);
    check_texts_fit(window);
}

// QTEST_MAIN makes the widgets application and runs the slots; the class is declared in this
// source file, so the moc include below supplies its meta-object.
QTEST_MAIN(tst_pxie_form)
#include "tst_pxie_form.moc"
