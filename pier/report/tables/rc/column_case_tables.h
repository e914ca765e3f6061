#pragma once
// Two ruled case tables of the column's level-1 chapter built from the bending case rows: the
// stress check at a section change (with, before H8, the anchorage position of the cut-off bars
// as a second block) and the minimum-rebar check, whose shape follows the member's minimum-rebar
// rule, the edition and whether it is read as a column or a beam member. Case firstCase + i fills
// column 4 + i; drawn at the position without moving y (the section-change table moves y past its
// sign note on the first line of cases).

#include "pier/report/tables/rc/min_rebar_rows.h"

#include <cstdint>

class CRcMember;

namespace pier {

class ColumnCaseTables : public MinRebarRows {
public:
    using MinRebarRows::MinRebarRows;

    // Rows of the minimum-rebar table (the four header rows included) and the bits of the rows drawn
    // 2.4 T high. member 1: a column member; any other: a beam member.
    struct MinRebarShape {
        int rows = 0;
        std::uint32_t tallRows = 0;  // bit r: row r is tall
    };
    static MinRebarShape GetMinRebarTableShape(int rule, int member, int edition);

    int PrintColumnSectionChangeStressTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                            int direction, int number, int firstCase, int lastCase) const;
    int PrintColumnMinRebarTable(graphics::DrawingSurface* surface, graphics::Point& position, const CRcMember& member,
                                 int direction, int number, int columnMember, int firstCase, int lastCase) const;
};

}  // namespace pier
