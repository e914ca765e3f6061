#pragma once
// The force tables that both programs' force chapters print at the centre of the footing's
// underside and at their members: the body parts of one self-weight calculation (dimensions and
// weight; forces and lever arms), the labelled table of vertical forces with its total, the totals
// rows that add and deduct groups of parts ("ΣV = 120.0 + 35.2 - 4.1 = 151.1 kN"), and the
// bracketed caption.
//
// The body-part tables print the parts they are given: the caller takes them from the calculation
// it has just run (ListedParts of the model's part slots), so that what a table prints never
// depends on which calculation ran before it. A part marked deducted prints V, H, Mx and My negated
// and the totals add the negated values; dimensions and lever arms print as stored. With no part the
// tables print nothing, not even their caption lines, and return 0.
// Conventions: common/report/writer/table_writer.h; with a surface y moves by the height returned.

#include "common/model/forces/force_total.h"
#include "common/report/writer/table_writer.h"

#include <span>
#include <string>
#include <vector>

class CForceTableRoot;
class CPrintTable;

namespace report {

// A term of a totals row or a row of the labelled vertical-force table: the deduct flag (the
// labelled table does not read it), the value with the model's sign and a label (the totals row does
// not read it).
struct CForceTerm {
    int m_nSubtract = 0;
    double m_dValue = 0.0;
    std::string m_strText;
};

class ForceTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // A case's superstructure forces as both programs print them: "(n)name" at the point, at the
    // footing's underside (member not null) a blank line and "・{member}中心、底版下端位置の作用力"
    // under it; and the table's heads "項　目" (over the item and symbol columns) and "単位".
    // Returns the y below the lines; draws with a surface only.
    int PrintSuperstructureCaseHead(graphics::DrawingSurface* surface, const graphics::Point& at, int caseIndex,
                                    const std::string& caseName, const char* member, CPrintTable& table) const;
    // An item's cells of such a table in row `row`: the label with its symbol (one in brackets on
    // the right, else on the left), or without a symbol the label over both columns.
    static void SetItemCells(CPrintTable& table, int row, const char* label, const char* symbol);
    // The title over the correction of Mx at the footing's underside: about the toe in the step
    // direction, else about the footing's centre.
    static const char* FootingCorrectionTitle(bool stepDirection);

    // The parts a table lists, in slot order: a shape kind and |V| > 0.00001.
    static std::vector<CForceTotal> ListedParts(std::span<const CForceTotal> slots);

    // Layouts of the body-part table (the dimension columns after H).
    static constexpr int kRectangularParts = 0;  // B, L
    static constexpr int kColumnParts = 1;       // B1, L1, B2, L2
    static constexpr int kCircularParts = 2;     // R, tanα, φ1, φ2 (degrees)
    // Column widths: each dimension (lever-arm) column as wide as its own texts, or one common
    // width for all of them.
    static constexpr bool kOwnWidths = false;
    static constexpr bool kAlikeWidths = true;

    // "■title" (none for an empty title), "単位重量γ= %s %s", then the table of the parts with their
    // dimensions and V and a totals row "合　計". Height: the table + one line per text line.
    int PrintBodyVolumeTable(graphics::DrawingSurface* surface, graphics::Point& position,
                             const std::vector<CForceTotal>& parts, const std::string& title, double unitWeight,
                             int layout, bool widths = kOwnWidths);

    // Modes of the force table.
    static constexpr int kVertical = 0;  // V, X, Mx
    static constexpr int kSeismic = 1;   // V, H, Y, My
    static constexpr int kCombined = 2;  // V, X, Mx, H, Y, My (any other mode)
    // The force table of the parts in the mode, under the line "(H=V･kH , kH=%s)" in modes 1 and 2
    // (kh serves only that line), "計" with the sums and "-" under the lever arms. Height: the table
    // (+ one line in modes 1 and 2).
    int PrintBodyWeightForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                  const std::vector<CForceTotal>& parts, double kh, int mode,
                                  bool widths = kOwnWidths);

    // A table with a crossed-out corner, "V(unit)" and "Mx(unit)", one row per label of the parallel
    // entries (label and V from v, Mx from mx) and "合計". Height: the table.
    int PrintVerticalForceTotals(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const std::vector<CForceTerm>& v, const std::vector<CForceTerm>& mx);

    // Row kinds of a totals row.
    static constexpr int kSumV = 0;
    static constexpr int kSumMx = 1;
    static constexpr int kSumH = 2;
    static constexpr int kSumMy = 3;
    // Fills row `row` of a table of 2 n + 4 columns with "ΣV" ("ΣMx", "ΣH", "ΣMy"), "=" and the
    // first term, "+" or "-" and the magnitude of every further term (so that the term is added or,
    // with its deduct flag, taken away), "=", the total of the printed values and the unit; widens
    // the columns (label, one width for the operators, one for the values, unit), never narrowing
    // them: start from a table whose columns are 0 wide and fill its rows one by one. Draws nothing.
    void PrintForceTotalsTable(graphics::DrawingSurface& surface, CPrintTable& table, int row,
                               const std::vector<CForceTerm>& terms, int rowKind) const;

    // One row of a totals block: its kind (kSumV ..) and its terms.
    struct TotalsRow {
        int kind = kSumV;
        std::vector<CForceTerm> terms;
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

    // Rows one under the other from (x, y), each a one-row table without rules one line pitch high;
    // a cell is its text's width + 2 mm, except the first `alike` columns, which are as wide in every
    // row as in the first one. Returns the rows' height (rows × L); draws only with a surface.
    struct ForceFormulaCell {
        std::string text;
        int flags = 0x12;  // centred
    };
    using ForceFormulaRow = std::vector<ForceFormulaCell>;
    int DrawFormulaRows(graphics::DrawingSurface* surface, int x, int y, const std::vector<ForceFormulaRow>& rows,
                        int alike) const;

    // How a program prints the force sum of a case: row height in tenths of T, the least width of
    // the value columns in blanks, and the load kinds 0..namedKinds-1 whose names (in the hydrodynamic
    // form or not) fix the width of the name column.
    struct CaseForceSumStyle {
        int rowTenths = 15;
        int leastBlanks = 9;
        int namedKinds = 17;
        bool hydrodynamicNames = true;
    };
    // The moment about the footing centre as the stability calculation stored it: ΣM, the step sign,
    // the footing width B and ΣM'; shown only at the footing's underside in the step direction.
    struct FootingCentreMoment {
        bool shown = false;
        double sumM = 0.0;
        double stepSign = 1.0;
        double b = 0.0;
        double sumMDash = 0.0;
    };
    // The closing table of the force chapters for one case: the caption line, every force element
    // of the table with its V, H, Mx and My ("-" where the element has no such component) and the
    // totals (CForceTableRoot::GetTotal), then "・合計ﾓｰﾒﾝﾄ(ΣM = ΣMx + ΣMy)" with its formula row (a
    // negative ΣMy written "-" and its magnitude) and, when shown, "・底版中心位置のﾓｰﾒﾝﾄ(ΣM'=ΣM +
    // ΣV･B/2)" with its two rows. Height: the table + 3 L + the ΣM row (+ 2 L + two rows); -1 when
    // an element cannot be read.
    int PrintCaseForceSum(graphics::DrawingSurface* surface, graphics::Point& position, const CForceTableRoot& forces,
                          const std::string& caption, const FootingCentreMoment& centre, const CaseForceSumStyle& style);

private:
    int PrintForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                        const std::vector<CForceTotal>& parts, double kh, int mode, bool widths);
};

}  // namespace report
