// The ground reaction and sliding of one direct-foundation result as both programs compute it,
// on a base 5.0 long and 4.0 wide under V 1000, M 500, H 200; the values are worked by hand:
//   e = 500/1000 = 0.5, B' = 5 − 2·0.5 = 4.0, A' = B'·L' = 4.0·4.0 = 16.0,
//   X = 3·(2.5 − 0.5) = 6.0 > 5 (trapezoid): q1 = 1000/20 + 6·500/(25·4) = 80, q2 = 50 − 30 = 20,
//   Hu = 1000·0.6 = 600, Fs = 600/200 = 3.0.
// In the step direction with φ = 0 and θ = 0.7: ψ = π/4 − 0.7 = 0.0854, d = 1.0/tan ψ = 11.68 > 5,
// so no sliding width is left; V' = 0 and Hu = c_B·A' = 10·16 = 160, Fs = 160/200 = 0.8.

#include "common/calc/stability/direct_sliding.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct DirectSlidingFixture : ::testing::Test {
    DirectSlidingFixture() {
        settings.m_bStepReactionCorrection = 0;
        settings.m_dTanPhiB = 0.6;
        settings.m_dCB = 0.0;
        summary.m_dB = 5.0;
        summary.m_dWidthAcross = 4.0;
        summary.m_dStepHeight = 1.0;
        summary.m_dLowestBaseWidth = 4.0;
        rec.m_dV = 1000.0;
        rec.m_dM = 500.0;
        rec.m_dH = 200.0;
        check.m_dLDash = 4.0;
        check.m_bReactionComputed = 1;
        rules.crossStep.warn = [this](const std::string& text) { warnings.push_back(text); };
    }
    double Run() { return CalcDirectReactionAndSliding(settings, summary, rec, check, rec.m_dV, rec.m_dM, rules); }

    CTarvoSafetyDirectInfo settings;
    CTarvoSafetyBasicInfo summary;
    SafetyCaseRecord rec;
    DirectCheckRecord check;
    DirectSlidingRules rules;
    std::vector<std::string> warnings;
};

TEST_F(DirectSlidingFixture, PlainReactionAndSlidingHoldTheHandWorkedValues) {
    EXPECT_DOUBLE_EQ(Run(), 3.0);
    EXPECT_DOUBLE_EQ(check.m_dESliding, 0.5);
    EXPECT_DOUBLE_EQ(check.m_dBearingWidth, 4.0);
    EXPECT_DOUBLE_EQ(check.m_dBearingArea, 16.0);
    EXPECT_DOUBLE_EQ(check.m_dX, 6.0);
    EXPECT_DOUBLE_EQ(check.m_dQ1, 80.0);
    EXPECT_DOUBLE_EQ(check.m_dQ2, 20.0);
    EXPECT_DOUBLE_EQ(check.m_dBs, 5.0);
    EXPECT_DOUBLE_EQ(check.m_dVDash, 1000.0);
    EXPECT_DOUBLE_EQ(check.m_dHu, 600.0);
    EXPECT_EQ(check.m_bReactionComputed, 1);
}

TEST_F(DirectSlidingFixture, OnlyAPlainlyAbsentHorizontalForceGivesTheSentinel) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double h;
        double fs;  // NaN: not a number, so the check fails
    } rows[] = {{0.0, kSlidingFactorWithoutH}, {-0.000005, kSlidingFactorWithoutH}, {-200.0, 3.0}, {nan, nan}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.h);
        rec.m_dH = row.h;
        const double fs = Run();
        if (std::isnan(row.fs))
            EXPECT_FALSE(std::isfinite(fs));
        else
            EXPECT_DOUBLE_EQ(fs, row.fs);
    }
}

TEST_F(DirectSlidingFixture, AFlatSlidingPlaneLeavesNoWidthNeverANegativeOne) {
    settings.m_dPhi = 0.0;
    settings.m_nSlidingBaseWidth = 1;
    settings.m_dCB = 10.0;
    check.m_dTheta = 0.7;
    rules.stepDirection = true;
    rules.stepSign = 1.0;
    EXPECT_DOUBLE_EQ(Run(), 0.8);
    EXPECT_NEAR(check.m_dOmega, 0.0853982, 1e-7);
    EXPECT_DOUBLE_EQ(check.m_dBs, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dVDash, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dHu, 160.0);
}

TEST_F(DirectSlidingFixture, AReactionThatCannotBeCorrectedAcrossTheStepMeansNoContact) {
    settings.m_bStepReactionCorrection = 1;
    // The dead load along the step 100 with a lever of 10 falls outside the 4.0 width.
    rec.m_dPermanentVAcross = 100.0;
    rec.m_dPermanentMAcross = 1000.0;
    check.m_dX = check.m_dXUncorrected = 3.0;
    check.m_dQ1 = check.m_dQ1Uncorrected = 55.0;
    check.m_dQ2 = check.m_dQ2Uncorrected = 5.0;
    Run();
    EXPECT_EQ(check.m_bReactionComputed, 0);
    EXPECT_DOUBLE_EQ(check.m_dX, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dXUncorrected, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dQ1, 1.0e20);
    EXPECT_DOUBLE_EQ(check.m_dQ2, 1.0e20);
    EXPECT_DOUBLE_EQ(check.m_dQ1Uncorrected, 1.0e20);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
