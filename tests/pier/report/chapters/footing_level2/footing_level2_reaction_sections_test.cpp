// The ground-reaction derivation of the footing's level-2 check on the direct-foundation fixtures:
// which sub-items a case prints by case, edition, "基礎反力の取扱" and the h_G formula, the legend's
// rows and the figures they take; the M_L table, h_G, e_N and H_N worked by hand from the stored
// W, h, k, V, e_N; the older H = V(B/2 − B/20)/h_G; the entered M_L; the moment at the position
// against the stored force; the note without a reaction and the width notes.

#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing_level2/footing_level2_reaction_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace footing_level2_reaction_test {

using report_fixtures::Fixture;
using report_test::ReportBench;
using report_test::TableDump;

class ReactionSections : public testing::Test {
protected:
    void Open(Fixture fixture) {
        bench.Open(fixture);
        sections.SetObserver(&dump);
    }
    void SetOption(pier::FootingOptionId id, int value) {
        pier::CFootingOption options;
        Model().GetFootingOption(options);
        options.Set(id, value);
        Model().SetFootingOption(options);
    }
    pier::CTarvoPCalc& Model() { return bench.context.Model(); }
    pier::CTarvoSafetyLV2FoundResult& Case(int direction, int index) {
        return dynamic_cast<pier::CTarvoSafetyLV2FoundResult&>(*Model().GetEqCaseRoot().GetCase(direction, index));
    }
    // Sub-item of the bending position A-A, upper bars, position 0 (a ground reaction acts there).
    int Item(graphics::DrawingSurface* s, int caseIndex, int subItem, bool top = false, int section = 0) {
        return sections.PrintFootingLevel2GroundReactionItem(s, bench.context.Page().TopOfPage() + bench.Mm(20.0), 3, 0,
                                                             section, 0, 0, caseIndex, subItem, top);
    }
    int Draw(int caseIndex, int subItem, int section = 0) {
        dump.Clear();
        bench.surface.Clear();
        return Item(&bench.surface, caseIndex, subItem, false, section);
    }

    ReportBench bench;
    TableDump dump;
    pier::FootingLevel2ReactionSections sections{bench.context};
};

