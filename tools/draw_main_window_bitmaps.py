#!/usr/bin/env python3
"""Draws the pier program's main-window bitmaps as palette PNGs in resources/velquin/bitmaps:

    tools/draw_main_window_bitmaps.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

- velquin_splash.png (bitmap 131, 560 x 300): the program's name and a pier on a stepped footing.
  The splash window writes "Version 4.11" at (380, 125), 30 pixels high, so that corner stays sky.
- velquin_tree_group.png, _input, _calc, _no_results, _results (bitmaps 327, 330, 333, 338, 336,
  16 x 16): the trees' images; black (0, 0, 0) is transparent, so no drawn pixel is pure black.
- velquin_toolbar.png (toolbar 85, 17 images of 16 x 15 side by side): new, open, save, print,
  preview, fit, enlarge, reduce, the results of cap beam, column level 1 and 2, footing level 1 and
  2, stability, quantities and cost, and about; grey (192, 192, 192) is transparent.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

COLOURS = {
    "clear": (0, 0, 0),           # transparent in the tree images
    "face": (192, 192, 192),      # transparent in the toolbar
    "ink": (32, 32, 40),
    "white": (255, 255, 255),
    "paper": (248, 248, 240),
    "grey": (128, 128, 128),
    "light": (210, 210, 210),
    "folder": (236, 196, 80),
    "folder_dark": (176, 132, 32),
    "blue": (40, 80, 200),
    "sky_blue": (120, 160, 230),
    "red": (210, 40, 40),
    "green": (30, 150, 60),
    "yellow": (250, 220, 60),
    "concrete": (200, 200, 196),
    "concrete_dark": (150, 150, 146),
    "soil": (196, 170, 120),
    "soil_dark": (150, 120, 75),
    "navy": (20, 40, 110),
    "rule": (120, 140, 190),
    "girder": (110, 115, 125),
}


def icon(width, height, background):
    return Canvas(width, height, COLOURS, background=COLOURS_INDEX[background])


COLOURS_INDEX = {name: i for i, name in enumerate(COLOURS)}


def sheet(c, x0, y0, x1, y1, fill, lines):
    """A sheet of paper with a folded corner and text lines."""
    c.polygon([(x0, y0), (x1 - 4, y0), (x1, y0 + 4), (x1, y1), (x0, y1)], fill)
    c.outline([(x0, y0), (x1 - 4, y0), (x1, y0 + 4), (x1, y1), (x0, y1)], "ink")
    c.line(x1 - 4, y0, x1 - 4, y0 + 4, "ink")
    c.line(x1 - 4, y0 + 4, x1, y0 + 4, "ink")
    for y in range(y0 + 6, y1 - 1, 2):
        c.line(x0 + 2, y, x1 - 3, y, lines)


def folder(c, x0, y0, open_=False):
    c.rect(x0, y0 + 1, x0 + 6, y0 + 3, "folder_dark")
    c.rect(x0, y0 + 3, x0 + 14, y0 + 12, "folder")
    c.outline([(x0, y0 + 3), (x0 + 13, y0 + 3), (x0 + 13, y0 + 11), (x0, y0 + 11)], "folder_dark")
    if open_:
        c.polygon([(x0 + 3, y0 + 6), (x0 + 16, y0 + 6), (x0 + 13, y0 + 12), (x0, y0 + 12)], "yellow")
        c.outline([(x0 + 3, y0 + 6), (x0 + 15, y0 + 6), (x0 + 13, y0 + 11), (x0, y0 + 11)], "folder_dark")


def magnifier(c, x, y, sign=None):
    """A magnifying glass whose lens has its centre at (x, y)."""
    for dx in range(-4, 5):
        for dy in range(-4, 5):
            d = dx * dx + dy * dy
            if d <= 9:
                c.put(x + dx, y + dy, "white")
            elif d <= 18:
                c.put(x + dx, y + dy, "ink")
    for i in range(3):
        c.rect(x + 3 + i, y + 3 + i, x + 5 + i, y + 5 + i, "ink")
    if sign == "+":
        c.line(x - 2, y, x + 2, y, "ink")
        c.line(x, y - 2, x, y + 2, "ink")
    elif sign == "-":
        c.line(x - 2, y, x + 2, y, "ink")


def pier(c, highlight, level=None):
    """A pier of cap beam, column and stepped footing; the highlighted part in red."""
    parts = {
        "beam": [(1, 1), (14, 1), (14, 3), (10, 5), (5, 5), (1, 3)],
        "column": [(5, 5), (10, 5), (10, 10), (5, 10)],
        "footing": [(2, 10), (13, 10), (13, 12), (8, 12), (8, 13), (2, 13)],
    }
    for name, points in parts.items():
        fill = "red" if name == highlight else "concrete"
        c.polygon(points, fill)
        c.outline(points, "ink")
    if level is not None:
        c.text(11, 6, level, 1, "blue")


def draw_tree_images(folder_path, names=("velquin_tree_group.png", "velquin_tree_input.png",
                                          "velquin_tree_calc.png", "velquin_tree_no_results.png",
                                          "velquin_tree_results.png")):
    """The five tree images (group, input, calculation, no results, results) under `names`."""
    group_name, input_name, calc_name, no_results_name, results_name = names
    images = {}
    c = icon(16, 16, "clear")
    folder(c, 1, 2)
    images[group_name] = c

    c = icon(16, 16, "clear")
    sheet(c, 2, 1, 12, 14, "paper", "sky_blue")
    for i in range(6):  # a pencil across the sheet
        c.rect(8 + i - 1, 13 - 2 * i, 8 + i + 1, 15 - 2 * i, "folder_dark" if i < 5 else "ink")
    images[input_name] = c

    c = icon(16, 16, "clear")
    c.rect(3, 1, 13, 15, "grey")
    c.outline([(3, 1), (12, 1), (12, 14), (3, 14)], "ink")
    c.rect(5, 3, 11, 6, "sky_blue")
    for row in range(3):
        for col in range(3):
            c.rect(5 + 2 * col, 8 + 2 * row, 6 + 2 * col, 9 + 2 * row, "white")
    images[calc_name] = c

    c = icon(16, 16, "clear")
    sheet(c, 2, 1, 13, 14, "light", "grey")
    images[no_results_name] = c

    c = icon(16, 16, "clear")
    sheet(c, 2, 1, 13, 14, "paper", "blue")
    for x, y in [(6, 10), (7, 11), (8, 12), (9, 11), (10, 10), (11, 9), (12, 8), (13, 7)]:
        c.rect(x, y - 1, x + 1, y + 1, "green")
    images[results_name] = c

    for name, canvas in images.items():
        canvas.write_png(resource_path("bitmaps", name, folder_path))


TOOL_W, TOOL_H = 16, 15


def toolbar_tools():
    """The pier toolbar's 17 images, in its order."""
    W, H = TOOL_W, TOOL_H
    tools = []

    c = icon(W, H, "face")
    sheet(c, 3, 0, 12, 14, "white", "white")
    tools.append(c)  # new

    c = icon(W, H, "face")
    folder(c, 0, 1, open_=True)
    tools.append(c)  # open

    c = icon(W, H, "face")
    c.rect(1, 1, 15, 14, "blue")
    c.rect(4, 1, 12, 6, "white")
    c.rect(5, 9, 11, 14, "grey")
    c.outline([(1, 1), (14, 1), (14, 13), (1, 13)], "ink")
    tools.append(c)  # save

    c = icon(W, H, "face")
    c.rect(4, 1, 12, 5, "white")
    c.rect(1, 5, 15, 11, "grey")
    c.outline([(1, 5), (14, 5), (14, 10), (1, 10)], "ink")
    c.rect(4, 9, 12, 14, "white")
    c.outline([(4, 9), (11, 9), (11, 13), (4, 13)], "ink")
    c.put(12, 7, "green")
    tools.append(c)  # print

    c = icon(W, H, "face")
    sheet(c, 1, 0, 10, 13, "white", "light")
    magnifier(c, 10, 8)
    tools.append(c)  # preview

    c = icon(W, H, "face")
    c.outline([(1, 1), (14, 1), (14, 13), (1, 13)], "ink")
    c.rect(4, 4, 12, 11, "sky_blue")
    for x, y, dx, dy in [(2, 2, 1, 1), (13, 2, -1, 1), (2, 12, 1, -1), (13, 12, -1, -1)]:
        c.line(x, y, x + dx, y + dy, "blue")
    tools.append(c)  # fit

    c = icon(W, H, "face")
    magnifier(c, 6, 6, "+")
    tools.append(c)  # enlarge

    c = icon(W, H, "face")
    magnifier(c, 6, 6, "-")
    tools.append(c)  # reduce

    for highlight, level in [("beam", None), ("column", "1"), ("column", "2"), ("footing", "1"), ("footing", "2")]:
        c = icon(W, H, "face")
        pier(c, highlight, level)
        tools.append(c)  # cap beam, column 1, column 2, footing 1, footing 2

    c = icon(W, H, "face")
    pier(c, None)
    c.rect(0, 13, 16, 15, "soil")
    c.line(0, 13, 15, 13, "soil_dark")
    c.line(12, 6, 12, 11, "red")  # the resultant on the footing
    c.line(11, 10, 13, 10, "red")
    tools.append(c)  # stability

    c = icon(W, H, "face")
    for x, y in [(1, 7), (8, 7), (4, 1)]:
        c.rect(x, y, x + 7, y + 6, "concrete")
        c.outline([(x, y), (x + 6, y), (x + 6, y + 5), (x, y + 5)], "ink")
    tools.append(c)  # quantities

    c = icon(W, H, "face")
    for y0 in (8, 5, 2):
        c.polygon([(2, y0 + 1), (4, y0), (11, y0), (13, y0 + 1), (13, y0 + 4), (11, y0 + 5), (4, y0 + 5), (2, y0 + 4)],
                  "yellow")
        c.outline([(2, y0 + 1), (4, y0), (11, y0), (13, y0 + 1), (13, y0 + 4), (11, y0 + 5), (4, y0 + 5),
                   (2, y0 + 4)], "folder_dark")
    tools.append(c)  # cost

    c = icon(W, H, "face")
    for dx in range(-6, 7):
        for dy in range(-6, 7):
            if dx * dx + dy * dy <= 36:
                c.put(7 + dx, 7 + dy, "blue")
    c.text(5, 4, "?", 1, "white")
    tools.append(c)  # about

    assert len(tools) == 17
    return tools


