// The contents-level dialog without its window, on the records a new pier document gets (display
// and deepest level 0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0 for chapters 0-10): the grid, which rows open
// and with which levels, what OK writes and what it leaves.

#include "common/ui/page_format/contents_level_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

// The vector index is the chapter number, and the grid shows chapter n in row n + 1 because row 0
// holds the titles. Display and deepest level start equal, so every chapter begins at the deepest
// level it offers.
std::vector<CContentsLevelInfo> NewDocumentRecords() {
    std::vector<CContentsLevelInfo> records;
    for (int level : {0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0}) records.emplace_back(level, level);
    return records;
}

TEST(ContentsLevels, TheGridShowsEveryChapterAndMarksThoseWithoutAChoice) {
    std::vector<CContentsLevelInfo> records = NewDocumentRecords();
    ContentsLevelPresenter dialog(records);
    const editgrid::StyledLayout layout = dialog.Layout();
    // Eleven records plus the title row.
    EXPECT_EQ(layout.rows, 12);
    EXPECT_EQ(layout.cols, 2);
    EXPECT_EQ(layout.fixedRows, 1);
    EXPECT_EQ(layout.fixedCols, 0);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{3200, 1800}));
    EXPECT_EQ(layout.Text(0, 0), "項目");
    EXPECT_EQ(layout.Text(0, 1), "表示ﾚﾍﾞﾙ");
    EXPECT_EQ(layout.AlignOf(0, 1), editgrid::kCentre);
    EXPECT_EQ(layout.Text(1, 0), "入力データ");
    EXPECT_EQ(layout.Text(4, 0), "梁の設計");
    // Levels are stored from 0 but shown from 1: record 3 holds 3 and reads ﾚﾍﾞﾙ4, record 2 holds
    // 1 and reads ﾚﾍﾞﾙ2.
    EXPECT_EQ(layout.Text(4, 1), "ﾚﾍﾞﾙ4 (1-2-3-4.)");
    EXPECT_EQ(layout.Text(3, 1), "ﾚﾍﾞﾙ2 (1-2.)");
    EXPECT_EQ(layout.AlignOf(4, 1), editgrid::kLeft);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 1);
    // 入力データ, 設計条件, 数量計算, 概算工費: cyan, both cells.
    for (int row = 1; row <= 11; ++row) {
        // These rows are records 0, 1, 9 and 10, whose deepest level is 0. The colours are in
        // blue-green-red byte order, so 0xFFFF00 is cyan and not yellow.
        const bool fixed = row == 1 || row == 2 || row == 10 || row == 11;
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(layout.BackOf(row, col), fixed ? 0xFFFF00 : 0xFFFFFF) << row << "," << col;
    }
}

TEST(ContentsLevels, OnlyTheLevelColumnOfAChapterWithAChoiceOpensWithItsLevels) {
    std::vector<CContentsLevelInfo> records = NewDocumentRecords();
    ContentsLevelPresenter dialog(records);
    std::string list;
    EXPECT_TRUE(dialog.BeforeEdit(4, 1, list));
    // Each entry is "#stored level;shown text", joined by "|", running from 0 to the record's
    // deepest level: four entries for record 3, two for record 2.
    EXPECT_EQ(list, "#0;ﾚﾍﾞﾙ1 (§１.)|#1;ﾚﾍﾞﾙ2 (1-2.)|#2;ﾚﾍﾞﾙ3 (1-2-3.)|#3;ﾚﾍﾞﾙ4 (1-2-3-4.)") << "梁の設計";
    EXPECT_TRUE(dialog.BeforeEdit(3, 1, list));
    EXPECT_EQ(list, "#0;ﾚﾍﾞﾙ1 (§１.)|#1;ﾚﾍﾞﾙ2 (1-2.)") << "底版中心作用力";
    // Refused are the four rows without a choice, the name column, the title row and rows outside
    // the grid on either side (12 and -1).
    for (const auto& [row, col] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{10, 1}, std::pair{11, 1},
                                  std::pair{4, 0}, std::pair{0, 1}, std::pair{12, 1}, std::pair{-1, 1}})
        EXPECT_FALSE(dialog.BeforeEdit(row, col, list)) << row << "," << col;
}

TEST(ContentsLevels, OkWritesTheChosenLevelsAndCancelAsksAfterAChoice) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    std::vector<CContentsLevelInfo> records = NewDocumentRecords();
    const std::vector<CContentsLevelInfo> before = records;
    {
        ContentsLevelPresenter dialog(records);
        dialog.OnOk();
        EXPECT_EQ(records, before) << "OK without a choice changes nothing";
        EXPECT_TRUE(dialog.Fields().OnCancel()) << "nothing chosen: no question";
    }
    {
        ContentsLevelPresenter dialog(records);
        // Row 3 is record 2, whose display level is already 1, so this picks the level that is
        // shown.
        dialog.AfterEdit(3, 1);  // 底版中心作用力: ﾚﾍﾞﾙ2 (1-2.)
        dialog.AfterEdit(1, 2);  // 入力データ offers no choice
        dialog.AfterEdit(5, 3);  // beyond what 柱の設計(ﾚﾍﾞﾙ1地震) offers
        EXPECT_TRUE(dialog.IsModified());
        // The answer has to be queued before OnCancel puts its question. Yes means the changes may
        // be dropped, so OnCancel returns true and the dialog may close.
        messages.Script(platform::MessageAnswer::Yes);
        EXPECT_TRUE(dialog.Fields().OnCancel());
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
        EXPECT_EQ(records, before) << "Cancel leaves the records";
    }
    // A fresh dialog on the same records, which the cancelled one left alone; its choices stay
    // inside it until OnOk writes them back.
    ContentsLevelPresenter dialog(records);
    dialog.AfterEdit(3, 0);
    dialog.AfterEdit(4, 1);
    EXPECT_EQ(dialog.Layout().Text(3, 1), "ﾚﾍﾞﾙ1 (§１.)");
    dialog.OnOk();
    // Only the display level is written: row 3 turns (1, 1) into (0, 1) and row 4 turns (3, 3)
    // into (1, 3). The deepest level must survive, as it limits what the next dialog offers.
    EXPECT_EQ(records[2], CContentsLevelInfo(0, 1));
    EXPECT_EQ(records[3], CContentsLevelInfo(1, 3));
    EXPECT_EQ(records[0], before[0]);
    EXPECT_EQ(records[4], before[4]);
}

}  // namespace