// Which sub-items a case prints, the legend's rows and the figures, over case, edition, entered
// reactions, the h_G formula and the surcharge soil.
TEST_F(ReactionSections, SubItemsLegendAndFiguresFollowCaseEditionReactionsAndFormula) {
    struct Row {
        Fixture fixture;
        int caseIndex, reactions, formula, surcharge;
        std::set<int> items;
        int legendRows;                 // 10 + Ｂ (older) + Ｗs + the two k rows
        const char* groundFigure;       // sub-item 0
        const char* formulaFigure;      // sub-item 1
    };
    const Row rows[] = {
        {Fixture::DirectSi4, 0, 0, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, "FigEqGReact2.wmf", "FigLevel2Exp1.wmf"},
        {Fixture::DirectSi4, 0, 0, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 13, "FigEqGReact1.wmf", "FigLevel2Exp1B.wmf"},
        {Fixture::DirectSi4, 2, 0, 1, 0, {5, 6, 7, 8, 9}, 0, nullptr, nullptr},
        // The entered reactions change nothing at the newest edition.
        {Fixture::DirectSi4, 1, 1, 0, 0, {5, 6, 7, 8, 9}, 0, nullptr, nullptr},
        // Older: no 4, 5, 7; sub-item 2 keeps its blank line; the legend adds "Ｂ".
        {Fixture::DirectGravity2, 0, 0, 0, 1, {0, 1, 2, 3, 6, 8, 9}, 12, "FigEqGReact1.wmf", "ExpEqGReact.wmf"},
        {Fixture::DirectGravity2, 0, 0, 1, 0, {0, 1, 2, 3, 6, 8, 9}, 13, "FigEqGReact2.wmf", "ExpEqGReactH8B.wmf"},
        {Fixture::DirectGravity2, 3, 0, 1, 0, {6, 8, 9}, 0, nullptr, nullptr},
        // Older with "入力する": sub-item 9 alone.
        {Fixture::DirectGravity2, 0, 1, 0, 0, {9}, 0, nullptr, nullptr},
        {Fixture::DirectGravity2, 1, 1, 1, 1, {9}, 0, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << report_fixtures::FixtureName(row.fixture) << " case " << row.caseIndex
                                        << " reactions " << row.reactions << " formula " << row.formula);
        Open(row.fixture);
        SetOption(pier::kFootFoundationReaction, row.reactions);
        SetOption(pier::kFootHgFormula, row.formula);
        SetOption(pier::kFootTotalVSurcharge, row.surcharge);
        std::set<int> printed;
        for (int k = 0; k < pier::FootingLevel2ReactionSections::kSubItemCount; ++k) {
            const int measured = Item(nullptr, row.caseIndex, k);
            ASSERT_GE(measured, 0) << k;
            if (measured > 0) printed.insert(k);
            EXPECT_EQ(Draw(row.caseIndex, k), measured) << k;
        }
        EXPECT_EQ(printed, row.items);
        if (row.legendRows > 0) {
            Draw(row.caseIndex, 3);
            ASSERT_EQ(dump.Tables().size(), 1u);
            const auto& legend = dump.Tables()[0];
            EXPECT_EQ(legend.rows, row.legendRows);
            EXPECT_EQ(legend.Text(0, 0), g_CodeEdition == 4 ? "@RD[Ｈ][N]" : "Ｈ");
            EXPECT_EQ(dump.Contains("Ｂ"), g_CodeEdition < 4);
            EXPECT_EQ(dump.Contains("@RD[Ｗ][S]"), row.surcharge != 0);
            EXPECT_EQ(dump.Contains("@RD[ｋ][hcG]"), row.formula != 0);
            Draw(row.caseIndex, 0);
            ASSERT_EQ(dump.Figures().size(), 1u);
            EXPECT_EQ(dump.Figures()[0].text, row.groundFigure);
            Draw(row.caseIndex, 1);
            ASSERT_EQ(dump.Figures().size(), 1u);
            EXPECT_EQ(dump.Figures()[0].text, row.formulaFigure);
        }
        if (g_CodeEdition < 4 && row.reactions == 0 && row.caseIndex == 0) {
            EXPECT_EQ(Item(nullptr, 0, 2), bench.Pitch());  // the blank line only
        EXPECT_TRUE(bench.messages.Shown().empty());
        }
    }
}

TEST_F(ReactionSections, EnteredReactionsPrintTheirOwnHeadingCaseLineAndTable) {
    Open(Fixture::DirectGravity2);
    SetOption(pier::kFootFoundationReaction, 1);
    const int first = Draw(0, 9);
    EXPECT_TRUE(dump.Contains("(3)地盤反力による作用力")) << dump.Text();
    EXPECT_NE(dump.Text().find("line: ■ 1 ｹｰｽ [慣性力方向:"), std::string::npos) << dump.Text();
    // The entered reactions: V and H_N of the case in gravitational units.
    EXPECT_TRUE(dump.Contains("834.33")) << dump.Text();
    EXPECT_TRUE(dump.Contains("331.78")) << dump.Text();
    const int later = Draw(1, 9);
    EXPECT_FALSE(dump.Contains("(3)地盤反力による作用力"));
    // Case 0 adds the blank line and the heading's two lines.
    EXPECT_EQ(first - later, 3 * bench.Pitch());
}

