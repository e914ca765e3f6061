#include "pier/ui/dialogs/footing/view/footing_check_dialogs_view.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"
#include "pier/ui/dialogs/footing/stirrup_confirmation.h"

#include <wx/app.h>
#include <wx/utils.h>

namespace pier {

int FootingCheckDialogsView::EditSection(calc::CheckSectionData& data,
                                         const std::function<void(calc::CheckSectionData&)>& defaults) {
    return sections_ != nullptr ? sections_->EditSection(data, defaults) : 0;
}

int FootingCheckDialogsView::ConfirmStirrups(calc::StirrupChoice& choice) {
    wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    CStirrupSelectDlg dialog(parent);
    if (!choice.title.empty()) dialog.SetTitle(dialog.GetTitle() + wxString::FromUTF8(" - " + choice.title));
    return ConfirmFootingStirrups(choice, dialog.Presenter(), g_UnitSystem, [&dialog] {
        return dialog.ShowModal() == wxID_OK;
    });
}

void InstallFootingCheckDialogs() {
    static FootingCheckDialogsView dialogs;
    calc::SetFootingCheckDialogs(&dialogs);
}

}  // namespace pier
