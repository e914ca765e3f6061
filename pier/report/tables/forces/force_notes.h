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
    using ForceTableWriter::ForceTableWriter;

    // The formulas of the solids (shape name, symbol, ":", formula): box, triangular prism and
    // obelisk (shape set 0), with the circular solids and two notes (shape set 2). Drawn at the
    // position, which does not move; returns the table's height (rows × L).
    int PrintVolumeFormulaNotes(graphics::DrawingSurface* surface, graphics::Point position, int shapeSet);

    // Row kinds of a totals row.
    static constexpr int kSumV = 0;
    static constexpr int kSumMx = 1;
    static constexpr int kSumH = 2;
    static constexpr int kSumMy = 3;
    // Fills row `row` of a table of 2 n + 4 columns with "ΣV" ("ΣMx", "ΣH", "ΣMy"), "=" and the
    // first term, "+" or "-" and the absolute value of every further term (so that the term is added
    // or, with its subtract flag, taken away), "=", the total and the unit; widens the columns (label,
    // one width for the operators, one for the values, unit), never narrowing them: start from a
    // table whose columns are 0 wide and fill its rows one by one. Draws nothing.
    void PrintForceTotalsTable(graphics::DrawingSurface& surface, CPrintTable& table, int row,
                               const std::vector<CForceTotalsItem>& terms, int rowKind) const;

    // One row of a totals block: its kind (kSumV ..) and its terms.
    struct TotalsRow {
        int kind = kSumV;
        std::vector<CForceTotalsItem> terms;
    };
    // "■合計" at the position, one line, then a table without rules of one row a line pitch high
    // per totals row (PrintForceTotalsTable), as many columns as the terms of the first row ask.
    // The position does not move; returns L + the rows' height.
    int PrintTotalsBlock(graphics::DrawingSurface* surface, graphics::Point position, const std::vector<TotalsRow>& rows);

    // "[text]" at the position; with a surface y moves down one line. Returns L.
    int PrintBracketCaption(graphics::DrawingSurface* surface, graphics::Point& position, const std::string& text);
    // "※橋軸方向は、段差つま先位置で作用力を求める。" (the short direction name; "底版中心" unless
    // atStep) at the position, which does not move. Returns L.
    int PrintForcePositionNote(graphics::DrawingSurface* surface, graphics::Point position, int direction, int atStep);
};

}  // namespace pier
