// "上載土による作用力" and "浮力による作用力" of chapter 2 on the direct SI pier (seismic water level
// 2.5 m with buoyancy; soil of constant height 2.5 m added where a test needs it): which items print
// under which settings, what opens a block, and the inertia of limited surcharge soil in its totals.

#include "pier/report/chapters/forces/chapter_test.h"

#include "common/model/forces/force_list.h"
#include "common/model/text/text_format.h"
#include "pier/calc/forces/soil_forces.h"

#include <algorithm>

namespace report_test {
namespace {

using report_fixtures::Fixture;

class SoilSections : public ForcesChapterTest {
protected:
    void SetUp() override { Open(Fixture::DirectSi4); }
    int Surcharge(int direction, int item, int first = 1) {
        return Draw([&](graphics::DrawingSurface* s, int y) {
            return soil.PrintSurchargeSoilForces(s, y, 3, 2, direction, item, first);
        });
    }
    int Buoyancy(int direction, int state, int item, int first = 1) {
        return Draw([&](graphics::DrawingSurface* s, int y) {
            return soil.PrintBuoyancyForces(s, y, 3, 3, direction, state, item, first);
        });
    }
    std::vector<int> PresentSurchargeItems(int direction) {
        std::vector<int> present;
        for (int item = 0; item < pier::SoilForceSections::kSurchargeItemCount; ++item)
            if (Surcharge(direction, item) > 0) present.push_back(item);
        return present;
    }
    bool HasText(const std::string& text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(SoilSections, SoilWhoseInertiaIsNotConsideredPrintsItsWeightOnly) {
    SetSurcharge(0);
    for (int d = 0; d < 2; ++d) EXPECT_EQ(PresentSurchargeItems(d), (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << d;
    // Considered: the horizontal items follow in both directions (each has a seismic case).
    SetSurcharge(1);
    EXPECT_EQ(PresentSurchargeItems(0).size(), 14u);
    // The section heading with the formulas opens direction 0's first item only.
    const int opener = Surcharge(0, 0);
    EXPECT_TRUE(HasText("3-2 .上載土による作用力"));
    EXPECT_TRUE(HasText("[橋軸方向]"));
    EXPECT_TRUE(Printed("■鉛直力"));
    const int second = Surcharge(1, 0, 0);
    EXPECT_FALSE(HasText("3-2 .上載土による作用力"));
    EXPECT_TRUE(HasText("[直角方向]"));
    EXPECT_GT(opener, second - 2 * L());
    // Without soil nothing prints.
    CTarvoSoilData none = Model().GetSoilData();
    none.m_nShape = 0;
    Model().SetSoilData(none);
    EXPECT_TRUE(PresentSurchargeItems(0).empty());
}

// The totals of the inertia take the soil up to the limit height, as the tables above them and the
// stability forces do (without the limit ΣH and ΣMy would contradict the tables).
TEST_F(SoilSections, TheTotalsOfLimitedInertiaAgreeWithTheTablesAndTheStabilityForces) {
    SetSurcharge(2, 1.0);
    ASSERT_GT(Surcharge(0, 13), 0);
    const DumpedTable& sums = dump.Tables().back();
    ASSERT_EQ(sums.rows, 2);
    EXPECT_EQ(sums.Text(0, 0), "ΣH");
    EXPECT_EQ(sums.Text(1, 0), "ΣMy");
    const int total = sums.columns - 2;  // label, terms, "=", total, unit
    CForceList stability;
    pier::calc::CalcSurchargeSoilForces(Model(), 0, stability);
    EXPECT_EQ(sums.Text(0, total), FormatNumber("%.1f", stability.m_dH));
    EXPECT_EQ(sums.Text(1, total), FormatNumber("%.1f", stability.m_dMy));
    // The soil's own horizontal table (item 8) lists H of the same limited soil.
    CForceList whole;
    pier::calc::CalcSoilBlockForces(Model(), 0, Model().GetUnitWeight().m_dSurcharge, -1.0, whole);
    CForceList limited;
    pier::calc::CalcSoilBlockForces(Model(), 0, Model().GetUnitWeight().m_dSurcharge,
                                    pier::calc::GetSoilInertiaTopLevel(Model()), limited);
    ASSERT_LT(limited.m_dV, whole.m_dV);  // the limit cuts the soil
    ASSERT_GT(Surcharge(0, 8), 0);
    const DumpedTable& soilForces = dump.Tables().back();
    EXPECT_EQ(soilForces.Text(soilForces.rows - 1, 2), FormatNumber("%.1f", limited.m_dH));
}

TEST_F(SoilSections, ASeismicWaterLevelOfNothingDropsItsBlockAndTheOrdinaryOneKeepsTheHeading) {
    SetWater(0, 2.0);
    Recalculate();
    ASSERT_TRUE(soil.HasBuoyancyBlock(0, 0));
    ASSERT_TRUE(soil.HasBuoyancyBlock(0, 1));
    EXPECT_GT(Buoyancy(0, 1, 0, 0), 0);
    EXPECT_FALSE(HasText("3-3 .浮力による作用力"));  // the ordinary block has it
    EXPECT_FALSE(HasText("[橋軸方向]"));
    SetWater(1, 0.0);
    EXPECT_FALSE(soil.HasBuoyancyBlock(0, 1));
    for (int item = 0; item < pier::SoilForceSections::kBuoyancyItemCount; ++item) EXPECT_EQ(Buoyancy(0, 1, item), 0);
    ASSERT_GT(Buoyancy(0, 0, 0), 0);
    EXPECT_TRUE(HasText("3-3 .浮力による作用力"));
    EXPECT_TRUE(HasText("[橋軸方向]"));
    EXPECT_TRUE(Printed("■常時 (Hw=   2.000 m)"));
    EXPECT_TRUE(Printed("[躯体の浮力]"));
}

TEST_F(SoilSections, AColumnAboveTheWaterOpensTheBlockWithTheFootingsPart) {
    // The footing top at the column lies at 1.5 m: water at 1.2 m leaves the column dry.
    SetWater(1, 1.2);
    ASSERT_EQ(pier::calc::IsColumnBaseBelowLevel(Model(), 1.2), 0);
    EXPECT_EQ(Buoyancy(0, 1, 0), 0);
    EXPECT_EQ(Buoyancy(0, 1, 1), 0);
    ASSERT_GT(Buoyancy(0, 1, 2, 0), 0);
    EXPECT_TRUE(HasText("3-3 .浮力による作用力"));
    EXPECT_TRUE(Printed("■地震時 (Hw=   1.200 m)"));
    EXPECT_TRUE(Printed("[躯体の浮力]"));
    EXPECT_TRUE(Printed("■底版部"));
    // The column standing in the water opens it with its own part instead.
    SetWater(1, 2.5);
    ASSERT_GT(Buoyancy(0, 1, 0), 0);
    EXPECT_TRUE(Printed("■柱部"));
    ASSERT_GT(Buoyancy(0, 1, 2, 0), 0);
    EXPECT_FALSE(Printed("[躯体の浮力]"));
}

TEST_F(SoilSections, WithoutSoilUnderWaterTheSummaryHasTheBodysRowOnly) {
    for (int item = 7; item <= 13; ++item) EXPECT_EQ(Buoyancy(0, 1, item), 0) << item;
    ASSERT_GT(Buoyancy(0, 1, 14), 0);
    EXPECT_TRUE(Printed("[浮力による作用力集計]"));
    const DumpedTable& summary = dump.Tables().back();
    ASSERT_EQ(summary.rows, 3);  // heads, 躯体, 合計
    EXPECT_EQ(summary.Text(1, 0), "躯体");
    // The body's buoyancy is the buoyancy of the stability forces (no soil lies under the water).
    CWaterLevelInfo water;
    Model().GetWaterLevel(water, 1);
    CForceList buoyancy;
    pier::calc::CalcBuoyancyForces(Model(), 0, water, buoyancy);
    EXPECT_EQ(summary.Text(1, 1), FormatNumber("%.1f", buoyancy.m_dV));
    EXPECT_EQ(summary.Text(1, 2), FormatNumber("%.1f", buoyancy.m_dMx));

    // With soil under the water its items and its summary row come.
    SetSurcharge(0);
    ASSERT_GT(Buoyancy(0, 1, 7), 0);
    EXPECT_TRUE(Printed("[上載土の浮力]"));
    ASSERT_GT(Buoyancy(0, 1, 14), 0);
    EXPECT_EQ(dump.Tables().back().rows, 4);
    EXPECT_EQ(dump.Tables().back().Text(2, 0), "上載土");
}

}  // namespace
}  // namespace report_test
