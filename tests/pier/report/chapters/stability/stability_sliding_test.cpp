// "2)滑動に対する安定" of the stability chapter: q' and the face reactions worked by hand, the
// write-up chosen by the option and the case, the ω sentences, "∞" for no horizontal force, the
// symbol suffix by edition, sub-part 2 switched off, and every sub-part drawing what it measures.

#include "pier/report/chapters/stability/stability_sliding_sections.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_queries.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace stability_sliding_test {
namespace {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;
using report_test::ReportBench;

// q' at the end of B_s, worked by hand:
//   trapezoid (X = 6 > B = 5): 200 + 3 · (100 − 200) / 5 = 140.0
//   triangle (X = 4 ≤ B = 5): 200 · (4 − 3) / 4 = 50.0
//   X = 3, q_max = 100, B_s = 1: 100 · 2 / 3 = 66.666… → 66.7 (SI), 66.67 (gravitational)
TEST(StabilitySlidingFormulas, EdgeIntensityByTheDistribution) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    EXPECT_DOUBLE_EQ(pier::StabilitySlidingSections::EdgeIntensity(6.0, 200.0, 100.0, 5.0, 3.0), 140.0);
    EXPECT_DOUBLE_EQ(pier::StabilitySlidingSections::EdgeIntensity(4.0, 200.0, 0.0, 5.0, 3.0), 50.0);
    EXPECT_DOUBLE_EQ(pier::StabilitySlidingSections::EdgeIntensity(3.0, 100.0, 0.0, 5.0, 1.0), 66.7);
    // X = B counts as the triangle: 100 · (5 − 1) / 5 = 80.
    EXPECT_DOUBLE_EQ(pier::StabilitySlidingSections::EdgeIntensity(5.0, 100.0, 0.0, 5.0, 1.0), 80.0);
    g_UnitSystem = 0;
    EXPECT_DOUBLE_EQ(pier::StabilitySlidingSections::EdgeIntensity(3.0, 100.0, 0.0, 5.0, 1.0), 66.67);
}

// Faces under the triangle X = 4, q_max = 200 on B = 5 (SI):
//   d = 1, w = 2: l = 2, q1 = 200 · 3 / 4 = 150, q2 = 200 · 1 / 4 = 50, v = 2 · 200 / 2 = 200
//   d = 3, w = 2: l = min(2, 4 − 3) = 1, q1 = 50, q2 = 0, v = 25
//   d = 4: beyond X, all 0
// and under the trapezoid X = 6, q_max = 200, q_min = 100 on B = 5, d = 0, w = 2: q1 = 200,
// q2 = 200 + 2 · (−100) / 5 = 160, v = 2 · 360 / 2 = 360.
TEST(StabilitySlidingFormulas, FaceReactionsByHand) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const struct {
        double x, qMax, qMin, d, w;
        double q1, q2, l, v;
    } cases[] = {{4.0, 200.0, 0.0, 1.0, 2.0, 150.0, 50.0, 2.0, 200.0},
                 {4.0, 200.0, 0.0, 3.0, 2.0, 50.0, 0.0, 1.0, 25.0},
                 {4.0, 200.0, 0.0, 4.0, 2.0, 0.0, 0.0, 0.0, 0.0},
                 {6.0, 200.0, 100.0, 0.0, 2.0, 200.0, 160.0, 2.0, 360.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        const auto face = pier::stability::ComputeFaceReaction(c.x, c.qMax, c.qMin, 5.0, c.d, c.w);
        EXPECT_DOUBLE_EQ(face.q1, c.q1);
        EXPECT_DOUBLE_EQ(face.q2, c.q2);
        EXPECT_DOUBLE_EQ(face.l, c.l);
        EXPECT_DOUBLE_EQ(face.v, c.v);
    }
}

class StabilitySlidingTest : public testing::Test {
protected:
    void Open(Fixture fixture) { bench.Open(fixture); }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    CTarvoSafetyFoundResult& ResultAt(int d, int i) {
        return dynamic_cast<CTarvoSafetyFoundResult&>(*Model().GetSafetyResult(d, i));
    }
    // The first case of the step direction whose moment acts toward the step; -1 when none.
    int CaseTowardTheStep() {
        const int d = Model().GetStepDirection();
        for (int i = 0; i < Model().GetSafetyResultCount(d); ++i)
            if (pier::stability::SkipsStepCorrection(Model(), d, i) == 0) return i;
        return -1;
    }
    std::string Drawn(const std::function<int(graphics::DrawingSurface*, int)>& writer) {
        report_test::ExpectSectionContract(bench, writer, "sliding");
        std::string all;
        for (const auto& call : bench.surface.CallsOf(Kind::DrawText)) all += call.text + "|";
        return all;
    }
    static bool Contains(const std::string& all, const std::string& text) { return all.find(text) != std::string::npos; }

