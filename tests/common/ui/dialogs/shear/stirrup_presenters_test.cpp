// The stirrup selection, decision and display dialogs without their windows: the candidate grid
// with its limits in red, leg counts against hand-worked counts, the angle and its range, the areas
// of the decision following spacing, bar and count, refused values held apart, and the display.

#include "../../fields/fake_field_host.h"
#include "common/ui/dialogs/shear/stirrup_decide_presenter.h"
#include "common/ui/dialogs/shear/stirrup_select_presenter.h"
#include "common/ui/dialogs/shear/stirrup_view_presenter.h"
#include "stirrup_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fields_test::FakeFieldHost;
constexpr int kOther = 1;  // a control outside the fields

// Gravitational units: spacings in cm, areas in cm², D13 = 1.267 cm² and D16 = 1.986 cm² (the table).
class StirrupSelection : public shear_test::StirrupDesignFixture {
protected:
    void Open() {
        ASSERT_NE(select.Prepare(design, g_UnitSystem), 0);
        select.Open();
    }
    // Legs of bar `bar` (grid row) at spacing column `col`.
    int Legs(int row, int col) const { return std::stoi(select.CellText(row, col)); }

    StirrupSelectPresenter select;
    FakeFieldHost host{select.Fields()};
};

TEST_F(StirrupSelection, ASpacingLimitOf22Point5CmTakesItsColumnAndTheWiderSpacingsAreRed) {
    Open();
    std::vector<std::string> headers;
    for (int col = 0; col < select.GridCols(); ++col) headers.push_back(select.ColumnHeader(col));
    const std::vector<std::string> expected{"間隔",     "10.00 cm", "12.50 cm", "15.00 cm", "20.00 cm",
                                            "22.50 cm", "25.00 cm", "30.00 cm", "50.00 cm"};
    EXPECT_EQ(headers, expected);
    EXPECT_EQ(select.GridRows(), 14);  // 13 deformed bars and the header
    EXPECT_EQ(select.RowHeader(3), "D13");
    EXPECT_EQ(select.CellText(3, 1).substr(select.CellText(3, 1).size() - 4), " 本");
    for (int row = 1; row <= 13; ++row) {
        for (int col = 1; col <= 8; ++col) {
            // D6 and D10 lie below the smallest bar; 25, 30 and 50 cm beyond the largest spacing.
            const bool red = row < 3 || col > 5;
            EXPECT_EQ(select.CellIsRed(row, col), red) << "row " << row << " col " << col;
        }
    }
    EXPECT_TRUE(select.ShowsLimits());
    EXPECT_EQ(select.MinimumBarText(), "D13");
    EXPECT_EQ(select.MaximumSpacingText(), "22.50 cm");
    EXPECT_EQ(select.WidthNote(), "部材幅 : 250.00 cm");
}

TEST_F(StirrupSelection, ASpacingLimitWithinATenthOfAListedSpacingReplacesIt) {
    design.m_data.m_dSpacingLimit = 20.05;
    design.m_data.m_strStirrupBar.clear();
    Open();
    EXPECT_EQ(select.SpacingCount(), 7);
    EXPECT_EQ(select.GridCols(), 8);
    EXPECT_EQ(select.ColumnHeader(4), "20.05 cm");
    EXPECT_FALSE(select.HasMinimumBar());
    EXPECT_EQ(select.MinimumBarText(), "-");
    EXPECT_FALSE(select.CellIsRed(1, 1));  // no smallest bar: no row is red
    EXPECT_TRUE(select.CellIsRed(1, 5));
}

TEST_F(StirrupSelection, LegCountsFollowTheAngleAsWorkedByHand) {
    Open();
    // θ 90: Awn = k1·s = 0.5·10 = 5.0 cm², Awmin = k2·s = 1.0; D13 5.0/1.267 = 3.95 → 4, D16 2.52 → 3.
    // At 22.5 cm: Awn 11.25; D13 8.88 → 9.
    EXPECT_EQ(Legs(3, 1), 4);
    EXPECT_EQ(Legs(4, 1), 3);
    EXPECT_EQ(Legs(3, 5), 9);
    ASSERT_TRUE(select.SelectCell(3, 1));
    EXPECT_EQ(select.AwnText(), "     5.000");
    EXPECT_EQ(select.AwminText(), "     1.000");
    EXPECT_EQ(select.AwText(), "     5.068");  // 4 × 1.267

    bool refilled = false;
    select.SetOnRecount([&] { refilled = true; });
    host.Type(2017, "45");
    EXPECT_TRUE(host.LeaveTo(2017, kOther));
    EXPECT_TRUE(refilled);
    // θ 45: sin + cos = 1.4142: Awn = 5.0/1.4142 = 3.536, Awmin = 1.0·0.7071; D13 2.79 → 3, D16 1.78 → 2;
    // at 22.5 cm Awn 7.955, D13 6.28 → 7.
    EXPECT_EQ(Legs(3, 1), 3);
    EXPECT_EQ(Legs(4, 1), 2);
    EXPECT_EQ(Legs(3, 5), 7);
    EXPECT_EQ(select.AwnText(), "     3.536");
    EXPECT_EQ(design.m_data.m_dTheta, 45.0);
}

