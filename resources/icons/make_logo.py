#!/usr/bin/env python3
"""Draws the Kelvara logo and writes it as the icon file Company_Logo/Icon/Logo/KVA_LOGO.ico.

Usage: python3 resources/icons/make_logo.py   (from anywhere; standard library only)

A white "K" on a green rounded square, rendered at 16, 32 and 48 pixels with the shape
renderer of make_icons.py and stored as 32-bit entries with alpha. The output is
deterministic.
"""

import os
import struct

from make_icons import RESOURCES, polyline, render, rounded_box

DARK_GREEN = (0, 88, 38)
WHITE = (255, 255, 255)
SIZES = (16, 32, 48)
PATH = "Company_Logo/Icon/Logo/KVA_LOGO.ico"


def logo(size):
    """Layers of the logo drawn on a 32-unit grid scaled to size pixels."""
    s = size / 32
    stroke = 4.2 * s
    return [
        (rounded_box(0, 0, size, size, 7 * s), DARK_GREEN),
        (polyline([(11 * s, 8 * s), (11 * s, 24 * s)], stroke), WHITE),
        (polyline([(22 * s, 8 * s), (12.5 * s, 16 * s), (22 * s, 24 * s)], stroke), WHITE),
    ]


def bitmap_entry(size, rows):
    """One icon image: a bottom-up 32-bit DIB (height doubled for the mask), then the mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(
        bytes(b for i in range(0, len(row), 4) for b in (row[i + 2], row[i + 1], row[i], row[i + 3]))
        for row in reversed(rows))
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)


def write_ico(path, images):
    """images: list of (size, image bytes)."""
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(directory + b"".join(data for _, data in images))


def main():
    images = [(size, bitmap_entry(size, render(size, size, logo(size)))) for size in SIZES]
    write_ico(os.path.join(RESOURCES, PATH), images)
    print(PATH)


if __name__ == "__main__":
    main()
