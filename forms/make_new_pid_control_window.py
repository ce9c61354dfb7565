#!/usr/bin/env python3
"""Writes forms/new_pid_control_window.ui, the instrument PID window's form.

Usage: python3 forms/make_new_pid_control_window.py   (from anywhere; standard library only)

The two channel pages repeat one another: both are written from one table whose rows carry the
page-1 and the page-2 name of each widget, so a change to the diagram lands on both pages. The
output is deterministic; run the script again and compare to check the committed form.
"""

import os

from ui_writer import (MAX, Spacer, Widget, boolean, centred, cursor, enum, fixed, focus, geometry, grid, icon,
                       active_icon, number, prop, right_aligned, sheet, size_policy, size_prop, string, text,
                       title, write)
from ui_writer import font as font_of

FORMS = os.path.dirname(os.path.abspath(__file__))
FAMILY = "Microsoft New Tai Lue"

BLUE = "rgb(108, 135, 253)"
GREEN = "rgb(3, 183, 83)"
RED = "rgb(255, 48, 86)"


def font(point_size=None, bold=False):
    """The form's font; a bold one states its weight too."""
    return font_of(FAMILY, point_size, bold, weight=75 if bold else None)


spacer_counts = {"Horizontal": 0, "Vertical": 0}


def spacer(orientation, size_type, w, h):
    """A spacer named the way Designer numbers them: the first of an orientation bare, then _2, _3 ..."""
    spacer_counts[orientation] += 1
    count = spacer_counts[orientation]
    name = f"{orientation.lower()}Spacer" + (f"_{count}" if count > 1 else "")
    return Spacer(name, orientation, size_type, w, h)


# --- looks of the channel pages ---------------------------------------------------------------

def caption(value):
    return [font(bold=True), sheet(f"font-size:13px;\ncolor: rgb(84, 100, 120);"), text(value), centred()]


def value_label(colour, value):
    return [font(bold=True), sheet(f"font-size:13px;\ncolor: {colour};"), text(value), centred()]


def field(text_colour, background, border, border_width, hover):
    rules = (f"QLineEdit\n{{\n\tfont-size:12px;\n\tcolor: {text_colour};\n\tbackground-color: {background};\n"
             f"\tborder:{border_width}px solid {border};\n\tborder-radius:10px;\n}}")
    if hover:
        rules += f"\nQLineEdit:hover\n{{\n\tbackground-color: {hover};\n}}"
    return rules


BLUE_FIELD = field("rgb(79, 104, 211)", "rgb(218, 225, 253)", "rgb(79, 104, 211)", 2, "rgb(207, 214, 239)")
GREEN_FIELD = field("rgb(2, 161, 71)", "rgb(223, 255, 215)", "rgb(0, 88, 38)", 2, None)


def line_edit(look, value):
    return [font(), focus("ClickFocus"), sheet(look), text(value), centred()]


def source_combo(list_width):
    return [font(), sheet(f"QComboBox\n{{\n\tfont-size:12px;\n}}\n"
                          f"QComboBox QAbstractItemView\n{{\n\tmin-width:{list_width}px;\n}}")]


# Item i stands for 4 MHz / 2^i.
RATES = ["4 MHz", "2 MHz", "1 MHz", "500 KHz", "250 KHz", "125 KHz", "62.5 KHz", "31.25 KHz",
         "15.63 KHz", "7.81 KHz", "3.91 KHz", "1.95 KHz", "976.56 Hz", "488.28 Hz", "244.14 Hz", "122.07 Hz",
         "61.04 Hz", "30.52 Hz", "15.26 Hz", "7.629 Hz", "3.815 Hz", "1.907 Hz", "0.954 Hz", "0.477 Hz",
         "0.238 Hz", "0.119 Hz", "0.0596 Hz", "0.0298 Hz", "0.0149 Hz", "0.0075 Hz", "0.0037 Hz", "0.0019 Hz"]


def rate_items():
    return [f"<item>{text(rate)}</item>" for rate in RATES]


def rate_combo():
    return [font(), number("maxVisibleItems", 19), number("currentIndex", 0)]


def symbol(top_left, bottom_right, radius, picture, resource, square, enabled=False):
    rules = (f"QToolButton\n{{\n\tbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, "
             f"stop:0 {top_left}, stop:1 {bottom_right});\n\tborder-radius:{radius}px;\n}}\n"
             "QToolButton:pressed\n{\n\tpadding-left:0px;\n\tpadding-top:0px;\n}")
    props = [] if enabled else [boolean("enabled", False)]
    if square:
        props.append(font(point_size=10))
    props += [cursor("ArrowCursor"), focus("NoFocus"), sheet(rules), text(""),
              icon(resource, [("normaloff", picture), ("disabledoff", picture)])]
    props.append(size_prop("iconSize", 65, 55) if square else size_prop("iconSize", 60, 54))
    if enabled:
        props.append(boolean("checkable", False))
    return props


