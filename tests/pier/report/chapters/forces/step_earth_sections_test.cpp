// "段差背面土圧による作用力" of chapter 2: the general part (formula figures by edition and switch,
// legend, soil table), the cases with their formula lines against the forces the stability takes,
// the entered pressures, and the column's earth pressure through the same writers.

#include "pier/report/chapters/forces/chapter_test.h"

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/text/text_format.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"

#include <algorithm>
#include <array>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;

class StepEarthSections : public ForcesChapterTest {
protected:
    CEarthPressInfo& Record() { return *Model().GetStepEarthPressRecord(0); }
    // Only the given (side, state, buoyancy) combinations carry the earth pressure.
    void SetCases(std::initializer_list<std::array<int, 3>> combinations) {
        auto& flags = Model().GetStepPressureCaseFlags();
        for (auto& a : flags)
            for (auto& b : a) b.fill(0);
        for (const auto& c : combinations) flags[c[0]][c[1]][c[2]] = 1;
    }
    int General(int item, int first = 0) {
        return Draw([&](graphics::DrawingSurface* s, int y) {
            return general.PrintStepEarthPressureGeneral(s, y, 3, 4, -1, item, 3, first);
        });
    }
    int Case(int side, int state, int buoyancy, int item, int member = 3) {
        return Draw([&](graphics::DrawingSurface* s, int y) {
            return cases.PrintStepEarthPressureCase(s, y, side, state, buoyancy, item, member, 0, 1);
        });
    }
    // The height of the figure played last.
    int PlayedHeight() const {
        const auto played = bench.surface.CallsOf(Kind::PlayMetafile);
        return played.empty() ? 0 : played.back().rect.bottom - played.back().rect.top;
    }
    std::vector<std::string> SoilSymbols() const {
        std::vector<std::string> symbols;
        const DumpedTable& table = dump.Tables().back();
        for (int r = 0; r < table.rows; ++r) symbols.push_back(table.Text(r, 0));
        return symbols;
    }
    // The result cell of the last row of the formula rows drawn last (… "=" result unit).
    std::string LineResult() const {
        const DumpedTable& row = dump.Tables().back();
        return row.Text(0, row.columns - 2);
    }
};

TEST_F(StepEarthSections, UpToHeisei8BothStatesShareOneActiveFigure) {
    Open(Fixture::DirectGravity2);  // edition index 2, always active
    SetCases({{{0, 0, 0}}, {{0, 1, 0}}, {{0, 1, 1}}});
    ASSERT_GT(General(1), 0);
    EXPECT_EQ(PlayedHeight(), Mm(25.0));
    EXPECT_TRUE(Printed("主働土圧は次式によって求める。"));
    EXPECT_EQ(general.ChooseFormulaFigure(Record(), 0, 0, 3, 1).file, "ExpEpActive.wmf");
    EXPECT_EQ(General(2), 0);
    // Without an ordinary case the seismic item prints it.
    SetCases({{{0, 1, 0}}});
    EXPECT_EQ(General(1), 0);
    ASSERT_GT(General(2), 0);
    EXPECT_EQ(general.ChooseFormulaFigure(Record(), 0, 1, 3, 1).file, "ExpEpActive.wmf");
    // The soil table of the old editions: φ, C, α, θ, δ, θo, kh.
    ASSERT_GT(General(4), 0);
    EXPECT_EQ(SoilSymbols(), (std::vector<std::string>{"φ", "Ｃ", "α", "θ", "δ", "@RD[θ][o]", "@RD[ｋ][h]"}));
}

