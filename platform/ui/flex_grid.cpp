#include "platform/ui/flex_grid.h"

#include <algorithm>
#include <cmath>

#include <wx/settings.h>

namespace platform {

namespace {
constexpr int kTwipsPerInch = 1440;

int HorizontalAlign(FlexAlignment a) {
    switch (static_cast<int>(a) / 3) {
    case 1: return wxALIGN_CENTRE;
    case 2: return wxALIGN_RIGHT;
    default: return wxALIGN_LEFT;
    }
}

int VerticalAlign(FlexAlignment a) {
    switch (static_cast<int>(a) % 3) {
    case 0: return wxALIGN_TOP;
    case 2: return wxALIGN_BOTTOM;
    default: return wxALIGN_CENTRE;
    }
}

// Which band (heading or body) an index lies in: cells of different bands never merge.
bool SameBand(int a, int b, int fixed) { return (a < fixed) == (b < fixed); }

std::vector<bool> Resized(std::vector<bool> flags, int count) {
    flags.resize(static_cast<size_t>(std::max(count, 0)), false);
    return flags;
}
}  // namespace

FlexGrid::FlexGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxGrid(parent, id, pos, size) {
    CreateGrid(0, 0);
    // The headings are cells of the grid itself, so the grid's own labels are not shown.
    HideRowLabels();
    HideColLabels();
    EnableEditing(false);
    DisableDragRowSize();
    DisableDragColMove();
    SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
}

void FlexGrid::SetRows(int rows) {
    rows = std::max(rows, 0);
    if (rows == Rows()) return;
    Unmerge();
    FreezeTo(0, 0);  // rows under a frozen heading cannot be deleted
    if (rows > Rows()) AppendRows(rows - Rows());
    else DeleteRows(rows, Rows() - rows);
    mergeRows_ = Resized(mergeRows_, rows);
    Rebuild();
}

void FlexGrid::SetCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == Cols()) return;
    Unmerge();
    FreezeTo(0, 0);
    if (cols > Cols()) AppendCols(cols - Cols());
    else DeleteCols(cols, Cols() - cols);
    mergeCols_ = Resized(mergeCols_, cols);
    Rebuild();
}

void FlexGrid::SetFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    Rebuild();
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    Rebuild();
}

std::string FlexGrid::TextMatrix(int row, int col) const {
    if (!IsCell(row, col)) return {};
    return GetCellValue(row, col).utf8_string();
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    if (!IsCell(row, col)) return;
    SetCellValue(row, col, wxString::FromUTF8(text));
    if (MergesRow(row) || MergesCol(col) || !mergedCells_.empty()) Remerge();
}

int FlexGrid::Dpi() const {
    const int dpi = GetDPI().x;
    return dpi > 0 ? dpi : 96;
}

int FlexGrid::ColWidthTwips(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    return static_cast<int>(std::lround(static_cast<double>(GetColSize(col)) * kTwipsPerInch / Dpi()));
}

void FlexGrid::SetColWidthTwips(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    SetColSize(col, static_cast<int>(std::lround(static_cast<double>(std::max(twips, 0)) * Dpi() / kTwipsPerInch)));
}

FlexAlignment FlexGrid::CellAlign(int row, int col) const {
    if (!IsCell(row, col)) return FlexAlignment::LeftCenter;
    int horizontal = wxALIGN_LEFT;
    int vertical = wxALIGN_CENTRE;
    GetCellAlignment(row, col, &horizontal, &vertical);
    const int column = horizontal == wxALIGN_RIGHT ? 2 : horizontal == wxALIGN_CENTRE ? 1 : 0;
    const int line = vertical == wxALIGN_TOP ? 0 : vertical == wxALIGN_BOTTOM ? 2 : 1;
    return static_cast<FlexAlignment>(column * 3 + line);
}

void FlexGrid::SetCellAlign(int row, int col, FlexAlignment alignment) {
    if (!IsCell(row, col)) return;
    SetCellAlignment(row, col, HorizontalAlign(alignment), VerticalAlign(alignment));
}

void FlexGrid::SetCellBackColour(int row, int col, const wxColour& colour) {
    if (!IsCell(row, col)) return;
    SetCellBackgroundColour(row, col, colour);
    Refresh();
}

void FlexGrid::SetCellForeColour(int row, int col, const wxColour& colour) {
    if (!IsCell(row, col)) return;
    SetCellTextColour(row, col, colour);
    Refresh();
}

