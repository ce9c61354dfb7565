#!/usr/bin/env python3
"""Writes forms/Debug_Menu.ui and forms/debug_menu_pxie.ui, the forms of the bias calibration windows.

Usage: python3 forms/make_debug_menu.py   (from anywhere; standard library only)

The table window shows the 70 offset bytes on ten pages, one page per input configuration and one
edit per gain on each page; the single-value window shows one edit. The .ui files it writes are
committed and stay the source the build compiles; run this again after changing a table and commit
them all.
"""

import os

from ui_writer import Widget, boolean, geometry, number, prop, sheet, string, title, write
from ui_writer import font as font_of, text as text_of

HERE = os.path.dirname(os.path.abspath(__file__))
FAMILY = 'Microsoft New Tai Lue'

# Gain rows: caption, label y, edit y, the gain token of the edit names.
ROWS = [(' x0.4', 15, 16, 'x0_4'), ('x2', 49, 50, 'x2'), ('x8', 84, 85, 'x8'), ('x40', 119, 120, 'x40'),
        ('x200', 154, 155, 'x200'), ('x600', 189, 190, 'x600'), ('x1000', 224, 225, 'x1000')]

# Pages: page object, title, input token of the edit names, label names of rows 0 to 6.
PAGES = [
    ('tab', 'AC-50R-低频-A', '50AC', [9, 14, 10, 13, 8, 12, 11]),
    ('tab_2', 'AC-50R-低频-AB', '10MAC', [1, 2, 3, 4, 5, 6, 7]),
    ('tab_3', 'AC-50R-高频-A', '50DC', [16, 21, 17, 20, 15, 19, 18]),
    ('tab_4', 'AC-50R-高频-AB', '10MDC', [23, 28, 24, 27, 22, 26, 25]),
    ('tab_5', 'AC-10M-A', 'AC_10M_A', [30, 33, 31, 29, 35, 32, 34]),
    ('tab_6', 'AC-10M-AB', 'AC_10M_AB', [37, 36, 41, 40, 42, 38, 39]),
    ('tab_7', 'DC-50R-A', 'DC_50R_A', [45, 44, 47, 46, 49, 43, 48]),
    ('tab_8', 'DC-50R-AB', 'DC_50R_AB', [52, 53, 56, 50, 51, 54, 55]),
    ('tab_9', 'DC-10M-A', 'DC_10M_A', [58, 63, 61, 60, 62, 59, 57]),
    ('tab_10', 'DC-10M-AB', 'DC_10M_AB', [68, 70, 67, 66, 64, 69, 65]),
]

# (page, row) of the edits whose name has a doubled underscore before "lineEdit".
DOUBLED = {(6, 1), (6, 2), (6, 4), (6, 5), (6, 6), (7, 6)}
# (page, row) of the edits that take no input.
DISABLED = {(8, 5), (8, 6), (9, 5), (9, 6)}


def label_name(number_):
    return 'label' if number_ == 1 else f'label_{number_}'


def edit_name(page, row):
    joint = '__' if (page, row) in DOUBLED else '_'
    return f'{ROWS[row][3]}_{PAGES[page][2]}{joint}lineEdit'


def form_font():
    return font_of(FAMILY, bold=True, weight=75)


def page(index):
    name, caption, _, labels = PAGES[index]
    children = [Widget('QLabel', label_name(labels[row]), [geometry(60, ROWS[row][1], 100, 25), text_of(ROWS[row][0])])
                for row in range(7)]
    for row in range(7):
        props = [geometry(190, ROWS[row][2], 113, 25)]
        if (index, row) in DISABLED:
            props.append(boolean('enabled', False))
        children.append(Widget('QLineEdit', edit_name(index, row), props + [text_of('0')]))
    return Widget('QWidget', name, children=children, attributes=[title(caption)])


def debug_menu():
    tabs = Widget('QTabWidget', 'tabWidget', [geometry(10, 20, 381, 301), form_font(), sheet('font-size:12px;'),
                                              number('currentIndex', 0)],
                  children=[page(i) for i in range(len(PAGES))])
    group = Widget('QGroupBox', 'groupBox', [geometry(15, 10, 400, 331), form_font(), prop('title', string('BIAS Debug'))],
                   children=[tabs])
    button = Widget('QPushButton', 'auto_configure_bias_pushButton', [geometry(170, 350, 75, 23), text_of('Auto ')])
    return Widget('QWidget', 'Debug_Menu', [geometry(0, 0, 423, 382), prop('windowTitle', string('Debug')),
                                            sheet(f'font-family:"{FAMILY}";')], children=[group, button])


def debug_menu_pxie():
    group = Widget('QGroupBox', 'groupBox', [geometry(10, 10, 291, 81), form_font(), prop('title', string('BIAS Debug'))],
                   children=[Widget('QLabel', 'label', [geometry(30, 29, 100, 25), text_of('偏置值')]),
                             Widget('QLineEdit', 'offset_lineEdit', [geometry(160, 30, 113, 25), text_of('127')])])
    return Widget('QWidget', 'debug_menu_pxie', [geometry(0, 0, 310, 100), prop('windowTitle', string('Debug'))],
                  children=[group])


if __name__ == '__main__':
    write(os.path.join(HERE, 'Debug_Menu.ui'), debug_menu())
    write(os.path.join(HERE, 'debug_menu_pxie.ui'), debug_menu_pxie())
