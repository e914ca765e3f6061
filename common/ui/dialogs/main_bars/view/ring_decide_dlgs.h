#pragma once
// "配筋の決定" of the ovals (CRebarDecide346Dlg, dialog 346; the abutment's 742) and of the rounded
// rectangle (CRebarDecide347Dlg, dialog 347; the abutment's 743): the ring grid of
// ../ring_decide_presenter.h in the decision frame, without a mode button. The opener contract is
// that of CRebarDecideDlg (rebar_decide_dlg.h).

#include "common/ui/dialogs/main_bars/ring_decide_presenter.h"
#include "common/ui/dialogs/main_bars/view/decide_dialog_base.h"

namespace platform {
class FlexGrid;
}

class CRebarRingDecideDlg : public CRebarDecideBaseDlg {
public:
    mainbars::RingDecidePresenter& Presenter() { return m_presenter; }
    mainbars::DecisionProtocol& Protocol() override { return m_presenter.Protocol(); }
    platform::FlexGrid& Grid() { return *m_grid; }

protected:
    CRebarRingDecideDlg(wxWindow* parent, mainbars::RingDecidePresenter::Kind kind, const RebarDecideIds& ids,
                        const MainBarProgram& program);

private:
    void ShowValues() override;
    bool RunCheck(mainbars::CheckResultViewer& viewer) override { return m_presenter.Check(viewer); }
    double DrawFigure(graphics::DrawingSurface& surface, int width, int height) override {
        return m_presenter.DrawFigure(surface, width, height);
    }

    mainbars::RingDecidePresenter m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

class CRebarDecide346Dlg : public CRebarRingDecideDlg {
public:
    explicit CRebarDecide346Dlg(wxWindow* parent, const MainBarProgram& program = kPierMainBars)
        : CRebarRingDecideDlg(parent, mainbars::RingDecidePresenter::Kind::Oval, program.ids.decideOval, program) {}
};

class CRebarDecide347Dlg : public CRebarRingDecideDlg {
public:
    explicit CRebarDecide347Dlg(wxWindow* parent, const MainBarProgram& program = kPierMainBars)
        : CRebarRingDecideDlg(parent, mainbars::RingDecidePresenter::Kind::Rounded, program.ids.decideRounded,
                              program) {}
};
