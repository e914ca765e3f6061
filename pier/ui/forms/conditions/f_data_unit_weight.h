#pragma once
// CFDataUnitWeight (form 215, item "単位重量"): the ten unit weights on three read-only tabs,
// "コンクリート" (CFDataUWPG1), "水" (CFDataUWPG2) and "土" (CFDataUWPG3), with the unit of the
// program's unit system; "設定(&S)" opens the unit-weight sheet. The form caches the weights at its
// initial update; an update shows them again in the current unit system without reading them anew.

#include "common/model/loads/unit_weight.h"
#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataUnitWeight : public CFormBase {
public:
    static constexpr int kFormId = 215;
    static constexpr int kSettingsButton = 1365, kSheetPlaceholder = 1301;
    // Page controls (ids unique over the three pages).
    static constexpr int kBeam = 1276, kColumn = 1307, kFooting = 1281;      // コンクリート
    static constexpr int kWater = 1273;                                      // 水
    static constexpr int kGround = 1282, kGroundSubmerged = 1288;             // 土: 支持地盤
    static constexpr int kSurcharge = 1302, kSurchargeSubmerged = 1304;       // 上載土
    static constexpr int kStepSoil = 1308, kStepSoilSubmerged = 1310;         // 段差背面土圧用
    static constexpr int kConcreteUnits[3] = {1283, 1285, 1277};
    static constexpr int kWaterUnit = 1275, kSoilUnit = 1284;
    static constexpr int kClearMask = 0xFFF;

    explicit CFDataUnitWeight(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();

    const CUnitWeight& Cached() const { return m_weights; }

private:
    CUnitWeight m_weights;
};

}  // namespace pier::ui
