#!/usr/bin/env python3
"""Default check positions of the footing of the small test abutment, worked apart from the program.

The abutment of tests/abutment/calc/positions/footing_check_positions_test.cpp:
footing stepped along the bridge axis (step option 0, profile origin at the start-side edge),
L = 8.0 along the axis, LF = 10.0 across; the top 1.0 high for the first 3.0 m, then 1.5 (vertical
rise); the underside raised 0.3 over the last 1.0 m (heel end). Wall BP 0.5 + BS 1.0 = BW 1.5 along
the axis, LW 8.0 across, its centre X = -1.0, Y = 0.5 from the footing centre.
Pile rows along the axis at -3.5, -2.0, 0.5, 2.0, 3.5; across at -2.0, 2.0.

Prints, per section, the overhang, the half wall width, the thickness at the wall face and the
positions (distance from the wall centre, distance from the face, kind bits, pile row) of the
bending lists, and of the shear lists under editions 3 and 4.
"""


def round3(x):
    # Half away from zero, as the program's design rounding.
    s = -1 if x < 0 else 1
    return s * int(abs(x) * 1000 + 0.5 + 1e-9) / 1000


L, LF, X, Y = 8.0, 10.0, -1.0, 0.5
BW, LW = 1.5, 8.0
ROWS = {0: [-3.5, -2.0, 0.5, 2.0, 3.5], 1: [-2.0, 2.0]}


def top(u):  # lower value at the vertical rise
    return 1.0 if u <= 3.0 else 1.5


def underside(u):
    return 0.3 if u > 7.0 else 0.0


def thickness_along(u):
    return top(u) - underside(u)


def overhang(section):
    return {0: L / 2 + X - BW / 2, 1: L / 2 - X - BW / 2, 2: LF / 2 - Y - LW / 2, 3: LF / 2 + Y - LW / 2}[section]


def half_width(section):
    return round3((BW if section < 2 else LW) * 0.5)


def face_thickness(section):
    hw = half_width(section)
    if section < 2:  # along the step: the profile at the face
        edge = L / 2 + X if section == 0 else L / 2 - X
        e = round3(edge - hw)
        u = e if section == 0 else L - e  # B-B measures from the far end of the profile
        return round3(thickness_along(u))
    # across the step: the least thickness at the profile's corners 0, 3, 8 and 7, 8
    return round3(min(1.5, *(thickness_along(u) for u in (0.0, 3.0, 8.0 - 1e-12, 7.0))))


def insert(positions, a, hw, kind, row):
    for p in positions:
        if abs(p[0] - (a + hw)) < 0.0001:
            p[2] |= kind
            if row >= 0:
                p[3] = row
            return
    positions.append([a + hw, a, kind, row])
    positions.sort()


def shear(section, layer, edition, piles=True):
    hw, o, t = half_width(section), overhang(section), face_thickness(section)
    d = 0 if section < 2 else 1
    offset = X if d == 0 else -Y
    sign = 1.0 if section in (1, 3) else -1.0
    out = []
    a = 0.0 if (layer == 0 and edition < 4) else round3(t * 0.5)
    if o > a and a >= 0:
        insert(out, a, hw, 1, -1)
    if piles and (layer == 1 or edition >= 4):
        for r, x in enumerate(ROWS[d]):
            a = round3((x - offset) * sign - hw)
            if o > a and a >= 0:
                insert(out, a, hw, 2, r)
    return out


for s in range(4):
    print(f"section {s}: overhang {overhang(s):.4f} half width {half_width(s):.3f} face thickness {face_thickness(s):.3f}")
    print("  bending:", [[half_width(s), 0.0, 1, -1]] if overhang(s) > 0.0001 else [])
    for edition in (3, 4):
        for layer in (0, 1):
            print(f"  shear edition {edition} layer {layer}:", shear(s, layer, edition))
