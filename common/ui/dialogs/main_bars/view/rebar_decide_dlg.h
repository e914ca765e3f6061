#pragma once
// "配筋の決定" of rectangles, circles and trapezoids (dialog 416; the abutment's 385): the layer
// grid of ../rebar_decide_presenter.h in the decision frame, with the mode button "ﾋﾟｯﾁ優先" (1998)
// that turns the layers between pitch and count input.
//
// Opener contract (the selection dialog): Presenter().Open(design, bar, group, unit system), then
// ShowModal: wxID_OK when the user ended with OK (the layers stay in the governing section);
// wxID_CANCEL otherwise, Protocol().BackFlag() telling a confirmed cancel (set) from
// "選択に戻る(&B)" (clear).

#include "common/ui/dialogs/main_bars/rebar_decide_presenter.h"
#include "common/ui/dialogs/main_bars/view/decide_dialog_base.h"

namespace platform {
class FlexGrid;
}

class CRebarDecideDlg : public CRebarDecideBaseDlg {
public:
    explicit CRebarDecideDlg(wxWindow* parent, const MainBarProgram& program = kPierMainBars);

    mainbars::RebarDecidePresenter& Presenter() { return m_presenter; }
    mainbars::DecisionProtocol& Protocol() override { return m_presenter.Protocol(); }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    void ShowValues() override;
    bool RunCheck(mainbars::CheckResultViewer& viewer) override { return m_presenter.Check(viewer); }
    double DrawFigure(graphics::DrawingSurface& surface, int width, int height) override {
        return m_presenter.DrawFigure(surface, width, height);
    }
    void OnMode(wxCommandEvent& event);

    mainbars::RebarDecidePresenter m_presenter;
    platform::FlexGrid* m_grid = nullptr;
    wxButton* m_mode = nullptr;
};
