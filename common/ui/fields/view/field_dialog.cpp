/*
 * Carries a dialog's fields from their first display to OK or Cancel, with the field editor
 * deciding first whether either may go on.
 */
#include "common/ui/fields/view/field_dialog.h"

#include "common/ui/fields/view/field_controls.h"

namespace fields {

FieldDialog::FieldDialog(wxWindow* parent, const wxString& caption, FieldEditor& editor)
    : wxDialog(parent, wxID_ANY, caption), editor_(editor), binding_(*this, editor) {
    Bind(wxEVT_BUTTON, &FieldDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &FieldDialog::OnCancel, this, wxID_CANCEL);
}

void FieldDialog::OpenFields() {
    binding_.BindControls();
    editor_.Open();
    AfterOpen();
}

void FieldDialog::OnOk(wxCommandEvent&) {
    // The checks run from the single pending field to the whole dialog; the first that fails
    // leaves the dialog open.
    if (!editor_.OnOk()) return;
    if (!CheckOnOk()) return;
    if (!Validate() || !TransferDataFromWindow()) return;
    // Set only after the last check, as an earlier return keeps the dialog in use.
    editor_.SetClosing(true);
    EndDialogWith(*this, wxID_OK);
}


void FieldDialog::OnCancel(wxCommandEvent&) {
    if (!editor_.OnCancel()) return;
    EndDialogWith(*this, wxID_CANCEL);
}

}  // namespace fields
