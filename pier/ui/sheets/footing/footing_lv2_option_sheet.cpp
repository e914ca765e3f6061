/*
 * Holds the working copy of the level-2 footing options and decides which controls can be used.
 * CopyIn must come first; the view then walks the control table, stores each choice through Value
 * and reports it to ControlChanged. Changes of the earth-pressure mode or the dead-load box update
 * an enable flag and a copy of the mode, which the enable rules of the first page read. The other
 * rules read the options, the foundation type and the edition directly, so the view has to ask
 * again after a change.
 */
#include "pier/ui/sheets/footing/footing_lv2_option_sheet.h"

namespace pier {

using footing_sheets::OptionControl;
using P = FootingOptionLv2SheetPresenter;

std::span<const OptionControl> FootingOptionLv2SheetPresenter::Controls() {
    using namespace footing_sheets;
    // Each row gives the page, the caption, the group id or -1, the choices with their count, and
    // the target. The order of choices matters: kEarthSeparate is fourth, counted from 0 it is 3,
    // the mode the rules test for. The array size must follow the rows, since a larger one would
    // leave default entries at the end. Being static, the array stays valid behind the returned
    // span.
    static const std::array<OptionControl, 22> kControls{{
        // 一般
        {0, "計算対象とする慣性力方向", -1,
         {{{kInertiaAll, "全方向(&O)"}, {kInertiaFirst, "計算位置方向のみ(&C)"}, {kInertiaSecond, "荷重ｹｰｽと一致(&M)"}}},
         3, kTargetInertiaDirection},
        {0, "計算対象とする地震動ﾀｲﾌﾟ", -1,
         {{{2089, "両ﾀｲﾌﾟで計算(&B)"}, {2090, "ﾀｲﾌﾟⅠ地震動のみ(&1)"}, {2091, "ﾀｲﾌﾟⅡ地震動のみ(&2)"}}}, 3,
         kTargetMotionRule},
        {0, "計算対象とする土質常数の低減範囲", kSoilGroup,
         {{{kSoilBoth, "無視/考慮(&T)"}, {kSoilNotReduced, "低減無視時のみ(&F)"}, {kSoilReduced, "低減考慮時のみ(&D)"}}},
         3, kTargetSoilRule},
        {0, "基礎反力の取扱", kReactionGroup, {{{kReactionAuto, "自動設定(&S)"}, {kReactionInput, "入力する(&I)"}}}, 2,
         kFootFoundationReaction},
        {0, "水平震度khcF/khcGの取扱", kKhcGroup, {{{kKhcAuto, "自動設定(&U)"}, {kKhcInput, "入力する(&P)"}}}, 2,
         kFootKhcInput},
        {0, "直接基礎のhGの算定式", kHgGroup, {{{kHgFormula1, "式-1(&Y)"}, {kHgFormula2, "式-2(水平震度含む)(&K)"}}}, 2,
         kFootHgFormula},
        {0, "水平反力の補正方法", kSplitGroup, {{{kSplitWidth, "分布幅比で計算(W)"}, {kSplitVertical, "鉛直反力比で計算(V)"}}},
         2, kFootHorizontalReactionSplit},
        {0, nullptr, -1, {{{kColumnData, "柱のﾚﾍﾞﾙ2地震時ﾃﾞｰﾀを参照する(&R)"}}}, 1, kFootColumnLevel2Data},
        // 作用力
        {1, "土圧による作用力の取扱", -1,
         {{{kEarthNone, "考慮しない(&P)"}, {kEarthNormal, "常時土圧で計算(&N)"}, {kEarthSeismic, "地震時土圧で計算(&Q)"},
           {kEarthSeparate, "別途ﾚﾍﾞﾙ2計算用土圧ﾃﾞｰﾀを用いる(&L)"}}},
         4, kFootLevel2EarthPressure},
        {1, nullptr, -1, {{{kTotalEarth, "全鉛直力に土圧を考慮する(&E)"}}}, 1, kFootTotalVEarthPressure},
        {1, nullptr, -1, {{{kTotalSurcharge, "全鉛直力に上載土を考慮する(&S)"}}}, 1, kFootTotalVSurcharge},
        {1, nullptr, -1, {{{kTotalBuoyancy, "全鉛直力に浮力を考慮する(&W)"}}}, 1, kFootTotalVBuoyancy},
        {1, nullptr, -1, {{{kBuoyancySurcharge, "浮力考慮時に上載土を考慮する(&I)"}}}, 1, kFootBuoyancySurcharge},
        {1, nullptr, -1, {{{kLowerSurcharge, "下側鉄筋に上載土を考慮する(&U)"}}}, 1, kFootLowerBarsSurcharge},
        {1, nullptr, -1, {{{kMemberBuoyancy, "部材の計算に浮力による作用力を考慮する(&R)"}}}, 1, kFootMemberBuoyancy},
        {1, nullptr, -1, {{{kDeadLoad, "任意荷重(死荷重)を考慮する(&Y)"}}}, 1, kFootDeadAnyloads},
        // せん断照査
        {2, "せん断照査に用いる作用力", -1,
         {{{kShearForcesAll, "全作用力を考慮(&F)"}, {kShearForcesVertical, "鉛直力による作用力のみ(&V)"}}}, 2,
         kFootLevel2ShearForces},
        {2, "せん断照査位置", kPositionGroup,
         {{{kPositionB20, "底版先端からB/20位置(&B)"}, {kPositionH2, "柱端からH/2位置(&H)"}}}, 2, kFootLevel2ShearPosition},
        {2, nullptr, -1, {{{kSeismicBars, "震度法の配筋を参照する(&R)"}}}, 1, kFootLevel2RefersLevel1Bars},
        {2, nullptr, -1, {{{kSpanLimit, "せん断ｽﾊﾟﾝの上限値をﾁｪｯｸする(&L)"}}}, 1, kFootLevel2SpanLimit},
        {2, "版の照査に用いるせん断鉄筋の入力方法", kSlabBarsGroup,
         {{{kSlabBarsBeam, "はりとしての照査を参照(&E)"}, {kSlabBarsInput, "別途入力(&I)"}}}, 2, kFootSlabBarSource},
        {2, nullptr, -1, {{{kSsTimesCds, "版としての照査時のSsの計算にCdsを乗じる(&C)"}}}, 1, kFootSlabSsTimesCds},
    }};
    return kControls;
}

void FootingOptionLv2SheetPresenter::CopyIn(const ui::FootingOptionLv2SheetBlock& block, int edition) {
    block_ = block;
    edition_ = edition;
    // The opener's rule: the dead-load box on, or the separate level-2 earth-pressure data.
    const std::int32_t mode = block_.options.Get(kFootLevel2EarthPressure);
    // The conditional takes the whole "or" as its test. A direct foundation does not count yet:
    // with mode 1 and the box off the flag starts at 0, and the first ForceChanged raises it to 1.
    enableFlag_ = block_.options.Get(kFootDeadAnyloads) != 0 || mode == 3 ? 1 : 0;
    earthCopy_ = mode;
}

// Three targets are fields of the block; the rest are indices into the options, where at() throws
// if one is out of range. Writing through the reference runs no rule by itself.
std::int32_t& FootingOptionLv2SheetPresenter::Value(const OptionControl& control) {
    switch (control.target) {
    case footing_sheets::kTargetInertiaDirection: return block_.inertiaDirection;
    case footing_sheets::kTargetMotionRule: return block_.motionRule;
    case footing_sheets::kTargetSoilRule: return block_.soilRule;
    default: return block_.options.m_nOptions.at(static_cast<std::size_t>(control.target));
    }
}

std::string FootingOptionLv2SheetPresenter::Label(int id, const char* tableLabel) const {
    if (!Direct() && id == kInertiaFirst) return "左(起点)方向のみ(&L)";
    if (!Direct() && id == kInertiaSecond) return "右(終点)方向のみ(&I)";
    return tableLabel;
}

// When the flag drops, the copy keeps its last mode. On piles, going from mode 3 to mode 1 with
// the box off gives flag 0 and copy 3; ticking the box then gives flag 1 and copy 1.
void FootingOptionLv2SheetPresenter::ForceChanged() {
    const std::int32_t mode = block_.options.Get(kFootLevel2EarthPressure);
    if (Direct() || mode == 3 || block_.options.Get(kFootDeadAnyloads) == 1) {
        enableFlag_ = 1;
        earthCopy_ = mode;
    } else {
        enableFlag_ = 0;
    }
}

void FootingOptionLv2SheetPresenter::ControlChanged(int id) {
    switch (id) {
    case kEarthNone:
    case kEarthNormal:
    case kEarthSeismic:
    case kEarthSeparate:
    case kDeadLoad: ForceChanged(); break;
    default: break;
    }
}

// Piles follow the flag alone. A direct foundation with reaction option 0 can always use the box;
// otherwise it needs edition 4 or later as well as the flag, so edition 3 keeps it disabled even
// with flag 1.
bool FootingOptionLv2SheetPresenter::ColumnDataEnabled() const {
    if (!Direct()) return enableFlag_ != 0;
    if (block_.options.Get(kFootFoundationReaction) == 0) return true;
    return edition_ > 3 && enableFlag_ != 0;
}

bool FootingOptionLv2SheetPresenter::HgEnabled() const { return Direct() && ColumnDataEnabled(); }

bool FootingOptionLv2SheetPresenter::KhcEnabled() const {
    // Referring to the column's data rules out separate khcF/khcG settings, whatever the
    // foundation.
    if (block_.options.Get(kFootColumnLevel2Data) != 0 || enableFlag_ != 1) return false;
    // On piles the dead-load box alone raises the flag but does not enable this group; the copied
    // mode must also be 3.
    if (!Direct()) return earthCopy_ == 3;
    return !(block_.options.Get(kFootFoundationReaction) == 1 && edition_ < 4);
}

// Only answers the question: a control that becomes disabled keeps its stored value.
bool FootingOptionLv2SheetPresenter::IsEnabled(int id) const {
    switch (id) {
    // 一般: the groups a pile foundation does without
    case kSoilGroup: case kSoilBoth: case kSoilNotReduced: case kSoilReduced:
    case kReactionGroup: case kReactionAuto: case kReactionInput:
    case kSplitGroup: case kSplitWidth: case kSplitVertical:
        return Direct();
    case kColumnData: return ColumnDataEnabled();
    case kHgGroup: case kHgFormula1: case kHgFormula2: return HgEnabled();
    case kKhcGroup: case kKhcAuto: case kKhcInput: return KhcEnabled();
    // 作用力
    case kTotalEarth: return Direct() && block_.options.Get(kFootLevel2EarthPressure) != 0;
    case kTotalSurcharge: case kTotalBuoyancy: return Direct();
    // Piles can always use this box; a direct foundation only while the buoyancy option for the
    // total vertical force is on.
    case kMemberBuoyancy: return !Direct() || block_.options.Get(kFootTotalVBuoyancy) != 0;
    // せん断照査
    case kPositionGroup: case kPositionB20: case kPositionH2: return edition_ < 4;
    // The opposite of the position group above: edition 3 offers the position choice, edition 4
    // the span limit, never both.
    case kSpanLimit: return edition_ > 3;
    case kSlabBarsGroup: case kSlabBarsBeam: case kSlabBarsInput: return !Direct();
    default: return true;
    }
}

}  // namespace pier
