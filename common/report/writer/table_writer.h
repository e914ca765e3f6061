#pragma once
// The base of the report's table writers, whichever program's report they belong to (each program
// derives its own base that adds its model). Each writer is
// (surface or null, position, ...) → height in report units:
//  - without a surface it only measures: it sizes the table's rows (row heights never depend on
//    the surface) and returns the height that drawing takes, putting no text into cells;
//  - with a surface it fills the cells, measures the texts with the surface's current font (the
//    body font the chapter selected) for the column widths, draws, and moves the position's y
//    where its writer says.
// A negative height means a record the writer was asked for is missing; the chapter stops.
//
// Terms of the writers: L the line pitch, T the body font height, b the width of a blank; table rows
// are 1.2 T (or 1.5 T) truncated; a column is as wide as the widest text measured for it plus 2 mm.

#include <functional>
#include "common/graphics/surface/drawing_surface.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class CPrintTable;

namespace report {

class ReportContext;
class ReportPage;
class TableObserver;

class TableWriter {
public:
    explicit TableWriter(ReportContext& context) : context_(context) {}
    virtual ~TableWriter() = default;
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // Told of every line and table this writer prints from now on; null: none.
    void SetObserver(TableObserver* observer) { observer_ = observer; }

protected:
    const ReportPage& Page() const;

    int Pitch() const;       // L
    int FontHeight() const;  // T
    int Blank() const;       // b
    int Mm(double mm) const;
    int Row12() const { return FontHeight() * 12 / 10; }
    int Row15() const { return FontHeight() * 15 / 10; }

    // A report table of rows × columns with every row `rowHeight` high, in the body font; grid off
    // gives a table without rules.
    std::unique_ptr<CPrintTable> NewTable(int rows, int columns, int rowHeight, bool grid = true) const;
    static int TableHeight(const CPrintTable& table);
    static int TableWidth(const CPrintTable& table);

    // Width of a text: with the table's measure when it holds a line feed or formula markup, else
    // with the surface's current font.
    static int TextWidth(graphics::DrawingSurface& surface, const CPrintTable& table, std::string_view text);
    static int TextWidth(graphics::DrawingSurface& surface, std::string_view text);
    // The widest of the texts.
    static int Widest(graphics::DrawingSurface& surface, const CPrintTable& table,
                      std::initializer_list<std::string_view> texts);
    // The widest text of the column's cells in rows first..last (-1: to the end).
    static int ColumnTextWidth(graphics::DrawingSurface& surface, const CPrintTable& table, int column,
                               int firstRow = 0, int lastRow = -1);
    // Widest text of the column's cells + 2 mm (at least `least` + 2 mm).
    void FitColumn(graphics::DrawingSurface& surface, CPrintTable& table, int column, int least = 0) const;
    // FitColumn for a table drawn at report offset x, but never past the right edge of the page
    // body: a column that would reach beyond it takes the room left there and its texts are cut to
    // it (plain texts only; the other columns' widths must be set before).
    void FitColumnWithinBody(graphics::DrawingSurface& surface, CPrintTable& table, int column, int x,
                             int least = 0) const;
    // The same for a column already sized: narrowed to the room right of the other columns when the
    // table would reach past the body, its texts cut to that room less `paddingMm`.
    void CutColumnToBody(graphics::DrawingSurface& surface, CPrintTable& table, int column, int x,
                         double paddingMm = 2.0) const;
    // One width for columns first..last: their widest text + 2 mm (at least `least` + 2 mm).
    void FitColumnsAlike(graphics::DrawingSurface& surface, CPrintTable& table, int first, int last,
                         int least = 0) const;

    // Draws the table with its top-left corner at report offset (x, y); returns its height.
    int DrawTable(graphics::DrawingSurface& surface, CPrintTable& table, int x, int y) const;
    // The same for a wide table that must stay inside the page body: one that would reach past its
    // right edge moves left (not beyond the body's left edge), and one still wider than the body
    // gives up the room its columns keep beside their widest texts, each column alike in share; a
    // table still too wide has the texts of `cutColumn` (when given) cut to the room left.
    int DrawTableWithinBody(graphics::DrawingSurface& surface, CPrintTable& table, int x, int y,
                            int cutColumn = -1) const;
    // A plain line of text at report offset (x, y); nothing without a surface.
    void TextLine(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const;
    // The same, cut where it would reach past the right edge of the page body.
    void TextLineWithinBody(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const;
    // A plain line at the position that, drawn, moves y down by one line pitch; returns L.
    int Line(graphics::DrawingSurface* surface, graphics::Point& position, std::string_view text) const;
    // A line with formula markup, one line pitch high; nothing without a surface.
    void MarkupLine(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const;
    // "label : word": the colon 1 mm right of the label and the word 1 mm right of the colon. Returns
    // where the word starts, relative to x (0 without a surface).
    int LabelColonWord(graphics::DrawingSurface* surface, int x, int y, std::string_view label,
                       std::string_view word) const;
    // The figure file in the program's data folder in a box of width × height mm whose top-left corner stands
    // at report offset (x, y), the observer told of it. True: a file that cannot be played leaves
    // the box framed and empty (ReportPage::PlaceFigureFile), so both passes cut the same pages.
    bool FigureFile(graphics::DrawingSurface* surface, int x, int y, double widthMm, double heightMm,
                    std::string_view fileName) const;
    // The box of a drawn figure that is not made yet, width × height mm at report offset (x, y):
    // framed and empty, the observer told of it under `name`, so both passes cut the pages as they
    // will with the figure.
    void FigureStandIn(graphics::DrawingSurface* surface, int x, int y, double widthMm, double heightMm,
                       std::string_view name) const;
    // A figure drawn by code into its box at (x, y) of the body, widthMm × heightMm: `draw` gets the box
    // on the page and may leave it empty (nothing to draw); the observer is told of it under `name`
    // and the surface's pen, brush and font are put back.
    void DrawnFigure(graphics::DrawingSurface* surface, int x, int y, double widthMm, double heightMm,
                     std::string_view name, const std::function<void(graphics::Rect& box)>& draw) const;
    // The same into a box of the body given in report units.
    void DrawnFigure(graphics::DrawingSurface* surface, graphics::Rect box, std::string_view name,
                     const std::function<void(graphics::Rect& box)>& draw) const;

    // Unit text of quantity kind `kind` in report markup for the run's unit system (or the one given).
    static std::string UnitText(int kind);
    static std::string UnitText(int kind, int unitSystem);
    // The value in the printf format, leading blanks removed.
    static std::string Number(const char* format, double value);
    // True in SI units (the run's unit system), where forces print with one decimal fewer.
    static bool IsSi();

    ReportContext& Context() const { return context_; }
    // The observer set, or null.
    TableObserver* Observer() const { return observer_; }

private:
    ReportContext& context_;
    TableObserver* observer_ = nullptr;
};

}  // namespace report
