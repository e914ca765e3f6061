#!/usr/bin/env python3
"""Writes common/calc/bearing/bearing_factor_tables.cpp: the digitised graphs of the bearing-capacity
factors Nc, Nγ and Nγ' that the bearing-capacity check reads.

Values given with the graphs (the rows quoted in the table file's comments) are kept exactly. Every
other value is computed here from published closed forms and rounded to three significant digits,
as a value read off a graph would be:

- Nq under an inclined load: the failure mechanism the bearing-capacity check itself uses for Nq
  (angle α of the failure plane from φ and θ = atan(tanθ); beyond θ = φ the mechanism continues with
  d = 1), Nq = (1 + sinφ·sin(2α − φ))·exp(2·(φ/2 + 3π/4 − α)·tanφ)/(1 − sinφ); at θ = 0 it is
  Prandtl-Reissner's e^(π·tanφ)·tan²(45° + φ/2).
- Nc = (Nq − 1)·cotφ with that Nq (Reissner/Prandtl); for φ = 0 its limit φ → 0, kept only where
  the horizontal load does not exceed the cohesion, Nc·tanθ <= 1. Along a row the value never rises
  again (the mechanism's continuation beyond θ = φ dips and recovers: the row keeps its running
  minimum), and the graphs end where the given boundary curve ends, tanθ = 1.4.
- Nγ on level ground: Brinch Hansen's Nγ = 1.5·(Nq − 1)·tanφ at θ = 0, reduced for the load
  inclination by Hansen's factor iγ = (1 − 0.7·tanθ)^5, and 0 from tanθ = tanφ + 0.05 on (the
  graphs end at tanθ ≈ tanφ).
- Nγ' (the slope graphs, drawn for the full width B, so twice Nγ): 2·Nγ·gγ(β) with Brinch Hansen's
  ground inclination factor gγ = (1 − 0.5·tanβ)^5; a row is present when φ = 0 or φ > β; its limiting tanθ is
  where the row falls through 1 (log-linear between the grid points), -1 when it never exceeds 1;
  the φ = 0 rows on a slope follow the given β = 10° row scaled by sinβ/sin10°.
- Nc on a slope: the β = 0 value times Brinch Hansen's ground inclination factor gc = 1 − β°/147°.
- The boundary curves of the β = 10° to 50° Nc graphs: the given β = 0 curve moved linearly towards
  the given β = 60° curve, (tanθ·(1 − β/60), 1 + (Nc − 1)·(1 − β/60)); the second β = 0 graph takes
  the β = 0 curve.
- The limits of tanθ for Nq at φ = 5° to 25°: linear in φ between the given rows φ = 0° and 30°.
"""

import math
import sys

PHIS = [5 * i for i in range(10)]
BETAS = [10 * i for i in range(7)]


def nq_inclined(phi_deg, t):
    phi = math.radians(phi_deg)
    th = math.atan(t)
    a = math.cos(th)
    r = 1.0 - math.cos(phi) ** 2 / a ** 2
    d = 1.0 + math.sqrt(r) if r > 0 else 1.0
    e = d * a
    den = math.sin(th) * e
    at = math.atan((math.sin(phi) + 1.0 - a * e) / den) if den != 0 else 0.0
    alpha = at + phi / 2.0 + math.pi / 4.0
    return ((1.0 + math.sin(phi) * math.sin(2.0 * alpha - phi)) *
            math.exp(2.0 * (phi / 2.0 + 3.0 * math.pi / 4.0 - alpha) * math.tan(phi)) / (1.0 - math.sin(phi)))


def nc(phi, t):
    if phi == 0:
        small = 1e-4
        value = (nq_inclined(small, t) - 1.0) / math.tan(math.radians(small))
        return value if value * t <= 1.0 else 0.0
    return (nq_inclined(phi, t) - 1.0) / math.tan(math.radians(phi))


def hansen_ngamma(phi):
    if phi == 0:
        return 0.0
    return 1.5 * (nq_inclined(phi, 0.0) - 1.0) * math.tan(math.radians(phi))


def ngamma(phi, t):
    if t >= math.tan(math.radians(phi)) + 0.05 - 1e-12:
        return 0.0
    return hansen_ngamma(phi) * (1.0 - 0.7 * t) ** 5


def sig3(v):
    if v == 0:
        return 0.0
    return float('%.3g' % v)


def clean(v):
    v = sig3(v)
    return v if abs(v) >= 1.0 or v == 0.0 or abs(v) >= 0.01 else 0.0


# Given values.
NC_BETA0_PHI30 = [30.5, 25.0, 19.5, 15.5, 12.5, 9.5, 7.35, 5.6, 4.12, 3.0, 2.0, 1.3] + [0.0] * 7
NC_BETA0_PHI45_START = [135.0, 101.0, 76.0]
NC_SECOND_PHI30 = [30.0, 24.5, 20.0, 16.0, 12.5, 9.53, 7.4, 5.42, 4.12, 3.07, 2.25, 1.73]
NC_BETA0_BOUNDARY = [(0.3, 2.33), (0.45, 2.73), (0.52, 2.82), (0.61, 2.92), (0.7, 3.02), (0.79, 3.06),
                     (0.91, 3.06), (1.04, 3.02), (1.17, 2.9), (1.4, 2.6)]
