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


def rounded_frame(x0, y0, x1, y1, radius, width):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        inside = min(max(qx, qy), 0.0)
        return abs(outside + inside - radius) - width / 2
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


ICONS = {
    "Icon/Icon/Separate_Sign.png": chevrons(pointing_right=True),
    "Icon/Icon/Separate_Sign1.png": chevrons(pointing_right=False),
    "Icon/Icon/Down.png": down_arrow(),
    "LockIn/Icon/LockIn/Switch_Diff.png": switch(GREEN, vertical=False, closed=True),
    "LockIn/Icon/LockIn/Switch_Single.png": switch(GREEN, vertical=False, closed=False),
    "LockIn/Icon/LockIn/Switch_Ground_ON.png": switch(CYAN, vertical=True, closed=True),
    "LockIn/Icon/LockIn/Switch_Ground_OFF.png": switch(CYAN, vertical=True, closed=False),
    "LockIn/Icon/LockIn/Switch_Sineout_ON.png": switch(TEAL, vertical=False, closed=True),
    "LockIn/Icon/LockIn/Switch_Sineout_OFF.png": switch(TEAL, vertical=False, closed=False),
}


def main():
    for path, (width, height, layers) in ICONS.items():
        write_png(os.path.join(RESOURCES, path), width, height, render(width, height, layers))
        print(path)


if __name__ == "__main__":
    main()
