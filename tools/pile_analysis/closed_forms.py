#!/usr/bin/env python3
"""Values that the tests of the pile-foundation analysis hold, worked here apart from the program.

Run: python3 tools/pile_analysis/closed_forms.py   (needs mpmath)

Nothing here calls or copies the program's code. Each value comes from a closed form or from a
numerical solution of the governing equations:

- Subgrade reaction: kH = kH0·(BH/0.3)^(−3/4), kH0 = α·E0/0.3, BH = √(D/β), β = (kH·D/(4EI))^(1/4)
  solved as one equation in kH by a root finder (not by the closed form (α·E0)^(32/29)·…, which is
  printed beside it as a check).
- Pile-head springs of a long pile from the decaying solution y = e^(−βz)(A·cos βz + B·sin βz) of
  EI·y'''' + k·y = 0 (k = 4EIβ⁴), with M = −EI·y'' and S = −EI·y''' (the sign convention y' = θ,
  θ' = −M/EI, M' = S, S' = k·y), composed with a free length h of bare beam above the ground.
- Largest moments below the head of a long pile (Chang): hinged head βz = π/4, rigid head βz = π/2.
- Load vectors of a lateral load: the state at the end of a piece started from rest, integrated
  by mpmath's Taylor-series ODE solver through the unloaded, loaded and unloaded stretches.
- Foundation stiffness: A = Σ n·Bᵀ·k·B with B the map from the footing displacement (δx, δy, α) to
  the pile head's (δ⊥, δ∥, α) and k the pile's local springs; then A·d = (−H, V, −M) solved by LU.
"""

import mpmath as mp

mp.mp.dps = 40


def show(name, value):
    print(f"{name:48s} {mp.nstr(value, 17)}")


# ---------------------------------------------------------------- subgrade reaction (SI units)
def subgrade_one_layer(alpha, e0, d_m, ei_knm2):
    """kH (kN/m³), β (1/m), BH (m) of a uniform layer, solved as an equation in kH."""
    kh0 = alpha * e0 / mp.mpf('0.3')

    def residual(kh):
        beta = (kh * d_m / (4 * ei_knm2)) ** mp.mpf('0.25')
        bh = mp.sqrt(d_m / beta)
        return kh - kh0 * (bh / mp.mpf('0.3')) ** mp.mpf('-0.75')

    kh = mp.findroot(residual, kh0)
    beta = (kh * d_m / (4 * ei_knm2)) ** mp.mpf('0.25')
    return kh, beta, mp.sqrt(d_m / beta)


print("# one layer, SI: D = 1000 mm, E = 25000 N/mm², I = π·1000⁴/64 mm⁴, α = 1, E0 = 14000 kN/m²")
D_MM = mp.mpf(1000)
E = mp.mpf(25000)
I = mp.pi * D_MM ** 4 / 64
EI_KNM2 = E * I / mp.mpf(10) ** 9
kh, beta, bh = subgrade_one_layer(1, mp.mpf(14000), D_MM / 1000, EI_KNM2)
show("kH (kN/m3)", kh)
show("beta (1/m)", beta)
show("BH (m)", bh)
show("closed form (aE0)^(32/29) D^(-9/29) (4EI)^(-3/29) 0.3^(-8/29)",
     mp.mpf(14000) ** (mp.mpf(32) / 29) * (D_MM / 1000) ** (mp.mpf(-9) / 29) * (4 * EI_KNM2) ** (mp.mpf(-3) / 29)
     * mp.mpf('0.3') ** (mp.mpf(-8) / 29))
print("# the same pile, seismic α = 2 and state 2 with DE = 1/3 on E0")
kh2, beta2, bh2 = subgrade_one_layer(2, mp.mpf(14000), D_MM / 1000, EI_KNM2)
show("kH seismic (kN/m3)", kh2)
kh3, beta3, bh3 = subgrade_one_layer(2, mp.mpf(14000) / 3, D_MM / 1000, EI_KNM2)
show("kH reduced state, DE on E0 (kN/m3)", kh3)
show("kH reduced state, DE on kH (kN/m3)", kh2 / 3)
print("# kH of the loading width BH of the normal state, seismic α = 2: α·E0·(BH/0.3)^(-3/4)/0.3")
show("kH seismic at normal BH (kN/m3)", 2 * 14000 * (bh / mp.mpf('0.3')) ** mp.mpf('-0.75') / mp.mpf('0.3'))
print("# the reduced state at the normal BH, DE = 1/3 on E0, and β of the seismic states there")
kh_red = 2 * 14000 / mp.mpf(3) * (bh / mp.mpf('0.3')) ** mp.mpf('-0.75') / mp.mpf('0.3')
show("kH reduced at normal BH (kN/m3)", kh_red)
show("beta seismic at normal BH (1/m)",
     (2 * 14000 * (bh / mp.mpf('0.3')) ** mp.mpf('-0.75') / mp.mpf('0.3') * D_MM / 1000 / (4 * EI_KNM2)) ** mp.mpf('0.25'))
