#!/usr/bin/env python3
"""Hand-worked soil blocks of the small test abutments (tests/abutment/calc/blocks/soil_blocks_test.cpp).

Each case lists its blocks as worked by hand from the drawing of the section: height a, width b,
depth c, the lever x of the weight and the height y of the centroid, a triangle or a rectangle, and
whether it is deducted. The sums follow the block summation: W = a*b*c*gamma (a half of it for a
triangle) to one decimal, Hk = W*kh, Mv = W*x, Mh = Hk*y each to one decimal, deducted blocks
subtracted. Every case is cross-checked against the region drawn as a polygon: the blocks' total
area and first moment must match the polygon's (shoelace formula) within the rounding of the levers.

The small abutments (tests/abutment/calc/support/small_abutments.h): B = 6.0 along the step, 7.0
across; one-step top: 1.0 at the low end, rising 0.5 over 2.0 .. 3.0, flat 1.5 to 6.0; two-step top:
1.0, rising 0.5 over 2.0 .. 3.0, flat to 4.0, rising 0.4 over 4.0 .. 4.5, flat 1.9 to 6.0. Wall: H 7.0,
LW 4.0; constant BW 1.2; varying BW 1.0 with H1 3.0, H2 1.0, BT 0.2. Offsets X -1.0, Y 0.5.
Backfill 18.0 kN/m3, kh 0.2; the surcharge tests set kh 0.1 for the surcharge soil.

Run: python3 tools/abutment_calc/soil_blocks.py
"""

import math

T45 = math.tan(45.0 * 0.01745329251994331)


def rdv(x, n):
    """The design rounding: |x| * 10^n + 0.000001 to the nearest integer (half to even), signed."""
    if x != x or math.isinf(x):
        return x
    s = float("%.0f" % (abs(x) * 10.0 ** n + 0.000001)) / 10.0 ** n
    return -s if x < 0 and s != 0 else s


def r3(x):
    return rdv(x, 3)


def rect(a, b, c, x, y, ded=False):
    return dict(kind=1, a=a, b=b, c=c, x=x, y=y, ded=ded)


def tri(a, b, c, x, y, ded=False):
    return dict(kind=2, a=a, b=b, c=c, x=x, y=y, ded=ded)


def sum_blocks(blocks, gamma, kh):
    V = H = Mv = Mh = 0.0
    for k in blocks:
        if k["kind"] == 1:
            w = rdv(k["a"] * k["b"] * k["c"] * gamma, 1)
        else:
            w = rdv(k["a"] * k["b"] * k["c"] * gamma * 0.5, 1) if k["b"] > 0 else 0.0
        if w == 0:
            continue
        hk = rdv(w * kh, 1)
        mh = rdv(hk * k["y"], 1)
        mv = rdv(w * k["x"], 1)
        s = -1.0 if k["ded"] else 1.0
        V += s * w
        H += s * hk
        Mv += s * mv
        Mh += s * mh
    return [round(v, 1) + 0.0 for v in (V, H, Mv, Mh)]


def polygon(points):
    """Area and centroid (x, y) of a simple polygon."""
    A = cx = cy = 0.0
    n = len(points)
    for i in range(n):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % n]
        cr = x0 * y1 - x1 * y0
        A += cr
        cx += (x0 + x1) * cr
        cy += (y0 + y1) * cr
    A /= 2.0
    return abs(A), cx / (6.0 * A), cy / (6.0 * A)


def check(name, blocks, poly, lever_of=lambda x: x, tol=0.01):
    """The blocks' section area, first moments (x through lever_of back into the drawing's frame)
    against the polygon's, per unit depth."""
    area = mx = my = 0.0
    for k in blocks:
        s = (-1.0 if k["ded"] else 1.0) * (0.5 if k["kind"] == 2 else 1.0) * k["a"] * k["b"]
        area += s
        mx += s * lever_of(k["x"])
        my += s * k["y"]
    A, cx, cy = polygon(poly)
    assert abs(area - A) < tol, (name, area, A)
    assert abs(mx - A * cx) < tol * max(1.0, A), (name, mx, A * cx)
    assert abs(my - A * cy) < tol * max(1.0, A), (name, my, A * cy)


cases = []


def case(name, blocks, gamma, kh, poly=None, lever_of=lambda x: x):
    if poly is not None:
        check(name, blocks, poly, lever_of)
    cases.append((name, sum_blocks(blocks, gamma, kh)))


# --- Backfill ----------------------------------------------------------------------------------

