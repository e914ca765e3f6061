#pragma once
// The main frame of a single-document program. It owns the program's document manager, so the
// manager (and with it the recent-file list) lives exactly as long as the window; New and Open go
// to the manager, Exit closes the window, and closing the window closes the document (never while a
// calculation runs on its thread).

#include <memory>

#include <wx/docview.h>

#include "platform/ui/focus_after_modal.h"
#include "platform/ui/documents/sdi_doc_manager.h"

namespace platform {

// The Exit command. Not wxID_EXIT: GTK gives that stock item the accelerator Ctrl+Q, which the
// programs' menus do not have.
inline constexpr int kExitCommandId = wxID_HIGHEST + 1;

class SdiFrame : public wxDocParentFrame {
public:
    SdiFrame(std::unique_ptr<SdiDocManager> manager, const wxSize& size);
    ~SdiFrame() override;

    SdiDocManager& DocManager() const { return *manager_; }

    // Sizes the window as the user left it at the last close, else at least `least` and wide
    // enough for its toolbar, within the screen; the size is kept when the window closes.
    void OpenAtKeptSize(const wxSize& least);

private:
    void KeepSize();

    std::unique_ptr<SdiDocManager> manager_;
    FocusAfterModal focusAfterModal_;
};

}  // namespace platform
