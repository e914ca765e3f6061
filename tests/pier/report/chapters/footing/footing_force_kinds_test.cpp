// The force kinds of a footing check position that the report recomputes part by part: the self
// weight of the footing part, the buoyancy, the ground reaction per width and the pile reactions row
// by row, each worked by hand against the formula and against the value the footing check stored;
// every item measures what it draws; the ground-reaction fit; the pile runs over pages.

#include "pier/report/support/report_bench.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/soil/surcharge_soil.h"
#include "pier/model/footing/footing_option.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_part_forces.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/calc/print/model_queries.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_reaction_items.h"
#include "pier/report/chapters/footing/footing_weight_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace footing_force_kinds_test {

using graphics::DrawingSurface;
using report_fixtures::Fixture;
using report_test::ReportBench;

std::vector<std::string> Texts(ReportBench& bench) {
    std::vector<std::string> texts;
    for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
    return texts;
}

const CForceTableElement* StoredElement(const pier::CTarvoPCalc& model, int section, int position, int caseIndex,
                                        std::int32_t load) {
    const CRcResultBase* result = pier::calc::GetMomentCheckResult(model, section, 0, position, caseIndex);
    return result != nullptr ? result->FindElement(load) : nullptr;
}

// The ground reaction at the first bending position of a section (level 1, its near side) in the
// first stability case of the section's direction, as the report computes it.
struct GroundReactionAtSection {
    double distance = 0.0;
    CForceList sum;
    pier::calc::GroundReactionValues b1, b2;
};

testing::AssertionResult ComputeGroundReaction(pier::CTarvoPCalc& model, int section, GroundReactionAtSection& at) {
    const CRcPosition* p = pier::calc::GetFootingCheckPosition(model, 0, section, 0, 0, 1);
    if (p == nullptr) return testing::AssertionFailure() << "no position on section " << section;
    const pier::CTarvoSafetyBase* result = model.FindSafetyResult(section < 2 ? 0 : 1, 0);
    if (result == nullptr) return testing::AssertionFailure() << "no stability case for section " << section;
    at.distance = p->m_dDistance;
    if (!pier::calc::CalcGroundReactionAtSection(model, section, at.distance, *result, at.sum, at.b1, at.b2))
        return testing::AssertionFailure() << "no ground reaction at section " << section;
    return testing::AssertionSuccess();
}

TEST(FootingGroundReaction, ValuesPerWidthWorkedByHand) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    GroundReactionAtSection at;
    ASSERT_TRUE(ComputeGroundReaction(model, 0, at));
    const CForceList& sum = at.sum;
    const pier::calc::GroundReactionValues &b1 = at.b1, &b2 = at.b2;
    const double b = pier::calc::GetGroundReactionWidth(model, 0, 1);
    // S = (q1 + q2) / 2 · L · B and M = X · S, by hand from the printed q1, q2, L, X and B.
    EXPECT_NEAR(b1.s, (b1.q1 + b1.q2) / 2.0 * b1.length * b, 0.05);
    EXPECT_NEAR(b1.m, b1.lever * b1.s, 0.05);
    EXPECT_NEAR(sum.m_dV, b1.s + b2.s, 1e-9);
    // The very force the footing check stored for the case.
    const CForceTableElement* stored = StoredElement(model, 0, 0, 0, ForceKind::GroundReaction);
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->m_dV, -sum.m_dV, 0.05);
    EXPECT_NEAR(stored->m_dMx, -sum.m_dMx, 0.05);
}

