#!/usr/bin/env python3
"""Draws the quantity icons of the lock-in windows' numeric monitor trees and of the oscilloscope's
measurement chooser (40 x 40 PNG files) with the shapes of make_icons.py.

Usage: python3 resources/icons/make_monitor_icons.py   (from anywhere; standard library only)

Each icon is a rounded tile in its group's colour with the quantity in white. Numeric monitors: R,
X, Y, θ, N (noise) and F (frequency) for the reference channel, X and Y with an "N" index for the
noise of X and Y; the symbol with the harmonic's or demodulator's number as an index; "ADC" over
the input's number for the auxiliary inputs. Measurements: a trace with the mark of what is
measured on it (blue for the time measurements, teal for the voltage ones).
"""

import math
import os

import make_icons
from make_icons import (CHART_BLUE, RESOURCES, SLATE, TEAL, WHITE, arrow_head, polyline, rounded_box, segment, wave,
                        word, word_width)

FOLDER = "Numric_Monitor/Icon/Numric_Monitor"
MEASURE_FOLDER = "Measure_Monitor/Icon/Measure_Monitor"


def theta_ring():
    points = 32
    return [(4.5 + 4.5 * math.cos(2 * math.pi * i / points), 8 + 8 * math.sin(2 * math.pi * i / points))
            for i in range(points + 1)]


# Further glyphs on make_icons' letter grid (10 units wide at most, 16 high).
make_icons.LETTER_STROKES.update({
    "X": [[(0, 0), (9, 16)], [(9, 0), (0, 16)]],
    "Y": [[(0, 0), (4.5, 8), (9, 0)], [(4.5, 8), (4.5, 16)]],
    "F": [[(9, 0), (0, 0), (0, 16)], [(0, 8), (7, 8)]],
    "D": [[(0, 0), (0, 16), (4.5, 16), (7.5, 14.5), (9, 11), (9, 5), (7.5, 1.5), (4.5, 0), (0, 0)]],
    "C": [[(9, 2.5), (7, 0.4), (4.5, 0), (2, 0.7), (0.4, 3.5), (0, 8), (0.4, 12.5), (2, 15.3),
           (4.5, 16), (7, 15.6), (9, 13.5)]],
    "θ": [theta_ring(), [(0.5, 8), (8.5, 8)]],
    "1": [[(1.5, 3.5), (5.5, 0), (5.5, 16)]],
    "2": [[(0.5, 3.5), (2, 1), (4.5, 0), (7, 1), (8.5, 3.5), (8, 6.5), (0, 16), (9, 16)]],
    "3": [[(0.5, 0), (8.5, 0), (4, 6.5), (6.5, 7), (8.5, 9), (8.8, 12), (7, 15), (4.5, 16), (2, 15.5),
           (0.2, 13.5)]],
    "4": [[(7, 16), (7, 0), (0, 11), (9, 11)]],
    "5": [[(8.5, 0), (1, 0), (0.5, 7), (4.5, 6), (7.5, 7), (9, 10), (8.8, 13), (7, 15.3), (4.5, 16), (2, 15.5),
           (0.2, 13.5)]],
    "6": [[(8, 1), (5.5, 0), (3, 0.7), (1, 3.5), (0, 8), (0.2, 12.5), (2, 15.3), (4.5, 16), (7, 15.3), (8.8, 12.5),
           (8.5, 9.5), (6.5, 7.5), (4.5, 7.2), (2, 8), (0.3, 10)]],
    "7": [[(0, 0), (9, 0), (3.5, 16)]],
})


def tile(colour, glyphs):
    """A 40 x 40 tile in `colour` with white glyphs: (text, x, y, height, stroke) each."""
    layers = [(rounded_box(2, 2, 38, 38, 6), colour)]
    for text, x, y, height, stroke in glyphs:
        shapes, _ = word(text, x, y, height, stroke, 1.5)
        layers += [(shape, WHITE) for shape in shapes]
    return 40, 40, layers


def symbol(letter, colour):
    """A symbol alone, centred."""
    height = 20
    return tile(colour, [(letter, 20 - word_width(letter, height, 0) / 2, 10, height, 3)])


