#include "abutment/app/main_frame.h"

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
    auto* bar = new wxMenuBar;
    bar->Append(file, U("ﾌｧｲﾙ(&F)"));
    return bar;
}

}  // namespace

CMainFrame::CMainFrame(std::unique_ptr<platform::SdiDocManager> manager)
    : platform::SdiFrame(std::move(manager), wxSize(600, 420)) {
    SetMenuBar(MakeMenuBar());
    OpenAtKeptSize(wxSize(600, 420));
}

}  // namespace abutment
