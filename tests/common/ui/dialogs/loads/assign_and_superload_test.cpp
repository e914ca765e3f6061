// What the assignment of arbitrary loads and the superstructure reaction sheet decide, without their
// windows: up to 20 assignments per case and where they go, the choice of a load and its target; the
// reaction grid by method and bearings, its range, the marks that make Cancel ask, and positions
// that a method takes out of use.

#include "../../fields/fake_field_host.h"
#include "common/model/loads/superload_quantity.h"
#include "common/ui/dialogs/loads/assign_anyload_presenter.h"
#include "common/ui/dialogs/loads/superload_sheet_presenter.h"
#include "load_dialog_fixtures.h"

#include <vector>

namespace assign_and_superload_test {

using namespace load_dialogs;
using fields_test::FakeFieldHost;
using loads_test::NamedCase;
using loads_test::TestCase;
using Answer = platform::MessageAnswer;

// Only the name and the target matter to an assignment, so the other fields keep their defaults.
CAnyloadInfo TargetedLoad(const char* name, int target) {
    CAnyloadInfo load;
    load.m_strName = name;
    load.m_nTarget = target;
    return load;
}

// The choice of a load as a user makes it: a move to another row, then OK (or Cancel).
struct ScriptedChoice : AnyloadSelector {
    // Plays one run of the choice. The current row is first reported again with the flag true,
    // which keeps the target already held, and that target is recorded before any move. A move to
    // another row comes without the flag and takes over that load's own target, and a scripted
    // target is then set on top of it, so the order matters.
    bool Select(SelectAnyloadPresenter& choice) override {
        captions.push_back(choice.Caption());
        choice.OnRowChanged(choice.BuildLayout().currentRow, true);
        startTargets.push_back(choice.Result().m_nTarget);
        if (row > 0) choice.OnRowChanged(row);
        if (target >= 0) choice.SelectTarget(target);
        return ok;
    }
    // Row 0 is the heading and never a load, so it can mean "no move". Targets count from 0, so
    // "leave the target" needs -1 below.
    int row = 0;
    int target = -1;
    bool ok = true;
    std::vector<std::string> captions;
    std::vector<int> startTargets;
};

class Assignment : public loads_test::Messages {
protected:
    // Both pages get one case, page 0 for the bridge axis and page 1 for the direction across it.
    // The presenter keeps caseCount apart from the list of cases, so it has to be set along with
    // the insertion. The position -1 appends.
    Assignment() {
        presenter.Loads() = {TargetedLoad("添架物", 0), TargetedLoad("雪荷重", 3)};
        presenter.PageOf(0).cases.InsertCase(NamedCase("常時"), -1);
        presenter.PageOf(0).caseCount = 1;
        presenter.PageOf(1).cases.InsertCase(NamedCase("直角常時"), -1);
        presenter.PageOf(1).caseCount = 1;
    }
    // Reaches the page's only case directly, to set up assignments without the presenter and to
    // read what the presenter stored.
    CTarvoCalcCaseBase& Case(int page) { return *presenter.PageOf(page).cases.GetCase(0); }
    AssignAnyloadPresenter presenter;
    ScriptedChoice choice;
};

TEST_F(Assignment, TwentyPerCaseOnEveryRowThenOneMoreAfterADeletion) {
    CAssignAnyloadInfo a;
    a.m_nLoadNumber = 0;
    // The assignments go straight into the case, past the presenter, so no choice is opened and
    // nothing is marked as modified.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(Case(0).InsertAssignedAnyload(i, a));
    // Under the two heading rows the twenty assignments take rows 2 to 21, and row 22 is the empty
    // row.
    for (int row = 2; row <= 22; ++row) {
        EXPECT_FALSE(presenter.Add(0, 1, row, choice).changed);
        EXPECT_EQ(LastText(), "これ以上割当できません");
    }
    EXPECT_TRUE(presenter.Delete(0, 1, 21).changed);
    EXPECT_EQ(Case(0).GetAssignCount(), 19);
    // After the deletion row 21 is the empty row, so the twentieth assignment is appended and the
    // caption says 追加, not 挿入.
    EXPECT_TRUE(presenter.Add(0, 1, 21, choice).changed);
    EXPECT_EQ(Case(0).GetAssignCount(), 20);
    EXPECT_EQ(choice.captions.back(), "任意荷重の割当-追加[橋軸方向] 第1ｹｰｽ]");
}

TEST_F(Assignment, TheRowsAndTheCaseMustBeRight) {
    // Case row 0 is the heading of the case grid. The assignment row 2 would be valid, so the
    // refusal comes from the case alone.
    EXPECT_FALSE(presenter.Add(0, 0, 2, choice).changed);
    EXPECT_EQ(LastText(), "正しい荷重ケースが指定されていません");
    // The case is right now, but assignment row 1 is the second heading row.
    EXPECT_FALSE(presenter.Add(0, 1, 1, choice).changed);
    EXPECT_EQ(LastText(), "この位置には割当できません");
    // With no assignments row 2 is already the empty row, so it can take an addition but not a
    // deletion.
    EXPECT_FALSE(presenter.Delete(0, 1, 2).changed);
    EXPECT_EQ(LastText(), "この位置は削除できません");
    EXPECT_FALSE(presenter.Delete(0, 1, 1).changed);
    EXPECT_EQ(LastText(), "この位置は削除できません");
    const editgrid::Layout empty = presenter.AssignLayout(0, 1);
    EXPECT_EQ(empty.rows, 3) << "the two heading rows and the empty row";
    EXPECT_EQ(empty.currentRow, 2) << "the empty row, never a heading";
    EXPECT_EQ(empty.Text(0, 1), "割当済み任意荷重");
    EXPECT_EQ(empty.Text(1, 2), "任意荷重名");
    // A case row without a case gives the same empty grid instead of reading past the list.
    EXPECT_EQ(presenter.AssignLayout(0, 5).rows, 3) << "off the cases";
    EXPECT_FALSE(presenter.IsModified());
}

TEST_F(Assignment, ALoadTwiceEachWithItsTargetAndTheGridsShowThem) {
    // The target is not scripted, so the assignment takes the load's own, 3.
    choice.row = 2;  // 雪荷重, target 底版の設計
    ASSERT_TRUE(presenter.Add(1, 1, 2, choice).changed);
    choice.target = 0;  // the same load, for every calculation
    // The row is still 2, so this is 雪荷重 again. The first assignment occupies row 2, and row 3 is
    // the empty row that appends.
    ASSERT_TRUE(presenter.Add(1, 1, 3, choice).changed);
    EXPECT_EQ(choice.captions.back(), "任意荷重の割当-追加[橋軸直角方向] 第1ｹｰｽ]");
    const editgrid::Layout layout = presenter.AssignLayout(1, 1);
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.currentRow, 2);
    // The first column is the running number of the assignment and the second the load's number
    // counted from 1: 雪荷重 has index 1 and is shown as 2.
    const std::vector<std::string> first{"1", "2", "雪荷重", "底版の設計"}, second{"2", "2", "雪荷重", "全計算"};
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(layout.Text(2, col), first[static_cast<std::size_t>(col)]);
        EXPECT_EQ(layout.Text(3, col), second[static_cast<std::size_t>(col)]);
    }
    // Column 2 of the case grid is the number of assignments. Page 0 has a case in the same row
    // and must still show 0.
    EXPECT_EQ(presenter.CaseLayout(1).Text(1, 2), "2");
    EXPECT_EQ(presenter.CaseLayout(0).Text(1, 2), "0");
    EXPECT_TRUE(presenter.HoldsAssignment(1, 1, 3));
    EXPECT_FALSE(presenter.HoldsAssignment(1, 1, 4));
    EXPECT_TRUE(presenter.IsModified());
}