GREEN_ENDS = (GREEN, "rgb(0, 88, 38)")
BLUE_ENDS = (BLUE, "rgb(79, 104, 211)")
PID_ICONS = ":/pid/Icon/pid/"


def green_square(picture, resource="tools.qrc"):
    return symbol(*GREEN_ENDS, 8, picture, resource, square=True)


def switch():
    rules = ("QToolButton\n{\n\tbackground-color:none;\n\tborder:0px;\n\tborder-radius:10px;\n"
             "\timage: url(:/LockIn/Icon/LockIn/Switch_PID_OFF.png);\n}")
    return [cursor("PointingHandCursor"), sheet(rules), text(""), size_prop("iconSize", 65, 70)]


def own_rule(name, rules):
    """A style sheet whose rule selects the widget by its own object name."""
    return sheet(f"QWidget#{name}\n{{\n\t{rules}\n}}")


# The working widgets of a channel page: (page-1 name, page-2 name, class, x, y, w, h, looks,
# children). Looks may depend on the page's own name (rules that select the widget by name).
def working_widgets():
    return [
        ("pid_input_source_label", "pid_input_source_label_2", "QLabel", 2, 90, 90, 15, caption("Input Source")),
        ("pid_input_source_combox", "pid_input_source_combox_2", "QComboBox", 7, 108, 80, 25, source_combo(80)),
        ("input_value", "input_value_2", "QLabel", 2, 135, 90, 20, value_label(BLUE, "0.000 V")),
        ("pid_range_limit_button_3", "pid_range_limit_button_4", "QToolButton", 137, 90, 61, 61,
         symbol(*BLUE_ENDS, 8, PID_ICONS + "pid_sample_rate.png", "tools.qrc", square=True)),
        ("pid_sample_interval_value_label", "pid_sample_interval_value_label_2", "QLabel", 122, 155, 90, 15,
         caption("Sampling Rate")),
        ("pid_sample_interval_value_combox", "pid_sample_interval_value_combox_2", "QComboBox",
         125, 170, 85, 25, rate_combo(), rate_items()),
        ("input_sigma_button", "input_sigma_button_2", "QToolButton", 247, 90, 60, 60,
         symbol(*BLUE_ENDS, 30, PID_ICONS + "Sigma.png", "tools.qrc", square=False)),
        ("set_point_value_label", "set_point_value_label_3", "QLabel", 227, 10, 100, 15, caption("Set Point Value")),
        ("set_point_value", "set_point_value_2", "QLineEdit", 237, 25, 80, 20, line_edit(BLUE_FIELD, "1.000 V")),
        ("p_value_label", "p_value_label_2", "QLabel", 395, 10, 60, 15, caption("P Value")),
        ("p_value", "p_value_2", "QLineEdit", 385, 25, 80, 20, line_edit(GREEN_FIELD, "100.000 m")),
        ("i_value_label", "i_value_label_2", "QLabel", 388, 95, 75, 15, caption("I Value(1/s)")),
        ("i_value", "i_value_2", "QLineEdit", 385, 110, 80, 20, line_edit(GREEN_FIELD, "10.000 m")),
        ("d_value_label", "d_value_label_2", "QLabel", 390, 215, 70, 15, caption("D Value(s)")),
        ("d_value", "d_value_2", "QLineEdit", 385, 230, 80, 20, line_edit(GREEN_FIELD, "0.000 n")),
        ("pid_up_limit_integral_label", "pid_up_limit_integral_label_2", "QLabel", 484, 50, 80, 15,
         caption("Up Limit")),
        ("pid_up_limit_integral_value", "pid_up_limit_integral_value_2", "QLineEdit", 484, 65, 80, 20,
         line_edit(GREEN_FIELD, "0.000 n")),
        ("pid_integral_limit_button", "pid_integral_limit_button_2", "QToolButton", 494, 90, 61, 61,
         green_square(PID_ICONS + "Limit.png")),
        ("pid_down_limit_integral_label", "pid_down_limit_integral_label_2", "QLabel", 484, 155, 80, 15,
         caption("Down Limit")),
        ("pid_down_limit_integral_value", "pid_down_limit_integral_value_2", "QLineEdit", 484, 170, 80, 20,
         line_edit(GREEN_FIELD, "0.000 n")),
        ("pid_filter_button", "pid_filter_button_2", "QToolButton", 495, 210, 61, 61,
         green_square(":/LockIn/Icon/LockIn/Filter.png", "foundation.qrc")),
        ("pid_filter_label", "pid_filter_label_3", "QLabel", 483, 272, 85, 15, caption("Filter BW(Hz)")),
        ("pid_filter_value", "pid_filter_value_2", "QLineEdit", 485, 287, 80, 20, line_edit(GREEN_FIELD, "0.000 n")),
        ("pid_sigma_button", "pid_sigma_button_2", "QToolButton", 575, 90, 60, 60,
         symbol(*GREEN_ENDS, 30, PID_ICONS + "Sigma.png", "tools.qrc", square=False)),
        ("pid_offset_label", "pid_offset_label_2", "QLabel", 675, 10, 80, 15, caption("Offset")),
        ("pid_center_value", "pid_center_value_2", "QLineEdit", 675, 25, 80, 20, line_edit(GREEN_FIELD, "0.000 n")),
        ("center_sigma_button", "center_sigma_button_2", "QToolButton", 685, 90, 60, 60,
         symbol(*GREEN_ENDS, 30, PID_ICONS + "Sigma.png", "tools.qrc", square=False, enabled=True)),
        ("up_limit_range_label", "up_limit_range_label_3", "QLabel", 800, 10, 60, 15, caption("Up Limit")),
        ("up_limit_range_value", "up_limit_range_value_2", "QLineEdit", 790, 25, 80, 20,
         line_edit(GREEN_FIELD, "1.000 V")),
        ("pid_range_limit_button", "pid_range_limit_button_2", "QToolButton", 800, 90, 61, 61,
         green_square(PID_ICONS + "Limit.png")),
        ("down_limit_range_label", "down_limit_range_label_3", "QLabel", 795, 185, 70, 15, caption("Down Limit")),
        ("down_limit_range_value", "down_limit_range_value_2", "QLineEdit", 790, 200, 80, 20,
         line_edit(GREEN_FIELD, "1.000 mV")),
        ("pid_output_switch_button", "pid_output_switch_button_2", "QToolButton", 905, 90, 40, 40, switch()),
        ("output_source_label_1", "output_source_label_2", "QLabel", 990, 90, 90, 15, caption("Output Source")),
        ("output_source_combox", "output_source_combox_2", "QComboBox", 995, 108, 80, 25, source_combo(110)),
        ("output_value", "output_value_2", "QLabel", 990, 135, 90, 20, value_label(RED, "0.000 V")),
        ("dut_widget", "dut_widget_2", "QWidget", 560, 320, 120, 40,
         lambda name: [own_rule(name, f"border:5px dashed {GREEN};")]),
    ]