TEST_F(StirrupSelection, TheAngleMustLieAboveZeroAndUpToNinetyAndARefusedOneReachesNothing) {
    Open();
    for (const char* refused : {"0", "90.01"}) {
        host.Type(2017, refused);
        EXPECT_FALSE(host.LeaveTo(2017, kOther)) << refused;
        EXPECT_EQ(LastText(), "0.00 から 90.00 の範囲で入力してください");
        EXPECT_EQ(design.m_data.m_dTheta, 90.0);
        EXPECT_EQ(Legs(3, 1), 4);
        // Going on with the angle still refused shows the message again and applies nothing.
        EXPECT_FALSE(select.ApplyCurrent());
        EXPECT_TRUE(arrangement.m_strBarName.empty());
    }
    host.Type(2017, "90");
    EXPECT_TRUE(host.LeaveTo(2017, kOther));
    EXPECT_EQ(host.texts[2017], "90.00");
}

TEST_F(StirrupSelection, HeadersAndEmptyCellsChangeNothing) {
    Open();
    ASSERT_TRUE(select.SelectCell(4, 2));
    const std::string aw = select.AwText();
    EXPECT_FALSE(select.SelectCell(0, 2));
    EXPECT_FALSE(select.SelectCell(4, 0));
    EXPECT_FALSE(select.SelectCell(4, 9));
    EXPECT_FALSE(select.SelectCell(14, 2));
    EXPECT_EQ(select.CurrentBar(), 3);
    EXPECT_EQ(select.CurrentSpacing(), 1);
    EXPECT_EQ(select.AwText(), aw);
}

// The decision dialog on the candidate D13 at 10 cm (4 legs, Awn 5.0, Awmin 1.0 cm²).
class StirrupDecision : public StirrupSelection {
protected:
    void SetUp() override {
        Open();
        ASSERT_TRUE(select.SelectCell(3, 1));
        ASSERT_TRUE(select.ApplyCurrent());
        decide.SetDesign(&design, g_UnitSystem);
        decide.Open();
    }
    StirrupDecidePresenter decide;
    FakeFieldHost decideHost{decide.Fields()};
};

TEST_F(StirrupDecision, DoublingTheSpacingDoublesTheRequirementsAndAwFollowsOnlyBarAndCount) {
    EXPECT_EQ(arrangement.m_strBarName, "D13");
    EXPECT_EQ(decideHost.texts[2025], "4");
    EXPECT_EQ(decideHost.texts[2026], "10.00");
    EXPECT_EQ(decide.AwText(), "5.068");
    EXPECT_FALSE(decide.TooLittle());

    decideHost.Type(2026, "20");
    EXPECT_TRUE(decideHost.LeaveTo(2026, kOther));
    EXPECT_NEAR(arrangement.m_dAreaByForce, 10.0, 1e-9);
    EXPECT_NEAR(arrangement.m_dMinimumArea, 2.0, 1e-9);
    EXPECT_NEAR(arrangement.m_dRequiredArea, 10.0, 1e-9);
    EXPECT_EQ(decide.AwText(), "5.068");  // unchanged by the spacing
    EXPECT_TRUE(decide.TooLittle());      // Aw below the requirement shows on red

    decideHost.Type(2025, "8");
    EXPECT_TRUE(decideHost.LeaveTo(2025, kOther));
    EXPECT_EQ(decide.AwText(), "10.136");  // 8 × 1.267
    EXPECT_FALSE(decide.TooLittle());
    decide.SelectBar(3);  // D16 (D6, D10, D13, D16, ...): 8 × 1.986
    EXPECT_EQ(arrangement.m_strBarName, "D16");
    EXPECT_EQ(decide.AwText(), "15.888");
    EXPECT_NEAR(arrangement.m_dAreaByForce, 10.0, 1e-9);
}

TEST_F(StirrupDecision, ARefusedCountOrSpacingIsHeldApartAndTheAreasStayFinite) {
    decideHost.Type(2025, "0");
    EXPECT_FALSE(decideHost.LeaveTo(2025, kOther));
    EXPECT_EQ(LastText(), "0 から 10000 の範囲で入力してください");
    EXPECT_EQ(arrangement.m_nSets, 4);
    decideHost.Type(2025, "10000");
    EXPECT_TRUE(decideHost.LeaveTo(2025, kOther));
    EXPECT_EQ(arrangement.m_nSets, 10000);

    decideHost.Type(2026, "0");
    EXPECT_FALSE(decideHost.LeaveTo(2026, kOther));
    EXPECT_EQ(LastText(), "0.00 から 1000.00 の範囲で入力してください");
    EXPECT_EQ(arrangement.m_dSpacing, 10.0);
    decide.SelectBar(2);  // D13 again: a recompute while the refused spacing waits
    EXPECT_NEAR(arrangement.m_dAreaByForce, 5.0, 1e-9);
    decideHost.Type(2026, "5");
    EXPECT_TRUE(decideHost.LeaveTo(2026, kOther));
    EXPECT_NEAR(arrangement.m_dAreaByForce, 2.5, 1e-9);
    EXPECT_NEAR(arrangement.m_dMinimumArea, 0.5, 1e-9);
}

