#include "platform/ui/focus_after_modal.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <iterator>

namespace platform {

int FocusAfterModal::Enter(wxDialog* dialog) {
    m_focusBefore.emplace_back(dialog, wxWindow::FindFocus());
    return wxID_NONE;  // the dialog shows
}

void FocusAfterModal::Exit(wxDialog* dialog) {
    // Another hook may have answered a dialog in our place, which then never showed nor exits: the
    // entries above this dialog's are of those and go with it.
    const auto entry = std::find_if(m_focusBefore.rbegin(), m_focusBefore.rend(),
                                    [dialog](const auto& open) { return open.first == dialog; });
    if (entry == m_focusBefore.rend()) return;
    wxWindow* before = entry->second;
    m_focusBefore.erase(std::prev(entry.base()), m_focusBefore.end());
    // A window that went while the other dialog was up (a grid's cell editor, hidden once a refused
    // value is told) hands the keyboard to its nearest shown parent instead.
    while (before != nullptr && !before->IsTopLevel() && (!before->IsShownOnScreen() || !before->IsEnabled()))
        before = before->GetParent();
    if (before == nullptr || before->IsTopLevel()) return;
    // Only into another dialog still open: the main window's own focus is the toolkit's to restore.
    auto* owner = dynamic_cast<wxDialog*>(wxGetTopLevelParent(before));
    if (owner == nullptr || !owner->IsModal()) return;
    wxWindow* now = wxWindow::FindFocus();
    if (now == nullptr || wxGetTopLevelParent(now) != owner) before->SetFocus();
}

}  // namespace platform
