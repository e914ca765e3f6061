// Editing in place on a bare grid, as the input dialogs' tables use it: a cell's edit refused before
// it opens, a typed value refused by the validation (the editor stays open with the text it was
// reset to), the events of the current cell, a double click and Enter, a drop-down column returning
// its items' numbers, a cell button, and colours written as the tables' 0xBBGGRR numbers.

#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::FlexCellEdit;
using platform::FlexGrid;

class FlexGridEditing : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(0, 0), wxSize(520, 300));
        grid = new FlexGrid(frame);
        grid->SetRows(5);
        grid->SetCols(4);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        for (int col = 0; col < 4; ++col) grid->SetColWidthTwips(col, 1500);
        for (int row = 1; row < 5; ++row) grid->SetTextMatrix(row, 1, "1.00");
        grid->SetEditable(true);
        frame->Show();
        guitest::PumpEvents();
        grid->SetFocus();
        guitest::PumpEvents();
    }
    void TearDown() override {
        frame->Destroy();
        guitest::PumpEvents();
    }

    // The middle of a cell on the screen (x from its left edge when given).
    wxPoint CellOnScreen(int row, int col, int fromRight = -1) const {
        const wxRect cell = grid->CellToRect(row, col);
        int x = 0, y = 0;
        grid->CalcScrolledPosition(cell.x, cell.y, &x, &y);
        const int cx = fromRight < 0 ? x + cell.width / 2 : x + cell.width - fromRight;
        return grid->GetGridWindow()->ClientToScreen(wxPoint(cx, y + cell.height / 2));
    }
    void ClickAt(const wxPoint& at, bool twice = false) {
        wxUIActionSimulator sim;
        sim.MouseMove(at);
        guitest::PumpEvents();
        if (twice) sim.MouseDblClick();
        else sim.MouseClick();
        guitest::PumpEvents();
        guitest::PumpEvents();
    }
    void Type(const std::string& keys) {
        wxUIActionSimulator sim;
        sim.Text(keys.c_str());
        guitest::PumpEvents();
    }
    void Key(int key) {
        wxUIActionSimulator sim;
        sim.Char(key);
        guitest::PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    }

    wxFrame* frame = nullptr;
    FlexGrid* grid = nullptr;
};

TEST_F(FlexGridEditing, ABeforeEditVetoKeepsTheEditorClosedAndHeadingsAreNeverEdited) {
    std::vector<std::pair<int, int>> asked;
    grid->OnBeforeEdit([&](int row, int col, bool& cancel) {
        asked.emplace_back(row, col);
        cancel = col == 2;  // a derived column
    });
    grid->SetGridCursor(1, 2);
    grid->EnableCellEditControl();
    EXPECT_FALSE(grid->IsEditing());
    grid->SetGridCursor(1, 1);
    grid->EnableCellEditControl();
    EXPECT_TRUE(grid->IsEditing());
    grid->DisableCellEditControl();
    grid->SetGridCursor(0, 1);
    grid->EnableCellEditControl();
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 2}, {1, 1}}));
}

TEST_F(FlexGridEditing, ARefusedValueKeepsTheEditorOpenWithItsResetTextAndAPassingOneIsTaken) {
    std::vector<std::string> validated;
    std::vector<std::pair<int, int>> after;
    grid->OnValidateEdit([&](FlexCellEdit& edit) {
        validated.push_back(edit.text);
        if (std::stod(edit.text) > 10.0) {
            edit.cancel = true;
            edit.text = "10";
        }
    });
    grid->OnAfterEdit([&](int row, int col) { after.emplace_back(row, col); });

    ClickAt(CellOnScreen(2, 1));
    Type("50");
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->EditText(), "50");
    Key(WXK_RETURN);
    guitest::PumpUntil([&] { return !validated.empty(); });
    guitest::PumpEvents();
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->GetGridCursorRow(), 2);
    EXPECT_EQ(grid->EditText(), "10");
    EXPECT_EQ(grid->TextMatrix(2, 1), "1.00");
    EXPECT_TRUE(after.empty());

    grid->SetEditText("7.5");
    EXPECT_TRUE(grid->CommitEdit());
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->TextMatrix(2, 1), "7.5");
    EXPECT_EQ(validated, (std::vector<std::string>{"50", "7.5"}));
    EXPECT_EQ(after, (std::vector<std::pair<int, int>>{{2, 1}}));
}

