// The assignment of arbitrary loads and the superstructure reaction sheet on the screen: a load
// assigned through the choice (its target the load's own once another row is chosen), the tab switch
// showing the other page's case; a reaction typed into its cell, refused beyond its range, the method
// switched and Cancel asking after a change.

#include "common/ui/dialogs/loads/view/assign_anyload_dlgs.h"
#include "common/ui/dialogs/loads/view/superload_sheet.h"
#include "common/model/loads/superload_quantity.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "load_dialog_actions.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/dialogs/loads/pictures/load_pictures.h"
#include "pier/ui/dialogs/loads/superload_reactions.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>

namespace assign_superload_dialogs_test {

using namespace load_dialogs;
using loadgui::ControlOf;
using loadgui::EditOf;

// Each test fills a dialog's presenter or pages with hand-made loads and cases, runs the dialog
// modally and drives it with clicks and keys from the callback given to the run. What the screen
// shows is copied into locals while the dialog is open, and most checks follow once it has closed.
// A dialog opened from within the first is driven by a handler registered beforehand. Answers to
// message boxes are queued in the order the boxes will appear.
std::unique_ptr<pier::CTarvoCalcCaseInfo> PierCase(const char* name) {
    auto c = std::make_unique<pier::CTarvoCalcCaseInfo>();
    c->m_strName = name;
    return c;
}

// Only the name and the target are set; the rest keeps the defaults of the class. The target is
// the load's own, which an assignment may override.
CAnyloadInfo TargetLoad(const char* name, int target) {
    CAnyloadInfo load;
    load.m_strName = name;
    load.m_nTarget = target;
    return load;
}

// TearDown pumps the events still queued while the members are alive. Members are destroyed in
// reverse order, so the run ends before the globals scope does.
class AssignSuperloadDialogs : public ::testing::Test {
protected:
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(AssignSuperloadDialogs, ALoadIsAssignedThroughTheChoiceAndTheTabsShowTheirOwnCase) {
    CAssignAnyloadDlg dialog(nullptr);
    AssignAnyloadPresenter& p = dialog.Presenter();
    p.Loads() = {TargetLoad("添架物", 0), TargetLoad("雪荷重", 3)};
    // The position -1 appends: 地震時 ends up at index 1. The page's caseCount is a separate value,
    // so it is set by hand to match the cases inserted.
    p.PageOf(0).cases.InsertCase(PierCase("常時"), -1);
    p.PageOf(0).cases.InsertCase(PierCase("地震時"), -1);
    p.PageOf(0).caseCount = 2;
    // The other direction gets one case that already holds an assignment of load 0, so the two
    // pages must fill the assignment grid differently.
    auto across = PierCase("直角常時");
    CAssignAnyloadInfo a;
    a.m_nLoadNumber = 0;
    across->InsertAssignedAnyload(0, a);
    p.PageOf(1).cases.InsertCase(std::move(across), -1);
    p.PageOf(1).caseCount = 1;
    std::string caption, description;
    // A choice without a selection reports -1, so -2 remains only if the handler never ran.
    int targetShown = -2;
    // The handler has to be registered before Add is clicked, because it drives the dialog which
    // that click opens.
    guitest::NestedDialogUser nested(dialog, {[&](wxDialog& choice) {
        caption = choice.GetTitle().utf8_string();
        auto& grid = ControlOf<platform::FlexGrid>(choice, SelectAnyloadPresenter::kIdGrid);
        // Row 0 is the heading, so row 2 is load index 1, 雪荷重. The description and target are read
        // after this click and so belong to the newly chosen load.
        guitest::ClickCell(grid, 2, 1);
        description = EditOf(choice, SelectAnyloadPresenter::kIdDescription).GetValue().utf8_string();
        targetShown = ControlOf<wxChoice>(choice, SelectAnyloadPresenter::kIdTarget).GetSelection();
        guitest::Click(*choice.FindWindow(wxID_OK));
    }});
    int rowsOfSecondCase = 0, rowsAcross = 0;
    std::string acrossName, assigned;
    bool deleteOnEmpty = true;
    const int result = run.Run(dialog, [&] {
        guitest::ClickCell(dialog.Sheet().CasePage(0).Grid(), 2, 1);  // 地震時
        // The assignment grid has two heading rows, the assignments and one empty row: 2 + 0 + 1 =
        // 3 for this case, and 2 + 1 + 1 = 4 for the case on the other page.
        rowsOfSecondCase = dialog.AssignGrid().Rows();
        deleteOnEmpty = dialog.FindWindow(AssignAnyloadPresenter::kIdDelete)->IsEnabled();
        guitest::Click(*dialog.FindWindow(AssignAnyloadPresenter::kIdAdd));
        // This reads the first assignment's row straight after the click on Add, so it relies on
        // that click returning only when the nested dialog has closed.
        assigned = dialog.AssignGrid().TextMatrix(2, 3);
        dialog.Sheet().GetBookCtrl()->SetSelection(1);
        guitest::PumpEvents();
        rowsAcross = dialog.AssignGrid().Rows();
        acrossName = dialog.AssignGrid().TextMatrix(2, 2);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(rowsOfSecondCase, 3);
    EXPECT_FALSE(deleteOnEmpty);
    // The title counts cases from one: the case at index 1 is 第2ｹｰｽ.
    EXPECT_EQ(caption, "任意荷重の割当-追加[橋軸方向] 第2ｹｰｽ]");
    // Only the first line of the description is compared. Without a carriage return, find gives
    // npos and substr keeps the whole text.
    EXPECT_EQ(description.substr(0, description.find('\r')), "荷重名\t\t\t： 雪荷重");
    EXPECT_EQ(targetShown, 3) << "the chosen load's own target";
    EXPECT_EQ(assigned, "底版の設計");
    EXPECT_EQ(rowsAcross, 4);
    EXPECT_EQ(acrossName, "添架物");
    EXPECT_EQ(p.PageOf(0).cases.GetCase(1)->GetAssignCount(), 1);
    // Row 2 of the case grid is the case at index 1, whose row must follow the new assignment as
    // the model does.
    EXPECT_EQ(dialog.Sheet().CasePage(0).Grid().TextMatrix(2, 2), "1");
}

TEST_F(AssignSuperloadDialogs, TheAssignmentDialogShowsItsPages) {
    CAssignAnyloadDlg dialog(nullptr);
    AssignAnyloadPresenter& p = dialog.Presenter();
    p.Loads() = {TargetLoad("添架物", 0), TargetLoad("雪荷重", 3)};
    auto c = PierCase("常時");
    CAssignAnyloadInfo a;
    for (int load : {0, 1}) {
        a.m_nLoadNumber = load;
        // Load 1 is assigned with target 1 although its own target is 3, so the page shows an
        // assignment that differs from its load.
        a.m_nTarget = load == 1 ? 1 : 0;
        c->InsertAssignedAnyload(load, a);
    }
    p.PageOf(0).cases.InsertCase(std::move(c), -1);
    p.PageOf(0).caseCount = 1;
    run.Run(dialog, [&] {
        guitest::SaveShot(dialog, "320_assign_anyload");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    // Nothing was changed before Cancel, so no question may appear.
    EXPECT_TRUE(run.Messages().empty());
}

TEST_F(AssignSuperloadDialogs, TheChoiceDescribesTheCurrentLoad) {
    const std::vector<CAnyloadInfo> loads{TargetLoad("添架物", 0), TargetLoad("雪荷重", 3)};
    CAssignAnyloadInfo a;
    a.m_nLoadNumber = 1;
    a.m_nTarget = 1;
    // The arguments 1 and 0 are the direction and the case index, as the title checked below
    // shows: 橋軸直角方向 and 第1ｹｰｽ.
    SelectAnyloadPresenter presenter(loads, kModify, 1, 0, a);
    CSelectAnyloadDlg dialog(nullptr, presenter);
    int target = -1;
    const int result = run.Run(dialog, [&] {
        guitest::SaveShot(dialog, "323_select_anyload");
        target = ControlOf<wxChoice>(dialog, SelectAnyloadPresenter::kIdTarget).GetSelection();
        // The last argument makes it a double click, which both chooses row 1 and closes the
        // dialog; OK itself is not clicked.
        guitest::ClickCell(ControlOf<platform::FlexGrid>(dialog, SelectAnyloadPresenter::kIdGrid), 1, 1, true);
    });
    EXPECT_EQ(result, wxID_OK) << "a double click is OK";
    EXPECT_EQ(target, 1) << "the stored target until another load is chosen";
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "任意荷重の割当-修正[橋軸直角方向] 第1ｹｰｽ]");
    EXPECT_EQ(presenter.Result().m_nLoadNumber, 0);
    // Row 1 is load 0. Its own target 0 has replaced the stored target 1.
    EXPECT_EQ(presenter.Result().m_nTarget, 0);
}

// The reaction access is a member, so it outlives the sheets, which are local to the tests.
class SuperloadSheet : public AssignSuperloadDialogs {
protected:
    // Both pages get the same values and cases. The case list is local and gone when this returns,
    // so by then the pages must hold what they need.
    void CopyIn(CDataSuperloadPropSheet& sheet, int method, int single) {
        CCalcCaseRootBase cases;
        cases.InsertCase(PierCase("常時"), -1);
        cases.InsertCase(PierCase("地震時"), -1);
        for (int page = 0; page < 2; ++page)
            sheet.Presenter().Page(page).CopyIn(method, 1.5, 2.0, -1.5, 2.0, single, 2, cases, 1);
    }
    pier::PierSuperloadReactions access;
};

TEST_F(SuperloadSheet, AReactionIsTypedRefusedBeyondItsRangeAndCancelThenAsks) {
    CDataSuperloadPropSheet sheet(nullptr, access, &pier::ui::pictures::DrawLoadPictureInFrame);
    CopyIn(sheet, 0, 0);
    // The answers go in order to the range refusal, the first Cancel and the second Cancel.
    run.AnswerBoxes({wxID_OK, wxID_NO, wxID_YES});
    int cols = 0, colsAfterSwitch = 0, width = 0;
    std::string afterRefusal, typed;
    bool positionsEnabled = false, openAfterNo = false;
    const int result = run.Run(sheet, [&] {
        guitest::SaveShot(sheet, "147_superload_sheet");
        width = sheet.GetSize().x;
        platform::FlexGrid& grid = sheet.ReactionPage(0).Grid();
        cols = grid.Cols();
        // The value lies above the upper limit of 10000000.0. It stays in the open cell editor
        // until the click on OK makes the grid check it.
        ASSERT_TRUE(guitest::EditCell(grid, 3, 2, "20000000"));
        guitest::Click(*sheet.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        afterRefusal = grid.TextMatrix(3, 2);
        // The editor is still open after the refusal, so the text is replaced in place and Enter
        // commits it.
        grid.SetEditText("1250");
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
        typed = grid.TextMatrix(3, 2);
        guitest::Click(*sheet.ReactionPage(0).FindWindow(SuperloadPagePresenter::kIdMethodVxhy));
        colsAfterSwitch = grid.Cols();
        positionsEnabled = sheet.ReactionPage(0).FindWindow(SuperloadPagePresenter::kIdX2)->IsEnabled();
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
        // The refusal was the first message, so the question of Cancel is the second.
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        guitest::PumpEvents();
        openAfterNo = sheet.IsModal();
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(cols, 14);
    ASSERT_EQ(run.Messages().size(), 3u);
    EXPECT_EQ(run.Messages()[0], "-10000000.0 から 10000000.0 の範囲で入力してください");
    EXPECT_EQ(afterRefusal, "0.0");
    EXPECT_EQ(typed, "1250.0");
    // Switching the method rebuilds the grid, from 14 columns to 8.
    EXPECT_EQ(colsAfterSwitch, 8);
    EXPECT_TRUE(positionsEnabled);
    EXPECT_EQ(run.Messages()[1], "変更を無効にしてよろしいですか");
    EXPECT_TRUE(openAfterNo);
    EXPECT_GE(width, 480);
}

// No answers are queued: a typed position alone does not count as a change worth asking about,
// unlike the reaction and method changes of the test above.
TEST_F(SuperloadSheet, ChangingOnlyPositionsClosesOnCancelWithoutAQuestion) {
    CDataSuperloadPropSheet sheet(nullptr, access, &pier::ui::pictures::DrawLoadPictureInFrame);
    CopyIn(sheet, 1, 0);
    const int result = run.Run(sheet, [&] {
        wxTextCtrl& x1 = EditOf(sheet.ReactionPage(0), SuperloadPagePresenter::kIdX1);
        ASSERT_TRUE(guitest::FocusOn(x1));
        guitest::TypeInto(x1, "2.25");
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());
}

}  // namespace assign_superload_dialogs_test
