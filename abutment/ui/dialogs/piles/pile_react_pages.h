#pragma once
// The abutment's side of the pile-reaction dialogs (CPileReactDlg 258, two pages; CPileReactSingleDlg
// 707, the bridge axis only): what the footing pile-reaction form's block puts on the sheet's pages
// and what comes back into the block after OK (the form then stores it in the model).
//
//     FillPileReactSheet(dialog.Sheet().Presenter(), block);   // pages, then the two options
//     ...OK: TakePileReactSheet(dialog.Sheet().Presenter(), block)

#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "common/ui/dialogs/piles/pile_react_dialog_presenter.h"
#include "common/ui/dialogs/piles/pile_react_row_presenter.h"

namespace abutment::ui {

inline constexpr forms::DialogKey kPileReact699Dialog{PileReactPagePresenter::k697,
                                                      piles::kAbutmentPileReactRows.rowsTemplate};
inline constexpr forms::DialogKey kPileReact700Dialog{PileReactPagePresenter::k698,
                                                      piles::kAbutmentPileReactRows.pilesTemplate};

// Each of the block's pages (as many as the sheet has) onto the sheet's page of the same index: the
// level, direction, edit mode 1, the block's options, the direction's load cases and copies of its
// records.
void FillPileReactSheet(PileReactSheetPresenter& sheet, const PileReactBlock& block, int pageCount);
// The form's pages onto the read-only sheet the form shows (edit mode 0), each with its own options.
void FillPileReactDisplay(PileReactSheetPresenter& sheet, const std::vector<PileReactPage>& pages, int pageCount);
// The pages' records back into the block's copies of the same index, and the options; false, with
// nothing taken, when a page no longer matches the block's page (count or kind of record).
bool TakePileReactSheet(PileReactSheetPresenter& sheet, const piles::PileReactDialogPresenter& dialog,
                        PileReactBlock& block);

}  // namespace abutment::ui