// A click on a dialog's OK right after typing: the focus has closed the editor, but the check of the
// typed value still waits in the event queue. Committing runs it at once, and once only.
TEST_F(FlexGridEditing, CommitRunsAValidationStillWaitingInTheQueue) {
    std::vector<std::string> validated;
    grid->OnValidateEdit([&](FlexCellEdit& edit) {
        validated.push_back(edit.text);
        edit.cancel = std::stod(edit.text) > 10.0;
    });
    grid->SetGridCursor(3, 1);
    grid->EnableCellEditControl();
    grid->SetEditText("50");
    grid->DisableCellEditControl();  // as the focus leaving the editor does
    EXPECT_TRUE(validated.empty());
    EXPECT_FALSE(grid->CommitEdit());
    EXPECT_TRUE(grid->IsEditing());
    grid->SetEditText("5");
    grid->DisableCellEditControl();
    EXPECT_TRUE(grid->CommitEdit());
    guitest::PumpEvents();
    EXPECT_EQ(validated, (std::vector<std::string>{"50", "5"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "5");
    EXPECT_TRUE(grid->CommitEdit());  // nothing open or waiting
}

TEST_F(FlexGridEditing, CurrentCellDoubleClickAndEnterReachTheOwner) {
    std::vector<std::string> seen;
    auto record = [&](const char* what) {
        return [&seen, what](int row, int col) { seen.push_back(std::string(what) + std::to_string(row) + std::to_string(col)); };
    };
    grid->OnCurrentCellChanged(record("cell"));
    grid->OnDoubleClick(record("double"));
    grid->OnEnterKey(record("enter"));
    grid->OnBeforeEdit([](int, int, bool& cancel) { cancel = true; });  // a list: rows open dialogs
    ClickAt(CellOnScreen(3, 2));
    ClickAt(CellOnScreen(4, 2), true);
    Key(WXK_RETURN);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "cell32"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "double42"), seen.end());
    EXPECT_EQ(seen.back(), "enter42");
}

TEST_F(FlexGridEditing, ADropDownColumnHandsTheItemsNumberToTheValidation) {
    const std::string list = FlexGrid::MakeComboList({{13, "D13"}, {16, "D16"}, {19, "D19"}});
    EXPECT_EQ(list, "#13;D13|#16;D16|#19;D19");
    grid->SetColComboList(3, list);
    EXPECT_EQ(grid->ColComboList(3), list);
    EXPECT_EQ(grid->ComboItemNumber(3, "D19"), 19);
    EXPECT_EQ(grid->ComboItemNumber(3, "D22"), -1);
    FlexCellEdit seen;
    grid->OnValidateEdit([&](FlexCellEdit& edit) { seen = edit; });
    grid->SetTextMatrix(1, 3, "D13");
    grid->SetGridCursor(1, 3);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsEditing());
    grid->SetEditText("D16");
    EXPECT_TRUE(grid->CommitEdit());
    EXPECT_EQ(seen.item, 16);
    EXPECT_EQ(seen.text, "D16");
    EXPECT_EQ(grid->TextMatrix(1, 3), "D16");
}

TEST_F(FlexGridEditing, ACellButtonReportsClicksOnItAlone) {
    grid->SetColComboList(2, "...");
    std::vector<std::pair<int, int>> clicked;
    grid->OnCellButton([&](int row, int col) { clicked.emplace_back(row, col); });
    ClickAt(CellOnScreen(2, 2, 5));  // on the button at the right end
    ClickAt(CellOnScreen(3, 2));     // in the text part
    EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{2, 2}}));
    guitest::SaveShot(*frame, "flex_grid_editing");
}

TEST_F(FlexGridEditing, ColoursAreTheTablesBgrNumbers) {
    grid->SetCellBackColorBgr(1, 1, platform::kFlexColourDerived);
    grid->SetCellForeColorBgr(2, 1, platform::kFlexColourOverLimit);
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 1), wxColour(0, 255, 255));  // cyan
    EXPECT_EQ(grid->GetCellTextColour(2, 1), wxColour(255, 0, 0));          // red
    EXPECT_EQ(grid->CellBackColorBgr(1, 1), 0xFFFF00);
    EXPECT_EQ(grid->CellForeColorBgr(2, 1), 255);
    EXPECT_EQ(platform::BgrFromColour(platform::ColourFromBgr(0x123456)), 0x123456);
    EXPECT_EQ(platform::ColourFromBgr(0x123456), wxColour(0x56, 0x34, 0x12));
}

