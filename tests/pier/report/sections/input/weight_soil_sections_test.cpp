// The unit weights, the seismic coefficients and the surcharge soil of the input data: the rows of
// the surcharge soil by its shape and inertia option, its figures in detailed print, and the inertia
// block that detailed print gives a limited inertia.

#include "pier/report/sections/input/conditions_test.h"

#include "common/model/soil/surcharge_soil.h"

namespace weight_soil_sections_test {

using report_fixtures::Fixture;
using namespace report_test;

class WeightSoilSections : public ConditionsTest {
protected:
    void Soil(int shape, int inertia, double hd = 1.5) {
        CTarvoSoilData soil = Model().GetSoilData();
        soil.m_nShape = shape;
        soil.m_nRange = 0;
        soil.m_dHd = hd;
        soil.m_dThetaD = 10.0;
        soil.m_nSeismicInertia = inertia;
        soil.m_dHdLimit = 0.4;
        Model().SetSoilData(soil);
    }
    int Section(bool first) {
        return Draw([&](graphics::DrawingSurface* s, int y) { return writers.weights.PrintSurchargeSoilSection(s, y, 1, 6, first); });
    }
    int Inertia(bool first) {
        return Draw([&](graphics::DrawingSurface* s, int y) { return writers.weights.PrintSurchargeInertiaBlock(s, y, first); });
    }
};

TEST_F(WeightSoilSections, WithoutSurchargeSoilOneRowAndNoFigure) {
    Open(Fixture::DirectSi4, 1);
    Soil(0, 2);
    EXPECT_EQ(Section(true), SectionHeading() + 2 * L());
    EXPECT_EQ(Section(false), SectionHeading() + 4 * L());
    EXPECT_EQ(dump.Only().RowText(0), "上載土の形状 | : | 上載土なし");
    EXPECT_TRUE(dump.Figures().empty());
    EXPECT_TRUE(Drew("6 .上載土") || Drew("1-6 .上載土"));
    EXPECT_EQ(Inertia(false), 0);
}

TEST_F(WeightSoilSections, ASlopedSoilWithLimitedInertiaTakesItsOwnBlockInDetailedPrint) {
    Open(Fixture::DirectSi4, 0);
    Soil(1, 2);
    // Summary print: six rows, no figure, no inertia block.
    EXPECT_EQ(Section(true), SectionHeading() + 7 * L());
    ExpectRows(dump.Only(), {"上載土の形状 | : | 一定勾配", "計算に考慮する範囲 | : | つま先側考慮",
                             "上載土の高さ @RD[Ｈ][d] | : | 1.500 m", "上載土の勾配 @RD[θ][d] | : | 10.00 度",
                             "地震時慣性力の考慮 | : | 考慮する範囲を制限する", "制限高 @RD[Ｈ][d]' | : | 0.400 m"});
    EXPECT_TRUE(dump.Figures().empty());
    EXPECT_EQ(Inertia(false), 0);

    // Detailed print: four rows, FigSoil1 35 mm high below them (+ 3 mm), then the inertia block as
    // a unit of its own with FigSoilEQ1 two lines below its top.
    SetDetailed(1);
    EXPECT_EQ(Section(true), SectionHeading() + 5 * L() + Mm(38.0));
    ASSERT_EQ(dump.Only().rows, 4);
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigSoil1.wmf"});
    EXPECT_EQ(dump.Figures()[0].y, Top() + SectionHeading() + L() + 4 * L());
    const auto played = bench.surface.CallsOf(graphics::RecordingSurface::CallKind::PlayMetafile);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].rect.bottom - played[0].rect.top, Mm(35.0));

    EXPECT_EQ(Inertia(true), 2 * L() + Mm(38.0));
    EXPECT_EQ(Inertia(false), 3 * L() + Mm(38.0));  // one blank line, not two
    ExpectRows(dump.Only(), {"地震時慣性力の考慮 | : | 考慮する範囲を制限する", "制限高 @RD[Ｈ][d]' | : | 0.400 m"});
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigSoilEQ1.wmf"});
    EXPECT_EQ(dump.Figures()[0].y, Top() + L() + 2 * L());
}

TEST_F(WeightSoilSections, ASoilOfConstantHeightWithAllItsInertiaHasThreeRows) {
    Open(Fixture::DirectGravity2, 1);
    Soil(2, 1);
    EXPECT_EQ(Section(true), SectionHeading() + 4 * L() + Mm(38.0));
    ExpectRows(dump.Only(), {"上載土の形状 | : | 一定高さ", "上載土の高さ @RD[Ｈ][d] | : | 1.500 m",
                             "地震時慣性力の考慮 | : | 全て考慮する"});
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigSoil2.wmf"});
    EXPECT_EQ(Inertia(false), 0);
    // A limited inertia on it: FigSoilEQ2.
    Soil(2, 2, 0.25);
    EXPECT_EQ(Inertia(true), 2 * L() + Mm(38.0));
    EXPECT_EQ(FigureNames(), std::vector<std::string>{"FigSoilEQ2.wmf"});
    Section(true);
    EXPECT_EQ(dump.Only().RowText(1), "上載土の高さ @RD[Ｈ][d] | : | 0.250 m");
}

// A figure that cannot be played leaves its box framed and empty: the section goes on with the
// height it measured.
TEST_F(WeightSoilSections, AMissingFigureLeavesItsBoxAndTheSectionGoesOn) {
    Open(Fixture::DirectSi4, 1);
    Soil(1, 2);
    const NoFigureFiles none;
    EXPECT_EQ(Section(true), Measure([&](graphics::DrawingSurface* s, int y) { return writers.weights.PrintSurchargeSoilSection(s, y, 1, 6, true); }));
    EXPECT_EQ(dump.Tables().size(), 1u);
    EXPECT_FALSE(bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawPolyline).empty());
    EXPECT_EQ(Inertia(true), Measure([&](graphics::DrawingSurface* s, int y) { return writers.weights.PrintSurchargeInertiaBlock(s, y, true); }));
    // Measuring never draws, so it never fails.
    EXPECT_EQ(Measure([&](graphics::DrawingSurface* s, int y) { return writers.weights.PrintSurchargeSoilSection(s, y, 1, 6, true); }),
              SectionHeading() + 5 * L() + Mm(38.0));
    bench.messages.Clear();
}

TEST_F(WeightSoilSections, UnitWeightsAndSeismicCoefficientsStandALineBelowTheirHeading) {
    Open(Fixture::PileGravity4, 1);
    const int weights = Draw([&](graphics::DrawingSurface* s, int y) { return writers.weights.PrintUnitWeightSection(s, y, 1, 4, false); });
    ASSERT_EQ(dump.Tables().size(), 1u);
    // The unit line "(単位:...)" stands first, the table below it.
    ASSERT_FALSE(dump.Lines().empty());
    EXPECT_EQ(dump.Lines()[0].y, Top() + 2 * L() + SectionHeading() + L());
    EXPECT_EQ(weights, 2 * L() + SectionHeading() + L() + L() + dump.Only().Height());
    const int kh = Draw([&](graphics::DrawingSurface* s, int y) { return writers.weights.PrintSeismicCoefficientSection(s, y, 1, 5, true); });
    EXPECT_EQ(dump.Only().y, Top() + SectionHeading() + L());
    EXPECT_EQ(kh, SectionHeading() + L() + dump.Only().Height());
    EXPECT_TRUE(Drew("5 .水平震度") || Drew("1-5 .水平震度"));
}

}  // namespace weight_soil_sections_test
