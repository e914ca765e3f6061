#pragma once
// What the quantity and cost forms hand to the dialogs they open, by class name and template id,
// and what they take back after OK (the dialogs register under the class names with
// ZW_REGISTER_DIALOG, ../view/dialog_opener.h, and take their blocks as the types below).

#include <array>
#include <cstdint>

#include "pier/model/structure/tarvo_volume.h"
#include "pier/ui/forms/form_opener.h"

namespace pier::ui {

// "数量計算ﾃﾞｰﾀ" (CVolumeDataDlg): the excavation geometry, the reinforcement per cubic metre of
// concrete of beam, column and footing (tf/m3 whatever the unit system), and the pile item: whether
// the foundation is on piles, the pile count and the length of one pile (for "杭長計算(&L)...") and
// the total pile length. After OK the form takes back everything but the pile flag, count and
// length.
inline constexpr DialogKey kVolumeDataDialog{"CVolumeDataDlg", 432};
struct VolumeDataBlock {
    double slopeAngle = 0.0;        // α, degrees
    double excavationDepth = 0.0;   // H, m
    double excavationMargin = 0.0;  // d, m
    double excavationSlope = 0.0;   // n of 1:n
    std::array<double, 3> rebarPerConcrete{};  // 梁部, 柱部, 底版部
    std::int32_t pileFlag = 0;
    std::int32_t pileCount = 0;
    double pileLength = 0.0;        // m, one pile
    double pileTotalLength = 0.0;   // m
};

// "概算工費の計算" (CCostCalcDlg): a copy of the quantity record, in which the dialog enters the unit
// prices and computes the cost (CTarvoVolume::CalcCost), whether the column is not circular (no
// circular formwork) and whether it is hollow (hollow formwork and shoring). After OK the record
// comes back whole and the cost counts as calculated.
inline constexpr DialogKey kCostCalcDialog{"CCostCalcDlg", 435};
struct CostCalcBlock {
    CTarvoVolume volume;
    std::int32_t notCircular = 1;
    std::int32_t hollow = 0;
};

}  // namespace pier::ui