// Across the step (section C-C) with "段差直角方向の地盤反力度の補正" on, the reaction acts over two
// widths: B1 the lowest tread along the step, 8.0 − 0 − 2.0 = 6.000 m from the toe, and B2 = 8.0 −
// 6.0 = 2.000 m. Both take the corrected pressures, so S1 : S2 = 6 : 2 and M1 : M2 likewise, and S1
// + S2 is the force the check stored; the table gives a case three rows (B1, B2, "合計").
TEST(FootingGroundReaction, TwoWidthsAcrossTheStep) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    ASSERT_TRUE(pier::calc::HasTwoGroundReactionWidths(model, 1));
    EXPECT_DOUBLE_EQ(pier::calc::GetGroundReactionWidth(model, 1, 1), 6.0);
    EXPECT_DOUBLE_EQ(pier::calc::GetGroundReactionWidth(model, 1, 0), 2.0);
    GroundReactionAtSection at;
    ASSERT_TRUE(ComputeGroundReaction(model, 2, at));
    const pier::calc::GroundReactionValues &b1 = at.b1, &b2 = at.b2;
    EXPECT_NEAR(b1.s, 3.0 * b2.s, 0.2);
    EXPECT_NEAR(b1.s, (b1.q1 + b1.q2) / 2.0 * b1.length * 6.0, 0.05);
    EXPECT_NEAR(b2.s, (b2.q1 + b2.q2) / 2.0 * b2.length * 2.0, 0.05);
    const CRcResultBase* stored = pier::calc::GetMomentCheckResult(model, 2, 0, 0, 0);
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->FindElement(ForceKind::GroundReaction), nullptr);
    EXPECT_NEAR(-stored->FindElement(ForceKind::GroundReaction)->m_dV, b1.s + b2.s, 0.15);

    pier::FootingReactionItems reactions(bench.context);
    bench.surface.Clear();
    graphics::Point start = bench.Start();
    ASSERT_GT(reactions.PrintGroundReactionTable(&bench.surface, start, 2, 0, 0, at.distance, true), 0);
    const auto texts = Texts(bench);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "合計"), 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), report::FormatText("%.1f", b1.s + b2.s)), texts.end())
        << testing::PrintToString(texts);
}

// The direct fixture's footing, along the step direction (section direction 0) from the toe: the top
// 1.0 m thick over 2.0 m, rising 0.5 m over 1.0 m, then 1.5 m thick over 5.0 m (L = 8.0 m); the
// underside steps up 0.5 m for the last 2.0 m (the void under the step); 6.0 m wide; γ = 24.5 kN/m³.
//
// Section C-C (across the step) at 1.5 m from the centre, 1.5 m of footing beyond it, is a uniform
// part: cross-section 2 × 1.0 + 1 × (1.0 + 1.5) / 2 + 5 × 1.5 = 10.75 m², W = 24.5 × 10.75 × 1.5 =
// 395.06 → 395.1 kN, X = 1.5 / 2 = 0.750 m, Mx = 395.1 × 0.750 = 296.3 kN･m; the void 2.0 × 0.5 =
// 1.0 m² gives 24.5 × 1.0 × 1.5 = 36.75 → 36.8 kN and 36.8 × 0.750 = 27.6 kN･m; the total 395.1 −
// 36.8 = 358.3 kN.
//
// Section A-A (in the step direction) at 1.0 m: the 3.0 m of the toe beyond it, 6.0 m wide: the box
// 2.0 × 1.0 (294.0 kN at 2.0 m), the box 1.0 × 1.0 (147.0 kN at 0.5 m) and the wedge 1.0 × 0.5 / 2
// (36.75 kN at 1/3 m): W = 477.75 → 477.8 kN, Mx = 588.0 + 73.5 + 12.25 = 673.75 → 673.8 kN･m; no
// void on the toe side.
TEST(FootingSelfWeight, PartsWorkedByHand) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    const double gamma = model.GetUnitWeight().m_dFootingConcrete;
    ASSERT_DOUBLE_EQ(gamma, 24.5);
    CForceList gross, deduction;
    pier::calc::CalcFootingPartWeight(model, 2, 1.5, -1.0, gamma, gross);
    pier::calc::CalcFootingPartDeduction(model, 2, 1.5, -1.0, gamma, deduction);
    EXPECT_NEAR(gross.m_dV, 395.1, 1e-9);
    EXPECT_NEAR(gross.m_dMx, 296.3, 1e-9);
    EXPECT_NEAR(deduction.m_dV, 36.8, 1e-9);
    EXPECT_NEAR(deduction.m_dMx, 27.6, 1e-9);
    pier::calc::CalcFootingPartWeight(model, 0, 1.0, -1.0, gamma, gross);
    pier::calc::CalcFootingPartDeduction(model, 0, 1.0, -1.0, gamma, deduction);
    EXPECT_NEAR(gross.m_dV, 477.8, 1e-9);
    EXPECT_NEAR(gross.m_dMx, 673.8, 1e-9);
    EXPECT_EQ(deduction.m_dV, 0.0);

    // The same as the report prints them: C-C by the lever-arm line, the total of both parts.
    pier::FootingWeightItems items(bench.context);
    double fromFace = 0.0, overhang = 0.0;
    ASSERT_EQ(pier::calc::GetFootingCheckPositionValue(model, 0, 2, 0, 0, fromFace, overhang, 1), 1.5);
    ASSERT_EQ(overhang - fromFace, 1.5);
    const auto texts = [&](int section, int item) {
        bench.surface.Clear();
        EXPECT_GT(items.PrintFootingWeightForceItem(&bench.surface, bench.Start().y, 1, 0, section, 0, 0, 0, item, true, 1), 0)
            << section << " " << item;
        return Texts(bench);
    };
    const auto has = [](const std::vector<std::string>& all, const std::string& t) {
        return std::find(all.begin(), all.end(), t) != all.end();
    };
    const auto line = texts(2, 1);
    EXPECT_TRUE(has(line, "V ･ X") && has(line, "395.1") && has(line, "0.750") && has(line, "296.3"))
        << testing::PrintToString(line);
    const auto total = texts(2, 4);
    EXPECT_TRUE(has(total, "■合計") && has(total, "358.3")) << testing::PrintToString(total);
    // A-A lies in the step direction: the body force table, not the line; without a void the items
    // 2 to 4 print nothing (no "■合計").
    EXPECT_FALSE(has(texts(0, 1), "V ･ X"));
    for (int item = 2; item < 5; ++item)
        EXPECT_EQ(items.PrintFootingWeightForceItem(nullptr, 0, 1, 0, 0, 0, 0, 0, item, true, 1), 0) << item;
    // The first item opens with the position line and the heading.
    const auto first = texts(0, 0);
    EXPECT_TRUE(has(first, "照査位置 1 : 柱中心から 1.000 m (柱端から 0.000 m)") && has(first, "(1)躯体自重による作用力"))
        << testing::PrintToString(first);
}

