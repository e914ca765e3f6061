/*
 * Changes the two lists given to SetLists, taking a grid row less the heading rows as the list
 * position. Add and Modify get a mode from the list rules, stop on a negative one and otherwise
 * share Run; Delete asks for confirmation itself. SetLists must precede any call that takes a
 * page, because the list pointers start null. A refused or cancelled operation returns before the
 * modified flag is set.
 */
#include "common/ui/dialogs/loads/case_list_logic.h"

namespace load_dialogs {

CaseListLogic::CaseListLogic(NewCase newCase, const ListRules& rules, int headerRows)
    : newCase_(std::move(newCase)), rules_(rules), headerRows_(headerRows) {}

void CaseListLogic::SetLists(CCalcCaseRootBase& first, CCalcCaseRootBase& second) {
    lists_ = {&first, &second};
}

bool CaseListLogic::HoldsCase(int page, int row) const {
    const int p = row - headerRows_;
    return p >= 0 && p < static_cast<int>(List(page).GetCount());
}

CaseListLogic::Outcome CaseListLogic::Run(int page, int row, int mode, CaseItemEditor& editor) {
    Outcome outcome;
    CCalcCaseRootBase& list = List(page);
    const int p = row - headerRows_;
    if (mode == kModify) {
        CTarvoCalcCaseBase* c = list.GetCase(p);
        if (c == nullptr) return outcome;
        // The item dialog works on a copy; the case takes it after OK only.
        std::unique_ptr<CTarvoCalcCaseBase> copy = c->Clone();
        if (!editor.EditCase(*copy, page, mode)) return outcome;
        // Copies into the existing object, so the case keeps its place and identity in the list.
        c->Copy(*copy);
    } else {
        std::unique_ptr<CTarvoCalcCaseBase> fresh = newCase_();
        // A cancelled new case goes at once.
        if (fresh == nullptr || !editor.EditCase(*fresh, page, mode)) return outcome;
        // Inserting uses the current position: row 4 under two heading rows is position 2.
        // Otherwise -1 is passed for appending.
        list.InsertCase(std::move(fresh), mode == kInsert ? p : -1);
    }
    fields_.SetModified(true);
    outcome.changed = true;
    outcome.currentRow = row;
    outcome.caseSelected = true;
    return outcome;
}

CaseListLogic::Outcome CaseListLogic::Add(int page, int row, CaseItemEditor& editor) {
    const int mode = AddMode(row - headerRows_, static_cast<int>(List(page).GetCount()), rules_);
    if (mode < 0) return {};
    return Run(page, row, mode, editor);
}

CaseListLogic::Outcome CaseListLogic::Modify(int page, int row, CaseItemEditor& editor) {
    const int mode = ModifyMode(row - headerRows_, static_cast<int>(List(page).GetCount()), rules_);
    if (mode < 0) return {};
    return Run(page, row, mode, editor);
}

CaseListLogic::Outcome CaseListLogic::Delete(int page, int row) {
    Outcome outcome;
    CCalcCaseRootBase& list = List(page);
    const int p = row - headerRows_;
    if (!ConfirmDelete(p, static_cast<int>(list.GetCount()), rules_)) return outcome;
    list.RemoveCase(p);
    fields_.SetModified(true);
    outcome.changed = true;
    outcome.currentRow = row;
    // Asked after the removal: of three cases, deleting the second leaves the third in its row
    // (true), while deleting the third leaves the empty row (false).
    outcome.caseSelected = HoldsCase(page, row);
    return outcome;
}

}  // namespace load_dialogs
