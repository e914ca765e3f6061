// The stability result page and the summary page without their windows: the verdicts of each case on
// red, infinity and the marks of checks not made, the one editable column and the print settings it
// writes back on OK, and the summary's counts by the calculated flag and the check switches.

#include "../../option_sheets/stability/stability_fixtures.h"
#include "common/ui/results/stability/safe_result_list.h"
#include "common/ui/results/stability/safe_result_summary.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using stability_test::DirectResult;

class SafeResultList : public ::testing::Test {
protected:
    SafeResultList() : scope(messages), cases(stability_test::Cases({"常時", "地震時"})) {
        // Case 1: every check passes; the sliding factor just below infinity.
        auto good = DirectResult(0, 0, 1, 1000.0, 100.0);
        DirectCheckRecord& g = good->m_checkRecord;
        g.m_dE = 0.123;
        g.m_bEccentricityOK = 1;
        g.m_dSlidingFactor = 9999.99;
        g.m_bSlidingOK = 1;
        g.m_dQ1 = 250.04;
        g.m_bReactionComputed = 1;
        g.m_bReactionOK = 1;
        g.m_dQa = 1234.4;
        g.m_bBearingOK = 1;
        g.m_nStepFaceCount = 2;
        g.m_nGoverningFace = 1;
        g.m_stepFaces[1].m_dTauSum = 45.26;
        g.m_bStepOK = 1;
        good->m_caseRecord.m_nPrintSetting = 2;
        // Case 2: the ground reaction cannot be computed, everything else fails; sliding infinite.
        auto bad = DirectResult(1, 2, 0, 10.0, 0.0);
        DirectCheckRecord& b = bad->m_checkRecord;
        b.m_dE = 5.5;
        b.m_dSlidingFactor = 1.0e4;
        b.m_bReactionComputed = 0;
        b.m_nStepFaceCount = 0;
        // Case 3: computed, but beyond the allowable value.
        auto over = DirectResult(1, 1, 0, 10.0, 0.0);
        over->m_checkRecord.m_bReactionComputed = 1;
        over->m_checkRecord.m_dQ1 = 812.345;
        over->m_checkRecord.m_bReactionOK = 0;
        owned.push_back(std::move(good));
        owned.push_back(std::move(bad));
        owned.push_back(std::move(over));
    }
    void Open(SafeResultListPresenter& page, std::int32_t bearing, std::int32_t stepFace, std::int32_t unitSystem) {
        std::vector<CTarvoSafetyBase*> results;
        for (auto& r : owned) results.push_back(r.get());
        std::vector<const CTarvoCalcCaseBase*> names;
        for (std::size_t i = 0; i < cases.GetCount(); ++i) names.push_back(cases.GetCase(static_cast<std::ptrdiff_t>(i)));
        page.CopyIn(results, names, bearing, stepFace, unitSystem);
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CCalcCaseRootBase cases;
    std::vector<std::unique_ptr<CTarvoSafetyFoundResult>> owned;
    SafeResultListSheetPresenter sheet;
};

TEST_F(SafeResultList, EachCaseShowsItsVerdictsWithTheFailingOnesOnRed) {
    SafeResultListPresenter& page = sheet.Page(0);
    Open(page, 1, 1, 1);
    const editgrid::StyledLayout layout = page.Layout();
    EXPECT_EQ(page.CountText(), "3");
    EXPECT_EQ(layout.rows, 4);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{300, 600, 2100, 700, 500, 600, 600, 800, 800, 800}));
    EXPECT_EQ(layout.Text(0, 9), "段切り面");
    const std::vector<std::string> good{"1", "2", "常時", "なし", "考慮", "0.12", "9999.99", "250.0", "1234", "45.3"};
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(layout.Text(1, col), good[static_cast<std::size_t>(col)]) << col;
        EXPECT_EQ(layout.BackOf(1, col), editgrid::kWhite) << col;
    }
    EXPECT_EQ(layout.Text(2, 6), "∞");
    EXPECT_EQ(layout.AlignOf(2, 6), editgrid::kCentre);
    EXPECT_EQ(layout.Text(2, 7), "×");
    EXPECT_EQ(layout.AlignOf(2, 7), editgrid::kCentre);
    for (int col : {5, 6, 7, 8}) EXPECT_EQ(layout.BackOf(2, col), SafeResultListPresenter::kFailing) << col;
    EXPECT_EQ(layout.Text(2, 9), "-");  // no step face in this case
    EXPECT_EQ(layout.BackOf(2, 9), editgrid::kWhite);
    EXPECT_EQ(layout.Text(2, 3), "右→");
    EXPECT_EQ(layout.Text(3, 7), "812.3");
    EXPECT_EQ(layout.BackOf(3, 7), SafeResultListPresenter::kFailing);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 2);
    EXPECT_EQ(layout.dropDowns.at(1).size(), 3u);
}

