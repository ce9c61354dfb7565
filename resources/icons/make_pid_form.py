#!/usr/bin/env python3
"""Writes forms/PID_Control_Window.ui, the form of the PC-side PID window.

Usage: python3 resources/icons/make_pid_form.py   (from anywhere; standard library only)

The two channel pages draw the same control loop, and the tool area lists the same parameters
for both channels; each piece is one row of the tables below with its channel-1 and channel-2
names, so the two copies cannot drift apart. The .ui it writes is committed and stays the source
the build compiles; run this again after changing a table and commit both.
"""

import os
from xml.sax.saxutils import escape

FORM = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                    'forms', 'PID_Control_Window.ui')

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

FOUNDATION = '../resources/foundation.qrc'
TOOLS = '../resources/tools.qrc'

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

SET_POINT_FIELD = '''QLineEdit
{
	background-color: rgb(218, 225, 253);
	border:2px solid rgb(79, 104, 211);
	border-radius:10px;
	color: rgb(79, 104, 211);
	font-size:12px;
}

QLineEdit:hover
{
	background-color: rgb(207, 214, 239);
}'''
CONTROLLER_FIELD = '''QLineEdit
{
	background-color: rgb(223, 255, 215);
	border:2px solid rgb(0, 88, 38);
	border-radius:10px;
	color: rgb(2, 161, 71);
	font-size:12px;
}'''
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

# ---- XML -----------------------------------------------------------------------------------------

lines = []


def put(depth, text):
    lines.append(' ' * depth + text)


def prop(name, value):
    return '<property name="%s">%s</property>' % (name, value)


def rect(r):
    return prop('geometry', '<rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height></rect>' % r)


def size(name, width, height):
    return prop(name, '<size><width>%d</width><height>%d</height></size>' % (width, height))


def string(name, text, translated=True):
    return prop(name, '<string%s>%s</string>' % ('' if translated else ' notr="true"', escape(text)))


def style(text):
    return string('styleSheet', text, translated=False)


def number(name, value):
    return prop(name, '<number>%d</number>' % value)


def enum(name, value):
    return prop(name, '<enum>%s</enum>' % value)


def boolean(name, value):
    return prop(name, '<bool>%s</bool>' % ('true' if value else 'false'))


def font(bold=False, points=None):
    inner = '<family>Microsoft New Tai Lue</family>'
    if points:
        inner += '<pointsize>%d</pointsize>' % points
    if bold:
        inner += '<bold>true</bold>'
    return prop('font', '<font>%s</font>' % inner)


def policy(horizontal, vertical):
    return prop('sizePolicy', '<sizepolicy hsizetype="%s" vsizetype="%s"><horstretch>0</horstretch>'
                '<verstretch>0</verstretch></sizepolicy>' % (horizontal, vertical))


def icon(resource, normal, on=None):
    states = ''
    if on:
        states = ''.join('<%s>%s</%s>' % (s, on, s) for s in ('activeoff', 'activeon', 'selectedoff', 'selectedon'))
    return prop('icon', '<iconset resource="%s"><normaloff>%s</normaloff>%s%s</iconset>'
                % (resource, normal, states, normal))


def margins(depth, left=0, top=0, right=0, bottom=0, spacing=0):
    for name, value in (('leftMargin', left), ('topMargin', top), ('rightMargin', right),
                        ('bottomMargin', bottom), ('spacing', spacing)):
        if value is not None:
            put(depth, number(name, value))


def widget(depth, cls, name, *properties):
    put(depth, '<widget class="%s" name="%s">' % (cls, name))
    for p in properties:
        put(depth + 1, p)


def end(depth, tag='widget'):
    put(depth, '</%s>' % tag)


def leaf(depth, cls, name, *properties):
    widget(depth, cls, name, *properties)
    end(depth)


