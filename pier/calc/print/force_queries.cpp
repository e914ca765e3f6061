/*
 * Finds the force table of a case without adding one, by checking the index against the stored
 * count before asking for the result. FindCaseForceTable chooses between the stability results and
 * the column base, which is check section 0.
 */
#include "pier/calc/print/force_queries.h"

#include "common/model/forces/force_table.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

const CForceTableRoot* GetColumnBaseResult(const CTarvoPCalc& model, int direction, std::ptrdiff_t caseIndex,
                                           int section) {
    if (caseIndex < 0 || (direction != 0 && direction != 1)) return nullptr;
    const CColumnMomentRoot* root = model.GetColumnInfo().GetSection(section, 1);
    // The count must be tested before GetResult: with 3 results the valid indices are 0 to 2, and
    // 3 gives null.
    if (root == nullptr || caseIndex >= static_cast<std::ptrdiff_t>(root->GetResultCount(direction))) return nullptr;
    return root->GetResult(direction, caseIndex, 1);
}

int GetColumnCaseCount(const CTarvoPCalc& model, int direction) {
    if (direction != 0 && direction != 1) return 0;
    const CColumnMomentRoot* root = model.GetColumnInfo().GetSection(0, 1);
    return root != nullptr ? static_cast<int>(root->GetResultCount(direction)) : 0;
}

const CForceTableRoot* FindCaseForceTable(const CTarvoPCalc& model, int direction, std::ptrdiff_t caseIndex,
                                          int footingBottom) {
    // The direction and index go to the model unchecked here; the column path checks them itself.
    if (footingBottom != 0) return model.FindSafetyResult(direction, caseIndex);
    return GetColumnBaseResult(model, direction, caseIndex, 0);
}

}  // namespace pier::calc
