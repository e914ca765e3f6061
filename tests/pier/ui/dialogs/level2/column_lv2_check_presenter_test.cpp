// Dialog 802 on a fixture pier, with stand-ins for the windows it opens: the section list and its
// buttons, adding (the base without a dialog, the midpoint worked by hand), changing and deleting
// sections, the take-over, the checks of the run in their order, the case selection, the run itself
// (the real calculation, without a window), its failure, and Cancel.

#include "common/model/globals.h"
#include "common/rc/section/rc_base.h"
#include "pier/calc/column/column_heights.h"
#include "pier/ui/dialogs/level2/level2_check_fixture.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/level2/check_case_select_presenter.h"
#include "pier/ui/dialogs/level2/column_lv2_check_presenter.h"
#include "pier/ui/dialogs/level2/column_lv2_result_presenter.h"
#include "pier/ui/sheets/column/stirrup_sheet_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <functional>

namespace check_presenter_test {

using pier::ColumnLv2CheckPresenter;
using platform::MessageAnswer;

// The windows 802 opens, answered by the test.
struct StubWindows : pier::Level2CheckWindows {
    // By default each window is accepted without a change. A test replaces the function of the
    // window it is interested in, which may also be done after Open, since the function is looked
    // up at the call.
    std::function<bool(pier::SectionRangePresenter&)> range = [](pier::SectionRangePresenter&) { return true; };
    std::function<bool(pier::CheckCaseSelectPresenter&)> cases = [](pier::CheckCaseSelectPresenter&) { return true; };
    // 1 stands for a run that succeeded and 0 for one that failed or was stopped. This default
    // calculates nothing, so it leaves the column as it is.
    std::function<int(pier::CTarvoPCalc&, pier::CPierColumnInfo&)> run = [](pier::CTarvoPCalc&, pier::CPierColumnInfo&) {
        return 1;
    };
    std::function<bool(pier::StirrupSheetPresenter&)> ties = [](pier::StirrupSheetPresenter&) { return true; };
    // The counters let a test show that a window was not opened at all, which an answer alone
    // could not tell. They go up before the answer is given, so a cancelled window counts too.
    int ranges = 0, runs = 0, results = 0, caseSelections = 0;
    std::string resultVerdict;

    bool EditSectionRange(pier::SectionRangePresenter& r) override {
        ++ranges;
        return range(r);
    }
    bool EditSectionRebar(CRcBase&, const std::string&) override { return true; }
    bool EditFaceRebar(const rebardetail::FaceSetup&, CRcSteelBarRectangleLevel2&) override { return true; }
    bool EditTies(pier::StirrupSheetPresenter& sheet) override { return ties(sheet); }
    bool SelectCases(pier::CheckCaseSelectPresenter& c) override {
        ++caseSelections;
        return cases(c);
    }
    int RunCheck(pier::CTarvoPCalc& model, pier::CPierColumnInfo& column) override {
        ++runs;
        return run(model, column);
    }
    bool ShowResults(pier::ColumnLv2ResultPresenter& r) override {
        ++results;
        resultVerdict = r.Grid().Text(2, 1);
        return false;
    }
};

// The order of the members matters. globals comes first, so it exists before SetUp changes the
// global settings and is destroyed last. windows precedes presenter, which is handed a pointer to
// it, and messages precedes the scope that refers to it.
class Level2CheckDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The unit system and the edition are set before the model is prepared, so that everything
        // built afterwards sees the same settings.
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        level2_check_fixture::PrepareColumnCheck(model);
        // The copy is taken after the preparation, so it starts with the prepared column. The
        // presenter works on this object directly: tests change it before Open to set the scene
        // and read the outcome from it afterwards, while the model keeps its own column.
        copy.CopyFrom(model.GetColumnInfo());
        pier = model.GetStructPier();
    }
    void Open(std::int32_t takeOver = 0) {
        presenter.CopyIn(model, pier, copy, takeOver);
        presenter.SetWindows(&windows);
        presenter.Open();
    }
    // Returns everything shown since the fixture was built or the recorder was last cleared, in
    // order, so comparing the whole list also proves that no further message appeared.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.Shown()) texts.push_back(m.text);
        return texts;
    }

    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    pier::CPierColumnInfo copy;
    pier::CTarvoStructPier pier;
    StubWindows windows;
    ColumnLv2CheckPresenter presenter;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
};

