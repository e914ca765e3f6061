#pragma once
// The input of a direct foundation's stability check as both programs print it (input data, design
// conditions, stability chapter): the allowable values (ordinary and seismic), the embedment depths
// with the slope per direction, and the ground data: the bearing-capacity methods with the base
// shape and the footing dimensions, the soil constants with the size-effect values, the unit weights
// with the supporting ground's seismic coefficients. The stability record is the same in both
// programs; each answers the hooks from its own model (the slope's direction, the footing's
// dimensions, the coefficients, its wording of the methods). Conventions: table_writer.h.

#include "common/report/writer/table_writer.h"

#include <string>
#include <vector>

class CTarvoSafetyDirectInfo;

namespace report {

class DirectFoundationTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // 4 rows, one more for the ultimate-bearing check and one for the stepped-face check, in that
    // order; y does not move.
    int PrintStabilityAllowableTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // h1 and h2, and with a slope method β and b, per direction (a direction without a slope: "-");
    // y does not move.
    int PrintEmbedmentSlopeTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // withNeighbours: the method table, the soil constants and the unit weights, ":" separators;
    // otherwise the soil constants alone with "=". Returns the heights of the tables printed; with
    // a surface each table moves y by its height.
    int PrintBearingCapacityTable(graphics::DrawingSurface* surface, graphics::Point& position, int withNeighbours);
    // 5 rows, 6 on sloped ground.
    int PrintBearingMethodTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // 6 rows.
    int PrintBearingUnitWeightTable(graphics::DrawingSurface* surface, graphics::Point& position);

protected:
    virtual const CTarvoSafetyDirectInfo& DirectInfo() const = 0;
    // Whether the slope's β and b of the direction are printed (a slope method chosen, the slope lying
    // in the direction).
    virtual bool SlopeInDirection(int direction) const = 0;
    // The step direction (0 the bridge axis, 1 across it); its footing row says "(段差方向)".
    virtual int StepDirection() const = 0;
    // The footing's dimension printed for the direction, m.
    virtual double FootingDimension(int direction) const = 0;
    // The supporting ground's design horizontal seismic coefficient of the direction.
    virtual double GroundKh(int direction) const = 0;
    // The program's name of a bearing-capacity method.
    virtual const char* BearingMethodName(int method) const = 0;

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

}  // namespace report
