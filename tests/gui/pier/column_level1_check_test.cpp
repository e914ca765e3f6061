// The column's level-1 check windows on the screen, driven as a user drives them: the option sheet
// (a refused rounding count bringing its page back, the pictures' click areas, OK handing the
// values back), the bending check dialog on the small pier (the resisting-moment buttons before a
// run, a base section designed through the selection stand-in, Cancel asking afterwards), the shear
// check dialog (Cancel without a change) and the section figure window's least size and refit.

#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_base.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "gui/common/user_actions.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"
#include "pier/ui/dialogs/column/view/column_moment_check_dlg.h"
#include "pier/ui/dialogs/column/view/column_section_figure_dlg.h"
#include "pier/ui/dialogs/column/view/column_shear_check_dlg.h"
#include "pier/ui/dialogs/level2/level2_check_fixture.h"
#include "pier/ui/sheets/column/column_shear_case_presenter.h"
#include "pier/ui/sheets/column/view/column_option_sheet.h"
#include "pier/ui/sheets/column/view/column_shear_case_sheet.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

using Arrange = pier::ColumnOptionArrangePage;

// A picture of the window once what changed has been painted.
void PaintedShot(wxWindow& window, const std::string& name) {
    // Refresh only marks the window for repainting, and the painting itself comes through the
    // event loop. So the loop pumps twenty times with 20 ms between, at least 0.4 s in all, before
    // the shot is taken.
    window.Refresh();
    for (int i = 0; i < 20; ++i) {
        guitest::PumpEvents();
        wxMilliSleep(20);
    }
    guitest::SaveShot(window, name);
}

