/*
 * Embeds a form's sheet once, at the first initial update, and refreshes its pages at every later
 * display.
 */
#include "pier/ui/forms/footing/view/embedding_form_view.h"

#include "pier/ui/forms/view/embedded_sheets.h"

namespace pier::ui {

EmbeddingFormView::EmbeddingFormView(wxWindow* parent, CFormBase& form, int placeholderId)
    : FormView(parent, form), m_placeholderId(placeholderId) {}

void EmbeddingFormView::OnInitialUpdate() {
    // Read before the base call, which runs the first display; m_sheet is still null during it, so
    // OnDisplayApplied does nothing.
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
