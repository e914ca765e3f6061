#include "pier/app/velquin_view.h"

#include "pier/app/velquin_document.h"
#include "pier/ui/frame/view/main_frame_view.h"

namespace pier {

wxIMPLEMENT_DYNAMIC_CLASS(CVelquinView, platform::SdiView);

CVelquinView::CVelquinView() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (CMainFrame* frame = MainFrame()) frame->OnFilePrint(); }, wxID_PRINT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { if (CMainFrame* frame = MainFrame()) frame->OnFilePrintPreview(); },
         wxID_PREVIEW);
}

CVelquinView::~CVelquinView() {
    // A frame that is itself going (dynamic_cast then finds no CMainFrame) has let its panes go.
    if (CMainFrame* frame = MainFrame()) frame->DetachDocument();
}

CMainFrame* CVelquinView::MainFrame() const { return dynamic_cast<CMainFrame*>(GetFrame()); }

bool CVelquinView::OnCreate(wxDocument* doc, long flags) {
    if (!platform::SdiView::OnCreate(doc, flags)) return false;
    auto* document = dynamic_cast<VelquinDocument*>(doc);
    CMainFrame* frame = MainFrame();
    if (document != nullptr && frame != nullptr) frame->AttachDocument(document->Pier());
    return true;
}

void CVelquinView::OnUpdate(wxView* /*sender*/, wxObject* /*hint*/) {
    if (CMainFrame* frame = MainFrame()) frame->OnDocumentUpdate();
}

}  // namespace pier