// The fixture of the five tests. Its members are built before the constructor body runs, so the
// globals scope already stands when the body writes the unit system and the code edition. They are
// destroyed in reverse order, the dialog run first and the globals scope last.
class ColumnLevel1Windows : public ::testing::Test {
protected:
    ColumnLevel1Windows() {
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor. A failed load is reported, but the test
        // body still runs.
        EXPECT_EQ(LoadSteelBarTable(), 1);
    }
    // The events still queued are handled here while the fixture's members are alive, as those go
    // only after TearDown.
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(ColumnLevel1Windows, TheOptionSheetRefusesARoundingCountOnItsPageAndHandsBackWhatWasChosen) {
    CRcMember member;
    member.m_material.m_strSteelGrade = "SD345";
    pier::ColumnOptionValues values;
    values.member = &member;
    values.rectangularArrangement = false;
    values.circularArrangement = true;
    values.roundingCount = 3;
    values.momentMethod = 0;
    values.sectionChangeMethod = 0;
    values.weldMinBar = "D99";  // not in the grade
    values.allowReduction = 0.8;
    values.segment.m_nStripCount = 100;
    pier::CPSheetColumnOption sheet(nullptr);
    sheet.Presenter().CopyIn(values);
    // No page has the index -1, so if the user's steps stop early the comparison with page 2 fails
    // instead of passing by chance. The flags below start as false for the same reason.
    int activeAfterRefusal = -1;
    bool stepwiseChecked = false, methodBChecked = false, openAfterRefusal = false;
    // The steps run while the sheet is modal. An ASSERT inside them leaves only the lambda, so the
    // checks after Run are still made, on whatever had been recorded by then.
    const int result = run.Run(sheet, [&] {
        EXPECT_EQ(sheet.GetBookCtrl()->GetPageCount(), 6u);
        // 作用力: a click on the right half of the picture chooses the step-by-step calculation.
        sheet.ActivatePage(1);
        guitest::Settle();
        auto& force = dynamic_cast<pier::CPPageColumnOptionForce&>(sheet.Page(1));
        // The options start with momentMethod 0. This click must both set the radio button, read
        // at once, and end as momentMethod 1 in the result after OK.
        guitest::ClickAt(force.Picture(), 200, 50);
        stepwiseChecked = static_cast<wxRadioButton*>(force.FindWindow(pier::ColumnOptionForcePage::kIdStepwise))->GetValue();
        // 断面変化: method B by the picture's right part.
        sheet.ActivatePage(3);
        guitest::Settle();
        auto& change = dynamic_cast<pier::CPPageColumnOptionChange&>(sheet.Page(3));
        guitest::ClickAt(change.Picture(), 250, 60);
        methodBChecked = static_cast<wxRadioButton*>(change.FindWindow(pier::ColumnOptionChangePage::kIdMethodB))->GetValue();
        // 配筋: 11 is refused when OK is pressed from another page.
        sheet.ActivatePage(2);
        guitest::Settle();
        wxWindow& arrange = sheet.Page(2);
        auto& rounding = *static_cast<wxTextCtrl*>(arrange.FindWindow(Arrange::kIdRounding));
        ASSERT_TRUE(guitest::FocusOn(rounding));
        guitest::TypeInto(rounding, "11");
        // With page 5 in front when OK is pressed, finding page 2 active afterwards shows that the
        // refusal brought it back and not that it had simply stayed there.
        sheet.ActivatePage(5);
        guitest::Settle();
        guitest::Click(*sheet.FindWindow(wxID_OK));
        guitest::PumpEvents();
        // This has to be read here, between the refusal and the second OK, because the sheet is no
        // longer modal once Run has returned.
        openAfterRefusal = sheet.IsModal();
        activeAfterRefusal = sheet.ActivePage();
        PaintedShot(sheet, "column_option_arrange");
        ASSERT_TRUE(guitest::FocusOn(rounding));
        // 10 is the upper end of the accepted range of 1 to 10, so together with the refused 11 it
        // pins the limit from both sides.
        guitest::TypeInto(rounding, "10");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    // Fatal when empty, since the next line reads the first message.
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages()[0], "1 から 10 の範囲で入力してください");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(activeAfterRefusal, 2);
    EXPECT_TRUE(stepwiseChecked);
    EXPECT_TRUE(methodBChecked);
    const pier::ColumnOptionValues& r = sheet.Presenter().Result();
    EXPECT_EQ(r.roundingCount, 10);
    EXPECT_EQ(r.momentMethod, 1);
    EXPECT_EQ(r.sectionChangeMethod, 1);
    EXPECT_EQ(r.weldMinBar, "D6");  // the grade's first bar
}

// The selection stand-in: ten D25 on every face.
struct TenBars : CRcArrangeChooser {
    // Fills each section the design hands over and ignores the first argument. Every face gets one
    // layer at 100.0 with an area of 10 × 506.7 = 5067.0, and its bar count is set separately
    // because AddLayer is given only the area.
    int RunSelection(int, CRcArrangeDesign& design) override {
        for (CRcBentStArrInfo* record : design.m_pSections) {
            // A record may be null or have no section yet; both are passed over, as the lines
            // below dereference them.
            if (record == nullptr || record->GetSection() == nullptr) continue;
            for (int face = 0; face < 4; ++face) {
                rc_test::AddLayer(*record->GetSection(), face, 100.0, 10 * 506.7);
                record->GetSection()->GetBarLayer(face, 0)->SetBarCount(10);
            }
        }
        // Called once all the layers are in, so that the update sees the finished arrangement.
        design.UpdateRequiredAreas();
        return 1;
    }
};

TEST_F(ColumnLevel1Windows, TheBendingCheckRunsTheBaseSectionAndAsksOnCancelAfterwards) {
    pier::CTarvoPCalc model;
    level2_check_fixture::PrepareColumnCheck(model);
    g_CodeEdition = 2;  // the model starts in the latest edition
    TenBars chooser;
    // Declared after the chooser and therefore destroyed before it, so the chooser outlives the
    // scope that refers to it.
    ScopedRcArrangeChooser scope{chooser};
    pier::CColumnMomentCheckDlg dialog(nullptr);
    dialog.Presenter().CopyIn(model);
    // The answers are used in order: the first Cancel gets No and the second gets Yes.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    // Each flag starts at the opposite of the value expected below, so a step that is never
    // reached shows up as a failure.
    bool figuresBefore = true, tiesShown = true, openAfterNo = false;
    std::string newRow, baseRow, verdict;
    const int result = run.Run(dialog, [&] {
        using P = pier::ColumnMomentCheckPresenter;
        figuresBefore = dialog.FindWindow(P::kIdFigureAxis)->IsEnabled();
        tiesShown = dialog.FindWindow(P::kIdTies)->IsShown();
        // The same cell is read before and after the run: first it holds the placeholder for a
        // section not yet calculated, then the name of the base section.
        newRow = dialog.Grid().TextMatrix(1, 1);
        guitest::Click(*dialog.FindWindow(P::kIdRun));
        guitest::PumpEvents();
        baseRow = dialog.Grid().TextMatrix(1, 1);
        verdict = dialog.Grid().TextMatrix(1, 2);
        PaintedShot(dialog, "column_moment_check");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));  // asked: No
        guitest::PumpEvents();
        openAfterNo = dialog.IsModal();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));  // asked: Yes
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_FALSE(figuresBefore);
    EXPECT_FALSE(tiesShown);
    EXPECT_EQ(newRow, "(未計算)");
    EXPECT_EQ(baseRow, "柱基部 ～ 梁下端位置");
    // Either verdict passes: what is checked is that the run filled the cell, not how the section
    // came out.
    EXPECT_TRUE(verdict == "OK" || verdict == "OUT") << verdict;
    EXPECT_TRUE(openAfterNo);
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "変更を無効にしてよろしいですか");
    // The dialog edits the column in place; after Cancel its form puts its copy back.
    EXPECT_EQ(model.GetColumnInfo().GetCheckSectionCount(0), 1);
}

