// The footing's check forms: the stability results they need, the pile forces they refresh, the
// standard positions they generate, what they take back from the check-position sheet, and their
// summary grids.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "calc_forms_fixture.h"
#include "tests/abutment/calc/support/small_abutments.h"

namespace abutment::ui::calc_forms_test {
namespace {

// Stand-ins for the calculations the forms run besides the sheet, counting their calls.
struct CountedRuns {
    int refreshes = 0, level2Builds = 0, level1Rechecks = 0, level2Rechecks = 0;
    int refreshAnswer = 1, level2Answer = 1, level1RecheckAnswer = 1, level2RecheckAnswer = 1;
    FootingCheckRuns Runs() {
        return {[this](CTarvoACalc&) { ++refreshes; return refreshAnswer; },
                [this](CTarvoACalc&) { ++level2Builds; return level2Answer; },
                [this](CTarvoACalc&) { ++level1Rechecks; return level1RecheckAnswer; },
                [this](CTarvoACalc&) { ++level2Rechecks; return level2RecheckAnswer; }};
    }
};

// A list of the page as the sheet's page leaves it after the user replaced its positions and
// checked them: positions at the distances, switched on, the first `failing` of them failing.
void CheckPositionsOnPage(CCheckPositionRoot& root, std::initializer_list<double> distances, int failing) {
    root.DeleteAllPositions();
    int index = 0;
    for (double distance : distances) {
        auto position = root.CreatePosition();
        position->m_dDistance = distance;
        position->SetEnabled(1, 0);
        position->m_nPositionOk = index++ < failing ? 0 : 1;
        root.InsertPosition(std::move(position), -1);
    }
    root.UpdateEnabled();
}

std::size_t PositionCount(const CTarvoACalc& model, int shear, int section, int layer, int level1) {
    return calc::GetFootingCheckRoot(model, shear, section, layer, level1)->GetPositionCount(0);
}

class FootingCheckFormsTest : public ::testing::Test {
protected:
    void SetUp() override { ::abutment::test::ConfigureSmallAbutment(context.Model(), {}); }
    CalcFormsContext context;
    CountedRuns counted;
};

TEST_F(FootingCheckFormsTest, DirectFoundationWithoutGroundReactionLeavesThePositions) {
    FootingCheckRuns runs = counted.Runs();
    CFDataFootingCalcMoment bending(context, &runs);
    CFDataFootingCalcShear shear(context, &runs);
    for (CFootingCheckForm* form : {static_cast<CFootingCheckForm*>(&bending), static_cast<CFootingCheckForm*>(&shear)}) {
        form->OnCalculate();
    }
    ASSERT_EQ(context.Messages().size(), 2u);
    EXPECT_EQ(context.Messages()[0], "安定計算(地盤反力度)を行っていません\n先に安定計算を行ってください");
    EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_EQ(PositionCount(context.Model(), 0, 0, 0, 1), 0u);
    EXPECT_EQ(PositionCount(context.Model(), 1, 0, 0, 1), 0u);
    EXPECT_EQ(counted.refreshes, 0);

    // The level-2 forms ask for the stability results in their own words.
    CFDataFootingCalcEqMoment eqBending(context, &runs);
    eqBending.OnCalculate();
    EXPECT_EQ(context.Messages().back(), "安定計算を行っていません\n先に安定計算を行ってください");
    EXPECT_EQ(counted.level2Builds, 0);
}

// A pile foundation whose pile layout lacks its diameter or its piles: every footing check refuses
// with the message that names the value, before its forces are computed or its sheet opens, and
// judges nothing (the piles would be taken and printed as "φ0").
TEST_F(FootingCheckFormsTest, APileLayoutWithoutDiameterOrPilesIsRefusedBeforeAnyCheck) {
    const struct {
        const char* what;
        double diameter;
        bool piles;
        const char* message;
    } layouts[] = {
        {"piles of no diameter", 0.0, true, "杭径が設定されていません"},
        {"a diameter without piles", 1.0, false, "杭本数が設定されていません"},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.what);
        CTarvoACalc& model = context.Model();
        model.SetFoundationType(1);
        CPileArrangement& piles = model.GetPileArrangement();
        piles = CPileArrangement{};
        if (layout.piles) ::abutment::test::SetTwoByTwoPiles(piles);
        piles.m_dDiameter = layout.diameter;
        FootingCheckRuns runs = counted.Runs();
        CFDataFootingCalcMoment bending(context, &runs);
        CFDataFootingCalcShear shear(context, &runs);
        CFDataFootingCalcEqMoment eqBending(context, &runs);
        CFDataFootingCalcEqShear eqShear(context, &runs);
        for (CFootingCheckForm* form : std::initializer_list<CFootingCheckForm*>{&bending, &shear, &eqBending, &eqShear}) {
            context.recorder.Clear();
            form->OnCalculate();
            ASSERT_EQ(context.Messages().size(), 1u) << "the form ran on the pile layout without a word";
            EXPECT_EQ(context.Messages()[0], layout.message);
            EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::Warning);
        }
        EXPECT_TRUE(context.opener.AskedFor().empty()) << "a check sheet opened on the pile layout";
        EXPECT_EQ(counted.refreshes + counted.level2Builds, 0) << "the pile forces were computed all the same";
        for (int shearCheck : {0, 1})
            for (int level1 : {0, 1}) EXPECT_EQ(PositionCount(model, shearCheck, 0, 0, level1), 0u) << "a section was judged";
        EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingBending | CTarvoACalc::kFootingShear |
                                       CTarvoACalc::kFootingEqBending | CTarvoACalc::kFootingEqShear,
                                   0),
                  0);
        EXPECT_FALSE(context.doc.IsModified());
    }
}

