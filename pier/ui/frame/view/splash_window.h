#pragma once
// CSplashWindow: at start-up the pier program shows a borderless window with its title picture
// (bitmap 131) and its version, "Version 4.11" in blue at (380, 125), for two seconds or until the
// user presses a key or a mouse button anywhere in the program; that press closes the splash and
// goes no further. At most one exists; start-up enables it unless the command line says
// --no-splash, and the main frame's creation asks for it.

#include <wx/frame.h>
#include <wx/timer.h>

namespace pier::ui {

class CSplashWindow : public wxFrame {
public:
    static constexpr int kTimerMilliseconds = 2000;
    static constexpr wxCoord kVersionX = 380, kVersionY = 125;
    static constexpr const char* kDisableSwitch = "--no-splash";

    // Whether a splash window may be shown; off until start-up enables it.
    static void EnableSplash(bool enable);
    static bool IsSplashEnabled();
    // False when the command line (program name first) holds --no-splash, which is taken out of
    // it (the rest of the command line names the document).
    static bool ShowSplashFromCommandLine(wxArrayString& args);

    // Shows the splash over `parent` when enabled and none exists; nothing otherwise.
    static void ShowSplashScreen(wxWindow* parent);
    // Closes the splash window, if any, and repaints the main window at once.
    static void HideSplashScreen();
    // The splash window while it is shown, else null.
    static CSplashWindow* Current();

    // What the program's event filter asks: a key or mouse-button press while the splash is shown
    // closes it and is reported as handled (true); any other event passes (false).
    static bool PreTranslateAppEvent(const wxEvent& event);

    const wxString& VersionText() const { return m_version; }
    // The picture and the version, as painted.
    void Draw(wxDC& dc) const;

private:
    CSplashWindow(wxWindow* parent, const wxBitmap& picture);
    ~CSplashWindow() override;

    wxBitmap m_picture;
    wxString m_version;
    wxTimer m_timer;
};

}  // namespace pier::ui
