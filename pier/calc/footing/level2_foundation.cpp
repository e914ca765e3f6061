/*
 * Works out, for one level-2 case, the total vertical force, the height of the inertia resultant
 * and the horizontal ground reaction, then the part of that reaction acting on a footing overhang.
 * The foundation calculation rebuilds the case's row table and stores its figures in the result;
 * the overhang calculation runs it first and then cuts the reaction at the section. The
 * step-pressure functions compute no foundation forces themselves but read a row of that same
 * table, so the rows must already be in place. g_CodeEdition selects the reaction model: from 4 on
 * a triangle derived from eN, before that a fixed width of 0.15 of the footing length.
 */
#include "pier/calc/footing/level2_foundation.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/text_format.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/calc/forces/superstructure_forces.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pier::calc {

namespace level2_foundation_detail {

const char* kENFailed = "eNの計算に失敗しました";

// The situation (0 ordinary or type I, 1 seismic or type II), slot and level flag of the step
// earth-pressure coefficients a level-2 case reads.
struct StepPressureChoice {
    int situation;
    int slot;
    int level1;
};

// Height of a part's inertia: its moment of W·1.0 over W.
double HeightOf(const CForceList& part) { return part.m_dH > 0.0001 ? part.m_dMy / part.m_dH : 0.0; }

const CEqLV2SuperStructWeightInfo& SuperWeightOf(CTarvoPCalc& model, int direction) {
    return model.GetLevel2SuperWeight(direction, 0);
}

// Folds every nonzero ground motion to 1, because the value indexes the per-motion arrays of the
// superstructure record.
int MotionType(const CTarvoSafetyLV2Base& result) { return result.m_nGroundMotion != 0 ? 1 : 0; }

// The step earth pressure a level-2 case takes, by the footing's level-2 earth-pressure handling:
// 1 and 2 the ordinary and the seismic pressure of the level-1 data, as at level 1 (their
// coefficients are the level-1 ones, in the first slot); 3 the separate level-2 data, which keeps
// each motion type where level 1 keeps a situation (type I with the ordinary coefficients, type II
// with the seismic ones).
StepPressureChoice StepPressureChoiceOf(int handling, int motionType) {
    constexpr int kSeparateLevel2Data = 3;
    // Handling 2 gives {1, 0, 1} and handling 1 gives {0, 0, 1} whatever the motion type; handling
    // 3 with motion type 1 gives {1, 1, 0}.
    if (handling != kSeparateLevel2Data) return {handling == 2 ? 1 : 0, 0, 1};
    // The block stays the motion type's index: which of the two blocks a case takes is not settled.
    return {motionType, motionType, 0};
}

}  // namespace level2_foundation_detail

using namespace level2_foundation_detail;

// A negligible force leaves no row at all, so readers must cope with a missing one. The buoyancy
// is negated here so that the table's plain V total already deducts it: a V of 800 goes in as
// -800.
int AddLevel2Element(CForceTableRoot& table, int index, const CForceList& list) {
    if (std::fabs(list.m_dV) < 0.0001) return 1;
    auto e = std::make_unique<CForceTableElement>();
    e->m_nKind = index;
    e->m_dV = index == Level2Row::Buoyancy ? -list.m_dV : list.m_dV;
    e->m_bUseH = e->m_bUseMx = e->m_bUseMy = 0;
    table.AddOrReplaceForce(std::move(e));
    return 1;
}

// Hands back numerator and denominator separately so that the caller can test the weight before
// dividing. With khP 0.8, khF 0.5, WU 1000 at 10, WP 500 at 5 and WF 800 at 1, the weighted sums
// are 10400 and 1600, a height of 6.5; unweighted they are 13300 and 2300, about 5.78. Equal
// coefficients give the same height either way.
void CalcLevel2ResultantHeight(const CTarvoSafetyLV2FoundResult& r, double khP, double khF, int separateCoefficients,
                               double& moment, double& weight) {
    if (separateCoefficients != 0) {
        moment = khP * (r.m_dWU * r.m_dHU + r.m_dWP * r.m_dHP) + khF * r.m_dWF * r.m_dHF;
        weight = khP * (r.m_dWU + r.m_dWP) + khF * r.m_dWF;
    } else {
        moment = r.m_dWU * r.m_dHU + r.m_dWP * r.m_dHP + r.m_dWF * r.m_dHF;
        weight = r.m_dWU + r.m_dWP + r.m_dWF;
    }
}