// M = k × h × W per row, rounded to 1 decimal in SI units, and their sum, worked from the stored
// values of case 0 of the bridge-axis direction (W_U 5000.0, h_U 11.300, k 0.70; W_P 1886.5, h_P
// 6.707, k 0.70; W_F 1433.3, h_F 0.735, k 0.40):
//   0.70 × 11.300 × 5000.0 = 39550.0;  0.70 × 6.707 × 1886.5 = 8856.93 → 8856.9;
//   0.40 × 0.735 × 1433.3 = 421.39 → 421.4;  Σ = 48828.3 (the stored M_L);  ΣW = 8319.8.
TEST_F(ReactionSections, TheMLTableSumsTheRoundedMomentsOfItsRows) {
    Open(Fixture::DirectSi4);
    const int plain = Draw(0, 5);
    ASSERT_EQ(dump.Tables().size(), 1u);
    const auto& t = dump.Tables()[0];
    EXPECT_EQ(t.rows, 5);
    EXPECT_EQ(t.Text(1, 5), "39550.0");
    EXPECT_EQ(t.Text(2, 5), "8856.9");
    EXPECT_EQ(t.Text(3, 5), "421.4");
    EXPECT_EQ(t.Text(4, 5), "48828.3");
    EXPECT_EQ(t.Text(4, 2), "8319.8");
    EXPECT_EQ(t.Text(1, 4), "0.70");
    EXPECT_NEAR(Case(0, 0).m_dML, 48828.3, 1e-9);
    EXPECT_FALSE(dump.Contains("(入力値=48828.3)"));

    // Entered: the marks on the rows of W_U and W_P, the entered value beside the table and the
    // note below it, one line and 2 mm more.
    Case(0, 0).m_bMLEntered = 1;
    const int entered = Draw(0, 5);
    const auto& e = dump.Tables()[0];
    EXPECT_EQ(e.Text(1, 4), "* 0.70");
    EXPECT_EQ(e.Text(2, 4), "* 0.70");
    EXPECT_EQ(e.Text(3, 4), "0.40");
    EXPECT_TRUE(dump.Contains("(入力値=48828.3)")) << dump.Text();
    EXPECT_TRUE(dump.Contains("＊@RD[Ｗ][U]、@RD[Ｗ][P]に乗じる設計水平震度は、入力した@RD[Ｍ][L]値から逆算して求めた値。"));
    EXPECT_TRUE(dump.Contains("・@RD[Ｍ][L]の計算 (計算に用いる@RD[Ｍ][L]は入力値を用いる)"));
    EXPECT_EQ(entered - plain, bench.Pitch() + bench.Mm(2.0));
    EXPECT_EQ(Item(nullptr, 0, 5), entered);
}

