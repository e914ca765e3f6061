/*
 * Keeps the working list of arbitrary loads behind the grid and turns grid commands into changes
 * of that list. Add and Modify ask the shared list rules for a mode and pass it to Run, which has
 * the editor fill a load and then stores it; Delete asks for confirmation and erases. Grid row 0
 * is the heading, so row r stands for loads_[r - 1]. A successful change sets the modified flag in
 * fields_.
 */
#include "common/ui/dialogs/loads/anyload_list_presenter.h"

#include "common/ui/dialogs/loads/anyload_words.h"

#include <algorithm>

namespace load_dialogs {

const AnyloadListVariant& PierAnyloadList() {
    static const AnyloadListVariant variant{"任意荷重の作成", "柱部荷重", 0, 0};
    return variant;
}

const AnyloadListVariant& AbutmentAnyloadList() {
    static const AnyloadListVariant variant{"任意荷重の設定", "壁部荷重", 1, 10};
    return variant;
}

// The variant is held by reference and must outlive the presenter; the two built-in ones are
// function statics and do.
AnyloadListPresenter::AnyloadListPresenter(const AnyloadListVariant& variant) : variant_(variant) {
    rules_.limit = kMaxLoads;
    rules_.fullFirst = false;
    rules_.silentAddAbove = true;
}

editgrid::Layout AnyloadListPresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.cols = 8;
    // Heading, loads and one empty row, padded to the variant's minimum: with 3 loads the pier
    // gets 5 rows and the abutment 1 + max(4, 10) = 11. Row 1 therefore exists even for an empty
    // list.
    layout.rows = 1 + std::max(Count() + 1, variant_.minDataRows);
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {300, 2000, 1200, 800, 800, 1200, 800, 1000};
    const char* heads[] = {"No.", "荷重名", "荷重形態", "慣性力", "水位", "載荷条件", variant_.columnPartHeading, "計算対象"};
    for (int col = 0; col < 8; ++col) AddCell(layout, 0, col, heads[col]);
    for (int i = 0; i < Count(); ++i) {
        const CAnyloadInfo& load = loads_[static_cast<std::size_t>(i)];
        const AnyloadRowWords words = RowWordsOf(load, variant_.abutmentWords);
        const int row = i + 1;
        AddCell(layout, row, 0, std::to_string(row));
        AddCell(layout, row, 1, load.m_strName, editgrid::kLeft);
        AddCell(layout, row, 2, words.form);
        AddCell(layout, row, 3, words.direction);
        AddCell(layout, row, 4, words.water);
        AddCell(layout, row, 5, words.state);
        AddCell(layout, row, 6, words.columnPart);
        AddCell(layout, row, 7, words.target);
    }
    layout.currentRow = 1;
    layout.currentCol = 1;
    return layout;
}

// The editor works on a local copy, so a cancelled dialog leaves the list and the modified flag
// alone. For kModify, row must be that of an existing load.
AnyloadListPresenter::Outcome AnyloadListPresenter::Run(int row, int mode, AnyloadEditor& editor) {
    const int p = row - 1;
    CAnyloadInfo load;  // a new load: every int 0, no name, no values, no number yet (-1)
    load.m_nReserved = -1;
    if (mode == kModify) load = loads_[static_cast<std::size_t>(p)];
    if (!editor.EditLoad(load, mode)) return {};
    if (mode == kModify) {
        loads_[static_cast<std::size_t>(p)] = load;
    } else {
        // An insert goes before the current load: with 3 loads and row 2, the new one becomes No.
        // 2 and the old second No. 3. The m_nReserved numbers of the others do not move with their
        // positions.
        loads_.insert(loads_.begin() + (mode == kInsert ? p : Count()), load);
    }
    fields_.SetModified(true);
    return {true, row};
}

AnyloadListPresenter::Outcome AnyloadListPresenter::Add(int row, AnyloadEditor& editor) {
    const int mode = AddMode(row - 1, Count(), rules_);
    return mode < 0 ? Outcome{} : Run(row, mode, editor);
}

AnyloadListPresenter::Outcome AnyloadListPresenter::Modify(int row, AnyloadEditor& editor) {
    const int mode = ModifyMode(row - 1, Count(), rules_);
    return mode < 0 ? Outcome{} : Run(row, mode, editor);
}

AnyloadListPresenter::Outcome AnyloadListPresenter::Delete(int row) {
    const int p = row - 1;
    if (!ConfirmDelete(p, Count(), rules_)) return {};
    loads_.erase(loads_.begin() + p);
    fields_.SetModified(true);
    // The same row now holds the following load, or the empty row if the last load was deleted.
    return {true, row};
}

}  // namespace load_dialogs
