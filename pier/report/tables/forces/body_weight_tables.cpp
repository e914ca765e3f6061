#include "pier/report/tables/forces/body_weight_tables.h"

#include "common/model/forces/force_total.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pier {

namespace body_weight_detail {

constexpr double kDegreesPerRadian = 57.29577951308227;
constexpr double kPi = 3.141592653589793;

// The solids the tables list, in table order.
std::vector<CForceTotal> ListedSolids(const CTarvoPCalc& model) {
    std::vector<CForceTotal> solids;
    for (int i = 0; i < calc::kShapeSlots; ++i) {
        CForceTotal solid;
        if (calc::GetShape(model, i, solid) && solid.m_nShapeKind != ShapeKind::None && std::fabs(solid.m_dV) > 0.00001)
            solids.push_back(solid);
    }
    return solids;
}

// A deducted solid enters with the opposite sign.
double SignedValue(const CForceTotal& solid, double value) { return solid.m_bDeducted != 0 ? -value : value; }

// The columns of a force table by what they hold, in the mode's order.
enum class ForceColumn { V, X, Mx, H, Y, My };

std::vector<ForceColumn> ForceColumnsOf(int mode) {
    if (mode == BodyWeightTables::kVertical) return {ForceColumn::V, ForceColumn::X, ForceColumn::Mx};
    if (mode == BodyWeightTables::kSeismic) return {ForceColumn::V, ForceColumn::H, ForceColumn::Y, ForceColumn::My};
    return {ForceColumn::V, ForceColumn::X, ForceColumn::Mx, ForceColumn::H, ForceColumn::Y, ForceColumn::My};
}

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

double SolidValue(ForceColumn c, const CForceTotal& s) {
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

}  // namespace body_weight_detail

using namespace body_weight_detail;

int BodyWeightTables::PrintBodyVolumeTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                           const std::string& title, double unitWeight, int layout) {
    const std::vector<CForceTotal> solids = ListedSolids(Model());
    if (solids.empty()) return 0;
    const int n = static_cast<int>(solids.size());
    const int columns = layout == kRectangularParts ? 6 : 8;
    const int last = columns - 1;
    auto table = NewTable(n + 2, columns, Row12());
    const int lines = title.empty() ? 1 : 2;
    const int height = TableHeight(*table) + lines * Pitch();
    if (!surface) return height;

    int y = position.y;
    if (!title.empty()) {
        TextLine(surface, position.x, y, "■" + title);
        y += Pitch();
    }
    MarkupLine(surface, position.x, y,
               report::FormatText("単位重量γ= %s %s", ForceText(unitWeight).c_str(), UnitText(31).c_str()));
    y += Pitch();

    const std::array<const char*, 4> dimensionHeads =
        layout == kRectangularParts ? std::array<const char*, 4>{"B(m)", "L(m)", "", ""}
        : layout == kColumnParts    ? std::array<const char*, 4>{"B1(m)", "L1(m)", "B2(m)", "L2(m)"}
                                    : std::array<const char*, 4>{"R(m)", "tanα", "φ1(度)", "φ2(度)"};
    table->SetCell(0, 0, "No", cell::kDefault);
    table->SetCell(0, 1, "形状", cell::kDefault);
    table->SetCell(0, 2, "H(m)", cell::kDefault);
    for (int c = 3; c < last; ++c) table->SetCell(0, c, dimensionHeads[static_cast<std::size_t>(c - 3)], cell::kDefault);
    table->SetCell(0, last, report::FormatText("V(%s)", UnitText(17).c_str()), cell::kDefault);

    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const CForceTotal& s = solids[static_cast<std::size_t>(i)];
        const double* d = s.m_dDimensions;
        const int r = i + 1;
        table->SetCell(r, 0, report::FormatText("%d", r), cell::kDefault);
        const int symbol = s.GetShapeImageIndex();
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
            put(6, LengthText(phi2 * kDegreesPerRadian));
        }
        const double v = SignedValue(s, s.m_dV);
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
    table->SetColumnWidth(0, std::max({2 * b, ColumnTextWidth(*surface, *table, 0, 0, n), TextWidth(*surface, "計")}) +
                                 Mm(2.0));
    table->SetColumnWidth(1, std::max(Row12(), TextWidth(*surface, "形状")) + Mm(2.0));
    int dimensions = 0;
    for (int c = 2; c < last; ++c) {
        const int width = std::max(7 * b, ColumnTextWidth(*surface, *table, c)) + Mm(2.0);
        table->SetColumnWidth(c, width);
        dimensions = std::max(dimensions, width);
    }
    table->SetColumnWidth(last, std::max(std::max(9 * b, ColumnTextWidth(*surface, *table, last)) + Mm(2.0), dimensions));
    y += DrawTable(*surface, *table, position.x, y);
    position.y = y;
    return height;
}

