#pragma once
// The abutment's "水位の設定" (CDataWaterLevelPropSheet, pages CDataWaterLevelPG1 "常時" and
// "地震時"): the shared water-level sheet on the abutment's ids (1228, 1229, 1223) and its picture of
// the abutment in the water.

#include "abutment/ui/dialogs/loads/loads_layouts.h"
#include "common/ui/option_sheets/view/water_level_sheet.h"

namespace abutment_loads {

using CDataWaterLevelPG1 = CPPageWaterLevel;

class CDataWaterLevelPropSheet : public CPSheetWaterLevel {
public:
    explicit CDataWaterLevelPropSheet(wxWindow* parent) : CPSheetWaterLevel(parent, kAbutmentWaterLevelLayout) {}
};

}  // namespace abutment_loads
