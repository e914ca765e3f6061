#include "pier/ui/forms/footing/view/embedding_form_view.h"

#include <wx/sizer.h>

#include "pier/ui/forms/view/embedded_sheets.h"
#include "pier/ui/forms/view/form_controls.h"

namespace pier::ui {

EmbeddingFormView::EmbeddingFormView(wxWindow* parent, CFormBase& form, int placeholderId)
    : FormView(parent, form), m_placeholderId(placeholderId) {}

void EmbeddingFormView::LayOut(int buttonId, wxSizer* between, int width, int height, bool frame) {
    const int margin = DialogUnitsX(7);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(MakeSettingsButton(this, buttonId), 0, wxALIGN_TOP | wxRIGHT, margin);
    if (between != nullptr) top->Add(between, 0, wxALIGN_CENTER_VERTICAL);
    wxWindow* placeholder = frame ? new wxWindow(this, m_placeholderId, wxDefaultPosition, DialogUnits(width, height),
                                                 wxBORDER_SIMPLE)
                                  : MakePlaceholder(this, m_placeholderId, width, height);
    if (!frame) placeholder->Hide();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxALL, margin);
    // A hidden placeholder still takes its room, which the sheet covers.
    column->Add(placeholder, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxRESERVE_SPACE_EVEN_IF_HIDDEN, margin);
    SetSizer(column);
}

void EmbeddingFormView::OnInitialUpdate() {
    const bool first = Form().IsFirstDisplay();
    FormView::OnInitialUpdate();
    if (!first) return;
    Layout();
    m_sheet = EmbedSheet(*this, SheetKey(), m_placeholderId, SheetBlock());
    if (m_sheet != nullptr) m_sheet->RefreshPages();
}

void EmbeddingFormView::OnDisplayApplied() {
    if (m_sheet != nullptr) m_sheet->RefreshPages();
}

}  // namespace pier::ui
