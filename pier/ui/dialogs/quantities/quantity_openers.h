#pragma once
// The quantity forms' buttons, as the forms (through their FormContext) run the quantity dialogs:
//  - EditVolumeData: "数量計算ﾃﾞｰﾀ" (CVolumeDataDlg, 432) on the quantity record's values; on OK the
//    excavation, the three reinforcement amounts and the total pile length go back (the pile count
//    and the length of one pile stay, they follow the pile arrangement), the document is marked
//    modified and the quantities and cost (0x6000) are cleared.
//  - CalculateCost: before the quantity calculation (bit 0x2000) "先に数量計算を行ってください"
//    (exclamation icon) and no dialog; otherwise "概算工費の計算" (CCostCalcDlg, 435) on a copy of the
//    quantity record with the column's shape; on OK the copy goes back, the cost (0x4000) counts as
//    calculated and the document is marked modified.
// Both return true when the user confirmed; the form then displays again.

#include "common/ui/dialogs/quantities/volume_data_presenter.h"
#include "pier/model/structure/tarvo_volume.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace pier::ui {

class FormContext;

inline constexpr forms::DialogKey kVolumeDataDialog{"CVolumeDataDlg", 432};
inline constexpr forms::DialogKey kCostCalcDialog{"CCostCalcDlg", 435};
inline constexpr const char* kQuantitiesFirstMessage = "先に数量計算を行ってください";
inline constexpr std::int32_t kCostDoneMask = 0x4000;

// The cost dialog's block: a copy of the quantity record and the column's shape.
struct CostCalcBlock {
    CTarvoVolume volume;
    bool rectangularColumn = true;
    bool hollowColumn = false;
};

VolumeDataValues VolumeDataOf(const CTarvoVolume& volume);
// The seven values and the total pile length; nothing else.
void StoreVolumeData(const VolumeDataValues& values, CTarvoVolume& volume);

bool EditVolumeData(FormContext& context);
bool CalculateCost(FormContext& context);

}  // namespace pier::ui