// The fixture column already has its base section, so the inserted one gets index 1. The line
// number counts sections from 1, whereas the change positions are counted without the base: index
// 1 is line "2" and change position 1. Without a call to SelectSection the current line is a real
// section.
TEST_F(Level2CheckDialog, TheListNamesEachSectionAndEndsWithTheNewSectionLine) {
    ASSERT_EQ(copy.InsertLevel2Section(1, 4.5, pier), 1);
    Open();
    EXPECT_EQ(presenter.SectionLines(),
              (std::vector<std::string>{"  1 : 柱基部", "  2 : 第 1 断面変化位置(4.500m)", "(新規断面)"}));
    EXPECT_TRUE(presenter.IsRealSection());
    const auto b = presenter.ButtonStates();
    EXPECT_TRUE(b.add && b.remove && b.modify && b.ties && b.faces[0] && b.faces[3]);
    EXPECT_EQ(presenter.Face0Text(), "終点側(&E)...");
}

TEST_F(Level2CheckDialog, TheNewSectionLineLeavesOnlyAddAndTheTies) {
    Open();
    // The column has one section here, so index 1 is the line after it. In general the new-section
    // line has the section count as its index.
    presenter.SelectSection(1);  // "(新規断面)"
    EXPECT_FALSE(presenter.IsRealSection());
    EXPECT_EQ(presenter.CurrentSectionObject(), nullptr);
    const auto b = presenter.ButtonStates();
    EXPECT_TRUE(b.add);
    EXPECT_FALSE(b.remove || b.modify || b.faces[0] || b.faces[1] || b.faces[2] || b.faces[3]);
    // There is no section object behind this line, so the edit has to be refused before a window
    // is opened for it.
    EXPECT_FALSE(presenter.EditRebar(0));
}

// An empty list has only one possible place for a section, the base at height 0, so no range needs
// to be asked for. The counter of the range window proves it stayed closed.
TEST_F(Level2CheckDialog, TheFirstSectionIsAddedAtTheBaseWithoutADialog) {
    copy.ClearLevel2Sections();
    Open();
    EXPECT_EQ(presenter.SectionLines(), (std::vector<std::string>{"(新規断面)"}));
    ASSERT_TRUE(presenter.AddSection());
    EXPECT_EQ(windows.ranges, 0);
    ASSERT_EQ(copy.GetLevel2SectionCount(), 1u);
    EXPECT_EQ(copy.GetLevel2Section(0)->m_dStartHeight, 0.0);
    EXPECT_TRUE(presenter.IsModified());
}

// By hand: sections at 0 and 5.000 in a column 12.345 high; on "(新規断面)" the new section is
// proposed at (5.000 + 12.345) / 2 = 8.6725, rounded half away from zero to 8.673, between the
// limits 5.000 and 12.345, running up to the column height.
TEST_F(Level2CheckDialog, AddingOnTheNewLineProposesTheRoundedMidpoint) {
    // The column height used by the presenter excludes the two parts m_dH1 and m_dH2. They are
    // added here so that 12.345 remains, which the next line confirms before any result depends on
    // it.
    pier.m_dColumnHeight = 12.345 + pier.m_dH1 + pier.m_dH2;
    ASSERT_NEAR(pier::calc::ColumnHeightOf(pier), 12.345, 1e-12);
    ASSERT_EQ(copy.InsertLevel2Section(1, 5.0, pier), 1);
    Open();
    presenter.SelectSection(2);
    double proposed = 0.0, top = 0.0;
    // Records the proposal and accepts it unchanged, so the height stored in the new section must
    // equal the proposed bottom.
    windows.range = [&](pier::SectionRangePresenter& r) {
        proposed = r.Bottom();
        top = r.Top();
        return true;
    };
    ASSERT_TRUE(presenter.AddSection());
    EXPECT_DOUBLE_EQ(proposed, 8.673);
    EXPECT_DOUBLE_EQ(top, 12.345);
    ASSERT_EQ(copy.GetLevel2SectionCount(), 3u);
    EXPECT_DOUBLE_EQ(copy.GetLevel2Section(2)->m_dStartHeight, 8.673);
    EXPECT_EQ(presenter.SectionLines()[2], "  3 : 第 2 断面変化位置(8.673m)");
}

// The nine sections inserted at 0.5 to 4.5 join the base section and make ten. The new-section
// line stays in the list even though nothing can be added.
TEST_F(Level2CheckDialog, TenSectionsDisableAdd) {
    for (int i = 1; i < 10; ++i) ASSERT_EQ(copy.InsertLevel2Section(i, 0.5 * i, pier), 1);
    Open();
    EXPECT_FALSE(presenter.ButtonStates().add);
    EXPECT_EQ(presenter.SectionLines().back(), "(新規断面)");
}

TEST_F(Level2CheckDialog, ChangingARangeMovesTheSectionAndTheNextOne) {
    ASSERT_EQ(copy.InsertLevel2Section(1, 3.0, pier), 1);
    ASSERT_EQ(copy.InsertLevel2Section(2, 6.0, pier), 1);
    Open();
    presenter.SelectSection(1);
    // A section reaches from its own start to the start of the next one, so section 1 is offered
    // as 3.0 to 6.0. The expectations sit inside the stub because the presenter is passed in only
    // for this call; the counter below proves that they ran.
    windows.range = [](pier::SectionRangePresenter& r) {
        EXPECT_DOUBLE_EQ(r.Bottom(), 3.0);
        EXPECT_DOUBLE_EQ(r.Top(), 6.0);
        r.Fields();  // the user's edits stand in the presenter's values
        return true;
    };
    EXPECT_TRUE(presenter.ModifySection());
    EXPECT_EQ(windows.ranges, 1);
}

