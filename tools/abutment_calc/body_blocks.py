#!/usr/bin/env python3
"""Hand-worked blocks and self weights of the small test abutments (tests/abutment/calc/support/
small_abutments.h), for the block builders' tests (tests/abutment/calc/blocks/body_blocks_test.cpp).

Each fixture's blocks are written down here from the drawing of the section, not from the builders:
type (R rectangle, T right triangle), height a, width b, depth c, lever x, centroid height y. The
script weighs them the way the design rounds (W, Hk = W*kh, Mv = W*x, Mh = Hk*y to 1 decimal in SI
units, levers to 3), prints the sums the tests hold, and checks each fixture's volume and first
moment against the exact area of its region (shoelace formula over the outline), so a block left
out or misplaced shows here before it reaches a test.

Footing: B 6.0 along the step, 7.0 across. One step: top 1.0 to x 2.0, rising to 1.5 at x 3.0;
underside 0 to x 4.5, rising to 0.5 at x 5.0. Two steps: top 1.0 to 2.0, 1.5 from 3.0 to 4.0, 1.9
from 4.5; underside 0 to 4.0, 0.4 from 4.4 to 5.0, 0.7 from 5.3.
Wall: H 7.0, HP 1.2, BP 0.4, BS 0.8, LW 4.0; BW 1.2 (constant) or 1.0 with H1 3.0, H2 1.0 (varying).
Offsets X -1.0, Y 0.5. Unit weight 24.5, kh 0.2.
"""

import math

GAMMA = 24.5
KH = 0.2


def round_design(x, n):
    """The design rounding: |x| * 10^n + 0.000001 to the nearest integer, sign of x."""
    if x == 0:
        return 0.0
    v = round(abs(x) * 10 ** n + 0.000001) / 10 ** n
    return math.copysign(v, x) if v != 0 else 0.0


def r1(x):
    return round_design(x, 1)


def weigh(blocks, gamma=GAMMA, kh=KH):
    """Sum of (kind, a, b, c, x, y[, deducted]) as the design weighs blocks: V, H, Mv, Mh."""
    V = H = Mv = Mh = 0.0
    for blk in blocks:
        kind, a, b, c, x, y = blk[:6]
        sign = -1.0 if len(blk) > 6 and blk[6] else 1.0
        vol = a * b * c * (0.5 if kind == "T" else 1.0)
        if kind == "T" and b <= 0:
            vol = 0.0
        w = r1(vol * gamma)
        if w == 0:
            continue
        hk = r1(w * kh)
        V += sign * w
        H += sign * hk
        Mv += sign * r1(w * x)
        Mh += sign * r1(hk * y)
    return tuple(round(v, 6) for v in (V, H, Mv, Mh))


def shoelace(points):
    """Area and centroid (x, y) of a simple polygon."""
    a = cx = cy = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        cr = x0 * y1 - x1 * y0
        a += cr
        cx += (x0 + x1) * cr
        cy += (y0 + y1) * cr
    a /= 2.0
    return abs(a), cx / (6 * a), cy / (6 * a)


def exact(blocks):
    """Unrounded area (a*b, halved for triangles) and first moments of the blocks' sections."""
    area = mx = my = 0.0
    for blk in blocks:
        kind, a, b, c, x, y = blk[:6]
        s = a * b * (0.5 if kind == "T" else 1.0)
        area += s
        mx += s * x
        my += s * y
    return area, mx, my


def check(name, blocks, polygons, x_shift=0.0, tol=0.004):
    """The blocks against the exact region: area, and centroid once the region is shifted into the
    blocks' lever frame (x_shift added to the polygon's x)."""
    area, mx, my = exact(blocks)
    pa = pmx = pmy = 0.0
    for poly in polygons:
        s, cx, cy = shoelace(poly)
        pa += s
        pmx += s * (cx + x_shift)
        pmy += s * cy
    assert abs(area - pa) < tol, (name, area, pa)
    assert abs(mx / area - pmx / pa) < tol, (name, mx / area, pmx / pa)
    assert abs(my / area - pmy / pa) < tol, (name, my / area, pmy / pa)


FIXTURES = {}

