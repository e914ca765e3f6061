#pragma once
// CFDataVolume (form 431, item "数量データ" under "数量計算"): the data of the quantity calculation:
// the slope angle of the ground, the excavation depth, margin and slope, the reinforcement per
// cubic metre of concrete of beam, column and footing (tf/m3 in either unit system) and, on a pile
// foundation, the total pile length. "設定(&S)" opens "数量計算ﾃﾞｰﾀ"; OK clears the quantities and
// the cost.

#include <array>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataVolume : public CFormBase {
public:
    static constexpr int kFormId = 431;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kSlopeAngle = 2038, kDepth = 2042, kMargin = 2043, kSlope = 2044;
    // Reinforcement per m3: beam, column, footing, with their unit captions.
    static constexpr std::array<int, 3> kRebar{2054, 2046, 2048};
    static constexpr std::array<int, 3> kRebarUnits{2056, 2052, 2050};
    static constexpr int kPileLabel = 2241, kPileTotal = 2049, kPileUnit = 2242;

    explicit CFDataVolume(FormContext& context) : CFormBase(kFormId, context) {}
    // The unit captions, then the values.
    void OnInitialUpdate() override;
    void OnUpdate() override { Display(); }
    void Display() override;
    // "数量計算ﾃﾞｰﾀ" through its opener (EditVolumeData), then the form again.
    void OnSettings();
};

}  // namespace pier::ui
