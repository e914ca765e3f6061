#include "pier/calc/print/stored_case_references.h"

#include "common/pile/stability/safety_results.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {

bool HasCase(const CTarvoPCalc& model, int direction, int caseIndex) {
    return model.GetCalcCase(direction, caseIndex) != nullptr;
}

}  // namespace

bool StabilityResultsHaveTheirCases(const CTarvoPCalc& model) {
    for (int direction = 0; direction < 2; ++direction)
        for (int i = 0; i < model.GetSafetyResultCount(direction); ++i) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i);
            if (result != nullptr && !HasCase(model, direction, result->GetCaseIndex())) return false;
        }
    return true;
}

bool ColumnResultsHaveTheirCases(const CTarvoPCalc& model) {
    const CPierColumnInfo& column = model.GetColumnInfo();
    const CColumnMomentRoot* base = column.GetSection(0, 1);
    for (int direction = 0; direction < 2; ++direction) {
        if (base != nullptr)
            for (std::size_t i = 0; i < base->GetResultCount(direction); ++i) {
                const CRcResultBase* result = base->GetResult(direction, static_cast<std::ptrdiff_t>(i), 1);
                if (result != nullptr && !HasCase(model, direction, result->GetCaseIndex())) return false;
            }
        for (const CColumnMrListRoot& list : column.m_momentPositions[static_cast<std::size_t>(direction)])
            if (list.m_nFace >= 0 && !HasCase(model, direction, list.m_nCaseIndex)) return false;
        for (int side = 0; side < 2; ++side) {
            const CColumnSrListRoot* governing = column.GetGoverningShear(direction, side);
            if (governing != nullptr && governing->m_nShearCase >= 0 && !HasCase(model, direction, governing->m_nCaseIndex))
                return false;
        }
        for (std::size_t k = 0; k < column.GetShearCaseCount(direction); ++k) {
            const CColumnShearCaseInfo* shearCase = column.GetShearCase(direction, static_cast<std::ptrdiff_t>(k));
            if (shearCase != nullptr && !HasCase(model, direction, shearCase->m_nCaseIndex)) return false;
        }
    }
    return true;
}

}  // namespace pier::calc
