#pragma once
// The level-2 result tables of a footing check position on the screen: "せん断力に対する照査"
// (CShearCapacityTableDlg) and "曲げﾓｰﾒﾝﾄに対する照査" (CMomentCheckTableDlg), each its grid and
// "閉じる", on the templates and grid id of the program (Level2TableIds). The opener fills the
// presenter (Presenter().CopyIn(block)) before ShowModal; RunLevel2Table is what a program registers
// under the class names, taking a results::Level2TableBlock.

#include "common/ui/forms/form_opener.h"
#include "common/ui/results/footing_level2_tables.h"
#include "common/ui/results/view/result_grid_dlg.h"

namespace results {

class CShearCapacityTableDlg : public ResultGridDlg {
public:
    CShearCapacityTableDlg(wxWindow* parent, const Level2TableIds& ids);
    ShearCapacityTablePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void FillGrid(forms::GridCells& grid) const override { m_presenter.Fill(grid); }
    ShearCapacityTablePresenter m_presenter;
};

class CMomentCheckTableDlg : public ResultGridDlg {
public:
    CMomentCheckTableDlg(wxWindow* parent, const Level2TableIds& ids);
    MomentCheckTablePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void FillGrid(forms::GridCells& grid) const override { m_presenter.Fill(grid); }
    MomentCheckTablePresenter m_presenter;
};

// Shows the table of the dialog class on the block, modally; Cancel for a block of another type,
// else OK whatever the user closed it with.
template <class Dialog>
int RunLevel2Table(wxWindow* parent, const Level2TableIds& ids, forms::DialogBlock block) {
    Level2TableBlock* data = block.As<Level2TableBlock>();
    if (data == nullptr) return forms::kIdCancel;
    Dialog dialog(parent, ids);
    dialog.Presenter().CopyIn(*data);
    dialog.ShowModal();
    return forms::kIdOk;
}

}  // namespace results