TEST_F(StepEarthSections, TheNewestEditionWithSeismicActiveCasesOnlyAndNoPeakStrength) {
    Open(Fixture::DirectSi4);
    Record().m_nLevel2ActiveMethod = 0;  // peak strength off
    SetCases({{{0, 1, 0}}});
    EXPECT_EQ(General(1), 0);
    const int height = General(2);
    ASSERT_GT(height, 0);
    EXPECT_EQ(general.ChooseFormulaFigure(Record(), 0, 1, 3, 1).file, "ExpEpActive3.wmf");
    EXPECT_EQ(PlayedHeight(), Mm(12.0));
    EXPECT_TRUE(Printed("地震時の主働土圧は次式によって求める。"));
    // One blank line, the caption line, the 12 mm box and 3 mm.
    EXPECT_EQ(height, L() + L() + Mm(12.0) + Mm(3.0));
    ASSERT_GT(General(4), 0);
    EXPECT_EQ(SoilSymbols(), (std::vector<std::string>{"Ｃ", "@RD[ｋ][h]", "@RD[a][0]", "@RD[a][1]"}));
    // Peak strength on: its variant chooses the 12 mm or the 18 mm figure.
    Record().m_nLevel2ActiveMethod = 1;
    Record().m_nLevel2ResultHandling = 1;
    EXPECT_EQ(general.ChooseFormulaFigure(Record(), 0, 1, 3, 1).file, "ExpEpActive4.wmf");
    Record().m_nLevel2ResultHandling = 0;
    const auto five = general.ChooseFormulaFigure(Record(), 0, 1, 3, 1);
    EXPECT_EQ(five.file, "ExpEpActive5.wmf");
    EXPECT_EQ(five.heightMm, 18.0);
    // No passive case: the passive items are absent.
    for (int item = 5; item <= 8; ++item) EXPECT_EQ(General(item), 0) << item;
}

TEST_F(StepEarthSections, PassiveFiguresFollowThePassiveMethod) {
    Open(Fixture::DirectSi4);
    SetCases({{{1, 0, 0}}, {{1, 1, 0}}});
    Record().m_nLevel2PassiveMethod = 1;
    EXPECT_EQ(general.ChooseFormulaFigure(Record(), 1, 0, 3, 1).file, "ExpEpPassive2.wmf");
    Record().m_nLevel2ActiveMethod = 0;
    EXPECT_EQ(general.ChooseFormulaFigure(Record(), 1, 1, 3, 1).file, "ExpEpPassive3.wmf");
    // Passive method off: the one plain figure, printed with the ordinary state.
    Record().m_nLevel2PassiveMethod = 0;
    EXPECT_EQ(general.ChooseFormulaFigure(Record(), 1, 0, 3, 1).file, "ExpEpPassive.wmf");
    EXPECT_EQ(General(6), 0);
    ASSERT_GT(General(5), 0);
    EXPECT_TRUE(Printed("受働土圧は次式によって求める。"));
}

// A trapezoid from p0 = 10 to p1 = 30 over h0 = 2 (K = 0.5, γ = 20, q = 20, no cohesion, lower end
// J = 1.0 above the underside): P = (10 + 30)·2/2 = 40.00 per metre at y = 2/3·(30 + 2·10)/40 + J
// = 1.833.
TEST_F(StepEarthSections, AResultantLineWorkedByHand) {
    Open(Fixture::DirectSi4);
    pier::calc::StepPressureCase pressure;
    pressure.parameters.k = 0.5;
    pressure.parameters.gamma = 20.0;
    pressure.parameters.gammaSub = 10.0;
    pressure.parameters.q = 20.0;
    pressure.parameters.top = 3.0;
    pressure.parameters.lower = 1.0;
    pressure.profile = pier::calc::StepEarthPressureProfileOf(pressure.parameters);
    ASSERT_EQ(pressure.profile.kind, 2);
    EXPECT_DOUBLE_EQ(pressure.profile.resultant[0], 40.0);
    EXPECT_DOUBLE_EQ(pressure.profile.level[0], 1.833);
    Draw([&](graphics::DrawingSurface* s, int) {
        return cases.PrintEarthPressureResultants(s, bench.Start(), pressure, "@RD[P][a%s]", false);
    });
    const DumpedTable& line = dump.Tables().back();
    EXPECT_EQ(line.RowText(0), "@RD[P][a] | = | (10.00 + 30.00)@MM[][*]2.000 / 2 | = | 40.00 | kN/m");
    // Its horizontal force line: P·cos δ·L with δ = 0 and L = 6 m: 240.0 kN.
    pressure.parameters.width = 6.0;
    pressure.forces.m_dH = 240.0;
    Draw([&](graphics::DrawingSurface* s, int) { return cases.PrintEarthPressureForceLine(s, bench.Start(), pressure, 7); });
    EXPECT_EQ(dump.Tables().back().RowText(0), " | = | 40.00 | @MM[][*] | cos(0.00) | @MM[][*] | 6.000 | = | 240.0 | kN");
}

