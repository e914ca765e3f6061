/*
 * Builds the force tables of a report: a body's parts with their dimensions, the forces they
 * produce, the sums over several bodies and the force summary of a load case. Most printers serve
 * two passes: without a surface they return the height alone, with one they also fill, size and
 * draw the table, and the height is worked out before the passes part so that both agree. The
 * volume and force tables number the same kind of part list from 1 and give a deducted part a
 * negative sign. They add unrounded values, while the Σ rows and the ΣM formula add values rounded
 * as printed.
 */
#include "common/report/forces/force_tables.h"

#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/forces/solid_primitives.h"
#include "common/model/text/name_tables.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace report {

// Returns the y at which the table goes, not a height, and leaves the drawing of the table to the
// caller, since only its head cells are set here. Without a member the table starts one line below
// the title; with one it starts three lines below, for the title, a blank line and the position
// caption. caseIndex counts from 0 and prints from 1, so index 0 reads "(1)".
int ForceTables::PrintSuperstructureCaseHead(graphics::DrawingSurface* surface, const graphics::Point& at,
                                             int caseIndex, const std::string& caseName, const char* member,
                                             CPrintTable& table) const {
    const int pitch = Pitch();
    int y = at.y;
    TextLine(surface, at.x, y, FormatText("(%d)%s", caseIndex + 1, caseName.c_str()));
    y += pitch;
    if (member != nullptr) {
        y += pitch;
        TextLine(surface, at.x, y, FormatText("・%s中心、底版下端位置の作用力", member));
        y += pitch;
    }
    table.SetCell(0, 0, "項　目", 0x112);
    table.SetCell(0, 2, "単位", cell::kDefault);
    return y;
}

// A null symbol means an item without one: the label then takes other flags and the second cell is
// blanked. The null test has to come before the std::string is built, because a string cannot be
// made from a null pointer. A symbol that opens with a bracket is set to the right, others to the
// left.
void ForceTables::SetItemCells(CPrintTable& table, int row, const char* label, const char* symbol) {
    if (symbol != nullptr) {
        table.SetCell(row, 0, label, 0x911);
        const std::string text = symbol;
        table.SetCell(row, 1, text, text.starts_with("(") ? cell::kRightMiddle : cell::kLeftMiddle);
    } else {
        table.SetCell(row, 0, label, 0x111);
        table.SetCell(row, 1, "", cell::kLeftMiddle);
    }
}

const char* ForceTables::FootingCorrectionTitle(bool stepDirection) {
    return stepDirection ? "・底版つま先位置の作用力(鉛直反力によるﾓｰﾒﾝﾄの補正)"
                         : "・底版中心位置の作用力(鉛直反力によるﾓｰﾒﾝﾄの補正)";
}

