#pragma once
// The edition indices and option values that the footing forms test.

#include <cstdint>

namespace pier::ui::footing {

inline constexpr int kFirstLevel2Edition = 3;  // 平成８年: the level-2 checks exist from here
inline constexpr int kNewestEdition = 4;       // 平成１４年
// "せん断ｽﾊﾟﾝによる補正" reaches the check-position pages up to this edition index.
inline constexpr int kLastShearSpanEdition = 2;
inline constexpr std::int32_t kSeparateLevel2EarthPressure = 3;  // "別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる"
inline constexpr std::int32_t kEntered = 1;                      // "入力する" (基礎反力, khcF/khcG)
inline constexpr std::int32_t kSecondHgFormula = 1;              // "式-2(水平震度含む)"
inline constexpr std::int32_t kSlabBarsEnteredApart = 1;         // "別途入力する"
inline constexpr std::int32_t kWidthWithEffectiveDepth = 1;      // "柱幅＋有効高"

}  // namespace pier::ui::footing
