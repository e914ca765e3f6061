/*
 * Computes the vertical force and moment that each load puts on the part of a footing beyond a
 * design section: concrete, backfill, surcharge, overload, earth pressure, buoyancy, ground
 * reaction, pile reactions and arbitrary loads. GetSectionOverhang first turns a section index and
 * a distance x into an overhang length and an end of the step axis, and a term without overhang
 * stays cleared. The weight terms write block records into the model and then sum them, so each
 * build must be summed before the next one replaces it; this is why they take a non-const model.
 * The reaction and pressure terms integrate linear diagrams in closed form instead. Moments are
 * taken about the section, and most terms round V first and derive M from the rounded V so that
 * printed figures multiply out.
 */
#include "abutment/calc/footing/overhang_terms.h"

#include "abutment/model/tolerances.h"
#include "abutment/calc/blocks/block_geometry.h"
#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/blocks/soil_blocks.h"
#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/anyload_rules.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/calc_rounding.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/safety_results.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace abutment::calc {

namespace overhang_detail {

using calc_rounding::RoundForce;
using calc_rounding::RoundLength;

constexpr double kOverhangTolerance = 0.0001;

double OverhangUnitWeight(const CTarvoACalc& model, int index) {
    std::array<double, CTarvoACalc::kUnitWeightCount> w{};
    model.GetUnitWeights(w);
    return w[static_cast<std::size_t>(index)];
}

// The footing options' field, 0 outside the record.
int FootingField(const CTarvoACalc& model, FootingOptionField field) { return model.GetFootingOptionRecord().Get(field); }

// V and M of the blocks just built, weighed with gamma and no inertia; in the direction across the
// step the blocks take the overhang as their depth and M = V·(overhang/2).
void SumOverhangBlocks(CTarvoACalc& model, const SectionOverhang& o, double gamma, CForceList& out) {
    out.Clear();
    // The blocks are always built along the step direction. For a section across it the block
    // lever means nothing, so the overhang becomes the depth and the moment is replaced: V = 100
    // on a 3.0 overhang gives M = 150. The depth has to be set before the sum that uses it.
    const bool across = o.direction != model.GetStepDirection();
    SetBodyBlockDepth(model, across ? o.length : model.GetFootingShapeRecord().m_dWidth);
    SumBodyBlocks(model, gamma, 0.0, out);
    if (across) out.m_dMx = RoundForce(out.m_dV * RoundLength(o.length / 2.0));
    out.m_dH = out.m_dMy = 0.0;
    out.m_dVs = out.m_dV;
    out.m_dMs = out.m_dMx;
}

// out = a - b in V and M.
void SubtractVM(CForceList& out, const CForceList& a, const CForceList& b) {
    // Only V and Mx are taken over; the other components stay as Clear leaves them.
    out.Clear();
    out.m_dV = a.m_dV - b.m_dV;
    out.m_dMx = a.m_dMx - b.m_dMx;
}

}  // namespace overhang_detail

using namespace overhang_detail;

// Sections 0 and 1 lie in direction 0, the others in direction 1. farEnd tells whether the
// overhang ends at the high coordinate of the footing length; step position 2 swaps the ends for
// direction 0, and step position 3 swaps them for direction 1.
SectionOverhang GetSectionOverhang(const CTarvoACalc& model, int section, double x) {
    SectionOverhang o;
    o.direction = GetFootingSectionDirection(section);
    const int option = model.GetBodyOptionRecord().m_nStepPosition;
    if (o.direction == 0)
        o.farEnd = option == 2 ? (section == 0 ? 1 : 0) : (section == 1 ? 1 : 0);
    else
        o.farEnd = option == 3 ? (section == 2 ? 1 : 0) : (section == 3 ? 1 : 0);
    o.length = model.GetWallToEdgeDistance(section, x);
    return o;
}

// Distance of the section from the wall centre. An x below the tolerance, such as the -1.0 used
// for the wall face, is replaced by half the wall width; zero and values within the tolerance pass
// through unchanged.
double GetSectionDistance(const CTarvoACalc& model, int section, double x) {
    return x < -kOverhangTolerance ? GetHalfWallWidth(model, section) : x;
}

// Only section 0 or 1 can be the heel, depending on the abutment side; sections 2 and 3 always
// give 0.
int IsHeelSection(const CTarvoACalc& model, int section) {
    return model.GetBodyOptionRecord().m_nAbutmentSide == 1 ? (section == 1 ? 1 : 0) : (section == 0 ? 1 : 0);
}

// The section on the back of the step, one for each step position. It can coincide with the heel,
// and the earth pressure functions therefore test the heel first.
int IsStepBackSection(const CTarvoACalc& model, int section) {
    switch (model.GetBodyOptionRecord().m_nStepPosition) {
    case 0: return section == 1 ? 1 : 0;
    case 1: return section == 3 ? 1 : 0;
    case 2: return section == 0 ? 1 : 0;
    case 3: return section == 2 ? 1 : 0;
    default: return 0;
    }
}

// Weighs what lies between the reference level of the blocks and the footing top, up to cap, over
// the overhang only. With a footing length of 8.0 and an overhang of 2.5, the far end takes 5.5 to
// 8.0 with levers from 5.5, and the near end takes 0.0 to 2.5 with levers from 2.5. A section
// across the step takes the whole length, written as an end of -1.0.
void CalcOverhangTopWeight(CTarvoACalc& model, int section, double x, double cap, double gamma, CForceList& out) {
    out.Clear();
    const SectionOverhang o = GetSectionOverhang(model, section, x);
    if (!(o.length > kOverhangTolerance)) return;
    const int step = model.GetStepDirection();
    const double b = model.GetFootingLength(step);
    if (o.direction != step)
        BuildFootingTopBlocks(model, step, 0, 0.0, cap, 0.0, 0.0, -1.0);
    else if (o.farEnd != 0)
        BuildFootingTopBlocks(model, step, 0, b - o.length, cap, 0.0, b - o.length, b);
    else
        BuildFootingTopBlocks(model, step, 0, o.length, cap, 0.0, 0.0, o.length);
    SumOverhangBlocks(model, o, gamma, out);
}

