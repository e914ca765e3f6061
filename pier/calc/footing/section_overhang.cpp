#include "pier/calc/footing/section_overhang.h"

#include "common/model/forces/force_kind.h"
#include "common/model/soil/water_level_info.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::calc {

namespace section_overhang_detail {

// Sums the solids over the overhang; across the step the section's whole cross-section over the
// overhang length, its moment at half that length.
void SumOverhang(CTarvoPCalc& model, const SectionOverhang& o, double gamma, double kh, CForceList& out) {
    if (o.inStepDirection) {
        SumShapeForcesFullWidth(model, gamma, kh, out);
        return;
    }
    SetShapeLengths(model, o.length);
    SumShapeForces(model, gamma, kh, out);
    out.m_dMx = RoundForce(RoundLength(o.length / 2.0) * out.m_dV);
}

// Where the solids of an overhang lie along the step direction and what their levers count from:
// the whole length across the step, else from the heel end or from the toe end to the section.
struct OverhangRange {
    double reference;
    double from;
    double to;
};

OverhangRange RangeOf(const CTarvoPCalc& model, const SectionOverhang& o) {
    const double lf = model.GetFootingShapeRecord().m_dLength;
    if (!o.inStepDirection) return {0.0, 0.0, -1.0};
    if (o.fromHeel) return {lf - o.length, lf - o.length, lf};
    return {o.length, 0.0, o.length};
}

bool StepsAtStartOrLeft(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return options.m_nStepPosition == 0 || options.m_nStepPosition == 1;
}

}  // namespace section_overhang_detail

using namespace section_overhang_detail;

SectionOverhang GetSectionOverhang(const CTarvoPCalc& model, int section, double offset) {
    SectionOverhang o;
    o.direction = (section == 0 || section == 1) ? 0 : 1;
    o.inStepDirection = IsStepDirection(model, o.direction);
    const bool startSide = StepsAtStartOrLeft(model);
    if (o.inStepDirection)
        o.fromHeel = ((section == 1 || section == 3) && startSide) || ((section == 0 || section == 2) && !startSide);
    else
        o.fromHeel = startSide ? section == 2 : section == 0;
    o.length = RoundLength(model.GetSideEdgeDistance(section, offset));
    return o;
}

double SectionDistance(const CTarvoPCalc& model, int section, double offset) {
    if (offset >= -0.0001) return offset;
    const CTarvoStructPier& pier = model.GetStructPier();
    return ((section == 0 || section == 1) ? pier.m_dCheckWidthB : pier.m_dCheckWidthL) / 2.0;
}

void CalcOverhangFootingForces(CTarvoPCalc& model, int section, double offset, double gamma, double kh,
                               CForceList& out, double top, double raise) {
    out.Clear();
    const SectionOverhang o = GetSectionOverhang(model, section, offset);
    if (o.length <= 0.0) return;
    const OverhangRange r = RangeOf(model, o);
    BuildFootingShapes(model, o.direction, 0, r.reference, top, raise, r.from, r.to);
    SumOverhang(model, o, gamma, kh, out);
}

void CalcOverhangVoidForces(CTarvoPCalc& model, int section, double offset, double gamma, double kh, CForceList& out,
                            double voidHeight) {
    out.Clear();
    const SectionOverhang o = GetSectionOverhang(model, section, offset);
    if (o.length <= 0.0) return;
    const double lf = model.GetFootingShapeRecord().m_dLength;
    if (!o.inStepDirection)
        BuildFootingStepVoidShapes(model, o.direction, 1, voidHeight, -1.0);
    else if (o.fromHeel)
        BuildOverhangStepVoidShapes(model, o.direction, 0, voidHeight, lf - o.length);
    else
        BuildFootingStepVoidShapes(model, o.direction, 0, voidHeight, o.length);
    SumOverhang(model, o, gamma, kh, out);
}

void CalcOverhangNetForces(CTarvoPCalc& model, int section, double offset, CForceList& out) {
    const double gamma = model.GetUnitWeight().m_dFootingConcrete;
    CForceList footing, voidPart;
    CalcOverhangFootingForces(model, section, offset, gamma, 0.0, footing);
    CalcOverhangVoidForces(model, section, offset, gamma, 0.0, voidPart);
    out.Clear();
    if (!(footing.m_dV > 0.0)) return;
    out.m_dV = footing.m_dV - voidPart.m_dV;
    out.m_dMx = footing.m_dMx - voidPart.m_dMx;
}