# Wall, one step, start side, constant BW 1.2, step toward the start (s = +1), direction 0.
# Wall x 1.4 .. 2.6 over the first slope (2.0 .. 3.0); main wall up to C - HP = 5.8; top at 2.6 is 1.3.
# Levers from the low end (wall centre 2.0): the parapet's centre 0.4 behind the centre toward x = 0.
W1 = [
    ("R", 0.3, 0.6, 4.0, 1.7, 1.15),   # 1.4 .. 2.0, 1.0 .. 1.3
    ("T", 0.3, 0.6, 4.0, 2.2, 1.2),    # over the slope 2.0 .. 2.6, up to 1.3
    ("R", 4.5, 1.2, 4.0, 2.0, 3.55),   # 1.3 .. 5.8, full width
    ("R", 1.2, 0.4, 4.0, 1.6, 6.4),    # parapet 5.8 .. 7.0
]
check("W1 wall", W1[:3], [[(1.4, 1.0), (2.0, 1.0), (2.6, 1.3), (2.6, 5.8), (1.4, 5.8)]])
FIXTURES["W1 wall, one step, along, start side, d0"] = W1
# The same wall in direction 1 (across the step): every lever is -offset Y = -0.5.
FIXTURES["W1 wall, d1"] = [(k, a, b, c, -0.5, y) for k, a, b, c, x, y in W1]

# Wall, one step, end side, constant, step toward the end (s = -1): wall x 3.4 .. 4.6 on the flat
# top 1.5; wall centre at 4.0 from the low end; parapet lever -0.4 (end side: not negated) -> 3.6.
W2 = [
    ("R", 4.3, 1.2, 4.0, 4.0, 3.65),
    ("R", 1.2, 0.4, 4.0, 3.6, 6.4),
]
FIXTURES["W2 wall on the flat, end side, d0"] = W2

# Wall, one step, start side, varying BW 1.0 (BT 0.2, Hb 3.0), x 1.5 .. 2.5; top at 2.5 is 1.25.
W3 = [
    ("R", 0.25, 0.5, 4.0, 1.75, 1.125),
    ("T", 0.25, 0.5, 4.0, 2.167, 1.167),
    ("R", 4.55, 1.0, 4.0, 2.0, 3.525),
    ("T", 1.0, 0.2, 4.0, 1.433, 3.667),   # taper 3.0 .. 4.0, BT/3 off the face 1.5
    ("R", 1.8, 0.2, 4.0, 1.4, 4.9),       # 4.0 .. 5.8
    ("R", 1.2, 0.4, 4.0, 1.5, 6.4),       # parapet, BS + BP/2 - BW/2 = 0.5 toward x = 0
]
check("W3 wall", W3[:5],
      [[(1.5, 1.0), (2.0, 1.0), (2.5, 1.25), (2.5, 5.8), (1.5, 5.8)],
       [(1.5, 3.0), (1.5, 4.0), (1.3, 4.0)], [(1.3, 4.0), (1.5, 4.0), (1.5, 5.8), (1.3, 5.8)]])
FIXTURES["W3 varying wall, d0"] = W3

# W3 cut at the level 3.5: the taper triangle 0.5 high and BT * 0.5 / 1.0 = 0.1 wide; no parapet.
W4 = [
    ("R", 0.25, 0.5, 4.0, 1.75, 1.125),
    ("T", 0.25, 0.5, 4.0, 2.167, 1.167),
    ("R", 2.25, 1.0, 4.0, 2.0, 2.375),
    ("T", 0.5, 0.1, 4.0, 1.467, 3.333),
]
FIXTURES["W4 varying wall cut at 3.5"] = W4

# Wall, one step, step toward the left (across the axis, s = +1), direction 1: the wall's LW 4.0 along
# the step, x 0.5 .. 4.5, depth BW 1.2; wall centre 2.5; the parapet has no lever of its own.
W5 = [
    ("R", 0.5, 1.5, 1.2, 1.25, 1.25),
    ("T", 0.5, 1.0, 1.2, 2.333, 1.333),
    ("R", 4.3, 4.0, 1.2, 2.5, 3.65),
    ("R", 1.2, 0.4, 4.0, 2.5, 6.4),
]
check("W5 wall", W5[:3],
      [[(0.5, 1.0), (2.0, 1.0), (3.0, 1.5), (4.5, 1.5), (4.5, 5.8), (0.5, 5.8)]])
