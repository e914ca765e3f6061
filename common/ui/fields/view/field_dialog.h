#pragma once
// Base of a modal dialog with checked edit fields: its logic's field editor is bound to the controls
// and drives OK, Cancel, Escape and the close box.
//  - OK reads and checks the pending field whatever has the focus, then the dialog's own checks
//    over several fields (CheckOnOk); only then does the dialog end with wxID_OK.
//  - Cancel, Escape and the close box end with wxID_CANCEL without any range message; with the
//    editor's modified flag set they first ask "変更を無効にしてよろしいですか" (No keeps the dialog).
//
// A derived dialog builds its controls (ids as the data model gives them), then calls OpenFields()
// (typically from its constructor, after the layout), which binds the controls and shows the values.

#include "common/ui/fields/view/field_binding.h"
#include "platform/core/built_first.h"

#include <wx/dialog.h>

namespace fields {

class FieldDialog : public wxDialog {
public:
    FieldDialog(wxWindow* parent, const wxString& caption, FieldEditor& editor);

    FieldEditor& Fields() { return editor_; }

protected:
    // Binds the fields' controls and runs the first display (FieldEditor::Open). Then AfterOpen.
    void OpenFields();
    // Enable states and placeholders after the first display.
    virtual void AfterOpen() {}
    // Checks over several fields after the pending field passed on OK; false keeps the dialog open.
    virtual bool CheckOnOk() { return true; }

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    FieldEditor& editor_;
    FieldBinding binding_;
};

}  // namespace fields
