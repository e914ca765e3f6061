#pragma once
// The reinforcement of a checked column section in three small tables: the used rebar area and the
// rebar ratio of a face, the bar layers of a face (depth, bar, number of bars or division counts,
// pitch, area) and, for the level-2 section, the position of every bar of every layer.
//
// Writers: (surface or null, position, …) → height; without a surface nothing is drawn and y stays;
// drawing moves y by the table height. The section, the face and its layers are read in both passes
// (the shape and the layer count size the tables).

#include "pier/report/tables/common/table_writer.h"

class CRcBase;

namespace pier {

class CColumnSteelArrangeInfoLevel2;

class ColumnRebarTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // "使用鉄筋量" As (with the calculation-perpendicular bars the face includes, named in a note) and
    // "鉄筋比" p: two lines, 10 mm right of x.
    int PrintUsedRebarAndRatio(graphics::DrawingSurface* surface, graphics::Point& position, CRcBase& section,
                               int face);
    // The bar layers of a face: the ovals and the rounded rectangle by their arc and straight parts,
    // the other shapes by number of bars and pitch. atOneMm draws it at x = 1 mm.
    int PrintRebarLayerTable(graphics::DrawingSurface* surface, graphics::Point& position, CRcBase& section,
                             int face, bool atOneMm);
    // Bars firstBar..lastBar (0-based) of every layer of the arrangement's face; a layer with fewer
    // bars shows "-". -1 when the arrangement holds no layout for the face.
    int PrintBarPositionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                              const CColumnSteelArrangeInfoLevel2& arrangement, int face, int firstBar, int lastBar);
};

}  // namespace pier
