#!/usr/bin/env python3
"""The level-2 values of the report fixtures worked by hand from the formulas of the design code,
apart from the program: the inputs are the values the write-ups print for the fixture's first
result block (bridge axis, side 0, type I); column_level2_writeups_test.cpp holds the outputs.

    Lp  = 0.2 h - 0.1 D, kept within 0.1 D .. 0.5 D
    du  = dy + (phi_u - phi_y) Lp (h - Lp / 2)
    mua = 1 + (du - dy) / (alpha (dy - d0))
    cS  = 1 / sqrt(2 mua - 1),   khc = cS cZ khc0          (H14)
    Ky  = Py / dy,  WT = WU + 0.3 WP,  d = WT / Ky,  TEQ = 2.01 sqrt(d)   (before H8)
    khc = cZ cI cR khc0                                     (before H8)
"""
from math import sqrt

# direct_si_ed4 (H14, SI): h, D, dy, phi_u, phi_y, d0 (m), alpha, cZ, khc0
h, D, dy, phu, phy, d0, alpha, cz, khc0 = 9.8, 2.0, 0.03371, 0.0131845, 0.0014243, 0.00056, 2.4, 1.00, 0.70
lp = min(max(0.2 * h - 0.1 * D, 0.1 * D), 0.5 * D)
du = dy + (phu - phy) * lp * (h - lp / 2)
mua = 1 + (du - dy) / (alpha * (dy - d0))
cs = 1 / sqrt(2 * mua - 1)
print(f"direct_si_ed4: Lp {0.2 * h - 0.1 * D:.3f} -> {lp:.3f}, du {du:.5f}, mua {mua:.5f}, cS {cs:.3f}, khc {cs * cz * khc0:.4f}")

# direct_gravity_ed2 (H6, gravitational): Py (tf), dy (m), WU, WP (tf), cZ, cI, cR, khc0
py, dy2, wu, wp, cz2, ci, cr, khc02 = 143.87, 0.02037, 500.0, 188.65, 1.00, 1.00, 0.70, 1.00
ky = py / dy2
wt = wu + 0.3 * wp
d = wt / ky
print(f"direct_gravity_ed2: Ky {ky:.1f}, WT {wt:.2f}, delta {d:.5f}, TEQ {2.01 * sqrt(d):.4f}, khc {cz2 * ci * cr * khc02:.2f}")
