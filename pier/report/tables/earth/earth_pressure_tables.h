#pragma once
// The tables of one earth-pressure record behind the footing step (or behind the column): the
// earth-pressure coefficients with the wall friction and surcharge, the backfill soil, the level-2
// calculation methods (newest edition) and the entered pressures (conventions: table_writer.h).
//
// memberKind: 1 the column, any other value (3) the stability and footing data. levelFlag: nonzero
// level 1 (ordinary and seismic), 0 level 2 (motion types I and II). inputView: 1 when the input-
// data chapter prints, 0 the design-conditions chapter.

#include "pier/report/tables/common/table_writer.h"

#include <string>

class CEarthPressInfo;

namespace pier {

class EarthPressureTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // The line "壁面摩擦角の取扱 : ...", the coefficient table, and with passive data the line on
    // the passive limits and their table. With a surface y moves past all of it.
    int PrintEarthPressureCoefficientTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                           int memberKind, int levelFlag, const CEarthPressInfo& info,
                                           int inputView);
    // The backfill soil: φ (φpeak, φres), C, α, kH, Ho, H and the loading width; y moves by it.
    int PrintBackfillSoilTable(graphics::DrawingSurface* surface, graphics::Point& position, int memberKind,
                               int levelFlag, const CEarthPressInfo& info, int inputView);
    // The level-2 methods of the newest edition (height 0 and nothing before it); y moves by it.
    int PrintEarthPressureMethodTable(graphics::DrawingSurface* surface, graphics::Point& position, int memberKind,
                                      int levelFlag, const CEarthPressInfo& info, int inputView);
    // The entered pressures of the member's record with the note on y (and for the column the top
    // of the pressure): table + 3 mm + L, or + 3 L for the column. y moves past all of it.
    int PrintEnteredEarthPressureTable(graphics::DrawingSurface* surface, graphics::Point& position, int memberKind,
                                       int levelFlag);

private:
    // The level-2 coefficient text of the side (0 active, 1 passive) for the member, or "-".
    std::string Level2Coefficients(const CEarthPressInfo& info, int memberKind, int side) const;
};

}  // namespace pier
