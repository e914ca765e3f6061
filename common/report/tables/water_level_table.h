#pragma once
// The water-level table that both programs' input-data and design-conditions chapters print:
// buoyancy, the second calculation without it and the water level Hw, for the ordinary (left) and
// the seismic (right) record. Conventions: table_writer.h.

#include "common/report/writer/table_writer.h"

#include <array>

class CWaterLevelInfo;

namespace report {

class WaterLevelTable : public TableWriter {
public:
    using TableWriter::TableWriter;

    // The 4 × 3 table of the two records; a record without buoyancy shows "-" below its
    // "考慮しない". With a surface y moves by the table.
    int PrintWaterLevelTable(graphics::DrawingSurface* surface, graphics::Point& position,
                             const std::array<CWaterLevelInfo, 2>& records);
};

}  // namespace report
