#pragma once
// What the cap beam's option sheet decides ("ｵﾌﾟｼｮﾝ", CPSheetBeamOption, 450 pixels wide, OK and
// Cancel): four pages of radio groups and check boxes, no edit field.
//   "一般" (670): 鉄筋応力度の照査位置, 部材の状態, "架け違い部を応力度照査断面に考慮する(&K)",
//     鉛直方向の鉄筋の取扱.
//   "ｺｰﾍﾞﾙ" (726): ｺｰﾍﾞﾙの判定方法, ｺｰﾍﾞﾙの計算範囲.
//   "せん断照査" (671): the deep-beam increase, the doubling within 1/2H, the doubling limit, the
//     shear check within 1/2H, 引張主鉄筋比の計算方法. From H8.12 on (edition index above 2) the
//     deep-beam and the 1/2H check boxes are disabled; their values stay as they are.
//   "ﾚﾍﾞﾙ2地震時に対する照査" (834): the level-2 check box, enabled from H8.12 on, and the range
//     "計算範囲" (both types, type I only, type II only), enabled from H8.12 on while the check is on.
//     Clearing the check keeps the range chosen.
//
// Opener contract: CopyIn(block, edition), run; after OK Result() is the block (the cap-beam form
// stores it and clears the cap-beam results 0x3).

#include "pier/ui/forms/beam/beam_blocks.h"

namespace pier {

class BeamOptionSheetPresenter {
public:
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr int kWidth = 450;

    // Controls of the pages.
    enum ControlId : int {
        // 一般
        kOutermostBar = 1442, kBarCentroid = 1443, kInAir = 1444, kInWater = 1445, kJointSection = 1165,
        kSingleRebar = 1167, kDoubleRebar = 1168,
        // ｺｰﾍﾞﾙ
        kRoadSpecification = 1169, kNexco = 1170, kCorbelOnly = 1394, kAlsoAllowable = 1395,
        // せん断照査
        kDeepBeam = 1296, kHalfHDouble = 1474, kLimitIncrease = 1298, kHalfHShear = 1161, kConstantAmount = 1168,
        kConstantArrangement = 1169,
        // ﾚﾍﾞﾙ2地震時に対する照査
        kLevel2 = 2281, kRangeGroup = 2282, kBothTypes = 2283, kTypeOne = 2284, kTypeTwo = 2285,
    };

    void CopyIn(const ui::BeamOptionBlock& block, int edition);
    const ui::BeamOptionBlock& Result() const { return block_; }
    ui::BeamOptionBlock& Values() { return block_; }

    // "せん断照査": the deep-beam and the 1/2H check boxes.
    bool EditionShearOptionsEnabled() const { return edition_ <= 2; }
    // "ﾚﾍﾞﾙ2地震時に対する照査".
    bool Level2CheckEnabled() const { return edition_ > 2; }
    bool Level2RangeEnabled() const { return edition_ > 2 && block_.level2 != 0; }
    // A click on the level-2 check box; the range follows (Level2RangeEnabled).
    void SetLevel2(bool checked) { block_.level2 = checked ? 1 : 0; }

private:
    ui::BeamOptionBlock block_;
    int edition_ = 4;
};

}  // namespace pier
