/*
 * Lays out the lines, legends and figures of a calculation on top of the table writer. Each piece
 * computes its height without needing a surface and moves the y it is given in both passes, so the
 * pieces can be called one after another on the same working copy. Only the last step, Finish,
 * decides whether the caller's own position follows that copy. Force and displacement texts depend
 * on the global unit system at the time of the call.
 */
#include "common/report/writer/formula_writer.h"

#include "common/report/table/print_table.h"

#include <algorithm>

namespace report {

namespace {
// Quantity kinds of the unit texts the write-ups use.
constexpr int kMillimetreKind = 1;
constexpr int kMetreKind = 12;
}  // namespace

int FormulaWriter::Finish(graphics::DrawingSurface* surface, graphics::Point& position, const graphics::Point& copy) {
    const int height = copy.y - position.y;
    if (surface) position = copy;
    return height;
}

int FormulaWriter::FormulaLine(graphics::DrawingSurface* surface, graphics::Point& position,
                               const std::vector<FormulaCell>& cells, int lines) const {
    const int columns = static_cast<int>(cells.size());
    // Comes from the line count alone, never from the texts, so a fraction needs a caller that
    // passes enough lines.
    const int height = lines * Pitch();
    if (surface && columns > 0) {
        auto table = NewTable(1, columns, height, false);
        for (int c = 0; c < columns; ++c) table->SetCell(0, c, cells[static_cast<std::size_t>(c)].text, cells[static_cast<std::size_t>(c)].flags);
        for (int c = 0; c < columns; ++c) {
            const FormulaCell& cell = cells[static_cast<std::size_t>(c)];
            const int text = cell.text.empty() ? 0 : TextWidth(*surface, *table, cell.text);
            int width = 0;
            switch (cell.width) {
            case FormulaCell::Width::Symbol: width = cell.blanks * Blank() + Mm(2.0); break;
            case FormulaCell::Width::Equals: width = TextWidth(*surface, "=") + Mm(2.0); break;
            case FormulaCell::Width::Measured: width = text + Mm(2.0); break;
            case FormulaCell::Width::Fraction:
            case FormulaCell::Width::Plus4: width = text + Mm(4.0); break;
            case FormulaCell::Width::Blank: width = text + Mm(2.0) + Blank(); break;
            case FormulaCell::Width::Blanks: width = cell.blanks * Blank() + Mm(2.0); break;
            case FormulaCell::Width::Units: width = cell.units; break;
            case FormulaCell::Width::WiderOf:
                width = std::max(text, cell.other.empty() ? 0 : TextWidth(*surface, *table, cell.other)) + Mm(5.0);
                break;
            case FormulaCell::Width::SameAs:
                // Widths are set from left to right, so only a column further left has its final
                // width here. A reference to the cell itself or to a later one falls back to the
                // measured text.
                width = cell.column >= 0 && cell.column < c ? table->GetColumnWidth(cell.column) : text + Mm(2.0);
                break;
            }
            table->SetColumnWidth(c, width);
        }
        // A line too wide for the body is shifted left or narrowed there, so 5 mm is the wanted
        // indent and not a guaranteed one.
        DrawTableWithinBody(*surface, *table, position.x + Mm(5.0), position.y);
    }
    position.y += height;
    return height;
}

int FormulaWriter::Legend(graphics::DrawingSurface* surface, graphics::Point& position,
                          const std::vector<LegendRow>& rows) const {
    const int start = position.y;
    Text(surface, position, "ここに、", 1);
    const int count = static_cast<int>(rows.size());
    // With no rows the legend is just its opening line, one pitch high, and no table is built.
    if (count == 0) return position.y - start;
    // Built in the measuring pass too, because its height is read from the table below.
    auto table = NewTable(count, 3, Pitch(), false);
    if (surface) {
        int widest = 0;
        for (int r = 0; r < count; ++r) {
            const LegendRow& row = rows[static_cast<std::size_t>(r)];
            table->SetCell(r, 0, row.continued ? std::string() : row.symbol, kFormulaLeft);
            table->SetCell(r, 1, row.continued ? std::string() : std::string(":"), kFormulaCentre);
            table->SetCell(r, 2, row.caption, kFormulaLeft);
            widest = std::max(widest, TextWidth(*surface, *table, row.caption));
        }
        // Fixed at four blanks, the symbols not being measured; only the caption column follows
        // its text.
        table->SetColumnWidth(0, 4 * Blank() + Mm(2.0));
        table->SetColumnWidth(1, TextWidth(*surface, ":") + Mm(2.0));
        table->SetColumnWidth(2, widest + Mm(2.0));
        DrawTableWithinBody(*surface, *table, position.x + Mm(5.0), position.y);
    }
    position.y += TableHeight(*table);
    return position.y - start;
}

void FormulaWriter::Text(graphics::DrawingSurface* surface, graphics::Point& position, std::string_view text,
                         int lines, bool markup) const {
    if (markup)
        MarkupLine(surface, position.x, position.y, text);
    else
        TextLine(surface, position.x, position.y, text);
    // Runs without a surface too, where the two print calls above do nothing.
    Down(position, lines);
}

bool FormulaWriter::Figure(graphics::DrawingSurface* surface, graphics::Point& position, double widthMm,
                           double heightMm, std::string_view fileName) const {
    // On failure y stays where it was, so the caller can still tell where the figure should have
    // stood.
    if (!FigureFile(surface, position.x + Mm(5.0), position.y, widthMm, heightMm, fileName)) return false;
    position.y += Mm(heightMm);
    return true;
}

std::string FormulaWriter::WithUnit(std::string_view caption, std::string_view unit) {
    return std::string(caption) + " (" + std::string(unit) + ")";
}

std::string FormulaWriter::Force(double value) { return Number(IsSi() ? "%10.1f" : "%10.2f", value); }

std::string FormulaWriter::Displacement(double metres) {
    // For 0.0125 m the SI branch formats 12.5 with two decimals, the other one 0.0125 with five.
    // DisplacementUnit makes the same test, so both must be called under the same unit system.
    return IsSi() ? Number("%20.2f", metres * 1000.0) : Number("%20.5f", metres);
}

std::string FormulaWriter::DisplacementUnit() { return UnitText(IsSi() ? kMillimetreKind : kMetreKind); }

}  // namespace report
