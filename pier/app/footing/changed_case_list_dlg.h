#pragma once
// Dialog 474 "計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ" of the pier program: the shared dialog
// (common/ui/dialogs/changed_cases) on the pier's table of the footing shear cases of a document just
// read whose check target, shear span or Ss the rules of this version treat differently.

#include "common/ui/dialogs/changed_cases/view/changed_case_list_dlg.h"

class CShearCalcCheckRoot;

namespace pier {

class CChangedCaseListDlg : public ::CChangedCaseListDlg {
public:
    static constexpr int kIdGrid = 1525;

    CChangedCaseListDlg(wxWindow* parent, const CShearCalcCheckRoot& list);
};

// Shows the dialog over the parent; true when the user chose "再計算実行".
bool ConfirmChangedCases(wxWindow* parent, const CShearCalcCheckRoot& list);

}  // namespace pier