// h_G with the seismic coefficients (式-2), from the stored values:
//   (0.70·5000.0·11.300 + 0.70·1886.5·6.707 + 0.40·1433.3·0.735) / (0.70·5000.0 + 0.70·1886.5 + 0.40·1433.3)
//   = (39550.0 + 8856.93 + 421.39) / (3500.0 + 1320.55 + 573.32) = 48828.32 / 5393.87 = 9.0526 → 9.053;
// e_N from M_L = 48828.3 and V = 6370.2 (with type I's step earth pressure 38.4 of soil H = 3.0
// standing on Ho = 1.0, worked in footing_level2_step_earth_test), M_O = B·V/6 = 8·6370.2/6 = 8493.6:
//   [3 − 12/(4 + √(6·(48828.3/8493.6)² − 2))]·8493.6/6370.2 = [3 − 12/18.0105]·1.33333 = 3.1116 → 3.112;
// H_N = V·e_N/h_G = 6370.2·3.112/9.053 = 2189.8.
TEST_F(ReactionSections, HGENAndHNAreWorkedFromTheStoredWeightsHeightsAndCoefficients) {
    Open(Fixture::DirectSi4);
    const auto& c = Case(0, 0);
    const double hg = (c.m_dKhcU * c.m_dWU * c.m_dHU + c.m_dKhcP * c.m_dWP * c.m_dHP + c.m_dKhcF * c.m_dWF * c.m_dHF) /
                      (c.m_dKhcU * c.m_dWU + c.m_dKhcP * c.m_dWP + c.m_dKhcF * c.m_dWF);
    EXPECT_NEAR(hg, 9.0526, 0.0001);
    EXPECT_DOUBLE_EQ(c.m_dHG, 9.053);
    const double mo = 8.0 * c.m_dV / 6.0;
    EXPECT_NEAR(c.m_dMO, mo, 0.05);
    const double ratio = c.m_dML / c.m_dMO;
    const double en = (3.0 - 12.0 / (4.0 + std::sqrt(6.0 * ratio * ratio - 2.0))) * c.m_dMO / c.m_dV;
    EXPECT_NEAR(en, 3.1116, 0.0001);
    EXPECT_DOUBLE_EQ(c.m_dEN, 3.112);
    EXPECT_NEAR(c.m_dHN, 6370.2 * 3.112 / 9.053, 0.005);

    SetOption(pier::kFootHgFormula, 1);
    Draw(0, 8);
    ASSERT_EQ(dump.Tables().size(), 3u);
    EXPECT_EQ(dump.Tables()[0].Text(0, 2),
              "5000.0 @MM[][*] 0.70 @MM[][*] 11.300 + 1886.5 @MM[][*] 0.70 @MM[][*] 6.707 + 1433.3 @MM[][*] 0.40 "
              "@MM[][*]0.735\n5000.0 @MM[][*] 0.70 + 1886.5 @MM[][*] 0.70 + 1433.3 @MM[][*] 0.40");
    EXPECT_EQ(dump.Tables()[1].Text(0, 2), "9.053");
    EXPECT_EQ(dump.Tables()[2].Text(0, 2), "6370.2 @MM[][*] 3.112\n9.053");
    EXPECT_EQ(dump.Tables()[2].Text(0, 4), "2189.8");

    Draw(0, 7);
    ASSERT_EQ(dump.Tables().size(), 2u);
    EXPECT_EQ(dump.Tables()[0].Text(0, 3), "12\n4 + { 6 @MM[][*] (48828.3/8493.6)@RU[][2] - 2 }@RU[][1/2]");
    EXPECT_EQ(dump.Tables()[0].Text(0, 5), "8493.6\n6370.2");
    EXPECT_EQ(dump.Tables()[1].Text(0, 2), "3.112");

    // M_L = M_O: the resultant stands at the kern's edge, e_N = [3 − 12/(4 + 2)]·M_O/V = B/6 = 1.333.
    auto& entered = Case(0, 0);
    entered.m_bMLEntered = 1;
    entered.m_dML = entered.m_dMO;
    double distance = 0.0, lever = 0.0;
    ASSERT_TRUE(pier::calc::GetEqCheckPositionDistances(Model(), 0, 0, 0, 0, distance, lever));
    pier::calc::Level2GroundRecord record;
    record.depth = lever;
    CForceList forces;
    ASSERT_EQ(pier::calc::CalcLevel2GroundReactionAtPosition(Model(), 0, 0, entered, distance, forces, record, 0), 1);
    EXPECT_DOUBLE_EQ(entered.m_dEN, 1.333);
    Draw(0, 7);
    EXPECT_EQ(dump.Tables()[1].Text(0, 2), "1.333");
}

// Older editions: H = V × (B/2 − B/20) / h_G = 834.33 × (4.000 − 0.400) / 9.053 = 331.78 (tf). h_G
// is the SI pier's 9.053 (HGENAndHN... above): every weight of the gravitational pier is a tenth.
// V holds the ordinary step earth pressure (handling "常時土圧"): K_A = 0.308 (φ 30, δ = φ/3 = 10),
// γ 1.8, c 0.5, soil H = 3.0 on Ho = 1.0: z0 = 2c/(γ√K) = 1.001, p(3.0) = 0.308·1.8·3 − 2·√0.308·0.5
// = 1.1082, P = 1.1082·1.999/2 = 1.1077, V = 1.1077·sin 10°·6 = 1.15.
TEST_F(ReactionSections, OlderEditionsShowHFromTheTenthOfTheFootingLength) {
    Open(Fixture::DirectGravity2);
    const auto& c = Case(0, 0);
    EXPECT_NEAR(c.m_dV * (c.m_dB / 2.0 - c.m_dB / 20.0) / c.m_dHG, 331.78, 0.005);
    EXPECT_NEAR(c.m_dHN, 331.78, 0.005);
    const CForceTableElement* step = c.GetCompanionTable()->FindElement(pier::calc::Level2Row::StepPressure);
    ASSERT_NE(step, nullptr);
    EXPECT_DOUBLE_EQ(step->m_dV, 1.15);
    Draw(0, 8);
    ASSERT_EQ(dump.Tables().size(), 3u);
    const auto& h = dump.Tables()[2];
    EXPECT_EQ(h.rows, 3);
    EXPECT_EQ(h.columns, 12);
    EXPECT_EQ(h.Text(0, 2), "834.33");
    EXPECT_EQ(h.Text(0, 5), "8.000\n2");
    EXPECT_EQ(h.Text(0, 7), "8.000\n20");
    EXPECT_EQ(h.Text(1, 0), "Ｈ");
    EXPECT_EQ(h.Text(1, 10), "331.78");
    EXPECT_EQ(h.Text(2, 2), "9.053");
    EXPECT_EQ(h.Flags(1, 2) & 0x20000, 0x20000);  // the fraction bar
}