// Counterpart of CalcOverhangTopWeight for the space under a stepped underside. Concrete and
// buoyancy subtract it from the top weight, so both functions must use the same section, cap and
// gamma for the difference to be the real body.
void CalcOverhangUndersideWeight(CTarvoACalc& model, int section, double x, double cap, double gamma,
                                 CForceList& out) {
    out.Clear();
    const SectionOverhang o = GetSectionOverhang(model, section, x);
    if (!(o.length > kOverhangTolerance)) return;
    const int step = model.GetStepDirection();
    const double b = model.GetFootingLength(step);
    if (o.direction != step)
        BuildStepUndersideBlocks(model, step, 0, cap, -1.0);
    else if (o.farEnd != 0)
        BuildStepFillBlocks(model, step, 0, cap, b - o.length);
    else
        BuildStepUndersideBlocks(model, step, 0, cap, o.length);
    SumOverhangBlocks(model, o, gamma, out);
}

// Concrete weight is the full prism up to the top face minus the void below the underside. The top
// result is summed into its own list before the underside blocks are built, because both use the
// same records in the model.
void CalcOverhangSelfWeight(CTarvoACalc& model, int section, double x, CForceList& out) {
    out.Clear();
    const double gamma = OverhangUnitWeight(model, CTarvoACalc::kWeightFootingConcrete);
    CForceList top, under;
    CalcOverhangTopWeight(model, section, x, -1.0, gamma, top);
    if (!(top.m_dV > 0.0)) return;
    CalcOverhangUndersideWeight(model, section, x, -1.0, gamma, under);
    SubtractVM(out, top, under);
}

// Only the heel carries backfill. A block count of zero or less leaves out cleared, so a section
// with no soil above it is not an error.
void CalcOverhangBackfill(CTarvoACalc& model, int section, double x, CForceList& out) {
    out.Clear();
    if (IsHeelSection(model, section) == 0) return;
    if (BuildBackfillBlocks(model, 1, GetFootingSectionDirection(section), x, -1.0) <= 0) return;
    SumBodyBlocks(model, OverhangUnitWeight(model, CTarvoACalc::kWeightBackfill), 0.0, out);
    out.m_dH = out.m_dMy = 0.0;
}

// Weight of everything from the footing base level up to the surcharge surface, footing body
// included; CalcOverhangSurcharge later removes the part that is not soil. Shape 0 means no
// surcharge, shape 1 is built from slope blocks, and other shapes raise the top blocks by m_dHd.
void CalcOverhangSurchargeTotal(CTarvoACalc& model, int section, double x, double gamma, double cap,
                                CForceList& out) {
    out.Clear();
    const SoilOnFootingBlock& soil = model.GetSoilBlock();
    const SectionOverhang o = GetSectionOverhang(model, section, x);
    if (soil.m_nShape == 0 || !(o.length > kOverhangTolerance)) return;
    const int step = model.GetStepDirection();
    const double b = model.GetFootingLength(step);
    const bool across = o.direction != step;
    const double lo = across ? 0.0 : (o.farEnd != 0 ? b - o.length : 0.0);
    const double hi = across ? -1.0 : (o.farEnd != 0 ? b : o.length);
    const double reference = across ? 0.0 : (o.farEnd != 0 ? b - o.length : o.length);
    if (soil.m_nShape == 1) {
        // Levers forward from the reference: a low-end overhang turns them toward its edge below.
        BuildSurchargeSlopeBlocks(model, step, reference, cap, lo, hi);
        SumOverhangBlocks(model, o, gamma, out);
        // The slope blocks measure levers toward higher coordinates, so an overhang at the low end
        // comes out negative. The sign is turned here to make M positive toward the free edge, as
        // in the other terms.
        if (!across && o.farEnd == 0) out.m_dMx = -out.m_dMx;
    } else {
        BuildFootingTopBlocks(model, step, 0, reference, cap, soil.m_dHd, lo, hi);
        SumOverhangBlocks(model, o, gamma, out);
    }
    // A weight this small is rounding residue, and clearing it also removes the moment that came
    // with it.
    if (out.m_dV < 0.001) out.Clear();
}

// Weight of the footing body below the soil, taken over exactly the stretch that
// CalcOverhangSurchargeTotal covers. It is the part to subtract, so the two must stay in step on
// range, reference and cap.
void CalcOverhangSoilOutline(CTarvoACalc& model, int section, double x, double gamma, double cap, CForceList& out) {
    out.Clear();
    const SoilOnFootingBlock& soil = model.GetSoilBlock();
    const SectionOverhang o = GetSectionOverhang(model, section, x);
    if (soil.m_nShape == 0 || !(o.length > kOverhangTolerance)) return;
    if (soil.m_nShape != 1) {
        CalcOverhangTopWeight(model, section, x, cap, gamma, out);
        return;
    }
    const int step = model.GetStepDirection();
    const double b = model.GetFootingLength(step);
    const bool across = o.direction != step;
    const double lo = across ? 0.0 : (o.farEnd != 0 ? b - o.length : 0.0);
    // The upper limit is the real length b and not -1.0, because std::min clips the segments
    // against it and a negative limit would drop them all.
    const double hi = across ? b : (o.farEnd != 0 ? b : o.length);
    const double reference = across ? 0.0 : (o.farEnd != 0 ? b - o.length : o.length);
    model.BuildSoilOutline();
    ClearBodyBlocks(model);
    int next = 0;
    for (const SoilSegment& segment : model.GetSoilSegments()) {
        if (segment.m_nFlag != 1) continue;
        // Each segment is clipped to the overhang. A segment from 0.0 to 6.0 on an overhang from
        // 5.5 to 8.0 contributes 5.5 to 6.0, and slivers within the tolerance are skipped.
        const double start = std::max(segment.m_dXStart, lo);
        const double end = std::min(segment.m_dXEnd, hi);
        if (end - start <= kOverhangTolerance) continue;
        // A first block index of 0 clears the records; later segments append.
        next = BuildFootingTopBlocks(model, step, next, reference, cap, 0.0, start, end);
    }
    // All segments are summed in one go, so the appended blocks must still be in the records at
    // this point. With no block appended, the records are empty thanks to the earlier
    // ClearBodyBlocks.
    SumOverhangBlocks(model, o, gamma, out);
}

