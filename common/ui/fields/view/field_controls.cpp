#include "common/ui/fields/view/field_controls.h"

#include "platform/ui/dialog_units.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace fields {

wxTextCtrl* NewNumberEdit(wxWindow* parent, int id) {
    auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
    edit->SetInitialSize(wxSize(platform::DialogSizeToPixels(*parent, 50, 12).x, -1));
    return edit;
}

wxSizer* NewOkCancelRow(wxWindow* dialog) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(dialog, wxID_OK, wxString::FromUTF8(kOkLabel));
    ok->SetDefault();
    row->Add(ok, 0, wxALL, 5);
    row->Add(new wxButton(dialog, wxID_CANCEL, wxString::FromUTF8(kCancelLabel)), 0, wxALL, 5);
    return row;
}

void EndDialogWith(wxDialog& dialog, int result) {
    if (dialog.IsModal()) {
        dialog.EndModal(result);
        return;
    }
    dialog.SetReturnCode(result);
    dialog.Hide();
}

}  // namespace fields
