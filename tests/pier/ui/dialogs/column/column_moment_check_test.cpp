// The column's bending check dialog without a window, on the small pier: the grid of check sections
// and its buttons, the resisting-moment figure's conditions, and the section run's refusals, its
// loop over the rebar dialog and its exits that leave the column as it was; the heights a section
// change takes from its change record, worked by hand.

#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/steel_bar_table_scope.h"
#include "pier/model/column/positions/column_change_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/column_moment_check_presenter.h"
#include "pier/ui/dialogs/column/section_change_position_presenter.h"
#include "pier/ui/dialogs/level2/level2_check_fixture.h"
#include "pier/ui/sheets/column/stirrup_sheet_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace column_moment_check_test {

using pier::ColumnMomentCheckPresenter;
using pier::ColumnSectionRun;

struct StandInWindows : pier::MomentCheckWindows {
    bool EditChangedRebar(const forms::DialogKey& dialog, pier::ChangedSectionRebarBlock& block) override {
        rebarDialogs.push_back(dialog.id);
        const int call = static_cast<int>(rebarDialogs.size());
        if (onRebar) return onRebar(call, block);
        return false;
    }
    bool ConfirmChangePosition(pier::SectionChangePositionPresenter& position) override {
        ++positionDialogs;
        return onPosition ? onPosition(position) : false;
    }
    void ShowBarArrangement(const forms::DialogKey& dialog, const CRcBase&) override { barDialogs.push_back(dialog.id); }
    void ShowResistingMoments(const pier::CPierColumnInfo&, int direction, bool yieldTitle) override {
        figures.push_back({direction, yieldTitle});
    }
    bool EditTies(pier::StirrupSheetPresenter&) override { return tiesAnswer; }

    std::function<bool(int call, pier::ChangedSectionRebarBlock&)> onRebar;
    std::function<bool(pier::SectionChangePositionPresenter&)> onPosition;
    std::vector<int> rebarDialogs;
    int positionDialogs = 0;
    std::vector<int> barDialogs;
    std::vector<std::pair<int, bool>> figures;
    bool tiesAnswer = false;
};

class MomentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        level2_check_fixture::PrepareColumnCheck(model);
        dialog.CopyIn(model);
        dialog.SetWindows(&windows);
    }
    pier::CPierColumnInfo& Column() { return model.GetColumnInfo(); }
    // Sections at the heights given, the first the base; verdicts OK unless listed as failing.
    void GiveSections(const std::vector<double>& heights, const std::vector<int>& failing = {}) {
        for (std::size_t i = 0; i < heights.size(); ++i) {
            Column().AddSection(column_test::Section(i == 0 ? 0x1 : 0x4, heights[i]));
            const int index = static_cast<int>(i);
            bool fails = false;
            for (int f : failing) fails = fails || f == index;
            Column().SetSectionResult(index, fails ? 0 : 1);
        }
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.Shown()) texts.push_back(m.text);
        return texts;
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope table{{}};
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    pier::CTarvoPCalc model;
    StandInWindows windows;
    ColumnMomentCheckPresenter dialog;
};

TEST_F(MomentCheck, WithoutSectionsOnlyTheRunIsOffered) {
    dialog.Open();
    const editgrid::StyledLayout grid = dialog.Grid();
    EXPECT_EQ(grid.rows, 2);
    EXPECT_EQ(grid.Text(0, 1), "範囲");
    EXPECT_EQ(grid.Text(1, 1), "(未計算)");
    EXPECT_EQ(grid.Text(1, 2), "-");
    const auto buttons = dialog.ButtonStates();
    EXPECT_TRUE(buttons.run);
    EXPECT_FALSE(buttons.bars);
    EXPECT_FALSE(buttons.figures);
    dialog.ShowResistingMoments(0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"未だ計算をしていません"});
    EXPECT_TRUE(windows.figures.empty());
    dialog.ShowBars();
    EXPECT_TRUE(windows.barDialogs.empty());
}

