#!/usr/bin/env python3
"""Writes forms/PID_Control_Window.ui, the form of the PC-side PID window.

Usage: python3 forms/make_pid_control_window.py   (from anywhere; standard library only)

The two channel pages draw the same control loop, and the tool area lists the same parameters
for both channels; each piece is one row of the tables below with its channel-1 and channel-2
names, so the two copies cannot drift apart. The .ui it writes is committed and stays the source
the build compiles; run this again after changing a table and commit both.
"""

import os

from ui_writer import (MAX, Spacer, Widget, active_icon, boolean, centred, cursor, enum, fixed, focus, geometry,
                       grid, icon, number, prop, right_aligned, sheet, size_policy, size_prop, string, title, write)
from ui_writer import font as font_of, text as text_of

FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'PID_Control_Window.ui')
FAMILY = 'Microsoft New Tai Lue'

BLUE = 'rgb(108, 135, 253)'
DARK_BLUE = 'rgb(79, 104, 211)'
GREEN = 'rgb(3, 183, 83)'
DARK_GREEN = 'rgb(0, 88, 38)'
RED = 'rgb(255, 48, 86)'
GREY = 'rgb(171, 171, 171)'
SLATE = 'rgb(84, 100, 120)'
CAPTION = 'rgb(70, 80, 98)'
PAGE = 'rgb(250, 250, 250)'
BAR_GREY = 'rgb(200, 200, 200)'
TOOL_GREY = 'rgb(226, 226, 226)'

# ---- The drawing of one channel page ------------------------------------------------------------
# Lines under everything that runs into them: (kind, channel 1, channel 2, rectangle[, more]).
#   bar: filled label (colour); link: 5-pixel label with a gradient (from, to); hline, vline:
#   green lines; corner: rounded bend (outer corner) with its white mask (names, rectangle);
#   dashed: widget with a dashed border along it. A rectangle pair gives channel 2 its own.
DRAWING = [
    ('bar', 'Self_Road', 'Self_Road_3', (107, 85, 5, 60), BLUE),
    ('bar', 'Self_Road_2', 'Self_Road_4', (107, 195, 5, 60), BLUE),
    ('bar', 'ADD_Line_11', 'ADD_Line_20', (84, 126, 16, 4), BLUE),
    ('bar', 'ADD_Line_10', 'ADD_Line_21', (90, 120, 4, 16), BLUE),
    ('bar', 'ADD_Line_9', 'ADD_Line_22', (84, 211, 16, 4), BLUE),
    ('link', 'pid_input_line', 'pid_input_line_2', (138, 168, 50, 5), BLUE, GREEN),
    ('vline', 'PID_Line_2', 'PID_Line_12', (185, 111, 5, 55)),
    ('corner', 'Channel_Button_Road_7', 'Channel_Button_Road_9', (185, 93, 21, 21), 'top-left',
     'Arc_Line_Mask_2', 'Arc_Line_Mask_7', (190, 98, 21, 21)),
    ('hline', 'Rect_Line_8', 'Rect_Line_10', ((200, 93, 20, 5), (200, 93, 30, 5))),
    ('hline', 'PID_Line_4', 'PID_Line_17', (290, 93, 130, 5)),
    ('corner', 'PID_Line_8', 'PID_Line_18', (411, 93, 21, 21), 'top-right',
     'Arc_Line_Mask_4', 'Arc_Line_Mask_9', (406, 98, 21, 21)),
    ('vline', 'PID_Line_9', 'PID_Line_15', (427, 111, 5, 30)),
    ('hline', 'PID_Line_7', 'PID_Line_21', (187, 168, 50, 5)),
    ('hline', 'PID_Line_5', 'PID_Line_14', ((290, 168, 110, 5), (290, 168, 120, 5))),
    ('vline', 'PID_Line_3', 'PID_Line_13', (185, 175, 5, 55)),
    ('corner', 'Channel_Button_Road_8', 'Channel_Button_Road_10', (185, 227, 21, 21), 'bottom-left',
     'Arc_Line_Mask_3', 'Arc_Line_Mask_8', (190, 222, 21, 21)),
    ('hline', 'Rect_Line_9', 'Rect_Line_11', (200, 243, 30, 5)),
    ('hline', 'PID_Line_6', 'PID_Line_20', (290, 243, 130, 5)),
    ('corner', 'PID_Line_11', 'PID_Line_19', (411, 227, 21, 21), 'bottom-right',
     'Arc_Line_Mask_5', 'Arc_Line_Mask_10', (406, 222, 21, 21)),
    ('vline', 'PID_Line_10', 'PID_Line_16', (427, 198, 5, 30)),
    ('hline', 'Rect_Line_13', 'Rect_Line_15', (460, 168, 90, 5)),
    ('bar', 'Self_Road_6', 'Self_Road_9', (577, 110, 5, 35), GREEN),
    ('bar', 'Self_Road_7', 'Self_Road_10', (577, 199, 5, 30), GREEN),
    ('hline', 'Rect_Line_14', 'Rect_Line_16', (610, 168, 90, 5)),
    ('bar', 'Self_Road_8', 'Self_Road_11', (727, 110, 5, 35), GREEN),
    ('bar', 'ADD_Line_8', 'ADD_Line_18', (704, 126, 16, 4), GREEN),
    ('bar', 'ADD_Line_7', 'ADD_Line_19', (710, 120, 4, 16), GREEN),
    ('link', 'pid_out_line', 'pid_out_line_2', (760, 168, 60, 5), GREEN, RED),
    ('link', 'pid_out_switch_Line', 'pid_out_switch_Line_2', (853, 168, 60, 5), GREY, RED),
    ('dashed', 'DUT_Line_2', 'DUT_Line_7', (948, 205, 5, 70)),
    ('corner', 'DUT_Line_3', 'DUT_Line_5', (933, 274, 20, 21), 'bottom-right',
     'Arc_Line_Mask_6', 'Arc_Line_Mask_11', (927, 269, 21, 21)),
    ('dashed', 'DUT_Line_1', 'DUT_Line_6', (450, 290, 490, 5)),
    ('dashed', 'DUT_Line_4', 'DUT_Line_8', (150, 290, 180, 5)),
    ('dot', 'PID_Point', 'PID_Point_2', (180, 163, 15, 15)),
]

