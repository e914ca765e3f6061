/*
 * Builds the bending check of one check position as a single table, for a footing or for a member
 * with load states. Both print methods take the same path: the member's shape gives the row
 * counts, CaseTable lays out the grid, and the height is returned at once when there is no
 * surface. Otherwise the header, stress and minimum-rebar rows are filled in that order and the
 * table is drawn last.
 */
#include "common/report/rc/bending_check_tables.h"

#include "common/report/table/print_table.h"

#include <algorithm>

namespace report {

// The case range is inclusive: cases 0 to 4 give 5 case columns after the 4 label columns, 9 in
// all, and a width of 41 + 5 × kCaseBlanks blanks. A range whose last case lies before its first
// keeps just the label columns.
std::unique_ptr<CPrintTable> BendingCheckTables::CaseTable(int rows, int firstCase, int lastCase,
                                                          bool doubleLast) const {
    const int cases = std::max(0, lastCase - firstCase + 1);
    auto table = NewTable(rows, 4 + cases, Row12());
    // Without the rows check an empty table would address row -1.
    if (doubleLast && rows > 0) table->SetRowHeight(rows - 1, 2 * Row12());
    const int b = Blank();
    const int widths[] = {3 * b, 24 * b, 7 * b, 7 * b};
    for (int c = 0; c < 4; ++c) table->SetColumnWidth(c, widths[c]);
    for (int c = 4; c < 4 + cases; ++c) table->SetColumnWidth(c, kCaseBlanks * b);
    return table;
}

void BendingCheckTables::FillMinRebarBlock(CPrintTable& table, const BendingTableShape& shape, int firstRow,
                                           const CRcMember& member, const CRcResultRootBase& checkPosition,
                                           int list, int firstCase, int lastCase) const {
    // There is no default branch, so a form added to MinRebarForm needs its own case here or its
    // rows stay unfilled.
    switch (shape.form) {
    case MinRebarForm::FourThirds:
        FillMinRebarRowsFourThirds(table, firstRow, kMinimumCaption, checkPosition, list, firstCase, lastCase, true);
        break;
    case MinRebarForm::CrackingMoment:
        FillMinRebarRowsCrackingMoment(table, firstRow, kMinimumCaption, member, checkPosition, list, firstCase,
                                       lastCase);
        break;
    case MinRebarForm::UltimateMoment:
        FillMinRebarRowsUltimateMoment(table, firstRow, kMinimumCaption, member, checkPosition, list, firstCase,
                                       lastCase);
        break;
    case MinRebarForm::FailureMoment:
        FillMinRebarRowsFailureMoment(table, firstRow, kMinimumCaption, member, checkPosition, list, firstCase,
                                      lastCase);
        break;
    }
}

int BendingCheckTables::PrintBendingResultTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                const CRcMember& member, const CRcResultRootBase& checkPosition,
                                                int direction, int firstCase, int lastCase) {
    const BendingTableShape shape = GetBendingTableShape(member, true, false);
    // The minimum-rebar block ends the table, so the doubled row is that block's last: with
    // minFirstRow 8 and minRows 3 the table has 11 rows and row 10 is doubled.
    auto table = CaseTable(shape.minFirstRow + shape.minRows, firstCase, lastCase, shape.twoLineJudgement);
    const int height = TableHeight(*table);
    // The height is fixed before any cell is filled, so both passes return the same value. A
    // filler that changed a row height would make the drawn table disagree with it.
    if (!surface) return height;
    // A failed filler returns before DrawTable, so the caller must test for -1 before adding the
    // result to y.
    if (!FillCaseHeaderRows(*surface, checkPosition, direction, firstCase, lastCase, *table, 0, -1)) return -1;
    if (!FillStressRows(checkPosition, kBendingCaption, -1, firstCase, lastCase, *table, shape.headerRows, false, 1))
        return -1;
    FillMinRebarBlock(*table, shape, shape.minFirstRow, member, checkPosition, -1, firstCase, lastCase);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int BendingCheckTables::PrintStateBendingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CRcMember& member, const CRcResultRootBase& checkPosition,
                                               int firstCase, int lastCase) {
    const BendingTableShape shape = GetBendingTableShape(member, false, false);
    auto table = CaseTable(shape.minFirstRow + shape.minRows, firstCase, lastCase, shape.twoLineJudgement);
    const int height = TableHeight(*table);
    if (!surface) return height;
    // Passes -1 where the footing's table passes its direction.
    if (!FillCaseHeaderRows(*surface, checkPosition, -1, firstCase, lastCase, *table, 0, -1)) return -1;
    if (!FillStressRows(checkPosition, kBendingCaption, -1, firstCase, lastCase, *table, shape.headerRows, false, 1))
        return -1;
    FillMinRebarBlock(*table, shape, shape.minFirstRow, member, checkPosition, -1, firstCase, lastCase);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace report
