// The cap-beam chapter's writers on the fixtures: the superstructure table against values worked by
// hand from the bearings, the number formats and units of both unit systems, the force totals, the
// bending blocks with the corbel note, the shear tables, and every writer's measured height against
// its drawn one.

#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "common/model/globals.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/beam/beam_ultimate_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/beam/beam_bending_sections.h"
#include "pier/report/chapters/beam/beam_force_sections.h"
#include "pier/report/chapters/beam/beam_shear_sections.h"
#include "pier/report/tables/rc/rc_case_rows.h"
#include "pier/report/tables/shear/level2_shear_write_up.h"

#include <gtest/gtest.h>

namespace report_test {
namespace {

using report_fixtures::Fixture;

class BeamWritersTest : public testing::Test {
public:
    void Open(Fixture fixture) {
        bench = std::make_unique<ReportBench>();
        bench->Open(fixture);
        forces = std::make_unique<pier::BeamForceSections>(bench->context);
        bending = std::make_unique<pier::BeamBendingSections>(bench->context);
        shear = std::make_unique<pier::BeamShearSections>(bench->context);
        forces->SetObserver(&dump);
        bending->SetObserver(&dump);
        shear->SetObserver(&dump);
        dump.Clear();
    }
    pier::CPierBeamInfo& Beam() { return bench->document.GetModel().GetBeamInfo(); }
    int PositionCountOf(int beam) {
        const pier::CPierBeamShearRoot* root = Beam().GetShearRoot(beam, 1);
        return root != nullptr ? static_cast<int>(root->GetCount()) : 0;
    }
    // Draws the section writer at the top of the page.
    int Draw(const std::function<int(graphics::DrawingSurface*, int, bool)>& writer) {
        dump.Clear();
        bench->surface.Clear();
        return writer(&bench->surface, bench->Mm(2.0), true);
    }

    std::unique_ptr<ReportBench> bench;
    TableDump dump;
    std::unique_ptr<pier::BeamForceSections> forces;
    std::unique_ptr<pier::BeamBendingSections> bending;
    std::unique_ptr<pier::BeamShearSections> shear;
};

// The left beam carries, beyond its design section x = 1.5 m, the bearing at 3.0 m from the pier
// axis (bearing 1 of line 1, the others lie within x): dead 1000 kN, live 300 kN (gravitational
// fixtures: a tenth, in tf). S = R and M = R·(3.0 − 1.5): dead 1000 / 1500, live 300 / 450, total
// 1300 / 1950. The right beam carries bearing 3 at +3.0 m: dead 1200, live 320 (kN).
TEST_F(BeamWritersTest, SuperstructureTableAddsDeadAndLiveByHand) {
    struct Row {
        Fixture fixture;
        int beam;
        std::vector<std::string> shear, moment;
        const char* forceUnit;
        const char* momentUnit;
    };
    const Row rows[] = {
        {Fixture::DirectSi4, 0, {"1000.0", "300.0", "1300.0"}, {"1500.0", "450.0", "1950.0"}, "kN", "kN･m"},
        {Fixture::DirectSi4, 1, {"1200.0", "320.0", "1520.0"}, {"1800.0", "480.0", "2280.0"}, "kN", "kN･m"},
        {Fixture::PileGravity4, 0, {"100.00", "30.00", "130.00"}, {"150.00", "45.00", "195.00"}, "tf", "tf･m"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.beam);
        Open(r.fixture);
        ASSERT_DOUBLE_EQ(Beam().m_dSupportOffset, 1.5);
        ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y, bool first) {
                      return forces->PrintBeamSuperstructureForces(s, y, 2, r.beam, 0, 0, false, first);
                  }),
                  0);
        const DumpedTable& t = dump.Only();
        ASSERT_EQ(t.columns, 5);
        EXPECT_EQ(t.RowText(0), "項　目 | 単位 | 鉛直死荷重 | 鉛直活荷重 | 合　計");
        EXPECT_EQ(t.RowText(1), "せん断力 | " + std::string(r.forceUnit) + " | " + r.shear[0] + " | " + r.shear[1] +
                                    " | " + r.shear[2]);
        EXPECT_EQ(t.RowText(2), "曲げモーメント | " + std::string(r.momentUnit) + " | " + r.moment[0] + " | " +
                                    r.moment[1] + " | " + r.moment[2]);
        EXPECT_TRUE(dump.Contains("(2)上部工反力による作用力"));
        EXPECT_TRUE(dump.Contains("第 1 ｹｰｽ :B1 死荷重+活荷重"));
    }
}

