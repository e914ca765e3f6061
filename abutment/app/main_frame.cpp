#include "abutment/app/main_frame.h"

#include "abutment/app/splash_window.h"

#include "common/ui/about/view/version_info_dlg.h"
#include "platform/core/program_folder.h"
#include "platform/ui/wx_text.h"

#include <wx/menu.h>

namespace abutment {

namespace {

wxMenuBar* MakeMenuBar() {
    auto* file = new wxMenu;
    file->Append(wxID_NEW, U("新規作成(&N)\tCtrl+N"), U("新規にﾌｧｲﾙを作成"));
    file->Append(wxID_OPEN, U("開く(&O)...\tCtrl+O"), U("既存のﾌｧｲﾙを開く"));
    file->Append(wxID_SAVE, U("上書き保存(&S)\tCtrl+S"), U("作業中のﾌｧｲﾙを上書きして保存"));
    file->Append(wxID_SAVEAS, U("名前を付けて保存(&A)..."), U("作業中のﾌｧｲﾙを新しい名前で保存"));
    file->AppendSeparator();
    file->Append(platform::kExitCommandId, U("終了(&X)"), U("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示"));
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, U("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), U("ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"));
    auto* bar = new wxMenuBar;
    bar->Append(file, U("ﾌｧｲﾙ(&F)"));
    bar->Append(help, U("ﾍﾙﾌﾟ(&H)"));
    return bar;
}

// The abutment's about box: the compiled version ("Version 4.06") in black at (350, 50), 15 units
// high, over bitmap 439 (tamsolo_about.bmp, 460 × 206 pixels, drawn by tools/draw_about_bitmap.py).
aboutbox::VersionInfoLook TamsoloVersionInfoLook() {
    aboutbox::VersionInfoLook look;
    look.title = U("ﾊﾞｰｼﾞｮﾝ情報");
    look.versionText = U(platform::VersionText(ZW_ABUTMENT_VERSION_MAJOR, ZW_ABUTMENT_VERSION_MINOR));
    look.versionPlace = wxPoint(350, 50);
    look.versionColour = *wxBLACK;
    look.versionFontHeight = 15;
    look.bitmapName = "tamsolo_about.bmp";
    return look;
}

}  // namespace

CMainFrame::CMainFrame(std::unique_ptr<platform::SdiDocManager> manager)
    : platform::SdiFrame(std::move(manager), wxSize(600, 420)) {
    SetMenuBar(MakeMenuBar());
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        aboutbox::CVersionInfoDlg dialog(this, TamsoloVersionInfoLook());
        dialog.ShowModal();
    }, wxID_ABOUT);
    OpenAtKeptSize(wxSize(600, 420));
    CSplashWindow::ShowSplashScreen(this);
}

}  // namespace abutment
