#include "pier/app/velquin_document.h"

namespace pier {

wxIMPLEMENT_DYNAMIC_CLASS(VelquinDocument, wxDocument);

VelquinDocument::VelquinDocument() {
    // The window's title follows the flag however it was set.
    m_pier.SetModifiedListener([this](bool modified) { wxDocument::Modify(modified); });
}

bool VelquinDocument::OnNewDocument() {
    if (!wxDocument::OnNewDocument()) return false;
    m_pier.OnNewDocument();
    UpdateAllViews();
    return true;
}

}  // namespace pier
