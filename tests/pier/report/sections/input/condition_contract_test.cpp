// Every section writer of the design conditions in the input data keeps the chapter-writer contract
// on every fixture and model variant, in detailed and in summary print: the height it measures
// without a surface is the height it draws (figures included), it never fails, and nothing it
// draws lies outside that height.

#include "pier/report/sections/input/condition_writers.h"

#include "pier/model/document/velquin_doc.h"

#include <gtest/gtest.h>

namespace condition_contract_test {

using report_fixtures::Fixture;
using namespace report_test;

class ConditionContract : public testing::TestWithParam<Fixture> {};

TEST_P(ConditionContract, EverySectionDrawsTheHeightItMeasures) {
    for (const ModelVariant& variant : ModelVariants())
        for (const int detailed : {1, 0}) {
            SCOPED_TRACE(variant.name + (detailed ? ", detailed" : ", summary"));
            ReportBench bench;
            bench.Open(GetParam());
            variant.apply(bench.document.GetModel());
            SetDetailedPrint(bench.document, detailed);
            ConditionWriters writers(bench.context);
            const std::vector<SectionCall> calls = writers.Calls();
            ASSERT_GT(calls.size(), 60u);
            for (const SectionCall& call : calls) ExpectSectionContract(bench, call.writer, call.name);
            EXPECT_TRUE(bench.messages.Shown().empty()) << "a figure file said something";
        }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ConditionContract, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace condition_contract_test
