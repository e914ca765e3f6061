#pragma once
// A table writer's observer that keeps what the writer printed: its text lines and a copy of every
// table (cells with their flags, column widths, row heights), in order, with the report offsets they
// stood at; and the text form of all of it for a failure message or a look.

#include "common/report/table/print_table.h"
#include "pier/report/report_kit.h"

#include <string>
#include <string_view>
#include <vector>

namespace report_test {

struct DumpedTable {
    int x = 0;
    int y = 0;
    int rows = 0;
    int columns = 0;
    int grid = 1;
    std::vector<CPrintTableCell> cells;  // row-major
    std::vector<int> widths;
    std::vector<int> heights;

    const CPrintTableCell& Cell(int row, int column) const {
        return cells[static_cast<std::size_t>(row * columns + column)];
    }
    const std::string& Text(int row, int column) const { return Cell(row, column).m_strText; }
    int Flags(int row, int column) const { return Cell(row, column).m_nFlags; }
    int Height() const;
    int Width() const;
    // The texts of a row joined with " | ".
    std::string RowText(int row) const;
};

struct DumpedLine {
    int x = 0;
    int y = 0;
    std::string text;
};

class TableDump : public pier::TableObserver {
public:
    void OnLine(int x, int y, std::string_view text) override;
    void OnTable(const CPrintTable& table, int x, int y) override;
    void OnFigure(int x, int y, std::string_view name) override;

    void Clear();
    const std::vector<DumpedTable>& Tables() const { return tables_; }
    const std::vector<DumpedLine>& Lines() const { return lines_; }
    // The figures drawn (file names, or what a figure of the model shows) with their boxes' corners.
    const std::vector<DumpedLine>& Figures() const { return figures_; }
    // The only table (fails the test when there is not exactly one).
    const DumpedTable& Only() const;
    // Every line, figure and table in order: "line: text", "figure: name", then "table R×C" with one
    // "0xFLAGS:text" row per table row.
    std::string Text() const;
    // True when a printed line or a cell holds the text exactly.
    bool Contains(std::string_view text) const;

private:
    std::vector<DumpedTable> tables_;
    std::vector<DumpedLine> lines_;
    std::vector<DumpedLine> figures_;
    std::vector<std::string> order_;  // the text form, in order
};

}  // namespace report_test
