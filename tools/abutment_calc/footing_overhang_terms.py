#!/usr/bin/env python3
"""Hand-worked loads on the footing beyond a check section of the small test abutments
(tests/abutment/calc/support/small_abutments.h), in SI units: V (kN) and its moment M (kN·m) about
the section, each piece rounded as the engineer rounds it (forces to 0.1, levers to 0.001).

Footing B = 6.0 along the bridge axis, 7.0 across; wall 1.2 thick (1.0 when varying), centre
1.0 m toward the start from the footing centre (x = 2.0 on the profile from the start end).
Section 0 (start side, the heel of a start-side abutment) reaches 1.4 m beyond the wall face,
section 1 (end side) 3.4 m.
"""


def rnd(x, n):
    s = -1.0 if x < 0 else 1.0
    return s * float("%.0f" % (abs(x) * 10 ** n + 0.000001)) / 10 ** n


def force(x):
    return rnd(x, 1)


def length(x):
    return rnd(x, 3)


GAMMA_C, GAMMA_BACKFILL, WIDTH, LW = 24.5, 18.0, 7.0, 4.0


def piece(area, lever, gamma=GAMMA_C, depth=WIDTH):
    w = force(area * depth * gamma)
    return w, force(w * length(lever))


def total(pieces):
    return round(sum(p[0] for p in pieces), 6), round(sum(p[1] for p in pieces), 6)


def self_weight():
    print("# self weight (kind 1), one step, step toward the start, start-side abutment")
    # Section 0 at the face: the toe slab 1.0 high over 0..1.4, lever 0.7.
    print("section0 face", total([piece(1.0 * 1.4, 0.7)]))
    # Section 0 at x = 0.9: 1.1 m of the slab.
    print("section0 x0.9", total([piece(1.0 * 1.1, 0.55)]))
    # Section 1 at the face: 2.6..6.0; the top 1.3 high at 2.6 rising to 1.5 at 3.0, flat to 6.0:
    # rectangle 1.3 x 3.4 (lever 1.7), triangle 0.2 high over 0.4 (lever 0.4*2/3), rectangle
    # 0.2 x 3.0 from 3.0 (lever 1.9); less the void under the step: triangle 0.5 high over
    # 4.5..5.0 (lever 4.5 + 0.5*2/3 - 2.6), rectangle 0.5 x 1.0 over 5.0..6.0 (lever 2.9).
    top = total([piece(1.3 * 3.4, 1.7), piece(0.2 * 0.4 / 2, 0.4 * 2 / 3), piece(0.2 * 3.0, 1.9)])
    void = total([piece(0.5 * 0.5 / 2, 4.5 + 0.5 * 2 / 3 - 2.6), piece(0.5 * 1.0, 2.9)])
    print("section1 face top", top, "void", void, "net", (round(top[0] - void[0], 6), round(top[1] - void[1], 6)))


def across_the_step():
    print("# self weight across the step: section 2 (left), overhang 3.5 - 0.5 - 2.0 = 1.0 as the depth of")
    print("# the whole profile; M = V * 1.0/2")
    top = sum(force(a * 1.0 * GAMMA_C) for a in (1.0 * 6.0, 0.5 * 1.0 / 2, 0.5 * 3.0))
    void = sum(force(a * 1.0 * GAMMA_C) for a in (0.5 * 0.5 / 2, 0.5 * 1.0))
    print("top", round(top, 6), "void", round(void, 6), "net", round(top - void, 6),
          "M", round(force(top * 0.5) - force(void * 0.5), 6))


def two_steps():
    print("# two steps, section 1 at the face (2.6..6.0)")
    # Top: 1.3 at 2.6 rising to 1.5 at 3.0, flat to 4.0, rising 0.4 to 1.9 at 4.5, flat to 6.0.
    top = total([piece(1.3 * 3.4, 1.7), piece(0.2 * 0.4 / 2, 0.4 * 2 / 3), piece(0.2 * 3.0, 1.9),
                 piece(0.4 * 0.5 / 2, 4.0 + 0.5 * 2 / 3 - 2.6), piece(0.4 * 1.5, 5.25 - 2.6)])
    # Void: 0.4 over 4.0..4.4 then flat to 6.0; 0.3 more over 5.0..5.3 then flat to 6.0.
    voids = [(0.4 * 0.4 / 2, 4.0 + 0.4 * 2 / 3 - 2.6), (0.4 * 1.6, 5.2 - 2.6), (0.3 * 0.3 / 2, 5.0 + 0.3 * 2 / 3 - 2.6),
             (0.3 * 0.7, 5.65 - 2.6)]
    void = total([piece(a, x) for a, x in voids])
    print("self weight top", top, "void", void, "net", (round(top[0] - void[0], 6), round(top[1] - void[1], 6)))
    # Buoyancy below hw = 1.2 (water 10): the top cut at 1.2 is one rectangle 1.2 x 3.4; the void
    # lies wholly below it.
    btop = total([piece(1.2 * 3.4, 1.7, 10.0)])
    bvoid = total([piece(a, x, 10.0) for a, x in voids])
    print("buoyancy top", btop, "void", bvoid, "net", (round(btop[0] - bvoid[0], 6), round(btop[1] - bvoid[1], 6)))