TEST_F(BeamWritersTest, HorizontalAndLevel2TablesShowTheHorizontalReaction) {
    Open(Fixture::DirectSi4);
    for (bool level2 : {false, true}) {
        SCOPED_TRACE(level2);
        ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y, bool first) {
                      return forces->PrintBeamSuperstructureForces(s, y, 2, 0, 1, 0, level2, first);
                  }),
                  0);
        const DumpedTable& t = dump.Only();
        EXPECT_EQ(t.columns, 3);
        EXPECT_EQ(t.Text(0, 2), "水平反力");
    }
    // The second case prints its case line and table only.
    Draw([&](graphics::DrawingSurface* s, int y, bool first) {
        return forces->PrintBeamSuperstructureForces(s, y, 2, 0, 0, 1, false, first);
    });
    EXPECT_FALSE(dump.Contains("(2)上部工反力による作用力"));
    EXPECT_TRUE(dump.Contains("第 2 ｹｰｽ :B2 死荷重時(σsa)"));
    // A missing case fails.
    EXPECT_LT(Draw([&](graphics::DrawingSurface* s, int y, bool first) {
                  return forces->PrintBeamSuperstructureForces(s, y, 2, 0, 0, 5, false, first);
              }),
              0);
}

TEST_F(BeamWritersTest, ForceTotalsListTheElementsAndTheirSum) {
    Open(Fixture::DirectSi4);
    Draw([&](graphics::DrawingSurface* s, int y, bool first) {
        return forces->PrintBeamForceTotals(s, y, 3, 0, 0, 0, 1, false, first);
    });
    ASSERT_EQ(dump.Tables().size(), 2u);
    const DumpedTable& t = dump.Tables()[0];
    EXPECT_EQ(t.Text(0, 1), "S\n(kN)");
    EXPECT_EQ(t.Text(t.rows - 1, 0), "合　計");
    // The total is the sum of the elements (the weight and the bearings), as printed.
    double s = 0.0;
    for (int r = 1; r < t.rows - 1; ++r) s += std::stod(t.Text(r, 1));
    EXPECT_NEAR(std::stod(t.Text(t.rows - 1, 1)), s, 0.051);
    EXPECT_TRUE(dump.Contains("(3)作用力の集計"));
    // The fit companion: both cases fit an empty page; none left past the last.
    int last = -1;
    bool newPage = false, failed = false;
    EXPECT_EQ(forces->FitBeamForceTotals(bench->Mm(2.0), 3, 0, 0, 0, last, newPage, failed, false, true), 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(forces->FitBeamForceTotals(bench->Mm(2.0), 3, 0, 0, 2, last, newPage, failed, false, true), 0);
    EXPECT_FALSE(failed);
    // At the foot of the page not even one case fits.
    const int foot = bench->context.Page().GetPageHeight() - bench->Pitch();
    EXPECT_EQ(forces->FitBeamForceTotals(foot, 3, 0, 0, 0, last, newPage, failed, false, false), 1);
    EXPECT_TRUE(newPage);
}

TEST_F(BeamWritersTest, BendingBlocksCoverTheCasesWithTheCorbelNoteOnce) {
    Open(Fixture::DirectSi4);
    const int cases = static_cast<int>(Beam().GetMomentRoot(0, 0)->GetResultCount());
    ASSERT_GT(cases, 0);
    // Blocks of k cases: ceil(m / k) of them, the last one clipped.
    int first = 0, blocks = 0, last = -1;
    bool newPage = false, failed = false;
    while (bending->FitBeamBendingCheck(bench->Mm(2.0), false, 0, 0, first, last, newPage, failed, true) == 1) {
        ASSERT_FALSE(newPage);
        ++blocks;
        first = last + 1;
    }
    EXPECT_FALSE(failed);
    pier::RcCaseRows rows(bench->context);
    const int k = rows.GetBendingTableColumnsPerLine(bench->Mm(1.0));
    EXPECT_EQ(blocks, (cases + k - 1) / k);
    EXPECT_EQ(last, cases - 1);

    // The corbel form: the note before the block from case 0 only.
    Draw([&](graphics::DrawingSurface* s, int y, bool f) { return bending->PrintBeamBendingCheck(s, y, true, 0, 0, 0, 0, f); });
    EXPECT_TRUE(dump.Contains("※ｺｰﾍﾞﾙとして計算を行う。"));
    if (cases > 1) {
        Draw([&](graphics::DrawingSurface* s, int y, bool f) { return bending->PrintBeamBendingCheck(s, y, true, 0, 0, 1, 1, f); });
        EXPECT_FALSE(dump.Contains("※ｺｰﾍﾞﾙとして計算を行う。"));
    }
    // No check: no block.
    Beam().SetMomentEnabled(0, 1, 0);
    EXPECT_EQ(bending->FitBeamBendingCheck(bench->Mm(2.0), false, 0, 1, 0, last, newPage, failed, true), 0);
}

TEST_F(BeamWritersTest, SectionDataListBothSidesOnlyForDoubleRebarVertical) {
    struct Case {
        int rebar;
        int direction;
        int sides;  // dimension tables
        bool labels;
    };
    for (const Case& c : {Case{1, 0, 2, true}, Case{1, 1, 1, false}, Case{0, 0, 1, false}}) {
        SCOPED_TRACE(c.rebar * 10 + c.direction);
        Open(Fixture::DirectSi4);
        Beam().m_nVerticalRebar = c.rebar;
        Beam().m_bJudgedCorbel = {0, 0};
        ASSERT_GT(Draw([&](graphics::DrawingSurface* s, int y, bool f) {
                      return bending->PrintBeamBendingSection(s, y, {1, 2, 1, 1}, 4, 0, c.direction, false, true, f);
                  }),
                  0);
        int sides = 0;
        for (const DumpedTable& t : dump.Tables()) sides += t.Text(0, 0) == "部材高" ? 1 : 0;
        EXPECT_EQ(sides, c.sides);
        EXPECT_EQ(dump.Contains("[上側鉄筋]"), c.labels);
        EXPECT_EQ(dump.Contains("[下側鉄筋]"), c.labels);
        EXPECT_TRUE(dump.Contains("(4)応力計算結果"));
        const DumpedTable& dims = dump.Tables()[0];
        EXPECT_EQ(dims.Text(0, 0), "部材高");
        EXPECT_EQ(dims.Text(4, 1), "@RD[Ａ][s]");
    }
    // Summary print: the headings instead of the table number, the level-2 form only its own.
    Open(Fixture::DirectSi4);
    Draw([&](graphics::DrawingSurface* s, int y, bool f) {
        return bending->PrintBeamBendingSection(s, y, {1, 2, 1, 1}, 4, 0, 0, false, false, f);
    });
    EXPECT_FALSE(dump.Contains("(4)応力計算結果"));
}

TEST_F(BeamWritersTest, ShearTablesPerPositionWithTheirCaseLines) {
    Open(Fixture::DirectSi4);
    const int positions = shear->PositionCount(0, 0);
    ASSERT_GT(positions, 0);
    Draw([&](graphics::DrawingSurface* s, int y, bool f) {
        return shear->PrintBeamShearResults(s, y, 0, 0, 0, 0, positions - 1, false, f);
    });
    EXPECT_TRUE(dump.Contains("■照査結果"));
    EXPECT_TRUE(dump.Contains("第 1 ｹｰｽ :B1 死荷重+活荷重"));
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.columns, 9);
    EXPECT_EQ(t.rows, 3 + positions);
    EXPECT_EQ(t.Text(3, 0), "1");
    EXPECT_TRUE(t.Text(3, 8) == "OK" || t.Text(3, 8) == "OUT");
    // A run that continues on a new page: no "■照査結果", no case line.
    if (positions > 1) {
        Draw([&](graphics::DrawingSurface* s, int y, bool f) {
            return shear->PrintBeamShearResults(s, y, 0, 0, 0, 1, 1, false, f);
        });
        EXPECT_FALSE(dump.Contains("■照査結果"));
        EXPECT_FALSE(dump.Contains("第 1 ｹｰｽ :B1 死荷重+活荷重"));
        EXPECT_EQ(dump.Only().Text(3, 0), "2");
    }
    // The level-2 capacities: ten columns, the level-2 case's name.
    Draw([&](graphics::DrawingSurface* s, int y, bool f) {
        return shear->PrintBeamShearResults(s, y, 0, 1, 0, 0, shear->PositionCount(0, 1) - 1, true, f);
    });
    EXPECT_EQ(dump.Only().columns, 10);
    EXPECT_TRUE(dump.Contains("第 1 ｹｰｽ :ﾀｲﾌﾟⅠ 橋軸直角方向の水平反力ケース"));
    // The correction factors: "■補正係数" from position 0; a missing position fails.
    Draw([&](graphics::DrawingSurface* s, int y, bool f) {
        return shear->PrintBeamShearCorrection(s, y, {1, 3, 1, 1}, 0, 0, 0, positions - 1, false, true, f);
    });
    EXPECT_TRUE(dump.Contains("■補正係数"));
    EXPECT_EQ(dump.Only().Text(0, 6), "補正係数");
    EXPECT_LT(Draw([&](graphics::DrawingSurface* s, int y, bool f) {
                  return shear->PrintBeamShearCorrection(s, y, {1, 3, 1, 1}, 0, 0, 0, positions, false, true, f);
              }),
              0);
}

