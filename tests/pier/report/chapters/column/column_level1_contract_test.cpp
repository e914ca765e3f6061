// Every section writer of the column's level-1 chapter measures what it draws and draws only between
// its y and y + height: on the fixtures, for every direction, side, element, check section, block
// and item the chapter calls them with; a figure with nothing to scale to leaves a line that names it.

#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "pier/calc/column/column_section_change.h"
#include "pier/calc/column/model_column_forces.h"
#include "pier/calc/print/column_report_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/column/column_level1_chapter.h"
#include "pier/report/chapters/column/column_level1_sections.h"
#include "pier/ui/results/column/column_moment_result.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/ui/results/asmin_result_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace report_test {
namespace column_level1_contract_test {

using report_fixtures::Fixture;

class ColumnLevel1Contract : public testing::TestWithParam<Fixture> {};

TEST_P(ColumnLevel1Contract, EveryWriterDrawsTheHeightItMeasures) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::ColumnLevel1Sections own(bench.context);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    const auto section = [&](const std::string& what, auto write) {
        for (int first = 0; first < 2; ++first)
            ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) { return write(s, y, first); },
                                  what + (first ? " first on page" : ""));
    };
    section("design conditions", [&](auto* s, int y, int f) { return own.PrintColumnDesignConditions(s, y, 1, 1, f); });
    section("column figure", [&](auto* s, int y, int) { return own.PrintColumnFigure(s, y); });
    for (int d = 0; d < 2; ++d) {
        const std::string dir = " d" + std::to_string(d);
        for (int c = 0; c < static_cast<int>(model.GetCalcCaseCount(d)); ++c)
            section("superstructure" + dir, [&](auto* s, int y, int f) {
                return own.PrintColumnSuperstructureForces(s, y, 1, 2, 1, d, c, f);
            });
        for (int e = 0; e < 5; ++e)
            section("self weight " + std::to_string(e) + dir,
                    [&](auto* s, int y, int f) { return own.PrintColumnSelfWeightForces(s, y, 1, 2, 2, d, e, f); });
        if (pier::calc::GetColumnBaseResultCount(model, d) <= 0) continue;
        section("bending opening" + dir,
                [&](auto* s, int y, int) { return own.PrintColumnBendingConditions(s, y, 1, 3, 1, d); });
        for (int c = 0; c < model.GetColumnInfo().CountChangeSections(d, 1); ++c) {
            section("check section" + dir, [&](auto* s, int y, int f) { return own.PrintColumnCheckSectionHeader(s, y, d, c, f); });
            section("main bars" + dir, [&](auto* s, int y, int f) { return own.PrintColumnMainBars(s, y, d, c, f); });
            const int cases = own.CheckSectionCaseCount(d, c);
            for (int a = 0; a < cases; a += own.CaseColumnsPerLine()) {
                const int b = std::min(a + own.CaseColumnsPerLine() - 1, cases - 1);
                section("stress block" + dir, [&](auto* s, int y, int f) { return own.PrintColumnBendingCheck(s, y, d, c, a, b, f); });
                for (int rule = own.GetMinRebarRules().first; rule <= own.GetMinRebarRules().second; ++rule)
                    section("minimum block" + dir, [&](auto* s, int y, int f) {
                        return own.PrintColumnMinimumRebarCheck(s, y, d, c, rule, a, b, f);
                    });
            }
        }
        section("shear opening" + dir, [&](auto* s, int y, int) { return own.PrintColumnShearConditions(s, y, 1, 4, 1, d); });
        for (int side = 0; side < 2; ++side) {
            const int positions = own.ResistingShearPositions(d, side);
            for (int a = 0; a < positions; a += own.ShearColumnsPerLine()) {
                const int b = std::min(a + own.ShearColumnsPerLine() - 1, positions - 1);
                section("resisting shear" + dir, [&](auto* s, int y, int f) {
                    return own.PrintColumnResistingShear(s, y, d, side, a, b, f);
                });
            }
        }
        for (int item = 0; item < pier::ColumnLevel1Sections::kShearWriteUpItems; ++item)
            section("write-up " + std::to_string(item) + dir,
                    [&](auto* s, int y, int f) { return own.PrintColumnShearWriteUp(s, y, d, item, f); });
        for (int k = 0; k < own.ShearCaseCount(d); ++k) {
            const int positions = own.ShearCasePositions(d, k);
            for (int a = 0; a < positions; a += own.ShearColumnsPerLine()) {
                const int b = std::min(a + own.ShearColumnsPerLine() - 1, positions - 1);
                section("shear case" + dir, [&](auto* s, int y, int f) { return own.PrintColumnShearResults(s, y, d, k, a, b, f); });
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ColumnLevel1Contract, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

// A direction whose figure has nothing to scale to (no governing bending case; governing shear
// cases without shear and without capacity, as an allowable factor near 0 leaves them) keeps its
// opening page: the line that says the figure is left out stands in its place, measured as drawn,
// and the chapter is laid out. A report refused for it would print none of the column's checks.
TEST(ColumnLevel1Figures, AFigureWithNothingToScaleToIsNamedOnItsPage) {
    struct Case {
        const char* what;
        void (*strip)(pier::CPierColumnInfo& column);
        int (*open)(pier::ColumnLevel1Sections& own, graphics::DrawingSurface* s, int y);
        const char* note;
    };
    const Case cases[] = {
        {"no governing bending case",
         [](pier::CPierColumnInfo& column) {
             for (auto& direction : column.m_momentPositions)
                 for (pier::CColumnMrListRoot& list : direction) list.m_nFace = -1;
         },
         [](pier::ColumnLevel1Sections& own, graphics::DrawingSurface* s, int y) {
             return own.PrintColumnBendingConditions(s, y, 1, 3, 1, 0);
         },
         pier::ColumnLevel1Sections::kBendingFigureLeftOut},
        {"governing shear without shear or capacity",
         [](pier::CPierColumnInfo& column) {
             for (int direction = 0; direction < 2; ++direction)
                 for (int side = 0; side < 2; ++side) {
                     pier::CColumnSrListRoot* governing = column.GetGoverningShear(direction, side);
                     governing->m_dGoverningValue = 0.0;
                     governing->m_dSecondValue = 0.0;
                 }
         },
         [](pier::ColumnLevel1Sections& own, graphics::DrawingSurface* s, int y) {
             return own.PrintColumnShearConditions(s, y, 1, 4, 1, 0);
         },
         pier::ColumnLevel1Sections::kShearFigureLeftOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportBench bench;
        bench.Open(Fixture::DirectSi4);
        pier::ColumnLevel1Sections own(bench.context);
        c.strip(bench.document.GetModel().GetColumnInfo());
        const int y = bench.Start().y;
        const int measured = c.open(own, nullptr, y);
        EXPECT_GT(measured, 0) << "the opening is measured with the line in the figure's place";
        bench.surface.Clear();
        EXPECT_EQ(c.open(own, &bench.surface, y), measured) << "drawn as measured";
        bool named = false;
        for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            named = named || call.text == c.note;
        EXPECT_TRUE(named) << "the page says: " << c.note;
        pier::ColumnLevel1Chapter chapter(bench.context, 4);
        EXPECT_TRUE(chapter.Paginate(nullptr)) << "the chapter is laid out";
    }
}

// Up to H6 (the gravitational pier, edition index 2) the column-member block is the axial one,
// "ΣAs ≧ 0.0015･Ac (0.008･A')", whose A' = Nd/(0.008·σsa + σca) takes the bars' compressive
// allowable σsa' (SD345: 2000 kgf/cm², × 1.5 = 3000 in the seismic cases) with the concrete's axial
// allowable σca (σck 240: 65 kgf/cm², × 1.5 = 97.5). The block's σsa row is that σsa', in the print
// and in the result window's tab alike, and the printed σsa, σca and Nd give the printed A'. By hand,
// along the bridge axis: case 1 (ordinary) Nd 841.18 tf, A' = 841180/(0.008 × 2000 + 65) = 841180/81
// = 10384.938 cm²; case 2 (seismic) Nd 689.85 tf, A' = 689850/(0.008 × 3000 + 97.5) = 689850/121.5
// = 5677.778 cm².
TEST(ColumnLevel1MinimumRebar, TheAxialRulePrintsTheCompressiveAllowableItsATakes) {
    ReportBench bench;
    bench.Open(Fixture::DirectGravity2);
    const pier::CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    ASSERT_EQ(results::ChooseAsminLayout(1, column.m_member.m_material.m_nMinRebarStandard, 2), results::AsminLayout::C0);
    pier::ColumnLevel1Sections own(bench.context);
    ASSERT_EQ(own.GetMinRebarRules(), (std::pair<int, int>{1, 1}));
    const pier::BendingSheetPlan plan = pier::ColumnMomentResultPresenter::PlanBendingSheet(true, 0, 2);
    ASSERT_EQ(plan.asmins.size(), 1u);
    const std::vector<std::string> names{"1", "2", "3"};
    TableDump dump;
    own.SetObserver(&dump);
    int worked = 0;
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d == 0 ? "along the bridge axis" : "across it");
        const CRcResultRootBase* section = column.GetSection(0, 1);
        ASSERT_NE(section, nullptr);
        const int cases = static_cast<int>(section->GetResultCount(d));
        ASSERT_GE(cases, 2);
        dump.Clear();
        ASSERT_GT(own.PrintColumnMinimumRebarCheck(&bench.surface, bench.Start().y, d, 0, 1, 0, cases - 1, 1), 0);
        const DumpedTable& table = dump.Tables().back();
        const auto printed = [&](const std::string& symbol, int c) {
            for (int r = 0; r < table.rows; ++r)
                if (table.Text(r, 2) == symbol) return table.Text(r, 4 + c);
            return std::string("(no row ") + symbol + ")";
        };
        results::AsminResultInputs inputs;
        inputs.m_nDirection = d;
        inputs.m_nRecordSelector = plan.asmins[0].recordSelector;
        inputs.m_nColumnLayout = plan.asmins[0].columnLayout;
        inputs.m_pMember = &column.m_member;
        inputs.m_pResultRoot = section;
        inputs.m_pCaseNames = &names;
        const results::ResultTable window = results::BuildAsminResultTable(inputs, 0, 2);
        const auto shown = [&](const std::string& symbol, int c) {
            for (int r = 0; r < window.Rows(); ++r)
                if (window.Text(r, 1) == symbol) {
                    std::string text = window.Text(r, window.FixedCols() + c);
                    return text.erase(0, text.find_first_not_of(' '));
                }
            return std::string("(no row ") + symbol + ")";
        };
        for (int c = 0; c < cases; ++c) {
            SCOPED_TRACE(testing::Message() << "case " << c + 1);
            const auto* result = dynamic_cast<const CRcStressAnswerInfo*>(section->GetResult(d, c, 1));
            ASSERT_NE(result, nullptr);
            const bool seismic = result->GetInertiaDirection() != 0;
            const double k = seismic ? 1.5 : 1.0;
            const std::string sigmaSa = printed("@RD[σ][sa]", c), sigmaCa = printed("@RD[σ][ca]", c);
            const std::string nd = printed("@RD[Ｎ][d]", c), a = printed("Ａ'", c);
            EXPECT_DOUBLE_EQ(std::stod(sigmaSa), 2000.0 * k)
                << "σsa of A' = Nd/(0.008·σsa + σca) is the bars' compressive allowable σsa' (SD345 2000 kgf/cm² × " << k
                << "), not " << sigmaSa;
            EXPECT_DOUBLE_EQ(std::stod(sigmaCa), 65.0 * k) << "σca is the concrete's axial allowable (65 kgf/cm² × " << k << ")";
            // The printed factors give the printed A', within Nd's last digit (0.005 tf).
            const double byPrint = std::stod(nd) * 1000.0 / (0.008 * std::stod(sigmaSa) + std::stod(sigmaCa));
            EXPECT_NEAR(std::stod(a), byPrint, 0.0005 + 5.0 / (0.008 * std::stod(sigmaSa) + std::stod(sigmaCa)))
                << "the printed Nd " << nd << ", σsa " << sigmaSa << " and σca " << sigmaCa << " give A' " << byPrint
                << ", not the printed " << a;
            const std::pair<const char*, const char*> windowAndPrint[] = {
                {"σsa", "@RD[σ][sa]"}, {"σca", "@RD[σ][ca]"}, {"Nd", "@RD[Ｎ][d]"}, {"A'", "Ａ'"}};
            for (const auto& [symbol, printedSymbol] : windowAndPrint)
                EXPECT_EQ(shown(symbol, c), printed(printedSymbol, c)) << "the window's " << symbol << " differs from the print's";
            if (d == 0 && c < 2) {
                EXPECT_EQ(nd, c == 0 ? "841.18" : "689.85") << "Nd of the bridge axis's case " << c + 1;
                EXPECT_EQ(a, c == 0 ? "10384.938" : "5677.778") << "A' by hand";
                ++worked;
            }
        }
    }
    EXPECT_EQ(worked, 2) << "the hand-worked cases were not printed";
}

// Under the expressway manual's H2 rule (the program option "最小鉄筋量" 3, the pile piers') the
// column-member block is the axial one, "ΣAs ≧ 0.0015･Ac (0.008･A')", and its A' = Nd/(0.008·σsa +
// σca) is the concrete area that the case's own design axial force needs, as under the road-bridge
// code up to H6: Nd is the axial force of the case's stress check (the "軸力 Ｎ" row of the same case
// above it), never 0. The column's bending check is run again as the check dialog runs it on the
// base section; the result window's tab shows what the print shows. By hand along the bridge axis:
//   pile_si_ed4       case 1  A' = 5811.8 × 1000/(0.008 × 200 + 6.50) = 5811800/8.10 = 717506.2 mm²,
//                             0.008·A' = 5740.0 mm²;
//                     case 2  A' = 4898.5 × 1000/(0.008 × 300 + 9.75) = 4898500/12.15 = 403168.7 mm²,
//                             0.008·A' = 3225.3 mm²;
//   pile_gravity_ed4  case 1  A' = 841.05 × 1000/(0.008 × 2000 + 65) = 841050/81 = 10383.333 cm²,
//                             0.008·A' = 83.067 cm²;
//                     case 2  A' = 689.85 × 1000/(0.008 × 3000 + 97.5) = 689850/121.5 = 5677.778 cm²,
//                             0.008·A' = 45.422 cm².
// The verdict stays OK: ΣAs (50828.8 mm², 508.288 cm²) is above 0.0015·Ac = 0.0015 × 6.0 m² = 9000 mm²
// (90 cm²) and above 0.008·A'.
TEST(ColumnLevel1MinimumRebar, TheExpresswayH2RuleTakesEachCasesAxialForce) {
    const struct {
        Fixture fixture;
        double sigmaSa, sigmaCa;  // the ordinary case's σsa' and σca; × 1.5 in a seismic case
        const char* nd[2];        // Nd of the bridge axis's cases 1 and 2
        const char* a[2];         // A' by hand
        const char* minimum[2];   // 0.008·A' by hand
    } fixtures[] = {
        {Fixture::PileSi4, 200.0, 6.5, {"5811.8", "4898.5"}, {"717506.2", "403168.7"}, {"5740.0", "3225.3"}},
        {Fixture::PileGravity4, 2000.0, 65.0, {"841.05", "689.85"}, {"10383.333", "5677.778"}, {"83.067", "45.422"}},
    };
    for (const auto& f : fixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(f.fixture));
        ReportBench bench;
        bench.Open(f.fixture);
        pier::CTarvoPCalc& model = bench.document.GetModel();
        pier::CPierColumnInfo& column = model.GetColumnInfo();
        ASSERT_EQ(column.m_member.m_material.m_nMinRebarStandard, 3) << "the pile piers run the expressway H2 rule";
        ASSERT_EQ(results::ChooseAsminLayout(1, 3, g_CodeEdition), results::AsminLayout::C0);
        pier::calc::ModelColumnCaseForces forces(model, column);
        pier::calc::ColumnSectionChange change(model.GetStructPier(), column, forces);
        for (int d = 0; d < 2; ++d) {
            CForceListRoot lists;
            ASSERT_EQ(change.CalcColumnCaseForces(lists, column.GetSection(0, 1), d, 0.0), 1);
            ASSERT_EQ(column.CalcSectionMoment(d, lists, 0), 1);
        }
        pier::ColumnLevel1Sections own(bench.context);
        ASSERT_EQ(own.GetMinRebarRules(), (std::pair<int, int>{1, 1}));
        const pier::BendingSheetPlan plan = pier::ColumnMomentResultPresenter::PlanBendingSheet(true, 0, g_CodeEdition);
        ASSERT_EQ(plan.asmins.size(), 1u);
        const std::vector<std::string> names{"1", "2", "3"};
        TableDump dump;
        own.SetObserver(&dump);
        const CRcResultRootBase* section = column.GetSection(0, 1);
        ASSERT_NE(section, nullptr);
        int worked = 0;
        for (int d = 0; d < 2; ++d) {
            SCOPED_TRACE(d == 0 ? "along the bridge axis" : "across it");
            const int cases = static_cast<int>(section->GetResultCount(d));
            ASSERT_GE(cases, 2);
            const auto value = [](const DumpedTable& table, const std::string& symbol, int c) {
                for (int r = 0; r < table.rows; ++r)
                    if (table.Text(r, 2) == symbol) return table.Text(r, 4 + c);
                return std::string("(no row ") + symbol + ")";
            };
            dump.Clear();
            ASSERT_GT(own.PrintColumnBendingCheck(&bench.surface, bench.Start().y, d, 0, 0, cases - 1, 1), 0);
            const DumpedTable stresses = dump.Tables().back();
            dump.Clear();
            ASSERT_GT(own.PrintColumnMinimumRebarCheck(&bench.surface, bench.Start().y, d, 0, 1, 0, cases - 1, 1), 0);
            const DumpedTable minimum = dump.Tables().back();
            results::AsminResultInputs inputs;
            inputs.m_nDirection = d;
            inputs.m_nRecordSelector = plan.asmins[0].recordSelector;
            inputs.m_nColumnLayout = plan.asmins[0].columnLayout;
            inputs.m_pMember = &column.m_member;
            inputs.m_pResultRoot = section;
            inputs.m_pCaseNames = &names;
            const results::ResultTable window = results::BuildAsminResultTable(inputs, g_UnitSystem, g_CodeEdition);
            const auto shown = [&](const std::string& symbol, int c) {
                for (int r = 0; r < window.Rows(); ++r)
                    if (window.Text(r, 1) == symbol) {
                        std::string text = window.Text(r, window.FixedCols() + c);
                        return text.erase(0, text.find_first_not_of(' '));
                    }
                return std::string("(no row ") + symbol + ")";
            };
            for (int c = 0; c < cases; ++c) {
                SCOPED_TRACE(testing::Message() << "case " << c + 1);
                const auto* result = dynamic_cast<const CRcStressAnswerInfo*>(section->GetResult(d, c, 1));
                ASSERT_NE(result, nullptr);
                const double k = result->GetInertiaDirection() != 0 ? 1.5 : 1.0;
                const std::string n = value(stresses, "Ｎ", c), nd = value(minimum, "@RD[Ｎ][d]", c);
                const std::string sigmaSa = value(minimum, "@RD[σ][sa]", c), sigmaCa = value(minimum, "@RD[σ][ca]", c);
                const std::string a = value(minimum, "Ａ'", c), asmin = value(minimum, "@RD[Ａ][Smin]'", c);
                EXPECT_EQ(nd, n) << "Nd of A' is the design axial force of the case's own stress check (N " << n
                                 << "), not " << nd;
                EXPECT_GT(std::stod(nd), 0.0) << "the column's minimum rebar was judged without an axial force";
                EXPECT_DOUBLE_EQ(std::stod(sigmaSa), f.sigmaSa * k) << "σsa of A' is the bars' compressive allowable σsa'";
                EXPECT_DOUBLE_EQ(std::stod(sigmaCa), f.sigmaCa * k) << "σca of A' is the concrete's axial allowable";
                // The printed Nd, σsa and σca give the printed A' (within Nd's last digit) and 0.008·A'.
                const double divisor = 0.008 * std::stod(sigmaSa) + std::stod(sigmaCa);
                const double lastDigit = g_UnitSystem != 0 ? 0.05 : 0.005;
                const double byPrint = std::stod(nd) * 1000.0 / divisor;
                EXPECT_NEAR(std::stod(a), byPrint, 0.0005 + lastDigit * 1000.0 / divisor)
                    << "the printed Nd " << nd << ", σsa " << sigmaSa << " and σca " << sigmaCa << " give A' " << byPrint
                    << ", not the printed " << a;
                const double halfArea = g_UnitSystem != 0 ? 0.05 : 0.0005;  // half the last printed digit
                EXPECT_NEAR(std::stod(asmin), 0.008 * std::stod(a), halfArea * 1.008 + 1e-9) << "Asmin' is not 0.008·A'";
                const std::pair<const char*, const char*> windowAndPrint[] = {
                    {"Nd", "@RD[Ｎ][d]"}, {"σsa", "@RD[σ][sa]"}, {"σca", "@RD[σ][ca]"}, {"A'", "Ａ'"}};
                for (const auto& [symbol, printedSymbol] : windowAndPrint)
                    EXPECT_EQ(shown(symbol, c), value(minimum, printedSymbol, c))
                        << "the window's " << symbol << " differs from the print's";
                if (d == 0 && c < 2) {
                    EXPECT_EQ(nd, f.nd[c]) << "Nd of the bridge axis's case " << c + 1;
                    EXPECT_EQ(a, f.a[c]) << "A' by hand";
                    EXPECT_EQ(asmin, f.minimum[c]) << "0.008·A' by hand";
                    ++worked;
                }
            }
            const std::string verdicts = [&] {
                std::string all;
                for (int r = 0; r < minimum.rows; ++r)
                    for (int c = 0; c < cases; ++c)
                        if (minimum.Text(r, 4 + c) == "OK" || minimum.Text(r, 4 + c) == "OUT") all += minimum.Text(r, 4 + c) + " ";
                return all;
            }();
            EXPECT_EQ(verdicts.find("OUT"), std::string::npos) << "ΣAs clears 0.0015·Ac and 0.008·A' in every case: " << verdicts;
        }
        EXPECT_EQ(worked, 2) << "the hand-worked cases were not printed";
    }
}

}  // namespace column_level1_contract_test
}  // namespace report_test

