#include "abutment/calc/stability/stability_forces.h"

#include "abutment/model/tolerances.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/blocks/soil_blocks.h"
#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/calc/loads/buoyancy_forces.h"
#include "abutment/calc/loads/model_block_forces.h"
#include "abutment/calc/loads/model_distributed_terms.h"
#include "abutment/calc/loads/overload_forces.h"
#include "abutment/calc/loads/superstructure_forces.h"
#include "abutment/calc/stability/stability_result_fields.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/calc/stability/result_elements.h"
#include "common/calc/stability/sliding_sums.h"
#include "common/calc/stability/stability_elements.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/text/name_tables.h"
#include "platform/core/message_service.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace abutment::calc {

namespace stability_forces_detail {

constexpr double kDegreesPerRadian = 57.29577951308227;
// "土圧力を入力する": the earth pressure entered as forces.
constexpr int kEnteredPressures = 1;
// "上部工活荷重と連動" of the overload record.
constexpr int kOverloadLinkedToLiveLoad = 1;

int SideIndex(int value) { return value != 0 ? 1 : 0; }

double StabilityInertiaSign(int inertiaIndex) {
    if (inertiaIndex == 1) return 1.0;
    if (inertiaIndex == 2) return -1.0;
    return 0.0;
}

// The inertia indices of a case: none; 1 then 2; 1; 2.
std::vector<int> StabilityInertiaIndices(CaseInertiaDirection option) {
    switch (option) {
    case CaseInertiaDirection::Both: return {1, 2};
    case CaseInertiaDirection::Left: return {1};
    case CaseInertiaDirection::Right: return {2};
    default: return {0};
    }
}

int AddStabilityElement(CForceTableRoot& table, int kind, const CForceList* l, double s, double t, int deadLoadMode,
                        int inertiaIndex) {
    return stability_elements::AddElement(table, kind, l, s, t, deadLoadMode, inertiaIndex);
}

// An element of a kind holding the four values given, all counted (created or overwritten).
void PutStabilityElement(CForceTableRoot& table, int kind, const CForceList& values) {
    auto e = std::make_unique<CForceTableElement>();
    e->m_nKind = kind;
    e->m_dV = values.m_dV;
    e->m_dH = values.m_dH;
    e->m_dMx = values.m_dMx;
    e->m_dMy = values.m_dMy;
    table.AddOrReplaceForce(std::move(e));
}

// The step-back pressure in the signs of the direction's elements (kinds 9 and 10).
CForceList StepElementValues(const CForceList& S, double s) {
    CForceList out;
    out.m_dV = S.m_dV;
    out.m_dH = s * S.m_dH;
    out.m_dMx = -s * S.m_dMx;
    out.m_dMy = s * S.m_dMy;
    return out;
}

// The approach slab's element (kind 5): its vertical reaction with the moment about the footing's low
// end turned as the body's (−s·Mv); it carries no horizontal force here.
std::unique_ptr<CForceTableElement> ApproachSlabElement(const CForceList& slab, double s) {
    if (std::fabs(slab.m_dV) < 0.0001) return nullptr;
    auto e = std::make_unique<CForceTableElement>();
    e->m_nKind = ForceKind::ApproachSlab;
    e->m_dV = slab.m_dV;
    e->m_dMx = -s * slab.m_dMx;
    e->m_bUseH = e->m_bUseMy = 0;
    return e;
}

// The terms of a direction that do not depend on the load case.
struct DirectionTerms {
    CForceList body;
    CForceList backfill;
    CForceList approachSlab;
    CForceList surcharge;
    std::array<CForceList, 2> buoyancy;  // ordinary, seismic water-level record
    std::array<CWaterLevelInfo, 2> water;
};

void CalcDirectionTerms(CTarvoACalc& model, int direction, DirectionTerms& out) {
    CalcBodyWeightForces(model, direction, out.body);
    CalcBackfillForces(model, direction, out.backfill);
    CalcApproachSlabForce(model, direction, out.approachSlab);
    ModelBlockForces blocks(model);
    CalcSurchargeWeightForce(model, blocks, direction, out.surcharge);
    for (int w = 0; w < 2; ++w) {
        model.GetWaterLevel(out.water[static_cast<std::size_t>(w)], w);
        CalcBuoyancyForce(model, blocks, direction, out.water[static_cast<std::size_t>(w)],
                          out.buoyancy[static_cast<std::size_t>(w)]);
    }
}

// Whether the record lets the water act on its pressure in the situation; an entered pressure
// always keeps its buoyancy state.
int EarthPressBuoyancyIndex(const CEarthPressInfo& record, int seismic, int k) {
    if (record.m_nInputMethod == kEnteredPressures) return k;
    const int water = seismic != 0 ? record.m_bWaterSeismic : record.m_bWaterOrdinary;
    return water != 0 ? k : 0;
}

int DeadLoadTable(CTarvoACalc& model, const DirectionTerms& terms, int direction, int caseIndex, int inertiaIndex,
                  int buoyancyIndex, double waterLevel, double& deadV, double& deadM, CForceTableRoot& table) {
    deadV = deadM = 0.0;
    table.RemoveAll();
    const double s = model.GetStepSign(direction);
    double v = 0.0;
    double m = 0.0;
    const auto add = [&](int kind, const CForceList& l) { AddStabilityElement(table, kind, &l, s, 0.0, 1, 0); };

    for (const auto& [kind, list] : {std::pair{ForceKind::Body, &terms.body},
                                     std::pair{ForceKind::Backfill, &terms.backfill},
                                     std::pair{ForceKind::SurchargeSoil, &terms.surcharge}}) {
        add(kind, *list);
        v += list->m_dV;
        m -= s * list->m_dMx;
    }
    // The approach slab's reaction is a dead load: its own weight and its pavement's.
    if (auto slab = ApproachSlabElement(terms.approachSlab, s)) {
        table.AddOrReplaceForce(std::move(slab));
        v += terms.approachSlab.m_dV;
        m -= s * terms.approachSlab.m_dMx;
    }
    if (waterLevel > 0.0) {
        const CForceList& b = terms.buoyancy[static_cast<std::size_t>(SideIndex(inertiaIndex))];
        add(ForceKind::Buoyancy, b);
        v -= b.m_dV;
        m += s * b.m_dMx;
    }
    CForceList superstructure;
    CalcSuperstructureDeadLoad(model, direction, caseIndex, superstructure);
    add(ForceKind::SuperstructureReaction, superstructure);
    v += superstructure.m_dV;
    m += superstructure.m_dMx;

    const ModelDistributedLoadTerms distributed(model);
    const ArbitraryLoadForces anyloads(model, distributed);
    CForceList dead;
    const bool caseExists = model.GetCalcCases().GetCalcCase(direction, caseIndex) != nullptr;
    const int collected =
        anyloads.CollectDeadAnyloadForces(direction, caseIndex, AnyloadCalcTarget::Stability, dead, &table, 0.0, 0);
    if (collected == 0) {
        if (caseExists) return 0;
        // A direction without load cases: its own dead loads alone, about the same reference point.
        dead.m_dMx += calc_rounding::RoundForce(model.GetWallCentreOffset(direction) * dead.m_dV);
    }
    add(ForceKind::Anyload, dead);
    v += dead.m_dV;
    m += dead.m_dMy - dead.m_dMx;

    CForceList given, U, S;
    given.m_dV = v;
    given.m_dMy = m;
    const EarthPressDecision ep = CalcEarthPressureTerms(model, direction, 0, buoyancyIndex, EarthPressMember::Footing,
                                                         1, waterLevel, given, U, &S, 1, 1);
    if (ep.abutmentPresent != 0) {
        v += U.m_dV;
        m += U.m_dMx + U.m_dMy;
        PutStabilityElement(table, ForceKind::AbutmentEarthPressure, U);
    }
    if (ep.stepPresent != 0) {
        v += S.m_dV;
        m += s * (S.m_dMy - S.m_dMx);
        add(ForceKind::StepEarthPressure, S);
    }
    deadV = v;
    deadM = direction == model.GetStepDirection()
                ? calc_rounding::RoundForce(v * model.GetFootingLength(direction) * s * 0.5 + m)
                : m;
    return 1;
}

// The sliding/overturning earth pressures (8, 10) from the second set's own sums.
void RecalcSlidingEarthPressure(CTarvoACalc& model, int direction, int seismic, CTarvoSafetyBase& result,
                                int caseOverload) {
    SumResultForces(model, result, direction, 3);
    CForceList given, U, S;
    given.m_dV = result.m_dSlidingSumV;
    given.m_dH = result.m_dSlidingSumH;
    given.m_dMy = result.m_dSlidingSumM;
    const EarthPressDecision ep =
        CalcEarthPressureTerms(model, direction, seismic, result.GetBuoyancy(), EarthPressMember::Footing, 1,
                               result.m_caseRecord.m_dWaterLevel, given, U, &S, 0, caseOverload);
    if (ep.abutmentPresent != 0)
        PutStabilityElement(result, ForceKind::AbutmentEarthPressureSliding, U);
    else
        result.RemoveForcesOfKind(ForceKind::AbutmentEarthPressureSliding);
    if (ep.stepPresent != 0)
        PutStabilityElement(result, ForceKind::StepEarthPressureSliding, StepElementValues(S, model.GetStepSign(direction)));
    else
        result.RemoveForcesOfKind(ForceKind::StepEarthPressureSliding);
    SumResultForces(model, result, direction, 2);
}

// When the stored results are of the other foundation type, every stability result of both
// directions and the level-2 cases go.
void CheckResultFoundationKind(CTarvoACalc& model, int direction) {
    const CTarvoSafetyBase* first = model.FindSafetyResult(direction, 0);
    if (first != nullptr && first->GetFoundationType() != model.GetFoundationType()) model.ClearStabilityResults();
}

// Resets what a reused result kept from an earlier run.
void ResetStabilityResult(CTarvoSafetyBase& result) {
    result.RemoveAll();
    result.m_dB = result.m_dSumM = result.m_dSumMDash = 0.0;
    result.m_dSlidingSumM = result.m_dSlidingSumMDash = result.m_dSlidingSumV = result.m_dSlidingSumH = 0.0;
    result.m_dSlidingV0 = result.m_dSlidingM0 = 0.0;
    result.m_permanentTable.RemoveAll();
    result.m_permanentTableAcross.RemoveAll();
    const std::int32_t printSetting = result.m_caseRecord.m_nPrintSetting;
    result.m_caseRecord.Reset();
    result.m_caseRecord.m_nPrintSetting = printSetting;
}

// What every result of a direction reads: the step sign, the slope angle of the ordinary and of the
// seismic cases, the case-independent terms of both directions and the earth-pressure records.
struct StabilityDirection {
    int d = 0;
    double s = 1.0;             // the step sign
    double beta = 0.0;          // the slope angle of the ordinary cases
    double theta = 0.0;         // the seismic correction of the slope angle
    std::array<DirectionTerms, 2> terms;
    bool soilOnFooting = false;
    const CEarthPressInfo* backRecord = nullptr;
    const CEarthPressInfo* stepRecord = nullptr;

