/*
 * Computes volumes, weights and centroids of single solids in closed form. The kind stored in the
 * solid selects the volume formula and with it the meaning of the dimensions, of which d[0] is the
 * height. The weight functions round that result, and the centroid functions either return a
 * height or write the lever arms into the solid. Bands are circle segments subtracted from each
 * other, with half-angles phi1 and phi2 measured at the centre.
 */
#include "pier/calc/shapes/solid_primitives.h"

#include "common/rc/section/section_formulas.h"
#include "pier/calc/calc_rounding.h"

#include <cmath>

namespace pier {

namespace solid_primitives_detail {

constexpr double kPiOverThree = 1.0471975511965985;

// Area of the circular segment of half-angle φ divided by R².
double SegmentArea(double phi) { return phi - std::sin(phi) * std::cos(phi); }

double Cube(double x) { return x * x * x; }

// Volume under the sloping top over the segment beyond the chord theta (kind 7).
double SlopedSegmentVolume(const CForceTotal& s, double thetaA, double theta) {
    // The top is at height h over the chord thetaA and rises outward by tanAlpha, so over the
    // centre it is h - r * tanAlpha * cos(thetaA). That height times the segment area, plus
    // tanAlpha times the segment's first moment 2/3 r³ sin³, is the volume.
    const double h = s.m_dDimensions[0], r = s.m_dDimensions[1], tanAlpha = s.m_dDimensions[3];
    return r * r * (h - r * tanAlpha * std::cos(thetaA)) * SegmentArea(theta) +
           2.0 / 3.0 * tanAlpha * Cube(r) * Cube(std::sin(theta));
}

double SlopedBandVolume(const CForceTotal& s) {
    const double phi1 = s.m_dDimensions[2], phi2 = s.m_dDimensions[4];
    if (phi2 == phi1) return 0.0;
    // Both terms take phi1 as the chord where the height is h, so they share one top plane and
    // their difference is the band alone.
    return SlopedSegmentVolume(s, phi1, phi2) - SlopedSegmentVolume(s, phi1, phi1);
}

}  // namespace solid_primitives_detail

using namespace solid_primitives_detail;

double ShapeVolumeWeight(const CForceTotal& s, double gamma) {
    const double* d = s.m_dDimensions;
    switch (s.m_nShapeKind) {
    case ShapeKind::Box:
        return d[0] * d[1] * d[2] * gamma;
    case ShapeKind::Wedge:
        // A wedge with a negative base weighs nothing, whereas a box would return a negative
        // weight.
        return d[1] > 0.0 ? d[0] * d[1] * d[2] * gamma / 2.0 : 0.0;
    case ShapeKind::GivenWeight:
        return s.m_dV;
    case ShapeKind::Prismoid:
        // Example: h = 2 with all four sides 1 gives 2/6 * (2 * 2 + 1 + 1) = 2, the volume of the
        // box.
        return d[0] / 6.0 * (2.0 * (d[1] * d[2] + d[3] * d[4]) + d[3] * d[2] + d[1] * d[4]) * gamma;
    case ShapeKind::Cylinder:
        return kRcPi * d[0] * d[1] * d[1] * gamma;
    case ShapeKind::ConeFrustum:
        return d[0] * (d[3] * (d[1] + d[3]) + d[1] * d[1]) * kPiOverThree * gamma;
    case ShapeKind::SlopedBand:
        return SlopedBandVolume(s) * gamma;
    case ShapeKind::CircleBand:
        // The thickness is h throughout, so the slope d[3] affects only the lever arm in
        // CircleBandLevers.
        return d[1] * d[1] * (SegmentArea(d[4]) - SegmentArea(d[2])) * d[0] * gamma;
    default:
        return 0.0;
    }
}

// This and the next three do not check the kind: a box passed here returns the rounded weight of a
// box.
double PrismoidWeight(const CForceTotal& s, double gamma) { return calc::RoundForce(ShapeVolumeWeight(s, gamma)); }
double ConeFrustumWeight(const CForceTotal& s, double gamma) { return calc::RoundForce(ShapeVolumeWeight(s, gamma)); }
double CircleBandWeight(const CForceTotal& s, double gamma) { return calc::RoundForce(ShapeVolumeWeight(s, gamma)); }
double SlopedBandWeight(const CForceTotal& s, double gamma) { return calc::RoundForce(ShapeVolumeWeight(s, gamma)); }

double PrismoidCentroidHeight(const CForceTotal& s) {
    const double h = s.m_dDimensions[0], b1 = s.m_dDimensions[1], l1 = s.m_dDimensions[2];
    const double b2 = s.m_dDimensions[3], l2 = s.m_dDimensions[4];
    const double denominator = b2 * l1 + b1 * l2 + 2.0 * (b2 * l2 + b1 * l1);
    // A prismoid without volume has no centroid; its lever arm is never used.
    if (denominator == 0.0) return 0.0;
    // Measured from the b2 by l2 face: equal faces give h / 2, and a b2 by l2 face shrunk to a
    // point gives 3h / 4.
    return h / 2.0 * (b2 * l2 + b2 * l1 + b1 * l2 + 3.0 * b1 * l1) / denominator;
}

double ConeFrustumCentroidHeight(const CForceTotal& s) {
    const double h = s.m_dDimensions[0], r1 = s.m_dDimensions[1], r2 = s.m_dDimensions[3];
    // Besides near-cylinders this catches two zero radii, which would divide zero by zero below.
    if (std::fabs(r1 - r2) < 0.0001) return calc::RoundLength(h / 2.0);
    return calc::RoundLength(h * (r2 * r2 + 2.0 * r1 * r2 + 3.0 * r1 * r1) / (4.0 * (r1 * r1 + r1 * r2 + r2 * r2)));
}

void CircleBandLevers(CForceTotal& s) {
    const double h = s.m_dDimensions[0], r = s.m_dDimensions[1], phi1 = s.m_dDimensions[2];
    const double tanAlpha = s.m_dDimensions[3], phi2 = s.m_dDimensions[4];
    const double area = SegmentArea(phi2) - SegmentArea(phi1);
    // A band without area weighs nothing: its lever arm stays at the centre.
    const double e = area != 0.0 ? 2.0 / 3.0 * r * (Cube(std::sin(phi2)) - Cube(std::sin(phi1))) / area : 0.0;
    // m_dY comes in as the level of the band's base and goes out as its centroid level, so a
    // second call would add the height again.
    const double y0 = s.m_dY;
    s.m_dX = calc::RoundLength(-e);
    s.m_dY = calc::RoundLength(calc::RoundLength(tanAlpha * (r * std::cos(phi1) - e) + h / 2.0) + y0);
}

void SlopedBandLevers(CForceTotal& s) {
    const double h = s.m_dDimensions[0], r = s.m_dDimensions[1], phi1 = s.m_dDimensions[2];
    const double tanAlpha = s.m_dDimensions[3], phi2 = s.m_dDimensions[4];
    const double a = r * tanAlpha * std::cos(phi1);
    const auto lambda = [&](double t) {
        const double c = std::cos(t), sn = std::sin(t);
        return r * tanAlpha * (t - sn * c * (c * c - sn * sn)) / 8.0;
    };
    // Half the volume's first moment about the centre, divided by r³: the height h - a over the
    // centre times sin³ / 3, plus the slope's share from lambda. The factor 2 r³ returns in m_dX.
    const auto p1 = [&](double t) { return Cube(std::sin(t)) * (h - a) / 3.0 + lambda(t); };
    const auto p2 = [&](double t) {
        return SegmentArea(t) * (h + a) * (h - a) / 2.0 + r * tanAlpha * Cube(std::sin(t)) * 2.0 * a / 3.0 -
               r * tanAlpha * lambda(t);
    };
    const double v = SlopedBandVolume(s);
    // Equal angles give zero volume; leaving here avoids the division and keeps m_dY as it came
    // in.
    if (v <= 0.0) {
        s.m_dX = 0.0;
        return;
    }
    const double y0 = s.m_dY;
    s.m_dX = -calc::RoundLength(calc::RoundLength(Cube(r) * (p1(phi2) - p1(phi1)) * 2.0 / v));
    s.m_dY = calc::RoundLength(calc::RoundLength(r * r * (p2(phi2) - p2(phi1)) / v) + y0);
}

}  // namespace pier
