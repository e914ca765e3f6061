#include "pier/app/main_frame.h"

#include "pier/app/version_info_dlg.h"
#include "platform/core/program_folder.h"
#include "platform/ui/document_drop_target.h"
#include "platform/ui/recent_files.h"
#include "platform/ui/wx_text.h"

#include <wx/display.h>
#include <wx/menu.h>

namespace pier {

namespace {

wxMenu* MakeFileMenu() {
    auto* file = new wxMenu;
    file->Append(wxID_NEW, U("新規作成(&N)\tCtrl+N"), U("新規にﾌｧｲﾙを作成"));
    file->Append(wxID_OPEN, U("開く(&O)...\tCtrl+O"), U("既存のﾌｧｲﾙを開く"));
    file->Append(wxID_SAVE, U("上書き保存(&S)\tCtrl+S"), U("作業中のﾌｧｲﾙを上書きして保存"));
    file->Append(wxID_SAVEAS, U("名前を付けて保存(&A)..."), U("作業中のﾌｧｲﾙを新しい名前で保存"));
    file->AppendSeparator();
    // The recent-file list takes this place (platform::ShowRecentFilesInMenu).
    file->Append(platform::kRecentFilesPlaceholderId, U("最近使ったﾌｧｲﾙ"), U("指定のﾌｧｲﾙを開く"))->Enable(false);
    file->AppendSeparator();
    file->Append(platform::kExitCommandId, U("終了(&X)"), U("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示"));
    return file;
}

wxMenu* MakeHelpMenu() {
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, U("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), U("ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"));
    return help;
}

// The window asks for no size of its own: it takes three quarters of the screen, as a window left to
// the system's default placement does.
wxSize DefaultSize() { return wxDisplay().GetClientArea().GetSize() * 3 / 4; }
}  // namespace

CMainFrame::CMainFrame(std::unique_ptr<platform::SdiDocManager> manager)
    : platform::SdiFrame(std::move(manager), DefaultSize()),
      m_helpFilePath(platform::HelpBookPath(platform::ProgramPath())) {
    m_fileMenu = MakeFileMenu();
    auto* bar = new wxMenuBar;
    bar->Append(m_fileMenu, U("ﾌｧｲﾙ(&F)"));
    bar->Append(MakeHelpMenu(), U("ﾍﾙﾌﾟ(&H)"));
    SetMenuBar(bar);
    DocManager().SetRecentFilesMenu(m_fileMenu);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowVersionInfo(this); }, wxID_ABOUT);
    SetDropTarget(new platform::DocumentDropTarget(DocManager()));
}

}  // namespace pier
