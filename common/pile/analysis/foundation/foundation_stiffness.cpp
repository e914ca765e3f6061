/*
 * Sums the rows' springs into one symmetric 3 × 3 matrix and their fixed-head loads into one load
 * term, then turns a footing displacement back into the forces of a single pile. Both sums
 * accumulate, so they have to start from zero. θ and x must be the same in both directions, or the
 * pile forces no longer balance the footing.
 */
#include "common/pile/analysis/foundation/foundation_stiffness.h"

#include <cmath>

namespace pile_analysis {

void AddRowStiffness(Matrix3& a, const RowSprings& row) {
    const double n = row.pileCount;
    const double x = row.position;
    const double s = std::sin(row.inclination);
    const double c = std::cos(row.inclination);
    const double k1 = row.k[0], k2 = row.k[1], k3 = row.k[2], k4 = row.k[3];
    const double kv = row.kv;
    const double axial = kv * c * c + k1 * s * s;  // stiffness of the row against δy
    a[0][0] += n * (k1 * c * c + kv * s * s);
    a[0][1] += n * (kv - k1) * s * c;
    a[0][2] += n * ((kv - k1) * x * s * c - k2 * c);
    a[1][1] += n * axial;
    a[1][2] += n * (axial * x + k2 * s);
    // Two upright piles at x = 3 with kv = 100 and k4 = 50 add 2 · (100 · 9 + 50) = 1900.
    a[2][2] += n * (axial * x * x + (k2 + k3) * x * s + k4);
    // Copied rather than added, because the upper triangle already holds the running sum. K3 does
    // not enter these terms, so they match the moment x·V + M only while K2 = K3.
    a[1][0] = a[0][1];
    a[2][0] = a[0][2];
    a[2][1] = a[1][2];
}

double FixedHeadAxialForce(double resultant, double inclination) { return -resultant * std::sin(inclination); }

void AddFixedHeadLoad(Vector3& f, double pileCount, double position, double inclination, const FixedHeadLoad& load) {
    const double s = std::sin(inclination);
    const double c = std::cos(inclination);
    const double vertical = load.axial * c - load.hf * s;
    f[0] += pileCount * (load.hf * c + load.axial * s);
    f[1] += pileCount * vertical;
    f[2] += pileCount * (load.mf + position * vertical);
}

PileHeadForces PileHeadForcesOf(const RowSprings& row, const Vector3& d, const FixedHeadLoad& load) {
    const double s = std::sin(row.inclination);
    const double c = std::cos(row.inclination);
    const double w = d[1] + d[2] * row.position;  // vertical displacement at the row
    PileHeadForces f;
    f.perpendicularDisplacement = d[0] * c - w * s;
    f.axialDisplacement = w * c + d[0] * s;
    f.shear = row.k[0] * f.perpendicularDisplacement - row.k[1] * d[2] + load.hf;
    f.moment = row.k[3] * d[2] - row.k[2] * f.perpendicularDisplacement + load.mf;
    f.axial = f.axialDisplacement * row.kv + load.axial;
    f.vertical = f.axial * c - f.shear * s;
    f.horizontal = f.axial * s + f.shear * c;
    return f;
}

}  // namespace pile_analysis
