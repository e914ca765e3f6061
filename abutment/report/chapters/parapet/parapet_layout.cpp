/*
 * Turns formula lines, legends and bar rows into tables whose columns line up, and reports the
 * height they take. Formula lines are measured first and drawn afterwards, because a column's
 * width may depend on every line of the block. For formulas and legends a null surface ends the
 * work once the height is known, so measuring and drawing give the same result. Filling the bar
 * table needs a real surface, and its caller creates and draws that table.
 */
#include "abutment/report/chapters/parapet/parapet_layout.h"

#include "common/report/layout/report_page.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/report/table/print_table.h"

#include <algorithm>
#include <array>
#include <string>

namespace abutment {

// Integer division truncates before doubling, so a fraction row is exactly two normal rows. A
// pitch of 37 gives 44 and 88, not 88.8 rounded.
int ParapetLayout::FormulaRowHeight(bool fraction) const {
    const int row = Pitch() * 12 / 10;
    return fraction ? 2 * row : row;
}

int ParapetLayout::WidestPlain(graphics::DrawingSurface* surface, const std::vector<std::string>& texts) {
    if (surface == nullptr) return 0;
    int widest = 0;
    for (const std::string& t : texts) widest = std::max(widest, TextWidth(*surface, t));
    return widest;
}

// The first loop alone settles the height. With a pitch of 50, a fraction line followed by a
// judgement line with one pitch above it takes 120 + 50 + 60 = 230.
int ParapetLayout::FormulaLines(graphics::DrawingSurface* surface, int x, int y, const std::vector<Line>& lines,
                                int symbolLeastBlanks) const {
    int height = 0;
    for (const Line& line : lines) height += line.spaceAbove * Pitch() + FormulaRowHeight(line.fraction);
    if (surface == nullptr) return height;

    // The tables are kept until all lines have been measured; only then are the shared widths
    // final and can be set.
    std::vector<std::unique_ptr<CPrintTable>> tables;
    // One slot for each Role, indexed by the enumerator's value. A new role needs a larger array
    // as well as a decision in the two places below that treat roles differently.
    std::array<int, 7> roleWidth{};
    roleWidth[static_cast<int>(Role::Symbol)] = symbolLeastBlanks * Blank();
    for (const Line& line : lines) {
        auto table = NewTable(1, static_cast<int>(line.cells.size()), FormulaRowHeight(line.fraction), false);
        table->SetRowHeight(0, FormulaRowHeight(line.fraction));
        for (std::size_t c = 0; c < line.cells.size(); ++c) {
            const Cell& cell = line.cells[c];
            table->SetCell(0, static_cast<int>(c), cell.text, cell.flags);
            int& widest = roleWidth[static_cast<int>(cell.role)];
            // Cells with a width of their own stay out of the shared maximum, so a long expression
            // does not widen other lines.
            if (cell.role != Role::Own && cell.role != Role::Fixed && cell.role != Role::OwnPlusBlank)
                widest = std::max(widest, TextWidth(*surface, *table, cell.text));
        }
        tables.push_back(std::move(table));
    }
    int at = y;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        CPrintTable& table = *tables[l];
        for (std::size_t c = 0; c < line.cells.size(); ++c) {
            const Cell& cell = line.cells[c];
            int width = 0;
            // Shared roles take the block's maximum: numbers 90 and 120 wide both get 120 plus 2
            // mm plus one blank. A Fixed cell gets no margin added, so its caller has to include
            // one.
            switch (cell.role) {
            case Role::Own: width = TextWidth(*surface, table, cell.text) + Mm(2.0); break;
            case Role::OwnPlusBlank: width = TextWidth(*surface, table, cell.text) + Mm(2.0) + Blank(); break;
            case Role::Fixed: width = cell.fixed; break;
            case Role::Value: width = roleWidth[static_cast<int>(cell.role)] + Mm(2.0) + Blank(); break;
            default: width = roleWidth[static_cast<int>(cell.role)] + Mm(2.0); break;
            }
            table.SetColumnWidth(static_cast<int>(c), width);
        }
        // The same terms as in the height sum above, so the last line ends exactly at y + height.
        at += line.spaceAbove * Pitch();
        DrawTable(*surface, table, x, at);
        at += FormulaRowHeight(line.fraction);
    }
    return height;
}

