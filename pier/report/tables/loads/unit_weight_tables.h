#pragma once
// The tables of unit weights, horizontal seismic coefficients and water levels that the input-data
// and design-conditions chapters print (conventions: table_writer.h).

#include "pier/report/tables/common/table_writer.h"

namespace pier {

class UnitWeightTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // "(単位:kN/m3)" and the 8 × 4 table of concretes, water and soils: L + the table. With a
    // surface y moves by L only (the unit line), not by the table.
    int PrintUnitWeightTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // The 7 × 4 table of the six coefficients per direction; y does not move.
    int PrintSeismicCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // Buoyancy, the second calculation without it and the water level, ordinary and seismic; with a
    // surface y moves by the table.
    int PrintWaterLevelTable(graphics::DrawingSurface* surface, graphics::Point& position);
};

}  // namespace pier
