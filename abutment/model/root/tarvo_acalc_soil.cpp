// The soil resting on the abutment's footing (上載土): its description, the height of its surface
// along the step, and the outline of at most four stretches of that surface over the footing's
// upper face, built when first asked for after a change.

#include "abutment/model/root/tarvo_acalc.h"

#include "common/model/geometry/angles.h"
#include "common/model/geometry/footing_plan.h"
#include "common/model/geometry/step_profile.h"

#include <cmath>
#include <vector>

namespace abutment {

namespace {
// Soil lies over a corner when the surface stands above it by more than this.
constexpr double kBuriedTolerance = 0.00001;
// Lengths and rises below this count as none.
constexpr double kLengthTolerance = 0.0001;

enum SoilRange : std::int32_t { kToeSide = 0, kBackSide = 1, kAllRanges = 2 };
}  // namespace

void CTarvoACalc::SetSoilOnFooting(const SoilOnFootingBlock& in) {
    const std::int32_t outlineValid = m_soil.m_nOutlineValid;
    m_soil = in;
    m_soil.m_nOutlineValid = outlineValid;
    // The backfill records take the backfill slope; the step-back records (2 and 4) keep theirs.
    m_earthPress[0].m_dAlpha = in.m_dAlpha;
    m_earthPress[2].m_dAlpha = in.m_dAlpha;
    m_parapetInfo.m_earthPressure.m_dAlpha = in.m_dAlpha;
    m_wallInfo.m_backfill.m_dAlpha = in.m_dAlpha;
}

void CTarvoACalc::GetSoilOutline(SoilOutline& out) const {
    out.m_nValid = m_soil.m_nOutlineValid;
    out.m_segments = m_soilSegments;
}

double CTarvoACalc::GetSurchargeSurfaceHeight(double x) const {
    const int d = GetStepDirection();
    const double xw = BodyCentreOnProfile(m_footingShape.m_dLength, GetStepSign(d), GetWallOffset(d));
    return m_soil.m_dHd + (x - xw) * std::tan(m_soil.m_dThetaD * kRadiansPerDegree);
}

void CTarvoACalc::BuildSoilOutline() {
    if (m_soil.m_nOutlineValid != 0) return;
    const std::vector<StepProfilePoint> points = StepProfileTopCorners(
        m_footingShape.m_dTop, m_footingShape.m_dLength, m_footingShape.m_dThickness, m_bodyOption.m_nStepCount != 0);
    const std::size_t last = points.size() - 1;
    const double t = std::tan(m_soil.m_dThetaD * kRadiansPerDegree);
    const double s0 = GetSurchargeSurfaceHeight(0.0);
    const std::int32_t range = m_soil.m_nRange;
    const auto buried = [&](const StepProfilePoint& p) { return GetSurchargeSurfaceHeight(p.x) - p.y > kBuriedTolerance; };

    // Every slot starts empty, so that no slot keeps the coordinates of an earlier outline.
    m_soilSegments = {};
    std::size_t slot = 0;
    bool open = false;
    // Ends the open segment where the surface leaves the edge from the corner before to the corner.
    const auto closeOnEdge = [&](std::size_t i) {
        SoilSegment& segment = m_soilSegments[slot];
        const StepProfilePoint& a = points[i - 1];
        const StepProfilePoint& b = points[i];
        // On a vertical step the surface ends at the step.
        segment.m_dXEnd = b.x - a.x > kLengthTolerance ? StepProfileEdgeCrossing(a, b, s0, t) : b.x;
        segment.m_dYEnd = GetSurchargeSurfaceHeight(segment.m_dXEnd);
        open = false;
        ++slot;
    };

    for (std::size_t i = 0; i <= last && slot < m_soilSegments.size(); ++i) {
        const StepProfilePoint& p = points[i];
        const bool soil = buried(p);
        SoilSegment& segment = m_soilSegments[slot];
        if (i == 0) {
            if (!soil) continue;
            open = true;
            segment.m_dXStart = 0.0;
            segment.m_dYStart = s0;
            segment.m_nFlag = range != kBackSide ? 1 : 0;
        } else if (i == last) {
            if (soil) {
                if (!open) {
                    segment.m_dXStart = StepProfileLevelCrossing(p.y, s0, t, points[i - 1].x);
                    segment.m_dYStart = p.y;
                }
                segment.m_dXEnd = p.x;
                segment.m_dYEnd = GetSurchargeSurfaceHeight(p.x);
                segment.m_nFlag = segment.m_dXStart > kLengthTolerance && range == kToeSide ? 0 : 1;
                open = false;
                ++slot;
            } else if (open) {
                // A surface falling below the footing before the far edge ends where it meets the
                // last stretch of the upper face; its flag stays as it was opened.
                closeOnEdge(i);
            }
        } else if (!soil) {
            if (open) closeOnEdge(i);
        } else if (!open) {
            const StepProfilePoint& a = points[i - 1];
            if (p.y - a.y < kLengthTolerance) {
                segment.m_dXStart = StepProfileLevelCrossing(p.y, s0, t, a.x);
                segment.m_dYStart = p.y;
            } else {
                segment.m_dXStart = StepProfileEdgeCrossing(a, p, s0, t);
                segment.m_dYStart = GetSurchargeSurfaceHeight(segment.m_dXStart);
            }
            const double xs = segment.m_dXStart;
            segment.m_nFlag = (xs < kLengthTolerance && range == kToeSide) || (xs > kLengthTolerance && range == kAllRanges);
            open = true;
        }
    }
    m_soil.m_nOutlineValid = 1;
}

}  // namespace abutment
