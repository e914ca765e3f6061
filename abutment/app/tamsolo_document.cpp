#include "abutment/app/tamsolo_document.h"

namespace abutment {

wxIMPLEMENT_DYNAMIC_CLASS(TamsoloDocument, wxDocument);

TamsoloDocument::TamsoloDocument() {
    m_abutment.SetPostLoadCalculations(&m_postLoad);
    // The window's title follows the flag however it was set.
    m_abutment.SetModifiedListener([this](bool modified) { wxDocument::Modify(modified); });
}

bool TamsoloDocument::OnNewDocument() {
    if (!wxDocument::OnNewDocument()) return false;
    m_abutment.OnNewDocument();
    UpdateAllViews();
    return true;
}

}  // namespace abutment
