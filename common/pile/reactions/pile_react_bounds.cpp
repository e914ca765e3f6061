/*
 * Lists the entered pile reactions as named values with their range and unit. The caller makes the
 * case label first, and row, pile and component are added to it here. Results are appended, so one
 * list can collect many cases.
 */
#include "common/pile/reactions/pile_react_bounds.h"

#include "common/pile/reactions/pile_react_info.h"

#include <algorithm>

namespace pile_react_bounds {

std::string CaseLabel(bool level2, int direction, int caseIndex) {
    // Case indexes count from 0 and the label from 1: index 1 gives ケース2.
    return std::string(level2 ? "杭反力(ﾚﾍﾞﾙ2) " : "杭反力 ") + (direction == 0 ? "橋軸方向" : "橋軸直角方向") +
           " ケース" + std::to_string(caseIndex + 1);
}

void AddCaseReactions(const CPileReactRoot& reactions, const std::string& label, Shown shown, int unitSystem,
                      bool every, std::vector<input_bounds::BoundedValue>& out) {
    const std::string force = unitSystem == 1 ? "kN" : "tf";
    const std::string moment = unitSystem == 1 ? "kN·m" : "tf·m";
    const struct {
        const char* name;
        double CPileReactInfo::*member;
        bool head;  // read only with the pile-head forces
    } components[] = {
        {"Ｒ", &CPileReactInfo::m_dR, false},
        {"Ｈ", &CPileReactInfo::m_dH, true},
        {"Ｍ", &CPileReactInfo::m_dM, true},
    };
    for (int row = 0; row < reactions.GetRowCount(); ++row) {
        // Per row, a row of 12 piles gives one pass and an empty row none.
        const int piles = shown.perRow ? std::min(reactions.GetReactCount(row), 1) : reactions.GetReactCount(row);
        for (int index = 0; index < piles; ++index) {
            CPileReactInfo react;
            if (reactions.GetReact(row, index, react) == 0) continue;
            for (const auto& c : components) {
                if (c.head && !shown.headForces) continue;
                const double value = react.*c.member;
                // Tested before the name is built, so values within range cost no string work.
                if (!every && kReaction.Holds(value)) continue;
                // The member pointer tells the moment from the two forces and so picks the unit.
                out.push_back({label + " 第" + std::to_string(row + 1) + "列 " + std::to_string(index + 1) + "本目 " +
                                   c.name,
                               value, kReaction, c.member == &CPileReactInfo::m_dM ? moment : force});
            }
        }
    }
}

}  // namespace pile_react_bounds