def buoyancy_one_step():
    print("# buoyancy (kind 11), one step, section 0 at the face, hw = 1.2: the slab 1.0 x 1.4 in water,"
          " the backfill from 1.0 to 1.2 with 18 - 9")
    print(total([piece(1.0 * 1.4, 0.7, 10.0), piece(0.2 * 1.4, 0.7, 9.0, LW)]))


def surcharge():
    print("# surcharge soil (kind 3), constant height 1.0, gamma 18, section 1 at the face (the toe side)")
    # The footing raised by 1.0 over 2.6..6.0 less the footing: the rectangles 2.3 and 1.3 high
    # under the first rise differ; the triangle and the rectangle above it cancel.
    gross = total([piece(2.3 * 3.4, 1.7, 18.0), piece(0.2 * 0.4 / 2, 0.4 * 2 / 3, 18.0), piece(0.2 * 3.0, 1.9, 18.0)])
    footing = total([piece(1.3 * 3.4, 1.7, 18.0), piece(0.2 * 0.4 / 2, 0.4 * 2 / 3, 18.0), piece(0.2 * 3.0, 1.9, 18.0)])
    print("net", (round(gross[0] - footing[0], 6), round(gross[1] - footing[1], 6)))
    print("# the constant-slope form with a level surface at 2.5: one rectangle 2.5 x 3.4 less the footing")
    slope = total([piece(2.5 * 3.4, 1.7, 18.0)])
    print("net", (round(slope[0] - footing[0], 6), round(slope[1] - footing[1], 6)))


def backfill():
    print("# backfill (kind 2) on the heel, section 0 at the face: 6.0 high (footing top 1.0 to"
          " the wall top 7.0) x 1.4 x LW 4.0")
    print("section0 face", total([piece(6.0 * 1.4, 0.7, GAMMA_BACKFILL, LW)]))


def overload():
    print("# overload (kind 4), q = 10, width LW 4.0")
    for name, d, half, x, reach in (("constant face", 1.4, 0.6, None, 1.4), ("constant x0.9", 1.4, 0.6, 0.9, 1.4),
                                    ("varying face", 1.5, 0.5, None, 1.5 - 0.2)):
        g = length(d if x is None else d + half - x)
        h = max(min(g, reach), 0.0)
        lever = length(g - h / 2)
        v = force(h * LW * 10.0)
        print(name, "h", h, "lever", lever, "V", v, "M", force(v * lever))


def spread(pv, a, e):
    qe = force(2 * pv / a)
    qs = force(2 * pv / a * (a - e) / a)
    v = force((qs + qe) * e / 2)
    lever = length((qs + 2 * qe) / (qs + qe) * e / 3)
    return qs, qe, v, lever, force(v * lever)


def earth_pressure():
    print("# earth pressure (kind 7), Pv = 70 spread over the heel a = 1.4")
    print("face", spread(70.0, 1.4, 1.4))
    print("x0.9", spread(70.0, 1.4, 1.1))
    # A section 0.3 inside the wall: the whole triangle, its lever lengthened by 0.3.
    v = force(100.0 * 1.4 / 2)
    print("x0.3 (inside the wall)", v, force(v * length(2 * 1.4 / 3 + 0.3)))


def reaction(X, q1, q2, bd, a, w, at_q1):
    offset = 0.0
    if at_q1:
        qe = q1
        if X < a:
            ln, qs, offset = X, 0.0, a - X
        else:
            ln = a
            qs = (X - a) * q1 / X if X <= bd else q1 + (q2 - q1) * a / bd
    else:
        if X <= bd - a:
            return 0.0, 0.0
        if X <= bd:
            qe, ln = 0.0, X - (bd - a)
            qs = q1 * ln / X
        else:
            qe, ln = q2, a
            qs = q2 + (q1 - q2) * a / bd
    qs = force(qs)
    v = force((qe + qs) * w * ln / 2)
    lever = length(ln - ln * (qe + 2 * qs) / (3 * (qe + qs)) + offset)
    return v, force(v * lever)