namespace force_tables_detail {

// 180/π, for part angles that are held in radians and printed in degrees.
constexpr double kDegreesPerRadian = 57.29577951308227;
constexpr double kPi = 3.141592653589793;

// A deducted part enters with the opposite sign.
double SignedValue(const CForceTotal& part, double value) { return part.m_bDeducted != 0 ? -value : value; }

// The columns of a force table by what they hold, in the mode's order.
enum class ForceColumn { V, X, Mx, H, Y, My };

// The order here is the order of the printed columns, and PrintForceTable finds column c at index
// c - 1 because its column 0 holds the part number. A mode other than the vertical and seismic
// ones gives all six columns.
std::vector<ForceColumn> ForceColumnsOf(int mode) {
    if (mode == ForceTables::kVertical) return {ForceColumn::V, ForceColumn::X, ForceColumn::Mx};
    if (mode == ForceTables::kSeismic) return {ForceColumn::V, ForceColumn::H, ForceColumn::Y, ForceColumn::My};
    return {ForceColumn::V, ForceColumn::X, ForceColumn::Mx, ForceColumn::H, ForceColumn::Y, ForceColumn::My};
}

// Lever arms differ from forces and moments in three ways that PrintForceTable asks about here:
// they print as lengths, have no total and get their own width.
bool IsLeverColumn(ForceColumn c) { return c == ForceColumn::X || c == ForceColumn::Y; }

std::string ForceColumnHead(ForceColumn c, const std::string& force, const std::string& moment) {
    switch (c) {
    case ForceColumn::V: return "V(" + force + ")";
    case ForceColumn::X: return "X(m)";
    case ForceColumn::Mx: return "Mx(" + moment + ")";
    case ForceColumn::H: return "H(" + force + ")";
    case ForceColumn::Y: return "Y(m)";
    case ForceColumn::My: return "My(" + moment + ")";
    }
    return {};
}

// The lever arms keep their sign even for a deducted part, so that the row still multiplies out: V
// = 10, X = 2 and Mx = 20 deducted print as -10, 2 and -20.
double PartValue(ForceColumn c, const CForceTotal& s) {
    switch (c) {
    case ForceColumn::V: return SignedValue(s, s.m_dV);
    case ForceColumn::X: return s.m_dX;
    case ForceColumn::Mx: return SignedValue(s, s.m_dMx);
    case ForceColumn::H: return SignedValue(s, s.m_dH);
    case ForceColumn::Y: return s.m_dY;
    case ForceColumn::My: return SignedValue(s, s.m_dMy);
    }
    return 0.0;
}

}  // namespace force_tables_detail

using namespace force_tables_detail;

// Keeps the order of the slots but closes the gaps, so the printed number is the place in this
// list and not the slot's index. Use one and the same list for the volume table and the force
// table, or their part numbers will not match.
std::vector<CForceTotal> ForceTables::ListedParts(std::span<const CForceTotal> slots) {
    std::vector<CForceTotal> parts;
    // The size of V is tested before any deduction sign is applied, so deducted parts stay in the
    // list; a V of 0.000005 counts as nothing and drops out.
    for (const CForceTotal& slot : slots)
        if (slot.m_nShapeKind != ShapeKind::None && std::fabs(slot.m_dV) > 0.00001) parts.push_back(slot);
    return parts;
}