# One step, end-side abutment, constant wall, step toward the start (option 0): the wall centre at
# 2.0 (1.4 .. 2.6), the heel 2.6 .. 6.0 behind it, starting on the slope (top 1.3 at 2.6).
heel = [(2.6, 1.3), (3.0, 1.5), (6.0, 1.5), (6.0, 7.0), (2.6, 7.0)]
b1 = [tri(0.2, 0.4, 4.0, 2.733, 1.433), rect(5.5, 3.4, 4.0, 4.3, 4.25)]
case("backfill one step end side d0", b1, 18.0, 0.2, heel)
# Across the step the levers are the wall's offset -Y = -0.5.
case("backfill one step end side d1", [dict(k, x=-0.5) for k in b1], 18.0, 0.2)

# Two steps, start-side abutment, varying wall, step toward the start: the step lies on the back.
# Wall centre 2.0 (1.5 .. 2.5); heel 0 .. 1.5 on the 1.0 flat. The widened top: back face at 1.5
# below 3.0, sloping out to 1.3 at 4.0 (the taper top), straight up to 7.0.
b2 = [rect(6.0, 1.5, 4.0, 0.75, 4.0),
      tri(1.0, 0.2, 4.0, 1.433, 3.667, ded=True), rect(3.0, 0.2, 4.0, 1.4, 5.5, ded=True)]
heel2 = [(0.0, 1.0), (1.5, 1.0), (1.5, 3.0), (1.3, 4.0), (1.3, 7.0), (0.0, 7.0)]
case("backfill two steps varying wall", b2, 18.0, 0.2, heel2)
# With a backfill slope of 45 degrees: the surface from the wall top at 1.3 up to 8.3 at the heel
# edge; the wedge centroid at 1.3 - 1.3 * 2/3.
a45 = (1.5 - 0.2) * T45
b2w = b2 + [tri(a45, 1.3, 4.0, 0.433, 7.433)]
case("backfill two steps varying wall alpha 45", b2w, 18.0, 0.2,
     heel2[:-1] + [(0.0, 7.0 + a45)])
# A level 3.5 between the foot (3.0) and the top (4.0) of the widened part: the backfill up to 3.5
# less the taper's triangle above the back face's line, 0.5 high and 0.1 wide; no wedge.
b2l = [rect(2.5, 1.5, 4.0, 0.75, 2.25), tri(0.5, 0.1, 4.0, 1.467, 3.333, ded=True)]
case("backfill two steps level 3.5", b2l, 18.0, 0.2,
     [(0.0, 1.0), (1.5, 1.0), (1.5, 3.0), (1.4, 3.5), (0.0, 3.5)])

# Step across the axis toward the right (option 3), start-side abutment, constant wall: the wall
# spans 1.5 .. 5.5 along the step; the heel 1.9 deep along the bridge axis behind it.
b3 = [rect(0.5, 0.5, 1.9, 1.75, 1.25), tri(0.5, 1.0, 1.9, 2.333, 1.333), rect(5.5, 4.0, 1.9, 3.5, 4.25)]
case("backfill across the axis d1", b3, 18.0, 0.2,
     [(1.5, 1.0), (2.0, 1.0), (3.0, 1.5), (5.5, 1.5), (5.5, 7.0), (1.5, 7.0)])
# Along the bridge axis every block's lever is the heel's centre: from -1.6 to -3.5.
case("backfill across the axis d0", [dict(k, x=-2.55) for k in b3], 18.0, 0.2)

# One step, end-side abutment, step toward the end (option 2): on the back. Wall centre 4.0
# (3.4 .. 4.6), heel 0 .. 3.4; a falling surface (-45 degrees) from the wall top 7.0 to 3.6 at the
# heel edge leaves out the triangle above it.
b4 = [rect(0.5, 2.0, 4.0, 1.0, 1.25), tri(0.5, 1.0, 4.0, 2.333, 1.333), rect(5.5, 3.4, 4.0, 1.7, 4.25)]
case("backfill step on the back", b4, 18.0, 0.2,
     [(0.0, 1.0), (2.0, 1.0), (3.0, 1.5), (3.4, 1.5), (3.4, 7.0), (0.0, 7.0)])
a_fall = 7.0 - ((3.4 - 0.0) * -T45 + 7.0)
b4f = b4 + [tri(a_fall, -a_fall / -T45, 4.0, 1.133, 5.867, ded=True)]
case("backfill falling surface", b4f, 18.0, 0.2,
     [(0.0, 1.0), (2.0, 1.0), (3.0, 1.5), (3.4, 1.5), (3.4, 7.0), (0.0, 7.0 - a_fall)])