    const DirectionTerms& Own() const { return terms[static_cast<std::size_t>(d)]; }
};

// The slope angle β of the direction, the seismic correction θ = atan kh of the bearing ground when
// the slope asks for it, and the earth-pressure coefficients the direction's results take. False
// when a coefficient cannot be computed: the direction is then not judged without its pressure.
bool PrepareStabilityDirection(CTarvoACalc& model, int d, StabilityDirection& out) {
    out.d = d;
    out.s = model.GetStepSign(d);
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectRecord();
    bool computed = true;
    if (d == model.GetStepDirection()) {
        out.beta = direct.m_slopes[static_cast<std::size_t>(d)].m_dBeta;
        if (UpdateEarthPressCoefficients(model, 0, 3, 1, nullptr) == 0) computed = false;
    } else if (model.GetDirectFoundationOption() != 0) {
        out.beta = direct.m_slopes[static_cast<std::size_t>(d)].m_dBeta;
    }
    if (d == 0 && UpdateEarthPressCoefficients(model, 1, 3, 1, nullptr) == 0) computed = false;
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    model.GetSeismicCoefficients(kh);
    const double groundKh = kh[static_cast<std::size_t>(CTarvoACalc::kPairBearingGround) * 2 + static_cast<std::size_t>(d)];
    out.theta = (out.beta >= tolerance::kAngle && direct.m_bSlopeAngleCorrection != 0)
                    ? std::atan(groundKh) * kDegreesPerRadian
                    : 0.0;
    CalcDirectionTerms(model, d, out.terms[static_cast<std::size_t>(d)]);
    CalcDirectionTerms(model, 1 - d, out.terms[static_cast<std::size_t>(1 - d)]);
    out.soilOnFooting = model.GetSoilBlock().m_nShape != 0;
    out.backRecord = &GetEarthPressInfo(model, EarthPressMember::Footing, 1, 1);
    out.stepRecord = &GetEarthPressInfo(model, EarthPressMember::Footing, 0, 1);
    // A seismic active coefficient below the ordinary one of the same soil is named, once a run.
    if (computed) {
        const bool stepBack = d == model.GetStepDirection() && UsesStepEarthPressure(model, 1);
        for (const CEarthPressInfo* record : {d == 0 ? out.backRecord : nullptr, stepBack ? out.stepRecord : nullptr}) {
            if (record == nullptr || record->m_nInputMethod != 0) continue;
            const std::string note = record->SeismicBelowOrdinaryNote();
            if (!note.empty())
                platform::Messages().Show(note, GetProgramTitle(), platform::MessageIcon::Warning,
                                          platform::MessageButtons::Ok);
        }
    }
    return computed;
}

// One result: the case c of the direction with inertia index j and water index k.
struct StabilitySubCase {
    const CTarvoCalcCaseInfo& loadCase;
    int c = 0;
    int j = 0;
    int k = 0;
    int seismic = 0;
    double t = 0.0;  // the inertia sign
};

// The case's own terms into the result, with the earth pressures as placeholders that keep their
// places; 0 when an element cannot be made.
int AddCaseTerms(const StabilityDirection& dir, const StabilitySubCase& sub, CTarvoSafetyBase& R,
                 const CForceList& overload, int hasSuperstructure, const CForceList& superstructure,
                 int anyloadCount, const CForceList& anyloadList) {
    const DirectionTerms& own = dir.Own();
    const double s = dir.s, t = sub.t;
    if (AddForceElement(R, ForceKind::Body, &own.body, s, t, 0) == 0) return 0;
    if (AddForceElement(R, ForceKind::Backfill, &own.backfill, s, t, 0) == 0) return 0;
    if (dir.soilOnFooting && AddForceElement(R, ForceKind::SurchargeSoil, &own.surcharge, s, t, 0) == 0) return 0;
    if (overload.m_dV > 0.0 && AddForceElement(R, ForceKind::AbutmentSurchargeLoad, &overload, s, t, 0) == 0)
        return 0;
    if (auto slab = ApproachSlabElement(own.approachSlab, s)) R.AddOrReplaceForce(std::move(slab));
    if (sub.k == 1 &&
        AddForceElement(R, ForceKind::Buoyancy, &own.buoyancy[static_cast<std::size_t>(sub.seismic)], s, t, 0) == 0)
        return 0;
    if (AddForceElement(R, ForceKind::AbutmentEarthPressure, nullptr, s, t, 0) == 0) return 0;
    if (AddForceElement(R, ForceKind::StepEarthPressure, nullptr, s, t, 0) == 0) return 0;
    if (hasSuperstructure != 0 && AddForceElement(R, ForceKind::SuperstructureReaction, &superstructure, s, t, 0) == 0)
        return 0;
    if (anyloadCount >= 1 && AddForceElement(R, ForceKind::Anyload, &anyloadList, s, t, 0) == 0) return 0;
    return 1;
}

// The earth pressures on the abutment's back (U) and behind the step (S, as its element's values)
// as the other terms decide them, into the result and the earth-pressure tables. 0 when a
// placeholder is missing.
struct DecidedEarthPressures {
    EarthPressDecision ep;
    CForceList back;  // U
    CForceList step;  // the step element's values
};
int DecideEarthPressures(CTarvoACalc& model, const StabilityDirection& dir, const StabilitySubCase& sub,
                         CTarvoSafetyBase& R, DecidedEarthPressures& out) {
    const int d = dir.d, seismic = sub.seismic, k = sub.k;
    StoreAbutmentEarthPress(R, 0, 0, CForceList{});
    StoreStepEarthPress(R, 0, 0, CForceList{});
    double v1 = 0.0;
    double h1 = 0.0;
    SumResultForces(model, R, d, 1, &v1, &h1);

    CForceList given, S;
    given.m_dV = v1;
    given.m_dH = h1;
    given.m_dMy = R.m_dSumM;
    out.ep = CalcEarthPressureTerms(model, d, seismic, k, EarthPressMember::Footing, 1, R.m_caseRecord.m_dWaterLevel,
                                    given, out.back, &S, 0, sub.loadCase.m_nOverload);
    EarthPressCaseTables& tables = model.GetEarthPressTables();
    if (out.ep.abutmentPresent != 0) {
        if (R.FindElement(ForceKind::AbutmentEarthPressure) == nullptr) return 0;
        PutStabilityElement(R, ForceKind::AbutmentEarthPressure, out.back);
        StoreAbutmentEarthPress(R, 1, out.ep.abutmentState, out.back);
        tables.abutmentBack[static_cast<std::size_t>(SideIndex(out.ep.abutmentState))]
                           [static_cast<std::size_t>(seismic)]
                           [static_cast<std::size_t>(EarthPressBuoyancyIndex(*dir.backRecord, seismic, k))] = 1;
    } else {
        R.RemoveForcesOfKind(ForceKind::AbutmentEarthPressure);
    }
    out.step = StepElementValues(S, dir.s);
    if (out.ep.stepPresent != 0) {
        if (R.FindElement(ForceKind::StepEarthPressure) == nullptr) return 0;
        PutStabilityElement(R, ForceKind::StepEarthPressure, out.step);
        StoreStepEarthPress(R, 1, out.ep.stepState, out.step);
        tables.stepBack[static_cast<std::size_t>(SideIndex(out.ep.stepState))][static_cast<std::size_t>(seismic)]
                       [static_cast<std::size_t>(EarthPressBuoyancyIndex(*dir.stepRecord, seismic, k))] = 1;
    } else {
        R.RemoveForcesOfKind(ForceKind::StepEarthPressure);
    }
    return 1;
}

// The case's totals and the permanent loads' V and M of both directions (with the water when the
// dead load takes buoyancy); 0 when a table fails.
int FillCaseTotals(CTarvoACalc& model, const StabilityDirection& dir, const StabilitySubCase& sub,
                   CTarvoSafetyBase& R) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectRecord();
    SafetyCaseRecord& record = R.m_caseRecord;
    const int d = dir.d;
    const int deadK = direct.m_bDeadLoadBuoyancy != 0 ? sub.k : 0;
    const double deadWater = direct.m_bDeadLoadBuoyancy != 0 ? record.m_dWaterLevel : -1.0;
    double deadV = 0.0;
    double deadM = 0.0;
    if (DeadLoadTable(model, dir.Own(), d, sub.c, sub.j, deadK, deadWater, deadV, deadM, R.m_permanentTable) == 0)
        return 0;
    record.m_dPermanentV = deadV;
    record.m_dPermanentM = deadM;
    record.m_dV = R.GetTotal(ForceComponent::V);
    record.m_dH = R.GetTotal(ForceComponent::H);
    record.m_dM = R.m_dSumMDash;
    const int other = 1 - d;
    if (DeadLoadTable(model, dir.terms[static_cast<std::size_t>(other)], other, 0, sub.j, deadK, deadWater, deadV,
                      deadM, R.m_permanentTableAcross) == 0)
        return 0;
    record.m_dPermanentVAcross = deadV;
    record.m_dPermanentMAcross = std::fabs(deadM);
    // atan |H/V|, π/2 for a horizontal force without vertical force, never NaN.
    R.SetLoadInclination(std::atan2(std::fabs(record.m_dH), std::fabs(record.m_dV)));
    return 1;
}