int ParapetLayout::LegendTable(graphics::DrawingSurface* surface, int x, int y, const std::vector<LegendEntry>& rows,
                               int descriptionLeast) const {
    const int height = static_cast<int>(rows.size()) * Pitch();
    if (surface == nullptr || rows.empty()) return height;
    auto table = NewTable(static_cast<int>(rows.size()), 5, Pitch(), false);
    // Starts from the caller's minimum and only grows, so a long description is not cut to the
    // requested width.
    int description = descriptionLeast;
    int unit = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const LegendEntry& row = rows[r];
        const int i = static_cast<int>(r);
        table->SetRowHeight(i, Pitch());
        // A row without a symbol continues the description above it, so the colon is left out too.
        if (!row.symbol.empty()) {
            table->SetCell(i, 1, row.symbol, 17);
            table->SetCell(i, 2, ":", 18);
        }
        table->SetCell(i, 3, row.description, 17);
        description = std::max(description, TextWidth(*surface, *table, row.description));
        if (!row.unit.empty()) {
            const std::string text = "(" + row.unit + ")";
            table->SetCell(i, 4, text, 17);
            unit = std::max(unit, TextWidth(*surface, *table, text));
        }
    }
    table->SetColumnWidth(0, Mm(10.0));
    // The symbol column has a set width of four blanks and is not measured, which keeps it equal
    // in legends printed one below the other.
    table->SetColumnWidth(1, 4 * Blank() + Mm(2.0));
    table->SetColumnWidth(2, TextWidth(*surface, ":") + Mm(2.0));
    table->SetColumnWidth(3, description + Mm(2.0));
    table->SetColumnWidth(4, unit + Mm(2.0));
    DrawTable(*surface, *table, x, y);
    return height;
}

int ParapetLayout::Legend(graphics::DrawingSurface* surface, int x, int y, const std::vector<LegendEntry>& rows,
                          int descriptionLeast) const {
    TextLine(surface, x, y, "ここに、");
    return Pitch() + LegendTable(surface, x, y + Pitch(), rows, descriptionLeast);
}

// An arrangement given by pitch can yield a fractional number of bars, such as 7.5, which is shown
// with one decimal. Otherwise the whole count is printed.
std::string ParapetLayout::BarCountText(const CRcSteelBarInfo& layer, bool realCounts) {
    return realCounts ? Number("%10.1f", layer.GetRealCount()) : std::to_string(layer.GetBarCount());
}

// The table must already have one row for each layer of side 0 and 11 columns, or 15 with the
// area. On false some rows may be filled and no widths are set, so the table should not be drawn.
bool ParapetLayout::FillBarArrangementTable(graphics::DrawingSurface& surface, CPrintTable& table,
                                            const CRcBase& section, bool withArea, bool realCounts) const {
    const bool si = IsSi();
    const char* distance = si ? "%10.1f" : "%10.2f";
    const char* area = si ? "%10.1f" : "%10.3f";
    const int layers = section.GetLayerCount(0);
    for (int i = 0; i < layers; ++i) {
        const CRcSteelBarInfo* layer = section.GetBarLayer(0, i);
        if (layer == nullptr) return false;
        table.SetCell(i, 0, "@RD[d][o]", 17);
        table.SetCell(i, 1, "=", 18);
        table.SetCell(i, 2, Number(distance, layer->GetCover()), 20);
        table.SetCell(i, 3, UnitText(4), 17);
        table.SetCell(i, 4, layer->GetBarName(), 20);
        table.SetCell(i, 5, "-", 18);
        table.SetCell(i, 6, BarCountText(*layer, realCounts), 20);
        table.SetCell(i, 7, UnitText(46), 17);
        table.SetCell(i, 8, "＠", 18);
        table.SetCell(i, 9, Number("%10.1f", layer->GetSpacing()), 20);
        table.SetCell(i, 10, UnitText(1), 17);
        if (withArea) {
            table.SetCell(i, 11, " , @RD[A][s]", 17);
            table.SetCell(i, 12, "=", 18);
            table.SetCell(i, 13, Number(area, layer->GetLayerArea()), 20);
            table.SetCell(i, 14, UnitText(5), 17);
        }
    }
    // Widths are set after the loop because they are measured from the filled cells. These columns
    // get an extra blank on top of the 2 mm margin; the units in the next loop get the margin
    // alone.
    for (const int c : {0, 2, 4, 6, 9}) table.SetColumnWidth(c, ColumnTextWidth(surface, table, c) + Blank() + Mm(2.0));
    for (const int c : {3, 7, 10}) table.SetColumnWidth(c, ColumnTextWidth(surface, table, c) + Mm(2.0));
    table.SetColumnWidth(1, TextWidth(surface, "=") + Mm(2.0));
    table.SetColumnWidth(5, TextWidth(surface, "-") + Mm(2.0));
    table.SetColumnWidth(8, TextWidth(surface, "＠") + Mm(2.0));
    if (withArea) {
        table.SetColumnWidth(12, TextWidth(surface, "=") + Mm(2.0));
        // The area label, value and unit take their bare text width, without blank or margin.
        for (const int c : {11, 13, 14}) table.SetColumnWidth(c, ColumnTextWidth(surface, table, c));
    }
    return true;
}

}  // namespace abutment