def spacer(depth, name, orientation, width, height):
    put(depth, '<spacer name="%s">' % name)
    put(depth + 1, enum('orientation', 'Qt::' + orientation))
    put(depth + 1, enum('sizeType', 'QSizePolicy::Expanding'))
    put(depth + 1, size('sizeHint', width, height))
    end(depth, 'spacer')


def item(depth, row, column, span=1):
    put(depth, '<item row="%d" column="%d"%s>' % (row, column, ' colspan="%d"' % span if span > 1 else ''))


def label(depth, name, r, text, *properties):
    leaf(depth, 'QLabel', name, rect(r), *properties, string('text', text))


def dot(depth, name, r, colour, radius):
    label(depth, name, r, '', style('background-color: %s;\nborder-radius:%dpx;' % (colour, radius)))


def sunken_line(depth, name, r):
    leaf(depth, 'Line', name, rect(r), enum('frameShadow', 'QFrame::Sunken'), enum('orientation', 'Qt::Horizontal'))


def drawing_piece(depth, row, channel):
    kind, names = row[0], row[1:3]
    name = names[channel]
    r = row[3]
    if isinstance(r[0], tuple):
        r = r[channel]
    if kind == 'bar':
        dot(depth, name, r, row[4], 2)
    elif kind == 'dot':
        dot(depth, name, r, GREEN, 7)
    elif kind == 'link':
        label(depth, name, r, '', style('background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, '
                                        'stop:0 %s, stop:1 %s);' % (row[4], row[5])))
    elif kind in ('hline', 'vline'):
        leaf(depth, 'Line', name, rect(r), style('color: %s;' % GREEN), enum('frameShadow', 'QFrame::Plain'),
             number('lineWidth', 10), number('midLineWidth', 10),
             enum('orientation', 'Qt::Horizontal' if kind == 'hline' else 'Qt::Vertical'))
    elif kind == 'corner':
        side = row[4]
        label(depth, name, r, '', style('background-color: %s;\nborder-%s-radius:15px;' % (GREEN, side)))
        label(depth, row[5:7][channel], row[7], '',
              style('background-color: rgb(255, 255, 255);\nborder-%s-radius:10px;' % side))
    elif kind == 'dashed':
        edge = 'left' if r[2] < r[3] else 'top'
        leaf(depth, 'QWidget', name, rect(r),
             style('QWidget#%s\n{\n\tborder-%s:4px dashed %s;\n}' % (name, edge, GREEN)))
    else:
        raise ValueError(kind)


def block(depth, row, channel):
    names, r, radius, start, stop, picture, picture_size = row[:2], row[2], row[3], row[4], row[5], row[6], row[7]
    leaf(depth, 'QToolButton', names[channel], rect(r), enum('focusPolicy', 'Qt::NoFocus'),
         prop('cursor', '<cursorShape>ArrowCursor</cursorShape>'),
         style('QToolButton\n{\n\tborder-radius:%dpx;\n\tbackground-color: qlineargradient(spread:pad, '
               'x1:0, y1:0, x2:1, y2:1, stop:0 %s, stop:1 %s);\n}\n\nQToolButton:pressed\n{\n'
               '\tpadding-left:0px;\n\tpadding-top:0px;\n}' % (radius, start, stop)),
         string('text', ''), icon(TOOLS, picture), size('iconSize', *picture_size))


def field(depth, row, channel):
    name, cls, r, text, look = row
    if channel:
        name = name.replace('channel_1', 'channel_2')
    if cls == 'QLineEdit':
        sheet = SET_POINT_FIELD if look == 'set_point' else CONTROLLER_FIELD
        leaf(depth, cls, name, rect(r), font(), enum('focusPolicy', 'Qt::ClickFocus'), style(sheet),
             string('text', text), prop('alignment', '<set>Qt::AlignCenter</set>'))
    elif cls == 'QComboBox':
        leaf(depth, cls, name, rect(r), font(), style(SOURCE_COMBO % look))
    else:
        leaf(depth, cls, name, rect(r), font(), prop('cursor', '<cursorShape>PointingHandCursor</cursorShape>'),
             style(SWITCH), string('text', ''))


