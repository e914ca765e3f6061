/*
 * Walks the stored pile reactions case by case and hands each set to the shared pile-reaction
 * check, which appends to the caller's list. The nesting is level, then direction, then case.
 * Level 1 and level 2 keep their cases in different containers, so count and lookup are chosen by
 * level, and both paths end in the same reactions pointer.
 */
#include "abutment/calc/checks/abutment_pile_reaction_bounds.h"

#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/globals.h"
#include "common/pile/reactions/pile_react_bounds.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"

namespace abutment::calc {

void AddAbutmentPileReactions(const CTarvoACalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    if (model.GetFoundationType() == 0) return;
    for (const int level1 : {1, 0}) {
        // The row and level-2 options are read separately for each level, so the two sheets can
        // show different reactions.
        const pile_react_bounds::Shown shown{GetPileReactionRowOption(model, level1) != 0,
                                             GetLevel2Option(model, level1) != 0};
        // The level-2 sheet has the bridge axis alone.
        const int directions = level1 != 0 ? 2 : 1;
        for (int direction = 0; direction < directions; ++direction) {
            const int count =
                level1 != 0 ? model.GetSafetyResultCount(direction) : model.GetEqCaseRoot().GetCaseCount(direction);
            for (int i = 0; i < count; ++i) {
                // Reset for each case, so a case that is not found leaves null and is skipped
                // below instead of repeating the previous case's reactions.
                const CPileReactRoot* reactions = nullptr;
                if (level1 != 0) {
                    if (const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i))
                        reactions = result->GetPileReactRoot();
                } else if (CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, i)) {
                    reactions = eqCase->GetPileReactRoot();
                }
                if (reactions == nullptr) continue;
                // CaseLabel is given true for level 2, the reverse of the loop's own flag.
                pile_react_bounds::AddCaseReactions(*reactions, pile_react_bounds::CaseLabel(level1 == 0, direction, i),
                                                    shown, g_UnitSystem, every, out);
            }
        }
    }
}

}  // namespace abutment::calc
