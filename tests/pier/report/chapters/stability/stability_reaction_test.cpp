// "3)地盤反力度" of the stability chapter: the number of sub-parts by print state, direction and
// option; the width rows at X = B and X = 0; the larger intensity first; an intensity equal to Q_a;
// M' with its sign; and every sub-part drawing what it measures.

#include "pier/report/chapters/stability/stability_reaction_sections.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_queries.h"
#include "pier/report/chapters/stability/stability_test_support.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

namespace stability_reaction_test {
namespace {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;
using report_test::ReportBench;

class StabilityReactionTest : public testing::Test {
protected:
    void SetUp() override { bench.Open(Fixture::DirectSi4); }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    CTarvoSafetyFoundResult& ResultAt(int d, int i) {
        return dynamic_cast<CTarvoSafetyFoundResult&>(*Model().GetSafetyResult(d, i));
    }
    std::string Drawn(const report_test::SectionWriter& writer) { return stability_test::DrawnTexts(bench, writer, "reaction"); }
    static bool Contains(const std::string& all, const std::string& text) { return stability_test::Contains(all, text); }

    ReportBench bench;
};

TEST_F(StabilityReactionTest, SubPartsByPrintStateDirectionAndOption) {
    pier::StabilityReactionSections sections(bench.context);
    const int step = Model().GetStepDirection();
    const struct {
        int direction;   // 0 the step direction, 1 across it
        int state;
        int correction;
        int parts;
    } cases[] = {{0, 2, 1, 2}, {1, 2, 1, 15}, {1, 2, 0, 2}, {1, 1, 1, 1}, {0, 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.direction << "/" << c.state << "/" << c.correction);
        const int d = c.direction == 0 ? step : 1 - step;
        Model().GetSafetyDirectInfo().m_bStepReactionCorrection = c.correction;
        ResultAt(d, 0).m_caseRecord.m_nPrintSetting = c.state;
        EXPECT_EQ(sections.SubPartCount(d, 0), c.parts);
    }
}

// X = 3 (B / 2 − e): with B = 8 and e = 4/3, X = 8 = B, the triangle; with e = 4, X = 0: not
// computable, and the part ends.
TEST_F(StabilityReactionTest, WidthRowsAtTheFullWidthAndAtZero) {
    pier::StabilityReactionSections sections(bench.context);
    const int step = Model().GetStepDirection();
    CTarvoSafetyFoundResult& result = ResultAt(step, 0);
    const double b = Model().GetSafetyBasicInfo(step).m_dB;
    result.m_checkRecord.m_dX = b;
    bool failed = true;
    std::string texts = Drawn([&](graphics::DrawingSurface* s, int y) {
        return sections.PrintReactionWidthRows(s, y, step, result, 0, failed);
    });
    EXPECT_FALSE(failed);
    EXPECT_TRUE(Contains(texts, "|≦|")) << texts;
    EXPECT_TRUE(Contains(texts, "よって三角形分布となる。"));
    result.m_checkRecord.m_dX = 0.0;
    texts = Drawn([&](graphics::DrawingSurface* s, int y) {
        return sections.PrintReactionWidthRows(s, y, step, result, 0, failed);
    });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Contains(texts, "※作用幅が０以下となるため、計算不能。")) << texts;
    // The triangle block then says "※計算不能" on one line.
    EXPECT_EQ(sections.PrintTriangleBlock(nullptr, 0, step, result, 0), bench.Pitch());
}

// The larger intensity goes first whatever the calculation's order; an intensity equal to Q_a
// (600 kN/m² ordinary, 900 seismic) is "≦" and "OK".
TEST_F(StabilityReactionTest, LargerIntensityFirstAndEqualToTheAllowableIsOk) {
    pier::StabilityReactionSections sections(bench.context);
    const int step = Model().GetStepDirection();
    int ordinary = -1;
    for (int i = 0; i < Model().GetSafetyResultCount(step) && ordinary < 0; ++i)
        if (Model().GetCalcCase(step, ResultAt(step, i).GetCaseIndex())->m_nStabilitySituation == 0) ordinary = i;
    ASSERT_GE(ordinary, 0);
    CTarvoSafetyFoundResult& result = ResultAt(step, ordinary);
    const double qa = Model().GetSafetyDirectInfo().m_ordinaryAllow.m_dQa;
    result.m_checkRecord.m_dX = Model().GetSafetyBasicInfo(step).m_dB + 1.0;
    result.m_checkRecord.m_dQ1 = 100.0;
    result.m_checkRecord.m_dQ2 = qa;
    const std::string first = Drawn([&](graphics::DrawingSurface* s, int y) {
        return sections.PrintTrapezoidBlock(s, y, step, result, 0, true);
    });
    EXPECT_TRUE(Contains(first, "|600.0|")) << first;
    EXPECT_TRUE(Contains(first, "|≦|"));
    EXPECT_TRUE(Contains(first, "|OK|"));
    const std::string second = Drawn([&](graphics::DrawingSurface* s, int y) {
        return sections.PrintTrapezoidBlock(s, y, step, result, 0, false);
    });
    EXPECT_TRUE(Contains(second, "|100.0|")) << second;
    result.m_checkRecord.m_dQ2 = qa + 0.1;
    const std::string over = Drawn([&](graphics::DrawingSurface* s, int y) {
        return sections.PrintTrapezoidBlock(s, y, step, result, 0, true);
    });
    EXPECT_TRUE(Contains(over, "|＞|")) << over;
    EXPECT_TRUE(Contains(over, "|OUT|"));
}

// M' = M − M_D + M_D', by hand: 100 − 30 + (−50) = 20; −100 − 30 + 10 = −120 (the sign kept).
TEST(StabilityReactionFormulas, CorrectedMomentKeepsItsSign) {
    EXPECT_DOUBLE_EQ(pier::StabilityReactionSections::CorrectedMoment(100.0, 30.0, -50.0), 20.0);
    EXPECT_DOUBLE_EQ(pier::StabilityReactionSections::CorrectedMoment(-100.0, 30.0, 10.0), -120.0);
}

// The dead-load moment after the correction when the dead load acts over part of the base
// (X_D = 3 (B/2 - |M_D|/V_D) = 3B/4 with |M_D| = V_D･B/4): M_D' = (B/2 - X_D'/3)･V_D, and for a
// negative M_D the fractions change places, M_D' = (X_D'/3 - B/2)･V_D, negative since X_D' ≦ B.
TEST_F(StabilityReactionTest, NegativeDeadLoadMomentSwapsThePartialWidthFractions) {
    pier::StabilityReactionSections sections(bench.context);
    const int d = 1 - Model().GetStepDirection();
    Model().GetSafetyDirectInfo().m_bStepReactionCorrection = 1;
    CTarvoSafetyFoundResult& result = ResultAt(d, 0);
    result.m_caseRecord.m_nPrintSetting = 2;
    ASSERT_EQ(sections.SubPartCount(d, 0), pier::StabilityReactionSections::kCorrectedSubParts);
    const double b = Model().GetSafetyBasicInfo(d).m_dB;
    const std::string bText = pier::StabilityWriteUp::Length(b);
    for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        result.m_caseRecord.m_dPermanentM = sign * result.m_caseRecord.m_dPermanentV * b / 4.0;
        pier::calc::StepCorrectionRecord r;
        ASSERT_EQ(pier::stability::ComputeStepCorrection(Model(), d, result, r), 1);
        ASSERT_LE(r.xD, b);
        ASSERT_FALSE(sections.IsReactionFullWidth(d, result, 4));
        const std::string xText = pier::StabilityWriteUp::Length(r.xDDash);
        ASSERT_NE(xText, bText);
        bool finished = false;
        const std::string all = Drawn([&](graphics::DrawingSurface* s, int y) {
            return sections.PrintGroundReactionPart(s, y, d, 0, 8, finished, false);
        });
        int bX = -1, xX = -1;
        for (const auto& call : bench.surface.CallsOf(Kind::DrawText)) {
            if (call.text == bText && bX < 0) bX = call.points[0].x;
            if (call.text == xText && xX < 0) xX = call.points[0].x;
        }
        ASSERT_GE(bX, 0) << all;
        ASSERT_GE(xX, 0) << all;
        EXPECT_EQ(bX < xX, sign > 0) << all;
        EXPECT_EQ(r.mDDash < 0.0, sign < 0);
        EXPECT_TRUE(Contains(all, "|" + pier::StabilityWriteUp::Force(r.mDDash) + "|")) << all;
    }
}

