#include "common/ui/frame/view/lock_splitter.h"

namespace mainframe {

wxDEFINE_EVENT(EVT_SPLITTER_RELEASED, wxCommandEvent);

CLockSplitterWnd::CLockSplitterWnd(wxWindow* parent, wxWindowID id, long style)
    : wxSplitterWindow(parent, id, wxDefaultPosition, wxDefaultSize, style) {
    SetMinimumPaneSize(kMinimumPane);
    SetSashGravity(0.0);
    Bind(wxEVT_LEFT_UP, &CLockSplitterWnd::OnLeftUp, this);
}

void CLockSplitterWnd::OnLeftUp(wxMouseEvent& event) {
    event.Skip();  // the splitter ends its drag first
    wxWindow* parent = GetParent();
    wxWindow* target = parent != nullptr ? parent->GetParent() : nullptr;
    if (target == nullptr) return;
    auto* released = new wxCommandEvent(EVT_SPLITTER_RELEASED, GetId());
    released->SetEventObject(this);
    wxQueueEvent(target, released);
}

}  // namespace mainframe
