#!/usr/bin/env python3
"""Hand values of the abutment's earth pressure, worked apart from the program.

Coefficients: Mononobe-Okabe for a vertical wall back (theta = 0) under a level backfill
(alpha = 0); with kh = 0 they are Coulomb's.
    active   K = cos^2(phi - t0) / (cos t0 cos(d + t0) (1 + sqrt(sin(phi + d) sin(phi - t0) / cos(d + t0)))^2)
    passive  K = cos^2(phi - t0) / (cos t0 cos(d - t0) (1 - sqrt(sin(phi - d) sin(phi - t0) / cos(d - t0)))^2)
(the passive form of the Japanese highway code, whose wall friction enters as sin(phi - d),
cos(d - t0): the wall friction lowers the passive resistance)
with t0 = atan(kh). Coefficients to 3 decimals, intensities p = K * gamma * z to 2.

The backfill of the tests: phi = 30 degrees; wall friction "soil on soil": delta = phi in the
ordinary level-1 situation, phi / 2 in a seismic one and at level 2. Level-2 khcG: type I 0.12,
type II 0.24; the level-1 seismic coefficient 0.2. gamma 18 kN/m3, depth z = 4.0 m.

Run: python3 tools/abutment_calc/earth_pressure.py
"""
from math import atan, cos, radians, sin, sqrt


def r(x, n):
    """Half away from zero, as the program rounds."""
    s = -1.0 if x < 0 else 1.0
    return s * int(abs(x) * 10 ** n + 0.5 + 1e-9) / 10 ** n


def mo_active(phi, delta, kh):
    p, d, t0 = radians(phi), radians(delta), atan(kh)
    root = sqrt(sin(p + d) * sin(p - t0) / cos(d + t0))
    return cos(p - t0) ** 2 / (cos(t0) * cos(d + t0) * (1 + root) ** 2)


def mo_passive(phi, delta, kh):
    p, d, t0 = radians(phi), radians(delta), atan(kh)
    root = sqrt(sin(p - d) * sin(p - t0) / cos(d - t0))
    return cos(p - t0) ** 2 / (cos(t0) * cos(d - t0) * (1 - root) ** 2)


PHI, GAMMA, Z = 30.0, 18.0, 4.0
rows = [
    ("level 2, type I   active ", mo_active(PHI, 15.0, 0.12)),
    ("level 2, type I   passive", mo_passive(PHI, 15.0, 0.12)),
    ("level 2, type II  active ", mo_active(PHI, 15.0, 0.24)),
    ("level 2, type II  passive", mo_passive(PHI, 15.0, 0.24)),
    ("level 1, ordinary active ", mo_active(PHI, 30.0, 0.0)),
    ("level 1, ordinary passive", mo_passive(PHI, 30.0, 0.0)),
    ("level 1, seismic  active ", mo_active(PHI, 15.0, 0.2)),
    ("level 1, seismic  passive", mo_passive(PHI, 15.0, 0.2)),
]
for name, k in rows:
    kr = r(k, 3)
    print(f"{name}  K = {kr:.3f}   p(z = {Z}) = K*gamma*z = {r(kr * GAMMA * Z, 2):.2f}")
