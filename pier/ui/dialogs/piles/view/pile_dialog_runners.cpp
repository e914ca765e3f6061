// The pile arrangement dialog as the forms open it through their dialog opener (forms/
// form_opener.h): "CPileArrangementDlg" (249) on a copy of the model's CTarvoPileArrangement, which
// the dialog edits in place; on Cancel the form discards the copy.

#include "common/ui/dialogs/piles/view/pile_arrangement_dlg.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/ui/dialogs/piles/pile_arrangement_opener.h"
#include "pier/ui/dialogs/piles/tarvo_pile_layout.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace pile_dialog_registrations {

ZW_REGISTER_DIALOG(kPileArrangementDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    CTarvoPileArrangement* arrangement = block.As<CTarvoPileArrangement>();
    if (arrangement == nullptr) return forms::kIdCancel;
    TarvoPileLayout layout(*arrangement);
    CPileArrangementDlg dialog(parent, layout);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace pile_dialog_registrations

}  // namespace pier::ui
