#pragma once
// CSplashWindow: at start-up the pier program shows a borderless window with its title picture
// (bitmap 131) and its version, "Version 4.11" in blue at (380, 125), for two seconds or until the
// user presses a key or a mouse button anywhere in the program; that press closes the splash and
// goes no further. At most one exists; start-up enables it unless the command line says
// --no-splash, and the main frame's creation asks for it. The window is the one both programs
// share (common/ui/splash/view/splash_window.h) with the pier's picture and version.

#include "common/ui/splash/view/splash_window.h"

namespace pier::ui {

class CSplashWindow : public splash::CSplashWindow {
public:
    static constexpr wxCoord kVersionX = 380, kVersionY = 125;

    // Shows the splash over `parent` when enabled and none exists; nothing otherwise.
    static void ShowSplashScreen(wxWindow* parent);
    // The pier's splash window while it is shown, else null.
    static CSplashWindow* Current();

private:
    CSplashWindow(wxWindow* parent, const wxBitmap& picture);
};

}  // namespace pier::ui
