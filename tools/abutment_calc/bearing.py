#!/usr/bin/env python3
"""Hand-worked values of the abutment's bearing capacity (tests/abutment/calc/bearing) and of the
Nc graph reading (tests/common/calc/bearing), from the formulas alone, apart from the program.

Rounding as the program rounds: forces to 1 decimal (SI units), ratios to 3, the step factor to 4.
Graph values read off the digitised tables are quoted as given (Nc(β 0, φ 30, tanθ 0) = 30.5 new,
30.0 old; Nc(φ 35, tanθ 0) = 46.1; r(30) = 4.25 of the γβ=0 graph).
"""
import math


def rnd(x, n):
    s = 1 if x >= 0 else -1
    return s * math.floor(abs(x) * 10 ** n + 0.5 + 1e-6) / 10 ** n


print('Nc(phi 32.5, tan 0) = 10^((log 30.5 + log 46.1)/2) =', rnd(math.sqrt(30.5 * 46.1), 2))

# Level-ground fixture: rectangle B' = 4, L' = 8, embedment a = 1.0 (γ1 = 18), Df' = 2.0 (γ2 = 20,
# γ2' = 10), c = 20, c* = 2, Bo = 1, qo = 10, Nc = 30.5, Nq = 18.4, Nγ = 15.0, A' = 32.
B, L, A = 4.0, 8.0, 32.0
r = B / L
alpha, beta = rnd(1 + 0.3 * r, 3), rnd(1 - 0.4 * r, 3)
c, cstar, nc, nq, ng = 20.0, 2.0, 30.5, 18.4, 15.0
q = 1.0 * 18.0 + 2.0 * 20.0
kappa = rnd(1 + 0.3 * 2.0 / B, 3)
qstar = min(max(rnd(q / 10.0, 3), 1.0), 10.0)
bstar = max(rnd(B / 1.0, 3), 1.0)
t = -1.0 / 3.0
sc, sq, sg = cstar ** t, qstar ** t, bstar ** t
qu = rnd(alpha * kappa * c * nc * sc + kappa * q * nq * sq + 0.5 * 20.0 * beta * B * ng * sg, 1)
print('alpha beta', alpha, beta, 'q', q, 'kappa', kappa, 'q*', qstar, 'B*', bstar)
print('H14 Sc Sq Sg', sc, sq, sg, 'qu', qu, 'Qu', rnd(qu * A, 1))
# c = 0 (c* held at 1): the cohesion term vanishes, Sc = 1.
qu_c0 = rnd(kappa * q * nq * sq + 0.5 * 20.0 * beta * B * ng * sg, 1)
print('H14 c=0 qu', qu_c0)
# Older formula (edition 3, slope method 0).
qu_old = rnd(alpha * kappa * c * nc + kappa * q * nq + 0.5 * 20.0 * beta * B * ng, 1)
print('older qu', qu_old)
# Older formula with the embedment increase off (κ = 1).
print('older kappa 1 qu', rnd(alpha * c * nc + q * nq + 0.5 * 20.0 * beta * B * ng, 1))
# Method 1 (S55): no overburden term.
print('method 1 qu', rnd(alpha * c * nc + 0.5 * 20.0 * beta * B * ng, 1))
# Strip footing: α = β = 1, older formula.
print('strip older qu', rnd(kappa * c * nc + kappa * q * nq + 0.5 * 20.0 * B * ng, 1))
# Water at hw = 1.0 <= Df': layers (1, 18), (1, 20), (1, 10); γ2' = 10 in the γ term; older formula.
qw = 1.0 * 18 + 1.0 * 20 + 1.0 * 10
print('water q', qw, 'qu', rnd(alpha * kappa * c * nc + kappa * qw * nq + 0.5 * 10.0 * beta * B * ng, 1))

# Slope: slope method 1, level-on-slope method 0 (older formula as the slope method is not 0), slope
# factors Nc' = 12.0, Nγ' = 6.0, no step; r(30) = 4.25.
qlev = qu_old
qslope = rnd(alpha * c * 12.0 + 0.5 * 20.0 * beta * B * 6.0, 1)
R = 4.25
for b in (0.0, 5.0, 17.0, 20.0):
    if b >= R * B:
        qf = qlev
    else:
        qf = rnd(qslope + (qlev - qslope) / R * b / B, 1)
    print('slope b', b, 'qu(slope)', qslope, 'qu', qf, 'Qu', rnd(qf * A, 1))
# Without the limit, b = 20 would give the straight line beyond level ground:
print('unlimited b 20', rnd(qslope + (qlev - qslope) / R * 20.0 / B, 1))

# NEXCO H9 on a slope with a step 1.0 high on B = 10, lowest base 3.0, ω = 1.0 rad, λ = μ = -0.3:
f = rnd(1 - 1.0 / 10.0 / math.tan(1.0), 4)
be = f * B if not (B > 3.0 and f * B <= 3.0) else 3.0
print('H9 slope f', f, 'Be', be, 'qu(slope)',
      rnd((alpha * c * 12.0 * cstar ** -0.3 + 0.5 * 20.0 * beta * be * 6.0 * bstar ** -0.3) * f, 1))

# Stepped rock face: one step h = 1.0, vertical riser (s = 0), tread 2.0 at the high end of a footing
# B = 10 (L = 5 across); reaction trapezoid q(x) = 200 − 10·x from the low end (X = 12 > B); H = 500;
# γ2 = 20; c = 250, Fc = 3. The tread starts at p = 8.
print('rock face')
h, s, f, p = 1.0, 0.0, 2.0, 8.0
qx = lambda x: 200.0 - 10.0 * x
wmax = math.pi / 2 if s == 0 else math.atan(h / s)
wmin = math.atan(h / (f + s))
best = None
for i in range(20):
    w = wmin + (wmax - wmin) * i / 20
    reach = rnd(h / math.tan(w) - s, 3)
    length = s + reach
    nv = rnd((qx(p) + qx(p + length)) / 2 * length, 1)
    hh = rnd(abs(length * 500.0 / 10.0 / 5.0), 1)
    delta = math.atan(hh / nv) if nv > 0 else math.pi / 2
    # The plane component of the whole reaction on the wedge: tau1 = V sin(w) + H cos(w).
    pr = rnd(nv * math.sin(w) + hh * math.cos(w), 1)
    qi = rnd(qx(p + length), 1)  # the reaction where the plane meets the underside
    W = 0.5 * h * reach * 20.0
    wsin = rnd(W * math.sin(w), 1)
    ls = rnd(h / math.sin(w), 3)
    P = wsin + pr
    if best is None or P / ls > best[0]:
        best = (P / ls, i, w, reach, qi, nv, hh, delta, pr, wsin, ls, rnd(P, 1))
print('  governing i %d omega %.6f reach %.3f qi %.1f Nv %.1f Hh %.1f delta %.6f Pr %.1f Wsin %.1f ls %.3f P %.1f'
      % best[1:])
print('  R = c ls / Fc =', rnd(250.0 * best[10] / 3.0, 1), 'ends q', qx(8.0), qx(10.0))