int CalcLevel2FoundationForces(CTarvoPCalc& model, int direction, CTarvoSafetyLV2FoundResult& result, double ml,
                               int caseIndex) {
    CFootingOption options;
    model.GetFootingOption(options);
    // Success is reported here before anything is computed: the rows, V, h and HN stay as the
    // result already holds them, and the overhang calculation goes on with those values.
    if (options.Get(kFootFoundationReaction) != 0 && g_CodeEdition <= 3) {
        result.m_nLV2Attribute = 1;
        return 1;
    }
    const int d = direction != 0 ? 1 : 0;
    const int t = MotionType(result);
    const CEqLV2SuperStructWeightInfo& super = SuperWeightOf(model, d);
    const CUnitWeight& weights = model.GetUnitWeight();
    const double b = model.GetFootingLength(d);
    result.m_dB = b;
    CForceTableRoot& rows = result.GetCompanionTableRecord();
    // Needed on every run: a component that has become negligible is skipped when adding, so its
    // old row would otherwise stay in the total.
    rows.RemoveAll();

    CForceList superstructure, body, part, footing, voidPart, soil, buoyancy, pressure, anyloads;
    CalcSuperstructureDeadForces(model, d, super.m_nDeadLoadCase, superstructure);
    AddLevel2Element(rows, Level2Row::Superstructure, superstructure);
    // The order matters: each sum is given the model and a unit weight but no shapes, so it has to
    // follow the build call of its own part. Beam and column are merged into one body, whose
    // weight and height later become WP and hP.
    BuildBeamShapes(model, d, part, 0, 0.0);
    SumShapeForces(model, weights.m_dBeamConcrete, 1.0, body);
    BuildColumnShapes(model, d, 0, -1.0, -1.0, -1.0, 1);
    SumShapeForces(model, weights.m_dColumnConcrete, 1.0, part);
    body.Add(part);
    AddLevel2Element(rows, Level2Row::Body, body);
    BuildFootingShapes(model, d, 0, 0.0, -1.0, 0.0, -1.0, -1.0);
    SumShapeForcesFullWidth(model, weights.m_dFootingConcrete, 1.0, footing);
    // The step void is taken off before the row is added, so the row, WF and hF all describe the
    // net concrete.
    BuildFootingStepVoidShapes(model, d, 1, -1.0, -1.0);
    SumShapeForcesFullWidth(model, weights.m_dFootingConcrete, 1.0, voidPart);
    footing.Subtract(voidPart);
    AddLevel2Element(rows, Level2Row::Footing, footing);
    if (model.GetSoilData().m_nShape != 0) {
        CalcSoilForces(model, d, weights.m_dSurcharge, -1.0, soil);
        AddLevel2Element(rows, Level2Row::Soil, soil);
    }
    // Read even for a case without buoyancy handling of its own, since the step earth pressure
    // below shares this variable; that call gets -1.0 instead of the water height when buoyancy is
    // off.
    CWaterLevelInfo water;
    model.GetWaterLevel(water, 1);
    if (result.m_nBuoyancy != 0) {
        CalcBuoyancyForces(model, d, water, buoyancy);
        AddLevel2Element(rows, Level2Row::Buoyancy, buoyancy);
    }
    if (options.Get(kFootLevel2EarthPressure) != 0) {
        CForceList caseForces;
        // The total covers just the rows added so far, so this block must stay after the soil and
        // buoyancy rows. The arbitrary loads come later and are not part of it.
        caseForces.m_dV = rows.GetTotal(ForceComponent::V);
        const StepPressureChoice set = StepPressureChoiceOf(options.Get(kFootLevel2EarthPressure), t);
        CalcStepEarthPressureForces(model, d, set.situation, result.m_nBuoyancy, StepPressureMember::Footing, set.slot,
                                    set.level1, result.m_nBuoyancy != 0 ? water.m_dHw : -1.0, caseForces, pressure,
                                    StepPressureMode::Case, 0);
        AddLevel2Element(rows, Level2Row::StepPressure, pressure);
    }
    if (super.m_nDeadLoadCase >= 0 &&
        CollectDeadLoadArbitraryForces(model, d, super.m_nDeadLoadCase, AnyloadCalcTarget::Footing, anyloads, nullptr,
                                       0.0, 0) != 0)
        AddLevel2Element(rows, Level2Row::Anyloads, anyloads);

    // Taken once all rows are in. Rows of 3000, 2000, 1500 and 1000 with a buoyancy of -800 give
    // 6700.
    const double w = rows.GetTotal(ForceComponent::V);
    const double khP = super.m_dKhcF[static_cast<std::size_t>(t)], khF = super.m_dKhcG[static_cast<std::size_t>(t)];
    // Inertia is taken from superstructure, body and footing alone; soil, buoyancy, step pressure
    // and arbitrary loads count in V but in neither ML nor the resultant's height.
    result.m_dWU = super.m_dWU[static_cast<std::size_t>(t)];
    result.m_dHU = RoundLength(model.GetStructPier().m_dTotalHeight + super.m_dHU[static_cast<std::size_t>(t)]);
    result.m_dWP = body.m_dV;
    result.m_dHP = RoundLength(HeightOf(body));
    result.m_dWF = footing.m_dV;
    result.m_dHF = RoundLength(HeightOf(footing));
    result.m_dKhcU = result.m_dKhcP = khP;
    result.m_dKhcF = khF;
    result.m_dV = w;
    // A non-negative argument wins over the entered ML, and the computed sum comes last. It needs
    // the weights and heights stored just above. Each product is rounded before adding: 0.5·800·1
    // + 0.8·500·5 + 0.8·1000·10 = 400 + 2000 + 8000 = 10400.
    if (ml < 0.0) {
        ml = result.m_bMLEntered != 0 ? result.m_dML
                                      : RoundForce(khF * result.m_dWF * result.m_dHF) +
                                            RoundForce(khP * result.m_dWP * result.m_dHP) +
                                            RoundForce(khP * result.m_dWU * result.m_dHU);
    }
    result.m_dML = ml;

    double moment = 0.0, weight = 0.0;
    CalcLevel2ResultantHeight(result, khP, khF, options.Get(kFootHgFormula), moment, weight);
    // Without a weight of the inertia forces there is no height of their resultant to divide by.
    if (!(weight > 0.0001)) {
        result.m_dHG = 0.0;
        ShowCalcMessage(kENFailed);
        return 0;
    }
    const double h = RoundLength(moment / weight);
    result.m_dHG = h;
    // The height can still round to zero although the weight is sufficient. The negated comparison
    // also rejects a NaN.
    if (!(std::fabs(h) > 0.0)) {
        ShowCalcMessage(kENFailed);
        return 0;
    }
    double hn;
    if (g_CodeEdition < 4) {
        // Here eN is fixed at 0.45·b, which puts the resultant 0.05·b from the edge, the same
        // place the overhang calculation assumes for these editions. With W 6700, b 10 and h 6.5,
        // HN is about 4638 before rounding.
        hn = w * b * 0.45 / h;
    } else {
        // The base moment at which the eccentricity reaches b/6, the limit for a footing in full
        // contact. The threshold and eN calls take no arguments, so B, V, ML and this value must
        // be stored before them.
        result.m_dMO = RoundForce(b * w / 6.0);
        const double threshold = result.GetENThreshold();
        // A negative threshold signals that ML is too small, and its magnitude is the ML required,
        // hence the sign change for the message. The case number is shown counting from 1.
        if (threshold < 0.0) {
            const std::string needed = FormatNumber(IsSI() ? "%10.1f" : "%10.2f", -threshold);
            ShowCalcMessage(std::string(d == 0 ? "橋軸方向" : "橋軸直角方向") + " : " + std::to_string(caseIndex + 1) +
                            " ｹｰｽ\nML値が " + needed + " 以上でないとeNの計算が出来ません");
            return 0;
        }
        if (result.CalcEN() == 0) {
            ShowCalcMessage(kENFailed);
            return 0;
        }
        // Moment balance about the base: HN acting at height h equals W at eccentricity eN.
        hn = w * result.m_dEN / h;
    }
    if (!std::isfinite(hn)) {
        ShowCalcMessage(kENFailed);
        return 0;
    }
    result.m_dHN = RoundIntensity(hn);
    return 1;
}

