#pragma once
// CFDataColumnLV2Option (form 799, "オプション" of "柱の設計(レベル２地震時)"): the options of the
// column's level-2 check as words and numbers; where an option does not apply it shows 42
// asterisks, disabled with its label:
//  - the importance class from edition index 3; the residual displacement check from index 3 for
//    the importance class index 1 and unless both directions take their entered coefficient alone;
//  - the ductility limit before index 3, μa also only with the limit on;
//  - the safety factors only while they are entered (their groups too), those of type II (with the
//    type labels) also only from index 3;
//  - the damping constants only with isolation design, the equivalent weight only with the earth
//    pressure considered.
// "設定(&S)" opens "ｵﾌﾟｼｮﾝ" on every option with the safety factors and damping constants of both
// directions; after OK they go back, the column's level-2 results (0x10) are cleared and the
// document is marked modified.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataColumnLV2Option : public CFormBase {
public:
    static constexpr int kFormId = 799;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kDivisions = 1430, kImportanceLabel = 1489, kImportance = 1451;
    static constexpr int kResidualLabel = 1452, kResidual = 1453;
    static constexpr int kKhcAxis = 1432, kKhcPerp = 1455;
    static constexpr int kLimitLabel = 1573, kLimit = 1433, kMuLabel = 1435, kMu = 1434;
    static constexpr int kYieldCorrection = 1456, kKhcFG = 1459, kStiffnessAxis = 1431, kStiffnessPerp = 1457;
    static constexpr int kSafetyMode = 1436;
    // Per direction: the group, the type I and II labels and factors.
    static constexpr int kSafetyGroup[2] = {1425, 1437};
    static constexpr int kTypeILabel[2] = {1426, 1438};
    static constexpr int kTypeIILabel[2] = {1428, 1439};
    static constexpr int kTypeI[2] = {1440, 1442};
    static constexpr int kTypeII[2] = {1441, 1443};
    static constexpr int kIsolation = 1444;
    static constexpr int kDampingLabel[2] = {1447, 1448};
    static constexpr int kDamping[2] = {1445, 1446};
    static constexpr int kEccentric = 1449, kEarthPressure = 1458, kEquivalentWeightLabel = 2231,
                         kEquivalentWeight = 1460, kWaterLevel = 1454, kArbitraryDeadLoad = 1450;
    static constexpr const char* kStars = "******************************************";
    static constexpr std::int32_t kClearMask = 0x10;

    explicit CFDataColumnLV2Option(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

}  // namespace pier::ui