# The blocks: (channel 1, channel 2, rectangle, corner radius, gradient start, end, icon, icon size).
BLOCKS = [
    ('Input_Sigma_Button', 'Input_Sigma_Button_2', (80, 140, 60, 60), 30, BLUE, DARK_BLUE,
     ':/pid/Icon/pid/Sigma.png', (60, 54)),
    ('PID_Sigma_Button', 'PID_Sigma_Button_2', (400, 140, 60, 60), 30, GREEN, DARK_GREEN,
     ':/pid/Icon/pid/Sigma.png', (60, 54)),
    ('Limit_Button', 'Limit_Button_2', (550, 140, 61, 61), 8, GREEN, DARK_GREEN,
     ':/pid/Icon/pid/Limit.png', (65, 55)),
    ('Offset_Sigma_Button', 'Offset_Sigma_Button_2', (700, 140, 60, 60), 30, GREEN, DARK_GREEN,
     ':/pid/Icon/pid/Sigma.png', (60, 54)),
]

# The fields of the diagram copy, named for channel 1 ("channel_2" in channel 2's names):
# (name, class, rectangle, text, look).
FIELDS = [
    ('set_point_value_channel_1', 'QLineEdit', (70, 55, 80, 20), '1.000 V', 'set_point'),
    ('pid_inputsource_combox_channel_1_input', 'QComboBox', (70, 280, 80, 25), None, 80),
    ('p_value_channel_1', 'QLineEdit', (210, 85, 80, 20), '0.100', 'controller'),
    ('i_value_channel_1', 'QLineEdit', (210, 160, 80, 20), '0.010', 'controller'),
    ('d_value_channel_1', 'QLineEdit', (210, 235, 80, 20), '0.000', 'controller'),
    ('up_limit_value_channel_1', 'QLineEdit', (540, 85, 80, 20), '1.000 V', 'controller'),
    ('dn_limit_value_channel_1', 'QLineEdit', (540, 250, 80, 20), '0.000 V', 'controller'),
    ('pid_offset_value_channel_1', 'QLineEdit', (690, 85, 80, 20), '0.000 V', 'controller'),
    ('pid_switch_button_channel_1_output', 'QToolButton', (815, 140, 40, 40), None, 'switch'),
    ('select_combox_channel_1_output', 'QComboBox', (910, 158, 80, 25), None, 90),
]

