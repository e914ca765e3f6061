#pragma once
// "目次表示ﾚﾍﾞﾙの設定" (dialog 706, CContentsLevelDlg): per report chapter, how deep the table of
// contents goes. One grid row per chapter (its title in the report's form, its display level), the
// level chosen from a drop-down list of the levels the chapter offers ("#0;ﾚﾍﾞﾙ1 (§１.)|#1;ﾚﾍﾞﾙ2
// (1-2.)" for a deepest level of 1). A chapter without a choice (deepest level 0) shows on cyan
// (0xFFFF00 as the grid's colour numbers) and never opens its list; the title column and the
// heading row are never edited.
//
// Opener contract (the cover/contents page's "詳細..."): construct on the page's working list of
// records, run; OK writes the chosen levels into the records that offer a choice (the list changes in
// place) and the opener marks its page changed. Cancel after a choice asks "変更を無効にしてよろしいですか"
// and leaves the list as it was.

#include "common/report/format/contents_level_info.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/field_editor.h"

#include <string>
#include <vector>

class ContentsLevelPresenter {
public:
    static constexpr const char* kCaption = "目次表示ﾚﾍﾞﾙの設定";
    static constexpr const char* kNote = "※ﾚﾍﾞﾙ1の実際の飾り文字は「ﾍﾟｰｼﾞ番号」の指定に従います。";
    static constexpr int kIdGrid = 1525;
    static constexpr int kTitleColumnTwips = 3200, kLevelColumnTwips = 1800;
    static constexpr long kNoChoiceBack = 0xFFFF00;
    // The chapter's title as the grid shows it (the report's full-width titles of the pier by default).
    using ChapterTitle = std::string (*)(int chapter);

    // The dialog in the running program (g_AbutmentProgram): the pier's 706 above, or the abutment's
    // 710 "目次ﾚﾍﾞﾙの設定" with its grid 1376; the note and the grid's behaviour are the same.
    struct DialogIds {
        int dialog;
        const char* caption;
        int grid;
    };
    static const DialogIds& ProgramIds();

    explicit ContentsLevelPresenter(std::vector<CContentsLevelInfo>& records, ChapterTitle title = nullptr);

    // The whole grid: heading row "項目" / "表示ﾚﾍﾞﾙ", one row per record, the current cell (1, 1).
    editgrid::StyledLayout Layout() const;
    // Before the editor opens on a cell: false refuses it; otherwise `list` is the row's drop-down.
    bool BeforeEdit(int row, int col, std::string& list) const;
    // An entry of the row's list was chosen: its number is the level.
    void AfterEdit(int row, int level);
    // The drop-down of a record: levels 0 up to its deepest.
    static std::string LevelList(const CContentsLevelInfo& record);

    int ChosenLevel(int index) const { return chosen_.at(static_cast<std::size_t>(index)); }
    bool IsModified() const { return fields_.IsModified(); }
    // OK: the chosen levels into the records that offer a choice.
    void OnOk();
    // The dialog's Cancel question (its modified flag) goes through the field core.
    fields::FieldEditor& Fields() { return fields_; }

private:
    std::vector<CContentsLevelInfo>& records_;
    ChapterTitle title_;
    std::vector<int> chosen_;
    fields::FieldEditor fields_;
};
