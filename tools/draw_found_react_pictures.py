#!/usr/bin/env python3
"""Draws the pictures of the level-2 foundation reaction dialogs (レベル2地震時の基礎反力):

  found_react_820.png  (307) the pier on its direct foundation, the inertia force kh pushing it
                       sideways, and the reactions of the ground at the centre of the footing's base
                       as positive: V upwards, H against the inertia force
  found_react_819.png  (554) the same with the moment ML of the ground reaction about the base's
                       centre, against the overturning of the inertia force; ML is always positive

    tools/draw_found_react_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

Only the standard library (bitmap_canvas.py and the picture scripts beside this script).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import GLYPHS  # noqa: E402
from draw_stability_pictures import arrow, box, canvas, dashed  # noqa: E402
import draw_ground_pile_pictures  # noqa: E402,F401  (its letters: M, H)
from resource_folders import resource_path

GLYPHS.update({
    "k": ["10000", "10000", "10010", "10100", "11000", "10100", "10010"],
    "h": ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
})


def anticlockwise_moment(c, x, y, radius, colour):
    """An arc below (x, y) turning anticlockwise on the picture, its head at the end."""
    start, sweep = 200, 140
    for step in range(0, sweep + 1, 2):
        a = math.radians(start + step)
        c.put(int(x + radius * math.cos(a) + 0.5), int(y - radius * math.sin(a) + 0.5), colour)
    end = math.radians(start + sweep)
    ex, ey = x + radius * math.cos(end), y - radius * math.sin(end)
    # The head points along the turning direction (the tangent at the arc's end).
    tx, ty = -math.sin(end), -math.cos(end)
    arrow(c, int(ex - 4 * tx + 0.5), int(ey - 4 * ty + 0.5), int(ex + 0.5), int(ey + 0.5), colour, head=5)


def foundation(with_moment):
    """The column on the footing, embedded in the ground; the inertia force to the right at the
    column's mid-height, the reactions at the base's centre O."""
    c = canvas(180, 160)
    ground, top, base = 62, 84, 110
    left, right = 40, 140
    mid = (left + right) // 2
    c.rect(0, ground, 180, base + 1, "soil")
    c.line(0, ground, 179, ground, "ink")
    box(c, mid - 12, 8, mid + 12, top)
    box(c, left, top, right, base)
    # The inertia force of the pier.
    arrow(c, mid - 44, 34, mid - 14, 34, "mark")
    c.text(mid - 46, 22, "kh", 1, "mark")
    # The base's centre and its axis.
    dashed(c, mid, 8, mid, base + 46, "dim")
    c.rect(mid - 1, base - 1, mid + 2, base + 2, "ink")
    c.text(mid - 9, base + 4, "O", 1, "ink")
    # V: the ground pushes the footing up; H: against the inertia force, along the base.
    arrow(c, mid + 10, base + 28, mid + 10, base + 3, "force")
    c.text(mid + 14, base + 18, "V", 1, "force")
    arrow(c, right + 30, base, right + 2, base, "force")
    c.text(right + 18, base - 11, "H", 1, "force")
    if with_moment:
        anticlockwise_moment(c, mid, base, 36, "force")
        c.text(left - 14, base + 22, "ML", 1, "force")
    return c


def found_react_820():
    return foundation(False)


def found_react_819():
    return foundation(True)


PICTURES = {
    "found_react_820.png": found_react_820,
    "found_react_819.png": found_react_819,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for name, draw in PICTURES.items():
        draw().write_png(resource_path("bitmaps", name, folder))


if __name__ == "__main__":
    main()
