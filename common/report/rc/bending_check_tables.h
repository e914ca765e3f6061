#pragma once
// The bending check of one check position as one ruled case table: the header rows with the cases,
// the stress rows and the minimum-rebar rows of the member's rule (bending_table_shape.h picks the
// block's form and the filler that writes it). The chapters print the cases in lines of
// GetBendingTableColumnsPerLine columns and call a writer once per line with that range of cases.
//
// Every writer: (surface or null, position, member, check position, …, firstCase, lastCase) →
// height. Without a surface the height at once (the member's rule is read in both passes); drawing,
// the table's top-left corner stands at the position and y is not moved (the chapter adds the
// height); -1 when the header or the stress rows meet a missing stored result or load case.
// Rows are 1.2 T high, the last one twice that when the minimum-rebar judgement takes two lines;
// columns 3, 24, 7 and 7 blanks and 11 blanks per case.

#include "common/report/rc/bending_table_shape.h"
#include "common/report/rc/min_rebar_rows.h"

#include <memory>

namespace report {

class BendingCheckTables : public MinRebarRows {
public:
    using MinRebarRows::MinRebarRows;

    static constexpr const char* kBendingCaption = "曲\nげ\nに\n対\nす\nる\n照\n査";
    static constexpr const char* kMinimumCaption = "最\n小\n鉄\n筋\n量";

    // A footing's table of a check position with its cases from the list of `direction` (0 along the
    // bridge axis, 1 across it): four header rows, the stress rows, the minimum-rebar block.
    int PrintBendingResultTable(graphics::DrawingSurface* surface, graphics::Point& position, const CRcMember& member,
                                const CRcResultRootBase& checkPosition, int direction, int firstCase, int lastCase);
    // A member's table with one header row of load states ("常時" / "地震時") in place of the
    // cases' names (the abutment's parapet): the stress rows from row 1, the block from row 8.
    int PrintStateBendingTable(graphics::DrawingSurface* surface, graphics::Point& position, const CRcMember& member,
                               const CRcResultRootBase& checkPosition, int firstCase, int lastCase);

    // Fills the minimum-rebar block of the shape's form from firstRow (the writer the shape names:
    // the form by the member's rule and, under the highway-bridge design code, the edition).
    void FillMinRebarBlock(CPrintTable& table, const BendingTableShape& shape, int firstRow,
                           const CRcMember& member, const CRcResultRootBase& checkPosition, int list, int firstCase,
                           int lastCase) const;

protected:
    // The table of the shape's rows with the case columns, every row 1.2 T (the last doubled when
    // asked).
    std::unique_ptr<CPrintTable> CaseTable(int rows, int firstCase, int lastCase, bool doubleLast) const;
};

}  // namespace report
