// Every force table and item of the self-weight section on every fixture keeps the chapter-writer
// contract, at the footing bottom and at the column base; and measuring and drawing all of them
// leaves the document as it would be saved, byte for byte: they only read its results.

#include "pier/report/forces/column_base_results.h"
#include "pier/report/forces/force_writers.h"

#include "platform/core/archive.h"

#include <gtest/gtest.h>

namespace report_test {
namespace {

using report_fixtures::Fixture;

std::vector<std::uint8_t> SavedBytes(pier::CVelquinDoc& document) {
    platform::Archive ar;
    document.Serialize(ar);
    return ar.Bytes();
}

class ForceContract : public testing::TestWithParam<Fixture> {};

TEST_P(ForceContract, EveryWriterDrawsTheHeightItMeasuresAndLeavesTheDocumentUnchanged) {
    for (int withColumnResults = 0; withColumnResults < 2; ++withColumnResults) {
        SCOPED_TRACE(withColumnResults != 0 ? "with column base results" : "as saved");
        ReportBench bench;
        bench.Open(GetParam());
        if (withColumnResults != 0) AddColumnBaseResults(bench.document.GetModel());
        const std::vector<std::uint8_t> before = SavedBytes(bench.document);
        ForceWriters writers(bench.context);
        const std::vector<WriterCall> calls = writers.Calls();
        ASSERT_GT(calls.size(), 60u);
        for (const WriterCall& call : calls) ExpectWriterContract(bench, call.writer, call.move, call.name);
        EXPECT_TRUE(SavedBytes(bench.document) == before) << "a force table changed the document";
        EXPECT_TRUE(bench.messages.Shown().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ForceContract, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace report_test