// Prints one row per part between a head row and a totals row, under the optional title and the
// unit weight line. An empty list returns 0 and leaves the position alone. On the drawing pass the
// position moves to the lower edge of the table.
int ForceTables::PrintBodyVolumeTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                      const std::vector<CForceTotal>& parts, const std::string& title,
                                      double unitWeight, int layout, bool widths) {
    if (parts.empty()) return 0;
    const int n = static_cast<int>(parts.size());
    // Number, shape and H, then two or four dimensions, then V: 3 + 2 + 1 = 6 columns or 3 + 4 + 1
    // = 8.
    const int columns = layout == kRectangularParts ? 6 : 8;
    const int last = columns - 1;
    auto table = NewTable(n + 2, columns, Row12());
    // Must match the text lines drawn below: the unit weight line is always there, the title only
    // when it is not empty.
    const int lines = title.empty() ? 1 : 2;
    const int height = TableHeight(*table) + lines * Pitch();
    if (!surface) return height;

    int y = position.y;
    if (!title.empty()) {
        TextLine(surface, position.x, y, "■" + title);
        y += Pitch();
    }
    MarkupLine(surface, position.x, y,
               FormatText("単位重量γ= %s %s", ForceText(unitWeight).c_str(), UnitText(31).c_str()));
    y += Pitch();

    const std::array<const char*, 4> dimensionHeads =
        layout == kRectangularParts ? std::array<const char*, 4>{"B(m)", "L(m)", "", ""}
        : layout == kColumnParts    ? std::array<const char*, 4>{"B1(m)", "L1(m)", "B2(m)", "L2(m)"}
                                    : std::array<const char*, 4>{"R(m)", "tanα", "φ1(度)", "φ2(度)"};
    table->SetCell(0, 0, "No", cell::kDefault);
    table->SetCell(0, 1, "形状", cell::kDefault);
    table->SetCell(0, 2, "H(m)", cell::kDefault);
    // Stops before the V column, so the two blank heads of the rectangular layout are not reached:
    // with 6 columns c runs over 3 and 4.
    for (int c = 3; c < last; ++c) table->SetCell(0, c, dimensionHeads[static_cast<std::size_t>(c - 3)], cell::kDefault);
    table->SetCell(0, last, FormatText("V(%s)", UnitText(17).c_str()), cell::kDefault);

    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const CForceTotal& s = parts[static_cast<std::size_t>(i)];
        // d[0] is the height in all layouts, but the meaning of the other entries depends on the
        // shape: d[3] is a side of a prismoid, a radius of a frustum and tanα of a cylinder band.
        const double* d = s.m_dDimensions;
        const int r = i + 1;
        table->SetCell(r, 0, FormatText("%d", r), cell::kDefault);
        const int symbol = s.GetShapeImageIndex();
        // A negative index means that the shape has no picture, and its cell stays empty.
        if (symbol >= 0) table->SetCellSymbol(r, 1, symbol);
        table->SetCell(r, 2, LengthText(d[0]), cell::kRightMiddle);
        const auto put = [&](int c, const std::string& text) {
            table->SetCell(r, c, text, text == "-" ? cell::kDefault : cell::kRightMiddle);
        };
        const int kind = s.m_nShapeKind;
        if (layout == kRectangularParts) {
            put(3, LengthText(d[1]));
            put(4, LengthText(d[2]));
        } else if (layout == kColumnParts) {
            // Only a prismoid has a second section; other column parts have the one section B1 x
            // L1 and get dashes for B2 and L2.
            const bool prismoid = kind == ShapeKind::Prismoid;
            put(3, LengthText(d[1]));
            put(4, LengthText(d[2]));
            put(5, prismoid ? LengthText(d[3]) : "-");
            put(6, prismoid ? LengthText(d[4]) : "-");
        } else if (kind == ShapeKind::ConeFrustum) {
            // A frustum has its two radii in the angle columns, as the formula notes say.
            put(3, "-");
            put(4, "-");
            put(5, LengthText(d[1]));
            put(6, LengthText(d[3]));
        } else {
            // A whole cylinder is the band from the edge (0) to the opposite edge (π).
            const double phi2 = kind == ShapeKind::Cylinder ? kPi : d[4];
            put(3, LengthText(d[1]));
            put(4, kind == ShapeKind::Cylinder ? "-" : LengthText(d[3]));
            put(5, LengthText(d[2] * kDegreesPerRadian));
            // The π put in for a whole cylinder prints as 180.000 here, whatever d[4] holds.
            put(6, LengthText(phi2 * kDegreesPerRadian));
        }
        const double v = SignedValue(s, s.m_dV);
        // Adds the value before rounding, so with one decimal two parts of 1.04 print as 1.0 and
        // 1.0 with a total of 2.1.
        sum += v;
        put(last, ForceText(v));
    }
    const int totals = n + 1;
    table->SetCell(totals, 0, "合　計", 0x112);
    for (int c = 1; c < last - 1; ++c) table->SetCell(totals, c, "", 0x112);
    table->SetCell(totals, last - 1, "", cell::kDefault);
    table->SetCell(totals, last, ForceText(sum), cell::kRightMiddle);

    // Widths: numbers, heads and the least widths in blanks, each + 2 mm.
    const int b = Blank();
    // The row range leaves out the totals row, whose longer label would otherwise widen the narrow
    // number column; the single character measured at the end stands in for it.
    table->SetColumnWidth(0, std::max({2 * b, ColumnTextWidth(*surface, *table, 0, 0, n), TextWidth(*surface, "計")}) +
                                 Mm(2.0));
    table->SetColumnWidth(1, std::max(Row12(), TextWidth(*surface, "形状")) + Mm(2.0));
    int dimensions = 0;
    for (int c = 2; c < last; ++c) {
        const int width = std::max(7 * b, ColumnTextWidth(*surface, *table, c)) + Mm(2.0);
        table->SetColumnWidth(c, width);
        // Remembers the widest dimension column. With alike widths all dimension columns take it,
        // and in either case the V column gets at least this width.
        dimensions = std::max(dimensions, width);
    }
    if (widths == kAlikeWidths)
        for (int c = 2; c < last; ++c) table->SetColumnWidth(c, dimensions);
    table->SetColumnWidth(last, std::max(std::max(9 * b, ColumnTextWidth(*surface, *table, last)) + Mm(2.0), dimensions));
    y += DrawTable(*surface, *table, position.x, y);
    position.y = y;
    return height;
}