// Surcharge soil alone: total minus footing body and, on the heel, minus the soil that
// CalcSurchargeSoilForce gives for the same section.
void CalcOverhangSurcharge(CTarvoACalc& model, int section, double x, double gamma, double cap, CForceList& out) {
    out.Clear();
    CForceList total, footing;
    CalcOverhangSurchargeTotal(model, section, x, gamma, cap, total);
    if (!(total.m_dV > 0.001)) return;
    CalcOverhangSoilOutline(model, section, x, gamma, cap, footing);
    SubtractVM(out, total, footing);
    if (IsHeelSection(model, section) != 0) {
        CForceList overWall;
        CalcSurchargeSoilForce(model, 0, GetFootingSectionDirection(section), x, gamma, cap, overWall);
        out.m_dV -= overWall.m_dV;
        out.m_dMx -= overWall.m_dMx;
    }
    // Rounding waits until every part is subtracted. The floor at zero keeps small differences
    // between large sums from turning into an uplift.
    out.m_dV = std::max(RoundForce(out.m_dV), 0.0);
    out.m_dMx = std::max(RoundForce(out.m_dMx), 0.0);
}

// Uniform load on the overhang, with q chosen by the seismic flag and the width either the load's
// own or the wall's. The loaded length stops at the wall, so for a section inside the wall the
// lever grows while the length does not.
void CalcOverhangOverload(const CTarvoACalc& model, int section, double x, int seismic, CForceList& out,
                          OverhangOverloadRecord* record) {
    out.Clear();
    OverhangOverloadRecord r;
    COverloadInfo overload;
    model.GetOverload(overload);
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const double d = GetFootingEdgeDistance(model, section);
    // A section at the wall face sees the whole heel: g = d.
    const double from = x < -kOverhangTolerance ? wall.m_dBW / 2.0 : x;
    // g runs from the section to the footing edge. With d = 3.0, m_dBW = 2.0 and x = 0.5 it is
    // 3.5; if the thickness difference of 0.3 applies, reach is 2.7, so the length is 2.7 and the
    // lever 3.5 - 1.35 = 2.15.
    const double g = RoundLength(d + wall.m_dBW / 2.0 - from);
    double reach = d;
    if (model.GetBodyOptionRecord().m_nWallThickness == 1) reach -= wall.m_dThicknessDifference;
    // The zero floor covers a section beyond the edge or a thickness difference larger than the
    // heel, which then carry no load.
    r.length = std::max(std::min(g, reach), 0.0);
    r.lever = RoundLength(g - r.length / 2.0);
    r.q = seismic != 0 ? overload.m_dQE : overload.m_dQ;
    r.width = overload.m_nWidthRule == 1 ? overload.m_dL : wall.m_dLW;
    r.v = RoundForce(r.length * r.width * r.q);
    r.m = RoundForce(r.v * r.lever);
    out.m_dV = out.m_dVs = r.v;
    out.m_dMx = out.m_dMs = r.m;
    if (record != nullptr) *record = r;
}

// Spreads a vertical force pv as a triangle that is zero at the wall face and 2·pv/a at the
// footing edge, and integrates the part beyond the section. With a = 4.0, pv = 80 and a section
// 2.0 from the edge, qe = 40 and qs = 20, so V = 60 and the lever is about 1.11.
void SpreadOverhangPressure(const CTarvoACalc& model, int section, double x, double pv, CForceList& out,
                            OverhangSpreadRecord* record) {
    out.Clear();
    OverhangSpreadRecord r;
    r.pv = pv;
    const double a = model.GetWallToEdgeDistance(section, -1.0);
    const double beyond = model.GetWallToEdgeDistance(section, x);
    // A section inside the wall carries the whole triangle, its lever lengthened by the distance
    // from the section to the face (the pressure never reaches under the wall).
    const double e = std::min(beyond, a);
    // Both lengths divide or scale the diagram below. If either vanishes, the force stays zero and
    // the record keeps only pv.
    if (a > kOverhangTolerance && e > kOverhangTolerance) {
        r.qe = RoundForce(2.0 * pv / a);
        r.qs = RoundForce(2.0 * pv / a * (a - e) / a);
        r.length = e;
        out.m_dV = RoundForce((r.qs + r.qe) * e / 2.0);
        const double sum = r.qs + r.qe;
        // The centroid formula divides by the sum of the end intensities, so a sum near zero gives
        // a lever of 0. The term beyond - e is nonzero only for a section inside the wall.
        r.lever = std::fabs(sum) < tolerance::kFineLoad ? 0.0 : RoundLength((r.qs + 2.0 * r.qe) / sum * e / 3.0 + (beyond - e));
        out.m_dMx = RoundForce(out.m_dV * r.lever);
    }
    if (record != nullptr) *record = r;
}

