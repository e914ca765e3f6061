/*
 * Builds the decision dialog shared by the oval and rounded sections, which differ in the
 * presenter kind and control ids passed in. Grid edits go to the presenter for validation, and
 * ShowValues repaints grid and totals from it.
 */
#include "common/ui/dialogs/main_bars/view/ring_decide_dlgs.h"

#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "platform/ui/flex_grid.h"

#include <wx/sizer.h>

CRebarRingDecideDlg::CRebarRingDecideDlg(wxWindow* parent, mainbars::RingDecidePresenter::Kind kind,
                                         const RebarDecideIds& ids, const MainBarProgram& program)
    : CRebarDecideBaseDlg(parent, ids, program), m_presenter(kind) {
    m_grid = mainbars_view::NewLayerGrid(
        this, ids.grid, [this](int row, int col) { return m_presenter.CanEdit(row, col); },
        [this](editgrid::Edit& edit) {
            m_presenter.ValidateEdit(edit);
            UpdateOk();
        },
        [this] { ShowValues(); });
    auto* grids = new wxBoxSizer(wxVERTICAL);
    grids->Add(m_grid, 1, wxEXPAND);
    // The null argument stands where CRebarDecideDlg passes its mode button.
    BuildFrame(grids, nullptr,
               {"※doは、ｺﾝｸﾘｰﾄ表面から鉄筋図心までの距離", "※分割は、Ｒ部円周または直線部の、鉄筋で区切られた区間数"});
}

void CRebarRingDecideDlg::ShowValues() {
    mainbars_view::ShowLayerGrid(*m_grid, m_presenter.BuildLayout());
    ShowTotals(m_presenter.Texts(), m_presenter.DimensionText());
}
