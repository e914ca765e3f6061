#pragma once
// The pile reactions the engineer enters in "杭反力の設定" (common/ui/dialogs/piles/
// pile_react_row_presenter.h), with the range that grid takes (common/model/document/input_bounds.h):
// R, H and M of a pile from -10000000 to 10000000, both included. A reaction of 1e300 read from a
// damaged file would otherwise carry into the footing's section forces and print as "inf".
//
// Read as the grid shows them: with the reactions per pile row only the row's first pile (the others
// take its value when the grid is closed), and H and M only where the sheet takes the pile-head
// forces ("全杭頭作用力を使用する"); without it they show "-" and no calculation reads them.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"

class CPileReactRoot;

namespace pile_react_bounds {

inline constexpr input_bounds::Range kReaction{-10000000.0, 10000000.0, false, false, true};

// How the sheet shows a level's reactions.
struct Shown {
    bool perRow = false;       // "同一列の杭反力": one line per pile row
    bool headForces = false;   // H and M shown and read
};

// The name of a load case's reactions: "杭反力 橋軸方向 ケース2", "杭反力(ﾚﾍﾞﾙ2) 橋軸直角方向 ケース1"
// (direction 0 the bridge axis, 1 across it; case numbers from 1).
std::string CaseLabel(bool level2, int direction, int caseIndex);

// The reactions of one load case, each named "<label> 第1列 2本目 Ｒ" with kN or tf (kN·m or tf·m for
// M, unit system 1 SI). Unless `every` is asked for, only a reaction outside its range is listed, its
// name made for its message alone (a pier may hold thousands of cases).
void AddCaseReactions(const CPileReactRoot& reactions, const std::string& label, Shown shown, int unitSystem,
                      bool every, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pile_react_bounds
