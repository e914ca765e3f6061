#include "platform/ui/sdi_frame.h"

namespace platform {

SdiFrame::SdiFrame(std::unique_ptr<SdiDocManager> manager, const wxSize& size)
    : wxDocParentFrame(manager.get(), nullptr, wxID_ANY, manager->WindowTitle(), wxDefaultPosition, size),
      manager_(std::move(manager)) {
    manager_->SetMainFrame(this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, kExitCommandId);
}

SdiFrame::~SdiFrame() {
    // Documents still open (a frame destroyed without being closed) go first, while their views can
    // still find this frame.
    manager_->CloseDocuments(true);
    manager_->SetMainFrame(nullptr);
}

}  // namespace platform