// Returns 0 only when stability is not done or the foundation forces fail. No reaction beyond the
// section is a success with an empty list, so callers must look at record.valid too. The case's
// result is recomputed and overwritten on the way.
int CalcLevel2OverhangGroundForces(CTarvoPCalc& model, int section, int direction, CTarvoSafetyLV2FoundResult& result,
                                   double offset, double depth, CForceList& out, Level2GroundRecord& record,
                                   int withoutHorizontal, int caseIndex) {
    out.Clear();
    record = Level2GroundRecord{};
    record.depth = depth;
    if (model.IsCalcDone(CalcBit::Stability, 0) == 0) return 0;
    if (model.ConsidersGroundReaction() == 0) return 1;
    if (CalcLevel2FoundationForces(model, direction, result, -1.0, caseIndex) == 0) return 0;
    const double lo = model.GetSideEdgeDistance(section, 0.0);
    if (lo - offset <= 0.0001) {
        record.valid = 0;
        return 1;
    }
    // The overhang length beyond the check position; all levers below are measured from that
    // position towards the footing edge.
    const double l = lo - offset;
    const double r = result.m_dV, hr = result.m_dHN, b = result.m_dB, e = result.m_dEN;
    const int side = result.m_nInertiaDirection != 0 ? 1 : 0;
    // The reaction gathers at the edge the inertia points to. The near case is a section on that
    // side; otherwise only a reaction reaching across the footing can load it.
    const bool nearCase = ((section == 0 || section == 2) && side == 0) || ((section == 1 || section == 3) && side == 1);
    record.farSide = nearCase ? 0 : 1;
    CFootingOption options;
    model.GetFootingOption(options);
    bool triangle = true;
    double v = 0.0, lever = 0.0;
    if (g_CodeEdition >= 4) {
        // A triangle has its centroid a third of its width from the edge, so the width follows
        // from eN: b 10 and eN 4 give 3. With eN 0 the formula gives 15 and is capped at 10; eN of
        // b/2 or more leaves no width.
        const double w = std::min(RoundLength(3.0 * (b / 2.0 - e)), b);
        record.width = w;
        if (!(w > 0.0)) {
            record.valid = 0;
            return 1;
        }
        if (nearCase && l < w) {
            // The section cuts the triangle and keeps a trapezoid, with intensity a at the edge
            // and bb at the section. For r 600, w 3 and l 2: c is 1, V is 533.33, a is 400, bb is
            // 133.33 and the lever is 1.167.
            const double c = w - l;
            v = RoundForce(r * (1.0 - (c / w) * (c / w)));
            const double a = 2.0 * r / w, bb = a * c / w;
            lever = RoundLength((2.0 * a + bb) / (a + bb) * l / 3.0);
            record.loaded = l;
        } else if (nearCase) {
            // The whole triangle lies on the overhang, so all of V counts: l 4 and w 3 put it at a
            // lever of 3.
            v = r;
            lever = RoundLength(l - w / 3.0);
            record.loaded = w;
        } else {
            // b − w is the unloaded strip on this side, and only what extends past it counts. With
            // b 10, w 9 and l 2 the loaded length is 1 and V is r/81.
            const double c = l - (b - w);
            record.loaded = c;
            if (c <= 0.0001) {
                record.valid = 0;
                return 1;
            }
            v = RoundForce(r * (c / w) * (c / w));
            lever = RoundLength(c / 3.0);
        }
    } else {
        const double w = std::min(RoundLength(0.15 * b), b);
        record.width = w;
        triangle = options.Get(kFootLevel2ShearPosition) != 0;
        if (nearCase && triangle && l < w) {
            const double a = 2.0 * r / w, bb = a * (w - l) / w;
            v = RoundForce((a + bb) * l / 2.0);
            lever = RoundLength((2.0 * a + bb) / (a + bb) * l / 3.0);
            record.loaded = RoundLength(l);
        } else if (nearCase) {
            // Reached when the option selects a single force or the block lies wholly on the
            // overhang. Clearing the flag makes the horizontal reaction below count in full. With
            // b 10 the force sits 0.5 from the edge, so l 2 gives a lever of 1.5.
            triangle = false;
            lever = RoundLength(l - 0.05 * b);
            if (lever < -0.0001) {
                record.valid = 0;
                return 1;
            }
            v = r;
            record.loaded = w;
        } else if (triangle) {
            const double c = RoundLength(l - 0.85 * b);
            record.loaded = c;
            if (c <= 0.0001) {
                record.valid = 0;
                return 1;
            }
            v = RoundForce((2.0 * r / w) * (c / w) * c / 2.0);
            lever = RoundLength(c / 3.0);
        } else {
            // The same single force seen from the opposite edge. The loaded length stays 0, which
            // does no harm because the horizontal share is not taken by length here.
            lever = RoundLength(l - 0.95 * b);
            if (lever < -0.0001) {
                record.valid = 0;
                return 1;
            }
            v = r;
        }
    }
    double mx = v * lever;
    double hs = 0.0;
    // Both the caller's flag and the option are needed to drop the horizontal reaction; either one
    // alone keeps it.
    if (!(withoutHorizontal != 0 && options.Get(kFootLevel2ShearForces) != 0)) {
        if (triangle)
            hs = RoundForce(options.Get(kFootHorizontalReactionSplit) != 0 && r != 0.0 ? hr * v / r
                                                                                      : hr * record.loaded / record.width);
        else
            hs = hr;
        if (!triangle && !nearCase) {
            mx += hr * depth;
            record.farSideForce = 1;
        } else {
            mx -= hs * depth;
        }
        record.horizontalTaken = 1;
    }
    record.v = v;
    record.lever = lever;
    record.horizontal = hs;
    record.mx = RoundForce(mx);
    out.m_dV = v;
    out.m_dMx = RoundForce(mx);
    // Keeps the moment of V alone, without the horizontal part contained in m_dMx.
    out.m_dSum1 = RoundForce(v * lever);
    return 1;
}

