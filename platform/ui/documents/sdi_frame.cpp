#include "platform/ui/documents/sdi_frame.h"

#include "platform/core/progress/calc_worker.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/toolbar.h>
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

namespace {
constexpr char kWidthKey[] = "/Window/Width";
constexpr char kHeightKey[] = "/Window/Height";
}  // namespace

void SdiFrame::OpenAtKeptSize(const wxSize& least) {
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(this) == wxNOT_FOUND
                                        ? 0u
                                        : static_cast<unsigned>(wxDisplay::GetFromWindow(this)))
                              .GetClientArea();
    wxSize size = least;
    if (const wxToolBar* toolbar = GetToolBar()) {
        // Every button of the toolbar shows, none goes into its overflow menu.
        size.x = std::max(size.x, GetSize().x - GetClientSize().x + toolbar->GetBestSize().x + 8);
    }
    long width = 0, height = 0;
    wxFileConfig& settings = *DocManager().Settings();
    if (settings.Read(kWidthKey, &width) && settings.Read(kHeightKey, &height) && width >= 200 && height >= 150)
        size = wxSize(static_cast<int>(width), static_cast<int>(height));
    size.x = std::min(size.x, screen.width);
    size.y = std::min(size.y, screen.height);
    SetSize(size);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        KeepSize();
        event.Skip();
    });
}

void SdiFrame::KeepSize() {
    if (IsMaximized() || IsIconized() || IsFullScreen()) return;
    wxFileConfig& settings = *DocManager().Settings();
    settings.Write(kWidthKey, static_cast<long>(GetSize().x));
    settings.Write(kHeightKey, static_cast<long>(GetSize().y));
    // Written with the recent files when the program ends, quietly as they are.
}

SdiFrame::~SdiFrame() {
    // Documents still open (a frame destroyed without being closed) go first, while their views can
    // still find this frame.
    manager_->CloseDocuments(true);
    manager_->SetMainFrame(nullptr);
}

}  // namespace platform
