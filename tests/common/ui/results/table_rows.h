#pragma once
// Reading a result table back in the tests: the texts of a row, and the cells shown on red or yellow.

#include "common/ui/results/result_table.h"

#include <string>
#include <utility>
#include <vector>

namespace result_tests {

using Row = std::vector<std::string>;

inline Row RowTexts(const results::ResultTable& table, int row) {
    Row texts;
    for (int col = 0; col < table.Cols(); ++col) texts.push_back(table.Text(row, col));
    return texts;
}

// The column of result i, from the first row on.
inline Row ColumnTexts(const results::ResultTable& table, int i) {
    Row texts;
    for (int row = 0; row < table.Rows(); ++row) texts.push_back(table.Text(row, i + 3));
    return texts;
}

// Every (row, column) with the background colour.
inline std::vector<std::pair<int, int>> CellsColoured(const results::ResultTable& table, std::int32_t colour) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < table.Rows(); ++row)
        for (int col = 0; col < table.Cols(); ++col)
            if (table.Cell(row, col).back == colour) cells.emplace_back(row, col);
    return cells;
}

}  // namespace result_tests