// Maps an unknown mode to the combined one before passing it on, so that PrintForceTable works
// with one of the three known modes.
int ForceTables::PrintBodyWeightForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                           const std::vector<CForceTotal>& parts, double kh, int mode, bool widths) {
    const int known = mode == kVertical || mode == kSeismic ? mode : kCombined;
    return PrintForceTable(surface, position, parts, kh, known, widths);
}

// Fills the table column by column, because the total of a column belongs to one component: the
// outer loop picks the component, the inner one runs over the parts. An empty list returns 0 and
// leaves the position alone.
int ForceTables::PrintForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const std::vector<CForceTotal>& parts, double kh, int mode, bool widths) {
    if (parts.empty()) return 0;
    const int n = static_cast<int>(parts.size());
    const std::vector<ForceColumn> columns = ForceColumnsOf(mode);
    const int count = static_cast<int>(columns.size()) + 1;
    auto table = NewTable(n + 2, count, Row12());
    // The vertical table has no H column, so the line that explains H = V･kh is left out and the
    // height is one line less.
    const int lines = mode == kVertical ? 0 : 1;
    const int height = TableHeight(*table) + lines * Pitch();
    if (!surface) return height;

    int y = position.y;
    if (lines != 0) {
        // kh is printed but not applied: the H column comes from the parts' own m_dH, so the
        // caller has to pass the coefficient those forces were worked out with.
        MarkupLine(surface, position.x, y, FormatText("(H=V･@RD[ｋ][H] , @RD[ｋ][H]=%s)", Number("%8.2f", kh).c_str()));
        y += Pitch();
    }
    const std::string force = UnitText(17);
    const std::string moment = UnitText(37);
    table->SetCell(0, 0, "No", cell::kDefault);
    table->SetCell(n + 1, 0, "計", cell::kDefault);
    for (int c = 1; c < count; ++c) {
        const ForceColumn column = columns[static_cast<std::size_t>(c - 1)];
        table->SetCell(0, c, ForceColumnHead(column, force, moment), cell::kDefault);
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double value = PartValue(column, parts[static_cast<std::size_t>(i)]);
            sum += value;
            table->SetCell(i + 1, c, IsLeverColumn(column) ? LengthText(value) : ForceText(value), cell::kRightMiddle);
        }
        // Lever arms of different parts do not add up to anything meaningful, so the sum gathered
        // for such a column is dropped and a dash is printed.
        if (IsLeverColumn(column))
            table->SetCell(n + 1, c, "-", cell::kDefault);
        else
            table->SetCell(n + 1, c, ForceText(sum), cell::kRightMiddle);
    }
    for (int i = 0; i < n; ++i) table->SetCell(i + 1, 0, FormatText("%d", i + 1), cell::kDefault);

    // Widths: the numbers, the lever arms, one width for all forces and moments.
    const int b = Blank();
    table->SetColumnWidth(0, std::max(2 * b, ColumnTextWidth(*surface, *table, 0)) + Mm(2.0));
    // Widths are gathered without the 2 mm margin, which is added once when the column is set. A
    // lever column is at least 7 blanks wide and a force column at least 9.
    int levers = 0;
    for (int c = 1; c < count; ++c)
        if (IsLeverColumn(columns[static_cast<std::size_t>(c - 1)]))
            levers = std::max(levers, std::max(7 * b, ColumnTextWidth(*surface, *table, c)));
    int forces = 9 * b;
    for (int c = 1; c < count; ++c)
        if (!IsLeverColumn(columns[static_cast<std::size_t>(c - 1)]))
            forces = std::max(forces, ColumnTextWidth(*surface, *table, c));
    // Keeps the force columns from being narrower than the widest lever column.
    forces = std::max(forces, levers);
    for (int c = 1; c < count; ++c) {
        const ForceColumn column = columns[static_cast<std::size_t>(c - 1)];
        // With alike widths X and Y share the wider of their two widths; otherwise each is fitted
        // to its own text.
        const int lever = widths == kAlikeWidths ? levers : std::max(7 * b, ColumnTextWidth(*surface, *table, c));
        table->SetColumnWidth(c, (IsLeverColumn(column) ? lever : forces) + Mm(2.0));
    }
    y += DrawTable(*surface, *table, position.x, y);
    position.y = y;
    return height;
}

