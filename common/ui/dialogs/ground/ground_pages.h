#pragma once
// The ground-data sheets (common/ui/option_sheets/stability/safe_ground_presenter.h) in the
// "地盤ﾃﾞｰﾀ" dialogs of both programs: the pages take each direction's values and slope flag from the
// dialog's block and give the edited values back to it.
//
//     auto* sheet = new CPSheetSafeGraund2(this);              // Slope373, Reference377 (else CPSheetSafeGraund)
//     CopyGroundPagesIn(sheet->Presenter(), block);
//     ...attach and place it; on the dialog's OK: sheet->ApplyPages(true), then
//     StoreGroundPages(sheet->Presenter(), block)

#include "common/ui/dialogs/ground/ground_data_block.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"

namespace ground_dialogs {

// Editable pages on the block's h1, h2, β, b and slope flags.
void CopyGroundPagesIn(SafeGroundSheetPresenter& sheet, const GroundDataBlock& block);
// h1 and h2 of both directions, and β and b where the page has the slope, into the block.
void StoreGroundPages(const SafeGroundSheetPresenter& sheet, GroundDataBlock& block);

}  // namespace ground_dialogs