// Soil of constant height Hd = 1.0 m over the direct fixture's footing, γs as the fixture's surcharge
// weight. Section C-C (across the step), 1.5 m beyond the position: the block from the underside to
// 1.0 m above the top has the cross-section 10.75 + 8.0 × 1.0 = 18.75 m², the footing inside it
// 10.75 m² (see above), so the block weighs γs × 18.75 × 1.5, the footing inside γs × 10.75 × 1.5,
// and their total γs × 8.0 × 1.5, each to one decimal. On the lower bars the soil prints only with
// "下側引張時の上載土による作用力を考慮する".
TEST(FootingSurchargeSoil, BlockLessTheFootingWorkedByHand) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    CTarvoSoilData soil = model.GetSoilData();
    soil.m_nShape = 2;
    soil.m_dHd = 1.0;
    model.SetSoilData(soil);
    const double gamma = model.GetUnitWeight().m_dSurcharge;
    ASSERT_GT(gamma, 0.0);
    CForceList block, inside;
    pier::calc::CalcSurchargeSoilWeight(model, 2, 1.5, gamma, -1.0, block);
    pier::calc::CalcSurchargeSoilDeduction(model, 2, 1.5, gamma, -1.0, inside);
    EXPECT_NEAR(block.m_dV, gamma * 18.75 * 1.5, 0.051);
    EXPECT_NEAR(inside.m_dV, gamma * 10.75 * 1.5, 0.051);
    EXPECT_NEAR(block.m_dMx, block.m_dV * 0.75, 0.051);

    pier::FootingWeightItems items(bench.context);
    const auto item = [&](int side, int k, DrawingSurface* s) {
        return items.PrintFootingWeightForceItem(s, bench.Start().y, 2, 0, 2, side, 0, 1, k, true, 1);
    };
    for (int k = 0; k < 5; ++k) EXPECT_GT(item(0, k, nullptr), 0) << k;
    bench.surface.Clear();
    ASSERT_GT(item(0, 4, &bench.surface), 0);
    const auto texts = Texts(bench);
    const std::string net = report::FormatText("%.1f", block.m_dV - inside.m_dV);
    EXPECT_NE(std::find(texts.begin(), texts.end(), net), texts.end()) << net << testing::PrintToString(texts);

    pier::CFootingOption options;
    model.GetFootingOption(options);
    options.Set(pier::kFootLowerSurcharge, 0);
    model.SetFootingOption(options);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(item(1, k, nullptr), 0) << k;
    options.Set(pier::kFootLowerSurcharge, 1);
    model.SetFootingOption(options);
    EXPECT_GT(item(1, 0, nullptr), 0);
}

