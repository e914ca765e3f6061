/*
 * Records what a table writer reports, as copies that can be read after the writer is done. Each
 * callback stores its item in a list of its own kind and appends its text form to order_, which
 * alone keeps the sequence across kinds. Clear empties all four lists together so they stay in
 * step.
 */
#include "pier/report/support/table_dump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>

namespace report_test {

int DumpedTable::Height() const { return std::accumulate(heights.begin(), heights.end(), 0); }

int DumpedTable::Width() const { return std::accumulate(widths.begin(), widths.end(), 0); }

std::string DumpedTable::RowText(int row) const {
    std::string text;
    for (int c = 0; c < columns; ++c) text += (c ? " | " : "") + Text(row, c);
    return text;
}

void TableDump::OnLine(int x, int y, std::string_view text) {
    lines_.push_back({x, y, std::string(text)});
    order_.push_back("line: " + std::string(text));
}

void TableDump::OnFigure(int x, int y, std::string_view fileName) {
    figures_.push_back({x, y, std::string(fileName)});
    order_.push_back("figure: " + std::string(fileName));
}

// Cells go in row by row because DumpedTable::Cell finds them at row * columns + column: with 3
// columns, row 1 column 2 is cells[5].
void TableDump::OnTable(const CPrintTable& table, int x, int y) {
    DumpedTable copy;
    copy.x = x;
    copy.y = y;
    copy.rows = table.GetRowCount();
    copy.columns = table.GetColumnCount();
    copy.grid = table.m_bGrid;
    for (int r = 0; r < copy.rows; ++r) {
        copy.heights.push_back(table.GetRowHeight(r));
        for (int c = 0; c < copy.columns; ++c) copy.cells.push_back(table.Cell(r, c));
    }
    for (int c = 0; c < copy.columns; ++c) copy.widths.push_back(table.GetColumnWidth(c));
    std::string text = "table " + std::to_string(copy.rows) + "x" + std::to_string(copy.columns) + "\n";
    for (int r = 0; r < copy.rows; ++r) {
        text += " ";
        for (int c = 0; c < copy.columns; ++c) {
            char flags[16];
            std::snprintf(flags, sizeof flags, " 0x%X:", static_cast<unsigned>(copy.Flags(r, c)));
            text += flags + copy.Text(r, c);
        }
        text += "\n";
    }
    // The text above reads copy, so the move has to come last.
    tables_.push_back(std::move(copy));
    order_.push_back(std::move(text));
}

void TableDump::Clear() {
    tables_.clear();
    lines_.clear();
    figures_.clear();
    order_.clear();
}

// EXPECT_EQ reports a wrong count but lets the test run on, so something must be returned: the
// first table, or a shared empty one without cells. A reference into tables_ is no longer valid
// after Clear or another OnTable.
const DumpedTable& TableDump::Only() const {
    EXPECT_EQ(tables_.size(), 1u) << Text();
    static const DumpedTable none;
    return tables_.empty() ? none : tables_.front();
}

std::string TableDump::Text() const {
    std::string text;
    for (const std::string& part : order_) text += part + (part.ends_with("\n") ? "" : "\n");
    return text;
}

bool TableDump::Contains(std::string_view text) const {
    for (const DumpedLine& line : lines_)
        if (line.text == text) return true;
    for (const DumpedTable& table : tables_)
        for (const CPrintTableCell& cell : table.cells)
            if (cell.m_strText == text) return true;
    return false;
}

}  // namespace report_test
