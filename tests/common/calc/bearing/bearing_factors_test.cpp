// The bearing-capacity factors: Nq against the closed form worked here, the graph values that the
// design graphs give (pinned as given), the reading of the graphs and the once-only warnings.

#include "common/calc/bearing/bearing_factor_tables.h"
#include "common/calc/bearing/bearing_factors.h"
#include "common/model/globals.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <numbers>
#include <vector>

namespace {

namespace T = bearing_tables;

class BearingFactors : public ::testing::Test {
protected:
    void SetUp() override { ResetBearingFactorWarnings(); }
    void TearDown() override { ResetBearingFactorWarnings(); }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
};

TEST_F(BearingFactors, NqOfAVerticalLoadIsPrandtlsClosedForm) {
    const double pi = std::numbers::pi;
    for (double phi : {5.0, 10.0, 20.0, 30.0, 35.0, 45.0}) {
        SCOPED_TRACE(phi);
        const double r = phi * pi / 180.0;
        const double expected = std::exp(pi * std::tan(r)) * std::pow(std::tan(pi / 4.0 + r / 2.0), 2.0);
        EXPECT_NEAR(CalcNq(phi, 0.0, 0.0, 0.0), expected, 0.005);
    }
    EXPECT_DOUBLE_EQ(CalcNq(30.0, 0.0, 0.0, 0.0), 18.40);
    // At φ = 0 even a vertical load counts as reaching φ: a cohesive ground gives Nq = 1.
    EXPECT_DOUBLE_EQ(CalcNq(0.0, 10.0, 0.0, 0.0), 1.0);
}

TEST_F(BearingFactors, AnInclinationReachingPhiLeavesNoNqWithoutCohesion) {
    // tan 30° = 0.577: at 0.6 the load is steeper than φ.
    EXPECT_GT(CalcNq(30.0, 0.0, 0.0, 0.5), 0.0);
    EXPECT_EQ(CalcNq(30.0, 0.0, 0.0, 0.6), 0.0);
    // With cohesion the graph's limit decides: at φ = 30 and x/c = 0 it is 0.9.
    EXPECT_GT(CalcNq(30.0, 10.0, 0.0, 0.6), 0.0);
    EXPECT_EQ(CalcNq(30.0, 10.0, 0.0, 0.95), 0.0);
    EXPECT_EQ(CalcNq(30.0, 10.0, 50.0, 0.6), 0.0);  // x/c = 5 is beyond the graph
}

TEST_F(BearingFactors, TheGivenGraphValuesAreKeptExactly) {
    const std::vector<double> ncBeta0Phi30 = {30.5, 25.0, 19.5, 15.5, 12.5, 9.5, 7.35, 5.6, 4.12, 3.0, 2.0, 1.3};
    const std::vector<double> ncSecondPhi30 = {30.0, 24.5, 20.0, 16.0, 12.5, 9.53, 7.4, 5.42, 4.12, 3.07, 2.25, 1.73};
    for (std::size_t k = 0; k < 19; ++k) {
        EXPECT_EQ(T::kNcGraphs[0].values[6][k], k < ncBeta0Phi30.size() ? ncBeta0Phi30[k] : 0.0);
        if (k < ncSecondPhi30.size()) {
            EXPECT_EQ(T::kNcSecondBeta0.values[6][k], ncSecondPhi30[k]);
        }
    }
    EXPECT_EQ(T::kNcGraphs[0].values[9][0], 135.0);
    EXPECT_EQ(T::kNcGraphs[0].values[9][1], 101.0);
    EXPECT_EQ(T::kNcGraphs[0].values[9][2], 76.0);
    const double boundary[10][2] = {{0.3, 2.33}, {0.45, 2.73}, {0.52, 2.82}, {0.61, 2.92}, {0.7, 3.02},
                                    {0.79, 3.06}, {0.91, 3.06}, {1.04, 3.02}, {1.17, 2.9}, {1.4, 2.6}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(T::kNcGraphs[0].boundary[i][0], boundary[i][0]);
        EXPECT_EQ(T::kNcGraphs[0].boundary[i][1], boundary[i][1]);
        EXPECT_EQ(T::kNcGraphs[6].boundary[i][0], 0.0);
        EXPECT_EQ(T::kNcGraphs[6].boundary[i][1], 1.0);
    }

    const std::vector<double> phi30 = {14.5, 12.0, 9.8, 8.0, 6.4, 5.2, 4.1, 3.1, 2.4, 1.7, 1.1, 0.65, 0.27};
    const std::vector<double> phi45 = {215.0, 175.0, 140.0, 112.0, 87.0, 70.0, 55.0, 43.0, 35.0, 26.5, 20.6,
                                       15.6,  12.0,  9.0,   6.8,   5.0,  3.5,  2.4,  1.75, 1.15, 0.7,  0.0};
    const std::vector<double> old30 = {14.5, 12.0, 10.0, 8.2, 6.5, 5.1, 4.1, 3.0};
    for (std::size_t j = 0; j < 22; ++j) {
        EXPECT_EQ(T::kNgammaNew[0][j], j == 0 ? 0.05 : (j == 1 ? 0.02 : 0.0));
        EXPECT_EQ(T::kNgammaNew[6][j], j < phi30.size() ? phi30[j] : 0.0);
        EXPECT_EQ(T::kNgammaNew[9][j], phi45[j]);
        if (j < old30.size()) {
            EXPECT_EQ(T::kNgammaOld[6][j], old30[j]);
        }
    }
    const double lower[11] = {0.03, 0.1, 0.18, 0.28, 0.37, 0.43, 0.5, 0.55, 0.61, 0.66, 0.7};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(T::kNgammaLowerLimit[i], lower[i]);

    const std::vector<double> slope = {30.0, 21.21, 14.02, 8.68, 5.2, 2.95, 1.5, 0.74, 0.32};
    EXPECT_EQ(T::kSlopeNgamma[0][6].phi, 30);
    EXPECT_EQ(T::kSlopeNgamma[0][6].limit, 0.66);
    for (std::size_t k = 0; k < 19; ++k) EXPECT_EQ(T::kSlopeNgamma[0][6].values[k], k < slope.size() ? slope[k] : 0.0);
    EXPECT_EQ(T::kSlopeNgamma[1][0].limit, -1.0);
    EXPECT_EQ(T::kSlopeNgamma[1][0].values[0], -0.12);
    EXPECT_EQ(T::kSlopeNgamma[1][0].values[1], -0.06);
    EXPECT_EQ(T::kSlopeNgamma[1][0].values[2], 0.0);

    const double ratio[10] = {1.0, 1.2, 1.5, 1.9, 2.5, 3.25, 4.25, 5.7, 7.8, 11.5};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(T::kGammaBeta0Ratio[i], ratio[i]);
    const double nq0[5] = {0.4, 0.28, 0.22, 0.18, 0.15}, nq30[5] = {0.9, 0.74, 0.67, 0.65, 0.625};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(T::kNqInclinationLimit[0][i], nq0[i]);
        EXPECT_EQ(T::kNqInclinationLimit[6][i], nq30[i]);
    }
}