namespace level2_foundation_detail {

// The case's step earth pressure spread beyond the section; false when none acts there.
bool SpreadLevel2StepPressure(CTarvoPCalc& model, int section, double offset, CForceList& out,
                              const CTarvoSafetyLV2Base& result, StepPressureAtSection* values) {
    out.Clear();
    if (values != nullptr) *values = StepPressureAtSection{};
    if (IsStepPressureSection(model, section) == 0) return false;
    // A result of another type, one without a table, and one whose pressure was too small to get a
    // row all end as no pressure, with the outputs already cleared.
    const auto* found = dynamic_cast<const CTarvoSafetyLV2FoundResult*>(&result);
    const CForceTableRoot* rows = found != nullptr ? found->GetCompanionTable() : nullptr;
    const CForceTableElement* pressure = rows != nullptr ? rows->FindElement(Level2Row::StepPressure) : nullptr;
    if (pressure == nullptr) return false;
    SpreadStepPressure(model, section, offset, pressure->m_dV, out, values);
    if (values != nullptr) values->pv = pressure->m_dV;
    return true;
}

}  // namespace level2_foundation_detail

int CalcLevel2StepPressureForces(CTarvoPCalc& model, int section, double offset, CForceList& out,
                                 const CTarvoSafetyLV2Base& result, StepPressureAtSection* values) {
    // The outcome is dropped on purpose of the fixed return value; a caller here recognises no
    // pressure by the empty list.
    SpreadLevel2StepPressure(model, section, offset, out, result, values);
    return 1;
}