    ReportBench bench;
};

TEST_F(StabilitySlidingTest, TheWriteUpFollowsTheOptionOnlyForACaseTowardTheStep) {
    Open(Fixture::DirectSi4);
    pier::StabilitySlidingSections sliding(bench.context);
    const int step = Model().GetStepDirection();
    const int toward = CaseTowardTheStep();
    ASSERT_GE(toward, 0);
    const struct {
        int option;
        const char* text;
    } cases[] = {{0, "底版全幅に作用する"}, {1, "角度ωで"}, {2, "最下端底面幅の"}, {3, "底版の水平面に作用する"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Model().GetSafetyDirectInfo().m_nSlidingBaseWidth = c.option;
        const std::string own = Drawn([&](graphics::DrawingSurface* s, int y) {
            return sliding.PrintSlidingPart(s, y, step, toward, 0, true);
        });
        EXPECT_TRUE(Contains(own, c.text)) << own;
        // Across the step the whole width, whatever the option.
        const std::string across = Drawn([&](graphics::DrawingSurface* s, int y) {
            return sliding.PrintSlidingPart(s, y, 1 - step, 0, 0, true);
        });
        EXPECT_TRUE(Contains(across, "底版全幅に作用する")) << across;
    }
}

TEST_F(StabilitySlidingTest, OmegaAtNinetyAndZeroDegreesTakesItsSentence) {
    Open(Fixture::DirectSi4);
    pier::StabilitySlidingSections sliding(bench.context);
    Model().GetSafetyDirectInfo().m_nSlidingBaseWidth = 1;
    const int step = Model().GetStepDirection();
    const int toward = CaseTowardTheStep();
    ASSERT_GE(toward, 0);
    const struct {
        double omega;
        const char* text;
    } cases[] = {{std::acos(-1.0) / 2.0, "ω≧π/2であるので"}, {0.0, "ω≦０であるので"}, {0.5, "/ tan("}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.omega);
        // The write-up takes ω of the sliding forces: θ set so that π/4 + φ/2 − θ is the angle.
        const double phi = Model().GetSafetyDirectInfo().m_dPhi * std::acos(-1.0) / 180.0;
        ResultAt(step, toward).m_checkRecord.m_dOmega = c.omega;
        ResultAt(step, toward).m_checkRecord.m_dThetaSliding = std::acos(-1.0) / 4.0 + phi / 2.0 - c.omega;
        const std::string texts = Drawn([&](graphics::DrawingSurface* s, int y) {
            return sliding.PrintSlidingPart(s, y, step, toward, 0, false);
        });
        EXPECT_TRUE(Contains(texts, c.text)) << "[" << texts << "]";
    }
}

TEST_F(StabilitySlidingTest, ReactionRowsSayVEqualsVWhenBsReachesX) {
    Open(Fixture::DirectSi4);
    pier::StabilitySlidingSections sliding(bench.context);
    Model().GetSafetyDirectInfo().m_nSlidingBaseWidth = 2;
    const int step = Model().GetStepDirection();
    const int toward = CaseTowardTheStep();
    ASSERT_GE(toward, 0);
    DirectCheckRecord& check = ResultAt(step, toward).m_checkRecord;
    check.m_dBs = 3.0;
    check.m_dXSliding = 3.0;  // equal: still "V' = V"
    std::string texts = Drawn([&](graphics::DrawingSurface* s, int y) { return sliding.PrintSlidingPart(s, y, step, toward, 0, true); });
    EXPECT_TRUE(Contains(texts, "X < Bs であるので、V' = V となる。")) << texts;
    // B_s = 2 under the triangle X = 3 (X ≤ B), q_max = 300: q' = 300 · (3 − 2) / 3 = 100.0.
    check.m_dBs = 2.0;
    check.m_dQ1Sliding = 300.0;
    check.m_dQ2Sliding = 0.0;
    ASSERT_LE(check.m_dXSliding, Model().GetSafetyBasicInfo(step).m_dB);
    texts = Drawn([&](graphics::DrawingSurface* s, int y) { return sliding.PrintSlidingPart(s, y, step, toward, 0, true); });
    EXPECT_TRUE(Contains(texts, "|100.0|")) << texts;
    EXPECT_TRUE(Contains(texts, "|300.0|")) << texts;
}

