/*
 * Holds a grid of cells with row heights and column widths and draws it on a surface. Resize sets
 * up the storage, SetCell and SetCellSymbol fill it, and Draw then selects the font, walks the
 * cells row by row and adds the rules last. Cell positions come from the layout functions; the
 * code here measures the text, passes the sizes on and draws at the points returned. The selected
 * font and the direction of y are kept in the table, so the drawing helpers rely on Draw having
 * set them.
 */
#include "common/report/table/print_table.h"

#include "common/report/layout/report_font.h"
#include "common/report/table/cell_layout.h"
#include "common/report/table/print_cell_text.h"
#include "common/report/text/report_text.h"
#include "platform/core/checked_integer.h"

#include <cmath>

namespace {

constexpr graphics::Colour kBlack{0, 0, 0};

// One line (CPrintCellText splits lines at '\n') without formula markup (every CExpFormat tag begins
// with '@').
bool IsPlainLine(std::string_view text) { return text.find_first_of("\n@") == std::string_view::npos; }

}  // namespace

CPrintTable::CPrintTable(int rows, int columns, double unitsPerMm, int grid) { Resize(rows, columns, unitsPerMm, grid); }

// Sets only the grid and the scale; Resize has to follow before cells are written.
CPrintTable::CPrintTable(double unitsPerMm, int grid) : m_bGrid(grid), m_dUnitsPerMm(unitsPerMm) {}

CPrintTable::~CPrintTable() = default;

// Starts the table afresh: texts, flags, sizes, face and font height are all replaced, so anything
// set on them before is lost. Weight and slant are left as they were. Negative counts become 0.
void CPrintTable::Resize(int rows, int columns, double unitsPerMm, int grid) {
    m_nRows = std::max(rows, 0);
    m_nColumns = std::max(columns, 0);
    m_dUnitsPerMm = unitsPerMm;
    m_bGrid = grid;
    m_strFace = "ＭＳ ゴシック";
    m_nFontHeight = 0;
    m_nYDirection = 1;
    m_cells.assign(static_cast<std::size_t>(m_nRows * m_nColumns), CPrintTableCell{});
    // Until they are set otherwise, rows are 5 mm high and columns 15 mm wide; at 10 units per mm
    // that is 50 and 150.
    m_rowHeights.assign(static_cast<std::size_t>(m_nRows), platform::TruncateToInteger<int>(5 * unitsPerMm));
    m_columnWidths.assign(static_cast<std::size_t>(m_nColumns), platform::TruncateToInteger<int>(15 * unitsPerMm));
}

// The fraction is dropped, so a short length can become 0: 0.1 mm at 8 units per mm does.
int CPrintTable::Mm(double mm) const { return platform::TruncateToInteger<int>(mm * m_dUnitsPerMm); }

const std::string& CPrintTable::SetCell(int row, int column, std::string text, int flags) {
    CPrintTableCell& c = m_cells[static_cast<std::size_t>(row * m_nColumns + column)];
    // With kKeepFlags the cell's flags stay entirely as they were, and the other bits passed along
    // are ignored. Cells are stored row by row, and the indices are not checked.
    if (!(flags & cell::kKeepFlags)) c.m_nFlags = flags;
    c.m_strText = std::move(text);
    return c.m_strText;
}

void CPrintTable::SetCellSymbol(int row, int column, int kind) {
    CPrintTableCell& c = m_cells[static_cast<std::size_t>(row * m_nColumns + column)];
    // The other flags and the text stay, but DrawCell then draws the symbol in place of the text.
    // A later SetCell without kKeepFlags replaces the flags and with them this bit, unless it is
    // passed again.
    c.m_nFlags |= cell::kSymbol;
    c.m_nSymbol = kind;
}

// Fills the caller's array with width and height and returns that same array. The height is a
// plain sum, without the sign of the y direction.
std::array<int, 2>& CPrintTable::GetTotalSize(std::array<int, 2>& size) const {
    size = {0, 0};
    for (int w : m_columnWidths) size[0] += w;
    for (int h : m_rowHeights) size[1] += h;
    return size;
}

// Works as a switch: the first call stores the surface's font and selects the table's, the next
// one puts the stored font back. Calls must therefore come in pairs on the same surface.
void CPrintTable::SelectFont(graphics::DrawingSurface& surface) {
    if (!m_bFontSelected) {
        m_previousFont = surface.GetFont();
        surface.SetFont(report::FontOfHeight(m_strFace, m_nFontHeight, m_nWeight, (m_bItalic & 0xFF) != 0, false));
        m_bFontSelected = true;
    } else {
        if (m_previousFont) surface.SetFont(*m_previousFont);
        m_previousFont.reset();
        m_bFontSelected = false;
    }
}

