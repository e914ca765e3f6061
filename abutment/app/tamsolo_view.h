#pragma once
// The abutment program's view of its document: it attaches the document to the main frame's panes,
// passes the document's updates on to them, and runs the print and preview commands (which the
// document manager hands to the view) through the main frame.

#include "platform/ui/documents/sdi_view.h"

namespace abutment {

class CMainFrame;

class CTamsoloView : public platform::SdiView {
public:
    CTamsoloView();
    ~CTamsoloView() override;
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;

private:
    CMainFrame* MainFrame() const;

    wxDECLARE_DYNAMIC_CLASS(CTamsoloView);
};

}  // namespace abutment
