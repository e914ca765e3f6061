#include "common/model/geometry/footing_section_thickness.h"

#include "common/model/geometry/footing_plan.h"
#include "common/model/geometry/step_profile.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"

#include <algorithm>
#include <vector>

namespace {

// Whether the section's footing edge is the far end of the profile (x = L), for a section along the
// step direction.
bool EdgeIsProfileEnd(std::int32_t stepPosition, int section) {
    return (stepPosition == 0 && section == 1) || (stepPosition == 2 && section == 0) ||
           (stepPosition == 1 && section == 3) || (stepPosition == 3 && section == 2);
}

// The corners of both profiles where the thickness can be least: the top face's from the origin, the
// underside's from where its raised stretches begin.
std::vector<double> ProfileBreakPoints(const CTarvoFootingShape& shape, bool twoSteps) {
    namespace P = StepProfile;
    const StepProfileValues& top = shape.m_dTop;
    const StepProfileValues& bottom = shape.m_dBottom;
    const double ba1 = top[P::B1], sa1 = top[P::S1], ba2 = top[P::B2];
    std::vector<double> points = {0.0, ba1, ba1 + sa1, ba1 + sa1 + ba2};
    if (twoSteps) {
        points.push_back(ba1 + sa1 + ba2 + top[P::S2]);
        points.push_back(shape.m_dLength);
    }
    const double sb1 = bottom[P::S1], bb1 = bottom[P::B1];
    double start = shape.m_dLength - sb1 - bb1;
    if (twoSteps) start -= bottom[P::S2] + bottom[P::B2];
    points.push_back(start);
    points.push_back(start + sb1);
    points.push_back(start + sb1 + bb1);
    if (twoSteps) points.push_back(start + sb1 + bb1 + bottom[P::S2]);
    return points;
}

}  // namespace

double StepFootingThicknessAt(const CTarvoFootingShape& shape, bool twoSteps, double x) {
    return StepProfileTopAt(shape.m_dTop, shape.m_dThickness, x, 1) -
           StepProfileUndersideAt(shape.m_dBottom, shape.m_dLength, twoSteps, x);
}

double StepFootingSectionThickness(const CTarvoFootingShape& shape, std::int32_t stepPosition, bool twoSteps,
                                   int section, double edgeDistance, double* midLevel, int scaled) {
    const int sectionDirection = (section == 0 || section == 1) ? 0 : 1;
    double thickness = 0.0;
    double mid = 0.0;
    if (sectionDirection == StepDirectionOf(stepPosition)) {
        const double x = EdgeIsProfileEnd(stepPosition, section) ? shape.m_dLength - edgeDistance : edgeDistance;
        const double top = StepProfileTopAt(shape.m_dTop, shape.m_dThickness, x, 1);
        const double underside = StepProfileUndersideAt(shape.m_dBottom, shape.m_dLength, twoSteps, x);
        thickness = top - underside;
        mid = RoundDesignValue((top + underside) / 2.0, 3);
    } else {
        thickness = shape.m_dThickness;
        for (double point : ProfileBreakPoints(shape, twoSteps))
            thickness = std::min(thickness, StepFootingThicknessAt(shape, twoSteps, point));
        mid = RoundDesignValue(shape.m_dThickness / 2.0, 3);
    }
    if (midLevel != nullptr) *midLevel = mid;
    if (scaled == 0) return RoundDesignValue(thickness, 3);
    return RoundDesignValue(thickness, IsSI() ? 4 : 3) * LengthPerMetre();
}
