// The level-1 analysis of the pile-foundation model on a pile in one layer whose subgrade values
// tools/pile_analysis/closed_forms.py works apart from the program (D = 1000 mm, E = 25000 N/mm²,
// I = π·1000⁴/64 mm⁴, E0 = 14000 kN/m², α = 1: kH = 10644.149 kN/m³, β = 0.21579196 /m).

#include "common/model/globals.h"
#include "platform/core/progress/calc_worker.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/results/safety_pile_result.h"
#include "common/pile/sections/pile_cast_in_place_rc.h"
#include "platform/core/message_service.h"
#include "common/pile/si_with_steel_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace safety_pile_info_level1_test {

constexpr double kBeta = 0.21579196096334763;
// E·I in kN·m².
constexpr double kEI = 25000.0 * std::numbers::pi * 1e12 / 64.0 * 1e-9;

class Level1Analysis : public pile_test::SIWithSteelBars {
protected:
    void SetUp() override {
        pile_test::SIWithSteelBars::SetUp();
        g_CodeEdition = 4;
        model.m_e0Method = 3;
        model.m_diameter = 1000.0;
        model.m_pileLength = 40.0;
        model.m_embedmentLength = 40.0;
        auto segment = std::make_unique<CPileCastInPlaceRC>();
        segment->SetDiameter(1000.0);
        segment->SetElasticModulus(25000.0);
        segment->SetMomentOfInertia(std::numbers::pi * 1e12 / 64.0);
        model.AddSegment(std::move(segment));
        auto stratum = std::make_unique<CStratumInfo>();
        stratum->m_dThickness = 40.0;
        stratum->m_dE0 = 14000.0;
        model.SetStratum(std::move(stratum), 0);
        model.m_kv = {500000.0, 500000.0, 500000.0};
        for (auto& allowed : model.m_allowable) allowed.m_dValues = {1e9, 1e9, 1e9};
    }
    // Rows of axis 0 at the positions, rows of axis 1 at the other positions, a pile at every
    // crossing.
    void Layout(const std::vector<double>& along, const std::vector<double>& across) {
        auto& rows0 = model.m_arrangement.GetRows(0).m_rows;
        auto& rows1 = model.m_arrangement.GetRows(1).m_rows;
        rows0.assign(along.size(), CPilePosition{});
        rows1.assign(across.size(), CPilePosition{});
        for (std::size_t i = 0; i < along.size(); ++i) {
            rows0[i].m_dPosition = along[i];
            rows0[i].m_nPileCount = static_cast<std::int32_t>(across.size());
        }
        for (std::size_t j = 0; j < across.size(); ++j) {
            rows1[j].m_dPosition = across[j];
            rows1[j].m_nPileCount = static_cast<std::int32_t>(along.size());
        }
        model.m_arrangement.ResetBitmap(1);
        for (std::size_t i = 0; i < along.size(); ++i)
            for (std::size_t j = 0; j < across.size(); ++j)
                model.m_arrangement.SetPilePresent(static_cast<int>(i), static_cast<int>(j), true);
        model.m_arrangement.m_nTotalPileCount = static_cast<std::int32_t>(along.size() * across.size());
    }
    CSafetyPileResult& AddCase(double vertical, double horizontal, double moment) {
        auto result = std::make_unique<CSafetyPileResult>();
        result->m_dValues[CSafetyResultBase::kVerticalForceValue] = vertical;
        result->m_dValues[CSafetyResultBase::kHorizontalForceValue] = horizontal;
        result->m_dValues[CSafetyResultBase::kMomentValue] = moment;
        CSafetyPileResult& added = *result;
        model.AddResult(0, std::move(result));
        return added;
    }
    const CPileColumnResult& Head(const CSafetyPileResult& r, int condition, int row) {
        return *r.GetRowResult(condition, row, 0);
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CSafetyPileInfo model;
};

TEST_F(Level1Analysis, AHingedLongPileMovesByItsHeadSpringAndBendsAsChangSays) {
    // One pile: the hinged head takes H at K1 = 2EIβ³; the largest moment (H/β)·e^(−π/4)·sin(π/4)
    // lies at βz = π/4. The load vector (−H, V, −M) makes the footing move against H.
    Layout({0.0}, {0.0});
    model.m_headConditions = 2;
    CSafetyPileResult& r = AddCase(1000.0, 100.0, 0.0);
    ASSERT_EQ(model.Calculate(nullptr), 1) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
    EXPECT_EQ(model.IsLevel1Done(), 1);
    const double k1 = 2.0 * kEI * std::pow(kBeta, 3);
    EXPECT_NEAR(r.m_variance.m_dValues[CPileVariance::kHorizontal], -100.0 / k1 * 1000.0, 1e-3 * 100.0 / k1 * 1000.0);
    EXPECT_NEAR(r.m_variance.m_dValues[CPileVariance::kVertical], 1000.0 / 500000.0 * 1000.0, 1e-9);
    const CPileColumnResult& head = Head(r, 1, 0);
    EXPECT_NEAR(head.m_dValues[CPileColumnResult::kAxialForce], 1000.0, 1e-6);
    EXPECT_NEAR(head.m_dValues[CPileColumnResult::kNormalForce], -100.0, 1e-6);
    EXPECT_NEAR(head.m_dValues[CPileColumnResult::kHeadMoment], 0.0, 1e-6);
    const double chang = 100.0 / kBeta * std::exp(-std::numbers::pi / 4) * std::sin(std::numbers::pi / 4);
    EXPECT_NEAR(std::fabs(head.m_dValues[CPileColumnResult::kMaxMoment]), chang, 1e-3 * chang);
    EXPECT_NEAR(head.m_dValues[CPileColumnResult::kMaxMomentDepth], std::numbers::pi / (4 * kBeta), 0.01);
    EXPECT_NEAR(std::fabs(head.m_dValues[CPileColumnResult::kMaxShear]), 100.0, 1e-6);
    // The section forces of the pile: a point every metre from 0 to 40 m, the depth of the largest
    // moment marked for the hinged head, the head displacement in mm at depth 0.
    ASSERT_EQ(r.GetForceRootCount(), 1u);
    const CPileForce3Root& points = *r.GetForceGroup(0, 0);
    EXPECT_EQ(points.m_nPointCount, 41);
    EXPECT_EQ(points.CountGridPoints(), 41);
    ASSERT_EQ(points.GetPoints().size(), 42u);
    EXPECT_EQ(points.GetPoints().front()->m_dDepth, 0.0);
    EXPECT_DOUBLE_EQ(points.GetPoints().front()->m_dDisplacement, r.m_variance.m_dValues[CPileVariance::kHorizontal]);
    EXPECT_EQ(points.GetPoints().back()->m_dDepth, 40.0);
    int marked = 0;
    for (const auto& point : points.GetPoints()) {
        if ((point->m_nFlags & CPileForce2::kMaxMomentHinged) == 0) continue;
        ++marked;
        EXPECT_NEAR(point->m_dDepth, std::numbers::pi / (4 * kBeta), 0.01);
        EXPECT_NEAR(std::fabs(point->m_dMoment[1]), chang, 1e-3 * chang);
    }
    EXPECT_EQ(marked, 1);
}

TEST_F(Level1Analysis, AtOneDepthEveryPileIsEvaluatedIntoTheDepthRecordsAndNoResultIsWritten) {
    // The hinged long pile under H = 100: y(z) = y0·e^(−βz)·cos βz, |M(z)| = (H/β)·e^(−βz)·sin βz.
    Layout({0.0}, {0.0});
    model.m_headConditions = 2;
    CSafetyPileResult& r = AddCase(1000.0, 100.0, 0.0);
    ASSERT_EQ(model.Calculate(nullptr), 1);
    const auto before = Head(r, 1, 0).m_dValues;
    ASSERT_EQ(model.AnalyseLevel1Cases(nullptr, 2.0), 1);
    EXPECT_EQ(Head(r, 1, 0).m_dValues, before);
    const auto& records = model.GetDepthRecords(0);
    ASSERT_EQ(records[1].size(), 1u);
    ASSERT_EQ(records[1][0].size(), 1u);
    EXPECT_TRUE(records[0][0].empty());  // the rigid head is not analysed
    const auto& v = records[1][0][0].values;
    const double y0 = r.m_variance.m_dValues[CPileVariance::kHorizontal];
    const double decay = std::exp(-2.0 * kBeta);
    EXPECT_NEAR(v[2], y0 * decay * std::cos(2.0 * kBeta), 1e-3 * std::fabs(y0));
    EXPECT_NEAR(std::fabs(v[1]), 100.0 / kBeta * decay * std::sin(2.0 * kBeta), 0.1);
    EXPECT_TRUE(model.GetDepthRecords(1)[1].empty());  // no case in direction 1
}

TEST_F(Level1Analysis, APileInTensionIsJudgedAtItsOwnDepth) {
    // The hinged long pile bends as y(z) = y0·e^(−βz)·cos βz; with the extra depth of 2 m for piles
    // in tension the design-ground displacement is taken there (no protrusion, ground at the head).
    Layout({0.0}, {0.0});
    model.m_headConditions = 2;
    model.m_extraDepthOn = 1;
    model.m_extraDepth = 2.0;
    model.m_displacementPosition = 0;
    CSafetyPileResult& pulled = AddCase(-1000.0, 100.0, 0.0);
    pulled.m_nSpringState = 1;  // seismic: the design-ground value governs
    CSafetyPileResult& pushed = AddCase(1000.0, 100.0, 0.0);
    pushed.m_nSpringState = 1;
    ASSERT_EQ(model.Calculate(nullptr), 1) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
    const double head = std::fabs(pulled.m_variance.m_dValues[CPileVariance::kHorizontal]);
    // β of the seismic state at the normal loading width (closed_forms.py): 0.25662133533800244.
    const double beta = 0.25662133533800244;
    EXPECT_NEAR(pulled.m_dGoverningDisplacement, head * std::exp(-2.0 * beta) * std::cos(2.0 * beta), 2e-3 * head);
    EXPECT_NEAR(pushed.m_dGoverningDisplacement, std::fabs(pushed.m_variance.m_dValues[CPileVariance::kHorizontal]),
                1e-9);
}

TEST_F(Level1Analysis, DisplacementDependentKhSettlesWhereTheSpringMatchesTheDisplacement) {
    // The hinged head moves by δ = H/K1 with K1 = 2EIβ³ and β ∝ kH^(1/4), kH ∝ (δ/δref)^(−1/2):
    // K1 = K1₀·(δ/δref)^(−3/8), so δ = δ₀^(8/5)·δref^(−3/5) with δ₀ = H/K1₀ (mm).
    Layout({0.0}, {0.0});
    model.m_headConditions = 2;
    model.m_designDiameter = 1000.0;
    model.m_displacementDependentKh = 1;
    CSafetyPileResult& r = AddCase(1000.0, 100.0, 0.0);
    ASSERT_EQ(model.Calculate(nullptr), 1) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
    // The defaults: δref = D·0.01, the upper bound D·0.035 (below 50).
    EXPECT_DOUBLE_EQ(model.m_refDisplacement, 10.0);
    EXPECT_DOUBLE_EQ(model.m_upperDisplacement, 35.0);
    const double delta0 = 100.0 / (2.0 * kEI * std::pow(kBeta, 3)) * 1000.0;
    const double expected = std::pow(delta0, 1.6) * std::pow(10.0, -0.6);
    // The rounds stop once δ changes by less than 1 %; they contract by 3/8 a round.
    EXPECT_NEAR(-r.m_variance.m_dValues[CPileVariance::kHorizontal], expected, 0.01 * expected);
    // The case keeps the row's springs: the factor (δ/δref)^(−1/2) on the layers' kH and K1 = 2EIβ³
    // of the scaled β.
    const CPileHorizontSpringRoot* root = r.FindSpringRootByRow(0);
    ASSERT_NE(root, nullptr);
    const double factor = root->m_dDisplacementFactor[1];
    EXPECT_NEAR(factor, std::pow(expected / 10.0, -0.5), 0.01 * factor);
    EXPECT_NEAR(root->GetLayer(0)->m_dSprings[1], model.GetFormedStratum(0)->m_states[0].kH * factor, 1e-9);
    EXPECT_NEAR(root->m_springs.GetBase(1).m_dK[0], 2.0 * kEI * std::pow(kBeta, 3) * std::pow(factor, 0.75),
                2e-3 * root->m_springs.GetBase(1).m_dK[0]);
}

TEST_F(Level1Analysis, ASymmetricGroupSharesAVerticalLoadAndBalancesHorizontalLoadAndMoment) {
    Layout({-1.5, 1.5}, {-1.0, 1.0});
    CSafetyPileResult& vertical = AddCase(4000.0, 0.0, 0.0);
    CSafetyPileResult& combined = AddCase(4000.0, 400.0, 600.0);
    ASSERT_EQ(model.Calculate(nullptr), 1) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
    for (const int condition : {0, 1}) {
        for (const int row : {0, 1}) {
            const auto& v = Head(vertical, condition, row).m_dValues;
            EXPECT_NEAR(v[CPileColumnResult::kAxialForce], 1000.0, 1e-6);  // V / n
            EXPECT_NEAR(v[CPileColumnResult::kNormalForce], 0.0, 1e-6);
            EXPECT_NEAR(v[CPileColumnResult::kHeadMoment], 0.0, 1e-6);
        }
        // Equilibrium of the footing: Σ n·V = V, Σ n·H = −H and Σ n·(x·V + M) = −M for the load
        // vector (−H, V, −M); both rows take the same shear.
        double sumV = 0.0, sumH = 0.0, sumM = 0.0;
        for (const int row : {0, 1}) {
            const auto& v = Head(combined, condition, row).m_dValues;
            const double x = row == 0 ? -1.5 : 1.5;
            sumV += 2.0 * v[CPileColumnResult::kVerticalReaction];
            sumH += 2.0 * v[CPileColumnResult::kHorizontalReaction];
            sumM += 2.0 * (x * v[CPileColumnResult::kVerticalReaction] + v[CPileColumnResult::kHeadMoment]);
        }
        EXPECT_NEAR(sumV, 4000.0, 1e-6) << condition;
        EXPECT_NEAR(sumH, -400.0, 1e-6) << condition;
        EXPECT_NEAR(sumM, -600.0, 1e-6) << condition;
        EXPECT_NEAR(Head(combined, condition, 0).m_dValues[CPileColumnResult::kNormalForce],
                    Head(combined, condition, 1).m_dValues[CPileColumnResult::kNormalForce], 1e-6);
    }
    // The springs of a long pile (βL = 8.6) are those of the semi-infinite one: rigid head
    // K1 = 4EIβ³, K2 = K3 = 2EIβ², K4 = 2EIβ; hinged head K1 = 2EIβ³. β within 1e-4 (the search).
    EXPECT_EQ(model.m_springs.m_nRowCounts, (std::array<std::int32_t, 2>{2, 0}));
    const int info = model.m_springs.FindInfoByPosition(-1.5);
    ASSERT_GE(info, 0);
    const auto& rigid = model.m_springs.GetSpringBase(info, 0, 0)->m_dK;
    const double b = kBeta;
    const double expected[4] = {4 * kEI * b * b * b, 2 * kEI * b * b, 2 * kEI * b * b, 2 * kEI * b};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(rigid[i], expected[i], 1e-3 * expected[i]) << i;
    EXPECT_NEAR(model.m_springs.GetSpringBase(info, 0, 1)->m_dK[0], 2 * kEI * b * b * b, 2e-3 * kEI * b * b * b);
    // The stiffness of four vertical piles: Ayy = 4·Kv, Axy = 0, Axx = 4·K1.
    const CMatrix& a = model.m_stiffness.m_matrices[0][0][0];
    EXPECT_DOUBLE_EQ(a.GetAt(1, 1), 4 * 500000.0);
    EXPECT_EQ(a.GetAt(0, 1), 0.0);
    EXPECT_DOUBLE_EQ(a.GetAt(0, 0), 4 * rigid[0]);
    // The head record of each condition names the rows of the extremes: under M the row at
    // x = −1.5 pushes hardest for the load vector's −M (Σ n·x·V = −M − Σ n·M_head).
    for (const int condition : {0, 1}) {
        const CSafetyPileResultByHead& head = combined.m_byHead[static_cast<std::size_t>(condition)];
        const double pn0 = Head(combined, condition, 0).m_dValues[CPileColumnResult::kAxialForce];
        const double pn1 = Head(combined, condition, 1).m_dValues[CPileColumnResult::kAxialForce];
        ASSERT_GT(pn0, pn1);
        EXPECT_EQ(head.m_nMaxAxialRow, 0);
        EXPECT_DOUBLE_EQ(head.m_dMaxAxial, pn0);
        EXPECT_EQ(head.m_nMinAxialRow, 1);
        EXPECT_DOUBLE_EQ(head.m_dMinAxial, pn1);
        // Equal shears: the tie goes to the smaller axial force.
        EXPECT_EQ(head.m_groups[2].row, 1);
        EXPECT_DOUBLE_EQ(head.m_dTrailing[0], pn1);
    }
    EXPECT_DOUBLE_EQ(combined.m_dMaxAxialReaction, combined.m_byHead[0].m_dMaxAxial);
    // The hinged head takes no moment at the head.
    EXPECT_NEAR(Head(combined, 1, 0).m_dValues[CPileColumnResult::kHeadMoment], 0.0, 1e-6);
    EXPECT_EQ(vertical.m_nJudgement, 1);
}

TEST_F(Level1Analysis, AReactionEqualToTheAllowablePassesAndALargerOneFailsAndIsCounted) {
    Layout({-1.5, 1.5}, {-1.0, 1.0});
    model.m_allowable[0].m_dValues[CSafetyPileAllowed::kPush] = 1000.0;
    CSafetyPileResult& equal = AddCase(4000.0, 0.0, 0.0);
    CSafetyPileResult& above = AddCase(4000.4, 0.0, 0.0);
    ASSERT_EQ(model.Calculate(nullptr), 1);
    EXPECT_EQ(equal.m_nJudgement, 1);
    EXPECT_EQ(above.m_nJudgement, 0);
    EXPECT_EQ(above.m_nBearingCheck, 0);
    EXPECT_EQ(above.m_nPullOutCheck, 1);
    const auto& counts = model.m_basicInfo[0].m_nCounts;
    EXPECT_EQ(counts[CSafetyBasicInfo::kFailedCases], 1);
    EXPECT_EQ(counts[CSafetyBasicInfo::kFailedPushIn], 1);
    EXPECT_EQ(counts[CSafetyBasicInfo::kFailedDisplacement], 0);
}

TEST_F(Level1Analysis, FailuresAndCancellationLeaveTheResultsInvalid) {
    Layout({0.0}, {0.0});
    AddCase(1000.0, 100.0, 0.0);
    // A pile with a free tip and no soil is a mechanism: it has no head springs.
    model.GetStratum(0)->m_dE0 = 0.0;
    model.m_khPerLayer = 1;
    model.m_tipCondition = 2;
    EXPECT_EQ(model.Calculate(nullptr), 0);
    EXPECT_EQ(model.IsLevel1Done(), 0);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, "計算に失敗しました");
    // An unknown tip condition likewise.
    model.GetStratum(0)->m_dE0 = 14000.0;
    model.m_tipCondition = 3;
    EXPECT_EQ(model.Calculate(nullptr), 0);
    model.m_tipCondition = 0;

