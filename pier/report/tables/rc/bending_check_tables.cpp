/*
 * Builds the bending tables of the footing, the column and the cap beam out of inherited row
 * writers. The footing's is passed on whole; the others count the rows, return the height when
 * there is no surface, fill the headers, the stress or required-rebar rows and, for the beam, the
 * minimum-rebar rows, and draw last. A failed header, stress or required-rebar step returns -1
 * before DrawTable, so no half-filled table is drawn.
 */
#include "pier/report/tables/rc/bending_check_tables.h"

#include "common/report/table/print_table.h"

#include <algorithm>
#include "pier/calc/footing/footing_section_geometry.h"

namespace pier {

namespace {

// One character per line, so the text stands upright in a narrow cell.
constexpr char kBeamCaption[] = "曲\nげ\n照\n査";
// The corbel's minimum-rebar block starts below its six required-rebar rows.
constexpr int kCorbelMinFirstRow = 8;

}  // namespace

// The shared writer wants a direction, not a section number, so the section is converted first;
// the writer's return value, -1 included, is passed through.
int BendingCheckTables::PrintFootingBendingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 const CRcMember& member, const CRcResultRootBase& checkPosition,
                                                 int section, int firstCase, int lastCase) {
    return PrintBendingResultTable(surface, position, member, checkPosition, calc::GetFootingSectionDirection(section),
                                   firstCase, lastCase);
}

int BendingCheckTables::PrintColumnStressTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CRcResultRootBase& checkSection, int direction, int firstCase,
                                               int lastCase) {
    constexpr int kHeaderRows = 4;
    // kAxialStressRows and the `true` passed to FillStressRows belong together: both stand for the
    // rows with the axial force.
    auto table = CaseTable(kHeaderRows + kAxialStressRows, firstCase, lastCase, false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    if (!FillCaseHeaderRows(*surface, checkSection, direction, firstCase, lastCase, *table, 1, -1)) return -1;
    if (!FillStressRows(checkSection, kBendingCaption, direction, firstCase, lastCase, *table, kHeaderRows, true, 1))
        return -1;
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// `kind` picks the cases for the header only; the stress and minimum-rebar rows get -1 where the
// column's table passes its direction.
int BendingCheckTables::PrintBeamBendingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                              const CRcMember& member, const CRcResultRootBase& checkPosition,
                                              int kind, int firstCase, int lastCase) {
    const BendingTableShape shape = GetBendingTableShape(member, false, true);
    auto table = CaseTable(shape.minFirstRow + shape.minRows, firstCase, lastCase, shape.twoLineJudgement);
    const int height = TableHeight(*table);
    if (!surface) return height;
    if (!FillCaseHeaderRows(*surface, checkPosition, kind, firstCase, lastCase, *table, 2, -1)) return -1;
    if (!FillStressRows(checkPosition, kBeamCaption, -1, firstCase, lastCase, *table, shape.headerRows, false, 1))
        return -1;
    FillMinRebarBlock(*table, shape, shape.minFirstRow, member, checkPosition, -1, firstCase, lastCase);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int BendingCheckTables::PrintBeamRequiredRebarTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    const CRcMember& member, CRcResultRootBase& checkPosition,
                                                    int kind, int firstCase, int lastCase, bool withMinimum) {
    const BendingTableShape shape = GetBendingTableShape(member, false, true);
    const int rows = kCorbelMinFirstRow + (withMinimum ? shape.minRows : 0);
    // The double-height last row belongs to the minimum-rebar judgement. Without that block the
    // flag must be off, or the last required-rebar row would be made taller. With minRows of 4 the
    // table has 12 rows, without the block 8.
    auto table = CaseTable(rows, firstCase, lastCase, withMinimum && shape.twoLineJudgement);
    const int height = TableHeight(*table);
    if (!surface) return height;
    if (!FillCaseHeaderRows(*surface, checkPosition, kind, firstCase, lastCase, *table, 2, -1)) return -1;
    if (!FillRequiredRebarRows(checkPosition, firstCase, lastCase, *table, shape.headerRows, false)) return -1;
    if (withMinimum)
        FillMinRebarBlock(*table, shape, kCorbelMinFirstRow, member, checkPosition, -1, firstCase, lastCase);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
