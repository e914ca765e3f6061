// Ultimate bearing capacity of a direct foundation, checked against the design code's formulas
// worked by hand (values in the comments were computed apart from the code, step by step).

#include "pier/calc/bearing/bearing_capacity.h"
#include "pier/calc/bearing/bearing_option_names.h"
#include "pier/calc/bearing/direct_bearing_capacity.h"
#include "pier/model/tarvo_pcalc.h"

#include "common/model/loads/unit_weight.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/stability/safety_direct_info.h"
#include "pier/model/stability/safety_results.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pier::calc {
namespace {

// Graphs that answer fixed factors and count how often they are read.
class FixedBearingGraphs : public BearingFactorGraphs {
public:
    double nc = 30.0, ngamma = 15.0, nq = 18.0;
    double slopeNc = 20.0, slopeNgamma = 8.0, slipRatio = 2.5;
    double slopeNcAtZero = 25.0, slopeNgammaAtZero = 12.0;
    int reads = 0;
    double lastBeta = -1.0;

    double GetNc(double beta, double, double, int slopeGraphs) override {
        ++reads;
        if (slopeGraphs == 0) return nc;
        lastBeta = beta;
        return beta == 0.0 ? slopeNcAtZero : slopeNc;
    }
    double GetNgamma(double, double) override { ++reads; return ngamma; }
    double GetNq(double, double, double, double) override { ++reads; return nq; }
    double GetSlopeNgamma(double beta, double, double) override {
        ++reads;
        return beta == 0.0 ? slopeNgammaAtZero : slopeNgamma;
    }
    double GetSlipRatio(double) override { return slipRatio; }
};

// SI units, edition 4. Ground: c = 20 kN/m², c0 = 10 (C* = 2.0), γ overburden 18, γ bearing 19,
// h1 = 1.0 m, h2 = 1.5 m; the case: V = 5000, H = 1000, no water, B' = 6, L' = 10, A' = 60; a
// rectangular base 8 m wide without a step.
class BearingCapacityTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        info.m_dC = 20.0;
        info.m_dCo = 10.0;
        info.m_dQo = 10.0;
        info.m_dCohesionRatio = 2.0;
        info.m_dSurchargeWeight = 18.0;
        info.m_dSurchargeWeightSubmerged = 8.0;
        info.m_dBearingWeight = 19.0;
        info.m_dBearingWeightSubmerged = 9.0;
        info.m_slopes[0].m_dH1 = 1.0;
        info.m_slopes[0].m_dH2 = 1.5;
        basic.m_nBaseShape = 2;
        basic.m_dB = 8.0;
        basic.m_dLowestBaseWidth = 8.0;
        auto& c = result.m_caseRecord;
        c.m_dV = 5000.0;
        c.m_dH = 1000.0;
        c.m_dWaterLevel = -1.0;
        auto& k = result.m_checkRecord;
        k.m_dBearingWidth = 6.0;
        k.m_dLDash = 10.0;
        k.m_dBearingArea = 60.0;
        k.m_dOmega = 1.0;
    }

    int Run(int slopeCase = 0, double frontMargin = 0.0) {
        return CalcBearingCapacity(info, 0, basic, result, frontMargin, slopeCase, graphs);
    }

    test_support::GlobalsScope globals;
    CTarvoSafetyDirectInfo info;
    CTarvoSafetyBasicInfo basic;
    CTarvoSafetyFoundResult result;
    FixedBearingGraphs graphs;
    DirectCheckRecord& check = result.m_checkRecord;
};

