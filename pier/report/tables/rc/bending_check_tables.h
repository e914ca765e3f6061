#pragma once
// The pier's bending check tables over the shared ones (common/report/rc/bending_check_tables.h).
// The bending check of one check position as one ruled case table: the header rows with the cases,
// the stress rows (or the required-rebar rows of a cap beam designed as a corbel) and the
// minimum-rebar rows of the member's rule. The chapters print the cases in lines of
// GetBendingTableColumnsPerLine columns and call a writer once per line with that range of cases.
//
// Every writer: (surface or null, position, member, check position, …, firstCase, lastCase) →
// height. Without a surface the height at once (the member's rule is read in both passes); drawing,
// the table's top-left corner stands at the position and y is not moved (the chapter adds the
// height); -1 when the header or the stress rows meet a missing stored result or load case.
// Rows are 1.2 T high, the last one twice that when the minimum-rebar judgement takes two lines;
// columns 3, 24, 7 and 7 blanks and 11 blanks per case.

#include "common/report/rc/bending_check_tables.h"
#include "pier/report/tables/rc/bending_table_shape.h"
#include "pier/report/tables/rc/min_rebar_rows.h"
#include "pier/report/tables/rc/pier_rc_writer.h"
#include "pier/report/tables/rc/rc_case_rows.h"

namespace pier {

class BendingCheckTables : public PierRcWriter<report::BendingCheckTables> {
public:
    using PierRcWriter::PierRcWriter;

    // The level-1 footing's table of a position of the moment check root of section 0..3: four
    // header rows, the stress rows, the minimum-rebar block.
    int PrintFootingBendingTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const CRcMember& member, const CRcResultRootBase& checkPosition, int section,
                                 int firstCase, int lastCase);
    // The cap beam's table of the case list `kind`: two header rows.
    int PrintBeamBendingTable(graphics::DrawingSurface* surface, graphics::Point& position, const CRcMember& member,
                              const CRcResultRootBase& checkPosition, int kind, int firstCase, int lastCase);
    // The cap beam designed as a corbel: the required-rebar rows, and the minimum-rebar block only
    // withMinimum.
    int PrintBeamRequiredRebarTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                    const CRcMember& member, CRcResultRootBase& checkPosition, int kind,
                                    int firstCase, int lastCase, bool withMinimum);

    // The column's stress table of a check section in direction `direction` (results from the
    // direction's list, cases from the pier's list, four header rows, the stress rows with the axial
    // force); its minimum-rebar tables are ColumnCaseTables', one per rule the member ran.
    int PrintColumnStressTable(graphics::DrawingSurface* surface, graphics::Point& position,
                               const CRcResultRootBase& checkSection, int direction, int firstCase, int lastCase);

};

}  // namespace pier
