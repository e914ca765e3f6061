/*
 * Splits the load of a single row by pile count and turns it into the pile's axes, then averages
 * the resulting head motions, weighted by piles, back into a footing displacement.
 */
#include "common/pile/analysis/foundation/single_row.h"

#include <cmath>

namespace pile_analysis {

SingleRowShare ShareOfSingleRow(const Vector3& load, double pileCount, double inclination) {
    const double s = std::sin(inclination);
    const double c = std::cos(inclination);
    const double u = load[1] / pileCount;
    const double v = load[0] / pileCount;
    return {v * c - u * s, u * c + v * s};
}

Vector3 FootingDisplacementFromHeads(const std::vector<HeadMotion>& heads, double position, double inclination) {
    const double s = std::sin(inclination);
    const double c = std::cos(inclination);
    double n = 0.0;
    Vector3 sum{};
    for (const HeadMotion& h : heads) {
        const double alpha = -h.theta0;
        sum[0] += h.pileCount * (h.y0 * c + h.axialDisplacement * s);
        // Taking off α·x moves the value to the origin: 5 at x = 20 with α = 0.1 leaves 3.
        sum[1] += h.pileCount * (h.axialDisplacement * c - h.y0 * s - alpha * position);
        sum[2] += h.pileCount * alpha;
        n += h.pileCount;
    }
    // Negated so that a NaN count also gives zeros.
    if (!(n > 0.0)) return {};
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

}  // namespace pile_analysis
