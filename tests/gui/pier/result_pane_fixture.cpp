#include "gui/pier/result_pane_fixture.h"

#include <clocale>
#include <filesystem>

#include <wx/image.h>
#include <wx/notebook.h>

#include "gui/common/user_actions.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"
#include "platform/ui/wx_text.h"
#include "support/test_paths.h"

namespace result_pane_test {

using namespace pier::ui;

void ResultPaneTest::SetUp() {
    std::setlocale(LC_NUMERIC, "C.UTF-8");
    OpenProgram();
}

void ResultPaneTest::TearDown() { CloseProgram(); }

std::string ResultPaneTest::DocumentPath() const {
    return (test_support::FixtureFolder() / "report" / (fixture_ + ".zwd")).string();
}

void ResultPaneTest::OpenProgram() {
    wxArrayString args;
    args.push_back("velquin");
    args.push_back(U(DocumentPath()));
    frame_ = pier::StartProgram(args);
    ASSERT_TRUE(frame_);
    frame_->SetSize(1000, 800);
    guitest::PumpEvents();
}

void ResultPaneTest::CloseProgram() {
    if (frame_ && frame_->PierDocument() != nullptr) frame_->PierDocument()->SetModifiedFlag(false);
    // The document opened here leaves the user's recent-file list as it was.
    while (frame_ && frame_->DocManager().GetHistoryFilesCount() > 0) frame_->DocManager().RemoveFileFromHistory(0);
    if (frame_) frame_->Close(true);
    guitest::PumpEvents();
}

CDisplayViewFormView* ResultPaneTest::ShowResultItem(int item) {
    CMainTabFrame& tabs = *frame_->TabFrame();
    tabs.Tabs()->SetSelection(1);
    tabs.ResultTree()->SelectItem(tabs.ResultItem(item));
    guitest::PumpEvents();
    auto* view = dynamic_cast<CDisplayViewFormView*>(frame_->CurrentForm());
    if (view != nullptr) {
        view->PageArea()->Refresh();
        view->PageArea()->Update();
        guitest::PumpEvents();
    }
    return view;
}

int ResultPaneTest::InkOf(wxWindow& area) {
    // The pane as it paints itself, not the screen: a read of the screen (wxScreenDC) goes through
    // the one surface the toolkit keeps for the screen's root window all the process long, and that
    // can hand back the pixels of an earlier read: another page's, or a closed window's.
    const wxImage image = guitest::DrawWindow(area);
    if (!image.IsOk()) return -1;
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ink += image.GetRed(x, y) < 80 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80 ? 1 : 0;
    return ink;
}

}  // namespace result_pane_test
