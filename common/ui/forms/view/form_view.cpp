#include "common/ui/forms/view/form_view.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/forms/view/grid_view.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/whole_values.h"
#include "platform/ui/wx_text.h"

namespace forms {

FormView::FormView(wxWindow* parent, CFormBase& form)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_shownForm(form) {}

void FormView::OnInitialUpdate() {
    if (m_shownForm.IsFirstDisplay()) OnFirstDisplay();
    m_shownForm.OnInitialUpdate();
    ApplyDisplay();
}

void FormView::OnUpdate(PaneView* /*sender*/) {
    m_shownForm.OnUpdate();
    ApplyDisplay();
    Refresh();
}

void ApplyDisplayTo(const FormDisplay& shown, wxWindow& root) {
    for (const auto& [id, text] : shown.Texts()) {
        wxWindow* control = root.FindWindow(id);
        if (control == nullptr) continue;
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
            // A number formatted to a fixed width ("%10.3f") shows without its leading blanks.
            wxString value = U(text);
            if (!edit->IsMultiLine()) value.Trim(true).Trim(false);
            if (edit->GetValue() != value) edit->ChangeValue(value);
        } else if (auto* label = dynamic_cast<wxStaticText*>(control)) {
            if (label->GetLabelText() != U(text)) label->SetLabelText(U(text));
        } else if (control->GetLabel() != U(text)) {
            control->SetLabel(U(text));
        }
    }
    for (const auto& [id, enabled] : shown.Enables()) {
        if (wxWindow* control = root.FindWindow(id)) control->Enable(enabled);
    }
    for (const auto& [id, visible] : shown.Shows()) {
        if (wxWindow* control = root.FindWindow(id)) control->Show(visible);
    }
}

void FormView::ApplyDisplay() {
    const FormDisplay& shown = m_shownForm.Shown();
    ApplyDisplayTo(shown, *this);
    if (m_grid != nullptr) ApplyGridCells(shown.Grid(), *m_grid);
    OnDisplayApplied();
    Layout();
    platform::FitFieldsToValues(*this);
}

void FormView::BindButton(int controlId, std::function<void()> handler) {
    Bind(
        wxEVT_BUTTON,
        [this, handler = std::move(handler)](wxCommandEvent&) {
            handler();
            ApplyDisplay();
        },
        controlId);
}

wxSize FormView::DialogUnits(int width, int height) const { return platform::DialogSizeToPixels(*this, width, height); }

}  // namespace forms