DUT_LABEL = ("dut_label", "dut_label_3", "QLabel", 0, 0, 120, 40,
             [font(bold=True), sheet(f"font-size:16px;\ncolor: {GREEN};"), text("DUT"), centred()])


def flat(colour):
    return [sheet(f"background-color: {colour};"), text("")]


def rounded(colour, rule):
    return [sheet(f"background-color: {colour};\n{rule}"), text("")]


def gradient(left, right):
    return [sheet(f"background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                  f"stop:0 {left}, stop:1 {right});"), text("")]


def green_line(orientation):
    return [sheet("color: rgb(3 , 183 , 83);"), enum("frameShadow", "QFrame::Plain"), number("lineWidth", 10),
            number("midLineWidth", 10), enum("orientation", f"Qt::{orientation}")]


BLUE_BAR = rounded(BLUE, "border-radius:2px;")
GREEN_BAR = [sheet(f"background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
                   f"stop:0 {GREEN}, stop:1 {GREEN});\nborder-radius:2px;"), text("")]
GREEN_SIGN = rounded(GREEN, "border-radius:2px;")


def corner(which):
    return rounded(GREEN, f"border-{which}-radius:15px;")


def mask(which):
    return rounded("rgb(255, 255, 255)", f"border-{which}-radius:10px;")


def dashed(name):
    return [own_rule(name, f"border:4px dashed {GREEN};")]


# The drawing pieces, bottom to top: (page-1 name, page-2 name, class, x, y, w, h, looks), a
# page-2 x where it differs given as a fifth element of the geometry.
DRAWING = [
    ("pid_input_line_5", "pid_input_line_6", "QLabel", 87, 118, 50, 5, [sheet("background-color: rgb(108 , 135 , 253);"), text("")]),
    ("pid_input_line_3", "pid_input_line_4", "QLabel", 197, 118, 50, 5, [sheet("background-color: rgb(108 , 135 , 253);"), text("")]),
    ("pid_input_line", "pid_input_line_2", "QLabel", (305, 306), 118, 50, 5, gradient(BLUE, GREEN)),
    ("pid_out_line", "pid_out_line_2", "QLabel", 856, 118, 50, 5, gradient(GREEN, RED)),
    ("pid_out_switch_Line", "pid_out_switch_Line_2", "QLabel", 945, 118, 50, 5, gradient("rgb(171, 171, 171)", RED)),
    ("rect_line_8", "rect_line_10", "Line", (375, 372), 33, 20, 5, green_line("Horizontal")),
    ("rect_line_9", "rect_line_11", "Line", (375, 372), 238, 30, 5, green_line("Horizontal")),
    ("pid_line_4", "pid_line_21", "Line", 465, 33, 130, 5, green_line("Horizontal")),
    ("pid_line_5", "pid_line_15", "Line", 462, 118, 340, 5, green_line("Horizontal")),
    ("pid_line_6", "pid_line_17", "Line", 465, 238, 130, 5, green_line("Horizontal")),
    ("pid_line_7", "pid_line_19", "Line", 362, 118, 50, 5, green_line("Horizontal")),
    ("pid_line_2", "pid_line_14", "Line", 360, 51, 5, 100, green_line("Vertical")),
    ("pid_line_3", "pid_line_20", "Line", 360, 140, 5, 90, green_line("Vertical")),
    ("pid_line_9", "pid_line_16", "Line", 602, 51, 5, 40, green_line("Vertical")),
    ("pid_line_10", "pid_line_12", "Line", 602, 150, 5, 80, green_line("Vertical")),
    ("channel_button_road_7", "channel_button_road_10", "QLabel", 360, 33, 21, 21, corner("top-left")),
    ("channel_button_road_8", "channel_button_road_9", "QLabel", 360, 222, 21, 21, corner("bottom-left")),
    ("pid_line_8", "pid_line_18", "QLabel", 586, 33, 21, 21, corner("top-right")),
    ("pid_line_11", "pid_line_13", "QLabel", 586, 222, 21, 21, corner("bottom-right")),
    ("channel_button_road_13", "channel_button_road_14", "QLabel", 45, 324, 21, 21, corner("bottom-left")),
    ("dut_line_3", "dut_line_7", "QLabel", 1018, 324, 20, 21, corner("bottom-right")),
    ("arc_line_mask_2", "arc_line_mask_10", "QLabel", 365, 38, 21, 21, mask("top-left")),
    ("arc_line_mask_3", "arc_line_mask_9", "QLabel", 365, 217, 21, 21, mask("bottom-left")),
    ("arc_line_mask_4", "arc_line_mask_7", "QLabel", 581, 38, 21, 21, mask("top-right")),
    ("arc_line_mask_5", "arc_line_mask_11", "QLabel", 581, 217, 21, 21, mask("bottom-right")),
    ("arc_line_mask_17", "arc_line_mask_18", "QLabel", 50, 319, 21, 21, mask("bottom-left")),
    ("arc_line_mask_6", "arc_line_mask_8", "QLabel", 1012, 319, 21, 21, mask("bottom-right")),
    ("pid_point", "pid_point_2", "QLabel", 355, 113, 15, 15, rounded(GREEN, "border-radius:7px;")),
    ("self_road", "self_road_3", "QLabel", 274, 55, 5, 40, BLUE_BAR),
    ("add_line_11", "add_line_17", "QLabel", 251, 76, 16, 4, BLUE_BAR),
    ("add_line_10", "add_line_19", "QLabel", 257, 70, 4, 16, BLUE_BAR),
    ("add_line_9", "add_line_18", "QLabel", 225, 105, 16, 4, BLUE_BAR),
    ("self_road_8", "self_road_10", "QLabel", 712, 52, 5, 40, GREEN_BAR),
    ("self_road_6", "self_road_11", "QLabel", 827, 52, 5, 40, GREEN_BAR),
    ("self_road_7", "self_road_9", "QLabel", 827, 149, 5, 35, GREEN_BAR),
    ("add_line_8", "add_line_20", "QLabel", 689, 76, 16, 4, GREEN_SIGN),
    ("add_line_7", "add_line_21", "QLabel", 695, 70, 4, 16, GREEN_SIGN),
    ("dut_line_2", "dut_line_6", "QWidget", 1033, 160, 5, 160, dashed),
    ("dut_line_1", "dut_line_5", "QWidget", 685, 340, 330, 5, dashed),
    ("dut_line_4", "dut_line_8", "QWidget", 77, 340, 480, 5, dashed),
    ("dut_line_13", "dut_line_14", "QWidget", 45, 160, 5, 160, dashed),
]

# On page 2 the offset bar lies over the offset junction instead of under it.
RAISED_ON_PAGE_2 = ("self_road_10", "center_sigma_button_2")


def placed(row, page):
    """The widget of a table row on `page` (0 or 1)."""
    names, cls, (x, y, w, h), looks = row[0:2], row[2], row[3:7], row[7]
    name = names[page]
    if isinstance(x, tuple):
        x = x[page]
    props = [geometry(x, y, w, h)] + (looks(name) if callable(looks) else looks)
    items = row[8] if len(row) > 8 else []
    children = [placed(DUT_LABEL, page)] if names[0] == "dut_widget" else []
    return Widget(cls, name, props + items, children)


def canvas_children(page):
    widgets = [placed(row, page) for row in DRAWING + working_widgets()]
    if page == 1:
        bar, junction = RAISED_ON_PAGE_2
        moved = next(w for w in widgets if w.name == bar)
        widgets.remove(moved)
        widgets.insert(next(i for i, w in enumerate(widgets) if w.name == junction) + 1, moved)
    return widgets


# --- charts -----------------------------------------------------------------------------------

CHART_LAYOUTS = {("1", "input"): "gridLayout_4", ("1", "output"): "gridLayout_6",
                 ("2", "input"): "gridLayout_8", ("2", "output"): "gridLayout_10"}
TRANSPARENT = "background-color: rgba(255, 255, 255, 0);"


def zoom_button(name, x, picture):
    return Widget("QPushButton", name, [geometry(x, 0, 35, 35)] + fixed(35, 35) + [
        sheet("border-radius:5px;"), text(""), icon("foundation.qrc", [("normaloff", picture)]),
        size_prop("iconSize", 35, 35)])


def chart(channel, side):
    suffix = f"channel_{channel}_{side}"
    tips = ("tips_in_widget_" if side == "input" else "tips_widget_") + suffix
    overload = Widget("QLabel", "chart_range_ovld_state_label_" + suffix, [
        geometry(0, 10, 100, 16), font(bold=True), sheet("font-size:13px;\ncolor: rgb(227, 1, 1);"),
        text("Range Overload"), centred()])
    zoom = Widget("QWidget", "zoom_widget_" + suffix, fixed(200, 35) + [sheet(TRANSPARENT)], [
        zoom_button("vertical_button_" + suffix, 105, ":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png"),
        zoom_button("auto_button_" + suffix, 155, ":/Chart/Icon/Chart_Icon/ZOOM_Off.png")])
    layout = grid(CHART_LAYOUTS[(channel, side)], [
        (0, 1, Widget("QWidget", tips, fixed(105, 35) + [sheet(TRANSPARENT)], [overload])),
        (0, 2, spacer("Horizontal", "Expanding", 1008, 20)),
        (0, 3, zoom),
        (1, 0, spacer("Vertical", "Expanding", 98, 323)),
        (1, 3, spacer("Vertical", "Expanding", 48, 296)),
    ], margin=(0, 9, 0, 0))
    return Widget("kelvara_chart", "chart_pid_" + suffix, [
        size_prop("minimumSize", 1110, 60), size_policy("Expanding", "Expanding"), cursor("ArrowCursor"),
        boolean("mouseTracking", True), focus("ClickFocus")], layout=layout)


def separator(name, height, resize_cursor, look):
    return Widget("QWidget", name, [size_prop("minimumSize", 1110, height), size_prop("maximumSize", MAX, height),
                                    cursor("SizeVerCursor" if resize_cursor else "ArrowCursor"),
                                    boolean("mouseTracking", True), focus("TabFocus"), sheet(look)])


# --- channel pages ----------------------------------------------------------------------------

# Per page: page, page layout, diagram container, its layout, canvas, separators (rows 3 and 5).
PAGES = [
    ("pid_channel_1", "gridLayout_7", "pid_process_widget", "gridLayout_2", "pid_process_top_widget",
     "pid_separate_2", "pid_separate"),
    ("pid_channel_2", "gridLayout_11", "pid_process_widget_2", "gridLayout_9", "top_widget_2",
     "pid_separate_4", "pid_separate_5"),
]


def channel_page(page):
    name, page_layout, container, container_layout, canvas_name, rule, last_rule = PAGES[page]
    channel = str(page + 1)
    canvas = Widget("QWidget", canvas_name, [size_prop("minimumSize", 1080, 370), size_prop("maximumSize", MAX, 370),
                                             focus("ClickFocus")], canvas_children(page))
    left = spacer("Horizontal", "Expanding", 67, 20)
    right = spacer("Horizontal", "Expanding", 66, 20)
    columns = (2, 3) if page == 0 else (1, 2)
    diagram = Widget("QWidget", container, [
        size_prop("minimumSize", 1100, 363), size_policy("Expanding", "Expanding"), boolean("mouseTracking", True),
        focus("ClickFocus"), own_rule(container, "background-color: rgb(255, 255, 255);")],
        layout=grid(container_layout, [(0, 0, left), (0, columns[0], canvas), (0, columns[1], right)]))
    grey = "background-color: rgb(200, 200, 200);"
    rows = [diagram, separator(f"pid_separate_channel_{channel}", 4, True, grey), chart(channel, "input"),
            separator(rule, 2, False, grey), chart(channel, "output"), separator(last_rule, 2, False, "")]
    return Widget("QWidget", name, [], layout=grid(page_layout, [(i, 0, w) for i, w in enumerate(rows)]),
                  attributes=[title("PID " + channel)])


def tab_widget_sheet():
    return ("QTabWidget::pane\n{\n\tborder:none;\n}\n"
            "QTabBar::tab\n{\n\twidth:100px;\n\theight:20px;\n\tfont-size:13px;\n\tcolor: rgb(84, 100, 120);\n}")


def channel_tabs():
    return Widget("QTabWidget", "pid_tab_widget", [font(bold=True), sheet(tab_widget_sheet()),
                                                   number("currentIndex", 0)],
                  [channel_page(0), channel_page(1)])


# --- tool bar and tool panel -----------------------------------------------------------------

LABEL_STYLE = "color: rgb(70, 80, 98);"
BORDERLESS = "\tborder:none;\n\tbackground-color: rgb(250, 250, 250);"


def field_style(cls):
    return (f"{cls}\n{{\n\tbackground-color: rgb(255, 255, 255);\n\tborder:1px solid rgb(225, 225, 225);\n"
            "\tcolor: rgb(70, 80, 98);\n\tborder-radius:5px;\n}")


BUTTON_STYLE = ("QPushButton\n{\n\tbackground-color: rgb(244, 244, 244);\n\tborder:1px solid rgb(225, 225, 225);\n"
                "\tcolor: rgb(70, 80, 98);\n\tborder-radius:5px;\n}\n"
                "QPushButton:hover\n{\n\tbackground-color: rgb(185, 185, 185);\n}\n"
                "QPushButton:pressed\n{\n\tbackground-color: rgb(165, 165, 165);\n}")


def dot(colour):
    return [sheet(f"background-color: {colour};\nborder-radius:4px;"), text("")]


def panel_label(value):
    return [font(), sheet(LABEL_STYLE), text(value)]


def panel_field(value):
    return [font(), sheet(field_style("QLineEdit")), text(value), right_aligned()]


SUNKEN_RULE = [enum("frameShadow", "QFrame::Sunken"), enum("orientation", "Qt::Horizontal")]

# The configuration page of channel 1, bottom to top: (name, class, x, y, w, h, looks, items).
# Each section label lies over the start of its line.
CONFIGURATION = [
    ("pid_input_segarator_sign", "QLabel", 0, 3, 9, 9, dot(GREEN)),
    ("pid_input_segarator_line", "Line", 70, 2, 130, 12, SUNKEN_RULE),
    ("pid_input_segarator_label", "QLabel", 15, 0, 61, 16, panel_label("PID Input")),
    ("pid_input_surce_label", "QLabel", 0, 27, 91, 25, panel_label("Input Source")),
    ("pid_input_source_combox_tab", "QComboBox", 120, 27, 80, 25, [font(), sheet("font-size:12px;")]),
    ("reference_source_label", "QLabel", 0, 62, 101, 25, panel_label("Set Point Value")),
    ("set_point_value_tab", "QLineEdit", 129, 62, 71, 25, panel_field("1.000 V")),
    ("pid_output_segarator_sign", "QLabel", 0, 108, 9, 9, dot("rgb(66, 83, 232)")),
    ("pid_output_segarator_line", "Line", 70, 107, 130, 12, SUNKEN_RULE),
    ("pid_output_segarator_label", "QLabel", 15, 105, 70, 16, panel_label("PID Output")),
    ("up_limit_tab", "QLabel", 0, 132, 71, 25, panel_label("Up Limit")),
    ("up_limit_range_value_tab", "QLineEdit", 129, 132, 71, 25, panel_field("1.000 V")),
    ("down_limit_range_Tab", "QLabel", 0, 167, 71, 25, panel_label("Dn Limit")),
    ("down_limit_range_value_tab", "QLineEdit", 129, 167, 71, 25, panel_field("1.000 mV")),
    ("pid_center_label_tab", "QLabel", 0, 202, 71, 25, panel_label("Offset")),
    ("pid_center_value_tab", "QLineEdit", 129, 202, 71, 25, panel_field("0.000 n")),
    ("output_Select_label", "QLabel", 0, 237, 91, 25, panel_label("Output Source")),
    ("output_source_combox_tab", "QComboBox", 100, 237, 100, 25, [font(), sheet(
        "QComboBox\n{\n\tfont-size:12px;\n}\nQComboBox QAbstractItemView\n{\n\tmin-width:110px;\n}")]),
    ("pid_setting_segarator_sign", "QLabel", 0, 283, 9, 9, dot(RED)),
    ("pid_setting_segarator_line", "Line", 70, 282, 130, 12, SUNKEN_RULE),
    ("pid_setting_segarator_label", "QLabel", 15, 280, 70, 16, panel_label("PID Setting")),
    ("p_label_tab", "QLabel", 0, 307, 71, 25, panel_label("P Value")),
    ("p_value_tab", "QLineEdit", 129, 307, 71, 25, panel_field("100.000 m")),
    ("i_label_Tab", "QLabel", 0, 342, 71, 25, panel_label("I Value(1/s)")),
    ("i_value_tab", "QLineEdit", 129, 342, 71, 25, panel_field("10.000 m")),
    ("d_label_tab", "QLabel", 0, 377, 71, 25, panel_label("D Value(s)")),
    ("d_value_tab", "QLineEdit", 129, 377, 71, 25, panel_field("0.000 n")),
    ("pid_up_limit_integral_label_tab", "QLabel", 1, 412, 90, 25, panel_label("Integral Up Limit")),
    ("pid_up_limit_integral_value_tab", "QLineEdit", 130, 412, 71, 25, panel_field("0.000 n")),
    ("pid_down_limit_integral_label_tab", "QLabel", 0, 447, 105, 25, panel_label("Integral Down Limit")),
    ("pid_down_limit_integral_value_tab", "QLineEdit", 129, 447, 71, 25, panel_field("0.000 n")),
    ("pid_differential_filter_label_tab", "QLabel", 0, 482, 90, 25, panel_label("Filter BW(Hz)")),
    ("pid_filter_value_tab", "QLineEdit", 129, 482, 71, 25, panel_field("0.000 n")),
    ("pid_sample_interval_label_tab", "QLabel", 0, 517, 80, 25, panel_label("Sampling Rate")),
    ("pid_sample_interval_value_combox_tab", "QComboBox", 115, 517, 85, 25, rate_combo(), rate_items()),
    ("pid_output_switch_label_tab", "QLabel", 0, 552, 91, 25, panel_label("PID Enable")),
    ("pid_output_switch_button_tab", "QPushButton", 130, 552, 71, 25, [
        size_policy("Maximum", "Fixed"), size_prop("minimumSize", 71, 25), size_prop("maximumSize", 100, 25), font(),
        sheet(BUTTON_STYLE), text("ENABLE"), boolean("checkable", False)]),
]


def channel_2_name(name):
    """Channel 2's configuration widgets append "_2", but for one lower-case "tab"."""
    return "down_limit_range_tab_2" if name == "down_limit_range_Tab" else name + "_2"


def configuration_page(channel):
    rows = []
    for name, cls, x, y, w, h, looks, *items in CONFIGURATION:
        own = name if channel == 1 else channel_2_name(name)
        rows.append(Widget(cls, own, [geometry(x, y, w, h)] + looks + (items[0] if items else [])))
    return Widget("QWidget", f"pid_tab_channel_{channel}", [], rows,
                  attributes=[title(f"PID {channel}")])


SAVE_PATH_DOCUMENT = (
    '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">\n'
    '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
    "p, li { white-space: pre-wrap; }\n"
    f"</style></head><body style=\" font-family:'{FAMILY}'; font-size:12px; font-weight:400; font-style:normal;\">\n"
    '<p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; '
    '-qt-block-indent:0; text-indent:0px;"><br /></p></body></html>')


def sample_page():
    def place(cls, name, x, y, w, h, looks):
        return Widget(cls, name, [geometry(x, y, w, h)] + looks)
    return Widget("QWidget", "sample_tab", [sheet("font-size:12px;")], [
        place("QLabel", "sineout_segarator_tab_5", 0, 16, 9, 9, dot(GREEN)),
        place("Line", "sineout_segarator_line_tab_5", 65, 15, 135, 12, SUNKEN_RULE),
        place("QLabel", "sineout_segarator_label_tab_5", 15, 13, 41, 16, panel_label("Sample")),
        place("QLabel", "sample_rate_label", 0, 40, 100, 25, panel_label("Sample Rate(S):")),
        place("QLineEdit", "sample_rate_value", 120, 40, 80, 25, panel_field("0.100")),
        place("QLabel", "path_label", 0, 75, 61, 25, panel_label("Save Path\uff1a")),
        place("QTextEdit", "save_path_textEdit", 0, 100, 201, 101,
              [sheet(field_style("QTextEdit")), prop("html", string(SAVE_PATH_DOCUMENT))]),
        place("QPushButton", "save_file_button", 0, 205, 200, 25,
              [size_policy("Maximum", "Fixed")] + fixed(200, 25) + [font(), sheet(BUTTON_STYLE), text("Save Data")]),
    ], attributes=[title("")])


def page_button(name, label, background, text_colour, pictures, icon_size):
    rules = (f"QPushButton\n{{\n\tbackground-color: {background};\n\tborder:none;\n\ttext-align:center;\n"
             f"\tcolor: {text_colour};\n}}\nQPushButton:hover\n{{\n\tbackground-color: rgb(216, 234, 249);\n}}")
    normal, shown = pictures
    return Widget("QPushButton", name, [
        size_policy("Expanding", "Fixed"), size_prop("minimumSize", 0, 26), font(point_size=10, bold=True),
        sheet(rules), text(label), active_icon("foundation.qrc", normal, shown),
        size_prop("iconSize", icon_size, icon_size)])


def tool_panel():
    tabs_sheet = ("QTabWidget\n{\n\tborder:none;\n\tfont-size:12px;\n}\n"
                  f"QWidget#pid_tab_channel_1, QWidget#pid_tab_channel_2\n{{\n{BORDERLESS}\n}}\n"
                  + tab_widget_sheet())
    tabs = Widget("QTabWidget", "tabwidget", [font(bold=True), sheet(tabs_sheet), number("currentIndex", 0)],
                  [configuration_page(1), configuration_page(2)])
    configure = Widget("QWidget", "pid_lockin_configure_tab", [
        boolean("mouseTracking", True), focus("ClickFocus"), boolean("autoFillBackground", False),
        sheet("font-size:12px;")], layout=grid("gridLayout_12", [(0, 0, tabs)]),
        attributes=[title("")])
    pages = Widget("QTabWidget", "pid_tool_widget", [
        size_prop("minimumSize", 190, 0), boolean("mouseTracking", True), focus("ClickFocus"),
        number("currentIndex", 0), size_prop("iconSize", 16, 16), boolean("movable", False),
        boolean("tabBarAutoHide", False)], [configure, sample_page()])
    outside_sheet = (f"QTabWidget\n{{\n\tborder:none;\n}}\nQWidget#sample_tab\n{{\n{BORDERLESS}\n}}\n"
                     "QLabel\n{\n\tbackground-color: rgb(250, 250, 250);\n}")
    separate = Widget("QWidget", "pid_separate_widget", [
        size_prop("minimumSize", 20, 0), size_prop("maximumSize", 20, MAX),
        sheet("background-color: rgb(250, 250, 250);")])
    return Widget("QWidget", "pid_tool_widget_outside", [sheet(outside_sheet)],
                  layout=grid("gridLayout_3", [(0, 0, separate), (0, 1, pages)]))


def tool_bar():
    rules = ("QWidget#pid_toolbar_widget\n{\n\tbackground-color: rgb(226, 226, 226);\n\tborder-top-style:none;\n"
             "\tborder-right-style:none;\n\tborder-bottom-style:none;\n\tborder-left:2px solid rgb(226, 226, 226);\n"
             "\tfont-size:12px;\n}")
    line = Widget("QWidget", "widget", fixed(242, 1) + [sheet("background-color: rgb(255, 255, 255);")])
    configure = page_button("pid_configure_button", "Configure", "rgb(250, 250, 250)", "rgb(70, 80, 98)",
                            (":/Icon/Icon/Set_off.png", ":/Icon/Icon/Set_on.png"), 13)
    sample = page_button("pid_sample_button", "", "rgb(226, 226, 226)", "rgb(70, 80, 124)",
                         (":/Icon/Icon/Measure_Off.png", ":/Icon/Icon/Measure_On.png"), 11)
    return Widget("QWidget", "pid_toolbar_widget", [
        size_policy("Preferred", "Preferred"), size_prop("minimumSize", 240, 730), size_prop("maximumSize", 240, MAX),
        boolean("mouseTracking", False), focus("ClickFocus"), sheet(rules)],
        layout=grid("gridLayout_5", [(0, 0, 1, 2, line), (1, 0, configure), (1, 1, sample),
                                     (2, 0, 1, 2, tool_panel())], margin=(2, 0, 0, 0)))


# --- the whole form ---------------------------------------------------------------------------

CHART_WIDGET = ("kelvara_chart", "QWidget", "kelvara_chart.h")


def form():
    return Widget("QWidget", "new_pid_control_window", [
        geometry(0, 0, 1350, 730), size_prop("minimumSize", 1350, 730), prop("windowTitle", string("Form")),
        sheet(f'font-family:"{FAMILY}";')],
        layout=grid("gridLayout", [(0, 0, channel_tabs()), (0, 1, tool_bar())]))


if __name__ == "__main__":
    write(os.path.join(FORMS, "new_pid_control_window.ui"), form(), [CHART_WIDGET], ["foundation.qrc", "tools.qrc"])
