#!/usr/bin/env python3
"""Writes forms/Chopper_QK7210.ui, the form of the QK7210 chopper window.

Usage: python3 forms/make_chopper_qk7210.py   (from anywhere; standard library only)

The top panel shows the measured frequency over the chopper's picture; the tool column holds the
chopper's settings page and the sampling page; the chart fills the rest. The .ui it writes is
committed and stays the source the build compiles; run this again after changing a table and
commit both.
"""

import os

from ui_writer import (MAX, Spacer, Widget, active_icon, boolean, centred, cursor, enum, fixed, focus, geometry,
                       grid, icon, number, prop, right_aligned, sheet, size_policy, size_prop, string, title, write)
from ui_writer import font as font_of, text as text_of

FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'Chopper_QK7210.ui')
FAMILY = 'Microsoft New Tai Lue'

CAPTION = 'rgb(70, 80, 98)'
PAGE = 'rgb(250, 250, 250)'
TOOL_GREY = 'rgb(226, 226, 226)'
FIELD_BORDER = 'rgb(225, 225, 225)'
DIGIT_BORDER = 'rgb(128, 128, 128)'
GREEN = 'rgb(3, 183, 83)'
BLUE = 'rgb(66, 83, 232)'

BLADES = ['QKWA02', 'QKWA06', 'QKWA10', 'QKWA15', 'QKWA30', 'QKWA60', 'QKWA100', 'QKWB57']


def label(name, rect, caption):
    return Widget('QLabel', name, [geometry(*rect), font_of(FAMILY), sheet(f'color: {CAPTION};'), text_of(caption)])


def mark(name, rect, colour):
    """A section's round square."""
    return Widget('QLabel', name, [geometry(*rect), sheet(f'background-color: {colour};\nborder-radius:4px;'),
                                   text_of('')])


def line(name, rect):
    """A section's sunken line."""
    return Widget('QFrame', name, [geometry(*rect), enum('frameShape', 'QFrame::HLine'),
                                   enum('frameShadow', 'QFrame::Sunken')])


def combo(name, rect, items, visible=None):
    props = [geometry(*rect), font_of(FAMILY)]
    if visible is not None:
        props.append(number('maxVisibleItems', visible))
    return Widget('QComboBox', name, props + [f'<item>{text_of(item)}</item>' for item in items])


def field_sheet(cls, corners):
    radius = ''.join(f'border-{corner}-radius:5px;\n' for corner in corners) if corners else 'border-radius:5px;\n'
    return (f'{cls}{{\nbackground-color: rgb(255, 255, 255);\nborder-style:solid;\nborder-width:1px;\n'
            f'border-color: {FIELD_BORDER};\ncolor: {CAPTION};\n{radius}}}')


LEFT_CORNERS = ('top-left', 'bottom-left')
RIGHT_CORNERS = ('top-right', 'bottom-right')
NO_MENU_INDICATOR = '\nQPushButton::menu-indicator{\nimage:none;\n}'


def section(sign, sign_y, colour, caption_name, caption_rect, caption, line_name, line_rect):
    """Mark, line and caption of a section; the caption lies over the line's start."""
    return [mark(sign, (0, sign_y, 9, 9), colour), line(line_name, line_rect),
            label(caption_name, caption_rect, caption)]


