// "4)地盤の許容支持力" of the stability chapter: the sub-part counts by method, edition and slope;
// a slope method outside 1 to 4 keeping the heading; the allowable capacity and its check.

#include "pier/report/chapters/stability/stability_bearing_sections.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_queries.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Fixtures, StabilityBearingWriters, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace stability_bearing_test