// Takes the pressure from a stability result that is already computed. Returns the force kind
// used, or 0 when the section has no soil behind it, the result has no such element, or the force
// is zero or is a negative one that the option leaves out. The record is reset first, so a 0 never
// leaves old figures in it.
int CalcOverhangEarthPressure(const CTarvoACalc& model, int section, double x, const CTarvoSafetyBase& result,
                              CForceList& out, OverhangSpreadRecord* record) {
    out.Clear();
    if (record != nullptr) *record = OverhangSpreadRecord{};
    int kind = 0;
    if (IsHeelSection(model, section) != 0)
        kind = ForceKind::AbutmentEarthPressure;
    else if (IsStepBackSection(model, section) != 0)
        kind = ForceKind::StepEarthPressure;
    if (kind == 0) return 0;
    const CForceTableElement* element = result.FindElement(kind);
    if (element == nullptr) return 0;
    const double pv = element->m_dV;
    const bool passiveLeftOut = FootingField(model, kFootPassiveEarthPressure) != 0;
    if (pv == 0.0 || (pv < 0.0 && passiveLeftOut)) return 0;
    SpreadOverhangPressure(model, section, x, pv, out, record);
    if (record != nullptr) record->abutmentBack = kind == ForceKind::AbutmentEarthPressure ? 1 : 0;
    return kind;
}

// Computes the pressure afresh for the level-2 check instead of reading it from a stability
// result. The option picks the pressure state: 1 is ordinary and 2 seismic, both with the level-1
// flag set, and 3 clears that flag and is seismic only for a nonzero motionType. Other values
// contribute nothing.
int CalcOverhangEqEarthPressure(CTarvoACalc& model, int section, double x, int motionType, double waterLevel,
                                CForceList& out, OverhangSpreadRecord* record) {
    out.Clear();
    if (record != nullptr) *record = OverhangSpreadRecord{};
    const int handling = FootingField(model, kFootLevel2EarthPressure);
    int seismic = 0, level1 = 1;
    switch (handling) {
    case 1: seismic = 0; level1 = 1; break;
    case 2: seismic = 1; level1 = 1; break;
    case 3: seismic = motionType != 0 ? 1 : 0; level1 = 0; break;
    default: return 0;
    }
    int abutmentBack = 0;
    if (IsHeelSection(model, section) != 0)
        abutmentBack = 1;
    else if (IsStepBackSection(model, section) == 0)
        return 0;
    CForceList pressure;
    CalcBackEarthPressure(model, 0, seismic, 0, EarthPressMember::Footing, level1, waterLevel, pressure, abutmentBack,
                          0, 1);
    // The stability's sign of an end-side abutment's moment does not touch V: the vertical component
    // presses the overhang down as it stands.
    if (x >= 0.0) SpreadOverhangPressure(model, section, x, pressure.m_dV, out, record);
    if (record != nullptr) {
        record->pv = pressure.m_dV;
        record->abutmentBack = abutmentBack;
    }
    return 1;
}

// Adds up the weight that water takes away below the level hw: the footing body at the water unit
// weight, and the soils at the difference between their two unit weights. The surcharge part comes
// in as a function so that the caller decides how it is computed; an empty one skips it.
void CalcOverhangBuoyancy(CTarvoACalc& model, int section, double x, int waterRecord, CForceList& out,
                          const OverhangSurchargeTerm& surcharge) {
    out.Clear();
    CWaterLevelInfo water;
    model.GetWaterLevel(water, waterRecord);
    const double hw = water.m_dHw;
    if (water.m_nBuoyancy != 1 || !(hw > 0.0)) return;
    const double gw = OverhangUnitWeight(model, CTarvoACalc::kWeightWater);
    const auto take = [&](const CForceList& term, double sign) {
        // A term without real weight is ignored together with its moment, so a residue in M cannot
        // enter on its own.
        if (term.m_dV > 0.001) {
            out.m_dV += sign * term.m_dV;
            out.m_dMx += sign * term.m_dMx;
        }
    };
    CForceList share;
    // The same top minus underside pair as for the concrete weight, but capped at hw, which leaves
    // only the submerged body.
    CalcOverhangTopWeight(model, section, x, hw, gw, share);
    take(share, 1.0);
    CalcOverhangUndersideWeight(model, section, x, hw, gw, share);
    take(share, -1.0);
    // share is reused for each term. The calls above clear it themselves, while here and for the
    // backfill it is cleared first, so that a callee that only adds starts from zero.
    if (surcharge) {
        share.Clear();
        surcharge(model, section, x,
                  OverhangUnitWeight(model, CTarvoACalc::kWeightSurchargeSoil) -
                      OverhangUnitWeight(model, CTarvoACalc::kWeightSurchargeSoil + 1),
                  hw, share);
        take(share, 1.0);
    }
    if (IsHeelSection(model, section) != 0 &&
        BuildBackfillBlocks(model, 1, GetFootingSectionDirection(section), x, hw) > 0) {
        share.Clear();
        SumBodyBlocks(model,
                      OverhangUnitWeight(model, CTarvoACalc::kWeightBackfill) -
                          OverhangUnitWeight(model, CTarvoACalc::kWeightBackfill + 1),
                      0.0, share);
        take(share, 1.0);
    }
    out.m_dV = RoundForce(out.m_dV);
    out.m_dMx = RoundForce(out.m_dMx);
}

