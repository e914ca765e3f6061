#include "pier/app/velquin_document.h"

#include "pier/app/footing/changed_case_list_dlg.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/checks/pier_input_bounds.h"

#include <wx/app.h>

namespace pier {

wxIMPLEMENT_DYNAMIC_CLASS(VelquinDocument, wxDocument);

VelquinDocument::VelquinDocument()
    : m_calculations([this](const CShearCalcCheckRoot& list) {
          m_recheckedOnLoad = ConfirmChangedCases(wxTheApp->GetTopWindow(), list);
          return m_recheckedOnLoad;
      }) {
    m_pier.SetFootingRecheck(&m_calculations);
    // The window's title follows the flag however it was set.
    m_pier.SetModifiedListener([this](bool modified) { wxDocument::Modify(modified); });
}

bool VelquinDocument::OnOpenDocument(const wxString& file) {
    m_recheckedOnLoad = false;
    // The calculations that follow reading run over every case: a cause that fails them all (a
    // footing 1000 m deep) is told once, not once a case.
    const calc::OneMessagePerCause once;
    // The toolkit takes a document just read for the file as it stands, and clears the flag.
    if (!ArchiveDocument::OnOpenDocument(file)) return false;
    // The user had the changed cases rechecked as it was read: the document now differs from its
    // file, and saving must write it (closing asks), or the recheck would be lost and asked for again.
    if (m_recheckedOnLoad) Modify(true);
    // A value beyond what its dialog accepts is read as it stands and named here, once; nothing
    // computes on it until it is mended.
    calc::CheckPierInput(m_pier.GetModel(), input_bounds::When::Opening);
    return true;
}

bool VelquinDocument::OnNewDocument() {
    if (!wxDocument::OnNewDocument()) return false;
    m_pier.OnNewDocument();
    UpdateAllViews();
    return true;
}

}  // namespace pier
