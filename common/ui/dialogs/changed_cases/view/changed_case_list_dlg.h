#pragma once
// Dialog 474 "計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ" on the table the program filled
// (../changed_case_table.h), read-only: two heading rows and four fixed columns, only the headings
// merge, the cursor on the first case's case number. "再計算実行" (OK) asks for the recheck,
// "ｷｬﾝｾﾙ" leaves the cases as stored.

#include "common/ui/dialogs/changed_cases/changed_case_table.h"

#include <wx/dialog.h>

namespace platform {
class FlexGrid;
}

class CChangedCaseListDlg : public wxDialog {
public:
    CChangedCaseListDlg(wxWindow* parent, ChangedCaseTable table);

    platform::FlexGrid* Grid() const { return m_grid; }

private:
    void FillGrid();

    ChangedCaseTable m_table;
    platform::FlexGrid* m_grid = nullptr;
};

// Shows the dialog over the parent; true when the user chose "再計算実行".
bool ConfirmChangedCases(wxWindow* parent, ChangedCaseTable table);
