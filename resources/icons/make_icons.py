#!/usr/bin/env python3
"""Draws the program's simple icons and writes them as PNG files under resources/.

Usage: python3 resources/icons/make_icons.py   (from anywhere; standard library only)

Each icon is a list of shapes (signed-distance functions) painted in order with 4 x 4
supersampling. The output is deterministic, so the committed PNGs can be checked by running
the script again and comparing.
"""

import math
import os
import struct
import zlib

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAMPLES = 4

GREEN = (3, 183, 83)
CYAN = (115, 201, 230)
TEAL = (0, 169, 174)
GREY = (171, 171, 171)
SLATE = (84, 100, 120)
ARROW_GREY = (120, 120, 120)


# --- shapes: each returns the signed distance of point (x, y) to its outline (< 0 inside) ---

def segment(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def sdf(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - width / 2
    return sdf


def polyline(points, width):
    parts = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return lambda x, y: min(p(x, y) for p in parts)


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse_ring(cx, cy, rx, ry, width):
    """Outline of an ellipse (distance approximated by the smaller radius)."""
    return lambda x, y: abs(math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry) - width / 2


def convex_polygon(points):
    """Filled convex polygon, points in clockwise order on screen (y down)."""
    edges = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        length = math.hypot(x1 - x0, y1 - y0)
        edges.append((x0, y0, (y1 - y0) / length, (x0 - x1) / length))
    return lambda x, y: max((x - x0) * nx + (y - y0) * ny for x0, y0, nx, ny in edges)


def rounded_frame(x0, y0, x1, y1, radius, width):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        inside = min(max(qx, qy), 0.0)
        return abs(outside + inside - radius) - width / 2
    return sdf


def rounded_box(x0, y0, x1, y1, radius):
    """Filled rectangle with rounded corners."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return sdf


# --- raster and PNG ---

def render(width, height, layers):
    """layers: list of (sdf, (r, g, b)); returns RGBA rows."""
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            r = g = b = a = 0.0   # premultiplied
            for sdf, colour in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if sdf(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES) < 0:
                            hits += 1
                if hits:
                    cover = hits / (SAMPLES * SAMPLES)
                    r = colour[0] * cover + r * (1 - cover)
                    g = colour[1] * cover + g * (1 - cover)
                    b = colour[2] * cover + b * (1 - cover)
                    a = cover + a * (1 - cover)
            if a > 0:
                row += bytes((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# --- icons ---

def chevrons(pointing_right):
    """Double chevron for the tool bar handles (32 x 32)."""
    layers = []
    for x in (10, 18):
        tip, back = (x + 6, x) if pointing_right else (x, x + 6)
        layers.append((polyline([(back, 8), (tip, 16), (back, 24)], 3), SLATE))
    return 32, 32, layers


def down_arrow():
    """Combo box arrow (24 x 20, shown at 12 x 10)."""
    return 24, 20, [(polyline([(4, 6), (12, 14), (20, 6)], 3.5), ARROW_GREY)]


CHART_BLUE = (79, 104, 211)
STOP_RED = (214, 69, 65)


def axis_zero():
    """Zero of a chart's bottom axis (36 x 34, drawn at 18 x 17): a blue zero."""
    return 36, 34, [(ellipse_ring(18, 17, 8, 12, 4), CHART_BLUE)]


def magnifier(mark, on):
    """Chart zoom buttons (32 x 32): a lens holding `mark` ("vertical", "horizontal" or
    "fit"), blue when on, grey when off."""
    colour = CHART_BLUE if on else GREY
    if mark == "vertical":
        inside = [polyline([(10, 11), (13, 8), (16, 11)], 2), segment(13, 8, 13, 18, 2),
                  polyline([(10, 15), (13, 18), (16, 15)], 2)]
    elif mark == "horizontal":
        inside = [polyline([(11, 10), (8, 13), (11, 16)], 2), segment(8, 13, 18, 13, 2),
                  polyline([(15, 10), (18, 13), (15, 16)], 2)]
    else:
        inside = [rounded_frame(9, 9, 17, 17, 1, 1.8)]
    lens = [ellipse_ring(13, 13, 9, 9, 3), segment(20, 20, 28, 28, 4)]
    return 32, 32, [(shape, colour) for shape in lens + inside]


def run_triangle(colour):
    """Run button (32 x 32)."""
    return 32, 32, [(convex_polygon([(10, 7), (25, 16), (10, 25)]), colour)]


def stop_square():
    """Stop button (32 x 32)."""
    return 32, 32, [(rounded_box(9, 9, 23, 23, 2), STOP_RED)]


def single_step(on):
    """Single acquisition button (32 x 32): a bar and a run triangle."""
    colour = CHART_BLUE if on else GREY
    return 32, 32, [(segment(9, 8, 9, 24, 3), colour),
                    (convex_polygon([(13, 8), (25, 16), (13, 24)]), colour)]


def switch(colour, vertical, closed):
    """Picture switch (80 x 80): a framed pair of contacts and the link between them."""
    if vertical:
        a, b = (40, 20), (40, 60)
        open_end = (58, 54)
    else:
        a, b = (20, 40), (60, 40)
        open_end = (54, 22)
    link = polyline([a, b], 5) if closed else polyline([a, open_end], 5)
    return 80, 80, [
        (rounded_frame(4, 4, 76, 76, 14, 4), colour),
        (link, colour if closed else GREY),
        (disc(*a, 6), colour),
        (disc(*b, 6), colour),
    ]


def monitor_panel():
    """Numeric monitor background (250 x 100, the panel's size): a white card with a grey rim
    and the track of the level bar (x 5 .. 245, y 66 .. 81) marked at its centre."""
    return 250, 100, [
        (rounded_box(0, 0, 250, 100, 5), (225, 225, 225)),
        (rounded_box(1, 1, 249, 99, 4), (255, 255, 255)),
        (rounded_box(5, 66, 245, 81, 0), (238, 242, 245)),
        (segment(125, 63, 125, 84, 1), (171, 171, 171)),
    ]


def close_cross():
    """Close button of the monitor panels (32 x 32)."""
    return 32, 32, [
        (segment(9, 9, 23, 23, 3.5), (214, 69, 65)),
        (segment(23, 9, 9, 23, 3.5), (214, 69, 65)),
    ]


ICONS = {
    "Icon/Icon/Separate_Sign.png": chevrons(pointing_right=True),
    "Icon/Icon/Separate_Sign1.png": chevrons(pointing_right=False),
    "Icon/Icon/Down.png": down_arrow(),
    "Chart/Icon/Chart_Icon/ASIX_ZERO.png": axis_zero(),
    "Chart/Icon/Chart_Icon/vertical_Zoom_On.png": magnifier("vertical", on=True),
    "Chart/Icon/Chart_Icon/vertical_Zoom_Off.png": magnifier("vertical", on=False),
    "Chart/Icon/Chart_Icon/Horizontal_Zoom_On.png": magnifier("horizontal", on=True),
    "Chart/Icon/Chart_Icon/Horizontal_Zoom_Off.png": magnifier("horizontal", on=False),
    "Chart/Icon/Chart_Icon/Zoom_On.png": magnifier("fit", on=True),
    "Chart/Icon/Chart_Icon/ZOOM_Off.png": magnifier("fit", on=False),
    "Oscilloscope/Icon/Oscilloscope_Icon/Run.png": run_triangle(GREEN),
    "Oscilloscope/Icon/Oscilloscope_Icon/Stop.png": stop_square(),
    "Oscilloscope/Icon/Oscilloscope_Icon/Run_Stop_Idle.png": run_triangle(GREY),
    "Oscilloscope/Icon/Oscilloscope_Icon/Single_On.png": single_step(on=True),
    "Oscilloscope/Icon/Oscilloscope_Icon/Single_Off.png": single_step(on=False),
    "LockIn/Icon/LockIn/Switch_Diff.png": switch(GREEN, vertical=False, closed=True),
    "LockIn/Icon/LockIn/Switch_Single.png": switch(GREEN, vertical=False, closed=False),
    "LockIn/Icon/LockIn/Switch_Ground_ON.png": switch(CYAN, vertical=True, closed=True),
    "LockIn/Icon/LockIn/Switch_Ground_OFF.png": switch(CYAN, vertical=True, closed=False),
    "LockIn/Icon/LockIn/Switch_Sineout_ON.png": switch(TEAL, vertical=False, closed=True),
    "LockIn/Icon/LockIn/Switch_Sineout_OFF.png": switch(TEAL, vertical=False, closed=False),
    "LockIn/Icon/LockIn/R display.png": monitor_panel(),
    "Icon/Icon/Close_ON.png": close_cross(),
}


def main():
    for path, (width, height, layers) in ICONS.items():
        write_png(os.path.join(RESOURCES, path), width, height, render(width, height, layers))
        print(path)


if __name__ == "__main__":
    main()
