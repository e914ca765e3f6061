#!/usr/bin/env python3
"""Draws the picture between the two sides of the rebar dialogs of a section change
(断面変化後の配筋の設定) as a palette PNG in resources/velquin/bitmaps:

    tools/draw_section_change_picture.py [out.png]    (default: its place in resources/, as tools/resource_folders.py says)

The column in elevation: its main bars run up from the base; at the section change (the dashed blue
line) every other bar ends, carried past the change by its anchorage length, and the bars that go on
above are the arrangement after the change. An arrow points from the current arrangement (left side
of the dialog) to the one after the change (right side).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

WIDTH, HEIGHT = 96, 150

COLOURS = {
    "face": (212, 208, 200),
    "ink": (0, 0, 0),
    "concrete": (192, 192, 192),
    "bar": (255, 0, 0),
    "change": (0, 0, 255),
    "arrow": (0, 128, 0),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else resource_path("bitmaps", "section_change_814.png")
    canvas = Canvas(WIDTH, HEIGHT, COLOURS)
    left, right, top, bottom = 20, 76, 8, 142
    change = 80
    canvas.rect(left, top, right, bottom, "concrete")
    canvas.outline([(left, top), (right, top), (right, bottom), (left, bottom), (left, top)], "ink")
    # Bars: all run up from the base; every other one ends 20 px past the change.
    for i, x in enumerate(range(left + 6, right - 4, 8)):
        end = top + 4 if i % 2 == 0 else change - 20
        canvas.line(x, bottom - 4, x, end, "bar")
    # The section change.
    for x in range(left - 6, right + 6, 6):
        canvas.line(x, change, min(x + 3, right + 6), change, "change")
    # From the current arrangement to the one after the change.
    canvas.line(4, 110, 4, 50, "arrow")
    canvas.polygon([(0, 54), (8, 54), (4, 46)], "arrow")
    canvas.write_png(out)


if __name__ == "__main__":
    main()
