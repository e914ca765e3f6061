/*
 * Builds the stability results of both directions and reduces each to the forces and moments that
 * the direct-foundation checks read. For every taking-part load case, inertia direction and
 * buoyancy state, the element table is filled first and then summed in stages, because the step
 * earth pressure depends on the sum of the other forces. The same inputs then give the dead-load
 * values of this direction and of the other one, and last the sums for sliding and overturning.
 * The stages share the fields of one result object, so a later sum overwrites an earlier one and
 * their order must be kept. A failure returns 0 at once, and only the entry for both directions
 * names the direction that failed.
 */
#include "pier/calc/stability/stability_forces.h"

#include "common/calc/stability/result_elements.h"
#include "common/calc/stability/sliding_sums.h"
#include "common/calc/stability/stability_elements.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/earth/step_earth_coefficients.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/forces/body_weight_forces.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/calc/forces/superstructure_forces.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pier::calc {

namespace stability_forces_detail {

// Brings an arctangent into degrees, the unit of the slope angle it is added to.
constexpr double kDegreesPerRadian = 57.29577951308227;

// Turns the inertia code of a result into the sign of its horizontal forces. Every code other than
// 1 and 2 gives 0.0, so an ordinary case gets no inertia part from this sign.
double InertiaSign(int inertiaDirection) {
    if (inertiaDirection == 1) return 1.0;
    if (inertiaDirection == 2) return -1.0;
    return 0.0;
}

using stability_elements::HasForces;

// Adds into any force table; 1 also when nothing was to be added.
int AddElement(CForceTableRoot& table, int kind, const CForceList* l, double s, double b, int deadLoadOnly,
               int inertia) {
    return stability_elements::AddElement(table, kind, l, s, b, deadLoadOnly, inertia);
}

// Null also when the entry at that index is of another case type, as the cast is dynamic.
// CalcStabilityForces treats this as a failure of the whole direction and does not pass over the
// case.
CTarvoCalcCaseInfo* StabilityCase(CTarvoPCalc& model, int direction, int index) {
    return dynamic_cast<CTarvoCalcCaseInfo*>(model.GetCalcCase(direction, index));
}

// The inertia directions of a case's results: none, left and right, left, or right.
std::vector<int> InertiaDirectionsOf(CaseInertiaDirection option) {
    // The default gives one entry of 0, not an empty list, so a case without inertia still runs
    // the result loop once. Both gives two passes, left before right, and this order fixes the
    // order of the results.
    switch (option) {
    case CaseInertiaDirection::Both: return {1, 2};
    case CaseInertiaDirection::Left: return {1};
    case CaseInertiaDirection::Right: return {2};
    default: return {0};
    }
}

// The step earth pressure of kind 9 or 10 from a list, with the step sign.
void FillStepPressureElement(CForceTableElement& e, const CForceList& pressure, double s) {
    // V keeps its sign, while the other components follow the step sign, Mx with the opposite one.
    // With s = -1, H = 100, Mx = 50 and My = 20 become H = -100, Mx = 50 and My = -20. All four
    // use flags are set, whatever the element held before.
    e.m_dV = pressure.m_dV;
    e.m_dH = s * pressure.m_dH;
    e.m_dMx = -s * pressure.m_dMx;
    e.m_dMy = s * pressure.m_dMy;
    e.m_bUseV = e.m_bUseH = e.m_bUseMx = e.m_bUseMy = 1;
}

// Works on a copy, so the kind 9 element given as source keeps its kind and both can stand in the
// table together. The table takes ownership of the copy and replaces a kind 10 element left from
// before.
void PutKind10(CForceTableRoot& table, const CForceTableElement& source) {
    auto e = std::make_unique<CForceTableElement>();
    *e = source;
    // The kind is changed after the assignment, which would otherwise bring the source's kind
    // back.
    e->m_nKind = ForceKind::StepEarthPressureSliding;
    table.AddOrReplaceForce(std::move(e));
}

}  // namespace stability_forces_detail

using namespace stability_forces_detail;

int AddStabilityForce(CTarvoSafetyBase& result, int kind, const CForceList* list, double stepSign,
                      double inertiaSign, int deadLoadOnly) {
    return stability_elements::AddResultElement(result, kind, list, stepSign, inertiaSign, deadLoadOnly);
}