// Pairs v[i] with mx[i] and takes the row name from v. If the lists differ in length, the entries
// beyond the shorter one are neither printed nor added. Two empty lists still give a table, with
// its head and a total row of zeros. The terms are added with their own signs; m_nSubtract plays
// no part here.
int ForceTables::PrintVerticalForceTotals(graphics::DrawingSurface* surface, graphics::Point& position,
                                          const std::vector<CForceTerm>& v, const std::vector<CForceTerm>& mx) {
    const int n = static_cast<int>(std::min(v.size(), mx.size()));
    auto table = NewTable(n + 2, 3, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    table->SetCell(0, 0, "", cell::kDefault | cell::kDiagonal);
    table->SetCell(0, 1, FormatText("V(%s)", UnitText(17).c_str()), cell::kDefault);
    table->SetCell(0, 2, FormatText("Mx(%s)", UnitText(37).c_str()), cell::kDefault);
    double sumV = 0.0;
    double sumMx = 0.0;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        table->SetCell(i + 1, 0, v[k].m_strText, cell::kDefault);
        table->SetCell(i + 1, 1, ForceText(v[k].m_dValue), cell::kRightMiddle);
        table->SetCell(i + 1, 2, ForceText(mx[k].m_dValue), cell::kRightMiddle);
        sumV += v[k].m_dValue;
        sumMx += mx[k].m_dValue;
    }
    table->SetCell(n + 1, 0, "合計", cell::kDefault);
    table->SetCell(n + 1, 1, ForceText(sumV), cell::kRightMiddle);
    table->SetCell(n + 1, 2, ForceText(sumMx), cell::kRightMiddle);
    FitColumn(*surface, *table, 0);
    FitColumnsAlike(*surface, *table, 1, 2, TextWidth(*surface, "888.888"));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Writes one row of the form "ΣV = a + b - c = total unit" into a table the caller owns and draws
// later. Term i uses columns 2i + 1 (operator) and 2i + 2 (value), the result follows in 2n + 1
// and 2n + 2 and the unit in 2n + 3, so the table needs 2n + 4 columns: 10 for three terms.
void ForceTables::PrintForceTotalsTable(graphics::DrawingSurface& surface, CPrintTable& table, int row,
                                        const std::vector<CForceTerm>& terms, int rowKind) const {
    static constexpr const char* kLabels[] = {"ΣV", "ΣMx", "ΣH", "ΣMy"};
    // Keeps the label index in range: a kind below 0 is treated as ΣV and one above 3 as ΣMy.
    const int kind = std::clamp(rowKind, 0, 3);
    const int n = static_cast<int>(terms.size());
    table.SetCell(row, 0, kLabels[kind], cell::kLeftMiddle);
    double total = 0.0;
    for (int i = 0; i < n; ++i) {
        const CForceTerm& term = terms[static_cast<std::size_t>(i)];
        // Rounds before adding so that the total agrees with the figures on the page: with one
        // decimal, 1.04 and 1.04 print as 1.0 + 1.0 = 2.0.
        const double value = RoundForceAsPrinted(term.m_dValue);
        std::string op;
        double written = value;
        // The first term follows the equals sign with its own sign, and its deduct flag is not
        // consulted.
        if (i == 0) {
            op = "=";
            total = value;
        } else {
            // The limit lies well below the last printed decimal, so a zero with a minus sign
            // counts as positive. A value of -5 is written "- 5" without the deduct flag and "+ 5"
            // with it, since taking away -5 adds 5; a value of 5 with the flag is written "- 5".
            const bool negative = value <= -0.0001;
            // The written operator adds the value, or takes it away with the deduct flag.
            const bool minus = (term.m_nSubtract != 0) != negative;
            op = minus ? "-" : "+";
            written = std::fabs(value);
            total += minus ? -written : written;
        }
        table.SetCell(row, 2 * i + 1, op, cell::kRightMiddle);
        table.SetCell(row, 2 * i + 2, ForceText(written), cell::kRightMiddle);
    }
    // With no terms at all this lands in column 1, and the row reads "ΣV = 0.0" and the unit.
    table.SetCell(row, 2 * n + 1, "=", cell::kDefault);
    table.SetCell(row, 2 * n + 2, ForceText(total), cell::kRightMiddle);
    table.SetCell(row, 2 * n + 3, UnitText(kind == kSumV || kind == kSumH ? 17 : 37), cell::kLeftMiddle);

    // Widths: never narrower than the table has them, so that every row of one table fits.
    const auto widen = [&](int column, int width) {
        table.SetColumnWidth(column, std::max(table.GetColumnWidth(column), width));
    };
    widen(0, TextWidth(surface, table, kLabels[kind]) + Mm(2.0));
    int operators = 0;
    int values = 0;
    // Runs to n inclusive to take in the result's own pair of columns, which keeps the total as
    // wide as the terms.
    for (int i = 0; i <= n; ++i) {
        operators = std::max(operators, TextWidth(surface, table.Cell(row, 2 * i + 1).m_strText));
        values = std::max(values, TextWidth(surface, table.Cell(row, 2 * i + 2).m_strText));
    }
    for (int i = 0; i <= n; ++i) {
        // Takes the margin off the widths set by earlier rows before comparing them with bare text
        // widths. Without that, each further row would make the columns 2 mm wider.
        operators = std::max(operators, table.GetColumnWidth(2 * i + 1) - Mm(2.0));
        values = std::max(values, table.GetColumnWidth(2 * i + 2) - Mm(2.0));
    }
    for (int i = 0; i <= n; ++i) {
        table.SetColumnWidth(2 * i + 1, operators + Mm(2.0));
        table.SetColumnWidth(2 * i + 2, values + Mm(2.0));
    }
    widen(2 * n + 3, TextWidth(surface, table.Cell(row, 2 * n + 3).m_strText) + Mm(2.0));
}

// The first row decides the number of columns, so all rows must have the same number of terms; a
// longer one would write beyond the table. The position is a copy, and the caller has to move on
// by the height returned.
int ForceTables::PrintTotalsBlock(graphics::DrawingSurface* surface, graphics::Point position,
                                  const std::vector<TotalsRow>& rows) {
    const int pitch = Pitch();
    const int n = rows.empty() ? 0 : static_cast<int>(rows.front().terms.size());
    auto totals = NewTable(static_cast<int>(rows.size()), 2 * n + 4, pitch, false);
    const int height = pitch + TableHeight(*totals);
    if (!surface) return height;
    TextLine(surface, position.x, position.y, "■合計");
    // PrintForceTotalsTable only ever widens columns, so they start at 0; otherwise the widths of
    // a new table would act as a minimum.
    for (int c = 0; c < totals->GetColumnCount(); ++c) totals->SetColumnWidth(c, 0);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const TotalsRow& r = rows[static_cast<std::size_t>(row)];
        PrintForceTotalsTable(*surface, *totals, row, r.terms, r.kind);
    }
    // Drawn once after all rows are filled, because a later row can still widen the columns of the
    // earlier ones.
    DrawTable(*surface, *totals, position.x, position.y + pitch);
    return height;
}