show("beta reduced at normal BH (1/m)", (kh_red * D_MM / 1000 / (4 * EI_KNM2)) ** mp.mpf('0.25'))

print("# one layer, gravitational units: D = 100 cm, E = 250000 kgf/cm², I = π·100⁴/64 cm⁴, α = 1,")
print("# E0 = 1400 kgf/cm² = 14000 tf/m²; kH in tf/m³, EI in tf·m²")
EI_TFM2 = mp.mpf(250000) * mp.pi * mp.mpf(100) ** 4 / 64 / mp.mpf(10) ** 7
khg, betag, bhg = subgrade_one_layer(1, mp.mpf(14000), mp.mpf(1), EI_TFM2)
show("kH (tf/m3)", khg)
show("beta (1/m)", betag)
show("BH (cm)", bhg * 100)

# ---------------------------------------------------------------- head springs of piles
print("# long pile, EI = 1e5 kN·m², β = 0.5 /m: K1 = 4EIβ³, K2 = K3 = 2EIβ², K4 = 2EIβ; hinged K1 = 2EIβ³")
EI = mp.mpf(10) ** 5
B = mp.mpf('0.5')
show("K1 rigid", 4 * EI * B ** 3)
show("K2 = K3 rigid", 2 * EI * B ** 2)
show("K4 rigid", 2 * EI * B)
show("K1 hinged", 2 * EI * B ** 3)


def semi_infinite_head(m_g, s_g, ei, beta):
    """(y, θ) at the top of a semi-infinite pile in soil under moment M and shear S there."""
    b_coef = m_g / (2 * ei * beta ** 2)
    a_coef = -s_g / (2 * ei * beta ** 3) - b_coef
    return a_coef, beta * (b_coef - a_coef)


def springs_with_free_length(ei, beta, h):
    """K1..K4 (rigid head) and K1 (hinged) of a pile with h of bare beam above a semi-infinite soil."""
    def head(m0, s0):
        m_g = m0 + h * s0
        y_g, t_g = semi_infinite_head(m_g, s0, ei, beta)
        t0 = t_g + (m0 * h + s0 * h ** 2 / 2) / ei
        y0 = y_g - t0 * h + (m0 * h ** 2 / 2 + s0 * h ** 3 / 6) / ei
        return y0, t0
    # head forces PH = −S0, M = −M0; flexibility columns for unit PH and unit M
    y_ph, t_ph = head(0, -1)
    y_m, t_m = head(-1, 0)
    flex = mp.matrix([[y_ph, y_m], [t_ph, t_m]])
    inv = flex ** -1   # (PH, M) from (y0, θ0)
    return inv[0, 0], inv[0, 1], -inv[1, 0], -inv[1, 1], 1 / y_ph


print("# pile with a free length h = 2 m above a semi-infinite soil, EI = 1e5, β = 0.5")
k1, k2, k3, k4, k1h = springs_with_free_length(EI, B, mp.mpf(2))
show("K1 rigid", k1)
show("K2 rigid", k2)
show("K3 rigid", k3)
show("K4 rigid", k4)
show("K1 hinged", k1h)
print("# bare cantilever of length 5 m, tip fixed: K1 = 12EI/h³, K2 = K3 = 6EI/h², K4 = 4EI/h; hinged 3EI/h³")
H5 = mp.mpf(5)
show("K1", 12 * EI / H5 ** 3)
show("K2 = K3", 6 * EI / H5 ** 2)
show("K4", 4 * EI / H5)
show("K1 hinged", 3 * EI / H5 ** 3)

print("# largest moment below the head of a long pile under a pile-head shear H = 100 kN, β = 0.5, in the")
print("# state's sign (head state S0 = -H): M(z) = -EI·y'' of the decaying solution")
H100 = mp.mpf(100)


def moment_below(ei, beta, m0, s0, z):
    """M at depth z of a semi-infinite pile in soil whose head state is (M0, S0)."""
    b_coef = m0 / (2 * ei * beta ** 2)
    a_coef = -s0 / (2 * ei * beta ** 3) - b_coef
    f = lambda t: a_coef * mp.e ** (-beta * t) * mp.cos(beta * t) + b_coef * mp.e ** (-beta * t) * mp.sin(beta * t)
    return -ei * mp.diff(f, z, 2)


