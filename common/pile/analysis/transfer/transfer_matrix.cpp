/*
 * Builds the 4×4 matrix that carries (y, θ, M, S) across one piece, and solves the conditions at
 * the tip for the unknowns at the head. The two tip rows name the state components that vanish
 * there, which gives two equations for the four head values. The head springs, the forces of a
 * fixed head and the head state all come from this pair by Cramer's rule. Divisors and results are
 * tested, so a singular system is reported as false.
 */
#include "common/pile/analysis/transfer/transfer_matrix.h"

#include <cmath>

namespace pile_analysis {

Matrix4 IdentityMatrix4() {
    Matrix4 m{};
    for (int i = 0; i < 4; ++i) m[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1.0;
    return m;
}

Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 m{};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (std::size_t k = 0; k < 4; ++k) sum += a[i][k] * b[k][j];
            m[i][j] = sum;
        }
    return m;
}

Vector4 Multiply(const Matrix4& a, const Vector4& v) {
    Vector4 out{};
    for (std::size_t i = 0; i < 4; ++i) {
        double sum = 0.0;
        for (std::size_t k = 0; k < 4; ++k) sum += a[i][k] * v[k];
        out[i] = sum;
    }
    return out;
}

bool IsFinite(const Vector4& v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

bool IsFinite(const Matrix4& m) {
    for (const Vector4& row : m)
        if (!IsFinite(row)) return false;
    return true;
}

Matrix4 PieceTransferMatrix(double beta, double length, double ei) {
    const double l = length;
    // The general form divides by β, so a piece without soil needs its own matrix, the plain beam.
    // It is the limit of the general one: for small x, p tends to x, r to x²/2 and q to x³/6.
    if (beta == 0.0) {
        return {{{1.0, l, -l * l / (2.0 * ei), -l * l * l / (6.0 * ei)},
                 {0.0, 1.0, -l / ei, -l * l / (2.0 * ei)},
                 {0.0, 0.0, 1.0, l},
                 {0.0, 0.0, 0.0, 1.0}}};
    }
    const double x = beta * l;
    // cosh and sinh overflow for x above about 710; the infinite entries are then refused by the
    // IsFinite test in TransferToDepth.
    const double ch = std::cosh(x);
    const double sh = std::sinh(x);
    const double c = std::cos(x);
    const double s = std::sin(x);
    const double cc = c * ch;
    // These combinations are derivatives of each other by x: q' = r, r' = p, p' = cc and cc' =
    // −4q. That is why the same four terms fill every row.
    const double p = (ch * s + sh * c) / 2.0;
    const double q = (ch * s - sh * c) / 4.0;
    const double r = sh * s / 2.0;
    const double b2 = beta * beta;
    const double b3 = b2 * beta;
    // Each row follows from the one above: θ = y', M = −EI·θ' and S = M'. A changed sign or factor
    // in one row must be carried through the others.
    return {{{cc, p / beta, -r / (ei * b2), -q / (ei * b3)},
             {-4.0 * beta * q, cc, -p / (ei * beta), -r / (ei * b2)},
             {4.0 * ei * b2 * r, 4.0 * ei * beta * q, cc, p / beta},
             {4.0 * ei * b3 * p, 4.0 * ei * b2 * r, -4.0 * beta * q, cc}}};
}

bool GetTipRows(int tipCondition, TipRows& rows) {
    // The rows index (y, θ, M, S): 0 holds y and θ at zero (fixed tip), 1 holds y and M (hinged),
    // 2 holds M and S (free). Another value leaves rows untouched.
    switch (tipCondition) {
        case 0: rows = {0, 1}; return true;
        case 1: rows = {0, 2}; return true;
        case 2: rows = {2, 3}; return true;
        default: return false;
    }
}

namespace {

// Only an exact zero is refused here; a tiny divisor shows up later, if its quotient is no longer
// finite.
bool UsableDivisor(double d) { return d != 0.0 && std::isfinite(d); }

}  // namespace

bool HeadSpringsFromTransfer(const Matrix4& t, const TipRows& tip, int headCondition, std::array<double, 4>& k) {
    const Vector4& a = t[static_cast<std::size_t>(tip.r1)];
    const Vector4& b = t[static_cast<std::size_t>(tip.r2)];
    // Determinant of the two tip equations in the unknowns y0 and θ0, with M0 and S0 taken as
    // given.
    const double det = a[0] * b[1] - a[1] * b[0];
    if (!UsableDivisor(det)) return false;
    // The flexibilities of the head: y0 = m·H + v·M0 and θ0 = c·H + g·M0, with H = −S0. The
    // lateral load plays no part in them.
    const double m = (b[1] * a[3] - b[3] * a[1]) / det;
    const double g = (b[0] * a[2] - b[2] * a[0]) / det;
    const double c = (b[3] * a[0] - b[0] * a[3]) / det;
    const double v = (b[2] * a[1] - b[1] * a[2]) / det;
    if (headCondition == kRigidHead) {
        // The springs are the inverse of the 2×2 flexibility matrix. A soil-free piece with length
        // 1, EI 1 and a fixed tip has m = 1/3, g = 1 and c = v = −1/2, so j = 1/12 and k = {12, 6,
        // 6, 4}.
        const double j = g * m - c * v;
        if (!UsableDivisor(j)) return false;
        k = {g / j, -v / j, -c / j, m / j};
    } else if (headCondition == kHingedHead) {
        if (!UsableDivisor(m)) return false;
        // A hinge passes no moment, so only the displacement under a shear counts: the same piece
        // gives 1 / (1/3) = 3.
        k = {1.0 / m, 0.0, 0.0, 0.0};
    } else {
        return false;
    }
    // k is already overwritten when this test fails, so it must not be used after false.
    for (double x : k)
        if (!std::isfinite(x)) return false;
    return true;
}

bool FixedHeadForces(const Matrix4& t, const Vector4& p, const TipRows& tip, double& hf, double& mf) {
    const Vector4& a = t[static_cast<std::size_t>(tip.r1)];
    const Vector4& b = t[static_cast<std::size_t>(tip.r2)];
    const double pa = p[static_cast<std::size_t>(tip.r1)];
    const double pb = p[static_cast<std::size_t>(tip.r2)];
    // With y0 = θ0 = 0 the tip equations keep only M0 and S0 as unknowns, and the load terms pa
    // and pb stand on the right-hand side.
    const double o = a[2] * b[3] - b[2] * a[3];
    if (!UsableDivisor(o)) return false;
    // hf is −S0 and mf is −M0, the same signs by which HeadStateVector turns its shear and moment
    // into the head state.
    hf = (b[2] * pa - a[2] * pb) / o;
    mf = -(b[3] * pa - a[3] * pb) / o;
    return std::isfinite(hf) && std::isfinite(mf);
}

bool HeadStateVector(const Matrix4& t, const Vector4& p, const TipRows& tip, double moment, double shear,
                     Vector4& x0) {
    const Vector4& a = t[static_cast<std::size_t>(tip.r1)];
    const Vector4& b = t[static_cast<std::size_t>(tip.r2)];
    const double pa = p[static_cast<std::size_t>(tip.r1)];
    const double pb = p[static_cast<std::size_t>(tip.r2)];
    const double det = a[0] * b[1] - a[1] * b[0];
    if (!UsableDivisor(det)) return false;
    const double m0 = -moment;
    const double s0 = -shear;
    // Solves T·x0 = p in the two tip rows for y0 and θ0. For the piece of length 1 and EI 1 with a
    // fixed tip and no load, a shear of 1 without moment gives y0 = 1/3 and θ0 = −1/2, which
    // agrees with m and c of the head springs.
    const double y0 = (m0 * (a[1] * b[2] - a[2] * b[1]) + s0 * (a[1] * b[3] - a[3] * b[1]) - (a[1] * pb - pa * b[1])) / det;
    const double t0 = (m0 * (a[2] * b[0] - a[0] * b[2]) + s0 * (a[3] * b[0] - a[0] * b[3]) - (pa * b[0] - a[0] * pb)) / det;
    x0 = {y0, t0, m0, s0};
    return IsFinite(x0);
}

}  // namespace pile_analysis