TEST_F(BearingFactors, NcIsReadOffItsGraph) {
    const CBCFactor factors;
    EXPECT_DOUBLE_EQ(factors.GetNc(0.0, 30.0, 0.3, 0), 15.5);
    EXPECT_DOUBLE_EQ(factors.GetNc(0.0, 30.0, 0.3, 1), 16.0);  // the second β = 0 graph
    EXPECT_DOUBLE_EQ(CBCFactor(1).GetNc(0.0, 30.0, 0.3, 0), 16.0);
    // Halfway along tanθ on the log scale: √(15.5·12.5).
    EXPECT_NEAR(factors.GetNc(0.0, 30.0, 0.35, 0), std::sqrt(15.5 * 12.5), 0.006);
    // Below the boundary curve (3.06 at tanθ 0.9) the graph has no value: 3.0 there.
    EXPECT_EQ(factors.GetNc(0.0, 30.0, 0.9, 0), 0.0);
    EXPECT_TRUE(messages.Shown().empty());
}

// The abutment's reader: the β = 0 graph by the graph set alone. Values worked in
// tools/abutment_calc/bearing.py (φ 32.5 halfway in log10 between the rows 30 (30.5) and 35 (46.1)).
TEST_F(BearingFactors, TheAbutmentsNcReaderTakesTheBeta0GraphByTheGraphSet) {
    struct Case {
        int set;
        double beta, phi, tanTheta, nc;
    };
    const Case cases[] = {
        {0, 0.0, 30.0, 0.0, 30.5}, {1, 0.0, 30.0, 0.0, 30.0}, {0, 0.0, 0.0, 0.7, 0.0},
        {0, 0.0, 32.5, 0.0, 37.5}, {0, 60.0, 30.0, 0.0, CBCFactor(0).GetNc(60.0, 30.0, 0.0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set << " " << c.beta << " " << c.phi << " " << c.tanTheta);
        EXPECT_DOUBLE_EQ(CBCFactor(c.set).ReadNcGraph(c.beta, c.phi, c.tanTheta), c.nc);
    }
    // From β = 10 on both sets read the same graphs.
    for (double beta : {10.0, 25.0, 60.0})
        EXPECT_EQ(CBCFactor(1).ReadNcGraph(beta, 30.0, 0.2), CBCFactor(0).ReadNcGraph(beta, 30.0, 0.2));
    EXPECT_EQ(GetBearingGraphSetName(0), "新ｸﾞﾗﾌ値");
    EXPECT_EQ(GetBearingGraphSetName(2), "旧ｸﾞﾗﾌ値");
    // Neither β = 60 nor tanθ beyond 1.8 (held at the last column) warns.
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(CBCFactor(0).ReadNcGraph(0.0, 45.0, 5.0), 0.0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(BearingFactors, TheAbutmentsBetaWarningIsAskedUntilAnsweredYes) {
    const CBCFactor factors(0);
    const std::int32_t program = g_AbutmentProgram;
    g_AbutmentProgram = 1;
    messages.Script(platform::MessageAnswer::No);
    const double beyond = factors.ReadNcGraph(60.5, 30.0, 0.0);
    g_AbutmentProgram = program;
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].caption, "Tamsolo for Windows");
    EXPECT_EQ(messages.Shown()[0].text, "斜面の傾斜角βが適用範囲を越えました\n※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(beyond, factors.ReadNcGraph(60.0, 30.0, 0.0));  // held at the β = 60 graph
    messages.Script(platform::MessageAnswer::Yes);
    factors.ReadNcGraph(61.0, 30.0, 0.0);
    EXPECT_EQ(messages.Shown().size(), 2u);
    factors.ReadNcGraph(70.0, 30.0, 0.0);
    EXPECT_EQ(messages.Shown().size(), 2u);  // "はい" silenced it
    ResetBearingFactorWarnings();
    factors.ReadNcGraph(60.5, 30.0, 0.0);
    EXPECT_EQ(messages.Shown().size(), 3u);
}

TEST_F(BearingFactors, NgammaOnLevelGround) {
    const CBCFactor factors;
    EXPECT_DOUBLE_EQ(factors.GetNgamma(30.0, 0.1), 9.8);
    EXPECT_NEAR(factors.GetNgamma(30.0, 0.125), std::sqrt(9.8 * 8.0), 0.006);
    // φ = 45 takes its row alone; tanθ 0.95 between the columns 0.95 and 1.00.
    EXPECT_DOUBLE_EQ(factors.GetNgamma(45.0, 0.95), 1.15);
    EXPECT_EQ(factors.GetNgamma(45.0, 1.05), 0.0);
    EXPECT_DOUBLE_EQ(CBCFactor(1).GetNgamma(30.0, 0.1), 10.0);
    // φ = 0 and tanθ 0.05: 0.02 is below the lower limit there (0.065): not available.
    EXPECT_EQ(factors.GetNgamma(0.0, 0.05), 0.0);
}

TEST_F(BearingFactors, TheSlopeGraphPassesThroughOneAtItsLimit) {
    EXPECT_DOUBLE_EQ(GetSlopeNgamma(0.0, 30.0, 0.2), 14.02);
    EXPECT_DOUBLE_EQ(GetSlopeNgamma(0.0, 30.0, 0.6), 1.5);
    EXPECT_DOUBLE_EQ(GetSlopeNgamma(0.0, 30.0, 0.66), 1.0);
    EXPECT_DOUBLE_EQ(GetSlopeNgamma(0.0, 30.0, 0.7), 0.74);
    // Falling all the way through the limit.
    double previous = 100.0;
    for (double t = 0.5; t <= 0.8; t += 0.01) {
        const double v = GetSlopeNgamma(0.0, 30.0, t);
        EXPECT_LE(v, previous + 1e-9) << t;
        previous = v;
    }
    EXPECT_DOUBLE_EQ(GetSlopeNgamma(10.0, 0.0, 0.0), -0.12);
}

TEST_F(BearingFactors, ASlopeBeyondTheGraphsWarnsOnceAndTheAnswerYesSilencesIt) {
    const CBCFactor factors;
    messages.Script(platform::MessageAnswer::No);
    const double first = factors.GetNc(65.0, 30.0, 0.0, 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "斜面の傾斜角βが適用範囲を越えました\n※以降,このﾒｯｾｰｼﾞを表示しない場合は「はい」をｸﾘｯｸ");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].caption, "Velquin for Windows");
    messages.Script(platform::MessageAnswer::Yes);
    factors.GetNc(65.0, 30.0, 0.0, 0);  // asked again after "No"; now silenced
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(factors.GetNc(65.0, 30.0, 0.0, 0), first);
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(first, factors.GetNc(60.0, 30.0, 0.0, 0));
}

