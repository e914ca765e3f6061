#pragma once
// The pier program's view of its document: it shows the document in the main frame. The frame's
// panes show the pier document from the view's creation to its end, and follow its updates; the
// print commands go to the frame.

#include "platform/ui/documents/sdi_view.h"

namespace pier {

class CMainFrame;

class CVelquinView : public platform::SdiView {
public:
    CVelquinView();
    ~CVelquinView() override;
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;

private:
    CMainFrame* MainFrame() const;

    wxDECLARE_DYNAMIC_CLASS(CVelquinView);
};

}  // namespace pier
