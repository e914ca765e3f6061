#pragma once
// The unit prices of the approximate construction cost. The units are always those of
// gravitational units ("円/tf" also in an SI document), as the prices are entered. Conventions:
// table_writer.h.

#include "pier/report/tables/common/table_writer.h"

namespace pier {

class CostTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // 12 rows, 13 when the piles are costed; y does not move.
    int PrintCostUnitPriceTable(graphics::DrawingSurface* surface, graphics::Point& position);
};

}  // namespace pier
