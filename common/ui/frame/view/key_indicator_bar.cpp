#include "common/ui/frame/view/key_indicator_bar.h"

#include <dlfcn.h>

#include <wx/frame.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "platform/ui/wx_text.h"

namespace mainframe {

namespace {

// A lock key's light on the keyboard as the X server keeps it: its indicator of that name ("Kana",
// "Scroll Lock"). The toolkit has no call for the kana lock, and takes the scroll lock from a
// modifier that most keyboard maps leave unbound, whose light the server sets all the same. The
// calls are looked up in the display library the toolkit has already loaded.
bool IndicatorOn(const char* name) {
    using DefaultDisplay = void* (*)();
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using NamedIndicator = int (*)(void*, unsigned long, int*, int*, void*, int*);
    static const auto display = reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    static const auto intern = reinterpret_cast<InternAtom>(dlsym(RTLD_DEFAULT, "XInternAtom"));
    static const auto indicator = reinterpret_cast<NamedIndicator>(dlsym(RTLD_DEFAULT, "XkbGetNamedIndicator"));
    if (display == nullptr || intern == nullptr || indicator == nullptr) return false;
    void* const x = display();
    if (x == nullptr) return false;
    const unsigned long atom = intern(x, name, 0);
    int index = 0, on = 0, real = 0;
    return atom != 0 && indicator(x, atom, &index, &on, nullptr, &real) != 0 && on != 0;
}

constexpr long long kIndicatorMillis = 250;

}  // namespace

const char* LockKeyText(LockKey key) {
    switch (key) {
    case LockKey::Kana: return "KANA";
    case LockKey::Caps: return "CAP";
    case LockKey::Num: return "NUM";
    case LockKey::Scroll: return "SCRL";
    }
    return "";
}

bool IsLockKeyOn(LockKey key) {
    switch (key) {
    case LockKey::Kana: return IndicatorOn(kKanaIndicator);
    case LockKey::Caps: return wxGetKeyState(WXK_CAPITAL);
    case LockKey::Num: return wxGetKeyState(WXK_NUMLOCK);
    case LockKey::Scroll: return wxGetKeyState(WXK_SCROLL) || IndicatorOn(kScrollLockIndicator);
    }
    return false;
}

KeyIndicatorBar::KeyIndicatorBar(wxFrame& frame) : wxStatusBar(&frame, wxID_ANY) {
    constexpr int kPanes = 1 + static_cast<int>(kLockKeyCount);
    SetFieldsCount(kPanes);
    int widths[kPanes] = {-1};
    for (std::size_t i = 0; i < kLockKeyCount; ++i) widths[i + 1] = GetTextExtent(U(LockKeyText(kLockKeyPanes[i]))).x + 12;
    SetStatusWidths(kPanes, widths);
    // Each look at a lock key asks the display server (a round trip or two): the indicators are
    // looked at when a lock key is pressed in the window, and otherwise when the program is idle, at
    // most four times a second (a lock key pressed while another program had the keyboard).
    Bind(wxEVT_IDLE, &KeyIndicatorBar::OnIdle, this);
    frame.Bind(wxEVT_CHAR_HOOK, &KeyIndicatorBar::OnFrameKey, this);
}

KeyIndicatorBar* KeyIndicatorBar::CreateFor(wxFrame& frame) {
    auto* bar = new KeyIndicatorBar(frame);
    frame.SetStatusBar(bar);
    bar->UpdateIndicators();
    return bar;
}

void KeyIndicatorBar::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (wxGetLocalTimeMillis().GetValue() - m_lookedAt >= kIndicatorMillis) UpdateIndicators();
}

void KeyIndicatorBar::OnFrameKey(wxKeyEvent& event) {
    event.Skip();
    // A lock key's new state is the server's once the press has been handled. (A kana lock, which
    // the toolkit has no key code for, shows at the next look when idle.)
    const int key = event.GetKeyCode();
    if (key == WXK_CAPITAL || key == WXK_NUMLOCK || key == WXK_SCROLL) CallAfter(&KeyIndicatorBar::UpdateIndicators);
}

void KeyIndicatorBar::UpdateIndicators() {
    m_lookedAt = wxGetLocalTimeMillis().GetValue();
    for (std::size_t i = 0; i < kLockKeyCount; ++i) {
        const bool on = IsLockKeyOn(kLockKeyPanes[i]);
        if (on == m_shown[i]) continue;
        m_shown[i] = on;
        SetStatusText(on ? U(LockKeyText(kLockKeyPanes[i])) : wxString(), static_cast<int>(i + 1));
    }
}

}  // namespace mainframe
