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
  tamsolo_safe_allow_326.png   許容値, 地盤反力度: the ground reaction under the abutment's footing, q1 at
                               the toe (the backfill pushes the wall toward the bridge), q2 at the heel
  tamsolo_safe_allow_327.png   せん断抵抗の安全率: the earth pressure's horizontal force H toward the bridge
                               and the shear resistance Hu of the base against it
  tamsolo_safe_allow_329.png   合力の偏心作用位置: the resultant V at the eccentricity e toward the toe
                               on the base width B
  tamsolo_safe_allow_328.png   極限支持力の安全率: the ultimate bearing capacity Qu, the slip surfaces
                               rising to the front ground
  tamsolo_safe_allow_330.png   段切り面の安全率: the footing stepped down toward the bridge, the slip plane
                               L from the foot of the step face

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
from draw_stability_pictures import arrow, box, canvas, dashed, dimension, shape  # noqa: E402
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


# The slope pictures fill the 256 x 256 block the option page copies into each picture: drawn on a
# 150 x 120 grid, scaled by SLOPE_SCALE and set SLOPE_TOP lower, the soil carried to the bottom edge.
SLOPE_SIZE = 256
SLOPE_SCALE = 1.7
SLOPE_TOP = 26


def _sx(x):
    return round(x * SLOPE_SCALE)


def _sy(y):
    return round(y * SLOPE_SCALE) + SLOPE_TOP


def _slope_ground(c, toe, near, far):
    """The ground level from the toe to the near edge, falling from the toe to the far edge."""
    bottom = SLOPE_SIZE - 1
    c.polygon([(_sx(toe), _sy(70)), (_sx(near), _sy(70)), (_sx(near), bottom), (_sx(far), bottom),
               (_sx(far), _sy(114))], "soil")
    c.line(_sx(toe), _sy(70), _sx(far), _sy(114), "ink")
    c.line(_sx(toe), _sy(70), _sx(near), _sy(70), "ink")


def slope_front(side):
    """The abutment's front seen from the bridge (the step along the axis): side 0 level ground, -1
    the ground falls away to the left, 1 to the right."""
    c = canvas(SLOPE_SIZE, SLOPE_SIZE)
    if side == 0:
        c.rect(0, _sy(70), SLOPE_SIZE, SLOPE_SIZE, "soil")
        c.line(0, _sy(70), SLOPE_SIZE - 1, _sy(70), "ink")
    else:
        toe = 30 if side < 0 else 119
        far = 0 if side < 0 else 150
        near = 150 if side < 0 else 0
        _slope_ground(c, toe, near, far)
    box(c, _sx(36), _sy(58), _sx(114), _sy(80))      # the footing
    box(c, _sx(44), _sy(14), _sx(106), _sy(58))      # the wall's front face
    box(c, _sx(44), _sy(8), _sx(106), _sy(14))       # the parapet's top behind the seat
    return c


def slope_side(side):
    """The abutment seen from its side (the footing stepped across the axis, the step in the
    picture): the slope at the start side (-1, left) or the end side (1, right)."""
    c = canvas(SLOPE_SIZE, SLOPE_SIZE)
    toe = 22 if side < 0 else 127
    far = 0 if side < 0 else 150
    near = 150 if side < 0 else 0
    _slope_ground(c, toe, near, far)
    # The footing stepped down toward the slope, the wall on its upper part, the backfill behind.
    low = 30 if side < 0 else 120
    mid = 75
    if side < 0:
        points = [(low, 58), (120, 58), (120, 80), (mid, 80), (mid, 92), (low, 92)]
    else:
        points = [(30, 58), (low, 58), (low, 92), (mid, 92), (mid, 80), (30, 80)]
    shape(c, [(_sx(x), _sy(y)) for x, y in points])
    box(c, _sx(62), _sy(14), _sx(88), _sy(58))
    box(c, _sx(62), _sy(6), _sx(74), _sy(14))
    return c


# ---- 許容値: the abutment seen from its side, the backfill at the left, the bridge at the right ----

