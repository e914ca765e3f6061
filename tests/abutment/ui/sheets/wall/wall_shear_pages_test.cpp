// The wall's shear check pages and dialog without a window: the result grid with no case and with a
// failing one, the hoop grid's rows, adding after the last range and inserting in front of one with
// the hoop dialog answered by the test, delete on an empty row, the check re-run after each change
// (a failure told and the copy's shear result cleared), and Cancel asking only after a change.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/sheets/wall/wall_shear_pages.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/positions/rc_moment_results.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>

namespace wall_shear_pages_test {

using abutment::CAbutTWallInfo;
using abutment::ui::WallHoopPresenter;
using abutment::ui::WallShearStirrupPage;

// The fixture builds a wall with three hoop ranges, a document with two load cases, and a stirrup
// page working on that wall. The shear check is replaced by a counter with a settable answer.
// Tests call the page as the buttons would, answer the hoop dialog through a runner and the
// questions through the recorder, then look at the wall and the grids.
class WallShearPages : public ::testing::Test {
protected:
    WallShearPages() : scoped_(recorder) {
        g_UnitSystem = 1;
        // The order matters: a shear case's number is an index from 0 into these, so case number 1
        // shows "地震時".
        for (const char* name : {"常時", "地震時"}) {
            auto loadCase = std::make_unique<abutment::CTarvoCalcCaseInfo>();
            loadCase->m_strName = name;
            Model().GetCalcCases().AddCalcCase(0, std::move(loadCase));
        }
        // A range stores its start only. It ends where the next one starts, and the last runs to
        // the bridge seat, so these read 0 to 2, 2 to 4 and 4 m upwards.
        for (double start : {0.0, 2.0, 4.0}) {
            auto range = std::make_unique<CRcShearStArrInfo>();
            range->m_dStoredValue = start;
            range->m_strBarName = "D16";
            range->m_nSets = 4;
            range->m_dSpacing = 300.0;
            // Inserting at the current count appends, which keeps the starts ascending.
            wall.InsertShearBarRange(std::move(range), static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()));
        }
        // The answer is read when the check runs, so a test can set runAnswer to 0 after the
        // fixture is built and make the next check fail.
        page.SetShearRun([this](CAbutTWallInfo&) {
            ++runs;
            return runAnswer;
        });
    }
    abutment::CTarvoACalc& Model() { return doc.GetModel(); }
    // Two wall-base results, so two shear cases; the second fails.
    void AddShearCases() {
        auto base = CAbutTWallInfo::CreateSectionRoot(0);
        // BuildShearCases makes one case from each wall-base result, so two empty results are
        // enough for two cases.
        base->AddResult(std::make_unique<CRcWallMomentResult>());
        base->AddResult(std::make_unique<CRcWallMomentResult>());
        wall.SetSection(std::move(base), 0);
        wall.m_nBendingDone = 1;
        // gtest allows ASSERT only in functions returning void, and a failure leaves this helper,
        // not the calling test.
        ASSERT_EQ(wall.BuildShearCases(), 1);
        ASSERT_EQ(wall.GetShearCaseCount(), 2u);
        wall.GetShearCase(0)->m_nCaseNumber = 0;
        wall.GetShearCase(1)->m_nCaseNumber = 1;
        // These give the second case its own texts in the grid: direction 2 reads "右→", buoyancy 1
        // "考慮する", and m_nWord3 = 1 turns the verdict to "OUT".
        wall.GetShearCase(1)->m_nInertiaDirection = 2;
        wall.GetShearCase(1)->m_nBuoyancy = 1;
        wall.GetShearCase(1)->m_nWord3 = 1;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService recorder;
    abutment::CTamsoloDoc doc;
    CAbutTWallInfo wall;
    // The page edits the wall declared above it, so tests see its changes there directly. The 6.0
    // is the wall top, which bounds the last range.
    WallShearStirrupPage page{wall, "SD345", 6.0, 1};
    int runs = 0;
    int runAnswer = 1;

private:
    platform::ScopedMessageService scoped_;
};

TEST_F(WallShearPages, ResultGridTellsNoCaseAndAFailingCase) {
    forms::GridCells empty = abutment::ui::BuildWallShearCaseGrid(wall, Model());
    EXPECT_EQ(empty.Rows(), 7);
    EXPECT_EQ(empty.Text(2, 3), "(未計算)");
    EXPECT_EQ(empty.Text(2, 1), "-");
    EXPECT_EQ(empty.Text(2, 4), "-");
    AddShearCases();
    // A grid is a snapshot, so it is built again once the cases exist. Case i stands on row i + 2.
    forms::GridCells grid = abutment::ui::BuildWallShearCaseGrid(wall, Model());
    EXPECT_EQ(grid.Text(0, 2), "計算ｹｰｽ");
    EXPECT_EQ(grid.Text(3, 0), "2");
    EXPECT_EQ(grid.Text(3, 1), "右→");
    EXPECT_EQ(grid.Text(3, 2), "考慮する");
    EXPECT_EQ(grid.Text(3, 3), "地震時");
    EXPECT_EQ(grid.Text(2, 4), "OK");
    EXPECT_EQ(grid.Text(3, 4), "OUT");
    EXPECT_EQ(grid.Cell(3, 4)->backColour, forms::kGridRed);
    EXPECT_EQ(grid.Cell(2, 4)->backColour, forms::kGridDefaultColour);
}

TEST_F(WallShearPages, AddingOnTheRowAfterTheLastRangeAppendsItUpToTheBridgeSeat) {
    forms::GridCells grid = page.Grid();
    EXPECT_EQ(grid.Rows(), 6) << "three ranges: five data rows";
    EXPECT_EQ(grid.Text(0, 4), "間隔(mm)");
    EXPECT_EQ(grid.Text(1, 1), "壁基部～2.000 m");
    EXPECT_EQ(grid.Text(3, 1), "4.000 m～橋座");
    // Three ranges fill rows 1 to 3, so row 4 is the first empty one. Adding is allowed there but
    // not on row 5, which would leave a gap, and editing needs a row that holds a range.
    EXPECT_TRUE(page.AddEnabled(4));
    EXPECT_FALSE(page.AddEnabled(5));
    EXPECT_FALSE(page.EditEnabled(4));
    WallHoopPresenter::Setup seen;
    page.SetHoopRunner([&](WallHoopPresenter::Setup& setup, CRcShearStArrInfo& record) {
        // The setup is copied out so that its limits can be checked after the page has returned.
        seen = setup;
        EXPECT_DOUBLE_EQ(record.m_dStoredValue, setup.lower);
        record.m_dStoredValue = 5.0;
        return true;
    });
    page.OnDoubleClick(5);  // beyond the first empty row: nothing
    EXPECT_EQ(runs, 0);
    page.OnAdd(4);
    EXPECT_EQ(seen.mode, 1);
    EXPECT_TRUE(seen.endReadOnly);
    EXPECT_FALSE(seen.startReadOnly);
    EXPECT_DOUBLE_EQ(seen.lower, 4.0);  // k = 3: the start of range k − 1, the last one
    EXPECT_DOUBLE_EQ(seen.upper, 6.0);  // the wall top
    ASSERT_EQ(wall.GetShearBarRangeCount(), 4u);
    EXPECT_EQ(page.Grid().Text(4, 1), "5.000 m～橋座");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(WallShearPages, InsertingInFrontOfARangeMovesItsStartToTheDialogsEnd) {
    page.SetHoopRunner([](WallHoopPresenter::Setup& setup, CRcShearStArrInfo& record) {
        EXPECT_EQ(setup.mode, 2);
        EXPECT_DOUBLE_EQ(setup.lower, 0.0);
        EXPECT_DOUBLE_EQ(setup.upper, 4.0);  // the start of range k + 1
        // The new range starts at 1.0. The end of 2.5 becomes the start of the range it was put in
        // front of, which stood at 2.0 and moves to index 2.
        record.m_dStoredValue = 1.0;
        setup.end = 2.5;
        return true;
    });
    page.OnAdd(2);
    ASSERT_EQ(wall.GetShearBarRangeCount(), 4u);
    EXPECT_DOUBLE_EQ(wall.GetShearBarRange(1)->m_dStoredValue, 1.0);
    EXPECT_DOUBLE_EQ(wall.GetShearBarRange(2)->m_dStoredValue, 2.5);
    EXPECT_EQ(page.Grid().Text(2, 1), "1.000 m～2.500 m");
}

TEST_F(WallShearPages, DeleteOnAnEmptyRowIsRefusedAndAskedOtherwise) {
    page.OnDelete(4);
    ASSERT_EQ(recorder.Shown().size(), 1u);
    EXPECT_EQ(recorder.Shown()[0].text, "この位置は削除できません");
    EXPECT_FALSE(page.IsModified());
    // Answers are scripted before the call that asks. After "No" the three ranges stay and no
    // check runs, so the single run counted at the end belongs to the confirmed deletion.
    recorder.Script(platform::MessageAnswer::No);
    page.OnDelete(2);
    EXPECT_EQ(wall.GetShearBarRangeCount(), 3u);
    recorder.Script(platform::MessageAnswer::Yes);
    page.OnDelete(2);
    EXPECT_EQ(recorder.Shown().back().text, "削除してもよろしいですか");
    EXPECT_EQ(wall.GetShearBarRangeCount(), 2u);
    EXPECT_EQ(runs, 1);
}

TEST_F(WallShearPages, AFailedRecheckIsToldAndTheCopyReadsAsNotCalculated) {
    AddShearCases();
    // Marked as done first, so that the 0 read after the failed check shows the flag was cleared.
    wall.SetShearDone(1);
    runAnswer = 0;
    int refreshed = 0;
    page.SetOnChanged([&] { ++refreshed; });
    recorder.Script(platform::MessageAnswer::Yes);
    page.OnDelete(3);
    EXPECT_EQ(recorder.Shown().back().text, "せん断力に対する照査に失敗しました");
    EXPECT_EQ(wall.IsShearDone(), 0);
    EXPECT_EQ(abutment::ui::BuildWallShearCaseGrid(wall, Model()).Text(2, 3), "(未計算)");
    // The change callback comes even though the check failed, so a listener can redraw the results
    // as not calculated.
    EXPECT_EQ(refreshed, 1);
    abutment::ui::WallShearDialogLogic dialog(wall);
    EXPECT_FALSE(dialog.CapacityEnabled());
}

TEST_F(WallShearPages, CancelAsksOnlyAfterAHoopChange) {
    abutment::ui::WallShearDialogLogic dialog(wall);
    EXPECT_TRUE(dialog.OnCancel(page));
    EXPECT_TRUE(recorder.Shown().empty());
    recorder.Script(platform::MessageAnswer::Yes);
    page.OnDelete(3);
    recorder.Script(platform::MessageAnswer::No);
    // "No" to dropping the changes makes OnCancel return false, so the dialog stays open.
    EXPECT_FALSE(dialog.OnCancel(page));
    EXPECT_EQ(recorder.Shown().back().text, "変更を無効にしてよろしいですか");
}

}  // namespace wall_shear_pages_test
