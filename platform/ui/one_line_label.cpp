#include "platform/ui/one_line_label.h"

#include <dlfcn.h>

namespace platform {

namespace {

// GTK's line breaking of a label turned on or off; whether it was on. The toolkit's headers are not
// part of the build: the functions are found in the toolkit wx loaded; without them the label
// breaks its lines as any.
bool BreakLines(void* label, bool wrap) {
    using GetWrap = int (*)(void* label);
    using SetWrap = void (*)(void* label, int wrap);
    static const auto getWrap = reinterpret_cast<GetWrap>(dlsym(RTLD_DEFAULT, "gtk_label_get_line_wrap"));
    static const auto setWrap = reinterpret_cast<SetWrap>(dlsym(RTLD_DEFAULT, "gtk_label_set_line_wrap"));
    if (label == nullptr || getWrap == nullptr || setWrap == nullptr) return false;
    // Set only when it changes: each setting makes GTK measure the label again.
    const bool was = getWrap(label) != 0;
    if (was != wrap) setWrap(label, wrap ? 1 : 0);
    return was;
}

}  // namespace

OneLineLabel::OneLineLabel(wxWindow* parent, wxWindowID id, const wxString& text, long style) {
    // Made in two steps so that the label takes its first size by this class's measure; made
    // without resizing to its text, it is measured once, when it takes its initial size among its
    // parent's children, instead of once more before it has a parent. Afterwards it fits each new
    // text as any label does.
    Create(parent, id, text, wxDefaultPosition, wxDefaultSize, style | wxST_NO_AUTORESIZE);
    if ((style & wxST_NO_AUTORESIZE) == 0) SetWindowStyleFlag(GetWindowStyleFlag() & ~wxST_NO_AUTORESIZE);
}

wxSize OneLineLabel::DoGetBestSize() const {
    // wx's measure of a label: the toolkit's size of its text on unbroken lines, one pixel wider
    // (so that GTK never breaks it for want of a rounded pixel). A label breaking its lines (laid
    // out narrower than its text) goes on breaking them.
    const bool breaking = BreakLines(m_widget, false);
    wxSize size = GTKGetPreferredSize(m_widget);
    if (breaking) BreakLines(m_widget, true);
    ++size.x;
    return size;
}

void OneLineLabel::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    wxStaticText::DoSetSize(x, y, width, height, sizeFlags);
    // Narrower than its text, the label breaks its lines as a wx label does.
    BreakLines(m_widget, GetSize().x < GetBestSize().x);
}

}  // namespace platform
