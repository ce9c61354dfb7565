/*
 * Holds the QK6120 form's own style-sheet texts in one name-keyed hash, built once on first use
 * and handed out by reference. Four of its entries copy their text from lock_in_form_sheets(), so
 * the shared catalogue is read while this one is built, and a change there flows into those names.
 * All of this hash's own names end in _style. qk6120_sheet_text in the form support header looks a
 * name up here first and in the shared catalogue second, so a name present here wins.
 */
#pragma once

// The QK6120 form's own named style sheets: the texts it does not share with the PXIe form (those
// are in lock_in_form_sheets()). Texts are kept whitespace-normalised. A text holding "%1" is one
// name for several selectors: each user's row names what stands for "%1".

#include "lock_in_form_sheets.h"

#include <QHash>
#include <QString>

// Returns a reference to one function-local static hash. C++ builds it on the first call only,
// even if several threads make that first call at once. Every later call returns the same object,
// so callers must not expect a fresh copy.
inline const QHash<QString, QString> &qk6120_form_sheets()
{
    // Entries taken from lock_in_form_sheets() use QHash::value, which yields an empty string for
    // a name not found there, so a missing shared sheet leaves the copied entry empty rather than
    // failing. Texts holding "%1" need QString::arg before use. For example,
    // chart_background_style with "chart_a" becomes "#chart_a { border:none; background-color:
    // rgb(255, 255, 255); }". Likewise, tool_page_style with "lock_in_menu" fills both
    // "#lock_in_menu_a" and "#lock_in_menu_b", since arg replaces every %1.
    static const QHash<QString, QString> sheets = {
        // Block-diagram page and its groups
        {"hidden_tab_bar_style",
         "QTabWidget::pane { border:none; } "
         "QTabBar::tab { height:0px; width:0px; } "
         "#lock_in_process_widget_tab_a,#lock_in_process_widget_tab_b { border-color:rgb(242, 242, 242); background-color: rgb(255, 255, 255); }"},
        {"diagram_page_style",
         "#lock_in_process_widget_tab_a { border-color:rgb(242, 242, 242); background-color: rgb(255, 255, 255); }"},
        {"input_group_dashed_style", "#input_widget_a { border:2px dashed ; border-color:rgb(225, 225, 225); }"},
        {"frequency_group_dashed_style", "#frequency_widget_a { border:2px dashed ; border-color:rgb(225, 225, 225); }"},
        // Captions: the same rules as the PXIe sheets of the other names
        {"block_caption_style", lock_in_form_sheets().value("sheet_caption")},
        {"alarm_bold_caption_style", lock_in_form_sheets().value("sheet_alarm_bold")},
        // Pop-out panels' boxes and fields
        {"panel_combo_style",
         "QComboBox { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; } "
         "QComboBox::drop-down { margin-right:10px; border:none; } "
         "QComboBox::down-arrow { width:12px; height:10px; left:4px; border-image: url(:/Icon/Icon/Down.png); }"},
        {"panel_round_edit_style",
         "QLineEdit { background-color: rgb(255, 255, 255); border-style:solid; border-width:1px; border-color:rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; }"},
        // The phase field of the diagram: the blue field without hover or pressed rules
        {"phase_value_edit_style",
         "QLineEdit { font-size:12px; background-color: #dae1fd; border-style:solid; border-width:2px; border-right-width:1px; border-color:rgb(79 , 104 , 211); border-top-left-radius:10px; border-bottom-left-radius:10px; color:rgb(79 , 104 , 211); }"},
        {"phase_unit_button_style",
         "QPushButton { font-size:12px; background-color: #dae1fd; border-style:solid; border-width:2px; border-left-width:1px; border-color:rgb(79 , 104 , 211); border-top-right-radius:10px; border-bottom-right-radius:10px; color:rgb(79 , 104 , 211); text-align :left; padding-left: 5px; } "
         "QPushButton::menu-indicator { image:none; width:1px; }"},
        // Switches and pictures
        {"gain_switch_style", lock_in_form_sheets().value("sheet_switch_gain")},
        {"switch_ground_on_style",
         "QToolButton { background-color:none; image: url(:/LockIn/Icon/LockIn/Switch_Ground_ON.png); border-radius:10px; border:0px; }"},
        {"ground_image_style", "image: url(:/LockIn/Icon/LockIn/Ground.png);"},
        // Connectors
        {"line_light_blue_style", "color: rgb(115 , 201 , 230);"},
        {"bar_green_orange_style",
         "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgb(3 , 183 , 83), stop:1 rgb(210, 130, 103));"},
        {"bar_grey_light_blue_vertical_style",
         "background-color: qlineargradient(spread:pad, x1:1, y1:0, x2:1, y2:1, stop:0 rgb(171,171, 171), stop:1 rgb(115 , 201 , 230));"},
        {"dot_teal_style", "background-color: rgb(0 , 169 , 174); border-radius:7px;"},
        // Tool bar and tool pages
        {"tool_bar_menu_style",
         "QWidget#tool_bar_widget { background-color: rgb(226, 226, 226); border-top-style:none; border-right-style:none; border-bottom-style:none; border-left-style:solid; border-left-width:2px; border-color:rgb(226, 226, 226); } "
         "QWidget#tool_bar_menu { background-color: rgb(226, 226, 226); }"},
        {"tool_button_selected_style",
         "QPushButton { background-color: rgb(250, 250, 250); border-style:none; text-align : center; color: rgb(70, 80, 98); } "
         "QPushButton:hover { background:rgb(216, 234, 249); }"},
        {"tool_button_style",
         "QPushButton { background-color: rgb(226, 226, 226); border-style:none; text-align : center; color: rgb(70, 80, 124); } "
         "QPushButton:hover { background:rgb(216, 234, 249); }"},
        {"tool_bar_separator_style", "background-color: rgb(226, 226, 226);"},
        {"tool_bar_widget_style",
         "QTabWidget { border-style:none; } "
         "QLabel { background-color: rgb(250, 250, 250); } "
         "Line { background-color: rgb(250, 250, 250); }"},
        {"tool_page_style",
         "QTabWidget { border-style:none; font-size:12px; } "
         "QTabWidget::pane { border:none; } "
         "QTabBar::tab { font-size:13px; width:100px; height:20px; color: rgb(84, 100, 120); } "
         "#%1_a,#%1_b { border:none ; background-color: rgb(250, 250, 250); }"},
        {"zero_size_tab_style", "QTabBar::tab { height:0px; width:0px; }"},
        {"sample_page_style",
         "#sample_content_widget_tab { font-size:12px; border:none ; background-color: rgb(250, 250, 250); }"},
        // Chart and numeric area
        {"display_option_style",
         "QTabWidget { border:none; } "
         "QTabBar::tab { font-size:13px; width:100px; height:20px; color: rgb(84, 100, 120); } "
         "QTabBar::tab:hover { } "
         "QTabBar::tab:first:!selected { } "
         "QTabBar::tab:selected { }"},
        {"chart_background_style", "#%1 { border:none; background-color: rgb(255, 255, 255); }"},
        {"chart_combo_style",
         "QComboBox { background-color: rgb(255, 255, 255); border:1px solid rgb(225, 225, 225); color: rgb(70, 80, 98); border-radius:5px; } "
         "QComboBox::drop-down { margin-right:10px; border:none; } "
         "QComboBox::down-arrow { width:12px; height:10px; left:4px; border-image: url(:/Icon/Icon/Down.png); } "
         "QComboBox:hover { border-color:rgb(194, 194, 194); } "
         "QComboBox QAbstractItemView::item:selected { color:#FFFFFF; background-color: lightgreen; } "
         "QComboBox QAbstractScrollArea QScrollBar:vertical { width:10px; background-color: #d0d2d4; } "
         "QComboBox QAbstractScrollArea QScrollBar::handle:vertical { border-radius:5px; background: rgb(160,160,160); } "
         "QComboBox QAbstractScrollArea QScrollBar::handle:vertical:hover { background: rgb(90, 91, 93); }"},
    };
    // Hands back the same static hash on every call. A lookup by a name it lacks gets an empty
    // string from value() and false from contains().
    return sheets;
}