TEST_F(StirrupDecision, OkTakesTheCountTypedAndNotYetLeft) {
    decideHost.Type(2025, "6");
    EXPECT_TRUE(decide.Fields().OnOk());
    EXPECT_EQ(arrangement.m_nSets, 6);
    EXPECT_DOUBLE_EQ(arrangement.m_dAw, 6 * 1.267);
    decideHost.Type(2025, "0");
    EXPECT_FALSE(decide.Fields().OnOk());  // refused: the dialog stays open
    EXPECT_EQ(arrangement.m_nSets, 6);
}

TEST_F(StirrupDecision, GoingOnAgainOverwritesTheArrangementWithTheNewCandidate) {
    decideHost.Type(2025, "8");
    EXPECT_TRUE(decideHost.LeaveTo(2025, kOther));
    ASSERT_TRUE(select.SelectCell(4, 2));  // D16 at 12.5 cm: Awn 6.25, 6.25/1.986 = 3.15 → 4
    ASSERT_TRUE(select.ApplyCurrent());
    EXPECT_EQ(arrangement.m_strBarName, "D16");
    EXPECT_EQ(arrangement.m_nSets, 4);
    EXPECT_DOUBLE_EQ(arrangement.m_dSpacing, 12.5);
    EXPECT_NEAR(arrangement.m_dAreaByForce, 6.25, 1e-9);
}

TEST_F(StirrupDecision, TextsFollowTheUnitSystemAndAnUnknownBarOpensOnTheFirst) {
    EXPECT_EQ(decide.SpacingLabel(), "間隔(cm)");
    EXPECT_EQ(decide.AwLabel(), "Aw(cm2)");
    EXPECT_EQ(decide.WidthNote(), "※部材幅 250.00 cm 当たり");
    arrangement.m_strBarName = "X99";
    StirrupDecidePresenter other;
    other.SetDesign(&design, g_UnitSystem);
    other.Open();
    EXPECT_EQ(other.SelectedBar(), 0);
}

class StirrupDecisionSI : public shear_test::StirrupDesignFixture {
protected:
    StirrupDecisionSI() : StirrupDesignFixture(1) {}
};

TEST_F(StirrupDecisionSI, TheSpacingReachesTenThousandMillimetres) {
    arrangement.m_strBarName = "D13";
    arrangement.m_nSets = 2;
    arrangement.m_dBarArea = 126.7;
    arrangement.m_dSpacing = 150.0;
    StirrupDecidePresenter decide;
    FakeFieldHost host(decide.Fields());
    decide.SetDesign(&design, 1);
    decide.Open();
    EXPECT_EQ(decide.SpacingLabel(), "間隔(mm)");
    host.Type(2026, "10000.1");
    EXPECT_FALSE(host.LeaveTo(2026, kOther));
    EXPECT_EQ(LastText(), "0.0 から 10000.0 の範囲で入力してください");
    host.Type(2026, "10000");
    EXPECT_TRUE(host.LeaveTo(2026, kOther));
    EXPECT_EQ(decide.AwText(), "253.4");  // 2 × 126.7 mm²
}

TEST(StirrupView, AwBelowAwnIsRedEqualIsNotAndTheSpacingFollowsTheUnits) {
    CRcShearStArrInfo a;
    a.m_dAreaByForce = 253.4;
    a.m_dMinimumArea = 100.0;
    a.m_dAw = 253.4;
    a.m_dSpacing = 125.0;
    a.m_nSets = 2;
    a.m_strBarName = "D13";
    StirrupViewPresenter view;
    view.Show(a, 1);
    EXPECT_FALSE(view.Insufficient());
    EXPECT_EQ(view.SpacingLabel(), "間隔(mm)");
    EXPECT_EQ(view.SpacingText(), "125.0");
    EXPECT_EQ(view.AwText(), "253.4");
    EXPECT_EQ(view.CountText(), "2");
    EXPECT_EQ(view.AngleText(), "90.00");
    a.m_dAw = 253.3;  // above Awmin, below Awn
    view.Show(a, 1);
    EXPECT_TRUE(view.Insufficient());
    a.m_dSpacing = 12.5;
    view.Show(a, 0);
    EXPECT_EQ(view.SpacingLabel(), "間隔(cm)");
    EXPECT_EQ(view.SpacingText(), "12.50");
    EXPECT_EQ(view.AwText(), "253.300");
}

}  // namespace
