#pragma once
// CFDataColumnOption (form 667, "オプション" of "柱の設計(レベル１地震時)"): the column's level-1
// options as words and numbers; an option that does not apply under the column's shape, the edition
// or another option shows 42 asterisks, disabled with its label:
//  - the reference position only for a hollow column; the symmetric bars per direction for the
//    rectangular arrangement, the rounding count ("%d" of stored + 1, at least 1) for the circular
//    one (the column's section shape);
//  - the section-change calculation method and position handling before edition index 3, the
//    method-B effective depth also only with method B; the tension main bar rule and the
//    stress-strain curve from index 3;
//  - the correction handling with its group only when the stress-strain curve is not 0;
//    "中実/中空断面の区別" then shows its word while the correction factors are computed and the
//    asterisks (with "詳細..." enabled) while they are entered; σbt only when entered.
// "設定(&S)" opens "ｵﾌﾟｼｮﾝ" on every option (ColumnOptionBlock): before edition index 3 a section-
// change handling above 1 is handed to the sheet as 0 (the model keeps it until OK). After OK all
// options go back (the rounding count as count − 1), the column's results 0x1C are cleared (its
// level-1 shear results too: τa1, τc, τa2 and the shear options change) and the document is
// marked modified. "詳細..." shows "断面補正係数" with the four factors and takes nothing back.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

struct ColumnOptionBlock;

class CFDataColumnOption : public CFormBase {
public:
    static constexpr int kFormId = 667;
    static constexpr int kSettingsButton = 1377, kDetailButton = 1927, kUnitCaption = 1630;
    // Words and numbers, with the labels that follow their enable state.
    static constexpr int kCalcDirection = 1331, kCalcPositionLabel = 2208, kCalcPosition = 1332;
    static constexpr int kMemberType = 1335, kMinRebarRule = 1336, kRebarCheckPosition = 1302, kEnvironment = 1453;
    static constexpr int kMomentMethod = 1337, kEarthPressForce = 1339;
    static constexpr int kSymmetricAxisLabel = 1345, kSymmetricAxis = 1340, kSymmetricPerpLabel = 1341,
                         kSymmetricPerp = 1342;
    static constexpr int kRoundingLabel = 1346, kRounding = 1455, kRoundingUnit = 1632;
    static constexpr int kChangeMethodLabel = 1674, kChangeMethod = 1667, kLapLength = 1813;
    static constexpr int kMethodBDepthLabel = 1683, kMethodBDepth = 1685;
    static constexpr int kChangePositionLabel = 1676, kChangePosition = 1668;
    static constexpr int kWeldMinBar = 1670, kAllowReduction = 1454, kHollowShearWidth = 1348;
    static constexpr int kTensionRuleLabel = 1349, kTensionRule = 1350, kAxialCorrection = 1351;
    static constexpr int kYieldGroup = 1357, kCurveLabel = 1358, kCurve = 1343;
    static constexpr int kDivisionsLabel = 1325, kDivisions = 1352;
    static constexpr int kModularModeLabel = 1353, kModularMode = 1354, kModularRatioLabel = 1321,
                         kModularRatio = 1518;
    static constexpr int kCorrectionGroup = 1327, kCorrectionLabel = 1359, kCorrection = 1355;
    static constexpr int kSolidHollowLabel = 1360, kSolidHollow = 1361;
    static constexpr int kBarAreaLabel = 1362, kBarArea = 1356, kTensionZoneLabel = 1363, kTensionZone = 1303;
    static constexpr int kSigmaBtGroup = 1328, kSigmaBtModeLabel = 1364, kSigmaBtMode = 1456;
    static constexpr int kSigmaBtLabel = 1322, kSigmaBt = 1519;
    static constexpr int kBarModelLabel = 1365, kBarModel = 1366;
    static constexpr const char* kStars = "******************************************";
    static constexpr std::int32_t kClearMask = 0x1C;

    explicit CFDataColumnOption(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
    void OnDetail();

    // The options as the sheet gets them (the section-change handling reset for old editions).
    ColumnOptionBlock OptionsOfModel();
};

}  // namespace pier::ui
