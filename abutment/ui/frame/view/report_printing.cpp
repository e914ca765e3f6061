/*
 * Gathers the names a printed report carries. The cover title comes from the given document, while
 * path and title come from the document manager's current one; without a manager or a current
 * document both stay as default-constructed.
 */
#include "abutment/ui/frame/view/report_printing.h"

#include <wx/docview.h>

#include "abutment/ui/sheets/options/page_format_command.h"
#include "platform/ui/file_path_text.h"

namespace abutment::ui {

report::ReportDocumentNames ReportNamesOf(const CTamsoloDoc& document) {
    report::ReportDocumentNames names;
    names.coverTitle = CoverTitleOf(document);
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (wxDocument* current = manager != nullptr ? manager->GetCurrentDocument() : nullptr) {
        names.path = platform::PathForMessage(current->GetFilename());
        names.title = platform::PathForMessage(current->GetUserReadableName());
    }
    return names;
}

}  // namespace abutment::ui
