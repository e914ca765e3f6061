// The abutment's own words: the 44 option words and the list that starts inside them, the side and
// section words, and the empty text that a position outside a table gives.

#include "abutment/model/text/abutment_names.h"

#include <gtest/gtest.h>

#include <string>

namespace abutment {
namespace {

TEST(AbutmentNames, OptionWordsDifferFromThePierFromPositionEightOn) {
    struct Row {
        int index;
        const char* text;
    };
    // Position 43 holds the last word; 44 and −1 lie just outside the table at either end and give
    // empty text, not a null pointer.
    const Row rows[] = {{0, "自動計算"},   {7, "使用する"},  {8, "考慮しない"}, {11, "考慮"},
                        {17, "設置する"},  {18, "なし"},      {21, "右→"},       {31, "制限する"},
                        {32, "常ﾊﾞﾈ"},     {40, "地減ﾊﾞﾈ"},   {43, "地震低減バネ"}, {44, ""}, {-1, ""}};
    for (const Row& row : rows) EXPECT_STREQ(CommonOptionText(row.index), row.text) << row.index;
    // The second list reads the same array from "なし" on.
    for (int i = 0; i < 26; ++i) EXPECT_STREQ(CommonOptionText2(i), CommonOptionText(18 + i)) << i;
    EXPECT_STREQ(CommonOptionText2(26), "");
    // Adding the offset of 18 alone would turn −1 into 17, which holds the word "設置する", so the
    // second list needs a lower bound of its own.
    EXPECT_STREQ(CommonOptionText2(-1), "");
    EXPECT_STREQ(GetInstallName(2), "設置する");
    EXPECT_STREQ(GetInstallName(0), "設置しない");
}

TEST(AbutmentNames, SideWordsAcrossTheAxisStartAtTheLeftSide) {
    struct Row {
        int across, index, longForm;
        const char* text;
    };
    // Across the axis the words start two places later: index 3 there gives the same "背面側" as
    // index 5 along it, and index 4 is already past the end. Index −1 must stay empty there,
    // although −1 + 2 would land on a word.
    const Row rows[] = {{0, 0, 1, "起点方向"}, {0, 5, 1, "背面側"}, {1, 0, 1, "左方向"}, {1, 3, 1, "背面側"},
                        {1, 4, 1, ""},         {0, 2, 0, "左"},     {1, 1, 0, "右"},     {1, 3, 0, "背面"},
                        {0, 6, 0, ""},         {1, -1, 1, ""}};
    for (const Row& row : rows)
        EXPECT_STREQ(GetSideWord(row.across, row.index, row.longForm), row.text)
            << row.across << " " << row.index << " " << row.longForm;
    EXPECT_STREQ(GetDirectionWord(0, 1), "終点方向");
    EXPECT_STREQ(GetDirectionWord(1, 0), "左方向");
}

TEST(AbutmentNames, TablesGiveTheirWordsAndNothingOutsideThem) {
    // The second argument picks the wording, 1 for lettered sections and 0 for sides; index 3 is
    // the last lettered one, as 4 gives empty text.
    EXPECT_STREQ(GetFootingSectionName(3, 1), "D-D断面");
    EXPECT_STREQ(GetFootingSectionName(2, 0), "左側");
    EXPECT_STREQ(GetFootingSectionName(4, 1), "");
    EXPECT_STREQ(GetStepDirectionName(1), "左側方向");
    EXPECT_STREQ(GetSurchargeConsiderName(2), "考慮する範囲を制限する");
    EXPECT_STREQ(GetSurchargeConsiderName(3), "");
    EXPECT_STREQ(GetFormworkName(4), "円形型枠");
    EXPECT_STREQ(GetIncreaseName(1), "２倍に割増す");
    EXPECT_STREQ(GetForceUseName(0), "鉛直反力のみ");
    EXPECT_STREQ(GetProgramTitle(), "Tamsolo for Windows");
}

}  // namespace
}  // namespace abutment