// Modes 0 and 1 write the same moment fields, modes 2 and 3 the sliding fields, so a caller must
// read what it needs before the next sum of the same pair. The element table itself is not
// changed.
void SumStabilityForces(CTarvoPCalc& model, CTarvoSafetyBase& result, int direction, int mode, double* sumV,
                        double* sumH) {
    const bool sliding = mode == 2 || mode == 3;
    // Handed over in the sliding modes only; the result must hold these dead-load values before
    // mode 2 or 3 is asked for.
    const double dead[2] = {result.m_dSlidingV0, result.m_dSlidingM0};
    const stability_elements::ElementSums sums = stability_elements::SumElements(
        result,
        [mode](int kind) {
            // Kinds 9 and 10 are the same pressure for two purposes and must not be summed
            // together: kind 10 passes in mode 2 only and kind 9 in mode 0 only. Modes 1 and 3
            // take neither, which gives the forces the pressure is calculated from.
            if (kind == ForceKind::StepEarthPressureSliding && mode != 2) return false;
            return !(kind == ForceKind::StepEarthPressure && mode != 0);
        },
        sliding ? dead : nullptr);
    const double v = sums.v, h = sums.h, mv = sums.mv, mh = sums.mh;
    const double s = model.GetStepSign(direction);
    const bool stepDirection = IsStepDirection(model, direction);
    const double width = model.GetFootingLength(direction);
    // Still the moment about the reference point of the direction; the value about the footing's
    // centre is stored beside it.
    const double m0 = mv + mh;
    result.m_dB = width;
    if (!sliding) {
        result.m_dSumM = m0;
        result.m_dSumMDash = stability_elements::CentreMoment(m0, stepDirection, s, width, v);
    } else {
        result.m_dSlidingSumV = v;
        result.m_dSlidingSumH = h;
        result.m_dSlidingSumM = m0;
        result.m_dSlidingSumMDash = stability_elements::CentreMoment(m0, stepDirection, s, width, v);
    }
    if (sumV != nullptr) *sumV = v;
    if (sumH != nullptr) *sumH = h;
}

// The return value tells only whether the coefficients count as computed. The note on a seismic
// coefficient is shown for input method 0 and does not change the result.
int EnsureStepEarthPressureCoefficients(CTarvoPCalc& model) {
    CalcStepEarthPressures(model, StepPressureMember::Footing, 1);
    const int done = IsStepEarthPressDone(model, StepPressureMember::Footing, 1);
    // A seismic active coefficient below the ordinary one of the same soil is named.
    const CEarthPressInfo* record = GetStepEarthPressInfo(model, StepPressureMember::Footing, 1);
    if (done != 0 && record != nullptr && record->m_nInputMethod == 0) {
        const std::string note = record->SeismicBelowOrdinaryNote();
        if (!note.empty()) ShowCalcMessage(note);
    }
    return done;
}