// Arguments far beyond the graphs are read on their last grid line, with the argument's warning,
// however large they are (an index of 10^10 or more is no int); an argument that is not a number
// indexes the first line and gives no value. φ = 10^11 reads the φ = 45 row of β = 0 (135.0 at tanθ = 0), tanθ = 10^10 the 1.8
// column, where no graph has a value.
TEST_F(BearingFactors, ArgumentsFarBeyondTheGraphsAreReadOnTheirLastLine) {
    for (int i = 0; i < 8; ++i) messages.Script(platform::MessageAnswer::No);
    const CBCFactor factors;
    EXPECT_DOUBLE_EQ(factors.GetNc(0.0, 1e11, 0.0, 0), 135.0);
    EXPECT_EQ(factors.GetNc(0.0, 30.0, 1e10, 0), 0.0);
    EXPECT_EQ(factors.GetNc(1e12, 30.0, 0.0, 0), factors.GetNc(60.0, 30.0, 0.0, 0));
    EXPECT_EQ(GetSlopeNgamma(0.0, 30.0, 1e10), GetSlopeNgamma(0.0, 30.0, 1.8));
    EXPECT_EQ(factors.GetNgamma(1e11, 0.1), factors.GetNgamma(45.0, 0.1));
    const std::vector<std::string> warned = [&] {
        std::vector<std::string> texts;
        for (const auto& shown : messages.Shown()) texts.push_back(shown.text.substr(0, shown.text.find('\n')));
        return texts;
    }();
    EXPECT_NE(std::find(warned.begin(), warned.end(), "せん断抵抗角φが適用範囲を越えました"), warned.end());
    EXPECT_NE(std::find(warned.begin(), warned.end(), "tanθが適用範囲を越えました"), warned.end());
    EXPECT_NE(std::find(warned.begin(), warned.end(), "斜面の傾斜角βが適用範囲を越えました"), warned.end());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(factors.GetNgamma(30.0, nan), 0.0);
    EXPECT_TRUE(std::isnan(GetGammaBeta0Ratio(nan)));
}

TEST_F(BearingFactors, TheBeta0RatioAndTheGraphSetNames) {
    EXPECT_DOUBLE_EQ(GetGammaBeta0Ratio(32.5), 4.975);  // 4.25 + 2.5·(5.7 - 4.25)/5
    EXPECT_DOUBLE_EQ(GetGammaBeta0Ratio(-3.0), 1.0);
    EXPECT_DOUBLE_EQ(GetGammaBeta0Ratio(50.0), 11.5);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find("γβ=0のｸﾞﾗﾌ"), std::string::npos);
    EXPECT_EQ(BearingGraphSetName(1), "旧ｸﾞﾗﾌ値");
    EXPECT_EQ(BearingGraphSetName(0), "新ｸﾞﾗﾌ値");
}

}  // namespace
