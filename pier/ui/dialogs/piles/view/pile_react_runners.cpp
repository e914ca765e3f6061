// The pile-reaction dialogs answer the opener seam under their class names:
//   "CPileReactDlg" 264     PileReactDialogBlock (the footing pile-reaction form)
//   "CPileReact697Dlg" 697  PileReactRowBlock    (a page of the pile-reaction sheet, per pile row)
//   "CPileReact698Dlg" 698  PileReactRowBlock    (likewise, per pile)

#include "common/model/globals.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "pier/ui/dialogs/piles/view/pile_react_dlg.h"
#include "pier/ui/dialogs/piles/view/pile_react_row_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"

namespace pier::ui {

namespace pile_react_runners {

forms::DialogRunner RowRunner(PileReactRowPresenter::Kind kind) {
    return [kind](wxWindow* parent, int, forms::DialogBlock block) {
        PileReactRowBlock* reacts = block.As<PileReactRowBlock>();
        if (reacts == nullptr) return forms::kIdCancel;
        CPileReactRowDlg dialog(parent, kind, *reacts, g_UnitSystem, piles::kPierPileReactRows);
        return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
    };
}

ZW_REGISTER_DIALOG(kPileReact697Dialog.className, RowRunner(PileReactRowPresenter::Kind::PerRow697));
ZW_REGISTER_DIALOG(kPileReact698Dialog.className, RowRunner(PileReactRowPresenter::Kind::PerPile698));

// The form fills the pages with copies of its level's cases; after OK it takes them back and the
// options come back in the block.
ZW_REGISTER_DIALOG(kPileReactDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    PileReactDialogBlock* request = block.As<PileReactDialogBlock>();
    if (request == nullptr) return forms::kIdCancel;
    CPileReactDlg dialog(parent);
    dialog.CopyIn(*request);
    return dialog.ShowModal() == wxID_OK && dialog.StoreInto(*request) ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace pile_react_runners

}  // namespace pier::ui
