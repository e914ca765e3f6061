#include "pier/calc/checks/pier_rebar_bounds.h"

#include "common/model/globals.h"
#include "common/rc/positions/footing_bar_bounds.h"
#include "common/rc/section/bar_layer_bounds.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace pier::calc {

void AddPierRebar(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    using bar_layer_bounds::AddBarLayers;
    // The cap beam: the sections of the checks that are on, as the check's sheet lists them.
    const CPierBeamInfo& beam = model.GetBeamInfo();
    const char* const sides[] = {"左側の梁", "右側の梁"};
    const char* const directions[] = {"鉛直方向", "水平方向"};
    for (int side = 0; side < 2; ++side)
        for (int direction = 0; direction < 2; ++direction) {
            const CPierBeamMomentRoot* root = beam.GetMomentRoot(side, direction);
            if (root == nullptr || root->IsEnabled() == 0 || root->GetSection() == nullptr) continue;
            AddBarLayers(*root->GetSection(), std::string("梁 ") + sides[side] + " " + directions[direction],
                         g_UnitSystem, every, out);
        }
    // The column: every check section, and the level-2 sections.
    const CPierColumnInfo& column = model.GetColumnInfo();
    for (std::size_t i = 0; i < column.GetSectionCount(); ++i) {
        const CRcBentStArrInfo* bars = column.GetSectionBentRecord(static_cast<int>(i));
        if (bars == nullptr || bars->GetSection() == nullptr) continue;
        AddBarLayers(*bars->GetSection(), "柱 断面" + std::to_string(i + 1), g_UnitSystem, every, out);
    }
    for (std::size_t i = 0; i < column.GetLevel2SectionCount(); ++i) {
        const CColumnSteelArrangeInfoLevel2* record = column.GetLevel2Section(static_cast<std::ptrdiff_t>(i));
        if (record == nullptr || record->GetSection() == nullptr) continue;
        AddBarLayers(*record->GetSection(), "柱(ﾚﾍﾞﾙ2) 断面" + std::to_string(i + 1), g_UnitSystem, every, out);
    }
    footing_bar_bounds::AddFootingBarLayers(model, g_UnitSystem, every, out);
}

}  // namespace pier::calc
