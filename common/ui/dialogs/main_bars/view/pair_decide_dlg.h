#pragma once
// "配筋の決定" of the two-face sections (dialog 721 of both programs): the grids of face 0 (1013)
// and face 1 (1377) of ../pair_decide_presenter.h in the decision frame, with the mode button
// (1998). The grid that takes the focus makes its face the one whose areas, text and figure show.
//
// Opener contract (CRebarSelect720Dlg): Presenter().Open(design, {chosen cell of face 0, of face 1},
// unit system), then ShowModal, as CRebarDecideDlg (rebar_decide_dlg.h).

#include "common/ui/dialogs/main_bars/pair_decide_presenter.h"
#include "common/ui/dialogs/main_bars/view/decide_dialog_base.h"

#include <array>

namespace platform {
class FlexGrid;
}

class CRebarDecide721Dlg : public CRebarDecideBaseDlg {
public:
    explicit CRebarDecide721Dlg(wxWindow* parent, const MainBarProgram& program = kPierMainBars);

    mainbars::PairDecidePresenter& Presenter() { return m_presenter; }
    mainbars::DecisionProtocol& Protocol() override { return m_presenter.Protocol(); }
    platform::FlexGrid& Grid(int face) { return *m_grids[face == 1 ? 1 : 0]; }

private:
    void ShowValues() override;
    bool RunCheck(mainbars::CheckResultViewer& viewer) override { return m_presenter.Check(viewer); }
    double DrawFigure(graphics::DrawingSurface& surface, int width, int height) override {
        return m_presenter.DrawFigure(surface, width, height);
    }
    void ShowActiveFace();
    void OnMode(wxCommandEvent& event);

    mainbars::PairDecidePresenter m_presenter;
    std::array<platform::FlexGrid*, 2> m_grids{};
    wxButton* m_mode = nullptr;
};
