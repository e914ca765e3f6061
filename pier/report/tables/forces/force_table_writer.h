#pragma once
// The base of the force tables that the force chapters print at the centre of the footing's
// underside and at the column base (self weight, buoyancy, superstructure reactions, arbitrary
// loads, the force sum of a case): the number texts of forces, moments and lever arms, and the
// formula rows under a table ("Ｍx'" | "=" | ... | unit), each a one-row table without rules one
// line pitch high. Conventions of the writers: table_writer.h.

#include "common/report/forces/force_tables.h"
#include "pier/report/tables/common/table_writer.h"

#include <string>
#include <vector>

class CForceTableRoot;
class CPrintTable;

namespace pier {

// A term of a totals row or a row of the buoyancy summary (common/report/forces/force_tables.h).
using CForceTotalsItem = report::CForceTerm;

class ForceTableWriter : public TableWriter {
public:
    using TableWriter::TableWriter;

protected:
    // The model's column has a circular section.
    bool IsCircularColumn() const;
    // The layout of a body-part table of the column: circular parts or column parts.
    int ColumnPartsLayout() const;
    // "(n)case name[ (慣性力:←左)] (浮力考慮)": case n = caseIndex + 1 of the direction's force
    // tables, named by its load case, with its inertia direction when it has one and its buoyancy.
    std::string CaseCaption(int direction, int caseIndex, const CForceTableRoot& forces) const;

    // "%10.1f" in SI units, "%10.2f" in gravitational units.
    static const char* ForceFormat();
    static std::string ForceText(double value);
    // Lengths and lever arms: "%10.3f".
    static std::string LengthText(double value);
    // The value rounded to the decimals forces are printed with, as a printed formula uses it.
    static double RoundAsPrinted(double value);

    using FormulaCell = report::ForceTables::ForceFormulaCell;
    using FormulaRow = report::ForceTables::ForceFormulaRow;
    // "V(kN)", "H(kN)", "Mx(kN･m)", "My(kN･m)" (units of the run) centred in row `row` from `column` on.
    static void SetComponentHeads(CPrintTable& table, int row, int column);
    // The two rows of a correction of Mx for the lever arm e: "label | = | formula", then " | = | Mx
    // | + | V | × | e | = | corrected | unit".
    static std::vector<FormulaRow> CorrectionRows(const char* label, const char* formula, double mx, double v,
                                                  double e, double corrected);

    // Rows one under the other from (x, y), each a one-row table without rules one line pitch high;
    // a cell is its text's width + 2 mm, except the first `alike` columns, which are as wide in every
    // row as in the first one. Returns the rows' height (rows × L); draws only with a surface.
    int DrawFormulaRows(graphics::DrawingSurface* surface, int x, int y, const std::vector<FormulaRow>& rows,
                        int alike) const;
};

}  // namespace pier