def diagram_label(depth, name, r, text, colour, pixels=13):
    label(depth, name, r, text, font(bold=True), style('font-size:%dpx;\ncolor: %s;' % (pixels, colour)),
          prop('alignment', '<set>Qt::AlignCenter</set>'))


def diagram(depth, channel):
    top = 'Top_widget' + ('_2' if channel else '')
    widget(depth, 'QWidget', top, size('minimumSize', 1050, 370), size('maximumSize', 16777215, 370))
    inner = depth + 1
    for row in DRAWING:
        drawing_piece(inner, row, channel)
    widget(inner, 'QWidget', 'DUT_Widget' + ('_2' if channel else ''), rect((330, 262, 120, 60)),
           style('QWidget#%s\n{\n\tborder:5px dashed %s;\n}' % ('DUT_Widget' + ('_2' if channel else ''), GREEN)))
    diagram_label(inner + 1, 'DUT_label' + ('_2' if channel else ''), (0, 0, 120, 60), 'DUT', GREEN, 16)
    end(inner)
    for row in BLOCKS:
        block(inner, row, channel)
    for row in FIELDS:
        field(inner, row, channel)
    for name, r, text, colour in READOUTS:
        diagram_label(inner, name[:-1] + '2' if channel else name, r, text, colour)
    for row in CAPTIONS:
        diagram_label(inner, row[channel], row[2], row[3], SLATE)
    end(depth)


def chart(depth, channel, side, grid):
    suffix = 'channel_%d_%s' % (channel + 1, side)
    name = 'chart_pid_' + suffix
    widget(depth, 'kelvara_chart', name, policy('Expanding', 'Expanding'), size('minimumSize', 1110, 60),
           boolean('mouseTracking', True), enum('focusPolicy', 'Qt::ClickFocus'))
    put(depth + 1, '<layout class="QGridLayout" name="%s">' % grid)
    g = depth + 2
    margins(g, left=None, top=9, right=None, bottom=None)
    item(g, 0, 1)
    tips = ('tips_in_widget_' if side == 'input' else 'tips_widget_') + suffix
    widget(g + 1, 'QWidget', tips, size('minimumSize', 105, 35), size('maximumSize', 105, 35),
           style('background-color: rgba(255, 255, 255, 0);'))
    label(g + 2, 'chart_range_ovld_state_label_' + suffix, (0, 10, 100, 16), 'Range Overload', font(bold=True),
          style('font-size:13px;\ncolor: rgb(227, 1, 1);'), prop('alignment', '<set>Qt::AlignCenter</set>'))
    end(g + 1)
    end(g, 'item')
    item(g, 0, 2)
    spacer(g + 1, 'tips_spacer_' + suffix, 'Horizontal', 40, 20)
    end(g, 'item')
    item(g, 0, 3)
    widget(g + 1, 'QWidget', 'zoom_widget_' + suffix, size('minimumSize', 200, 35), size('maximumSize', 200, 35),
           style('background-color: rgba(255, 255, 255, 0);'))
    for button, x, picture in (('vertical_button_', 105, ':/Chart/Icon/Chart_Icon/vertical_Zoom_On.png'),
                               ('auto_button_', 155, ':/Chart/Icon/Chart_Icon/ZOOM_Off.png')):
        leaf(g + 2, 'QPushButton', button + suffix, rect((x, 0, 35, 35)), size('minimumSize', 35, 35),
             size('maximumSize', 35, 35), style('border-radius:5px;'), string('text', ''),
             icon(FOUNDATION, picture), size('iconSize', 35, 35))
    end(g + 1)
    end(g, 'item')
    for column in (0, 3):
        item(g, 1, column)
        spacer(g + 1, 'chart_spacer_%d_%s' % (column, suffix), 'Vertical', 20, 40)
        end(g, 'item')
    end(depth + 1, 'layout')
    end(depth)


