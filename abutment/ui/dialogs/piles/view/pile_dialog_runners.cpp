// The abutment's pile arrangement dialog as its form opens it through the dialog opener (forms/
// form_opener.h): "CPileArrangementDlg" (697) on the form's copy of the CPileArrangement, which the
// dialog edits in place, with the abutment's ids and the row dialog 242.

#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/ui/dialogs/piles/abut_pile_layout.h"
#include "abutment/ui/dialogs/piles/pile_openers.h"
#include "common/ui/dialogs/piles/view/pile_arrangement_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace abutment::ui {

namespace abut_pile_dialog_registrations {

ZW_REGISTER_DIALOG(kPileArrangementDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    CPileArrangement* arrangement = block.As<CPileArrangement>();
    if (arrangement == nullptr) return forms::kIdCancel;
    AbutPileLayout layout(*arrangement);
    CPileArrangementDlg dialog(parent, layout, piles::kAbutmentPileCoordinate, piles::kAbutmentPileArrangement);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace abut_pile_dialog_registrations

}  // namespace abutment::ui
