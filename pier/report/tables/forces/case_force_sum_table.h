#pragma once
// The closing table of the force chapters for one case: every force element of the case's force
// table (the stability result at the centre of the footing's underside, the column base result
// otherwise) with its V, H, Mx and My ("-" where the element has no such component) and the totals,
// then ΣM = ΣMx + ΣMy and, at the footing bottom in the direction of the footing step, the moment
// about the footing centre ΣM' = ΣM ± ΣV･B/2 as the stability calculation stored it. Conventions:
// table_writer.h; with a surface y moves by the height returned.

#include "pier/report/tables/forces/force_table_writer.h"

namespace pier {

class CaseForceSumTable : public ForceTableWriter {
public:
    using ForceTableWriter::ForceTableWriter;

    // "(n)case name[ (慣性力:←左)] (浮力考慮)", the table (rows 1.5 T), "・合計ﾓｰﾒﾝﾄ(ΣM = ΣMx + ΣMy)"
    // with its formula row, and the ΣM' lines. Height: the table + 3 L + the ΣM row (+ 2 L + two
    // rows); -1 when the case has no force table or names no load case.
    int PrintCaseForceSumTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                               int caseIndex, int footingBottom);
};

}  // namespace pier