FIXTURES["W5 wall across, d1"] = W5
# The same in direction 0: the main wall at offset X -1.0, the parapet 0.4 behind it.
FIXTURES["W5 wall across, d0"] = [(k, a, b, c, -1.0, y) for k, a, b, c, x, y in W5[:3]] + [
    ("R", 1.2, 0.4, 4.0, -1.4, 6.4)]

# The varying wall in direction 1: every block, the taper and the parapet too, at -offset Y.
FIXTURES["W3 varying wall, d1"] = [(k, a, b, c, -0.5, y) for k, a, b, c, x, y in W3]

# Wall, two steps, step toward the left, direction 1: x 0.5 .. 4.5 over both rises (2.0 .. 3.0 to
# 1.5, 4.0 .. 4.5 to 1.9); levers from the low end, wall centre 2.5.
W6 = [
    ("R", 0.5, 1.5, 1.2, 1.25, 1.25),    # 0.5 .. 2.0, 1.0 .. 1.5
    ("T", 0.5, 1.0, 1.2, 2.333, 1.333),  # over the first slope
    ("R", 0.4, 3.5, 1.2, 2.25, 1.7),     # 0.5 .. 4.0, 1.5 .. 1.9
    ("T", 0.4, 0.5, 1.2, 4.167, 1.767),  # over the second slope
    ("R", 3.9, 4.0, 1.2, 2.5, 3.85),     # 1.9 .. 5.8
    ("R", 1.2, 0.4, 4.0, 2.5, 6.4),
]
check("W6 wall", W6[:5],
      [[(0.5, 1.0), (2.0, 1.0), (3.0, 1.5), (4.0, 1.5), (4.5, 1.9), (4.5, 5.8), (0.5, 5.8)]])
FIXTURES["W6 wall across, two steps, d1"] = W6

# Footing, one step, levers from the low end: toe slab, triangle under the slope, rectangle behind.
F1 = [
    ("R", 1.0, 6.0, 7.0, 3.0, 0.5),
    ("T", 0.5, 1.0, 7.0, 2.667, 1.167),
    ("R", 0.5, 3.0, 7.0, 4.5, 1.25),
]
check("F1 footing top", F1, [[(0, 0), (6, 0), (6, 1.5), (3, 1.5), (2, 1.0), (0, 1.0)]])
D1 = [
    ("T", 0.5, 0.5, 7.0, 4.833, 0.167),
    ("R", 0.5, 1.0, 7.0, 5.5, 0.25),
]
check("D1 under the step", D1, [[(4.5, 0), (6, 0), (6, 0.5), (5, 0.5)]])
FIXTURES["F1 footing part, one step"] = F1
FIXTURES["D1 footing deduction, one step"] = D1

F2 = [
    ("R", 1.0, 6.0, 7.0, 3.0, 0.5),
    ("T", 0.5, 1.0, 7.0, 2.667, 1.167),
    ("R", 0.5, 3.0, 7.0, 4.5, 1.25),
    ("T", 0.4, 0.5, 7.0, 4.333, 1.633),
    ("R", 0.4, 1.5, 7.0, 5.25, 1.7),
]
check("F2 footing top", F2,
      [[(0, 0), (6, 0), (6, 1.9), (4.5, 1.9), (4.0, 1.5), (3, 1.5), (2, 1.0), (0, 1.0)]])
D2 = [
    ("T", 0.4, 0.4, 7.0, 4.267, 0.133),
    ("R", 0.4, 1.6, 7.0, 5.2, 0.2),
    ("T", 0.3, 0.3, 7.0, 5.2, 0.5),
    ("R", 0.3, 0.7, 7.0, 5.65, 0.55),
]
check("D2 under the steps", D2, [[(4.0, 0), (6, 0), (6, 0.7), (5.3, 0.7), (5.0, 0.4), (4.4, 0.4)]])
FIXTURES["F2 footing part, two steps"] = F2
FIXTURES["D2 footing deduction, two steps"] = D2

