#pragma once
// The controls that the input dialogs share: a number edit of the usual size and the OK/Cancel row.

#include <wx/string.h>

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

}  // namespace fields