TEST_F(Assignment, ModifyKeepsTheStoredTargetUntilAnotherLoadIsChosen) {
    CAssignAnyloadInfo a;
    a.m_nLoadNumber = 1;
    // The load itself has target 3, so a stored 1 can survive only if the modification does not
    // read it again from the load.
    a.m_nTarget = 1;  // its own target, not the load's
    Case(0).InsertAssignedAnyload(0, a);
    choice.row = 0;  // no move
    ASSERT_TRUE(presenter.Modify(0, 1, 2, choice).changed);
    CAssignAnyloadInfo stored;
    Case(0).GetAssignedAnyload(0, stored);
    EXPECT_EQ(stored.m_nTarget, 1);
    EXPECT_EQ(choice.captions.back(), "任意荷重の割当-修正[橋軸方向] 第1ｹｰｽ]");
    // This is a real move, so the target comes from load 0, which has 0, and replaces the stored
    // 1.
    choice.row = 1;  // 添架物, its target 全計算
    ASSERT_TRUE(presenter.Modify(0, 1, 2, choice).changed);
    Case(0).GetAssignedAnyload(0, stored);
    EXPECT_EQ(stored.m_nLoadNumber, 0);
    EXPECT_EQ(stored.m_nTarget, 0);
    // Insert starts from a copy of the assignment at the place.
    choice.row = 0;
    ASSERT_TRUE(presenter.Add(0, 1, 2, choice).changed);
    EXPECT_EQ(Case(0).GetAssignCount(), 2);
    // The assignment in row 2 was modified just above to load 0 with target 0, so the new one
    // opens with target 0 and not with the 1 it had at first.
    EXPECT_EQ(choice.startTargets.back(), 0);
    EXPECT_EQ(choice.captions.back(), "任意荷重の割当-挿入[橋軸方向] 第1ｹｰｽ]");
}

