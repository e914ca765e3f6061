/*
 * Gives the report chapters their common way of measuring, fitting and printing tables, text lines
 * and figures. Coordinates stay report offsets throughout and are turned into page coordinates
 * only at the drawing step, after the observer has been told. Methods taking a surface pointer
 * print nothing when it is null, which is the measuring pass; those taking a reference need a real
 * surface. A table is created, filled, fitted to its texts and then drawn, in that order, since
 * fitting reads the cells and drawing uses the widths as they stand.
 */
#include "common/report/writer/table_writer.h"

#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/chapter/report_context.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>
#include <vector>
#include <array>

namespace report {

// Asked from the context at each call and not kept, so the metrics below follow whatever page the
// context answers with.
const ReportPage& TableWriter::Page() const { return context_.Page(); }

int TableWriter::Pitch() const { return Page().Metrics().linePitch; }

int TableWriter::FontHeight() const { return Page().Metrics().bodyFontHeight; }

int TableWriter::Blank() const { return Page().Metrics().blankWidth; }

int TableWriter::Mm(double mm) const { return Page().MmToLogical(mm); }

// The caller owns the table. The grid is switched off before the page sets the table up, so the
// setup already sees that choice.
std::unique_ptr<CPrintTable> TableWriter::NewTable(int rows, int columns, int rowHeight, bool grid) const {
    auto table = std::make_unique<CPrintTable>(rows, columns, Page().UnitsPerMm(), 1);
    if (!grid) table->m_bGrid = 0;
    Page().SetupReportTable(*table, rowHeight);
    return table;
}

// GetTotalSize fills width at index 0 and height at index 1; TableWidth reads the other one.
int TableWriter::TableHeight(const CPrintTable& table) {
    std::array<int, 2> size{};
    return table.GetTotalSize(size)[1];
}

int TableWriter::TableWidth(const CPrintTable& table) {
    std::array<int, 2> size{};
    return table.GetTotalSize(size)[0];
}

int TableWriter::TextWidth(graphics::DrawingSurface& surface, const CPrintTable& table, std::string_view text) {
    // A line break or "@" makes the printed width differ from that of the raw string, so the table
    // measures such a text itself.
    if (text.find('\n') != std::string_view::npos || text.find('@') != std::string_view::npos) {
        std::array<int, 2> size{};
        return table.MeasureText(size, surface, 0, text)[0];
    }
    return TextWidth(surface, text);
}

int TableWriter::TextWidth(graphics::DrawingSurface& surface, std::string_view text) {
    return text.empty() ? 0 : surface.GetTextExtent(text).width;
}

int TableWriter::Widest(graphics::DrawingSurface& surface, const CPrintTable& table,
                        std::initializer_list<std::string_view> texts) {
    int widest = 0;
    for (std::string_view text : texts) widest = std::max(widest, TextWidth(surface, table, text));
    return widest;
}

// A negative lastRow means the last row of the table. An empty range gives 0. A text that runs on
// into the next column counts with its full width here, unlike in DrawTableWithinBody.
int TableWriter::ColumnTextWidth(graphics::DrawingSurface& surface, const CPrintTable& table, int column,
                                 int firstRow, int lastRow) {
    if (lastRow < 0) lastRow = table.GetRowCount() - 1;
    int widest = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        widest = std::max(widest, TextWidth(surface, table, table.Cell(row, column).m_strText));
    return widest;
}

void TableWriter::FitColumn(graphics::DrawingSurface& surface, CPrintTable& table, int column, int least) const {
    // The 2 mm come on top of `least`: with 10 units to the millimetre, a widest text of 300 and a
    // least of 350 give 370.
    table.SetColumnWidth(column, std::max(least, ColumnTextWidth(surface, table, column)) + Mm(2.0));
}

void TableWriter::FitColumnWithinBody(graphics::DrawingSurface& surface, CPrintTable& table, int column, int x,
                                      int least) const {
    FitColumn(surface, table, column, least);
    // Cutting needs the other columns at their final widths, so this column is to be fitted last.
    CutColumnToBody(surface, table, column, x);
}

void TableWriter::CutColumnToBody(graphics::DrawingSurface& surface, CPrintTable& table, int column, int x,
                                  double paddingMm) const {
    // What the body leaves for this column after x and all the other columns. With a body of 1800,
    // x 50 and 900 for the others, room is 850; a padding of 20 leaves 830 for text.
    const int room = Page().GetPageWidth() - x - (TableWidth(table) - table.GetColumnWidth(column));
    const int text = room - Mm(paddingMm);
    // A column that already fits keeps its width, and one without room for any text is left alone
    // as well.
    if (table.GetColumnWidth(column) <= room || text <= 0) return;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const CPrintTableCell& entry = table.Cell(row, column);
        if (TextWidth(surface, table, entry.m_strText) <= text) continue;
        // The cut works on a copy; only the head goes back into the cell, with the flags it had.
        std::string rest = entry.m_strText;
        std::string head;
        Page().CutTextToWidth(head, surface, rest, text);
        table.SetCell(row, column, head, entry.m_nFlags);
    }
    table.SetColumnWidth(column, room);
}

