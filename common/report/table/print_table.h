#pragma once
// The report's grid of cells: tables of values, label/value lists, dotted-leader lists and the
// contents pages. A fixed number of rows and columns, a height per row and a width per column in
// logical units of the surface, and per cell a text (lines split at "\n", each with formula markup,
// exp_format.h), a flag word and, for a symbol cell, the kind of symbol drawn instead of text.
//
// A section writer builds a table, sets its font (ReportPage::SetupReportTable), fills the cells,
// sizes the columns (often from MeasureText), takes the height from GetTotalSize when it only
// measures, and calls Draw at its position when it draws. Row and column indices are the caller's
// to keep inside the table.

#include "common/graphics/surface/drawing_surface.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {
struct CellMeasures;
struct HorizontalCellLayout;
}

// Flag bits of a cell; several combine. Alignment bits are read in the order listed.
namespace cell {
inline constexpr int kLeft = 0x1;
inline constexpr int kCentre = 0x2;          // explicit centre; matters for a neighbour's leader
inline constexpr int kRight = 0x4;           // when kLeft is clear; neither: centred
inline constexpr int kTop = 0x8;
inline constexpr int kMiddle = 0x10;         // explicit; neither kTop nor kBottom: middle
inline constexpr int kBottom = 0x20;         // when kTop is clear
inline constexpr int kVertical = 0x40;       // each line a column of characters, right to left
inline constexpr int kSpread = 0x80;         // characters spaced out over the width (height)
inline constexpr int kMergeRight = 0x100;    // no right rule; the text runs into the next cell
inline constexpr int kMergeDown = 0x200;     // no bottom rule; the text runs into the next row
inline constexpr int kDiagonal = 0x400;      // top-left to bottom-right
inline constexpr int kKeepTextRight = 0x800;   // with kMergeRight: the text stays in this cell
inline constexpr int kKeepTextDown = 0x1000;   // with kMergeDown: likewise
inline constexpr int kUnderline = 0x2000;
inline constexpr int kShade = 0x4000;          // grey background
inline constexpr int kKeepFlags = 0x8000;      // SetCell only: keep the flag word, replace the text
inline constexpr int kSymbol = 0x10000;        // set by SetCellSymbol
inline constexpr int kMidLine = 0x20000;       // solid line through the middle
inline constexpr int kBracketRight = 0x40000;  // bracket opening right over the column (first row)
inline constexpr int kBracketLeft = 0x80000;   // bracket opening left over the column (first row)
inline constexpr int kBottomRule = 0x100000;   // rule under the cell whatever the grid
inline constexpr int kLeader = 0x200000;       // dotted line through the middle

// Words in common use.
inline constexpr int kDefault = 0x12;          // centred both ways
inline constexpr int kLeftMiddle = 0x11;
inline constexpr int kRightMiddle = 0x14;
}  // namespace cell

struct CPrintTableCell {
    int m_nFlags = cell::kDefault;
    int m_nSymbol = 0;
    std::string m_strText;
};

class CPrintTable {
public:
    // Rows 5 mm and columns 15 mm high and wide (truncated to logical units), every cell centred and
    // empty, face "ＭＳ ゴシック", font height 0.
    CPrintTable(int rows, int columns, double unitsPerMm, int grid);
    // A table without cells.
    CPrintTable(double unitsPerMm, int grid);
    CPrintTable(const CPrintTable&) = delete;
    CPrintTable& operator=(const CPrintTable&) = delete;
    virtual ~CPrintTable();

    // Rebuilds the cells and sizes as the first constructor does; weight and italic stay.
    void Resize(int rows, int columns, double unitsPerMm, int grid);

    // The cell's flags become `flags` (unless it holds cell::kKeepFlags) and its text `text`;
    // returns the cell's text.
    const std::string& SetCell(int row, int column, std::string text, int flags);
    // The cell draws symbol `kind` (0..8) instead of its text.
    void SetCellSymbol(int row, int column, int kind);
    void SetRowHeight(int row, int height) { m_rowHeights[static_cast<std::size_t>(row)] = height; }
    void SetColumnWidth(int column, int width) { m_columnWidths[static_cast<std::size_t>(column)] = width; }
    int GetRowHeight(int row) const { return m_rowHeights[static_cast<std::size_t>(row)]; }
    int GetColumnWidth(int column) const { return m_columnWidths[static_cast<std::size_t>(column)]; }
    const CPrintTableCell& Cell(int row, int column) const {
        return m_cells[static_cast<std::size_t>(row * m_nColumns + column)];
    }
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nColumns; }

    // Sum of the column widths, then sum of the row heights.
    std::array<int, 2>& GetTotalSize(std::array<int, 2>& size) const;
    // The widest line and the summed heights of the text's lines, split and measured as a cell's
    // text in the table's font. The row does not matter.
    std::array<int, 2>& MeasureText(std::array<int, 2>& size, graphics::DrawingSurface& surface, int row,
                                    std::string_view text) const;
    // Draws the table with its top-left corner at (x, y): shading, texts and symbols, mid lines and
    // brackets first, then the rules and the outer frame.
    void Draw(graphics::DrawingSurface& surface, int x, int y);
    // Selects the table font (remembering the surface's font), or, when it is selected, puts the
    // remembered font back.
    void SelectFont(graphics::DrawingSurface& surface);

    // ---- plain fields, set directly by the set-up operations and writers ----
    int m_nYDirection = 1;      // rows advance down the page: 1 where y grows downward
    int m_bGrid = 1;            // inner rules and outer frame
    double m_dUnitsPerMm = 1.0;
    int m_nFontHeight = 0;      // logical units
    std::string m_strFace = "ＭＳ ゴシック";
    int m_nWeight = 400;
    int m_bItalic = 0;

private:
    void DrawCell(graphics::DrawingSurface& surface, int row, int column, const graphics::Rect& box);
    void DrawCellText(graphics::DrawingSurface& surface, const CPrintTableCell& cell, const graphics::Rect& box);
    // The cell's padding (0.5 mm) and the 1 mm and 2 mm lengths of its layout, in the table's units.
    report::CellMeasures CellLengths() const;
    void DrawCellUnderline(graphics::DrawingSurface& surface, const report::HorizontalCellLayout& layout) const;
    void DrawMidLine(graphics::DrawingSurface& surface, int row, int column, const graphics::Rect& box);
    void DrawBrackets(graphics::DrawingSurface& surface, int row, int column, const graphics::Rect& box);
    void DrawSymbol(graphics::DrawingSurface& surface, int kind, const graphics::Rect& box);
    void DrawRules(graphics::DrawingSurface& surface, int x, int y);
    int Mm(double mm) const;

    int m_nRows = 0;
    int m_nColumns = 0;
    std::vector<int> m_rowHeights;
    std::vector<int> m_columnWidths;
    std::vector<CPrintTableCell> m_cells;
    bool m_bFontSelected = false;
    std::optional<graphics::Font> m_previousFont;
};