TEST_F(MomentCheck, RangesRunFromTheBaseToTheBeamUndersideAndAFailingSectionIsRed) {
    GiveSections({0.0, 2.5, 4.25}, {1});
    dialog.Open();
    const editgrid::StyledLayout grid = dialog.Grid();
    ASSERT_EQ(grid.rows, 5);
    EXPECT_EQ(grid.Text(1, 1), "柱基部 ～ 2.500 m");
    EXPECT_EQ(grid.Text(2, 1), "2.500 m ～ 4.250 m");
    EXPECT_EQ(grid.Text(3, 1), "4.250 m ～ 梁下端位置");
    EXPECT_EQ(grid.Text(4, 1), "(未計算)");
    EXPECT_EQ(grid.Text(1, 2), "OK");
    EXPECT_EQ(grid.Text(2, 2), "OUT");
    EXPECT_EQ(grid.BackOf(2, 2), 0x0000FF);
    EXPECT_NE(grid.BackOf(1, 2), 0x0000FF);
    EXPECT_EQ(grid.Text(3, 0), "3");

    dialog.SetCurrentRow(3);
    EXPECT_TRUE(dialog.ButtonStates().bars);
    dialog.ShowBars();  // a rectangle: dialog 764
    EXPECT_EQ(windows.barDialogs, std::vector<int>{764});
    dialog.SetCurrentRow(4);
    EXPECT_TRUE(dialog.ButtonStates().run);
    EXPECT_FALSE(dialog.ButtonStates().bars);
    dialog.SetCurrentRow(5);
    EXPECT_FALSE(dialog.ButtonStates().run);
}

TEST_F(MomentCheck, TheResistingMomentFigureIsTitledForTheYieldMomentFromH812WithTwoSections) {
    const struct {
        int edition;
        std::vector<double> heights;
        bool yieldTitle;
    } cases[] = {{2, {0.0, 2.5}, false}, {3, {0.0}, false}, {3, {0.0, 2.5}, true}, {4, {0.0, 2.5, 3.0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition * 10 + static_cast<int>(c.heights.size()));
        Column().TruncateSections(0, 1);
        GiveSections(c.heights);
        Column().SetMomentDone(1);
        Column().m_momentPositions[0][0].AddMomentPosition(0, 0.0, 0, 0);
        g_CodeEdition = c.edition;
        dialog.Open();
        EXPECT_TRUE(dialog.ButtonStates().figures);
        windows.figures.clear();
        dialog.ShowResistingMoments(1);
        ASSERT_EQ(windows.figures.size(), 1u);
        EXPECT_EQ(windows.figures[0], std::make_pair(1, c.yieldTitle));
    }
}

// ---- the section run ----

TEST_F(MomentCheck, RowsBeyondTheSectionsAndPastTheTenthAreRefused) {
    GiveSections({0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 5.5, 6.0, 6.5});
    // A row past the "(未計算)" row: nothing at all.
    EXPECT_FALSE(ColumnSectionRun(model, Column(), windows, false, 9).Run(10).stored);
    EXPECT_TRUE(Shown().empty());
    // The tenth change row.
    EXPECT_FALSE(ColumnSectionRun(model, Column(), windows, false, 10).Run(10).stored);
    EXPECT_EQ(Shown(), std::vector<std::string>{"これ以上断面変化できません"});
    EXPECT_TRUE(windows.rebarDialogs.empty());
    // Row index 9 goes on to the bars of section 8 (the user then cancels: nothing changes).
    messages.Clear();
    EXPECT_FALSE(ColumnSectionRun(model, Column(), windows, false, 9).Run(9).stored);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(windows.rebarDialogs, std::vector<int>{476});
    EXPECT_EQ(Column().GetCheckSectionCount(0), 9);
}

TEST_F(MomentCheck, ASectionChangeNeedsTiesInBothDirectionsWhereTheyAreRequired) {
    g_CodeEdition = 3;
    Column().m_segment.m_nStressStrainLaw = 1;
    GiveSections({0.0});
    dialog.Open();
    ASSERT_TRUE(dialog.TiesRequired());
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_dTieBarArea = 100.0;
    Column().InsertTie(0, std::move(tie), -1);  // direction 1 has none
    dialog.SetCurrentRow(2);
    EXPECT_FALSE(dialog.RunCurrentSection());
    EXPECT_EQ(Shown(), std::vector<std::string>{"断面変化の計算には横拘束筋の設定が必要です"});
    EXPECT_TRUE(windows.rebarDialogs.empty());
    EXPECT_FALSE(dialog.IsChanged());
}

TEST_F(MomentCheck, UnchangedBarsAreToldAndTheRebarDialogOpensAgainUntilCancelled) {
    GiveSections({0.0, 2.5});
    const pier::CColumnMomentRoot* base = Column().GetSection(0, 1);
    const pier::CColumnMomentRoot* change = Column().GetSection(1, 1);
    windows.onRebar = [](int call, pier::ChangedSectionRebarBlock& block) {
        EXPECT_NE(block.edited, block.previous);
        EXPECT_NE(block.member, nullptr);
        return call < 3;  // OK twice without a change, then Cancel
    };
    dialog.Open();
    dialog.SetCurrentRow(2);
    EXPECT_FALSE(dialog.RunCurrentSection());
    EXPECT_EQ(windows.rebarDialogs, (std::vector<int>{476, 476, 476}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"鉄筋が断面変化していません", "鉄筋が断面変化していません"}));
    // The column is as it was: the same two sections, the change untouched.
    EXPECT_EQ(Column().GetCheckSectionCount(1), 2);
    EXPECT_EQ(Column().GetSection(0, 1), base);
    EXPECT_EQ(Column().GetSection(1, 1), change);
    EXPECT_DOUBLE_EQ(change->GetStartHeight(), 2.5);
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_EQ(dialog.SectionCount(), 2);
}