def write_strip(tools, name, folder_path):
    """The images side by side in one strip of the toolbar's height."""
    strip = Canvas(TOOL_W * len(tools), TOOL_H, COLOURS, background=COLOURS_INDEX["face"])
    for i, tool in enumerate(tools):
        strip.paste(tool, i * TOOL_W, 0)
    strip.write_png(resource_path("bitmaps", name, folder_path))


def draw_toolbar(folder_path):
    write_strip(toolbar_tools(), "velquin_toolbar.png", folder_path)


def draw_splash(folder_path):
    width, height = 560, 300
    sky = [(int(255 - 80 * i / 63), int(255 - 50 * i / 63), 255) for i in range(64)]
    c = Canvas(width, height, sky)
    for name, rgb in COLOURS.items():
        c.add_colour(name, rgb)
    for y in range(height):
        c.rect(0, y, width, y + 1, min(63, y * 64 // height))

    c.text(30, 30, "Velquin", 8, "navy", shadow="rule")
    c.rect(30, 96, 282, 98, "rule")
    c.text(32, 108, "PIER DESIGN", 3, "grey")

    ground = 262
    c.rect(0, ground, width, height, "soil")
    for x in range(0, width, 9):
        c.line(x, ground + 12, x + 6, ground + 6, "soil_dark")
        c.line(x + 4, ground + 28, x + 10, ground + 22, "soil_dark")
    c.line(0, ground, width - 1, ground, "soil_dark")

    # A pier on a footing whose underside steps down towards the left, carrying a girder.
    footing = [(360, 256), (520, 256), (520, 274), (440, 274), (440, 290), (360, 290)]
    c.polygon(footing, "concrete_dark")
    c.outline(footing, "ink")
    column = [(420, 206), (462, 206), (462, 256), (420, 256)]
    c.polygon(column, "concrete")
    c.outline(column, "ink")
    cap = [(370, 190), (512, 190), (512, 198), (462, 208), (420, 208), (370, 198)]
    c.polygon(cap, "concrete")
    c.outline(cap, "ink")
    for x in (384, 488):
        c.rect(x, 184, x + 10, 190, "ink")
    girder = [(250, 172), (559, 172), (559, 184), (250, 184)]
    c.polygon(girder, "girder")
    c.outline(girder, "ink")

    c.outline([(0, 0), (width - 1, 0), (width - 1, height - 1), (0, height - 1)], "rule")
    c.write_png(resource_path("bitmaps", "velquin_splash.png", folder_path))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else None
    draw_tree_images(out)
    draw_toolbar(out)
    draw_splash(out)
