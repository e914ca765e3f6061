/*
 * Lets the user choose a display level for each contents entry in a two-column grid. Edits go into
 * a separate list of chosen levels, and only OnOk writes them to the caller's records. The records
 * are held by reference, so they must outlive the presenter and keep their number and order,
 * because both lists are matched by index.
 */
#include "common/ui/page_format/contents_level_presenter.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/text/report_text.h"

namespace {

std::string PierChapterTitle(int chapter) { return GetChapterName(chapter, 1); }

}  // namespace

// Both sets are static, so the returned reference stays valid; the program flag is read anew at
// each call.
const ContentsLevelPresenter::DialogIds& ContentsLevelPresenter::ProgramIds() {
    static const DialogIds pier{706, kCaption, kIdGrid};
    static const DialogIds abutment{710, "目次ﾚﾍﾞﾙの設定", 1376};
    return g_AbutmentProgram != 0 ? abutment : pier;
}

// A null title function selects the pier chapter names.
ContentsLevelPresenter::ContentsLevelPresenter(std::vector<CContentsLevelInfo>& records, ChapterTitle title)
    : records_(records), title_(title != nullptr ? title : &PierChapterTitle) {
    chosen_.reserve(records_.size());
    for (const CContentsLevelInfo& record : records_) chosen_.push_back(record.m_nDisplayLevel);
}

editgrid::StyledLayout ContentsLevelPresenter::Layout() const {
    editgrid::StyledLayout layout;
    const int count = static_cast<int>(records_.size());
    layout.rows = count + 1;
    layout.cols = 2;
    layout.fixedRows = 1;
    layout.fixedCols = 0;
    layout.colWidths = {kTitleColumnTwips, kLevelColumnTwips};
    layout.cells.push_back({0, 0, "項目", editgrid::kCentre});
    layout.cells.push_back({0, 1, "表示ﾚﾍﾞﾙ", editgrid::kCentre});
    for (int i = 0; i < count; ++i) {
        const CContentsLevelInfo& record = records_[static_cast<std::size_t>(i)];
        layout.cells.push_back({i + 1, 0, title_(i), editgrid::kLeft});
        // Reads the chosen level and not the record's, so a layout built again after an edit shows
        // that edit.
        layout.cells.push_back({i + 1, 1, GetContentsLevelName(chosen_[static_cast<std::size_t>(i)]), editgrid::kLeft});
        if (!record.HasLevelChoice()) {
            layout.SetBack(i + 1, 0, kNoChoiceBack);
            layout.SetBack(i + 1, 1, kNoChoiceBack);
        }
    }
    // Starts on the first entry's level cell; without entries there is no such cell, hence -1.
    layout.currentRow = count > 0 ? 1 : -1;
    layout.currentCol = count > 0 ? 1 : -1;
    return layout;
}

// A deepest level of 2 gives three items, "#0;", "#1;" and "#2;", each followed by its name and
// separated by '|'. The class constant caps the list when a record's own limit is larger.
std::string ContentsLevelPresenter::LevelList(const CContentsLevelInfo& record) {
    std::string list;
    for (int level = 0; level <= record.m_nDeepestLevel && level <= CContentsLevelInfo::kDeepestLevel; ++level) {
        if (!list.empty()) list += '|';
        list += report::FormatText("#%d;%s", level, GetContentsLevelName(level));
    }
    return list;
}

bool ContentsLevelPresenter::BeforeEdit(int row, int col, std::string& list) const {
    if (row < 1 || row > static_cast<int>(records_.size()) || col != 1) return false;
    const CContentsLevelInfo& record = records_[static_cast<std::size_t>(row - 1)];
    // Filled even for an entry without a choice, where the result is still false; for a refused
    // row or column the list is left as it was.
    list = LevelList(record);
    return record.HasLevelChoice() != 0;
}

void ContentsLevelPresenter::AfterEdit(int row, int level) {
    if (row < 1 || row > static_cast<int>(records_.size())) return;
    const CContentsLevelInfo& record = records_[static_cast<std::size_t>(row - 1)];
    // A level outside the entry's own range is dropped without marking the sheet modified. Row 1
    // belongs to record 0 because of the header row.
    if (!record.HasLevelChoice() || level < 0 || level > record.m_nDeepestLevel) return;
    chosen_[static_cast<std::size_t>(row - 1)] = level;
    fields_.SetModified(true);
}

void ContentsLevelPresenter::OnOk() {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Entries without a choice are skipped and keep their stored level.
        if (records_[i].HasLevelChoice()) records_[i].m_nDisplayLevel = chosen_[i];
    }
}
