#include "pier/app/velquin_document.h"

#include "pier/app/footing/changed_case_list_dlg.h"

#include <wx/app.h>

namespace pier {

wxIMPLEMENT_DYNAMIC_CLASS(VelquinDocument, wxDocument);

VelquinDocument::VelquinDocument()
    : m_calculations([](const CShearCalcCheckRoot& list) { return ConfirmChangedCases(wxTheApp->GetTopWindow(), list); }) {
    m_pier.SetFootingRecheck(&m_calculations);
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