def channel_page(depth, channel):
    n = channel + 1
    page = 'pid_channel_%d' % n
    put(depth, '<widget class="QWidget" name="%s">' % page)
    put(depth + 1, '<attribute name="title"><string>PID %d</string></attribute>' % n)
    put(depth + 1, '<layout class="QGridLayout" name="%s">' % ('gridLayout_11' if channel else 'gridLayout_7'))
    g = depth + 2
    margins(g)
    process = 'Process_widget' + ('_2' if channel else '')
    item(g, 0, 0)
    widget(g + 1, 'QWidget', process, policy('Expanding', 'Expanding'), size('minimumSize', 1100, 363),
           boolean('mouseTracking', True),
           style('QWidget#%s\n{\n\tbackground-color: rgb(255, 255, 255);\n}' % process))
    put(g + 2, '<layout class="QGridLayout" name="%s">' % ('gridLayout_9' if channel else 'gridLayout_2'))
    margins(g + 3)
    item(g + 3, 0, 0)
    spacer(g + 4, 'diagram_left_spacer_%d' % n, 'Horizontal', 40, 20)
    end(g + 3, 'item')
    item(g + 3, 0, 1)
    diagram(g + 4, channel)
    end(g + 3, 'item')
    item(g + 3, 0, 2)
    spacer(g + 4, 'diagram_right_spacer_%d' % n, 'Horizontal', 40, 20)
    end(g + 3, 'item')
    end(g + 2, 'layout')
    end(g + 1)
    end(g, 'item')
    item(g, 1, 0)
    leaf(g + 1, 'QWidget', 'pid_separate_channel_%d' % n, size('minimumSize', 1110, 4),
         size('maximumSize', 16777215, 4), boolean('mouseTracking', True),
         prop('cursor', '<cursorShape>SizeVerCursor</cursorShape>'), style('background-color: %s;' % BAR_GREY))
    end(g, 'item')
    item(g, 2, 0)
    chart(g + 1, channel, 'input', 'gridLayout_8' if channel else 'gridLayout_4')
    end(g, 'item')
    item(g, 3, 0)
    leaf(g + 1, 'QWidget', 'Separate_4' if channel else 'Separate_3', size('minimumSize', 1110, 2),
         size('maximumSize', 16777215, 2), style('background-color: %s;' % BAR_GREY))
    end(g, 'item')
    item(g, 4, 0)
    chart(g + 1, channel, 'output', 'gridLayout_10' if channel else 'gridLayout_6')
    end(g, 'item')
    item(g, 5, 0)
    leaf(g + 1, 'QWidget', 'Separate_5' if channel else 'Separate_2', size('minimumSize', 1110, 2),
         size('maximumSize', 16777215, 2))
    end(g, 'item')
    end(depth + 1, 'layout')
    end(depth)


def parameter_page(depth, channel):
    n = channel + 1
    put(depth, '<widget class="QWidget" name="pid_tab_channel_%d">' % n)
    put(depth + 1, '<attribute name="title"><string>PID %d</string></attribute>' % n)
    for cls, first, second, r, text in PARAMETER_LIST:
        name = second if channel else first
        d = depth + 1
        if cls == 'dot':
            dot(d, name, r, GREEN, 4)
        elif cls == 'Line':
            sunken_line(d, name, r)
        elif cls == 'QLabel':
            label(d, name, r, text, font(), style('color: %s;' % CAPTION))
        elif cls == 'QComboBox':
            sheet = [style('font-size:12px;')] if 'inputsource' in name else []
            leaf(d, cls, name, rect(r), font(), *sheet)
        elif cls == 'QLineEdit':
            leaf(d, cls, name, rect(r), font(), style(LIST_FIELD), string('text', text),
                 prop('alignment', '<set>Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter</set>'))
        else:
            page_button(d, name, r, text)
    end(depth)


def page_button(depth, name, r, text):
    leaf(depth, 'QPushButton', name, rect(r), policy('Maximum', 'Fixed'), size('minimumSize', r[2], r[3]),
         size('maximumSize', r[2], r[3]), font(), style(PAGE_BUTTON), string('text', text))


