// The wall's bending check windows on the screen, opened through the program's opener on a wall
// whose base has been checked and whose resisting moments are computed: the bending dialog's
// section grid and buttons by row, its resisting-moment window that cannot be made smaller than it
// opened, Cancel without a calculation closing at once; and the wall result sheet of command 32805
// with its two pages, the refused case detail on an empty row and the capacity button off before
// the shear check.

#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/wall/view/changed_rebar_dlg.h"
#include "abutment/ui/dialogs/wall/view/wall_moment_dlgs.h"
#include "common/rc/design/section_arrangement.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/ui/sheets/wall/view/wall_result_sheet.h"
#include "common/model/globals.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/figure_frame/view/figure_window_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "abutment/calc/support/small_abutments.h"
#include "gui/abutment/checked_wall_base.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/common/grid_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>

#include <memory>
#include <vector>

namespace wall_moment_windows_gui_test {
namespace {

using abutment::CAbutTWallInfo;
using abutment::ui::WallMomentDialogLogic;

// The windows are opened over a document the fixture owns, with no main window: the opener's
// parent is null. The order of the members matters: globals is built before the constructor body
// changes the program-wide values, and it is destroyed after the document, the opener and the run.
class WallMomentWindows : public ::testing::Test {
protected:
    WallMomentWindows() {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        // The check runs on the model after the three globals are set, so it works under edition
        // index 2. The first test depends on that index for the row after the base.
        guitest::CheckedWallBase checked(Model());
    }
    abutment::CTarvoACalc& Model() { return doc.GetModel(); }

    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    forms::WxFormOpener opener{nullptr};
    guitest::OpenerRun run;
};

TEST_F(WallMomentWindows, BendingDialogListsTheBaseAndItsResistingMomentWindowKeepsItsLeastSize) {
    wxString range, next, verdict;
    // Each flag starts at the opposite of what is expected below, so a dialog callback that did
    // not get as far as reading the buttons fails the checks instead of passing by chance.
    bool calculateOnNext = false, barsOnNext = true, barsOnBase = false, calculateBeyond = true;
    wxSize least, afterShrink;
    wxString diagramCaption;
    abutment::ui::WallMomentBlock block{&doc};
    int answer = 0;
    ASSERT_TRUE(run.Run([&] { answer = forms::OpenDialog(opener, abutment::ui::kWallMomentDialog, block); },
                        [&](wxDialog& dialog) {
                            // A cast by reference throws if the opener shows some other window, so
                            // no later step works on the wrong dialog. What the dialog shows is
                            // copied into the locals here, because the window is no longer there
                            // to ask once the run has ended.
                            auto& moment = dynamic_cast<abutment::ui::CWallMomentDlg&>(dialog);
                            range = moment.Grid().GetCellValue(1, 1);
                            verdict = moment.Grid().GetCellValue(1, 2);
                            next = moment.Grid().GetCellValue(2, 1);
                            // Read before the grid cursor is moved, so it also relies on the
                            // dialog opening with the base's row current.
                            barsOnBase = dialog.FindWindow(WallMomentDialogLogic::kIdBars)->IsEnabled();
                            // The buttons follow the grid cursor, and the events are handled
                            // before they are read. Row 1 is the checked base, row 2 the next
                            // section, not yet calculated (it can be calculated but has no bars to
                            // show), and row 3 lies beyond that, where calculating is off.
                            moment.Grid().SetGridCursor(2, 1);
                            guitest::PumpEvents();
                            calculateOnNext = dialog.FindWindow(WallMomentDialogLogic::kIdCalculate)->IsEnabled();
                            barsOnNext = dialog.FindWindow(WallMomentDialogLogic::kIdBars)->IsEnabled();
                            moment.Grid().SetGridCursor(3, 1);
                            guitest::PumpEvents();
                            calculateBeyond = dialog.FindWindow(WallMomentDialogLogic::kIdCalculate)->IsEnabled();
                            guitest::SaveShot(dialog, "abutment_wall_moment_798");
                            // The click opens a second modal window and does not return until that
                            // one closes, so a run of its own has to drive the diagram while the
                            // bending dialog is still open beneath it.
                            guitest::OpenerRun nested;
                            nested.Run([&] { guitest::Click(*dialog.FindWindow(WallMomentDialogLogic::kIdResistDiagram)); },
                                       [&](wxDialog& diagram) {
                                           diagramCaption = diagram.GetTitle();
                                           auto& window = dynamic_cast<figureframe::FigureWindowDlg&>(diagram);
                                           least = window.LeastSize();
                                           // 120 × 90 is meant to lie below the least size, and
                                           // the size read back after the events shows whether the
                                           // window held its limit. It is then made 200 × 120
                                           // larger than the least size for the picture.
                                           diagram.SetSize(wxSize(120, 90));
                                           guitest::PumpEvents();
                                           afterShrink = diagram.GetSize();
                                           diagram.SetSize(least + wxSize(200, 120));
                                           guitest::PumpEvents();
                                           guitest::SaveShot(diagram, "abutment_wall_resist_797");
                                           diagram.EndModal(wxID_CANCEL);
                                       });
                            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
                        }));
    EXPECT_EQ(answer, forms::kIdCancel);
    EXPECT_EQ(range, wxString::FromUTF8("壁基部 ～ 橋座位置"));
    EXPECT_EQ(next, wxString::FromUTF8("(未計算)"));
    EXPECT_TRUE(barsOnBase);
    // Edition index 2 is below 3, so the row after the base still offers a calculation although
    // its cell reads as not calculated.
    EXPECT_TRUE(calculateOnNext) << "a section change may follow before edition index 3";
    EXPECT_FALSE(barsOnNext);
    EXPECT_FALSE(calculateBeyond);
    EXPECT_EQ(diagramCaption, wxString::FromUTF8("竪壁の抵抗ﾓｰﾒﾝﾄ"));
    EXPECT_GE(afterShrink.GetWidth(), least.GetWidth());
    EXPECT_GE(afterShrink.GetHeight(), least.GetHeight());
    EXPECT_TRUE(run.Messages().empty()) << "Cancel without a calculation asks nothing";
    (void)verdict;
}

TEST_F(WallMomentWindows, ResultSheetShowsBothPagesAndRefusesACaseDetailOnAnEmptyRow) {
    std::vector<wxString> tabs;
    wxString range;
    bool capacityEnabled = true;
    // This sheet is opened on the model itself, while the bending dialog above gets a block that
    // points to the document.
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(opener, {"CPSheetDispWallResult", 0}, Model()); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<abutment::ui::CPSheetDispWallResult&>(dialog);
                            for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
                                tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
                            auto* grid = dynamic_cast<platform::FlexGrid*>(
                                sheet.Page(0).FindWindow(abutment::ui::CPSheetDispWallResult::kIdGrid));
                            range = grid->GetCellValue(1, 1);
                            guitest::SaveShot(sheet, "abutment_wall_result_628");
                            // The shear page is made current and its events handled before its
                            // button is read, its picture taken and its detail button clicked.
                            sheet.ActivatePage(1);
                            guitest::PumpEvents();
                            wxWindow& shear = sheet.Page(1);
                            capacityEnabled = shear.FindWindow(abutment::ui::CPSheetDispWallResult::kIdCapacity)->IsEnabled();
                            guitest::SaveShot(sheet, "abutment_wall_result_629");
                            // No row is chosen first: without a shear check the current row has no
                            // case to show. The refusal arrives as a message collected by the run
                            // and leaves the sheet open, so OK is still needed to close it.
                            guitest::Click(*shear.FindWindow(abutment::ui::CPSheetDispWallResult::kIdCaseDetail));
                            guitest::PumpEvents();
                            guitest::Click(*sheet.FindWindow(wxID_OK));
                        }));
    EXPECT_EQ(tabs, (std::vector<wxString>{wxString::FromUTF8("曲げﾓｰﾒﾝﾄに対する照査"),
                                           wxString::FromUTF8("せん断力に対する照査")}));
    EXPECT_EQ(range, wxString::FromUTF8("壁基部 ～ 橋座位置"));
    EXPECT_FALSE(capacityEnabled) << "no shear check yet";
    // Stops here when no message came, since front() on an empty list is undefined.
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages().front(), "この位置は表示できません");
}