TEST_F(SafeResultList, ChecksSwitchedOffShowDashesAndGravitationalUnitsTwoDecimals) {
    SafeResultListPresenter& page = sheet.Page(1);
    Open(page, 0, 0, 0);
    const editgrid::StyledLayout layout = page.Layout();
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(layout.Text(row, 8), "-");
        EXPECT_EQ(layout.Text(row, 9), "-");
        EXPECT_EQ(layout.BackOf(row, 8), editgrid::kWhite);
    }
    EXPECT_EQ(layout.Text(1, 7), "250.04");
    EXPECT_EQ(layout.Text(3, 7), "812.35");
}

TEST_F(SafeResultList, OnlyThePrintColumnOfACaseRowIsEditedAndOkStoresItsNumber) {
    SafeResultListPresenter& page = sheet.Page(0);
    Open(page, 1, 0, 1);
    for (int row = 0; row <= 4; ++row)
        for (int col = 0; col < 10; ++col)
            EXPECT_EQ(page.CanEdit(row, col), col == 1 && row >= 1 && row <= 3) << row << "," << col;
    // Cancel without an edit closes without asking.
    EXPECT_TRUE(sheet.Sheet().OnCancel(0));
    EXPECT_TRUE(messages.Shown().empty());

    editgrid::Edit edit{2, 1, "概略", false};
    page.ValidateEdit(edit, {fields::FocusPlace::Control, 1525});
    EXPECT_EQ(edit.text, "1");
    EXPECT_EQ(page.PrintText(1), "1");
    EXPECT_EQ(SafeResultListPresenter::NormalisePrintText("詳細"), "2");
    EXPECT_EQ(SafeResultListPresenter::NormalisePrintText("なし"), "0");
    EXPECT_EQ(SafeResultListPresenter::NormalisePrintText("x"), "x");
    EXPECT_EQ(owned[1]->m_caseRecord.m_nPrintSetting, 2);  // nothing written before OK
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(sheet.Sheet().OnCancel(0));
    EXPECT_EQ(messages.Shown().at(0).text, "変更を無効にしてよろしいですか");
    EXPECT_EQ(messages.Shown().at(0).icon, platform::MessageIcon::Question);
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(owned[1]->m_caseRecord.m_nPrintSetting, 1);
    EXPECT_EQ(owned[0]->m_caseRecord.m_nPrintSetting, 2);
}

// A pile foundation's result has no direct-foundation checks; a governing face index beyond the
// faces stored (a damaged document) shows "-".
TEST_F(SafeResultList, ResultsWithoutChecksOrWithABadFaceIndexShowDashes) {
    owned[0]->m_checkRecord.m_nGoverningFace = 7;
    CTarvoSafetyPileResult pile;
    SafeResultListPresenter& page = sheet.Page(0);
    std::vector<CTarvoSafetyBase*> results{owned[0].get(), &pile};
    page.CopyIn(results, {}, 1, 1, 1);
    const editgrid::StyledLayout layout = page.Layout();
    EXPECT_EQ(layout.Text(1, 9), "-");
    EXPECT_EQ(layout.Text(1, 2), "");
    for (int col = 5; col < 10; ++col) EXPECT_EQ(layout.Text(2, col), "-");
}

TEST(SafeResultSummary, NothingShowsBeforeTheCalculationAndSwitchedOffLinesStayEmpty) {
    SafeResultSummaryPresenter page;
    SafeResultSummaryPresenter::Inputs inputs;
    inputs.calculated = 0;
    inputs.ultimateBearing = 1;
    inputs.stepFace = 1;
    inputs.caseCount = 6;
    inputs.failed = {1, 2, 3, 4, 5};
    page.SetInputs(inputs);
    SafeResultSummaryPresenter::Shown shown = page.ShowResults();
    for (const std::string& text : shown.texts) EXPECT_EQ(text, "");
    EXPECT_TRUE(shown.stepFaceEnabled);

    inputs.calculated = 1;
    page.SetInputs(inputs);
    shown = page.ShowResults();
    EXPECT_EQ(shown.texts, (std::array<std::string, 6>{"6", "1", "2", "3", "4", "5"}));

    inputs.stepFace = 0;
    inputs.ultimateBearing = 0;
    inputs.failed = {0, -1, 0, -1, 5};
    page.SetInputs(inputs);
    shown = page.ShowResults();
    EXPECT_EQ(shown.texts, (std::array<std::string, 6>{"6", "0", "", "0", "", ""}));
    EXPECT_FALSE(shown.stepFaceEnabled);
    EXPECT_FALSE(shown.bearingEnabled);
}

}  // namespace
