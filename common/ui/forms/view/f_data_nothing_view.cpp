#include "common/ui/forms/view/f_data_nothing_view.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace forms {

CFDataNothingView::CFDataNothingView(wxWindow* parent, FormContextBase& context, int formId)
    : FormFirst(formId, context), FormView(parent, m_form) {
    // The template's control, by its id; the display routine writes its text.
    auto* message = new wxStaticText(this, CFDataNothing::kMessageControl, wxString());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(message, 0, wxALL, DialogUnitsX(7));
    SetSizer(sizer);
}

}  // namespace forms