// The sums of the sliding and overturning checks: the earth pressures worked again for them, or the
// decided ones as the sliding group's elements.
void FillCaseSlidingSums(CTarvoACalc& model, const StabilityDirection& dir, const StabilitySubCase& sub,
                         CTarvoSafetyBase& R, const DecidedEarthPressures& pressures) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectRecord();
    stability_elements::FillSlidingSums(direct.m_nLiveLoadRule, R.m_caseRecord, [&] {
        if (direct.m_bRecalcEarthPressure != 0) {
            RecalcSlidingEarthPressure(model, dir.d, sub.seismic, R, sub.loadCase.m_nOverload);
        } else {
            if (pressures.ep.abutmentPresent != 0)
                PutStabilityElement(R, ForceKind::AbutmentEarthPressureSliding, pressures.back);
            else
                R.RemoveForcesOfKind(ForceKind::AbutmentEarthPressureSliding);
            if (pressures.ep.stepPresent != 0)
                PutStabilityElement(R, ForceKind::StepEarthPressureSliding, pressures.step);
            else
                R.RemoveForcesOfKind(ForceKind::StepEarthPressureSliding);
            SumResultForces(model, R, dir.d, 2);
        }
        return stability_elements::SlidingSums{R.m_dSlidingSumV, R.m_dSlidingSumMDash};
    });
}

