#pragma once
// What a load-case list dialog decides ("荷重ケースの設定": the pier's 266 over its two direction
// pages, and the cap beam's 620 over its vertical and horizontal pages): adding, inserting,
// modifying and deleting the cases of the active page's working list, up to 30 per list, through
// the item dialog; and whether Cancel asks "変更を無効にしてよろしいですか" (after an item dialog's OK
// or a deletion).
//
// The dialog's view tells it the active page and that page's current grid row; the position is
// the row less the two heading rows, the empty row below the cases standing for appending. Each
// operation says what the view then shows.
//
// Opener contract: the form puts copies (clones) of the model's cases of each page into the pages'
// working lists; on OK it takes the lists, in their order, as the new cases.

#include "common/model/loads/calc_case_root.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <functional>
#include <memory>

namespace load_dialogs {

// Runs the item dialog on a case: true after OK, the case then holding what the user entered;
// after Cancel the case is as it was.
class CaseItemEditor {
public:
    virtual ~CaseItemEditor() = default;
    virtual bool EditCase(CTarvoCalcCaseBase& calcCase, int page, int mode) = 0;
};

class CaseListLogic {
public:
    using NewCase = std::function<std::unique_ptr<CTarvoCalcCaseBase>()>;
    static constexpr int kHeaderRows = 2;
    static constexpr int kIdAdd = 1462, kIdModify = 1463, kIdDelete = 1464;

    // newCase: a case of the lists' class with its constructor's values; headerRows: the heading
    // rows of the pages' grids (the abutment's have one).
    explicit CaseListLogic(NewCase newCase, const ListRules& rules = ListRules{}, int headerRows = kHeaderRows);

    // The pages' working lists (page 0, page 1); not owned.
    void SetLists(CCalcCaseRootBase& first, CCalcCaseRootBase& second);
    CCalcCaseRootBase& List(int page) const { return *lists_[page != 0 ? 1 : 0]; }

    // What the view shows after an operation.
    struct Outcome {
        bool changed = false;    // the page's rows are to be refilled
        int currentRow = -1;     // the row to make current (-1: as it is)
        bool caseSelected = false;  // "修正" and "削除" enabled
    };
    Outcome Add(int page, int row, CaseItemEditor& editor);
    // Also a double click on the grid or Enter (the page's message 1037).
    Outcome Modify(int page, int row, CaseItemEditor& editor);
    Outcome Delete(int page, int row);
    // "修正" and "削除" are enabled while the current row holds a case (messages 1038 and 1039).
    bool HoldsCase(int page, int row) const;

    // The modified flag and the Cancel question.
    fields::FieldEditor& Fields() { return fields_; }
    bool IsModified() const { return fields_.IsModified(); }

private:
    Outcome Run(int page, int row, int mode, CaseItemEditor& editor);

    NewCase newCase_;
    ListRules rules_;
    int headerRows_;
    std::array<CCalcCaseRootBase*, 2> lists_{};
    fields::FieldEditor fields_;  // no fields: the modified flag
};

}  // namespace load_dialogs
