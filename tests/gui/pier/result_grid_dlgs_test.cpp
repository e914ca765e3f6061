// The four result tables on the screen, opened as the program opens them (the menu's quantity and
// cost commands through the opener, the check dialogs by their class names): the grid as the user
// sees it, verdict colours, the heading row's height, the current cell, OK; and the grid that tells
// its dialog when it gets the focus.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/sizer.h>

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/shear_check_position.h"
#include "gui/common/user_actions.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/results/view/focus_notify_grid.h"
#include "pier/ui/results/view/result_grid_dlgs.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

namespace {

using pier::CheckResultBlock;
using pier::CTarvoVolume;
using pier::VolumeResultBlock;

// Input for the quantity and cost tables. Each m_dQuantity triple gives one item for three parts
// of the pier; the quantity table shows the middle value in its column 2, so the 48.6 of circular
// formwork is read there.
VolumeResultBlock HollowCircularPierOnPiles() {
    VolumeResultBlock block;
    block.columnShape = 1;
    block.columnInterior = 1;
    CTarvoVolume& v = block.volume;
    v.m_dQuantity[CTarvoVolume::kConcrete] = {12.5, 22.4, 96.0};
    v.m_dQuantity[CTarvoVolume::kRebarPerConcrete] = {0.12, 0.15, 0.1};
    v.m_dQuantity[CTarvoVolume::kNormalFormwork] = {40.0, 0.0, 35.2};
    v.m_dQuantity[CTarvoVolume::kCircularFormwork] = {0.0, 48.6, 0.0};
    v.m_dQuantity[CTarvoVolume::kHollowFormwork] = {0.0, 36.0, 0.0};
    v.m_dHollowShoring = 28.0;
    v.m_dExcavation = 210.3;
    v.m_bPile = 1;
    v.m_dPileTotalLength = 240.0;
    // Thirteen prices matched to their items by position alone. The last, 40000, prices the pile
    // length of 240.0 and gives the 9600 read in the cost table.
    v.m_dUnitPrice = {18000, 18000, 16000, 5500, 7000, 8000, 120000, 120000, 110000, 0, 3000, 1500, 40000};
    // Comes last because the costs are worked out from the quantities and prices set above.
    v.CalcCost();
    return block;
}

// Runs the registered dialog of the class through the program's opener; `user` runs while it is up.
int OpenThroughTheOpener(const char* className, forms::DialogBlock block, const std::function<void(wxDialog&)>& user) {
    // Set up before DoModal, which blocks until the dialog ends, so whatever is to happen inside
    // the dialog has to be arranged beforehand.
    guitest::ModalDialogScript dialogs;
    dialogs.Then([&](wxDialog& dialog) {
        // Deferred, because the dialog is not on the screen yet when the script meets it; the call
        // runs once the dialog's own event loop turns. Holding `user` by reference works since
        // this function stays inside DoModal until the dialog ends.
        dialog.CallAfter([&dialog, &user] {
            guitest::PumpUntil([&dialog] { return dialog.IsShownOnScreen(); });
            // About 100 ms of event handling (5 times 20 ms) after the window shows, so late
            // layout and paint events are done before the grid is measured or a shot is taken.
            for (int i = 0; i < 5; ++i) {
                guitest::PumpEvents();
                wxMilliSleep(20);
            }
            user(dialog);
            // Ends the modal loop; without it DoModal would not return and the test would hang.
            dialog.EndModal(wxID_OK);
        });
        // wxID_NONE gives no answer in the dialog's place, so it really opens and the deferred
        // call can run.
        return wxID_NONE;
    });
    forms::WxFormOpener opener(nullptr);
    // The dialog is found by its class name; the number passed is 0, yet the quantity dialog still
    // reports its own id 437.
    const int answer = opener.DoModal({className, 0}, block);
    EXPECT_EQ(dialogs.Shown(), 1);
    return answer;
}

// For dialogs that hold a FlexGrid under kIdGrid, as the result tables do; the result is
// dereferenced without a check.
platform::FlexGrid& GridOf(wxDialog& dialog) {
    return *dynamic_cast<platform::FlexGrid*>(dialog.FindWindow(pier::CResultGridDlg::kIdGrid));
}

TEST(ResultGridDialogs, TheQuantitiesOfAHollowCircularPierOnPilesShowEveryItem) {
    test_support::GlobalsScope globals;
    // The unit system is a global and not part of the block, so it is set before the dialog opens.
    g_UnitSystem = 1;
    VolumeResultBlock block = HollowCircularPierOnPiles();
    const int answer = OpenThroughTheOpener("CQuantityResultDlg", forms::DialogBlock(block), [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), U("数量計算結果"));
        EXPECT_EQ(dialog.GetId(), 437);
        platform::FlexGrid& grid = GridOf(dialog);
        EXPECT_EQ(grid.Rows(), 14);
        EXPECT_EQ(grid.TextMatrix(6, 1), "円形型枠");
        EXPECT_EQ(grid.TextMatrix(6, 2), "48.6");
        EXPECT_EQ(grid.TextMatrix(7, 2), "36.0");
        EXPECT_EQ(grid.TextMatrix(11, 2), "28.0");
        EXPECT_EQ(grid.TextMatrix(13, 2), "240.0");
        // Widths are kept in whole pixels: at 96 dpi a pixel is 15 twips, so 1000 twips become 66
        // pixels, which read back as 990.
        EXPECT_GE(grid.ColWidthTwips(1), 990) << "the table's 1000 twips, or what its names need";
        // By the same rounding 800 twips become 53 pixels, or 795 twips, hence the tolerance of
        // one pixel.
        EXPECT_NEAR(grid.ColWidthTwips(3), 800, 15) << "wide enough as it is";
        EXPECT_FALSE(grid.IsEditable());
        guitest::SaveShot(dialog, "quantity_results_437");
    });
    EXPECT_EQ(answer, forms::kIdOk);
}

