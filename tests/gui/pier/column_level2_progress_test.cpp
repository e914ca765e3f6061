// The column's level-2 check of a fixture pier run through the progress window, as the check dialog
// runs it (CTarvoPCalc::RunColumnLevel2Check with the window as its host): one line per case
// checked, "direction : side : seismic type" in the H14 edition; the stop button that ends the run
// as failed with the results reset; and a message box of the calculation's own, which shows on the
// window's thread while the window stays open.

#include "common/model/globals.h"
#include "common/ui/progress/view/calc_progress_dialog.h"
#include "gui/common/opener_run.h"
#include "gui/gui_test_support.h"
#include "pier/calc/column/level2/column_level2_check.h"
#include "pier/calc/column/level2/model_level2_fixture.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/progress/calc_worker.h"
#include "platform/ui/documents/sdi_frame.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include <memory>
#include <set>

namespace {

class Level2ThroughTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        pier_calc_test::PrepareLevel2Model(model);
        pier_calc_test::NarrowTheColumn(model);
        column_level2_test::GiveColumn(model.GetColumnInfo());
    }
    pier::CPierColumnInfo& Column() { return model.GetColumnInfo(); }
    int Run(CalcProgressDialog& window, std::string& failed) {
        int result = -1;
        // The user watches until the window closes by itself.
        EXPECT_TRUE(run.Run([&] { result = model.RunColumnLevel2Check(Column(), &window, &failed); },
                            [](wxDialog& dialog) {
                                EXPECT_TRUE(guitest::PumpUntil([&] { return !dialog.IsModal(); }, std::chrono::seconds(60)));
                            }));
        return result;
    }

    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    guitest::OpenerRun run;
};

TEST_F(Level2ThroughTheWindow, EachCaseShowsItsLineAndTheRunSucceeds) {
    CalcProgressDialog window(nullptr, 1);
    std::string failed = "not touched";
    EXPECT_EQ(Run(window, failed), 1);
    EXPECT_EQ(failed, "");
    EXPECT_EQ(Column().IsLevel2Done(), 1);
    const std::set<std::string> cases{
        "橋軸方向 : 起点方向 : ﾀｲﾌﾟⅠ",    "橋軸方向 : 起点方向 : ﾀｲﾌﾟⅡ",    "橋軸方向 : 終点方向 : ﾀｲﾌﾟⅠ",
        "橋軸方向 : 終点方向 : ﾀｲﾌﾟⅡ",    "橋軸直角方向 : 左方向 : ﾀｲﾌﾟⅠ", "橋軸直角方向 : 左方向 : ﾀｲﾌﾟⅡ",
        "橋軸直角方向 : 右方向 : ﾀｲﾌﾟⅠ", "橋軸直角方向 : 右方向 : ﾀｲﾌﾟⅡ"};
    ASSERT_FALSE(window.LinesShown().empty());
    for (const std::string& line : window.LinesShown()) EXPECT_EQ(cases.count(line), 1u) << line;
    // The last case's line stands when the window closes.
    EXPECT_EQ(window.LineText(), "橋軸直角方向 : 右方向 : ﾀｲﾌﾟⅡ");
    EXPECT_TRUE(run.Messages().empty());
}

// "計算中止" pressed as the window comes up, before the calculation gets going: the run ends as
// failed, with every level-2 result of the column reset, and names no case.
TEST_F(Level2ThroughTheWindow, StoppingEndsTheRunAsFailedWithTheResultsReset) {
    CalcProgressDialog window(nullptr, 1);
    run.BeforeShow([](wxDialog& dialog) {
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(dialog.FindWindow(wxID_CANCEL));
        dialog.FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
    });
    std::string failed = "not touched";
    EXPECT_EQ(Run(window, failed), 0);
    EXPECT_TRUE(window.IsCancelled());
    EXPECT_EQ(failed, "");
    EXPECT_EQ(Column().IsLevel2Done(), 0);
    for (int a = 0; a < 2; ++a)
        for (int s = 0; s < 2; ++s)
            for (int t = 0; t < 2; ++t) EXPECT_EQ(Column().GetLevel2Result(a, s, t)->m_bPresent, 0) << a << s << t;
    EXPECT_TRUE(run.Messages().empty());
}

// A reference case beyond the cases: the calculation's message comes from the worker and shows on
// the window's thread while the progress window is still open; the run then fails naming the
// direction.
TEST_F(Level2ThroughTheWindow, TheCalculationsMessageShowsOnTheWindowsThreadWhileTheWindowStays) {
    Column().m_superWeight[1].m_nDeadLoadCase = 4;
    CalcProgressDialog window(nullptr, 1);
    bool windowOpenAtTheBox = false;
    run.OnBox([&](wxDialog&) { windowOpenAtTheBox = window.IsModal() && window.IsShown(); });
    std::string failed;
    EXPECT_EQ(Run(window, failed), 0);
    EXPECT_EQ(failed, "橋軸直角方向");
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0].rfind(pier::calc::kLevel2CaseBeyondCases, 0), 0u) << run.Messages()[0];
    EXPECT_TRUE(run.BoxesOnMainThread());
    EXPECT_TRUE(windowOpenAtTheBox);
    EXPECT_FALSE(window.IsModal());
}

// A close request that reaches the main window while the check runs (the window manager's close
// box, the Exit command) leaves the window and its document: the calculation works on them on its
// thread. Once the check has ended the window closes as ever.
TEST_F(Level2ThroughTheWindow, TheMainWindowStaysWhileTheCheckRuns) {
    auto* frame = new platform::SdiFrame(std::make_unique<platform::SdiDocManager>("Velquin", "velquin-test"),
                                        wxSize(400, 300));
    frame->Show();
    bool closedDuringTheRun = true;
    bool runningSeen = false;
    CalcProgressDialog window(nullptr, 1);  // not the frame's child: the frame goes first
    run.BeforeShow([&](wxDialog&) {
        runningSeen = platform::IsCalculationRunning();
        closedDuringTheRun = frame->Close();
        frame->Close(true);  // a forced close cannot be vetoed: the window still stays
        wxCommandEvent exit(wxEVT_MENU, platform::kExitCommandId);
        frame->GetEventHandler()->ProcessEvent(exit);
    });
    std::string failed;
    EXPECT_EQ(Run(window, failed), 1);
    EXPECT_TRUE(runningSeen);
    EXPECT_FALSE(closedDuringTheRun);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(Column().IsLevel2Done(), 1);
    EXPECT_FALSE(platform::IsCalculationRunning());
    EXPECT_TRUE(frame->Close());
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

}  // namespace
