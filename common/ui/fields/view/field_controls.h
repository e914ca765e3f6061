#pragma once
// The controls that the input dialogs share: a number edit of the usual size and the OK/Cancel row.

#include <wx/string.h>

class wxDialog;
class wxSizer;
class wxTextCtrl;
class wxWindow;

namespace fields {

inline constexpr const char* kOkLabel = "OK";
inline constexpr const char* kCancelLabel = "キャンセル";

// A single-line edit for a number, right-aligned, 50 × 12 dialog units.
wxTextCtrl* NewNumberEdit(wxWindow* parent, int id);
// OK (the default button) and Cancel, centred.
wxSizer* NewOkCancelRow(wxWindow* dialog);
// Makes a text edit of a stored text refuse what Shift-JIS cannot hold: an edit that brings in such
// a character is undone and the characters are named (fields::UnstorableCharactersMessage). Bind it
// after the edit's own text handlers, which then never see the refused text.
void RefuseUnstorableTyping(wxTextCtrl& edit);
// Ends a dialog with the result: its modal run, or (shown without one) hides it.
void EndDialogWith(wxDialog& dialog, int result);

}  // namespace fields
