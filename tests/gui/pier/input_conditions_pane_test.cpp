// The result pane of chapters 0 "入力データ" and 1 "設計条件" in the program: a direct pier with its
// stability calculated (the report's fixture document) opened from the command line; the user picks
// the two chapter nodes in the result tree and sees their pages, leafs through them, and the pane
// shows the page the chosen page number asks for.
//
// Shots (ZW_SHOTS; one test a run): input_data_pane, design_conditions_pane.

#include <clocale>
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/notebook.h>
#include <wx/weakref.h>

#include "gui/common/user_actions.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"
#include "platform/ui/wx_text.h"
#include "support/test_paths.h"

namespace input_conditions_pane_test {

using namespace pier::ui;

class InputConditionsPane : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        const std::filesystem::path document = test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd";
        wxArrayString args;
        args.push_back("velquin");
        args.push_back(U(document.string()));
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        frame_->SetSize(1000, 800);
        guitest::PumpEvents();
    }
    void TearDown() override {
        if (frame_ && frame_->PierDocument() != nullptr) frame_->PierDocument()->SetModifiedFlag(false);
        // The document opened here leaves the user's recent-file list as it was.
        while (frame_ && frame_->DocManager().GetHistoryFilesCount() > 0) frame_->DocManager().RemoveFileFromHistory(0);
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
    }
    CDisplayViewFormView* ShowResultItem(int item) {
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
    // Dark pixels of the page area as the screen shows it: the report's ink.
    static int InkOf(wxWindow& area) {
        const wxRect rect = area.GetScreenRect();
        wxBitmap shot(rect.GetWidth(), rect.GetHeight());
        {
            wxScreenDC screen;
            wxMemoryDC memory(shot);
            memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetLeft(), rect.GetTop());
        }
        const wxImage image = shot.ConvertToImage();
        int ink = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                ink += image.GetRed(x, y) < 80 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80 ? 1 : 0;
        return ink;
    }

    wxWeakRef<pier::CMainFrame> frame_;
};

TEST_F(InputConditionsPane, TheInputDataShowsTheWholeChapter) {
    CDisplayViewFormView* view = ShowResultItem(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 0);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // The whole input of the pier: many pages (the report's own test counts 20 on A4).
    EXPECT_GE(view->Preview().PageInfo().pageCount, 10);
    EXPECT_GT(InkOf(*view->PageArea()), 2000);
    guitest::SaveShot(*frame_, "input_data_pane");
}

TEST_F(InputConditionsPane, TheDesignConditionsShowTheStructureFigureFirst) {
    CDisplayViewFormView* view = ShowResultItem(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 1);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // The conditions up to the arbitrary loads, and the stability block on a page of its own.
    EXPECT_GE(view->Preview().PageInfo().pageCount, 3);
    // The top of its first page: the chapter title, "構造寸法図" and the thin lines of the figure.
    EXPECT_GT(InkOf(*view->PageArea()), 500);
    guitest::SaveShot(*frame_, "design_conditions_pane");
}

}  // namespace input_conditions_pane_test
