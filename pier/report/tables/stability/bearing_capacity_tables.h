#pragma once
// The ground data of the direct foundation's bearing capacity, as up to three label tables without
// rules that line up under each other: the calculation methods with the base shape and the footing
// dimensions, the soil constants with the size-effect factors, and the unit weights with the
// supporting ground's seismic coefficients. Rows L high; columns label, symbol, separator, value
// (right), unit. Conventions: table_writer.h.

#include "pier/report/tables/common/table_writer.h"

#include <string>
#include <vector>

class CPrintTable;

namespace pier {

class BearingCapacityTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // withNeighbours: the method table, the soil constants and the unit weights, ":" separators;
    // otherwise the soil constants alone with "=". Returns the heights of the tables printed; with
    // a surface each table moves y by its height.
    int PrintBearingCapacityTable(graphics::DrawingSurface* surface, graphics::Point& position, int withNeighbours);
    // 5 rows, 6 on sloped ground.
    int PrintBearingMethodTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // 6 rows.
    int PrintBearingUnitWeightTable(graphics::DrawingSurface* surface, graphics::Point& position);

private:
    struct Row {
        std::string label;
        std::string symbol;
        std::string value;
        std::string unit;
        int labelFlags = 0x11;
        int valueFlags = 0x14;
        bool word = false;  // a word in the value column: it may run on into the unit column
    };
    // Fills, sizes and draws a table of the rows (see the .cpp for the shared width rule); `soil`
    // marks the soil-constant table.
    int DrawRows(graphics::DrawingSurface& surface, graphics::Point& position, const std::vector<Row>& rows,
                 const char* separator, bool soil);
};

}  // namespace pier