TEST_F(StepEarthSections, ATrapezoidWithoutPositiveSumActsAtTheLowerEnd) {
    // p0 = 0.5·(-10) = -5 and p1 = 0.5·(10·2 - 10) = 5: their sum is 0, the lever arm J.
    pier::calc::StepPressureParameters p;
    p.k = 0.5;
    p.gamma = 10.0;
    p.q = -10.0;
    p.top = 2.5;
    p.lower = 0.5;
    p.passive = 1;  // no tension depth
    const pier::calc::StepPressureProfile profile = pier::calc::StepEarthPressureProfileOf(p);
    ASSERT_EQ(profile.kind, 2);
    EXPECT_DOUBLE_EQ(profile.p[0] + profile.p[1], 0.0);
    EXPECT_DOUBLE_EQ(profile.level[0], 0.5);
}

// On the fixture every case's four lines end on the sums the stability forces take (item 9),
// θ = 0 there so that the formulas' "θ+δ" is δ.
TEST_F(StepEarthSections, TheLinesOfEveryCaseEndOnItsSums) {
    Open(Fixture::DirectSi4);
    ASSERT_EQ(Record().m_dTheta, 0.0);
    int checked = 0;
    for (int side = 0; side < 2; ++side)
        for (int state = 0; state < 2; ++state)
            for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
                if (pier::calc::HasStepEarthPressCases(Model(), side, state, buoyancy, 3, 1) == 0) continue;
                SCOPED_TRACE(::testing::Message() << side << state << buoyancy);
                ASSERT_GT(Case(side, state, buoyancy, 9), 0);
                const DumpedTable sums = dump.Tables().back();
                for (int k = 0; k < 4; ++k) {
                    ASSERT_GT(Case(side, state, buoyancy, std::array{3, 4, 7, 8}[k]), 0);
                    EXPECT_EQ(LineResult(), sums.Text(k + 2, 2));
                }
                ++checked;
            }
    EXPECT_GE(checked, 3);
    // The ordinary active case by hand: the soil stands H = 3.0 on Ho = 1.0; KA = 0.297 (Coulomb,
    // φ = 30°, δ = 20°), γ = 18, c = 5, q = 10: p(z) = 0.297·18·z − 2·√0.297·5 + 0.297·10
    // = 5.346·z − 2.480, zero at z0 = 0.464, so a triangle 3.0 − 0.464 = 2.536 high with
    // p(3.0) = 13.56 at its bottom: P = 13.56·2.536/2 = 17.19 per metre; δ = 20°, L = 6 m:
    // Pv = 17.19·sin 20°·6 = 35.3, Ph = 17.19·cos 20°·6 = 96.9; Mpv = 35.3·8.000 = 282.4.
    ASSERT_GT(Case(0, 0, 0, 2), 0);
    EXPECT_EQ(dump.Tables().back().RowText(0), "@RD[P][a] | = | 13.56@MM[][*]2.536 / 2 | = | 17.19 | kN/m");
    ASSERT_GT(Case(0, 0, 0, 3), 0);
    EXPECT_EQ(LineResult(), "35.3");
    ASSERT_GT(Case(0, 0, 0, 4), 0);
    EXPECT_EQ(dump.Tables().back().RowText(0), " | = | 35.3 | @MM[][*] | 8.000 | = | 282.4 | kN･m");
    ASSERT_GT(Case(0, 0, 0, 7), 0);
    EXPECT_EQ(LineResult(), "96.9");
}