int BodyWeightTables::PrintBodyWeightForceTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                double kh, int mode) {
    if (mode == kVertical) return PrintBodyWeightVerticalTable(surface, position);
    if (mode == kSeismic) return PrintBodyWeightSeismicTable(surface, position, kh);
    return PrintBodyWeightCombinedTable(surface, position, kh);
}

int BodyWeightTables::PrintBodyWeightVerticalTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    return PrintForceTable(surface, position, 0.0, kVertical);
}

int BodyWeightTables::PrintBodyWeightSeismicTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                  double kh) {
    return PrintForceTable(surface, position, kh, kSeismic);
}

int BodyWeightTables::PrintBodyWeightCombinedTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   double kh) {
    return PrintForceTable(surface, position, kh, kCombined);
}

int BodyWeightTables::PrintForceTable(graphics::DrawingSurface* surface, graphics::Point& position, double kh,
                                      int mode) {
    const std::vector<CForceTotal> solids = ListedSolids(Model());
    if (solids.empty()) return 0;
    const int n = static_cast<int>(solids.size());
    const std::vector<ForceColumn> columns = ForceColumnsOf(mode);
    const int count = static_cast<int>(columns.size()) + 1;
    auto table = NewTable(n + 2, count, Row12());
    const int lines = mode == kVertical ? 0 : 1;
    const int height = TableHeight(*table) + lines * Pitch();
    if (!surface) return height;

    int y = position.y;
    if (lines != 0) {
        MarkupLine(surface, position.x, y,
                   report::FormatText("(H=V･@RD[ｋ][H] , @RD[ｋ][H]=%s)", Number("%8.2f", kh).c_str()));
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
            const double value = SolidValue(column, solids[static_cast<std::size_t>(i)]);
            sum += value;
            table->SetCell(i + 1, c, IsLeverColumn(column) ? LengthText(value) : ForceText(value), cell::kRightMiddle);
        }
        if (IsLeverColumn(column))
            table->SetCell(n + 1, c, "-", cell::kDefault);
        else
            table->SetCell(n + 1, c, ForceText(sum), cell::kRightMiddle);
    }
    for (int i = 0; i < n; ++i) table->SetCell(i + 1, 0, report::FormatText("%d", i + 1), cell::kDefault);

    // Widths: the numbers, the lever arms, one width for all forces and moments.
    const int b = Blank();
    table->SetColumnWidth(0, std::max(2 * b, ColumnTextWidth(*surface, *table, 0)) + Mm(2.0));
    int levers = 0;
    for (int c = 1; c < count; ++c)
        if (IsLeverColumn(columns[static_cast<std::size_t>(c - 1)]))
            levers = std::max(levers, std::max(7 * b, ColumnTextWidth(*surface, *table, c)));
    int forces = 9 * b;
    for (int c = 1; c < count; ++c)
        if (!IsLeverColumn(columns[static_cast<std::size_t>(c - 1)]))
            forces = std::max(forces, ColumnTextWidth(*surface, *table, c));
    forces = std::max(forces, levers);
    for (int c = 1; c < count; ++c) {
        const ForceColumn column = columns[static_cast<std::size_t>(c - 1)];
        const int lever = std::max(7 * b, ColumnTextWidth(*surface, *table, c));
        table->SetColumnWidth(c, (IsLeverColumn(column) ? lever : forces) + Mm(2.0));
    }
    y += DrawTable(*surface, *table, position.x, y);
    position.y = y;
    return height;
}

}  // namespace pier
