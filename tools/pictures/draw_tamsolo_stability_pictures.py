#!/usr/bin/env python3
"""Draws the abutment's pictures of the direct foundation's stability dialogs:

  tamsolo_ground_data_347.png  地盤ﾃﾞｰﾀ (334, 638): the abutment's footing embedded h1 in the surcharge
                               soil and h2 in the bearing ground, the backfill behind the wall
  tamsolo_ground_data_345.png  地盤ﾃﾞｰﾀ (340): the same in front of a slope of angle β, b from the toe
  tamsolo_ground_data_346.png  地盤ﾃﾞｰﾀ (344): the slope picture with the footing width B
  tamsolo_safe_option_165.png  ｵﾌﾟｼｮﾝ, slope position: the abutment's front on level ground
  tamsolo_safe_option_167.png, _168.png  the slope left / right of the abutment (the step along the axis)
  tamsolo_safe_option_350.png, _351.png  the slope at the start / end side (the abutment's side seen, its
                               footing stepped across the axis)

The base shapes and the base widths of the option sheet are the shared pictures safe_option_220.png and
safe_option_352.png (tools/draw_stability_pictures.py): the same click targets in both programs.

    tools/pictures/draw_tamsolo_stability_pictures.py [folder]
    (default: resources/tamsolo/bitmaps/, as tools/resource_folders.py says)

Only the standard library (tools/bitmap_canvas.py and the helpers of tools/draw_stability_pictures.py and
tools/draw_ground_pile_pictures.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from draw_ground_pile_pictures import vertical_dimension  # noqa: E402
from draw_stability_pictures import box, canvas, dashed, dimension, shape  # noqa: E402
from resource_folders import resource_path  # noqa: E402


def abutment_profile(c, heel, toe, base, footing_depth, wall_front, wall_back, top, seat, backfill_to):
    """The abutment seen from its side, the bridge to the right: the footing from heel (left, under the
    backfill) to toe, the wall from wall_back to wall_front rising to top, the parapet (back half of
    the wall) above the seat, the backfill behind the wall down to the footing from backfill_to."""
    c.polygon([(backfill_to, top), (wall_back, top), (wall_back, base - footing_depth),
               (backfill_to, base - footing_depth)], "soil")
    c.line(backfill_to, top, wall_back, top, "ink")
    box(c, heel, base - footing_depth, toe, base)
    parapet = (wall_back + wall_front) // 2
    shape(c, [(wall_back, top), (parapet, top), (parapet, seat), (wall_front, seat),
              (wall_front, base - footing_depth), (wall_back, base - footing_depth)])


def embedded_abutment(slope):
    """The abutment's footing in the surcharge soil over the bearing ground; with slope the ground in
    front of the toe falls away at the angle beta, b from the toe."""
    c = canvas(190, 140)
    c.add_colour("bearing", (170, 140, 95))
    ground, layer, base = 78, 100, 118
    heel, toe = 48, 128
    if slope:
        front = toe + 16
        c.polygon([(0, ground), (front, ground), (189, ground + 52), (189, 139), (0, 139)], "soil")
        c.polygon([(0, layer), (front + 16, layer), (189, layer + 26), (189, 139), (0, 139)], "bearing")
        dashed(c, front, ground, 189, ground, "ink")
        c.text(front + 22, ground + 4, "β", 1, "ink")
        c.line(0, ground, front, ground, "ink")
        c.line(front, ground, 189, ground + 52, "ink")
        dimension(c, toe, front, ground - 8, "b")
    else:
        c.rect(0, ground, 190, 140, "soil")
        c.rect(0, layer, 190, 140, "bearing")
        c.line(0, ground, 189, ground, "ink")
    abutment_profile(c, heel, toe, base, 20, 96, 72, 10, 26, 0)
    # The front ground level, from which h1 is measured, carried through the backfill.
    dashed(c, 0, ground, heel - 1, ground, "ink")
    vertical_dimension(c, 24, ground, layer, "h1")
    vertical_dimension(c, 24, layer, base, "h2")
    return c


def ground_347():
    return embedded_abutment(False)


def ground_345():
    return embedded_abutment(True)


def ground_346():
    c = embedded_abutment(True)
    dimension(c, 48, 128, 130, "B")
    return c


def slope_front(side):
    """The abutment's front seen from the bridge (the step along the axis): side 0 level ground, -1
    the ground falls away to the left, 1 to the right."""
    c = canvas(150, 120)
    ground = 70
    if side == 0:
        c.rect(0, ground, 150, 120, "soil")
        c.line(0, ground, 149, ground, "ink")
    else:
        toe = 30 if side < 0 else 119
        far = 0 if side < 0 else 149
        near = 149 if side < 0 else 0
        c.polygon([(toe, ground), (near, ground), (near, 120), (far, 120), (far, 114)], "soil")
        c.line(toe, ground, far, 114, "ink")
        c.line(toe, ground, near, ground, "ink")
    box(c, 36, 58, 114, 80)      # the footing
    box(c, 44, 14, 106, 58)      # the wall's front face
    box(c, 44, 8, 106, 14)       # the parapet's top behind the seat
    return c


def slope_side(side):
    """The abutment seen from its side (the footing stepped across the axis, the step in the
    picture): the slope at the start side (-1, left) or the end side (1, right)."""
    c = canvas(150, 120)
    ground = 70
    toe = 22 if side < 0 else 127
    far = 0 if side < 0 else 149
    near = 149 if side < 0 else 0
    c.polygon([(toe, ground), (near, ground), (near, 120), (far, 120), (far, 114)], "soil")
    c.line(toe, ground, far, 114, "ink")
    c.line(toe, ground, near, ground, "ink")
    # The footing stepped down toward the slope, the wall on its upper part, the backfill behind.
    low = 30 if side < 0 else 120
    mid = 75
    if side < 0:
        shape(c, [(low, 58), (120, 58), (120, 80), (mid, 80), (mid, 92), (low, 92)])
    else:
        shape(c, [(30, 58), (low, 58), (low, 92), (mid, 92), (mid, 80), (30, 80)])
    box(c, 62, 14, 88, 58)
    box(c, 62, 6, 74, 14)
    return c


PICTURES = {
    "tamsolo_ground_data_347.png": ground_347,
    "tamsolo_ground_data_345.png": ground_345,
    "tamsolo_ground_data_346.png": ground_346,
    "tamsolo_safe_option_165.png": lambda: slope_front(0),
    "tamsolo_safe_option_167.png": lambda: slope_front(-1),
    "tamsolo_safe_option_168.png": lambda: slope_front(1),
    "tamsolo_safe_option_350.png": lambda: slope_side(-1),
    "tamsolo_safe_option_351.png": lambda: slope_side(1),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for name, draw in PICTURES.items():
        draw().write_png(resource_path("bitmaps", name, folder))


if __name__ == "__main__":
    main()