TEST_F(StepEarthSections, TheSeismicConditionsShowTheAngleOfTheSeismicCoefficient) {
    Open(Fixture::DirectSi4);
    ASSERT_GT(Case(0, 1, 1, 0), 0);
    EXPECT_TRUE(Printed("■主働土圧  地震時 (浮力考慮)"));
    const DumpedTable& conditions = dump.Tables().back();
    ASSERT_EQ(conditions.rows, 7);  // with buoyancy: the water level first
    EXPECT_EQ(conditions.RowText(0), "底版下端からの水位 | @RD[Ｈ][w] | = | 2.500 | m");
    EXPECT_EQ(conditions.RowText(4), "水平震度 | @RD[ｋ][h] | = | 0.20 | ");
    EXPECT_EQ(conditions.RowText(5), " | @RD[θ][o] | = | 11.31 | 度");  // tan⁻¹ 0.2 = 11.31°
    ASSERT_GT(Case(0, 0, 0, 0), 0);
    EXPECT_EQ(dump.Tables().back().rows, 6);
}

// Each block names its own coefficient: the active block Ka, the passive block Kp, each with the
// value its side's record gives.
TEST_F(StepEarthSections, EachBlockLabelsTheCoefficientOfItsSide) {
    Open(Fixture::DirectSi4);
    std::array<std::string, 2> coefficient;
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "active block" : "passive block");
        ASSERT_GT(Case(side, 0, 0, 0), 0);
        const DumpedTable& conditions = dump.Tables().back();
        ASSERT_EQ(conditions.rows, 6);
        const std::string row = conditions.RowText(5);
        EXPECT_EQ(row.rfind(side == 0 ? "土圧係数 | @RD[Ｋ][a] | = | " : "土圧係数 | @RD[Ｋ][p] | = | ", 0), 0u)
            << "the block labels another side's coefficient: " << row;
        coefficient[static_cast<std::size_t>(side)] = conditions.Text(5, 3);
    }
    EXPECT_NE(coefficient[0], coefficient[1]) << "both blocks print one coefficient";
}

// Water within the pressure's zone cuts it into two layers: Mph takes two rows of numbers, one line
// more than a single layer's, while Mpv keeps one.
TEST_F(StepEarthSections, ATwoLayerMomentIsOneLineTaller) {
    Open(Fixture::DirectSi4);
    Record().m_dC = 0.0;
    Record().m_bWaterSeismic = 1;
    const int single = Measure([&](graphics::DrawingSurface* s, int y) {
        return cases.PrintStepEarthPressureCase(s, y, 0, 1, 0, 8, 3, 0, 1);
    });
    const int layered = Measure([&](graphics::DrawingSurface* s, int y) {
        return cases.PrintStepEarthPressureCase(s, y, 0, 1, 1, 8, 3, 0, 1);
    });
    EXPECT_EQ(layered, single + L());
    EXPECT_EQ(Measure([&](graphics::DrawingSurface* s, int y) {
                  return cases.PrintStepEarthPressureCase(s, y, 0, 1, 1, 4, 3, 0, 1);
              }),
              Measure([&](graphics::DrawingSurface* s, int y) {
                  return cases.PrintStepEarthPressureCase(s, y, 0, 1, 0, 4, 3, 0, 1);
              }));
    // The two resultants with their layers' numbers; the two-row Mph ends on the sum.
    ASSERT_GT(Case(0, 1, 1, 2), 0);
    const DumpedTable& resultants = dump.Tables().back();
    ASSERT_EQ(resultants.rows, 2);
    EXPECT_EQ(resultants.Text(0, 0), "@RD[P][a1]");
    EXPECT_EQ(resultants.Text(1, 0), "@RD[P][a2]");
    ASSERT_GT(Case(0, 1, 1, 9), 0);
    const std::string sum = dump.Tables().back().Text(5, 2);
    ASSERT_GT(Case(0, 1, 1, 8), 0);
    EXPECT_EQ(LineResult(), sum);
    EXPECT_EQ(dump.Tables().size(), 3u);
}

