#include "platform/ui/documents/sdi_view.h"

#include "platform/ui/documents/sdi_doc_manager.h"

namespace platform {

namespace {
SdiDocManager* ManagerOf(const wxView& view) {
    wxDocument* doc = view.GetDocument();
    return doc != nullptr ? dynamic_cast<SdiDocManager*>(doc->GetDocumentManager()) : nullptr;
}
}  // namespace

bool SdiView::OnCreate(wxDocument* /*doc*/, long /*flags*/) {
    SdiDocManager* manager = ManagerOf(*this);
    if (manager == nullptr || manager->MainFrame() == nullptr) return false;
    SetFrame(manager->MainFrame());
    Activate(true);
    return true;
}

void SdiView::OnChangeFilename() {
    SdiDocManager* manager = ManagerOf(*this);
    if (manager == nullptr || GetFrame() == nullptr) return;
    GetFrame()->SetLabel(manager->MakeFrameTitle(GetDocument()));
}

void SdiView::OnDraw(wxDC* /*dc*/) {}

}  // namespace platform
