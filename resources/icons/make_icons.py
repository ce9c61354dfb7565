#!/usr/bin/env python3
"""Draws the program's simple icons and writes them as PNG files (JPEG for ".jpg" paths) under
resources/.

Usage: python3 resources/icons/make_icons.py [fragment ...]   (from anywhere; standard library only)
With fragments, draws only the icons whose path contains one of them.

Each icon is a list of shapes (signed-distance functions) painted in order with 4 x 4
supersampling. The output is deterministic, so the committed PNGs can be checked by running
the script again and comparing.
"""

import math
import os
import struct
import sys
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


def bounded(sdf, x0, y0, x1, y1):
    """Marks a shape as lying inside the box (x0, y0)-(x1, y1): render skips the pixels outside,
    which keeps large pictures of many small shapes quick."""
    sdf.bounds = (x0, y0, x1, y1)
    return sdf


# --- raster and PNG ---

def render(width, height, layers):
    """layers: list of (sdf, colour); returns RGBA rows. A colour is (r, g, b) or a function of the
    pixel's centre (x, y) giving one (a shading along the shape).

    Every shape's distance changes by at most the distance moved (the shapes here are built so), so
    a pixel whose centre lies more than a pixel's half-diagonal from an outline is wholly inside or
    outside it: only the pixels along outlines are supersampled."""
    rows = []
    edge = 0.75
    samples = [((sx + 0.5) / SAMPLES, (sy + 0.5) / SAMPLES) for sy in range(SAMPLES) for sx in range(SAMPLES)]
    for py in range(height):
        row = bytearray()
        for px in range(width):
            r = g = b = a = 0.0   # premultiplied
            for sdf, colour in layers:
                box = getattr(sdf, "bounds", None)
                if box and not (box[0] < px + 1 and px < box[2] and box[1] < py + 1 and py < box[3]):
                    continue
                centre = sdf(px + 0.5, py + 0.5)
                if centre > edge:
                    continue
                if centre < -edge:
                    cover = 1.0
                else:
                    hits = sum(1 for sx, sy in samples if sdf(px + sx, py + sy) < 0)
                    if not hits:
                        continue
                    cover = hits / (SAMPLES * SAMPLES)
                if callable(colour):
                    colour = colour(px + 0.5, py + 0.5)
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