// The run itself; the caller removes the direction's results when it fails.
int RunStabilityForces(CTarvoACalc& model, int d) {
    StabilityDirection dir;
    if (!PrepareStabilityDirection(model, d, dir)) return 0;
    EarthPressCaseTables& tables = model.GetEarthPressTables();

    CheckResultFoundationKind(model, d);

    const ModelDistributedLoadTerms distributed(model);
    const ArbitraryLoadForces anyloads(model, distributed);
    int r = 0;
    const int caseCount = model.GetCalcCases().GetCalcCaseCount(d);
    for (int c = 0; c < caseCount; ++c) {
        const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(d, c);
        if (loadCase == nullptr) return 0;
        const int seismic = loadCase->m_inertiaDirection != CaseInertiaDirection::None ? 1 : 0;
        const CWaterLevelInfo& w = dir.Own().water[static_cast<std::size_t>(seismic)];
        const int firstK = w.m_nBuoyancy != 0 && w.m_nCalcWithoutBuoyancy == 0 ? 1 : 0;
        const int lastK = w.m_nBuoyancy != 0 ? 1 : 0;
        for (int j : StabilityInertiaIndices(loadCase->m_inertiaDirection)) {
            CForceList overload;
            if (loadCase->m_nOverload != 0 && IsOverloadApplied(model, d, c) == 1)
                CalcOverloadForce(model, d, seismic, overload);
            CForceList superstructure;
            const int hasSuperstructure = CalcSuperstructureForce(model, d, c, j, superstructure, 0.0, 1);
            for (int k = firstK; k <= lastK; ++k) {
                CTarvoSafetyBase* R = model.GetSafetyResult(d, r);
                if (R == nullptr) return 0;
                ResetStabilityResult(*R);
                const StabilitySubCase sub{*loadCase, c, j, k, seismic, StabilityInertiaSign(j)};
                SafetyCaseRecord& record = R->m_caseRecord;
                R->SetCaseIndex(c);
                R->SetInertiaDirection(j);
                R->SetBuoyancy(k);
                record.m_dWaterLevel = k == 1 ? w.m_dHw : -1.0;
                tables.caseKind[static_cast<std::size_t>(d)][static_cast<std::size_t>(seismic)]
                               [static_cast<std::size_t>(k)] = 1;
                record.m_dSlopeAngle = seismic != 0 ? dir.beta + dir.theta : dir.beta;

                CForceList anyloadList;
                const int anyloadCount =
                    anyloads.CollectCaseAnyloadForces(R, d, c, j, k != 0 ? 1 : 0, anyloadList, 0.0,
                                                      AnyloadCalcTarget::Stability, 0);
                if (anyloadCount < 0) return 0;
                record.m_nAnyloadCount = anyloadCount;

                if (AddCaseTerms(dir, sub, *R, overload, hasSuperstructure, superstructure, anyloadCount,
                                 anyloadList) == 0)
                    return 0;
                DecidedEarthPressures pressures;
                if (DecideEarthPressures(model, dir, sub, *R, pressures) == 0) return 0;
                SumResultForces(model, *R, d, 0);
                if (FillCaseTotals(model, dir, sub, *R) == 0) return 0;
                FillCaseSlidingSums(model, dir, sub, *R, pressures);
                ++r;
            }
        }
    }
    model.RemoveSafetyResults(d, r);
    return 1;
}

