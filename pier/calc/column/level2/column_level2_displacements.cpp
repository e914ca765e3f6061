// Displacements of the level-2 states at the point of action of the inertia force: the curvatures
// of the points under the state's horizontal force and the eccentric moments, integrated over the
// column (and, for a cap beam as stiff as the column, over its depth); from edition index 3 the
// yield state scaled from the first yield and the ultimate displacement by the plastic hinge.

#include "pier/calc/column/level2/column_level2_check.h"

#include "pier/calc/column/column_heights.h"

#include "common/model/globals.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <cmath>

namespace pier::calc {

int ColumnLevel2Check::IntegrateColumnDisplacement(int a, int s, int t, int state, double P, double& delta) {
    CColumnLevel2Result& result = *Result(a, s, t);
    const bool rigid = BeamRigid(a);
    const double beamDepth = CapBeamDepthOf(pier_);
    const std::int32_t firstYieldPoint = result.m_states[kLevel2FirstYield].m_nGoverningPoint;
    delta = 0.0;
    double previousPhiY = 0.0;
    for (std::size_t i = 0; i < result.GetItemCount(); ++i) {
        CColumnLV2SegmentResult& point = *result.GetItem(static_cast<std::ptrdiff_t>(i));
        const double M = state < 0 ? point.m_dMe : P * point.m_dY + point.m_dMe;
        const double phi = std::copysign(point.GetCurvatureAtMoment(std::fabs(M)), M);
        const double phiY = phi * point.m_dY;
        double part = 0.0;
        if (i == 0) {
            if (!rigid) part = phiY * beamDepth;
        } else if (point.m_dDeltaY > 0.0) {
            part = point.m_dDeltaY * (previousPhiY + phiY) / 2.0;
        }
        CColumnLV2StatusResult& record = point.GetStateRecord(state);
        record.m_dM = M;
        record.m_dPhi = phi;
        record.m_dPhiY = phiY;
        record.m_dDeltaDelta = part;
        delta += part;
        previousPhiY = phiY;
        if (state < 0 && static_cast<std::int32_t>(i) == firstYieldPoint) result.m_dPhi0 = phi;
    }
    return std::isfinite(delta) ? 1 : 0;
}

int ColumnLevel2Check::CalcInitialDisplacement(int a, int s, int t) {
    CColumnLevel2Result& result = *Result(a, s, t);
    result.m_dDelta0 = 0.0;
    result.m_dPhi0 = 0.0;
    if (result.m_bEccentricPresent == 0) return 1;
    return IntegrateColumnDisplacement(a, s, t, -1, 0.0, result.m_dDelta0);
}

int ColumnLevel2Check::CalcColumnLevel2Displacements(int a, int s, int t) {
    CColumnLevel2Result& result = *Result(a, s, t);
    auto& states = result.m_states;
    const bool newer = IsNewerEdition();
    for (const int state : {kLevel2Cracking, kLevel2FirstYield, kLevel2Ultimate}) {
        if (state == kLevel2Ultimate && newer) continue;
        CColumnLV2MomentResult& record = states[static_cast<std::size_t>(state)];
        if (IntegrateColumnDisplacement(a, s, t, state, record.m_dP, record.m_dDelta) == 0) return 0;
    }
    if (!newer) return 1;

    // The yield state: the first yield scaled by the ultimate moment, both less the eccentric moment.
    const CColumnLV2MomentResult& firstYield = states[kLevel2FirstYield];
    CColumnLV2MomentResult& ultimate = states[kLevel2Ultimate];
    const double M01 = firstYield.m_dMe;
    const double k = (ultimate.m_dM - M01) / (firstYield.m_dM - M01);
    const double phiY = result.m_dPhi0 + k * (firstYield.m_dPhi - result.m_dPhi0);
    const double deltaY = result.m_dDelta0 + k * (firstYield.m_dDelta - result.m_dDelta0);
    CColumnLV2MomentResult& yield = states[kLevel2Yield];
    yield.m_dP = ultimate.m_dP;
    yield.m_dPWithoutMe = ultimate.m_dPWithoutMe;
    yield.m_dPhi = phiY;
    yield.m_dDelta = deltaY;

    // The ultimate state by the plastic hinge at the base.
    result.UpdatePlasticHingeLength(column_.GetLevel2Direction(a)->m_dHeight[static_cast<std::size_t>(t)]);
    const double Lp = result.m_dLp;
    ultimate.m_dDelta = deltaY + (ultimate.m_dPhi - phiY) * Lp * (ultimate.m_dY - Lp / 2.0);
    return std::isfinite(phiY) && std::isfinite(deltaY) && std::isfinite(ultimate.m_dDelta) ? 1 : 0;
}

}  // namespace pier::calc
