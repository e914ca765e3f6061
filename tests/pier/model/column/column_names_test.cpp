// The words of the column's options, with the shared tables that an index past its own list reads
// on into, and the change-position words by edition.

#include "common/model/globals.h"
#include "pier/model/column/column_names.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace column_names_test {

TEST(ColumnNames, OptionWords) {
    using namespace pier;
    struct Case {
        const char* (*name)(int);
        int index;
        const char* text;
    };
    const Case cases[] = {
        {GetDistributionMethodName, 0, "直線分布"},
        {GetDistributionMethodName, 1, "逐次計算"},
        {GetDistributionMethodName, 2, "比較する"},  // shares its table with the directions
        {GetCalcDirectionName, 0, "比較する"},
        {GetCalcDirectionName, 2, "直角方向で計算する"},
        {GetCalcDirectionName, 3, ""},
        {GetHollowCheckPositionName, 2, "中空部下端で計算する"},
        {GetSymmetricRebarName, 1, "対称配筋"},
        {GetSymmetricRebarName, 7, "対称配筋"},
        {GetSymmetricRebarName, 0, "非対称配筋"},
        {GetSectionPropertyName, 1, "換算断面を使用"},
        {GetColumnHeightBaseName, 1, "最高部高"},
        {GetColumnHeightBaseName, 3, "入力する"},
        {GetColumnHeightBaseName, 4, ""},
        {BeamStiffnessOptionName, 1, "剛体として取扱う"},
        {Level2InputOptionName, 3, "0.4･cZとする"},
        {GetConsiderModeName, 1, "安全側の場合のみ考慮"},
        {GetConsiderModeName, -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(c.name(c.index)), c.text) << c.index;
}

TEST(ColumnNames, ChangePositionWordsByEdition) {
    test_support::GlobalsScope globals;
    g_CodeEdition = 3;
    EXPECT_EQ(std::string(pier::ColumnOptionNameByEdition(2, -1)), "入力する");
    g_CodeEdition = 2;
    EXPECT_EQ(std::string(pier::ColumnOptionNameByEdition(2, -1)), "計算上不要となる位置");
    EXPECT_EQ(std::string(pier::ColumnOptionNameByEdition(1, 2)), "定着位置から逆算");
    EXPECT_EQ(std::string(pier::ColumnOptionNameByEdition(1, 3)), "定着位置");
    EXPECT_EQ(std::string(pier::ColumnOptionNameByEdition(3, 4)), "");
}

}  // namespace column_names_test
