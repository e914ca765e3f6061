/*
 * Walks the level-1 cases, then the level-2 ones, by direction and case, and hands each case's
 * pile reactions to the shared bounds code. The two levels keep their cases in different places,
 * so the count and the lookup switch together on the level; which reactions are shown is settled
 * once per level.
 */
#include "pier/calc/checks/pier_pile_reaction_bounds.h"

#include "common/model/globals.h"
#include "common/pile/reactions/pile_react_bounds.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

void AddPierPileReactions(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    if (model.GetFoundationType() == 0) return;
    for (const int level1 : {1, 0}) {
        const pile_react_bounds::Shown shown{ReactionsByPileRow(model, level1) != 0,
                                             UsesStabilityPileReactions(model, level1) != 0};
        for (int direction = 0; direction < 2; ++direction) {
            const int count =
                level1 != 0 ? model.GetSafetyResultCount(direction) : model.GetEqCaseRoot().GetCaseCount(direction);
            for (int i = 0; i < count; ++i) {
                // Starts at null for each case, so that a case that is not found, or has no
                // reactions, is skipped below instead of listing the previous case's again.
                const CPileReactRoot* reactions = nullptr;
                if (level1 != 0) {
                    if (const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i))
                        reactions = result->GetPileReactRoot();
                } else if (CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, i)) {
                    reactions = eqCase->GetPileReactRoot();
                }
                if (reactions == nullptr) continue;
                // The label's first argument is true for level 2, the reverse of level1.
                pile_react_bounds::AddCaseReactions(*reactions, pile_react_bounds::CaseLabel(level1 == 0, direction, i),
                                                    shown, g_UnitSystem, every, out);
            }
        }
    }
}

}  // namespace pier::calc