NC_BETA60_BOUNDARY = [(0.0, 1.0)] * 10
NG_NEW_PHI0 = [0.05, 0.02] + [0.0] * 20
NG_NEW_PHI30 = [14.5, 12.0, 9.8, 8.0, 6.4, 5.2, 4.1, 3.1, 2.4, 1.7, 1.1, 0.65, 0.27] + [0.0] * 9
NG_NEW_PHI45 = [215.0, 175.0, 140.0, 112.0, 87.0, 70.0, 55.0, 43.0, 35.0, 26.5, 20.6, 15.6, 12.0, 9.0, 6.8,
                5.0, 3.5, 2.4, 1.75, 1.15, 0.7, 0.0]
NG_OLD_PHI30_START = [14.5, 12.0, 10.0, 8.2, 6.5, 5.1, 4.1, 3.0]
NG_LOWER_LIMIT = [0.03, 0.1, 0.18, 0.28, 0.37, 0.43, 0.5, 0.55, 0.61, 0.66, 0.7]
SLOPE_BETA0_PHI30 = (0.66, [30.0, 21.21, 14.02, 8.68, 5.2, 2.95, 1.5, 0.74, 0.32] + [0.0] * 10)
SLOPE_BETA10_PHI0 = (-1.0, [-0.12, -0.06] + [0.0] * 17)
RATIO_BETA0 = [1.0, 1.2, 1.5, 1.9, 2.5, 3.25, 4.25, 5.7, 7.8, 11.5]
NQ_LIMIT_PHI0 = [0.4, 0.28, 0.22, 0.18, 0.15]
NQ_LIMIT_PHI30 = [0.9, 0.74, 0.67, 0.65, 0.625]


def nc_raw_row(phi):
    row = []
    lowest = float('inf')
    for k in range(19):
        t = 0.1 * k
        v = nc(phi, t) if t <= 1.4 + 1e-9 else 0.0
        lowest = min(lowest, v)
        row.append(lowest if v > 0.0 else 0.0)
    return row


def nc_beta0_rows():
    return [[clean(v) if v >= 1.0 else 0.0 for v in nc_raw_row(phi)] for phi in PHIS]


def nc_graph(beta):
    gc = 1.0 - beta / 147.0
    rows = []
    for phi in PHIS:
        rows.append([clean(v * gc) if v * gc >= 1.0 else 0.0 for v in nc_raw_row(phi)])
    return rows


def boundary(beta):
    if beta == 0:
        return NC_BETA0_BOUNDARY
    if beta == 60:
        return NC_BETA60_BOUNDARY
    f = 1.0 - beta / 60.0
    return [(round(t * f, 3), round(1.0 + (n - 1.0) * f, 3)) for t, n in NC_BETA0_BOUNDARY]


def slope_ngamma_rows(beta):
    rows = []
    b = math.radians(beta)
    g = (1.0 - 0.5 * math.tan(b)) ** 5
    for phi in PHIS:
        present = 1 if (phi == 0 or phi > beta) else 0
        if phi == 0:
            scale = math.sin(b) / math.sin(math.radians(10.0))
            values = [clean(v * scale) for v in SLOPE_BETA10_PHI0[1]]
            rows.append((present, phi, -1.0, values))
            continue
        values = [clean(2.0 * ngamma(phi, 0.1 * k) * g) for k in range(19)]
        rows.append((present, phi, crossing_of_one(values), values))
    if beta == 0:
        rows[6] = (1, 30, SLOPE_BETA0_PHI30[0], SLOPE_BETA0_PHI30[1])
    if beta == 10:
        rows[0] = (1, 0, SLOPE_BETA10_PHI0[0], SLOPE_BETA10_PHI0[1])
    return rows


def crossing_of_one(values):
    if not values or values[0] <= 1.0:
        return -1.0
    for k in range(len(values) - 1):
        a, b = values[k], values[k + 1]
        if a > 1.0 >= b:
            if b <= 0.0:
                return round(0.1 * k + 0.1 * (a - 1.0) / (a - b), 2)
            la, lb = math.log10(a), math.log10(b)
            return round(0.1 * k + 0.1 * la / (la - lb), 2)
    return -1.0


def ngamma_rows(old):
    rows = []
    for phi in PHIS:
        rows.append([clean(ngamma(phi, 0.05 * j)) for j in range(22)])
    rows[0] = NG_NEW_PHI0
    rows[6] = list(NG_NEW_PHI30)
    rows[9] = NG_NEW_PHI45
    if old:
        rows[6] = NG_OLD_PHI30_START + NG_NEW_PHI30[len(NG_OLD_PHI30_START):]
    return rows


