/*
 * Converts the form's block into page inputs and takes the edited records back, with direction 0
 * in slot 0 and any other in slot 1.
 */
#include "pier/ui/sheets/inertia/inertia_sheet_openers.h"

namespace pier::ui {

std::array<InertiaPageInputs, 2> InertiaInputsOf(const SuperInertiaSheetBlock& block) {
    std::array<InertiaPageInputs, 2> pages;
    for (const SuperInertiaSheetBlock::Page& page : block.pages) {
        InertiaPageInputs& inputs = pages[page.direction != 0 ? 1 : 0];
        inputs.records[0].CopyFrom(page.record);
        inputs.caseNames = page.caseNames;
        inputs.meApplies = page.meApplies;
        inputs.khcFApplies = page.khcFApplies;
        // The block has a single khcG flag, which serves both motion types.
        inputs.khcGApplies = {page.khcGApplies, page.khcGApplies};
    }
    return pages;
}

void TakeInertiaRecords(const std::array<InertiaPageInputs, 2>& pages, SuperInertiaSheetBlock& block) {
    // Only the record returns; flags and case names stay as they were.
    for (SuperInertiaSheetBlock::Page& page : block.pages) page.record.CopyFrom(pages[page.direction != 0 ? 1 : 0].records[0]);
}

}  // namespace pier::ui