// Check-box cells as the option pages' tables use them: a click toggles the box, the before-edit
// step may refuse it, after edit follows; Space toggles the current cell; a heading or a read-only
// grid never toggles.
TEST_F(FlexGridEditing, ACheckBoxCellTogglesOnAClickOrSpace) {
    grid->SetCellChecked(2, 2, FlexGrid::kFlexChecked);
    grid->SetCellChecked(3, 2, FlexGrid::kFlexUnchecked);
    grid->SetTextMatrix(2, 2, "D13");
    EXPECT_EQ(grid->CellChecked(2, 2), FlexGrid::kFlexChecked);
    EXPECT_EQ(grid->CellChecked(1, 2), FlexGrid::kFlexNoCheckbox);
    std::vector<std::pair<int, int>> after;
    grid->OnAfterEdit([&](int row, int col) { after.emplace_back(row, col); });
    grid->OnBeforeEdit([](int row, int, bool& cancel) { cancel = row == 3; });
    ClickAt(CellOnScreen(2, 2));
    EXPECT_EQ(grid->CellChecked(2, 2), FlexGrid::kFlexUnchecked);
    EXPECT_EQ(grid->TextMatrix(2, 2), "D13");
    ClickAt(CellOnScreen(3, 2));
    EXPECT_EQ(grid->CellChecked(3, 2), FlexGrid::kFlexUnchecked) << "refused before the edit";
    EXPECT_FALSE(grid->IsEditing());
    guitest::SaveShot(*frame, "flex_grid_check_boxes");
    grid->SetGridCursor(2, 2);
    Key(WXK_SPACE);
    EXPECT_EQ(grid->CellChecked(2, 2), FlexGrid::kFlexChecked);
    EXPECT_EQ(after, (std::vector<std::pair<int, int>>{{2, 2}, {2, 2}}));
    grid->SetEditable(false);
    ClickAt(CellOnScreen(2, 2));
    EXPECT_EQ(grid->CellChecked(2, 2), FlexGrid::kFlexChecked);
    grid->SetCellChecked(2, 2, FlexGrid::kFlexNoCheckbox);
    EXPECT_EQ(grid->CellChecked(2, 2), FlexGrid::kFlexNoCheckbox);
}

// The editor-change event reports each change of the open editor's text, not its opening.
TEST_F(FlexGridEditing, TheEditorReportsEachChangeOfItsText) {
    std::vector<std::string> changes;
    grid->OnEditorChange([&](int row, int col) {
        EXPECT_EQ(row, 2);
        EXPECT_EQ(col, 1);
        changes.push_back(grid->EditText());
    });
    grid->SetGridCursor(2, 1);
    grid->EnableCellEditControl();
    guitest::PumpEvents();
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_TRUE(changes.empty());
    grid->SetEditText("2.5");
    grid->SetEditText("2.50");
    grid->SetEditText("2.50");
    EXPECT_EQ(changes, (std::vector<std::string>{"2.5", "2.50"}));
    EXPECT_TRUE(grid->CommitEdit());
}

TEST_F(FlexGridEditing, RowHeightsAreInTwips) {
    grid->SetRowHeightTwips(1, 600);
    EXPECT_EQ(grid->RowHeightTwips(1), 600);
    const int dpi = grid->GetDPI().y > 0 ? grid->GetDPI().x : 96;
    EXPECT_EQ(grid->GetRowSize(1), 600 * dpi / 1440) << "600 twips are 5/12 inch";
    EXPECT_EQ(grid->RowHeightTwips(9), 0);
}

}  // namespace

namespace {

// Prices typed down a column, each followed by Enter, as an engineer fills a cost table: each value
// lands in its own row, whether the owner leaves the grid alone after an edit or rebuilds the table
// and puts the cursor back on the cell it was told of (as the cost tables do), and a move the owner
// makes itself (a pile table's next row) is kept.
struct EnterDownCase {
    const char* owner;
    // After an accepted edit of (row, col): what the owner does to the cursor.
    void (*afterEdit)(FlexGrid& grid, int row, int col);
};

TEST_F(FlexGridEditing, EnterAfterEachTypedValueMovesDownWhateverTheOwnerDoesAfterTheEdit) {
    const EnterDownCase cases[] = {
        {"leaves the grid alone", [](FlexGrid&, int, int) {}},
        {"rebuilds and puts the cursor back on the edited cell",
         [](FlexGrid& grid, int row, int col) { grid.SetGridCursor(row, col); }},
    };
    for (const EnterDownCase& c : cases) {
        SCOPED_TRACE(c.owner);
        for (int row = 1; row < 5; ++row) grid->SetTextMatrix(row, 1, "0");
        grid->OnValidateEdit([](FlexCellEdit&) {});
        grid->OnAfterEdit([&c, this](int row, int col) { c.afterEdit(*grid, row, col); });
        ClickAt(CellOnScreen(1, 1));
        for (const char* price : {"16000", "14000", "5000"}) {
            Type(price);
            Key(WXK_RETURN);
            guitest::PumpEvents();
        }
        EXPECT_EQ(grid->TextMatrix(1, 1), "16000") << "the first price left its row";
        EXPECT_EQ(grid->TextMatrix(2, 1), "14000") << "Enter kept the cell: the second price overwrote the first";
        EXPECT_EQ(grid->TextMatrix(3, 1), "5000");
        EXPECT_EQ(grid->GetGridCursorRow(), 4) << "the cursor did not go on down after the last Enter";
    }
    // An owner that sends the cursor elsewhere itself keeps its move.
    grid->OnAfterEdit([this](int, int) { grid->SetGridCursor(1, 3); });
    ClickAt(CellOnScreen(2, 1));
    Type("7");
    Key(WXK_RETURN);
    guitest::PumpEvents();
    EXPECT_EQ(grid->TextMatrix(2, 1), "7");
    EXPECT_EQ(grid->GetGridCursorRow(), 1);
    EXPECT_EQ(grid->GetGridCursorCol(), 3);
}

}  // namespace
