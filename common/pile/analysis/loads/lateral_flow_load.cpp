/*
 * Cuts the two pressure intervals of a force to the stretch that a piece of pile covers and sums
 * the load vectors of the parts. Depths count from the pile head, but the start handed on counts
 * from the piece's top.
 */
#include "common/pile/analysis/loads/lateral_flow_load.h"

#include "common/pile/analysis/loads/trapezoid_load.h"
#include "common/pile/flow/lateral_flow.h"

#include <algorithm>

namespace pile_analysis {

namespace {

// Stretches of 0.0001 m or less carry no load.
constexpr double kShortestLoadedStretch = 0.0001;

}  // namespace

bool LateralFlowLoadVector(const CAbutLateralFlowInfo& flow, int forceIndex, double top, double beta, double length,
                           double ei, double cosTheta, Vector4& out) {
    out = {};
    const CLateralFlowForce* force = flow.GetForce(forceIndex);
    if (force == nullptr) return false;
    const double z0 = flow.m_dTopDepth;
    const double z1 = z0 + flow.m_dUpperThickness;
    const double z2 = z1 + flow.m_dLowerThickness;
    const double bottom = top + length;
    // A piece that only touches the distribution counts as outside, which is a success with a zero
    // vector.
    if (top >= z2 || bottom <= z0) return true;
    // One interval [from, to] with its end pressures.
    auto addInterval = [&](double from, double to, double pressureFrom, double pressureTo) {
        const double start = top > from ? 0.0 : from - top;
        const bool startsAtInterval = top <= from;
        const bool endsAtInterval = bottom >= to;
        // For the interval 2 to 5 and a piece from 1 to 4, start is 1 and the length 4 − 2 = 2; q1
        // is then the interval's own pressure, q2 the one at depth 4.
        const double loadLength = (endsAtInterval ? to : bottom) - (top + start);
        if (loadLength <= kShortestLoadedStretch) return;
        const double q1 = (startsAtInterval ? pressureFrom : flow.GetPressureAtDepth(forceIndex, top)) * cosTheta;
        const double q2 = (endsAtInterval ? pressureTo : flow.GetPressureAtDepth(forceIndex, bottom)) * cosTheta;
        const Vector4 v = TrapezoidLoadVector(beta, length, start, loadLength, q1, q2, ei);
        for (std::size_t i = 0; i < 4; ++i) out[i] += v[i];
    };
    if (top < z1) addInterval(z0, z1, force->m_dTop, force->m_dMiddle);
    if (bottom > z1) addInterval(z1, z2, force->m_dMiddle, force->m_dBottom);
    return true;
}

}  // namespace pile_analysis