// The pile fixture, section A-A (start side, s = −1) at 1.0 m from the centre (column offset 0): pile
// row 1 stands at −3.000 m, so X = (−3.000 − 0) × (−1) − 1.000 = 2.000 m; its two piles are taken
// one by one (the row holds 2 piles where the others hold 3). Case 1 gives them PV = 1000.0 and
// 1010.0 kN: V = 1000.0 × 1 = 1000.0, M = 1000.0 × 2.000 = 2000.0 kN･m, and 2020.0 for the second.
// Horizontal: PH = 100.0 kN at Y = 0.750 − 0 = 0.750 m, 75.0 kN･m (101.0 → 75.75 → 75.8); head
// moments 50.0 and 50.5. ΣM = −(2000.0 + 2020.0) + (75.0 + 75.8) + (50.0 + 50.5) = −3768.7 kN･m, the
// moment the check stored for the case's pile reactions, and ΣV = 2010.0 kN.
TEST(FootingPileRows, EntriesAndSumsWorkedByHand) {
    ReportBench bench;
    bench.Open(Fixture::PileSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    ASSERT_EQ(pier::calc::GetFootingCheckPileRowCount(model, 0, 0, 0, 0, 1), 2);
    const double depth = pier::calc::GetPileMomentLevel(model, 0, 0, 0, 0, 1);
    ASSERT_DOUBLE_EQ(depth, 0.75);
    struct Expected {
        int entry, part;
        double reaction, force, distance, moment;
    };
    const Expected rows[] = {
        {0, 0, 1000.0, 1000.0, 2.0, 2000.0}, {1, 0, 1010.0, 1010.0, 2.0, 2020.0}, {0, 1, 100.0, 100.0, 0.75, 75.0},
        {1, 1, 101.0, 101.0, 0.75, 75.8},    {0, 2, 50.0, 0.0, 0.0, 50.0},        {1, 2, 50.5, 0.0, 0.0, 50.5},
    };
    for (const Expected& e : rows) {
        pier::calc::CPileRowSectionForce f;
        ASSERT_EQ(pier::calc::CalcPileRowSectionForce(model, 0, 0, 1.0, depth, e.entry, e.part, f, 1), 1);
        EXPECT_EQ(f.row, 0);
        EXPECT_EQ(f.piles, 1);
        EXPECT_NEAR(f.reaction, e.reaction, 1e-9) << e.entry << "/" << e.part;
        EXPECT_NEAR(f.force, e.force, 1e-9) << e.entry << "/" << e.part;
        EXPECT_NEAR(f.distance, e.distance, 1e-9) << e.entry << "/" << e.part;
        EXPECT_NEAR(f.moment, e.moment, 1e-9) << e.entry << "/" << e.part;
    }
    pier::calc::CPileRowSectionForce none;
    EXPECT_EQ(pier::calc::CalcPileRowSectionForce(model, 0, 0, 1.0, depth, 2, 0, none, 1), 0);
    CForceList sum;
    int firstRow = -1;
    double mx = 0.0, my = 0.0, mt = 0.0;
    EXPECT_EQ(pier::calc::CalcPileReactionSectionTotals(model, 0, 0, 1.0, depth, sum, firstRow, 1, mx, my, mt), 2);
    EXPECT_EQ(firstRow, 0);
    EXPECT_NEAR(sum.m_dV, 2010.0, 1e-9);
    EXPECT_NEAR(-mx + my + mt, -3768.7, 1e-9);
    const CForceTableElement* stored = StoredElement(model, 0, 0, 0, ForceKind::PileReaction);
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->m_dV, -2010.0, 1e-9);
    EXPECT_NEAR(stored->m_dMx, -3768.7, 1e-9);
    // The case-wise form closes part 2 with "ΣＭ = -4020.0 + 150.8 + 100.5 = -3768.7 kN･m".
    pier::FootingReactionItems reactions(bench.context);
    ASSERT_TRUE(reactions.IsCaseWise(0, 0, 1));
    bench.surface.Clear();
    ASSERT_GT(reactions.PrintCaseWisePileReactionForces(&bench.surface, bench.Start().y, 4, 0, 0, 0, 0, 0, 2, 0, 1, 1,
                                                        false),
              0);
    const auto texts = Texts(bench);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ΣＭ = -4020.0 + 150.8 + 100.5 = -3768.7 kN･m"), texts.end())
        << testing::PrintToString(texts);
}

