// "4)地盤の許容支持力" of the stability chapter: the sub-part counts by method, edition and slope;
// a slope method outside 1 to 4 keeping the heading; the allowable capacity and its check.

#include "pier/report/chapters/stability/stability_bearing_sections.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_queries.h"
#include "pier/report/chapters/stability/stability_test_support.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/report_bench.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/report/support/chapter_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace stability_bearing_test {
namespace {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;
using report_test::ReportBench;

TEST(StabilityBearingParts, SubPartCountsByMethodEditionAndSlope) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::StabilityBearingSections sections(bench.context);
    CTarvoSafetyDirectInfo& direct = bench.document.GetModel().GetSafetyDirectInfo();
    const struct {
        int edition, level, slopeMethod, onSlope, slope;
        int count, split;
    } cases[] = {
        {3, 0, 0, 0, 0, 11, 0}, {4, 0, 0, 0, 0, 14, 0},  // method 0: 14 with the newest formula
        {4, 1, 0, 0, 0, 9, 0},  {4, 2, 0, 0, 0, 12, 0}, {4, 4, 0, 0, 0, 12, 0}, {4, 5, 0, 0, 0, 0, 0},
        {4, 0, 2, 1, 1, 23, 16},  // slope method 2, method on a slope 1: 16 + 7
        {4, 0, 1, 0, 1, 13 + 12, 13}, {3, 0, 1, 0, 1, 13 + 9, 13}, {4, 0, 3, 2, 1, 16 + 10, 16},
        {4, 0, 5, 1, 1, 9, 0},  // no slope part: the method on a slope from its heading
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.edition << "/" << c.level << "/" << c.slopeMethod << "/" << c.onSlope);
        g_CodeEdition = c.edition;
        direct.m_nLevelCapacityMethod = c.level;
        direct.m_nSlopeCapacityMethod = c.slopeMethod;
        direct.m_nLevelOnSlopeMethod = c.onSlope;
        int split = -1;
        EXPECT_EQ(sections.GetBearingCapacityPartCount(c.slope, split), c.count);
        EXPECT_EQ(split, c.split);
    }
}

TEST(StabilityBearingParts, AllowableCapacityFollowsTheStoredJudgement) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    pier::StabilityBearingSections sections(bench.context);
    auto& result = dynamic_cast<CTarvoSafetyFoundResult&>(*bench.document.GetModel().GetSafetyResult(0, 0));
    result.m_caseRecord.m_nPrintSetting = 1;
    for (int ok : {1, 0}) {
        result.m_checkRecord.m_bBearingOK = ok;
        const int slope = sections.UsesSlopeBearingCapacity(0, 0);
        report_test::ExpectSectionContract(
            bench, [&](graphics::DrawingSurface* s, int y) { return sections.PrintBearingCapacityPart(s, y, 0, 0, 0, slope, false); },
            "bearing");
        std::string all = "|";
        for (const auto& call : bench.surface.CallsOf(Kind::DrawText)) all += call.text + "|";
        EXPECT_NE(all.find("|4)地盤の許容支持力|"), std::string::npos) << all;
        EXPECT_NE(all.find(ok ? "･･･ OK" : "･･･ OUT"), std::string::npos) << all;
        EXPECT_NE(all.find(ok ? "≧" : "＜"), std::string::npos) << all;
        // The short form is this one sub-part.
        EXPECT_EQ(sections.PrintBearingCapacityPart(nullptr, 0, 0, 0, 1, slope, false), 0);
    }
}

// Every sub-part of every case of every method draws the height it measures.
class StabilityBearingWriters : public testing::TestWithParam<Fixture> {};

TEST_P(StabilityBearingWriters, EachSubPartDrawsTheHeightItMeasures) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::CTarvoPCalc& model = bench.document.GetModel();
    if (pier::stability::DirectResultCount(model, 0) == 0) GTEST_SKIP() << "a pile foundation";
    pier::StabilityBearingSections sections(bench.context);
    for (int method = 0; method < 5; ++method) {
        model.GetSafetyDirectInfo().m_nLevelCapacityMethod = method;
        for (int d = 0; d < 2; ++d)
            for (int i = 0; i < model.GetSafetyResultCount(d); ++i) {
                const int slope = sections.UsesSlopeBearingCapacity(d, i);
                int split = 0;
                for (int k = 0; k < sections.GetBearingCapacityPartCount(slope, split); ++k)
                    EXPECT_GE(report_test::ExpectSectionContract(
                                  bench,
                                  [&](graphics::DrawingSurface* s, int y) {
                                      return sections.PrintBearingCapacityPart(s, y, d, i, k, slope, k % 2 == 0);
                                  },
                                  "bearing " + std::to_string(k)),
                              0);
            }
    }
}