def indexed(letter, number):
    """A harmonic: the symbol with its number as a lowered index."""
    return tile(TEAL, [(letter, 8, 8, 20, 3), (number, 24, 18, 12, 2.4)])


def adc_input(number):
    """An auxiliary input: "ADC" over its number."""
    label_height, number_height = 9, 13
    return tile(SLATE, [("ADC", 20 - word_width("ADC", label_height, 1.5) / 2, 7, label_height, 1.8),
                        (number, 20 - word_width(number, number_height, 0) / 2, 20, number_height, 2.4)])


def measurement(colour, marks, trace=None):
    """A measurement: a tile with a trace (one period of a sine unless given) and its marks."""
    layers = [(rounded_box(2, 2, 38, 38, 6), colour), (trace or wave(8, 32, 20, 8, 1, 2.2), WHITE)]
    return 40, 40, layers + [(mark, WHITE) for mark in marks]


def span_arrow(x0, x1, y):
    """A horizontal double arrow from x0 to x1."""
    return [segment(x0 + 3, y, x1 - 3, y, 1.8), arrow_head(x0, y, 180, 4), arrow_head(x1, y, 0, 4)]


def level(y):
    return segment(6, y, 34, y, 1.8)


PULSE = polyline([(5, 28), (10, 28), (10, 12), (30, 12), (30, 28), (35, 28)], 2.2)

ICONS = {
    FOLDER + "/Unit_R.png": symbol("R", CHART_BLUE),
    FOLDER + "/Unit_X.png": symbol("X", CHART_BLUE),
    FOLDER + "/Unit_Y.png": symbol("Y", CHART_BLUE),
    FOLDER + "/Unit_XITA.png": symbol("θ", CHART_BLUE),
    FOLDER + "/Unit_Noise.png": symbol("N", CHART_BLUE),
    FOLDER + "/Unit_Freq.png": symbol("F", CHART_BLUE),
}
for harmonic in ("1", "2", "3", "4", "5", "6", "7"):
    for letter, stem in (("R", "R"), ("X", "X"), ("Y", "Y"), ("θ", "XITA_")):
        ICONS[FOLDER + "/Unit_%sD%s.png" % (stem, harmonic)] = indexed(letter, harmonic)
for number in ("1", "2", "3", "4"):
    ICONS[FOLDER + "/Unit_ADC%s.png" % number] = adc_input(number)
for letter in ("X", "Y"):
    ICONS[FOLDER + "/Unit_%s_Noise.png" % letter] = tile(CHART_BLUE, [(letter, 8, 8, 20, 3), ("N", 24, 18, 12, 2.4)])

ICONS.update({
    MEASURE_FOLDER + "/Frequency_On.png": measurement(CHART_BLUE, [], wave(7, 33, 20, 8, 3, 2.2, points=72)),
    MEASURE_FOLDER + "/Period_On.png": measurement(CHART_BLUE, span_arrow(8, 32, 32), wave(8, 32, 16, 7, 1, 2.2)),
    MEASURE_FOLDER + "/Plus_Width_On.png": measurement(CHART_BLUE, span_arrow(12, 28, 21), PULSE),
    MEASURE_FOLDER + "/Mean_On.png": measurement(TEAL, [level(20)]),
    MEASURE_FOLDER + "/Rms_On.png": measurement(TEAL, [level(14.3)]),
    MEASURE_FOLDER + "/Peak_On.png": measurement(TEAL, [segment(26, 16, 26, 21, 1.8), arrow_head(26, 12, 90, 4), level(12)]),
    MEASURE_FOLDER + "/Peak-Peak_On.png": measurement(TEAL, [level(12), level(28)]),
    MEASURE_FOLDER + "/Min_On.png": measurement(TEAL, [level(28), arrow_head(20, 34, -90, 4)]),
    MEASURE_FOLDER + "/Max_On.png": measurement(TEAL, [level(12), arrow_head(20, 6, 90, 4)]),
})


def main():
    for path, (width, height, layers) in ICONS.items():
        make_icons.write_png(os.path.join(RESOURCES, path), width, height,
                             make_icons.render(width, height, layers))
        print(path)


if __name__ == "__main__":
    main()
