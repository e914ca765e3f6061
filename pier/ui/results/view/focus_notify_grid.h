#pragma once
// CFocusNotifyGrid: a grid that tells its dialog when it gets the keyboard focus, so that a dialog
// with several grids knows which one the user is working in. Once SetFocusNotify has named a window
// and a command id, every time the grid (or its cell area) gains the focus the grid first takes the
// focus as any grid does, then sends that window a command event of that id.

#include "platform/ui/flex_grid.h"

namespace pier {

class CFocusNotifyGrid : public platform::FlexGrid {
public:
    explicit CFocusNotifyGrid(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize);

    // Null: no notice (the default).
    void SetFocusNotify(wxWindow* window, int commandId) {
        m_notifyWindow = window;
        m_commandId = commandId;
    }

private:
    void OnSetFocus(wxFocusEvent& event);

    wxWindow* m_notifyWindow = nullptr;
    int m_commandId = 0;
};

}  // namespace pier