# The read-outs, named for channel 1 (the last "1" becomes "2"): (name, rectangle, text, colour).
READOUTS = [
    ('input_value_channel_1', (40, 310, 140, 20), '1.000 V', BLUE),
    ('output_value_channel_1', (880, 185, 140, 20), '1.000 V', RED),
    ('current_error_value_1', (290, 70, 115, 15), 'e(k)= 0.000', GREEN),
    ('sigma_error_value_1', (290, 145, 115, 15), 'Σe(k)= 0.000', GREEN),
    ('last_error_value_1', (290, 220, 115, 15), 'Δe(k)= 0.000', GREEN),
]

# The captions: (channel 1, channel 2, rectangle, text).
CAPTIONS = [
    ('Set_Point_Value_Label', 'set_point_value_label_channel_2_input', (60, 40, 100, 15), 'Set Point Value'),
    ('PID_Input_Source_Label', 'PID_Input_Source_Label_3', (55, 265, 110, 15), 'PID Input Source'),
    ('P_Value_Label', 'P_Value_Label_2', (220, 70, 60, 15), 'P Value'),
    ('I_Value_Label', 'I_Value_Label_2', (220, 145, 60, 15), 'I Value'),
    ('D_Value_Label', 'D_Value_Label_2', (220, 220, 60, 15), 'D Value'),
    ('Up_Limit_Label', 'Up_Limit_Label_2', (550, 70, 60, 15), 'Up Limit'),
    ('Dn_Limit_Label', 'Dn_Limit_Label_2', (550, 235, 60, 15), 'Dn Limit'),
    ('PID_Offset_Label', 'PID_Offset_Label_2', (690, 70, 80, 15), 'PID Offset'),
    ('PID_Input_Source_Label_2', 'PID_Input_Source_Label_4', (900, 140, 100, 15), 'Output Seleect'),
]

