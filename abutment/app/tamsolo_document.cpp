#include "abutment/app/tamsolo_document.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/ui/dialogs/footing/changed_case_table.h"
#include "common/ui/dialogs/changed_cases/view/changed_case_list_dlg.h"

#include <wx/app.h>

#include <vector>

namespace abutment {

wxIMPLEMENT_DYNAMIC_CLASS(TamsoloDocument, wxDocument);

TamsoloDocument::TamsoloDocument()
    : m_shearRecheck(calc::MakeDocumentShearRecheckSteps([this](const std::vector<calc::ShearRecheckEntry>& entries) {
          m_recheckedOnLoad = ConfirmChangedCases(wxTheApp->GetTopWindow(), ui::AbutmentChangedCaseTable(entries));
          return m_recheckedOnLoad ? 1 : 0;
      })) {
    m_abutment.SetPostLoadCalculations(&m_postLoad);
    m_abutment.SetFootingShearRecheck(&m_shearRecheck);
    // The window's title follows the flag however it was set.
    m_abutment.SetModifiedListener([this](bool modified) { wxDocument::Modify(modified); });
}

bool TamsoloDocument::OnOpenDocument(const wxString& file) {
    m_recheckedOnLoad = false;
    // The toolkit takes a document just read for the file as it stands, and clears the flag.
    if (!ArchiveDocument::OnOpenDocument(file)) return false;
    // The user had the changed cases re-run as it was read: the document now differs from its file,
    // and saving must write it (closing asks), or the re-run would be lost and asked for again.
    if (m_recheckedOnLoad) Modify(true);
    // A value beyond what its dialog accepts is read as it stands and named here, once; nothing
    // computes on it until it is mended.
    calc::CheckAbutmentInput(m_abutment.GetModel(), input_bounds::When::Opening);
    return true;
}

bool TamsoloDocument::OnNewDocument() {
    if (!wxDocument::OnNewDocument()) return false;
    m_abutment.OnNewDocument();
    UpdateAllViews();
    return true;
}

}  // namespace abutment