TEST_F(Level2CheckDialog, EveryEditClearsTheCopysLevel2Results) {
    ASSERT_EQ(copy.InsertLevel2Section(1, 4.5, pier), 1);
    // Both the column's done flag and one case's result are set before Open, so that the deletion
    // has something to clear. Old results would otherwise remain on view for a column whose
    // sections have changed.
    copy.SetLevel2Done(1);
    copy.GetLevel2Result(0, 0, 0)->SetResultPresent(1);
    Open();
    EXPECT_TRUE(presenter.ButtonStates().results);
    // The answer is scripted before the deletion, because the question is asked and answered
    // within that call.
    messages.Script(MessageAnswer::Yes);
    presenter.SelectSection(1);
    ASSERT_TRUE(presenter.DeleteSection());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"現在の断面を削除してもよろしいですか"}));
    EXPECT_EQ(copy.IsLevel2Done(), 0);
    EXPECT_EQ(copy.GetLevel2Result(0, 0, 0)->m_bPresent, 0);
    EXPECT_FALSE(presenter.ButtonStates().results);
    EXPECT_EQ(copy.GetLevel2SectionCount(), 1u);
}

// Refusing the question must leave every trace as it was: the mark, the section, the finished
// level-2 check and the modified state. The done flag is set beforehand to show that results are
// not cleared before the answer is known.
TEST_F(Level2CheckDialog, TakingOverAnsweredNoChangesNothing) {
    copy.SetMomentDone(1);  // the level-1 bending check is done: taking over is permitted
    copy.SetLevel2Done(1);
    Open();
    EXPECT_TRUE(presenter.TakeOverPermitted());
    messages.Script(MessageAnswer::No);
    EXPECT_FALSE(presenter.SetTakeOver(true));
    EXPECT_FALSE(presenter.TakeOver());
    EXPECT_EQ(copy.m_eqBasic.m_bLevel2Mark, 0);
    EXPECT_EQ(copy.GetLevel2SectionCount(), 1u);
    EXPECT_EQ(copy.IsLevel2Done(), 1);
    EXPECT_FALSE(presenter.IsModified());
}

// The mark is set both in the column and in the argument to Open, yet the level-1 bending check
// has not been marked done. The take-over is then dropped on opening, and the mark in the copy is
// cleared with it, without the user doing anything.
TEST_F(Level2CheckDialog, WithoutTheLevel1CheckTheTakeOverIsNotPermitted) {
    copy.m_eqBasic.m_bLevel2Mark = 1;
    Open(1);
    EXPECT_FALSE(presenter.TakeOverPermitted());
    EXPECT_FALSE(presenter.TakeOver());
    EXPECT_EQ(copy.m_eqBasic.m_bLevel2Mark, 0);
    EXPECT_EQ(presenter.SectionLines().back(), "(新規断面)");
}

TEST_F(Level2CheckDialog, TheRunStopsAtTheFirstCheckThatFails) {
    struct Case {
        const char* name;
        std::function<void(pier::CPierColumnInfo&)> spoil;
        std::string message;
    };
    // Each case spoils one thing. The message counts sections from 1, so index 0 is named 第 1 断面.
    // In the last case direction 1 loses its ties while direction 0 keeps its own, which is why
    // the message names only the transverse direction.
    const std::vector<Case> cases = {
        {"no section", [](pier::CPierColumnInfo& c) { c.ClearLevel2Sections(); }, "軸方向鉄筋が設定されていません"},
        {"a face without bars",
         [](pier::CPierColumnInfo& c) { c.GetLevel2Section(0)->GetSection()->GetBarLayout(kFaceLeft)->SetProvidedArea(0.0); },
         "第 1 断面の配筋が正しく配筋されていません"},
        {"lateral ties used, none across the bridge axis",
         [](pier::CPierColumnInfo& c) {
             c.m_segment.m_nStressStrainLaw = 1;
             c.ClearLevel2Ties(1);
         },
         "[橋軸直角方向]:せん断鉄筋(横拘束筋)が設定されていません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the column from the model, which no case touches, so the damage done by the
        // previous case does not trigger its message again. Clearing the recorder serves the same
        // purpose for the list compared below.
        copy.CopyFrom(model.GetColumnInfo());
        c.spoil(copy);
        messages.Clear();
        Open();
        EXPECT_FALSE(presenter.Calculate());
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.message}));
        // The column is checked before the user is asked for cases, so a faulty column never gets
        // as far as the selection.
        EXPECT_EQ(windows.caseSelections, 0);
        EXPECT_EQ(windows.runs, 0);
    }
}

