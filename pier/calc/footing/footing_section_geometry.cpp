#include "pier/calc/footing/footing_section_geometry.h"

#include "common/model/geometry/footing_plan.h"
#include "common/model/geometry/footing_section_thickness.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pier::calc {

namespace {

constexpr double kGeometryTolerance = 0.0001;

std::int32_t GeometryStepPosition(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return options.m_nStepPosition;
}

// The footing thickness at profile coordinate x (the lower level at a vertical step face).
double ProfileThicknessAt(const CTarvoPCalc& model, double x) {
    return model.GetFootingDepthAt(x, 1) - model.GetFootingUndersideAt(x);
}

// Whether the section's footing edge is the profile's origin (x = 0).
bool EdgeIsProfileOrigin(std::int32_t stepPosition, int section) {
    return (section == 0 && stepPosition == 0) || (section == 1 && stepPosition == 2) ||
           (section == 2 && stepPosition == 1) || (section == 3 && stepPosition == 3);
}

double RoundedInclination(double rise, double run) { return RoundDesignValue(rise / run, 3); }

}  // namespace

int GetFootingSectionDirection(int section) { return (section == 0 || section == 1) ? 0 : 1; }

double GetColumnWidth(const CTarvoPCalc& model, int section) {
    const CTarvoStructPier& pier = model.GetStructPier();
    return GetFootingSectionDirection(section) == 0 ? pier.m_dCheckWidthB : pier.m_dCheckWidthL;
}

double GetFootingOverhang(const CTarvoPCalc& model, int section) {
    const CTarvoStructPier& pier = model.GetStructPier();
    const BodyOnFooting column{model.GetColumnOffsets(), pier.m_dCheckWidthB, pier.m_dCheckWidthL};
    return FootingBeyondBodyAtSection({model.GetFootingLength(0), model.GetFootingLength(1)}, column, section);
}

double GetFootingSectionHeight(const CTarvoPCalc& model, int section, double x, double* midLevel, int scaled) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return StepFootingSectionThickness(model.GetFootingShapeRecord(), options.m_nStepPosition, options.m_nStepCount != 0,
                                       section, model.GetEdgeDistanceFrom(section, x), midLevel, scaled);
}

double GetMinThicknessUpTo(const CTarvoPCalc& model, double x, double current) {
    return std::min(current, ProfileThicknessAt(model, x));
}

double GetMemberWidth(const CTarvoPCalc& model, int section, int lowerTension, double spread, int level2,
                      double* edgePlus, double* edgeMinus) {
    const double u = LengthPerMetre();
    const bool alongAxis = section == 2 || section == 3;
    double c = alongAxis ? model.GetStructPier().m_dCheckWidthB : model.GetStructPier().m_dCheckWidthL;
    const double e = alongAxis ? model.GetColumnOffset(0) : model.GetColumnOffset(1);
    const double g = model.GetFootingLength(alongAxis ? 0 : 1);
    if (c < 0.00001) c = g;
    const double m = (g - c) / 2.0;
    const double r = (e + m) * u;
    const double t = (m - e) * u;
    if (edgePlus != nullptr) *edgePlus = r + c * u / 2.0;
    if (edgeMinus != nullptr) *edgeMinus = t + c * u / 2.0;

    CFootingOption options;
    model.GetFootingOption(options);
    if (lowerTension != 0) {
        if (options.Get(kFootLowerTensionWidth) == 1) return g * u;
        return c * u + std::min(r, spread) + std::min(t, spread);
    }
    switch (options.Get(kFootUpperTensionWidth)) {
    case 0: return c * u;
    case 2: return g * u;
    default: {
        const double s = spread * (level2 != 0 ? 0.75 : 0.5);
        return c * u + std::min(r, s) + std::min(t, s);
    }
    }
}

