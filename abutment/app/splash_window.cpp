/*
 * Gives the shared splash window the abutment's picture, version text and text position, and makes
 * the window only through ShowSplashScreen.
 */
#include "abutment/app/splash_window.h"

#include "common/ui/about/view/version_info_dlg.h"
#include "platform/core/program_folder.h"
#include "platform/ui/wx_text.h"

namespace abutment {

namespace {

splash::SplashLook TamsoloSplashLook() {
    splash::SplashLook look;
    look.versionText = U(platform::VersionText(ZW_ABUTMENT_VERSION_MAJOR, ZW_ABUTMENT_VERSION_MINOR));
    look.versionPlace = wxPoint(CSplashWindow::kVersionX, CSplashWindow::kVersionY);
    look.versionColour = wxColour(255, 0, 0);
    look.versionFontHeight = 30;
    return look;
}

}  // namespace

void CSplashWindow::ShowSplashScreen(wxWindow* parent) { ShowSplashScreen(parent, kBitmapName); }

void CSplashWindow::ShowSplashScreen(wxWindow* parent, const std::string& bitmapName) {
    // The loader holds the name by reference, so it must run before this function returns. The new
    // window is not kept here; Current() finds it again.
    ShowSplash([&bitmapName] { return aboutbox::LoadResourcePicture(bitmapName); },
               [parent](const wxBitmap& picture) { new CSplashWindow(parent, picture); });
}

// The cast gives null both without a splash and for one of another class.
CSplashWindow* CSplashWindow::Current() { return dynamic_cast<CSplashWindow*>(CurrentSplash()); }

CSplashWindow::CSplashWindow(wxWindow* parent, const wxBitmap& picture)
    : splash::CSplashWindow(parent, picture, TamsoloSplashLook()) {}

}  // namespace abutment
