#pragma once
// The arbitrary loads of one design load case: the assignment table of the input-data chapter and
// the load list of the design-conditions chapter, which puts the direction's dead loads (those of
// every case) before the case's assignments. Both print a run of rows first..last (last < 0: to
// the end) with the caption on the run that starts at row 0; y moves by the printed lines only
// (caption, note), the caller adds the table's height. Conventions: table_writer.h.

#include "pier/report/tables/common/table_writer.h"

namespace pier {

class AnyloadTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // "(n)case name", then "No.", the load's name (cut to 53 mm) and the calculation of each
    // assignment; the note when there is none. -1 when the case (or an assigned load) is missing.
    int PrintCaseAnyloadTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                              int caseIndex, int first, int last);
    // "(n)case name(割当数:%d)", then the direction's commonCount dead loads and the case's
    // assignments with form, loading condition and calculation. -1 likewise.
    int PrintCaseAnyloadListTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                  int commonCount, int caseIndex, int first, int last);
};

}  // namespace pier