TEST_F(BearingCapacityTest, RoadBridgeFormulaWithSizeEffectsMatchesTheHandWorkedValue) {
    // q = 1.0·18 + 1.5·19 = 46.5; q* = 4.65; B* = 6; r = 0.6 → α = 1.18, β = 0.76;
    // κ = 1 + 0.3·1.5/6 = 1.075; Sc = 2^(-1/3) = 0.79370, Sq = 4.65^(-1/3) = 0.59912,
    // Sγ = 6^(-1/3) = 0.55032.
    // qd = 1.075·1.18·20·30·0.79370 + 1.075·46.5·18·0.59912 + ½·19·0.76·6·15·0.55032
    //    = 604.08 + 539.07 + 357.60 = 1500.76 → 1500.8; Ru = 1500.8·60 = 90048.0.
    ASSERT_EQ(Run(), 1);
    EXPECT_DOUBLE_EQ(check.m_dQ, 46.5);
    EXPECT_DOUBLE_EQ(check.m_dQStar, 4.65);
    EXPECT_DOUBLE_EQ(check.m_dBStar, 6.0);
    EXPECT_DOUBLE_EQ(check.m_dAlpha, 1.18);
    EXPECT_DOUBLE_EQ(check.m_dBeta, 0.76);
    EXPECT_DOUBLE_EQ(check.m_dKappa, 1.075);
    EXPECT_NEAR(check.m_dSc, 0.79370, 1e-5);
    EXPECT_NEAR(check.m_dSq, 0.59912, 1e-5);
    EXPECT_NEAR(check.m_dSgamma, 0.55032, 1e-5);
    EXPECT_DOUBLE_EQ(check.m_dQd, 1500.8);
    EXPECT_DOUBLE_EQ(check.m_dQf, check.m_dQd);
    EXPECT_DOUBLE_EQ(check.m_dRu, 90048.0);
    EXPECT_DOUBLE_EQ(check.m_dRuDash, 90048.0);
}