# The list copy on the tool area's parameter pages: (class, channel 1, channel 2, rectangle, text).
PARAMETER_LIST = [
    ('dot', 'Reference_Segarator_Sign', 'Reference_Segarator_Sign_2', (0, 3, 9, 9), None),
    ('QLabel', 'Reference_Segarator_label', 'Reference_Segarator_label_2', (15, 0, 70, 16), 'PID Control'),
    ('Line', 'Reference_Segarator_line', 'Reference_Segarator_line_2', (70, 2, 130, 12), None),
    ('QLabel', 'PID_InputSurce_label', 'PID_InputSurce_label_2', (0, 27, 91, 25), 'PID Input Source'),
    ('QComboBox', 'pid_inputsource_combox_tab_channel_1_input', 'pid_inputsource_combox_tab_channel_2_input',
     (120, 27, 80, 25), None),
    ('QLabel', 'ReferenceSource_label', 'ReferenceSource_label_2', (0, 62, 101, 25), 'Set Point Value'),
    ('QLineEdit', 'set_point_value_tab_channel_1', 'set_point_value_tab_channel_2', (129, 62, 71, 25), '1.000 V'),
    ('QLabel', 'p_label_tab_channel_1', 'p_label_tab_channel_2', (0, 97, 71, 25), 'P Value'),
    ('QLineEdit', 'p_value_tab_channel_1', 'p_value_tab_channel_2', (129, 97, 71, 25), '0.100'),
    ('QLabel', 'I_label_Tab', 'I_label_Tab_4', (0, 132, 71, 25), 'I Value'),
    ('QLineEdit', 'i_value_tab_channel_1', 'i_value_tab_channel_2', (129, 132, 71, 25), '0.010'),
    ('QLabel', 'I_label_Tab_2', 'I_label_Tab_3', (0, 167, 71, 25), 'D Value'),
    ('QLineEdit', 'd_value_tab_channel_1', 'd_value_tab_channel_2', (129, 167, 71, 25), '0.000'),
    ('QLabel', 'Up_Limit_Tab', 'Up_Limit_Tab_2', (0, 202, 71, 25), 'Up Limit'),
    ('QLineEdit', 'up_limit_value_tab_channel_1', 'up_limit_value_tab_channel_2', (129, 202, 71, 25), '1.000 V'),
    ('QLabel', 'Dn_Limit_Tab', 'Dn_Limit_Tab_2', (0, 237, 71, 25), 'Dn Limit'),
    ('QLineEdit', 'dn_limit_value_tab_channel_1', 'dn_limit_value_tab_channel_2', (129, 237, 71, 25), '0.000 V'),
    ('QLabel', 'PID_Offset_Label_Tab', 'PID_Offset_Label_Tab_2', (0, 272, 71, 25), 'PID Offset'),
    ('QLineEdit', 'pid_offset_value_tab_channel_1', 'pid_offset_value_tab_channel_2', (129, 272, 71, 25), '0.000 V'),
    ('QLabel', 'Output_Select_label', 'Output_Select_label_3', (0, 307, 91, 25), 'Output Select'),
    ('QComboBox', 'select_combox_tab_channel_1_output', 'select_combox_tab_channel_2_output',
     (100, 307, 100, 25), None),
    ('QLabel', 'Output_Select_label_2', 'Output_Select_label_4', (0, 342, 91, 25), 'PID Enable'),
    ('QPushButton', 'pid_switch_button_tab_channel_1_output', 'pid_switch_button_tab_channel_2_output',
     (100, 342, 100, 25), 'ENABLE'),
]

# ---- Looks ---------------------------------------------------------------------------------------

def diagram_field(background, border, colour, hover=None):
    rules = ('QLineEdit\n{\n\tbackground-color: %s;\n\tborder:2px solid %s;\n\tborder-radius:10px;\n'
             '\tcolor: %s;\n\tfont-size:12px;\n}' % (background, border, colour))
    if hover:
        rules += '\n\nQLineEdit:hover\n{\n\tbackground-color: %s;\n}' % hover
    return rules


SET_POINT_FIELD = diagram_field('rgb(218, 225, 253)', DARK_BLUE, DARK_BLUE, 'rgb(207, 214, 239)')
CONTROLLER_FIELD = diagram_field('rgb(223, 255, 215)', DARK_GREEN, 'rgb(2, 161, 71)')

SWITCH = '''QToolButton
{
	image: url(:/LockIn/Icon/LockIn/Switch_PID_OFF.png);
	background-color: rgba(255, 255, 255, 0);
	border:none;
	border-radius:10px;
}'''
SOURCE_COMBO = '''QComboBox
{
	font-size:12px;
}

QComboBox QAbstractItemView
{
	min-width: %dpx;
}'''
LIST_FIELD = '''QLineEdit
{
	background-color: rgb(255, 255, 255);
	border:1px solid rgb(225, 225, 225);
	border-radius:5px;
	color: rgb(70, 80, 98);
}'''
PAGE_BUTTON = '''QPushButton
{
	background-color: rgb(244, 244, 244);
	border:1px solid rgb(225, 225, 225);
	color: rgb(70, 80, 98);
	border-radius:5px;
}

QPushButton:hover
{
	background-color: rgb(185, 185, 185);
}

QPushButton:pressed
{
	background-color: rgb(165, 165, 165);
}'''
CHANNEL_TABS = '''QTabBar::tab
{
	width:100px;
	height:20px;
	font-size:13px;
	color: rgb(84, 100, 120);
}

QTabWidget::pane
{
	border:none;
}'''
BODY_HTML = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">\n'
             '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
             'p, li { white-space: pre-wrap; }\n'
             "</style></head><body style=\" font-family:'Microsoft New Tai Lue'; font-size:12px; "
             'font-weight:400; font-style:normal;">\n'
             '<p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; '
             'margin-right:0px; -qt-block-indent:0; text-indent:0px;"><br /></p></body></html>')