# Section 1.6 behind the wall centre of the first abutment (3.6, 1.0 from the back face), levers
# from the section; with the 45 degree surface the wedge starts at 8.0 over the section.
b5 = [rect(5.5, 2.4, 4.0, 1.2, 4.25), tri(2.4, 2.4, 4.0, 1.6, 8.8), rect(1.0, 2.4, 4.0, 1.2, 7.5)]
case("backfill section 1.6 alpha 45", b5, 18.0, 0.2,
     [(0.0, 1.5), (2.4, 1.5), (2.4, 10.4), (0.0, 8.0)])

# --- Surcharge soil on the first abutment (one step, end side, option 0; wall centre 2.0) --------
# Constant slope: the surface 3.5 at the wall centre rising at 45 degrees, x + 1.5; one segment
# over the whole footing. Full depth 7.0; kh 0.1.
s_g = [rect(1.5, 6.0, 7.0, 3.0, 0.75), tri(6.0, 6.0, 7.0, 4.0, 3.5)]
case("surcharge gross", s_g, 18.0, 0.1, [(0.0, 0.0), (6.0, 0.0), (6.0, 7.5), (0.0, 1.5)])
s_g45 = [rect(1.5, 6.0, 7.0, 3.0, 0.75), tri(3.0, 3.0, 7.0, 2.0, 2.5), rect(3.0, 3.0, 7.0, 4.5, 3.0)]
case("surcharge gross level 4.5", s_g45, 18.0, 0.1,
     [(0.0, 0.0), (6.0, 0.0), (6.0, 4.5), (3.0, 4.5), (0.0, 1.5)])
s_f = [rect(1.0, 6.0, 7.0, 3.0, 0.5), tri(0.5, 1.0, 7.0, 2.667, 1.167), rect(0.5, 3.0, 7.0, 4.5, 1.25)]
case("surcharge footing part", s_f, 18.0, 0.1,
     [(0.0, 0.0), (6.0, 0.0), (6.0, 1.5), (3.0, 1.5), (2.0, 1.0), (0.0, 1.0)])
# Over the wall and backfill, the whole footprint from the wall's front face 1.4 to 6.0, depth LW
# 4.0, up to the surface: the region above the footing top up to 7.5 less the triangle above the
# surface (2.9 at 1.4).
s_w = [rect(0.5, 0.6, 4.0, 1.7, 1.25), tri(0.5, 1.0, 4.0, 2.333, 1.333), rect(6.0, 4.6, 4.0, 3.7, 4.5),
       tri(4.6, 4.6, 4.0, 2.933, 5.967, ded=True)]
case("surcharge over wall", s_w, 18.0, 0.1,
     [(1.4, 1.0), (2.0, 1.0), (3.0, 1.5), (6.0, 1.5), (6.0, 7.5), (1.4, 2.9)])
# Across the step every block's lever is the wall's offset -Y = -0.5.
case("surcharge over wall d1", [dict(k, x=-0.5) for k in s_w], 18.0, 0.1)
# Constant height 1.0 over the same footprint: the layer follows the footing top.
s_h = [rect(1.0, 0.6, 4.0, 1.7, 1.5), rect(1.0, 1.0, 4.0, 2.5, 1.75), rect(1.0, 3.0, 4.0, 4.5, 2.0)]
case("surcharge height", s_h, 18.0, 0.1,
     [(1.4, 1.0), (2.0, 1.0), (3.0, 1.5), (6.0, 1.5), (6.0, 2.5), (3.0, 2.5), (2.0, 2.0), (1.4, 2.0)])
# Cut at 1.8: the layer's top above 1.8 everywhere.
s_h18 = [rect(0.8, 0.6, 4.0, 1.7, 1.4), tri(0.5, 1.0, 4.0, 2.333, 1.333), rect(0.3, 1.0, 4.0, 2.5, 1.65),
         rect(0.3, 3.0, 4.0, 4.5, 1.65)]
case("surcharge height level 1.8", s_h18, 18.0, 0.1,
     [(1.4, 1.0), (2.0, 1.0), (3.0, 1.5), (6.0, 1.5), (6.0, 1.8), (1.4, 1.8)])

# Constant height 0.6 on the two-step abutment (end side, step toward the start, constant wall; the
# wall centre 2.0), cut at 2.3: the layer's top reaches 2.3 over the second slope at 4.25.
s_h2 = [rect(0.6, 0.6, 4.0, 1.7, 1.3), rect(0.6, 1.0, 4.0, 2.5, 1.55), rect(0.6, 1.0, 4.0, 3.5, 1.8),
        rect(0.6, 0.25, 4.0, 4.125, 1.9), tri(0.2, 0.25, 4.0, 4.333, 1.833), rect(0.4, 0.25, 4.0, 4.375, 2.1),
        rect(0.4, 1.5, 4.0, 5.25, 2.1)]
