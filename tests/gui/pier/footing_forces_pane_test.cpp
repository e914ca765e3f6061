// The result pane of chapter 2 "底版中心作用力" in the program: a direct pier with its stability
// calculated (the report's fixture document) opened from the command line; the user picks "3-1.躯体
// 自重による作用力" and "3-4.段差背面土圧による作用力" in the result tree and sees their pages; the
// surcharge soil, which the pier has none of, shows no page.
//
// Shots (ZW_SHOTS; one test a run): forces_pane_self_weight, forces_pane_step_earth.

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

namespace footing_forces_pane_test {

using namespace pier::ui;

class FootingForcesPane : public ::testing::Test {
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

TEST_F(FootingForcesPane, TheSelfWeightShowsItsPages) {
    CDisplayViewFormView* view = ShowResultItem(11);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 11);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 4);  // both directions, a page each at least
    EXPECT_GT(InkOf(*view->PageArea()), 2000);
    guitest::SaveShot(*frame_, "forces_pane_self_weight");

    // No surcharge soil on this pier: its item has no page.
    view = ShowResultItem(12);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 0);
}

TEST_F(FootingForcesPane, TheEarthPressureBehindTheStepShowsItsPages) {
    CDisplayViewFormView* view = ShowResultItem(14);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 14);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 4);  // the general part and three combinations
    // The top of its first page: the heading and the figure of the step, thin lines mostly.
    EXPECT_GT(InkOf(*view->PageArea()), 500) << InkOf(*view->PageArea());
    guitest::SaveShot(*frame_, "forces_pane_step_earth");
}

}  // namespace footing_forces_pane_test
