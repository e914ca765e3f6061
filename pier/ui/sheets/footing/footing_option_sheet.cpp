/*
 * Lays out the four pages of the level-1 option sheet as one table and holds the copy of the
 * options they edit. CopyIn must come first; a control of the table then reaches its int through
 * Value, and Result hands the edited copy back. The caller's own options are not written here.
 */
#include "pier/ui/sheets/footing/footing_option_sheet.h"

namespace pier {

using footing_sheets::OptionControl;

std::span<const OptionControl> FootingOptionSheetPresenter::Controls() {
    // The place of a choice in its row is the value stored, so the order matters: button 1860
    // stands second in its group and means 1 in kFootUpperTensionWidth. The array size must equal
    // the number of rows, since a surplus element would be a default control: a check box with id
    // 0 on option 0.
    static const std::array<OptionControl, 14> kControls{{
        // 一般
        {0, "部材の状態", -1, {{{1189, "気中部材(&D)"}, {1211, "水中部材(&W)"}}}, 2, kFootMemberEnvironment},
        {0, "鉄筋の応力度照査位置", -1, {{{1250, "最外縁鉄筋位置(&M)"}, {1854, "鉄筋図心位置(&C)"}}}, 2,
         kFootCoverReference},
        // 部材寸法
        {1, "部材寸法の設定方法", -1,
         {{{1190, "自動設定(&C)"}, {1213, "部材高のみ入力(&H)"}, {1251, "全て入力(&I)"}}}, 3, kFootDimensionInput},
        {1, "上側引張時の部材幅", -1,
         {{{1858, "柱幅のみ(&W)"}, {1860, "柱幅＋有効高(&D)"}, {1868, "底版全幅有効(&F)"}}}, 3,
         kFootUpperTensionWidth},
        {1, "下側引張時の部材幅", -1, {{{1862, "柱幅＋2・有効高(&S)"}, {1864, "底版全幅有効(&B)"}}}, 2,
         kFootLowerTensionWidth},
        // 作用力
        {2, nullptr, -1, {{{1853, "下側引張時の上載土による作用力を考慮する(&S)"}}}, 1, kFootLowerSurcharge},
        {2, nullptr, -1, {{{kGroundReaction, "地盤反力による作用力を考慮する(&G)"}}}, 1, kFootGroundReaction},
        {2, nullptr, -1, {{{2115, "作用力に受働土圧を含めない(&P)"}}}, 1, kFootPassiveLeftOut},
        {2, nullptr, -1, {{{2116, "せん断ｽﾊﾟﾝの計算に全作用力を用いる(&F)"}}}, 1, kFootShearSpanForces},
        // せん断照査
        {3, "せん断照査方向判定用ﾓｰﾒﾝﾄ位置", -1,
         {{{1191, "柱付け根位置(&W)"}, {1216, "せん断照査位置と同じ(&S)"}}}, 2, kFootShearDirectionMoment},
        {3, nullptr, -1, {{{kSpanCorrection, "せん断ｽﾊﾟﾝによる補正を行う(&P)"}}}, 1, kFootShearSpanCorrection},
        {3, "せん断照査に用いる作用力(ﾚﾍﾞﾙ1地震)", -1,
         {{{1128, "全作用力を考慮(&F)"}, {1131, "鉛直力による作用力のみ(&V)"}}}, 2, kFootLevel1ShearForces},
        {3, nullptr, -1, {{{1145, "ﾚﾍﾞﾙ2地震時の配筋を参照する(震度法)(&R)"}}}, 1, kFootLevel1RefersLevel2Bars},
        {3, nullptr, -1, {{{kSpanLimit, "せん断ｽﾊﾟﾝの上限値のﾁｪｯｸを行う(&L)"}}}, 1, kFootLevel1SpanLimit},
    }};
    return kControls;
}

void FootingOptionSheetPresenter::CopyIn(const CFootingOption& options, std::int32_t directFoundation, int edition) {
    options_ = options;
    direct_ = directFoundation;
    edition_ = edition;
}

// The target serves directly as the index; at() throws for one beyond the options, such as
// kTargetInertiaDirection (100).
std::int32_t& FootingOptionSheetPresenter::Value(const OptionControl& control) {
    return options_.m_nOptions.at(static_cast<std::size_t>(control.target));
}

// Worked out from the current copy at each call: with the correction on, edition 4 gives true and
// edition 3 false.
bool FootingOptionSheetPresenter::SpanLimitEnabled() const {
    return options_.Get(kFootShearSpanCorrection) != 0 && edition_ > 3;
}

}  // namespace pier
