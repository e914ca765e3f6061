#pragma once
// The keyboard goes back where it was when a dialog opened from another dialog closes. A desktop's
// window manager hands the focus back to the dialog underneath; where none does (or the toolkit
// loses track of a focused grid while the other dialog is up), the dialog underneath was left with
// the keyboard nowhere, and Esc or Enter did nothing until the user clicked into it.

#include <utility>
#include <vector>

#include <wx/modalhook.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace platform {

class FocusAfterModal : public wxModalDialogHook {
public:
    FocusAfterModal() { Register(); }
    ~FocusAfterModal() override { Unregister(); }
    FocusAfterModal(const FocusAfterModal&) = delete;
    FocusAfterModal& operator=(const FocusAfterModal&) = delete;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    // Each open dialog with the window that had the keyboard as it came up, innermost last.
    std::vector<std::pair<const wxDialog*, wxWeakRef<wxWindow>>> m_focusBefore;
};

}  // namespace platform
