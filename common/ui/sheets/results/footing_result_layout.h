#pragma once
// What differs between the programs' footing result sheets ("ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1地震)",
// "(ﾚﾍﾞﾙ2地震)"): caption, width and the placeholder control of the pages' templates over which
// each page puts its sheet of check-position pages. The tab captions are the same in both.

namespace sheets {

struct FootingResultSheetLayout {
    const char* caption;
    int width;
    int placeholder;  // the pier's templates: 1836; the abutment's: 1529
};
inline constexpr const char* kFootingResultBendingTab = "曲げﾓｰﾒﾝﾄに対する照査";
inline constexpr const char* kFootingResultShearTab = "せん断力に対する照査";

}  // namespace sheets