// The unnamed parameter, where DrawMidLine passes the row, has no effect on the result. Line −1 in
// the call below asks for the widest width and the summed height of the lines.
std::array<int, 2>& CPrintTable::MeasureText(std::array<int, 2>& size, graphics::DrawingSurface& surface, int,
                                             std::string_view text) const {
    // Measured in the table's own font, whatever the surface has selected: what is measured is what
    // Draw draws.
    graphics::SurfaceStateKeeper keep(surface);
    if (!m_bFontSelected)
        surface.SetFont(report::FontOfHeight(m_strFace, m_nFontHeight, m_nWeight, (m_bItalic & 0xFF) != 0, false));
    const CPrintCellText cellText(m_strFace, m_nFontHeight, text);
    const graphics::Size measured = cellText.Measure(surface, -1);
    size = {measured.width, measured.height};
    return size;
}

void CPrintTable::Draw(graphics::DrawingSurface& surface, int x, int y) {
    // Texts without background; the pen, brush and background the caller had come back at the end.
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetTextBackground(std::nullopt);
    // A caller that has already selected the table's font keeps it selected after Draw; only a
    // font selected here is put back here.
    const bool selectHere = !m_bFontSelected;
    if (selectHere) SelectFont(surface);
    // Outside text mode heights are subtracted: a row of 50 starting at 0 ends at −50.
    m_nYDirection = surface.GetMapMode() == graphics::MapMode::Text ? 1 : -1;

    int top = y;
    for (int row = 0; row < m_nRows; ++row) {
        int left = x;
        for (int column = 0; column < m_nColumns; ++column) {
            graphics::Rect box{left, top, left + GetColumnWidth(column), top + GetRowHeight(row) * m_nYDirection};
            // The flag on a cell joins it to its right neighbour, so merges chain: widths 30, 40
            // and 50 with the flag on the first two give a box 120 wide. kKeepTextRight ends the
            // chain for the text box only; DrawRules still leaves out the rule between the cells.
            for (int c = column; c + 1 < m_nColumns; ++c) {
                const int flags = Cell(row, c).m_nFlags;
                if (!(flags & cell::kMergeRight) || (flags & cell::kKeepTextRight)) break;
                box.right += GetColumnWidth(c + 1);
            }
            // Only the flags in this column are followed downwards, so the first column of a
            // merged block decides its height.
            for (int r = row; r + 1 < m_nRows; ++r) {
                const int flags = Cell(r, column).m_nFlags;
                if (!(flags & cell::kMergeDown) || (flags & cell::kKeepTextDown)) break;
                box.bottom += GetRowHeight(r + 1) * m_nYDirection;
            }
            // Cells covered by a merge are drawn in their turn too, so they must be empty if
            // nothing is to be printed over the merged text.
            DrawCell(surface, row, column, box);
            left += GetColumnWidth(column);
        }
        top += GetRowHeight(row) * m_nYDirection;
    }
    // The rules come after the cells, so that shading does not cover them.
    DrawRules(surface, x, y);
    if (selectHere) SelectFont(surface);
}

void CPrintTable::DrawCell(graphics::DrawingSurface& surface, int row, int column, const graphics::Rect& box) {
    const CPrintTableCell& c = Cell(row, column);
    // Shading has to come first, or it would paint over the cell's content.
    if (c.m_nFlags & cell::kShade) {
        graphics::SurfaceStateKeeper keep(surface);
        surface.SetBrush({{192, 192, 192}, graphics::FillStyle::Solid});
        surface.DrawRectangle(box);
    }
    if (c.m_nFlags & cell::kSymbol) {
        DrawSymbol(surface, c.m_nSymbol, box);
    } else {
        DrawCellText(surface, c, box);
        if (c.m_nFlags & cell::kDiagonal) surface.DrawLine({box.left, box.top}, {box.right, box.bottom});
    }
    if (c.m_nFlags & (cell::kMidLine | cell::kLeader)) DrawMidLine(surface, row, column, box);
    DrawBrackets(surface, row, column, box);
}

