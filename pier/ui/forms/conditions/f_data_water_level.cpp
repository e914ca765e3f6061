/*
 * Shows the water level records of the model's two conditions in the form's value texts and hands
 * them to the settings sheet for editing. Display reads both records from the model on each call,
 * so the form keeps no copy of its own; OnSettings gives out a copy and changes the model only in
 * the callback passed to ExchangeSettings.
 */
#include "pier/ui/forms/conditions/f_data_water_level.h"

#include "common/model/soil/water_level_info.h"
#include "common/ui/forms/water_level_table.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/sheets/sheet_commands.h"

namespace pier::ui {

const std::array<TableLine, 7>& WaterLevelTableLines() { return forms::kWaterLevelTableLines; }

void CFDataWaterLevel::Display() {
    for (int which = 0; which < 2; ++which) {
        CWaterLevelInfo water;
        Model().GetWaterLevel(water, which);
        const std::size_t i = static_cast<std::size_t>(which);
        const bool buoyancy = water.m_nBuoyancy != 0;
        Out().SetText(kBuoyancy[i], buoyancy ? "考慮する" : "考慮しない");
        Out().SetText(kCalculation[i], water.m_nCalcWithoutBuoyancy != 0 ? "計算する" : "計算しない");
        // Without buoyancy the calculation and height texts are greyed out but still filled with
        // the stored values.
        Out().Enable(kCalculation[i], buoyancy);
        Out().SetNumber(kHeight[i], "%10.3f m", water.m_dHw, false);
        Out().Enable(kHeight[i], buoyancy);
    }
}

void CFDataWaterLevel::OnSettings() {
    WaterLevelRecords copy = WaterLevelRecordsOf(Model());
    ExchangeSettings(kWaterLevelSheet, copy,
                     [this](const WaterLevelRecords& edited) {
                         for (int which = 0; which < 2; ++which) {
                             const CWaterLevelInfo& page = edited[static_cast<std::size_t>(which)];
                             CWaterLevelInfo water;
                             // The model's record is read first and three fields are replaced, so
                             // anything else it holds survives the write.
                             Model().GetWaterLevel(water, which);
                             // Flags are stored as 0 or 1: a page value of 5 becomes 1.
                             water.m_nBuoyancy = page.m_nBuoyancy != 0 ? 1 : 0;
                             water.m_dHw = page.m_dHw;
                             water.m_nCalcWithoutBuoyancy = page.m_nCalcWithoutBuoyancy != 0 ? 1 : 0;
                             Model().SetWaterLevel(water, which);
                         }
                     },
                     kClearMask, true);
}

}  // namespace pier::ui
