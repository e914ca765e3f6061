// The abutment's pile-reaction dialogs answer the opener seam under their class names:
//   "CPileReactDlg" 258        PileReactBlock    (the footing pile-reaction form, level 1: two pages)
//   "CPileReactSingleDlg" 707  PileReactBlock    (the same form, level 2: the bridge axis only)
//   "CPileReact697Dlg" 699     PileReactRowBlock (a page of the pile-reaction sheet, per pile row)
//   "CPileReact698Dlg" 700     PileReactRowBlock (likewise, per pile)

#include "abutment/ui/dialogs/piles/pile_react_pages.h"
#include "common/model/globals.h"
#include "common/ui/dialogs/piles/view/pile_react_dlg.h"
#include "common/ui/dialogs/piles/view/pile_react_row_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"

namespace abutment::ui {

namespace abut_pile_react_runners {

forms::DialogRunner AbutReactRowRunner(piles::PileReactRowPresenter::Kind kind) {
    return [kind](wxWindow* parent, int, forms::DialogBlock block) {
        PileReactRowBlock* reacts = block.As<PileReactRowBlock>();
        if (reacts == nullptr) return forms::kIdCancel;
        piles::CPileReactRowDlg dialog(parent, kind, *reacts, g_UnitSystem, piles::kAbutmentPileReactRows);
        return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
    };
}

forms::DialogRunner AbutReactRunner(const piles::PileReactDialogTable& table) {
    return [&table](wxWindow* parent, int, forms::DialogBlock block) {
        PileReactBlock* request = block.As<PileReactBlock>();
        if (request == nullptr) return forms::kIdCancel;
        piles::CPileReactDlg dialog(parent, table);
        FillPileReactSheet(dialog.Sheet().Presenter(), *request, dialog.Presenter().PageCount());
        dialog.Presenter().CopyIn(request->pileHeadForces, request->rowReaction);
        return dialog.ShowModal() == wxID_OK && TakePileReactSheet(dialog.Sheet().Presenter(), dialog.Presenter(), *request)
                   ? forms::kIdOk
                   : forms::kIdCancel;
    };
}

ZW_REGISTER_DIALOG(kPileReact699Dialog.className, AbutReactRowRunner(piles::PileReactRowPresenter::Kind::PerRow697));
ZW_REGISTER_DIALOG(kPileReact700Dialog.className, AbutReactRowRunner(piles::PileReactRowPresenter::Kind::PerPile698));
ZW_REGISTER_DIALOG(kPileReactDialog.className, AbutReactRunner(piles::kAbutmentPileReactDialog));
ZW_REGISTER_DIALOG(kPileReactSingleDialog.className, AbutReactRunner(piles::kAbutmentPileReactSingleDialog));

}  // namespace abut_pile_react_runners

}  // namespace abutment::ui