# ---- The tree ----------------------------------------------------------------------------------

def font(bold=False, points=None):
    return font_of(FAMILY, points, bold)


def text(value):
    """This form writes an empty text out in full."""
    return text_of(value, short_empty=False)


def spacer(name, orientation, width, height):
    return Spacer(name, orientation, 'Expanding', width, height)


def label(name, r, value, *properties):
    return Widget('QLabel', name, [geometry(*r), *properties, text(value)])


def dot(name, r, colour, radius):
    return label(name, r, '', sheet('background-color: %s;\nborder-radius:%dpx;' % (colour, radius)))


def sunken_line(name, r):
    return Widget('Line', name, [geometry(*r), enum('frameShadow', 'QFrame::Sunken'),
                                 enum('orientation', 'Qt::Horizontal')])


def drawing_pieces(row, channel):
    """The widgets of one DRAWING row: one, or a corner and its mask."""
    kind, names = row[0], row[1:3]
    name = names[channel]
    r = row[3]
    if isinstance(r[0], tuple):
        r = r[channel]
    if kind == 'bar':
        return [dot(name, r, row[4], 2)]
    if kind == 'dot':
        return [dot(name, r, GREEN, 7)]
    if kind == 'link':
        return [label(name, r, '', sheet('background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, '
                                         'stop:0 %s, stop:1 %s);' % (row[4], row[5])))]
    if kind in ('hline', 'vline'):
        return [Widget('Line', name, [
            geometry(*r), sheet('color: %s;' % GREEN), enum('frameShadow', 'QFrame::Plain'),
            number('lineWidth', 10), number('midLineWidth', 10),
            enum('orientation', 'Qt::Horizontal' if kind == 'hline' else 'Qt::Vertical')])]
    if kind == 'corner':
        side = row[4]
        return [label(name, r, '', sheet('background-color: %s;\nborder-%s-radius:15px;' % (GREEN, side))),
                label(row[5:7][channel], row[7], '',
                      sheet('background-color: rgb(255, 255, 255);\nborder-%s-radius:10px;' % side))]
    if kind == 'dashed':
        edge = 'left' if r[2] < r[3] else 'top'
        return [Widget('QWidget', name, [geometry(*r),
                                         sheet('QWidget#%s\n{\n\tborder-%s:4px dashed %s;\n}' % (name, edge, GREEN))])]
    raise ValueError(kind)


def block(row, channel):
    names, r, radius, start, stop, picture, picture_size = row[:2], row[2], row[3], row[4], row[5], row[6], row[7]
    return Widget('QToolButton', names[channel], [
        geometry(*r), focus('NoFocus'), cursor('ArrowCursor'),
        sheet('QToolButton\n{\n\tborder-radius:%dpx;\n\tbackground-color: qlineargradient(spread:pad, '
              'x1:0, y1:0, x2:1, y2:1, stop:0 %s, stop:1 %s);\n}\n\nQToolButton:pressed\n{\n'
              '\tpadding-left:0px;\n\tpadding-top:0px;\n}' % (radius, start, stop)),
        text(''), icon('tools.qrc', [('normaloff', picture)]), size_prop('iconSize', *picture_size)])


def field(row, channel):
    name, cls, r, value, look = row
    if channel:
        name = name.replace('channel_1', 'channel_2')
    if cls == 'QLineEdit':
        looks = [font(), focus('ClickFocus'), sheet(SET_POINT_FIELD if look == 'set_point' else CONTROLLER_FIELD),
                 text(value), centred()]
    elif cls == 'QComboBox':
        looks = [font(), sheet(SOURCE_COMBO % look)]
    else:
        looks = [font(), cursor('PointingHandCursor'), sheet(SWITCH), text('')]
    return Widget(cls, name, [geometry(*r)] + looks)