TEST_F(Level2CheckDialog, ACancelledCaseSelectionRunsNothing) {
    Open();
    windows.cases = [](pier::CheckCaseSelectPresenter&) { return false; };
    EXPECT_FALSE(presenter.Calculate());
    EXPECT_EQ(windows.caseSelections, 1);
    EXPECT_EQ(windows.runs, 0);
    EXPECT_FALSE(presenter.IsModified());
}

// The return value does not tell success: Calculate gives true here because the copy was changed,
// its earlier results having been reset. The dialog counts as modified for the same reason, and
// the verdicts stay closed.
TEST_F(Level2CheckDialog, AFailedOrStoppedRunSaysSoAndResetsTheResults) {
    copy.SetLevel2Done(1);
    Open();
    windows.run = [](pier::CTarvoPCalc&, pier::CPierColumnInfo&) { return 0; };
    EXPECT_TRUE(presenter.Calculate());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"ﾚﾍﾞﾙ2地震時に対する照査に失敗しました"}));
    EXPECT_EQ(copy.IsLevel2Done(), 0);
    EXPECT_FALSE(presenter.ButtonStates().results);
    EXPECT_EQ(windows.results, 0);
    EXPECT_TRUE(presenter.IsModified());
}

// The real calculation on the copy (no window): the selected cases are stored, the run succeeds,
// the verdicts open and the results button is enabled; the document's column is untouched.
TEST_F(Level2CheckDialog, ARunOnTheFixtureColumnOpensTheVerdicts) {
    Open();
    windows.cases = [](pier::CheckCaseSelectPresenter& c) {
        EXPECT_EQ(c.TypeCount(), 2);
        c.OnOk([](int row, int col) { return row == 2 && col == 1; });  // bridge axis, side 0, type I only
        return true;
    };
    windows.run = [](pier::CTarvoPCalc& m, pier::CPierColumnInfo& c) { return m.RunColumnLevel2Check(c, nullptr); };
    EXPECT_TRUE(presenter.Calculate());
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Shown().empty()) << Shown().front();
    EXPECT_EQ(windows.runs, 1);
    EXPECT_EQ(windows.results, 1);
    // The verdict depends on the calculation and is not fixed here. What matters is that the
    // ticked case has one at all, since a case without a result shows "-".
    EXPECT_TRUE(windows.resultVerdict == "OK" || windows.resultVerdict == "OUT") << windows.resultVerdict;
    EXPECT_EQ(copy.GetLevel2Result(0, 0, 0)->m_bRequested, 1);
    EXPECT_EQ(copy.GetLevel2Result(1, 1, 1)->m_bRequested, 0);
    EXPECT_EQ(copy.GetLevel2Result(0, 0, 0)->m_bPresent, 1);
    EXPECT_EQ(copy.GetLevel2Result(1, 1, 1)->m_bPresent, 0);
    EXPECT_TRUE(presenter.ButtonStates().results);
    EXPECT_EQ(model.GetColumnInfo().IsLevel2Done(), 0);
}

TEST_F(Level2CheckDialog, TheTiesSheetReplacesTheCopysLevel2Ties) {
    Open();
    // Page 0 holds the ties of direction 0 and page 1 those of direction 1. Emptying page 1 alone
    // shows that the pages are written back to their own directions: one tie set remains in the
    // first and none in the second.
    windows.ties = [](pier::StirrupSheetPresenter& sheet) {
        EXPECT_EQ(sheet.Page(0).List().Count(), 1);
        sheet.Page(1).List().DeleteRanges();
        return true;
    };
    EXPECT_TRUE(presenter.EditTies());
    EXPECT_EQ(copy.GetLevel2TieCount(0), 1);
    EXPECT_EQ(copy.GetLevel2TieCount(1), 0);
    EXPECT_TRUE(presenter.IsModified());
}

// An unchanged dialog closes without a question. After the deletion the answer No makes OnCancel
// return false, so the dialog stays open with its changes.
TEST_F(Level2CheckDialog, CancelAsksOnceSomethingChanged) {
    Open();
    EXPECT_TRUE(presenter.OnCancel());
    EXPECT_TRUE(Shown().empty());
    presenter.SelectSection(0);
    messages.Script(MessageAnswer::Yes);
    ASSERT_TRUE(presenter.DeleteSection());
    messages.Script(MessageAnswer::No);
    EXPECT_FALSE(presenter.OnCancel());
    // Only the last message is compared, because the question about the deletion is in the
    // recorder as well.
    EXPECT_EQ(Shown().back(), "変更を無効にしてよろしいですか");
}

}  // namespace check_presenter_test
