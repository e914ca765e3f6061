#pragma once
// The three forms of the bridge-seat check (橋座), reached by their form ids only (no input-tree item
// leads to them):
//  - CFDataShoeSeatOption (563): how the seats are placed, the number of bearing lines, and how α and
//    the dead-load reaction Rd are found; "設定(&S)" opens "ｵﾌﾟｼｮﾝ";
//  - CFDataShoeSeatInfo (564): the initial values of new seats, the correction factor β common to all
//    seats and the initial reinforcement ("No.", "hi", "鉄筋径", "本数", "As"); "設定(&S)" opens
//    "橋座ﾃﾞｰﾀ初期値/補正係数";
//  - CFDataShoeSeatCalc (566): per bearing line the number of seats, of seats calculated and of seats
//    that fail; "計算実行" prepares the seats and opens "橋座の照査".
// The bridge-seat results are the calculation-status bit 0x1000, which the model keeps as the done
// flag of its bridge-seat record.

#include <array>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataShoeSeatOption : public CFormBase {
public:
    static constexpr int kFormId = 563;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kPositionRule = 1213, kLineRuleLabel = 2149, kLineRule = 1217, kAlphaRule = 1215,
                         kRdRule = 1216;
    static constexpr int kStars = 20;

    explicit CFDataShoeSeatOption(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

class CFDataShoeSeatInfo : public CFormBase {
public:
    static constexpr int kFormId = 564;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kGrid = 1525;
    // Area unit captions (markup) and length units (plain).
    static constexpr int kAreaUnit = 1274, kSumUnit = 1232, kLengthUnit = 1238, kLengthUnit2 = 1239;
    static constexpr int kSeatType = 1245, kAn = 1244, kLh = 2153, kLv = 1247, kAlpha = 2038, kBeta = 1824;
    static constexpr std::array<int, 2> kAnLabels{1257, 1258}, kLhLabels{1263, 1264}, kLvLabels{1265, 1266},
        kAlphaLabels{1259, 1260};
    static constexpr int kSteelCount = 1220, kSteelSum = 1273;
    static constexpr int kStars = 27;

    explicit CFDataShoeSeatInfo(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    // The grid's layout, then the values.
    void Display() override;
    void OnSettings();
};

class CFDataShoeSeatCalc : public CFormBase {
public:
    static constexpr int kFormId = 566;
    static constexpr int kCalculateButton = 1834;
    static constexpr int kGrid = 1525;

    explicit CFDataShoeSeatCalc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    // The grid's layout, then the counts.
    void Display() override;
    void OnCalculate();
};

// The cap beam's concrete design strength, yield point and steel grade into the bridge-seat
// record, which the seats' check uses.
void TakeCapBeamMaterial(CTarvoPCalc& model);

}  // namespace pier::ui
