#pragma once
// What a user sees of a result sheet under Xvfb: its title and tabs, its one closing button at the
// right, and a grid showing exactly a result table (texts, red and yellow cells, the taller rows, no
// merged values where only headings merge).

#include "common/ui/results/result_table.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dialog.h>

namespace guitest {

// The grid holds the table's every text and background; its taller rows are as many times as high
// as its first row.
inline void ExpectGridShows(const platform::FlexGrid& grid, const results::ResultTable& table) {
    ASSERT_EQ(grid.Rows(), table.Rows());
    ASSERT_EQ(grid.Cols(), table.Cols());
    EXPECT_EQ(grid.FixedRows(), table.FixedRows());
    EXPECT_EQ(grid.FixedCols(), table.FixedCols());
    for (int row = 0; row < table.Rows(); ++row) {
        for (int col = 0; col < table.Cols(); ++col) {
            EXPECT_EQ(grid.TextMatrix(row, col), table.Text(row, col)) << row << "," << col;
            const std::int32_t back = table.Cell(row, col).back;
            if (table.MergesFixedOnly() && row >= table.FixedRows() && col >= table.FixedCols()) {
                int rows = 0, cols = 0;
                grid.GetCellSize(row, col, &rows, &cols);
                EXPECT_TRUE(rows == 1 && cols == 1) << "body cell merged: " << row << "," << col;
            }
            if (back != results::kDefaultBack) {
                EXPECT_EQ(grid.CellBackColorBgr(row, col), back) << row << "," << col;
            }
        }
        if (table.RowHeightTimes(row) > 1) {
            EXPECT_NEAR(grid.RowHeightTwips(row), table.RowHeightTimes(row) * grid.RowHeightTwips(0), 20) << row;
        }
    }
    EXPECT_FALSE(grid.IsEditable());
}

// Title, tab captions in order, and OK alone (captioned `ok`) at the right of a sheet at least
// `width` wide.
inline void ExpectResultSheet(wxDialog& sheet, wxBookCtrlBase& book, const char* title,
                              const std::vector<std::string>& tabs, const char* ok, int width) {
    EXPECT_TRUE(sheet.IsShown());
    EXPECT_EQ(sheet.GetTitle(), U(title));
    ASSERT_EQ(book.GetPageCount(), tabs.size());
    for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(book.GetPageText(i), U(tabs[i])) << i;
    auto* button = dynamic_cast<wxButton*>(sheet.FindWindow(wxID_OK));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), U(ok));
    EXPECT_TRUE(button->IsShown());
    EXPECT_EQ(sheet.FindWindow(wxID_CANCEL), nullptr);
    EXPECT_EQ(sheet.FindWindow(wxID_APPLY), nullptr);
    EXPECT_GE(sheet.GetSize().x, width);
    // At the right: nothing but the margin beyond it.
    const int rightGap = sheet.GetClientSize().x - (button->GetPosition().x + button->GetSize().x);
    EXPECT_LT(rightGap, 30);
    EXPECT_GT(button->GetPosition().x, sheet.GetClientSize().x / 2);
}

}  // namespace guitest
