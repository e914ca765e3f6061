#!/usr/bin/env python3
"""Hand-worked stability forces of the small start-side abutment (tests/abutment/calc/support/
small_abutments.h: one step, constant wall, step toward the start, s = +1, B = 6.0) for
tests/abutment/calc/stability/stability_forces_test.cpp. The test holds the printed values.

The terms, each worked from the drawing:
- body: the wall W1 and the footing F1 less D1 of body_blocks.py (levers from the low end x = 0);
  across the step the wall's levers are -Y = -0.5 and the footing's 0 (it is centred there);
- backfill: the heel in front of the wall's back face, x 0 .. 1.4, from the toe slab's top 1.0 up to
  the wall top 7.0, 4.0 deep (the wall's LW), 18 kN/m3, kh 0.2: one rectangle, lever 0.7 (across:
  -0.5), centroid 4.0;
- overload behind the abutment (q 10, seismic 0, width LW 4.0) over the heel 1.4: V = 1.4 * 10 * 4,
  lever 0.7 from the low end;
- superstructure, entered as V-H-M: VD 1000, VL 200, H 150, MD 50, ML 20, MH 30; about the footing
  centre the moment of V is (MD + ML) - V * v with v = X + B/2 = 2.0 the wall centre from the low
  end; the horizontal moment H * (H_wall - HP) + MH = 150 * 5.8 + 30;
- earth pressures: entered as zero forces, so both act with nothing.

Elements: body and backfill V, -s*Mv (H, Mh only with inertia, times t = +1 / -1); overload V, -s*Mv;
superstructure as it stands. Centre moment: raw + s * B * V / 2. The second set (sliding and
overturning) leaves out the overload and takes the superstructure by its dead load (VD, MD - VD * v).
The dead-load table of the other direction (across: no step, no transfer) has no load case of its
own unless one is given.

Run: python3 tools/abutment_calc/stability_forces.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import body_blocks as bb  # noqa: E402


def r1(x):
    return bb.round_design(x, 1)


S = 1.0
B = 6.0
V_AT = 2.0  # wall centre from the low end


def add(*terms):
    return [round(sum(t[i] for t in terms), 6) for i in range(4)]


def sub(a, b):
    return [round(x - y, 6) for x, y in zip(a, b)]


body = sub(add(bb.weigh(bb.W1), bb.weigh(bb.F1)), bb.weigh(bb.D1))
W1_across = [(k, a, b, c, -0.5, y) for k, a, b, c, x, y in bb.W1]
zero_lever = lambda blocks: [(k, a, b, c, 0.0, y) for k, a, b, c, x, y in blocks]
body_across = sub(add(bb.weigh(W1_across), bb.weigh(zero_lever(bb.F1))), bb.weigh(zero_lever(bb.D1)))

w = r1(6.0 * 1.4 * 4.0 * 18.0)
hk = r1(w * 0.2)
backfill = [w, hk, r1(w * 0.7), r1(hk * 4.0)]
backfill_across = [w, hk, r1(w * -0.5), r1(hk * 4.0)]

overload_v = r1(1.4 * 10.0 * 4.0)
overload_m = r1(overload_v * 0.7)

VD, VL, H, MD, ML, MH = 1000.0, 200.0, 150.0, 50.0, 20.0, 30.0
sup_v = VD + VL
sup_m = (MD + ML) - r1(V_AT * sup_v)
sup_mh = r1(H * (7.0 - 1.2)) + MH
sup_md = MD - r1(VD * V_AT)


def centre(raw, v):
    return r1(raw + S * B * v * 0.5)


print("body", body, " across", body_across)
print("backfill", backfill, " across", backfill_across)
print("overload V", overload_v, "M", overload_m)
print("superstructure V", sup_v, "M", sup_m, "Mh", sup_mh, "VD", VD, "MD about the low end", sup_md)

# Ordinary case (no inertia): no H of body and backfill.
V = body[0] + backfill[0] + overload_v + sup_v
Hs = H
raw = -S * body[2] - S * backfill[2] - S * overload_m + sup_m + sup_mh
print("\nordinary: V %.1f H %.1f raw M %.1f centre M %.1f" % (V, Hs, raw, centre(raw, V)))
V2 = body[0] + backfill[0] + VD
raw2 = -S * body[2] - S * backfill[2] + sup_md + sup_mh
print("  second set: V2 %.1f raw %.1f M2 %.1f" % (V2, raw2, centre(raw2, V2)))
dv = body[0] + backfill[0] + VD
dm = -S * body[2] - S * backfill[2] + sup_md
print("  dead load: V %.1f M %.1f" % (dv, centre(dm, dv)))
av = body_across[0] + backfill_across[0]
am = -body_across[2] - backfill_across[2]
print("  dead load across, no case there: V %.1f |M| %.1f" % (av, abs(am)))
# A case across with VD 500, MD 0 (V-H-M): about the centre the wall's offset across is -Y = -0.5.
print("  dead load across, its first case VD 500: V %.1f |M| %.1f" % (av + 500.0, abs(am - r1(-0.5 * 500.0))))

# Seismic case (inertia both ways, seismic overload intensity 0: no overload element).
for j, t in ((1, 1.0), (2, -1.0)):
    V = body[0] + backfill[0] + sup_v
    Hj = t * (body[1] + backfill[1] + H)
    raw = -S * body[2] - S * backfill[2] + sup_m + t * (body[3] + backfill[3] + sup_mh)
    print("seismic j %d: V %.1f H %.1f raw M %.1f centre M %.1f" % (j, V, Hj, raw, centre(raw, V)))
