#include "common/ui/frame/view/tree_focus_keeper.h"

#include <wx/app.h>

namespace mainframe {

TreeFocusKeeper::TreeFocusKeeper(const wxWindow& tabFrame) {
    wxWindow* focus = wxWindow::FindFocus();
    for (wxWindow* w = focus; w != nullptr && !w->IsTopLevel(); w = w->GetParent())
        if (w == &tabFrame) m_keep = focus;
}

TreeFocusKeeper::~TreeFocusKeeper() {
    if (!m_keep) return;
    if (wxWindow::FindFocus() != m_keep.get()) m_keep->SetFocus();
    // The toolkit hands the keyboard to a page book once it is mapped, after the form is shown.
    wxTheApp->CallAfter([keep = m_keep] {
        if (keep && wxWindow::FindFocus() != keep.get()) keep->SetFocus();
    });
}

}  // namespace mainframe
