#pragma once
// The splash window both programs show at start-up: a borderless window of the size of the
// program's picture, centred on the screen, the picture with the program's version written over it,
// for two seconds or until the user presses a key or a mouse button anywhere in the program; that
// press closes the splash and goes no further. At most one exists; start-up enables it unless the
// command line says --no-splash, and the main frame's creation asks for it. Without its picture no
// splash is shown and start-up goes on.
//
// What differs between the programs (the picture, the version text, its place and colour) comes in
// a SplashLook; each program's CSplashWindow derives from this one and makes itself with its look.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/timer.h>

#include <functional>

namespace splash {

struct SplashLook {
    wxString versionText;   // "Version 4.06"
    wxPoint versionPlace;   // the text's top-left corner over the picture
    wxColour versionColour;
    int versionFontHeight = 30;  // logical units, "Times New Roman"
};

class CSplashWindow : public wxFrame {
public:
    static constexpr int kTimerMilliseconds = 2000;
    static constexpr const char* kDisableSwitch = "--no-splash";

    // Whether a splash window may be shown; off until start-up enables it.
    static void EnableSplash(bool enable);
    static bool IsSplashEnabled();
    // False when the command line (program name first) holds --no-splash, which is taken out of
    // it (the rest of the command line names the document).
    static bool ShowSplashFromCommandLine(wxArrayString& args);
    // Closes the splash window, if any, and repaints the main window at once.
    static void HideSplashScreen();
    // The splash window while it is shown, else null.
    static CSplashWindow* CurrentSplash();
    // What the program's event filter asks: a key or mouse-button press while the splash is shown
    // closes it and is reported as handled (true); any other event passes (false).
    static bool PreTranslateAppEvent(const wxEvent& event);

    const wxString& VersionText() const { return m_look.versionText; }
    const SplashLook& Look() const { return m_look; }
    // The picture at (0, 0) and the version over it, transparent, in the look's colour.
    void Draw(wxDC& dc) const;

protected:
    // Shows the splash that `make` creates with the loaded picture, when enabled, none is shown and
    // `loadPicture` gives a valid picture; nothing otherwise.
    static void ShowSplash(const std::function<wxBitmap()>& loadPicture,
                           const std::function<void(const wxBitmap&)>& make);
    CSplashWindow(wxWindow* parent, const wxBitmap& picture, const SplashLook& look);
    ~CSplashWindow() override;

private:
    wxBitmap m_picture;
    SplashLook m_look;
    wxTimer m_timer;
};

}  // namespace splash
