#pragma once
// The rows of a printed table as the pier report's value tests compare them: each row's label and
// the values the calculation holds for it, matched against what the chapter prints beside the label.

#include "pier/report/support/printed_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace report_test {

// One printed value: a number shown to its printed digits, or a word ("OK", "OUT", "-").
struct Cell {
    Cell(double value) : number(value) {}
    Cell(const char* text) : word(text) {}
    double number = 0.0;
    std::string word;
};

// One printed row: its label and the values the calculation holds for it, left to right.
struct Expected {
    std::string label;
    std::vector<Cell> cells;
};

inline ::testing::AssertionResult RowMatches(const std::vector<std::string>& printed, const std::vector<Cell>& cells) {
    std::string row;
    for (const std::string& p : printed) row += " [" + p + "]";
    // A row with nothing to compare proves nothing: the label was found where no values stand (a
    // formula line, a heading), or the table printed none.
    if (cells.empty())
        return ::testing::AssertionFailure() << "no values to compare (the row prints" << (row.empty() ? " nothing" : row) << ")";
    if (printed.size() < cells.size())
        return ::testing::AssertionFailure() << "the row prints" << row << ", fewer than " << cells.size() << " values";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool ok = cells[i].word.empty() ? ShowsValue(printed[i], cells[i].number) : printed[i] == cells[i].word;
        if (!ok) {
            return ::testing::AssertionFailure() << "value " << i + 1 << " printed " << printed[i] << " where "
                                                 << (cells[i].word.empty() ? std::to_string(cells[i].number) : cells[i].word)
                                                 << " is (row" << row << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Each row's label is looked for from text `from` on (the block the rows belong to), and the values
// beside it must show the expected ones.
inline void ExpectRows(const PrintedChapter& printed, int from, const std::vector<Expected>& rows, const std::string& block) {
    for (const Expected& row : rows) {
        SCOPED_TRACE(block + ": " + row.label);
        const int at = printed.Find(row.label, 0, from);
        ASSERT_GE(at, 0) << "not printed";
        EXPECT_TRUE(RowMatches(printed.ValuesRightOf(at), row.cells));
    }
}

inline const char* Verdict(bool ok) { return ok ? "OK" : "OUT"; }

}  // namespace report_test