def diagram_label(name, r, value, colour, pixels=13):
    return label(name, r, value, font(bold=True), sheet('font-size:%dpx;\ncolor: %s;' % (pixels, colour)), centred())


def diagram(channel):
    suffix = '_2' if channel else ''
    dut = 'DUT_Widget' + suffix
    pieces = [piece for row in DRAWING for piece in drawing_pieces(row, channel)]
    pieces.append(Widget('QWidget', dut, [geometry(330, 262, 120, 60),
                                          sheet('QWidget#%s\n{\n\tborder:5px dashed %s;\n}' % (dut, GREEN))],
                         [diagram_label('DUT_label' + suffix, (0, 0, 120, 60), 'DUT', GREEN, 16)]))
    pieces += [block(row, channel) for row in BLOCKS]
    pieces += [field(row, channel) for row in FIELDS]
    pieces += [diagram_label(name[:-1] + '2' if channel else name, r, value, colour)
               for name, r, value, colour in READOUTS]
    pieces += [diagram_label(row[channel], row[2], row[3], SLATE) for row in CAPTIONS]
    return Widget('QWidget', 'Top_widget' + suffix,
                  [size_prop('minimumSize', 1050, 370), size_prop('maximumSize', MAX, 370)], pieces)


def chart(channel, side, layout_name):
    suffix = 'channel_%d_%s' % (channel + 1, side)
    transparent = sheet('background-color: rgba(255, 255, 255, 0);')
    tips = Widget('QWidget', ('tips_in_widget_' if side == 'input' else 'tips_widget_') + suffix,
                  fixed(105, 35) + [transparent], [
        label('chart_range_ovld_state_label_' + suffix, (0, 10, 100, 16), 'Range Overload', font(bold=True),
              sheet('font-size:13px;\ncolor: rgb(227, 1, 1);'), centred())])
    zoom = Widget('QWidget', 'zoom_widget_' + suffix, fixed(200, 35) + [transparent], [
        Widget('QPushButton', button + suffix, [geometry(x, 0, 35, 35)] + fixed(35, 35) + [
            sheet('border-radius:5px;'), text(''), icon('foundation.qrc', [('normaloff', picture)]),
            size_prop('iconSize', 35, 35)])
        for button, x, picture in (('vertical_button_', 105, ':/Chart/Icon/Chart_Icon/vertical_Zoom_On.png'),
                                   ('auto_button_', 155, ':/Chart/Icon/Chart_Icon/ZOOM_Off.png'))])
    layout = grid(layout_name, [
        (0, 1, tips),
        (0, 2, spacer('tips_spacer_' + suffix, 'Horizontal', 40, 20)),
        (0, 3, zoom),
        (1, 0, spacer('chart_spacer_0_' + suffix, 'Vertical', 20, 40)),
        (1, 3, spacer('chart_spacer_3_' + suffix, 'Vertical', 20, 40)),
    ], margin=(None, 9, None, None))
    return Widget('kelvara_chart', 'chart_pid_' + suffix, [
        size_policy('Expanding', 'Expanding'), size_prop('minimumSize', 1110, 60), boolean('mouseTracking', True),
        focus('ClickFocus')], layout=layout)


def separator(name, height, *looks):
    return Widget('QWidget', name, [size_prop('minimumSize', 1110, height), size_prop('maximumSize', MAX, height),
                                    *looks])


