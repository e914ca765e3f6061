#pragma once
// What the design-condition forms hand to the dialogs and sheets they open, and take back after OK.
// A dialog registers under its class name and takes its block as the type below
// (ZW_REGISTER_DIALOG, ../view/dialog_opener.h).

#include <array>
#include <cstdint>
#include <string>

#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/ui/forms/form_opener.h"

namespace pier::ui {

// "表題の設定": the title text itself (std::string).
inline constexpr forms::DialogKey kTitleDialog{"CTitleDlg", 155};

// "単位重量の設定" (CDataUWPropSheet): the unit system of the pages (1 SI) and the ten weights.
inline constexpr forms::DialogKey kUnitWeightSheet{"CDataUWPropSheet", 134};
struct UnitWeightSheetBlock {
    std::int32_t unitSystem = 1;
    CUnitWeight weights;
};

// "水平震度の設定" (CDataHSCPropSheet): the six coefficients of each direction, bridge axis first.
inline constexpr forms::DialogKey kKhSheet{"CDataHSCPropSheet", 135};
struct KhSheetBlock {
    std::array<CKhDirectionInfo, 2> directions;
};

// "上載土の設定" (CDataSoilPropSheet, pier/ui/dialogs/structure): a copy of the model's surcharge
// soil (CTarvoSoilData), of which the form takes back the six values the sheet edits.
inline constexpr forms::DialogKey kSurchargeSoilSheet{"CDataSoilPropSheet", 136};

// "水位の設定" (CPSheetWaterLevel): kWaterLevelSheet of pier/ui/sheets/sheet_commands.h, on the
// two water-level records (WaterLevelRecords), of which the form takes back the three values per
// situation that the sheet edits.

}  // namespace pier::ui