TEST_F(StepEarthSections, EnteredPressuresPrintTheHeadingWithTheirFirstCombinationOnly) {
    Open(Fixture::PileGravity4);
    ASSERT_NE(pier::calc::HasStepEarthPressCases(Model(), 0, 0, 0, 3, 1), 0);
    ASSERT_NE(pier::calc::HasStepEarthPressCases(Model(), 0, 1, 1, 3, 1), 0);
    const int first = Draw([&](graphics::DrawingSurface* s, int y) {
        return cases.PrintStepEarthPressureDirect(s, y, 3, 4, 0, 0, 0, 3, 1);
    });
    EXPECT_TRUE(std::ranges::count(Texts(), "3-4 .段差背面土圧による作用力") == 1);
    const int second = Draw([&](graphics::DrawingSurface* s, int y) {
        return cases.PrintStepEarthPressureDirect(s, y, 3, 4, 1, 1, 0, 3, 1);
    });
    EXPECT_TRUE(std::ranges::count(Texts(), "3-4 .段差背面土圧による作用力") == 0);
    EXPECT_TRUE(Printed("■主働土圧  地震時 (浮力考慮)"));
    // The heading, one line and the figure's 50 mm and 3 mm.
    EXPECT_EQ(first - second, bench.context.Page().Metrics().sectionHeadingHeight + L() + Mm(50.0) + Mm(3.0));
    // Its lines: Pv = pv·L = 2.750·6.000 = 16.50 tf, Mpv = Pv·X = 16.50·8.000 = 132.00 tf･m
    // (the entered pv of the seismic case with buoyancy, 1.25 + 1 + 0.5).
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) {
                  return cases.PrintStepEarthPressureDirect(s, y, 3, 4, 1, 1, 1, 3, 1);
              }),
              0);
    EXPECT_EQ(dump.Tables().back().RowText(0),
              "@RD[P][v] | = | @RD[p][v]･L | = | 2.750 | @MM[][*] | 6.000 | = | 16.50 | tf");
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) {
                  return cases.PrintStepEarthPressureDirect(s, y, 3, 4, 1, 1, 2, 3, 1);
              }),
              0);
    EXPECT_EQ(dump.Tables().back().RowText(0),
              "@RD[M][pv] | = | @RD[P][v]･X | = | 16.50 | @MM[][*] | 8.000 | = | 132.00 | tf･m");
}

// The column's earth pressure (member 1) through the same writers: the heading one level deeper, the
// water level above the column base and the loading width the column's pressure takes.
TEST_F(StepEarthSections, TheColumnsEarthPressure) {
    Open(Fixture::DirectSi4);
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) {
                  return general.PrintStepEarthPressureGeneral(s, y, 5, 2, 1, 0, 1, 1);
              }),
              0);
    EXPECT_EQ(std::ranges::count(Texts(), "5-2-1 .段差背面土圧による作用力"), 1);
    ASSERT_GT(Case(0, 1, 1, 0, 1), 0);
    EXPECT_TRUE(Printed("■主働土圧  地震時 (浮力考慮)"));
    const DumpedTable& conditions = dump.Tables().back();
    const double base = Model().GetStructPier().m_dColumnBaseLevel;
    EXPECT_EQ(conditions.RowText(0), "柱基部からの水位 | @RD[Ｈ][w] | = | " + FormatNumber("%.3f", 2.5 - base) + " | m");
    EXPECT_EQ(conditions.RowText(1), "奥行き方向作用幅 | Ｌ | = | 2.500 | m");  // the entered width
    // Entered forces on the column: no formula, the force as it stands.
    Model().GetColumnInfo().m_earthPress.m_nInputMethod = 1;
    Model().GetColumnInfo().m_earthPress.m_input[1].m_dPv = {30.0, 40.0};
    Model().GetColumnInfo().m_earthPress.m_input[1].m_dY = {2.5, 2.5};
    ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y) {
                  return cases.PrintStepEarthPressureDirect(s, y, 5, 2, 1, 1, 1, 1, 1);
              }),
              0);
    EXPECT_EQ(dump.Tables().back().RowText(0), "@RD[P][v] |  |  |  |  |  |  | = | 40.0 | kN");
}

}  // namespace
}  // namespace report_test
