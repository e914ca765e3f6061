#pragma once
// What the assignment of arbitrary loads to load cases decides ("任意荷重の割当", 320): beside an
// embedded sheet with a page per direction that lists the cases ("No.", "荷重ケース名", "割当数"), a
// grid of the loads assigned to the active page's current case, and adding, inserting, modifying
// and deleting those assignments through the choice of a load (323), up to 20 per case. A load may
// be assigned to a case more than once, each assignment with its own target. Cancel asks
// "変更を無効にしてよろしいですか" once an assignment changed.
//
// The view tells it the active page, that page's current case row and the assignment grid's current
// row; each operation says what the view then shows.
//
// Opener contract (the assignment form): with no arbitrary load it refuses ("任意荷重が設定されて
// いません") and opens nothing; else CopyIn(copies of every load, each numbered with its position;
// per page the case count and copies of its cases); run; on OK the loads go back by position and
// the cases (their assignments edited) by index.

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_root.h"
#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/dialogs/loads/select_anyload_presenter.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <vector>

namespace load_dialogs {

// Runs the choice of a load (323) on the presenter: true after OK, its Result() then the assignment.
class AnyloadSelector {
public:
    virtual ~AnyloadSelector() = default;
    virtual bool Select(SelectAnyloadPresenter& choice) = 0;
};

class AssignAnyloadPresenter {
public:
    static constexpr int kTemplateId = 320, kPageTemplateId = 321;
    static constexpr const char* kCaption = "任意荷重の割当";
    static constexpr int kIdSheetFrame = 1523, kIdAssignGrid = 1524;
    static constexpr int kIdCaseGrid = 1473, kIdCaseCount = 1460;
    static constexpr int kIdAdd = 1462, kIdModify = 1463, kIdDelete = 1464;
    static constexpr int kMaxAssignments = 20;
    static constexpr const char* kNoLoads = "任意荷重が設定されていません";

    struct Page {
        int direction = 0;
        int caseCount = 0;
        CCalcCaseRootBase cases;
    };

    explicit AssignAnyloadPresenter(int abutmentWords = 0);

    int AbutmentWords() const { return abutmentWords_; }
    std::vector<CAnyloadInfo>& Loads() { return loads_; }
    const std::vector<CAnyloadInfo>& Loads() const { return loads_; }
    Page& PageOf(int page) { return pages_[page != 0 ? 1 : 0]; }
    const Page& PageOf(int page) const { return pages_[page != 0 ? 1 : 0]; }

    // The case grid of a page: 3 columns, a heading row and a row per case; the first case current.
    editgrid::Layout CaseLayout(int page) const;
    std::string CaseCountText(int page) const { return std::to_string(PageOf(page).caseCount); }
    // The assignments of the case at a page's grid row: 4 columns under two heading rows, a row per
    // assignment and an empty row for appending; off the cases the headings and one empty row.
    editgrid::Layout AssignLayout(int page, int caseRow) const;

    struct Outcome {
        bool changed = false;
        int assignRow = -1;  // the assignment row to make current
    };
    Outcome Add(int page, int caseRow, int assignRow, AnyloadSelector& selector);
    // Also a double click on the assignment grid.
    Outcome Modify(int page, int caseRow, int assignRow, AnyloadSelector& selector);
    Outcome Delete(int page, int caseRow, int assignRow);
    // "削除(&D)" is enabled while the assignment row holds an assignment.
    bool HoldsAssignment(int page, int caseRow, int assignRow) const;

    fields::FieldEditor& Fields() { return fields_; }
    bool IsModified() const { return fields_.IsModified(); }

private:
    // The case of a page's case row; null (with the message when tell is set) off the cases.
    CTarvoCalcCaseBase* CaseAt(int page, int caseRow, bool tell) const;
    Outcome AssignLoad(int page, int caseRow, int p, int mode, AnyloadSelector& selector);

    int abutmentWords_;
    std::vector<CAnyloadInfo> loads_;
    std::array<Page, 2> pages_;
    ListRules rules_;
    fields::FieldEditor fields_;  // no fields: the modified flag
};

}  // namespace load_dialogs