def tool_bar_button(depth, name, text, background, colour, normal, on, icon_size):
    leaf(depth, 'QPushButton', name, policy('Expanding', 'Fixed'), size('minimumSize', 0, 26),
         font(bold=True, points=10),
         style('QPushButton\n{\n\tbackground-color: %s;\n\tborder-style:none;\n\ttext-align : center;\n'
               '\tcolor: %s;\n}\n\nQPushButton:hover\n{\n\tbackground-color: rgb(216, 234, 249);\n}'
               % (background, colour)),
         string('text', text), icon(FOUNDATION, normal, on), size('iconSize', icon_size, icon_size))


def tool_area(depth):
    widget(depth, 'QWidget', 'ToolBar_widget', policy('Preferred', 'Preferred'), size('minimumSize', 240, 730),
           size('maximumSize', 240, 16777215), enum('focusPolicy', 'Qt::ClickFocus'),
           boolean('mouseTracking', False),
           style('QWidget#ToolBar_widget\n{\n\tbackground-color: %s;\n\tborder-top-style:none;\n'
                 '\tborder-right-style:none;\n\tborder-bottom-style:none;\n\tborder-left:2px solid %s;\n'
                 '\tfont-size:12px;\n}' % (TOOL_GREY, TOOL_GREY)))
    put(depth + 1, '<layout class="QGridLayout" name="gridLayout_5">')
    g = depth + 2
    margins(g, left=2)
    item(g, 0, 0, 2)
    leaf(g + 1, 'QWidget', 'widget', size('minimumSize', 242, 1), size('maximumSize', 242, 1),
         style('background-color: rgb(255, 255, 255);'))
    end(g, 'item')
    item(g, 1, 0)
    tool_bar_button(g + 1, 'Configure_Button', 'Configure', PAGE, CAPTION, ':/Icon/Icon/Set_off.png',
                    ':/Icon/Icon/Set_on.png', 13)
    end(g, 'item')
    item(g, 1, 1)
    tool_bar_button(g + 1, 'Sample_Button', '', TOOL_GREY, 'rgb(70, 80, 124)', ':/Icon/Icon/Measure_Off.png',
                    ':/Icon/Icon/Measure_On.png', 11)
    end(g, 'item')
    item(g, 2, 0, 2)
    widget(g + 1, 'QWidget', 'ToolWidget_Outside',
           style('QTabWidget\n{\n\tborder:none;\n}\n\n#LockIn_tab,#Sample_tab\n{\n\tborder:none;\n'
                 '\tbackground-color: %s;\n}\n\nQLabel\n{\n\tbackground-color: %s;\n}' % (PAGE, PAGE)))
    put(g + 2, '<layout class="QGridLayout" name="gridLayout_3">')
    h = g + 3
    margins(h)
    item(h, 0, 0)
    leaf(h + 1, 'QWidget', 'Separate_widget', size('minimumSize', 20, 0), size('maximumSize', 20, 16777215),
         style('background-color: %s;' % PAGE))
    end(h, 'item')
    item(h, 0, 1)
    widget(h + 1, 'QTabWidget', 'ToolWidget', size('minimumSize', 190, 0), enum('focusPolicy', 'Qt::ClickFocus'),
           boolean('mouseTracking', True), number('currentIndex', 0), size('iconSize', 16, 16),
           boolean('movable', False), boolean('tabBarAutoHide', False))
    p = h + 2
    widget(p, 'QWidget', 'LockIn_tab', boolean('mouseTracking', True), enum('focusPolicy', 'Qt::ClickFocus'),
           boolean('autoFillBackground', False), style('font-size:12px;'))
    put(p + 1, '<attribute name="title"><string/></attribute>')
    put(p + 1, '<layout class="QGridLayout" name="gridLayout_12">')
    margins(p + 2)
    item(p + 2, 0, 0)
    widget(p + 3, 'QTabWidget', 'tabWidget', font(bold=True),
           style('QTabWidget\n{\n\tborder:none;\n\tfont-size:12px;\n}\n\n' + CHANNEL_TABS
                 + '\n\n#pid_tab_channel_1,#pid_tab_channel_2\n{\n\tbackground-color: %s;\n\tborder:none;\n}' % PAGE),
           number('currentIndex', 0))
    parameter_page(p + 4, 0)
    parameter_page(p + 4, 1)
    end(p + 3)
    end(p + 2, 'item')
    end(p + 1, 'layout')
    end(p)
    widget(p, 'QWidget', 'Sample_tab', style('font-size:12px;'))
    put(p + 1, '<attribute name="title"><string/></attribute>')
    s = p + 1
    dot(s, 'Sineout_Segarator_Tab_5', (0, 16, 9, 9), GREEN, 4)
    label(s, 'Sineout_Segarator_label_Tab_5', (15, 13, 41, 16), 'Sample', font(), style('color: %s;' % CAPTION))
    sunken_line(s, 'Sineout_Segarator_line_Tab_5', (65, 15, 135, 12))
    label(s, 'Sample_Rate_Label', (0, 40, 100, 25), 'Sample Rate(S):', font(), style('color: %s;' % CAPTION))
    leaf(s, 'QLineEdit', 'Sample_Rate_Value', rect((120, 40, 80, 25)), font(), style(LIST_FIELD),
         string('text', '0.100'), prop('alignment', '<set>Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter</set>'))
    label(s, 'Path_Label', (0, 75, 61, 25), 'Save Path：', font(), style('color: %s;' % CAPTION))
    leaf(s, 'QTextEdit', 'Save_Path_textEdit', rect((0, 100, 201, 101)), font(),
         style('QTextEdit\n{\n\tbackground-color: rgb(255, 255, 255);\n\tborder:1px solid rgb(225, 225, 225);\n'
               '\tborder-radius:5px;\n\tcolor: rgb(70, 80, 98);\n}'),
         string('html', BODY_HTML))
    page_button(s, 'SaveFile_Button', (0, 205, 200, 25), 'Save Data')
    end(p)
    end(h + 1)
    end(h, 'item')
    end(g + 2, 'layout')
    end(g + 1)
    end(g, 'item')
    end(depth + 1, 'layout')
    end(depth)