namespace section_overhang_detail {

bool OverhangSoilPart(CTarvoPCalc& model, int section, double offset, double gamma, double level, bool footingPart,
                      CForceList& out) {
    out.Clear();
    const CTarvoSoilData& soil = model.GetSoilData();
    if (soil.m_nShape == 0) return false;
    const SectionOverhang o = GetSectionOverhang(model, section, offset);
    if (o.length <= 0.0) return false;
    // Soil of constant height: the raised footing body; of constant slope: the stretches under its
    // ground line. From either the footing inside it.
    const OverhangRange r = RangeOf(model, o);
    if (soil.m_nShape == 2) {
        CalcOverhangFootingForces(model, section, offset, gamma, 0.0, out, level, footingPart ? 0.0 : soil.m_dHd);
    } else {
        if (footingPart)
            BuildFootingShapesUnderSoil(model, o.direction, r.reference, level, r.from, r.to);
        else
            BuildSlopeSoilShapes(model, o.direction, r.reference, level, r.from, r.to);
        SumOverhang(model, o, gamma, 0.0, out);
    }
    return true;
}

}  // namespace section_overhang_detail

void CalcOverhangSoilBlock(CTarvoPCalc& model, int section, double offset, double gamma, double level, CForceList& out) {
    OverhangSoilPart(model, section, offset, gamma, level, false, out);
}

void CalcOverhangSoilFooting(CTarvoPCalc& model, int section, double offset, double gamma, double level,
                             CForceList& out) {
    OverhangSoilPart(model, section, offset, gamma, level, true, out);
}

void CalcOverhangSoilForces(CTarvoPCalc& model, int section, int withSoil, double offset, CForceList& out,
                            double gamma, double level) {
    out.Clear();
    if (withSoil == 0) return;
    CForceList block, footing;
    CalcOverhangSoilBlock(model, section, offset, gamma, level, block);
    if (!(block.m_dV > 0.001)) return;
    CalcOverhangSoilFooting(model, section, offset, gamma, level, footing);
    out.m_dV = std::max(block.m_dV - footing.m_dV, 0.0);
    out.m_dMx = std::max(block.m_dMx - footing.m_dMx, 0.0);
}

void CalcOverhangBuoyancyForces(CTarvoPCalc& model, int section, int withSoil, double offset,
                                const CWaterLevelInfo& water, CForceList& out) {
    out.Clear();
    if (water.m_nBuoyancy != 1 || !(water.m_dHw > 0.0)) return;
    const CUnitWeight& weights = model.GetUnitWeight();
    CForceList footing, voidPart, soil;
    CalcOverhangFootingForces(model, section, offset, weights.m_dWater, 0.0, footing, water.m_dHw, 0.0);
    CalcOverhangVoidForces(model, section, offset, weights.m_dWater, 0.0, voidPart, water.m_dHw);
    CalcOverhangSoilForces(model, section, withSoil, offset, soil, weights.m_dSurcharge - weights.m_dSurchargeSubmerged,
                           water.m_dHw);
    for (CForceList* part : {&footing, &voidPart, &soil})
        if (!(part->m_dV > 0.001)) part->Clear();
    out.m_dV = footing.m_dV - voidPart.m_dV + soil.m_dV;
    out.m_dMx = footing.m_dMx - voidPart.m_dMx + soil.m_dMx;
}

int IsStepPressureSection(const CTarvoPCalc& model, int section) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    static constexpr int kToeSection[4] = {1, 3, 0, 2};  // by step position 0 start, 1 left, 2 end, 3 right
    const int position = options.m_nStepPosition;
    return (position >= 0 && position < 4 && kToeSection[position] == section) ? 1 : 0;
}

void SpreadStepPressure(CTarvoPCalc& model, int section, double offset, double p, CForceList& out,
                        StepPressureAtSection* values) {
    out.Clear();
    if (values != nullptr) *values = StepPressureAtSection{};
    CFootingOption options;
    model.GetFootingOption(options);
    const bool negativeUsed = options.Get(kFootPassiveLeftOut) == 0;
    if (!(p > 0.0 || (p != 0.0 && negativeUsed))) return;
    const double e = GetSectionOverhang(model, section, -1.0).length;
    const double f = GetSectionOverhang(model, section, offset).length;
    if (!(e > 0.0) || !(f > 0.0)) return;
    const double q0 = RoundForce(2.0 * p / e);
    const double qs = RoundForce(2.0 * p / e * (e - f) / e);
    out.m_dV = RoundForce((q0 + qs) / 2.0 * f);
    const double lever = std::fabs(q0 + qs) < 0.00001 ? 0.0 : RoundLength((qs + 2.0 * q0) / (q0 + qs) * f / 3.0);
    out.m_dMx = RoundForce(out.m_dV * lever);
    if (values != nullptr) *values = StepPressureAtSection{p, q0, qs, lever, out.m_dV, out.m_dMx};
}