def settings_page():
    return Widget('QWidget', 'LockIn_tab', [sheet('font-size:12px;'), boolean('mouseTracking', True),
                                            focus('ClickFocus')], attributes=[title('')], children=[
        *section('Reference_Segarator_Sign', 16, GREEN, 'Reference_Segarator_label', (15, 13, 61, 16),
                 'Reference ', 'Reference_Segarator_line', (70, 15, 130, 12)),
        label('ReferenceSource_label', (0, 40, 101, 25), 'Reference Source'),
        combo('ReferenceSource_Combox_Tab', (135, 40, 65, 25), ['Internal', 'External']),
        label('Frequency_label_Tab', (0, 75, 71, 25), 'Frequency'),
        Widget('QLineEdit', 'Frequency_Value_Tab', [
            geometry(116, 75, 50, 25), font_of(FAMILY), sheet(field_sheet('QLineEdit', LEFT_CORNERS)),
            text_of('20.000'), number('maxLength', 8), centred()]),
        Widget('QPushButton', 'Frequency_Unit_Tab', [
            geometry(165, 75, 35, 25), font_of(FAMILY),
            sheet(field_sheet('QPushButton', RIGHT_CORNERS) + NO_MENU_INDICATOR), text_of('hz')]),
        *section('BladeSet_Segarator_Sign', 121, BLUE, 'BladeSet_Segarator_label', (15, 118, 60, 16),
                 'Blade Set', 'BladeSet_Segarator_line', (50, 120, 150, 12)),
        label('BladeType_label', (0, 145, 81, 25), 'Blade Ttype'),
        combo('BladeType_Combox_Tab', (129, 145, 71, 25), BLADES, visible=8),
        label('RunMode_Label', (0, 180, 101, 25), 'Run Mode'),
        combo('RunMode_Combox_Tab', (140, 180, 60, 25), ['Stop', 'Run']),
    ])


def sample_page():
    return Widget('QWidget', 'Sample_tab', [sheet('font-size:12px;'), boolean('mouseTracking', True),
                                            focus('ClickFocus')], attributes=[title('')], children=[
        *section('Sineout_Segarator_Tab_5', 16, GREEN, 'Sineout_Segarator_label_Tab_5', (15, 13, 41, 16),
                 'Sample', 'Sineout_Segarator_line_Tab_5', (65, 15, 135, 12)),
        label('Sample_Rate_Label', (0, 40, 100, 25), 'Sample Rate(S):'),
        Widget('QLineEdit', 'Sample_Rate_Value', [geometry(120, 40, 80, 25), font_of(FAMILY),
                                                  sheet(field_sheet('QLineEdit', ())), text_of('0.100'),
                                                  right_aligned()]),
        label('Path_Label', (0, 75, 61, 25), 'Save Path\uff1a'),
        Widget('QTextEdit', 'Save_Path_textEdit', [geometry(0, 100, 201, 101), font_of(FAMILY),
                                                   sheet(field_sheet('QTextEdit', ()))]),
        Widget('QPushButton', 'SaveFile_Button', [
            geometry(0, 205, 200, 25), size_policy('Maximum', 'Fixed'), *fixed(200, 25), font_of(FAMILY),
            sheet('QPushButton{\nbackground-color: rgb(244, 244, 244);\nborder-style:solid;\nborder-width:1px;\n'
                  f'border-color: {FIELD_BORDER};\ncolor: {CAPTION};\nborder-radius:5px;\n}}\n'
                  'QPushButton:hover{\nbackground-color: rgb(185, 185, 185);\n}\n'
                  'QPushButton:pressed{\nbackground-color: rgb(165, 165, 165);\n}'),
            text_of('Save Data')]),
    ])


def page_button(name, caption, background, colour, normal, active):
    return Widget('QPushButton', name, [
        size_policy('Expanding', 'Fixed'), size_prop('minimumSize', 0, 26),
        font_of(FAMILY, point_size=10, bold=True, weight=75),
        sheet(f'QPushButton{{\nbackground-color: {background};\nborder-style:none;\ntext-align:center;\n'
              f'color: {colour};\n}}\nQPushButton:hover{{\nbackground: rgb(216, 234, 249);\n}}'),
        text_of(caption), active_icon('foundation.qrc', normal, active)])