TEST_F(FootingCheckFormsTest, PileFoundationRefreshesItsForcesAndStopsWhenTheyFail) {
    context.Model().SetFoundationType(1);
    // A pile foundation's checks take its pile layout (杭径/杭配置).
    ::abutment::test::SetTwoByTwoPiles(context.Model().GetPileArrangement());
    FootingCheckRuns runs = counted.Runs();
    CFDataFootingCalcMoment form(context, &runs);

    counted.refreshAnswer = 0;
    form.OnCalculate();
    EXPECT_EQ(counted.refreshes, 1);
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_EQ(PositionCount(context.Model(), 0, 0, 0, 1), 0u);
    EXPECT_EQ(context.Model().IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);

    // With the forces refreshed the standard positions are generated and the sheet opens; its
    // Cancel keeps the standard positions and drops the page's edits.
    counted.refreshAnswer = 1;
    context.opener.Answer<FootingCheckSheetBlock>("CPSheetMomentPos", [](FootingCheckSheetBlock& block) {
        EXPECT_EQ(block.pages.size(), 4u);
        EXPECT_EQ(block.pages[2].caption, "C-C断面");
        EXPECT_EQ(block.pages[2].direction, 1);
        EXPECT_EQ(block.pages[0].pileFoundation, 1);
        CheckPositionsOnPage(*block.pages[0].roots[0], {0.9, 1.1}, 1);
        return forms::kIdCancel;
    });
    form.OnCalculate();
    EXPECT_EQ(counted.refreshes, 2);
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    const std::size_t generated = PositionCount(context.Model(), 0, 0, 0, 1);
    EXPECT_GT(generated, 0u);
    EXPECT_EQ(calc::GetMomentCheckPositionCount(context.Model(), 0, 0, 1, 1), 0u);
    EXPECT_FALSE(context.doc.IsModified());
}

