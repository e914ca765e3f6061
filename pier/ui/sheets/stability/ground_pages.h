#pragma once
// The pier's side of the ground-data sheets (common/ui/option_sheets/stability/safe_ground_presenter.h)
// in the ground-data dialogs 367, 373, 377 and 638: the pages take each direction's values and slope
// flag from the dialog's block and give the edited values back to it.
//
//     auto* sheet = new CPSheetSafeGraund2(this);              // 373, 377 (CPSheetSafeGraund: 367, 638)
//     CopyGroundPagesIn(sheet->Presenter(), block);
//     ...attach and place it; on the dialog's OK: sheet->ApplyPages(true), then
//     StoreGroundPages(sheet->Presenter(), block)

#include "common/ui/option_sheets/stability/safe_ground_presenter.h"
#include "pier/ui/forms/stability/stability_blocks.h"

namespace pier::ui {

// Editable pages on the block's h1, h2, β, b and slope flags.
void CopyGroundPagesIn(SafeGroundSheetPresenter& sheet, const GroundDataBlock& block);
// h1 and h2 of both directions, and β and b where the page has the slope, into the block.
void StoreGroundPages(const SafeGroundSheetPresenter& sheet, GroundDataBlock& block);

}  // namespace pier::ui