// Measures with the font selected on the surface, so it must run while the table's font is
// selected, as it is within Draw.
void CPrintTable::DrawCellText(graphics::DrawingSurface& surface, const CPrintTableCell& c, const graphics::Rect& box) {
    // Most of a report's cells are one line without markup (a number, a name): drawn as the text they
    // are, measured once, without splitting lines or parsing markup for every cell of every page.
    if (!(c.m_nFlags & (cell::kVertical | cell::kSpread)) && IsPlainLine(c.m_strText)) {
        const graphics::Size size = surface.GetTextExtent(c.m_strText);
        const report::HorizontalCellLayout layout =
            report::LayoutHorizontalCell(c.m_nFlags, box, CellLengths(), std::span(&size, 1));
        // An empty text is still laid out, because its cell may carry an underline.
        if (!c.m_strText.empty()) surface.DrawText(c.m_strText, layout.lines.front());
        DrawCellUnderline(surface, layout);
        return;
    }
    const CPrintCellText text(m_strFace, m_nFontHeight, c.m_strText);
    const int n = text.GetLineCount();
    std::vector<graphics::Size> lines;
    for (int i = 0; i < n; ++i) lines.push_back(text.Measure(surface, i));
    const report::CellMeasures measures = CellLengths();
    const int pad = measures.pad;

    if (c.m_nFlags & cell::kVertical) {
        std::vector<std::vector<int>> heights;
        std::vector<std::vector<std::string_view>> chars;
        std::vector<std::string> plain;
        // All lines are stored before any is split: the pieces in `chars` are views into these
        // strings, and a growing vector would move them. The strings must also outlive the drawing
        // below.
        for (int i = 0; i < n; ++i) plain.push_back(text.GetLineText(i));
        for (const std::string& line : plain) {
            chars.push_back(report::SplitChars(line));
            std::vector<int>& h = heights.emplace_back();
            for (std::string_view ch : chars.back()) h.push_back(surface.GetTextExtent(ch).height);
        }
        const std::vector<report::VerticalColumn> columns = report::LayoutVerticalCell(c.m_nFlags, box, pad, lines, heights);
        for (std::size_t i = 0; i < columns.size(); ++i)
            for (std::size_t j = 0; j < chars[i].size(); ++j)
                surface.DrawText(chars[i][j], {columns[i].x, columns[i].characterY[j]});
        return;
    }

    const bool spread = (c.m_nFlags & cell::kSpread) != 0;
    std::vector<std::vector<std::string_view>> chars;
    std::vector<std::string> plain;
    std::vector<int> lastHeights;
    if (spread) {
        for (int i = 0; i < n; ++i) plain.push_back(text.GetLineText(i));
        for (const std::string& line : plain) {
            chars.push_back(report::SplitChars(line));
            // An empty line in a spread cell has no last character and adds a height of 0, leaving
            // only the gap.
            lastHeights.push_back(chars.back().empty() ? 0 : surface.GetTextExtent(chars.back().back()).height);
        }
    }
    const report::HorizontalCellLayout layout =
        report::LayoutHorizontalCell(c.m_nFlags, box, measures, lines, lastHeights);
    for (int i = 0; i < n; ++i) {
        const graphics::Point at = layout.lines[static_cast<std::size_t>(i)];
        if (!spread) {
            text.DrawLine(surface, at.x, at.y, i);
            continue;
        }
        std::vector<int> widths;
        // Characters are measured one by one because each is drawn on its own; together the widths
        // decide how much free space SpreadCharacterX can share out.
        for (std::string_view ch : chars[static_cast<std::size_t>(i)]) widths.push_back(surface.GetTextExtent(ch).width);
        const std::vector<int> xs = report::SpreadCharacterX(box, pad, widths);
        for (std::size_t j = 0; j < xs.size(); ++j) surface.DrawText(chars[static_cast<std::size_t>(i)][j], {xs[j], at.y});
    }
    DrawCellUnderline(surface, layout);
}

report::CellMeasures CPrintTable::CellLengths() const { return {Mm(0.5), Mm(1.0), Mm(2.0)}; }

void CPrintTable::DrawCellUnderline(graphics::DrawingSurface& surface, const report::HorizontalCellLayout& layout) const {
    if (!layout.underline) return;
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen({kBlack, Mm(0.1), graphics::LineStyle::Solid});
    surface.DrawLine(layout.underline->first, layout.underline->second);
}

