#pragma once
// The abutment's unit-weight sheet "単位重量の設定" and quantity data "数量計算ﾃﾞｰﾀ" (415) on the
// presenters both programs share, with the abutment's tables: wall and footing concrete, water and
// four soils with the backfill (pages 198, 199, 200); the excavation and the reinforcement of the
// wall and the footing, no pile length, every value checked as it is left (family B).

#include "abutment/model/root/tarvo_acalc.h"
#include "common/ui/dialogs/quantities/volume_data_presenter.h"
#include "common/ui/dialogs/unit_weight_presenter.h"
#include "common/ui/forms/form_opener.h"

#include <array>
#include <cstdint>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

inline constexpr forms::DialogKey kAbutmentUnitWeightSheet{"CDataUWPropSheet", 124};
inline constexpr forms::DialogKey kAbutmentVolumeDataDialog{"CVolumeDataDlg", 415};
inline constexpr std::int32_t kUnitWeightClearMask = 0x7EF;
inline constexpr std::int32_t kVolumeDataClearMask = 0x1800;

// Rows bound to slots of the model's unit-weight array (CTarvoACalc::UnitWeightIndex).
const UnitWeightSheetLayout& AbutmentUnitWeightLayout();
// Ids 1714 to 1719; the wall's reinforcement in rebarPerConcrete[0], the footing's in [1].
const VolumeDataLayout& AbutmentVolumeDataLayout();

// What the unit-weight sheet edits: the model's weights in stored order and the unit system.
struct UnitWeightBlock {
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    std::int32_t unitSystem = 1;
};

// The six values of the quantity data in the record's order (α, H, d, n, wall, footing).
VolumeDataValues VolumeDataFromRecord(const CTarvoVolume& volume);
void VolumeDataToRecord(const VolumeDataValues& values, CTarvoVolume& volume);

// On OK: the weights into the model (and so into its earth-pressure records), modified, 0x7EF cleared.
bool EditUnitWeights(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// On OK: the six values into the quantity record, modified, the quantities and cost (0x1800) cleared.
bool EditVolumeData(forms::FormOpener& opener, abutment::CTamsoloDoc& document);

}  // namespace abutment::ui
