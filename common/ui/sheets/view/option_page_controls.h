#pragma once
// The small pieces the option pages of both programs are built of: a label with its edit (and a unit), a
// radio button that may start a group, a control found by id, a control enabled by id.

#include <wx/window.h>

class wxRadioButton;
class wxSizer;

namespace sheets::option_controls {

// A label, the number edit and, when given, the unit after it, in one row.
wxSizer* LabelledEdit(wxWindow* parent, int labelId, const char* label, int editId, const char* unit = nullptr,
                      int unitId = wxID_ANY);
wxRadioButton* Radio(wxWindow* parent, int id, const char* text, bool first = false);
void EnableId(wxWindow& page, int id, bool enable);

template <class T>
T* Find(wxWindow& page, int id) {
    return static_cast<T*>(page.FindWindow(id));
}

}  // namespace sheets::option_controls
