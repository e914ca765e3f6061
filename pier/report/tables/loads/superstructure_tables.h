#pragma once
// The superstructure the pier carries: bearing positions of a bearing line of the cap beam, the
// action positions of the superstructure load, the bearing reactions of each design load case, and
// the level-2 superstructure inertia data of the column or the footing. Conventions:
// table_writer.h.

#include "pier/report/tables/common/table_writer.h"

namespace pier {

class SuperstructureTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // Positions first..last of bearing line 0 or 1 (a note when last < first); -1 when a position
    // is missing. With a surface y moves by it.
    int PrintBearingPositionTable(graphics::DrawingSurface* surface, graphics::Point& position, int line, int first,
                                  int last);
    // "作用位置 Ｘ / Ｙ" of each bearing line of the direction: 3 L; y does not move.
    int PrintSuperloadPositionTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction);
    // A caption and a small table per case first..last: (2n − 1) L + n tables; -1 when
    // last < first − 1 or a case is missing. With a surface y moves past all of it.
    int PrintBearingReactionTables(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                   int first, int last);
    // "■direction", the R_D case lines where they apply and the table of W_U, M_e, h_U, k_hcF,
    // k_hcG; column 1 the column's record, 0 the footing's two; allRows 1 prints every row ("-" where
    // a value does not apply), 0 only the rows that apply. The table stands 2 mm from the left of
    // the page body. With a surface y moves past all of it.
    int PrintInertiaDataTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction, int column,
                              int allRows);
    // Whether that table has anything to print: a row (with allRows 1 always) or the lines of the
    // dead-load case. With allRows 0 the footing of a pile foundation may have no row: the table
    // is then left out below the lines, and without the lines nothing of the data is printed.
    bool HasInertiaRows(int direction, int column, int allRows) const;

private:
    struct InertiaRows;
    InertiaRows SelectInertiaRows(int direction, int column, int allRows) const;
};

}  // namespace pier