// Keeps running sums of V and M beside the table, since the step earth pressure at the end needs
// the totals of all loads before it. On failure deadV and deadM keep the caller's values, while
// the table may already hold some elements.
int CalcDeadLoadStabilityForces(CTarvoPCalc& model, int direction, int caseIndex, int inertiaDirection,
                                int buoyancy, double waterLevel, double& deadV, double& deadM,
                                CForceTableRoot& table) {
    table.RemoveAll();
    const double s = model.GetStepSign(direction);
    CForceList body, soil;
    CalcBodyWeightForces(model, direction, body);
    double v = body.m_dV;
    double m = -s * body.m_dMx;
    AddElement(table, ForceKind::Body, &body, s, 0.0, 1, 0);
    CalcSurchargeSoilForces(model, direction, soil);
    v += soil.m_dV;
    m -= s * soil.m_dMx;
    AddElement(table, ForceKind::SurchargeSoil, &soil, s, 0.0, 1, 0);
    // A level of -1.0 stands for a calculation without buoyancy and skips this block. Otherwise
    // the seismic water record is taken as soon as there is an inertia direction. Uplift is
    // subtracted from V and its moment enters with the opposite sign to that of the weights.
    if (waterLevel > 0.0) {
        CWaterLevelInfo water;
        model.GetWaterLevel(water, inertiaDirection != 0 ? 1 : 0);
        CForceList buoyancyList;
        CalcBuoyancyForces(model, direction, water, buoyancyList);
        v -= buoyancyList.m_dV;
        m += s * buoyancyList.m_dMx;
        AddElement(table, ForceKind::Buoyancy, &buoyancyList, s, 0.0, 1, 0);
    }
    CForceList superstructure, anyloads;
    CalcSuperstructureDeadForces(model, direction, caseIndex, superstructure);
    AddElement(table, ForceKind::SuperstructureReaction, &superstructure, s, 0.0, 1, 0);
    if (CollectDeadLoadArbitraryForces(model, direction, caseIndex, AnyloadCalcTarget::Stability, anyloads, &table, 0.0,
                                       0) == 0)
        return 0;
    v += superstructure.m_dV + anyloads.m_dV;
    m += superstructure.m_dMx + anyloads.m_dMy - anyloads.m_dMx;
    AddElement(table, ForceKind::Anyload, &anyloads, s, 0.0, 1, 0);
    // Only the step direction has this pressure. It has to come after all other dead loads,
    // because v and m go in as the forces it is calculated from.
    if (IsStepDirection(model, direction)) {
        CForceList caseForces, pressure;
        caseForces.m_dV = v;
        caseForces.m_dMx = m;
        const StepPressureResult r = CalcStepEarthPressureForces(
            model, direction, 0, buoyancy, StepPressureMember::Footing, 0, 1, waterLevel, caseForces, pressure,
            StepPressureMode::DeadLoad, model.GetSafetyDirectInfo().m_bDeadLoadOverload);
        if (r.acts != 0) {
            v += pressure.m_dV;
            m += s * (pressure.m_dMy - pressure.m_dMx);
            AddElement(table, ForceKind::StepEarthPressure, &pressure, s, 0.0, 1, 0);
        }
        // Moves the moment from the toe end to the footing's centre. With V = 1000, a length of 6,
        // s = 1 and m = -2500 this is 1000 · 6 · 1 / 2 - 2500 = 500. Across the step the lever
        // arms already start at the centre, so m is taken over unchanged.
        deadM = RoundForce(v * model.GetFootingLength(direction) * s / 2.0 + m);
    } else {
        deadM = m;
    }
    deadV = v;
    return 1;
}

// The result's buoyancy, water level and other elements must be in place beforehand. Mode 3 sums
// the set without the pressure, the pressure follows from these sums, and mode 2 then sums again
// with it.
void RecalcSlidingStepEarthPressure(CTarvoPCalc& model, int direction, int seismic, CTarvoSafetyBase& result,
                                    int surcharge) {
    SumStabilityForces(model, result, direction, 3);
    CForceList caseForces, pressure;
    caseForces.m_dV = result.m_dSlidingSumV;
    caseForces.m_dH = result.m_dSlidingSumH;
    caseForces.m_dMx = result.m_dSlidingSumM;
    const StepPressureResult r =
        CalcStepEarthPressureForces(model, direction, seismic, result.GetBuoyancy(), StepPressureMember::Footing, 0, 1,
                                    result.m_caseRecord.m_dWaterLevel, caseForces, pressure, StepPressureMode::Case,
                                    surcharge);
    if (r.acts != 0) {
        CForceTableElement e;
        FillStepPressureElement(e, pressure, model.GetStepSign(direction));
        PutKind10(result, e);
    } else {
        // Removes a kind 10 element of an earlier calculation, which the mode 2 sum below would
        // otherwise still count.
        result.RemoveForcesOfKind(ForceKind::StepEarthPressureSliding);
    }
    SumStabilityForces(model, result, direction, 2);
}

// In the step direction the slope counts whatever its position setting; across the step it counts
// only when a position is set. Angles up to 0.0001 are taken as level ground.
int HasSlopeAngle(const CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    const bool onSlope = IsStepDirection(model, direction) || direct.m_nSlopePosition != 0;
    return (onSlope && direct.m_slopes[direction != 0 ? 1 : 0].m_dBeta > 0.0001) ? 1 : 0;
}

