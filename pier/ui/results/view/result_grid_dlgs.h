#pragma once
// The four read-only result dialogs: the quantities "数量計算結果" (437), the approximate cost
// "概算工費計算結果" (438), and the bending and shear results of one footing check position (418,
// 426). Each is its grid (control 1525) and an OK button; the opener fills the presenter
// (Presenter().CopyIn(block)) before ShowModal. They register under their class names behind the
// forms' dialog opener.

#include "common/ui/results/view/check_result_dlgs.h"
#include "common/ui/results/view/result_grid_dlg.h"
#include "pier/ui/results/check_results.h"
#include "pier/ui/results/volume_results.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier {

// The grid (control 1525) and the OK button; the grid is filled when the dialog is shown
// (common/ui/results/view/result_grid_dlg.h).
class CResultGridDlg : public results::ResultGridDlg {
public:
    static constexpr int kIdGrid = 1525;

protected:
    CResultGridDlg(wxWindow* parent, int templateId, const char* caption)
        : results::ResultGridDlg(parent, templateId, caption, kIdGrid) {}
};

class CQuantityResultDlg : public CResultGridDlg {
public:
    explicit CQuantityResultDlg(wxWindow* parent)
        : CResultGridDlg(parent, QuantityResultPresenter::kTemplateId, QuantityResultPresenter::kCaption) {}
    QuantityResultPresenter& Presenter() { return m_presenter; }

private:
    void FillGrid(ui::GridCells& grid) const override { m_presenter.Fill(grid); }
    QuantityResultPresenter m_presenter;
};

class CCostResultDlg : public CResultGridDlg {
public:
    explicit CCostResultDlg(wxWindow* parent)
        : CResultGridDlg(parent, CostResultPresenter::kTemplateId, CostResultPresenter::kCaption) {}
    CostResultPresenter& Presenter() { return m_presenter; }

private:
    void FillGrid(ui::GridCells& grid) const override { m_presenter.Fill(grid); }
    CostResultPresenter m_presenter;
};

// The check tables over the shared dialog: only the headings merge.
class CMomentCheckResultDlg : public results::CheckResultGridDlg<MomentCheckResultPresenter> {
public:
    explicit CMomentCheckResultDlg(wxWindow* parent)
        : CheckResultGridDlg(parent, MomentCheckResultPresenter::kTemplateId, CResultGridDlg::kIdGrid) {}
};

class CShearCheckResultDlg : public results::CheckResultGridDlg<ShearCheckResultPresenter> {
public:
    explicit CShearCheckResultDlg(wxWindow* parent)
        : CheckResultGridDlg(parent, ShearCheckResultPresenter::kTemplateId, CResultGridDlg::kIdGrid) {}
};

}  // namespace pier