TEST(ResultGridDialogs, TheCostTableStartsAtTheFirstUnitPrice) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    VolumeResultBlock block = HollowCircularPierOnPiles();
    OpenThroughTheOpener("CCostResultDlg", forms::DialogBlock(block), [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), U("概算工費計算結果"));
        platform::FlexGrid& grid = GridOf(dialog);
        EXPECT_EQ(grid.Rows(), 15);
        EXPECT_EQ(grid.Cols(), 7);
        // The pile: 240.0 m at 40,000 yen = 9,600 thousand yen.
        EXPECT_EQ(grid.TextMatrix(13, 6), "9600");
        EXPECT_EQ(grid.TextMatrix(14, 0), "合　計");
        // The current cell is the first unit price, past the heading rows and the item columns,
        // not the grid's corner.
        EXPECT_EQ(grid.GetGridCursorRow(), 2);
        EXPECT_EQ(grid.GetGridCursorCol(), 4);
        guitest::SaveShot(dialog, "cost_results_438");
    });
}

// Two load cases that differ in moment (-1250, then -750) and in concrete stress: 4.1 lies under
// the limit of 8.0, 9.9 over it.
std::unique_ptr<CRcMomentPosition> BendingPosition() {
    auto position = std::make_unique<CRcMomentPosition>();
    for (int i = 0; i < 2; ++i) {
        auto result = std::make_unique<CRcBeamMomentResult>();
        result->m_nCaseIndex = i;
        result->m_nInertiaDirection = i;
        result->m_nCalculated = 1;
        result->m_dMoment = -1250.0 + 500 * i;
        result->m_dX = 182.4;
        result->m_dSigmaC = i == 0 ? 4.1 : 9.9;
        result->m_dSigmaS = 150.0;
        result->m_dSigmaCa = 8.0;
        result->m_dSigmaSa = 180.0;
        // The verdict flags are set by hand, not worked out from the stresses, so a changed stress
        // or limit needs its flag changed too.
        result->m_nSigmaCOk = i == 0 ? 1 : 0;
        result->m_nSigmaSOk = 1;
        result->m_nMinRebarOk = 1;
        result->m_needAs.m_dAsTension = 2534.0;
        result->m_needAs.m_dMc = 300.0;
        result->m_needAs.m_dMu = 2100.0;
        result->m_needAs.m_dAsMinLast = 500.0;
        position->AddResult(std::move(result));
    }
    return position;
}

