/*
 * Sums the forces on the footing overhang for each stability result of the section's direction.
 * SectionRun carries the state: its constructor computes body and soil once, since they do not
 * change between cases, and StartCase begins a running sum with them. Add then records each
 * further part in the case's table and in the sum, and FinishCase stores the sum in the list.
 * StartCase has to come before Add, Running and Table, and FinishCase after the last Add. Tables
 * and lists are both optional.
 */
#include "pier/calc/footing/footing_section_forces.h"

#include "common/model/forces/force_kind.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/water_level_info.h"
#include "pier/calc/footing/footing_part_forces.h"
#include "pier/calc/footing/pile_row_reactions.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/loads/overhang_anyloads.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

SectionForceOptions SectionForceOptionsFor(const CTarvoPCalc& model, int side, int level1, double offset, double depth) {
    SectionForceOptions options;
    options.withSoil = SurchargeActsOnSide(model, side, level1);
    options.offset = offset;
    // Both depths get the same level, so the two pile calculations of a case agree unless the
    // caller sets them apart.
    options.depth1 = options.depth2 = depth;
    return options;
}

SectionRun::SectionRun(CTarvoPCalc& model, SectionForceTables* tables, int section,
                       const SectionForceOptions& options, CForceListRoot* lists, int withSoil)
    : direction((section == 0 || section == 1) ? 0 : 1),
      distance(SectionDistance(model, section, options.offset)),
      m_tables(tables),
      m_lists(lists) {
    // With reuse the old tables stay and StartCase empties them one at a time, which is why
    // Truncate is needed at the end. The lists are emptied either way.
    if (m_tables != nullptr && options.reuse == 0) m_tables->Clear();
    if (m_lists != nullptr) m_lists->RemoveAll();
    CalcOverhangNetForces(model, section, options.offset, m_body);
    CalcOverhangSoilForces(model, section, withSoil, options.offset, m_soil, model.GetUnitWeight().m_dSurcharge, -1.0);
}

// False means that no table could be had for the case. Without tables m_table stays null and the
// sums are still formed.
bool SectionRun::StartCase(std::size_t i, int caseIndex, int inertiaDirection, int buoyancy) {
    m_table = nullptr;
    if (m_tables != nullptr) {
        m_table = m_tables->GetOrCreate(i);
        if (m_table == nullptr) return false;
        m_table->RemoveAll();
    }
    // A fresh sum for each case keeps the forces of the previous one out. Body and soil are added
    // at once, so they come first in the table.
    m_running = CForceList{};
    m_running.m_nDirection = direction;
    m_running.m_nCaseIndex = caseIndex;
    m_running.m_nInertiaDirection = inertiaDirection;
    m_running.m_nBuoyancy = buoyancy;
    Add(ForceKind::Body, m_body);
    Add(ForceKind::SurchargeSoil, m_soil);
    return true;
}

// The table receives the part with its own sign, while the sum subtracts buoyancy and reactions.
// Body 500, soil 200 and a ground reaction of 900 give a running V of -200, and Mx follows the
// same rule.
void SectionRun::Add(int kind, const CForceList& part) {
    AddSectionForceElement(m_table, kind, part);
    const bool takenAway = kind == ForceKind::Buoyancy || kind == ForceKind::GroundReaction || kind == ForceKind::PileReaction;
    const double sign = takenAway ? -1.0 : 1.0;
    m_running.m_dV += sign * part.m_dV;
    m_running.m_dMx += sign * part.m_dMx;
}

void SectionRun::AddBuoyancy(CTarvoPCalc& model, int section, int withSoil, double offset, int waterRecord) {
    CWaterLevelInfo water;
    model.GetWaterLevel(water, waterRecord);
    CForceList buoyancy;
    CalcOverhangBuoyancyForces(model, section, withSoil, offset, water, buoyancy);
    Add(ForceKind::Buoyancy, buoyancy);
}

// Add has already subtracted the reaction's moment, so adding it back gives the moment without the
// reaction. With 1200 from the loads and 3000 from the reaction, m_dMx is -1800 and m_dSum1 is
// 1200. A refused list entry returns false.
bool SectionRun::FinishCase(double reactionMoment) {
    m_running.m_dSum1 = m_running.m_dMx + reactionMoment;
    return m_lists == nullptr || m_lists->AddForceList(m_running);
}

