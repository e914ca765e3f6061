#pragma once
// What a load-case page (CDataCalcCasePG1, template 265) of one direction shows: "荷重ケース数" with
// the count (1460) over a grid of the cases (1459), 11 columns under two heading rows ("計算対象"
// spans "柱" and "安定").
//
// In the list dialog (266) the page owns its working list of copies and shows an empty row below
// the cases for appending; it tells the dialog whether the current row holds a case (the dialog
// then enables "修正" and "削除"). The load-case form shows the model's list through the same page,
// read-only and without the empty row.

#include "common/model/loads/calc_case_root.h"
#include "common/ui/dialogs/grid/edit_grid.h"

#include <functional>
#include <string>

namespace load_dialogs {

// The page's grid of `count` cases, each read with caseAt(i) (null ends the rows): in the dialog
// (editing) with the empty row below and the first data row current, else read-only.
editgrid::Layout CalcCaseLayout(int count, const std::function<const CTarvoCalcCaseBase*(int)>& caseAt, bool editing);
// The abutment's page (243): seven columns under one heading row ("No.", "荷重ケース名", "慣性力",
// "衝突", "過載", "安定", "割増係数"), 1 + max(count + 1, 6) rows (an empty row below the last case,
// six data rows at least); the factor column 1110 twips wide, 900 once the grid has more than seven
// rows; the first data row current.
editgrid::Layout AbutmentCalcCaseLayout(int count, const std::function<const CTarvoCalcCaseBase*(int)>& caseAt);

// The ids and rules of a program's load-case list dialog and its pages.
struct CaseListIds {
    int frame;
    int add, modify, remove;
    int grid, count;
    int headerRows;
    // "修正" and "削除" are enabled only while the current row holds a case (the pier's); else always.
    bool buttonsFollowCase;
    bool abutmentPage;  // the page grid of AbutmentCalcCaseLayout
};
inline constexpr CaseListIds kPierCaseListIds{1465, 1462, 1463, 1464, 1459, 1460, 2, true, false};
inline constexpr CaseListIds kAbutmentCaseListIds{1312, 1309, 1310, 1311, 1305, 1306, 1, false, true};

class CalcCasePage {
public:
    static constexpr int kTemplateId = 265;
    static constexpr int kIdGrid = 1459;
    static constexpr int kIdCount = 1460;
    static constexpr int kHeaderRows = 2;

    explicit CalcCasePage(int direction = 0, const CaseListIds& ids = kPierCaseListIds) : direction_(direction), ids_(&ids) {}
    CalcCasePage(const CalcCasePage&) = delete;
    CalcCasePage& operator=(const CalcCasePage&) = delete;

    int Direction() const { return direction_; }
    void SetDirection(int direction) { direction_ = direction; }

    // The working list (the dialog's), or the model's list shown read-only (the form's).
    CCalcCaseRootBase& Cases() { return external_ != nullptr ? *external_ : own_; }
    const CCalcCaseRootBase& Cases() const { return external_ != nullptr ? *external_ : own_; }
    void ShowExternal(CCalcCaseRootBase* list) { external_ = list; }
    bool IsExternal() const { return external_ != nullptr; }
    int Count() const { return static_cast<int>(Cases().GetCount()); }

    // The whole grid: rows count + 3 (dialog, the last empty) or count + 2 (form); in the dialog
    // the first data row is current.
    editgrid::Layout BuildLayout() const;
    std::string CountText() const { return std::to_string(Count()); }
    // The list position of a grid row (negative on a heading row).
    static int PositionOf(int row) { return row - kHeaderRows; }
    // Whether the row holds a case: the dialog's "修正" and "削除" follow it.
    bool HoldsCase(int row) const { return row - ids_->headerRows >= 0 && row - ids_->headerRows < Count(); }
    const CaseListIds& Ids() const { return *ids_; }

private:
    int direction_;
    const CaseListIds* ids_;
    CCalcCaseRootBase own_;
    CCalcCaseRootBase* external_ = nullptr;
};

}  // namespace load_dialogs
