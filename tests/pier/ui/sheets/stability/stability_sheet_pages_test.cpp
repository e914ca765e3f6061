// The pier's side of the pile-reaction and ground-data sheets on the saved pile and direct fixtures:
// the pages filled from the model at level 1 and level 2, the reactions stored back into the model's
// records (and nothing stored when the model no longer holds the pages' records), the ground
// dialogs' block in and out, and the pier's words of the option sheet.

#include "pier/calc/footing/level2_cases.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/ui/sheets/stability/ground_pages.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "pier/ui/sheets/stability/stability_sheet_words.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace pier::ui {
namespace {

class PileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::uint8_t> bytes;
        ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "report" / "pile_si_ed4.zwd", bytes).has_value());
        platform::Archive ar(bytes);
        doc.Serialize(ar);
        ASSERT_EQ(Model().GetFoundationType(), 1);
    }
    CTarvoPCalc& Model() { return doc.GetModel(); }
    static double FirstR(CForceTableRoot& record) {
        CPileReactInfo react;
        PierPileReacts(record)->GetReact(0, 0, react);
        return react.m_dR;
    }

    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    PileReactSheetPresenter sheet;
};

TEST_F(PileFixture, TheLevel1PagesHoldCopiesOfTheStabilityResultsAndTheCases) {
    FillPileReactPages(sheet, Model(), 0, 1);
    for (int d = 0; d < 2; ++d) {
        const PileReactPagePresenter& page = sheet.Page(d);
        EXPECT_EQ(page.RecordCount(), Model().GetSafetyResultCount(d));
        EXPECT_EQ(page.Direction(), d);
        EXPECT_EQ(page.Level2(), 0);
    }
    const editgrid::StyledLayout layout = sheet.Page(0).Layout(1);
    EXPECT_EQ(layout.Text(1, 3), Model().GetCalcCase(0, Model().FindSafetyResult(0, 0)->GetCaseIndex())->m_strName);
    // A page's copy is the page's own: the model's record keeps its value until the pages are stored.
    PileReactRowBlock seen;
    sheet.Page(0).RunRowDialog(1, [&](const char*, int, PileReactRowBlock& block) {
        seen = block;
        CPileReactInfo react;
        block.reacts.GetReact(0, 0, react);
        react.m_dR += 100.0;
        block.reacts.SetReact(0, 0, react);
        return true;
    });
    EXPECT_EQ(seen.pileHeadOption, calc::UsesStabilityPileReactions(Model(), 1));
    const double before = FirstR(*Model().GetSafetyResult(0, 0));
    ASSERT_TRUE(StorePileReactPages(sheet, Model()));
    EXPECT_DOUBLE_EQ(FirstR(*Model().GetSafetyResult(0, 0)), before + 100.0);
}

TEST_F(PileFixture, TheLevel2PagesHoldTheSeismicPileResults) {
    ASSERT_GT(Model().GetEqCaseRoot().GetCaseCount(0), 0);
    FillPileReactPages(sheet, Model(), 1, 0);
    EXPECT_EQ(sheet.Page(0).RecordCount(), Model().GetEqCaseRoot().GetCaseCount(0));
    EXPECT_EQ(sheet.Page(0).ButtonCaption(), "表示(&D)...");
    const editgrid::StyledLayout layout = sheet.Page(0).Layout(1);
    EXPECT_EQ(layout.cols, 5);
    EXPECT_FALSE(layout.Text(1, 1).empty());
    int opened = 0;
    EXPECT_EQ(sheet.Page(0).RunRowDialog(1, [&](const char*, int, PileReactRowBlock& block) {
        ++opened;
        return block.reacts.GetRowCount() > 0;
    }), PileReactPagePresenter::RowOutcome::Looked);
    EXPECT_EQ(opened, 1);
}

TEST_F(PileFixture, NothingIsStoredWhenTheModelLostThePagesRecords) {
    FillPileReactPages(sheet, Model(), 0, 1);
    sheet.Page(0).RunRowDialog(1, [](const char*, int, PileReactRowBlock& block) {
        CPileReactInfo react;
        react.m_dR = -1.0;
        block.reacts.SetReact(0, 0, react);
        return true;
    });
    const double before = FirstR(*Model().GetSafetyResult(0, 0));
    Model().TruncateSafetyResults(1, 0);
    EXPECT_FALSE(StorePileReactPages(sheet, Model()));
    EXPECT_EQ(FirstR(*Model().GetSafetyResult(0, 0)), before);
}

TEST(GroundPages, TheDialogsBlockGoesInAndTheSlopeValuesComeBackOnlyWhereTheyApply) {
    GroundDataBlock block;
    block.directions[0] = {1.0, 2.0, 30.0, 0.5, 1};
    block.directions[1] = {3.0, 4.0, 99.0, 88.0, 0};
    SafeGroundSheetPresenter sheet(true);
    CopyGroundPagesIn(sheet, block);
    EXPECT_TRUE(sheet.Page(0).IsEditable());
    EXPECT_TRUE(sheet.Page(0).HasSlope());
    EXPECT_FALSE(sheet.Page(1).HasSlope());
    EXPECT_EQ(sheet.Page(1).H2(), 4.0);
    GroundDataBlock back = block;
    back.directions[1].beta = 7.0;  // what the block holds stays where the page has no slope
    StoreGroundPages(sheet, back);
    EXPECT_EQ(back.directions[0].beta, 30.0);
    EXPECT_EQ(back.directions[1].beta, 7.0);
    EXPECT_EQ(back.directions[1].h1, 3.0);
}

TEST(StabilityOptionWords, AreThePiersTables) {
    const SafeOptionWords& words = PierSafeOptionWords();
    EXPECT_STREQ(words.slopeSideName(1, 1), "起点側");
    EXPECT_STREQ(words.slopeSideName(0, 2), "右側");
    EXPECT_STREQ(words.methodName(3), "NEXCO(旧道路公団)設計要領(H9)");
}

}  // namespace
}  // namespace pier::ui
