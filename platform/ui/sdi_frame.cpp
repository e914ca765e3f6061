#include "platform/ui/sdi_frame.h"

#include "platform/core/progress/calc_worker.h"

#include <wx/utils.h>

namespace platform {

SdiFrame::SdiFrame(std::unique_ptr<SdiDocManager> manager, const wxSize& size)
    : wxDocParentFrame(manager.get(), nullptr, wxID_ANY, manager->WindowTitle(), wxDefaultPosition, size),
      manager_(std::move(manager)) {
    manager_->SetMainFrame(this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, kExitCommandId);
    // While a calculation works on the document on its thread, closing would take the document
    // from under it: the window stays (even a forced close leaves it), and the user closes it once
    // the calculation has ended or been stopped.
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        if (IsCalculationRunning()) {
            if (event.CanVeto()) event.Veto();
            wxBell();
            return;
        }
        event.Skip();
    });
}

SdiFrame::~SdiFrame() {
    // Documents still open (a frame destroyed without being closed) go first, while their views can
    // still find this frame.
    manager_->CloseDocuments(true);
    manager_->SetMainFrame(nullptr);
}

}  // namespace platform
