// The forces beyond a footing check section for every level-2 case of the section's direction: the
// level-1 section run with the level-2 ground reaction or the pile reactions of the level-2 case,
// and the arbitrary loads of the level-1 case the level-2 data name.

#include "common/model/forces/force_kind.h"
#include "common/model/soil/water_level_info.h"
#include "pier/calc/footing/footing_section_forces.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/calc/footing/pile_row_reactions.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/loads/overhang_anyloads.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

int CalcLevel2FootingSectionForces(CTarvoPCalc& model, SectionForceTables* tables, int section,
                                   const SectionForceOptions& options, CForceListRoot* lists) {
    SectionRun run(model, tables, section, options, lists, options.withSoil);
    int sourceDirection = run.direction, sourceCase = -1;
    GetLevel2CaseSource(model, section, sourceDirection, sourceCase);
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    const int count = cases.GetCaseCount(run.direction);
    for (int i = 0; i < count; ++i) {
        CTarvoSafetyLV2Base* eqCase = cases.GetCase(run.direction, i);
        if (eqCase == nullptr) return run.Fail();
        if (!run.StartCase(static_cast<std::size_t>(i), i, eqCase->m_nInertiaDirection, eqCase->m_nBuoyancy))
            return run.Fail();
        if (eqCase->m_nBuoyancy != 0) run.AddBuoyancy(model, section, options.withSoil, options.offset, 1);
        double reactionMoment = 0.0;
        if (model.GetFoundationType() != 0) {
            const CPileReactRoot* reactions = eqCase->GetPileReactRoot();
            if (reactions == nullptr) return run.Fail();
            CForceList piles;
            PileRowSums sums;
            if (CalcPileRowSectionForces(model, section, *reactions, run.distance, options.depth1, piles, sums, 0,
                                         options.horizontalInSum) < 0)
                return run.Fail();
            run.Add(ForceKind::PileReaction, piles);
            reactionMoment = piles.m_dMx;
        } else if (auto* found = dynamic_cast<CTarvoSafetyLV2FoundResult*>(eqCase)) {
            CForceList ground;
            Level2GroundRecord record;
            if (CalcLevel2OverhangGroundForces(model, section, run.direction, *found, run.distance, options.depth1,
                                               ground, record, 0, i) == 0)
                return run.Fail();
            CForceList pressure;
            CalcLevel2StepPressureForces(model, section, options.offset, pressure, *found);
            run.Add(ForceKind::StepEarthPressure, pressure);
            if (record.valid != 0) {
                run.Add(ForceKind::GroundReaction, ground);
                reactionMoment = ground.m_dMx;
            }
        }
        if (sourceCase >= 0) {
            CForceList anyloads;
            const int side = eqCase->m_nInertiaDirection != 0 ? 2 : 1;
            const int loads = CalcOverhangAnyloadForces(model, run.Table(), section, run.distance, sourceCase, side,
                                                        eqCase->m_nBuoyancy, anyloads);
            if (loads < 0) return run.Fail();
            if (loads > 0) run.Add(ForceKind::Anyload, anyloads);
        }
        if (!run.FinishCase(reactionMoment)) return run.Fail();
    }
    run.Truncate(static_cast<std::size_t>(count));
    return 1;
}

}  // namespace pier::calc