TEST_F(MomentCheck, TheBaseSectionIsDesignedThroughTheSelectionAndReplacesEverySection) {
    GiveSections({0.0, 2.5, 4.0});
    struct Chooser : CRcArrangeChooser {
        int RunSelection(int, CRcArrangeDesign& design) override {
            ++calls;
            for (CRcBentStArrInfo* record : design.m_pSections) {
                if (record == nullptr || record->GetSection() == nullptr) continue;
                for (int face = 0; face < 4; ++face) rc_test::AddLayer(*record->GetSection(), face, 100.0, 10 * 506.7);
            }
            return answer;
        }
        int calls = 0;
        int answer = 1;
    } chooser;
    ScopedRcArrangeChooser scope{chooser};
    dialog.Open();
    dialog.SetCurrentRow(1);
    chooser.answer = 0;  // cancelled: nothing changes, nothing said
    EXPECT_FALSE(dialog.RunCurrentSection());
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(Column().GetCheckSectionCount(1), 3);
    EXPECT_TRUE(Shown().empty());

    chooser.answer = 1;
    ASSERT_TRUE(dialog.RunCurrentSection()) << (Shown().empty() ? "" : Shown().front());
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(dialog.SectionCount(), 1);
    const pier::CColumnMomentRoot* base = Column().GetSection(0, 1);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->m_nSectionKind, 1);
    EXPECT_DOUBLE_EQ(base->GetStartHeight(), 0.0);
    EXPECT_EQ(dialog.Grid().rows, 3);
}

// The selection dialog stand-in: `bars` D25 on every face of each section offered.
struct TenBarsChooser : CRcArrangeChooser {
    int RunSelection(int, CRcArrangeDesign& design) override {
        ++calls;
        for (CRcBentStArrInfo* record : design.m_pSections) {
            if (record == nullptr || record->GetSection() == nullptr) continue;
            for (int face = 0; face < 4; ++face) {
                rc_test::AddLayer(*record->GetSection(), face, 100.0, bars * 506.7);
                record->GetSection()->GetBarLayer(face, 0)->SetBarCount(bars);
            }
        }
        // As the dialog does after every change: the governing case of each face with these bars.
        design.UpdateRequiredAreas();
        return 1;
    }
    int calls = 0;
    int bars = 10;
};

// A hollow part whose lower end lies above the base gets a section of its own there (kind 2, not
// in the grid); one from the base (its lower end at most 0.0001 m up) makes the base kind 3.
TEST_F(MomentCheck, TheBaseOfAHollowColumn) {
    const struct {
        double bottom;
        int baseKind;
        int all;
    } cases[] = {{1.0, 1, 2}, {0.0002, 1, 2}, {0.0001, 3, 1}, {0.0, 3, 1}};
    TenBarsChooser chooser;
    ScopedRcArrangeChooser scope{chooser};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bottom);
        Column().m_bHollow = 1;
        model.GetStructPierRecord().m_dHollowBottom = c.bottom;
        model.GetStructPierRecord().m_dHV = 3.0;
        dialog.Open();
        ASSERT_TRUE(dialog.RunCurrentSection()) << (Shown().empty() ? "" : Shown().front());
        EXPECT_EQ(Column().GetSection(0, 1)->m_nSectionKind, c.baseKind);
        ASSERT_EQ(Column().GetCheckSectionCount(1), c.all);
        EXPECT_EQ(Column().GetCheckSectionCount(0), 1);
        if (c.all == 2) {
            EXPECT_EQ(Column().GetSection(1, 1)->m_nSectionKind, 2);
            EXPECT_DOUBLE_EQ(Column().GetSection(1, 1)->GetStartHeight(), c.bottom);
        }
        EXPECT_EQ(dialog.Grid().rows, 3);
    }
}

