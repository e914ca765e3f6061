// The footing's shape and the geometry every calculation works with: where the column stands
// along the step, the heights of the footing's top and underside at a position, the ground line of
// the surcharge soil and the stretches of the footing top under it, and the distances from the
// column to the footing edges.

#include "pier/model/tarvo_pcalc.h"

#include "common/model/geometry/angles.h"
#include "common/model/text/design_rounding.h"

#include <cmath>
#include <optional>
#include <vector>

namespace pier {

namespace {

constexpr double kProfileTolerance = 0.000001;

struct ProfilePoint {
    double x;
    double y;
};

}  // namespace

void CTarvoPCalc::SetFootingShape(const CTarvoFootingShape& in) {
    m_footingShape = in;
    UpdateFootingShape();
    // The rows span the plan of the shape as it now stands: L summed from the profile, not the L
    // handed in, which reading the document would not reproduce.
    FitPileArrangementToFooting();
}

void CTarvoPCalc::UpdateFootingShape() {
    namespace P = StepProfile;
    StepProfileValues& top = m_footingShape.m_dTop;
    StepProfileValues& bottom = m_footingShape.m_dBottom;
    if (m_bodyOption.m_nStepCount == 0) {
        top[P::H3] = top[P::B3] = top[P::S2] = 0.0;
        bottom[P::H2] = bottom[P::B2] = bottom[P::S2] = 0.0;
    }
    m_footingShape.m_dLength = top[P::S2] + top[P::S1] + top[P::B3] + top[P::B2] + top[P::B1];
    m_footingShape.m_dThickness = top[P::H3] + top[P::H2] + top[P::H1];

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
    const int asked = direction == 0 ? 0 : 1;
    return asked == GetStepDirection() ? m_footingShape.m_dLength : m_footingShape.m_dWidth;
}

double CTarvoPCalc::GetColumnCentreOffset(int direction) const {
    const double offset = GetColumnOffset(direction);
    const int asked = direction == 0 ? 0 : 1;
    if (asked != GetStepDirection()) return offset;
    return RoundDesignValue(GetStepSign(direction) * m_footingShape.m_dLength / 2.0 + offset, 3);
}

double CTarvoPCalc::GetFootingDepthAt(double x, int lowerSide) const {
    namespace P = StepProfile;
    const StepProfileValues& top = m_footingShape.m_dTop;
    const double ha1 = top[P::H1], ha2 = top[P::H2], ha3 = top[P::H3];
    const double ba1 = top[P::B1], ba2 = top[P::B2];
    const double sa1 = top[P::S1], sa2 = top[P::S2];
    if (std::fabs(x - ba1) < kProfileTolerance) return (lowerSide != 0 || sa1 > 0.0) ? ha1 : ha1 + ha2;
    if (x < ba1) return ha1;
    const double d = x - ba1;
    if (sa1 > 0.0 && d < sa1) return ha1 + d * ha2 / sa1;
    const double e = d - sa1 - ba2;
    if (std::fabs(e) < kProfileTolerance) return (lowerSide != 0 || sa2 > 0.0) ? ha1 + ha2 : ha1 + ha2 + ha3;
    if (e < 0.0) return ha1 + ha2;
    if (sa2 > 0.0 && e < sa2) return ha1 + ha2 + e * ha3 / sa2;
    return m_footingShape.m_dThickness;
}

double CTarvoPCalc::GetFootingUndersideAt(double x) const {
    namespace P = StepProfile;
    const StepProfileValues& bottom = m_footingShape.m_dBottom;
    double start = m_footingShape.m_dLength - bottom[P::S1] - bottom[P::B1];
    if (m_bodyOption.m_nStepCount != 0) start -= bottom[P::S2] + bottom[P::B2];
    if (x < start) return 0.0;
    const double e = x - start;
    if (e < bottom[P::S1]) return e * bottom[P::H1] / bottom[P::S1];
    const double f = e - bottom[P::S1] - bottom[P::B1];
    if (f < 0.0) return bottom[P::H1];
    if (f >= bottom[P::S2]) return bottom[P::H1] + bottom[P::H2];
    return bottom[P::H1] + f * bottom[P::H2] / bottom[P::S2];
}

double CTarvoPCalc::GetGroundLevelAt(double x) const {
    const int stepDirection = GetStepDirection();
    const double centre =
        m_footingShape.m_dLength / 2.0 + GetStepSign(stepDirection) * GetColumnOffset(stepDirection);
    return std::tan(m_soil.m_dThetaD * kRadiansPerDegree) * (x - centre) + m_soil.m_dHd;
}

namespace {

// Footing dimensions along (D0) and across (D1) the bridge axis.
struct PlanDimensions {
    double along;
    double across;
};

PlanDimensions PlanOf(const CTarvoFootingShape& shape, int stepDirection) {
    if (stepDirection == 1) return {shape.m_dWidth, shape.m_dLength};
    return {shape.m_dLength, shape.m_dWidth};
}

}  // namespace

double CTarvoPCalc::GetEdgeDistance(int side, int useCheckWidths) const {
    const PlanDimensions plan = PlanOf(m_footingShape, GetStepDirection());
    const double w0 = useCheckWidths != 0 ? m_struct.m_dCheckWidthB : m_struct.m_dB3;
    const double w1 = useCheckWidths != 0 ? m_struct.m_dCheckWidthL : m_struct.m_dL3;
    const double o0 = m_dColumnOffset[0], o1 = m_dColumnOffset[1];
    double value;
    switch (side) {
    case 1: value = plan.across / 2.0 - o1 - w1 / 2.0; break;
    case 3: value = plan.across / 2.0 + o1 - w1 / 2.0; break;
    case 2: value = plan.along / 2.0 - o0 - w0 / 2.0; break;
    default: value = plan.along / 2.0 + o0 - w0 / 2.0; break;
    }
    return RoundDesignValue(value, 3);
}

double CTarvoPCalc::GetEdgeDistanceFrom(int section, double x) const {
    const PlanDimensions plan = PlanOf(m_footingShape, GetStepDirection());
    const double o0 = m_dColumnOffset[0], o1 = m_dColumnOffset[1];
    double edge, width;
    switch (section) {
    case 1: edge = plan.along / 2.0 - o0; width = m_struct.m_dCheckWidthB; break;
    case 2: edge = plan.across / 2.0 - o1; width = m_struct.m_dCheckWidthL; break;
    case 3: edge = plan.across / 2.0 + o1; width = m_struct.m_dCheckWidthL; break;
    default: edge = plan.along / 2.0 + o0; width = m_struct.m_dCheckWidthB; break;
    }
    return RoundDesignValue(x >= -0.0001 ? edge - x : edge - width / 2.0, 3);
}

void CTarvoPCalc::BuildSoilPositions() {
    if (HasSoilPositions() != 0) return;
    namespace P = StepProfile;
    const StepProfileValues& top = m_footingShape.m_dTop;
    std::vector<ProfilePoint> points;
    points.push_back({0.0, top[P::H1]});
    points.push_back({top[P::B1], top[P::H1]});
    points.push_back({top[P::B1] + top[P::S1], top[P::H1] + top[P::H2]});
    points.push_back({points[2].x + top[P::B2], top[P::H1] + top[P::H2]});
    if (m_bodyOption.m_nStepCount != 0) {
        points.push_back({points[3].x + top[P::S2], top[P::H1] + top[P::H2] + top[P::H3]});
        points.push_back({m_footingShape.m_dLength, m_footingShape.m_dThickness});
    }

    const double t = std::tan(m_soil.m_dThetaD * kRadiansPerDegree);
    const double g0 = GetGroundLevelAt(0.0);
    // Where the ground line meets the edge from a to b; an edge parallel to it (only within the
    // burial tolerance) is met at b.
    const auto crossing = [&](const ProfilePoint& a, const ProfilePoint& b) {
        const double u = (b.y - a.y) / (b.x - a.x);
        const double x = (a.y - g0 - a.x * u) / (t - u);
        return std::isfinite(x) ? x : b.x;
    };
    // Where the ground line reaches level y; without a slope the level is reached at fallback.
    const auto levelCrossing = [&](double y, double fallback) {
        const double x = (y - g0) / t;
        return std::isfinite(x) ? x : fallback;
    };
    const auto buried = [&](const ProfilePoint& p) { return GetGroundLevelAt(p.x) - p.y > 0.00001; };

    bool open = false;
    std::optional<CTarvoSoilPositionInfo> pending;
    const std::size_t last = points.size() - 1;
    for (std::size_t j = 0; j <= last; ++j) {
        const ProfilePoint& p = points[j];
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
            const ProfilePoint& previous = points[j - 1];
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
