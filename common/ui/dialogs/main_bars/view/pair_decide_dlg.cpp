/*
 * Shows the layer grids of both faces and routes edits, focus changes and the mode button to one
 * presenter. Both grids are always written, while the areas, text and figure belong to the face
 * the presenter holds as active.
 */
#include "common/ui/dialogs/main_bars/view/pair_decide_dlg.h"

#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

CRebarDecide721Dlg::CRebarDecide721Dlg(wxWindow* parent, const MainBarProgram& program)
    : CRebarDecideBaseDlg(parent, program.ids.decidePair, program) {
    auto* grids = new wxBoxSizer(wxVERTICAL);
    for (int face = 0; face < 2; ++face) {
        // The callbacks run long after the loop has ended, so they capture face by value.
        m_grids[static_cast<std::size_t>(face)] = mainbars_view::NewLayerGrid(
            this, face == 0 ? Ids().grid : Ids().grid2,
            [this, face](int row, int col) { return m_presenter.CanEdit(face, row, col); },
            [this, face](editgrid::Edit& edit) {
                // The OK state is renewed at once, but the grids have to wait for the deferred
                // ShowValues because the editor is still open here.
                m_presenter.ValidateEdit(face, edit);
                UpdateOk();
            },
            [this] { ShowValues(); });
        // The grid that takes the focus shows its face (the grids' focus commands).
        // (The focus may land in the grid's cell window or straight in its cell editor.)
        m_grids[static_cast<std::size_t>(face)]->Bind(wxEVT_CHILD_FOCUS, [this, face](wxChildFocusEvent& event) {
            // Skip lets the normal focus handling go on; the totals are written again only when
            // the presenter returns true for the face.
            event.Skip();
            if (m_presenter.OnGridFocus(face)) ShowActiveFace();
        });
        grids->Add(m_grids[static_cast<std::size_t>(face)], 1, wxEXPAND | (face == 0 ? wxBOTTOM : 0), 6);
    }
    m_mode = new wxButton(this, Ids().mode, U("ﾋﾟｯﾁ優先"));
    m_mode->Bind(wxEVT_BUTTON, &CRebarDecide721Dlg::OnMode, this);
    BuildFrame(grids, m_mode,
               {"※doは、ｺﾝｸﾘｰﾄ表面から鉄筋図心までの距離", "※ﾋﾟｯﾁは本数の計算に用いる鉄筋間隔 (本数=部材幅/ﾋﾟｯﾁ)",
                "※標準ﾋﾟｯﾁは配筋表記に用いる鉄筋間隔 (例:20本@125.0mm)"});
}

void CRebarDecide721Dlg::ShowValues() {
    m_mode->SetLabel(U(m_presenter.ModeCaption()));
    for (int face = 0; face < 2; ++face) mainbars_view::ShowLayerGrid(Grid(face), m_presenter.BuildLayout(face));
    ShowActiveFace();
}

void CRebarDecide721Dlg::ShowActiveFace() {
    ShowTotals(m_presenter.Texts(), m_presenter.SectionText());
}

// The mode is switched first, since the caption, both layouts and the OK state are all read from
// the presenter.
void CRebarDecide721Dlg::OnMode(wxCommandEvent&) {
    m_presenter.ToggleMode();
    ShowValues();
    UpdateOk();
}
