#pragma once
// What the level-2 footing option sheet decides ("ｵﾌﾟｼｮﾝ", CPSheetFootingOptionLV2, 470 pixels wide,
// OK and Cancel centred, no Apply): three pages in tab order
//   "一般"       (472) which level-2 cases are built (inertia direction, ground-motion types,
//                      soil-constant reduction), the foundation reaction, khcF/khcG, the hG formula of
//                      a direct foundation, the correction of the horizontal reaction, and whether
//                      the column's level-2 data are referred to;
//   "作用力"     (396) the earth-pressure forces and the switches of the vertical forces;
//   "せん断照査" (738) the forces and the position of the shear check, the bars referred to, the
//                      shear-span limit and the bars of the slab check.
//
// The inertia direction is the case settings' on a pile foundation and option 16 on a direct one
// (the opener decides which it hands over); on a direct foundation its two choices read
// "計算位置方向のみ(&C)" and "荷重ｹｰｽと一致(&M)", on piles "左(起点)方向のみ(&L)" and
// "右(終点)方向のみ(&I)". "版としての照査時のSsの計算にCdsを乗じる(&C)" (1205) is never shown and its
// value passes through.
//
// The "一般" page's enable flag: the opener sets it from the options (the dead-load box on, or the
// earth pressure taken from the separate level-2 data); the "作用力" page tells the sheet at once of
// every change of its earth-pressure mode or dead-load box and once when it first opens (ForceChanged),
// and from then on a direct foundation counts as well. The enable states of the pages follow below.
//
// Opener contract (the level-2 footing option form): CopyIn(block, edition), run; after OK Result()
// holds the options and the case settings as edited; the form stores them, clears 0x3C0 when level-1
// shear positions depend on the level-2 bars (else 0x380) and builds the level-2 cases again. Cancel
// writes nothing.

#include "pier/model/footing/footing_option.h"
#include "common/ui/option_sheets/option_controls.h"
#include "pier/ui/forms/footing/footing_blocks.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace pier {

// The controls table of the footing option sheets (common to both programs).
namespace footing_sheets = ::option_controls;

class FootingOptionLv2SheetPresenter {
public:
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr int kWidth = 470;
    static constexpr std::array<const char*, 3> kTabs{"一般", "作用力", "せん断照査"};
    static constexpr std::array<int, 3> kTemplates{472, 396, 738};

    enum ControlId : int {
        // 一般
        kInertiaAll = 1116, kInertiaFirst = 1118, kInertiaSecond = 1120,
        kSoilGroup = 2108, kSoilBoth = 2096, kSoilNotReduced = 2097, kSoilReduced = 2098,
        kReactionGroup = 2237, kReactionAuto = 2235, kReactionInput = 2236,
        kKhcGroup = 2224, kKhcAuto = 2222, kKhcInput = 2223,
        kHgGroup = 1401, kHgFormula1 = 1396, kHgFormula2 = 1397,
        kSplitGroup = 2238, kSplitWidth = 2239, kSplitVertical = 2240,
        kColumnData = 2209,
        // 作用力
        kEarthNone = 1160, kEarthNormal = 1162, kEarthSeismic = 1164, kEarthSeparate = 1165,
        kTotalEarth = 1129, kTotalSurcharge = 1122, kTotalBuoyancy = 1224, kBuoyancySurcharge = 1222,
        kLowerSurcharge = 1126, kMemberBuoyancy = 1225, kDeadLoad = 1124,
        // せん断照査
        kShearForcesAll = 1128, kShearForcesVertical = 1131,
        kPositionGroup = 1237, kPositionB20 = 1133, kPositionH2 = 1141,
        kSeismicBars = 1147, kSpanLimit = 1866,
        kSlabBarsGroup = 2110, kSlabBarsBeam = 1206, kSlabBarsInput = 1203,
        kSsTimesCds = 1205,
    };

    // Every control of the three pages and where it stores.
    static std::span<const footing_sheets::OptionControl> Controls();

    void CopyIn(const ui::FootingOptionLv2SheetBlock& block, int edition);
    const ui::FootingOptionLv2SheetBlock& Result() const { return block_; }
    bool Direct() const { return block_.directFoundation != 0; }

    // The int a control of Controls() stores into.
    std::int32_t& Value(const footing_sheets::OptionControl& control);
    // The caption of a control's button (1118 and 1120 by the foundation).
    std::string Label(int id, const char* tableLabel) const;

    // ---- what a click changes ----
    // The "作用力" page's earth-pressure mode or dead-load box changed, or the page opened: the
    // sheet's rule for the "一般" page's enable flag and its copy of the mode.
    void ForceChanged();
    // A value of a control changed (after Value() took it): the rules that follow it.
    void ControlChanged(int id);

    // ---- enable states ----
    // Whether the control (a button, a check box or a group box) can be used now; true for a control
    // no rule names.
    bool IsEnabled(int id) const;
    // 1205 is never shown.
    static bool IsShown(int id) { return id != kSsTimesCds; }
    std::int32_t EnableFlag() const { return enableFlag_; }
    std::int32_t EarthPressureCopy() const { return earthCopy_; }

private:
    bool ColumnDataEnabled() const;
    bool HgEnabled() const;
    bool KhcEnabled() const;

    ui::FootingOptionLv2SheetBlock block_;
    int edition_ = 4;
    std::int32_t enableFlag_ = 0;
    std::int32_t earthCopy_ = 0;
};

}  // namespace pier
