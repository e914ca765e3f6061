/*
 * Fills in the shared about box's look with the pier's title, picture and version, and runs the
 * box modally.
 */
#include "pier/ui/frame/view/version_info_dlg.h"

#include "pier/ui/frame/program_bitmaps.h"
#include "platform/core/program_folder.h"
#include "platform/ui/wx_text.h"

namespace pier {

aboutbox::VersionInfoLook PierVersionInfoLook() {
    aboutbox::VersionInfoLook look;
    look.title = U("ﾊﾞｰｼﾞｮﾝ情報");
    look.versionText = U(platform::VersionText(ZW_PIER_VERSION_MAJOR, ZW_PIER_VERSION_MINOR));
    look.versionPlace = wxPoint(330, 50);
    look.versionColour = wxColour(0, 0, 255);
    look.versionFontHeight = 18;
    look.bitmapName = ui::kAboutBitmapFile;
    return look;
}

void ShowVersionInfo(wxWindow* parent) {
    // The dialog can live on the stack because ShowModal returns only after it has closed.
    CVersionInfoDlg dialog(parent, PierVersionInfoLook());
    dialog.ShowModal();
}

}  // namespace pier
