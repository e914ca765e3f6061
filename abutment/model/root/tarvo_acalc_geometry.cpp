// The abutment's footing seen along its step: where it steps and to which side, its lengths by
// direction, the heights of its upper face and underside at a position, the overhangs beyond the
// wall, and the wall heights derived from the footing under it.

#include "abutment/model/root/tarvo_acalc.h"

#include "common/model/geometry/footing_plan.h"
#include "common/model/geometry/step_profile.h"
#include "common/model/text/design_rounding.h"

namespace abutment {

namespace {
// Where the wall height is taken (竪壁の計算範囲).
enum WallHeightOption : std::int32_t { kAtWallCentre = 0, kHighestPart = 1, kLowestPart = 2 };
}  // namespace

BodyOnFooting CTarvoACalc::WallOnFooting() const {
    return {m_dWallOffset, m_structWall.m_dBW, m_structWall.m_dLW};
}

void CTarvoACalc::SetBodyOption(const CTarvoBodyOption& in) {
    m_bodyOption.CopyFrom(in);
    UpdateFootingShape();
    // The plan lengths of the pile rows follow the step direction, as reading the document sets them.
    FitPileArrangementToFooting();
    // The step-back earth pressure takes the step-back soil's coefficient of the step direction.
    m_earthPress[1].m_dKh[0] = StepBackSeismicCoefficient();
}

void CTarvoACalc::SetWallOffsets(const std::array<double, 2>& in) {
    m_dWallOffset = in;
    UpdateFootingShape();
}

void CTarvoACalc::SetFootingShape(const CTarvoFootingShape& in) {
    m_footingShape = in;
    UpdateFootingShape();
    // The rows span the plan as it now stands: the totals summed from the profile, not those handed
    // in, which reading the document would not reproduce.
    FitPileArrangementToFooting();
}

int CTarvoACalc::GetStepDirection() const { return StepDirectionOf(m_bodyOption.m_nStepPosition); }

double CTarvoACalc::GetStepSign(int direction) const { return StepSignOf(m_bodyOption.m_nStepPosition, direction); }

bool CTarvoACalc::IsStepOnBackSide() const {
    const std::int32_t step = m_bodyOption.m_nStepPosition;
    return m_bodyOption.m_nAbutmentSide == 0 ? step == 0 : step == 2;
}

double CTarvoACalc::GetWallOffset(int direction) const {
    return direction == 0 ? m_dWallOffset[0] : -m_dWallOffset[1];
}

double CTarvoACalc::GetWallCentreOffset(int direction) const {
    return BodyCentreOffsetIn(m_footingShape, m_bodyOption.m_nStepPosition, direction, GetWallOffset(direction));
}

double CTarvoACalc::GetFootingLength(int direction) const {
    return FootingLengthIn(m_footingShape, m_bodyOption.m_nStepPosition, direction);
}

double CTarvoACalc::GetFootingDepthAt(double x, int edgeFlag) const {
    return StepProfileTopAt(m_footingShape.m_dTop, m_footingShape.m_dThickness, x, edgeFlag);
}

double CTarvoACalc::GetStepHeightAt(double x) const {
    return StepProfileUndersideAt(m_footingShape.m_dBottom, m_footingShape.m_dLength, m_bodyOption.m_nStepCount != 0,
                                  x);
}

double CTarvoACalc::GetFootingOverhang(int side) const {
    return FootingBeyondBody(FootingPlanOf(m_footingShape, GetStepDirection()), WallOnFooting(), side);
}

double CTarvoACalc::GetWallToEdgeDistance(int section, double t) const {
    return FootingEdgeFromBody(FootingPlanOf(m_footingShape, GetStepDirection()), WallOnFooting(), section, t);
}

void CTarvoACalc::UpdateFootingShape() {
    m_footingShape.DeriveTotals(m_bodyOption.m_nStepCount != 0);

    CTarvoStructWall& wall = m_structWall;
    wall.m_dHW = wall.m_dH - m_footingShape.m_dThickness;
    if (m_bodyOption.m_nWallThickness == 0) {
        wall.m_dBW = wall.m_dBS + wall.m_dBP;
        wall.m_dThicknessDifference = 0.0;
        wall.m_dH1 = 0.0;
        wall.m_dH2 = 0.0;
    } else {
        wall.m_dThicknessDifference = wall.m_dBS + wall.m_dBP - wall.m_dBW;
    }

    // The wall centre on the profile: the distance from the profile's origin edge.
    const int d = GetStepDirection();
    const double xw = BodyCentreOnProfile(m_footingShape.m_dLength, GetStepSign(d), GetWallOffset(d));
    const double halfWall = (d == 0 ? wall.m_dBW : wall.m_dLW) / 2.0;
    switch (m_wallInfo.m_nCalcRange) {
    case kAtWallCentre: wall.m_dFootingTopLevel = RoundDesignValue(GetFootingDepthAt(xw, 0), 3); break;
    // The upper face only rises along the profile: lowest under the wall's near face, highest
    // under its far face.
    case kHighestPart: wall.m_dFootingTopLevel = RoundDesignValue(GetFootingDepthAt(xw - halfWall, 0), 3); break;
    case kLowestPart: wall.m_dFootingTopLevel = RoundDesignValue(GetFootingDepthAt(xw + halfWall, 0), 3); break;
    default:
        // Hw entered ("入力する"): it stays as entered, and the footing top follows from it.
        wall.m_dFootingTopLevel = wall.m_dH - wall.m_dHw;
        return;
    }
    wall.UpdateWallHeight();
}

}  // namespace abutment