// On a slope, every sub-part of every pair of slope method and method on a slope, on both editions'
// formulas, draws the height it measures.
TEST_P(StabilityBearingWriters, EachSubPartOnASlopeDrawsTheHeightItMeasures) {
    ReportBench bench;
    bench.Open(GetParam());
    pier::CTarvoPCalc& model = bench.document.GetModel();
    if (pier::stability::DirectResultCount(model, 0) == 0) GTEST_SKIP() << "a pile foundation";
    pier::StabilityBearingSections sections(bench.context);
    CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    for (int edition : {3, 4})
        for (int slopeMethod = 1; slopeMethod < 5; ++slopeMethod)
            for (int method = 0; method < 5; ++method) {
                g_CodeEdition = edition;
                direct.m_nSlopeCapacityMethod = slopeMethod;
                direct.m_nLevelOnSlopeMethod = method;
                int split = 0;
                const int count = sections.GetBearingCapacityPartCount(1, split);
                for (int d = 0; d < 2; ++d)
                    for (int k = 0; k < count; ++k)
                        EXPECT_GE(report_test::ExpectSectionContract(
                                      bench,
                                      [&](graphics::DrawingSurface* s, int y) {
                                          return sections.PrintBearingCapacityPart(s, y, d, 1, k, 1, k % 3 == 0);
                                      },
                                      "slope " + std::to_string(slopeMethod) + "/" + std::to_string(method) + "/" +
                                          std::to_string(k)),
                                  0);
            }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StabilityBearingWriters, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

class StabilityBearingSectionTest : public testing::Test {
protected:
    void SetUp() override { bench.Open(Fixture::DirectSi4); }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    CTarvoSafetyDirectInfo& Direct() { return Model().GetSafetyDirectInfo(); }
    std::string Drawn(int d, int i, int k, int slope, bool first = false) {
        pier::StabilityBearingSections sections(bench.context);
        return stability_test::DrawnTexts(
            bench, [&](graphics::DrawingSurface* s, int y) { return sections.PrintBearingCapacityPart(s, y, d, i, k, slope, first); },
            "bearing " + std::to_string(k));
    }
    static bool Contains(const std::string& all, const std::string& text) { return stability_test::Contains(all, text); }

    ReportBench bench;
};

// The fixture's first bridge-axis case, road-bridge formula of the newest edition (its stored
// values; the earth pressure behind the step acts over H = 3.0 above Ho = 1.0, so tanθ = 0.0143
// gives the chart's factors below): q_d = κ･α･c･Nc･Sc + κ･q･Nq･Sq + 1/2･γ･β･B_e･Nγ･Sγ with
// κ = 1 + 0.3 × 1.5 / 7.878 = 1.057, α = 1.3, β = 0.6 (B_e / D_e taken as 1), c = 10, Nc = 44.72,
// Sc = 1, q = 18 × 0.5 + 20 × 1.5 = 39, Nq = 32.38, Sq = 3.9^(-1/3) = 0.63530, γ = 20, B_e = 7.878,
// Nγ = 32.22, Sγ = 7.878^(-1/3) = 0.50257:
//   1.057 × 1.3 × 10 × 44.72 = 614.50; 1.057 × 39 × 32.38 × 0.63530 = 848.00;
//   0.5 × 20 × 0.6 × 7.878 × 32.22 × 0.50257 = 765.40; q_d = 2227.90, printed 2227.9.
// A_e = 7.878 × 5.906 = 46.5275; R_u = 46.5275 × 2227.9 = 103658.5; Q_a = 103658.5 / 3 = 34552.8.
TEST_F(StabilityBearingSectionTest, UltimateBearingCapacityOfTheFixtureWorkedByHand) {
    const CTarvoSafetyFoundResult& result = dynamic_cast<CTarvoSafetyFoundResult&>(*Model().GetSafetyResult(0, 0));
    EXPECT_NEAR(result.m_checkRecord.m_dQd, 2227.90, 0.05);
    std::string all = Drawn(0, 0, 2, 0);
    EXPECT_TRUE(Contains(all, "|2227.9|")) << all;
    all = Drawn(0, 0, 0, 0);
    EXPECT_TRUE(Contains(all, " 1/ 3.0 ")) << all;
    EXPECT_TRUE(Contains(all, " 103658.5 = 34552.8 kN ≧ V = 7279.1 kN ･･･ OK")) << all;
    all = Drawn(0, 0, 1, 0);
    EXPECT_TRUE(Contains(all, "|46.5275|")) << all;
    all = Drawn(0, 0, 4, 0);  // κ
    EXPECT_TRUE(Contains(all, "|1.057|")) << all;
    all = Drawn(0, 0, 6, 0);  // B_e and D_e
    EXPECT_TRUE(Contains(all, "|7.878|")) << all;
    EXPECT_TRUE(Contains(all, "|5.906|")) << all;
}

// Slope method 2 (16 sub-parts) and the S55 manual on level ground: sub-part 16 starts the
// horizontal part with its line and the q_d formula of that manual.
TEST_F(StabilityBearingSectionTest, TheHorizontalPartAfterASlopePartStartsWithItsLine) {
    Direct().m_nSlopeCapacityMethod = 2;
    Direct().m_nLevelOnSlopeMethod = 1;
    std::string all = Drawn(0, 0, 16, 1);
    EXPECT_TRUE(Contains(all, "|■水平地盤における極限支持力度 q|d|")) << all;
    EXPECT_TRUE(Contains(all, "|α･ｃ･N|")) << all;   // α･ｃ･Nc + 1/2･γ･β･B'･Nγ
    EXPECT_FALSE(Contains(all, "κ")) << all;
    EXPECT_FALSE(Contains(all, "(C")) << all;
    all = Drawn(0, 0, 15, 1);  // the last of the slope part: η
    EXPECT_TRUE(Contains(all, "段切り基礎を用いる場合の補正係数")) << all;
    all = Drawn(0, 0, 5, 1);
    EXPECT_TRUE(Contains(all, "|■斜面上の基礎において荷重端が法肩にある状態での極限支持力度 q|bo|")) << all;
    EXPECT_TRUE(Contains(all, "|η･{α･ｃ･N|")) << all;
    all = Drawn(0, 0, 17, 1);  // then the list of the S55 formula
    EXPECT_TRUE(Contains(all, "|ここで、|")) << all;
    EXPECT_TRUE(Contains(all, "形状係数")) << all;
    // Nothing past the last sub-part.
    EXPECT_EQ(Drawn(0, 0, 23, 1), "|");
}

// A sub-part that opens a block has a blank line above it unless it starts a page; the other rows
// of a list follow the row above directly, at the top of a page or not.
TEST_F(StabilityBearingSectionTest, OnlyBlocksHaveABlankLineAbove) {
    pier::StabilityBearingSections sections(bench.context);
    const struct {
        int edition, slopeMethod, method, slope;
        std::vector<int> opening;
    } cases[] = {
        {4, 0, 0, 0, {0, 1, 2, 3}},
        {3, 0, 2, 0, {0, 1, 2, 3}},
        {4, 1, 0, 1, {0, 1, 2, 3, 5, 6, 13, 14}},   // 13 parts of the slope part, then q_d and its list
        {4, 3, 4, 1, {0, 1, 2, 3, 5, 6, 16, 17}},
    };
    for (const auto& c : cases) {
        g_CodeEdition = c.edition;
        Direct().m_nSlopeCapacityMethod = c.slopeMethod;
        Direct().m_nLevelOnSlopeMethod = c.method;
        Direct().m_nLevelCapacityMethod = c.method;
        int split = 0;
        const int count = sections.GetBearingCapacityPartCount(c.slope, split);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(::testing::Message() << c.slopeMethod << "/" << c.method << " sub-part " << k);
            const int first = sections.PrintBearingCapacityPart(nullptr, 0, 0, 0, k, c.slope, true);
            const int later = sections.PrintBearingCapacityPart(nullptr, 0, 0, 0, k, c.slope, false);
            EXPECT_GT(first, 0);
            const bool opens = std::find(c.opening.begin(), c.opening.end(), k) != c.opening.end();
            EXPECT_EQ(later - first, opens ? bench.Pitch() : 0);
        }
    }
}

