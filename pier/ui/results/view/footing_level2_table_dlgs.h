#pragma once
// The level-2 result tables of a footing check position on the screen: "せん断力に対する照査"
// (CShearCapacityTableDlg, 328) and "曲げﾓｰﾒﾝﾄに対する照査" (CMomentCheckTableDlg, 699), each its grid
// 1525 and "閉じる". The opener fills the presenter (Presenter().CopyIn(block)) before ShowModal; they
// register under their class names taking a pier::Level2TableBlock, and "CStirrupViewDlg" (578)
// registers here too, taking a pier::StirrupViewBlock.

#include "pier/ui/results/footing_level2_tables.h"
#include "pier/ui/results/view/result_grid_dlgs.h"

namespace pier {

class CShearCapacityTableDlg : public CResultGridDlg {
public:
    explicit CShearCapacityTableDlg(wxWindow* parent);
    ShearCapacityTablePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void FillGrid(ui::GridCells& grid) const override { m_presenter.Fill(grid); }
    ShearCapacityTablePresenter m_presenter;
};

class CMomentCheckTableDlg : public CResultGridDlg {
public:
    explicit CMomentCheckTableDlg(wxWindow* parent);
    MomentCheckTablePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void FillGrid(ui::GridCells& grid) const override { m_presenter.Fill(grid); }
    MomentCheckTablePresenter m_presenter;
};

}  // namespace pier
