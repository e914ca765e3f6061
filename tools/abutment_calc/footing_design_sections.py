#!/usr/bin/env python3
"""Section data of the footing design runs on the small abutments, worked apart from the program.

The small abutments of tests/abutment/calc/support/small_abutments.h: footing 6.0 along the step,
7.0 across; wall BW 1.2 along the bridge axis, LW 4.0 across; wall centre X = -1.0, Y = 0.5 from the
footing centre. With the step along the bridge axis (options 0 and 2) Lx = 6.0, Ly = 7.0.

Effective width (mm in SI, cm otherwise): the section line runs across the section's direction, so
sections A-A/B-B see b = LW, o = -Y, L = Ly and C-C/D-D see b = BW, o = X, L = Lx. The overhangs
A = (L - b)/2 + o and B = (L - b)/2 - o. Upper bars: option 0 b, 2 L, 1 b + min(A, v) + min(B, v)
with v = d/2 (0.75 d wide). Lower bars: option 1 L, option 0 b + min(A, d) + min(B, d).

Slopes: the profile coordinate u of a point x from the wall centre on a section along the step is
the distance to the section's edge (from the wall centre: 2.0 to the low end and 4.0 to the other
when the low end is the start, option 0; the wall centre lies 4.0 from the low end with option 2)
less x, read from the far end (6.0 - e) when the section's edge is not the profile's origin; the
tangent is positive seen from the origin for the top, negative for the underside. Every flat
(also the underside's flat BB1 between its two slopes) is level.
"""

SCALE = {"SI": 1000.0, "grav": 100.0}


def effective_width(b, o, L, layer, option, d, wide, unit="SI"):
    s = SCALE[unit]
    if b < 0.00001:
        b = L
    A = ((L - b) / 2 + o) * s
    B = ((L - b) / 2 - o) * s
    if layer == 0:
        if option == 0:
            return b * s
        if option == 2:
            return L * s
        v = d * (0.75 if wide else 0.5)
        return b * s + min(A, v) + min(B, v)
    if option == 1:
        return L * s
    return b * s + min(A, d) + min(B, d)


# (section, layer, option, d, wide, unit); A-A/B-B: b 4.0, o -0.5, L 7.0; C-C/D-D: b 1.2, o -1.0, L 6.0
WIDTHS = [
    (0, 0, 0, 1200.0, 0, "SI"),
    (0, 0, 2, 1200.0, 0, "SI"),
    (0, 0, 1, 1200.0, 0, "SI"),
    (0, 0, 1, 1200.0, 1, "SI"),
    (1, 0, 1, 3000.0, 0, "SI"),
    (1, 0, 1, 3000.0, 1, "SI"),
    (0, 0, 1, 20000.0, 1, "SI"),
    (0, 1, 1, 1200.0, 0, "SI"),
    (0, 1, 0, 1200.0, 0, "SI"),
    (0, 1, 0, 50000.0, 0, "SI"),
    (2, 0, 1, 1000.0, 0, "SI"),
    (3, 1, 0, 2000.0, 0, "SI"),
    (2, 0, 1, 100.0, 0, "grav"),
    (0, 1, 0, 120.0, 0, "grav"),
]


def section_wall(section):
    return (4.0, -0.5, 7.0) if section in (0, 1) else (1.2, -1.0, 6.0)


# Profiles (top: BA1, SA1, HA2, BA2, SA2, HA3; underside from L - (SB1+BB1+SB2+BB2)).
ONE = dict(top=[(2.0, 1.0, 0.5), (3.0, 0.0, 0.0)], bottom=[(0.5, 0.5, 1.0), (0.0, 0.0, 0.0)])
TWO = dict(top=[(2.0, 1.0, 0.5), (1.0, 0.5, 0.4)], bottom=[(0.4, 0.4, 0.6), (0.3, 0.3, 0.7)])
LENGTH = 6.0


def r3(v):
    sgn = -1 if v < 0 else 1
    return sgn * int(abs(v) * 1000 + 0.5 + 1e-9) / 1000


def top_slope(p, u):
    flat1, run1, rise1 = p["top"][0]
    flat2, run2, rise2 = p["top"][1]
    s1, e1 = flat1, flat1 + run1
    s2, e2 = e1 + flat2, e1 + flat2 + run2
    if s1 <= u < e1:
        return r3(rise1 / run1)
    if s2 <= u < e2:
        return r3(rise2 / run2)
    return 0.0


def bottom_slope(p, u):
    (run1, rise1, flat1), (run2, rise2, flat2) = p["bottom"]
    g = LENGTH - (run1 + flat1 + run2 + flat2)
    if g <= u < g + run1:
        return r3(rise1 / run1)
    g += run1 + flat1
    if run2 > 0 and g <= u < g + run2:
        return r3(rise2 / run2)
    return 0.0


def slope(steps, option, section, x):
    p = ONE if steps == 1 else TWO
    centre = 2.0 if option == 0 else 4.0  # wall centre from the low end (profile origin)
    origin_section = 0 if option == 0 else 1
    if section == origin_section:
        u, sign = centre - x, 1.0
    else:
        u, sign = centre + x, -1.0
    return sign * top_slope(p, u), -sign * bottom_slope(p, u)


# (steps, step option, section, x from the wall centre)
SLOPES = [
    (2, 0, 1, 0.5),   # u 2.5: first top slope
    (2, 0, 1, 1.5),   # u 3.5: flat top between the slopes
    (2, 0, 1, 2.2),   # u 4.2: second top slope and first underside slope
    (2, 0, 1, 2.7),   # u 4.7: underside flat BB1
    (2, 0, 1, 3.1),   # u 5.1: second underside slope
    (2, 0, 0, 1.0),   # u 1.0: toe flat
    (1, 0, 1, 2.2),   # u 4.2: one-step top flat, no second slope
    (1, 0, 1, 2.8),   # u 4.8: one-step underside slope
    (1, 2, 1, 1.2),   # option 2, B-B at the origin: u 2.8 on the first slope, positive
    (2, 2, 0, 1.1),   # option 2, A-A far from the origin: u 5.1, second underside slope
]


def main():
    print("effective widths (section, layer, option, d, wide, unit) -> width")
    for section, layer, option, d, wide, unit in WIDTHS:
        b, o, L = section_wall(section)
        print(section, layer, option, d, wide, unit, "->", effective_width(b, o, L, layer, option, d, wide, unit))
    b, o, L = 0.0, -0.5, 7.0
    print("no wall width, upper option 1, d 1200 ->", effective_width(b, o, L, 0, 1, 1200.0, 0))
    print("no wall width, lower option 0, d 200 ->", effective_width(b, o, L, 1, 0, 200.0, 0))
    print("A-A out values left, right:", ((7.0 - 4.0) / 2 - 0.5) * 1000 + 2000, ((7.0 - 4.0) / 2 + 0.5) * 1000 + 2000)
    print("slopes (steps, option, section, x) -> top, underside")
    for steps, option, section, x in SLOPES:
        print(steps, option, section, x, "->", slope(steps, option, section, x))
    print("outer pile row from the face: rows along the axis -2.5 .. 2.5, X -1.0, BW 1.2")
    print("  A-A", -(-2.5 - -1.0) - 0.6, " B-B", (2.5 - -1.0) - 0.6)
    print("  rows across -3.0 .. 3.0, offset -Y -0.5, LW 4.0: C-C", -(-3.0 - -0.5) - 2.0, " D-D", (3.0 - -0.5) - 2.0)


if __name__ == "__main__":
    main()
