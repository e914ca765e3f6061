#pragma once
// The data of the direct-foundation stability check: the allowable values (ordinary and seismic)
// and the embedment depths with the slope of sloped ground per direction. Conventions:
// table_writer.h. y does not move.

#include "pier/report/tables/common/table_writer.h"

namespace pier {

class StabilityTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // 4 rows, one more for the ultimate-bearing check and one for the stepped-face check.
    int PrintStabilityAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // h1 and h2, and on sloped ground β and b, per direction (a direction without a slope: "-").
    int PrintEmbedmentSlopeTable(graphics::DrawingSurface* surface, graphics::Point& position);
};

}  // namespace pier
