#include "common/model/forces/solid_primitives.h"

#include "common/model/text/design_rounding.h"
#include "common/model/units.h"

#include <cmath>

namespace solid_primitives_detail {

// π as the RC section library takes it (its last digit is the stored weights' own).
constexpr double kSolidPi = 3.141592653589796;

double RoundForce(double x) { return RoundDesignValue(x, ForceDecimals()); }
double RoundLength(double x) { return RoundDesignValue(x, 3); }

constexpr double kPiOverThree = 1.0471975511965985;

// Area of the circular segment of half-angle φ divided by R².
double SegmentArea(double phi) { return phi - std::sin(phi) * std::cos(phi); }

double Cube(double x) { return x * x * x; }

// Volume under the sloping top over the segment beyond the chord theta (kind 7).
double SlopedSegmentVolume(const CForceTotal& s, double thetaA, double theta) {
    const double h = s.m_dDimensions[0], r = s.m_dDimensions[1], tanAlpha = s.m_dDimensions[3];
    return r * r * (h - r * tanAlpha * std::cos(thetaA)) * SegmentArea(theta) +
           2.0 / 3.0 * tanAlpha * Cube(r) * Cube(std::sin(theta));
}

double SlopedBandVolume(const CForceTotal& s) {
    const double phi1 = s.m_dDimensions[2], phi2 = s.m_dDimensions[4];
    if (phi2 == phi1) return 0.0;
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
        return d[1] > 0.0 ? d[0] * d[1] * d[2] * gamma / 2.0 : 0.0;
    case ShapeKind::GivenWeight:
        return s.m_dV;
    case ShapeKind::Prismoid:
        return d[0] / 6.0 * (2.0 * (d[1] * d[2] + d[3] * d[4]) + d[3] * d[2] + d[1] * d[4]) * gamma;
    case ShapeKind::Cylinder:
        return kSolidPi * d[0] * d[1] * d[1] * gamma;
    case ShapeKind::ConeFrustum:
        return d[0] * (d[3] * (d[1] + d[3]) + d[1] * d[1]) * kPiOverThree * gamma;
    case ShapeKind::SlopedBand:
        return SlopedBandVolume(s) * gamma;
    case ShapeKind::CircleBand:
        return d[1] * d[1] * (SegmentArea(d[4]) - SegmentArea(d[2])) * d[0] * gamma;
    default:
        return 0.0;
    }
}

double PrismoidWeight(const CForceTotal& s, double gamma) { return RoundForce(ShapeVolumeWeight(s, gamma)); }
double ConeFrustumWeight(const CForceTotal& s, double gamma) { return RoundForce(ShapeVolumeWeight(s, gamma)); }
double CircleBandWeight(const CForceTotal& s, double gamma) { return RoundForce(ShapeVolumeWeight(s, gamma)); }
double SlopedBandWeight(const CForceTotal& s, double gamma) { return RoundForce(ShapeVolumeWeight(s, gamma)); }

double PrismoidCentroidHeight(const CForceTotal& s) {
    const double h = s.m_dDimensions[0], b1 = s.m_dDimensions[1], l1 = s.m_dDimensions[2];
    const double b2 = s.m_dDimensions[3], l2 = s.m_dDimensions[4];
    const double denominator = b2 * l1 + b1 * l2 + 2.0 * (b2 * l2 + b1 * l1);
    // A prismoid without volume has no centroid; its lever arm is never used.
    if (denominator == 0.0) return 0.0;
    return h / 2.0 * (b2 * l2 + b2 * l1 + b1 * l2 + 3.0 * b1 * l1) / denominator;
}

double ConeFrustumCentroidHeight(const CForceTotal& s) {
    const double h = s.m_dDimensions[0], r1 = s.m_dDimensions[1], r2 = s.m_dDimensions[3];
    if (std::fabs(r1 - r2) < 0.0001) return RoundLength(h / 2.0);
    return RoundLength(h * (r2 * r2 + 2.0 * r1 * r2 + 3.0 * r1 * r1) / (4.0 * (r1 * r1 + r1 * r2 + r2 * r2)));
}

void CircleBandLevers(CForceTotal& s) {
    const double h = s.m_dDimensions[0], r = s.m_dDimensions[1], phi1 = s.m_dDimensions[2];
    const double tanAlpha = s.m_dDimensions[3], phi2 = s.m_dDimensions[4];
    const double area = SegmentArea(phi2) - SegmentArea(phi1);
    // A band without area weighs nothing: its lever arm stays at the centre.
    const double e = area != 0.0 ? 2.0 / 3.0 * r * (Cube(std::sin(phi2)) - Cube(std::sin(phi1))) / area : 0.0;
    const double y0 = s.m_dY;
    s.m_dX = RoundLength(-e);
    s.m_dY = RoundLength(RoundLength(tanAlpha * (r * std::cos(phi1) - e) + h / 2.0) + y0);
}

void SlopedBandLevers(CForceTotal& s) {
    const double h = s.m_dDimensions[0], r = s.m_dDimensions[1], phi1 = s.m_dDimensions[2];
    const double tanAlpha = s.m_dDimensions[3], phi2 = s.m_dDimensions[4];
    const double a = r * tanAlpha * std::cos(phi1);
    const auto lambda = [&](double t) {
        const double c = std::cos(t), sn = std::sin(t);
        return r * tanAlpha * (t - sn * c * (c * c - sn * sn)) / 8.0;
    };
    const auto p1 = [&](double t) { return Cube(std::sin(t)) * (h - a) / 3.0 + lambda(t); };
    const auto p2 = [&](double t) {
        return SegmentArea(t) * (h + a) * (h - a) / 2.0 + r * tanAlpha * Cube(std::sin(t)) * 2.0 * a / 3.0 -
               r * tanAlpha * lambda(t);
    };
    const double v = SlopedBandVolume(s);
    if (v <= 0.0) {
        s.m_dX = 0.0;
        return;
    }
    const double y0 = s.m_dY;
    s.m_dX = -RoundLength(RoundLength(Cube(r) * (p1(phi2) - p1(phi1)) * 2.0 / v));
    s.m_dY = RoundLength(RoundLength(r * r * (p2(phi2) - p2(phi1)) / v) + y0);
}

void SumSolidForces(CForceTotal* solids, std::size_t count, double gamma, double kh, CForceList& out) {
    out.Clear();
    for (std::size_t i = 0; i < count; ++i) {
        CForceTotal& solid = solids[i];
        if (solid.m_nShapeKind == ShapeKind::None) continue;
        if (solid.m_nShapeKind != ShapeKind::GivenWeight) solid.m_dV = RoundForce(ShapeVolumeWeight(solid, gamma));
        if (solid.m_dV == 0.0) {
            solid.m_dH = solid.m_dMx = solid.m_dMy = 0.0;
            continue;
        }
        solid.m_dH = RoundForce(solid.m_dV * kh);
        solid.m_dMx = RoundForce(solid.m_dV * solid.m_dX);
        solid.m_dMy = RoundForce(solid.m_dH * solid.m_dY);
        const double sign = solid.m_bDeducted != 0 ? -1.0 : 1.0;
        out.m_dV += sign * solid.m_dV;
        out.m_dH += sign * solid.m_dH;
        out.m_dMx += sign * solid.m_dMx;
        out.m_dMy += sign * solid.m_dMy;
    }
    out.m_dMs = out.m_dMx;
    out.m_dVs = out.m_dV;
}