// Integrates the soil reaction under an overhang of length a. X is the contact length measured
// from the q1 edge and Bd the footing length: up to Bd the diagram is a triangle ending at zero,
// beyond it a trapezoid from q1 to q2. In the record, qe is the intensity at the outer end of the
// loaded part and qs the one toward the section.
void IntegrateOverhangReaction(double X, double q1, double q2, double Bd, double a, double w, bool atQ1Edge,
                               CForceList& out, OverhangReactionRecord* record) {
    out.Clear();
    OverhangReactionRecord r;
    r.width = w;
    bool acts = X > 0.0 && a > 0.0 && Bd > 0.0;
    if (acts && atQ1Edge) {
        r.qe = q1;
        // The contact ends before the section is reached. With X = 1.5 and a = 2.0 the loaded
        // length is 1.5 and qs is 0; the offset of 0.5 is the unloaded gap that the lever has to
        // include.
        if (X < a) {
            r.length = X;
            r.qs = 0.0;
            r.offset = a - X;
        } else {
            r.length = a;
            // With q1 = 300 and a = 2.0, a triangle of X = 6.0 gives qs = 4·300/6 = 200, and a
            // trapezoid with Bd = 8.0 and q2 = 100 gives 300 - 200·2/8 = 250.
            r.qs = X <= Bd ? (X - a) * q1 / X : q1 + (q2 - q1) * a / Bd;
        }
    } else if (acts) {
        // On the edge away from q1 the triangle may not reach the overhang at all. With Bd = 8.0
        // and a = 2.0, X = 6.0 gives nothing, while X = 7.0 loads a length of 1.0 next to the
        // section with qs = 300·1/7.
        if (X <= Bd - a) {
            acts = false;
        } else if (X <= Bd) {
            r.qe = 0.0;
            r.length = X - (Bd - a);
            r.qs = q1 * r.length / X;
        } else {
            r.qe = q2;
            r.length = a;
            r.qs = q2 + (q1 - q2) * a / Bd;
        }
    }
    if (acts) {
        r.qs = RoundForce(r.qs);
        const double sum = r.qe + r.qs;
        out.m_dV = RoundForce(sum * w * r.length / 2.0);
        // The centroid is measured from the outer end, so the lever from the section is the length
        // minus it, plus the gap. For the triangle with X = 1.5 and a = 2.0 it is 1.5 - 0.5 + 0.5
        // = 1.5. A vanishing sum falls back to the middle to avoid dividing by zero.
        const double centroid = std::fabs(sum) < tolerance::kFineLoad ? r.length / 2.0 : r.length * (r.qe + 2.0 * r.qs) / (3.0 * sum);
        r.lever = RoundLength(r.length - centroid + r.offset);
        out.m_dMx = RoundForce(out.m_dV * r.lever);
    } else {
        // Values set before the contact test failed are discarded, and only the width remains in
        // the record.
        r = OverhangReactionRecord{};
        r.width = w;
    }
    if (record != nullptr) *record = r;
}

// Applies only when the option is on and the result is that of a direct foundation; for any other
// result type the cast gives null and the term stays zero. When the width is split into two
// strips, out holds their sum while record describes the first strip alone; parts carries both.
void CalcOverhangGroundReaction(const CTarvoACalc& model, int section, double x, const CTarvoSafetyBase& result,
                                CForceList& out, OverhangReactionRecord* record, OverhangReactionParts* parts) {
    out.Clear();
    if (record != nullptr) *record = OverhangReactionRecord{};
    if (parts != nullptr) *parts = OverhangReactionParts{};
    if (FootingField(model, kFootGroundReaction) == 0) return;
    const auto* direct = dynamic_cast<const CTarvoSafetyFoundResult*>(&result);
    if (direct == nullptr) return;
    const DirectCheckRecord& check = direct->m_checkRecord;
    // Reactions that were not computed, are not finite or reach 1.0e19 must not enter the
    // integration, where they would spoil the whole section sum.
    if (check.m_bReactionComputed == 0 || !std::isfinite(check.m_dQ1) || !std::isfinite(check.m_dQ2) ||
        !std::isfinite(check.m_dX) || check.m_dQ1 >= 1.0e19)
        return;
    const int direction = GetFootingSectionDirection(section);
    const double a = model.GetWallToEdgeDistance(section, x);
    const double bd = model.GetFootingLength(direction);
    const double w = model.GetFootingLength(direction != 0 ? 0 : 1);
    const bool nearSide = section == 0 || section == 2;
    // The sign of the stability moment decides which edge carries q1. With M of zero or more it is
    // the edge of sections 0 and 2, otherwise that of sections 1 and 3.
    const bool atQ1 = result.m_caseRecord.m_dM >= 0.0 ? nearSide : !nearSide;
    const double w1 = GetReactionWidthAcross(model, direction, 1);
    OverhangReactionRecord first;
    // A w1 of zero or less means no split, and the single call then takes the full width w.
    IntegrateOverhangReaction(check.m_dX, check.m_dQ1, check.m_dQ2, bd, a, w1 > 0.0 ? w1 : w, atQ1, out, &first);
    if (record != nullptr) *record = first;
    if (parts != nullptr) {
        parts->count = 1;
        parts->force[0] = out;
        parts->record[0] = first;
    }
    if (w1 > 0.0) {
        // The rest of the width takes the diagram before the correction across the step.
        CForceList rest;
        IntegrateOverhangReaction(check.m_dXUncorrected, check.m_dQ1Uncorrected, check.m_dQ2Uncorrected, bd, a,
                                  w - w1, atQ1, rest, parts != nullptr ? &parts->record[1] : nullptr);
        if (parts != nullptr) {
            parts->count = 2;
            parts->force[1] = rest;
        }
        out.m_dV += rest.m_dV;
        out.m_dMx += rest.m_dMx;
    }
}

