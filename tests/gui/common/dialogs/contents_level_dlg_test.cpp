// "目次表示ﾚﾍﾞﾙの設定" (706) on the screen with the records of a new pier document (display and
// deepest level 0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0 for chapters 0-10): the chapters without a choice on
// cyan and closed to editing, the levels each other chapter offers in its drop-down, a level picked in
// the cell and OK, Cancel after a pick asking first.

#include "common/model/globals.h"
#include "common/ui/page_format/view/contents_level_dlg.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace contents_level_dialog_view {

using guitest::Click;
using guitest::DialogRun;

// Both levels of a record are equal, so each chapter starts at the last entry of its drop-down and
// choosing an earlier one is a change. The index is the chapter number; the grid shows it one row
// lower, under the heading row, so chapter 3 is row 4.
std::vector<CContentsLevelInfo> NewDocumentRecords() {
    std::vector<CContentsLevelInfo> records;
    for (int level : {0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0}) records.emplace_back(level, level);
    return records;
}

// Whether a click on the cell and a first key open its editor.
bool Opens(platform::FlexGrid& grid, int row, int col) {
    // The click comes first because the call that opens the editor takes no row or column: it
    // works on the current cell.
    guitest::ClickCell(grid, row, col);
    grid.EnableCellEditControl();
    const bool opened = grid.IsEditing();
    // The editor is closed again, so that the next cell is probed with none open; the answer was
    // read before that.
    if (opened) grid.DisableCellEditControl();
    return opened;
}

class ContentsLevelDialogView : public ::testing::Test {
protected:
    // Each call builds a new dialog that ends with the call, so what the grid shows has to be read
    // inside `user`. The records belong to the fixture and carry what one run stored into the
    // next.
    int Run(const std::function<void(CContentsLevelDlg&)>& user) {
        CContentsLevelDlg dialog(nullptr, records);
        return run.Run(dialog, [&] { user(dialog); });
    }
    std::vector<CContentsLevelInfo> records = NewDocumentRecords();
    DialogRun run;
};

