// The model root of a new document, and where its report settings stand in its stream.

#include "pier/model/tarvo_pcalc.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

TEST(TarvoPCalcDocument, ANewDocumentHasTheChaptersContentsLevelsAndTheDefaultGlobals) {
    test_support::GlobalsScope keep;
    g_UnitSystem = 0;
    g_CodeEdition = 1;
    g_Gravity = 9.8;
    CTarvoPCalc model;
    model.SetFileVersion(306);
    model.GetPrintOrder().Select(3);
    model.GetPrintForm().m_dTopMargin = 10.0;
    model.InitNewData();
    EXPECT_EQ(model.GetFileVersion(), 0);
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_EQ(g_Gravity, 9.80665);
    EXPECT_EQ(model.GetPrintOrder(), PrintOrder());
    EXPECT_EQ(model.GetPrintForm().m_dTopMargin, 30.0);

    const std::int32_t levels[] = {0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0};
    const auto& stored = model.GetPrintForm().GetContentsLevels();
    ASSERT_EQ(stored.size(), std::size(levels));
    for (std::size_t chapter = 0; chapter < stored.size(); ++chapter) {
        EXPECT_EQ(stored[chapter], CContentsLevelInfo(levels[chapter], levels[chapter])) << chapter;
    }
}

TEST(TarvoPCalcDocument, TheStreamEndsWithThePageFormatAndThePrintOrder) {
    test_support::GlobalsScope keep;
    CTarvoPCalc model;
    model.InitNewData();
    model.GetPrintOrder().Select(5);
    model.GetPrintForm().m_bOddEven = 1;
    platform::Archive ar;
    model.Serialize(ar);
    std::vector<std::uint8_t> tail = test_support::StoreRecord(model.GetPrintForm());
    const std::vector<std::uint8_t> order = test_support::StoreRecord(model.GetPrintOrder());
    tail.insert(tail.end(), order.begin(), order.end());
    const std::vector<std::uint8_t>& bytes = ar.Bytes();
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
}

}  // namespace
}  // namespace pier