namespace {

// The coordinate along the profile of a position of a section in the step direction, with the
// direction sign d (+0.0001 when the section's edge is the profile's origin, else -0.0001).
struct SectionSlopeFrame {
    bool applies = false;
    double d = 0.0;
    double e = 0.0;
};

SectionSlopeFrame SectionSlopeFrameFor(const CTarvoPCalc& model, int section, double x, double length) {
    SectionSlopeFrame frame;
    if (!IsStepDirection(model, GetFootingSectionDirection(section))) return frame;
    frame.applies = true;
    frame.d = EdgeIsProfileOrigin(GeometryStepPosition(model), section) ? kGeometryTolerance : -kGeometryTolerance;
    frame.e = model.GetEdgeDistanceFrom(section, x);
    if (frame.d < 0.0) frame.e = length - frame.e;
    return frame;
}

}  // namespace

double GetTopSlope(const CTarvoPCalc& model, int section, double x) {
    const FootingProfile p = ReadFootingProfile(model);
    const SectionSlopeFrame f = SectionSlopeFrameFor(model, section, x, p.length);
    if (!f.applies) return 0.0;
    const double start1 = p.f0;
    const double end1 = start1 + p.s1;
    const double start2 = end1 + p.f1;
    const double end2 = start2 + p.s2;
    const struct {
        double start, end, rise, run;
    } slopes[] = {{start1, end1, p.r1, p.s1}, {start2, end2, p.r2, p.s2}};
    for (const auto& slope : slopes) {
        if (f.e - slope.start < f.d) return 0.0;
        if (f.e - slope.end < f.d) {
            const double value = RoundedInclination(slope.rise, slope.run);
            return f.d >= 0.0 ? value : -value;
        }
    }
    return 0.0;
}

double GetUndersideSlope(const CTarvoPCalc& model, int section, double x) {
    const FootingProfile p = ReadFootingProfile(model);
    const SectionSlopeFrame f = SectionSlopeFrameFor(model, section, x, p.length);
    if (!f.applies) return 0.0;
    double g = p.length - (p.u1 + p.n1) - (p.u2 + p.n2);
    if (f.e - g < f.d) return 0.0;
    const struct {
        double run, rise, flat;
    } steps[] = {{p.u1, p.h1, p.n1}, {p.u2, p.h2, p.n2}};
    const int stepCount = p.twoSteps ? 2 : 1;
    for (int i = 0; i < stepCount; ++i) {
        g += steps[i].run;
        if (f.e - g < f.d) {
            if (!(steps[i].run > 0.0)) return 0.0;  // a vertical step has no inclination
            const double value = RoundedInclination(steps[i].rise, steps[i].run);
            return f.d > 0.0 ? -value : value;
        }
        g += steps[i].flat;
    }
    return 0.0;
}

int HasUndersideStep(const CTarvoPCalc& model) {
    const FootingProfile p = ReadFootingProfile(model);
    return (p.h1 > kGeometryTolerance || (p.twoSteps && p.h2 > kGeometryTolerance)) ? 1 : 0;
}

double GetSectionFullWidth(const CTarvoPCalc& model, int section) {
    return model.GetFootingLength(GetFootingSectionDirection(section) == 0 ? 1 : 0) * LengthPerMetre();
}

double GetOuterPileRowDistance(const CTarvoPCalc& model, int section) {
    const int direction = GetFootingSectionDirection(section);
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const int rows = piles.GetRowCount(direction);
    if (rows <= 0) return 0.0;
    const double c = -model.GetColumnOffset(direction);
    const double distance = (section == 1 || section == 3) ? c + piles.GetRowPosition(direction, rows - 1)
                                                           : -(piles.GetRowPosition(direction, 0) + c);
    return distance - GetColumnWidth(model, section) / 2.0;
}

double GetProfileSign(const CTarvoPCalc& model) {
    const std::int32_t position = GeometryStepPosition(model);
    return (position == 0 || position == 1) ? 1.0 : -1.0;
}

double GetStructDimension(const CTarvoPCalc& model, int direction, int entered) {
    const CTarvoStructPier& pier = model.GetStructPier();
    if (entered != 0) return direction == 0 ? pier.m_dB3 : pier.m_dL3;
    return direction == 0 ? pier.m_dCheckWidthB : pier.m_dCheckWidthL;
}

}  // namespace pier::calc
