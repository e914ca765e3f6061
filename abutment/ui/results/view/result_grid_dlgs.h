#pragma once
// The abutment's read-only quantity dialog "数量計算結果" (421) and cost dialog "概算工費計算結果" (423):
// the grid (control 1376) and an OK button over a copy of the model's quantity record. They register
// under their class names behind the forms' dialog opener; the main frame's commands 32793 and
// 32794 open them with the model root.
//
// The bending (395) and shear (406) results of one level-1 footing check position, on the same grid
// id: the check-position pages of the footing result sheets open them by their class names with a
// FootingPositionResultBlock (abutment/ui/sheets/footing/footing_position_host.h).

#include "abutment/model/structure/volume.h"
#include "abutment/ui/results/volume_results.h"
#include "abutment/ui/results/footing_check_results.h"
#include "common/ui/results/view/check_result_dlgs.h"
#include "common/ui/results/view/result_grid_dlg.h"

namespace abutment::ui {

inline constexpr int kResultGridId = 1376;

class CQuantityResultDlg : public results::ResultGridDlg {
public:
    explicit CQuantityResultDlg(wxWindow* parent)
        : results::ResultGridDlg(parent, QuantityResultTable::kTemplateId, QuantityResultTable::kCaption,
                                 kResultGridId) {}
    CTarvoVolume m_volume;

private:
    void FillGrid(forms::GridCells& grid) const override { FillQuantityResults(m_volume, grid); }
};

class CCostResultDlg : public results::ResultGridDlg {
public:
    explicit CCostResultDlg(wxWindow* parent)
        : results::ResultGridDlg(parent, CostResultTable::kTemplateId, CostResultTable::kCaption, kResultGridId) {}
    CTarvoVolume m_volume;

private:
    void FillGrid(forms::GridCells& grid) const override { FillCostResults(m_volume, grid); }
};

class CMomentCheckResultDlg : public results::CheckResultGridDlg<results::MomentCheckResultTable> {
public:
    explicit CMomentCheckResultDlg(wxWindow* parent)
        : CheckResultGridDlg(parent, kMomentCheckResultDlgId, kResultGridId) {}
};

class CShearCheckResultDlg : public results::CheckResultGridDlg<results::ShearCheckResultTable> {
public:
    explicit CShearCheckResultDlg(wxWindow* parent) : CheckResultGridDlg(parent, kShearCheckResultDlgId, kResultGridId) {}
};

}  // namespace abutment::ui
