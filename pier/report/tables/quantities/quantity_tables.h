#pragma once
// The tables of the quantities chapter (数量計算) and of the approximate construction cost chapter
// (概算工費), both from the model's quantities record. Member parts 0 梁部, 1 柱部, 2 底版部. The units
// are always those of gravitational units ("tf", "円/tf") whatever the document's unit system, as the
// quantities are entered and computed. Conventions: table_writer.h; rows 1.2 T, y does not move.

#include "pier/report/tables/common/table_writer.h"

namespace pier {

class QuantityTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // Concrete, ordinary, circular and hollow-part formwork, reinforcement (with its ratio to the
    // concrete), falsework and excavation: 17 rows, 18 with the pile row.
    int PrintQuantityTable(graphics::DrawingSurface* surface, const graphics::Point& position);
    // Quantity, unit price and amount (thousand yen) of every item with the subtotals and the grand
    // total: 19 rows, 20 with the pile row above "合　計".
    int PrintCostTable(graphics::DrawingSurface* surface, const graphics::Point& position);

    // "杭(φ1200)": the pile diameter in millimetres.
    static std::string PileLabel(double diameterMetres);
};

}  // namespace pier