// A section change on the designed base (symmetric bars: the user edits the first face of each
// pair): ten bars cut to five, back to the bars once from the position dialog (the five are still
// there), then confirmed. The new section is stored at the height its change record gives, and a
// further "(未計算)" row follows it.
TEST_F(MomentCheck, ASectionChangeGoesBackToItsBarsAndIsStoredOnConfirmation) {
    TenBarsChooser chooser;
    ScopedRcArrangeChooser scope{chooser};
    dialog.Open();
    ASSERT_TRUE(dialog.RunCurrentSection()) << (Shown().empty() ? "" : Shown().front());
    ASSERT_NE(Column().m_bSymmetricAxis, 0);
    const pier::CColumnMomentRoot* base = Column().GetSection(0, 1);
    std::vector<int> seen;
    windows.onRebar = [&seen](int call, pier::ChangedSectionRebarBlock& block) {
        CRcSteelBarInfo* layer = block.edited->GetSection()->GetBarLayer(0, 0);
        seen.push_back(layer->GetBarCount());
        if (call == 1) {
            layer->SetBarCount(5);
            layer->SetLayerArea(5 * 506.7);
        }
        return call < 4;  // the stand-in gives up rather than loop
    };
    windows.onPosition = [this](pier::SectionChangePositionPresenter& position) {
        if (windows.positionDialogs == 1) {
            position.OnBackToRebar();
            return false;
        }
        return true;
    };
    dialog.SetCurrentRow(2);
    ASSERT_TRUE(dialog.RunCurrentSection()) << (Shown().empty() ? "" : Shown().front());
    EXPECT_EQ(seen, (std::vector<int>{10, 5}));
    EXPECT_EQ(windows.positionDialogs, 2);
    ASSERT_EQ(dialog.SectionCount(), 2);
    EXPECT_EQ(Column().GetSection(0, 1), base);
    EXPECT_EQ(base->GetSection()->GetBarLayer(0, 0)->GetBarCount(), 10);
    const pier::CColumnMomentRoot* change = Column().GetSection(1, 0);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->m_nSectionKind, 4);
    EXPECT_EQ(change->GetSection()->GetBarLayer(0, 0)->GetBarCount(), 5);
    EXPECT_EQ(change->GetSection()->GetBarLayer(1, 0)->GetBarCount(), 5);  // the symmetric face follows
    const pier::ChangeHeights h = pier::ChangeHeightsOf(*change->GetChangeInfo(), false, Column().m_nChangePositionRule);
    EXPECT_DOUBLE_EQ(change->GetStartHeight(), h.start);
    const editgrid::StyledLayout grid = dialog.Grid();
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.Text(3, 1), "(未計算)");
    EXPECT_TRUE(dialog.IsChanged());
}

// The detailed bar positions of the four-face sections are offered where the column takes its bar
// areas bar by bar ("鉄筋断面積の取扱" "１本単位で計算"), and withheld for the thin-plate model: in the
// decision of the base section and in the rebar dialog of a section change alike.
TEST_F(MomentCheck, DetailedBarPositionsAreOfferedOnlyWhereBarsAreTakenOneByOne) {
    struct Recording : TenBarsChooser {
        int RunSelection(int kind, CRcArrangeDesign& design) override {
            detailAllowed = design.m_nDetailAllowed;
            return TenBarsChooser::RunSelection(kind, design);
        }
        int detailAllowed = -1;
    };
    for (const int barModel : {0, 1}) {
        SCOPED_TRACE(barModel);
        Column().m_segment.m_nBarModel = barModel;
        Recording chooser;
        ScopedRcArrangeChooser scope{chooser};
        dialog.Open();
        dialog.SetCurrentRow(1);
        ASSERT_TRUE(dialog.RunCurrentSection()) << (Shown().empty() ? "" : Shown().front());
        EXPECT_EQ(chooser.detailAllowed, barModel);
        int blockDetail = -1;
        windows.onRebar = [&blockDetail](int, pier::ChangedSectionRebarBlock& block) {
            blockDetail = block.detailAllowed;
            return false;
        };
        dialog.SetCurrentRow(2);
        EXPECT_FALSE(dialog.RunCurrentSection());
        EXPECT_EQ(blockDetail, barModel);
    }
}