// Section B-B (end side, s = +1) of the pile fixture at 1.0 m: only pile row 4 (at +3.000 m, three
// piles) stands beyond it, X = 3.000 − 1.000 = 2.000 m. The footing's underside is raised by 0.5 m
// over its last 2 m (+2.0 to +4.0 from the centre), so row 4's pile heads sit 0.500 m above the
// lowest underside and its horizontal reactions act 0.750 − 0.500 = 0.250 m below the level Y where
// the moments are collected. Case 1 (per pile, pile j = 0..2): PV = 1300 + 10 j = 1300.0, 1310.0,
// 1320.0 kN → M = 2600.0 + 2620.0 + 2640.0 = 7860.0; PH = 130.0, 131.0, 132.0 kN, H = −PH towards
// the section → MY = 0.250 × H = −32.5, −32.8 (−32.75), −33.0, ΣMY = −98.3; ΣMT = −(65.0 + 65.5 +
// 66.0) = −196.5. The section takes Mx = 7860.0 + 98.3 + 196.5 = 8154.8 kN･m away (stored
// −8154.8; the report's ΣM = −7860.0 − 98.3 − 196.5). With the heads taken at the lowest underside
// (0.750 × PH: 97.5 + 98.3 + 99.0 = 294.8) it would be 8351.3, which is what a footing check run
// before the pile-head levels were set gave.
TEST(FootingPileRows, RowUnderTheRaisedUndersideTakesItsHeadLevelWorkedByHand) {
    ReportBench bench;
    bench.Open(Fixture::PileSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    ASSERT_DOUBLE_EQ(model.GetPileArrangement().GetRowHeadLevel(0, 3), 0.5);
    ASSERT_DOUBLE_EQ(model.GetPileArrangement().GetRowHeadLevel(0, 0), 0.0);
    const CRcPosition* p = pier::calc::GetFootingCheckPosition(model, 0, 1, 0, 0, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_NEAR(p->m_dDistance, 1.0, 1e-9);
    const double depth = pier::calc::GetPileMomentLevel(model, 0, 1, 0, 0, 1);
    ASSERT_DOUBLE_EQ(depth, 0.75);
    ASSERT_EQ(pier::calc::GetFootingCheckPileRowCount(model, 0, 1, 0, 0, 1), 3);
    const double horizontal[3] = {-32.5, -32.8, -33.0};
    for (int pile = 0; pile < 3; ++pile) {
        pier::calc::CPileRowSectionForce f;
        ASSERT_EQ(pier::calc::CalcPileRowSectionForce(model, 1, 0, 1.0, depth, pile, 1, f, 1), 1);
        EXPECT_EQ(f.row, 3);
        EXPECT_NEAR(f.force, -(130.0 + pile), 1e-9) << pile;
        EXPECT_NEAR(f.distance, 0.25, 1e-9) << pile;
        EXPECT_NEAR(f.moment, horizontal[pile], 1e-9) << pile;
    }
    CForceList sum;
    int firstRow = -1;
    double mx = 0.0, my = 0.0, mt = 0.0;
    ASSERT_EQ(pier::calc::CalcPileReactionSectionTotals(model, 1, 0, 1.0, depth, sum, firstRow, 1, mx, my, mt), 3);
    EXPECT_EQ(firstRow, 3);
    EXPECT_NEAR(sum.m_dV, 3930.0, 1e-9);
    EXPECT_NEAR(mx, 7860.0, 1e-9);
    EXPECT_NEAR(my, -98.3, 1e-9);
    EXPECT_NEAR(mt, -196.5, 1e-9);
    EXPECT_NEAR(sum.m_dMx, 8154.8, 1e-9);
    const CForceTableElement* stored = StoredElement(model, 1, 0, 0, ForceKind::PileReaction);
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->m_dV, -3930.0, 1e-9);
    EXPECT_NEAR(stored->m_dMx, -8154.8, 1e-9);
}

// The pile reactions the report recomputes row by row are the very ones every footing check of the
// pile fixtures stored, at every position, case and level: the saved checks ran on the document's
// pile-head levels, not on levels set only after them.
TEST(FootingPileRows, EveryStoredPileReactionIsWhatTheReportRecomputes) {
    for (const Fixture fixture : {Fixture::PileSi4, Fixture::PileGravity4}) {
        ReportBench bench;
        bench.Open(fixture);
        pier::CTarvoPCalc& model = bench.document.GetModel();
        int compared = 0;
        for (int level1 = 0; level1 < 2; ++level1)
            for (int kind = 0; kind < 2; ++kind)
                for (int section = 0; section < 4; ++section)
                    for (int side = 0; side < 2; ++side)
                        for (std::ptrdiff_t i = 0;; ++i) {
                            const CRcPosition* p =
                                pier::calc::GetFootingCheckPosition(model, kind, section, side, i, level1);
                            if (p == nullptr) break;
                            const double depth = pier::calc::GetPileMomentLevel(model, kind, section, side, i, level1);
                            for (std::size_t c = 0; c < p->GetResultCount(); ++c) {
                                const CRcResultBase* r = p->GetResult(static_cast<std::ptrdiff_t>(c), 0);
                                const CForceTableElement* stored =
                                    r != nullptr ? r->FindElement(ForceKind::PileReaction) : nullptr;
                                if (stored == nullptr) continue;
                                CForceList sum;
                                int firstRow = -1;
                                double mx = 0.0, my = 0.0, mt = 0.0;
                                ASSERT_GE(pier::calc::CalcPileReactionSectionTotals(model, section, static_cast<int>(c),
                                                                                    p->m_dDistance, depth, sum, firstRow,
                                                                                    level1, mx, my, mt),
                                          1);
                                const std::string where = std::string(report_fixtures::FixtureName(fixture)) +
                                                          " level1 " + std::to_string(level1) + " kind " +
                                                          std::to_string(kind) + " section " + std::to_string(section) +
                                                          " side " + std::to_string(side) + " position " +
                                                          std::to_string(i) + " case " + std::to_string(c);
                                EXPECT_NEAR(stored->m_dV, -sum.m_dV, 1e-6) << where;
                                EXPECT_NEAR(stored->m_dMx, -sum.m_dMx, 1e-6) << where;
                                ++compared;
                            }
                        }
        EXPECT_GT(compared, 0) << report_fixtures::FixtureName(fixture);
    }
}

// The arithmetic fit of the ground-reaction table, worked by hand: a run from case 2 (no head) first
// on the page has room R below y; with one width a case is one row of 1.2 L (truncated); when R is
// 2 L + 2.5 rows, k = (R − 2 L) / row = 2 cases fit: cases 2 and 3. With the whole room it takes the
// last case; with less than one row it still takes the first case alone.
TEST(FootingGroundReaction, FitCountsRowsByHand) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::FootingReactionItems reactions(bench.context);
    const report::ReportPage& page = bench.context.Page();
    const int pitch = bench.Pitch();
    const int row = pitch * 12 / 10;
    const int room = 2 * pitch + 2 * row + row / 2;
    const int y = page.GetRoomBelow(0) - room;
    ASSERT_EQ(page.GetRoomBelow(y), room);
    ASSERT_FALSE(pier::calc::HasTwoGroundReactionWidths(bench.document.GetModel(), 0));
    ASSERT_EQ(bench.document.GetModel().GetSafetyResultCount(0), 5);
    int last = -1;
    reactions.FitGroundReactionForces(y, 0, 2, last, true);
    EXPECT_EQ(last, 3);
    reactions.FitGroundReactionForces(bench.Start().y, 0, 2, last, true);
    EXPECT_EQ(last, 4);
    reactions.FitGroundReactionForces(page.GetRoomBelow(0) - 2 * pitch - row / 2, 0, 2, last, true);
    EXPECT_EQ(last, 2);
}

