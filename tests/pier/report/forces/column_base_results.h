#pragma once
// Case results at the column base as the column's level-1 check keeps them: in place of the
// fixture's own column check, a base section with one result per design load case of each direction
// (inertia the case's first sense, without buoyancy), each the force table of the case at the
// column base.

#include "common/model/forces/force_list.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"

namespace report_test {

inline void AddColumnBaseResults(pier::CTarvoPCalc& model) {
    pier::CPierColumnInfo& column = model.GetColumnInfo();
    column.ClearSections();
    auto base = pier::CPierColumnInfo::CreateSection(0);
    base->m_nSectionKind = pier::ColumnSectionKind::kBaseSection;
    column.AddSection(std::move(base));
    pier::CColumnMomentRoot* section = column.GetSection(0, 1);
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < static_cast<int>(model.GetCalcCaseCount(d)); ++i) {
            const CaseInertiaDirection option = model.GetCalcCase(d, i)->m_inertiaDirection;
            const int inertia = option == CaseInertiaDirection::None ? 0 : option == CaseInertiaDirection::Right ? 2 : 1;
            std::unique_ptr<CRcResultBase> result = section->CreateResult();
            result->SetCaseIndex(i);
            result->SetInertiaDirection(inertia);
            result->SetBuoyancy(0);
            CForceList forces;
            forces.m_nDirection = d;
            forces.m_nCaseIndex = i;
            forces.m_nInertiaDirection = inertia;
            model.GetColumnDesignForce(column, 0, forces, 0.0, 1, result.get());
            section->AddResult(d, std::move(result));
        }
}

}  // namespace report_test