void TableWriter::FitColumnsAlike(graphics::DrawingSurface& surface, CPrintTable& table, int first, int last,
                                  int least) const {
    // `least` is the starting value, so it also holds for columns whose cells are all empty.
    int widest = least;
    for (int column = first; column <= last; ++column)
        widest = std::max(widest, ColumnTextWidth(surface, table, column));
    for (int column = first; column <= last; ++column) table.SetColumnWidth(column, widest + Mm(2.0));
}

int TableWriter::DrawTable(graphics::DrawingSurface& surface, CPrintTable& table, int x, int y) const {
    // The observer sees the table with its final widths, so all fitting must be finished before
    // this call.
    if (observer_) observer_->OnTable(table, x, y);
    table.Draw(surface, Page().PageX(x), Page().PageY(y));
    return TableHeight(table);
}

// Keeps a table inside the body in three steps, each used only if the one before was not enough:
// shift it left, take spare width from the columns, cut the texts of cutColumn. A negative
// cutColumn leaves out the last step.
int TableWriter::DrawTableWithinBody(graphics::DrawingSurface& surface, CPrintTable& table, int x, int y,
                                     int cutColumn) const {
    const int body = Page().GetPageWidth();
    int width = TableWidth(table);
    // With a body of 1800, a table of 700 wanted at 1200 moves to 1100. One wider than the body
    // starts at 0.
    if (x + width > body) x = std::max(0, body - width);
    if (width > body) {
        // What each column can give: its width less its widest text; a text running on into the
        // next column keeps the room of both.
        const int columns = table.GetColumnCount();
        std::vector<int> slack(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            int widest = 0;
            for (int r = 0; r < table.GetRowCount(); ++r) {
                const CPrintTableCell& entry = table.Cell(r, c);
                const bool runsOn = (entry.m_nFlags & cell::kMergeRight) != 0 && (entry.m_nFlags & cell::kKeepTextRight) == 0;
                if (!runsOn) widest = std::max(widest, TextWidth(surface, table, entry.m_strText));
            }
            // A cell keeps 1 mm beside its text: an aligned text stands 1 mm in from its rule.
            slack[static_cast<std::size_t>(c)] = std::max(0, table.GetColumnWidth(c) - widest - Mm(1.0));
        }
        // A text that runs on limits what two neighbours may give together. Columns of 100 and 80
        // with a text of 130 and 10 for 1 mm can spare 40; slacks of 90 and 50 become 40 and 0.
        // The step only ever lowers a slack, so limits set by earlier pairs still hold.
        for (int c = 0; c + 1 < columns; ++c)
            for (int r = 0; r < table.GetRowCount(); ++r) {
                const CPrintTableCell& entry = table.Cell(r, c);
                if ((entry.m_nFlags & cell::kMergeRight) == 0 || (entry.m_nFlags & cell::kKeepTextRight) != 0) continue;
                const int spare = std::max(0, table.GetColumnWidth(c) + table.GetColumnWidth(c + 1) -
                                                  TextWidth(surface, table, entry.m_strText) - Mm(1.0));
                int& here = slack[static_cast<std::size_t>(c)];
                int& next = slack[static_cast<std::size_t>(c + 1)];
                if (here + next > spare) {
                    here = std::min(here, spare);
                    next = spare - here;
                }
            }
        int total = 0;
        for (const int s : slack) total += s;
        // Capped by the total slack, so no column is narrowed into its text; the table may then
        // stay wider than the body.
        const int excess = std::min(width - body, total);
        for (int c = 0, given = 0; c < columns && total > 0; ++c) {
            // Shares rounded up, the last columns giving no more than is left to give.
            const long long part = static_cast<long long>(excess) * slack[static_cast<std::size_t>(c)];
            // Slacks of 10, 20 and 30 with an excess of 25 give 5, 9 and the remaining 11.
            // Rounding down could leave a few units untaken. The product is formed in long long
            // because two int widths may overflow.
            const int share = std::min(excess - given, static_cast<int>((part + total - 1) / total));
            table.SetColumnWidth(c, table.GetColumnWidth(c) - share);
            given += share;
        }
        // Does nothing if the table fits by now. The padding of 1 mm matches the margin kept when
        // the slack was computed.
        if (cutColumn >= 0 && cutColumn < columns) CutColumnToBody(surface, table, cutColumn, x, 1.0);
    }
    return DrawTable(surface, table, x, y);
}

