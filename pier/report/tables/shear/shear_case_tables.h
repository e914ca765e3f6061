#pragma once
// The ruled result tables of the level-1 shear checks: the footing's table of one check position
// (one column per load case, one row per quantity) and the column's two tables of one shear case
// (one column per check position along the height: the resisting shear forces and the shear
// check). The tables are drawn at the position without moving y; (surface or null, ...) → height,
// −1 when a position, a result or a load case is missing while drawing.

#include "pier/report/tables/rc/rc_case_rows.h"

class CRcResultRootBase;
class CRcShearStArrInfo;

namespace pier {

class CColumnShearCaseInfo;

class ShearCaseTables : public RcCaseRows {
public:
    using RcCaseRows::RcCaseRows;

    // Quantity rows of the footing's table: 12 before H8, 14 from H8; 15 and 18 with the shear-span
    // rows.
    static int GetShearRowCount(bool spanRows);
    // The quantity rows from firstRow for cases first..last (case k in column 4 + k − first); the
    // shear-span rows only with both flags. 1, or 0 when a case has no stored result.
    int FillShearCaseRows(CPrintTable& table, int firstRow, const CRcResultRootBase& position,
                          const CRcShearStArrInfo* arrangement, int firstCase, int lastCase, bool allowSpanRows,
                          bool spanRows) const;
    // The footing's level-1 shear table of a check position (null: −1) of section and side.
    int PrintShearCaseTable(graphics::DrawingSurface* surface, graphics::Point& position,
                            const CRcResultRootBase* checkPosition, int section, int side, int firstCase,
                            int lastCase) const;
    // The footing's shear-span rows apply to the side: the option on and, at H8, side 1.
    bool FootingSpanRows(int side) const;

    // Position columns of the column's tables beside their 31 blanks of captions, 11 blanks each;
    // at least 1.
    static int CaseColumnsPerLine(int bodyWidth, int blank, int x);
    int GetCaseTableColumnsPerLine(int x) const;
    // The column's resisting shear of the side's governing case, and the shear check of a case,
    // positions first..last (position number first + i in column 3 + i).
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
