/*
 * Carries the pages and the two options from the block into the dialog, and back after OK.
 */
#include "pier/ui/dialogs/piles/view/pile_react_dlg.h"

#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"

namespace pier::ui {

void CPileReactDlg::CopyIn(const PileReactDialogBlock& block) {
    // The pages are filled before the options are handed to the presenter; without a fill function
    // they stay as they are.
    if (block.fillPages) block.fillPages(Sheet().Presenter());
    Presenter().CopyIn(block.pileHeadForces, block.sameRow);
}

bool CPileReactDlg::StoreInto(PileReactDialogBlock& block) {
    // A missing or failing take function leaves the block's options unchanged.
    if (!block.takePages || !block.takePages(Sheet().Presenter())) return false;
    block.pileHeadForces = Presenter().PileHeadForces();
    block.sameRow = Presenter().SameRowReaction();
    return true;
}

}  // namespace pier::ui