TEST_F(FootingCheckFormsTest, SheetOkCountsTheFailuresAndRechecksTheShearThatTakesTheseBars) {
    CTarvoACalc& model = context.Model();
    model.SetCalcDone(CTarvoACalc::kStability | CTarvoACalc::kGroundReaction, 1);
    model.SetCalcDone(CTarvoACalc::kFootingShear | CTarvoACalc::kFootingEqShear, 1);
    model.GetFootingOptionRecord().Set(kFootUpperTensionWidth, 1);
    model.GetFootingOptionRecord().Set(kFootLevel2RefersLevel1Bars, 0);
    FootingCheckRuns runs = counted.Runs();
    counted.level1RecheckAnswer = 0;
    CFDataFootingCalcMoment form(context, &runs);
    form.OnInitialUpdate();
    context.opener.Answer<FootingCheckSheetBlock>("CPSheetMomentPos", [](FootingCheckSheetBlock& block) {
        EXPECT_EQ(block.pages[0].upperWidthFlag, 1);
        EXPECT_EQ(block.pages[0].pileFoundation, 0);
        // A-A upper bars: three positions checked, two of them failing; B-B upper: one passing.
        CheckPositionsOnPage(*block.pages[0].roots[0], {0.9, 1.1, 1.3}, 2);
        CheckPositionsOnPage(*block.pages[1].roots[0], {0.9}, 0);
        return forms::kIdOk;
    });
    form.OnCalculate();

    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(counted.refreshes, 0);  // a direct foundation has no pile forces to refresh
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
    // The level-1 shear re-check failed: its result goes; the level-2 shear is not re-checked while
    // "せん断照査時の震度法の配筋" is off.
    EXPECT_EQ(counted.level1Rechecks, 1);
    EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingShear, 0), 0);
    EXPECT_EQ(counted.level2Rechecks, 0);
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0);

    const forms::GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.Cols(), 6);
    EXPECT_EQ(grid.Text(0, 2), "A-A断面");
    EXPECT_EQ(grid.Text(3, 0), "下側鉄筋");
    EXPECT_EQ(grid.Text(2, 1), "ｱｳﾄ数");
    // Counted by hand: three switched on, two of them not OK.
    EXPECT_EQ(grid.Text(1, 2), "3");
    EXPECT_EQ(grid.Text(2, 2), "2");
    EXPECT_EQ(grid.Cell(2, 2)->backColour, 255);
    EXPECT_EQ(grid.Cell(2, 2)->foreColour, 0x010101);
    EXPECT_EQ(grid.Text(1, 3), "1");
    EXPECT_EQ(grid.Text(2, 3), "0");
    EXPECT_EQ(grid.Cell(2, 3)->backColour, 0);
    // Lists switched off.
    EXPECT_EQ(grid.Text(3, 2), "-");
    EXPECT_EQ(grid.Text(2, 4), "-");

    // With "せん断照査時の震度法の配筋" on, a failed level-2 re-check clears the level-2 shear.
    model.GetFootingOptionRecord().Set(kFootLevel2RefersLevel1Bars, 1);
    counted.level2RecheckAnswer = 0;
    context.opener.AnswerOk<FootingCheckSheetBlock>("CPSheetMomentPos");
    form.OnCalculate();
    EXPECT_EQ(counted.level2Rechecks, 1);
    EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0);
}

TEST_F(FootingCheckFormsTest, ShearPagesKnowWhichBarsTheyCanTake) {
    CTarvoACalc& model = context.Model();
    model.SetCalcDone(CTarvoACalc::kGroundReaction, 1);
    model.GetFootingOptionRecord().Set(kFootLevel1RefersLevel2Bars, 0);
    model.GetFootingOptionRecord().Set(kFootShearSpanCorrection, 1);
    g_CodeEdition = 2;
    // A-A lower bars have a checked bending position at level 1; C-C upper bars only a list without
    // a checked one.
    CheckPositionsOnPage(*calc::GetFootingCheckRoot(model, 0, 0, 1, 1), {0.9}, 0);
    FootingCheckRuns runs = counted.Runs();
    CFDataFootingCalcShear form(context, &runs);
    context.opener.Answer<FootingCheckSheetBlock>("CPSheetMomentPos", [](FootingCheckSheetBlock& block) {
        EXPECT_EQ(block.shear, 1);
        EXPECT_EQ(block.pages[0].bendingAvailable[1], 1);
        EXPECT_EQ(block.pages[0].bendingAvailable[0], 0);
        EXPECT_EQ(block.pages[2].bendingAvailable[0], 0);
        EXPECT_EQ(block.pages[0].shearSpanFlag, 1);
        CheckPositionsOnPage(*block.pages[0].roots[1], {1.4}, 1);
        return forms::kIdOk;
    });
    form.OnCalculate();
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingShear, 0), 0);
    EXPECT_EQ(form.Shown().Grid().Text(4, 2), "1");
    EXPECT_EQ(form.Shown().Grid().Text(3, 2), "1");

    // From edition index 3 the span correction is not handed on.
    g_CodeEdition = 3;
    context.opener.Answer<FootingCheckSheetBlock>("CPSheetMomentPos", [](FootingCheckSheetBlock& block) {
        EXPECT_EQ(block.pages[0].shearSpanFlag, 0);
        return forms::kIdCancel;
    });
    form.OnCalculate();
}