int ForceTables::PrintBracketCaption(graphics::DrawingSurface* surface, graphics::Point& position,
                                     const std::string& text) {
    return Line(surface, position, FormatText("[%s]", text.c_str()));
}

// The position is passed by value, so the caller adds the returned line height itself.
int ForceTables::PrintForcePositionNote(graphics::DrawingSurface* surface, graphics::Point position, int direction,
                                        int atStep) {
    TextLine(surface, position.x, position.y,
             FormatText("※%sは、%s位置で作用力を求める。", GetDirectionName(direction, 0),
                        atStep != 0 ? "段差つま先" : "底版中心"));
    return Pitch();
}

// Gives each row a table of its own, so that rows with different numbers of cells do not force
// their widths on one another. Only the first `alike` columns are lined up, using the widths
// measured in row 0. Row 0 must therefore have a cell for each such column that a later row uses,
// and should hold the widest text there.
int ForceTables::DrawFormulaRows(graphics::DrawingSurface* surface, int x, int y,
                                 const std::vector<ForceFormulaRow>& rows, int alike) const {
    const int height = static_cast<int>(rows.size()) * Pitch();
    if (!surface || rows.empty()) return height;
    std::vector<int> alikeWidths;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const ForceFormulaRow& cells = rows[static_cast<std::size_t>(row)];
        auto table = NewTable(1, static_cast<int>(cells.size()), Pitch(), false);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            const ForceFormulaCell& cell = cells[static_cast<std::size_t>(c)];
            table->SetCell(0, c, cell.text, cell.flags);
            const int width = TextWidth(*surface, *table, cell.text) + Mm(2.0);
            if (c < alike) {
                if (row == 0) alikeWidths.push_back(width);
                table->SetColumnWidth(c, alikeWidths[static_cast<std::size_t>(c)]);
            } else {
                table->SetColumnWidth(c, width);
            }
        }
        DrawTable(*surface, *table, x, y + row * Pitch());
    }
    return height;
}