case("surcharge height two steps level 2.3", s_h2, 18.0, 0.1,
     [(1.4, 1.0), (2.0, 1.0), (3.0, 1.5), (4.0, 1.5), (4.5, 1.9), (6.0, 1.9), (6.0, 2.3), (4.25, 2.3),
      (4.0, 2.1), (3.0, 2.1), (2.0, 1.6), (1.4, 1.6)])
# From a section 1.6 behind the wall centre of the first abutment (3.6), without inertia: the layer
# 1.5 .. 2.5 over 3.6 .. 6.0, its lever from the section.
case("surcharge height from a section", [rect(1.0, 2.4, 4.0, 1.2, 2.0)], 18.0, 0.0,
     [(0.0, 1.5), (2.4, 1.5), (2.4, 2.5), (0.0, 2.5)])
# The constant slope from the same section: 3.6 .. 6.0 from 1.5 up to 7.5, less the triangle above
# the surface (5.1 at 3.6), levers from the section, without inertia.
s_ws = [rect(6.0, 2.4, 4.0, 1.2, 4.5), tri(2.4, 2.4, 4.0, 0.8, 6.7, ded=True)]
case("surcharge over wall from a section", s_ws, 18.0, 0.0,
     [(0.0, 1.5), (2.4, 1.5), (2.4, 7.5), (0.0, 5.1)])
# Step across the axis toward the right, start-side abutment (wall 1.5 .. 5.5 along the step, the
# wall centre 3.5): the whole footprint along the bridge axis runs from the wall's front face -0.4
# to the back edge -3.5, 3.1 deep, its centre -1.95 the lever of every block along the axis.
# A flat surface at 3.5:
s_x = [rect(0.5, 0.5, 3.1, -1.95, 1.25), tri(0.5, 1.0, 3.1, -1.95, 1.333), rect(2.0, 4.0, 3.1, -1.95, 2.5)]
case("surcharge over wall across", s_x, 18.0, 0.1)
check("surcharge over wall across (section)", [dict(k, x=x) for k, x in zip(s_x, (1.75, 2.333, 3.5))],
      [(1.5, 1.0), (2.0, 1.0), (3.0, 1.5), (5.5, 1.5), (5.5, 3.5), (1.5, 3.5)])
# A layer 1.0 thick:
s_xh = [rect(1.0, 0.5, 3.1, -1.95, 1.5), rect(1.0, 1.0, 3.1, -1.95, 1.75), rect(1.0, 2.5, 3.1, -1.95, 2.0)]
case("surcharge height across", s_xh, 18.0, 0.1)
check("surcharge height across (section)", [dict(k, x=x) for k, x in zip(s_xh, (1.75, 2.5, 4.25))],
      [(1.5, 1.0), (2.0, 1.0), (3.0, 1.5), (5.5, 1.5), (5.5, 2.5), (3.0, 2.5), (2.0, 2.0), (1.5, 2.0)])

# The gross region of the constant slope between 2.0 and 5.0 only, levers re-based on a reference:
# 1.0 (before the range: x - 1.0) and 4.0 (inside it: 4.0 - x).
s_r = [rect(3.5, 3.0, 7.0, 2.5, 1.75), tri(3.0, 3.0, 7.0, 3.0, 4.5)]
case("surcharge slope 2.0 .. 5.0 from 1.0", s_r, 18.0, 0.1,
     [(2.0, 0.0), (5.0, 0.0), (5.0, 6.5), (2.0, 3.5)], lambda x: x + 1.0)
case("surcharge slope 2.0 .. 5.0 from 4.0", [dict(s_r[0], x=0.5), dict(s_r[1], x=0.0)], 18.0, 0.1)

# The footing raised by a surcharge height 0.5 (top 2.0 beyond the slope) on the first abutment,
# over the full width 7.0: from 4.0 to the high end, levers from 4.0; from the low end to 1.0, levers
# from the low end (the toe slab 1.5 high).
case("footing for soil from 4.0", [rect(2.0, 2.0, 7.0, 1.0, 1.0)], 18.0, 0.1,
     [(4.0, 0.0), (6.0, 0.0), (6.0, 2.0), (4.0, 2.0)], lambda x: x + 4.0)
case("footing for soil up to 1.0", [rect(1.5, 1.0, 7.0, 0.5, 0.75)], 18.0, 0.1,
     [(0.0, 0.0), (1.0, 0.0), (1.0, 1.5), (0.0, 1.5)])

if __name__ == "__main__":
    for name, (V, H, Mv, Mh) in cases:
        print("%-40s V %9.1f  H %8.1f  Mv %9.1f  Mh %9.1f" % (name, V, H, Mv, Mh))
