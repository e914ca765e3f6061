#!/usr/bin/env python3
"""Draws the abutment program's main-window bitmaps as palette PNGs in resources/tamsolo/bitmaps:

    tools/pictures/draw_tamsolo_main_window_bitmaps.py [folder]

- tamsolo_tree_folder.png, _input, _calc, _unavailable, _available (bitmaps 302, 303, 304, 306,
  305, 16 x 16): the trees' images, drawn as the pier's; black (0, 0, 0) is transparent.
- tamsolo_toolbar.png (toolbar 121, 16 images of 16 x 15 side by side): new, open, save, print,
  preview, fit, enlarge, reduce (as the pier's), the results of the parapet, the wall, the footing at
  level 1 and 2 (an inverted-T abutment with the member in red), stability, quantities and cost (as
  the pier's), and about; grey (192, 192, 192) is transparent.

Only the standard library is used (tools/bitmap_canvas.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import draw_main_window_bitmaps as pier  # noqa: E402


def abutment(c, highlight, level=None):
    """An inverted-T abutment: parapet, wall and footing; the highlighted member in red."""
    colour = {part: ("red" if part == highlight else "concrete_dark") for part in ("parapet", "wall", "footing")}
    c.rect(1, 12, 15, 15, colour["footing"])     # footing
    c.rect(5, 3, 10, 12, colour["wall"])         # wall
    c.rect(8, 0, 10, 3, colour["parapet"])       # parapet on the wall's back
    c.outline([(1, 12), (14, 12), (14, 14), (1, 14)], "ink")
    c.outline([(5, 3), (9, 3), (9, 11), (5, 11)], "ink")
    c.outline([(8, 0), (9, 0), (9, 2), (8, 2)], "ink")
    if level is not None:
        c.text(11, 5, level, 1, "blue")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    pier.draw_tree_images(folder, ("tamsolo_tree_folder.png", "tamsolo_tree_input.png", "tamsolo_tree_calc.png",
                                   "tamsolo_tree_unavailable.png", "tamsolo_tree_available.png"))
    shared = pier.toolbar_tools()
    tools = shared[:8]  # new, open, save, print, preview, fit, enlarge, reduce
    for highlight, level in [("parapet", None), ("wall", None), ("footing", "1"), ("footing", "2")]:
        c = pier.icon(pier.TOOL_W, pier.TOOL_H, "face")
        abutment(c, highlight, level)
        tools.append(c)
    c = pier.icon(pier.TOOL_W, pier.TOOL_H, "face")
    abutment(c, None)
    c.line(12, 6, 12, 11, "red")  # the resultant on the footing
    c.line(11, 10, 13, 10, "red")
    tools.append(c)  # stability
    tools += shared[14:17]  # quantities, cost, about
    assert len(tools) == 16
    pier.write_strip(tools, "tamsolo_toolbar.png", folder)


if __name__ == "__main__":
    main()