// The case-kind and earth-pressure tables from the stored results of both directions.
void RebuildStabilityTables(CTarvoACalc& model) {
    BuildCaseKindTable(model);
    BuildEarthPressFlagTables(model, ReadResultEarthPressKinds);
}

}  // namespace stability_forces_detail

using namespace stability_forces_detail;

void CalcApproachSlabForce(const CTarvoACalc& model, int direction, CForceList& out) {
    out.Clear();
    const CParapetInfo& parapet = model.GetParapetInfo();
    if (parapet.m_nApproachSlab == 0) return;
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    // Per metre as the parapet's seat takes it: ½·(w1 + w2)·L from the slab's dimensions, or the
    // entered total Rv over the wall's width.
    double v = 0.0;
    if (parapet.m_nApproachSlabForces == 1) {
        v = calc_rounding::RoundForce(parapet.m_dRv);
    } else {
        const double rf = calc_rounding::RoundForce(0.5 * (parapet.m_dW1 + parapet.m_dW2) * parapet.m_dL);
        v = calc_rounding::RoundForce(rf * wall.m_dLW);
    }
    if (v <= 0.0) return;
    // It rests on the seat BR behind the parapet, where the parapet's design takes it (BR + BP/2 from
    // the parapet's centre): BS + BP + BR − BW/2 behind the wall base's centre, placed into the
    // direction as the parapet's own block is.
    const int d = SideIndex(direction);
    const int t = model.GetStepDirection();
    const CTarvoFootingShape& footing = model.GetFootingShapeRecord();
    const double od = model.GetWallOffset(d);
    double x = 0.0;
    if (d == 0) {
        const double behind = calc_rounding::RoundLength(wall.m_dBS + wall.m_dBP + parapet.m_dBR - wall.m_dBW / 2.0);
        const double turned = calc_rounding::RoundLength(behind * model.GetStepSign(0));
        x = model.GetBodyOptionRecord().m_nAbutmentSide == 0 ? -turned : turned;
    }
    if (d == t)
        x = calc_rounding::RoundLength(x + footing.m_dLength * 0.5 + od * model.GetStepSign(t));
    else if (d == 1)
        x = calc_rounding::RoundLength(od);
    else
        x = calc_rounding::RoundLength(x + od);
    out.m_dV = v;
    out.m_dMx = calc_rounding::RoundForce(v * x);
    out.m_dVs = v;
    out.m_dMs = out.m_dMx;
}

