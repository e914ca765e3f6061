#pragma once
// CFDataSafeOption (form 329, item "オプション" under "安定計算" of a direct foundation): the options
// of the stability checks, each as its word, and the correction factor γ of the bearing capacity,
// which applies only with the H21 NEXCO manual on a slope (29 asterisks otherwise). "設定(&S)" opens
// "安定計算ｵﾌﾟｼｮﾝ"; OK clears the stability and level-1 footing results.
//
// The form shows its values when it opens and after its own button, not on other views' updates.

#include <array>

#include "common/ui/forms/stability/safe_option_texts.h"
#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataSafeOption : public CFormBase {
public:
    static constexpr int kFormId = 329;
    static constexpr int kSettingsButton = 1456;
    // The value statics in the order of the template's rows.
    static constexpr int kSlopePosition = 1796, kBaseShape = 1726, kSlopeMethod = 1735, kLevelMethod = 1730,
                         kLevelOnSlopeMethod = 1739, kGamma = 1074, kGammaLabel = 1073, kFactorInput = 1745,
                         kSlopeFactorGraph = 1752, kFactorGraphSet = 1692, kStepBackSlope = 1758,
                         kSizeEffectFixed = 1762, kSlidingWidth = 1768, kLiveLoad = 1803, kRecalcEarthPressure = 1808,
                         kSlopeAngleCorrection = 1778, kEmbedmentIncrease = 1786, kDeadLoadBuoyancy = 1790,
                         kCrossEccentricity = 1793, kStepReactionCorrection = 1801, kStepSurfaceCheck = 1795,
                         kDeadLoadOverload = 1798, kBearingCheck = 1841;
    // γ applies to this method on a slope: "NEXCO(旧道路公団)設計要領(H21)".
    static constexpr int kGammaMethod = 4;
    static constexpr std::int32_t kClearMask = 0xC60;

    // The labels of the template's rows with their value statics, in order.
    using Row = forms::SafeOptionRow;
    static const std::array<Row, 21>& Rows();

    explicit CFDataSafeOption(FormContext& context) : CFormBase(kFormId, context) {}
    void Display() override;
    void OnSettings();
};

}  // namespace pier::ui
