#include "common/ui/dialogs/anchorage/view/change_position_dialog.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "common/ui/dialogs/anchorage/view/anchor_position_dlg.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

namespace anchorage {

ChangePositionDialog::ChangePositionDialog(wxWindow* parent, const char* caption, fields::FieldEditor& fields)
    : fields::FieldDialog(parent, U(caption), fields) {}

bool ChangePositionDialog::RunConfirmation(AnchorPositionPresenter& confirm) {
    CAnchorPositionDlg dialog(this, confirm);
    return dialog.ShowModal() == wxID_OK;
}

wxTextCtrl* ChangePositionDialog::MakeAnchorageField(int id) {
    auto* field = fields::NewNumberEdit(this, id);
    // The distance left follows the adopted position once the field has been read back.
    field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        CallAfter([this] { ShowRemaining(); });
    });
    return field;
}

wxButton* ChangePositionDialog::MakeBackToRebarButton(int id, const char* label, std::function<void()> onBack) {
    auto* back = new wxButton(this, id, U(label));
    back->Bind(wxEVT_BUTTON, [this, onBack = std::move(onBack)](wxCommandEvent&) {
        Fields().SetClosing(true);
        onBack();
        fields::EndDialogWith(*this, wxID_CANCEL);
    });
    // Leaving hx for this button checks nothing, as for Cancel: the dialog is about to close.
    back->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        Fields().SetClosing(true);
    });
    back->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        Fields().SetClosing(false);
    });
    return back;
}

}  // namespace anchorage
