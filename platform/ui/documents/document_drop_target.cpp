#include "platform/ui/documents/document_drop_target.h"

#include "platform/ui/documents/sdi_doc_manager.h"

namespace platform {

bool DocumentDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
    // One document at a time: opening every file dropped would only replace each by the next.
    if (files.empty()) return false;
    if (manager_.CreateDocument(files[0], wxDOC_SILENT) != nullptr) return true;
    manager_.OnOpenFileFailure();
    return false;
}

}  // namespace platform