// The moment of the ground reaction at the position is the force the check stored for it; a case
// whose reaction does not reach the position prints the note instead. By hand for case 0 of the
// SI fixture (x = e_N − 1.000 = 2.112): M = Ｈ･y - Ｖ･x = 2189.8 × 0.750 - 6370.2 × 2.112
// = 1642.35 - 13453.86 = -11811.5.
TEST_F(ReactionSections, TheMomentAtThePositionIsTheStoredGroundReactionForce) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        Open(fixture);
        int withReaction = 0;
        for (int caseIndex = 0; caseIndex < 4; ++caseIndex) {
            SCOPED_TRACE(caseIndex);
            const CRcResultBase* result =
                pier::calc::GetFootingCheckPosition(Model(), 0, 0, 0, 0, 0)->GetResult(caseIndex, 1);
            const CForceTableElement* ground = result->FindElement(14);
            Draw(caseIndex, 9);
            if (ground == nullptr) {
                ASSERT_EQ(dump.Lines().size(), 1u) << dump.Text();
                EXPECT_EQ(dump.Lines()[0].text, g_CodeEdition == 4
                                                    ? "地盤反力の分布が照査位置以遠に無いため、作用力はありません。"
                                                    : "地盤反力の作用位置がﾌｰﾁﾝｸﾞの張出し部に無いため、作用力はありません。");
                continue;
            }
            ++withReaction;
            ASSERT_GE(dump.Tables().size(), 2u) << dump.Text();
            const auto& values = dump.Tables().back();
            EXPECT_NEAR(std::stod(values.Text(0, values.columns - 2)), ground->m_dMx, 0.006) << dump.Text();
            EXPECT_EQ(dump.Tables()[dump.Tables().size() - 2].Text(0, 0), "Ｍ");
        }
        EXPECT_GT(withReaction, 0);
    }
    Open(Fixture::DirectSi4);
    Draw(0, 9);
    EXPECT_EQ(dump.Tables()[0].Text(0, 2), "Ｈ･y - Ｖ･x");
    EXPECT_EQ(dump.Tables()[1].RowText(0),
              " | = | 2189.8 | @MM[][*] | 0.750 | - | 6370.2 | @MM[][*] | 2.112 | = | -11811.5 | kN･m");
    EXPECT_NEAR(2189.8 * 0.750 - 6370.2 * 2.112, -11811.5, 0.05);
}

TEST_F(ReactionSections, APositionWithoutAReactionBeyondItPrintsTheNoteLine) {
    Open(Fixture::DirectSi4);
    // Section B-B carries no ground reaction in any case.
    EXPECT_EQ(Draw(0, 9, 1), 2 * bench.Pitch());
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "地盤反力の分布が照査位置以遠に無いため、作用力はありません。");
    Open(Fixture::DirectGravity2);
    SetOption(pier::kFootLevel2ShearPosition, 0);
    Draw(0, 9, 1);
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "地盤反力の作用位置がﾌｰﾁﾝｸﾞの張出し部に無いため、作用力はありません。");
}

TEST_F(ReactionSections, TheWidthNotesFollowOnlyWhenLAndLPrimeDiffer) {
    Open(Fixture::DirectSi4);
    pier::calc::Level2GroundRecord record;
    record.width = 3.0;
    record.loaded = 3.00005;  // within 0.0001: no notes
    graphics::Point at = bench.Start();
    dump.Clear();
    const int same = sections.PrintReactionWidthTable(&bench.surface, at, record);
    EXPECT_EQ(dump.Lines().size(), 0u);
    record.loaded = 2.0;
    SetOption(pier::kFootHorizontalReactionSplit, 1);
    dump.Clear();
    const int notes = sections.PrintReactionWidthTable(&bench.surface, at, record);
    EXPECT_EQ(notes - same, 3 * bench.Pitch());
    ASSERT_EQ(dump.Lines().size(), 2u);
    EXPECT_EQ(dump.Lines()[0].text, "鉛直地盤反力は、L'間の鉛直地盤反力を用いる。");
    EXPECT_EQ(dump.Lines()[1].text, "水平地盤反力は、用いた鉛直地盤反力比で補正した値を用いる。");
    EXPECT_EQ(sections.PrintReactionWidthTable(nullptr, at, record), notes);
}