def form():
    put(0, '<?xml version="1.0" encoding="UTF-8"?>')
    put(0, '<ui version="4.0">')
    put(1, '<class>PID_Control_Window</class>')
    widget(1, 'QWidget', 'PID_Control_Window', rect((0, 0, 1350, 730)), size('minimumSize', 1350, 730),
           string('windowTitle', 'Form'), style('font-family:"Microsoft New Tai Lue";'))
    put(2, '<layout class="QGridLayout" name="gridLayout">')
    margins(3)
    item(3, 0, 0)
    widget(4, 'QTabWidget', 'pid_tab_widget', font(bold=True), style(CHANNEL_TABS), number('currentIndex', 0))
    channel_page(5, 0)
    channel_page(5, 1)
    end(4)
    end(3, 'item')
    item(3, 0, 1)
    tool_area(4)
    end(3, 'item')
    end(2, 'layout')
    end(1)
    put(1, '<customwidgets>')
    put(2, '<customwidget>')
    put(3, '<class>kelvara_chart</class>')
    put(3, '<extends>QWidget</extends>')
    put(3, '<header>kelvara_chart.h</header>')
    put(3, '<container>1</container>')
    end(2, 'customwidget')
    end(1, 'customwidgets')
    put(1, '<resources>')
    put(2, '<include location="%s"/>' % FOUNDATION)
    put(2, '<include location="%s"/>' % TOOLS)
    end(1, 'resources')
    put(1, '<connections/>')
    put(0, '</ui>')


if __name__ == '__main__':
    form()
    with open(FORM, 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines) + '\n')