def write_jpeg(path, width, height, rows, quality=92):
    """Baseline JPEG, YCbCr without subsampling, of RGBA rows laid on white. The Huffman tables
    give every DC size 4 bits and every AC symbol 8 bits: a little larger than tuned tables, but
    nothing to copy from elsewhere."""
    luma = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
            14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
            18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
            49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
    quant = [max(1, min(255, (q * (200 - 2 * quality) + 50) // 100)) for q in luma]
    zigzag = sorted(range(64), key=lambda i: (i // 8 + i % 8, i // 8 if (i // 8 + i % 8) % 2 else i % 8))
    basis = [[(math.sqrt(0.5) if u == 0 else 1.0) / 2 * math.cos((2 * x + 1) * u * math.pi / 16)
              for x in range(8)] for u in range(8)]
    ac_symbols = [0x00, 0xF0] + [(run << 4) | size for run in range(16) for size in range(1, 11)]
    ac_code = {symbol: code for code, symbol in enumerate(ac_symbols)}
    data = bytearray()
    bits = [0, 0]  # pending bits, their count

    def put(value, length):
        bits[0] = (bits[0] << length) | (value & ((1 << length) - 1))
        bits[1] += length
        while bits[1] >= 8:
            bits[1] -= 8
            byte = (bits[0] >> bits[1]) & 0xFF
            data.append(byte)
            if byte == 0xFF:
                data.append(0)

    def put_value(value):
        size = abs(value).bit_length()
        return size, value if value >= 0 else value + (1 << size) - 1

    def encode_block(samples, previous_dc):
        across = [[sum(basis[u][x] * samples[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
        coefficients = [sum(basis[v][y] * across[y][u] for y in range(8)) for v in range(8) for u in range(8)]
        q = [max(-1023, min(1023, round(coefficients[i] / quant[i]))) for i in zigzag]
        size, value = put_value(q[0] - previous_dc)
        put(size, 4)
        put(value, size)
        last = max((i for i in range(1, 64) if q[i]), default=0)
        run = 0
        for i in range(1, last + 1):
            if q[i] == 0:
                run += 1
                continue
            while run > 15:
                put(ac_code[0xF0], 8)
                run -= 16
            size, value = put_value(q[i])
            put(ac_code[(run << 4) | size], 8)
            put(value, size)
            run = 0
        if last < 63:
            put(ac_code[0x00], 8)
        return q[0]

    def pixel(x, y):
        row, i = rows[min(y, height - 1)], 4 * min(x, width - 1)
        alpha = row[i + 3] / 255
        return [row[i + c] * alpha + 255 * (1 - alpha) for c in range(3)]

    dc = [0, 0, 0]
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            block = [pixel(bx + i % 8, by + i // 8) for i in range(64)]
            planes = ([0.299 * r + 0.587 * g + 0.114 * b - 128 for r, g, b in block],
                      [-0.168736 * r - 0.331264 * g + 0.5 * b for r, g, b in block],
                      [0.5 * r - 0.418688 * g - 0.081312 * b for r, g, b in block])
            for c in range(3):
                dc[c] = encode_block(planes[c], dc[c])
    if bits[1]:
        put((1 << (8 - bits[1])) - 1, 8 - bits[1])  # the last byte is padded with one bits

    def segment(marker, body):
        return struct.pack(">HH", marker, len(body) + 2) + body

    components = range(1, 4)
    jpeg = (b"\xff\xd8"
            + segment(0xFFE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
            + segment(0xFFDB, b"\x00" + bytes(quant[i] for i in zigzag))
            + segment(0xFFC0, struct.pack(">BHHB", 8, height, width, 3)
                      + b"".join(bytes((c, 0x11, 0)) for c in components))
            + segment(0xFFC4, b"\x00" + bytes([0, 0, 0, 12] + [0] * 12) + bytes(range(12))
                      + b"\x10" + bytes([0] * 7 + [len(ac_symbols)] + [0] * 8) + bytes(ac_symbols))
            + segment(0xFFDA, b"\x03" + b"".join(bytes((c, 0)) for c in components) + b"\x00\x3f\x00")
            + bytes(data) + b"\xff\xd9")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(jpeg)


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


# Instrument cards and function launcher.

CABINET_SLATE = (70, 80, 98)
FRONT_GREY = (232, 235, 240)
SCREEN_GREEN = (0, 88, 38)
TRACE_GREEN = (143, 212, 75)
METAL = (150, 156, 166)


def bounded_box(x0, y0, x1, y1, radius):
    return bounded(rounded_box(x0, y0, x1, y1, radius), x0, y0, x1, y1)


def bounded_disc(cx, cy, r):
    return bounded(disc(cx, cy, r), cx - r, cy - r, cx + r, cy + r)


def wave(x0, x1, y, amplitude, cycles, width, chirp=0.0, points=48):
    """Sine trace from x0 to x1 around y; a chirp above 0 raises the frequency to the right."""
    def height(t):
        return y - amplitude * math.sin(2 * math.pi * cycles * (t + chirp * t * t))
    reach = amplitude + width
    return bounded(polyline([(x0 + (x1 - x0) * i / points, height(i / points)) for i in range(points + 1)], width),
                   x0 - width, y - reach, x1 + width, y + reach)


def arc_line(cx, cy, r, start, end, width, points=20):
    """Part of a circle from angle start to end (degrees, 0 at 3 o'clock, counter-clockwise)."""
    angles = [math.radians(start + (end - start) * i / points) for i in range(points + 1)]
    return polyline([(cx + r * math.cos(a), cy - r * math.sin(a)) for a in angles], width)


def socket(x, y):
    """BNC socket seen from the front."""
    return [(bounded_disc(x, y, 9), METAL), (bounded_disc(x, y, 5.5), FRONT_GREY),
            (bounded_disc(x, y, 3), CABINET_SLATE)]


def knob(x, y):
    return [(bounded_disc(x, y, 13), METAL), (bounded_disc(x, y, 10), FRONT_GREY),
            (bounded(segment(x, y, x + 6, y - 6, 3), x - 2, y - 8, x + 8, y + 2), CABINET_SLATE)]


def socket_grid(x0, y0, columns, rows, pitch):
    return [(x0 + c * pitch, y0 + r * pitch) for r in range(rows) for c in range(columns)]


def instrument_front(screen, traces, sockets, knobs):
    """Model picture of a bench instrument (310 x 140, the card's picture): a slate cabinet whose
    light front holds a green screen with a trace at each height in traces, sockets and knobs."""
    x0, y0, x1, y1 = screen
    layers = [
        (bounded_box(6, 16, 304, 130, 9), CABINET_SLATE),
        (bounded_box(12, 22, 298, 124, 6), FRONT_GREY),
        (bounded_box(x0, y0, x1, y1, 4), SCREEN_GREEN),
        (bounded_box(x0, y1 + 8, x1, y1 + 13, 2), GREEN),
    ]
    layers += [(wave(x0 + 6, x1 - 6, y, (y1 - y0) / (4 * len(traces)), 2 + i, 2.5), TRACE_GREEN)
               for i, y in enumerate(traces)]
    for x, y in knobs:
        layers += knob(x, y)
    for x, y in sockets:
        layers += socket(x, y)
    return 310, 140, layers


def chopper():
    """QK7210 picture (310 x 140): the controller and the chopper head with its blade wheel."""
    layers = [
        (bounded_box(6, 30, 176, 130, 9), CABINET_SLATE),
        (bounded_box(12, 36, 170, 124, 6), FRONT_GREY),
        (bounded_box(22, 46, 110, 86, 4), SCREEN_GREEN),
        (bounded_box(22, 94, 110, 99, 2), GREEN),
        (bounded(segment(32, 66, 100, 66, 3), 30, 64, 102, 68), TRACE_GREEN),
        (bounded_box(200, 116, 290, 130, 4), CABINET_SLATE),
        (bounded(segment(245, 70, 245, 118, 8), 240, 65, 250, 123), CABINET_SLATE),
    ]
    layers += socket(138, 60) + socket(138, 98)
    for i in range(6):
        angles = [math.pi / 3 * i + math.pi / 12 * k for k in range(3)]
        blade = [(245, 70)] + [(245 + 56 * math.cos(a), 70 + 56 * math.sin(a)) for a in angles]
        layers.append((bounded(convex_polygon(blade), 188, 13, 302, 127), METAL))
    layers.append((bounded_disc(245, 70, 9), CABINET_SLATE))
    return 310, 140, layers


def pxie_chassis():
    """PXIe lock-in picture (310 x 140): a chassis of module slots holding one green lock-in, on
    white like the JPEG pictures."""
    layers = [(rounded_box(0, 0, 310, 140, 0), (255, 255, 255)), (bounded_box(6, 10, 304, 132, 9), CABINET_SLATE),
              (bounded_box(12, 16, 298, 126, 6), FRONT_GREY)]
    for i in range(8):
        x = 22 + i * 34
        layers.append((bounded_box(x, 24, x + 28, 118, 3), GREEN if i == 2 else METAL))
    layers += socket(110, 50) + socket(110, 84)
    return 310, 140, layers


def power_symbol(colour):
    """Connect button (100 x 100, shown at 50 x 50): an open ring and a bar."""
    return 100, 100, [(arc_line(50, 54, 24, 120, 420, 8), colour), (segment(50, 22, 50, 50, 8), colour)]


def phasor(colour):
    """Lock-in function (100 x 100, shown at 50 x 50): a circle and the signal's phasor."""
    return 100, 100, [(ellipse_ring(50, 50, 30, 30, 6), colour), (segment(50, 50, 67, 33, 6), colour),
                      (convex_polygon([(78, 22), (74, 44), (56, 26)]), colour), (disc(50, 50, 6), colour)]


def scope_screen(colour):
    """Oscilloscope function (100 x 100): a screen with a sine trace."""
    return 100, 100, [(rounded_frame(18, 24, 82, 76, 8, 6), colour), (wave(27, 73, 50, 12, 1.5, 5), colour)]


def spectrum_lines(colour):
    """FFT function (100 x 100): spectral lines over a base line."""
    lines = [(26, 56), (38, 30), (50, 46), (62, 62), (74, 68)]
    return 100, 100, [(segment(18, 78, 82, 78, 5), colour)] + [
        (rounded_box(x - 4, top, x + 4, 76, 2), colour) for x, top in lines]


def step_response(colour):
    """PID function (100 x 100): a dashed set point and the loop's response settling onto it."""
    response = [(20, 78)] + [(20 + 62 * t / 40, 36 + 42 * math.exp(-t / 9) * math.cos(t / 4.5)) for t in range(0, 41, 2)]
    set_point = [(segment(x, 36, x + 7, 36, 3), colour) for x in range(20, 82, 12)]
    return 100, 100, set_point + [(polyline(response, 6), colour)]


def chirp(colour):
    """Sweeper function (100 x 100): a sine whose frequency rises to the right."""
    return 100, 100, [(wave(16, 84, 50, 20, 1.2, 5, chirp=1.6, points=40), colour)]


def tab_arrow(pointing_down):
    """Link tool box tabs (24 x 20): down on the open page's tab, right on the other."""
    points = [(6, 6), (12, 14), (18, 6)] if pointing_down else [(8, 4), (16, 10), (8, 16)]
    return 24, 20, [(polyline(points, 3.5), ARROW_GREY)]


# The launcher's buttons: file stem of the active and idle image, and the active colour.
FUNCTION_BUTTONS = [
    ("Lock-in_On", "Lock-in_Off", phasor, (9, 99, 32)),
    ("Oscilloscope_On", "Oscilloscope_Off", scope_screen, (0, 125, 255)),
    ("FFT_On", "FFT_Off", spectrum_lines, (254, 174, 24)),
    ("PID_On", "PID_Off", step_response, (40, 61, 251)),
    ("sweeper_on", "sweeper_off", chirp, (255, 132, 0)),
]

def intersection(a, b):
    """The part of shape a that lies inside shape b."""
    return lambda x, y: max(a(x, y), b(x, y))


def page_colour(on):
    """Tool bar page icons are blue while their page is selected."""
    return CHART_BLUE if on else SLATE


def input_jack(on=False):
    """Input page of the lock-in tool bar (32 x 32): a signal arrow into a jack."""
    colour = page_colour(on)
    return 32, 32, [
        (segment(2, 16, 10, 16, 3), colour),
        (convex_polygon([(9, 10), (15, 16), (9, 22)]), colour),
        (ellipse_ring(22, 16, 7, 7, 3), colour),
        (disc(22, 16, 2.5), colour),
    ]


def sine_wave(on=False):
    """Reference page of the lock-in tool bar (32 x 32): one period of a sine."""
    points = [(4 + i, 16 - 9 * math.sin(2 * math.pi * i / 24)) for i in range(25)]
    return 32, 32, [(polyline(points, 3), page_colour(on))]


def output_arrow(on=False):
    """Output page of the lock-in tool bar (32 x 32): an arrow leaving a box."""
    colour = page_colour(on)
    return 32, 32, [
        (rounded_frame(3, 7, 19, 25, 3, 3), colour),
        (segment(12, 16, 23, 16, 3), colour),
        (convex_polygon([(22, 10), (29, 16), (22, 22)]), colour),
    ]


def meter(on):
    """Demodulator page of the lock-in tool bar (32 x 32): a dial with its needle, blue when
    the page is selected."""
    colour = page_colour(on)
    upper_half = lambda x, y: y - 21
    return 32, 32, [
        (intersection(ellipse_ring(16, 21, 12, 12, 3), upper_half), colour),
        (segment(16, 21, 23, 11, 2.5), colour),
        (disc(16, 21, 3), colour),
    ]


def gear(on=False):
    """Sample page of the lock-in tool bar (32 x 32): a gear wheel."""
    colour = page_colour(on)
    layers = [(ellipse_ring(16, 16, 7, 7, 5), colour)]
    for k in range(8):
        ux, uy = math.cos(k * math.pi / 4), math.sin(k * math.pi / 4)
        vx, vy = -uy, ux
        corners = [(16 + ux * r + vx * w, 16 + uy * r + vy * w) for r, w in
                   ((8, -2.4), (14, -2.4), (14, 2.4), (8, 2.4))]
        layers.append((convex_polygon(corners), colour))
    return 32, 32, layers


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
    "Oscilloscope/Icon/Oscilloscope_Icon/Run_Stop_Idle.png": run_triangle(GREY),
    "Oscilloscope/Icon/Oscilloscope_Icon/Single_On.png": single_step(on=True),
    "Oscilloscope/Icon/Oscilloscope_Icon/Single_Off.png": single_step(on=False),
    "LockIn/Icon/LockIn/Switch_Sineout_ON.png": switch(TEAL, vertical=False, closed=True),
    "LockIn/Icon/LockIn/Switch_Sineout_OFF.png": switch(TEAL, vertical=False, closed=False),
    "LockIn/Icon/LockIn/R display.png": monitor_panel(),
    "Icon/Icon/Close_ON.png": close_cross(),
    "LockIn/Icon/LockIn/Input_off.png": input_jack(),
    "LockIn/Icon/LockIn/Wave_off.png": sine_wave(),
    "LockIn/Icon/LockIn/Output_Off.png": output_arrow(),
    "LockIn/Icon/LockIn/Set_off.png": gear(),
    "Icon/Icon/Measure_Off.png": meter(on=False),
    "Icon/Icon/Measure_On.png": meter(on=True),
    "LockIn/Icon/LockIn/Input_On.png": input_jack(on=True),
    "Icon/Icon/Wave_off.png": sine_wave(),
    "Icon/Icon/Wave_on.png": sine_wave(on=True),
    "LockIn/Icon/LockIn/Output_On.png": output_arrow(on=True),
    "LockIn/Icon/LockIn/Demodulator_Off.png": meter(on=False),
    "LockIn/Icon/LockIn/Demodulator_On.png": meter(on=True),
    "LockIn/Icon/LockIn/Set_on.png": gear(on=True),
    "Mainwindow/Icon/Mainwindow/QK5230.jpg": instrument_front((22, 34, 140, 86), [60], socket_grid(196, 50, 2, 1, 40), [(260, 50)]),
    "Mainwindow/Icon/Mainwindow/QK5140.jpg": instrument_front((22, 34, 140, 86), [60], socket_grid(180, 50, 2, 1, 34), [(250, 50), (280, 50)]),
    "Mainwindow/Icon/Mainwindow/QK5140D.jpg": instrument_front((22, 34, 140, 86), [48, 72], socket_grid(180, 44, 2, 2, 30), [(260, 58)]),
    "Mainwindow/Icon/Mainwindow/QK6151.jpg": instrument_front((22, 34, 170, 86), [60], socket_grid(196, 44, 3, 2, 30), []),
    "Mainwindow/Icon/Mainwindow/QK6160.jpg": instrument_front((22, 34, 150, 86), [48, 72], socket_grid(176, 44, 5, 2, 26), []),
    "Mainwindow/Icon/Mainwindow/QK5360_hub.jpg": instrument_front((22, 34, 100, 86), [60], socket_grid(132, 44, 5, 2, 30), [(280, 84)]),
    "Mainwindow/Icon/Mainwindow/QK7210.jpg": chopper(),
    "Mainwindow/Icon/Mainwindow/QK5150.png": pxie_chassis(),
    "Mainwindow/Icon/Mainwindow/connect_on.png": power_symbol(SCREEN_GREEN),
    "Mainwindow/Icon/Mainwindow/connect_off.png": power_symbol(GREY),
    "Oscilloscope/Icon/Oscilloscope_Icon/Down.png": tab_arrow(pointing_down=True),
    "Oscilloscope/Icon/Oscilloscope_Icon/Close.png": tab_arrow(pointing_down=False),
}
for on_stem, off_stem, draw, colour in FUNCTION_BUTTONS:
    ICONS["Menu/Icon/Menu/%s.png" % on_stem] = draw(colour)
    ICONS["Menu/Icon/Menu/%s.png" % off_stem] = draw(GREY)

# Lock-in signal-path diagrams: white glyphs for the coloured stage buttons (drawn at the buttons'
# icon sizes). The stage pictures drawn at their own sizes follow the letters below.

WHITE = (255, 255, 255)
REFERENCE_BLUE = (108, 135, 253)


def arrow_head(tip_x, tip_y, angle, size):
    """Filled arrow head whose tip points along angle (degrees, 0 at 3 o'clock, counter-clockwise)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), -math.sin(a)
    bx, by = tip_x - ux * size, tip_y - uy * size
    points = [(tip_x, tip_y), (bx - uy * size * 0.6, by + ux * size * 0.6),
              (bx + uy * size * 0.6, by - ux * size * 0.6)]
    (x0, y0), (x1, y1), (x2, y2) = points
    clockwise = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0) > 0
    return convex_polygon(points if clockwise else points[::-1])


def curve(function, x0, x1, width, points=40):
    return polyline([(x0 + (x1 - x0) * i / points, function(x0 + (x1 - x0) * i / points))
                     for i in range(points + 1)], width)


def oscillator():
    """Oscillator stages (72 x 55): a sine in a circle."""
    return 72, 55, [(ellipse_ring(36, 27.5, 17, 17, 3.5), WHITE), (wave(25, 47, 27.5, 6, 1, 3.5), WHITE)]


def rising_edge():
    """Trigger mode stage (72 x 55): a rising edge with an arrow on it."""
    return 72, 55, [(polyline([(16, 38), (30, 38), (30, 17), (56, 17)], 3.5), WHITE),
                    (arrow_head(30, 22, 90, 9), WHITE)]


def padlock():
    """Phase-locked loop lamp (72 x 55): a padlock."""
    return 72, 55, [(arc_line(36, 24, 8, 0, 180, 3.5), WHITE), (segment(28, 24, 28, 28, 3.5), WHITE),
                    (segment(44, 24, 44, 28, 3.5), WHITE), (rounded_box(25, 27, 47, 44, 3), WHITE),
                    (disc(36, 34, 2.5), REFERENCE_BLUE), (segment(36, 35, 36, 39, 2), REFERENCE_BLUE)]


def small_wave(on=False, dashed=False):
    """Output wave button (25 x 24): a white sine, over its base line while the wave shows; the
    second chart's button has a dashed base line."""
    layers = [(wave(4, 21, 12, 4.5, 1, 2.5), WHITE)]
    if on and dashed:
        layers += [(segment(x, 19.5, x + 3, 19.5, 1.5), WHITE) for x in (3, 8, 13, 18)]
    elif on:
        layers.append((segment(3, 19.5, 22, 19.5, 1.5), WHITE))
    return 25, 24, layers


ICONS.update({
    "LockIn/Icon/LockIn/Oscillator.png": oscillator(),
    "LockIn/Icon/LockIn/TriggerMode.png": rising_edge(),
    "LockIn/Icon/LockIn/PLL.png": padlock(),
    "Chart/Icon/Chart_Icon/Wave_on_Button_A.png": small_wave(on=True),
})

# Main window: title bar buttons, the home page's logo and the About window's logo.

TITLE_GREY = (81, 81, 81)


def window_button(glyph, colour):
    """Minimise, maximise, restore and close glyphs, 10 px wide, centred on a 34 x 25 icon."""
    x0, y0, x1, y1 = 12, 7.5, 22, 17.5
    shapes = {
        "minimize": [polyline([(x0, 12.5), (x1, 12.5)], 1.2)],
        "maximize": [rounded_frame(x0, y0, x1, y1, 0.6, 1.2)],
        "restore": [rounded_frame(x0, y0 + 2, x1 - 2, y1, 0.6, 1.2),
                    polyline([(x0 + 2, y0 + 2), (x0 + 2, y0), (x1, y0), (x1, y1 - 2), (x1 - 2, y1 - 2)], 1.2)],
        "close": [segment(x0, y0, x1, y1, 1.2), segment(x0, y1, x1, y0, 1.2)],
    }
    return 34, 25, [(shape, colour) for shape in shapes[glyph]]


def return_arrow():
    """Return button (20 x 20): an arrow pointing left."""
    return 20, 20, [(polyline([(16, 10), (4, 10)], 2.2), SLATE), (polyline([(9, 4.5), (3.5, 10), (9, 15.5)], 2.2), SLATE)]


def oval_points(cx, cy, rx, ry, start, end, points=24):
    """Points along an ellipse from angle start to end (degrees, 0 at 3 o'clock, counter-clockwise)."""
    angles = [math.radians(start + (end - start) * i / points) for i in range(points + 1)]
    return [(cx + rx * math.cos(a), cy - ry * math.sin(a)) for a in angles]


# Letters as strokes on a grid 16 units high and 9 wide unless LETTER_WIDTH says otherwise (capitals
# up to 10; the lower-case "n" stands 10 high); a blank is an empty letter.
LETTER_STROKES = {
    "K": [[(0, 0), (0, 16)], [(9, 0), (0.8, 8), (9, 16)]],
    "E": [[(9, 0), (0, 0), (0, 16), (9, 16)], [(0, 8), (7, 8)]],
    "L": [[(0, 0), (0, 16), (9, 16)]],
    "V": [[(0, 0), (5, 16), (10, 0)]],
    "A": [[(0, 16), (5, 0), (10, 16)], [(2, 10.5), (8, 10.5)]],
    "R": [[(0, 16), (0, 0), (6.5, 0), (9, 2.5), (9, 5.5), (6.5, 8), (0, 8)], [(5, 8), (9.5, 16)]],
    "B": [[(0, 0), (0, 16)], [(0, 0)] + oval_points(4.6, 4, 3.6, 4, 90, -90, 12) + [(0, 8)],
          [(0, 8)] + oval_points(5, 12, 4, 4, 90, -90, 12) + [(0, 16)]],
    "G": [oval_points(4.5, 8, 4.5, 8, 40, 330) + [(9, 9), (5, 9)]],
    "I": [[(1.5, 0), (1.5, 16)]],
    "N": [[(0, 16), (0, 0), (9, 16), (9, 0)]],
    "O": [oval_points(4.5, 8, 4.5, 8, 0, 360, 32)],
    "P": [[(0, 16), (0, 0), (6.5, 0), (9, 2.5), (9, 5.5), (6.5, 8), (0, 8)]],
    "S": [[(9, 2.5), (7.5, 0.5), (4.5, 0), (1.5, 0.5), (0, 3), (0.5, 5.5), (3, 7.2), (6, 8.6), (8.5, 10.5),
           (9, 13), (7.5, 15.5), (4.5, 16), (1.5, 15.5), (0, 13.5)]],
    "T": [[(0, 0), (9, 0)], [(4.5, 0), (4.5, 16)]],
    "U": [[(0, 0), (0, 11)] + oval_points(4.5, 11.5, 4.5, 4.5, 180, 360, 12) + [(9, 0)]],
    "n": [[(0, 6), (0, 16)], oval_points(4, 10, 4, 4, 180, 0, 12) + [(8, 16)]],
    " ": [],
}
LETTER_WIDTH = {"V": 10, "A": 10, "I": 3, "n": 8, " ": 4}


def word(text, x, y, height, stroke, spacing):
    """The word's letters as polylines, top left at (x, y); returns the shapes and the right end."""
    scale = height / 16
    shapes = []
    for letter in text:
        for stroke_points in LETTER_STROKES[letter]:
            points = [(x + px * scale, y + py * scale) for px, py in stroke_points]
            shapes.append(bounded(polyline(points, stroke), x - stroke, y - stroke,
                                  x + 10 * scale + stroke, y + height + stroke))
        x += LETTER_WIDTH.get(letter, 9) * scale + spacing
    return shapes, x - spacing


def word_width(text, height, spacing):
    return sum(LETTER_WIDTH.get(letter, 9) for letter in text) * height / 16 + spacing * (len(text) - 1)


def centred_word(text, cx, cy, height, stroke, spacing):
    """The word's letters centred on (cx, cy)."""
    shapes, _ = word(text, cx - word_width(text, height, spacing) / 2, cy - height / 2, height, stroke, spacing)
    return shapes


def outline(shape, width):
    """The outline of a filled shape, centred on its edge."""
    return lambda x, y: abs(shape(x, y)) - width / 2


# Stage pictures of the lock-in signal-path diagrams at their own sizes (the diagrams show them
# scaled into their buttons and labels): green symbols on light grey tiles and discs, and the
# green path pictures. The input switches and the ground sit where the diagrams' lines meet them:
# the horizontal switches' contacts at 74 % of the height, the vertical switch and the ground at
# 36 % and 48 % of the width.

LIGHT_GREY = (226, 226, 226)
ORANGE_RED = (255, 69, 0)


def tile(width, height):
    """A light grey rounded square filling the picture."""
    margin, radius = 0.02 * width, 0.16 * width
    return (rounded_box(margin, margin, width - margin, height - margin, radius), LIGHT_GREY)


def grey_disc(size):
    return (disc(size / 2, size / 2, size / 2 - 2), LIGHT_GREY)


def capacitor_tile():
    """Coupling (670 x 670): a capacitor between two leads."""
    k, w = 6.7, 40
    return 670, 670, [tile(670, 670)] + [(segment(x0 * k, y0 * k, x1 * k, y1 * k, w), GREEN) for x0, y0, x1, y1 in (
        (18, 50, 43, 50), (57, 50, 82, 50), (43, 27, 43, 73), (57, 27, 57, 73))]


def notch_tile():
    """Line notch (650 x 650): a flat response with a narrow dip."""
    k = 6.5
    return 650, 650, [tile(650, 650), (curve(lambda x: k * (34 + 40 * math.exp(-((x / k - 50) / 6) ** 2)),
                                             16 * k, 84 * k, 6 * k, 80), GREEN)]


def low_pass_tile():
    """Low-pass filter (670 x 670): axes and a response that is flat, then rolls off."""
    k = 6.7
    return 670, 670, [tile(670, 670), (polyline([(20 * k, 16 * k), (20 * k, 80 * k), (86 * k, 80 * k)], 4 * k), GREEN),
                      (curve(lambda x: k * (32 + 38 / (1 + math.exp(-(x / k - 58) / 5))), 20 * k, 84 * k, 6 * k, 60),
                       GREEN)]


def sinc_tile():
    """Synchronous filter (650 x 650): a sinc-shaped pulse."""
    k = 6.5

    def pulse(x):
        u = (x / k - 50) / 8
        return k * (64 - 38 * (1 if u == 0 else math.sin(math.pi * u) / (math.pi * u)))
    return 650, 650, [tile(650, 650), (curve(pulse, 14 * k, 86 * k, 5.5 * k, 90), GREEN)]


def coax_tile():
    """Channel output (670 x 670): a coaxial connector, its centre lead and its shield's."""
    k = 6.7
    return 670, 670, [tile(670, 670), (ellipse_ring(56 * k, 46 * k, 22 * k, 22 * k, 5.5 * k), GREEN),
                      (disc(56 * k, 46 * k, 7 * k), GREEN), (segment(14 * k, 46 * k, 56 * k, 46 * k, 5.5 * k), GREEN),
                      (segment(56 * k, 68 * k, 56 * k, 84 * k, 5.5 * k), GREEN),
                      (segment(44 * k, 84 * k, 68 * k, 84 * k, 5.5 * k), GREEN)]


def gain_triangle():
    """Gain (650 x 700): a white amplifier with a dark green outline and a green "G"."""
    body = convex_polygon([(40, 42), (600, 350), (40, 658)])
    return 650, 700, [(body, WHITE), (outline(body, 36), SCREEN_GREEN)] + [
        (shape, GREEN) for shape in centred_word("G", 240, 350, 220, 34, 0)]


def converter_outline():
    """Analogue-to-digital converter (670 x 670): a pentagon pointing left across the middle half of
    the height."""
    k = 6.7
    body = convex_polygon([(6 * k, 50 * k), (28 * k, 25 * k), (94 * k, 25 * k), (94 * k, 75 * k), (28 * k, 75 * k)])
    return 670, 670, [(outline(body, 5 * k), GREEN)]


def mixer_shaded():
    """Lock-in (1000 x 1000): a mixer, a circle with a diagonal cross, shading from orange-red at the
    top left to green at the bottom right."""
    def shade(x, y):
        t = min(1.0, max(0.0, (x + y - 300) / 1400))
        return tuple(round(a + (b - a) * t) for a, b in zip(ORANGE_RED, GREEN))
    d = 440 / math.sqrt(2)
    return 1000, 1000, [(ellipse_ring(500, 500, 440, 440, 56), shade),
                        (segment(500 - d, 500 - d, 500 + d, 500 + d, 56), shade),
                        (segment(500 + d, 500 - d, 500 - d, 500 + d, 56), shade)]


def current_outline():
    """Current amplifier (670 x 670): the outline of an amplifier pointing right."""
    return 670, 670, [(outline(convex_polygon([(30, 40), (620, 335), (30, 630)]), 36), GREEN)]


def ground_bars():
    """Ground (1000 x 1000): four bars of decreasing width in the upper half, the first at the top
    where the line from the switch meets it."""
    return 1000, 1000, [(rounded_box(480 - half, y, 480 + half, y + 80, 20), CYAN)
                        for half, y in ((420, 0), (300, 125), (185, 250), (75, 375))]


def input_key(letter):
    """Input keys (500 x 300): a light grey rounded key lettered "In A" or "In B"."""
    return 500, 300, [(rounded_box(10, 10, 490, 290, 70), LIGHT_GREY)] + [
        (shape, GREEN) for shape in centred_word("In " + letter, 250, 150, 150, 30, 26)]


def phase_disc():
    """Phase (300 x 300): a delta and a phi."""
    return 300, 300, [grey_disc(300), (polyline([(52, 200), (90, 100), (128, 200), (52, 200)], 16), GREEN),
                      (ellipse_ring(205, 150, 30, 36, 16), GREEN), (segment(205, 92, 205, 208, 16), GREEN)]


def harmonic_disc():
    """Harmonic (300 x 300): a multiplication cross."""
    return 300, 300, [grey_disc(300), (segment(100, 100, 200, 200, 26), GREEN), (segment(200, 100, 100, 200, 26), GREEN)]


def pulse_disc():
    """TTL output (300 x 300): a rectangular pulse."""
    return 300, 300, [grey_disc(300), (polyline([(60, 190), (110, 190), (110, 110), (190, 110), (190, 190), (240, 190)],
                                                18), GREEN)]


def dot_disc():
    """Output wave button while the chart is off (300 x 300): a green dot."""
    return 300, 300, [grey_disc(300), (disc(150, 150, 48), GREEN)]


def input_switch(closed):
    """Single-ended / differential switch (500 x 500): green-framed, its grey link lying diagonally
    when open, across the contacts when closed; leads as wide as the diagram's lines."""
    y, left, right = 370, 120, 380
    link = segment(left, y, right, y, 36) if closed else segment(left, y, 350, 140, 36)
    return 500, 500, [(rounded_frame(24, 24, 476, 476, 100, 24), GREEN), (segment(0, y, left, y, 62), GREEN),
                      (segment(right, y, 500, y, 62), GREEN), (disc(left, y, 42), GREEN), (disc(right, y, 42), GREEN),
                      (link, GREY)]


def ground_switch(closed):
    """Grounding switch (500 x 500): a vertical cyan switch in the left half with a grey link, closed
    when grounded."""
    x, top, bottom = 180, 110, 390
    link = segment(x, top, x, bottom, 36) if closed else segment(x, bottom, 380, 170, 36)
    return 500, 500, [(segment(x, 0, x, top, 62), CYAN), (segment(x, bottom, x, 500, 62), CYAN),
                      (disc(x, top, 42), CYAN), (disc(x, bottom, 42), CYAN), (link, GREY)]


ICONS.update({
    "LockIn/Icon/LockIn/Coupling.png": capacitor_tile(),
    "LockIn/Icon/LockIn/Gain.png": gain_triangle(),
    "LockIn/Icon/LockIn/Notch.png": notch_tile(),
    "LockIn/Icon/LockIn/ADC.png": converter_outline(),
    "LockIn/Icon/LockIn/LOCKIN2.png": mixer_shaded(),
    "LockIn/Icon/LockIn/Filter.png": low_pass_tile(),
    "LockIn/Icon/LockIn/Sync.png": sinc_tile(),
    "LockIn/Icon/LockIn/Channel_Output.png": coax_tile(),
    "LockIn/Icon/LockIn/Phase.png": phase_disc(),
    "LockIn/Icon/LockIn/Harm.png": harmonic_disc(),
    "LockIn/Icon/LockIn/TTL.png": pulse_disc(),
    "Chart/Icon/Chart_Icon/Wave_off_Button.png": dot_disc(),
    "LockIn/Icon/LockIn/IN1_BUTTON.png": input_key("A"),
    "LockIn/Icon/LockIn/IN2_BUTTON.png": input_key("B"),
    "LockIn/Icon/LockIn/Switch_Single.png": input_switch(closed=False),
    "LockIn/Icon/LockIn/Switch_Diff.png": input_switch(closed=True),
    "LockIn/Icon/LockIn/Switch_Ground_ON.png": ground_switch(closed=True),
    "LockIn/Icon/LockIn/Switch_Ground_OFF.png": ground_switch(closed=False),
    "LockIn/Icon/LockIn/Ground.png": ground_bars(),
    "LockIn/Icon/LockIn/Current.png": current_outline(),
})


# Run state of the oscilloscope, scope and frequency analyser: a lit lamp that names the state.

RUN_LAMP = (GREEN, SCREEN_GREEN, (130, 226, 168))
STOP_LAMP = ((227, 32, 32), (140, 0, 0), (246, 150, 150))


def state_lamp(text, colours):
    """Run state (70 x 70, shown at 35 x 35): a lit lamp in its rim with a highlight and the white word."""
    lit, rim, highlight = colours
    return 70, 70, [(rounded_box(1, 12, 69, 58, 12), rim), (rounded_box(4, 15, 66, 55, 9), lit),
                    (rounded_box(10, 18, 60, 23, 2.5), highlight)] + [
        (shape, WHITE) for shape in centred_word(text, 35, 37, 21, 3.6, 4)]


for folder in ("Oscilloscope/Icon/Oscilloscope_Icon", "Frequency_Analyser/Icon/Frequency_Analyser"):
    ICONS[folder + "/Run.png"] = state_lamp("RUN", RUN_LAMP)
    ICONS[folder + "/Stop.png"] = state_lamp("STOP", STOP_LAMP)


# Where the home page's three logo dots run: the centres of the 8 x 8 dots at their corners.
LOGO_TRIANGLE = [(11, 6), (54, 31), (11, 54)]
TRACK_GREEN = (190, 222, 200)


def home_logo_word():
    """Home page logo (180 x 61): the word mark right of the dots' triangle."""
    height, spacing = 20, 4.5
    left = 66 + (112 - word_width("KELVARA", height, spacing)) / 2
    shapes, _ = word("KELVARA", left, 20.5, height, 3, spacing)
    return 180, 61, [(shape, SCREEN_GREEN) for shape in shapes]


def home_logo_track():
    """The triangle the dots run along, drawn over the word mark's picture (180 x 61)."""
    return 180, 61, [(polyline(LOGO_TRIANGLE + LOGO_TRIANGLE[:1], 2), TRACK_GREEN)]


def about_logo():
    """About window logo (200 x 58): the "K" badge and the word mark."""
    layers = [(rounded_box(4, 5, 52, 53, 10), SCREEN_GREEN)]
    badge, _ = word("K", 19, 15, 28, 5, 0)
    layers += [(shape, WHITE) for shape in badge]
    mark, _ = word("KELVARA", 64, 19, 20, 3, 4.5)
    layers += [(shape, SCREEN_GREEN) for shape in mark]
    return 200, 58, layers


ICONS.update({
    "Icon/Icon/minimize-button1.png": window_button("minimize", TITLE_GREY),
    "Icon/Icon/maximize-button1.png": window_button("maximize", TITLE_GREY),
    "Icon/Icon/maximize-button2.png": window_button("restore", TITLE_GREY),
    "Icon/Icon/close-button1.png": window_button("close", TITLE_GREY),
    "Icon/Icon/close-button2.png": window_button("close", WHITE),
    "Icon/Icon/Return.png": return_arrow(),
    "Company_Logo/Icon/Logo/KVA_LOGO.png": home_logo_word(),
    "Icon/Icon/KVA_Logo_small.png": home_logo_track(),
    "Company_Logo/Icon/Logo/KVA_LOGO_About.png": about_logo(),
})


# Pictures of the other lock-in windows: the shared ones (foundation.qrc) and each window's own
# (its .qrc in the windows layer).


def plus_minus(sign):
    """Input pill icons of the differential inputs (38 x 37): a white plus or minus."""
    layers = [(segment(12, 18.5, 26, 18.5, 3.5), WHITE)]
    if sign == "+":
        layers.append((segment(19, 11.5, 19, 25.5, 3.5), WHITE))
    return 38, 37, layers


def current_letter():
    """Current input pill icon (38 x 37): a white "I"."""
    return 38, 37, [(segment(19, 9, 19, 28, 3), WHITE), (segment(15, 9, 23, 9, 3), WHITE),
                    (segment(15, 28, 23, 28, 3), WHITE)]


def reference_in():
    """External reference on the oscillator button (72 x 55): an arrow into a socket."""
    return 72, 55, [(ellipse_ring(45, 27.5, 12, 12, 3.5), WHITE), (disc(45, 27.5, 3.5), WHITE),
                    (segment(12, 27.5, 27, 27.5, 3.5), WHITE), (arrow_head(31, 27.5, 0, 8), WHITE)]


def resistor():
    """Input impedance stage (65 x 55): a resistor between two leads."""
    zigzag = [(8, 27.5), (18, 27.5), (21, 19), (26, 36), (31, 19), (36, 36), (41, 19), (46, 36),
              (49, 27.5), (57, 27.5)]
    return 65, 55, [(polyline(zigzag, 3.5), WHITE)]


def dial():
    """Sensitivity stage (65 x 55): a scale with its needle."""
    upper_half = lambda x, y: y - 36
    ticks = [segment(32.5 + 15 * math.cos(a), 36 - 15 * math.sin(a), 32.5 + 19 * math.cos(a),
                     36 - 19 * math.sin(a), 2.5) for a in (math.radians(d) for d in (20, 55, 90, 125, 160))]
    return 65, 55, [(intersection(ellipse_ring(32.5, 36, 23, 23, 3.5), upper_half), WHITE),
                    (segment(32.5, 36, 43, 20, 3), WHITE), (disc(32.5, 36, 4), WHITE)] + [
        (tick, WHITE) for tick in ticks]


def summing_point():
    """Sine-out offset button (25 x 24): a green plus on a grey disc."""
    return 25, 24, [(disc(12.5, 12, 10.5), LIGHT_GREY), (segment(12.5, 6, 12.5, 18, 3), GREEN),
                    (segment(6.5, 12, 18.5, 12, 3), GREEN)]


def auto_button(converging):
    """Auto range and auto offset buttons (32 x 32, shown at 16 x 16): green marks on a grey rounded
    square; the range stretches a double arrow between two bars, the offset pulls two arrows onto
    the zero line."""
    layers = [(rounded_box(1, 1, 31, 31, 6), LIGHT_GREY)]
    if converging:
        layers += [(segment(6, 16, 26, 16, 3), GREEN), (segment(16, 4, 16, 8, 3), GREEN),
                   (arrow_head(16, 13, -90, 6), GREEN), (segment(16, 24, 16, 28, 3), GREEN),
                   (arrow_head(16, 19, 90, 6), GREEN)]
    else:
        layers += [(segment(7, 5.5, 25, 5.5, 3), GREEN), (segment(7, 26.5, 25, 26.5, 3), GREEN),
                   (segment(16, 13, 16, 19, 3), GREEN), (arrow_head(16, 9, 90, 6), GREEN),
                   (arrow_head(16, 23, -90, 6), GREEN)]
    return 32, 32, layers


def range_block():
    """Reference range picture (61 x 61): a green block with a double arrow between two bars."""
    return 61, 61, [(rounded_box(4, 4, 57, 57, 8), GREEN), (segment(14, 19, 14, 42, 3.5), WHITE),
                    (segment(47, 19, 47, 42, 3.5), WHITE), (segment(24, 30.5, 37, 30.5, 3), WHITE),
                    (arrow_head(19, 30.5, 180, 7), WHITE), (arrow_head(42, 30.5, 0, 7), WHITE)]


def chopper_head():
    """QK7210 window picture (641 x 371, behind the frequency read-out whose digits cover its right
    part): the chopper head on its stand, its blade wheel cutting a light beam."""
    cx, cy, r = 250, 150, 130
    beam_y = 52
    layers = [
        (bounded_box(140, 330, 360, 356, 6), CABINET_SLATE),
        (bounded_box(232, 150, 268, 334, 6), CABINET_SLATE),
        (bounded_box(20, beam_y - 22, 70, beam_y + 22, 6), CABINET_SLATE),
        (bounded_box(430, beam_y - 22, 480, beam_y + 22, 6), CABINET_SLATE),
        (bounded_box(70, beam_y - 3, 430, beam_y + 3, 3), TRACE_GREEN),
        (bounded_disc(70, beam_y, 7), GREEN),
        (bounded_disc(430, beam_y, 7), GREEN),
    ]
    for i in range(10):
        start = 2 * math.pi / 10 * i
        angles = [start + math.pi / 10 * k / 6 for k in range(7)]
        blade = [(cx, cy)] + [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in angles]
        layers.append((bounded(convex_polygon(blade), cx - r, cy - r, cx + r, cy + r), METAL))
    layers += [(bounded_disc(cx, cy, 48), METAL), (bounded_disc(cx, cy, 22), CABINET_SLATE),
               (bounded_disc(cx, cy, 7), METAL)]
    return 641, 371, layers


PID_RED = (255, 48, 86)


def sigma():
    """Junctions of the PID diagram (60 x 54): a white sum sign."""
    return 60, 54, [(polyline([(40, 14), (20, 14), (31, 27), (20, 40), (40, 40)], 4), WHITE)]


def limiter():
    """Limiters of the PID diagram (65 x 55): the clipping characteristic between its two bounds."""
    return 65, 55, [(polyline([(8, 38), (22, 38), (43, 17), (57, 17)], 4), WHITE)] + [
        (segment(x, 12, x + 4, 12, 2), WHITE) for x in (8, 15, 22, 29, 36, 43, 50)] + [
        (segment(x, 43, x + 4, 43, 2), WHITE) for x in (8, 15, 22, 29, 36, 43, 50)]


def sampler():
    """Sampling symbol of the PID diagram (65 x 55): a sine taken at even steps."""
    layers = [(segment(8, 42, 57, 42, 2.5), WHITE)]
    for k in range(8):
        x = 11 + k * 6.1
        y = 27 - 11 * math.sin(2 * math.pi * k / 8)
        layers += [(segment(x, 42, x, y, 2), WHITE), (disc(x, y, 2.8), WHITE)]
    return 65, 55, layers


def trigger_edge(on=False):
    """Trigger page of the function windows' tool bars (32 x 32): a rising edge with its level."""
    colour = page_colour(on)
    return 32, 32, [(polyline([(3, 25), (12, 25), (18, 7), (29, 7)], 3), colour),
                    (segment(3, 16, 8, 16, 2), colour), (segment(24, 16, 29, 16, 2), colour)]


def cursor_pair(on=False):
    """Cursor page (32 x 32): two cursor lines with their handles and the span between them."""
    colour = page_colour(on)
    return 32, 32, [(segment(8, 8, 8, 28, 2.5), colour), (segment(24, 8, 24, 28, 2.5), colour),
                    (convex_polygon([(4, 3), (12, 3), (8, 8)]), colour),
                    (convex_polygon([(20, 3), (28, 3), (24, 8)]), colour),
                    (segment(12, 18, 20, 18, 2), colour)]


def sliders(on=False):
    """Advanced page (32 x 32): three sliders."""
    colour = page_colour(on)
    layers = []
    for y, knob_x in ((8, 20), (16, 10), (24, 17)):
        layers += [(segment(4, y, 28, y, 2), colour), (disc(knob_x, y, 3.5), colour)]
    return 32, 32, layers


ICONS.update({
    "Chart/Icon/Chart_Icon/Wave_on_Button_B.png": small_wave(on=True, dashed=True),
    "Icon/Icon/Set_off.png": gear(),
    "Icon/Icon/Set_on.png": gear(on=True),
    "LockIn/Icon/LockIn/Wave_on.png": sine_wave(on=True),
    "LockIn/Icon/LockIn/ADD.png": summing_point(),
    "LockIn/Icon/LockIn/Extern.png": reference_in(),
    "LockIn/Icon/LockIn/IN+_BUTTON.png": plus_minus("+"),
    "LockIn/Icon/LockIn/IN-_BUTTON.png": plus_minus("-"),
    "LockIn/Icon/LockIn/Impedance.png": resistor(),
    "LockIn/Icon/LockIn/auto_range.png": auto_button(converging=False),
    "LockIn/Icon/LockIn/Sensitivity.png": dial(),
    "LockIn/Icon/LockIn/auto_offset.png": auto_button(converging=True),
    "LockIn/Icon/LockIn/range.png": range_block(),
    "LockIn/Icon/LockIn/IN_I_BUTTON.png": current_letter(),
    "LockIn/Icon/LockIn/Chopper.jpg": chopper_head(),
})

# Function windows (tools.qrc): the PID diagrams, the page buttons of the oscilloscope and the
# frequency analyser, the analyser's run button.

for folder in ("LockIn/Icon/LockIn", "pid/Icon/pid"):
    ICONS[folder + "/Switch_PID_ON.png"] = switch(PID_RED, vertical=False, closed=True)
    ICONS[folder + "/Switch_PID_OFF.png"] = switch(PID_RED, vertical=False, closed=False)
for folder in ("Oscilloscope/Icon/Oscilloscope_Icon", "Frequency_Analyser/Icon/Frequency_Analyser"):
    for stem, draw in (("Trigger", trigger_edge), ("Cursor", cursor_pair)):
        ICONS[folder + "/%s_On.png" % stem] = draw(on=True)
        ICONS[folder + "/%s_Off.png" % stem] = draw()
ICONS.update({
    "pid/Icon/pid/Input_On.png": input_jack(on=True),
    "pid/Icon/pid/Input_off.png": input_jack(),
    "pid/Icon/pid/Set_on.png": gear(on=True),
    "pid/Icon/pid/Set_off.png": gear(),
    "pid/Icon/pid/Sigma.png": sigma(),
    "pid/Icon/pid/Limit.png": limiter(),
    "pid/Icon/pid/pid_sample_rate.png": sampler(),
    "Frequency_Analyser/Icon/Frequency_Analyser/Advanced_On.png": sliders(on=True),
    "Frequency_Analyser/Icon/Frequency_Analyser/Advanced_Off.png": sliders(),
})


def main(fragments):
    for path, (width, height, layers) in ICONS.items():
        if fragments and not any(fragment in path for fragment in fragments):
            continue
        write = write_jpeg if path.endswith(".jpg") else write_png
        write(os.path.join(RESOURCES, path), width, height, render(width, height, layers))
        print(path)


if __name__ == "__main__":
    main(sys.argv[1:])
