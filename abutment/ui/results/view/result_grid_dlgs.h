#pragma once
// The abutment's read-only quantity dialog "数量計算結果" (421) and cost dialog "概算工費計算結果" (423):
// the grid (control 1376) and an OK button over a copy of the model's quantity record. They register
// under their class names behind the forms' dialog opener; the main frame's commands 32793 and
// 32794 open them with the model root.

#include "abutment/model/structure/volume.h"
#include "abutment/ui/results/volume_results.h"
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

}  // namespace abutment::ui