TEST_F(ReactionSections, EverySubItemMeasuresWhatItDrawsAndAMissingCaseFails) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2}) {
        Open(fixture);
        for (int top = 0; top < 2; ++top)
            for (int k = 0; k < pier::FootingLevel2ReactionSections::kSubItemCount; ++k) {
                if (k == 2 && g_CodeEdition < 4) continue;  // only its blank line
                report_test::ExpectSectionContract(
                    bench,
                    [&](graphics::DrawingSurface* s, int y) {
                        return sections.PrintFootingLevel2GroundReactionItem(s, y, 2, 0, 2, 1, 0, 0, k, top != 0);
                    },
                    std::string(report_fixtures::FixtureName(fixture)) + " sub-item " + std::to_string(k));
            }
        // A level-2 case that does not exist.
        EXPECT_LT(Item(nullptr, 9, 6), 0);
        EXPECT_LT(Item(nullptr, 9, 9), 0);
    }
}

}  // namespace footing_level2_reaction_test

namespace footing_level2_reaction_test {

// The queries the level-2 chapter asks of the calculation: the cases of a position, the two
// distances its forces were worked with, and the level-2 step earth pressure beyond a section, each
// against what the check stored.
TEST_F(ReactionSections, TheCalculationsQueriesAgreeWithTheStoredForces) {
    Open(Fixture::DirectSi4);
    pier::CTarvoPCalc& model = Model();
    EXPECT_EQ(pier::calc::GetEqCheckPositionCaseCount(model, 0, 0, 0, 0), 4);
    EXPECT_EQ(pier::calc::GetEqCheckPositionCaseCount(model, 1, 0, 0, 7), 0);
    double first = -1.0, second = -1.0;
    EXPECT_FALSE(pier::calc::GetEqCheckPositionDistances(model, 0, 0, 7, 1, first, second));
    EXPECT_EQ(first, -1.0);
    ASSERT_TRUE(pier::calc::GetEqCheckPositionDistances(model, 0, 0, 0, 1, first, second));
    const CRcPosition* shear = pier::calc::GetFootingCheckPosition(model, 1, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(first, shear->m_dDistance);  // 1.75 m from the column centre
    // y: the level of the first level-2 bending position at the column face.
    EXPECT_DOUBLE_EQ(second, pier::calc::GetFootingCheckPosition(model, 0, 0, 0, 0, 0)->m_dY);

    // The step earth pressure of the level-2 cases: the section that carries it holds the spread
    // part as its stored force; the others none.
    int carried = 0;
    for (int section = 0; section < 4; ++section) {
        SCOPED_TRACE(section);
        const int direction = section < 2 ? 0 : 1;
        const CRcPosition* p = pier::calc::GetFootingCheckPosition(model, 0, section, 0, 0, 0);
        CForceList out;
        pier::calc::StepPressureAtSection values;
        const bool acts = pier::calc::CalcStepEarthPressureAtSectionLV2(
            model, section, p->m_dDistance, *model.GetEqCaseRoot().GetCase(direction, 0), out, values);
        const CForceTableElement* stored = p->GetResult(0, 1)->FindElement(9);
        if (!acts) {
            EXPECT_TRUE(stored == nullptr || std::fabs(stored->m_dV) < 0.0001);
            continue;
        }
        ++carried;
        EXPECT_NEAR(values.pv, 38.4, 1e-9);  // the companion row of the case's vertical loads
        ASSERT_NE(stored, nullptr);
        EXPECT_NEAR(out.m_dV, stored->m_dV, 0.05);
        EXPECT_NEAR(values.s, out.m_dV, 1e-9);
    }
    EXPECT_EQ(carried, 1);
}

}  // namespace footing_level2_reaction_test