def eq_earth_pressure():
    print("# level-2 earth pressure's vertical part on the heel (section 0, x = 0.9): entered Kv,"
          " p = Kv*gamma*z with gamma 18 down the wall height 7.0, loading width LW 4.0, no surcharge")
    for name, kv in (("handling 1 (ordinary), either motion type", 0.1), ("handling 2 (seismic)", 0.2),
                     ("handling 3, Type I", 0.3), ("handling 3, Type II", 0.4)):
        p_bottom = rnd(kv * 18.0 * 7.0, 2)
        pv = force(p_bottom * 7.0 / 2 * 4.0)
        print(name, "Pv", pv, "spread", spread(pv, 1.4, 1.1))


def ground_reaction():
    print("# ground reaction (kind 14), Bd 6.0, width across 7.0")
    print("trapezoid at q1 edge", reaction(7.0, 200.0, 100.0, 6.0, 1.4, 7.0, True))
    print("short triangle at q1 edge", reaction(1.0, 300.0, 0.0, 6.0, 1.4, 7.0, True))
    print("triangle reaching far overhang", reaction(4.0, 300.0, 0.0, 6.0, 3.4, 7.0, False))
    print("triangle ending before far overhang", reaction(2.5, 300.0, 0.0, 6.0, 3.4, 7.0, False))
    # Across the step (section 2, overhang 1.0, Bd 7.0): the width B 6.0 splits into the lowest face
    # 4.5 plus half the slope 0.5 (4.75) with the corrected diagram and 1.25 with the uncorrected one.
    p1 = reaction(8.0, 200.0, 100.0, 7.0, 1.0, 4.75, True)
    p2 = reaction(8.0, 150.0, 50.0, 7.0, 1.0, 1.25, True)
    print("across, two widths", p1, p2, "sum", round(p1[0] + p2[0], 6), round(p1[1] + p2[1], 6))
    print("across, one width", reaction(8.0, 200.0, 100.0, 7.0, 1.0, 6.0, True))


def anyloads():
    print("# arbitrary loads (kind 16), section 1 at the face: from 0.6 to the edge 4.0 off the wall centre")
    a = (force(100.0), force(100.0 * 1.4))           # P 100 at X 2.0: 1.4 beyond
    c = (0.0, -30.0)                                  # moment 30 at X 3.0
    q_edge = rnd(10.0 + 10.0 * (4.0 - 1.0) / 4.0, 2)  # 10 at 1.0 to 20 at 5.0, cut at 4.0
    v = force(7.0 * (10.0 + q_edge) * 3.0 / 2)
    lever = length(1.0 - 0.6 + 3.0 * (10.0 + 2 * q_edge) / (3 * (10.0 + q_edge)))
    d = (v, force(v * lever))
    print("distributed", d, "total", round(a[0] + c[0] + d[0], 6), round(a[1] + c[1] + d[1], 6))
    print("# heel (section 0 at the face, 0.6 to 2.0): 10 uniform from X -1.0 to -2.0, width 7 - LW 4 = 3")
    print("wall part left out", force(3.0 * 20.0 * 1.0 / 2), force(force(3.0 * 20.0 / 2) * 0.9))
    print("wall part too", force(7.0 * 20.0 * 1.0 / 2), force(force(7.0 * 20.0 / 2) * 0.9))


def piles():
    print("# pile reactions (kind 15): rows at -2.4, -0.8, 0.8, 2.4 from the footing centre, 3 piles each")
    # Section 0 (s = -1) at the face (0.6): only the row at -2.4, 0.8 beyond the section.
    d = force(3 * 500.0)
    print("section0 row", d, force(d * 0.8))
    # Section 1 (s = +1): rows 0.8 (1.2 beyond) and 2.4 (2.8 beyond), 400 and 600 per pile.
    v = force(3 * 400.0) + force(3 * 600.0)
    m = force(force(3 * 400.0) * 1.2) + force(force(3 * 600.0) * 2.8)
    print("section1 rows", v, m)
    # One by one, each pile its own reaction.
    own = [(400.0, 1.2), (410.0, 1.2), (420.0, 1.2), (600.0, 2.8), (610.0, 2.8), (620.0, 2.8)]
    print("section1 one by one", sum(force(r) for r, _ in own), sum(force(force(r) * x) for r, x in own))
    # Horizontal: Ph 50, Mp 20 per pile, reference level 0.75; heads at 0 (x 3.8) and 0.5 (x 5.4).
    hp = force(3 * 50.0)
    extra = force((0.75 - 0.0) * hp) + force(3 * 20.0) + force((0.75 - 0.5) * hp) + force(3 * 20.0)
    print("section1 with heads H", -2 * hp, "M", m + extra)


if __name__ == "__main__":
    self_weight()
    across_the_step()
    two_steps()
    surcharge()
    buoyancy_one_step()
    backfill()
    overload()
    earth_pressure()
    eq_earth_pressure()
    ground_reaction()
    anyloads()
    piles()
