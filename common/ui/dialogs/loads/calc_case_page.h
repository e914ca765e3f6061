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

class CalcCasePage {
public:
    static constexpr int kTemplateId = 265;
    static constexpr int kIdGrid = 1459;
    static constexpr int kIdCount = 1460;
    static constexpr int kHeaderRows = 2;

    explicit CalcCasePage(int direction = 0) : direction_(direction) {}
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
    bool HoldsCase(int row) const { return PositionOf(row) >= 0 && PositionOf(row) < Count(); }

private:
    int direction_;
    CCalcCaseRootBase own_;
    CCalcCaseRootBase* external_ = nullptr;
};

}  // namespace load_dialogs