def allow_ground_reaction():
    c = canvas(150, 150)
    c.rect(0, 74, 150, 82, "soil")
    abutment_profile(c, 25, 125, 78, 22, 88, 62, 8, 22, 0)
    # The trapezoid of the ground reaction: the larger q1 under the toe, q2 under the heel.
    shape(c, [(25, 82), (125, 82), (125, 118), (25, 96)], "reaction")
    for x in range(32, 125, 12):
        depth = 96 + (x - 25) * (118 - 96) / 100
        arrow(c, x, int(depth) - 1, x, 84, "force", head=4)
    c.text(122, 122, "q1", 1, "dim")
    c.text(14, 100, "q2", 1, "dim")
    return c


def allow_sliding():
    c = canvas(150, 150)
    c.rect(0, 96, 150, 140, "soil")
    c.line(0, 96, 149, 96, "ink")
    abutment_profile(c, 30, 120, 96, 20, 92, 66, 12, 26, 0)
    # The backfill's push toward the bridge, the base's shear resistance against it.
    arrow(c, 48, 46, 112, 46, "force")
    c.text(116, 42, "H", 1, "force")
    arrow(c, 112, 102, 40, 102, "mark")
    c.text(56, 108, "Hu", 1, "mark")
    return c


def allow_eccentricity():
    c = canvas(150, 150)
    c.rect(0, 84, 150, 140, "soil")
    abutment_profile(c, 25, 125, 84, 22, 88, 62, 8, 22, 0)
    # The centre line of the base, the resultant V at e from it toward the toe.
    for y in range(10, 112, 6):
        c.line(75, y, 75, y + 3, "ink")
    arrow(c, 100, 20, 100, 60, "force")
    c.text(104, 24, "V", 1, "force")
    dimension(c, 75, 100, 100, "e")
    dimension(c, 25, 125, 124, "B")
    return c


def allow_ultimate():
    c = canvas(150, 150)
    c.rect(0, 66, 150, 150, "soil")
    c.line(0, 66, 149, 66, "ink")
    abutment_profile(c, 35, 105, 80, 16, 84, 62, 22, 32, 0)
    arrow(c, 73, 2, 73, 20, "force")
    c.text(78, 6, "Qu", 1, "force")
    # The wedge under the base down to its apex, then the slip surface leaving the apex toward the
    # bridge and rising to the front ground: an abutment fails forward, away from its backfill.
    apex = (70, 104)
    dashed(c, 35, 80, apex[0], apex[1], "dim", on=3, off=2)
    dashed(c, 105, 80, apex[0], apex[1], "dim", on=3, off=2)
    points = [(70 + 76 * t, 104 - 38 * t * t) for t in (i / 12.0 for i in range(13))]
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        dashed(c, xa, ya, xb, yb, "dim", on=3, off=2)
    return c


def allow_step_face():
    c = canvas(150, 150)
    # The backfill behind the wall up to its top, the front ground lower at the right.
    c.rect(0, 8, 59, 150, "soil")
    c.rect(0, 40, 150, 150, "soil")
    c.line(84, 40, 149, 40, "ink")
    # The footing stepped down toward the bridge: the heel's tread at the left under the backfill,
    # the lower toe part at the right; the wall, its parapet above the seat, on the step.
    shape(c, [(20, 48), (130, 48), (130, 96), (75, 96), (75, 72), (20, 72)])
    shape(c, [(58, 8), (71, 8), (71, 20), (84, 20), (84, 48), (58, 48)])
    # The slip plane from the foot of the step face down under the heel.
    dashed(c, 75, 96, 24, 136, "force")
    c.text(36, 118, "L", 1, "force")
    c.text(77, 82, "C", 1, "dim")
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
    "tamsolo_safe_allow_326.png": allow_ground_reaction,
    "tamsolo_safe_allow_327.png": allow_sliding,
    "tamsolo_safe_allow_329.png": allow_eccentricity,
    "tamsolo_safe_allow_328.png": allow_ultimate,
    "tamsolo_safe_allow_330.png": allow_step_face,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for name, draw in PICTURES.items():
        draw().write_png(resource_path("bitmaps", name, folder))


if __name__ == "__main__":
    main()
