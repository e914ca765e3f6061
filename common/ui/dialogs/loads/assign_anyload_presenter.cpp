/*
 * Edits which arbitrary loads are assigned to the load cases of two direction pages. CaseLayout
 * and AssignLayout describe the two grids, and Add, Modify and Delete change the stored case
 * directly, so the layouts must be built again after a change. An assignment refers to its load by
 * zero-based position in loads_, which therefore has to keep its order while assignments are
 * edited. Case rows start at 1 below one heading, assignment rows at 2 below two headings.
 */
#include "common/ui/dialogs/loads/assign_anyload_presenter.h"

#include <algorithm>

#include "common/model/loads/load_names.h"
#include "platform/core/message_service.h"

namespace load_dialogs {

// The direction of a page is passed on to the load choice; the limit and texts in rules_ serve the
// assignments, not the cases.
AssignAnyloadPresenter::AssignAnyloadPresenter(int abutmentWords) : abutmentWords_(abutmentWords) {
    pages_[1].direction = 1;
    rules_.limit = kMaxAssignments;
    rules_.fullText = "これ以上割当できません";
    rules_.positionText = "この位置には割当できません";
    rules_.silentDeleteAbove = false;
}

editgrid::Layout AssignAnyloadPresenter::CaseLayout(int page) const {
    const CCalcCaseRootBase& cases = PageOf(page).cases;
    const int count = static_cast<int>(cases.GetCount());
    editgrid::Layout layout;
    layout.cols = 3;
    // The abutment shows six data rows at least (an empty one below the last case).
    layout.rows = abutmentWords_ != 0 ? 1 + std::max(count, 6) : count + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {300, 3000, 800};
    AddCell(layout, 0, 0, "No.");
    AddCell(layout, 0, 1, "荷重ケース名");
    AddCell(layout, 0, 2, "割当数");
    for (int i = 0; i < count; ++i) {
        const CTarvoCalcCaseBase* c = cases.GetCase(i);
        if (c == nullptr) break;
        AddCell(layout, i + 1, 0, std::to_string(i + 1));
        AddCell(layout, i + 1, 1, c->m_strName, editgrid::kLeft);
        AddCell(layout, i + 1, 2, std::to_string(c->GetAssignCount()));
    }
    // Without cases the pier's grid is only a heading, so there is no data cell to make current.
    if (count > 0) {
        layout.currentRow = 1;
        layout.currentCol = 1;
    }
    return layout;
}

// Finds the case of a grid row; null means there is none. The commands pass tell so that the user
// hears why nothing happens, while layouts and queries ask silently. The pointer leads to the
// page's own case, so changes through it need no writing back.
CTarvoCalcCaseBase* AssignAnyloadPresenter::CaseAt(int page, int caseRow, bool tell) const {
    CTarvoCalcCaseBase* c = PageOf(page).cases.GetCase(caseRow - 1);
    if (c == nullptr && tell) platform::ShowMessage("正しい荷重ケースが指定されていません", platform::MessageIcon::Warning);
    return c;
}

editgrid::Layout AssignAnyloadPresenter::AssignLayout(int page, int caseRow) const {
    editgrid::Layout layout;
    layout.cols = 4;
    layout.fixedRows = 2;
    layout.fixedCols = 1;
    layout.colWidths = {300, 300, 3000, 1000};
    MergeHeadings(layout);
    const char* top[] = {"No.", "割当済み任意荷重", "割当済み任意荷重", "割当済み任意荷重"};
    const char* second[] = {"No.", "No.", "任意荷重名", "計算対象"};
    for (int col = 0; col < 4; ++col) {
        AddCell(layout, 0, col, top[col]);
        AddCell(layout, 1, col, second[col]);
    }
    const CTarvoCalcCaseBase* c = CaseAt(page, caseRow, false);
    // The first assignment, or the empty row: the current row is never a heading.
    layout.currentRow = 2;
    layout.currentCol = 1;
    // The abutment shows five data rows at least, and seven empty rows without a case.
    if (c == nullptr) {
        layout.rows = abutmentWords_ != 0 ? 7 : 3;
        return layout;
    }
    const int n = c->GetAssignCount();
    // Two headings, the assignments and an empty row for appending: 2 assignments give 5 rows for
    // the pier and 2 + max(3, 5) = 7 for the abutment, 6 give 9 for both.
    layout.rows = abutmentWords_ != 0 ? 2 + std::max(n + 1, 5) : n + 3;
    for (int i = 0; i < n; ++i) {
        CAssignAnyloadInfo a;
        const int number = c->GetAssignedAnyload(i, a);
        const int row = i + 2;
        AddCell(layout, row, 0, std::to_string(i + 1));
        AddCell(layout, row, 1, std::to_string(number + 1));
        // A number outside the list still gets its row, with an empty name, instead of reading
        // past loads_.
        const bool known = number >= 0 && number < static_cast<int>(loads_.size());
        AddCell(layout, row, 2, known ? loads_[static_cast<std::size_t>(number)].m_strName : std::string(),
                editgrid::kLeft);
        // The target shown belongs to the assignment, not to the load, so it can differ from the
        // load's own.
        AddCell(layout, row, 3, GetAnyloadTargetName(a.m_nTarget, abutmentWords_));
    }
    return layout;
}

bool AssignAnyloadPresenter::HoldsAssignment(int page, int caseRow, int assignRow) const {
    const CTarvoCalcCaseBase* c = CaseAt(page, caseRow, false);
    const int p = assignRow - 2;
    // Heading rows give a negative p and the empty row gives p equal to the count, so both answer
    // false.
    return c != nullptr && p >= 0 && p < c->GetAssignCount();
}

// Common part of adding, inserting and modifying. The caller must have made sure that the case
// exists, and for modes other than kAdd that p is an existing assignment, since neither is checked
// here.
AssignAnyloadPresenter::Outcome AssignAnyloadPresenter::AssignLoad(int page, int caseRow, int p, int mode,
                                                                   AnyloadSelector& selector) {
    CTarvoCalcCaseBase* c = CaseAt(page, caseRow, false);
    CAssignAnyloadInfo start;  // add: load -1, target 0
    // An insert also starts from the assignment now at p, so the choice opens on the one it will
    // be placed before.
    if (mode != kAdd) c->GetAssignedAnyload(p, start);
    SelectAnyloadPresenter choice(loads_, mode, PageOf(page).direction, caseRow - 1, start, abutmentWords_);
    if (!selector.Select(choice)) return {};
    if (mode == kModify) {
        // Modifying replaces in place; the other modes insert at p, and if the case refuses the
        // insertion the modified flag stays unset and no change is reported.
        c->SetAssignedAnyload(p, choice.Result());
    } else if (!c->InsertAssignedAnyload(p, choice.Result())) {
        return {};
    }
    fields_.SetModified(true);
    return {true, p + 2};
}

AssignAnyloadPresenter::Outcome AssignAnyloadPresenter::Add(int page, int caseRow, int assignRow,
                                                            AnyloadSelector& selector) {
    CTarvoCalcCaseBase* c = CaseAt(page, caseRow, true);
    if (c == nullptr) return {};
    const int p = assignRow - 2;
    // A negative mode means the rules refused, and the selector is then never opened.
    const int mode = AddMode(p, c->GetAssignCount(), rules_);
    return mode < 0 ? Outcome{} : AssignLoad(page, caseRow, p, mode, selector);
}

AssignAnyloadPresenter::Outcome AssignAnyloadPresenter::Modify(int page, int caseRow, int assignRow,
                                                               AnyloadSelector& selector) {
    CTarvoCalcCaseBase* c = CaseAt(page, caseRow, true);
    if (c == nullptr) return {};
    const int p = assignRow - 2;
    // On a row without an assignment the command turns into Add: with 3 assignments, rows 2 to 4
    // are modified and row 5, where p is 3, goes to Add.
    if (p >= 0 && p < c->GetAssignCount()) return AssignLoad(page, caseRow, p, kModify, selector);
    return Add(page, caseRow, assignRow, selector);
}

AssignAnyloadPresenter::Outcome AssignAnyloadPresenter::Delete(int page, int caseRow, int assignRow) {
    CTarvoCalcCaseBase* c = CaseAt(page, caseRow, true);
    if (c == nullptr) return {};
    const int p = assignRow - 2;
    if (!ConfirmDelete(p, c->GetAssignCount(), rules_)) return {};
    // Only the assignment goes; the load stays in loads_. Later assignments move up, so the
    // returned row holds the next one or the empty row.
    c->RemoveAssignedAnyload(p);
    fields_.SetModified(true);
    return {true, p + 2};
}

}  // namespace load_dialogs
