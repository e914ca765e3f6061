/*
 * Supplies the pier's picture, version text and colour to the shared splash code, which decides
 * whether a window appears and keeps track of the current one.
 */
#include "pier/ui/frame/view/splash_window.h"

#include "pier/ui/frame/program_bitmaps.h"
#include "pier/ui/frame/view/program_bitmap.h"
#include "platform/core/program_folder.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

namespace {

splash::SplashLook PierSplashLook() {
    splash::SplashLook look;
    look.versionText = U(platform::VersionText(ZW_PIER_VERSION_MAJOR, ZW_PIER_VERSION_MINOR));
    look.versionPlace = wxPoint(CSplashWindow::kVersionX, CSplashWindow::kVersionY);
    look.versionColour = wxColour(0, 0, 255);
    return look;
}

}  // namespace

void CSplashWindow::ShowSplashScreen(wxWindow* parent) {
    // Both steps are passed as functions, so ShowSplash controls when the picture is loaded and
    // the window made.
    ShowSplash([] { return LoadProgramBitmap(kSplashBitmapId); },
               [parent](const wxBitmap& picture) { new CSplashWindow(parent, picture); });
}

// The cast also yields null when the current splash is of another class.
CSplashWindow* CSplashWindow::Current() { return dynamic_cast<CSplashWindow*>(CurrentSplash()); }

CSplashWindow::CSplashWindow(wxWindow* parent, const wxBitmap& picture)
    : splash::CSplashWindow(parent, picture, PierSplashLook()) {}

}  // namespace pier::ui
