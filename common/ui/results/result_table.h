#pragma once
// The table that a result page shows in its grid, without the toolkit: counts of rows and columns
// (headings included), heading rows and columns, column widths in twips, which rows and columns merge
// equal neighbouring cells, rows drawn taller, and per cell its text, alignment and background. A page
// fills it once; the thin view (view/result_grid_view.h) copies it into a read-only FlexGrid.
//
// CaseTable writes the layout that the member checks' result pages share: one column per load case
// to the right of three heading columns (item, symbol, unit), two or three heading rows above the
// item rows and a judgement row at the bottom. README.md beside it shows a page step by step.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace results {

// Alignment codes of the grid: 1 left, 4 centre, 7 right (each centred vertically).
enum Align : int { kLeft = 1, kCentre = 4, kRight = 7 };

// Unit kinds of the result tables (CUnitLabel); the first text is the gravitational one.
enum UnitKind : int {
    kNoUnit = 0,            // shown as "-"
    kUnitLength = 4,        // "cm", "mm"
    kUnitArea = 5,          // "cm2", "mm2"
    kUnitCurvature = 8,     // "1/m"
    kUnitSquareMetre = 13,  // "m2"
    kUnitCubicMetre = 14,   // "m3"
    kUnitForce = 17,        // "tf", "kN"
    kUnitStress = 21,       // "kgf/cm2", "N/mm2"
    kUnitMoment = 37,       // "tf･m", "kN･m"
};

// Background colours as the grid takes them (0x00BBGGRR); 0 keeps the grid's own.
inline constexpr std::int32_t kDefaultBack = 0;
inline constexpr std::int32_t kRed = 0x0000FF;     // a failing value, an "OUT" verdict
inline constexpr std::int32_t kYellow = 0x00FFFF;  // above its first limit, still covered

struct TableCell {
    std::string text;
    int align = kLeft;
    std::int32_t back = kDefaultBack;
};

class ResultTable {
public:
    // Sizes the table anew; every cell, width, merge mark and row height is dropped.
    void Reset(int rows, int cols, int fixedRows, int fixedCols);
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

    // Twips; 0 leaves the grid's own width. Cells, rows and columns outside the table are ignored.
    void SetColWidth(int col, int twips);
    int ColWidth(int col) const;
    void SetMergeRow(int row);
    void SetMergeCol(int col);
    bool MergesRow(int row) const;
    bool MergesCol(int col) const;
    // Only heading cells merge: equal values of neighbouring results stay apart.
    void SetMergeFixedOnly(bool fixedOnly) { mergeFixedOnly_ = fixedOnly; }
    bool MergesFixedOnly() const { return mergeFixedOnly_; }
    // The row drawn `times` as high as an ordinary row.
    void SetRowHeightTimes(int row, int times);
    int RowHeightTimes(int row) const;

    void Set(int row, int col, const std::string& text, int align);
    void SetBack(int row, int col, std::int32_t colour);
    // An empty left-aligned cell outside the table.
    const TableCell& Cell(int row, int col) const;
    const std::string& Text(int row, int col) const { return Cell(row, col).text; }

    // The cell the grid makes current when it is shown; (-1, -1) leaves the grid's own.
    void SetCurrent(int row, int col);
    int CurrentRow() const { return currentRow_; }
    int CurrentCol() const { return currentCol_; }

private:
    bool Inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }

    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    int currentRow_ = -1, currentCol_ = -1;
    bool mergeFixedOnly_ = false;
    std::vector<TableCell> cells_;  // row by row
    std::vector<int> colWidths_;
    std::vector<bool> mergeRows_, mergeCols_;
    std::vector<int> rowTimes_;
};

// What a member Part gives of its table: heading rows (3 for the bending and corbel tables, 2 for the
// shear and level-2 tables), all rows (headings, items and the judgement row) and the widths of the
// item and symbol columns.
struct CaseTableShape {
    int headerRows = 3;
    int rows = 0;
    int itemWidth = 1950;
    int symbolWidth = 730;
    int leastCols = 0;  // columns shown at least, the later case columns empty (the abutment's pages: 7)
};

// The heading of a result's column: its load case (an index into the case names), the inertia
// direction of the case (0 none, 1 "←地", 2 "→地") and whether buoyancy was counted.
struct CaseHead {
    int caseIndex = 0;
    int inertiaDirection = 0;
    int buoyancy = 0;
};

// The transposed result table. Result i (from 0) fills column i + 3. Values are right-aligned
// without the blanks of their format, "-" is centred, the judgement row is the last row. Equal
// neighbouring headings merge (the three heading columns down, "判定" across); values never do.
class CaseTable {
public:
    static constexpr int kUnitWidth = 650;
    static constexpr int kResultWidth = 1200;

    // Lays the table out for `resultCount` results (a negative count reads as 0) in the unit system
    // (1 SI, 0 gravitational units) that the unit texts follow. With at most four results the
    // judgement row is drawn twice as high.
    CaseTable(const CaseTableShape& shape, int resultCount, int unitSystem);

    // An item row: the item left-aligned, the symbol and the unit centred; the unit is the plain text
    // of the unit kind (CUnitLabel) or "-" for kind 0.
    void Item(int row, const std::string& item, const std::string& symbol, int unitKind);
    // An item row whose unit is a text of its own.
    void ItemWithUnit(int row, const std::string& item, const std::string& symbol, const std::string& unit);

    // The heading cells of result i: "(n)" (n = i + 1) followed by the inertia mark, "浮力" in the
    // middle row of a three-row heading, the case name in the last heading row. False when the case
    // index lies outside the names: the column then keeps the cells written so far and the caller
    // ends the table there.
    bool Head(int i, const CaseHead& head, const std::vector<std::string>& caseNames);

    // The value in the printf format, without its leading blanks, right-aligned.
    void Value(int row, int i, const char* format, double value);
    // A word in place of a value ("全圧縮"), centred.
    void Word(int row, int i, const std::string& word);
    // "-": the row does not apply to the result.
    void Dash(int row, int i);
    // "-" in rows first..last: a result that was not checked.
    void Dashes(int first, int last, int i);
    // "OK", or "OUT" on red, in the judgement row.
    void Verdict(int i, bool ok);
    void MarkFailing(int row, int i) { table_.SetBack(row, Col(i), kRed); }
    void MarkCovered(int row, int i) { table_.SetBack(row, Col(i), kYellow); }

    int JudgementRow() const { return table_.Rows() - 1; }
    int UnitSystem() const { return unitSystem_; }
    const ResultTable& Table() const { return table_; }
    ResultTable Take() { return std::move(table_); }

private:
    static int Col(int i) { return i + 3; }

    ResultTable table_;
    int headerRows_;
    int unitSystem_;
};

}  // namespace results
