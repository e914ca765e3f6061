#pragma once
// What the GUI tests of the load dialogs share: a control of a dialog by its id, as its class.

#include <wx/textctrl.h>
#include <wx/window.h>

namespace loadgui {

template <class Control = wxTextCtrl>
Control& ControlOf(wxWindow& window, int id) {
    return *static_cast<Control*>(window.FindWindow(id));
}

inline wxTextCtrl& EditOf(wxWindow& window, int id) { return ControlOf<wxTextCtrl>(window, id); }

}  // namespace loadgui