    // Pile lengths that no pile has (from a damaged document) fail at once.
    for (const double length : {0.0, -5.0, 1e12, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()}) {
        model.m_pileLength = length;
        messages.Clear();
        EXPECT_EQ(model.Calculate(nullptr), 0) << length;
        ASSERT_FALSE(messages.Shown().empty());
        EXPECT_EQ(messages.Shown().back().text, "計算に失敗しました");
    }
    model.m_pileLength = 40.0;

    CCalcProgressDlg progress;
    progress.SetReady();
    progress.RequestCancel();
    messages.Clear();
    EXPECT_EQ(model.Calculate(&progress), 0);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(model.IsLevel1Done(), 0);
}

TEST_F(Level1Analysis, ALateralFlowOnAPileUnderAnUnloadedFootingLeavesItsHeadFree) {
    // One pile and no load on the footing: whatever the ground pushes, the footing holds nothing,
    // so the pile-head shear and moment vanish for both head conditions while the pile bends.
    Layout({0.0}, {0.0});
    model.m_lateralFlowMode = 2;
    CAbutLateralFlowInfo& flow = model.m_lateralFlow;
    flow.m_nSetting26 = 1;
    flow.m_nForcesEntered = 1;
    flow.SetForceCount(1);
    CLateralFlowForce& force = *flow.GetForce(0);
    force.m_dTop = 10.0;
    force.m_dMiddle = 20.0;
    force.m_dBottom = 0.0;
    flow.m_dUpperThickness = 2.0;
    flow.m_dLowerThickness = 2.0;
    CSafetyPileResult& r = AddCase(0.0, 0.0, 0.0);
    ASSERT_EQ(model.Calculate(nullptr), 1) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
    for (const int condition : {0, 1}) {
        ASSERT_EQ(r.GetRowResultCount(condition, 0), 1u);
        const auto& v = Head(r, condition, 0).m_dValues;
        EXPECT_EQ(Head(r, condition, 0).m_nForceIndex, 0);
        EXPECT_NEAR(v[CPileColumnResult::kNormalForce], 0.0, 1e-6) << condition;
        EXPECT_NEAR(v[CPileColumnResult::kHeadMoment], 0.0, 1e-6) << condition;
        EXPECT_GT(std::fabs(v[CPileColumnResult::kMaxMoment]), 1.0) << condition;
    }
    // The resultant of the pressure (10 + 20)·2/2 + 20·2/2 = 50 kN moves the footing with the ground.
    EXPECT_NEAR(force.m_dResultant, 50.0, 1e-9);
    EXPECT_GT(std::fabs(r.m_variance.m_dValues[CPileVariance::kHorizontal]), 0.0);
}

TEST_F(Level1Analysis, OnAWorkerTheWindowGetsTheCaseCountsAndTheResult) {
    Layout({-1.5, 1.5}, {-1.0, 1.0});
    AddCase(4000.0, 0.0, 0.0);
    AddCase(4000.0, 400.0, 600.0);
    std::vector<std::array<int, 3>> counts;  // read after the worker has finished
    CCalcProgressDlg* channel = nullptr;
    CCalcProgressDlg progress([&counts, &channel] {
        const platform::CalcProgressCounts c = channel->GetCounts();
        counts.push_back({c.kind, c.caseIndex, c.caseCount});
    });
    channel = &progress;
    platform::CalcWorker worker(progress, [this, &progress](platform::CalcProgress&) { return model.Calculate(&progress); });
    progress.SetReady();
    ASSERT_TRUE(worker.WaitFor(std::chrono::seconds(30)));
    EXPECT_EQ(worker.Result(), 1);
    EXPECT_EQ(counts, (std::vector<std::array<int, 3>>{{0, 0, 2}, {0, 1, 2}}));
    EXPECT_EQ(model.IsLevel1Done(), 1);
}

}  // namespace safety_pile_info_level1_test
