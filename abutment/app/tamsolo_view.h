#pragma once
// The abutment program's view of its document: it attaches the document to the main frame's panes
// and passes the document's updates on to them.

#include "platform/ui/sdi_view.h"

namespace abutment {

class CMainFrame;

class CTamsoloView : public platform::SdiView {
public:
    ~CTamsoloView() override;
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;

private:
    CMainFrame* MainFrame() const;

    wxDECLARE_DYNAMIC_CLASS(CTamsoloView);
};

}  // namespace abutment
