#include "pier/ui/dialogs/footing/view/footing_check_dialogs_view.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/shear/view/shear_stirrup_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"
#include "pier/ui/dialogs/footing/stirrup_confirmation.h"
#include "pier/ui/dialogs/footing/view/member_section_dlgs.h"

#include <wx/app.h>
#include <wx/utils.h>

namespace pier {

int FootingCheckDialogsView::EditSection(calc::CheckSectionData& data,
                                         const std::function<void(calc::CheckSectionData&)>& defaults) {
    return sections_ != nullptr ? sections_->EditSection(data, defaults) : 0;
}

int FootingCheckDialogsView::ConfirmStirrups(calc::StirrupChoice& choice) {
    wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    CShearStirrupDlg requirement(parent);
    CStirrupSelectDlg selection(&requirement);
    return ConfirmFootingShearStirrups(
        choice, requirement.Presenter(), selection.Presenter(), g_UnitSystem,
        [&requirement] { return requirement.ShowModal() == wxID_OK; },
        [&selection] { return selection.ShowModal() == wxID_OK; });
}

void InstallFootingCheckDialogs() {
    static MemberSectionDialogs sections;
    static FootingCheckDialogsView dialogs(&sections);
    calc::SetFootingCheckDialogs(&dialogs);
}

}  // namespace pier