TEST_F(Assignment, TheChoiceDescribesTheLoadAndSelectsTheTargetOnlyWhenModifying) {
    CAssignAnyloadInfo a;
    a.m_nLoadNumber = 5;  // out of range: the first load
    a.m_nTarget = 2;
    SelectAnyloadPresenter adding(presenter.Loads(), kAdd, 0, 0, a);
    // When adding, no target is shown as selected although the assignment holds 2; the modifying
    // choice below, built from the same assignment, selects it.
    EXPECT_EQ(adding.TargetSelection(), -1);
    EXPECT_EQ(adding.BuildLayout().currentRow, 1);
    SelectAnyloadPresenter modifying(presenter.Loads(), kModify, 0, 0, a);
    EXPECT_EQ(modifying.TargetSelection(), 2);
    EXPECT_EQ(modifying.TargetItems(), (std::vector<std::string>{"全計算", "安定計算", "柱の設計", "底版の設計"}));
    // With the flag true the load changes but the target stays 2, where the load's own would be 3.
    modifying.OnRowChanged(2, true);
    EXPECT_EQ(modifying.Result().m_nLoadNumber, 1);
    EXPECT_EQ(modifying.Result().m_nTarget, 2);
    EXPECT_EQ(modifying.Description().substr(0, modifying.Description().find("\r\n")), "荷重名\t\t\t： 雪荷重");
    // The two loads take rows 1 and 2, so row 3 holds none and its description is empty.
    modifying.OnRowChanged(3);
    EXPECT_EQ(modifying.Description(), "");
}

// Reactions kept by the test's case, as a program keeps them in its own class.
struct Reactions : SuperloadReactionAccess {
    // The downcast is valid only while every case handed in really is a TestCase, so the lists
    // used with this class must be filled with that type alone.
    double Reaction(const CTarvoCalcCaseBase& c, int quantity, int line) const override {
        return static_cast<const TestCase&>(c).reactions[quantity][line];
    }
    void SetReaction(CTarvoCalcCaseBase& c, int quantity, int line, double value) const override {
        static_cast<TestCase&>(c).reactions[quantity][line] = value;
    }
};

class Superload : public loads_test::Messages {
protected:
    // The sheet refers to access and the hosts are attached to the sheet's pages, so the order of
    // the member declarations below has to stay access, sheet, hosts. The case gets one non-zero
    // reaction, 75.5 on the first bearing line, which the tests look for in the grid.
    Superload() : sheet(access), host0(sheet.Page(0).Fields()), host1(sheet.Page(1).Fields()) {
        auto c = NamedCase("常時");
        c->reactions[SuperloadQuantity::DeadLoadMoment][0] = 75.5;
        cases.InsertCase(std::move(c), -1);
    }
    // Opens both pages on the same cases and positions. Method 0 shows V, H and M with the
    // positions off, and method 1 works with the positions. A singleBearing of 0 means two bearing
    // lines.
    void Open(int method, int singleBearing, std::int32_t unitSystem = 1) {
        for (int page = 0; page < 2; ++page) {
            sheet.Page(page).CopyIn(method, 1.0, 2.0, 3.0, 4.0, singleBearing, 1, cases, unitSystem);
            sheet.Page(page).Open();
        }
    }
    // Row 3 is the first case, under three heading rows.
    editgrid::Edit Typed(int col, const char* text) { return {3, col, text, false}; }
    Reactions access;
    CCalcCaseRootBase cases;
    SuperloadSheetPresenter sheet;
    FakeFieldHost host0, host1;
    // The focus staying on the grid makes ValidateEdit check the text, whereas a move to the
    // Cancel button lets it go unchecked.
    const fields::FocusPlace onGrid{fields::FocusPlace::Control, SuperloadPagePresenter::kIdGrid};
};