TEST(ResultGridDialogs, TheBendingResultsColourTheirVerdictsAndRaiseTheHeadingRow) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    const auto position = BendingPosition();
    // The block holds a plain pointer, so `position` must outlive the dialog. The names follow the
    // results' m_nCaseIndex, 0 and 1.
    CheckResultBlock block{0, position.get(), {"常時", "地震時 左→右"}, 0};
    OpenThroughTheOpener("CMomentCheckResultDlg", forms::DialogBlock(block), [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), U("曲げﾓｰﾒﾝﾄに対する照査結果の表示"));
        platform::FlexGrid& grid = GridOf(dialog);
        EXPECT_EQ(grid.Rows(), 18);
        EXPECT_EQ(grid.Cols(), 8);
        EXPECT_EQ(grid.TextMatrix(10, 4), "OK");
        // Colours are numbers in blue-green-red order: 0xFFFF00 is cyan, and 255 is pure red.
        EXPECT_EQ(grid.CellBackColorBgr(10, 4), 0xFFFF00);
        EXPECT_EQ(grid.CellForeColorBgr(10, 4), 0x010101);
        EXPECT_EQ(grid.TextMatrix(10, 5), "OUT");
        EXPECT_EQ(grid.CellBackColorBgr(10, 5), 255);
        // The second result's one failed flag, m_nSigmaCOk, reddens this cell as well as the OUT
        // verdict in row 10.
        EXPECT_EQ(grid.CellBackColorBgr(6, 5), 255);
        EXPECT_EQ(grid.GetRowSize(0), 2 * grid.GetDefaultRowSize());
        // Every heading, unit and value whole in its cell, in either locale.
        EXPECT_EQ(guitest::CutCells(grid, "418", guitest::CellsToRead::Every), std::vector<std::string>{});
        // Among the cells read whole: the stress and moment units of the headings (the moment's with
        // the half-width middle dot of the program's unit names).
        const auto shows = [&grid](const std::string& text) {
            // Looks for part of a cell's text, since a unit may stand inside a longer heading.
            for (int row = 0; row < grid.Rows(); ++row)
                for (int col = 0; col < grid.Cols(); ++col)
                    if (grid.TextMatrix(row, col).find(text) != std::string::npos) return true;
            return false;
        };
        EXPECT_TRUE(shows("N/mm2"));
        EXPECT_TRUE(shows("kN･m"));
        guitest::SaveShot(dialog, "moment_check_results_418");
    });
}

