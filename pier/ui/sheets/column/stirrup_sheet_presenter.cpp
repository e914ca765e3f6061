/*
 * Runs the sheet on copies of the column's tie records: CopyIn or CopyInLevel1 fills the two page
 * lists, the user edits them, and StoreInto or StoreLevel1Into empties the column's records and
 * writes the lists back. Each load has to be paired with the store of the same level. Page calls
 * that open a range editor go through a small wrapper that notes a change of a tie value, kept
 * apart from the list's own modified state.
 */
#include "pier/ui/sheets/column/stirrup_sheet_presenter.h"

#include "common/model/text/name_tables.h"
#include "pier/model/column/pier_column_info.h"

namespace pier {

// Wraps the caller's editor for the length of one list call, so the list needs no knowledge of the
// page's flag. It holds references only and must not outlive that call.
class StirrupPagePresenter::MarkingEditor : public RangeEditorOpener {
public:
    MarkingEditor(RangeEditorOpener& editor, bool& mark) : editor_(editor), mark_(mark) {}
    bool Edit(HoopTieData& data) override {
        const bool ok = editor_.Edit(data);
        // The mark is set but never cleared here, so an edit confirmed without a tie change leaves
        // an earlier mark standing; a cancelled edit sets none.
        if (ok && data.tieChanged) mark_ = true;
        return ok;
    }

private:
    RangeEditorOpener& editor_;
    bool& mark_;
};

StirrupPagePresenter::StirrupPagePresenter(StirrupSheetPresenter& sheet, bool withTies, std::int32_t unitSystem,
                                           int direction)
    : sheet_(sheet), list_(withTies, unitSystem), direction_(direction) {}

// Either page's change counts, whichever page is asked; with none the question is skipped and the
// cancel goes ahead.
bool StirrupPagePresenter::OnQueryCancel() { return !sheet_.IsChanged() || fields::AskDiscardChanges(); }

bool StirrupPagePresenter::Add(int c, RangeEditorOpener& editor) {
    MarkingEditor marking(editor, tieChanged_);
    return list_.Add(c, marking);
}

bool StirrupPagePresenter::Modify(int c, RangeEditorOpener& editor) {
    MarkingEditor marking(editor, tieChanged_);
    return list_.Modify(c, marking);
}

bool StirrupPagePresenter::DoubleClick(int c, RangeEditorOpener& editor) {
    MarkingEditor marking(editor, tieChanged_);
    return list_.DoubleClick(c, marking);
}

StirrupSheetPresenter::StirrupSheetPresenter(bool withTies, std::int32_t unitSystem) : withTies_(withTies) {
    // Pages are added in direction order, so the tab index equals the direction.
    for (int d = 0; d < 2; ++d) {
        pages_[static_cast<std::size_t>(d)] = std::make_unique<StirrupPagePresenter>(*this, withTies, unitSystem, d);
        sheet_.AddPage(*pages_[static_cast<std::size_t>(d)]);
    }
}

std::string StirrupSheetPresenter::TabCaption(int direction) { return GetDirectionName(direction, 1); }

namespace {

// An empty list of the column's grade and height, editable or not.
void StartList(ShearBarListPresenter& list, const CPierColumnInfo& column, double columnHeight, bool editable) {
    // Emptied first, so that filling the sheet a second time replaces the ranges instead of adding
    // to them.
    list.DeleteRanges();
    list.SetEditable(editable);
    list.SetColumnHeight(columnHeight);
    list.SetGrade(column.m_member.m_material.m_strSteelGrade);
}

}  // namespace

void StirrupSheetPresenter::CopyIn(const CPierColumnInfo& column, double columnHeight, bool editable) {
    editable_ = editable;
    for (auto& page : pages_) {
        ShearBarListPresenter& list = page->List();
        StartList(list, column, columnHeight, editable);
        for (int i = 0; i < column.GetLevel2TieCount(page->Direction()); ++i) {
            auto copy = std::make_unique<CRcShearConfinedArrInfo>();
            copy->Copy(*column.GetLevel2Tie(page->Direction(), i));
            list.InsertRange(std::move(copy));
        }
    }
}

void StirrupSheetPresenter::CopyInLevel1(const CPierColumnInfo& column, double columnHeight, bool editable) {
    editable_ = editable;
    for (auto& page : pages_) {
        ShearBarListPresenter& list = page->List();
        StartList(list, column, columnHeight, editable);
        list.CopyTiesIn(column, page->Direction());
    }
}

void StirrupSheetPresenter::StoreLevel1Into(CPierColumnInfo& column) const {
    column.ClearTies(-1);
    for (const auto& page : pages_) page->List().StoreTiesIn(column, page->Direction());
}

void StirrupSheetPresenter::StoreInto(CPierColumnInfo& column) const {
    // Cleared once ahead of the loop: -1 stands for both directions, so clearing inside it would
    // drop the page stored just before.
    column.ClearLevel2Ties(-1);
    for (const auto& page : pages_) {
        const ShearBarListPresenter& list = page->List();
        for (int i = 0; i < list.Count(); ++i) {
            // The list keeps its own records, so a later DeleteRecords leaves the column's ties
            // alone.
            auto copy = std::make_unique<CRcShearConfinedArrInfo>();
            copy->Copy(*list.GetItem(i));
            column.InsertLevel2Tie(page->Direction(), std::move(copy), -1);
        }
    }
}

bool StirrupSheetPresenter::IsChanged() const { return pages_[0]->IsChanged() || pages_[1]->IsChanged(); }

bool StirrupSheetPresenter::IsTieChanged() const { return pages_[0]->IsTieChanged() || pages_[1]->IsTieChanged(); }

void StirrupSheetPresenter::DeleteRecords() {
    for (auto& page : pages_) page->List().DeleteRanges();
}

}  // namespace pier