void TableWriter::TextLineWithinBody(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const {
    if (!surface) return;
    const int room = Page().GetPageWidth() - x;
    // With no room at all the text is printed uncut, as there is no width to cut it to.
    if (room <= 0 || TextWidth(*surface, text) <= room) return TextLine(surface, x, y, text);
    std::string rest(text);
    std::string head;
    Page().CutTextToWidth(head, *surface, rest, room);
    TextLine(surface, x, y, head);
}

void TableWriter::TextLine(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const {
    if (!surface) return;
    if (observer_) observer_->OnLine(x, y, text);
    Page().TextOutAt(surface, x, y, text);
}

int TableWriter::Line(graphics::DrawingSurface* surface, graphics::Point& position, std::string_view text) const {
    TextLine(surface, position.x, position.y, text);
    // Moves y only when drawing, yet returns the pitch in both passes; a measuring caller adds up
    // the returned heights itself.
    if (surface) position.y += Pitch();
    return Pitch();
}

bool TableWriter::FigureFile(graphics::DrawingSurface* surface, int x, int y, double widthMm, double heightMm,
                             std::string_view fileName) const {
    // Measuring reports success without looking at the file, so a figure that cannot be placed
    // shows up only when drawing.
    if (!surface) return true;
    if (observer_) observer_->OnFigure(x, y, fileName);
    return Page().PlaceFigureFile(surface, {x, y, x + Mm(widthMm), y + Mm(heightMm)}, fileName);
}

void TableWriter::FigureStandIn(graphics::DrawingSurface* surface, int x, int y, double widthMm, double heightMm,
                                std::string_view name) const {
    if (!surface) return;
    if (observer_) observer_->OnFigure(x, y, name);
    graphics::Rect box{x, y, x + Mm(widthMm), y + Mm(heightMm)};
    // Converted after the observer call, which expects report offsets.
    Page().ToPageRect(box);
    // Five points, the first one repeated, because a polyline does not close itself.
    const graphics::Point outline[] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                                       {box.left, box.bottom}, {box.left, box.top}};
    graphics::SurfaceStateKeeper keep(*surface);
    surface->SetPen({{0, 0, 0}, 0, graphics::LineStyle::Solid});
    surface->DrawPolyline(outline);
}

void TableWriter::DrawnFigure(graphics::DrawingSurface* surface, int x, int y, double widthMm, double heightMm,
                              std::string_view name, const std::function<void(graphics::Rect& box)>& draw) const {
    DrawnFigure(surface, graphics::Rect{x, y, x + Mm(widthMm), y + Mm(heightMm)}, name, draw);
}

// The box is taken by value, so the conversion to page coordinates does not reach the caller.
// `draw` must hold a callable; it gets the converted box and is not called when measuring.
void TableWriter::DrawnFigure(graphics::DrawingSurface* surface, graphics::Rect box, std::string_view name,
                              const std::function<void(graphics::Rect& box)>& draw) const {
    if (!surface) return;
    if (observer_) observer_->OnFigure(box.left, box.top, name);
    Page().ToPageRect(box);
    graphics::SurfaceStateKeeper keep(*surface);
    draw(box);
}

void TableWriter::MarkupLine(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const {
    if (!surface) return;
    // The observer gets the text with its markup still in it.
    if (observer_) observer_->OnLine(x, y, text);
    Page().PrintMarkupLine(surface, x, y, text);
}

int TableWriter::LabelColonWord(graphics::DrawingSurface* surface, int x, int y, std::string_view label,
                                std::string_view word) const {
    if (!surface) return 0;
    if (observer_) observer_->OnLine(x, y, std::string(label) + " : " + std::string(word));
    // Offsets count from x. With a label 200 wide, a colon of 12 and 10 for 1 mm, the colon stands
    // at 210 and the word at 232, which is also the result. Measuring returns 0, so the offset is
    // known only when drawing.
    const int colon = TextWidth(*surface, label) + Mm(1.0);
    const int at = colon + TextWidth(*surface, ":") + Mm(1.0);
    Page().TextOutAt(surface, x, y, label);
    Page().TextOutAt(surface, x + colon, y, ":");
    Page().TextOutAt(surface, x + at, y, word);
    return at;
}

// Reads the global unit system at each call; the other overload takes it from the caller and can
// name a unit of either system.
std::string TableWriter::UnitText(int kind) { return UnitText(kind, g_UnitSystem); }

std::string TableWriter::UnitText(int kind, int unitSystem) {
    CUnitLabel label(unitSystem, 0);
    return label.GetPlainText(kind);
}

std::string TableWriter::Number(const char* format, double value) { return FormatNumberTrimmed(format, value); }

bool TableWriter::IsSi() { return g_UnitSystem != 0; }

}  // namespace report