def channel_page(channel):
    n = channel + 1
    process = 'Process_widget' + ('_2' if channel else '')
    panel = Widget('QWidget', process, [
        size_policy('Expanding', 'Expanding'), size_prop('minimumSize', 1100, 363), boolean('mouseTracking', True),
        sheet('QWidget#%s\n{\n\tbackground-color: rgb(255, 255, 255);\n}' % process)],
        layout=grid('gridLayout_9' if channel else 'gridLayout_2', [
            (0, 0, spacer('diagram_left_spacer_%d' % n, 'Horizontal', 40, 20)),
            (0, 1, diagram(channel)),
            (0, 2, spacer('diagram_right_spacer_%d' % n, 'Horizontal', 40, 20))]))
    grey = sheet('background-color: %s;' % BAR_GREY)
    rows = [panel,
            separator('pid_separate_channel_%d' % n, 4, boolean('mouseTracking', True), cursor('SizeVerCursor'), grey),
            chart(channel, 'input', 'gridLayout_8' if channel else 'gridLayout_4'),
            separator('Separate_4' if channel else 'Separate_3', 2, grey),
            chart(channel, 'output', 'gridLayout_10' if channel else 'gridLayout_6'),
            separator('Separate_5' if channel else 'Separate_2', 2)]
    return Widget('QWidget', 'pid_channel_%d' % n, attributes=[title('PID %d' % n)],
                  layout=grid('gridLayout_11' if channel else 'gridLayout_7', [(i, 0, w) for i, w in enumerate(rows)]))


def list_label(name, r, value):
    return label(name, r, value, font(), sheet('color: %s;' % CAPTION))


def list_field(name, r, value):
    return Widget('QLineEdit', name, [geometry(*r), font(), sheet(LIST_FIELD), text(value), right_aligned()])


def page_button(name, r, value):
    return Widget('QPushButton', name, [geometry(*r), size_policy('Maximum', 'Fixed')] + fixed(r[2], r[3]) +
                  [font(), sheet(PAGE_BUTTON), text(value)])


def parameter_page(channel):
    rows = []
    for cls, first, second, r, value in PARAMETER_LIST:
        name = second if channel else first
        if cls == 'dot':
            rows.append(dot(name, r, GREEN, 4))
        elif cls == 'Line':
            rows.append(sunken_line(name, r))
        elif cls == 'QLabel':
            rows.append(list_label(name, r, value))
        elif cls == 'QComboBox':
            looks = [sheet('font-size:12px;')] if 'inputsource' in name else []
            rows.append(Widget(cls, name, [geometry(*r), font()] + looks))
        elif cls == 'QLineEdit':
            rows.append(list_field(name, r, value))
        else:
            rows.append(page_button(name, r, value))
    n = channel + 1
    return Widget('QWidget', 'pid_tab_channel_%d' % n, children=rows, attributes=[title('PID %d' % n)])


def sample_page():
    return Widget('QWidget', 'Sample_tab', [sheet('font-size:12px;')], [
        dot('Sineout_Segarator_Tab_5', (0, 16, 9, 9), GREEN, 4),
        list_label('Sineout_Segarator_label_Tab_5', (15, 13, 41, 16), 'Sample'),
        sunken_line('Sineout_Segarator_line_Tab_5', (65, 15, 135, 12)),
        list_label('Sample_Rate_Label', (0, 40, 100, 25), 'Sample Rate(S):'),
        list_field('Sample_Rate_Value', (120, 40, 80, 25), '0.100'),
        list_label('Path_Label', (0, 75, 61, 25), 'Save Path：'),
        Widget('QTextEdit', 'Save_Path_textEdit', [
            geometry(0, 100, 201, 101), font(),
            sheet('QTextEdit\n{\n\tbackground-color: rgb(255, 255, 255);\n\tborder:1px solid rgb(225, 225, 225);\n'
                  '\tborder-radius:5px;\n\tcolor: rgb(70, 80, 98);\n}'),
            prop('html', string(BODY_HTML))]),
        page_button('SaveFile_Button', (0, 205, 200, 25), 'Save Data'),
    ], attributes=[title('')])


def tool_bar_button(name, value, background, colour, normal, on, icon_size):
    return Widget('QPushButton', name, [
        size_policy('Expanding', 'Fixed'), size_prop('minimumSize', 0, 26), font(bold=True, points=10),
        sheet('QPushButton\n{\n\tbackground-color: %s;\n\tborder-style:none;\n\ttext-align : center;\n'
              '\tcolor: %s;\n}\n\nQPushButton:hover\n{\n\tbackground-color: rgb(216, 234, 249);\n}'
              % (background, colour)),
        text(value), active_icon('foundation.qrc', normal, on), size_prop('iconSize', icon_size, icon_size)])


