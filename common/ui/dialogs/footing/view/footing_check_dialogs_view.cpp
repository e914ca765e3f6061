/*
 * Creates the stirrup dialogs anew for each confirmation and hands them to the shared step as
 * callbacks, while section editing is forwarded to the dialogs given at construction.
 */
#include "common/ui/dialogs/footing/view/footing_check_dialogs_view.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/footing/stirrup_confirmation.h"
#include "common/ui/dialogs/shear/view/shear_stirrup_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"

#include <wx/app.h>

int FootingCheckDialogsView::EditSection(CheckSectionData& data,
                                         const std::function<void(CheckSectionData&)>& defaults) {
    return sections_ != nullptr ? sections_->EditSection(data, defaults) : 0;
}

int FootingCheckDialogsView::ConfirmStirrups(StirrupChoice& choice) {
    wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    CShearStirrupDlg requirement(parent, requirement_);
    // The requirement dialog is the parent, so the selection opens above it. Both exist from here
    // on, but show when their callback runs.
    CStirrupSelectDlg selection(&requirement, selection_, decision_);
    return ConfirmFootingShearStirrups(
        choice, requirement.Presenter(), selection.Presenter(), g_UnitSystem,
        [&requirement] { return requirement.ShowModal() == wxID_OK; },
        [&selection] { return selection.ShowModal() == wxID_OK; });
}
