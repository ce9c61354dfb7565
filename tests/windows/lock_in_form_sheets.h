/*
 * Keeps style sheet texts in two name-keyed lookup tables, one per accessor. Each accessor builds
 * its table on the first call as a function-local static and returns a reference to that same
 * table on every later call. A caller that needs a name from either table must look in both,
 * because no key appears in both lists. QHash::value on a name that is not listed gives an empty
 * QString, not an error.
 */
#pragma once

// The named style sheets of the lock-in forms drawn in the PXIe look (the PXIe form, and the QK6120
// form, which carries the same sheets), and the few the QK5140D form adds to those it shares with
// them: each distinct text once, under its name. Texts are kept whitespace-normalised; line breaks
// and indentation in a form's copy carry no meaning.

#include <QHash>
#include <QString>

// Returns a reference to a table that is built once and lives until the program ends. QHash keeps
// no insertion order, so iterating it gives the entries in no fixed order.
inline const QHash<QString, QString> &lock_in_form_sheets()
{
    static const QHash<QString, QString> sheets = {
        // Frame, block diagram and pop-up panels
        {"sheet_form_font", "font-family:\"Microsoft New Tai Lue\";"},
        {"sheet_process_page",
         "#Process_widget { /*border-style:solid; border-bottom-width:5px;*/ border-color:rgb(242, 242, 242); background-color: rgb(255, 255, 255); }"},
        {"sheet_channel_option_buttons",
         "QPushButton { background-color: rgb(244, 244, 244); border:1px solid rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; } "
         "QPushButton:hover { background-color: rgb(185, 185, 185); } "
         "QPushButton:checked { background-color: rgb(185, 185, 185); }"},
        {"sheet_line_magenta", "color: rgb(255, 103, 255);"},
        {"sheet_green_tile",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(3 , 183 , 83), stop:1 rgb(0 , 88 , 38)); border-radius:8px;"},
        {"sheet_magenta_tile",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(255, 103, 255), stop:1 rgb(229, 21, 255)); border-radius:8px;"},
        {"sheet_blue_disc_30",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(108 , 135 , 253), stop:1 rgb(79 , 104 , 211)); border-radius:30px;"},
        {"sheet_blue_disc_button",
         "QToolButton { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(108 , 135 , 253), stop:1 rgb(79 , 104 , 211)); border-radius:30px; } "
         "QToolButton:pressed { padding-left:0px; padding-top:0px; }"},
        {"sheet_magenta_disc_15",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0.375 rgb(255, 103, 255), stop:1 rgb(229, 21, 255)); border-radius:15px;"},
        {"sheet_input_disc_button",
         "QToolButton { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(115 , 201 , 230), stop:1 rgb(115 , 201 , 230)); border-radius:14px; } "
         "QToolButton:pressed { padding-left:0px; padding-top:0px; }"},
        {"sheet_input_group_dashed",
         "#Input_Widget { border:2px dashed ; border-color:rgb(225, 225, 225); }"},
        {"sheet_frequency_group_dashed",
         "#Frequency_Widget { border:2px dashed ; border-color:rgb(225, 225, 225); }"},
        {"sheet_switch_single",
         "QToolButton { background-color:none; image: url(:/LockIn/Icon/LockIn/Switch_Single.png); border-radius:10px; border:0px; }"},
        {"sheet_switch_sineout_off",
         "QToolButton { background-color:none; image: url(:/LockIn/Icon/LockIn/Switch_Sineout_OFF.png); border-radius:10px; border:0px; }"},
        {"sheet_switch_gain",
         "QToolButton { background-color:none; image: url(:/LockIn/Icon/LockIn/Gain.png); border-radius:10px; border:0px; }"},
        {"sheet_lock_in_image", "image: url(:/LockIn/Icon/LockIn/LOCKIN2.png); border-radius:35px;"},
        {"sheet_adc_image", "image: url(:/LockIn/Icon/LockIn/ADC.png);"},
        {"sheet_point_blue", "background-color: rgb(108 , 135 , 253); border-radius:7px;"},
        {"sheet_road_grey_to_green",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgb(171,171, 171), stop:1 rgb(3 , 183 , 83));"},
        {"sheet_road_green_to_magenta",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgb(0 , 183 , 83), stop:1 rgb(255, 103, 255));"},
        {"sheet_road_grey_to_teal",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgb(171,171, 171), stop:1 rgb(0 , 169 , 174));"},
        {"sheet_blue_value_left",
         "QLineEdit { font-size:12px; background-color: rgb(218, 225, 253); border-style:solid; border-width:2px; border-right-width:1px; border-color:rgb(79 , 104 , 211); border-top-left-radius:10px; border-bottom-left-radius:10px; color:rgb(79 , 104 , 211); } "
         "QLineEdit:hover { background-color: rgb(207, 214, 239); }"},
        {"sheet_blue_unit_right",
         "QPushButton { font-size:12px; background-color: #dae1fd; border-style:solid; border-width:2px; border-left-width:1px; border-color:rgb(79 , 104 , 211); border-top-right-radius:10px; border-bottom-right-radius:10px; color:rgb(79 , 104 , 211); text-align :left; padding-left: 5px; } "
         "QPushButton::menu-indicator { image:none; width:1px; } "
         "QPushButton:pressed { border-bottom-right-radius:0px; } "
         "QPushButton:hover { background-color: rgb(207, 214, 239); }"},
        {"sheet_popup_row", "border:none ; background-color: rgb(255, 255, 255);"},
        {"sheet_combo_list_110", "QComboBox QAbstractItemView { min-width: 110px; }"},
        {"sheet_value_round",
         "QLineEdit { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; } "
         "QLineEdit:hover { background-color: rgb(240 , 240 , 240); }"},
        {"sheet_value_round_font",
         "QLineEdit { font-size:12px; font-family:\"Microsoft New Tai Lue\"; background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; } "
         "QLineEdit:hover { background-color: rgb(240 , 240 , 240); }"},
        {"sheet_unit_button_right_font_nohover",
         "QPushButton { font-family:\"Microsoft New Tai Lue\"; font-size:12px; background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-right-radius:5px; border-bottom-right-radius:5px; } "
         "QPushButton::menu-indicator { image:none; width:1px; } "
         "QPushButton:pressed { border-bottom-right-radius:0px; }"},
        // Shared by the diagram, the phase pop-up, the sine-output chain, the tool bar and the pages
        {"sheet_label", "color: rgb(70, 80, 98);"},
        {"sheet_font_12", "font-size:12px;"},
        {"sheet_line_green", "color: rgb(3 , 183 , 83);"},
        {"sheet_line_blue", "color: rgb(108 , 135 , 253);"},
        {"sheet_line_teal", "color: rgb(0 , 169 , 174);"},
        {"sheet_road_light_blue", "background-color: rgb(115 , 201 , 230);"},
        {"sheet_road_blue_to_green",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgb(115 , 201 , 230), stop:1 rgb(3 , 183 , 83));"},
        {"sheet_road_green_to_blue",
         "background-color: qlineargradient(spread:pad, x1:1, y1:0, x2:1, y2:1, stop:0 rgb(3 , 183 , 83), stop:1 rgb(108 , 135 , 253));"},
        {"sheet_current_icon", "image: url(:/LockIn/Icon/LockIn/Current.png);"},
        {"sheet_white", "background-color: rgb(255, 255, 255);"},
        {"sheet_separator", "background-color: rgb(8a, 8a, 8a);"},
        {"sheet_popup_label",
         "color: rgb(70, 80, 98); font-size:12px; font-family:\"Microsoft New Tai Lue\";"},
        {"sheet_caption", "font-size:13px; color: rgb(84, 100, 120);"},
        {"sheet_section_title", "color: rgb(70, 80, 98); font-size:13px;"},
        {"sheet_alarm", "font-size:13px; color: rgb(227, 1, 1);"},
        {"sheet_point_green", "background-color: rgb(3 , 183 , 83); border-radius:7px;"},
        {"sheet_section_mark_green", "background-color: rgb(3 , 183 , 83); border-radius:4px;"},
        {"sheet_section_mark_blue", "background-color: rgb(66, 83, 232); border-radius:4px;"},
        {"sheet_section_mark_red", "background-color: rgb(255, 48, 86); border-radius:4px;"},
        {"sheet_arc_blue", "background-color: rgb(108 , 135 , 253); border-bottom-left-radius:15px;"},
        {"sheet_arc_mask_bottom_left",
         "border-bottom-left-radius:10px; background-color: rgb(255, 255, 255);"},
        {"sheet_arc_teal", "background-color: rgb(0 , 169 , 174); border-top-left-radius:15px;"},
        {"sheet_arc_mask_top_left",
         "border-top-left-radius:10px; background-color: rgb(255, 255, 255);"},
        {"sheet_box_green", "border-style:solid; border-width:5px; border-color:rgb(3 , 183 , 83);"},
        {"sheet_auto_phase_button",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(3 , 183 , 83), stop:1 rgb(0 , 88 , 38)); border-radius:3px;"},
        {"sheet_teal_disc_30",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(0 , 169 , 174), stop:1 rgb(0 , 103 , 106)); border-radius:30px;"},
        {"sheet_teal_disc_15",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(0 , 169 , 174), stop:1 rgb(0 , 103 , 106)); border-radius:15px;"},
        {"sheet_page_background", "background-color: rgb(250, 250, 250);"},
        {"sheet_popup_font_12", "QWidget { font-size:12px; }"},
        {"sheet_alarm_bold", "QLabel { font-size:13px; font-weight: bold; color: rgb(227, 1, 1); }"},
        {"sheet_combo_list_140", "QComboBox QAbstractItemView { min-width: 140px; }"},
        {"sheet_teal_disc_button",
         "QToolButton { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgb(0 , 169 , 174), stop:1 rgb(0 , 103 , 106)); border-radius:30px; } "
         "QToolButton:pressed { padding-left:0px; padding-top:0px; }"},
        {"sheet_value_left",
         "QLineEdit { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-left-radius:5px; border-bottom-left-radius:5px; } "
         "QLineEdit:hover { background-color: rgb(240 , 240 , 240); }"},
        {"sheet_value_left_font",
         "QLineEdit { font-size:12px; font-family:\"Microsoft New Tai Lue\"; background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-left-radius:5px; border-bottom-left-radius:5px; } "
         "QLineEdit:hover { background-color: rgb(240 , 240 , 240); }"},
        {"sheet_unit_right",
         "QLineEdit { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-right-radius:5px; border-bottom-right-radius:5px; }"},
        {"sheet_unit_right_font",
         "QLineEdit { font-size:12px; font-family:\"Microsoft New Tai Lue\"; background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-right-radius:5px; border-bottom-right-radius:5px; }"},
        {"sheet_unit_button_right",
         "QPushButton { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-right-radius:5px; border-bottom-right-radius:5px; } "
         "QPushButton::menu-indicator { image:none; width:1px; } "
         "QPushButton:pressed { border-bottom-right-radius:0px; } "
         "QPushButton:hover { background-color: rgb(240 , 240 , 240); }"},
        {"sheet_unit_button_right_font",
         "QPushButton { font-family:\"Microsoft New Tai Lue\"; font-size:12px; background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-right-radius:5px; border-bottom-right-radius:5px; } "
         "QPushButton::menu-indicator { image:none; width:1px; } "
         "QPushButton:pressed { border-bottom-right-radius:0px; } "
         "QPushButton:hover { background-color: rgb(240 , 240 , 240); }"},
        {"sheet_teal_value_left",
         "QLineEdit { font-size:12px; background-color: #b8dbde; border-style:solid; border-width:2px; border-right-width:1px; border-color:rgb(0 , 103 , 106); border-top-left-radius:10px; border-bottom-left-radius:10px; color:rgb(0 , 103 , 106); } "
         "QLineEdit:hover { background-color: rgb(173, 208, 208); }"},
        {"sheet_teal_value_left_plain",
         "QLineEdit { font-size:12px; background-color: #b8dbde; border-style:solid; border-width:2px; border-right-width:1px; border-color:rgb(0 , 103 , 106); border-top-left-radius:10px; border-bottom-left-radius:10px; color:rgb(0 , 103 , 106); }"},
        {"sheet_teal_unit_right",
         "QPushButton { font-size:12px; background-color: #b8dbde; border-style:solid; border-width:2px; border-left-width:1px; border-color:rgb(0 , 103 , 106); border-top-right-radius:10px; border-bottom-right-radius:10px; color:rgb(0 , 103 , 106); text-align :left; padding-left: 5px; } "
         "QPushButton::menu-indicator { image:none; width:1px; } "
         "QPushButton:pressed { border-bottom-right-radius:0px; } "
         "QPushButton:hover { background-color: rgb(173, 208, 208); }"},
        {"sheet_teal_unit_right_plain",
         "QPushButton { font-size:12px; background-color: #b8dbde; border-style:solid; border-width:2px; border-left-width:1px; border-color:rgb(0 , 103 , 106); border-top-right-radius:10px; border-bottom-right-radius:10px; color:rgb(0 , 103 , 106); text-align :left; padding-left: 5px; } "
         "QPushButton::menu-indicator { image:none; width:1px; } "
         "QPushButton:pressed { border-bottom-right-radius:0px; }"},
        {"sheet_tool_bar",
         "QWidget#ToolBar_widget { background-color: rgb(226, 226, 226); border-top-style:none; border-right-style:none; border-bottom-style:none; border-left-style:solid; border-left-width:2px; border-color:rgb(226, 226, 226); }"},
        {"sheet_tool_button",
         "QPushButton { background-color: rgb(226, 226, 226); border-style:none; text-align : center; color: rgb(84, 100, 120); } "
         "QPushButton:hover{ background:rgb(216, 234, 249); }"},
        {"sheet_tool_button_light",
         "QPushButton { background-color: rgb(250, 250, 250); border-style:none; text-align : center; color: rgb(84, 100, 120); } "
         "QPushButton:hover{ background:rgb(216, 234, 249); }"},
        {"sheet_tool_pages",
         "QTabWidget { border-style:none; } "
         "#LockIn_tab,#Frequency_tab,#Output_tab,#Sample_tab,#External_Frequency_widget_Tab,#Arbitrary_Frequency_widget_Tab,#Harmonic_widget_Tab,#CHOUT_Bottomwidget_Tab,#Offset_Expand_Widget_Tab,#FixSineout_widget_Tab,#AUXOUT_widget_Tab { border:none ; background-color: rgb(250, 250, 250); } "
         "QLabel { background-color: rgb(250, 250, 250); }"},
        // Tool pages
        {"sheet_value_left_nohover",
         "QLineEdit { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-left-radius:5px; border-bottom-left-radius:5px; }"},
        {"sheet_sample_rate_edit",
         "QLineEdit { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; } "
         "QLineEdit:disabled { background-color: rgb(225, 225, 225); }"},
        {"sheet_unit_button_right_nohover",
         "QPushButton { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-top-right-radius:5px; border-bottom-right-radius:5px; } "
         "QPushButton::menu-indicator { image:none; width:1px; } "
         "QPushButton:pressed { border-bottom-right-radius:0px; }"},
        {"sheet_combo_list_140_commented", "/*QComboBox QAbstractItemView { min-width: 140px; }*/"},
        {"sheet_save_button",
         "QPushButton { background-color: rgb(244, 244, 244); border:1px solid rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; } "
         "QPushButton:hover { background-color: rgb(185, 185, 185); } "
         "QPushButton:pressed { background-color: rgb(165, 165, 165); }"},
        {"sheet_save_path_box",
         "QTextEdit { background-color: rgb(255, 255, 255); border:1px solid rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; }"},
        // Chart and numeric area
        {"sheet_divider_bar", "background-color: rgb(200, 200, 200);"},
        {"sheet_display_tabs",
         "QTabWidget { border:none; } "
         "QTabBar::tab { font-size:13px; width:100px; height:20px; color: rgb(84, 100, 120); } "
         "QTabBar::tab:hover { /*background-color: rgb(216, 234, 249);*/ } "
         "QTabBar::tab:first:!selected { /*border-bottom:2px solid rgb(225, 225, 225);*/ } "
         "QTabBar::tab:selected { /*border-bottom:2px solid rgb(108 , 135 , 253);*/ }"},
        {"sheet_chart", "#Chart { border:none; background-color: rgb(255, 255, 255); }"},
        {"sheet_transparent", "background-color: rgba(255, 255, 255, 0);"},
        {"sheet_corners_5", "border-radius:5px;"},
        {"sheet_chart_class_combo",
         "QComboBox { font-size:12px; background-color: rgb(255, 255, 255); border:1px solid rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; } "
         "QComboBox::drop-down { margin-right:10px; border:none; } "
         "QComboBox::down-arrow { width:12px; height:10px; left:4px; border-image: url(:/Icon/Icon/Down.png); } "
         "QComboBox:hover { border-color:rgb(194, 194, 194); } "
         "QComboBox QAbstractItemView::item:selected { color:#FFFFFF; background-color: lightgreen; } "
         "QComboBox QAbstractScrollArea QScrollBar:vertical { width:10px; background-color: #d0d2d4; } "
         "QComboBox QAbstractScrollArea QScrollBar::handle:vertical { border-radius:5px; background: rgb(160,160,160); } "
         "QComboBox QAbstractScrollArea QScrollBar::handle:vertical:hover { background: rgb(90, 91, 93); }"},
        {"sheet_scroll_area_borderless", "QScrollArea { border:none; }"},
        {"sheet_unit_panel", "background-color: rgb(235, 235, 235);"},
        {"sheet_unit_tree",
         "QTreeView { font-size:12px; background-color: rgb(250, 250, 250); border:1px solid rgb(225, 225, 225); color: rgb(70, 80, 98); } "
         "QTreeView::item { height:50px; }"},
        {"sheet_bare_button",
         "QPushButton { background-color: none; border:none; color: none; } "
         "QPushButton:hover { background-color: none; } "
         "QPushButton:pressed { background-color: none; }"},
    };
    // The same object is returned on every call, so callers comparing many forms share one table.
    return sheets;
}

// The QK5140D form's own named sheets; its other named sheets are the ones above.
inline const QHash<QString, QString> &qk5140d_form_sheets()
{
    // A separate static table that shares no key with the one above. "rounded_edit_style" is the
    // QLineEdit rule of "sheet_value_round" without the hover rule. "wide_popup_combo_style" sets
    // a font size together with an 80 px popup width, unlike the 110 and 140 px list sheets.
    static const QHash<QString, QString> sheets = {
        {"rounded_edit_style",
         "QLineEdit { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; }"},
        {"wide_popup_combo_style", "QComboBox { font-size:12px; } QComboBox QAbstractItemView { min-width: 80px; }"},
    };
    // Like the first table, this is built on the first call and returned by reference for as long
    // as the program runs.
    return sheets;
}
