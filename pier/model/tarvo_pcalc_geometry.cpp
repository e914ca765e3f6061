// The footing's shape and the geometry every calculation works with: where the column stands
// along the step, the heights of the footing's top and underside at a position, the ground line of
// the surcharge soil and the stretches of the footing top under it, and the distances from the
// column to the footing edges.

#include "pier/model/tarvo_pcalc.h"

#include "common/model/geometry/angles.h"
#include "common/model/geometry/footing_plan.h"
#include "common/model/geometry/step_profile.h"

#include <cmath>
#include <optional>
#include <vector>

namespace pier {

void CTarvoPCalc::SetFootingShape(const CTarvoFootingShape& in) {
    m_footingShape = in;
    UpdateFootingShape();
    // The rows span the plan of the shape as it now stands: L summed from the profile, not the L
    // handed in, which reading the document would not reproduce.
    FitPileArrangementToFooting();
}

void CTarvoPCalc::UpdateFootingShape() {
    m_footingShape.DeriveTotals(m_bodyOption.m_nStepCount != 0);

    const int stepDirection = GetStepDirection();
    const ColumnFootingPlacement placement{m_column.m_nHeightBase, stepDirection, m_footingShape.m_dLength,
                                           GetStepSign(stepDirection), GetColumnOffset(stepDirection)};
    m_struct.SetColumnBaseFromFooting(placement, [this](double x) { return GetFootingDepthAt(x, 0); });
    m_struct.UpdateDerived();
}

void CTarvoPCalc::SetColumnCenterPosition(const std::array<double, 2>& offsets) {
    m_dColumnOffset = offsets;
    UpdateFootingShape();
}

void CTarvoPCalc::SetStructPier(const CTarvoStructPier& in) {
    m_struct.CopyFrom(in);
    UpdateFootingShape();
}

void CTarvoPCalc::SetSoilData(const CTarvoSoilData& in) {
    m_soil.CopyFrom(in);
    // The stretches depend on the soil's ground line: they are rebuilt when next asked for.
    m_soil.DeleteAll();
}

double CTarvoPCalc::GetFootingLength(int direction) const {
    return FootingLengthIn(m_footingShape, m_bodyOption.m_nStepPosition, direction);
}

double CTarvoPCalc::GetColumnCentreOffset(int direction) const {
    return BodyCentreOffsetIn(m_footingShape, m_bodyOption.m_nStepPosition, direction, GetColumnOffset(direction));
}

double CTarvoPCalc::GetFootingDepthAt(double x, int lowerSide) const {
    return StepProfileTopAt(m_footingShape.m_dTop, m_footingShape.m_dThickness, x, lowerSide);
}

double CTarvoPCalc::GetFootingUndersideAt(double x) const {
    return StepProfileUndersideAt(m_footingShape.m_dBottom, m_footingShape.m_dLength, m_bodyOption.m_nStepCount != 0, x);
}

double CTarvoPCalc::GetGroundLevelAt(double x) const {
    const int stepDirection = GetStepDirection();
    const double centre =
        BodyCentreOnProfile(m_footingShape.m_dLength, GetStepSign(stepDirection), GetColumnOffset(stepDirection));
    return std::tan(m_soil.m_dThetaD * kRadiansPerDegree) * (x - centre) + m_soil.m_dHd;
}

double CTarvoPCalc::GetEdgeDistance(int side, int useCheckWidths) const {
    const BodyOnFooting column{m_dColumnOffset, useCheckWidths != 0 ? m_struct.m_dCheckWidthB : m_struct.m_dB3,
                               useCheckWidths != 0 ? m_struct.m_dCheckWidthL : m_struct.m_dL3};
    return FootingBeyondBody(FootingPlanOf(m_footingShape, GetStepDirection()), column, side);
}

double CTarvoPCalc::GetEdgeDistanceFrom(int section, double x) const {
    const BodyOnFooting column{m_dColumnOffset, m_struct.m_dCheckWidthB, m_struct.m_dCheckWidthL};
    return FootingEdgeFromBody(FootingPlanOf(m_footingShape, GetStepDirection()), column, section, x);
}

void CTarvoPCalc::BuildSoilPositions() {
    if (HasSoilPositions() != 0) return;
    const std::vector<StepProfilePoint> points = StepProfileTopCorners(
        m_footingShape.m_dTop, m_footingShape.m_dLength, m_footingShape.m_dThickness, m_bodyOption.m_nStepCount != 0);

    const double t = std::tan(m_soil.m_dThetaD * kRadiansPerDegree);
    const double g0 = GetGroundLevelAt(0.0);
    // Where the ground line meets the edge from a to b; an edge parallel to it (only within the
    // burial tolerance) is met at b.
    const auto crossing = [&](const StepProfilePoint& a, const StepProfilePoint& b) {
        return StepProfileEdgeCrossing(a, b, g0, t);
    };
    // Where the ground line reaches level y; without a slope the level is reached at fallback.
    const auto levelCrossing = [&](double y, double fallback) { return StepProfileLevelCrossing(y, g0, t, fallback); };
    const auto buried = [&](const StepProfilePoint& p) { return GetGroundLevelAt(p.x) - p.y > 0.00001; };

    bool open = false;
    std::optional<CTarvoSoilPositionInfo> pending;
    const std::size_t last = points.size() - 1;
    for (std::size_t j = 0; j <= last; ++j) {
        const StepProfilePoint& p = points[j];
        const bool isBuried = buried(p);
        if (j == 0) {
            if (!isBuried) continue;
            open = true;
            if (m_soil.m_nRange != 1) {
                pending.emplace();
                pending->m_dX1 = 0.0;
                pending->m_dY1 = g0;
            }
        } else if (j < last) {
            const StepProfilePoint& previous = points[j - 1];
            if (isBuried && !open) {
                if (!pending) pending.emplace();
                if (p.y - previous.y >= 0.0001) {
                    pending->m_dX1 = crossing(previous, p);
                    pending->m_dY1 = GetGroundLevelAt(pending->m_dX1);
                } else {
                    pending->m_dX1 = levelCrossing(p.y, previous.x);
                    pending->m_dY1 = p.y;
                }
                open = true;
            } else if (!isBuried && open) {
                if (!pending) pending.emplace();
                if (p.x - previous.x > 0.0001) {
                    pending->m_dX2 = crossing(previous, p);
                    pending->m_dY2 = GetGroundLevelAt(pending->m_dX2);
                } else {
                    pending->m_dX2 = p.x;
                    pending->m_dY2 = GetGroundLevelAt(p.x);
                }
                m_soil.AddPosition(*pending);
                pending.reset();
                open = false;
            }
        } else if (isBuried) {
            if (!pending) pending.emplace();
            if (!open) {
                pending->m_dX1 = levelCrossing(p.y, points[j - 1].x);
                pending->m_dY1 = p.y;
            }
            pending->m_dX2 = p.x;
            pending->m_dY2 = GetGroundLevelAt(p.x);
            if (pending->m_dX1 <= 0.0001 || m_soil.m_nRange != 0) m_soil.AddPosition(*pending);
            pending.reset();
        }
    }
}

}  // namespace pier