// The direction is reduced to 0 or 1 first, as it indexes the slopes and the case flags. Results
// are written one after another from index 0, and those beyond the last one are cut off only at
// the successful end.
int CalcStabilityForces(CTarvoPCalc& model, int direction) {
    const int d = direction != 0 ? 1 : 0;
    const double s = model.GetStepSign(d);
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    const bool stepDirection = IsStepDirection(model, d);
    double beta = 0.0;
    bool pressureComputed = true;
    if (stepDirection) {
        beta = direct.m_slopes[static_cast<std::size_t>(d)].m_dBeta;
        pressureComputed = EnsureStepEarthPressureCoefficients(model) != 0;
        // A coefficient that cannot be computed (after its message) leaves the step without its
        // earth pressure: the direction is not judged so, and keeps no results of other inputs.
        if (!pressureComputed) {
            model.TruncateSafetyResults(d, 0);
            return 0;
        }
    } else if (direct.m_nSlopePosition != 0) {
        beta = direct.m_slopes[static_cast<std::size_t>(d)].m_dBeta;
    }
    // The additional slope angle for seismic cases, from the horizontal ground coefficient: 0.2
    // gives atan(0.2) = 11.31 degrees, so a slope of 30 is recorded as 41.31 for them and stays 30
    // for ordinary cases. Without a slope, or without the correction setting, it is 0.
    const double theta = (beta >= 0.0001 && direct.m_bSlopeAngleCorrection != 0)
                             ? std::atan(model.GetKhInfo().GetGroundKh(d)) * kDegreesPerRadian
                             : 0.0;

    // These forces do not depend on the load case, so they are calculated once before the loop.
    // Index 0 of the water and buoyancy arrays is ordinary and 1 seismic, matching the variable
    // seismic below.
    CForceList body, soil, buoyancy[2];
    CalcBodyWeightForces(model, d, body);
    CalcSurchargeSoilForces(model, d, soil);
    CWaterLevelInfo water[2];
    for (int w = 0; w < 2; ++w) {
        model.GetWaterLevel(water[w], w);
        CalcBuoyancyForces(model, d, water[w], buoyancy[w]);
    }
    const CEarthPressInfo* pressureRecord = GetStepEarthPressInfo(model, StepPressureMember::Footing, 1);
    const bool soilOnFooting = model.GetSoilData().m_nShape != 0;

    // Index of the next result. It runs apart from the case index i, as a case left out uses no
    // result and another may use up to four: two inertia directions, each without and with
    // buoyancy.
    int n = 0;
    const int caseCount = static_cast<int>(model.GetCalcCaseCount(d));
    for (int i = 0; i < caseCount; ++i) {
        CTarvoCalcCaseInfo* loadCase = StabilityCase(model, d, i);
        if (loadCase == nullptr) return 0;
        if (loadCase->m_nStabilityTarget == 0) continue;
        const int seismic = loadCase->m_inertiaDirection != CaseInertiaDirection::None ? 1 : 0;
        const CWaterLevelInfo& waterOfCase = water[seismic];
        for (int j : InertiaDirectionsOf(loadCase->m_inertiaDirection)) {
            const double b = InertiaSign(j);
            // Without buoyancy only k = 0 runs. With it k = 1 runs, and k = 0 comes before it when
            // the calculation without buoyancy is also wanted.
            const int firstK = waterOfCase.m_nBuoyancy != 0 ? (waterOfCase.m_nCalcWithoutBuoyancy != 0 ? 0 : 1) : 0;
            const int lastK = waterOfCase.m_nBuoyancy != 0 ? 1 : 0;
            CForceList superstructure;
            const int hasSuperstructure = CalcSuperstructureForces(model, d, i, j, superstructure, 0, 0.0);
            for (int k = firstK; k <= lastK; ++k) {
                CTarvoSafetyBase* result = model.GetSafetyResult(d, n);
                if (result == nullptr) return 0;
                // The result object may still hold elements of an earlier calculation, and a load
                // absent this time would not overwrite its old element.
                result->RemoveAll();
                SafetyCaseRecord& record = result->m_caseRecord;
                result->SetCaseIndex(i);
                result->SetInertiaDirection(j);
                result->SetBuoyancy(k);
                // The value -1.0 marks the result as without buoyancy; the dead-load calculation
                // tests for a level above 0.
                record.m_dWaterLevel = k == 1 ? waterOfCase.m_dHw : -1.0;
                model.GetStabilityCaseFlags()[static_cast<std::size_t>(d)][static_cast<std::size_t>(seismic)]
                                             [static_cast<std::size_t>(k)] = 1;
                record.m_dSlopeAngle = seismic != 0 ? beta + theta : beta;

                CForceList anyloads;
                // A negative count means failure, while 0 only means that the case has no such
                // loads.
                const int anyloadCount = CollectArbitraryLoadForces(model, result, d, i, j, k, anyloads, 0.0,
                                                                    AnyloadCalcTarget::Stability, 0);
                if (anyloadCount < 0) return 0;
                record.m_nAnyloadCount = anyloadCount;

                AddStabilityForce(*result, ForceKind::Body, &body, s, b, 0);
                if (soilOnFooting) AddStabilityForce(*result, ForceKind::SurchargeSoil, &soil, s, b, 0);
                if (k == 1) AddStabilityForce(*result, ForceKind::Buoyancy, &buoyancy[seismic], s, b, 0);
                // Puts the pressure's element in without values. They are filled in below, once
                // the sum of the other forces is known, or the element is removed again.
                AddStabilityForce(*result, ForceKind::StepEarthPressure, nullptr, s, b, 0);
                if (hasSuperstructure != 0)
                    AddStabilityForce(*result, ForceKind::SuperstructureReaction, &superstructure, s, b, 0);
                if (anyloadCount > 0) AddStabilityForce(*result, ForceKind::Anyload, &anyloads, s, b, 0);

                record.m_nSeismicStepPressure = 0;
                record.m_nAttribute2 = 0;
                double v1 = 0.0, h1 = 0.0;
                // Must come before the mode 0 sum: besides v1 and h1, the pressure calculation
                // reads m_dSumM, which at this point holds the moment without the pressure.
                SumStabilityForces(model, *result, d, 1, &v1, &h1);

                bool acts = false;
                CForceList pressure;
                if (loadCase->m_nEarthPressure != 0) {
                    CForceList caseForces;
                    caseForces.m_dV = v1;
                    caseForces.m_dH = h1;
                    caseForces.m_dMx = result->m_dSumM;
                    const StepPressureResult r = CalcStepEarthPressureForces(
                        model, d, seismic, k, StepPressureMember::Footing, 0, 1, record.m_dWaterLevel, caseForces,
                        pressure, StepPressureMode::Case, loadCase->m_nOverload);
                    if (r.acts != 0) {
                        CForceTableElement* e = result->FindElement(ForceKind::StepEarthPressure);
                        if (e == nullptr) return 0;
                        FillStepPressureElement(*e, pressure, s);
                        acts = true;
                        record.m_nSeismicStepPressure = 1;
                        record.m_nStepPressureState = r.side;
                        record.m_dStepPressureV = e->m_dV;
                        record.m_dStepPressureH = e->m_dH;
                        record.m_dStepPressureMx = e->m_dMx;
                        record.m_dStepPressureMy = e->m_dMy;
                        int kFlag = k;
                        if (!pressureComputed && pressureRecord != nullptr &&
                            (seismic != 0 ? pressureRecord->m_bWaterSeismic : pressureRecord->m_bWaterOrdinary) == 0)
                            kFlag = 0;
                        model.GetStepPressureCaseFlags()[static_cast<std::size_t>(r.side)]
                                                        [static_cast<std::size_t>(seismic)]
                                                        [static_cast<std::size_t>(kFlag)] = 1;
                    }
                }
                // The element put in without values must not stay when no pressure acts. The sum
                // after this covers all forces and replaces the moments of mode 1, so the record
                // below gets the final ones.
                if (!acts) result->RemoveForcesOfKind(ForceKind::StepEarthPressure);
                SumStabilityForces(model, *result, d, 0);

                // Dead load follows the buoyancy of the result only when the setting asks for it;
                // otherwise both values say "without buoyancy", also for k = 1.
                const int deadBuoyancy = direct.m_bDeadLoadBuoyancy != 0 ? k : 0;
                const double deadWater = direct.m_bDeadLoadBuoyancy != 0 ? record.m_dWaterLevel : -1.0;
                double deadV = 0.0, deadM = 0.0;
                if (CalcDeadLoadStabilityForces(model, d, i, j, deadBuoyancy, deadWater, deadV, deadM,
                                                result->m_permanentTable) == 0)
                    return 0;
                record.m_dPermanentV = deadV;
                record.m_dPermanentM = deadM;
                record.m_dV = result->GetTotal(ForceComponent::V);
                record.m_dH = result->GetTotal(ForceComponent::H);
                record.m_dM = result->m_dSumMDash;

                const int other = 1 - d;
                const int paired = loadCase->m_nPerpendicularDeadLoadCase;
                // An index outside the other direction's cases becomes -1, which takes that
                // direction's dead load without a case. With three cases there, 2 is accepted and
                // 3 becomes -1.
                const int otherCase =
                    (paired >= 0 && paired < static_cast<int>(model.GetCalcCaseCount(other))) ? paired : -1;
                double otherV = 0.0, otherM = 0.0;
                if (CalcDeadLoadStabilityForces(model, other, otherCase, j, deadBuoyancy, deadWater, otherV, otherM,
                                                result->m_permanentTableAcross) == 0)
                    return 0;
                record.m_dPermanentVAcross = otherV;
                // Only the size of the moment across is kept; its sign is dropped.
                record.m_dPermanentMAcross = std::fabs(otherM);

                // In radians, from 0 to a quarter turn as both arguments are magnitudes. H = 300
                // with V = 1000 gives about 0.291, and V = 0 needs no special case because atan2
                // does not divide.
                result->SetLoadInclination(std::atan2(std::fabs(record.m_dH), std::fabs(record.m_dV)));

                // Both branches of the callback end with a mode 2 sum, so the values it returns
                // belong to the kind 10 element just placed or removed.
                stability_elements::FillSlidingSums(direct.m_nLiveLoadRule, record, [&] {
                    if (direct.m_bRecalcEarthPressure != 0 && loadCase->m_nEarthPressure != 0) {
                        RecalcSlidingStepEarthPressure(model, d, seismic, *result, loadCase->m_nOverload);
                    } else {
                        // Without recalculation the pressure found for all forces also serves
                        // sliding, taken over as kind 10. When none acts, kind 10 is removed so
                        // that the sum does not find one.
                        const CForceTableElement* e9 = result->FindElement(ForceKind::StepEarthPressure);
                        if (acts && e9 != nullptr) {
                            PutKind10(*result, *e9);
                        } else if (acts) {
                            CForceTableElement e;
                            FillStepPressureElement(e, pressure, s);
                            PutKind10(*result, e);
                        } else {
                            result->RemoveForcesOfKind(ForceKind::StepEarthPressureSliding);
                        }
                        SumStabilityForces(model, *result, d, 2);
                    }
                    return stability_elements::SlidingSums{result->m_dSlidingSumV, result->m_dSlidingSumMDash};
                });
                ++n;
            }
        }
    }
    // Drops results left from a calculation with more combinations: with six before and four now,
    // indices 4 and 5 go.
    model.TruncateSafetyResults(d, n);
    return 1;
}

int CalcStability(CTarvoPCalc& model) {
    // Cleared here and not per direction, because both directions add to the same flags; the
    // step-pressure flags have no index for the direction, so clearing them before direction 1
    // would lose those of direction 0.
    model.GetStabilityCaseFlags() = {};
    model.GetStepPressureCaseFlags() = {};
    for (int d = 0; d < 2; ++d) {
        // A failure in direction 0 ends the calculation before direction 1 is started, whose
        // results then stay as they were.
        if (CalcStabilityForces(model, d) == 0) {
            ShowCalcMessage(std::string(d == 0 ? "橋軸方向" : "橋軸直角方向") + "の安定計算に失敗しました");
            return 0;
        }
    }
    return 1;
}

}  // namespace pier::calc
