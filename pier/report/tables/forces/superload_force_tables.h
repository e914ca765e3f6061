#pragma once
// Two force tables of the force chapters: the buoyancy summary (V and Mx per label with their
// total) and the forces of the superstructure's bearing reactions of one load case, at the centre
// of the footing's underside with the correction of Mx for the column-centre offset, or at the
// column base. Conventions: table_writer.h; with a surface y moves by the height returned.
//
// Signs: the model keeps a bearing's Mx as −X·V; the table prints X·V (the stored value negated) in
// the cells, the total and the correction line. My prints as stored.

#include "pier/report/tables/forces/force_table_writer.h"

#include <vector>

namespace pier {

class SuperloadForceTables : public ForceTableWriter {
public:
    using ForceTableWriter::ForceTableWriter;

    // A table with a crossed-out corner, "V(unit)" and "Mx(unit)", one row per label of the parallel
    // entries (V and Mx of the same labels) and "合計". Height: the table.
    int PrintBuoyancySummaryTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                  const std::vector<CForceTotalsItem>& v, const std::vector<CForceTotalsItem>& mx);

    static constexpr int kColumnBase = 0;
    static constexpr int kFootingBottom = 1;
    // "(n)case name", in footing-bottom mode "・柱中心、底版下端位置の作用力", the table of V, (X,)
    // Mx, H, (Y,) My for "支承１", "支承２" (a bearing line that does not exist shows "-") and their
    // total, and in footing-bottom mode the correction "Ｍx' = Ｍx + Ｖ･Ｘ" about the toe (the step
    // direction) or the footing centre. Positions (X, Y) only when the superstructure load is not
    // entered as V-H-M. Height: L (column base) or 6 L (footing bottom) + the table (+ 2 L of
    // correction rows); -1 when the load case does not exist (nothing drawn).
    int PrintSuperloadForceTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                 int caseIndex, int mode);
};

}  // namespace pier