// The first row of Q_a by method, slope flag and edition; method 4 (H21) gives R_a and, after a
// blank line, R_u' = R_u / γ and R_u = A'･q (5 lines against 2). With γ = 1.0 the R_u' row shows
// R_u twice. The slope flag goes before the newest formula.
TEST_F(StabilityBearingSectionTest, AllowableCapacityRowsByMethod) {
    pier::StabilityBearingSections sections(bench.context);
    const CTarvoSafetyFoundResult& result = dynamic_cast<CTarvoSafetyFoundResult&>(*Model().GetSafetyResult(0, 0));
    Direct().m_dGamma = 1.0;
    const struct {
        int edition, method;
        bool slope;
        const char* symbol;   // the first cell, as drawn before its subscript
        const char* formula;  // the start of the formula, as drawn before its first subscript
        int lines;
    } cases[] = {
        {4, 0, false, "|Q|a|", "|1/n ･ A|e|", 2},
        {3, 0, false, "|Q|a|", "|1/n ･ A' ･ q|d|", 2},
        {4, 0, true, "|Q|a|", "|1/n ･ A' ･ q|f|", 2},
        {4, 3, false, "|Q|a|", "|1/n ･ A' ･ q|d|", 2},
        {4, 4, false, "|R|a|", "| 1/n ･ R|u|'|", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.edition << "/" << c.method << "/" << c.slope);
        g_CodeEdition = c.edition;
        int height = 0;
        const std::string all = stability_test::DrawnTexts(
            bench,
            [&](graphics::DrawingSurface* s, int y) { return sections.PrintAllowableBearingRows(s, y, 0, result, c.method, c.slope); },
            "allowable", &height);
        EXPECT_EQ(height, c.lines * bench.Pitch());
        EXPECT_TRUE(Contains(all, c.symbol)) << all;
        EXPECT_TRUE(Contains(all, c.formula)) << all;
        if (c.method == 4) { EXPECT_TRUE(Contains(all, " 1/γ ･ R")) << all; }
        if (c.method == 4) { EXPECT_TRUE(Contains(all, "= 1/ 1.0 ")) << all; }
        if (c.method == 4) { EXPECT_TRUE(Contains(all, " 103658.5 = 103658.5 kN")) << all; }
    }
}