TEST_F(BeamWritersTest, MeasuredHeightsAreDrawnHeights) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileGravity4}) {
        Open(fixture);
        const pier::BeamHeadingNumbers numbers{1, 2, 1, 1};
        using Writer = std::function<int(graphics::DrawingSurface*, int, bool)>;
        const std::vector<std::pair<std::string, Writer>> writers = {
            {"conditions", [&](graphics::DrawingSurface* s, int y, bool f) { return forces->PrintBeamDesignConditions(s, y, 1, 1, f); }},
            {"self weight 0", [&](graphics::DrawingSurface* s, int y, bool f) { return forces->PrintBeamSelfWeightForces(s, y, numbers, 1, 0, 0, 0, -1, f); }},
            {"self weight 1", [&](graphics::DrawingSurface* s, int y, bool f) { return forces->PrintBeamSelfWeightForces(s, y, numbers, 1, 0, 1, 1, -1, f); }},
            {"level-2 self weight", [&](graphics::DrawingSurface* s, int y, bool f) { return forces->PrintBeamSelfWeightForces(s, y, numbers, 1, 0, 1, 0, 0, f); }},
            {"superstructure", [&](graphics::DrawingSurface* s, int y, bool f) { return forces->PrintBeamSuperstructureForces(s, y, 2, 0, 0, 0, false, f); }},
            {"totals", [&](graphics::DrawingSurface* s, int y, bool f) { return forces->PrintBeamForceTotals(s, y, 3, 0, 1, 0, 0, false, f); }},
            {"level-2 totals", [&](graphics::DrawingSurface* s, int y, bool f) { return forces->PrintBeamForceTotals(s, y, 3, 0, 1, 0, 0, true, f); }},
            {"section", [&](graphics::DrawingSurface* s, int y, bool f) { return bending->PrintBeamBendingSection(s, y, numbers, 4, 0, 0, false, true, f); }},
            {"bending", [&](graphics::DrawingSurface* s, int y, bool f) { return bending->PrintBeamBendingCheck(s, y, false, 0, 0, 0, 0, f); }},
            {"corbel", [&](graphics::DrawingSurface* s, int y, bool f) { return bending->PrintBeamBendingCheck(s, y, true, 0, 0, 0, 0, f); }},
            {"shear conditions", [&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamShearConditions(s, y, numbers, 0, 0, f); }},
            {"correction", [&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamShearCorrection(s, y, numbers, 0, 0, 0, 0, false, true, f); }},
            {"level-2 correction", [&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamShearCorrection(s, y, numbers, 0, 1, 0, 0, true, false, f); }},
            {"results", [&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamShearResults(s, y, 0, 0, 0, 0, 0, false, f); }},
            {"capacities", [&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamShearResults(s, y, 0, 1, 0, 0, 0, true, f); }},
        };
        for (const auto& [name, writer] : writers)
            for (bool first : {true, false}) {
                const Writer& w = writer;
                ExpectSectionContract(
                    *bench, [&](graphics::DrawingSurface* s, int y) { return w(s, y, first); },
                    name + (first ? " first" : ""));
            }
    }
}