// 799 through the opener: the back face's first layer cut from five bars to three, a count beyond
// 30000 refused and the accepted count kept, "次へ" ending with the new bars in the copy.
TEST_F(WallMomentWindows, ChangedRebarDialogEditsTheCopyLayerByLayer) {
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    CRcBentStArrInfo below, after;
    below.SetSection(std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0));
    // Both faces start alike with one layer of five D25 bars: 5 × 506.7 = 2533.5 mm². With a
    // single layer, the area of the face is the same number as the area of the layer.
    for (int face = 0; face < 2; ++face) {
        CRcSteelBarDan* layout = below.GetSection()->GetBarLayout(face);
        layout->SetLayerCount(1);
        layout->GetLayer(0)->SetCover(100.0);
        layout->GetLayer(0)->SetBarName("D25");
        layout->GetLayer(0)->SetBarArea(506.7);
        layout->GetLayer(0)->SetBarCount(5);
        layout->GetLayer(0)->SetLayerArea(2533.5);
        below.GetSection()->SetFaceBarArea(face, 2533.5);
    }
    // The arrangement after the change starts as a copy of the one below it. The block holds plain
    // pointers to both, which stay valid because the modal dialog ends before these locals do.
    after.Copy(&below);
    abutment::ui::WallChangedRebarBlock block;
    block.grade = "SD345";
    block.below = &below;
    block.after = &after;
    int answer = 0;
    std::string shownAfterRefusal;
    ASSERT_TRUE(run.Run([&] { answer = forms::OpenDialog(opener, abutment::ui::kWallChangedRebarDialog, block); },
                        [&](wxDialog& dialog) {
                            auto& rebar = dynamic_cast<abutment::ui::CChangedSectionRebar799Dlg&>(dialog);
                            // Grid(true) holds the back face, which is face 0 in the section, and
                            // column 3 of row 1 is the bar count of its first layer. The 3 is
                            // committed before the next entry, so that it is the value a refusal
                            // has to fall back to.
                            ASSERT_TRUE(guitest::EditCell(rebar.Grid(true), 1, 3, "3"));
                            ASSERT_TRUE(rebar.Grid(true).CommitEdit());
                            guitest::PumpEvents();
                            // 30001 is one above the upper limit. The results of the edit and the
                            // commit are not asserted, because a refusal is expected; the cell's
                            // text and the message tell the outcome. Falling back to 3, not to the
                            // 5 it opened with, shows that the first edit was accepted.
                            guitest::EditCell(rebar.Grid(true), 1, 3, "30001");
                            rebar.Grid(true).CommitEdit();
                            guitest::PumpEvents();
                            shownAfterRefusal = rebar.Grid(true).TextMatrix(1, 3);
                            guitest::SaveShot(dialog, "abutment_changed_rebar_799");
                            guitest::Click(*dialog.FindWindow(wxID_OK));
                        }));
    EXPECT_EQ(answer, forms::kIdOk);
    EXPECT_EQ(after.GetSection()->GetBarLayer(0, 0)->GetBarCount(), 3);
    // The section below must still have its five bars: this would fail if the copy shared its
    // layers with the original or if the dialog wrote to the wrong arrangement.
    EXPECT_EQ(below.GetSection()->GetBarLayer(0, 0)->GetBarCount(), 5);
    EXPECT_EQ(shownAfterRefusal, "3");
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages().front(), "0以上30000以下 の範囲で入力してください");
    // The one message is the refused count. OK adds none, as three bars remain on the back face
    // and five on the front.
    EXPECT_EQ(run.Messages().size(), 1u) << "次へ finds bars on both faces";
}

}  // namespace
}  // namespace wall_moment_windows_gui_test
