#include "platform/ui/keyboard_window.h"

#include <dlfcn.h>

#include <functional>

#include <wx/window.h>

namespace platform {

namespace {

using Widget = void*;

// The window under `root` made on `widget`, or null.
wxWindow* WindowOn(wxWindow& root, Widget widget) {
    if (root.GetHandle() == widget) return &root;
    for (wxWindow* child : root.GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (wxWindow* found = WindowOn(*child, widget)) return found;
    }
    return nullptr;
}

}  // namespace

wxWindow* WindowWithKeyboard(wxWindow* top) {
    if (wxWindow* focus = wxWindow::FindFocus()) return focus;
    if (top == nullptr) return nullptr;
    using Get = Widget (*)(Widget);
    using GetNone = Widget (*)();
    static const auto grab = reinterpret_cast<GetNone>(dlsym(RTLD_DEFAULT, "gtk_grab_get_current"));
    static const auto focusOf = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    static const auto parentOf = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_widget_get_parent"));
    if (grab == nullptr || focusOf == nullptr || parentOf == nullptr) return nullptr;
    Widget window = top->GetHandle();
    if (window == nullptr) return nullptr;
    // An open popup holds the keyboard (a modal dialog holds the toolkit's grab itself).
    if (Widget holder = grab(); holder != nullptr && holder != window) return nullptr;
    // The innermost window of ours that holds the toolkit's focus widget.
    for (Widget w = focusOf(window); w != nullptr && w != window; w = parentOf(w))
        if (wxWindow* found = WindowOn(*top, w)) return found;
    return nullptr;
}

}  // namespace platform