class FootingForceKindWriters : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    void Contract(const report_test::SectionWriter& writer, const std::string& what) {
        report_test::ExpectSectionContract(bench, writer, what);
    }
    ReportBench bench;
    pier::FootingWeightItems weights{bench.context};
    pier::FootingReactionItems reactions{bench.context};
};

TEST_P(FootingForceKindWriters, EveryItemAndRunMeasuresWhatItDraws) {
    for (const bool first : {true, false})
        for (int section = 0; section < 4; ++section) {
            for (int item = 0; item < 5; ++item)
                Contract([&](DrawingSurface* s, int y) {
                    return weights.PrintFootingWeightForceItem(s, y, 1, 0, section, 0, 0, 0, item, first, 1);
                }, "self weight " + std::to_string(section) + "/" + std::to_string(item));
            for (int item = 0; item < 22; ++item)
                Contract([&](DrawingSurface* s, int y) {
                    return weights.PrintFootingWeightForceItem(s, y, 2, 0, section, 0, 0, 2, item, first, 1);
                }, "buoyancy " + std::to_string(section) + "/" + std::to_string(item));
            if (bench.document.GetModel().GetFoundationType() != 1) {
                for (const auto& cases : {std::pair{0, 4}, std::pair{2, 3}})
                    Contract([&](DrawingSurface* s, int y) {
                        return reactions.PrintGroundReactionForces(s, y, 3, 0, section, 0, 0, cases.first,
                                                                   cases.second, first);
                    }, "ground reaction");
                continue;
            }
            const int n = reactions.EntryCount(0, section, 0, 0, 1);
            const int rows = n * reactions.CaseCount(0, section, 0, 0, 1);
            ASSERT_GT(rows, 1);
            for (const auto& span : {std::pair{0, rows - 1}, std::pair{1, rows - 2}})
                Contract([&](DrawingSurface* s, int y) {
                    return reactions.PrintPileReactionForces(s, y, 3, 0, section, 0, 0, span.first, span.second, 1,
                                                             first);
                }, "pile reactions");
            for (int part = 0; part < 3; ++part)
                for (int c = 0; c < 2; ++c)
                    Contract([&](DrawingSurface* s, int y) {
                        return reactions.PrintCaseWisePileReactionForces(s, y, 3, 0, section, 0, 0, c, part, 0, n - 1, 1, first);
                    }, "case-wise pile reactions");
        }
}

