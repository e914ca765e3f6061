/*
 * Shows a level's bending and shear results on copies of the position lists and, on OK, brings the
 * model up to date with them. The order is store, recheck, set the done flags, count the failures,
 * mark the document modified. Each step after the store works on the model alone.
 */
#include "abutment/ui/sheets/footing/footing_result_sheets.h"

#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"

namespace abutment::ui {

// Any nonzero level1 becomes 1, so 2 is stored as 1. The loop index serves both as the shear
// argument and as the slot in kinds.
void FillFootingResultBlock(CTamsoloDoc& document, int level1, FootingResultBlock& block) {
    block.level1 = level1 != 0 ? 1 : 0;
    for (int kind = 0; kind < 2; ++kind)
        FillFootingCheckSheetBlock(document, kind, block.level1, block.kinds[static_cast<std::size_t>(kind)]);
}

bool ShowFootingResults(forms::FormOpener& opener, CTamsoloDoc& document, int level1) {
    FootingResultBlock block;
    FillFootingResultBlock(document, level1, block);
    const forms::DialogKey& key = block.level1 != 0 ? kFootingResultSheet : kFootingLevel2ResultSheet;
    // Nothing has been written to the model yet, so any answer but OK can simply leave.
    if (forms::OpenDialog(opener, key, block) != forms::kIdOk) return false;
    CTarvoACalc& model = document.GetModel();
    // Both kinds go back before the first recheck, because the rechecks receive the model and not
    // the block.
    for (const FootingCheckSheetBlock& kind : block.kinds) StoreFootingCheckSheetBlock(kind, model);
    // Every section checked again on what the pages handed back: the bending positions on their bars,
    // then the shear positions, which take the bending positions' bars.
    calc::RecheckFootingCheckLists(model, 0, block.level1);
    calc::RecheckFootingCheckLists(model, 1, block.level1);
    if (block.level1 != 0) {
        calc::UpdateMomentDoneFlag(model, 0, 0);
        calc::UpdateShearDoneFlag(model, 0, 0, 1);
    } else {
        // Bending is updated in one call here, while shear is marked separately for each section
        // and both of its layers.
        calc::UpdateEqMomentDoneFlag(model, 0, 0);
        for (int s = 0; s < CTarvoACalc::kFootingEqSectionCount; ++s)
            for (int layer = 0; layer < 2; ++layer) calc::MarkEqShearDone(model, s, layer, 1);
    }
    calc::CountFailedPositions(model, 0, block.level1);
    calc::CountFailedPositions(model, 1, block.level1);
    document.SetModifiedFlag(true);
    return true;
}

}  // namespace abutment::ui