TEST_F(BearingCapacityTest, EachLevelGroundMethodUsesItsOwnFormula) {
    struct Case {
        const char* name;
        int edition;
        int method;
        double qd;
    };
    // With q = 46.5, α = 1.18, β = 0.76, κ = 1.075, C* = 2, B* = 6, λ = μ = -0.3:
    // older edition: 1.18·1.075·20·30 + 1.075·46.5·18 + ½·19·0.76·6·15 = 761.1 + 899.775 + 649.8
    //   = 2310.675 → 2310.7;
    // S55: 1.18·20·30 + ½·19·0.76·6·15 = 708 + 649.8 = 1357.8;
    // H2: 2^-0.3·20·1.18·30 + ½·6^-0.3·19·0.76·6·15 + 2^-0.3·46.5·18
    //   = 575.07 + 379.66 + 679.83 = 1634.54 → 1634.5 (H9 and H21 alike).
    const Case cases[] = {
        {"older edition", 3, 0, 2310.7}, {"S55", 4, 1, 1357.8}, {"H2", 4, 2, 1634.5},
        {"H9", 4, 3, 1634.5},            {"H21", 4, 4, 1634.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check = DirectCheckRecord{};
        SetUp();
        g_CodeEdition = c.edition;
        info.m_nLevelCapacityMethod = c.method;
        ASSERT_EQ(Run(), 1);
        EXPECT_DOUBLE_EQ(check.m_dQd, c.qd);
        if (c.edition < 4 || c.method != 0) {
            EXPECT_EQ(check.m_dSc, 0.0) << "no size-effect factors outside the newest road-bridge formula";
        }
    }
}

TEST_F(BearingCapacityTest, OverburdenLayersFollowTheWaterLevel) {
    struct Case {
        const char* name;
        int buoyancy;
        double d;  // water above the base
        int count;
        double layers[3][2];
        double gamma1;
        double q;
    };
    // h1 = 1.0 (γ 18 / 8), h2 = 1.5 (γ 19 / 9).
    const Case cases[] = {
        {"no water", 0, 2.0, 2, {{1.0, 18}, {1.5, 19}, {0, 0}}, 19, 46.5},
        {"water below the base", 1, -0.5, 2, {{1.0, 18}, {1.5, 19}, {0, 0}}, 19, 46.5},
        // d = 0: three layers with a submerged thickness of 0 and γ1 = γ' bearing.
        {"water at the base", 1, 0.0, 3, {{1.0, 18}, {1.5, 19}, {0.0, 9}}, 9, 46.5},
        // 18 + 0.5·19 + 1.0·9 = 36.5
        {"within the bearing ground", 1, 1.0, 3, {{1.0, 18}, {0.5, 19}, {1.0, 9}}, 9, 36.5},
        // (2.5 − 2)·18 + (2 − 1.5)·8 + 1.5·9 = 9 + 4 + 13.5 = 26.5
        {"within the overburden", 1, 2.0, 3, {{0.5, 18}, {0.5, 8}, {1.5, 9}}, 9, 26.5},
        // 1.0·8 + 1.5·9 = 21.5
        {"above the ground", 1, 3.0, 2, {{1.0, 8}, {1.5, 9}, {0, 0}}, 9, 21.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        result.m_caseRecord.m_nBuoyancy = c.buoyancy;
        result.m_caseRecord.m_dWaterLevel = c.d;
        ASSERT_EQ(Run(), 1);
        ASSERT_EQ(check.m_nSurchargeLayerCount, c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_DOUBLE_EQ(check.m_layers[i].m_dThickness, c.layers[i][0]) << i;
            EXPECT_DOUBLE_EQ(check.m_layers[i].m_dWeight, c.layers[i][1]) << i;
        }
        EXPECT_DOUBLE_EQ(check.m_dGamma, c.gamma1);
        EXPECT_DOUBLE_EQ(check.m_dQ, c.q);
    }
}

TEST_F(BearingCapacityTest, ShapeFactorsByBaseShape) {
    struct Case {
        const char* name;
        int shape;
        double widthDash, lengthDash;
        double alpha, beta;
    };
    const Case cases[] = {
        {"strip", 0, 6.0, 10.0, 1.0, 1.0},
        {"square whatever B'/L'", 1, 6.0, 10.0, 1.3, 0.6},
        {"rectangle, r = 0.6", 2, 6.0, 10.0, 1.18, 0.76},
        {"rectangle with B' > L' takes r = 1", 2, 12.0, 10.0, 1.3, 0.6},
        {"rectangle with L' = 0 takes r = 1", 2, 6.0, 0.0, 1.3, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic.m_nBaseShape = c.shape;
        check.m_dBearingWidth = c.widthDash;
        check.m_dLDash = c.lengthDash;
        ASSERT_EQ(Run(), 1);
        EXPECT_DOUBLE_EQ(check.m_dAlpha, c.alpha);
        EXPECT_DOUBLE_EQ(check.m_dBeta, c.beta);
    }
}

TEST_F(BearingCapacityTest, SizeEffectBoundsAndFixedMode) {
    // c = 0: C* stays as PrepareForCheck leaves it (1.0); q = 0 gives q* = 1.0 and B' below B0
    // gives B* = 1.0, so every size-effect factor is 1.
    info.m_dC = 0.0;
    info.PrepareForCheck(CUnitWeight{});
    EXPECT_DOUBLE_EQ(info.m_dCohesionRatio, 1.0);
    info.m_slopes[0].m_dH1 = info.m_slopes[0].m_dH2 = 0.0;
    check.m_dBearingWidth = 0.5;
    ASSERT_EQ(Run(), 1);
    EXPECT_DOUBLE_EQ(check.m_dQStar, 1.0);
    EXPECT_DOUBLE_EQ(check.m_dBStar, 1.0);
    EXPECT_DOUBLE_EQ(check.m_dSc, 1.0);
    EXPECT_DOUBLE_EQ(check.m_dSq, 1.0);
    EXPECT_DOUBLE_EQ(check.m_dSgamma, 1.0);

    // A deep overburden: q* is held at 10. "1.0に固定": B* = 1 while q* follows q / q0.
    SetUp();
    info.m_slopes[0].m_dH1 = 10.0;  // q = 180 + 28.5 = 208.5 → q* = 20.85 → 10
    ASSERT_EQ(Run(), 1);
    EXPECT_DOUBLE_EQ(check.m_dQStar, 10.0);
    SetUp();
    info.m_nSizeEffectFixed = 1;
    ASSERT_EQ(Run(), 1);
    EXPECT_DOUBLE_EQ(check.m_dBStar, 1.0);
    EXPECT_DOUBLE_EQ(check.m_dQStar, 4.65);

    // Entered exponents replace -1/3: Sγ = 6^-0.5.
    SetUp();
    info.m_nSizeEffectFixed = 0;
    info.SetSizeExponentsEntered(1);
    info.m_dMu = -0.5;
    ASSERT_EQ(Run(), 1);
    EXPECT_NEAR(check.m_dSgamma, 1.0 / std::sqrt(6.0), 1e-12);
}

TEST_F(BearingCapacityTest, NoEmbedmentIncreaseKeepsKappaAtOne) {
    info.m_bEmbedmentIncrease = 0;
    ASSERT_EQ(Run(), 1);
    EXPECT_DOUBLE_EQ(check.m_dKappa, 1.0);
}

TEST_F(BearingCapacityTest, SlopeCaseInterpolatesBetweenShoulderAndLevelGround) {
    // H2 for both the level-ground stress on a slope and the slope stress. A step of h = 1.0 in a
    // base 8 wide, lowest face a = 5, ω = 1.0 rad: η = 1 − (1/8)/tan 1.0 = 0.9197 (η·B' = 5.518 > a,
    // so it applies); w = max(a, η·B') = 5.5182.
    // qbo = 0.9197·[2^-0.3·20·1.18·20 + ½·6^-0.3·19·0.76·5.5182·8] = 0.9197·[383.38 + 186.23]
    //     = 523.85 → 523.8;
    // qd (level-ground H2) = 1634.5; R = 2.5, b = 3: qf = 523.8 + (1634.5 − 523.8)·(3/6)/2.5
    //     = 745.94 → 745.9; Ru = 745.9·60 = 44754.0.
    info.m_nLevelOnSlopeMethod = 2;
    info.m_nSlopeCapacityMethod = 2;
    basic.m_dStepHeight = 1.0;
    basic.m_dLowestBaseWidth = 5.0;
    result.m_caseRecord.m_dSlopeAngle = 20.0;
    ASSERT_EQ(Run(1, 3.0), 1);
    EXPECT_DOUBLE_EQ(check.m_dNcSlope, 20.0);
    EXPECT_DOUBLE_EQ(check.m_dNgammaSlope, 8.0);
    EXPECT_DOUBLE_EQ(graphs.lastBeta, 20.0);
    EXPECT_DOUBLE_EQ(check.m_dEtaFormula, 0.9197);
    EXPECT_DOUBLE_EQ(check.m_dEta, 0.9197);
    EXPECT_DOUBLE_EQ(check.m_dAlphaSlope, 1.18);
    EXPECT_DOUBLE_EQ(check.m_dQd, 1634.5);
    EXPECT_DOUBLE_EQ(check.m_dQbo, 523.8);
    EXPECT_DOUBLE_EQ(check.m_dR, 2.5);
    EXPECT_DOUBLE_EQ(check.m_dQf, 745.9);
    EXPECT_DOUBLE_EQ(check.m_dRuDash, 44754.0);

    // H21 for the slope divides by the correction γ = 1.2: Ru' = 44754.0 / 1.2 = 37295.0, Ru kept.
    info.m_nSlopeCapacityMethod = 4;
    info.m_dGamma = 1.2;
    info.m_nLevelOnSlopeMethod = 2;
    ASSERT_EQ(Run(1, 3.0), 1);
    EXPECT_DOUBLE_EQ(check.m_dRu, check.m_dQf * 60.0);
    EXPECT_DOUBLE_EQ(check.m_dRu, 44754.0);
    EXPECT_DOUBLE_EQ(check.m_dRuDash, 37295.0);

    // R·B' = 2.5·6 = 15 m. Just inside: qf = 523.8 + 1110.7·(14/6)/2.5 = 1560.45 → 1560.5. From
    // R·B' on the slope no longer reaches the slip surface: qf = qd = 1634.5, where the straight line
    // alone would give 523.8 + 1110.7·(20/6)/2.5 = 2004.7 at b = 20, more than level ground.
    info.m_nSlopeCapacityMethod = 2;
    const struct {
        double b, qf;
    } margins[] = {{14.0, 1560.5}, {15.0, 1634.5}, {20.0, 1634.5}};
    for (const auto& m : margins) {
        ASSERT_EQ(Run(1, m.b), 1);
        EXPECT_DOUBLE_EQ(check.m_dQf, m.qf) << "b = " << m.b << ": the slope's capacity is not capped at level ground";
        EXPECT_LE(check.m_dQf, check.m_dQd) << "b = " << m.b;
    }
}

TEST_F(BearingCapacityTest, StepFactorLimits) {
    info.m_nSlopeCapacityMethod = 2;
    basic.m_dStepHeight = 1.0;
    basic.m_dLowestBaseWidth = 5.0;
    struct Case {
        const char* name;
        double omega, a, h;
        double raw, applied;
    };
    const Case cases[] = {
        {"a ≥ B'", 1.0, 6.0, 1.0, 1.0, 1.0},
        {"ω ≥ π/2", 1.6, 5.0, 1.0, 1.0, 1.0},
        {"no step", 1.0, 5.0, 0.0, 1.0, 1.0},
        {"ω = 0", 0.0, 5.0, 1.0, 0.0, 0.0},
        // raw 1 − (4/8)/tan 0.5 = 1 − 0.5/0.546302 = 0.0848; η·B' = 0.509 < a = 5 → a/B' = 0.8333
        {"η·B' below a", 0.5, 5.0, 4.0, 0.0848, 0.8333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check.m_dOmega = c.omega;
        basic.m_dLowestBaseWidth = c.a;
        basic.m_dStepHeight = c.h;
        ASSERT_EQ(Run(1, 0.0), 1);
        EXPECT_DOUBLE_EQ(check.m_dEtaFormula, c.raw);
        EXPECT_DOUBLE_EQ(check.m_dEta, c.applied);
    }
}

TEST_F(BearingCapacityTest, SlopeMethodZeroNeverRunsTheSlopePasses) {
    info.m_nSlopeCapacityMethod = 0;
    check.m_dAlphaSlope = check.m_dEta = 7.0;
    ASSERT_EQ(Run(1, 3.0), 1);
    EXPECT_DOUBLE_EQ(check.m_dQf, check.m_dQd);
    EXPECT_DOUBLE_EQ(check.m_dAlphaSlope, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dBetaSlope, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dEta, 0.0);
}

TEST_F(BearingCapacityTest, SlopeCaseOnBetaZeroGraphsHasNoNq) {
    info.m_nSlopeFactorGraph = 0;
    result.m_caseRecord.m_dSlopeAngle = 20.0;
    ASSERT_EQ(Run(1, 0.0), 1);
    EXPECT_DOUBLE_EQ(check.m_dNq, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dNc, 25.0);
    EXPECT_DOUBLE_EQ(check.m_dNgamma, 12.0);
    EXPECT_DOUBLE_EQ(check.m_dNcSlope, 20.0);
    // A case that is not on a slope has no slope factors.
    ASSERT_EQ(Run(0, 0.0), 1);
    EXPECT_DOUBLE_EQ(check.m_dNq, 18.0);
    EXPECT_DOUBLE_EQ(check.m_dNcSlope, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dNgammaSlope, 0.0);
}

TEST_F(BearingCapacityTest, NqThatCannotBeComputedFailsTheCaseWithItsMessage) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    result.m_caseRecord.m_nCaseIndex = 2;
    for (double nq : {-1.0, std::nan("")}) {
        messages.Clear();
        graphs.nq = nq;
        EXPECT_EQ(CalcBearingCapacity(info, 1, basic, result, 0.0, 0, graphs), 0);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "直角方向 3 ｹｰｽ : Nqの計算に失敗しました");
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    }
    // Factors entered by the user are used as they stand: no graph is read, no message.
    messages.Clear();
    graphs.reads = 0;
    info.m_nBearingFactorInput = 1;
    check.m_dNc = 30.0;
    check.m_dNq = 18.0;
    check.m_dNgamma = 15.0;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(graphs.reads, 0);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_DOUBLE_EQ(check.m_dQd, 1500.8);
    // Without vertical load the inclination is undefined: the case fails the same way.
    info.m_nBearingFactorInput = 0;
    graphs.nq = 18.0;
    result.m_caseRecord.m_dV = 0.0;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST(BearingCapacityTexts, FormulaSwitchExponentTextAndOptionNames) {
    test_support::GlobalsScope globals;
    g_CodeEdition = 4;
    EXPECT_EQ(UsesH14BearingFormula(0), 1);
    EXPECT_EQ(UsesH14BearingFormula(1), 0);
    g_CodeEdition = 3;
    EXPECT_EQ(UsesH14BearingFormula(0), 0);

    EXPECT_EQ(FormatScaleExponent(-0.3, 1), "-0.300");
    EXPECT_EQ(FormatScaleExponent(-0.3, 0), "-1/3");

    EXPECT_STREQ(SlopeSideName(0, 0), "斜面なし");
    EXPECT_STREQ(SlopeSideName(2, 1), "左側");
    EXPECT_STREQ(SlopeSideName(1, 2), "終点側");
    EXPECT_STREQ(SlopeSideName(5, 1), "");
    EXPECT_STREQ(BearingStandardName(4), "NEXCO(旧道路公団)設計要領(H21)");
    EXPECT_STREQ(GetIgnoreConsiderModeName(4), "常に載荷する");
    EXPECT_STREQ(FootingShapeName(3), "");
}

}  // namespace
}  // namespace pier::calc

// The capacity as the direct-foundation check of the model asks for it.
namespace pier::calc {
namespace {

TEST(DirectBearingCapacityOfTheModel, TakesTheDirectionsMarginAndTheResultsSlopeFlag) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    CTarvoPCalc model;
    CTarvoSafetyDirectInfo& info = model.GetSafetyDirectInfo();
    info.m_nBearingFactorInput = 1;
    info.m_dC = 20.0;
    info.m_dCohesionRatio = 2.0;
    info.m_dQo = 10.0;
    info.m_dSurchargeWeight = 18.0;
    info.m_dBearingWeight = 19.0;
    info.m_slopes[0].m_dH1 = 1.0;
    info.m_slopes[0].m_dH2 = 1.5;
    auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(0, 0));
    ASSERT_NE(result, nullptr);
    result->m_caseRecord.m_dV = 5000.0;
    result->m_caseRecord.m_dH = 1000.0;
    DirectCheckRecord& check = result->m_checkRecord;
    check.m_dBearingWidth = 6.0;
    check.m_dLDash = 10.0;
    check.m_dBearingArea = 60.0;
    check.m_dNc = 30.0;
    check.m_dNq = 18.0;
    check.m_dNgamma = 15.0;
    CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(0);
    summary.m_nBaseShape = 2;
    DirectBearingCapacity bearing;
    ASSERT_EQ(bearing.Calculate(model, 0, 0, summary, *result), 1);
    EXPECT_DOUBLE_EQ(check.m_dQd, 1500.8);  // the hand-worked road-bridge case above
    EXPECT_DOUBLE_EQ(check.m_dRuDash, 90048.0);
}

}  // namespace
}  // namespace pier::calc