namespace report_test {
namespace column_level1_contract_test {

// The dimension rows of a check section by its shape: a solid rectangle H, B; a hollow one also Ho,
// Bo; a hollow circle R, Ro and the bar radius Rs = R − cover (1000 − 100 = 900, worked by hand).
TEST(ColumnLevel1Dimensions, RowsFollowTheShape) {
    using pier::ColumnLevel1Sections;
    const auto names = [](const std::vector<ColumnLevel1Sections::DimensionRow>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.name);
        return out;
    };
    CRcRectangle solid(3000.0, 2000.0, 0.0, 0.0);
    EXPECT_EQ(names(ColumnLevel1Sections::DimensionRows(solid, 0)), (std::vector<std::string>{"部材高", "部材幅"}));
    CRcRectangle hollow(3000.0, 2000.0, 1500.0, 800.0);
    hollow.SetHollowFlag(1);
    const auto rows = ColumnLevel1Sections::DimensionRows(hollow, 0);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"部材高", "部材幅", "中空部高", "中空部幅"}));
    EXPECT_DOUBLE_EQ(rows[2].value, 1500.0);
    EXPECT_DOUBLE_EQ(rows[3].value, 800.0);

    CRcCircle ring(1000.0, 600.0);
    ring.SetHollowFlag(1);
    if (CRcSteelBarDan* bars = ring.GetBarLayout(0)) {
        bars->SetLayerCount(1);
        bars->GetLayer(0)->SetCover(100.0);
    }
    const auto circle = ColumnLevel1Sections::DimensionRows(ring, 0);
    EXPECT_EQ(names(circle), (std::vector<std::string>{"半径", "中空部半径", "鉄筋半径"}));
    EXPECT_DOUBLE_EQ(circle[0].value, 1000.0);
    EXPECT_DOUBLE_EQ(circle[1].value, 600.0);
    if (ring.GetBarLayout(0) != nullptr) { EXPECT_DOUBLE_EQ(circle[2].value, 900.0); }
}

}  // namespace column_level1_contract_test
}  // namespace report_test