// A run that starts inside a case: no heading, no figure; the vertical form repeats the case number,
// the case-wise form shows no case line and keeps one line of gap.
TEST(FootingPileRuns, RunsStartingInsideACaseHaveNoHead) {
    ReportBench bench;
    bench.Open(Fixture::PileSi4);
    pier::FootingReactionItems reactions(bench.context);
    const int n = reactions.EntryCount(0, 1, 0, 0, 1);
    ASSERT_GE(n, 2);
    bench.surface.Clear();
    ASSERT_GT(reactions.PrintPileReactionForces(&bench.surface, 0, 3, 0, 1, 0, 0, 1, n, 1, true), 0);
    auto texts = Texts(bench);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(3)杭反力による作用力"), 0);
    EXPECT_TRUE(bench.surface.CallsOf(graphics::RecordingSurface::CallKind::PlayMetafile).empty());
    // Row 1 of case 1 then row 0 of case 2: both case numbers, one "計" (case 1's).
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2"), texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "計"), 1);

    const int pitch = bench.Pitch();
    const int inside = reactions.PrintCaseWisePileReactionForces(nullptr, 0, 3, 0, 1, 0, 0, 0, 0, 1, 1, 1, false);
    const int top = reactions.PrintCaseWisePileReactionForces(nullptr, 0, 3, 0, 1, 0, 0, 0, 0, 1, 1, 1, true);
    EXPECT_EQ(inside - top, pitch);
    bench.surface.Clear();
    ASSERT_GT(reactions.PrintCaseWisePileReactionForces(&bench.surface, 0, 3, 0, 1, 0, 0, 0, 0, 1, 1, 1, true), 0);
    texts = Texts(bench);
    for (const std::string& t : texts) EXPECT_EQ(t.rfind("■", 0), std::string::npos) << t;
}

// The vertical form over pages: with room for the head and a few rows the first run stops inside the
// case list, the next one (first on a new page, no head) goes on from the row after, and the runs
// together cover every row of every case once.
TEST(FootingPileRuns, VerticalRowsRunOverPages) {
    ReportBench bench;
    bench.Open(Fixture::PileGravity4);
    pier::FootingReactionItems reactions(bench.context);
    ASSERT_FALSE(reactions.IsCaseWise(0, 0, 1));
    const int n = reactions.EntryCount(0, 0, 0, 0, 1);
    const int rows = n * reactions.CaseCount(0, 0, 0, 0, 1);
    ASSERT_GE(rows, 3);
    const int head = reactions.PrintPileReactionForces(nullptr, 0, 3, 0, 0, 0, 0, 0, 0, 1, false);
    const int bottom = bench.context.Page().GetRoomBelow(0);
    const int y = bottom - head - bench.Pitch();  // the head, its first row and a little
    std::vector<int> covered;
    pier::RowRun run = reactions.NextPileReactionRun(y, 0, 0, 0, 0, 0, 1, false);
    ASSERT_TRUE(run.IsRun());
    EXPECT_LT(run.last, rows - 1);
    for (int r = run.first; r <= run.last; ++r) covered.push_back(r);
    EXPECT_LE(reactions.PrintPileReactionForces(nullptr, y, 3, 0, 0, 0, 0, run.first, run.last, 1, false), bottom - y);
    while (run.next < rows) {
        run = reactions.NextPileReactionRun(bench.Start().y, 0, 0, 0, 0, run.next, 1, true);
        ASSERT_TRUE(run.IsRun());
        for (int r = run.first; r <= run.last; ++r) covered.push_back(r);
    }
    ASSERT_EQ(static_cast<int>(covered.size()), rows);
    for (int r = 0; r < rows; ++r) EXPECT_EQ(covered[static_cast<std::size_t>(r)], r);
    EXPECT_EQ(reactions.NextPileReactionRun(bench.Start().y, 0, 0, 0, 0, rows, 1, true).kind, pier::RowRun::Kind::Done);
}