TEST_F(ContentsLevelDialogView, ChaptersWithoutAChoiceShowOnCyanAndNeverOpen) {
    std::vector<long> backs;
    std::vector<bool> opens;
    std::string beamList, forcesList;
    const int result = Run([&](CContentsLevelDlg& dialog) {
        platform::FlexGrid& grid = dialog.Grid();
        guitest::SaveShot(dialog, "contents_level_706");
        EXPECT_EQ(grid.TextMatrix(1, 0), "入力データ");
        EXPECT_EQ(grid.TextMatrix(4, 0), "梁の設計");
        EXPECT_EQ(grid.TextMatrix(4, 1), "ﾚﾍﾞﾙ4 (1-2-3-4.)");
        for (int row = 1; row <= 11; ++row) backs.push_back(grid.CellBackColorBgr(row, 0));
        EXPECT_EQ(grid.CellBackColorBgr(10, 1), 0xFFFF00);
        // Rows 1, 2, 10 and 11 are chapters 0, 1, 9 and 10, whose deepest level is 0. Cell (4, 0)
        // belongs to a chapter with levels to choose from, which shows that the name column stays
        // closed there too.
        for (auto [row, col] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{10, 1}, std::pair{11, 1}, std::pair{4, 0}})
            opens.push_back(Opens(grid, row, col));
        opens.push_back(Opens(grid, 4, 1));
        // The list is kept per column, not per cell, and is filled for the row being edited. It is
        // therefore read before row 3 is opened, which replaces it.
        beamList = grid.ColComboList(1);
        opens.push_back(Opens(grid, 3, 1));
        forcesList = grid.ColComboList(1);
        Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    // The colours are in BGR order: 0xFFFF00 is full blue and green without red, which is cyan.
    // Read as RGB it would be yellow.
    constexpr long cyan = 0xFFFF00, white = 0xFFFFFF;
    EXPECT_EQ(backs, (std::vector<long>{cyan, cyan, white, white, white, white, white, white, white, cyan, cyan}));
    EXPECT_EQ(opens, (std::vector<bool>{false, false, false, false, false, true, true}));
    // The number after # is the stored level, one less than the level in the caption. Deepest
    // level 3 gives the four entries #0 to #3, deepest level 1 gives two.
    EXPECT_EQ(beamList, "#0;ﾚﾍﾞﾙ1 (§１.)|#1;ﾚﾍﾞﾙ2 (1-2.)|#2;ﾚﾍﾞﾙ3 (1-2-3.)|#3;ﾚﾍﾞﾙ4 (1-2-3-4.)");
    EXPECT_EQ(forcesList, "#0;ﾚﾍﾞﾙ1 (§１.)|#1;ﾚﾍﾞﾙ2 (1-2.)");
    EXPECT_EQ(records, NewDocumentRecords()) << "OK without a pick changes nothing";
    EXPECT_TRUE(run.Messages().empty());
}

TEST_F(ContentsLevelDialogView, ALevelPickedAndOkIsStoredAndCancelAsksFirst) {
    int result = Run([&](CContentsLevelDlg& dialog) {
        ASSERT_TRUE(guitest::EditCell(dialog.Grid(), 4, 1, "ﾚﾍﾞﾙ2 (1-2.)"));
        Click(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    std::vector<CContentsLevelInfo> expected = NewDocumentRecords();
    // Row 4 is record 3, and "ﾚﾍﾞﾙ2" is stored as 1. Only the display level moves; the deepest
    // level stays 3.
    expected[3].m_nDisplayLevel = 1;
    EXPECT_EQ(records, expected);
    EXPECT_TRUE(run.Messages().empty());

    // The answers are used up in order: No to the first Cancel, which keeps the dialog open, then
    // Yes to the second.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    bool openAfterNo = false;
    std::string shownAfterNo;
    result = Run([&](CContentsLevelDlg& dialog) {
        ASSERT_TRUE(guitest::EditCell(dialog.Grid(), 3, 1, "ﾚﾍﾞﾙ1 (§１.)"));
        // The edit is ended before Cancel, so the text read after No is the grid's own and not
        // that of an open editor.
        ASSERT_TRUE(dialog.Grid().CommitEdit());
        Click(*dialog.FindWindow(wxID_CANCEL));
        openAfterNo = dialog.IsModal();
        shownAfterNo = dialog.Grid().TextMatrix(3, 1);
        Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(shownAfterNo, "ﾚﾍﾞﾙ1 (§１.)");
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか", "変更を無効にしてよろしいですか"}));
    // `expected` still holds the 1 stored by the first run, so this also shows that the earlier OK
    // outlives the cancelled dialog.
    EXPECT_EQ(records, expected) << "Cancel leaves the records";
}

// The abutment's 710 "目次ﾚﾍﾞﾙの設定" with its grid 1376 and its ten chapters (levels of a new
// abutment document: 0, 0, 1, 2, 2, 2, 2, 2, 0, 0).
TEST_F(ContentsLevelDialogView, TheAbutmentsDialog710ListsItsTenChapters) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    static const char* const kLongNames[] = {"入力データ", "設計条件", "底版中心作用力", "胸壁の設計", "竪壁の設計",
                                             "フーチングの設計(レベル１地震動)", "フーチングの設計(レベル２地震動)",
                                             "安定計算", "数量計算", "概算工費"};
    std::vector<CContentsLevelInfo> abutment;
    for (int level : {0, 0, 1, 2, 2, 2, 2, 2, 0, 0}) abutment.emplace_back(level, level);
    // The third argument names a chapter by its index from 0, so index 3 is expected on row 4 and
    // index 9 on row 10.
    CContentsLevelDlg dialog(nullptr, abutment, [](int chapter) { return std::string(kLongNames[chapter]); });
    std::vector<long> backs;
    const int result = run.Run(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), U("目次ﾚﾍﾞﾙの設定"));
        auto* grid = dynamic_cast<platform::FlexGrid*>(dialog.FindWindow(1376));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->TextMatrix(4, 0), "胸壁の設計");
        EXPECT_EQ(grid->TextMatrix(10, 0), "概算工費");
        // The level column is read here, while the pier's test reads the colours of the name
        // column.
        for (int row = 1; row <= 10; ++row) backs.push_back(grid->CellBackColorBgr(row, 1));
        // Row 9 is chapter 8, whose deepest level is 0.
        EXPECT_FALSE(Opens(*grid, 9, 1)) << "数量計算 offers no level";
        guitest::SaveShot(dialog, "contents_level_710");
        Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    const long cyan = 0xFFFF00, white = 0xFFFFFF;
    EXPECT_EQ(backs, (std::vector<long>{cyan, cyan, white, white, white, white, white, white, cyan, cyan}));
}

}  // namespace contents_level_dialog_view