TEST_F(Superload, TheColumnsFollowTheMethodAndTheBearingLines) {
    const struct {
        int method, single, cols;
    } cases_[] = {{0, 1, 8}, {1, 1, 5}, {0, 0, 14}, {1, 0, 8}};
    for (const auto& c : cases_) {
        Open(c.method, c.single);
        EXPECT_EQ(sheet.Page(0).BuildLayout().cols, c.cols) << c.method << " " << c.single;
    }
    // Still the last case of the loop, method 1 with two lines: columns 2 to 4 belong to the first
    // line and the second starts at column 5.
    const editgrid::Layout two = sheet.Page(0).BuildLayout();
    EXPECT_EQ(two.Text(0, 5), "支承２");
    EXPECT_EQ(two.Text(1, 2), "死荷重");
    EXPECT_EQ(two.Text(2, 2), "ＶD(kN)");
    EXPECT_EQ(two.Text(2, 4), "Ｈ(kN)");
    EXPECT_EQ(two.fixedRows, 3);
    Open(0, 1, 0);
    const editgrid::Layout vhm = sheet.Page(0).BuildLayout();
    EXPECT_EQ(vhm.Text(2, 3), "Ｍ(tf･m)");
    EXPECT_EQ(vhm.Text(3, 3), "75.50");
    EXPECT_EQ(vhm.Text(3, 1), "常時");
    EXPECT_EQ(vhm.colWidths, (std::vector<int>{300, 3000, 1000, 1000, 1000, 1000, 1000, 1000}));
}

// A reaction entered with more decimals than the format's shows them: the cell shows what the
// calculations take (75.55, not the 75.5 of one decimal), and so does a cell put back unchecked.
TEST_F(Superload, AReactionShowsAsStoredBeyondTheDecimalsOfItsFormat) {
    static_cast<TestCase*>(cases.GetCase(0))->reactions[SuperloadQuantity::DeadLoadMoment][0] = 75.55;
    Open(0, 1);
    SuperloadPagePresenter& page = sheet.Page(0);
    EXPECT_EQ(page.BuildLayout().Text(3, 3), "75.55");
    editgrid::Edit away = Typed(3, "80");
    page.ValidateEdit(away, fields::FocusPlace{fields::FocusPlace::CancelButton, 2});
    // The typed 80 is dropped without a check and the cell returns to the stored value with both
    // its decimals, so a cancelled edit does not round the reaction.
    EXPECT_EQ(away.text, "75.55");
    EXPECT_EQ(static_cast<const TestCase*>(page.Cases().GetCase(0))->reactions[SuperloadQuantity::DeadLoadMoment][0], 75.55);
}

TEST_F(Superload, AReactionUpTo10000000IsTakenAndBeyondRefusedWithTheOldTextKept) {
    Open(0, 0);
    SuperloadPagePresenter& page = sheet.Page(0);
    EXPECT_FALSE(page.CanEdit(3, 1));
    EXPECT_FALSE(page.CanEdit(4, 2)) << "below the last case";
    // Two lines of six columns end at 2 + 12 - 1 = 13, the last column that can be edited.
    EXPECT_TRUE(page.CanEdit(3, 13));
    editgrid::Edit over = Typed(2, "10000000.1");
    page.ValidateEdit(over, onGrid);
    // The refusal keeps the cell in edit and puts the stored value back as its text, here the
    // untouched 0.0.
    EXPECT_TRUE(over.cancel);
    EXPECT_EQ(over.text, "0.0");
    EXPECT_EQ(LastText(), "-10000000.0 から 10000000.0 の範囲で入力してください");
    EXPECT_FALSE(page.Fields().IsModified());
    editgrid::Edit limit = Typed(13, "10000000");  // MH of bearing line 2
    page.ValidateEdit(limit, onGrid);
    EXPECT_FALSE(limit.cancel);
    EXPECT_EQ(limit.text, "10000000.0");
    // Column 13 belongs to the second bearing line, which is index 1 in the reactions.
    EXPECT_EQ(static_cast<const TestCase*>(page.Cases().GetCase(0))->reactions[SuperloadQuantity::HorizontalMoment][1],
              10000000.0);
    EXPECT_TRUE(sheet.Page(0).Fields().IsModified());
    EXPECT_TRUE(sheet.Page(1).Fields().IsModified()) << "a reaction marks both pages";
    messages.Script(Answer::No);
    EXPECT_FALSE(sheet.Sheet().OnCancel(1));
    EXPECT_EQ(LastText(), "変更を無効にしてよろしいですか");
}