bool CalcStepEarthPressureAtSectionLV2(CTarvoPCalc& model, int section, double offset,
                                       const CTarvoSafetyLV2Base& eqCase, CForceList& out,
                                       StepPressureAtSection& values) {
    return SpreadLevel2StepPressure(model, section, offset, out, eqCase, &values);
}

int CalcLevel2GroundReactionAtPosition(CTarvoPCalc& model, int section, int caseIndex,
                                       CTarvoSafetyLV2FoundResult& eqCase, double distance, CForceList& out,
                                       Level2GroundRecord& record, int /*kind*/) {
    const int direction = (section == 0 || section == 1) ? 0 : 1;
    // The depth is passed by value, so the lever arm preset in the record survives the reset of
    // that same record inside the call.
    return CalcLevel2OverhangGroundForces(model, section, direction, eqCase, distance, record.depth, out, record, 0,
                                          caseIndex);
}

void GetLevel2CaseSource(const CTarvoPCalc& model, int section, int& direction, int& index) {
    direction = (section == 0 || section == 1) ? 0 : 1;
    // The index can be negative, which the foundation calculation treats as having no arbitrary
    // loads to collect.
    index = model.GetLevel2SuperWeight(direction, 0).m_nDeadLoadCase;
}

}  // namespace pier::calc