// Splits the width of a footing stepped across the checked direction into the strip at the lowest
// level and the rest. Where no split applies it returns -1.0 for the first strip and 0.0 for the
// rest, which callers can tell from a real width by its sign.
double GetReactionWidthAcross(const CTarvoACalc& model, int direction, int first) {
    const int step = model.GetStepDirection();
    if ((direction != 0 ? 1 : 0) == step || model.GetSafetyDirectRecord().m_bStepReactionCorrection == 0)
        return first != 0 ? -1.0 : 0.0;
    const blocks_detail::FootingProfile f = blocks_detail::ReadFootingProfile(model);
    if (!f.usable) return first != 0 ? -1.0 : 0.0;
    // The lowest face plus half the slope of every step that has height.
    double lowest = f.length - f.underSlope1 - f.underFlat1 - (f.twoSteps ? f.underSlope2 + f.underFlat2 : 0.0);
    // Half of each slope is counted to the lower face. A length of 8.0 with one step of slope 1.0
    // and flat 2.0 gives 8 - 3 + 0.5 = 5.5, leaving 2.5 for the rest. The clamp that follows keeps
    // both strips within the length.
    if (f.underRise1 > 0.0) lowest += f.underSlope1 / 2.0;
    if (f.twoSteps && f.underRise2 > 0.0) lowest += f.underSlope2 / 2.0;
    lowest = std::min(std::max(lowest, 0.0), f.length);
    return first != 0 ? lowest : f.length - lowest;
}

namespace {

// What the walk over the pile rows decides once for a section, and where it puts what it finds.
struct PileRowWalk {
    // The walk refers to the caller's objects and owns none of them, so it must not outlive the
    // call that builds it. rows and heads may be null when only the sums are wanted.
    const CTarvoACalc& model;
    const CPileReactRoot& reactions;
    const OverhangPileOptions& options;
    CForceList& out;
    std::vector<CPileRowSectionForce>* rows;
    std::vector<OverhangPileHeadEntry>* heads;
    int axis = 0;
    double sign = 1.0;        // +1 where the overhang runs towards the far edge (sections 1 and 3)
    double from = 0.0;        // the section's distance from the wall
    int sameRow = 0;          // "同じ杭反力とする": every pile of a row takes the row's reaction
    bool horizontal = false;  // the pile heads' horizontal forces and moments enter too
    bool oneByOne = false;    // each present pile once rather than the row as a whole
    int counted = 0;
};

// One row beyond the section: its index, its lever arm from the section and the level of its pile
// heads above the lowest underside.
struct PileRowPlace {
    int row = 0;
    double distance = 0.0;
    double headLevel = 0.0;
};

// Settles everything that is the same for all rows before the loop starts. Level 1 reads its
// settings from the footing options and level 2 mostly from the seismic case root, so the level
// flag has to be normalised first.
void DecidePileRowWalk(PileRowWalk& walk, int section, double x) {
    const CTarvoACalc& model = walk.model;
    walk.axis = GetFootingSectionDirection(section);
    walk.sign = (section == 1 || section == 3) ? 1.0 : -1.0;
    walk.from = GetSectionDistance(model, section, x);
    const int level1 = walk.options.level1 != 0 ? 1 : 0;
    walk.sameRow = level1 != 0 ? FootingField(model, kFootSameRowReaction) : model.GetEqCaseRoot().m_nRowReaction;
    walk.horizontal = UsesPileReactionMoments(model, walk.options.pileOption, level1) != 0;
    // As the footing design runs take them.
    walk.oneByOne = UsesLevel2PileRowsAcross(model, walk.axis, level1) != 0;
}

// The row's pile heads stand on the stepped underside when the rows run along the step.
double PileHeadLevel(const CTarvoACalc& model, int axis, double position) {
    const int stepDirection = model.GetStepDirection();
    // Rows that run across the step are given level 0.0, since a single row would cross several
    // underside levels.
    if (axis != stepDirection) return 0.0;
    const double b = model.GetFootingLength(stepDirection);
    const double stepSign = model.GetStepSign(stepDirection);
    // Converts a position from the footing centre into a coordinate along the step profile. With b
    // = 8.0 and a position of 1.5, a step sign of +1 gives 5.5 and a sign of -1 gives 2.5.
    return model.GetStepHeightAt(RoundLength(b / 2.0 + stepSign * position));
}

// The vertical reaction of n piles and its moment about the section.
void AddVerticalReaction(PileRowWalk& walk, const PileRowPlace& place, const CPileReactInfo& reaction, int n) {
    // The row force is rounded before the moment is taken from it, so the sums in out equal the
    // sums of the listed rows.
    const double v = RoundForce(n * reaction.m_dR);
    walk.out.m_dV += v;
    walk.out.m_dMx += RoundForce(v * place.distance);
    if (walk.rows == nullptr) return;
    CPileRowSectionForce entry;
    entry.rowIndex = place.row;
    entry.pileCount = n;
    entry.reactionPerPile = reaction.m_dR;
    entry.rowReaction = v;
    entry.leverArm = place.distance;
    entry.moment = RoundForce(v * place.distance);
    walk.rows->push_back(entry);
}

// The horizontal reaction of n pile heads with its moment over the head level, and the heads'
// moments.
void AddHeadReaction(PileRowWalk& walk, const PileRowPlace& place, const CPileReactInfo& reaction, int n) {
    const double s = walk.sign;
    // The factor s turns the force toward the overhang's own direction. With s = 1, five piles of
    // H = 20 and M = 10, and a reference 0.6 above the heads, hp is 100, H drops by 100 and Mx
    // grows by 60 + 50 = 110. The same piles on the opposite side give -110.
    const double hp = s * RoundForce(n * reaction.m_dH);
    walk.out.m_dH -= hp;
    const double my = RoundForce((walk.options.referenceLevel - place.headLevel) * hp);
    const double mt = s * RoundForce(n * reaction.m_dM);
    walk.out.m_dMx += my + mt;
    if (walk.heads == nullptr) return;
    // The reactions enter the section negated: upper tension positive.
    OverhangPileHeadEntry head;
    head.rowIndex = place.row;
    head.pileCount = n;
    head.horizontalPerPile = reaction.m_dH;
    head.horizontal = RoundForce(n * reaction.m_dH);
    head.lever = walk.options.referenceLevel - place.headLevel;
    head.momentY = -my;
    head.headMomentPerPile = reaction.m_dM;
    head.momentT = -mt;
    walk.heads->push_back(head);
}

// The reaction at index of the row, taken by n piles; false when the reactions have none there.
bool AddRowReaction(PileRowWalk& walk, const PileRowPlace& place, int index, int n) {
    CPileReactInfo reaction;
    // The reaction is fetched before anything is added, so a missing one leaves the sums and lists
    // as they were for this pile.
    if (walk.reactions.GetReact(place.row, index, reaction) == 0) return false;
    AddVerticalReaction(walk, place, reaction, n);
    if (walk.horizontal) AddHeadReaction(walk, place, reaction, n);
    ++walk.counted;
    return true;
}

// Every reaction of one row: pile by pile across the row, or the row as one.
bool AddRowReactions(PileRowWalk& walk, const PileRowPlace& place) {
    const CPileArrangement& piles = walk.model.GetPileArrangement();
    const int axis = walk.axis;
    // As a whole, the row uses the reaction at index 0 multiplied by its pile count.
    if (!walk.oneByOne) return AddRowReaction(walk, place, 0, piles.GetPileCountInRow(axis, place.row));
    // index counts only present piles, so a gap uses up no reaction: with crossings present,
    // absent, present the two piles take reactions 0 and 1. When the row shares one reaction, all
    // of them take 0.
    int index = 0;
    for (int crossing = 0; crossing < piles.GetRowCount(1 - axis); ++crossing) {
        const int present = axis == 0 ? piles.IsPilePresent(place.row, crossing) : piles.IsPilePresent(crossing, place.row);
        if (present == 0) continue;
        if (!AddRowReaction(walk, place, walk.sameRow != 0 ? 0 : index, 1)) return false;
        ++index;
    }
    return true;
}

}  // namespace

