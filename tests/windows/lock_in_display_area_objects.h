#pragma once

// The display area that the multi-demodulator lock-in forms share: the Wave page with two charts,
// each with its overload tip and zoom panel, and the Numeric page with the monitor area and the
// quantity tree, under `display_option`. Rows for check_form_object; layouts are each form's own.

#include "form_checks.h"

inline const form_object display_area_objects[] = {
    {"wave_a", "QWidget", "display_option"},
    {"chart_a", "kelvara_chart", "wave_a"},
    {"chart_tips_widget_a", "QWidget", "chart_a"},
    {"chart_range_overload_state_label_a", "QLabel", "chart_tips_widget_a"},
    {"chart_zoom_widget_a", "QWidget", "chart_a"},
    {"chart_vertical_button_a", "QPushButton", "chart_zoom_widget_a"},
    {"chart_auto_button_a", "QPushButton", "chart_zoom_widget_a"},
    {"chart_display_wave_class_combobox_a", "QComboBox", "chart_zoom_widget_a"},
    {"chart_separate", "QWidget", "wave_a"},
    {"chart_b", "kelvara_chart", "wave_a"},
    {"chart_tips_widget_b", "QWidget", "chart_b"},
    {"chart_range_overload_state_label_b", "QLabel", "chart_tips_widget_b"},
    {"chart_zoom_widget_b", "QWidget", "chart_b"},
    {"chart_vertical_button_b", "QPushButton", "chart_zoom_widget_b"},
    {"chart_auto_button_b", "QPushButton", "chart_zoom_widget_b"},
    {"chart_display_wave_class_combobox_b", "QComboBox", "chart_zoom_widget_b"},
    {"numeric", "QWidget", "display_option"},
    {"numeric_unit_option_scroll_area", "QScrollArea", "numeric"},
    {"numeric_monitor", "QWidget", "numeric_unit_option_scroll_area"},
    {"numeric_new", "QPushButton", "numeric_monitor"},
    {"numeric_gap_widget", "QWidget", "numeric_monitor"},
    {"numeric_display_unit_widget", "QWidget", "numeric_monitor"},
    {"numeric_tree_view_label", "QLabel", "numeric_display_unit_widget"},
    {"numeric_unit_tree_view", "QTreeView", "numeric_display_unit_widget"},
};
