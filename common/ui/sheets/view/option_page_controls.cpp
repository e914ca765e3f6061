#include "common/ui/sheets/view/option_page_controls.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace sheets::option_controls {

wxSizer* LabelledEdit(wxWindow* parent, int labelId, const char* label, int editId, const char* unit, int unitId) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    row->Add(fields::NewNumberEdit(parent, editId), 0, wxALIGN_CENTRE_VERTICAL);
    if (unit != nullptr) row->Add(new wxStaticText(parent, unitId, U(unit)), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    return row;
}

wxRadioButton* Radio(wxWindow* parent, int id, const char* text, bool first) {
    return new wxRadioButton(parent, id, U(text), wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
}

void EnableId(wxWindow& page, int id, bool enable) {
    if (wxWindow* control = page.FindWindow(id)) control->Enable(enable);
}

}  // namespace sheets::option_controls
