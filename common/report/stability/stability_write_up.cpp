/*
 * Lays out formula rows as one-row tables and turns numbers into the text put in their cells.
 * FormulaRow sizes a column from its own text unless the caller gives a width, which ColumnWidth
 * can work out for several rows at once. Both accept a null surface, so a row's height can be had
 * without drawing it.
 */
#include "common/report/stability/stability_write_up.h"

#include "common/model/globals.h"
#include "common/report/table/print_table.h"

#include <algorithm>

namespace report {

int StabilityWriteUp::FormulaRow(graphics::DrawingSurface* surface, int x, int y, const std::vector<Cell>& cells,
                                 int lines, const std::vector<int>& widths, std::vector<int>* used) const {
    const int columns = std::max<int>(1, static_cast<int>(cells.size()));
    auto table = NewTable(1, columns, lines * Pitch(), false);
    const int height = TableHeight(*table);
    // The height depends only on `lines`, so a null surface returns here, before `used` receives
    // anything.
    if (!surface) return height;
    CPrintTable& t = *table;
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        const Cell& cell = cells[static_cast<std::size_t>(c)];
        t.SetCell(0, c, cell.text, cell.flags);
        const int given = c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 0;
        // Only flags equal to kFraction get the 4 mm; a cell that adds another flag to it gets 2
        // mm.
        const int extra = cell.flags == kFraction ? Mm(4.0) : Mm(2.0);
        const int width = given > 0 ? given : ColumnTextWidth(*surface, t, c) + extra;
        t.SetColumnWidth(c, width);
        if (used != nullptr) used->push_back(width);
    }
    DrawTable(*surface, t, x, y);
    return height;
}

int StabilityWriteUp::ColumnWidth(graphics::DrawingSurface* surface, const std::vector<std::string>& texts) const {
    if (!surface) return 0;
    auto table = NewTable(1, 1, Pitch(), false);
    int widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, TextWidth(*surface, *table, text));
    return widest + Mm(2.0);
}

std::string StabilityWriteUp::Degrees(double radians) { return Number("%10.2f", radians * kDegreesPerRadian); }

int StabilityWriteUp::ForceDecimals() { return g_UnitSystem != 0 ? 1 : 2; }

std::string StabilityWriteUp::Force(double value) { return Number(g_UnitSystem != 0 ? "%10.1f" : "%10.2f", value); }

std::string StabilityWriteUp::FractionForce(double value) {
    return Number(g_UnitSystem != 0 ? "%8.1f" : "%8.2f", value);
}

std::string StabilityWriteUp::Length(double value) { return Number("%10.3f", value); }

std::string StabilityWriteUp::EccentricityText(double moment, double vertical) {
    // The test comes before the division, so a missing vertical force prints a dash instead of a
    // quotient.
    if (stability::IsWithoutVertical(vertical)) return "-";
    return Number("%10.3f", stability::Eccentricity(moment, vertical));
}

}  // namespace report
