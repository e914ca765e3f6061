#include "pier/report/tables/rc/bending_check_tables.h"

#include "common/report/table/print_table.h"

#include <algorithm>
#include "pier/calc/footing/footing_section_geometry.h"

namespace pier {

namespace {

constexpr char kBendingCaption[] = "曲\nげ\nに\n対\nす\nる\n照\n査";
constexpr char kBeamCaption[] = "曲\nげ\n照\n査";
constexpr char kMinimumCaption[] = "最\n小\n鉄\n筋\n量";
// The corbel's minimum-rebar block starts below its six required-rebar rows.
constexpr int kCorbelMinFirstRow = 8;

}  // namespace

std::unique_ptr<CPrintTable> BendingCheckTables::CaseTable(int rows, int firstCase, int lastCase,
                                                          bool doubleLast) const {
    const int cases = std::max(0, lastCase - firstCase + 1);
    auto table = NewTable(rows, 4 + cases, Row12());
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

int BendingCheckTables::PrintFootingBendingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 const CRcMember& member, const CRcResultRootBase& checkPosition,
                                                 int section, int firstCase, int lastCase) {
    const BendingTableShape shape = GetBendingTableShape(member, true, false);
    auto table = CaseTable(shape.minFirstRow + shape.minRows, firstCase, lastCase, shape.twoLineJudgement);
    const int height = TableHeight(*table);
    if (!surface) return height;
    const int direction = calc::GetFootingSectionDirection(section);
    if (!FillCaseHeaderRows(*surface, checkPosition, direction, firstCase, lastCase, *table, 0, -1)) return -1;
    if (!FillStressRows(checkPosition, kBendingCaption, -1, firstCase, lastCase, *table, shape.headerRows, false, 1))
        return -1;
    FillMinRebarBlock(*table, shape, shape.minFirstRow, member, checkPosition, -1, firstCase, lastCase);
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int BendingCheckTables::PrintColumnStressTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CRcResultRootBase& checkSection, int direction, int firstCase,
                                               int lastCase) {
    constexpr int kHeaderRows = 4;
    auto table = CaseTable(kHeaderRows + kAxialStressRows, firstCase, lastCase, false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    if (!FillCaseHeaderRows(*surface, checkSection, direction, firstCase, lastCase, *table, 1, -1)) return -1;
    if (!FillStressRows(checkSection, kBendingCaption, direction, firstCase, lastCase, *table, kHeaderRows, true, 1))
        return -1;
    DrawTable(*surface, *table, position.x, position.y);
    return height;
}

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
