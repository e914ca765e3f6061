#pragma once
// What the stirrup display ("スターラップの表示") shows of one shear check position's stirrups,
// read-only: Awn, Awmin and Aw ("%10.1f" mm² or "%10.3f" cm²), θ ("%10.2f"), the bar, the number of
// legs and the spacing ("%10.1f" mm or "%10.2f" cm) under "間隔(mm)" or "間隔(cm)". Aw below Awn
// is marked red (equal is not).
//
// Opener contract: Show(the position's arrangement, the global unit system); nothing comes back.

#include "common/ui/dialogs/shear/stirrup_layouts.h"

#include <cstdint>
#include <string>

class CRcShearStArrInfo;

class StirrupViewPresenter {
public:
    explicit StirrupViewPresenter(const StirrupViewLayout& layout = kPierStirrupView) : layout_(layout) {}

    void Show(const CRcShearStArrInfo& arrangement, std::int32_t unitSystem);

    const StirrupViewLayout& Layout() const { return layout_; }
    std::int32_t UnitSystem() const { return unitSystem_; }
    bool Insufficient() const { return insufficient_; }
    std::string AwnText() const { return awn_; }
    std::string AwminText() const { return awmin_; }
    std::string AwText() const { return aw_; }
    std::string AngleText() const { return angle_; }
    std::string BarText() const { return bar_; }
    std::string CountText() const { return count_; }
    std::string SpacingText() const { return spacing_; }
    std::string SpacingLabel() const { return spacingLabel_; }

private:
    const StirrupViewLayout& layout_;
    std::int32_t unitSystem_ = 1;
    bool insufficient_ = false;
    std::string awn_, awmin_, aw_, angle_, bar_, count_, spacing_, spacingLabel_;
};
