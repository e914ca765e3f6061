/*
 * The main frame is looked up afresh for each command, update and teardown, so a view without one
 * turns these steps into no-ops.
 */
#include "abutment/app/tamsolo_view.h"

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_document.h"

namespace abutment {

wxIMPLEMENT_DYNAMIC_CLASS(CTamsoloView, platform::SdiView);

CTamsoloView::CTamsoloView() {
    // The handler is bound on the view itself, so the captured this cannot outlive the view.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (CMainFrame* frame = MainFrame()) frame->PrintReport(); }, wxID_PRINT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (CMainFrame* frame = MainFrame()) frame->PreviewReport(); },
         wxID_PREVIEW);
}

CTamsoloView::~CTamsoloView() {
    // A frame that is itself going (dynamic_cast then finds no CMainFrame) has let its panes go.
    if (CMainFrame* frame = MainFrame()) frame->DetachDocument();
}

CMainFrame* CTamsoloView::MainFrame() const { return dynamic_cast<CMainFrame*>(GetFrame()); }

bool CTamsoloView::OnCreate(wxDocument* doc, long flags) {
    if (!platform::SdiView::OnCreate(doc, flags)) return false;
    auto* document = dynamic_cast<TamsoloDocument*>(doc);
    CMainFrame* frame = MainFrame();
    // A document of another class or a missing main frame skips only the attachment; the view is
    // still created and true is returned.
    if (document != nullptr && frame != nullptr) frame->AttachDocument(document->Abutment());
    return true;
}

void CTamsoloView::OnUpdate(wxView* /*sender*/, wxObject* /*hint*/) {
    if (CMainFrame* frame = MainFrame()) frame->OnDocumentUpdate();
}

}  // namespace abutment
