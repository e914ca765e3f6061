/*
 * Builds one small table from two water-level records. The height depends on the row count and row
 * height alone, so a measuring call returns before a cell is filled. A drawing call fills the
 * cells, fits the columns to them, draws and then moves the position.
 */
#include "common/report/tables/water_level_table.h"

#include "common/model/soil/water_level_info.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"

namespace report {

int WaterLevelTable::PrintWaterLevelTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                          const std::array<CWaterLevelInfo, 2>& records) {
    auto table = NewTable(4, 3, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "", 0x411);
    table->SetCell(1, 0, "浮力の考慮", cell::kLeftMiddle);
    table->SetCell(2, 0, "浮力無視時の計算", cell::kLeftMiddle);
    table->SetCell(3, 0, "水位高 Ｈw", cell::kLeftMiddle);
    for (int state = 0; state < 2; ++state) {
        const CWaterLevelInfo& water = records[static_cast<std::size_t>(state)];
        const int column = 1 + state;
        table->SetCell(0, column, GetLoadStateName(state, 1), cell::kDefault);
        table->SetCell(1, column, GetConsiderName(water.m_nBuoyancy, 1), cell::kDefault);
        // Without buoyancy the record's other two values are not read at all; both cells get a
        // dash.
        if (water.m_nBuoyancy != 0) {
            table->SetCell(2, column, GetDoName(water.m_nCalcWithoutBuoyancy), cell::kDefault);
            table->SetCell(3, column, Number("%8.3f", water.m_dHw) + " m", cell::kDefault);
        } else {
            table->SetCell(2, column, "-", cell::kDefault);
            table->SetCell(3, column, "-", cell::kDefault);
        }
    }
    // Fitting reads the cell texts, so it has to follow the loop.
    FitColumn(*surface, *table, 0);
    // Both state columns take the width of the wider one.
    FitColumnsAlike(*surface, *table, 1, 2);
    DrawTable(*surface, *table, position.x, position.y);
    position.y += height;
    return height;
}

}  // namespace report