TEST_F(StabilitySlidingTest, SafetyFactorInfinitySignAndTheShortFormHeading) {
    Open(Fixture::DirectSi4);
    pier::StabilitySlidingSections sliding(bench.context);
    CTarvoSafetyFoundResult& result = ResultAt(0, 0);
    result.m_caseRecord.m_dH = 0.0;
    result.m_checkRecord.m_bSlidingOK = 1;
    std::string texts = Drawn([&](graphics::DrawingSurface* s, int y) { return sliding.PrintSlidingPart(s, y, 0, 0, 5, true); });
    EXPECT_TRUE(Contains(texts, "|∞|")) << texts;
    EXPECT_TRUE(Contains(texts, "|＞|"));
    EXPECT_TRUE(Contains(texts, "滑動に対する安全率"));
    // The stored judgement decides the sign; the short form carries the part's heading.
    result.m_caseRecord.m_dH = 100.0;
    result.m_checkRecord.m_bSlidingOK = 0;
    result.m_caseRecord.m_nPrintSetting = 1;
    texts = Drawn([&](graphics::DrawingSurface* s, int y) { return sliding.PrintSlidingPart(s, y, 0, 0, 5, true); });
    EXPECT_TRUE(Contains(texts, "|＜|")) << texts;
    EXPECT_TRUE(Contains(texts, "2)滑動に対する安定"));
    EXPECT_TRUE(Contains(texts, "OUT"));
}

TEST_F(StabilitySlidingTest, SubPartTwoTakesNoRoomWithItsOptionOff) {
    Open(Fixture::DirectSi4);
    pier::StabilitySlidingSections sliding(bench.context);
    Model().GetSafetyDirectInfo().m_bCrossEccentricity = 0;
    EXPECT_EQ(sliding.PrintSlidingPart(nullptr, 0, 0, 0, 2, false), 0);
    Model().GetSafetyDirectInfo().m_bCrossEccentricity = 1;
    EXPECT_GT(sliding.PrintSlidingPart(nullptr, 0, 0, 0, 2, false), 0);
}

TEST(StabilitySlidingSuffix, EffectiveQuantitiesAreWrittenByEdition) {
    test_support::GlobalsScope globals;
    g_CodeEdition = 4;
    EXPECT_EQ(pier::StabilitySlidingSections::EffectiveSuffix(), "@RD[][e]");
    g_CodeEdition = 3;
    EXPECT_EQ(pier::StabilitySlidingSections::EffectiveSuffix(), "'");
}

// Every sub-part with every option draws the height it measures, first on the page or not.
class StabilitySlidingParts : public testing::TestWithParam<Fixture> {};

TEST_P(StabilitySlidingParts, EachSubPartDrawsTheHeightItMeasures) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::CTarvoPCalc& model = bench.document.GetModel();
    if (pier::stability::DirectResultCount(model, 0) == 0) GTEST_SKIP() << "a pile foundation";
    pier::StabilitySlidingSections sliding(bench.context);
    for (int option = 0; option < 4; ++option) {
        model.GetSafetyDirectInfo().m_nSlidingBaseWidth = option;
        for (int d = 0; d < 2; ++d)
            for (int i = 0; i < model.GetSafetyResultCount(d); ++i)
                for (int sub = 0; sub < pier::StabilitySlidingSections::kSubPartCount; ++sub)
                    for (bool first : {true, false}) {
                        const int height = report_test::ExpectSectionContract(
                            bench,
                            [&](graphics::DrawingSurface* s, int y) { return sliding.PrintSlidingPart(s, y, d, i, sub, first); },
                            "sliding " + std::to_string(option) + "/" + std::to_string(d) + "/" + std::to_string(i) + "/" +
                                std::to_string(sub));
                        EXPECT_GE(height, 0);
                    }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StabilitySlidingParts, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace stability_sliding_test