TEST_F(Superload, VxhyHidesTheMomentsWithoutClearingThemAndMarksTheSheet) {
    Open(0, 1);
    SuperloadPagePresenter& page = sheet.Page(1);
    // Under method 0 the positions are out of use, so they are not checked either.
    EXPECT_FALSE(page.Fields().IsFieldInUse(SuperloadPagePresenter::kIdX1));
    EXPECT_EQ(page.PictureId(), 302);
    ASSERT_TRUE(page.SetMethod(1));
    // Choosing the method already set returns false and does nothing.
    EXPECT_FALSE(page.SetMethod(1));
    EXPECT_EQ(page.PictureId(), 301);
    EXPECT_TRUE(page.PositionsEnabled());
    EXPECT_FALSE(page.SecondBearingEnabled()) << "a single bearing line";
    EXPECT_TRUE(sheet.Page(0).Fields().IsModified());
    EXPECT_EQ(page.BuildLayout().cols, 5);
    ASSERT_TRUE(page.SetMethod(0));
    EXPECT_EQ(page.BuildLayout().Text(3, 3), "75.5") << "the moment is back";
}

TEST_F(Superload, PositionsAloneChangedCloseOnCancelWithoutAQuestion) {
    Open(1, 0);
    // Y2 belongs to the second bearing line, so the sheet was opened with two lines and with
    // method 1, which uses the positions.
    host0.Type(SuperloadPagePresenter::kIdY2, "12.5");
    EXPECT_TRUE(host0.LeaveTo(SuperloadPagePresenter::kIdY2, SuperloadPagePresenter::kIdX1));
    EXPECT_TRUE(sheet.Sheet().OnCancel(0));
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(sheet.Page(0).Y2(), 12.5);
}

TEST_F(Superload, ARefusedPositionGoesBackWhenTheMethodIsSwitchedAway) {
    Open(1, 0);
    host0.Type(SuperloadPagePresenter::kIdY1, "-1");
    // The refused text stays pending, and without the switch of method it would stop OK.
    EXPECT_FALSE(host0.LeaveTo(SuperloadPagePresenter::kIdY1, SuperloadPagePresenter::kIdMethodVhm));
    EXPECT_EQ(LastText(), "0.000 から 100000.000 の範囲で入力してください");
    // Method 0 takes the positions out of use, so the pending -1 is dropped and Y1 shows the 2.0
    // it was opened with. OK then has nothing left to refuse.
    ASSERT_TRUE(sheet.Page(0).SetMethod(0));
    EXPECT_EQ(sheet.Page(0).Y1(), 2.0) << "the last value accepted, not the refused one";
    EXPECT_TRUE(sheet.Sheet().OnOk());
    // X at its bounds, closed.
    Open(1, 0);
    host0.Type(SuperloadPagePresenter::kIdX2, "-100000");
    EXPECT_TRUE(host0.LeaveTo(SuperloadPagePresenter::kIdX2, SuperloadPagePresenter::kIdY2));
    host0.Type(SuperloadPagePresenter::kIdX2, "100000.001");
    EXPECT_FALSE(host0.LeaveTo(SuperloadPagePresenter::kIdX2, SuperloadPagePresenter::kIdY2));
    // The refused X2 is still pending and its field is in use, so OK fails and reports page 0 as
    // the one that stopped it.
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 0);
}

}  // namespace assign_and_superload_test