# Footing top from a = 2.5 (on the slope), reference 2.5: lower rectangle, triangle, rectangle behind.
F3 = [
    ("R", 1.25, 3.5, 7.0, 1.75, 0.625),
    ("T", 0.25, 0.5, 7.0, 0.333, 1.333),
    ("R", 0.25, 3.0, 7.0, 2.0, 1.375),
]
check("F3 from the slope", F3, [[(2.5, 0), (6, 0), (6, 1.5), (3, 1.5), (2.5, 1.25)]], x_shift=-2.5)
FIXTURES["F3 footing top from 2.5"] = F3
# Capped at 1.2 over 0 .. 4.0, reference 4.0 beyond the start: levers measured back from 4.0.
F4 = [
    ("R", 1.0, 4.0, 7.0, 2.0, 0.5),
    ("T", 0.2, 0.4, 7.0, 1.733, 1.067),
    ("R", 0.2, 1.6, 7.0, 0.8, 1.1),
]
check("F4 capped", [(k, a, b, c, -x, y) for k, a, b, c, x, y in F4],
      [[(0, 0), (4, 0), (4, 1.2), (2.4, 1.2), (2, 1.0), (0, 1.0)]], x_shift=-4.0)
FIXTURES["F4 footing top capped"] = F4
# Ending on the slope at 2.5: the toe slab and the triangle cut at the end.
F5 = [
    ("R", 1.0, 2.5, 7.0, 1.25, 0.5),
    ("T", 0.25, 0.5, 7.0, 2.333, 1.083),
]
check("F5 ends on the slope", F5, [[(0, 0), (2.5, 0), (2.5, 1.25), (2, 1.0), (0, 1.0)]])
FIXTURES["F5 footing top to 2.5"] = F5

# Fill under the steps. S2: one step, from p 4.75 on the slope up to 0.4, levers from p.
S2 = [
    ("R", 0.25, 1.25, 7.0, 0.625, 0.125),
    ("T", 0.15, 0.15, 7.0, 0.1, 0.3),
    ("R", 0.15, 1.1, 7.0, 0.7, 0.325),
]
check("S2 fill", S2, [[(4.75, 0), (6, 0), (6, 0.4), (4.9, 0.4), (4.75, 0.25)]], x_shift=-4.75)
FIXTURES["S2 fill from 4.75 to 0.4"] = S2
# S3: two steps, from p 5.1 on the second slope, the whole height, levers from the low end.
S3 = [
    ("R", 0.5, 0.9, 7.0, 5.55, 0.25),
    ("T", 0.2, 0.2, 7.0, 5.233, 0.567),
    ("R", 0.2, 0.7, 7.0, 5.65, 0.6),
]
check("S3 fill", S3, [[(5.1, 0), (6, 0), (6, 0.7), (5.3, 0.7), (5.1, 0.5)]])
FIXTURES["S3 fill from 5.1"] = S3
# S4: two steps, from 0 up to 0.6: the first step whole, the second rise up to 0.6.
S4 = [
    ("T", 0.4, 0.4, 7.0, 4.267, 0.133),
    ("R", 0.4, 1.6, 7.0, 5.2, 0.2),
    ("T", 0.2, 0.2, 7.0, 5.133, 0.467),
    ("R", 0.2, 0.8, 7.0, 5.6, 0.5),
]
check("S4 fill", S4, [[(4.0, 0), (6, 0), (6, 0.6), (5.2, 0.6), (5.0, 0.4), (4.4, 0.4)]])
FIXTURES["S4 fill to 0.6"] = S4


def main():
    for name, blocks in FIXTURES.items():
        V, H, Mv, Mh = weigh(blocks)
        print(f"{name:42s} V {V:9.1f}  H {H:8.1f}  Mv {Mv:9.1f}  Mh {Mh:8.1f}")
    # The footing's weight: the part less the deduction.
    for part, ded in (("F1", "D1"), ("F2", "D2")):
        p = weigh(FIXTURES[[k for k in FIXTURES if k.startswith(part + " ")][0]])
        d = weigh(FIXTURES[[k for k in FIXTURES if k.startswith(ded + " ")][0]])
        print(f"{part} - {ded} footing weight" + " " * 23 +
              "  ".join(f"{n} {a - b:9.1f}" for n, a, b in zip(("V", "H", "Mv", "Mh"), p, d)))
    # The body term of W1 on the one-step footing, direction 0.
    w, p, d = weigh(W1), weigh(F1), weigh(D1)
    print("W1 + F1 - D1 body" + " " * 27 +
          "  ".join(f"{n} {a + b - c:9.1f}" for n, a, b, c in zip(("V", "H", "Mv", "Mh"), w, p, d)))


if __name__ == "__main__":
    main()