// Prints the caption, a table with one row per element, the line for ΣM and, if centre.shown is
// set, the moment about the footing's centre. A null element gives -1 in both passes. The
// measuring pass checks all elements, so a caller that measures first learns of it before the
// caption is drawn.
int ForceTables::PrintCaseForceSum(graphics::DrawingSurface* surface, graphics::Point& position,
                                   const CForceTableRoot& forces, const std::string& caption,
                                   const FootingCentreMoment& centre, const CaseForceSumStyle& style) {
    const int elements = static_cast<int>(forces.GetElementCount(false));
    // rowTenths counts tenths of the font height: 15 gives rows one and a half times as high as
    // the font.
    auto table = NewTable(elements + 2, 5, FontHeight() * style.rowTenths / 10);
    const int pitch = Pitch();
    // The four lines besides the table are the caption, a blank line, the heading of ΣM and its
    // formula; the centre block adds a blank line, a heading and two formula rows. Any change to
    // the steps of y below has to be made here too.
    const int height = TableHeight(*table) + 3 * pitch + pitch + (centre.shown ? 4 * pitch : 0);
    if (!surface) {
        for (int i = 0; i < elements; ++i)
            if (forces.GetElement(i, false) == nullptr) return -1;
        return height;
    }

    int y = position.y;
    TextLine(surface, position.x, y, caption);
    y += pitch;

    const std::string force = UnitText(17);
    const std::string moment = UnitText(37);
    table->SetCell(0, 0, "項　目", cell::kDefault);
    table->SetCell(0, 1, "V(" + force + ")", cell::kDefault);
    table->SetCell(0, 2, "H(" + force + ")", cell::kDefault);
    table->SetCell(0, 3, "Mx(" + moment + ")", cell::kDefault);
    table->SetCell(0, 4, "My(" + moment + ")", cell::kDefault);
    // The order must follow the column heads set above, as the index into this array plus 1 is the
    // column for both the elements and the totals.
    const ForceComponent components[] = {ForceComponent::V, ForceComponent::H, ForceComponent::Mx, ForceComponent::My};
    for (int i = 0; i < elements; ++i) {
        const CForceTableElement* e = forces.GetElement(i, false);
        if (e == nullptr) return -1;
        table->SetCell(i + 1, 0, GetForceKindName(e->m_nKind, style.hydrodynamicNames), cell::kLeftMiddle);
        for (int c = 0; c < 4; ++c) {
            // A dash marks a component the element does not have, as distinct from one that
            // happens to be 0.0.
            if (e->Uses(components[c]))
                table->SetCell(i + 1, c + 1, ForceText(e->GetValue(components[c])), cell::kRightMiddle);
            else
                table->SetCell(i + 1, c + 1, "-", cell::kDefault);
        }
    }
    const double sumV = forces.GetTotal(ForceComponent::V);
    const double sumMx = forces.GetTotal(ForceComponent::Mx);
    const double sumMy = forces.GetTotal(ForceComponent::My);
    table->SetCell(elements + 1, 0, "合　計", cell::kDefault);
    for (int c = 0; c < 4; ++c)
        table->SetCell(elements + 1, c + 1, ForceText(forces.GetTotal(components[c])), cell::kRightMiddle);

    int names = std::max(TextWidth(*surface, "項　目"), TextWidth(*surface, "合　計"));
    // Measures the names of all kinds below namedKinds, whether or not they occur in this case, so
    // the first column does not change its width with the kinds present.
    for (int kind = 0; kind < style.namedKinds; ++kind)
        names = std::max(names, TextWidth(*surface, GetForceKindName(kind, style.hydrodynamicNames)));
    names = std::max(names, ColumnTextWidth(*surface, *table, 0));
    table->SetColumnWidth(0, names + Mm(2.0));
    FitColumnsAlike(*surface, *table, 1, 4, style.leastBlanks * Blank());
    y += DrawTable(*surface, *table, position.x, y);

    // ΣM = ΣMx + ΣMy, the moment of the horizontal forces written with its own sign.
    y += pitch;
    TextLine(surface, position.x, y, "・合計ﾓｰﾒﾝﾄ(ΣM = ΣMx + ΣMy)");
    y += pitch;
    // Adds the rounded parts so that the line adds up as printed: in SI units 10.24 and -3.16 read
    // "10.2 - 3.2 = 7.0", where the unrounded sum would print 7.1.
    const double sumM = RoundForceAsPrinted(sumMx) + RoundForceAsPrinted(sumMy);
    y += DrawFormulaRows(surface, position.x, y,
                         {{{"ΣM", cell::kLeftMiddle},
                           {"="},
                           {ForceText(sumMx)},
                           {sumMy >= 0.0 ? "+" : "-"},
                           {ForceText(std::fabs(sumMy))},
                           {"="},
                           {ForceText(sumM), cell::kRightMiddle},
                           {moment, cell::kLeftMiddle}}},
                         0);

    // The moments, the width B and the sign of the step arrive ready in `centre`; only ΣV is taken
    // from the force table. Nothing is recalculated here, so the caller must supply a sumMDash
    // that agrees with the formula printed.
    if (centre.shown) {
        y += pitch;
        TextLine(surface, position.x, y, "・底版中心位置のﾓｰﾒﾝﾄ(ΣM'=ΣM + ΣV･B/2)");
        y += pitch;
        const std::vector<ForceFormulaRow> rows = {
            {{"ΣM'", cell::kLeftMiddle},
             {"="},
             {ForceText(centre.sumM), cell::kRightMiddle},
             {centre.stepSign >= 0.0 ? "+" : "-"},
             {ForceText(sumV), cell::kRightMiddle},
             {"@MM[][*]"},
             {LengthText(centre.b), cell::kRightMiddle},
             {"/ 2", cell::kLeftMiddle}},
            {{"", cell::kLeftMiddle}, {"="}, {ForceText(centre.sumMDash), cell::kRightMiddle}, {moment, cell::kLeftMiddle}}};
        // Two alike columns put the equals signs of both rows under each other, the blank label of
        // the second row taking the width of ΣM'.
        y += DrawFormulaRows(surface, position.x, y, rows, 2);
    }
    position.y = y;
    return height;
}

}  // namespace report