TEST_F(FootingCheckFormsTest, Level2ShearOkMarksTheSwitchedOnLists) {
    CTarvoACalc& model = context.Model();
    model.SetFoundationType(1);
    // A pile foundation's checks take its pile layout (杭径/杭配置).
    ::abutment::test::SetTwoByTwoPiles(model.GetPileArrangement());
    FootingCheckRuns runs = counted.Runs();
    CFDataFootingCalcEqShear form(context, &runs);
    context.opener.Answer<FootingCheckSheetBlock>("CPSheetEqShearPos", [](FootingCheckSheetBlock& block) {
        EXPECT_EQ(block.pages.size(), 2u);
        EXPECT_EQ(block.level1, 0);
        CheckPositionsOnPage(*block.pages[1].roots[0], {1.0, 1.2}, 0);
        return forms::kIdOk;
    });
    form.OnCalculate();
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0);
    const forms::GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.Text(1, 3), "2");
    EXPECT_EQ(grid.Text(2, 3), "0");
    EXPECT_EQ(grid.Text(1, 2), "-");
}

TEST_F(FootingCheckFormsTest, TheLevel2BendingFormStopsWhenItsCasesCannotBeBuilt) {
    CTarvoACalc& model = context.Model();
    model.SetFoundationType(1);
    // A pile foundation's checks take its pile layout (杭径/杭配置).
    ::abutment::test::SetTwoByTwoPiles(model.GetPileArrangement());
    FootingCheckRuns runs = counted.Runs();
    counted.level2Answer = 0;
    CFDataFootingCalcEqMoment form(context, &runs);
    form.OnCalculate();
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_EQ(context.Messages()[0], "ﾚﾍﾞﾙ2地震動の計算ｹｰｽの作成に失敗しました");
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_EQ(PositionCount(model, 0, 0, 0, 0), 0u);

    // Built: two pages, and after OK the OK/OUT grid of the level-2 lists.
    counted.level2Answer = 1;
    model.SetCalcDone(CTarvoACalc::kFootingShear, 1);
    model.GetFootingOptionRecord().Set(kFootLevel1RefersLevel2Bars, 1);
    context.opener.Answer<FootingCheckSheetBlock>("CPSheetEqMoment", [](FootingCheckSheetBlock& block) {
        EXPECT_EQ(block.pages.size(), 2u);
        EXPECT_TRUE(block.pages[0].caseNames.empty());
        CheckPositionsOnPage(*block.pages[0].roots[0], {0.8}, 0);
        CheckPositionsOnPage(*block.pages[1].roots[1], {0.8}, 1);
        return forms::kIdOk;
    });
    form.OnCalculate();
    EXPECT_EQ(counted.level2Rechecks, 1);
    EXPECT_EQ(counted.level1Rechecks, 1);
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingEqBending, 0), 0);
    const forms::GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Text(1, 1), "OK");
    EXPECT_EQ(grid.Text(2, 2), "OUT");
    EXPECT_EQ(grid.Cell(2, 2)->backColour, 255);
    EXPECT_EQ(grid.Text(2, 1), "-");
}

}  // namespace
}  // namespace abutment::ui::calc_forms_test
