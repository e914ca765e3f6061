/*
 * Ties a layer grid and a mode button to the presenter, which holds the values and rules. The grid
 * asks it which cells may be edited and has it validate an edit; ShowValues then repaints caption,
 * grid and totals from its state.
 */
#include "common/ui/dialogs/main_bars/view/rebar_decide_dlg.h"

#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

CRebarDecideDlg::CRebarDecideDlg(wxWindow* parent, const MainBarProgram& program)
    : CRebarDecideBaseDlg(parent, program.ids.decide, program) {
    m_grid = mainbars_view::NewLayerGrid(
        this, Ids().grid, [this](int row, int col) { return m_presenter.CanEdit(row, col); },
        [this](editgrid::Edit& edit) {
            m_presenter.ValidateEdit(edit);
            UpdateOk();
        },
        [this] { ShowValues(); });
    m_mode = new wxButton(this, Ids().mode, U("ﾋﾟｯﾁ優先"));
    m_mode->Bind(wxEVT_BUTTON, &CRebarDecideDlg::OnMode, this);
    auto* grids = new wxBoxSizer(wxVERTICAL);
    grids->Add(m_grid, 1, wxEXPAND);
    BuildFrame(grids, m_mode,
               {"※doは、ｺﾝｸﾘｰﾄ表面から鉄筋図心までの距離", "※ﾋﾟｯﾁは本数の計算に用いる鉄筋間隔 (本数=部材幅/ﾋﾟｯﾁ)",
                "※標準ﾋﾟｯﾁは配筋表記に用いる鉄筋間隔 (例:20本@125.0mm)"});
}

void CRebarDecideDlg::ShowValues() {
    m_mode->SetLabel(U(m_presenter.ModeCaption()));
    // Without a standard pitch the button is greyed, so the mode cannot be switched from here.
    m_mode->Enable(!m_presenter.NoStandardPitch());
    mainbars_view::ShowLayerGrid(*m_grid, m_presenter.BuildLayout());
    ShowTotals(m_presenter.Texts(), m_presenter.DimensionText());
}

void CRebarDecideDlg::OnMode(wxCommandEvent&) {
    // The toggle comes first because ShowValues reads caption and layout from the presenter and
    // would otherwise repaint the old mode.
    m_presenter.ToggleMode();
    ShowValues();
    UpdateOk();
}
