/*
 * Keeps a result grid as plain data and lays load-case results out in it, one column per result.
 * ResultTable holds its cells in one flat vector and ignores cell writes outside its bounds, so
 * callers need no range checks of their own. CaseTable sizes and heads that table in its
 * constructor, and its later calls fill it through the same setters. Reset has to come before the
 * other writes, because it discards them.
 */
#include "common/ui/results/result_table.h"

#include "common/model/forces/force_names.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"

#include <algorithm>
#include <cstddef>

namespace results {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The fixed counts are clamped after rows_ and cols_ are set because those limit them: 3 fixed
// columns asked of a 2-column table become 2. Until the first Reset the table has no cells and
// every cell write is ignored.
void ResultTable::Reset(int rows, int cols, int fixedRows, int fixedCols) {
    rows_ = std::max(rows, 0);
    cols_ = std::max(cols, 0);
    fixedRows_ = std::clamp(fixedRows, 0, rows_);
    fixedCols_ = std::clamp(fixedCols, 0, cols_);
    currentRow_ = currentCol_ = -1;
    mergeFixedOnly_ = false;
    cells_.assign(Index(rows_) * Index(cols_), TableCell{});
    colWidths_.assign(Index(cols_), 0);
    mergeCols_.assign(Index(cols_), false);
    mergeRows_.assign(Index(rows_), false);
    rowTimes_.assign(Index(rows_), 1);
}

void ResultTable::SetColWidth(int col, int twips) {
    if (col >= 0 && col < cols_) colWidths_[Index(col)] = std::max(twips, 0);
}

int ResultTable::ColWidth(int col) const { return col >= 0 && col < cols_ ? colWidths_[Index(col)] : 0; }

void ResultTable::SetMergeRow(int row) {
    if (row >= 0 && row < rows_) mergeRows_[Index(row)] = true;
}

void ResultTable::SetMergeCol(int col) {
    if (col >= 0 && col < cols_) mergeCols_[Index(col)] = true;
}

bool ResultTable::MergesRow(int row) const { return row >= 0 && row < rows_ && mergeRows_[Index(row)]; }

bool ResultTable::MergesCol(int col) const { return col >= 0 && col < cols_ && mergeCols_[Index(col)]; }

void ResultTable::SetRowHeightTimes(int row, int times) {
    if (row >= 0 && row < rows_) rowTimes_[Index(row)] = std::max(times, 1);
}

int ResultTable::RowHeightTimes(int row) const { return row >= 0 && row < rows_ ? rowTimes_[Index(row)] : 1; }

void ResultTable::Set(int row, int col, const std::string& text, int align) {
    if (!Inside(row, col)) return;
    // Cells lie row by row, so in a table of 7 columns row 2, column 4 is element 2 * 7 + 4 = 18.
    // A background set earlier stays.
    TableCell& cell = cells_[Index(row) * Index(cols_) + Index(col)];
    cell.text = text;
    cell.align = align;
}

void ResultTable::SetBack(int row, int col, std::int32_t colour) {
    if (Inside(row, col)) cells_[Index(row) * Index(cols_) + Index(col)].back = colour;
}

// The shared empty cell lets this return a reference even for a place outside the table. A
// reference to a real cell holds only until the next Reset, which refills the vector.
const TableCell& ResultTable::Cell(int row, int col) const {
    static const TableCell empty;
    return Inside(row, col) ? cells_[Index(row) * Index(cols_) + Index(col)] : empty;
}

void ResultTable::SetCurrent(int row, int col) {
    currentRow_ = row;
    currentCol_ = col;
}

CaseTable::CaseTable(const CaseTableShape& shape, int resultCount, int unitSystem)
    : headerRows_(shape.headerRows), unitSystem_(unitSystem) {
    // Two results with leastCols 7 give max(5, 7) = 7 columns, the last two staying without
    // results.
    const int cols = std::max(std::max(resultCount, 0) + 3, shape.leastCols);
    table_.Reset(shape.rows, cols, shape.headerRows, 3);
    for (int row = 0; row < shape.headerRows; ++row) {
        table_.Set(row, 0, "項目", kCentre);
        table_.Set(row, 1, "記号", kCentre);
        table_.Set(row, 2, "単位", kCentre);
    }
    for (int col = 0; col < 3; ++col) table_.SetMergeCol(col);
    // With no rows this is -1, and the calls for the judgement row then do nothing.
    const int last = table_.Rows() - 1;
    for (int col = 0; col < 3; ++col) table_.Set(last, col, "判定", kCentre);
    table_.SetMergeRow(last);
    // The judgement row is marked for merging, so without this two neighbouring "OK" cells could
    // merge into one.
    table_.SetMergeFixedOnly(true);

    table_.SetColWidth(0, shape.itemWidth);
    table_.SetColWidth(1, shape.symbolWidth);
    table_.SetColWidth(2, kUnitWidth);
    for (int col = 3; col < cols; ++col) table_.SetColWidth(col, kResultWidth);
    // Four results give 7 and the double height, five give 8 and the ordinary one; leastCols plays
    // no part.
    if (std::max(resultCount, 0) + 3 <= 7) table_.SetRowHeightTimes(last, 2);
}

void CaseTable::Item(int row, const std::string& item, const std::string& symbol, int unitKind) {
    ItemWithUnit(row, item, symbol, unitKind > 0 ? CUnitLabel(unitSystem_, 1).GetPlainText(unitKind) : "-");
}

void CaseTable::ItemWithUnit(int row, const std::string& item, const std::string& symbol,
                             const std::string& unit) {
    table_.Set(row, 0, item, kLeft);
    table_.Set(row, 1, symbol, kCentre);
    table_.Set(row, 2, unit, kCentre);
}

bool CaseTable::Head(int i, const CaseHead& head, const std::vector<std::string>& caseNames) {
    const int col = Col(i);
    table_.Set(0, col, "(" + std::to_string(i + 1) + ")" + GetSeismicInertiaMark(head.inertiaDirection), kCentre);
    if (headerRows_ == 3) table_.Set(1, col, head.buoyancy != 0 ? "浮力" : "", kCentre);
    if (head.caseIndex < 0 || static_cast<std::size_t>(head.caseIndex) >= caseNames.size()) return false;
    // The last heading row is row 2 below a buoyancy row and row 1 without one, so the name never
    // overwrites the buoyancy text.
    table_.Set(headerRows_ - 1, col, caseNames[static_cast<std::size_t>(head.caseIndex)], kCentre);
    return true;
}

void CaseTable::Value(int row, int i, const char* format, double value) {
    table_.Set(row, Col(i), FormatNumberTrimmed(format, value), kRight);
}

void CaseTable::Word(int row, int i, const std::string& word) { table_.Set(row, Col(i), word, kCentre); }

void CaseTable::Dash(int row, int i) { Word(row, i, "-"); }

void CaseTable::Dashes(int first, int last, int i) {
    for (int row = first; row <= last; ++row) Dash(row, i);
}

void CaseTable::Verdict(int i, bool ok) {
    Word(JudgementRow(), i, ok ? "OK" : "OUT");
    if (!ok) MarkFailing(JudgementRow(), i);
}

}  // namespace results
