/*
 * Holds the control tables of the two footing option sheets and maps each control to the int it
 * edits. CopyIn takes the block and edition index first. Value() then returns a reference into the
 * sheet's own copy, so a write through it changes what Result() hands back. The edition index
 * matters only for enabling the span limit check box.
 */
#include "abutment/ui/sheets/footing/footing_option_sheets.h"

namespace abutment::ui {

using option_controls::OptionControl;

namespace {

// A row gives the page as an index into kTabs, the group caption (null for a lone check box), the
// control ids with their labels, how many of those places are filled, and the option field stored.
// The first row thus puts radio buttons 1085 and 1086 on page 0 for kFootMemberState. Ids repeat
// between pages: 1561 is a radio button on page 1 and a check box on page 3, so an id identifies a
// control only together with its page.
const OptionControl kLevel1Controls[] = {
    // "一般"
    {0, "部材の状態", -1, {{{1085, "気中部材(&D)"}, {1086, "水中部材(&W)"}}}, 2, kFootMemberState},
    {0, "鉄筋の応力度照査位置", -1, {{{1087, "最外縁鉄筋位置(&M)"}, {1556, "鉄筋図心位置(&C)"}}}, 2, kFootRebarCheckPosition},
    // "部材寸法"
    {1, "部材寸法の設定方法", -1, {{{1085, "自動設定(&C)"}, {1086, "部材高のみ入力(&H)"}, {1087, "全て入力(&I)"}}}, 3,
     kFootMemberDimensions},
    {1, "上側引張時の部材幅", -1, {{{1558, "壁幅のみ(&W)"}, {1559, "壁幅＋有効高(&D)"}, {1562, "底版全幅有効(&F)"}}}, 3,
     kFootUpperTensionWidth},
    {1, "下側引張時の部材幅", -1, {{{1560, "壁幅＋2・有効高(&S)"}, {1561, "底版全幅有効(&B)"}}}, 2, kFootLowerTensionWidth},
    // "作用力"
    {2, nullptr, -1, {{{1555, "下側引張時の上載土による作用力を考慮する(&S)"}}}, 1, kFootLowerSurcharge},
    {2, nullptr, -1, {{{1556, "地盤反力による作用力を考慮する(&G)"}}}, 1, kFootGroundReaction},
    {2, nullptr, -1, {{{2015, "作用力に受働土圧を含めない(&P)"}}}, 1, kFootPassiveEarthPressure},
    {2, nullptr, -1, {{{2016, "せん断ｽﾊﾟﾝの計算に全作用力を用いる(&F)"}}}, 1, kFootShearSpanForces},
    // "せん断照査"
    {3, "せん断照査方向判定用ﾓｰﾒﾝﾄ位置", -1, {{{1085, "壁付け根位置(&W)"}, {1086, "せん断照査位置と同じ(&S)"}}}, 2,
     kFootShearDirectionMoment},
    {3, nullptr, -1, {{{1561, "せん断ｽﾊﾟﾝによる補正を行う(&P)"}}}, 1, kFootShearSpanCorrection},
    {3, nullptr, -1, {{{1862, "せん断ｽﾊﾟﾝの上限値のﾁｪｯｸを行う(&L)"}}}, 1, kFootLevel1SpanLimit},
    {3, "せん断照査に用いる作用力(ﾚﾍﾞﾙ1地震)", -1, {{{1128, "全作用力を考慮(&F)"}, {1131, "鉛直力による作用力のみ(&V)"}}}, 2,
     kFootLevel1ShearForces},
    {3, nullptr, -1, {{{1145, "ﾚﾍﾞﾙ2地震時の配筋を参照する(ﾚﾍﾞﾙ1地震)(&R)"}}}, 1, kFootLevel1RefersLevel2Bars},
};

// The three rows of page 0 aim at case settings outside the footing options. Their target numbers
// must differ from the kFoot fields used below, because Value() tells them apart by number alone.
const OptionControl kLevel2Controls[] = {
    // "一般"
    {0, "計算対象とする慣性力方向", -1, {{{1116, "全方向(&O)"}, {1118, "左(起点)方向のみ(&L)"}, {1120, "右(終点)方向のみ(&I)"}}}, 3,
     option_controls::kTargetInertiaDirection},
    {0, "計算対象とする地震動ﾀｲﾌﾟ", -1, {{{1989, "両ﾀｲﾌﾟで計算(&B)"}, {1990, "ﾀｲﾌﾟⅠ地震動のみ(&1)"}, {1991, "ﾀｲﾌﾟⅡ地震動のみ(&2)"}}}, 3,
     option_controls::kTargetMotionRule},
    {0, "計算対象とする土質常数の低減範囲", -1, {{{1996, "無視/考慮(&T)"}, {1997, "低減無視時のみ(&F)"}, {1998, "低減考慮時のみ(&D)"}}}, 3,
     option_controls::kTargetSoilRule},
    // "作用力"
    {1, "土圧による作用力の取扱", -1,
     {{{1160, "考慮しない(&P)"}, {1162, "常時土圧で計算(&N)"}, {1164, "地震時土圧で計算(&Q)"}, {1165, "別途ﾚﾍﾞﾙ2計算用土圧ﾃﾞｰﾀを用いる(&L)"}}},
     4, kFootLevel2EarthPressure},
    {1, nullptr, -1, {{{1222, "浮力考慮時に上載土を考慮する(&I)"}}}, 1, kFootBuoyancySurcharge},
    {1, nullptr, -1, {{{1126, "下側鉄筋に上載土を考慮する(&U)"}}}, 1, kFootLowerBarsSurcharge},
    {1, nullptr, -1, {{{1225, "部材の計算に浮力による作用力を考慮する(&R)"}}}, 1, kFootMemberBuoyancy},
    {1, nullptr, -1, {{{1124, "任意荷重(死荷重)を考慮する(&Y)"}}}, 1, kFootDeadAnyloads},
    // "せん断照査"
    {2, "せん断照査に用いる作用力", -1, {{{1128, "全作用力を考慮(&F)"}, {1131, "鉛直力による作用力のみ(&V)"}}}, 2,
     kFootLevel2ShearForces},
    {2, nullptr, -1, {{{1147, "震度法の配筋を参照する(&R)"}}}, 1, kFootLevel2RefersLevel1Bars},
    {2, nullptr, -1, {{{1862, "せん断ｽﾊﾟﾝの上限値のﾁｪｯｸを行う(&L)"}}}, 1, kFootLevel2SpanLimit},
};

}  // namespace

std::span<const OptionControl> FootingOptionSheet::Controls() { return kLevel1Controls; }

// Edits go to this copy, so the caller cancels them simply by not taking Result().
void FootingOptionSheet::CopyIn(const FootingOptionSheetBlock& block, int edition) {
    block_ = block;
    edition_ = edition;
}

// The target serves directly as the field index; at() rejects one outside the array instead of
// touching other memory.
std::int32_t& FootingOptionSheet::Value(const OptionControl& control) {
    return block_.options.m_nFields.at(static_cast<std::size_t>(control.target));
}

// Reads the stored correction value, not the check box, so a change must be written through
// Value() before this is asked. With the correction at 1, edition index 4 gives true and 3 gives
// false; with it at 0 the answer is false in any edition.
bool FootingOptionSheet::SpanLimitEnabled() const {
    return block_.options.Get(kFootShearSpanCorrection) != 0 && edition_ > 3;
}

std::span<const OptionControl> FootingOptionLv2Sheet::Controls() { return kLevel2Controls; }

void FootingOptionLv2Sheet::CopyIn(const FootingOptionLv2SheetBlock& block, int edition) {
    block_ = block;
    edition_ = edition;
}

std::int32_t& FootingOptionLv2Sheet::Value(const OptionControl& control) {
    // Three targets are members of the block itself; the rest are indexes into the footing
    // options.
    switch (control.target) {
    case option_controls::kTargetInertiaDirection: return block_.sideRule;
    case option_controls::kTargetMotionRule: return block_.motionRule;
    case option_controls::kTargetSoilRule: return block_.soilRule;
    default: return block_.options.m_nFields.at(static_cast<std::size_t>(control.target));
    }
}

}  // namespace abutment::ui
