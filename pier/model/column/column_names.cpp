#include "pier/model/column/column_names.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"

namespace {

constexpr const char* kMethodAndDirection[] = {"直線分布", "逐次計算", "比較する", "橋軸方向で計算する",
                                               "直角方向で計算する"};
constexpr const char* kHollowPositionAndSymmetry[] = {"比較する", "柱基部で計算する", "中空部下端で計算する",
                                                      "非対称配筋", "対称配筋"};
constexpr const char* kPropertyAndHeight[] = {"実断面を使用", "換算断面を使用", "柱中心高",
                                              "最高部高",     "最低部高",       "入力する"};
// The two words of editions up to 2, then the three of the later editions.
constexpr const char* kChangePosition[] = {"計算上不要となる位置", "定着位置から逆算", "計算上不要となる位置",
                                           "定着位置", "入力する"};
constexpr const char* kBeamStiffness[] = {"柱と同じ剛性とする", "剛体として取扱う"};
constexpr const char* kLevel2Input[] = {"計算値を用いる", "入力値を用いる", "計算値と入力値を比較する",
                                        "0.4･cZとする"};
constexpr const char* kConsiderMode[] = {"考慮しない", "安全側の場合のみ考慮", "常に考慮する"};

}  // namespace

namespace pier {

const char* GetDistributionMethodName(int index) { return NameAt(kMethodAndDirection, index); }
const char* GetCalcDirectionName(int index) { return NameAt(kMethodAndDirection, index + 2); }
const char* GetHollowCheckPositionName(int index) { return NameAt(kHollowPositionAndSymmetry, index); }
const char* GetSymmetricRebarName(int flag) { return NameAt(kHollowPositionAndSymmetry, flag != 0 ? 4 : 3); }
const char* GetSectionPropertyName(int index) { return NameAt(kPropertyAndHeight, index); }
const char* GetColumnHeightBaseName(int index) { return NameAt(kPropertyAndHeight, index + 2); }

const char* ColumnOptionNameByEdition(int index, int edition) {
    if (edition < 0) edition = g_CodeEdition;
    return NameAt(kChangePosition, edition > 2 ? index + 2 : index);
}

const char* BeamStiffnessOptionName(int index) { return NameAt(kBeamStiffness, index); }
const char* Level2InputOptionName(int index) { return NameAt(kLevel2Input, index); }
const char* GetConsiderModeName(int index) { return NameAt(kConsiderMode, index); }

}  // namespace pier
