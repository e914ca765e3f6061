#!/usr/bin/env python3
"""Draws the pier program's about-box bitmap: 461 x 207 pixels, 256 colours, as a palette PNG.

    tools/draw_about_bitmap.py [out.png]    (default resources/bitmaps/velquin_about.png)

The picture: a pale sky, the program's name, and a pier on a stepped footing carrying a girder.
The version text is not part of it: the about box writes it at (330, 50), so that corner stays
clear. Only the standard library is used, so the picture can be drawn again anywhere.
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 461, 207

# The palette: a sky ramp first, then the named colours.
SKY_SHADES = 64
palette = []
for i in range(SKY_SHADES):
    t = i / (SKY_SHADES - 1)
    palette.append((int(255 - 70 * t), int(255 - 40 * t), 255))
NAMED = {
    "navy": (20, 40, 110),
    "grey": (90, 90, 100),
    "concrete": (200, 200, 196),
    "concrete_dark": (150, 150, 146),
    "outline": (60, 60, 60),
    "soil": (196, 170, 120),
    "soil_dark": (150, 120, 75),
    "girder": (110, 115, 125),
    "bearing": (40, 40, 40),
    "white": (255, 255, 255),
    "rule": (120, 140, 190),
}
index_of = {}
for name, rgb in NAMED.items():
    index_of[name] = len(palette)
    palette.append(rgb)
while len(palette) < 256:
    palette.append((0, 0, 0))

canvas = [[0] * WIDTH for _ in range(HEIGHT)]


def put(x, y, colour):
    if 0 <= x < WIDTH and 0 <= y < HEIGHT:
        canvas[y][x] = index_of[colour] if isinstance(colour, str) else colour


def rect(x0, y0, x1, y1, colour):
    """Fills x0 <= x < x1, y0 <= y < y1."""
    for y in range(y0, y1):
        for x in range(x0, x1):
            put(x, y, colour)


def polygon(points, colour):
    """Fills a polygon by scanlines through pixel centres (even-odd rule)."""
    for y in range(HEIGHT):
        yc = y + 0.5
        crossings = []
        for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
            if (ya <= yc < yb) or (yb <= yc < ya):
                crossings.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
        crossings.sort()
        for left, right in zip(crossings[::2], crossings[1::2]):
            for x in range(int(left + 0.5), int(right + 0.5)):
                put(x, y, colour)


def line(x0, y0, x1, y1, colour):
    """A one-pixel line (Bresenham)."""
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        put(x0, y0, colour)
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def outline(points, colour):
    for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
        line(xa, ya, xb, yb, colour)


# A 5 x 7 pixel font of the letters used, drawn by hand.
GLYPHS = {
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "l": ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    "q": ["00000", "01111", "10001", "10001", "01111", "00001", "00001"],
    "u": ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "n": ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "G": ["01111", "10000", "10000", "10111", "10001", "10001", "01111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    " ": ["00000"] * 7,
}


def text(x, y, string, scale, colour, shadow=None):
    for ch in string:
        rows = GLYPHS[ch]
        for row, bits in enumerate(rows):
            for col, bit in enumerate(bits):
                if bit == "1":
                    if shadow:
                        rect(x + col * scale + 2, y + row * scale + 2, x + (col + 1) * scale + 2,
                             y + (row + 1) * scale + 2, shadow)
                    rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour)
        x += 6 * scale


def draw():
    # Sky, lighter at the top.
    for y in range(HEIGHT):
        shade = min(SKY_SHADES - 1, y * SKY_SHADES // HEIGHT)
        for x in range(WIDTH):
            canvas[y][x] = shade

    text(24, 26, "Velquin", 7, "navy", shadow="rule")
    rect(24, 86, 206, 88, "rule")
    text(26, 98, "PIER DESIGN", 2, "grey")

    # Ground and soil below it.
    ground = 170
    rect(0, ground, WIDTH, HEIGHT, "soil")
    for x in range(0, WIDTH, 9):
        line(x, ground + 12, x + 6, ground + 6, "soil_dark")
        line(x + 4, ground + 28, x + 10, ground + 22, "soil_dark")
    line(0, ground, WIDTH - 1, ground, "soil_dark")

    # Stepped footing: the underside steps down on the left.
    footing = [(286, 172), (404, 172), (404, 186), (346, 186), (346, 199), (286, 199)]
    polygon(footing, "concrete_dark")
    outline(footing, "outline")
    # Column.
    column = [(328, 122), (362, 122), (362, 172), (328, 172)]
    polygon(column, "concrete")
    outline(column, "outline")
    # Cap beam, haunched below its ends.
    cap = [(290, 108), (400, 108), (400, 114), (362, 124), (328, 124), (290, 114)]
    polygon(cap, "concrete")
    outline(cap, "outline")
    # Bearings and the girder over them.
    for x in (300, 382):
        rect(x, 103, x + 9, 108, "bearing")
    girder = [(220, 94), (460, 94), (460, 103), (220, 103)]
    polygon(girder, "girder")
    outline(girder, "outline")

    # A thin frame round the picture.
    outline([(0, 0), (WIDTH - 1, 0), (WIDTH - 1, HEIGHT - 1), (0, HEIGHT - 1)], "rule")


def write_png(path):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in canvas)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(rgb) for rgb in palette))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    draw()
    write_png(sys.argv[1] if len(sys.argv) > 1 else "resources/bitmaps/velquin_about.png")
