#pragma once
// CFDataBeamOption (form 658, item "オプション" of "梁の設計"): the thirteen options of the cap beam
// as words in four groups, "一般", "ｺｰﾍﾞﾙ", "せん断照査" and "ﾚﾍﾞﾙ2地震時に対する照査"; an option that
// does not apply under the edition shows 53 asterisks, disabled with its caption:
//  - the deep-beam increase and the shear check within 1/2H apply before edition index 3;
//  - the level-2 check applies from edition index 3 (before it the option is set to 0 in the model
//    at display, without marking the document), its range only while the check is on.
// "設定(&S)" opens "ｵﾌﾟｼｮﾝ" (BeamOptionBlock); after OK the options go back, the cap-beam results
// (0x3) are cleared and the document is marked modified.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataBeamOption : public CFormBase {
public:
    static constexpr int kFormId = 658;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kJointSection = 1152, kVerticalRebar = 1154, kRebarCheckPosition = 1302, kEnvironment = 1453;
    static constexpr int kCorbelRule = 1153, kCorbelScope = 1159;
    static constexpr int kRebarRatioRule = 1156, kDeepBeam = 1306, kDeepBeamLabel = 1192, kHalfHShear = 1157,
                         kHalfHShearLabel = 1155, kHalfHDouble = 1308, kLimitIncrease = 1310;
    static constexpr int kLevel2Group = 2290, kLevel2Label = 2291, kLevel2 = 1158, kScopeLabel = 2284, kScope = 1160;
    static constexpr const char* kStars = "*****************************************************";
    static constexpr std::int32_t kClearMask = 0x3;

    explicit CFDataBeamOption(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

}  // namespace pier::ui