int AddForceElement(CTarvoSafetyBase& result, int kind, const CForceList* list, double stepSign, double inertiaSign,
                    int deadLoadMode) {
    return stability_elements::AddResultElement(result, kind, list, stepSign, inertiaSign, deadLoadMode);
}

void SumResultForces(CTarvoACalc& model, CTarvoSafetyBase& result, int direction, int mode, double* outV,
                     double* outH) {
    const bool second = mode == 2 || mode == 3;
    const double dead[2] = {result.m_dSlidingV0, result.m_dSlidingM0};
    const stability_elements::ElementSums sums = stability_elements::SumElements(
        result,
        [mode, second](int kind) {
            const bool pressure = kind == ForceKind::AbutmentEarthPressure || kind == ForceKind::StepEarthPressure;
            const bool sliding =
                kind == ForceKind::AbutmentEarthPressureSliding || kind == ForceKind::StepEarthPressureSliding;
            if (!second) return !(sliding || (mode == 1 && pressure));
            return !(pressure || kind == ForceKind::AbutmentSurchargeLoad || (mode == 3 && sliding));
        },
        second ? dead : nullptr);
    const double v = sums.v;
    const double h = sums.h;
    const double raw = sums.mv + sums.mh;
    const double length = model.GetFootingLength(direction);
    result.m_dB = length;
    const double centre = stability_elements::CentreMoment(raw, direction == model.GetStepDirection(),
                                                           model.GetStepSign(direction), length, v);
    if (!second) {
        result.m_dSumM = raw;
        result.m_dSumMDash = centre;
    } else {
        result.m_dSlidingSumV = v;
        result.m_dSlidingSumH = h;
        result.m_dSlidingSumM = raw;
        result.m_dSlidingSumMDash = centre;
    }
    if (outV != nullptr) *outV = v;
    if (outH != nullptr) *outH = h;
}