// Both water levels: one heading "(n)浮力による作用力" for the two groups, each group with its
// water-level line; the seismic group's first item carries no heading of its own.
TEST_P(FootingForceKindWriters, BuoyancyHasOneHeadingForBothWaterLevels) {
    std::vector<std::string> all;
    for (int item = 0; item < 22; ++item) {
        bench.surface.Clear();
        if (weights.PrintFootingWeightForceItem(&bench.surface, 0, 2, 0, 0, 0, 0, 2, item, true, 1) > 0)
            for (const std::string& t : Texts(bench)) all.push_back(t);
    }
    EXPECT_EQ(std::count(all.begin(), all.end(), "(2)浮力による作用力"), 1);
    int levels = 0;
    for (const std::string& t : all) levels += t.rfind("《", 0) == 0 ? 1 : 0;
    const bool seismic = weights.ShowsBuoyancyGroup(0, 1, 1), ordinary = weights.ShowsBuoyancyGroup(0, 0, 1);
    EXPECT_GE(levels, 1);
    EXPECT_LE(levels, (seismic ? 1 : 0) + (ordinary ? 1 : 0));
    EXPECT_NE(std::find(all.begin(), all.end(), "[浮力による作用力集計]"), all.end());
    // Level 2: the seismic group alone (items 0..10), nothing beyond.
    EXPECT_EQ(weights.PrintFootingWeightForceItem(nullptr, 0, 2, 0, 0, 0, 0, 2, 11, true, 0), 0);
}

// Level 2 names the cases of the arbitrary-load table by the load case the level-2 superstructure data
// refer to ("上部構造部分の重量および死荷重等を参照する荷重ケース"), not by the level-1 case index.
TEST(FootingAnyloadNames, Level2NamesTheReferredCase) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::CTarvoPCalc& model = bench.document.GetModel();
    pier::FootingForceItems forces(bench.context);
    const int rows = forces.GetAnyloadRowCount(0, 1, 0, 0, 0);
    if (rows < 1) GTEST_SKIP() << "no level-2 arbitrary load at B-B";
    int direction = 0, referred = -1;
    pier::calc::GetLevel2CaseSource(model, 1, direction, referred);
    const std::string name = pier::calc::GetCaseName(model, 0, referred);
    ASSERT_FALSE(name.empty());
    bench.surface.Clear();
    graphics::Point at = bench.Start();
    ASSERT_GT(forces.PrintAnyloadForceTable(&bench.surface, at, 0, 1, 0, 0, 0, rows - 1, 0), 0);
    const auto texts = Texts(bench);
    EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name << testing::PrintToString(texts);
}

// The level-2 chapter calls the same writers with level1 = 0: the seismic water level alone, the
// level-2 cases of the position and their reactions.
TEST_P(FootingForceKindWriters, Level2ItemsAndRunsMeasureWhatTheyDraw) {
    pier::CTarvoPCalc& model = bench.document.GetModel();
    int printed = 0, pileSections = 0;
    for (int section = 0; section < 4; ++section) {
        if (pier::calc::GetFootingCheckPosition(model, 0, section, 0, 0, 0) == nullptr) continue;
        for (int item = 0; item < 11; ++item)
            Contract([&](DrawingSurface* s, int y) {
                const int h = weights.PrintFootingWeightForceItem(s, y, 2, 0, section, 0, 0, 2, item, false, 0);
                printed += s != nullptr && h > 0 ? 1 : 0;
                return h;
            }, "level-2 buoyancy");
        Contract([&](DrawingSurface* s, int y) {
            return weights.PrintFootingWeightForceItem(s, y, 1, 0, section, 0, 0, 0, 0, false, 0);
        }, "level-2 self weight");
        if (model.GetFoundationType() != 1) continue;
        const int n = reactions.EntryCount(0, section, 0, 0, 0);
        const int cases = reactions.CaseCount(0, section, 0, 0, 0);
        if (n < 1 || cases < 1) continue;
        ++pileSections;
        Contract([&](DrawingSurface* s, int y) {
            return reactions.PrintPileReactionForces(s, y, 3, 0, section, 0, 0, 0, n * cases - 1, 0, false);
        }, "level-2 pile reactions");
        for (int part = 0; part < 3; ++part)
            Contract([&](DrawingSurface* s, int y) {
                return reactions.PrintCaseWisePileReactionForces(s, y, 3, 0, section, 0, 0, 0, part, 0, n - 1, 0, false);
            }, "level-2 case-wise pile reactions");
    }
    EXPECT_GT(printed, 0);
    EXPECT_EQ(pileSections > 0, model.GetFoundationType() == 1);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingForceKindWriters, testing::Values(Fixture::DirectSi4, Fixture::PileSi4));

}  // namespace footing_force_kinds_test
