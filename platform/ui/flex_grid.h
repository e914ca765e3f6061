#pragma once
// The grid of the result and input tables. It is addressed the way the tables' code addresses it:
// row 0 and column 0 are the first cells, the fixed (heading) rows and columns included; the first
// FixedRows() rows and FixedCols() columns are headings that keep their place while the rest scrolls;
// widths are in twips; alignments are the codes 0 to 8; neighbouring cells of equal text merge in the
// rows and columns marked for it. Indexes outside the grid are ignored (reads give empty values).

#include <string>
#include <vector>

#include <wx/grid.h>

namespace platform {

// Horizontal position first, as the codes run: 1 left, 4 centre, 7 right (each centred vertically).
enum class FlexAlignment {
    LeftTop = 0, LeftCenter = 1, LeftBottom = 2,
    CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
    RightTop = 6, RightCenter = 7, RightBottom = 8,
};

class FlexGrid : public wxGrid {
public:
    explicit FlexGrid(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize);

    int Rows() const { return GetNumberRows(); }
    int Cols() const { return GetNumberCols(); }
    void SetRows(int rows);
    void SetCols(int cols);

    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);

    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);

    int ColWidthTwips(int col) const;
    void SetColWidthTwips(int col, int twips);

    FlexAlignment CellAlign(int row, int col) const;
    void SetCellAlign(int row, int col, FlexAlignment alignment);

    // An invalid colour (wxNullColour) gives the cell the grid's default back.
    void SetCellBackColour(int row, int col, const wxColour& colour);
    void SetCellForeColour(int row, int col, const wxColour& colour);

    // Marks a row (a column) whose neighbouring cells of equal, non-empty text show as one cell.
    // Heading cells never merge with body cells.
    void SetMergeRow(int row, bool merge);
    void SetMergeCol(int col, bool merge);

    // While off, changes are only collected; switching it on shows them (and merges) at once.
    void SetRedraw(bool on);

    // The current cell, which SetGridCell selects.
    int CurrentRow() const { return currentRow_; }
    int CurrentCol() const { return currentCol_; }
    // Selects the cell (the row, then the column), sets its alignment and then its text, in this
    // order, as the tables' code writes a cell.
    void SetGridCell(int row, int col, const std::string& text, FlexAlignment alignment);

private:
    bool IsCell(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < Cols(); }
    // Rows and columns may also come through wxGrid's own calls, so the flags are read with care.
    bool MergesRow(int row) const { return row >= 0 && row < static_cast<int>(mergeRows_.size()) && mergeRows_[row]; }
    bool MergesCol(int col) const { return col >= 0 && col < static_cast<int>(mergeCols_.size()) && mergeCols_[col]; }
    int Dpi() const;
    void Rebuild();
    void RestyleFixedCells();
    void RefreezeHeadings();
    void Unmerge();
    void Remerge();

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<bool> mergeRows_;
    std::vector<bool> mergeCols_;
    std::vector<wxGridCellCoords> mergedCells_;  // top-left cells of the blocks merged now
    bool redraw_ = true;
    int currentRow_ = 0;
    int currentCol_ = 0;
};

}  // namespace platform
