/*
 * Fills the column's moment position lists in place. For each of two directions it computes the
 * case forces at height 0.0, picks one governing case and writes that case's indices and allowable
 * stresses to both sides. One ColumnSectionChange serves both the force step and the closing
 * capacity step.
 */
#include "pier/report/chapters/column/column_bending_lists.h"

#include "common/model/forces/force_list.h"
#include "common/rc/materials/rc_member.h"
#include "pier/calc/column/column_section_change.h"
#include "pier/calc/column/model_column_forces.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_change_info.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace report_test {

// A false return does not roll back: if direction 1 fails, direction 0 keeps its new entries.
bool GiveColumnBendingLists(pier::CTarvoPCalc& model) {
    pier::CPierColumnInfo& column = model.GetColumnInfo();
    pier::calc::ModelColumnCaseForces forces(model, column);
    pier::calc::ColumnSectionChange change(model.GetStructPier(), column, forces);
    for (int d = 0; d < 2; ++d) {
        // Rebuilt for each direction, so governing is used only within the same pass.
        CForceListRoot lists;
        if (change.CalcColumnCaseForces(lists, nullptr, d, 0.0) == 0) return false;
        const CForceList* governing = nullptr;
        for (std::size_t i = 0; i < lists.GetCount(); ++i) {
            const CForceList* F = lists.GetAt(static_cast<std::ptrdiff_t>(i));
            // Magnitudes are compared, so -300 beats 200; on a tie the earlier case stays.
            if (F != nullptr && (governing == nullptr || std::fabs(F->m_dM) > std::fabs(governing->m_dM))) governing = F;
        }
        // Reached when the list is empty or holds only null entries.
        if (governing == nullptr) return false;
        for (int side = 0; side < 2; ++side) {
            pier::CColumnMrListRoot& list = column.m_momentPositions[static_cast<std::size_t>(d)][static_cast<std::size_t>(side)];
            list.m_nFace = pier::GetColumnFaceIndex(d, side);
            list.m_nCaseIndex = governing->m_nCaseIndex;
            list.m_nInertiaDirection = governing->m_nInertiaDirection;
            list.m_nBuoyancy = governing->m_nBuoyancy;
            double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
            column.m_member.GetAllowableStresses(*governing, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
            list.m_dValues[pier::CColumnMrListRoot::kSigmaCa] = sigmaCa;
            list.m_dValues[pier::CColumnMrListRoot::kSigmaSa] = sigmaSa;
            list.m_dValues[pier::CColumnMrListRoot::kSigmaSaC] = sigmaSaC;
        }
    }
    // Runs once, after both directions have their case; zero becomes false.
    return change.CalcColumnMomentCapacities() != 0;
}

}  // namespace report_test
