#pragma once
// The forces of the arbitrary loads as the force chapters print them: one table per load (its
// properties and the force it produces, at the centre of the footing's underside or at the column
// base) and one table per case (the forces of the loads acting in the case, with their totals and,
// at the footing bottom, the correction of Mx for the column-centre offset). Conventions:
// table_writer.h; with a surface y moves by the height returned.

#include "pier/report/tables/forces/force_table_writer.h"

namespace pier {

class AnyloadForceTables : public ForceTableWriter {
public:
    using ForceTableWriter::ForceTableWriter;

    // One load: "(死荷重)" or "(活荷重)", its properties (name, form; the inertia and water rules of a
    // live load; the working width across the direction of a load on the footing) and a table of its
    // V, X, Mx (or H, Y, My). At the footing bottom (footingBottom set) `load` is a position of the
    // direction's list: below groupCount the direction's dead loads, then the loads assigned to its
    // cases (as the stability counts them); at the column base it is the load's index and deadLoad
    // chooses the dead-load form. Height: the force table + L + the property table; -1 when the
    // load does not exist.
    int PrintAnyloadForceTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                               int groupCount, int load, int deadLoad, int footingBottom);

    // Entries first..last of the case's force table (the stability result at the footing bottom,
    // the column base result otherwise): name (cut to 30 blanks), V, H, Mx, My ("-" where the load
    // has no such component), and on the run that ends with the last entry the totals over all
    // entries and, at the footing bottom, "Mx' = Mx + V･X" about the toe (step direction) or the
    // footing centre. Height: the table (+ 2 L + two formula rows); 0 when last < first; -1 when the
    // case has no force table or an entry names no load.
    int PrintCaseAnyloadTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                    int caseIndex, int first, int last, int footingBottom);
};

}  // namespace pier
