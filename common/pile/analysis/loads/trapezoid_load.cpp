/*
 * Evaluates the load's effect at the piece's end from two distances, a and b, measured back from
 * that end to where the load starts and stops. Load beyond the stretch is removed by subtracting
 * the terms at b from those at a.
 */
#include "common/pile/analysis/loads/trapezoid_load.h"

#include <cmath>

namespace pile_analysis {

Vector4 TrapezoidLoadVector(double beta, double length, double start, double loadLength, double q1, double q2,
                            double ei) {
    const double lambda = loadLength;
    const double a = length - start;  // from the load's start to the piece's end
    const double b = a - lambda;      // from the load's end to the piece's end
    // The spring formulas divide by powers of β, so β = 0 needs its own polynomials. A uniform
    // load q over the whole piece has a = ℓ and b = 0, which gives qℓ⁴/(24·ei), qℓ³/(6·ei), −qℓ²/2
    // and −qℓ.
    if (beta == 0.0) {
        const double y = (q2 * (a * a * a + 3 * a * b * b + 2 * a * a * b + 4 * b * b * b) +
                          q1 * (b * b * b + 4 * a * a * a + 2 * a * b * b + 3 * a * a * b)) *
                         lambda / (120.0 * ei);
        const double t = (q1 * (b * b + 2 * a * b + 3 * a * a) + q2 * (a * a + 2 * a * b + 3 * b * b)) * lambda /
                         (24.0 * ei);
        const double m = -lambda * (q1 * (b + 2 * a) + q2 * (a + 2 * b)) / 6.0;
        const double s = -lambda * (q1 + q2) / 2.0;
        return {y, t, m, s};
    }
    const double hu = std::cosh(beta * a), ku = std::sinh(beta * a);
    const double cu = std::cos(beta * a), su = std::sin(beta * a);
    const double hw = std::cosh(beta * b), kw = std::sinh(beta * b);
    const double cw = std::cos(beta * b), sw = std::sin(beta * b);
    const double l = (hu * su + ku * cu) / 2.0;
    // The same expression as l, taken at b; it is not a pressure.
    const double q = (hw * sw + kw * cw) / 2.0;
    const double rho = beta * lambda;
    // r, u, w and t carry the slope of the load and cancel below when q1 = q2. They divide by
    // β·loadLength, so the length must not be 0.
    const double r = (l - q) / rho;
    const double u = (hu * cu - hw * cw) / (4.0 * rho);
    const double i = (hu * su - ku * cu) / 4.0;
    const double p = (hw * sw - kw * cw) / 4.0;
    const double e = ku * su / 2.0;
    const double g = kw * sw / 2.0;
    const double w = (i - p) / rho;
    const double t = (e - g) / rho;
    const double b2 = beta * beta;
    const double b3 = b2 * beta;
    return {(q1 * (r - hu * cu) - q2 * (r - hw * cw)) / (4.0 * b2 * b2 * ei),
            (q1 * (u + i) - q2 * (u + p)) / (b3 * ei),
            -(q1 * (e - w) - q2 * (g - w)) / b2,
            -(q1 * (l - t) - q2 * (q - t)) / beta};
}

}  // namespace pile_analysis