// Empties the lists so that a failed run does not leave the cases finished so far looking like a
// full result. The tables are left as they are.
int SectionRun::Fail() {
    if (m_lists != nullptr) m_lists->RemoveAll();
    return 0;
}

void SectionRun::Truncate(std::size_t count) {
    if (m_tables != nullptr) m_tables->Truncate(count);
}

int CalcFootingSectionForces(CTarvoPCalc& model, SectionForceTables* tables, int section,
                             const SectionForceOptions& options, CForceListRoot* lists) {
    CFootingOption footingOptions;
    model.GetFootingOption(footingOptions);
    // The footing option can turn the soil on even when the caller left it off. The combined value
    // also goes to the buoyancy, so the soil's weight and its uplift are counted together or not
    // at all.
    const int withSoil = (options.withSoil != 0 || footingOptions.Get(kFootLowerSurcharge) != 0) ? 1 : 0;
    SectionRun run(model, tables, section, options, lists, withSoil);
    const int count = model.GetSafetyResultCount(run.direction);
    for (int i = 0; i < count; ++i) {
        CTarvoSafetyBase* result = model.GetSafetyResult(run.direction, i);
        if (result == nullptr) return run.Fail();
        // The load case is looked up by the result's own case index, while the table is numbered
        // by the loop counter i. The two need not be equal.
        const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(run.direction, result->GetCaseIndex());
        if (loadCase == nullptr) return run.Fail();
        if (!run.StartCase(static_cast<std::size_t>(i), result->GetCaseIndex(), result->GetInertiaDirection(),
                           result->GetBuoyancy()))
            return run.Fail();
        run.Running().m_nCaseValue = loadCase->m_nCaseOption;
        run.Running().m_dCaseFactor = loadCase->m_dIncreaseFactor;
        if (result->GetBuoyancy() != 0)
            run.AddBuoyancy(model, section, withSoil, options.offset, result->GetInertiaDirection() != 0 ? 1 : 0);
        CForceList pressure;
        CalcOverhangStepPressureForces(model, section, options.offset, *result, pressure);
        run.Add(ForceKind::StepEarthPressure, pressure);
        double reactionMoment = 0.0;
        if (model.GetFoundationType() != 0) {
            const CPileReactRoot* reactions = result->GetPileReactRoot();
            // One result without pile reactions fails the whole calculation, not just its case.
            if (reactions == nullptr) return run.Fail();
            CForceList piles;
            PileRowSums sums;
            const int piled = CalcPileRowSectionForces(model, section, *reactions, run.distance, options.depth1, piles,
                                                       sums, 1, options.horizontalInSum);
            if (piled < 0) return run.Fail();
            // When no pile stands beyond the section, no reaction element is added and
            // reactionMoment stays 0, so m_dSum1 equals m_dMx.
            if (piled > 0) {
                CForceList second;
                PileRowSums secondSums;
                if (CalcPileRowSectionForces(model, section, *reactions, run.distance, options.depth2, second,
                                             secondSums, 1, options.horizontalInSum) < 0)
                    return run.Fail();
                run.Running().m_dValue1 = second.m_dV;
                // The run at depth2 feeds only these two values; the sum and the table use the one
                // at depth1. With V 800, a factor of 0.5 and m_dSum2 30, m_dValue2 is 430.
                run.Running().m_dValue2 = second.m_dV * options.factor + second.m_dSum2;
                run.Add(ForceKind::PileReaction, piles);
                reactionMoment = piles.m_dMx;
            }
        } else {
            CForceList ground;
            CalcOverhangGroundForces(model, section, options.offset, *result, ground);
            run.Add(ForceKind::GroundReaction, ground);
            reactionMoment = ground.m_dMx;
        }
        CForceList anyloads;
        // A negative count is a failure and 0 means no such load on the overhang, in which case no
        // element is added.
        const int loads = CalcOverhangAnyloadForces(model, run.Table(), section, run.distance, result->GetCaseIndex(),
                                                    result->GetInertiaDirection(), result->GetBuoyancy(), anyloads);
        if (loads < 0) return run.Fail();
        if (loads > 0) run.Add(ForceKind::Anyload, anyloads);
        if (!run.FinishCase(reactionMoment)) return run.Fail();
    }
    // Drops tables left from an earlier run with more cases: after 5 cases then and 3 now, the
    // last 2 go.
    run.Truncate(static_cast<std::size_t>(count));
    return 1;
}

}  // namespace pier::calc