def tool_bar():
    tool_pages = Widget('QTabWidget', 'ToolWidget', [
        size_prop('minimumSize', 190, 0), boolean('mouseTracking', True), focus('ClickFocus'),
        number('currentIndex', 0), size_prop('iconSize', 16, 16), boolean('movable', False)],
        children=[settings_page(), sample_page()])
    outside = Widget('QWidget', 'ToolWidget_Outside', [
        sheet('QTabWidget{\nborder-style:none;\n}\n#LockIn_tab,#Sample_tab{\nborder:none;\n'
              f'background-color: {PAGE};\n}}\n'
              'QLabel,#Reference_Segarator_line,#BladeSet_Segarator_line,#Sineout_Segarator_line_Tab_5{\n'
              f'background-color: {PAGE};\n}}')],
        layout=grid('gridLayout_3', [
            (0, 0, Widget('QWidget', 'Separate_widget', [size_prop('minimumSize', 20, 0),
                                                         size_prop('maximumSize', 20, MAX),
                                                         sheet(f'background-color: {PAGE};')])),
            (0, 1, tool_pages)]))
    return Widget('QWidget', 'ToolBar_widget', [
        size_policy('Preferred', 'Preferred'), size_prop('minimumSize', 240, 730), size_prop('maximumSize', 240, MAX),
        focus('ClickFocus'),
        sheet(f'QWidget#ToolBar_widget{{\nbackground-color: {TOOL_GREY};\nborder-top-style:none;\n'
              'border-right-style:none;\nborder-bottom-style:none;\nborder-left-style:solid;\n'
              f'border-left-width:2px;\nborder-color: {TOOL_GREY};\nfont-size:12px;\n}}')],
        layout=grid('gridLayout_5', [
            (0, 0, 1, 2, Widget('QWidget', 'widget', [*fixed(242, 1), sheet('background-color: rgb(255, 255, 255);')])),
            (1, 0, page_button('Configure_Button', 'Configure', PAGE, CAPTION, ':/Icon/Icon/Set_off.png',
                               ':/Icon/Icon/Set_on.png')),
            (1, 1, page_button('Sample_Button', '', TOOL_GREY, 'rgb(70, 80, 124)', ':/Icon/Icon/Measure_Off.png',
                               ':/Icon/Icon/Measure_On.png')),
            (2, 0, 1, 2, outside)], margin=(2, 0, 0, 0)))


def digits_sheet(cls, corners, extra=''):
    radius = ''.join(f'border-{corner}-radius:5px;\n' for corner in corners)
    return (f'{cls}{{\nfont-size:50px;\nfont-weight:bold;\nfont-family:"{FAMILY}";\ncolor: {CAPTION};\n'
            f'background-color: rgb(255, 255, 255);\nborder-style:solid;\nborder-width:4px;\n'
            f'border-color: {DIGIT_BORDER};\n{radius}}}{extra}')


def top_panel():
    top = Widget('QWidget', 'Top_widget', [size_prop('minimumSize', 1050, 370), size_prop('maximumSize', MAX, 370),
                                           focus('ClickFocus')], children=[
        # The picture lies under the digits and the bar.
        Widget('QWidget', 'widget_2', [geometry(0, 0, 641, 371),
                                       sheet('image: url(:/LockIn/Icon/LockIn/Chopper.jpg);')]),
        Widget('QLineEdit', 'Frequency_Value', [geometry(540, 95, 221, 131), font_of(FAMILY, bold=True, weight=75),
                                                sheet(digits_sheet('QLineEdit', LEFT_CORNERS)), text_of('0.000'),
                                                centred()]),
        Widget('QPushButton', 'Frequency_Unit', [geometry(756, 95, 171, 131), font_of(FAMILY, bold=True, weight=75),
                                                 sheet(digits_sheet('QPushButton', RIGHT_CORNERS, NO_MENU_INDICATOR)),
                                                 text_of('hz')]),
        Widget('QProgressBar', 'Frequency_progressBar', [
            geometry(541, 232, 385, 41), font_of(FAMILY),
            sheet(f'QProgressBar{{\nborder:4px solid {DIGIT_BORDER};\nborder-radius:5px;\ntext-align:center;\n'
                  f'font-size:19px;\ncolor: {CAPTION};\nbackground-color: rgb(255, 255, 255);\n}}\n'
                  f'QProgressBar::chunk{{\nbackground-color: {GREEN};\nwidth:8px;\nmargin:1px;\n}}'),
            number('minimum', 0), number('maximum', 100), number('value', 0), centred()]),
    ])
    return Widget('QWidget', 'Process_widget', [
        size_policy('Expanding', 'Preferred'), size_prop('minimumSize', 1100, 363), boolean('mouseTracking', True),
        focus('ClickFocus'),
        sheet('#Process_widget{\nborder-color: rgb(242, 242, 242);\nbackground-color: rgb(255, 255, 255);\n}')],
        layout=grid('gridLayout_2', [
            (0, 0, Spacer('horizontalSpacer', 'Horizontal', 'Expanding', 25, 20)),
            (0, 1, top),
            (0, 2, Spacer('horizontalSpacer_2', 'Horizontal', 'Expanding', 25, 20))]))


