#pragma once
// The main window's status bar of both programs: the message pane, then one pane for each lock key
// (kana, caps, num and scroll lock, in this order), each showing its key's name while the key is
// locked and nothing while it is not.

#include <array>
#include <cstddef>

#include <wx/statusbr.h>

class wxFrame;
class wxKeyEvent;
class wxIdleEvent;

namespace mainframe {

// The lock keys of the panes after the message pane, in pane order.
enum class LockKey { Kana, Caps, Num, Scroll };
inline constexpr std::size_t kLockKeyCount = 4;
inline constexpr std::array<LockKey, kLockKeyCount> kLockKeyPanes{LockKey::Kana, LockKey::Caps, LockKey::Num,
                                                                   LockKey::Scroll};
// The text of a locked key's pane.
const char* LockKeyText(LockKey key);
// The names of the keyboard's lights that show the kana and the scroll lock (the X server's
// indicators).
inline constexpr char kKanaIndicator[] = "Kana";
inline constexpr char kScrollLockIndicator[] = "Scroll Lock";
// Whether the key is locked now, as the display server's keyboard says.
bool IsLockKeyOn(LockKey key);

class KeyIndicatorBar : public wxStatusBar {
public:
    // Made as the frame's status bar (wxFrame::SetStatusBar).
    explicit KeyIndicatorBar(wxFrame& frame);
    static KeyIndicatorBar* CreateFor(wxFrame& frame);

    // Looks at every lock key now and shows what changed.
    void UpdateIndicators();

private:
    void OnFrameKey(wxKeyEvent& event);
    void OnIdle(wxIdleEvent& event);

    std::array<bool, kLockKeyCount> m_shown{};
    // When the lock keys were last looked at (milliseconds of the local clock).
    long long m_lookedAt = 0;
};

}  // namespace mainframe
