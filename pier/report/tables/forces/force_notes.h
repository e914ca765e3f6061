#pragma once
// Report pieces the force chapters share around their tables: the table of volume formulas under
// the self-weight headings, one totals row of a table (label, the terms joined by "+" and "-", "=",
// the total and the unit), a bracketed caption and the note of where the forces are taken.
// Conventions: table_writer.h.

#include "pier/report/tables/forces/force_table_writer.h"

#include <vector>

namespace pier {

class ForceNotes : public ForceTableWriter {
public:
    explicit ForceNotes(PierReportContext& context);

    // The formulas of the solids (shape name, symbol, ":", formula): box, triangular prism and
    // obelisk (shape set 0), with the circular solids and two notes (shape set 2). Drawn at the
    // position, which does not move; returns the table's height (rows × L).
    int PrintVolumeFormulaNotes(graphics::DrawingSurface* surface, graphics::Point position, int shapeSet);

    // Totals rows and the bracketed caption are the ones both programs print
    // (common/report/forces/force_tables.h).
    static constexpr int kSumV = report::ForceTables::kSumV;
    static constexpr int kSumMx = report::ForceTables::kSumMx;
    static constexpr int kSumH = report::ForceTables::kSumH;
    static constexpr int kSumMy = report::ForceTables::kSumMy;
    void PrintForceTotalsTable(graphics::DrawingSurface& surface, CPrintTable& table, int row,
                               const std::vector<CForceTotalsItem>& terms, int rowKind);
    using TotalsRow = report::ForceTables::TotalsRow;
    int PrintTotalsBlock(graphics::DrawingSurface* surface, graphics::Point position, const std::vector<TotalsRow>& rows);

    // "[text]" at the position; with a surface y moves down one line. Returns L.
    int PrintBracketCaption(graphics::DrawingSurface* surface, graphics::Point& position, const std::string& text);
    // "※橋軸方向は、段差つま先位置で作用力を求める。" (the short direction name; "底版中心" unless
    // atStep) at the position, which does not move. Returns L.
    int PrintForcePositionNote(graphics::DrawingSurface* surface, graphics::Point position, int direction, int atStep);

private:
    // The shared tables, told of this writer's observer.
    report::ForceTables& Shared();

    report::ForceTables shared_;
};

}  // namespace pier