// A result whose load case is gone: the sub-parts that read the case (n of the heading and the
// symbol list, the seismic flag of the slope angle) answer -1, measuring and drawing.
TEST_F(StabilityBearingSectionTest, AMissingLoadCaseFailsTheSubPartsThatReadIt) {
    pier::StabilityBearingSections sections(bench.context);
    Direct().m_nSlopeCapacityMethod = 1;
    auto& result = dynamic_cast<CTarvoSafetyFoundResult&>(*Model().GetSafetyResult(0, 0));
    result.m_caseRecord.m_nCaseIndex = 99;
    const struct {
        int k, slope, expected;  // expected: -1, or 1 for a positive height
    } cases[] = {{0, 0, -1}, {1, 0, -1}, {2, 0, 1}, {1, 1, -1}, {12, 1, -1}, {11, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.k << "/" << c.slope);
        for (graphics::DrawingSurface* s : {static_cast<graphics::DrawingSurface*>(nullptr),
                                            static_cast<graphics::DrawingSurface*>(&bench.surface)}) {
            const int h = sections.PrintBearingCapacityPart(s, 0, 0, 0, c.k, c.slope, false);
            if (c.expected < 0)
                EXPECT_EQ(h, -1);
            else
                EXPECT_GT(h, 0);
        }
    }
}

// The sloped gravitational fixture with its ultimate-bearing check switched on and the checks run
// again, written as PDF (zw_stability_chapter/direct_gravity_ed2_slope.pdf under the test folder).
TEST(StabilityBearingPdf, TheSlopeDerivationIsWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(Fixture::DirectGravity2, document));
    pier::CTarvoPCalc& model = document.GetModel();
    model.GetSafetyDirectInfo().m_bBearingCapacityCheck = 1;
    model.GetSafetyDirectInfo().m_nSlopeCapacityMethod = 2;
    model.GetSafetyDirectInfo().m_nLevelOnSlopeMethod = 0;
    model.CheckDirectFoundation();
    const pier::ReportPdfResult written = report_test::WriteChapterPdf(
        document, {8}, "zw_stability_chapter", "direct_gravity_ed2_slope", std::nullopt, "P1");
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_GT(written.pages, 4);
}

}  // namespace
}  // namespace stability_bearing_test