namespace overhang_detail {

// Sums the reactions of all pile rows beyond the section. Returns the number of reactions added,
// which means rows or single piles depending on the walk, 0 when there is nothing beyond the
// section, and -1 when a reaction is missing. After -1 the sums cover only the rows before the
// gap, so the return value has to be tested first.
int WalkOverhangPileRows(const CTarvoACalc& model, int section, double x, const CPileReactRoot& reactions,
                         const OverhangPileOptions& options, CForceList& out, int& firstRow,
                         std::vector<CPileRowSectionForce>* rows, std::vector<OverhangPileHeadEntry>* heads) {
    out.Clear();
    firstRow = -1;
    if (rows != nullptr) rows->clear();
    if (heads != nullptr) heads->clear();
    if (!(GetSectionOverhang(model, section, x).length > kOverhangTolerance)) return 0;
    PileRowWalk walk{model, reactions, options, out, rows, heads};
    DecidePileRowWalk(walk, section, x);
    const CPileArrangement& piles = model.GetPileArrangement();
    const double offset = model.GetWallOffset(walk.axis);
    for (int row = 0; row < piles.GetRowCount(walk.axis); ++row) {
        const double position = piles.GetRowPosition(walk.axis, row);
        // Distance from the section, positive toward the free edge. A row at -2.5 with a wall
        // offset of 0.5, sign -1 and from = 1.0 lies 3.0 - 1.0 = 2.0 beyond. A row exactly on the
        // section is counted with a lever of zero.
        const double distance = (position - offset) * walk.sign - walk.from;
        if (distance <= -kOverhangTolerance) continue;
        if (piles.GetPileCountInRow(walk.axis, row) <= 0) continue;
        // firstRow is the lowest row index that counts, which is not necessarily the row nearest
        // to the section. It stays -1 if none does.
        if (firstRow < 0) firstRow = row;
        const PileRowPlace place{row, distance, PileHeadLevel(model, walk.axis, position)};
        if (!AddRowReactions(walk, place)) return -1;
    }
    out.m_dVs = out.m_dV;
    out.m_dMs = out.m_dMx;
    return walk.counted;
}

}  // namespace overhang_detail

int CalcOverhangPileReactions(const CTarvoACalc& model, int section, double x, const CPileReactRoot& reactions,
                              const OverhangPileOptions& options, CForceList& out, int& firstRow) {
    return WalkOverhangPileRows(model, section, x, reactions, options, out, firstRow, nullptr, nullptr);
}

// Pile head forces count when their option is on, except in a shear check whose own option
// restricts it to vertical forces. Both options are read for the level asked.
int UsesPileReactionMoments(const CTarvoACalc& model, int shearCheck, int level1) {
    const int headForces =
        level1 != 0 ? FootingField(model, kFootPileHeadForces) : model.GetEqCaseRoot().m_nPileHeadForces;
    const int shearVerticalOnly = FootingField(model, level1 != 0 ? kFootLevel1ShearForces : kFootLevel2ShearForces);
    return headForces != 0 && !(shearCheck != 0 && shearVerticalOnly != 0) ? 1 : 0;
}

int CollectOverhangPileReactions(const CTarvoACalc& model, int section, double x, const CPileReactRoot& reactions,
                                 const OverhangPileOptions& options, CForceList& out, int& firstRow,
                                 std::vector<CPileRowSectionForce>& rows,
                                 std::vector<OverhangPileHeadEntry>* heads) {
    const int counted = WalkOverhangPileRows(model, section, x, reactions, options, out, firstRow, &rows, heads);
    // A failed walk may have listed some rows already. They are dropped so that an incomplete
    // table cannot be taken for the whole.
    if (counted < 0) {
        rows.clear();
        if (heads != nullptr) heads->clear();
    }
    return counted;
}