def tool_area():
    channel_tabs = Widget('QTabWidget', 'tabWidget', [
        font(bold=True),
        sheet('QTabWidget\n{\n\tborder:none;\n\tfont-size:12px;\n}\n\n' + CHANNEL_TABS
              + '\n\n#pid_tab_channel_1,#pid_tab_channel_2\n{\n\tbackground-color: %s;\n\tborder:none;\n}' % PAGE),
        number('currentIndex', 0)], [parameter_page(0), parameter_page(1)])
    lock_in = Widget('QWidget', 'LockIn_tab', [
        boolean('mouseTracking', True), focus('ClickFocus'), boolean('autoFillBackground', False),
        sheet('font-size:12px;')], layout=grid('gridLayout_12', [(0, 0, channel_tabs)]), attributes=[title('')])
    pages = Widget('QTabWidget', 'ToolWidget', [
        size_prop('minimumSize', 190, 0), focus('ClickFocus'), boolean('mouseTracking', True),
        number('currentIndex', 0), size_prop('iconSize', 16, 16), boolean('movable', False),
        boolean('tabBarAutoHide', False)], [lock_in, sample_page()])
    margin = Widget('QWidget', 'Separate_widget', [size_prop('minimumSize', 20, 0), size_prop('maximumSize', 20, MAX),
                                                   sheet('background-color: %s;' % PAGE)])
    outside = Widget('QWidget', 'ToolWidget_Outside', [
        sheet('QTabWidget\n{\n\tborder:none;\n}\n\n#LockIn_tab,#Sample_tab\n{\n\tborder:none;\n'
              '\tbackground-color: %s;\n}\n\nQLabel\n{\n\tbackground-color: %s;\n}' % (PAGE, PAGE))],
        layout=grid('gridLayout_3', [(0, 0, margin), (0, 1, pages)]))
    top_line = Widget('QWidget', 'widget', fixed(242, 1) + [sheet('background-color: rgb(255, 255, 255);')])
    configure = tool_bar_button('Configure_Button', 'Configure', PAGE, CAPTION, ':/Icon/Icon/Set_off.png',
                                ':/Icon/Icon/Set_on.png', 13)
    sample = tool_bar_button('Sample_Button', '', TOOL_GREY, 'rgb(70, 80, 124)', ':/Icon/Icon/Measure_Off.png',
                             ':/Icon/Icon/Measure_On.png', 11)
    return Widget('QWidget', 'ToolBar_widget', [
        size_policy('Preferred', 'Preferred'), size_prop('minimumSize', 240, 730), size_prop('maximumSize', 240, MAX),
        focus('ClickFocus'), boolean('mouseTracking', False),
        sheet('QWidget#ToolBar_widget\n{\n\tbackground-color: %s;\n\tborder-top-style:none;\n'
              '\tborder-right-style:none;\n\tborder-bottom-style:none;\n\tborder-left:2px solid %s;\n'
              '\tfont-size:12px;\n}' % (TOOL_GREY, TOOL_GREY))],
        layout=grid('gridLayout_5', [(0, 0, 1, 2, top_line), (1, 0, configure), (1, 1, sample),
                                     (2, 0, 1, 2, outside)], margin=(2, 0, 0, 0)))


def form():
    tabs = Widget('QTabWidget', 'pid_tab_widget', [font(bold=True), sheet(CHANNEL_TABS), number('currentIndex', 0)],
                  [channel_page(0), channel_page(1)])
    return Widget('QWidget', 'PID_Control_Window', [
        geometry(0, 0, 1350, 730), size_prop('minimumSize', 1350, 730), prop('windowTitle', string('Form')),
        sheet('font-family:"%s";' % FAMILY)], layout=grid('gridLayout', [(0, 0, tabs), (0, 1, tool_area())]))


if __name__ == '__main__':
    write(FORM, form(), [('kelvara_chart', 'QWidget', 'kelvara_chart.h')], ['foundation.qrc', 'tools.qrc'])