int CalcDeadLoadForceTable(CTarvoACalc& model, int direction, int caseIndex, int inertiaIndex, int buoyancyIndex,
                           double waterLevel, double& deadV, double& deadM, CForceTableRoot& table) {
    const int d = SideIndex(direction);
    DirectionTerms terms;
    CalcDirectionTerms(model, d, terms);
    return DeadLoadTable(model, terms, d, caseIndex, inertiaIndex, buoyancyIndex, waterLevel, deadV, deadM, table);
}

int IsOverloadApplied(const CTarvoACalc& model, int direction, int caseIndex) {
    COverloadInfo overload;
    model.GetOverload(overload);
    if (overload.m_nLoadLink != kOverloadLinkedToLiveLoad) return 1;
    const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, caseIndex);
    if (loadCase == nullptr) return 0;
    if (std::fabs(loadCase->m_superload.GetValue(SuperloadQuantity::LiveLoadV)) > tolerance::kLoad) return 1;
    CSuperloadMethod method;
    model.GetSuperloadMethod(method, direction);
    if (method.m_nInputMethod == CSuperloadMethod::kInputVHM &&
        std::fabs(loadCase->m_superload.GetValue(SuperloadQuantity::LiveLoadMoment)) > tolerance::kLoad)
        return 1;
    return 0;
}

int CalcStabilityForces(CTarvoACalc& model, int direction) {
    const int d = SideIndex(direction);
    if (RunStabilityForces(model, d) != 0) return 1;
    // No half-filled list is left for the checks, the report or the footing design to read.
    model.RemoveSafetyResults(d, 0);
    return 0;
}

int RefreshStabilityForces(CTarvoACalc& model, int direction) {
    const int ok = CalcStabilityForces(model, direction);
    RebuildStabilityTables(model);
    return ok;
}

int CalcStability(CTarvoACalc& model) {
    ClearCaseKindTable(model);
    ClearEarthPressFlagTables(model);
    for (int d = 0; d < 2; ++d) {
        if (CalcStabilityForces(model, d) == 0) {
            RebuildStabilityTables(model);
            platform::Messages().Show(std::string(GetDirectionName(d, 1)) + "の安定計算に失敗しました",
                                      GetProgramTitle(), platform::MessageIcon::Warning,
                                      platform::MessageButtons::Ok);
            return 0;
        }
    }
    return 1;
}

}  // namespace abutment::calc
