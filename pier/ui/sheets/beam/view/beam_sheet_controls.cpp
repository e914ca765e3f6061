#include "pier/ui/sheets/beam/view/beam_sheet_controls.h"

#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace pier::beam_view {

wxSizer* RadioGroup(wxWindow& page, const char* title, std::initializer_list<Choice> choices, int& value,
                    std::function<void()> changed, int groupId) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(&page, groupId, U(title)), wxVERTICAL);
    int index = 0;
    for (const Choice& choice : choices) {
        auto* radio = new wxRadioButton(box->GetStaticBox(), choice.id, U(choice.label), wxDefaultPosition,
                                        wxDefaultSize, index == 0 ? wxRB_GROUP : 0);
        radio->SetValue(index == value);
        radio->Bind(wxEVT_RADIOBUTTON, [&value, index, changed](wxCommandEvent&) {
            value = index;
            if (changed) changed();
        });
        box->Add(radio, 0, wxALL, 3);
        ++index;
    }
    return box;
}

wxWindow* CheckBox(wxWindow& page, int id, const char* label, int& value, std::function<void()> changed) {
    auto* box = new wxCheckBox(&page, id, U(label));
    box->SetValue(value != 0);
    box->Bind(wxEVT_CHECKBOX, [&value, box, changed](wxCommandEvent&) {
        value = box->GetValue() ? 1 : 0;
        if (changed) changed();
    });
    return box;
}

}  // namespace pier::beam_view
