#pragma once
// Two ruled case tables of the column's level-1 chapter: the stress check at a section change
// (with, before H8, the anchorage position of the cut-off bars as a second block) and the
// minimum-rebar check, whose shape follows the member's minimum-rebar rule, the edition and whether
// it is read as a column or a beam member. The tables are the shared ones of a member's check
// section (common/report/rc/member_case_tables.h) over the column's check sections, whose results
// stand in the list of their direction. Case firstCase + i fills column 4 + i; drawn at the position
// without moving y (the section-change table moves y past its sign note on the first line of cases).

#include "common/report/rc/member_case_tables.h"
#include "pier/report/tables/rc/pier_rc_writer.h"

class CRcMember;

namespace pier {

class ColumnCaseTables : public PierRcWriter<report::MemberCaseTables> {
public:
    using PierRcWriter::PierRcWriter;

    int PrintColumnSectionChangeStressTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                            int direction, int number, int firstCase, int lastCase) const;
    int PrintColumnMinRebarTable(graphics::DrawingSurface* surface, graphics::Point& position, const CRcMember& member,
                                 int direction, int number, int columnMember, int firstCase, int lastCase) const;
};

}  // namespace pier