def nq_limit_rows():
    rows = []
    for i in range(7):
        f = i / 6.0
        rows.append([round(a + (b - a) * f, 3) for a, b in zip(NQ_LIMIT_PHI0, NQ_LIMIT_PHI30)])
    rows[0] = NQ_LIMIT_PHI0
    rows[6] = NQ_LIMIT_PHI30
    return rows


def fmt(v):
    s = repr(float(v))
    return s


def row_text(values, indent='        '):
    return indent + '{' + ', '.join(fmt(v) for v in values) + '},'


def main(out):
    w = out.write
    w('// Digitised graphs of the bearing-capacity factors. Generated by tools/bearing_factors/make_tables.py,\n')
    w('// whose header says how every value that the graphs do not give was computed; the given values\n')
    w('// are marked below and kept exactly.\n\n')
    w('#include "common/calc/bearing/bearing_factor_tables.h"\n\n')
    w('namespace bearing_tables {\n\n')
    w('// Nc graphs for β = 0, 10, ..., 60 degrees. Given: the β = 0 boundary curve, the β = 0 row\n')
    w('// φ = 30 (30.5 ... 1.3, then 0), the start 135.0, 101.0, 76.0 of the β = 0 row φ = 45 and the\n')
    w('// β = 60 boundary curve (all (0, 1.0)); the rest computed (Nc = (Nq − 1)·cotφ, Hansen\'s gc).\n')
    w('const NcGraph kNcGraphs[7] = {\n')
    for beta in BETAS:
        rows = nc_graph(beta) if beta else nc_beta0_rows()
        if beta == 0:
            rows[6] = list(NC_BETA0_PHI30)
            rows[9] = NC_BETA0_PHI45_START + rows[9][3:]
        w('    {  // β = %d\n' % beta)
        w('        {' + ', '.join('{%s, %s}' % (fmt(t), fmt(n)) for t, n in boundary(beta)) + '},\n')
        w('        {\n')
        for r in rows:
            w(row_text(r, '            ') + '\n')
        w('        },\n')
        w('    },\n')
    w('};\n\n')
    w('// The second β = 0 Nc graph (the older graph values). Given: its row φ = 30 (30.0 ... 1.73);\n')
    w('// the boundary curve is the β = 0 one; the rest computed as the β = 0 graph.\n')
    rows = nc_beta0_rows()
    rows[6] = NC_SECOND_PHI30 + [0.0] * 7
    w('const NcGraph kNcSecondBeta0 = {\n')
    w('    {' + ', '.join('{%s, %s}' % (fmt(t), fmt(n)) for t, n in NC_BETA0_BOUNDARY) + '},\n')
    w('    {\n')
    for r in rows:
        w(row_text(r) + '\n')
    w('    },\n};\n\n')
    for name, old, note in (('kNgammaNew', False, 'Given: rows φ = 0, 30 and 45.'),
                            ('kNgammaOld', True, 'Given: the start 14.5 ... 3.0 of row φ = 30; the rest as the new set.')):
        w('// Nγ on level ground, rows φ = 0, 5, ..., 45, columns tanθ = 0.00, 0.05, ..., 1.05. %s\n' % note)
        w('const double %s[10][22] = {\n' % name)
        for r in ngamma_rows(old):
            w(row_text(r, '    ') + '\n')
        w('};\n\n')
    w('// Lower limit of Nγ at tanθ = 0.0, 0.1, ..., 1.0. Given.\n')
    w('const double kNgammaLowerLimit[11] = {%s};\n\n' % ', '.join(fmt(v) for v in NG_LOWER_LIMIT))
    w('// Nγ\' on a slope, per β = 0, 10, ..., 60: present flag, φ, limiting tanθ, values at tanθ = 0.0 ... 1.8.\n')
    w('// Given: β = 0 row φ = 30 (limit 0.66) and β = 10 row φ = 0 (limit -1); the rest computed.\n')
    w('const SlopeNgammaRow kSlopeNgamma[7][10] = {\n')
    for beta in BETAS:
        w('    {  // β = %d\n' % beta)
        for present, phi, limit, values in slope_ngamma_rows(beta):
            w('        {%d, %d, %s, {%s}},\n' % (present, phi, fmt(limit), ', '.join(fmt(v) for v in values)))
        w('    },\n')
    w('};\n\n')
    w('// Ratio of the β = 0 graph by φ = 0, 5, ..., 45. Given.\n')
    w('const double kGammaBeta0Ratio[10] = {%s};\n\n' % ', '.join(fmt(v) for v in RATIO_BETA0))
    w('// Limiting tanθ for Nq when the load inclination reaches φ: rows φ = 0, 5, ..., 30, columns\n')
    w('// D = x/c = 0, 1, 2, 3, 4. Given: rows φ = 0 and 30; between them linear in φ.\n')
    w('const double kNqInclinationLimit[7][5] = {\n')
    for r in nq_limit_rows():
        w(row_text(r, '    ') + '\n')
    w('};\n\n')
    w('}  // namespace bearing_tables\n')


if __name__ == '__main__':
    main(sys.stdout)