def zoom_button(name, x, picture):
    return Widget('QPushButton', name, [geometry(x, 0, 35, 35), *fixed(35, 35), sheet('border-radius:5px;'),
                                        text_of(''), icon('foundation.qrc', [('normaloff', picture)]),
                                        size_prop('iconSize', 35, 35)])


def chart():
    transparent = sheet('background-color: rgba(255, 255, 255, 0);')
    tips = Widget('QWidget', 'Tips_Widget', [*fixed(105, 35), transparent], children=[
        Widget('QLabel', 'Chart_Range_Ovld_State_label', [
            geometry(0, 10, 100, 15), font_of(FAMILY), sheet('font-size:13px;\ncolor: rgb(227, 1, 1);'),
            text_of('Range Overload'), centred()])])
    zoom = Widget('QWidget', 'Zoom_Widget', [*fixed(200, 35), transparent], children=[
        zoom_button('Vertical_Button', 105, ':/Chart/Icon/Chart_Icon/vertical_Zoom_On.png'),
        zoom_button('Auto_Button', 155, ':/Chart/Icon/Chart_Icon/ZOOM_Off.png')])
    return Widget('kelvara_chart', 'Chart', [
        size_policy('Expanding', 'Expanding'), size_prop('minimumSize', 1110, 60), cursor('ArrowCursor'),
        boolean('mouseTracking', True), focus('ClickFocus'),
        sheet('#Chart{\nborder:none;\nbackground-color: rgb(255, 255, 255);\n}')],
        layout=grid('gridLayout_4', [
            (0, 0, 2, 1, Spacer('verticalSpacer', 'Vertical', 'Expanding', 98, 322)),
            (0, 1, tips),
            (0, 2, Spacer('horizontalSpacer_3', 'Horizontal', 'Expanding', 701, 20)),
            (0, 3, zoom)], margin=(0, None, 0, 0)))


def window():
    return Widget('QWidget', 'Chopper_QK7210', [
        geometry(0, 0, 1350, 730), size_prop('minimumSize', 1350, 730), cursor('ArrowCursor'),
        prop('windowTitle', string('Form')), sheet(f'font-family:"{FAMILY}";')],
        layout=grid('gridLayout', [
            (0, 0, top_panel()),
            (0, 1, 4, 1, tool_bar()),
            (1, 0, Widget('QWidget', 'Separate', [
                size_prop('minimumSize', 1110, 4), size_prop('maximumSize', MAX, 4), cursor('SizeVerCursor'),
                boolean('mouseTracking', True), sheet('background-color: rgb(200, 200, 200);')])),
            (2, 0, chart()),
            (3, 0, Widget('QWidget', 'Separate_2', [size_prop('minimumSize', 1110, 2), size_prop('maximumSize', MAX, 2),
                                                    cursor('ArrowCursor')]))]))


if __name__ == '__main__':
    write(FORM, window(), custom_widgets=[('kelvara_chart', 'QWidget', 'kelvara_chart.h')],
          resources=['foundation.qrc', 'qk7210.qrc'])
