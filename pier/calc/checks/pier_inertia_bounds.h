#pragma once
// The superstructure's level-2 data "上部構造の慣性力ﾃﾞｰﾀ" with the ranges its type pages take
// (common/model/document/input_bounds.h): per direction and motion type (and on the footing's sheet
// per footing side) WU from 0 to 1000000000 (kN or tf), Me and ｈU from −1000000000 to 1000000000
// (kN·m or tf·m, m), ｋhcF and ｋhcG from 0 to 10, every bound included. Each only where its form lets
// the engineer edit it: the column's sheet always (its item is always in the tree), the footing's
// while its level-2 check is asked for; a motion type the type choice excludes, the weights on
// piles, Me, ｋhcF and ｋhcG where they do not apply are neither edited nor checked there (ｋhcF and
// ｋhcG set automatically are the program's own numbers), so they are not read.

#include <array>
#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

inline constexpr input_bounds::Range kInertiaWeight{0.0, 1000000000.0, false, false, true};
inline constexpr input_bounds::Range kInertiaSigned{-1000000000.0, 1000000000.0, false, false, true};
inline constexpr input_bounds::Range kInertiaKhc{0.0, 10.0, false, false, true};

// What a level-2 form's sheet "上部構造の慣性力ﾃﾞｰﾀ" lets the engineer edit.
struct InertiaInUse {
    std::array<bool, 2> types{true, true};  // motion type I, II (not excluded by the type choice)
    int typeChoice = -1;                    // -1 or 0 both, 1 type I only, 2 type II only
    bool weights = true;                    // WU and ｈU
    bool me = false;
    bool khcF = false;
    bool khcG = false;
    bool caseNeeded = false;                // the dead-load case even with the weights excluded
};

// The column's sheet: Me while the eccentric moment is considered; ｋhcF on a direct foundation from
// edition 3 whose footing refers to the column's level-2 data and, before edition 4, takes hG by
// "式-2(水平震度含む)"; ｋhcG on a direct foundation, or where an earth pressure whose coefficients are
// computed takes it; neither while the column sets ｋhcF and ｋhcG itself.
InertiaInUse ColumnInertiaInUse(const CTarvoPCalc& model);
// The footing's sheet: the types of the level-2 cases' motion rule; no weights on piles, Me on a
// direct foundation; ｋhcF where a direct foundation enters it, ｋhcG where the check asks for it.
InertiaInUse FootingInertiaInUse(const CTarvoPCalc& model);

void AddPierInertiaData(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
