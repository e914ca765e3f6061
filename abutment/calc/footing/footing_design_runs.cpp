/*
 * Runs one group of footing checks in a fixed order: preparation, the caller's checks, then the
 * group's done flags. The two level-1 groups are prepared by refreshing the stability forces, the
 * others by building the level-2 cases. Each stage answers 0 on failure and ends the chain, so the
 * flags are updated only after the checks have succeeded. Results and cases live in the model, and
 * their pile reactions are matched to its current pile arrangement along the way.
 */
#include "abutment/calc/footing/footing_design_runs.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "platform/core/message_service.h"

#include <string>

namespace abutment::calc {

namespace {

// The direction's forces cannot be used: its results go and the stability counts as not done.
void DropFailedDirection(CTarvoACalc& model, int direction) {
    model.RemoveSafetyResults(direction, 0);
    model.SetCalcDone(CTarvoACalc::kStability, 0);
}

}  // namespace

// A direction without results counts as fitted. At a missing result the loop stops, with the
// earlier ones already matched.
int FitSafetyResultsToPiles(CTarvoACalc& model, int direction) {
    const int count = model.GetSafetyResultCount(direction);
    for (int i = 0; i < count; ++i) {
        CTarvoSafetyBase* result = model.GetSafetyResult(direction, i);
        if (result == nullptr) return 0;
        result->MatchPileArrangement(&model.GetPileArrangement(), direction);
    }
    return 1;
}

// Missing entries are skipped here instead of ending the loop, and the level-2 cases are matched
// along with the stability results.
void FitPileReactionsToArrangement(CTarvoACalc& model) {
    const CPileArrangement& piles = model.GetPileArrangement();
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    for (int direction = 0; direction < 2; ++direction) {
        for (int i = 0; i < model.GetSafetyResultCount(direction); ++i)
            if (CTarvoSafetyBase* result = model.GetSafetyResult(direction, i))
                result->MatchPileArrangement(&piles, direction);
        for (int i = 0; i < cases.GetCaseCount(direction); ++i)
            if (CTarvoSafetyLV2Base* eqCase = cases.GetCase(direction, i)) eqCase->MatchPileArrangement(&piles, direction);
    }
}

// The empty function makes the overload below use CalcStabilityForces for both directions.
int RefreshStabilityForces(CTarvoACalc& model) { return RefreshStabilityForces(model, DirectionForces{}); }

int RefreshStabilityForces(CTarvoACalc& model, const DirectionForces& directionForces) {
    for (int direction = 0; direction < 2; ++direction) {
        const int computed =
            directionForces ? directionForces(model, direction) : CalcStabilityForces(model, direction);
        if (computed == 0) {
            platform::ShowMessage(std::string(GetDirectionName(direction, 1)) + "の作用力計算に失敗しました");
            DropFailedDirection(model, direction);
            return 0;
        }
        // Matching follows the computation so that it covers the results then held by the model. A
        // failure here returns 0 without a message. If direction 1 fails, the results of direction
        // 0 are not removed, but the stability still counts as not done.
        if (FitSafetyResultsToPiles(model, direction) == 0) {
            DropFailedDirection(model, direction);
            return 0;
        }
    }
    model.SetCalcDone(CTarvoACalc::kStability, 1);
    return 1;
}

int BuildLevel2Cases(CTarvoACalc& model) {
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    CWaterLevelInfo water;
    model.GetWaterLevel(water, 1);
    // The rule is 1 when either buoyancy setting is 0; with both on it is 2 if
    // m_nCalcWithoutBuoyancy is 0, else 0. It is set before UpdateCases so that the update already
    // finds it.
    if (model.GetFootingOptionRecord().Get(kFootMemberBuoyancy) == 0 || water.m_nBuoyancy == 0)
        cases.m_nBuoyancyRule = 1;
    else
        cases.m_nBuoyancyRule = water.m_nCalcWithoutBuoyancy == 0 ? 2 : 0;
    // Both directions are updated before either answer is looked at, so a failure in the first
    // does not leave the second on its old cases.
    const int axis = cases.UpdateCases(0, &model.GetPileArrangement());
    const int across = cases.UpdateCases(1, &model.GetPileArrangement());
    return (axis != 0 && across != 0) ? 1 : 0;
}

int PrepareFootingDesignGroup(CTarvoACalc& model, int group, const DirectionForces& directionForces) {
    if (group == kFootingGroupBending || group == kFootingGroupShear) {
        // Foundation type 0 succeeds at once, with the stability forces left as they are.
        if (model.GetFoundationType() == 0) return 1;
        return RefreshStabilityForces(model, directionForces);
    }
    if (BuildLevel2Cases(model) != 0) return 1;
    platform::ShowMessage("ﾚﾍﾞﾙ2地震動の計算ｹｰｽの作成に失敗しました");
    return 0;
}

int RunFootingDesignGroup(CTarvoACalc& model, int group, const DirectionForces& directionForces,
                          const std::function<int(CTarvoACalc& model)>& checks) {
    if (PrepareFootingDesignGroup(model, group, directionForces) == 0) return 0;
    // An empty checks function counts as a failure, though by then the preparation has already
    // changed the model.
    if (!checks || checks(model) == 0) return 0;
    switch (group) {
    case kFootingGroupBending: UpdateMomentDoneFlag(model, 0, 0); break;
    case kFootingGroupShear: UpdateShearDoneFlag(model, 0, 0, 1); break;
    case kFootingGroupEqBending: UpdateEqMomentDoneFlag(model, 0, 0); break;
    // Takes every other group value, just as the preparation treats all of them as level 2, and
    // marks both layers of each level-2 section.
    default:
        for (int section = 0; section < CTarvoACalc::kFootingEqSectionCount; ++section)
            for (int layer = 0; layer < 2; ++layer) MarkEqShearDone(model, section, layer, 1);
        break;
    }
    return 1;
}

}  // namespace abutment::calc
