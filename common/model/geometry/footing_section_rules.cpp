#include "common/model/geometry/footing_section_rules.h"

#include "common/model/text/design_rounding.h"

#include <algorithm>

namespace {

constexpr double kSectionRuleTolerance = 0.0001;

double SectionRuleInclination(double rise, double run) { return RoundDesignValue(rise / run, 3); }

}  // namespace

double FootingMemberWidth(const FootingWidthFrame& frame, int lowerTension, std::int32_t upperOption,
                          std::int32_t lowerOption, double spread, int wide, double* edgePlus, double* edgeMinus) {
    const double u = frame.scale;
    const double g = frame.footingLength;
    const double e = frame.offset;
    const double c = frame.bodyWidth < 0.00001 ? g : frame.bodyWidth;
    const double m = (g - c) / 2.0;
    const double r = (e + m) * u;
    const double t = (m - e) * u;
    if (edgePlus != nullptr) *edgePlus = r + c * u / 2.0;
    if (edgeMinus != nullptr) *edgeMinus = t + c * u / 2.0;

    if (lowerTension != 0) {
        if (lowerOption == 1) return g * u;
        return c * u + std::min(r, spread) + std::min(t, spread);
    }
    switch (upperOption) {
    case 0: return c * u;
    case 2: return g * u;
    default: {
        const double s = spread * (wide != 0 ? 0.75 : 0.5);
        return c * u + std::min(r, s) + std::min(t, s);
    }
    }
}

bool FootingEdgeIsProfileOrigin(std::int32_t stepPosition, int section) {
    return (section == 0 && stepPosition == 0) || (section == 1 && stepPosition == 2) ||
           (section == 2 && stepPosition == 1) || (section == 3 && stepPosition == 3);
}

double FootingSurfaceSlope(const CTarvoFootingShape& shape, bool twoSteps, std::int32_t stepPosition, int section,
                           double edgeDistance, int top, int levelFlats) {
    namespace P = StepProfile;
    const double d = FootingEdgeIsProfileOrigin(stepPosition, section) ? kSectionRuleTolerance : -kSectionRuleTolerance;
    const double e = d < 0.0 ? shape.m_dLength - edgeDistance : edgeDistance;
    const auto second = [twoSteps](double value) { return twoSteps ? value : 0.0; };
    if (top != 0) {
        const double start1 = shape.m_dTop[P::B1];
        const double end1 = start1 + shape.m_dTop[P::S1];
        const double start2 = end1 + shape.m_dTop[P::B2];
        const double end2 = start2 + second(shape.m_dTop[P::S2]);
        const struct {
            double start, end, rise, run;
        } slopes[] = {{start1, end1, shape.m_dTop[P::H2], shape.m_dTop[P::S1]},
                      {start2, end2, second(shape.m_dTop[P::H3]), second(shape.m_dTop[P::S2])}};
        for (const auto& slope : slopes) {
            if (e - slope.start < d) return 0.0;
            if (e - slope.end < d) {
                const double value = SectionRuleInclination(slope.rise, slope.run);
                return d >= 0.0 ? value : -value;
            }
        }
        return 0.0;
    }
    const struct {
        double run, rise, flat;
    } steps[] = {{shape.m_dBottom[P::S1], shape.m_dBottom[P::H1], shape.m_dBottom[P::B1]},
                 {second(shape.m_dBottom[P::S2]), second(shape.m_dBottom[P::H2]), second(shape.m_dBottom[P::B2])}};
    double g = shape.m_dLength - (steps[0].run + steps[0].flat) - (steps[1].run + steps[1].flat);
    if (e - g < d) return 0.0;
    const int stepCount = twoSteps ? 2 : 1;
    for (int i = 0; i < stepCount; ++i) {
        g += steps[i].run;
        if (e - g < d) {
            if (!(steps[i].run > 0.0)) return 0.0;  // a vertical step has no inclination
            const double value = SectionRuleInclination(steps[i].rise, steps[i].run);
            return d > 0.0 ? -value : value;
        }
        g += steps[i].flat;
        if (levelFlats != 0 && e - g < d) return 0.0;
    }
    return 0.0;
}

int FootingUndersideSteps(const CTarvoFootingShape& shape, bool twoSteps) {
    namespace P = StepProfile;
    return (shape.m_dBottom[P::H1] > kSectionRuleTolerance || (twoSteps && shape.m_dBottom[P::H2] > kSectionRuleTolerance))
               ? 1
               : 0;
}

double OuterPileRowFromFace(int section, double firstRow, double lastRow, double offset, double bodyWidth) {
    const double c = -offset;
    const double distance = (section == 1 || section == 3) ? c + lastRow : -(firstRow + c);
    return distance - bodyWidth / 2.0;
}