show("hinged: depth pi/(4β)", mp.pi / (4 * B))
show("hinged: M = -(H/β) e^(-pi/4) sin(pi/4)", -(H100 / B) * mp.e ** (-mp.pi / 4) * mp.sin(mp.pi / 4))
show("hinged: M from the solution", moment_below(EI, B, 0, -H100, mp.pi / (4 * B)))
show("rigid: depth pi/(2β)", mp.pi / (2 * B))
show("rigid: head state moment M0 = H/(2β) (θ0 = 0)", H100 / (2 * B))
show("rigid: M = -(H/(2β)) e^(-pi/2)", -(H100 / (2 * B)) * mp.e ** (-mp.pi / 2))
show("rigid: M from the solution", moment_below(EI, B, H100 / (2 * B), -H100, mp.pi / (2 * B)))


# ---------------------------------------------------------------- load vectors
def load_vector(beta, length, start, lam, q1, q2, ei):
    """p = −(end state of a piece started from rest) under a load linear from q1 to q2."""
    k = 4 * beta ** 4 * ei
    state = [mp.mpf(0)] * 4
    stretches = [(0, start, lambda z: 0),
                 (start, start + lam, lambda z: q1 + (q2 - q1) * (z - start) / lam),
                 (start + lam, length, lambda z: 0)]
    for a, b, q in stretches:
        if b - a <= 0:
            continue
        sol = mp.odefun(lambda z, s, q=q: [s[1], -s[2] / ei, s[3], k * s[0] + q(z)], a, state)
        state = sol(b)
    return [-x for x in state]


cases = [
    ("beta 0.5, l 3, load 0.5..2.2, q 4..9, EI 2000", (mp.mpf('0.5'), 3, mp.mpf('0.5'), mp.mpf('1.7'), 4, 9, 2000)),
    ("beta 0, same load", (0, 3, mp.mpf('0.5'), mp.mpf('1.7'), 4, 9, 2000)),
    ("beta 1.2, l 2, load 0..2, q 10..0, EI 5000", (mp.mpf('1.2'), 2, 0, 2, 10, 0, 5000)),
]
for name, args in cases:
    v = load_vector(*[mp.mpf(a) for a in args])
    print("#", name)
    for label, x in zip(("y", "theta", "M", "S"), v):
        show("  " + label, x)


# ---------------------------------------------------------------- foundation stiffness
def b_matrix(x, th):
    c, s = mp.cos(th), mp.sin(th)
    return mp.matrix([[c, -s, -x * s], [s, c, x * c], [0, 0, 1]])


def local_k(k1, k2, k3, k4, kv):
    # (PH, PN, M) from (δ⊥, δ∥, α): PH = K1·δ⊥ − K2·α, PN = Kv·δ∥, M = −K3·δ⊥ + K4·α
    return mp.matrix([[k1, 0, -k2], [0, kv, 0], [-k3, 0, k4]])


rows = [  # n, x, θ (deg)
    (3, mp.mpf('-1.5'), mp.mpf(10)),
    (2, mp.mpf(0), mp.mpf(0)),
    (3, mp.mpf('1.5'), mp.mpf(-10)),
]
K = (mp.mpf(40000), mp.mpf(60000), mp.mpf(60000), mp.mpf(180000), mp.mpf(500000))
A = mp.zeros(3, 3)
for n, x, deg in rows:
    bm = b_matrix(x, deg * mp.pi / 180)
    A += n * bm.T * local_k(*K) * bm
print("# inclined group: rows (n, x, θ°) (3, -1.5, 10), (2, 0, 0), (3, 1.5, -10); K1..K4 = 4e4, 6e4, 6e4, 1.8e5; Kv = 5e5")
for i in range(3):
    for j in range(3):
        show(f"  A[{i}][{j}]", A[i, j])
load = mp.matrix([-mp.mpf(800), mp.mpf(6000), -mp.mpf(1200)])
d = mp.lu_solve(A, load)
print("# H = 800, V = 6000, M = 1200 (load vector (-H, V, -M))")
for i in range(3):
    show(f"  d[{i}]", d[i])
for n, x, deg in rows:
    bm = b_matrix(x, deg * mp.pi / 180)
    f = local_k(*K) * (bm * d)
    th = deg * mp.pi / 180
    show(f"  row x={mp.nstr(x, 3)} PH", f[0])
    show(f"  row x={mp.nstr(x, 3)} PN", f[1])
    show(f"  row x={mp.nstr(x, 3)} M", f[2])
    show(f"  row x={mp.nstr(x, 3)} V", f[1] * mp.cos(th) - f[0] * mp.sin(th))

print("# one inclined row beside a vertical one: (2, -1, 15°), (2, 1, 0°); same springs")
A2 = mp.zeros(3, 3)
for n, x, deg in [(2, mp.mpf(-1), mp.mpf(15)), (2, mp.mpf(1), mp.mpf(0))]:
    bm = b_matrix(x, deg * mp.pi / 180)
    A2 += n * bm.T * local_k(*K) * bm
for i in range(3):
    for j in range(3):
        show(f"  A[{i}][{j}]", A2[i, j])
