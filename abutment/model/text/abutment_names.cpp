/*
 * Maps option numbers to the program's words. Functions with an index or chapter read fixed tables
 * through NameAt; those with a flag alone choose between two words and so have a text for any
 * value. A table's order gives the number its meaning and must not change.
 */
#include "abutment/model/text/abutment_names.h"

#include "common/model/text/name_tables.h"

#include <iterator>

namespace abutment {

namespace {

const char* ChooseAbutmentWord(int flag, const char* set, const char* clear) { return flag != 0 ? set : clear; }

// Words stand in groups, mostly pairs; an option's value added to its group's first position finds
// the word, as 8 + 1 gives "考慮する". From 32 on the groups are of three. Repeated words belong to
// different groups, so removing one would shift everything behind it.
constexpr const char* kCommonOptionTexts[] = {
    "自動計算",   "入力する",   "行わない",   "行う",       "なし",       "あり",     "使用しない", "使用する",
    "考慮しない", "考慮する",   "無視",       "考慮",       "低減しない", "低減する", "低減無",     "低減有",
    "設置しない", "設置する",   "なし",       "←→",       "←左",       "右→",     "参照しない", "参照する",
    "控除",       "載荷",       "控除する",   "載荷する",   "補正しない", "補正する", "制限しない", "制限する",
    "常ﾊﾞﾈ",      "地ﾊﾞﾈ",      "地ﾊﾞﾈ",      "常時バネ",   "地震バネ",   "地震バネ", "常ﾊﾞﾈ",      "地ﾊﾞﾈ",
    "地減ﾊﾞﾈ",    "常時バネ",   "地震バネ",   "地震低減バネ"};
// Ties the header's count to the array, so adding a word without raising the count does not
// compile.
static_assert(std::size(kCommonOptionTexts) == kCommonOptionTextCount);

// Where CommonOptionText2 starts in the array.
constexpr int kSecondListStart = 18;

}  // namespace

const char* GetProgramTitle() { return kProgramTitle; }
const char* GetProgramShortTitle() { return kProgramShortTitle; }

const char* CommonOptionText(int index) { return NameAt(kCommonOptionTexts, index); }

// Index 4 reads position 22, "参照しない". Without the test for negatives, -1 would reach position 17
// and return "設置する" instead of an empty text.
const char* CommonOptionText2(int index) {
    return index < 0 ? "" : NameAt(kCommonOptionTexts, kSecondListStart + index);
}

const char* GetInstallName(int flag) { return ChooseAbutmentWord(flag, "設置する", "設置しない"); }

const char* GetStepCountName(int index) {
    static const char* const names[] = {"１段段差", "２段段差"};
    return NameAt(names, index);
}

// Runs around the abutment as start, left, end, right, while GetSideWord has start, end, left,
// right: left is 1 here and 2 there.
const char* GetStepDirectionName(int index) {
    static const char* const names[] = {"起点方向", "左側方向", "終点方向", "右側方向"};
    return NameAt(names, index);
}

const char* GetAbutSideName(int index) {
    static const char* const names[] = {"起点側", "終点側"};
    return NameAt(names, index);
}

const char* GetWallThicknessTypeName(int index) {
    static const char* const names[] = {"壁厚一定", "壁厚変化"};
    return NameAt(names, index);
}

// Across the axis, index 0 becomes position 2, "左方向". A negative index is held at -1, since -1 + 2
// would name "終点方向".
const char* GetSideWord(int across, int index, int longForm) {
    static const char* const longWords[] = {"起点方向", "終点方向", "左方向", "右方向", "前面側", "背面側"};
    static const char* const shortWords[] = {"起点", "終点", "左", "右", "前面", "背面"};
    // The list across the bridge axis is the same list from its third word on.
    const int position = across != 0 ? (index < 0 ? -1 : index + 2) : index;
    return longForm != 0 ? NameAt(longWords, position) : NameAt(shortWords, position);
}

const char* GetIncreaseName(int flag) { return ChooseAbutmentWord(flag, "２倍に割増す", "割増をしない"); }

const char* GetPileReactionRuleName(int flag) { return ChooseAbutmentWord(flag, "同じ杭反力とする", "異なる杭反力とする"); }

const char* GetForceUseName(int flag) { return ChooseAbutmentWord(flag, "全ての作用力を使用する", "鉛直反力のみ"); }

// Here 0 means all forces, while in GetForceUseName and GetForceConsiderationName a nonzero flag
// does; the values are not interchangeable.
const char* GetForceScopeName(int index) {
    static const char* const names[] = {"全作用力を考慮", "鉛直力による作用力のみ"};
    return NameAt(names, index);
}

const char* GetSurchargeShapeName(int index) {
    static const char* const names[] = {"上載土なし", "一定勾配", "一定高さ"};
    return NameAt(names, index);
}

const char* GetSurchargeRangeName(int index) {
    static const char* const names[] = {"つま先側考慮", "背面側考慮", "全て考慮"};
    return NameAt(names, index);
}

const char* GetSurchargeConsiderName(int index) {
    static const char* const names[] = {"考慮しない", "全て考慮する", "考慮する範囲を制限する"};
    return NameAt(names, index);
}

const char* GetSuperloadInputName(int index) {
    static const char* const names[] = {"V-H-Mを入力", "V-X-H-Yを入力"};
    return NameAt(names, index);
}

const char* GetFootingSectionName(int index, int letterForm) {
    static const char* const letters[] = {"A-A断面", "B-B断面", "C-C断面", "D-D断面"};
    static const char* const sides[] = {"起点側", "終点側", "左側", "右側"};
    return letterForm != 0 ? NameAt(letters, index) : NameAt(sides, index);
}

const char* GetRebarSideName(int index) {
    static const char* const names[] = {"上側鉄筋", "下側鉄筋"};
    return NameAt(names, index);
}

const char* GetForceConsiderationName(int flag) { return ChooseAbutmentWord(flag, "全作用力を考慮する", "鉛直反力のみ考慮する"); }

// The lists are separate, so index 2 along the axis gives an empty text, where GetSideWord would
// run on to "左方向".
const char* GetDirectionWord(int across, int index) {
    static const char* const alongAxis[] = {"起点方向", "終点方向"};
    static const char* const acrossAxis[] = {"左方向", "右方向"};
    return across != 0 ? NameAt(acrossAxis, index) : NameAt(alongAxis, index);
}

// Joins two lists: 0 to 2 are the member parts as CTarvoVolume numbers them, 3 and 4 the kinds of
// formwork.
const char* GetFormworkName(int index) {
    static const char* const names[] = {"梁部", "竪壁部", "底版部", "普通型枠", "円形型枠"};
    return NameAt(names, index);
}

// Both tables must keep the same ten chapters in the same order, or a chapter would change its
// name with the width.
const char* GetAbutmentChapterName(int chapter, int fullWidth) {
    static const char* const halfWidth[] = {"入力ﾃﾞｰﾀ",       "設計条件",  "底版中心作用力",
                                            "胸壁の設計",     "竪壁の設計", "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)",
                                            "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)", "安定計算", "数量計算",
                                            "概算工費"};
    static const char* const full[] = {"入力データ", "設計条件", "底版中心作用力", "胸壁の設計", "竪壁の設計",
                                       "フーチングの設計(レベル１地震動)", "フーチングの設計(レベル２地震動)",
                                       "安定計算", "数量計算", "概算工費"};
    return fullWidth != 0 ? NameAt(full, chapter) : NameAt(halfWidth, chapter);
}

}  // namespace abutment