void CPrintTable::DrawMidLine(graphics::DrawingSurface& surface, int row, int column, const graphics::Rect& box) {
    const CPrintTableCell& c = Cell(row, column);
    const int middle = box.top + (box.bottom - box.top) / 2;
    graphics::SurfaceStateKeeper keep(surface);
    // The leader takes precedence when both line flags are set. It starts behind the text of the
    // cell to the left, so the dots can run back into that column.
    if (c.m_nFlags & cell::kLeader) {
        int start = box.left;
        if (column > 0) {
            const CPrintTableCell& previous = Cell(row, column - 1);
            const int previousLeft = box.left - GetColumnWidth(column - 1);
            std::array<int, 2> size{};
            MeasureText(size, surface, row, previous.m_strText);
            if (previous.m_nFlags & cell::kLeft)
                start = previousLeft + size[0];
            else if (previous.m_nFlags & cell::kCentre)
                start = previousLeft + (GetColumnWidth(column - 1) + size[0]) / 2;
        }
        surface.SetPen({kBlack, 0, graphics::LineStyle::Dot});
        surface.DrawLine({start + Mm(2.0), middle}, {box.right - Mm(2.0), middle});
        return;
    }
    surface.SetPen({kBlack, Mm(0.2), graphics::LineStyle::Solid});
    surface.DrawLine({box.left + Mm(1.0), middle}, {box.right - Mm(1.0), middle});
}

void CPrintTable::DrawBrackets(graphics::DrawingSurface& surface, int row, int column, const graphics::Rect& box) {
    // The flags come from row 0 whatever the row, so one flag in the top cell makes a bracket down
    // the whole column. Each row adds its piece of the upright, and only the first and last rows
    // add the arms towards the edge. If both flags are set, the arms point right.
    const int flags = Cell(0, column).m_nFlags;
    if (!(flags & (cell::kBracketRight | cell::kBracketLeft))) return;
    const int centre = box.left + (box.right - box.left) / 2;
    const int edge = flags & cell::kBracketRight ? box.right : box.left;
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen({kBlack, Mm(0.2), graphics::LineStyle::Solid});
    surface.DrawLine({centre, box.top}, {centre, box.bottom});
    if (row == 0) surface.DrawLine({edge, box.top}, {centre, box.top});
    if (row == m_nRows - 1) surface.DrawLine({centre, box.bottom}, {edge, box.bottom});
}

void CPrintTable::DrawSymbol(graphics::DrawingSurface& surface, int kind, const graphics::Rect& box) {
    const report::SymbolShape shape = report::MakeSymbolShape(kind, box);
    graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen({kBlack, Mm(0.2), graphics::LineStyle::Solid});
    for (const std::vector<graphics::Point>& polygon : shape.polygons) {
        std::vector<graphics::Point> closed = polygon;
        // A polyline does not close itself, so the first corner is repeated at the end.
        closed.push_back(polygon.front());
        surface.DrawPolyline(closed);
    }
    for (const auto& [from, to] : shape.lines) surface.DrawLine(from, to);
    for (const report::SymbolShape::Arc& arc : shape.arcs) {
        if (arc.chord)
            surface.DrawChord(arc.bounds, arc.start, arc.end);  // filled with the caller's brush
        else
            surface.DrawArc(arc.bounds, arc.start, arc.end);
    }
    // The brush may change only after the chords, which need the caller's; the circles are then
    // drawn with the default brush.
    surface.SetBrush({});
    for (const graphics::Rect& bounds : shape.circles) surface.DrawEllipse(bounds);
}

void CPrintTable::DrawRules(graphics::DrawingSurface& surface, int x, int y) {
    int top = y;
    for (int row = 0; row < m_nRows; ++row) {
        const int bottom = top + GetRowHeight(row) * m_nYDirection;
        int left = x;
        for (int column = 0; column < m_nColumns; ++column) {
            const int right = left + GetColumnWidth(column);
            const int flags = Cell(row, column).m_nFlags;
            // The inner rules use whatever pen the surface has, as none is set here. The outermost
            // edges are left to the frame below.
            if (m_bGrid && column + 1 < m_nColumns && !(flags & cell::kMergeRight))
                surface.DrawLine({right, top}, {right, bottom});
            // kBottomRule draws its line even without a grid, in the last row and under a cell
            // merged downwards.
            if ((m_bGrid && row + 1 < m_nRows && !(flags & cell::kMergeDown)) || (flags & cell::kBottomRule))
                surface.DrawLine({left, bottom}, {right, bottom});
            left = right;
        }
        top = bottom;
    }
    if (m_bGrid) {
        std::array<int, 2> size{};
        GetTotalSize(size);
        const int bottom = y + size[1] * m_nYDirection;
        graphics::SurfaceStateKeeper keep(surface);
        surface.SetPen({kBlack, Mm(0.2), graphics::LineStyle::Solid});
        // Five points, the last equal to the first, close the frame. It is drawn after the inner
        // rules, so its thicker line lies over their ends.
        const graphics::Point frame[] = {{x, y}, {x + size[0], y}, {x + size[0], bottom}, {x, bottom}, {x, y}};
        surface.DrawPolyline(frame);
    }
}
