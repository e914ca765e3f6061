/*
 * Prepares the shear check tables of a parapet face and of a wall shear case from the blocks their
 * result pages hand over. The template id decides whether the correction factors appear, and the
 * parapet table is built complete here. For the wall only the inputs and the caption are made, and
 * the caller turns them into a table. Nothing is written back to the model's results.
 */
#include "abutment/ui/sheets/rebar/shear_check_tables.h"

#include "abutment/calc/wall/wall_shear_check.h"
#include "abutment/model/parapet/parapet_records.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/model/wall/wall_position_lists.h"
#include "abutment/ui/sheets/rebar/parapet_shear_table.h"

#include <cstddef>

namespace abutment::ui {

// On false the caller's table is left as it was, so it must not be shown.
bool BuildParapetShearCheckTable(const ParapetRootDisplayBlock& block, int templateId, results::ResultTable& table) {
    if (templateId != 802 && templateId != 306) return false;
    const auto* root = dynamic_cast<const CParapetShearRoot*>(block.root);
    if (root == nullptr) return false;
    ParapetShearTableInputs inputs;
    inputs.root = root;
    inputs.caseKindNames = &block.caseNames;
    // The bar setting of the root decides whether Aw is printed or dashed; it does not change the
    // stored areas.
    inputs.stirrupsArranged = root->m_nDiagonalBars != 0;
    inputs.withFactors = templateId == 306;
    table = BuildParapetShearTable(inputs, block.unitSystem);
    return true;
}

// Edition index 2 gives 636 and 3 gives 635. The id also selects the factor columns in
// WallShearTableInputs, so both calls must use the same one.
int WallShearTableTemplate(int edition) { return edition < 3 ? 636 : 635; }

results::ColumnShearTableInputs WallShearTableInputs(const WallShearCaseDetailBlock& block, int templateId) {
    results::ColumnShearTableInputs table;
    table.threeFactors = templateId == 635;
    table.heightLabel = "壁基部からの位置";
    table.axialCorrection = block.wall != nullptr && block.wall->m_nAxialCorrection != 0;
    const CWallShearCaseInfo* shearCase = block.shearCase;
    // Without a case the inputs keep their label and options and have no positions.
    if (shearCase == nullptr) return table;
    // The wall's shear check answers every position of every case (each case belongs to a face) and
    // keeps its verdict in the two result ints, not in the answer's own flags.
    const bool shearDone = block.wall != nullptr && block.wall->IsShearDone() != 0;
    for (std::size_t i = 0; i < shearCase->GetCount(); ++i) {
        const auto* position = dynamic_cast<const CWallShearInfo*>(shearCase->GetPosition(static_cast<std::ptrdiff_t>(i)));
        // The list ends at the first entry of another type; positions read before it stay in the
        // table.
        if (position == nullptr) break;
        const CRcBeamShearResult& r = position->m_result;
        results::ShearTablePosition row = results::ShearTablePositionOf(position->m_dHeight, r);
        // Either sign is enough: the wall's flag covers all its positions, the answer's flag only
        // itself.
        row.checked = shearDone || r.IsCalculated() != 0;
        // The evaluation runs on a copy because the position is read through a const pointer and
        // its stored result must stay unchanged. needsBars only receives the second answer and is
        // not used for the row.
        CRcBeamShearResult verdict;
        verdict.Copy(r);
        int needsBars = 0;
        row.ok = shearDone ? calc::EvaluateWallShearPosition(verdict, needsBars) != 0 : r.m_nJudgement != 0;
        table.positions.push_back(row);
    }
    return table;
}

std::string WallShearTableCaption(const WallShearCaseDetailBlock& block) {
    const CWallShearCaseInfo* shearCase = block.shearCase;
    if (shearCase == nullptr) return kShearCheckTableCaption;
    // The title stays empty when there is no name list or the case number lies outside it; with 3
    // names the numbers 0 to 2 are found. The caption is still made from index, direction and
    // buoyancy.
    std::string title;
    const int number = shearCase->m_nCaseNumber;
    if (block.caseNames != nullptr && number >= 0 && static_cast<std::size_t>(number) < block.caseNames->size())
        title = (*block.caseNames)[static_cast<std::size_t>(number)];
    return results::ColumnShearTableCaption(block.index, shearCase->m_nInertiaDirection, shearCase->m_nBuoyancy, title);
}

}  // namespace abutment::ui