// Every sub-part of every case, corrected or plain, short or full, draws the height it measures.
class StabilityReactionParts : public testing::TestWithParam<Fixture> {};

TEST_P(StabilityReactionParts, EachSubPartDrawsTheHeightItMeasures) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::CTarvoPCalc& model = bench.document.GetModel();
    if (pier::stability::DirectResultCount(model, 0) == 0) GTEST_SKIP() << "a pile foundation";
    pier::StabilityReactionSections sections(bench.context);
    for (int state : {2, 1})
        for (int d = 0; d < 2; ++d)
            for (int i = 0; i < model.GetSafetyResultCount(d); ++i) {
                model.GetSafetyResult(d, i)->m_caseRecord.m_nPrintSetting = state;
                for (int k = 0; k < sections.SubPartCount(d, i); ++k)
                    for (bool first : {true, false}) {
                        bool finished = false;
                        const int h = report_test::ExpectSectionContract(
                            bench,
                            [&](graphics::DrawingSurface* s, int y) {
                                return sections.PrintGroundReactionPart(s, y, d, i, k, finished, first);
                            },
                            "reaction " + std::to_string(d) + "/" + std::to_string(i) + "/" + std::to_string(k));
                        EXPECT_GE(h, 0);
                    }
            }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StabilityReactionParts, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace stability_reaction_test
