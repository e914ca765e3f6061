#pragma once
// The abutment's stability forms of a direct foundation (items 73, 74 and 76 of the input tree):
//
// CFDataSafeOption (form 303, "ｵﾌﾟｼｮﾝ"): the 22 options of the direct-foundation data as texts,
// shown at the form's first display only (view updates do not refresh it); "設定(&S)" opens
// "ｵﾌﾟｼｮﾝ" (EditSafeOption), whose OK clears the footing and stability results (0x7E0).
// CFDataSafeAllow (form 304, "許容値"): the allowable values, ordinary and seismic, in a drawn table
// (common/ui/forms/stability/safe_allow_table.h); the labels of the ultimate-bearing and the
// stepped-face rows greyed while their checks are off; "設定(&S)" opens "許容値" (EditSafeAllow),
// whose OK clears the stability results (0x600).
// CFDataSafeCalc (form 345, "計算実行"): runs the stability calculation and shows the summary of
// each direction on the embedded result sheet "安定計算結果" (page 0 "橋軸方向", page 1 "橋軸直角方向").
//
// The calculation ("計算実行", RunStabilityCalculation): the input check (its message; nothing
// changes); the action forces of both directions (a failing direction shows
// "<direction>の安定計算に失敗しました"; the document is not marked modified); when the bearing-capacity
// factors are entered ("支持力係数の計算方法" "入力する"), the factor sheet "支持力係数の設定" on
// copies of each direction's results and load cases (a copy that cannot be made, or anything but
// OK, stops there without a word: the forces stay, no check runs, the document is not marked
// modified); the document marked modified; the direct-foundation checks, whose failure resets both
// summaries to -1 and says "安定計算に失敗しました"; then both pages again.

#include <array>
#include <cstdint>

#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/stability/safe_option_texts.h"
#include "common/ui/results/stability/safe_result_summary.h"

namespace abutment::ui {

class CFDataSafeOption : public CFormBase {
public:
    static constexpr int kFormId = 303;
    static constexpr int kSettingsButton = 1293;
    static constexpr int kSlopePosition = 1509, kBaseShape = 1495, kLevelMethod = 1496, kSlopeMethod = 1497,
                         kLevelOnSlopeMethod = 1498, kFactorInput = 1499, kSlopeFactorGraph = 1500,
                         kFactorGraphSet = 1515, kStepBackSlope = 1501, kSizeEffectFixed = 1502,
                         kSlidingWidth = 1503, kSlopeAngleCorrection = 1504, kEmbedmentIncrease = 1505,
                         kDeadLoadBuoyancy = 1506, kCrossEccentricity = 1507, kStepReactionCorrection = 1511,
                         kStepSurfaceCheck = 1508, kDeadLoadOverload = 1510, kOverloadMethod = 1733,
                         kLiveLoad = 1513, kRecalcEarthPressure = 1514, kBearingCheck = 1512;
    using Row = forms::SafeOptionRow;
    // The 22 rows in the order of the form.
    static const std::array<Row, 22>& Rows();

    explicit CFDataSafeOption(FormContext& context) : CFormBase(kFormId, context) {}
    void Display() override;
    void OnSettings();
};

class CFDataSafeAllow : public CFormBase {
public:
    static constexpr int kFormId = 304;
    static constexpr int kSettingsButton = 1293;
    static constexpr int kUnitCaption = 1497;
    static constexpr int kStepFaceLabel = 1508, kBearingLabel = 1744;
    // Value statics per row: ground reaction, sliding, eccentricity, ultimate bearing, stepped faces.
    static constexpr std::array<int, 5> kOrdinary{1498, 1499, 1500, 1501, 1502};
    static constexpr std::array<int, 5> kSeismic{1503, 1504, 1505, 1506, 1507};

    explicit CFDataSafeAllow(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

class CFDataSafeCalc : public CFormBase {
public:
    static constexpr int kFormId = 345;
    static constexpr int kCalculateButton = 1528, kSheetPlaceholder = 1529;
    static constexpr const char* kFailed = "安定計算に失敗しました";

    explicit CFDataSafeCalc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    // ShowResults: each page's inputs from the model (the view shows them on the result sheet).
    void Display() override;
    void RunStabilityCalculation();

    // What page `direction` shows (0 the bridge axis) after the last display.
    const SafeResultSummaryPresenter::Inputs& PageInputs(int direction) const {
        return m_pages[direction != 0 ? 1 : 0];
    }
    // Displays so far (the view applies each to its sheet).
    int DisplayCount() const { return m_displays; }

private:

    std::array<SafeResultSummaryPresenter::Inputs, 2> m_pages{};
    int m_displays = 0;
};

}  // namespace abutment::ui
