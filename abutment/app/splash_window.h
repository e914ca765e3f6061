#pragma once
// CSplashWindow: at start-up the abutment program shows its splash picture (bitmap 111,
// tamsolo_splash.bmp, 560 × 300, drawn by tools/draw_splash_bitmap.py) with "Version 4.06" in red at
// (50, 80), for two seconds or until a key or mouse-button press. The window is the one both
// programs share (common/ui/splash/view/splash_window.h) with the abutment's picture and version.

#include "common/ui/splash/view/splash_window.h"

#include <string>

namespace abutment {

class CSplashWindow : public splash::CSplashWindow {
public:
    static constexpr int kBitmapId = 111;
    static constexpr const char* kBitmapName = "tamsolo_splash.bmp";
    static constexpr wxCoord kVersionX = 50, kVersionY = 80;

    // Shows the splash over `parent` when enabled, none exists and the picture can be read;
    // nothing otherwise.
    static void ShowSplashScreen(wxWindow* parent);
    // The same with the picture of another file of the bitmaps folder (a test's missing picture).
    static void ShowSplashScreen(wxWindow* parent, const std::string& bitmapName);
    // The abutment's splash window while it is shown, else null.
    static CSplashWindow* Current();

private:
    CSplashWindow(wxWindow* parent, const wxBitmap& picture);
};

}  // namespace abutment
