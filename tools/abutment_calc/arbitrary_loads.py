#!/usr/bin/env python3
"""Arbitrary loads of one bridge-axis load case of the small abutment of
tests/abutment/calc/loads/arbitrary_loads_test.cpp, worked from the formulas apart from the code.

Abutment: footing T = 1.5 thick, 6.0 long along the bridge axis (the step direction, step at the
start side), wall centre X = -0.5 from the footing centre, so 2.5 from the start edge of the
footing: the reference point of the moments. Stability: level 0 (the footing underside), forces in
kN and kN·m rounded to 0.1, heights to 0.001.

Loads of the case (X from the wall centre, Y above the footing top):
  A  vertical concentrated  P = 250 at X = -0.8, Y = 4.0          live load
  B  horizontal concentrated P = 35 at Y = 6.2, following inertia  live load
  C  concentrated moment    M = 40                                 死荷重 (kind 3)
  D  horizontal distributed q1 = 6 at Y1 = 1.0, q2 = 12 at Y2 = 4.0 live load
  E  vertical concentrated  P = 100 at X = 0.6, Y = 0              橋軸方向死荷重 (unassigned)
  F  vertical distributed on the wall q1 = 4 at Y1 = 0, q2 = 10 at Y2 = 2, X = 0.3  live load
"""

from decimal import Decimal, ROUND_HALF_UP

T = 1.5
WALL_CENTRE = 6.0 / 2 + (-0.5)


def rnd(x, n):
    return float(Decimal(repr(x)).quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP))


def force(x):
    return rnd(x, 1)


def case(inertia_sign):
    V = H = Mv = Mh = 0.0
    VD = MvD = MD = 0.0
    # A: V at its lever.
    V += 250.0
    Mv += force(250.0 * -0.8)
    # B: H at its height above the underside, reversed for the negative inertia direction.
    hb = 35.0 * inertia_sign
    H += hb
    Mh += force((6.2 + T) * hb)
    # C: counterclockwise moment, negative Mv; a dead load.
    mc = -force(40.0)
    Mv += mc
    MvD += mc
    MD += mc
    # D: trapezoid R = (q1 + q2) L / 2 at its centroid above the start.
    q1, q2, y1, length = 6.0, 12.0, 1.0, 3.0
    r = force((q1 + q2) * length / 2)
    o = length * (q1 + 2 * q2) / (3 * (q1 + q2))
    H += r
    Mh += force(rnd(y1 + o + T, 3) * r)
    # E: the direction's own dead load.
    V += 100.0
    me = force(100.0 * 0.6)
    Mv += me
    VD += 100.0
    MvD += me
    MD += me
    # F: trapezoid on the wall, vertical, at X.
    rf = force((4.0 + 10.0) * 2.0 / 2)
    V += rf
    Mv += force(0.3 * rf)
    # The moment about the reference point of the direction.
    Mv_ref = Mv + force(WALL_CENTRE * V)
    return dict(V=V, H=H, Mv_wall=Mv, Mv=Mv_ref, Mh=Mh, VD=VD, MvD=MvD, MD=MD)


def dead_only():
    # E and C alone; the moment moved to the reference point.
    V = 100.0
    Mv = force(100.0 * 0.6) - force(40.0)
    return dict(V=V, Mv=Mv + force(WALL_CENTRE * V))


def clipped_d(level):
    # D cut at level (from the underside): its intensity at the cut interpolated (0.01), its
    # resultant and its moment about the cut.
    q1, q2, y1, length = 6.0, 12.0, 1.0, 3.0
    d = level - T
    q_cut = rnd(q1 + (q2 - q1) * (d - y1) / length, 2)
    rest = length - (d - y1)
    r = force((q_cut + q2) * rest / 2)
    o = rest * (q_cut + 2 * q2) / (3 * (q_cut + q2))
    return dict(H=r, Mh=force(rnd(d + o - d, 3) * r), q_cut=q_cut)


if __name__ == "__main__":
    print("inertia 1:", case(1))
    print("inertia 2:", case(-1))
    print("dead only:", dead_only())
    print("D above level 3.5:", clipped_d(3.5))
