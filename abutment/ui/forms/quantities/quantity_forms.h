#pragma once
// The abutment's quantity and cost forms:
//
// CFDataVolume (form 414, "数量データ設定"): the six values of the quantity data; "設定(&S)" opens
// "数量計算ﾃﾞｰﾀ" (EditVolumeData), whose OK clears the quantities and the cost (0x1800).
// CFDataVolumeCalc (form 416, "計算実行"): the quantities of the wall and footing concrete, the
// formwork, the wall and footing reinforcement and the excavation in a grid, "-" until they are
// calculated; "計算実行" checks the body geometry and calculates them (which also prices them).
// CFDataCostCalc (form 418, "概算工費"): the same items with their unit prices (always shown),
// costs and the total; "計算実行" opens "概算工費の計算" once the quantities exist, else only
// "先に数量計算を行ってください".
//
// The units are those of the gravitational system whatever the document's: "m3", "m2", "tf" and
// "tf/m3"; the grids merge only their heading cells.

#include <cstdint>

#include "abutment/ui/forms/form_base.h"

namespace abutment::ui {

class CFDataVolume : public CFormBase {
public:
    static constexpr int kFormId = 414;
    static constexpr int kSettingsButton = 1183;
    static constexpr int kSlope = 1710, kDepth = 1711, kMargin = 1712, kExcavationSlope = 1713, kWallRebar = 1714,
                         kFootingRebar = 1715, kWallRebarUnit = 1716, kFootingRebarUnit = 1717;
    static constexpr std::int32_t kClearMask = 0x1800;

    explicit CFDataVolume(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;  // ShowVolumeData
    void OnSettings();
};

class CFDataVolumeCalc : public CFormBase {
public:
    static constexpr int kFormId = 416;
    static constexpr int kCalculateButton = 1183, kGrid = 1376;

    explicit CFDataVolumeCalc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;  // SetupVolumeGrid and ShowVolume
    void OnCalculate();
};

class CFDataCostCalc : public CFormBase {
public:
    static constexpr int kFormId = 418;
    static constexpr int kCalculateButton = 1183, kGrid = 1376;

    explicit CFDataCostCalc(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;  // SetupCostGrid and ShowCost
    void OnCalculate();
};

}  // namespace abutment::ui
