#pragma once
// Dialog 474 "計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ": the footing shear cases of a document just
// read whose check target, shear span or Ss the rules of this version treat differently, one row
// per case, read-only. "再計算実行" (OK) asks for their recheck, "ｷｬﾝｾﾙ" leaves them as stored.

#include <wx/dialog.h>

class CShearCalcCheckRoot;

namespace platform {
class FlexGrid;
}

namespace pier {

class CChangedCaseListDlg : public wxDialog {
public:
    static constexpr int kIdGrid = 1525;

    // The list stays the caller's and outlives the dialog.
    CChangedCaseListDlg(wxWindow* parent, const CShearCalcCheckRoot& list);

    platform::FlexGrid* Grid() const { return m_grid; }

private:
    void FillGrid();

    const CShearCalcCheckRoot& m_list;
    platform::FlexGrid* m_grid = nullptr;
};

// Shows the dialog over the parent; true when the user chose "再計算実行".
bool ConfirmChangedCases(wxWindow* parent, const CShearCalcCheckRoot& list);

}  // namespace pier