void FlexGrid::SetMergeRow(int row, bool merge) {
    if (row < 0 || row >= Rows()) return;
    mergeRows_ = Resized(std::move(mergeRows_), Rows());
    mergeRows_[row] = merge;
    Remerge();
}

void FlexGrid::SetMergeCol(int col, bool merge) {
    if (col < 0 || col >= Cols()) return;
    mergeCols_ = Resized(std::move(mergeCols_), Cols());
    mergeCols_[col] = merge;
    Remerge();
}

void FlexGrid::SetRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    if (!on) {
        BeginBatch();
        return;
    }
    EndBatch();
    Remerge();
    ForceRefresh();
}

void FlexGrid::Rebuild() {
    // Merged blocks may not cross the frozen border, so they are undone while the headings change.
    Unmerge();
    RestyleFixedCells();
    RefreezeHeadings();
    Remerge();
}

void FlexGrid::RestyleFixedCells() {
    // Headings take their look from row and column attributes, so a colour set on a single cell
    // still wins over it.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (int row = 0; row < Rows(); ++row) {
        wxGridCellAttr* attr = nullptr;
        if (row < fixedRows_) {
            attr = new wxGridCellAttr;
            attr->SetBackgroundColour(face);
        }
        SetRowAttr(row, attr);
    }
    for (int col = 0; col < Cols(); ++col) {
        wxGridCellAttr* attr = nullptr;
        if (col < fixedCols_) {
            attr = new wxGridCellAttr;
            attr->SetBackgroundColour(face);
        }
        SetColAttr(col, attr);
    }
}

void FlexGrid::RefreezeHeadings() {
    // The grid cannot freeze all its rows or columns; such a grid keeps its headings' look only.
    const int rows = fixedRows_ < Rows() ? fixedRows_ : 0;
    const int cols = fixedCols_ < Cols() ? fixedCols_ : 0;
    if (GetNumberFrozenRows() == rows && GetNumberFrozenCols() == cols) return;
    FreezeTo(0, 0);
    FreezeTo(rows, cols);
}

void FlexGrid::Unmerge() {
    for (const wxGridCellCoords& cell : mergedCells_) {
        if (IsCell(cell.GetRow(), cell.GetCol())) SetCellSize(cell.GetRow(), cell.GetCol(), 1, 1);
    }
    mergedCells_.clear();
    // The grid caches the attributes last read (merged with row and column attributes for headings);
    // a size changed under it would not show.
    ClearAttrCache();
}

void FlexGrid::Remerge() {
    Unmerge();
    if (!redraw_) return;

    const int rows = Rows();
    const int cols = Cols();
    std::vector<bool> covered(static_cast<size_t>(rows) * cols, false);
    auto isCovered = [&](int r, int c) { return covered[static_cast<size_t>(r) * cols + c]; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (isCovered(r, c)) continue;
            const wxString text = GetCellValue(r, c);
            if (text.empty()) continue;
            auto joins = [&](int rr, int cc) { return !isCovered(rr, cc) && GetCellValue(rr, cc) == text; };

            int width = 1;
            if (MergesRow(r)) {
                while (c + width < cols && SameBand(c, c + width, fixedCols_) && joins(r, c + width)) ++width;
            }
            int height = 1;
            bool columnsMerge = true;
            for (int cc = c; cc < c + width; ++cc) columnsMerge = columnsMerge && MergesCol(cc);
            if (columnsMerge) {
                auto rowJoins = [&](int rr) {
                    for (int cc = c; cc < c + width; ++cc) {
                        if (!joins(rr, cc)) return false;
                    }
                    return true;
                };
                while (r + height < rows && SameBand(r, r + height, fixedRows_) && rowJoins(r + height)) ++height;
            }
            if (width == 1 && height == 1) continue;
            SetCellSize(r, c, height, width);
            mergedCells_.emplace_back(r, c);
            for (int rr = r; rr < r + height; ++rr) {
                for (int cc = c; cc < c + width; ++cc) covered[static_cast<size_t>(rr) * cols + cc] = true;
            }
        }
    }
    ClearAttrCache();
    ForceRefresh();
}

void FlexGrid::SetGridCell(int row, int col, const std::string& text, FlexAlignment alignment) {
    currentRow_ = row;
    currentCol_ = col;
    SetCellAlign(currentRow_, currentCol_, alignment);
    SetTextMatrix(currentRow_, currentCol_, text);
}

}  // namespace platform