namespace report_test {
namespace column_level1_contract_test {

// The row of a dumped table whose column-1 text is `name`, its value in the first case column (4)
// or, for the dimension table, in column 3; empty when there is no such row.
std::string CellAfter(const TableDump& dump, const std::string& name, int valueColumn) {
    for (const DumpedTable& table : dump.Tables())
        for (int r = 0; r < table.rows; ++r)
            for (int c = 0; c + 1 < table.columns; ++c)
                if (table.Text(r, c) == name && valueColumn < table.columns) return table.Text(r, valueColumn);
    return {};
}

// Each direction's check-section header prints that direction's own section, whatever direction the
// stored section was last turned to: the fixture's column is 2 m along the bridge axis and 3 m
// across it, so the bridge axis prints H = 2000 (its depth), B = 3000, and across H = 3000, B = 2000
// (SI, mm "%10.1f"; gravitational, cm "%10.2f": 200.00 and 300.00).
TEST(ColumnLevel1Dimensions, EachDirectionPrintsItsOwnSection) {
    const struct {
        Fixture fixture;
        const char* along;
        const char* across;
    } cases[] = {{Fixture::DirectSi4, "2000.0", "3000.0"}, {Fixture::DirectGravity2, "200.00", "300.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(report_fixtures::FixtureName(c.fixture));
        ReportBench bench;
        bench.Open(c.fixture);
        pier::ColumnLevel1Sections own(bench.context);
        TableDump dump;
        own.SetObserver(&dump);
        CRcBase* stored = bench.document.GetModel().GetColumnInfo().GetSection(0, 1)->GetSection();
        for (int d = 0; d < 2; ++d)
            for (int last = 0; last < 2; ++last) {
                SCOPED_TRACE(testing::Message() << "direction " << d << ", last turned to " << last);
                stored->SetDirection(last);
                dump.Clear();
                ASSERT_GT(own.PrintColumnCheckSectionHeader(&bench.surface, bench.Start().y, d, 0, 1), 0);
                EXPECT_EQ(CellAfter(dump, "部材高", 3), d == 0 ? c.along : c.across);
                EXPECT_EQ(CellAfter(dump, "部材幅", 3), d == 0 ? c.across : c.along);
            }
    }
}

// The minimum-rebar tables print the rule the check ran on the record it filled. The fixture's
// column runs the column-member rule only (range 0): under H14 its block is the axial one, with
// ΣAs = 64 × 794.2 = 50828.8 mm², σck 24, σsy 345, As5 = 0.5 mm²/mm × the perimeter
// 2·(2000 + 3000) = 5000.0 mm², and no cracking moment (the beam rule's σbt and Mc rows belong to
// a record it did not fill).
TEST(ColumnLevel1MinimumRebar, TheColumnRulePrintsTheAxialBlock) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::ColumnLevel1Sections own(bench.context);
    ASSERT_EQ(own.GetMinRebarRules(), (std::pair<int, int>{1, 1}));
    TableDump dump;
    own.SetObserver(&dump);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        dump.Clear();
        ASSERT_GT(own.PrintColumnMinimumRebarCheck(&bench.surface, bench.Start().y, d, 0, 1, 0, 0, 1), 0);
        EXPECT_EQ(CellAfter(dump, "全鉄筋量", 4), "50828.8");
        EXPECT_EQ(CellAfter(dump, "ｺﾝｸﾘｰﾄの設計基準強度", 4), "24.000");
        EXPECT_EQ(CellAfter(dump, "鉄筋の降伏応力度", 4), "345.000");
        EXPECT_EQ(CellAfter(dump, "500@RU[mm][2]/m以上の鉄筋断面積", 4), "5000.0");
        EXPECT_EQ(CellAfter(dump, "ｺﾝｸﾘｰﾄの曲げ引張強度", 4), "");
        EXPECT_EQ(CellAfter(dump, "ひびわれﾓｰﾒﾝﾄ", 4), "");
    }
    // Along the bridge axis, A1' = Na/(0.008·σsa' + σca) with the axial allowable σca: case 1
    // (ordinary) 5813.0 kN·1000/(0.008·200 + 6.5) = 5813000/8.1 = 717654.3 mm², case 2 (seismic,
    // allowables ×1.5) 4898.5·1000/(0.008·300 + 9.75) = 4898500/12.15 = 403168.7 mm²; A2' =
    // Nu/(0.008·σsy + σck) = 4901.0·1000/(0.008·345 + 24) = 4901000/26.76 = 183146.5 mm²; Asmin =
    // 0.008·max(A1', A2') = 5741.2 and 3225.3 mm².
    dump.Clear();
    ASSERT_GT(own.PrintColumnMinimumRebarCheck(&bench.surface, bench.Start().y, 0, 0, 1, 0, 1, 1), 0);
    const DumpedTable& table = dump.Tables().back();
    const auto row = [&](const std::string& symbol) {
        for (int r = 0; r < table.rows; ++r)
            if (table.Text(r, 2) == symbol) return r;
        return -1;
    };
    const int na = row("@RD[Ｎ][a]");
    ASSERT_GE(na, 0);
    EXPECT_EQ(table.Text(na, 4), "5813.0");
    EXPECT_EQ(table.Text(na, 5), "4898.5");
    const int a1 = row("@RD[Ａ][1]'");
    ASSERT_GE(a1, 0);
    EXPECT_EQ(table.Text(a1, 4), "717654.3");
    EXPECT_EQ(table.Text(a1, 5), "403168.7");
    const int a2 = row("@RD[Ａ][2]'");
    ASSERT_GE(a2, 0);
    EXPECT_EQ(table.Text(a2, 4), "183146.5");
    const int minimum = row("@RD[Ａ][Smin]");
    ASSERT_GE(minimum, 0);
    EXPECT_EQ(table.Text(minimum, 4), "5741.2");
    EXPECT_EQ(table.Text(minimum, 5), "3225.3");
}

// Run with both rules (range 2), the beam-member block of the bridge axis prints the cracking moment
// worked by hand: σbt = 0.23·σck^(2/3) = 0.23·24^(2/3) = 0.23·8.3203 = 1.914 N/mm²; the section
// 3000 wide and 2000 deep along the bridge axis: Ac = 3.0·2.0 = 6.0000 m², Zc = b·h²/6 = 3.0·2.0²/6
// = 2.0000 m³; Mc = (σbt + Nd/Ac)·Zc = (1.9137 + Nd·1000/6.0e6)·2.0e9/1e6 kN･m with the printed Nd.
// Across it Zc = 2.0·3.0²/6 = 3.0000 m³.
TEST(ColumnLevel1MinimumRebar, BothRulesPrintTheCrackingMomentWorkedByHand) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    pier::CPierColumnInfo& column = model.GetColumnInfo();
    column.m_member.m_nMinRebarRange = 2;
    pier::calc::ModelColumnCaseForces forces(model, column);
    pier::calc::ColumnSectionChange change(model.GetStructPier(), column, forces);
    for (int d = 0; d < 2; ++d) {
        CForceListRoot lists;
        ASSERT_EQ(change.CalcColumnCaseForces(lists, column.GetSection(0, 1), d, 0.0), 1);
        ASSERT_EQ(column.CalcSectionMoment(d, lists, 0), 1);
    }
    pier::ColumnLevel1Sections own(bench.context);
    ASSERT_EQ(own.GetMinRebarRules(), (std::pair<int, int>{0, 1}));
    TableDump dump;
    own.SetObserver(&dump);
    const double sigmaBt = 0.23 * 8.32034;
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        dump.Clear();
        ASSERT_GT(own.PrintColumnMinimumRebarCheck(&bench.surface, bench.Start().y, d, 0, 0, 0, 0, 1), 0);
        EXPECT_EQ(CellAfter(dump, "ｺﾝｸﾘｰﾄの曲げ引張強度", 4), "1.914");
        EXPECT_EQ(CellAfter(dump, "ｺﾝｸﾘｰﾄ部材の断面積", 4), "6.0000");
        const double Zc = d == 0 ? 2.0 : 3.0;
        EXPECT_EQ(CellAfter(dump, "ｺﾝｸﾘｰﾄ部材の断面係数", 4), d == 0 ? "2.0000" : "3.0000");
        const std::string nd = CellAfter(dump, "設計軸力(@RD[M][c],@RD[M][u]算出用)", 4);
        ASSERT_FALSE(nd.empty());
        const double N = std::stod(nd);
        ASSERT_GT(N, 0.0);
        const double Mc = (sigmaBt + N * 1000.0 / 6.0e6) * Zc * 1.0e9 / 1.0e6;
        EXPECT_NEAR(std::stod(CellAfter(dump, "ひびわれﾓｰﾒﾝﾄ", 4)), Mc, 0.1 + 0.05 * Zc);
        EXPECT_GT(std::stod(CellAfter(dump, "終局曲げﾓｰﾒﾝﾄ", 4)), 0.0);
        // The column-member block of the same run follows with its own record.
        dump.Clear();
        ASSERT_GT(own.PrintColumnMinimumRebarCheck(&bench.surface, bench.Start().y, d, 0, 1, 0, 0, 1), 0);
        EXPECT_EQ(CellAfter(dump, "全鉄筋量", 4), "50828.8");
        EXPECT_EQ(CellAfter(dump, "ひびわれﾓｰﾒﾝﾄ", 4), "");
    }
}

}  // namespace column_level1_contract_test
}  // namespace report_test