TEST_F(ColumnLevel1Windows, TheShearCheckDialogClosesAtOnceWithoutAChange) {
    pier::CTarvoPCalc model;
    level2_check_fixture::PrepareColumnCheck(model);
    // The dialog works on this copy, separate from the model's column. Model and copy are both
    // declared before the dialog and so outlive it.
    pier::CPierColumnInfo copy;
    copy.CopyFrom(model.GetColumnInfo());
    pier::CColumnShearCheckDlg dialog(nullptr, model, copy);
    std::string firstRow;
    int gridHeight = 0, gridLeast = 0;
    const int result = run.Run(dialog, [&] {
        wxWindow* grid = dialog.FindWindow(pier::ColumnShearCasePage::kIdGrid);
        ASSERT_NE(grid, nullptr);
        firstRow = static_cast<platform::FlexGrid*>(grid)->TextMatrix(2, 3);
        // The heights are taken while the dialog is open and laid out; they are compared after it
        // has closed.
        gridHeight = grid->GetSize().y;
        gridLeast = grid->GetMinSize().y;
        guitest::SaveShot(dialog, "column_shear_check");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(firstRow, "(未計算)");
    EXPECT_GE(gridHeight, gridLeast);  // the sheet gives the case grid its room
}

// The tie dialog stand-in: the user adds a range and presses OK.
struct AddOneTieRange : pier::ShearCaseWindows {
    // Plays the whole tie dialog in one call: fill loads the current ties into a local list, one
    // range is added, and take reads the list back. The order matters, since take must see the new
    // range and the list ends with the call.
    bool EditTies(bool withTies, const std::function<void(pier::ShearBarListPresenter&)>& fill,
                  const std::function<void(const pier::ShearBarListPresenter&)>& take) override {
        pier::ShearBarListPresenter list(withTies, 1);
        fill(list);
        auto range = std::make_unique<CRcShearConfinedArrInfo>();
        range->m_dTieBarArea = 100.0;
        // The list takes over the range, so the pointer is empty from here on.
        list.InsertRange(std::move(range));
        take(list);
        return true;
    }
    void ShowShearCapacity(const pier::CPierColumnInfo&, int) override {}
    void ShowShearTable(const results::ColumnShearTableInputs&, const std::string&) override {}
};

TEST_F(ColumnLevel1Windows, TheShearCheckDialogAsksOnCancelAfterATieChange) {
    pier::CTarvoPCalc model;
    level2_check_fixture::PrepareColumnCheck(model);
    g_CodeEdition = 2;
    pier::CPierColumnInfo copy;
    copy.CopyFrom(model.GetColumnInfo());
    pier::CColumnShearCheckDlg dialog(nullptr, model, copy);
    dialog.Sheet().SetWindows(std::make_unique<AddOneTieRange>());
    run.AnswerBoxes({wxID_NO, wxID_YES});
    bool openAfterNo = false;
    const int result = run.Run(dialog, [&] {
        dialog.Sheet().ActivatePage(1);
        guitest::Settle();
        // Looked up from page 1 and not from the dialog, so the button found belongs to that page.
        // The change therefore lands in index 1, which the tie counts below read.
        guitest::Click(*dialog.Sheet().Page(1).FindWindow(pier::ColumnShearCasePage::kIdTies));
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));  // asked: No
        guitest::PumpEvents();
        openAfterNo = dialog.IsModal();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));  // asked: Yes
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか", "変更を無効にしてよろしいですか"}));
    EXPECT_EQ(copy.GetTieCount(1), 1);  // the working copy; its form drops it after Cancel
    EXPECT_EQ(model.GetColumnInfo().GetTieCount(1), 0);
}

TEST_F(ColumnLevel1Windows, TheSectionFigureWindowKeepsItsLeastSizeAndGivesTheFrameTheRoom) {
    pier::CPierColumnInfo column;
    pier::ColumnSectionFigurePresenter figure(pier::ColumnSectionFigurePresenter::Kind::ResistingMoment, column, 0, true);
    pier::CColumnSectionFigureDlg dialog(nullptr, figure);
    // Taken before Run, as the reference for the least size: the window must then require 2 more
    // each way than it was laid out with.
    const wxSize laidOut = dialog.GetSize();  // the size the dialog opens with
    wxSize opened, least, frameBefore, frameAfter, afterShrink;
    std::string caption;
    const int result = run.Run(dialog, [&] {
        caption = dialog.GetTitle().utf8_string();
        opened = dialog.GetSize();
        least = dialog.GetMinSize();
        frameBefore = dialog.Frame().GetSize();
        // The window grows by 120 × 80 and the frame must grow by exactly the same, so no other
        // part of the window may take a share.
        dialog.SetSize(opened + wxSize(120, 80));
        guitest::PumpEvents();
        frameAfter = dialog.Frame().GetSize();
        // Far below the least size on purpose: the size read afterwards must not have gone under
        // it.
        dialog.SetSize(wxSize(50, 50));
        guitest::PumpEvents();
        afterShrink = dialog.GetSize();
        // The key press goes to the window that has the focus, so the dialog is brought forward
        // and focused first. Escape then has to close it with the result of Cancel.
        dialog.Raise();
        dialog.SetFocus();
        guitest::Settle();
        guitest::PressKey(WXK_ESCAPE);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(caption, "柱の降伏曲げﾓｰﾒﾝﾄ");
    EXPECT_EQ(least, laidOut + wxSize(2, 2));
    EXPECT_GE(opened.x, least.x);
    EXPECT_EQ(frameAfter, frameBefore + wxSize(120, 80));
    EXPECT_GE(afterShrink.x, least.x);
    EXPECT_GE(afterShrink.y, least.y);
}

}  // namespace