// Adds the arbitrary loads assigned to a load case that act beyond the section. Returns how many
// contributed, or -1 when the case or one of its loads cannot be found; a missing load also
// discards what was summed before it, so out is never a partial sum.
int CalcOverhangAnyloads(const CTarvoACalc& model, int section, double x, int caseIndex, int inertiaDirection,
                         int buoyancy, CForceList& out, std::vector<OverhangAnyloadEntry>* entries) {
    out.Clear();
    if (entries != nullptr) entries->clear();
    const int direction = GetFootingSectionDirection(section);
    const CTarvoCalcCaseBase* loadCase = model.GetCalcCases().GetCalcCase(direction, caseIndex);
    if (loadCase == nullptr) return -1;
    const SectionOverhang o = GetSectionOverhang(model, section, x);
    if (!(o.length > kOverhangTolerance)) return 0;
    const double s = (section == 1 || section == 3) ? 1.0 : -1.0;
    const double from = GetSectionDistance(model, section, x);
    const double edge = from + o.length;
    const bool heel = IsHeelSection(model, section) != 0;
    const double across = model.GetFootingLength(direction != 0 ? 0 : 1);
    const double wallAcross = GetWallWidth(model, direction != 0 ? 0 : 1);
    // u is the outward coordinate from the wall, equal to the load position times s. Loads on the
    // section line or on the footing edge are included within the tolerance.
    const auto beyond = [&](double u) { return u - from > -kOverhangTolerance && u - edge < kOverhangTolerance; };
    int contributed = 0;
    for (int slot = 0; slot < loadCase->GetAssignCount(); ++slot) {
        const CAssignAnyloadInfo& assignment = loadCase->GetAssignments()[static_cast<std::size_t>(slot)];
        CAnyloadInfo load;
        if (model.GetAnyload(load, assignment.m_nLoadNumber) == 0) {
            out.Clear();
            if (entries != nullptr) entries->clear();
            return -1;
        }
        if (IsArbitraryLoadForTarget(0, AnyloadCalcTarget::Footing, load, assignment.m_nTarget) == 0) continue;
        // Water condition 1 needs buoyancy and condition 2 needs its absence; a load with another
        // value acts in both states.
        if ((load.m_nWaterCondition == 1 && buoyancy == 0) || (load.m_nWaterCondition == 2 && buoyancy != 0)) continue;
        // A load whose sign follows the inertia direction is reversed for direction 2, and all its
        // intensities take the same factor.
        const double factor = load.m_nDirectionRule == 1 && inertiaDirection == 2 ? -1.0 : 1.0;
        const auto& value = load.m_dValues;
        if (load.m_nLoadForm == AnyloadForm::VerticalConcentrated) {
            const double u = value[3] * s;
            if (!beyond(u)) continue;
            const double v = RoundForce(value[0] * factor);
            const double lever = RoundLength(u - from);
            out.m_dV += v;
            out.m_dMx += RoundForce(v * lever);
            if (entries != nullptr)
                entries->push_back({assignment.m_nLoadNumber, load.m_nLoadForm, true, v, lever, RoundForce(v * lever)});
            ++contributed;
        } else if (load.m_nLoadForm == AnyloadForm::ConcentratedMoment) {
            if (!beyond(value[3] * s)) continue;
            // A concentrated moment has no lever and enters negated, without the factor s, so it
            // acts alike for sections on either side.
            out.m_dMx -= RoundForce(value[0] * factor);
            if (entries != nullptr)
                entries->push_back({assignment.m_nLoadNumber, load.m_nLoadForm, false, 0.0, 0.0,
                                    -RoundForce(value[0] * factor)});
            ++contributed;
        } else if (load.m_nLoadForm == AnyloadForm::VerticalOnFooting) {
            // The load's ends in the section's outward coordinate, nearer end first.
            double ua = value[3] * s, ub = value[4] * s;
            double qa = value[1] * factor, qb = value[2] * factor;
            // On the side where s is -1, a load from -5.0 to -1.0 becomes 5.0 to 1.0. The ends and
            // their intensities are swapped together, so the interpolation always runs outward.
            if (ua > ub) {
                std::swap(ua, ub);
                std::swap(qa, qb);
            }
            const double span = ub - ua;
            if (!(span > kOverhangTolerance)) continue;
            const auto at = [&](double u) { return calc_rounding::RoundIntensity(qa + (qb - qa) * (u - ua) / span); };
            // The load is cut to the overhang and its intensity interpolated at the cuts. A load
            // from 1.0 to 5.0 with 10 to 30, cut to 2.0 to 4.0, has q1 = 15 and q2 = 25; on a
            // width of 8.0 that is V = 8·40·2/2 = 320 with a lever of about 1.08.
            const double start = std::max(ua, from), end = std::min(ub, edge);
            const double length = end - start;
            if (!(length > kOverhangTolerance)) continue;
            // An end that was not cut keeps its entered intensity, so no interpolation rounding is
            // added to it.
            const double q1 = start > ua ? at(start) : qa;
            const double q2 = end < ub ? at(end) : qb;
            // On the heel, a load not marked as lying on the column part acts only on the width
            // beside the wall.
            const double width = heel && load.m_nOnColumnPart == 0 ? across - wallAcross : across;
            const double sum = q1 + q2;
            // The sum is the divisor of the lever below, so a load whose ends cancel is skipped,
            // as is one with no width left.
            if (std::fabs(sum) <= tolerance::kLoad || !(width > 0.0)) continue;
            const double v = RoundForce(width * sum * length / 2.0);
            const double lever = RoundLength(start - from + length * (q1 + 2.0 * q2) / (3.0 * sum));
            out.m_dV += v;
            out.m_dMx += RoundForce(v * lever);
            if (entries != nullptr)
                entries->push_back({assignment.m_nLoadNumber, load.m_nLoadForm, true, v, lever, RoundForce(v * lever)});
            ++contributed;
        }
    }
    out.m_dVs = out.m_dV;
    out.m_dMs = out.m_dMx;
    return contributed;
}

}  // namespace abutment::calc