TEST(ResultGridDialogs, TheShearResultsOfAnOlderEditionShowTheirTallVerdictRow) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 2;
    auto position = std::make_unique<CRcShearPosition>();
    for (int i = 0; i < 2; ++i) {
        auto result = std::make_unique<CRcBeamShearResult>();
        result->m_nCaseIndex = i;
        result->m_nCalculated = 1;
        result->m_dMoment = 800.0;
        result->m_dShear = 1500.0 + 200 * i;
        result->m_dSh = 1400.0;
        result->m_dTauM = 0.4;
        result->m_dD = 1850.0;
        result->m_dTauA1 = 0.35;
        result->m_dTauA2 = 1.9;
        // The first case passes and the second fails, though their other flags are equal: 0.4 is
        // over 0.35 but under 1.9 in both.
        result->m_nJudgement = 1 - i;
        result->m_nTauA1Ok = 0;
        result->m_nTauA2Ok = 1;
        position->AddResult(std::move(result));
    }
    CheckResultBlock block{0, position.get(), {"常時", "地震時"}, 0};
    OpenThroughTheOpener("CShearCheckResultDlg", forms::DialogBlock(block), [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), U("せん断力に対する照査結果の表示"));
        platform::FlexGrid& grid = GridOf(dialog);
        EXPECT_EQ(grid.Rows(), 12);
        // 0xFFFF is yellow, which sets this pass apart from the cyan OK of the bending table.
        EXPECT_EQ(grid.CellBackColorBgr(9, 3), 0xFFFF) << "OK with τm over τa1";
        EXPECT_EQ(grid.CellBackColorBgr(9, 4), 255);
        EXPECT_EQ(grid.GetRowSize(11), 4 * grid.GetDefaultRowSize());
        EXPECT_EQ(grid.GetRowSize(0), 4 * grid.GetDefaultRowSize());
        // Every heading, unit and value whole in its cell, in either locale.
        EXPECT_EQ(guitest::CutCells(grid, "426", guitest::CellsToRead::Every), std::vector<std::string>{});
        guitest::SaveShot(dialog, "shear_check_results_426");
    });
}

TEST(ResultGridDialogs, ABlockOfAnotherKindIsRefused) {
    int wrong = 0;
    forms::WxFormOpener opener(nullptr);
    // No script is set up to answer a dialog here: the refusal has to come back as Cancel before
    // one opens.
    EXPECT_EQ(opener.DoModal({"CQuantityResultDlg", 437}, forms::DialogBlock(wrong)), forms::kIdCancel);
}

TEST(FocusNotifyGrid, TheDialogLearnsWhichGridGotTheFocus) {
    wxDialog dialog(nullptr, wxID_ANY, "grids");
    // The grids are children of the dialog, which deletes them, so they are never deleted here.
    auto* first = new pier::CFocusNotifyGrid(&dialog, 1525);
    auto* second = new pier::CFocusNotifyGrid(&dialog, 1526);
    auto* silent = new pier::CFocusNotifyGrid(&dialog, 1527);
    // The casts give the list a single element type, which a braced list in a range-for needs.
    for (platform::FlexGrid* grid : {static_cast<platform::FlexGrid*>(first), static_cast<platform::FlexGrid*>(second),
                                     static_cast<platform::FlexGrid*>(silent)}) {
        grid->SetRows(3);
        grid->SetCols(3);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* grid : {static_cast<wxWindow*>(first), static_cast<wxWindow*>(second), static_cast<wxWindow*>(silent)})
        sizer->Add(grid, 1, wxEXPAND);
    dialog.SetSizerAndFit(sizer);
    first->SetFocusNotify(&dialog, 32001);
    second->SetFocusNotify(&dialog, 32002);
    std::vector<int> commands;
    // A notice arrives as a menu command whose id tells which grid got the focus.
    dialog.Bind(wxEVT_MENU, [&](wxCommandEvent& event) { commands.push_back(event.GetId()); });
    dialog.Show();
    guitest::PumpEvents();

    // Showing the dialog may itself focus a grid, so notices sent before the first click are
    // dropped.
    commands.clear();
    // The second grid goes first, as the first may already have the focus and a click there would
    // change nothing. The click goes to the inner window that holds the cells.
    guitest::Click(*second->GetGridWindow());
    EXPECT_FALSE(commands.empty());
    // EXPECT does not stop the test, so back() is guarded against an empty list.
    EXPECT_EQ(commands.empty() ? 0 : commands.back(), 32002);
    guitest::Click(*first->GetGridWindow());
    EXPECT_EQ(commands.empty() ? 0 : commands.back(), 32001);
    // The count is compared because the last id would stay 32001 whether or not the silent grid's
    // click was ignored.
    const std::size_t before = commands.size();
    guitest::Click(*silent->GetGridWindow());
    EXPECT_EQ(commands.size(), before) << "a grid without a notice window tells nobody";
    dialog.Hide();
}

}  // namespace