TEST_F(BeamWritersTest, ShearWriteUpPartsFollowEditionDeepBeamAndDiagonalBars) {
    struct Case {
        int edition;
        int deepBeam;
        int bars;  // position 0 has diagonal bars
        int direction;
        std::vector<int> parts;
    };
    const Case cases[] = {
        {4, 0, 0, 0, {0, 1, 2, 3}},
        {4, 1, 0, 0, {0, 3}},           // from H8 the deep beam drops the varying-height parts ...
        {4, 1, 0, 1, {0, 1, 2, 3}},     // ... but not in the horizontal direction
        {2, 1, 0, 0, {0, 1, 2, 4}},  // before H8 the deep-beam factor; no corrections of τa1
        {4, 0, 1, 0, {0, 1, 2, 3, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition * 1000 + c.deepBeam * 100 + c.bars * 10 + c.direction);
        Open(Fixture::DirectSi4);
        g_CodeEdition = c.edition;
        Beam().m_bDeepBeam = c.deepBeam;
        pier::CPierBeamShearPosition* zero = Beam().GetShearPosition(0, c.direction, 0);
        ASSERT_NE(zero, nullptr);
        zero->m_bShearRebar = c.bars;
        if (c.bars == 0) zero->GetShearArrangement()->m_dRequiredArea = 0.0;
        std::vector<int> printed;
        for (int part = 0; part < 10; ++part) {
            const int h = shear->PrintBeamShearWriteUp(nullptr, bench->Mm(2.0), 0, c.direction, part, false);
            ASSERT_GE(h, 0) << part;
            if (h > 0) printed.push_back(part);
            if (h > 0)
                ExpectSectionContract(
                    *bench,
                    [&](graphics::DrawingSurface* s, int y) {
                        return shear->PrintBeamShearWriteUp(s, y, 0, c.direction, part, false);
                    },
                    "part " + std::to_string(part));
        }
        EXPECT_EQ(printed, c.parts);
    }
    g_CodeEdition = 4;
}

TEST_F(BeamWritersTest, Level2WriteUpLegendsInTheBeamForm) {
    Open(Fixture::DirectSi4);
    const pier::BeamHeadingNumbers numbers{1, 3, 1, 3};
    Draw([&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamLevel2ShearWriteUp(s, y, numbers, 0, 0, f); });
    EXPECT_TRUE(dump.Contains("1-3-1-3 .レベル２地震時に対する照査(水平方向)") ||
                dump.Contains("■せん断耐力の照査は次式にて行う。"));
    ASSERT_EQ(dump.Figures().size(), 1u);
    EXPECT_EQ(dump.Figures()[0].text, "ExpBeamLV2ShearCheck.wmf");
    // The figure's box: 8 mm from the left, 25 mm + two lines high.
    EXPECT_EQ(dump.Figures()[0].x, bench->Mm(8.0));

    // Concrete share: six rows, no Cdc; τc of σck 24 N/mm² at H14 is 0.35 N/mm² (the specification's
    // table), Cc 1.000.
    Draw([&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamLevel2ShearWriteUp(s, y, numbers, 0, 1, f); });
    const DumpedTable& concrete = dump.Only();
    EXPECT_EQ(concrete.rows, 6);
    EXPECT_EQ(concrete.Text(2, 1), "@RD[τ][c]");
    EXPECT_EQ(concrete.Text(2, 4), "0.350");
    EXPECT_EQ(concrete.Text(2, 5), "(N/@RU[mm][2])");
    EXPECT_EQ(concrete.Text(3, 4), "1.000");
    EXPECT_FALSE(dump.Contains("@RD[Ｃ][dc]"));

    // Diagonal bars: eight rows, no Cds, b and d without values; Aw, s, θ only with bars.
    for (int bars : {0, 1}) {
        Beam().GetShearPosition(0, 1, 0)->m_bShearRebar = bars;
        Draw([&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamLevel2ShearWriteUp(s, y, numbers, 0, 2, f); });
        const DumpedTable& t = dump.Only();
        EXPECT_EQ(t.rows, 8);
        EXPECT_EQ(t.Text(0, 4), "");
        EXPECT_EQ(t.Text(1, 4), "");
        EXPECT_EQ(t.Text(4, 4).empty(), bars == 0);
        EXPECT_EQ(t.Text(7, 4).empty(), bars == 0);
        EXPECT_EQ(t.Text(5, 4).empty(), false);  // σsy always
        EXPECT_FALSE(dump.Contains("@RD[Ｃ][ds]"));
    }
    // A missing position prints nothing.
    EXPECT_EQ(Draw([&](graphics::DrawingSurface* s, int y, bool) {
                  pier::Level2ShearWriteUp w(bench->context);
                  graphics::Point p{0, y};
                  return w.PrintLevel2RebarShareLegend(s, p, 0, 1, 99, true);
              }),
              0);
    for (int part = 0; part < 3; ++part)
        for (bool first : {true, false})
            ExpectSectionContract(
                *bench,
                [&](graphics::DrawingSurface* s, int y) {
                    return shear->PrintBeamLevel2ShearWriteUp(s, y, numbers, 0, part, first);
                },
                "level-2 part " + std::to_string(part));
}

// The level-2 legend prints τc as the capacity took it, on every fixture: up to H6 the older rule
// 1.5·τa1 (H6 gravitational, σck 240 kgf/cm²: τa1 3.9, so 1.5·3.9 = 5.85 kgf/cm², not the entered
// τc), from H8 the concrete's τc (H14 SI, σck 24: 0.350 N/mm²). With the result's Ce, Cpt, b and d
// the printed τc gives the printed Sc of every position's first level-2 result.
TEST_F(BeamWritersTest, Level2LegendPrintsTheTauCTheCapacityTook) {
    struct Case {
        Fixture fixture;
        const char* tauC;  // by hand, as the legend prints it
    };
    for (const Case& c : {Case{Fixture::DirectSi4, "0.350"}, Case{Fixture::DirectGravity2, "5.85"},
                          Case{Fixture::PileSi4, "0.350"}}) {
        SCOPED_TRACE(report_fixtures::FixtureName(c.fixture));
        Open(c.fixture);
        const pier::BeamHeadingNumbers numbers{1, 3, 1, 3};
        Draw([&](graphics::DrawingSurface* s, int y, bool f) { return shear->PrintBeamLevel2ShearWriteUp(s, y, numbers, 0, 1, f); });
        const DumpedTable& legend = dump.Only();
        ASSERT_EQ(legend.Text(2, 1), "@RD[τ][c]");
        EXPECT_EQ(legend.Text(2, 4), c.tauC) << "the legend's τc is not the one the level-2 capacity takes";
        const double printedTauC = std::stod(legend.Text(2, 4));
        int worked = 0;
        for (int p = 0; p < PositionCountOf(0); ++p) {
            const pier::CPierBeamShearPosition* position = Beam().GetShearPosition(0, 1, p);
            if (position == nullptr || position->GetLevel2ResultCount() == 0) continue;
            const pier::CPierBeamUltimetShearResult& r = *position->GetLevel2Result(0);
            if (!(r.m_dSc > 0.0)) continue;
            const double sc = r.m_dC1 * r.m_dC2 * r.m_dCe * r.m_dCpt * printedTauC * r.m_dWidth * r.m_dDepth / 1000.0;
            EXPECT_NEAR(sc, r.m_dSc, 0.005 * r.m_dSc + 0.1) << "position " << p << ": the printed τc does not give Sc";
            ++worked;
        }
        EXPECT_GE(worked, 1);
    }
}

TEST_F(BeamWritersTest, Level2BendingCheckInBlocksOfTheUltimateTable) {
    Open(Fixture::DirectSi4);
    int last = -1;
    bool newPage = false, failed = false;
    ASSERT_EQ(bending->FitBeamLevel2BendingCheck(bench->Mm(2.0), 0, 0, last, newPage, failed, true), 1);
    const int count = static_cast<int>(Beam().GetMomentRoot(0, 1)->GetLevel2ResultCount());
    EXPECT_EQ(last, count - 1);
    EXPECT_EQ(bending->FitBeamLevel2BendingCheck(bench->Mm(2.0), 0, count, last, newPage, failed, true), 0);
    for (bool first : {true, false})
        ExpectSectionContract(
            *bench,
            [&](graphics::DrawingSurface* s, int y) { return bending->PrintBeamLevel2BendingCheck(s, y, 0, 0, 0, first); },
            "level-2 bending");
}

TEST_F(BeamWritersTest, SecondLevel2CasePrintsItsCaseLineAndTableOnly) {
    Open(Fixture::DirectSi4);
    Beam().m_nLevel2Scope = 0;  // both ground-motion types: two level-2 cases
    const pier::BeamHeadingNumbers numbers{1, 2, 1, 3};
    Draw([&](graphics::DrawingSurface* s, int y, bool f) {
        return forces->PrintBeamSelfWeightForces(s, y, numbers, 1, 0, 1, 0, 0, f);
    });
    EXPECT_TRUE(dump.Contains("(1)躯体自重による作用力"));
    EXPECT_TRUE(dump.Contains("第 1 ｹｰｽ :ﾀｲﾌﾟⅠ 橋軸直角方向の水平反力ケース"));
    Draw([&](graphics::DrawingSurface* s, int y, bool f) {
        return forces->PrintBeamSelfWeightForces(s, y, numbers, 1, 0, 1, 0, 1, f);
    });
    EXPECT_FALSE(dump.Contains("(1)躯体自重による作用力"));
    EXPECT_FALSE(dump.Contains("1-2-1-3 .レベル２地震時に対する照査(水平方向)"));
    EXPECT_TRUE(dump.Contains("第 2 ｹｰｽ :ﾀｲﾌﾟⅡ 水平"));
    EXPECT_EQ(dump.Tables().size(), 1u);  // the volume table
    // Its force table takes the type II coefficient: the raised block weighs 1.0·2.5·3.5·24.5 =
    // 214.4 kN, H = V·kH = 214.4 × 1.75 = 375.2 kN (by hand).
    Draw([&](graphics::DrawingSurface* s, int y, bool f) {
        return forces->PrintBeamSelfWeightForces(s, y, numbers, 1, 0, 1, 1, 1, f);
    });
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.Text(1, 1), "214.4");
    EXPECT_EQ(t.Text(1, 2), "375.2");
}

}  // namespace
}  // namespace report_test
