// Every writer of the shared input tables on every fixture keeps the chapter-writer contract: the
// height it measures without a surface is the height it draws, y moves as its writer says (by the
// table, by the unit line only, by the printed lines, or not at all), and nothing is drawn outside
// that height.

#include "pier/report/tables/all_writers.h"

#include <gtest/gtest.h>

namespace report_test {
namespace {

using report_fixtures::Fixture;

class TableContract : public testing::TestWithParam<Fixture> {};

TEST_P(TableContract, EveryWriterDrawsTheHeightItMeasuresAndMovesYAsItSays) {
    ReportBench bench;
    bench.Open(GetParam());
    AllWriters all(bench.context);
    const std::vector<WriterCall> calls = all.Calls();
    ASSERT_GT(calls.size(), 60u);
    for (const WriterCall& call : calls) ExpectWriterContract(bench, call.writer, call.move, call.name);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TableContract, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace report_test