// Moments that cannot be computed after the sections were stored (here bars of no area): each
// failure is told, the new sections stay, and no figure of moments that were not computed is
// offered. From H8.12 a hollow-bottom section also has its first-yield moments computed.
TEST_F(MomentCheck, FailedMomentsAreToldAndTheSectionsStayWithoutFigures) {
    const struct {
        int edition;
        double hollowBottom;  // 0: a solid column
        std::vector<std::string> messages;
    } cases[] = {
        {2, 0.0, {"抵抗ﾓｰﾒﾝﾄの計算に失敗しました"}},
        {3, 1.0, {"降伏ﾓｰﾒﾝﾄの計算に失敗しました", "抵抗ﾓｰﾒﾝﾄの計算に失敗しました"}},
    };
    TenBarsChooser chooser;
    chooser.bars = 0;
    ScopedRcArrangeChooser scope{chooser};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        g_CodeEdition = c.edition;
        Column().m_bHollow = c.hollowBottom > 0.0 ? 1 : 0;
        model.GetStructPierRecord().m_dHollowBottom = c.hollowBottom;
        model.GetStructPierRecord().m_dHV = c.hollowBottom > 0.0 ? 3.0 : 0.0;
        messages.Clear();
        windows.figures.clear();
        dialog.Open();
        EXPECT_TRUE(dialog.RunCurrentSection());
        EXPECT_EQ(Shown(), c.messages);
        EXPECT_EQ(Column().GetCheckSectionCount(0), 1);
        EXPECT_TRUE(dialog.IsChanged());
        EXPECT_FALSE(dialog.ButtonStates().figures);
        messages.Clear();
        dialog.ShowResistingMoments(0);
        EXPECT_EQ(Shown(), std::vector<std::string>{"未だ計算をしていません"});
        EXPECT_TRUE(windows.figures.empty());
    }
}

// The heights a change takes from its record, slot k being row k - 1 of the governing face w.
// Before H8.12 (worked by hand): ho' 3.2 with the face's flag set, ho" 3.5, hx 3.6, adopted 3.8:
// the start is ho' = 3.2; "定着位置から逆算した位置" puts it at 3.8 - (3.6 - 3.2) = 3.4; with the flag
// clear ho" = 3.5 governs and the back-calculated start is 3.8 - (3.6 - 3.5) = 3.7. From H8.12 all
// three heights are the adopted 3.8.
TEST(SectionChangeHeights, TakenFromTheGoverningFace) {
    pier::CColumnChangeInfo change;
    const int w = 2;
    change.m_nWord1 = w;
    change.m_dValues[2][w] = 3.2;   // ho'
    change.m_dValues[7][w] = 3.5;   // ho"
    change.m_dValues[10][w] = 3.6;  // hx
    change.m_dValues[5][w] = 2.9;   // σs = 1/2·σsa
    change.m_dValues[3][w] = 1.1;   // la
    change.m_dValues[2][0] = 9.0;   // another face: never read
    change.m_dValue1 = 3.8;
    const struct {
        bool flag, newer;
        int rule;
        double start, required, halfStress;
    } cases[] = {
        {true, false, 0, 3.2, 3.2, 2.9},
        {true, false, 1, 3.4, 3.2, 2.9},
        {false, false, 0, 3.5, 3.5, 2.9},
        {false, false, 1, 3.7, 3.5, 2.9},
        {true, true, 1, 3.8, 3.8, 3.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + std::to_string(c.newer) + std::to_string(c.rule));
        change.m_nFaceActive[w] = c.flag ? 1 : 0;
        const pier::ChangeHeights h = pier::ChangeHeightsOf(change, c.newer, c.rule);
        EXPECT_NEAR(h.start, c.start, 1e-12);
        EXPECT_NEAR(h.required, c.required, 1e-12);
        EXPECT_NEAR(h.halfStress, c.halfStress, 1e-12);
        EXPECT_DOUBLE_EQ(h.adopted, 3.8);
        EXPECT_DOUBLE_EQ(h.lap, 1.1);
    }
}

TEST(SectionChangeFaces, NamesBySymmetry) {
    using Names = std::array<std::string, 4>;
    const auto names = [](bool axis, bool perp) {
        const auto n = ColumnSectionRun::FaceNames(axis, perp);
        return Names{n[0], n[1], n[2], n[3]};
    };
    EXPECT_EQ(names(true, true), (Names{"起・終点側", "起・終点側", "左・右側", "左・右側"}));
    EXPECT_EQ(names(false, false), (Names{"終点側", "起点側", "左側", "右側"}));
}

TEST(MainBarArrangeDialogs, ByShapeKind) {
    const std::pair<int, int> cases[] = {{2, 764}, {3, 737}, {4, 758}, {5, 758}, {6, 760}, {7, 764}};
    for (const auto& [kind, id] : cases) {
        const auto dialog = pier::MainBarArrangeDialogOf(kind);
        ASSERT_TRUE(dialog.has_value()) << kind;
        EXPECT_EQ(dialog->id, id) << kind;
    }
    EXPECT_FALSE(pier::MainBarArrangeDialogOf(1).has_value());
    EXPECT_FALSE(pier::MainBarArrangeDialogOf(8).has_value());
}

}  // namespace column_moment_check_test