bool CalcStepEarthPressureAtSection(CTarvoPCalc& model, int section, double offset, const CTarvoSafetyBase& result,
                                    StepPressureAtSection& values) {
    values = StepPressureAtSection{};
    if (IsStepPressureSection(model, section) == 0) return false;
    const CForceTableElement* pressure = result.FindElement(ForceKind::StepEarthPressure);
    if (pressure == nullptr) return false;
    CForceList part;
    SpreadStepPressure(model, section, offset, pressure->m_dV, part, &values);
    values.pv = pressure->m_dV;
    return true;
}

void CalcOverhangStepPressureForces(CTarvoPCalc& model, int section, double offset, const CTarvoSafetyBase& result,
                                    CForceList& out) {
    out.Clear();
    if (IsStepPressureSection(model, section) == 0) return;
    const CForceTableElement* pressure = result.FindElement(ForceKind::StepEarthPressure);
    if (pressure != nullptr) SpreadStepPressure(model, section, offset, pressure->m_dV, out);
}

void LinearPressureOnOverhang(double p0, double p1, double b, double across, double lo, CForceList& out,
                              OverhangPressure* values) {
    out.Clear();
    if (values != nullptr) *values = OverhangPressure{};
    if (!(lo > 0.0) || !(b > 0.0)) return;
    const auto p = [&](double u) { return p0 + (p1 - p0) * u / b; };
    // The loaded part of [0, lo]: where the pressure is positive.
    double ua = 0.0, ub = std::min(lo, b);
    const double pa0 = p(ua), pb0 = p(ub);
    if (pa0 <= 0.0 && pb0 <= 0.0) return;
    if (pa0 <= 0.0) ua = p0 == p1 ? ub : -p0 * b / (p1 - p0);
    if (pb0 <= 0.0) ub = p0 == p1 ? ua : -p0 * b / (p1 - p0);
    const double w = ub - ua;
    if (!(w > 0.0)) return;
    const double pa = std::max(p(ua), 0.0), pb = std::max(p(ub), 0.0);
    out.m_dV = RoundForce((pa + pb) * across * w / 2.0);
    const double centroid = pa + pb > 0.0 ? w * (pa + 2.0 * pb) / (3.0 * (pa + pb)) : w / 2.0;
    const double lever = RoundLength(lo - (ua + centroid));
    out.m_dMx = RoundForce(lever * out.m_dV);
    // Seen from the section: q1 at the loaded end nearer the section (u = ub), q2 at the far end.
    if (values != nullptr) *values = OverhangPressure{pb, pa, w, lever};
}

namespace section_overhang_detail {

// The ground pressure of a direct foundation's result along the section's direction: at the edge
// on the section's side and at the far edge of the footing, b long; false when it does not act.
bool GroundPressureEnds(CTarvoPCalc& model, int section, const CTarvoSafetyBase& result, int direction,
                        double& atEdge, double& atFar, double& b) {
    if (model.ConsidersGroundReaction() == 0) return false;
    const auto* found = dynamic_cast<const CTarvoSafetyFoundResult*>(&result);
    if (found == nullptr) return false;
    const DirectCheckRecord& check = found->m_checkRecord;
    if (check.m_bReactionComputed == 0) return false;
    b = model.GetFootingLength(direction);
    // The larger pressure q1 lies at the edge towards which the resultant moves: the start or left
    // side (sections 0 and 2) for a moment not below 0.
    const bool nearSide = (result.m_caseRecord.m_dM >= 0.0) == (section == 0 || section == 2);
    if (check.m_dX > b) {
        atEdge = nearSide ? check.m_dQ1 : check.m_dQ2;
        atFar = nearSide ? check.m_dQ2 : check.m_dQ1;
    } else {
        // A triangle over X from the q1 edge.
        const double slope = check.m_dQ1 / check.m_dX;
        atEdge = nearSide ? check.m_dQ1 : check.m_dQ1 - slope * b;
        atFar = nearSide ? check.m_dQ1 - slope * b : check.m_dQ1;
    }
    return true;
}

}  // namespace section_overhang_detail

void CalcOverhangGroundForces(CTarvoPCalc& model, int section, double offset, const CTarvoSafetyBase& result,
                              CForceList& out, double across, OverhangPressure* values) {
    out.Clear();
    if (values != nullptr) *values = OverhangPressure{};
    const SectionOverhang o = GetSectionOverhang(model, section, offset);
    double atEdge = 0.0, atFar = 0.0, b = 0.0;
    if (!GroundPressureEnds(model, section, result, o.direction, atEdge, atFar, b)) return;
    if (across < 0.0) across = model.GetFootingLength(o.direction == 0 ? 1 : 0);
    LinearPressureOnOverhang(atEdge, atFar, b, across, o.length, out, values);
}

}  // namespace pier::calc
