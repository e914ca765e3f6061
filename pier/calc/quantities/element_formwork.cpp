#include "pier/calc/quantities/element_formwork.h"

#include "common/model/text/design_rounding.h"
#include "pier/calc/shapes/solid_primitives.h"

#include <cmath>

namespace pier::calc {

namespace element_formwork {

double R1(double v) { return RoundDesignValue(v, 1); }
double R3(double v) { return RoundDesignValue(v, 3); }

const double* D(const CForceTotal& solid) { return solid.m_dDimensions; }

}  // namespace element_formwork

double CircularPartArea(const CForceTotal& solid) {
    using namespace element_formwork;
    const double H = D(solid)[0], R = D(solid)[1], phi1 = D(solid)[2], tanAlpha = D(solid)[3], phi2 = D(solid)[4];
    // Both arcs, R·dθ each, times the depth H − tanα·R·(cos φ1 − cos θ) at the arc point θ.
    const double flat = (H - tanAlpha * R * std::cos(phi1)) * (phi2 - phi1);
    const double rising = tanAlpha * R * (std::sin(phi2) - std::sin(phi1));
    return R1(2.0 * R * (flat + rising));
}

ElementFormworkSums SumElementFormwork(std::span<const CForceTotal> solids) {
    using namespace element_formwork;
    ElementFormworkSums sums;
    for (const CForceTotal& solid : solids) {
        const double* d = D(solid);
        switch (solid.m_nShapeKind) {
        case ShapeKind::None:
            break;
        case ShapeKind::Wedge:
            sums.plane += R1(d[0] * d[1]);
            break;
        case ShapeKind::SlopedBand:
            sums.circular += CircularPartArea(solid);
            break;
        case ShapeKind::CircleBand:
            sums.circular += R1(2.0 * d[0] * d[1] * (d[4] - d[2]));
            break;
        default:
            sums.plane += R1(2.0 * d[0] * d[1]);
            break;
        }
    }
    return sums;
}

double SlopedElementFormwork(std::span<const CForceTotal> solids) {
    using namespace element_formwork;
    double sum = 0.0;
    for (const CForceTotal& solid : solids) {
        const double* d = D(solid);
        if (solid.m_nShapeKind == ShapeKind::Wedge) {
            if (d[1] <= 0.0)
                sum += R1(d[0] * d[2]);
            else if (d[1] < 3.0 * d[0])
                sum += R1(R3(std::sqrt(d[1] * d[1] + d[0] * d[0])) * d[2]);
        } else if (solid.m_nShapeKind == ShapeKind::SlopedBand) {
            if (d[2] == d[4]) {
                sum += R1(R3(2.0 * d[1] * std::sin(d[2])) * d[0]);
            } else if (3.0 * d[3] > 1.0) {
                auto g = [](double theta) { return theta - std::sin(theta) * std::cos(theta); };
                sum += R1(d[1] * d[1] * (g(d[4]) - g(d[2])) / std::cos(std::atan(d[3])));
            }
        }
    }
    return sum;
}

double ColumnFaceFormwork(const ColumnFaces& c) {
    using namespace element_formwork;
    if (!c.footingTopAt) return 0.0;
    const double u = R3(c.beamUnderside - c.footingTopAt(c.footingLength / 2.0 + c.columnOffset - c.alongStep / 2.0));
    const double w = R3(c.beamUnderside - c.footingTopAt(c.columnOffset + (c.alongStep + c.footingLength) / 2.0));
    return R1((u + w) * c.acrossStep);
}

double FootingOutlineLength(const FootingOutline& o) {
    using namespace element_formwork;
    // The toe face, each sloping run of the top that a form holds (a riser once), the heel face.
    double length = o.baseHeight;
    for (int i = 0; i < 2; ++i) {
        if (o.run[i] <= 3.0 * o.rise[i]) length += R3(std::sqrt(o.run[i] * o.run[i] + o.rise[i] * o.rise[i]));
    }
    const double heel = o.thickness - o.g1 - o.g2;
    if (heel > 0.0) length += heel;
    return length;
}

}  // namespace pier::calc
