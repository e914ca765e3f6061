#pragma once
// The lists of load cases: the design load cases of a direction (column, stability and footing) and
// the cap-beam load cases of a kind (0 vertical, 1 horizontal). Both print a run of cases first..last
// (last = first − 1 asks for none), so that a section can split a long list over pages: the caption
// comes with the run that starts at case 0. Conventions: table_writer.h.

#include "pier/report/tables/common/table_writer.h"

namespace pier {

class LoadCaseTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // "■橋軸方向(全%dｹｰｽ)" with the first run, then the 11-column table (or the note when the
    // direction has no case); -1 when last < first − 1 or a case of the run is missing. With a
    // surface y moves past all of it.
    int PrintDesignLoadCaseTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                 int first, int last);
    // "(全%dｹｰｽ)" with the first run, then the table of 6 columns (5 for the horizontal kind), rows
    // 1.5 T; -1 likewise.
    int PrintBeamLoadCaseTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind, int first,
                               int last);
};

}  // namespace pier
