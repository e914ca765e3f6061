#pragma once
// The ruled result tables of the level-1 shear checks: the footing's table of one check position
// (the shared table, common/report/rc/shear_case_tables.h) and the column's two tables of one shear
// case (one column per check position along the height: the resisting shear forces and the shear
// check). The tables are drawn at the position without moving y; (surface or null, ...) → height,
// −1 when a position, a result or a load case is missing while drawing.

#include "common/report/rc/shear_case_tables.h"
#include "pier/report/tables/rc/pier_rc_writer.h"

namespace pier {

class CColumnShearCaseInfo;

class ShearCaseTables : public PierRcWriter<report::ShearCaseTables> {
public:
    using PierRcWriter::PierRcWriter;

    // The column's resisting shear of the side's governing case, and the shear check of a case,
    // positions first..last (position number first + i in column 3 + i); its positions per line:
    // GetCaseTableColumnsPerLine (31 blanks of captions).
    int PrintColumnResistingShearTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                       int side, int firstPosition, int lastPosition) const;
    int PrintColumnShearCheckTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                   int caseIndex, int firstPosition, int lastPosition) const;
    int FillColumnForceRows(const CColumnShearCaseInfo& shearCase, int firstPosition, int lastPosition,
                            CPrintTable& table, bool fromH8) const;
    int FillResistingShearRows(const CColumnShearCaseInfo& shearCase, int firstRow, int firstPosition,
                               int lastPosition, CPrintTable& table) const;
    int FillColumnShearCheckRows(const CColumnShearCaseInfo& shearCase, int firstRow, int direction,
                                 int firstPosition, int lastPosition, CPrintTable& table, bool fromH8,
                                 bool axial) const;

private:
    // A column table's caption cells of a row: name (left, joined to the symbol), symbol (left), unit.
    void ColumnRowHead(CPrintTable& table, int row, const char* name, const char* symbol, int unitKind) const;
    int DrawColumnTable(graphics::DrawingSurface& surface, CPrintTable& table, const graphics::Point& position) const;
};

}  // namespace pier
