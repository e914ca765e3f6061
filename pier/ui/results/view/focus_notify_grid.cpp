#include "pier/ui/results/view/focus_notify_grid.h"

namespace pier {

CFocusNotifyGrid::CFocusNotifyGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : platform::FlexGrid(parent, id, pos, size) {
    // The keyboard focus of a grid lands on its cell area, a child window.
    Bind(wxEVT_SET_FOCUS, &CFocusNotifyGrid::OnSetFocus, this);
    GetGridWindow()->Bind(wxEVT_SET_FOCUS, &CFocusNotifyGrid::OnSetFocus, this);
}

void CFocusNotifyGrid::OnSetFocus(wxFocusEvent& event) {
    // The grid's own handling first.
    event.Skip();
    if (m_notifyWindow == nullptr) return;
    wxCommandEvent command(wxEVT_MENU, m_commandId);
    command.SetEventObject(this);
    m_notifyWindow->GetEventHandler()->ProcessEvent(command);
}

}  // namespace pier
